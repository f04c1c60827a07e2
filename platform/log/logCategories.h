#pragma once

#include <QLoggingCategory>

// The program's logging categories, one per layer. Each is on from info up;
// debug is off unless QT_LOGGING_RULES turns it on, for example
// QT_LOGGING_RULES="zelvik.device.debug=true" or "zelvik.*.debug=true".
// Every message goes to the dated log (see appLog.h), warnings and worse to
// stderr as well.
Q_DECLARE_LOGGING_CATEGORY(lcCore)       // zelvik.core: start-up, data manager, files
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)   // zelvik.platform: the Linux layers
Q_DECLARE_LOGGING_CATEGORY(lcDevice)     // zelvik.device: device links, reports, exchanges
Q_DECLARE_LOGGING_CATEGORY(lcHid)        // zelvik.hid: the HID workers and the device list
Q_DECLARE_LOGGING_CATEGORY(lcLighting)   // zelvik.lighting: the lighting engines and the colour stream
Q_DECLARE_LOGGING_CATEGORY(lcMusic)      // zelvik.music: loopback capture and spectrum
Q_DECLARE_LOGGING_CATEGORY(lcUi)         // zelvik.ui: windows and pages
Q_DECLARE_LOGGING_CATEGORY(lcMacro)      // zelvik.macro: the macro editor and playback
Q_DECLARE_LOGGING_CATEGORY(lcFirmware)   // zelvik.firmware: the firmware check and upgrade
