#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

class xmlInterface;

// The names screen readers give the keys of the on-screen keyboard: a key's
// legend, followed by what it does when the profile gives it a function of its
// own ("A, remapped to B", "F1, Macro: Play once"). Set when a binding, the
// profile or the language changes, never while painting.

// A legend that two keys share, told apart by the side of the keyboard:
// the modifiers (usages 224 to 231, left Ctrl to right GUI) read "Left Shift",
// "Right Shift"; every other legend is returned as it is.
QString sidedLegend(int usage, const QString &legend);

// One key's name; kind is the binding's operate type (-1: no function), the
// texts are the key tip's ("Remap key" / "B").
QString keyAccessibleName(const QString &legend, int kind, const QString &kindText, const QString &valueText);

// The names of every key in legends (key code -> legend) with the bindings of
// one profile of the profile file, read once. Without a store or file every
// key is named after its legend.
QMap<int, QString> keyAccessibleNames(const QMap<int, QString> &legends, xmlInterface *xml,
                                      const QByteArray &profilePath, int profileIndex,
                                      const QMap<int, QString> &keyNameMap);
