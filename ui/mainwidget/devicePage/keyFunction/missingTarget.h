#pragma once

#include <QByteArray>
#include <QString>

class QBoxLayout;
class QLabel;
class QWidget;
class xmlInterface;

// A key bound to a macro or a profile that is gone: the key pages and the
// chips of bound keys say so plainly ("Macro deleted", "Profile deleted").
namespace missingTarget {

// A hidden line at the end of `layout`, in the theme's highlight colour,
// that a key page shows when the key's macro or profile is gone.
QLabel *addLabel(QBoxLayout *layout, QWidget *parent);
// Shows `label` with `text`, or hides it when the text is empty.
void show(QLabel *label, const QString &text);

// True when the file holds a macro (or profile) with this number.
bool hasMacro(xmlInterface *xml, const QByteArray &macroFile, int number);
bool hasProfile(xmlInterface *xml, const QByteArray &profileFile, int number);

} // namespace missingTarget
