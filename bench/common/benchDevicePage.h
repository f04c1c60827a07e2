#pragma once

#include "core/commonTypes.h"
#include "bench/common/realisticProfile.h"

#include <QByteArray>

#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>

class DDevicePage;
class DMainWidget;
class QApplication;

// Set-up shared by the benchmarks that drive the device page through the main
// window against emulated devices. Failures are printed with the benchmark's
// name (bench) before the caller gives up.

// The start of such a benchmark: HOME in a fresh temporary folder (from
// homeTemplate when given, else in the system's), then the application with
// test-mode paths, and the two leading arguments: the samples of a round (at
// least minSamples, else defaultSamples) and the rounds (at least 1, else 3).
// Keep it alive for the whole run: the folder goes with it.
class benchWindowStart
{
public:
    benchWindowStart(int &argc, char **argv, int defaultSamples, int minSamples = 4,
                     const QString &homeTemplate = QString());
    ~benchWindowStart();

    QApplication &app() { return *m_app; }
    int samples() const { return m_samples; }
    int rounds() const { return m_rounds; }
    const QTemporaryDir &home() const { return m_home; }

private:
    QTemporaryDir m_home;
    std::unique_ptr<QApplication> m_app;
    int m_samples = 0;
    int m_rounds = 3;
};

// The steady clock in nanoseconds: the clock the emulator stamps reports with.
int64_t benchSteadyNs();

// An emulated KBD70 with the given serial whose profile file, in the user's
// configuration folder, is the realistic one; its emulator id.
int plugRealisticKbd70(const char *serial);

// The profile switch benchmarks' kinds of profile: each profile's key effect
// (1..10 in order), whether it is synchronised, and its name for the figures:
// Wave, Custom (twice), Neon, Static, Snake, Reactive, Breath, Wave
// synchronised and Musical Rhythm.
struct benchSwitchProfile
{
    int effect;
    bool sync;
    const char *kind;
};
extern const benchSwitchProfile kBenchSwitchProfiles[kRealisticProfileCount];
// The key bound in every profile to a switch to the next one (F1).
constexpr int kBenchSwitchKey = 58;

// The realistic profile file of the given shape at path, its profiles of the
// kinds above, with the switch key bound; false when it was not written.
bool writeSwitchingProfiles(const QByteArray &path, const realisticProfileShape &shape);

// The main window shown (at size, when given) with the one listed device's
// page opened; nullptr when no single device is listed.
DMainWidget *showDeviceWindow(QApplication &app, const char *bench, QSize size = QSize());

// Waits up to five seconds for the shown device to open; false unless it is a
// mouse.
bool waitMouseShown(QApplication &app, DDevicePage *page, const char *bench);

// A macro event: a key (usage) or a mouse button going down or up, delay ms
// after the one before.
macroEventInfo benchMacroEvent(const char *type, int code, bool down, int delay);
