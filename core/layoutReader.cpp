/*
 * Parses keyboard and mouse layout JSON with cJSON into keyboardLayout and mouseLayout. Both
 * parsers clear the output and accept only text whose first value is a JSON object. Entries they
 * cannot use become lines in skipped rather than failures. The keyboard parser keeps key rows 1 to
 * 7, placeholders included, plus a side LED row. The mouse parser drops buttons and lights that
 * lack a required member.
 */
#include "core/layoutReader.h"

#include <QFile>
#include <cjson/cJSON.h>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace layoutReader {

namespace {

struct JsonDeleter
{
    // Lets JsonPtr free the whole parsed tree with cJSON_Delete when it goes out of scope.
    void operator()(cJSON *json) const { cJSON_Delete(json); }
};
using JsonPtr = std::unique_ptr<cJSON, JsonDeleter>;

JsonPtr parseRoot(const QByteArray &text)
{
    // QByteArray keeps a terminating zero after its data, so the parser stops
    // there at the latest; cJSON_Parse reads the first value and ignores what
    // follows it (a NUL byte and a stray brace in some descriptions).
    if (text.isEmpty())
        return nullptr;
    JsonPtr root(cJSON_Parse(text.constData()));
    // A valid array or scalar at the top level counts as unparseable.
    if (root && !cJSON_IsObject(root.get()))
        root.reset();
    return root;
}

keyLayoutInfo readKey(const cJSON *item)
{
    keyLayoutInfo key;
    if (!cJSON_IsObject(item))
        return key;
    // A non-object entry returns with present false and default fields. The caller still appends
    // it, so later keys keep their array positions.
    key.present = true;
    // Missing positions read as -1; missing sizes and codes read as 0.
    key.PosX = intMember(item, "PosX", -1);
    key.PosY = intMember(item, "PosY", -1);
    key.Width = intMember(item, "Width", 0);
    key.Height = intMember(item, "Height", 0);
    key.Dec = intMember(item, "Dec", 0);
    key.qtDec = intMember(item, "qtDec", 0);
    key.keyFlags = intMember(item, "keyFlags", 0);
    const cJSON *character = cJSON_GetObjectItem(item, "Character");
    // Character may be any JSON value; layoutLegend prints it as text.
    key.Character = character ? layoutLegend(character) : QString();
    return key;
}

sideLedLayoutInfo readLed(const cJSON *item)
{
    sideLedLayoutInfo led;
    // Every caller has already checked that item is an object. Missing members take the same
    // fallbacks as a key's.
    led.PosX = intMember(item, "PosX", -1);
    led.PosY = intMember(item, "PosY", -1);
    led.Width = intMember(item, "Width", 0);
    led.Height = intMember(item, "Height", 0);
    led.Index = intMember(item, "Index", 0);
    led.validStatus = intMember(item, "validStatus", 0);
    led.isDrawRounded = intMember(item, "isDrawRounded", 0);
    led.SidePosition = intMember(item, "SidePosition", 0);
    return led;
}

QList<sideLedLayoutInfo> readLeds(const cJSON *array, const char *name, QStringList *skipped)
{
    QList<sideLedLayoutInfo> leds;
    int i = 0;
    const cJSON *item = nullptr;
    cJSON_ArrayForEach(item, array)
    {
        // Non-object entries are left out, so an LED's position in the result can differ from its
        // array position. i counts array positions for the message.
        if (cJSON_IsObject(item))
            leds.append(readLed(item));
        else
            skipped->append(QStringLiteral("%1[%2]: not an object").arg(QLatin1String(name)).arg(i));
        ++i;
    }
    return leds;
}

QString stringMember(const cJSON *object, const char *name)
{
    const cJSON *item = cJSON_GetObjectItem(object, name);
    // A non-string member, or one with no text, gives an empty string.
    if (cJSON_IsString(item) && item->valuestring)
        return QString::fromUtf8(item->valuestring);
    return QString();
}

} // namespace

int intMember(const cJSON *object, const char *name, int fallback, bool *found)
{
    const cJSON *item = cJSON_GetObjectItem(object, name);
    const bool isNumber = cJSON_IsNumber(item);
    // found tells whether the member is a number, so a caller can tell a real 0 from the fallback.
    if (found)
        *found = isNumber;
    // valueint is already saturated to the int range by the parser.
    return isNumber ? item->valueint : fallback;
}

