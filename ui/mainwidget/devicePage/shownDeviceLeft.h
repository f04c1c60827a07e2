#pragma once

#include <QString>

#include <functional>

class QObject;
class QWidget;

// The device the page shows was unplugged: what was open for it goes, and the
// user is told which device left. GUI thread only.
namespace shownDeviceLeft {

// The toast's text: "<name> was disconnected".
QString message(const QString &deviceName);

// Closes (as cancelled) every dialog open over the page: question boxes,
// file and folder dialogs, the save-light prompt. Their callers see a "No" or
// an empty answer and change nothing. True when one was open.
bool closeDialogs(QWidget *page);

// Shows the message through `show` now and, when a closed dialog's caller may
// still show a toast of its own while it returns, once more after it (unless
// `context` is gone by then).
void tell(QObject *context, const std::function<void(const QString &)> &show, const QString &deviceName,
          bool dialogsClosed);

} // namespace shownDeviceLeft
