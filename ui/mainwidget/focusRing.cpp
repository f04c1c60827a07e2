#include "ui/mainwidget/focusRing.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QFocusEvent>
#include <QPainter>
#include <QWidget>

namespace {

const char kRingProperty[] = "_focusRing";
// Each line's width; the ring lies outside the control where there is room.
const int kLine = 2;

// The layer the ring is drawn on, along its edges: the control's rectangle
// grown by the ring, over everything else in the window.
class ringLayer : public QWidget
{
public:
    explicit ringLayer(QWidget *window)
        : QWidget(window)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QStringLiteral("focusRingLayer"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QRect outer = rect();
        const QRect middle = outer.adjusted(kLine, kLine, -kLine, -kLine);
        const QRect inner = middle.adjusted(kLine, kLine, -kLine, -kLine);
        // Against any colour one of the two reaches at least 4.5:1.
        painter.setClipRegion(QRegion(outer) - QRegion(middle));
        painter.fillRect(outer, QColor(255, 255, 255));
        painter.setClipRegion(QRegion(middle) - QRegion(inner));
        painter.fillRect(outer, QColor(17, 17, 17));
    }
};

} // namespace

focusRing::focusRing(QWidget *control)
    : QObject(control)
    , m_control(control)
{
    control->setProperty(kRingProperty, true);
    control->installEventFilter(this);
}

void focusRing::attach(QWidget *control)
{
    if (!control || control->property(kRingProperty).toBool())
        return;
    auto *ring = new focusRing(control);
    if (control->hasFocus())
        ring->show(true);
}

void focusRing::attachToAll(QWidget *root)
{
    if (!root)
        return;
    QList<QWidget *> controls = root->findChildren<QWidget *>();
    controls.prepend(root);
    for (QWidget *w : qAsConst(controls))
        if ((w->focusPolicy() & Qt::TabFocus) && w->window() == root->window())
            attach(w);
}

void focusRing::show(bool on)
{
    // A control the user cannot see (on a page not shown) gets its ring
    // when it shows.
    on = on && m_control->isVisible();
    QWidget *window = m_control->window();
    if (on && window != m_control && (!m_layer || m_layer->parentWidget() != window)) {
        delete m_layer;
        m_layer = new ringLayer(window);
    }
    watchParents(on);
    if (!m_layer)
        return;
    if (on) {
        place();
        m_layer->raise();
        m_layer->show();
    } else {
        m_layer->hide();
    }
}

void focusRing::place()
{
    QWidget *window = m_layer->parentWidget();
    const int grow = 2 * kLine;
    const QRect ring(m_control->mapTo(window, QPoint(-grow, -grow)), m_control->size() + QSize(2 * grow, 2 * grow));
    // Where a list's or the window's edge leaves no room outside the
    // control, the ring comes inside it.
    QRect shown = ring & window->rect();
    for (QWidget *p = m_control->parentWidget(); p && p != window; p = p->parentWidget()) {
        auto *list = qobject_cast<QAbstractScrollArea *>(p->parentWidget());
        if (list && list->viewport() == p)
            shown &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    }
    m_layer->setGeometry(shown);
}

void focusRing::watchParents(bool on)
{
    for (const QPointer<QWidget> &w : qAsConst(m_watched))
        if (w)
            w->removeEventFilter(this);
    m_watched.clear();
    if (!on)
        return;
    for (QWidget *p = m_control->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        p->installEventFilter(this);
        m_watched << p;
    }
}

bool focusRing::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_control) {
        // A parent moved (a list scrolled) or changed size.
        if (m_layer && m_layer->isVisible() && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
            place();
        return false;
    }
    switch (event->type()) {
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Coming back to the window keeps the mark as it was.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            m_byKeyboard = reason != Qt::MouseFocusReason;
        show(m_byKeyboard);
        break;
    }
    case QEvent::Show:
        if (m_control->hasFocus())
            show(m_byKeyboard);
        break;
    case QEvent::FocusOut:
    case QEvent::Hide:
        show(false);
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (m_layer && m_layer->isVisible())
            place();
        break;
    default:
        break;
    }
    return false;
}
