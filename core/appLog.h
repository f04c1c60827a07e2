#pragma once

#include <QString>
#include <QtGlobal>

class LogCollectClass;
class QLoggingCategory;

// The program's one way into the dated log. The message handler installed
// at start sends every message of every category (qCInfo(lcDevice) << ...)
// to the log attached here, one line each:
//   "<Y>-<M>-<D> <hh:mm:ss> <level> <category>__<text>"
// with level debug, info, warning, critical or fatal. Warnings and worse go
// on to the handler that was there before (stderr). A line that repeats the
// one before it is folded by the log (" ... repeated N times").
namespace AppLog {

// Installs the handler once; later calls do nothing.
void install();
bool isInstalled();

// Where the handler's lines go from now on. Lines that came before the
// first log was attached (at most a few hundred) are written to it then.
void attach(LogCollectClass *log);
// Stops writing to log, when it is the one attached.
void detach(LogCollectClass *log);

// One line straight to log (nothing when log is null), as the handler
// writes it: the tag is the level's name and the category's.
void write(LogCollectClass *log, QtMsgType type, const char *category, const QString &text);
void write(LogCollectClass *log, QtMsgType type, const QLoggingCategory &category, const QString &text);

const char *levelName(QtMsgType type);

} // namespace AppLog
