#pragma once

#include <QString>
#include <QStringList>

// Fatal-signal handler (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) that writes
// "<yyyy_MM_dd_hh_mm_ss>.dmp" into the dump folder with async-signal-safe code
// (signal, time, backtrace, the process's memory map) and then lets the process
// die by its signal. A message cannot be shown from the handler, so it leaves a
// marker that the next start reads to tell the user.
namespace CrashHandler {

// Installs the handlers; call first thing in main().
void install();

// The dump folder becomes appDataPath + "/dump". The crash notice for the next
// start goes to appDataPath + "/.unreportedCrash" (or, when that cannot be
// written, to the runtime folder), so it is left even when the dump folder
// cannot be made. Call once the application's names are set (Qt's standard
// locations depend on them).
void setAppDataPath(const QString &appDataPath);

QString dumpFolder();

// The file name of a dump that a crash of an earlier run left and that has not
// been reported yet ("?" when the notice names none), consuming the notice;
// empty when there is none.
QString takeUnreportedDump();

// Where a crash leaves its notice, in the order tried (the last one is where
// earlier versions left it; it is only read).
QStringList markerPaths();

} // namespace CrashHandler
