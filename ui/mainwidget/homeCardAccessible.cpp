/*
 * Registers, once, an accessibility factory that gives each DHomeDeviceListItem widget a button
 * interface. Its press action is listed before the inherited ones and bound to Space. It calls the
 * card's press() only while the card still exists and is enabled. Any other action goes to
 * QAccessibleWidget.
 */
#include "ui/mainwidget/homeCardAccessible.h"

#include "ui/mainwidget/DHomeDeviceListItem.h"

#include <QAccessibleWidget>
#include <QPointer>

namespace {

class cardInterface : public QAccessibleWidget
{
public:
    explicit cardInterface(DHomeDeviceListItem *card)
        : QAccessibleWidget(card, QAccessible::Button)
    {
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction()) {
            // The card may be replaced while the device list changes.
            QPointer<DHomeDeviceListItem> card = static_cast<DHomeDeviceListItem *>(widget());
            if (card && card->isEnabled())
                card->press();
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        if (actionName == pressAction())
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }
};

QAccessibleInterface *cardFactory(const QString &className, QObject *object)
{
    // Any other class, or a non-widget with that name, gets null, so Qt goes on to its other
    // factories or its default.
    if (className == QLatin1String("DHomeDeviceListItem") && object && object->isWidgetType())
        return new cardInterface(static_cast<DHomeDeviceListItem *>(object));
    return nullptr;
}

} // namespace

namespace homeCardAccessible {

void install()
{
    static bool installed = false;
    // Later calls return at once, so however many cards call this, the factory is installed a
    // single time.
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(cardFactory);
}

} // namespace homeCardAccessible
