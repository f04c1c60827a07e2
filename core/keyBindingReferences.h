#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class xmlInterface;

// The keys that still point at a macro or a profile by its number: a key
// bound to play macro N (operateType 1, Value N) or to switch to profile N
// (operateType 7, Value N), in every profile of a profile file, or in every
// on-board profile of an on-board layer file (which keeps its own copies of
// the macros its keys play). Deleting
// that macro or profile first names these keys to the user and, when the
// user agrees, puts each back to its default (its binding goes, and with a
// macro the profile's bound copy of it), so that no key is left pointing at
// a number a later macro or profile may be given.
namespace keyBindingReferences {

struct boundKey
{
    QByteArray profilePath;   // the profile file (8-bit, local encoding)
    QByteArray profileIndex;  // the profile that holds the binding
    QString profileName;
    QByteArray keyCode;       // the binding's keyCode text
    QString keyName;          // the key's caption as stored
    // -1 a PC profile; 0 the default layer, 1 the FN1 layer of an on-board
    // profile (profileName is then the on-board profile's listed name).
    int layer = -1;
};

// Every key in every profile of the file bound with this kind to this number.
QList<boundKey> keysBoundTo(xmlInterface *xml, const QByteArray &profilePath, int operateType, int number);

// The files that hold key bindings of every device the program has met:
// each <userConfig>/<model>/<serial>/zelvikProFile.xml and on-board layer
// file (OnboardDefaultProFile.xml, OnboardFN1ProFile.xml) that exists.
QList<QByteArray> deviceProfileFiles(const QString &userConfigPath);
// The same files of one device, given its profile file.
QList<QByteArray> filesOfDevice(const QByteArray &profilePath);

// The keys of all those files bound with this kind to this number.
QList<boundKey> keysBoundInAll(xmlInterface *xml, const QList<QByteArray> &files, int operateType, int number);

// Removes the keys' bindings (each key then does what it does by default)
// and, for a macro, the copies of it that those profiles keep; each file is
// saved once. True when every file was saved.
[[nodiscard]] bool resetToDefault(xmlInterface *xml, const QList<boundKey> &keys, int operateType, int number);

// "Z, A (Profile1); Q (Profile2)": the keys by profile, for a question.
// With deviceNames, each profile is named with its device's model too; an
// on-board profile says which layer.
QString describe(const QList<boundKey> &keys, bool deviceNames);

} // namespace keyBindingReferences
