#pragma once

// The walks over the main window meet the same widget on many steps: a fault
// of one (a text cut, a text too faint) is listed once, where it was first
// seen.

#include <QList>
#include <QSet>
#include <QString>

// Appends to all each offender of found (a type with the widget's name and
// its text) whose widget and text seen does not hold yet, named
// "where: widget", and adds it to seen.
template <typename Offender>
void appendFirstSeen(const QString &where, const QList<Offender> &found, QSet<QString> *seen, QList<Offender> *all)
{
    for (Offender o : found) {
        const QString key = o.widget + QLatin1Char('\x1f') + o.text;
        if (seen->contains(key))
            continue;
        seen->insert(key);
        o.widget = where + QStringLiteral(": ") + o.widget;
        all->append(o);
    }
}
