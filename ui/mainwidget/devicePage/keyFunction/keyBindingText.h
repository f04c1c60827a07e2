#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QMap>
#include <QString>

class QFont;
class QFontMetrics;
class xmlInterface;
struct keyFunctionInfo;

// What a key's binding does, in words: "Macro: Hello ABX, once",
// "Launch: gimp", "Remap: B". The chips of bound keys and the key tips say
// it this way, and anything else that names a key's function can (a key's
// accessible name). Pure text: the caller reads the binding and looks up the
// names its numbers stand for (namesFor does that from the files).
class keyBindingText
{
    Q_DECLARE_TR_FUNCTIONS(keyBindingText)
public:
    // The names a binding's numbers stand for.
    struct names
    {
        QMap<int, QString> keys;  // key code -> key name
        QString macroName;        // the bound macro's name; empty when unknown
        QString profileName;      // the name of the profile a key switches to
    };

    struct description
    {
        int operateType = -1;
        QString kind;     // the kind as the key pages name it: "Macro", "Launch application"
        QString label;    // the kind in a one-line text: "Macro"; empty where the subject says it all
        QString subject;  // what the kind acts on: "Hello ABX", "/usr/bin/gimp", "B"; may be cut
        QString suffix;   // said after the subject and never cut: ", once"
        bool subjectIsPath = false;  // a program's path: cut in the middle, keeping the program's name

        // The subject and suffix: what a tip shows under the kind.
        QString value() const;
        // One line: "Macro: Hello ABX, once"; a launch names the program only
        // ("Launch: gimp").
        QString line() const;
        // line() with a launch's whole path: "Launch: /usr/bin/gimp".
        QString fullLine() const;
    };

    // operateType, mode, repeat count and Value as the profile stores them.
    static description describe(int operateType, int mode, int repeat, const QByteArray &value, const names &n);
    static description describe(const keyFunctionInfo &binding, const names &n);

    // The names for a binding: the macro's from the macro file, the target
    // profile's from the profile file (either may be left empty).
    static names namesFor(const keyFunctionInfo &binding, xmlInterface *xml, const QByteArray &profileFile,
                          const QByteArray &macroFile, const QMap<int, QString> &keyNames);

    // line() or value() in at most width pixels of the font: the subject is
    // cut, the label and the suffix stay whole while they fit.
    static QString fittedLine(const description &d, const QFont &font, int width);
    static QString fittedValue(const description &d, const QFont &font, int width);

    // A path cut in the middle to fit width, keeping its last part (the
    // program's name) whole where that fits, else the start of that part.
    static QString elidePath(const QString &path, const QFontMetrics &metrics, int width);
    // The program's name in a launch path: the file name, without the
    // ".desktop" of a desktop entry.
    static QString programName(const QString &path);
    // A macro's mode as said after its name: "once", "3 times", "on/off",
    // "while held"; empty for an unknown mode.
    static QString macroModeText(int mode, int repeat);
};
