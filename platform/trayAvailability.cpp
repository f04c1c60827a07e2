#include "platform/trayAvailability.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QSystemTrayIcon>

trayAvailability::trayAvailability(QObject *parent)
    : QObject(parent)
    , m_available(QSystemTrayIcon::isSystemTrayAvailable())
{
    // The platform plugin's native interface is a QObject (its only base);
    // the xcb plugin signals systemTrayWindowChanged(QScreen*) when a tray
    // manager takes or leaves the tray selection. Its class is not public,
    // hence the cast.
    auto *native = reinterpret_cast<QObject *>(QGuiApplication::platformNativeInterface());
    if (native && native->metaObject()->indexOfSignal("systemTrayWindowChanged(QScreen*)") >= 0)
        m_watching = connect(native, SIGNAL(systemTrayWindowChanged(QScreen *)), this, SLOT(onTrayWindowChanged()));
}

void trayAvailability::onTrayWindowChanged()
{
    const bool now = QSystemTrayIcon::isSystemTrayAvailable();
    if (now == m_available)
        return;
    m_available = now;
    emit sigAvailabilityChanged(now);
}
