#pragma once

#include "commonTypes.h"

#include <QSize>

#include <cstdint>

class DDevicePage;
class DMainWidget;
class QApplication;

// Set-up shared by the benchmarks that drive the device page through the main
// window against emulated devices. Failures are printed with the benchmark's
// name (bench) before the caller gives up.

// The steady clock in nanoseconds: the clock the emulator stamps reports with.
int64_t benchSteadyNs();

// An emulated KBD70 with the given serial whose profile file, in the user's
// configuration folder, is the realistic one; its emulator id.
int plugRealisticKbd70(const char *serial);

// The main window shown (at size, when given) with the one listed device's
// page opened; nullptr when no single device is listed.
DMainWidget *showDeviceWindow(QApplication &app, const char *bench, QSize size = QSize());

// Waits up to five seconds for the shown device to open; false unless it is a
// mouse.
bool waitMouseShown(QApplication &app, DDevicePage *page, const char *bench);

// A macro event: a key (usage) or a mouse button going down or up, delay ms
// after the one before.
macroEventInfo benchMacroEvent(const char *type, int code, bool down, int delay);
