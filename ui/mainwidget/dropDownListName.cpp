/*
 * Attaches a namer, owned by the combo box's list view, that sets the list's accessible name at
 * once and again on every Show. It translates context and text each time, so a language changed
 * since takes effect.
 */
#include "ui/mainwidget/dropDownListName.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>

namespace {

// Names the list each time it is about to show.
class listNamer : public QObject
{
public:
    listNamer(QAbstractItemView *list, const char *context, const char *text)
        : QObject(list)
        , m_list(list)
        , m_context(context)
        , m_text(text)
    {
        rename();
        list->installEventFilter(this);
    }

    void rename() { m_list->setAccessibleName(QCoreApplication::translate(m_context, m_text)); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_list && event->type() == QEvent::Show)
            rename();
        return false;
    }

private:
    QAbstractItemView *m_list;
    // Kept as pointers, not copied: the strings must live as long as the list, as literals do.
    const char *m_context;
    const char *m_text;
};

} // namespace

void nameDropDownList(QComboBox *choice, const char *context, const char *text)
{
    if (choice && choice->view())
        new listNamer(choice->view(), context, text);
}
