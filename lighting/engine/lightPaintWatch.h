#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class lightPaintTarget;

// Follows whether a lighting engine's paint targets can be seen, so that the
// engine paints (and ticks for painting) only while some can. A target that
// is a widget is followed through its show and hide events, which also
// arrive when its page is switched away or the window is hidden to the tray,
// and through its kLightColoursShownProperty (a shown widget whose colours
// are not seen counts as hidden); other targets (and none at all) count as
// shown. Owned by its engine; lives
// on the GUI thread.
class lightPaintWatch : public QObject
{
    Q_OBJECT
public:
    explicit lightPaintWatch(QObject *parent = nullptr);

    // Follows the target if it is a widget; null and other targets are ignored.
    // anyShown() takes it into account once the event loop has run.
    void watch(lightPaintTarget *target);
    // Forgets every target; anyShown() follows once the event loop has run.
    void clear();
    // False only while every followed widget still alive is hidden.
    bool anyShown() const { return m_shown; }

signals:
    // Once per change of anyShown(), after the show or hide events that
    // caused it have been handled.
    void shownChanged(bool shown);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Widgets hidden, shown or destroyed: one recheck once they are handled.
    void queueRecheck();
    void recheck();
    bool computeShown() const;

    QHash<QObject *, QPointer<QObject>> m_widgets;
    bool m_shown = true;
    bool m_recheckQueued = false;
};
