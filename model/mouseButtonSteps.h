#pragma once

#include "core/commonTypes.h"
#include "device/MainHidInterFace.h"
#include "device/ackedReportSequence.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

// The 0x47 reports that give the mouse its button assignments, as steps of
// an ackedReportSequence: each report waits for the mouse's acknowledgement
// before the next goes. Plain functions, no state; the device page starts
// the steps on its button sequence.
// A list of steps as the device page passes them on (its header names no
// step type).
struct mouseButtonJobSteps
{
    QList<ackedReportSequence::step> list;
};

namespace mouseButtonSteps {

// The steps of one button's assignment image (from
// keyFunctionEncoding::mouseButtonImage): one report, or a macro's chunks
// and its closing report.
QList<ackedReportSequence::step> ofImage(uint8_t slot, const std::vector<uint8_t> &image);

// The buttons a profile brings, as caption indexes: Left, Dpi Loop, Forward,
// Backward, Right, Center, one per slot of the mouse (the right-hand side
// buttons share the Forward and Backward slots). The slot `exceptSlot` is
// left out (-1: none).
QList<int> profileButtons(int exceptSlot = -1);

// The steps of those of the buttons (caption indexes 0..5) named in
// `buttons`, each with the function `bindings` (by button code) gives it, or
// its own function without one. A button whose function cannot be encoded
// is left out and named in `problems`. `macroEvents` reads a macro's events
// by its number.
QList<ackedReportSequence::step> ofButtons(const QMap<int, keyFunctionInfo> &bindings,
                                           const std::function<QList<macroEventInfo>(int)> &macroEvents,
                                           const QList<int> &buttons, QStringList *problems = nullptr);

// The buttons (caption indexes 0..5, one per slot of the mouse) whose
// binding differs between the two maps (by button code); a right-hand side
// button names the left-hand one of its slot.
QList<int> changedButtons(const QMap<int, keyFunctionInfo> &before, const QMap<int, keyFunctionInfo> &after);

// The button code of the caption at `buttonIndex` (1 Left, 32 Dpi Loop, ...), -1 for none.
int codeOfButton(int buttonIndex);

} // namespace mouseButtonSteps
