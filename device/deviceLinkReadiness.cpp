/*
 * Tracks links by path and tells, once per link, when each has its light list or has stopped
 * waiting, and tells when no link waits any more. add() decides at once: a link that already has
 * its list, or whose HID is not open, is told on the next turn. Otherwise a single-shot timer of
 * m_waitMs races the link's readiness and disconnect signals, and settle() acts on the first of
 * them. take() and takeAll() hand links back and stop watching them.
 */
#include "device/deviceLinkReadiness.h"

#include "device/DDeviceKeyboardLink.h"

#include <QPointer>
#include <QTimer>

deviceLinkReadiness::deviceLinkReadiness(QObject *parent, int waitMs)
    : QObject(parent)
    , m_waitMs(waitMs)
{
}

deviceLinkReadiness::~deviceLinkReadiness()
{
    // The timers have no parent, so this map owns them.
    for (auto it = m_waiting.constBegin(); it != m_waiting.constEnd(); ++it)
        delete it.value();
}

void deviceLinkReadiness::add(const QString &path, DDeviceKeyboardLink *link)
{
    if (!link)
        return;
    m_links.insert(path, link);
    const bool open = link->getMainHidInterFace() && link->getMainHidInterFace()->isHidOpen();
    if (link->isLightListReceived() || !open) {
        // Told on the next turn, when the caller has finished setting up.
        QPointer<DDeviceKeyboardLink> guard(link);
        QTimer::singleShot(0, this, [this, guard] {
            // The link may have been destroyed or taken out meanwhile; then nothing is told.
            if (!guard || !m_links.values().contains(guard.data()))
                return;
            emit sigLinkSettled(guard.data());
            if (!anyWaiting())
                emit sigAllSettled();
        });
        return;
    }
    // One timer per waiting link, held in m_waiting and deleted by forget().
    auto *timer = new QTimer;
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, link] { settle(link); });
    m_waiting.insert(link, timer);
    connect(link, &DDeviceKeyboardLink::sigReadinessChanged, this, [this, link] {
        if (link->isLightListReceived())
            settle(link);
    });
    connect(link, &DDeviceKeyboardLink::sigDeviceDisconnected, this, [this, link] { settle(link); });
    connect(link, &QObject::destroyed, this, [this, link] {
        // Gone without being taken out: nothing to tell about it.
        forget(link);
        for (auto it = m_links.begin(); it != m_links.end();) {
            if (it.value() == link)
                it = m_links.erase(it);
            else
                ++it;
        }
    });
    timer->start(m_waitMs);
}

void deviceLinkReadiness::settle(DDeviceKeyboardLink *link)
{
    // Only the first of timeout, readiness or disconnect counts. Later ones find the link already
    // gone from m_waiting.
    if (!m_waiting.contains(link))
        return;
    forget(link);
    emit sigLinkSettled(link);
    if (!anyWaiting())
        emit sigAllSettled();
}

void deviceLinkReadiness::forget(DDeviceKeyboardLink *link)
{
    delete m_waiting.take(link);
    // Drops every connection from the link to this object, so a late signal cannot settle the link
    // again.
    disconnect(link, nullptr, this, nullptr);
}

DDeviceKeyboardLink *deviceLinkReadiness::take(const QString &path)
{
    DDeviceKeyboardLink *link = m_links.take(path);
    if (link) {
        const bool waited = m_waiting.contains(link);
        forget(link);
        // Taking out the last waiting link can complete the set. sigAllSettled is deferred and
        // checked again, since a link added meanwhile may be waiting.
        if (waited && !anyWaiting())
            QTimer::singleShot(0, this, [this] {
                if (!anyWaiting())
                    emit sigAllSettled();
            });
    }
    return link;
}

QList<DDeviceKeyboardLink *> deviceLinkReadiness::takeAll()
{
    const QList<DDeviceKeyboardLink *> all = m_links.values();
    // No settle signals are emitted here: every link is handed back unsettled.
    for (DDeviceKeyboardLink *link : all)
        forget(link);
    m_links.clear();
    return all;
}

bool deviceLinkReadiness::isWaiting(const DDeviceKeyboardLink *link) const
{
    return m_waiting.contains(link);
}
