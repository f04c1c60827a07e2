/*
 * Handles the shown device being unplugged: builds the disconnected text, rejects every visible
 * dialog under the page (separate windows from the last listed, then those drawn inside it), and
 * shows the text, once more on a later event-loop turn when dialogs were closed.
 */
#include "ui/mainwidget/devicePage/shownDeviceLeft.h"


#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QTimer>

namespace shownDeviceLeft {

QString message(const QString &deviceName)
{
    return QCoreApplication::translate("DDevicePage", "%1 was disconnected").arg(deviceName);
}

bool closeDialogs(QWidget *page)
{
    bool closed = false;
    // Innermost first: a question asked over another dialog ends before it.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (int i = windows.size() - 1; i >= 0; --i) {
        auto *dialog = qobject_cast<QDialog *>(windows.at(i));
        if (!dialog || !dialog->isVisible())
            continue;
        bool over = false;
        // A dialog counts when the page is any ancestor, not only its direct parent.
        for (QWidget *w = dialog->parentWidget(); w && !over; w = w->parentWidget())
            over = w == page;
        if (!over)
            continue;
        dialog->reject();
        closed = true;
    }
    // Those drawn inside the window (where the window system places windows).
    for (QDialog *dialog : page->findChildren<QDialog *>()) {
        if (dialog->isWindow() || !dialog->isVisible())
            continue;
        dialog->reject();
        closed = true;
    }
    return closed;
}

void tell(QObject *context, const std::function<void(const QString &)> &show, const QString &deviceName,
          bool dialogsClosed)
{
    const QString text = message(deviceName);
    show(text);
    if (!dialogsClosed)
        return;
    // Copies of show and text let the lambda outlive this call; Qt drops it if context is
    // destroyed first.
    QTimer::singleShot(0, context, [show, text] { show(text); });
}

} // namespace shownDeviceLeft
