#include "ui/mainwidget/dialogPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

namespace dialogPlacement {

namespace {

// Keeps a dialog centred on its window; where the dialog is drawn inside the
// window, also takes the pages behind it out of the pointer's and the
// keyboard's reach while it shows. Owned by the dialog.
class keeper : public QObject
{
public:
    keeper(QWidget *dialog, QWidget *window, bool inside)
        : QObject(dialog)
        , m_dialog(dialog)
        , m_window(window)
        , m_inside(inside)
    {
        dialog->installEventFilter(this);
        window->installEventFilter(this);
    }

    ~keeper() override { release(); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_dialog && event->type() == QEvent::Show) {
            if (m_inside)
                block();
            centre();
        } else if (watched == m_dialog && event->type() == QEvent::Hide) {
            release();
        } else if (watched == m_dialog && event->type() == QEvent::Resize) {
            centre();
        } else if (watched == m_window && event->type() == QEvent::Resize && m_dialog->isVisible()) {
            centre();
        }
        return false;
    }

private:
    void centre()
    {
        if (!m_window)
            return;
        const QPoint leftTop = m_window->rect().center() - m_dialog->rect().center();
        if (m_inside) {
            // In the coordinates of the widget that holds the dialog.
            QWidget *holder = m_dialog->parentWidget();
            m_dialog->move(holder == m_window ? leftTop : holder->mapFrom(m_window, leftTop));
            m_dialog->raise();
        } else {
            m_dialog->move(m_window->mapToGlobal(leftTop));
        }
    }

    // Every control outside the dialog's own line of parents, disabled until
    // it closes.
    void block()
    {
        if (!m_window)
            return;
        for (QWidget *w = m_dialog; w && w != m_window; w = w->parentWidget()) {
            QWidget *holder = w->parentWidget();
            if (!holder)
                break;
            for (QWidget *sibling : holder->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
                if (sibling == w || !sibling->isEnabled() || sibling->isWindow())
                    continue;
                sibling->setEnabled(false);
                m_disabled.append(sibling);
            }
        }
        m_dialog->raise();
        m_dialog->setFocus(Qt::ActiveWindowFocusReason);
    }

    void release()
    {
        for (const QPointer<QWidget> &page : qAsConst(m_disabled))
            if (page)
                page->setEnabled(true);
        m_disabled.clear();
    }

    QWidget *m_dialog;
    QPointer<QWidget> m_window;
    bool m_inside;
    QList<QPointer<QWidget>> m_disabled;
};

} // namespace

bool windowSystemPlacesWindows()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void centreOver(QWidget *dialog, QWidget *window)
{
    if (!dialog || !window)
        return;
    // The widget that asks keeps the dialog (code that closes the dialogs
    // of a page finds it below the page).
    QWidget *asker = window;
    window = window->window();
    const bool inside = windowSystemPlacesWindows();
    if (inside) {
        // A child of the asking widget, drawn over the window's middle,
        // keeping the dialog's own attributes.
        const bool deleteOnClose = dialog->testAttribute(Qt::WA_DeleteOnClose);
        dialog->setParent(asker, Qt::Widget);
        dialog->setAttribute(Qt::WA_DeleteOnClose, deleteOnClose);
        dialog->setAutoFillBackground(true);
    }
    new keeper(dialog, window, inside);
}

} // namespace dialogPlacement
