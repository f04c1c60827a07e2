/*
 * Turns mouse button bindings into acknowledged 0x47 report steps. codeOfButton maps caption
 * indexes to button codes, and ofImage turns one encoded image into reports. ofButtons encodes the
 * chosen profile buttons from a map keyed by button code and joins their steps. profileButtons and
 * changedButtons pick which buttons to send; changedButtons folds the side buttons 6 and 7 onto
 * buttons 2 and 3.
 */
#include "model/mouseButtonSteps.h"

#include "device/hidReportData.h"
#include "device/keyFunctionEncoding.h"

#include <algorithm>
#include <cstring>

namespace mouseButtonSteps {

namespace {

// The mouse's button bits, by caption index (the right-hand side buttons
// 6 and 7 use their own codes).
constexpr int kButtonCodes[8] = {1, 32, 16, 8, 2, 4, 6, 7};
// The buttons a profile brings: one per slot of the mouse.
constexpr int kProfileButtons[6] = {0, 1, 2, 3, 4, 5};

} // namespace

int codeOfButton(int buttonIndex)
{
    // Example: index 1 gives 32; index 8 or -1 gives -1.
    return buttonIndex >= 0 && buttonIndex < 8 ? kButtonCodes[buttonIndex] : -1;
}

QList<ackedReportSequence::step> ofImage(uint8_t slot, const std::vector<uint8_t> &image)
{
    QList<ackedReportSequence::step> steps;
    // An image whose first byte is the macro function marker is split into chunks and closed with
    // its own report. An empty image takes the single-report path.
    if (!image.empty() && image[0] == MOUSE_FUNCTION_MACRO) {
        for (const hidReportData &chunk : hidReport::mouseButtonMacroChunks(slot, image))
            steps << ackedReportSequence::step::sendAwaitingAck(chunk);
        steps << ackedReportSequence::step::sendAwaitingAck(hidReport::mouseButtonMacroClosing(slot));
    } else {
        // Waiting for the acknowledgement of a single report too lets a
        // refused write reach the sequence before it counts as done.
        steps << ackedReportSequence::step::sendAwaitingAck(hidReport::mouseButtonReport(slot, image));
    }
    return steps;
}

QList<int> profileButtons(int exceptSlot)
{
    QList<int> buttons;
    for (int button : kProfileButtons)
        if (int(hidReport::mouseButtonSlot(button)) != exceptSlot)
            buttons << button;
    return buttons;
}

QList<int> changedButtons(const QMap<int, keyFunctionInfo> &before, const QMap<int, keyFunctionInfo> &after)
{
    // keyChar is not compared, so bindings that differ only there count as unchanged.
    const auto same = [](const keyFunctionInfo &a, const keyFunctionInfo &b) {
        return std::strcmp(a.keyCode, b.keyCode) == 0 && std::strcmp(a.operateType, b.operateType) == 0
               && std::strcmp(a.repeatNum, b.repeatNum) == 0 && std::strcmp(a.mode, b.mode) == 0
               && std::strcmp(a.Value, b.Value) == 0;
    };
    QList<int> buttons;
    for (int index = 0; index < 8; ++index) {
        const int code = kButtonCodes[index];
        // Example: code 6 (index 6) bound before and absent after counts as changed and is
        // reported as button 2. If index 2 also changed, button 2 still appears once.
        const bool changed = before.contains(code) != after.contains(code)
                             || (before.contains(code) && !same(before.value(code), after.value(code)));
        // The right-hand side buttons share the Forward and Backward slots.
        const int button = index == 6 ? 2 : index == 7 ? 3 : index;
        if (changed && !buttons.contains(button))
            buttons << button;
    }
    std::sort(buttons.begin(), buttons.end());
    return buttons;
}

QList<ackedReportSequence::step> ofButtons(const QMap<int, keyFunctionInfo> &bindings,
                                           const std::function<QList<macroEventInfo>(int)> &macroEvents,
                                           const QList<int> &buttons, QStringList *problems)
{
    using S = keyFunctionEncoding::mouseImageStatus;
    QList<ackedReportSequence::step> steps;
    // Walks kProfileButtons, so steps follow buttons 0..5 in order whatever order `buttons` has,
    // and entries outside 0..5 are ignored.
    for (int button : kProfileButtons) {
        if (!buttons.contains(button))
            continue;
        const uint8_t slot = hidReport::mouseButtonSlot(button);
        keyFunctionInfo binding;
        // Every field starts as "-1" (three bytes with the terminator). This unbound binding is
        // used when the map lacks this button's code.
        for (char *s : {binding.keyCode, binding.keyChar, binding.operateType, binding.repeatNum, binding.mode,
                        binding.Value})
            qstrncpy(s, "-1", 3);
        if (bindings.contains(codeOfButton(button)))
            binding = bindings.value(codeOfButton(button));
        QList<macroEventInfo> events;
        int type = KEY_OPERATE_NONE;
        int macro = 0;
        if (std::strcmp(binding.keyCode, "-1") != 0 && keyFunctionEncoding::decimalNumber(binding.operateType, &type)
            && type == KEY_OPERATE_MACRO && keyFunctionEncoding::decimalNumber(binding.Value, &macro) && macroEvents)
            events = macroEvents(macro);
        std::vector<uint8_t> image;
        QString problem;
        const S status = keyFunctionEncoding::mouseButtonImage(button, binding, events, &image, &problem);
        if (status != S::Ok && status != S::OwnFunction) {
            if (problems)
                problems->append(QStringLiteral("button %1: %2").arg(button).arg(problem));
            continue;
        }
        steps << ofImage(slot, image);
    }
    return steps;
}

} // namespace mouseButtonSteps
