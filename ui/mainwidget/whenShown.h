#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>

#include <functional>

class QWidget;

// Runs a page's restyling or retranslation now when the page is shown, or
// else the next time it is shown: a theme or language switch then restyles
// only what the user sees, and a hidden page catches up before it appears.
// One pending call per page and kind; a newer one replaces it. Owned by the
// page (a child of it), made on first use.
class whenShown : public QObject
{
public:
    static void run(QWidget *page, const char *kind, std::function<void()> call);
    // Whether a call of that kind waits for the page to be shown.
    static bool isPending(const QWidget *page, const char *kind);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit whenShown(QWidget *page);
    static whenShown *of(const QWidget *page);

    QWidget *m_page;
    QList<QPair<QByteArray, std::function<void()>>> m_pending;   // in the order asked
    void drop(const QByteArray &kind);
};
