#pragma once

#include <QHash>
#include <QMap>
#include <QObject>
#include <QString>

class DDeviceKeyboardLink;
class QTimer;

// The open device links, one per HID path, and whether each is ready: it
// has told its serial number and light-mode lists, or waiting for them ended.
// Nothing waits on a device here: a link that is still being opened is
// "waiting", and sigLinkSettled tells when it answered, went, or did not
// answer within the wait, so that what needs the answers goes on then. A
// device that never answers holds nothing up beyond its own wait.
class deviceLinkReadiness : public QObject
{
    Q_OBJECT
public:
    static constexpr int kDefaultWaitMs = 1500;

    explicit deviceLinkReadiness(QObject *parent = nullptr, int waitMs = kDefaultWaitMs);
    ~deviceLinkReadiness() override;

    // Adds an opened link: it is waiting unless it is ready already or its
    // device could not be opened (then it is settled, told on the next turn).
    void add(const QString &path, DDeviceKeyboardLink *link);
    DDeviceKeyboardLink *link(const QString &path) const { return m_links.value(path); }
    QMap<QString, DDeviceKeyboardLink *> links() const { return m_links; }
    // Takes a link out (the caller deletes it); it is waited for no more.
    DDeviceKeyboardLink *take(const QString &path);
    QList<DDeviceKeyboardLink *> takeAll();

    bool isWaiting(const DDeviceKeyboardLink *link) const;
    bool anyWaiting() const { return !m_waiting.isEmpty(); }

signals:
    // Once per link added: it is ready, its device went or could not be
    // opened, or it did not answer within the wait.
    void sigLinkSettled(DDeviceKeyboardLink *link);
    // Nothing is waited for any more (after a link settled).
    void sigAllSettled();

private:
    void settle(DDeviceKeyboardLink *link);
    void forget(DDeviceKeyboardLink *link);

    int m_waitMs;
    QMap<QString, DDeviceKeyboardLink *> m_links;
    QHash<const DDeviceKeyboardLink *, QTimer *> m_waiting;
};
