#include "lighting/engine/lightPaintWatch.h"

#include "lighting/engine/lightPaintTarget.h"

#include <QEvent>
#include <QVariant>

#include <iterator>

lightPaintWatch::lightPaintWatch(QObject *parent)
    : QObject(parent)
{
}

void lightPaintWatch::watch(lightPaintTarget *target)
{
    // The engines build without widgets: a widget is known by its QObject
    // side and its "visible" property.
    QObject *object = dynamic_cast<QObject *>(target);
    if (!object || object->metaObject()->indexOfProperty("visible") < 0)
        return;
    QPointer<QObject> &known = m_widgets[object];
    if (known.isNull()) {
        known = object;
        object->installEventFilter(this);
        connect(object, &QObject::destroyed, this, &lightPaintWatch::queueRecheck);
    }
    queueRecheck();
}

void lightPaintWatch::clear()
{
    for (const QPointer<QObject> &object : qAsConst(m_widgets))
        if (object) {
            object->removeEventFilter(this);
            disconnect(object, nullptr, this, nullptr);
        }
    m_widgets.clear();
    // Targets are usually replaced (cleared, then watched again): decide once
    // the new ones are in.
    queueRecheck();
}

bool lightPaintWatch::computeShown() const
{
    bool anyAlive = false;
    for (const QPointer<QObject> &object : m_widgets) {
        if (!object)
            continue;
        anyAlive = true;
        // Shown, and its colours not said to be unseen.
        const QVariant colours = object->property(kLightColoursShownProperty);
        if (object->property("visible").toBool() && (!colours.isValid() || colours.toBool()))
            return true;
    }
    return !anyAlive;
}

void lightPaintWatch::recheck()
{
    for (auto it = m_widgets.begin(); it != m_widgets.end();)
        it = it.value().isNull() ? m_widgets.erase(it) : std::next(it);
    const bool shown = computeShown();
    if (shown == m_shown)
        return;
    m_shown = shown;
    emit shownChanged(shown);
}

bool lightPaintWatch::eventFilter(QObject *watched, QEvent *event)
{
    // A window hidden to the tray sends one hide event to each of its widgets:
    // look at them all once, after the last.
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
        queueRecheck();
    else if (event->type() == QEvent::DynamicPropertyChange
             && static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() == kLightColoursShownProperty)
        queueRecheck();
    return QObject::eventFilter(watched, event);
}

void lightPaintWatch::queueRecheck()
{
    if (m_recheckQueued)
        return;
    m_recheckQueued = true;
    QMetaObject::invokeMethod(this, [this] {
        m_recheckQueued = false;
        recheck();
    }, Qt::QueuedConnection);
}
