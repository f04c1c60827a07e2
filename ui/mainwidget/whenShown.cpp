/*
 * Holds back per-page work until the page is visible. run calls at once on a visible page; on a
 * hidden one it stores the call on a helper child, which is found again by its object name. The
 * helper's event filter runs the stored calls on the page's Show event. Calls are keyed by kind,
 * and a page keeps at most one waiting call per kind.
 */
#include "ui/mainwidget/whenShown.h"

#include <QEvent>
#include <QWidget>

namespace {
const char kObjectName[] = "whenShown";
} // namespace

whenShown::whenShown(QWidget *page)
    : QObject(page)
    , m_page(page)
{
    setObjectName(QLatin1String(kObjectName));
    page->installEventFilter(this);
}

whenShown *whenShown::of(const QWidget *page)
{
    for (QObject *child : page->children())
        if (child->objectName() == QLatin1String(kObjectName))
            if (auto *w = dynamic_cast<whenShown *>(child))
                return w;
    return nullptr;
}

void whenShown::run(QWidget *page, const char *kind, std::function<void()> call)
{
    // A visible page first drops a waiting call of the same kind, so an older queued version
    // cannot run on the next Show after this newer one.
    whenShown *waiting = of(page);
    if (page->isVisible()) {
        if (waiting)
            waiting->drop(kind);
        call();
        return;
    }
    if (!waiting)
        waiting = new whenShown(page);
    waiting->drop(kind);
    waiting->m_pending.append(qMakePair(QByteArray(kind), std::move(call)));
}

void whenShown::drop(const QByteArray &kind)
{
    // Walks backwards so that removeAt does not shift the entries still to be checked.
    for (int i = m_pending.size() - 1; i >= 0; --i)
        if (m_pending.at(i).first == kind)
            m_pending.removeAt(i);
}

bool whenShown::isPending(const QWidget *page, const char *kind)
{
    const whenShown *waiting = of(page);
    if (!waiting)
        return false;
    for (const auto &p : waiting->m_pending)
        if (p.first == kind)
            return true;
    return false;
}

bool whenShown::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_page && event->type() == QEvent::Show && !m_pending.isEmpty()) {
        // Taken first: a call may show or hide other pages.
        const auto calls = m_pending;
        m_pending.clear();
        for (const auto &call : calls)
            call.second();
    }
    return QObject::eventFilter(watched, event);
}
