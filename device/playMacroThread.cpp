/*
 * Runs a bound macro on its own thread: setPlayControl, called from the owner's thread, records
 * the play settings and the key state, then starts the thread or asks it to stop. run() loops over
 * onePass according to the mode. Each pass re-reads the macro's events from the profile file,
 * sleeps each event's delay on a condition variable that requestStop can wake, and emits each step
 * as a signal. The stop flag is only ever set here, never cleared, so once a stop has been
 * requested this object will not start again.
 */
#include "device/playMacroThread.h"

#include "core/xmlInterface.h"

#include <QDeadlineTimer>
#include <QList>
#include <QMutexLocker>
#include <cstring>

namespace {
// An empty or unreadable macro in a looping mode waits this long per pass.
const qint64 kEmptyPassPauseMs = 10;
}

playMacroThread::playMacroThread(QObject *owner, QObject *parent)
    : QThread(parent), m_owner(owner)
{
}

playMacroThread::~playMacroThread()
{
    requestStop();
    wait();
    std::lock_guard<std::mutex> joined(m_runLock);
}

void playMacroThread::setMacroSource(xmlInterface *xml, const char *profilePath, int profileIndex)
{
    m_xmlInterface = xml;
    m_profilePath = QByteArray(profilePath ? profilePath : "");
    m_profileIndex = profileIndex;
}

void playMacroThread::setPlayControl(int mode, int count, int macroNumber, int pressed)
{
    // A running pass keeps the play settings it started with.
    if (!isRunning()) {
        // The mode tested below is the argument, not the stored one, so a press during a running
        // pass is judged by the new mode even though the pass keeps its old settings.
        m_playMode = mode;
        m_playCount = count;
        m_macroNumber = macroNumber;
    }
    // Stored even while running, because keepPlaying reads the held state live to end a
    // PlayWhileHeld loop on release.
    m_isKeyHeld.store(pressed);
    if (pressed != 0 && (mode == PlayOnce || mode == PlayCount || mode == PlayWhileHeld)) {
        if (!isRunning() && !m_stopRequested.load())
            start(QThread::InheritPriority);
    } else if (pressed != 0 && mode == PlayToggle) {
        // In toggle mode each press flips the state: the first starts playing, the next clears the
        // flag and wakes any sleep so the loop ends.
        if (m_isToggledOn.load()) {
            m_isToggledOn.store(false);
            requestStop();
        } else if (!m_stopRequested.load()) {
            m_isToggledOn.store(true);
            start(QThread::InheritPriority);
        }
    } else if (pressed == 0 && mode == PlayWhileHeld) {
        requestStop();
    }
}

void playMacroThread::requestStop()
{
    // The flag is set under the sleep mutex so that a sleeper cannot check the flag and then start
    // waiting after this wake-up has already gone by.
    QMutexLocker lock(&m_sleepLock);
    m_stopRequested.store(true);
    m_sleepWake.wakeAll();
}

qint64 playMacroThread::eventDelayMs(const char *delayText)
{
    bool ok = false;
    const qint64 ms = QByteArray(delayText).trimmed().toLongLong(&ok);
    // For example "250" gives 250 ms, while "3", "5", "" or "abc" give 10 ms, so every event has a
    // minimum spacing.
    if (!ok || ms <= 5)
        return 10;
    return ms;
}

bool playMacroThread::keepPlaying() const
{
    if (m_stopRequested.load())
        return false;
    if (m_playMode == PlayToggle)
        return m_isToggledOn.load();
    if (m_playMode == PlayWhileHeld)
        return m_isKeyHeld.load() != 0;
    return true;
}

bool playMacroThread::sleepInterruptible(qint64 ms)
{
    QMutexLocker lock(&m_sleepLock);
    QDeadlineTimer deadline(ms);
    // Looping here absorbs spurious wake-ups; a false result from wait means the deadline passed,
    // which ends the sleep normally.
    while (!m_stopRequested.load()) {
        if (!m_sleepWake.wait(&m_sleepLock, deadline))
            break;
    }
    return !m_stopRequested.load();
}

void playMacroThread::run()
{
    std::lock_guard<std::mutex> running(m_runLock);
    switch (m_playMode) {
    case PlayOnce:
        onePass();
        break;
    case PlayCount:
        // The stop flag is checked only between passes; inside a pass, onePass checks before and
        // after each event's sleep.
        for (int i = 0; i < m_playCount && !m_stopRequested.load(); ++i)
            onePass();
        break;
    case PlayToggle:
    case PlayWhileHeld:
        while (keepPlaying())
            onePass();
        break;
    // A mode outside 1 to 4 plays nothing and the thread ends at once.
    default:
        break;
    }
}

void playMacroThread::onePass()
{
    QList<macroEventInfo> events;
    if (m_xmlInterface && !m_profilePath.isEmpty()) {
        m_xmlInterface->readBindMacroItems(m_profilePath.constData(), QByteArray::number(m_profileIndex).constData(),
                                           QByteArray::number(m_macroNumber).constData(), &events);
    }
    // Without this pause a looping mode with an empty or unreadable macro would spin without
    // sleeping.
    if (events.isEmpty()) {
        if (m_playMode == PlayToggle || m_playMode == PlayWhileHeld)
            sleepInterruptible(kEmptyPassPauseMs);
        return;
    }
    for (const macroEventInfo &e : qAsConst(events)) {
        if (!keepPlaying())
            return;
        // The delay is slept before the event, and the state is checked again after the sleep, so
        // a release or stop during the delay drops the event.
        if (!sleepInterruptible(eventDelayMs(e.delay)) || !keepPlaying())
            return;
        const bool down = std::strcmp(e.operateExplain, "down") == 0;
        // The type is matched as a substring and "key" is tested first, so a type containing both
        // words is handled as a key.
        if (std::strstr(e.type, "key")) {
            bool ok = false;
            const int usage = QByteArray(e.keyCode).trimmed().toInt(&ok);
            // Only usages 1 to 255 are sent; zero, negative or non-numeric codes are skipped
            // silently.
            if (ok && usage > 0 && usage <= 255)
                emit sigPlayMacroKeyDecSend(0, usage, down ? 1 : 0);
        } else if (std::strstr(e.type, "mouse")) {
            const QByteArray code = QByteArray(e.keyCode).trimmed();
            int button = 0;
            // Each mouse code is accepted only in its own direction: a down event maps to a button
            // only from its down code list and an up event only from its up list, anything else
            // gives 0 and nothing is emitted.
            if (down)
                button = code == "516" ? 2 : code == "513" ? 1 : code == "519" ? 4 : 0;
            else
                button = code == "517" ? 2 : code == "514" ? 1 : code == "520" ? 4 : 0;
            if (button)
                emit sigPlayMacroKeyDecSend(1, button, down ? 1 : 0);
        }
    }
}
