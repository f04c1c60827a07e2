#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

// Profiles listed as a reader looks for them: by name, the numbers in a
// name in number order ("Profile2" before "Profile10") and letters without
// regard to case; profiles whose names compare equal by their index as a
// number.
namespace profileListOrder {

// (index, name) pairs, as the XML store lists them, in that order.
QList<QPair<QString, QString>> byName(QList<QPair<QString, QString>> profiles);
// The store's index -> name map, as (index, name) pairs in that order.
QList<QPair<QString, QString>> byName(const QMap<QString, QString> &profiles);

} // namespace profileListOrder
