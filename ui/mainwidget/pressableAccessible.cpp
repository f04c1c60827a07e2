/*
 * Gives widgets of chosen classes a button interface for screen readers. install records a press
 * function per class name and installs pressableFactory the first time. For each object, Qt asks
 * the factory for an interface. The factory answers only for an exact class match, with a
 * pressableInterface whose press action calls the recorded function on the widget. isPressKey
 * serves the widgets' own key handling.
 */
#include "ui/mainwidget/pressableAccessible.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace {

// A function-local static, built on first use, keyed by class name.
QHash<QString, pressableAccessible::pressFunction> &pressFunctions()
{
    static QHash<QString, pressableAccessible::pressFunction> functions;
    return functions;
}

class pressableInterface : public QAccessibleWidget
{
public:
    pressableInterface(QWidget *widget, pressableAccessible::pressFunction press)
        : QAccessibleWidget(widget, QAccessible::Button)
        , m_press(press)
    {
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // Press comes first, so a screen reader takes it as the default action. The widget's other
        // actions follow.
        names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction()) {
            // The widget may be replaced while it is pressed (a card while
            // the device list changes).
            QPointer<QWidget> pressed = widget();
            if (pressed && pressed->isEnabled())
                m_press(pressed);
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

private:
    pressableAccessible::pressFunction m_press;
};

QAccessibleInterface *pressableFactory(const QString &className, QObject *object)
{
    const auto press = pressFunctions().constFind(className);
    // Qt also queries with the names of an object's base classes. Comparing with the object's own
    // class name keeps subclasses from matching a registered base.
    if (press == pressFunctions().constEnd() || !object || !object->isWidgetType()
        || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    return new pressableInterface(static_cast<QWidget *>(object), *press);
}

} // namespace

namespace pressableAccessible {

void install(const char *className, pressFunction press)
{
    // The factory is installed only once, before the first class is added.
    if (pressFunctions().isEmpty())
        QAccessible::installFactory(pressableFactory);
    pressFunctions().insert(QLatin1String(className), press);
}

bool isPressKey(const QKeyEvent *event)
{
    const int key = event->key();
    // Any modifier except the keypad flag rejects the key, so keypad Enter counts while Ctrl+Space
    // does not.
    return (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && !event->isAutoRepeat()
           && !(event->modifiers() & ~Qt::KeypadModifier);
}

} // namespace pressableAccessible
