#pragma once

#include <QString>

class DDevicePage;

// The device the page shows was unplugged: what was open for it goes, and the
// user is told which device left. GUI thread only.
namespace shownDeviceLeft {

// The toast's text: "<name> was disconnected".
QString message(const QString &deviceName);

// Closes (as cancelled) every dialog open over the page: question boxes,
// file and folder dialogs, the save-light prompt. Their callers see a "No" or
// an empty answer and change nothing. True when one was open.
bool closeDialogs(DDevicePage *page);

// Shows the message now and, when a closed dialog's caller may still show a
// toast of its own while it returns, once more after it.
void tell(DDevicePage *page, const QString &deviceName, bool dialogsClosed);

} // namespace shownDeviceLeft
