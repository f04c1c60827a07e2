#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

struct cJSON;

// One key of a layout description ("EveryKeyInfo_Row01" .. "Row07").
struct keyLayoutInfo
{
    int PosX = -1;
    int PosY = -1;
    int Width = 0;
    int Height = 0;
    int Dec = 0;
    int qtDec = 0;
    int keyFlags = 0;
    QString Character;     // the derived legend (see layoutLegend)
    bool present = false;  // false: the array element was not an object
};

// One side-LED entry ("EveryKeyInfo_Row00" of a keyboard) or mouse LED
// ("EveryKeyInfo_MouseLight0").
struct sideLedLayoutInfo
{
    int PosX = -1;
    int PosY = -1;
    int Width = 0;
    int Height = 0;
    int Index = 0;
    int validStatus = 0;
    int isDrawRounded = 0;
    int SidePosition = 0;
};

// The "Keyboard" object.
struct keyboardDescInfo
{
    QString KeyboardIntroduction;
    int sideLightHave = 0;
    int supportOnboard = 0;
    int specialEnterKey = 0;
    int showOnboardSelect = 0;
    int specialEnterKeyShape = 0;
    int sideLightNum = 0;
};

// One button of the mouse description: nine integers and the caption.
struct mouseButtonLayoutInfo
{
    int PosX01 = 0;
    int PosY01 = 0;
    int PosX02 = 0;
    int PosY02 = 0;
    int PosX03 = 0;
    int PosY03 = 0;
    int Index = 0;
    int Dec = 0;
    int qtDec = 0;
    char Character[64] = {};
};

// The "Mouse" object, with the button page's defaults.
struct mouseDescInfo
{
    QString MouseIntroduction;
    int sideLightHave = 0;
    int showInfoTextWidth = 110;
    int showInfoTextHeight = 20;
    int supportEnableXY = 1;
};

// A keyboard, on-board or soft-keyboard layout description as read.
struct keyboardLayout
{
    bool hasKeyboard = false;          // the root had a "Keyboard" object
    keyboardDescInfo desc;
    bool hasSideLedRow = false;        // "EveryKeyInfo_Row00" was present
    QList<sideLedLayoutInfo> sideLeds; // its entries, in file order
    // rows[n] holds the entries of "EveryKeyInfo_Row0<n>" for n = 1..7 (rows[0]
    // stays empty); hasRow[n] tells whether that array was present.
    QVector<QList<keyLayoutInfo>> rows = QVector<QList<keyLayoutInfo>>(8);
    QVector<bool> hasRow = QVector<bool>(8, false);
    QStringList skipped;               // what was passed over, for the log
};

// The mouse description.
struct mouseLayout
{
    bool hasMouse = false;
    mouseDescInfo desc;
    QList<mouseButtonLayoutInfo> buttons;
    QList<sideLedLayoutInfo> leds;
    QStringList skipped;
};

// Reads the layout descriptions shipped with the program (JSON, tolerant of
// leading zeros, bytes after the root value and flags stored as strings).
// Shared by the keyboard view, the soft keyboard, the on-board view, the macro
// editor's key tables and the mouse views.
namespace layoutReader {

// The whole file (a resource path or a real one); empty with *ok false when it
// cannot be opened.
QByteArray readFile(const QString &path, bool *ok = nullptr);

// Parses the first JSON value of the text; false when it does not parse or is
// not an object (the result is then left empty).
bool parseKeyboard(const QByteArray &text, keyboardLayout *out);
bool parseMouse(const QByteArray &text, mouseLayout *out);

// The legend of a "Character" value: its printed JSON form with every double
// quote removed (an escaped quote followed by "|" reads as a backslash and "|").
QString layoutLegend(const cJSON *value);

// The integer value of a member, or fallback when it is missing or not a number.
int intMember(const cJSON *object, const char *name, int fallback, bool *found = nullptr);

} // namespace layoutReader
