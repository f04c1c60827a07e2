#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;

// Base of the device page's placeholder sub-pages (key-function pages, mouse
// and on-board views, profile rows) while their own pages are not built: it
// shows the class name and keeps a log of the calls the page makes, so that
// the page's wiring can be seen and tested. A finished sub-page derives from
// QWidget instead and keeps the same methods and signals.
class standInWidget : public QWidget
{
    Q_OBJECT
public:
    standInWidget(const QString &className, QWidget *parent);

    QString standInName() const { return m_name; }
    // Every call so far, oldest first, as "name(arg, arg)".
    QStringList calls() const { return m_calls; }
    // The calls of one method, each as its argument list.
    QList<QStringList> callsOf(const QString &method) const;
    void clearCalls() { m_calls.clear(); m_args.clear(); }

protected:
    void record(const QString &method, const QStringList &args = {});

private:
    QString m_name;
    QLabel *m_label = nullptr;
    QStringList m_calls;
    QList<QPair<QString, QStringList>> m_args;
};