QString layoutLegend(const cJSON *value)
{
    if (!value)
        return QString();
    // Prints compact JSON and strips quotes: "A" becomes A, 5 stays 5, and [1,2] stays [1,2].
    char *printed = cJSON_PrintUnformatted(value);
    if (!printed)
        return QString();
    QString legend = QString::fromUtf8(printed);
    // The buffer was allocated by cJSON and is released through it.
    cJSON_free(printed);
    legend.remove(QLatin1Char('"'));
    return legend;
}

QByteArray readFile(const QString &path, bool *ok)
{
    QFile file(path);
    // Opened in text mode. An empty path or a failed open sets ok to false and returns empty,
    // while an empty file sets ok to true.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (ok)
            *ok = false;
        return QByteArray();
    }
    if (ok)
        *ok = true;
    return file.readAll();
}

bool parseKeyboard(const QByteArray &text, keyboardLayout *out)
{
    *out = keyboardLayout();
    // The output was cleared just above, so a false return leaves no data from an earlier parse.
    JsonPtr root = parseRoot(text);
    if (!root)
        return false;

    const cJSON *keyboard = cJSON_GetObjectItem(root.get(), "Keyboard");
    if (cJSON_IsObject(keyboard)) {
        out->hasKeyboard = true;
        keyboardDescInfo &d = out->desc;
        d.KeyboardIntroduction = stringMember(keyboard, "KeyboardIntroduction");
        d.sideLightHave = intMember(keyboard, "sideLightHave", 0);
        d.supportOnboard = intMember(keyboard, "supportOnboard", 0);
        d.specialEnterKey = intMember(keyboard, "specialEnterKey", 0);
        d.showOnboardSelect = intMember(keyboard, "showOnboardSelect", 0);
        d.specialEnterKeyShape = intMember(keyboard, "specialEnterKeyShape", 0);
        d.sideLightNum = intMember(keyboard, "sideLightNum", 0);
    } else {
        // A missing Keyboard object is noted but not fatal: the rows are still read and the parse
        // returns true.
        out->skipped.append(QStringLiteral("no \"Keyboard\" object"));
    }

    const cJSON *sideRow = cJSON_GetObjectItem(root.get(), "EveryKeyInfo_Row00");
    if (cJSON_IsArray(sideRow)) {
        out->hasSideLedRow = true;
        // Row 00 holds side LED entries, not keys.
        out->sideLeds = readLeds(sideRow, "EveryKeyInfo_Row00", &out->skipped);
    }

    for (int n = 1; n <= 7; ++n) {
        // Builds EveryKeyInfo_Row01 to EveryKeyInfo_Row07; row n goes into rows[n], and this loop
        // leaves index 0 unused.
        const QByteArray name = QByteArray("EveryKeyInfo_Row0") + QByteArray::number(n);
        const cJSON *row = cJSON_GetObjectItem(root.get(), name.constData());
        if (!cJSON_IsArray(row)) {
            // An absent row is silent; a row that is present but not an array is noted.
            if (row)
                out->skipped.append(QStringLiteral("%1: not an array").arg(QString::fromLatin1(name)));
            continue;
        }
        out->hasRow[n] = true;
        int i = 0;
        const cJSON *item = nullptr;
        cJSON_ArrayForEach(item, row)
        {
            keyLayoutInfo key = readKey(item);
            if (!key.present)
                out->skipped.append(QStringLiteral("%1[%2]: not an object").arg(QString::fromLatin1(name)).arg(i));
            out->rows[n].append(key);
            ++i;
        }
    }
    return true;
}

