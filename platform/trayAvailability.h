#pragma once

// Whether the desktop offers a system tray, now and as it changes: a tray
// (panel) may start after the program, or go away. On X11 the platform
// plugin tells of the tray's manager window coming and going; nothing polls.
// Elsewhere the answer at start stands.

#include <QObject>

class trayAvailability : public QObject
{
    Q_OBJECT
public:
    explicit trayAvailability(QObject *parent = nullptr);

    bool isAvailable() const { return m_available; }
    // Whether changes are told at all (false: only the answer at start).
    bool isWatching() const { return m_watching; }

signals:
    void sigAvailabilityChanged(bool available);

private slots:
    void onTrayWindowChanged();

private:
    bool m_available = false;
    bool m_watching = false;
};
