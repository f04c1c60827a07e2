#pragma once

#include <QObject>

class QWidget;

// Brings the device page's controls within reach of the keyboard alone: its
// tabs, tool buttons, the key-function list and the effect buttons take the
// focus by Tab, show a focus ring and are pressed by Space, Enter or Return;
// its scroll areas leave the focus to what they hold. The keys of the
// on-screen keyboard stay out of the Tab order (their view is walked by the
// arrow keys), as do the soft keyboard's keys, which type into the field that
// keeps the focus, and the LED dots. Controls the page makes later are
// reached when it is next shown. Owned by the page.
class devicePageKeyboardAccess : public QObject
{
public:
    static void attach(QWidget *devicePage);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit devicePageKeyboardAccess(QWidget *devicePage);
    void reachAll();

    QWidget *m_page;
};