bool parseMouse(const QByteArray &text, mouseLayout *out)
{
    *out = mouseLayout();
    JsonPtr root = parseRoot(text);
    if (!root)
        return false;

    const cJSON *mouse = cJSON_GetObjectItem(root.get(), "Mouse");
    if (cJSON_IsObject(mouse)) {
        out->hasMouse = true;
        mouseDescInfo &d = out->desc;
        d.MouseIntroduction = stringMember(mouse, "MouseIntroduction");
        d.sideLightHave = intMember(mouse, "sideLightHave", 0);
        // A missing member keeps the default mouseDescInfo already holds.
        d.showInfoTextWidth = intMember(mouse, "showInfoTextWidth", d.showInfoTextWidth);
        d.showInfoTextHeight = intMember(mouse, "showInfoTextHeight", d.showInfoTextHeight);
        d.supportEnableXY = intMember(mouse, "supportEnableXY", d.supportEnableXY);
    }

    // Every member a view reads must be there: an entry without one (a
    // missing Index would read as the left button) is left out and named.
    const cJSON *buttons = cJSON_GetObjectItem(root.get(), "EveryKeyInfo_Row00");
    // An absent button array is silent; any other non-array value is noted.
    if (buttons && !cJSON_IsArray(buttons))
        out->skipped.append(QStringLiteral("EveryKeyInfo_Row00: not an array"));
    int i = 0;
    const cJSON *item = nullptr;
    if (cJSON_IsArray(buttons)) {
        cJSON_ArrayForEach(item, buttons)
        {
            const int at = i++;
            if (!cJSON_IsObject(item)) {
                out->skipped.append(QStringLiteral("EveryKeyInfo_Row00[%1]: not an object").arg(at));
                continue;
            }
            static const char *const numbers[] = {"PosX01", "PosY01", "PosX02", "PosY02", "PosX03",
                                                  "PosY03", "Index",  "Dec",    "qtDec"};
            int values[9] = {};
            QStringList missing;
            // All nine numbers are checked before deciding, so the message names every missing
            // one, e.g. "no Index, Dec, left out".
            for (int n = 0; n < 9; ++n) {
                bool found = false;
                values[n] = intMember(item, numbers[n], 0, &found);
                if (!found)
                    missing << QLatin1String(numbers[n]);
            }
            const cJSON *character = cJSON_GetObjectItem(item, "Character");
            // Here Character must be a string, unlike a keyboard key's, which may be any value.
            if (!cJSON_IsString(character))
                missing << QStringLiteral("Character");
            if (!missing.isEmpty()) {
                out->skipped.append(QStringLiteral("EveryKeyInfo_Row00[%1]: no %2, left out").arg(at).arg(missing.join(QStringLiteral(", "))));
                continue;
            }
            mouseButtonLayoutInfo b;
            b.PosX01 = values[0];
            b.PosY01 = values[1];
            b.PosX02 = values[2];
            b.PosY02 = values[3];
            b.PosX03 = values[4];
            b.PosY03 = values[5];
            b.Index = values[6];
            b.Dec = values[7];
            b.qtDec = values[8];
            const QByteArray caption = stringMember(item, "Character").toUtf8();
            // qstrncpy copies at most sizeof(b.Character) - 1 bytes and terminates the copy, so a
            // caption that long or longer is cut.
            if (caption.size() >= int(sizeof(b.Character)))
                out->skipped.append(QStringLiteral("EveryKeyInfo_Row00[%1]: caption cut to 63 bytes").arg(at));
            qstrncpy(b.Character, caption.constData(), sizeof(b.Character));
            out->buttons.append(b);
        }
    }

    const cJSON *leds = cJSON_GetObjectItem(root.get(), "EveryKeyInfo_MouseLight0");
    if (leds && !cJSON_IsArray(leds))
        out->skipped.append(QStringLiteral("EveryKeyInfo_MouseLight0: not an array"));
    // i restarts for the light array, and item is reused from the button loop.
    i = 0;
    if (cJSON_IsArray(leds)) {
        cJSON_ArrayForEach(item, leds)
        {
            const int at = i++;
            if (!cJSON_IsObject(item)) {
                out->skipped.append(QStringLiteral("EveryKeyInfo_MouseLight0[%1]: not an object").arg(at));
                continue;
            }
            static const char *const members[] = {"PosX", "PosY", "Width", "Height", "Index", "validStatus",
                                                  "SidePosition"};
            QStringList missing;
            // The values are discarded; only presence is checked here, and readLed reads them
            // again.
            for (const char *m : members) {
                bool found = false;
                intMember(item, m, 0, &found);
                if (!found)
                    missing << QLatin1String(m);
            }
            if (!missing.isEmpty()) {
                out->skipped.append(QStringLiteral("EveryKeyInfo_MouseLight0[%1]: no %2, left out").arg(at).arg(missing.join(QStringLiteral(", "))));
                continue;
            }
            out->leds.append(readLed(item));
        }
    }
    return true;
}

} // namespace layoutReader
