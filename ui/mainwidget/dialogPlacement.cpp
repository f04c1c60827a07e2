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
        if (m_inside) {
            m_dialog->move((m_window->width() - m_dialog->width()) / 2, (m_window->height() - m_dialog->height()) / 2);
            m_dialog->raise();
        } else {
            m_dialog->move(m_window->geometry().center() - m_dialog->rect().center());
        }
    }

    void block()
    {
        if (!m_window)
            return;
        for (QWidget *page : m_window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (page == m_dialog || !page->isEnabled() || page->isWindow())
                continue;
            page->setEnabled(false);
            m_disabled.append(page);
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
    window = window->window();
    const bool inside = windowSystemPlacesWindows();
    if (inside) {
        // A child of the window, keeping the dialog's own attributes.
        const bool deleteOnClose = dialog->testAttribute(Qt::WA_DeleteOnClose);
        dialog->setParent(window, Qt::Widget);
        dialog->setAttribute(Qt::WA_DeleteOnClose, deleteOnClose);
        dialog->setAutoFillBackground(true);
    } else if (dialog->parentWidget() != window) {
        dialog->setParent(window, dialog->windowFlags());
    }
    new keeper(dialog, window, inside);
}

} // namespace dialogPlacement
