/*
 * Turns the text records of profile and layer files into checked numbers and device encodings: the
 * mouse assignment image of a button, the 4-byte on-board key-map entry of a key, and the macro
 * reports of a macro key. Every number goes through decimalNumber, so a text that is not a whole
 * decimal fails instead of being read in part. The encoders report why a binding fails through an
 * optional `problem` string and an enum status, and they leave the actual byte layout to
 * hidReport. Macro encoding first turns the event records into hidMacroEvent values with
 * macroEvents, then hands them to hidReport together with mode and repeat count.
 */
#include "device/keyFunctionEncoding.h"

#include <QByteArray>

#include <climits>
#include <cstring>

namespace keyFunctionEncoding {

namespace {

// Cuts a quoted text to 40 characters so that a long or garbled field cannot swell a log line.
QString shown(const char *text)
{
    return QString::fromUtf8(text).left(40);
}

// A combination's Value: "modifier mask,usage", each 0..255.
bool combinationValue(const char *value, int *mask, int *usage)
{
    // Exactly one comma is allowed, and blanks around either number are allowed because
    // decimalNumber trims them: "2, 4" gives mask 2 and usage 4, while "2,4,5" or "24" fail.
    // `mask` and `usage` may already be written when the range check fails.
    const QList<QByteArray> parts = QByteArray(value).split(',');
    return parts.size() == 2 && decimalNumber(parts[0].constData(), mask) && decimalNumber(parts[1].constData(), usage)
           && *mask >= 0 && *mask <= 255 && *usage >= 0 && *usage <= 255;
}

} // namespace

bool decimalNumber(const char *text, int *out)
{
    if (!text)
        return false;
    // The text is trimmed before the character check, so " -12 " passes as -12, but "1 2" fails
    // because of the inner blank.
    const QByteArray t = QByteArray(text).trimmed();
    if (t.isEmpty())
        return false;
    for (int i = 0; i < t.size(); ++i) {
        const char c = t.at(i);
        // A sign is accepted only as the first character and only when digits follow it, so "+5"
        // gives 5 while "-" or "+" alone fail.
        if (!((c >= '0' && c <= '9') || (i == 0 && (c == '-' || c == '+') && t.size() > 1)))
            return false;
    }
    bool ok = false;
    // Parsing as a long long first lets an out-of-int value be told from garbage: "99999999999"
    // parses but is above INT_MAX and fails. A digit string too long even for a long long fails
    // through `ok`, and `out` stays untouched on any failure.
    const qlonglong v = t.toLongLong(&ok);
    if (!ok || v < INT_MIN || v > INT_MAX)
        return false;
    *out = int(v);
    return true;
}

int leadingNumber(const QByteArray &text)
{
    const QByteArray t = text.trimmed();
    int end = 0;
    if (end < t.size() && (t[end] == '-' || t[end] == '+'))
        ++end;
    // The limit counts the sign too, so at most ten characters are read: "12345678901" reads
    // "1234567890", and "12abc" reads 12.
    while (end < t.size() && t[end] >= '0' && t[end] <= '9' && end < 10)
        ++end;
    bool ok = false;
    // When no digit was read, the text is empty or a bare sign and toInt fails, giving 0. Ten
    // digits above INT_MAX, such as "9999999999", also fail and give 0, not a clipped value.
    const int n = t.left(end).toInt(&ok);
    return ok ? n : 0;
}

bool macroEvent(const macroEventInfo &record, hidMacroEvent *out, QString *problem)
{
    // Plain substring matches: a type holding "key" counts as a key event even when it also holds
    // "mouse", and any other text is refused.
    const bool key = std::strstr(record.type, "key") != nullptr;
    const bool mouse = !key && std::strstr(record.type, "mouse") != nullptr;
    int code = 0;
    int delay = 0;
    if (!key && !mouse) {
        if (problem)
            *problem = QStringLiteral("event type \"%1\" is neither key nor mouse").arg(shown(record.type));
        return false;
    }
    if (!decimalNumber(record.keyCode, &code)) {
        if (problem)
            *problem = QStringLiteral("event key code \"%1\" is no number").arg(shown(record.keyCode));
        return false;
    }
    if (!decimalNumber(record.delay, &delay)) {
        if (problem)
            *problem = QStringLiteral("event delay \"%1\" is no number").arg(shown(record.delay));
        return false;
    }
    out->mouse = mouse;
    out->code = code;
    // Only the exact text "down" marks a press; every other explanation, including an empty one,
    // is read as a release.
    out->down = std::strcmp(record.operateExplain, "down") == 0;
    out->delayMs = delay;
    return true;
}

bool macroEvents(const QList<macroEventInfo> &records, std::vector<hidMacroEvent> *out, QString *problem)
{
    // Events are gathered in a local vector and moved out only when all have been read, so `out`
    // keeps its old contents when one record fails.
    std::vector<hidMacroEvent> events;
    events.reserve(size_t(records.size()));
    for (int i = 0; i < records.size(); ++i) {
        hidMacroEvent e;
        QString why;
        if (!macroEvent(records.at(i), &e, &why)) {
            if (problem)
                *problem = QStringLiteral("macro event %1: %2").arg(i + 1).arg(why);
            return false;
        }
        events.push_back(e);
    }
    *out = std::move(events);
    return true;
}

mouseImageStatus mouseButtonImage(int buttonIndex, const keyFunctionInfo &binding,
                                  const QList<macroEventInfo> &macroEvents, std::vector<uint8_t> *image,
                                  QString *problem)
{
    // Writes the reason only when the caller asked for one and passes the status through, so every
    // failure branch is a single return.
    auto fail = [problem](mouseImageStatus status, const QString &why) {
        if (problem)
            *problem = why;
        return status;
    };
    // Used for no binding and for functions only the program can run. The returned status still
    // carries a reason even when an image was written, so a caller should not read a set `problem`
    // as failure. Without an own mask the image is left as it was.
    auto ownFunction = [&](const QString &why) {
        const uint8_t mask = hidReport::mouseButtonOwnMask(buttonIndex);
        if (!mask)
            return fail(mouseImageStatus::NoEncoding, why + QStringLiteral(": the button has no own function to send"));
        *image = hidReport::mouseButtonMaskImage(mask);
        return fail(mouseImageStatus::OwnFunction, why + QStringLiteral(": the button's own function is sent"));
    };

    int type = KEY_OPERATE_NONE;
    // A keyCode of "-1" means no binding and is checked before operateType, so an unbound button
    // never fails on its other fields.
    if (std::strcmp(binding.keyCode, "-1") == 0)
        return ownFunction(QStringLiteral("no binding"));
    if (!decimalNumber(binding.operateType, &type))
        return fail(mouseImageStatus::UnknownFunction,
                    QStringLiteral("operateType \"%1\" is no number").arg(shown(binding.operateType)));
    int value = 0;
    // Value is parsed once for every function type; each branch decides on its own whether a
    // non-number or an out-of-range value matters.
    const bool numeric = decimalNumber(binding.Value, &value);
    const QString badValue = QStringLiteral("Value \"%1\" does not fit operateType %2").arg(shown(binding.Value)).arg(type);
    switch (type) {
    case KEY_OPERATE_NONE:
        return ownFunction(QStringLiteral("no binding"));
    case KEY_OPERATE_REMAP:
        // A remap sends one key usage, so only 0 to 255 fits the byte.
        if (!numeric || value < 0 || value > 255)
            return fail(mouseImageStatus::BadValue, badValue);
        *image = hidReport::mouseButtonKeyImage(uint8_t(value));
        return mouseImageStatus::Ok;
    case KEY_OPERATE_MACRO: {
        int mode = 0;
        int repeat = 0;
        // Value must be numeric here even though the macro image is built only from mode, repeat
        // count and the events passed in.
        if (!numeric)
            return fail(mouseImageStatus::BadValue, badValue);
        if (!decimalNumber(binding.mode, &mode) || mode < 1 || mode > 4)
            return fail(mouseImageStatus::BadValue, QStringLiteral("play mode \"%1\" is not 1 to 4").arg(shown(binding.mode)));
        if (!decimalNumber(binding.repeatNum, &repeat) || repeat < 0 || repeat > 255)
            return fail(mouseImageStatus::BadValue,
                        QStringLiteral("repeat count \"%1\" is not 0 to 255").arg(shown(binding.repeatNum)));
        std::vector<hidMacroEvent> events;
        QString why;
        if (!keyFunctionEncoding::macroEvents(macroEvents, &events, &why))
            return fail(mouseImageStatus::BadMacro, why);
        // The event count is checked inside hidReport; a false return is read only as too many
        // events, and the message gives the count against mouseMacroMaxEvents.
        if (!hidReport::mouseButtonMacroImage(mode, repeat, events, image))
            return fail(mouseImageStatus::MacroTooLong,
                        QStringLiteral("the macro has %1 events, at most %2 fit")
                            .arg(events.size())
                            .arg(hidReport::mouseMacroMaxEvents));
        return mouseImageStatus::Ok;
    }
    case KEY_OPERATE_COMBINATION: {
        int mask = 0;
        int usage = 0;
        if (!combinationValue(binding.Value, &mask, &usage))
            return fail(mouseImageStatus::BadValue, badValue);
        *image = hidReport::mouseButtonCombinationImage(hidReport::combinationKeys(mask, usage));
        return mouseImageStatus::Ok;
    }
    case KEY_OPERATE_MULTIMEDIA:
        if (!numeric)
            return fail(mouseImageStatus::BadValue, badValue);
        *image = hidReport::mouseButtonMultimediaImage(value);
        return mouseImageStatus::Ok;
    case KEY_OPERATE_MOUSE:
        if (!numeric)
            return fail(mouseImageStatus::BadValue, badValue);
        *image = hidReport::mouseButtonMouseFunctionImage(value);
        return mouseImageStatus::Ok;
    case KEY_OPERATE_DISABLE:
        *image = hidReport::mouseButtonDisabledImage();
        return mouseImageStatus::Ok;
    case KEY_OPERATE_TEXT:
    case KEY_OPERATE_SWITCH_PROFILE:
    case KEY_OPERATE_LAUNCH:
    case KEY_OPERATE_SHORTCUT:
        // Text, profile switch, launch and shortcut cannot be stored in the mouse, so the button
        // keeps its own function and its presses still reach the program, which runs the function
        // itself.
        return ownFunction(QStringLiteral("operateType %1 runs in the program").arg(type));
    default:
        return fail(mouseImageStatus::UnknownFunction, QStringLiteral("operateType %1 is no key function").arg(type));
    }
}

bool isOnboardMacroBinding(const keyFunctionInfo &binding)
{
    int type = KEY_OPERATE_NONE;
    // Counts the same way the build step does, so the macro slots counted ahead of the download
    // match the slots handed out while it is built.
    return std::strcmp(binding.keyCode, "-1") != 0 && decimalNumber(binding.operateType, &type)
           && type == KEY_OPERATE_MACRO;
}

onboardEntryStatus onboardKeyEntry(int keyCode, const keyFunctionInfo &binding, int macroSlot,
                                   hidReport::onboardKeyEntry *entry, QString *problem)
{
    *entry = hidReport::onboardEmptyEntry();
    auto fail = [problem](const QString &why) {
        if (problem)
            *problem = why;
        return onboardEntryStatus::BadValue;
    };
    int type = KEY_OPERATE_NONE;
    // A key whose own code is 0 never gets an entry, whatever its binding says.
    if (keyCode == 0 || std::strcmp(binding.keyCode, "-1") == 0)
        return onboardEntryStatus::Empty;
    if (!decimalNumber(binding.operateType, &type))
        return fail(QStringLiteral("operateType \"%1\" is no number").arg(shown(binding.operateType)));
    int value = 0;
    const bool numeric = decimalNumber(binding.Value, &value);
    const QString badValue = QStringLiteral("Value \"%1\" does not fit operateType %2").arg(shown(binding.Value)).arg(type);
    switch (type) {
    case KEY_OPERATE_REMAP:
        // The two Fn values pass even when they lie outside 0 to 255; any other value must fit a
        // single usage byte.
        if (!numeric || (value != hidReport::onboardFnValue && value != hidReport::onboardFn1Value && (value < 0 || value > 255)))
            return fail(badValue);
        *entry = hidReport::onboardRemapEntry(value);
        return onboardEntryStatus::Ok;
    case KEY_OPERATE_MACRO:
        if (!numeric)
            return fail(badValue);
        *entry = hidReport::onboardMacroEntry(keyCode, macroSlot);
        return onboardEntryStatus::Ok;
    case KEY_OPERATE_COMBINATION: {
        int mask = 0;
        int usage = 0;
        if (!combinationValue(binding.Value, &mask, &usage))
            return fail(badValue);
        *entry = hidReport::onboardCombinationEntry(hidReport::combinationKeys(mask, usage));
        return onboardEntryStatus::Ok;
    }
    case KEY_OPERATE_MULTIMEDIA:
        if (!numeric || value < 0 || value > 12)
            return fail(badValue);
        *entry = hidReport::onboardMultimediaEntry(value);
        return onboardEntryStatus::Ok;
    case KEY_OPERATE_MOUSE:
        if (!numeric || value < 0 || value > 7)
            return fail(badValue);
        *entry = hidReport::onboardMouseEntry(value);
        return onboardEntryStatus::Ok;
    case KEY_OPERATE_NONE:
    case KEY_OPERATE_DISABLE:
    case KEY_OPERATE_TEXT:
    case KEY_OPERATE_SWITCH_PROFILE:
    case KEY_OPERATE_LAUNCH:
    case KEY_OPERATE_SHORTCUT:
        return onboardEntryStatus::Empty;
    default:
        return fail(QStringLiteral("operateType %1 is no key function").arg(type));
    }
}

bool onboardMacroReports(const keyFunctionInfo &binding, const QList<macroEventInfo> &records, int slot,
                         std::array<hidReportData, hidReport::onboardMacroReportCount> *reports, QString *problem)
{
    int mode = 0;
    int repeat = 0;
    // Mode and repeat count are checked before the events, so a bad mode is reported even when an
    // event is unreadable too.
    if (!decimalNumber(binding.mode, &mode) || mode < 1 || mode > 4) {
        if (problem)
            *problem = QStringLiteral("play mode \"%1\" is not 1 to 4").arg(shown(binding.mode));
        return false;
    }
    if (!decimalNumber(binding.repeatNum, &repeat) || repeat < 0 || repeat > 255) {
        if (problem)
            *problem = QStringLiteral("repeat count \"%1\" is not 0 to 255").arg(shown(binding.repeatNum));
        return false;
    }
    std::vector<hidMacroEvent> events;
    // `problem` goes straight to macroEvents, so an event failure reads like "macro event 2: event
    // delay ... is no number".
    if (!macroEvents(records, &events, problem))
        return false;
    *reports = hidReport::onboardMacroReports(slot, mode, repeat, events);
    return true;
}

} // namespace keyFunctionEncoding
