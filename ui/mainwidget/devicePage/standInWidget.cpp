/*
 * Shows a centred grey label with the class name, edge to edge, and logs each recorded call twice:
 * as text in m_calls and as a method/argument pair in m_args, which callsOf filters by method.
 */
#include "standInWidget.h"

#include <QLabel>
#include <QVBoxLayout>

standInWidget::standInWidget(const QString &className, QWidget *parent)
    : QWidget(parent)
    , m_name(className)
{
    setObjectName(className);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel(className, this);
    m_label->setObjectName(QStringLiteral("label_StandIn"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setStyleSheet(QStringLiteral("QLabel{color: rgb(120, 120, 120);}"));
    layout->addWidget(m_label);
}

QList<QStringList> standInWidget::callsOf(const QString &method) const
{
    QList<QStringList> out;
    for (const auto &call : m_args) {
        if (call.first == method)
            out.append(call.second);
    }
    return out;
}

void standInWidget::record(const QString &method, const QStringList &args)
{
    // Bounded, so that a page that lives all day does not grow without end.
    if (m_calls.size() >= 2000) {
        // The two lists drop their oldest entry together, so index n of each names the same call;
        // from 2000 entries on, each new call drops one.
        m_calls.removeFirst();
        m_args.removeFirst();
    }
    m_calls.append(method + QLatin1Char('(') + args.join(QStringLiteral(", ")) + QLatin1Char(')'));
    m_args.append(qMakePair(method, args));
}
