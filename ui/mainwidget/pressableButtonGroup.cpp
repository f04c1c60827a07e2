/*
 * Shows grouped buttons to assistive technology with a chosen role and a single press action that
 * clicks them. makeGroupPressable stores the role as a dynamic property on each button. It also
 * installs pressableButtonFactory once per process and drops any interface Qt already cached for a
 * button, so the next query reaches the factory. The factory builds a pressableButtonAccessible
 * for any button carrying the property. makePressableGroup builds and fills a group, then calls
 * makeGroupPressable.
 */
#include "ui/mainwidget/pressableButtonGroup.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QVariant>

namespace {

// The factory treats a button as pressable exactly when this property is set; its value is the
// role as an int.
const char *const kRoleProperty = "_zelvik_pressableRole";

// A grouped button as a screen reader reaches it: its role, its caption (or
// accessible name), selected while checked, and one action, press.
class pressableButtonAccessible : public QAccessibleWidget
{
public:
    pressableButtonAccessible(QAbstractButton *button, QAccessible::Role role)
        : QAccessibleWidget(button, role)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            QString name = widget()->accessibleName();
            if (name.isEmpty())
                name = button()->text().remove(QLatin1Char('&'));
            return name;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        // Checked and selected both follow isChecked, so a tab or choice reads as current in
        // either sense.
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        s.selectable = true;
        s.selected = button()->isChecked();
        return s;
    }

    // The base widget's actions are replaced, leaving only press.
    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &name) override
    {
        // click() emits the button's clicked signal, which the group acts on. Disabled or hidden
        // buttons ignore the request.
        if (name == pressAction() && button()->isEnabled() && button()->isVisible())
            button()->click();
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }
};

QAccessibleInterface *pressableButtonFactory(const QString &, QObject *object)
{
    // Any object that is not a button, or has no role property, gets nullptr, leaving it to other
    // factories.
    auto *button = qobject_cast<QAbstractButton *>(object);
    if (!button)
        return nullptr;
    const QVariant role = button->property(kRoleProperty);
    if (!role.isValid())
        return nullptr;
    return new pressableButtonAccessible(button, static_cast<QAccessible::Role>(role.toInt()));
}

} // namespace

void makeGroupPressable(QButtonGroup *group, QAccessible::Role role)
{
    // The lambda runs once per process, on the first call.
    static const bool installed = [] {
        QAccessible::installFactory(pressableButtonFactory);
        return true;
    }();
    Q_UNUSED(installed);
    const QList<QAbstractButton *> buttons = group->buttons();
    for (QAbstractButton *b : buttons) {
        b->setProperty(kRoleProperty, static_cast<int>(role));
        // A plain button interface made before (a state change announced
        // while a screen reader listens) would be kept in Qt's cache.
        QAccessibleInterface *made = QAccessible::queryAccessibleInterface(b);
        // Only an interface of another kind is deleted; one already made by the factory is kept.
        if (made && !dynamic_cast<pressableButtonAccessible *>(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

QButtonGroup *makePressableGroup(QObject *owner, const QString &name, const QList<QPair<QAbstractButton *, int>> &buttons,
                                 QAccessible::Role role)
{
    // The owner, as QObject parent, owns and deletes the group.
    auto *group = new QButtonGroup(owner);
    group->setObjectName(name);
    for (const auto &b : buttons)
        group->addButton(b.first, b.second);
    makeGroupPressable(group, role);
    return group;
}
