#!/usr/bin/env python3
"""Writes platform/keyCodeTable.h, the key-code table of the capture layer.

Each row joins, for one key (its HID usage), what the capture layer needs to
report the key as the program's hook signals do:

  - the Windows virtual-key code, taken from the model table
    (tools/models/models.json, field "vk" of the keyboard models' keys);
  - the Linux input key code, which X11 and Wayland give Qt as the native
    scan code plus 8;
  - the Windows scan code and whether it is an extended (E0) key;
  - the Qt::Key for platforms without native codes (keypad keys are told
    apart by Qt::KeypadModifier).

    python3 tools/keycodes/generate.py          # rewrite the header
    python3 tools/keycodes/generate.py --check  # fail when it is out of date
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
MODELS = os.path.join(ROOT, "tools", "models", "models.json")
OUT = os.path.join(ROOT, "platform", "keyCodeTable.h")

# usage: (linux input code, windows scan code, extended, Qt key, keypad)
KEYS = {}


def add(usage, linux, scan, extended, qtkey, keypad=False):
    KEYS[usage] = (linux, scan, extended, qtkey, keypad)


LETTER_LINUX = [30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44]
for i, code in enumerate(LETTER_LINUX):
    add(4 + i, code, code, False, "Qt::Key_" + chr(ord("A") + i))
for i in range(10):                       # 1..9, 0
    digit = (i + 1) % 10
    add(30 + i, 2 + i, 2 + i, False, "Qt::Key_%d" % digit)
add(40, 28, 0x1C, False, "Qt::Key_Return")
add(41, 1, 0x01, False, "Qt::Key_Escape")
add(42, 14, 0x0E, False, "Qt::Key_Backspace")
add(43, 15, 0x0F, False, "Qt::Key_Tab")
add(44, 57, 0x39, False, "Qt::Key_Space")
add(45, 12, 0x0C, False, "Qt::Key_Minus")
add(46, 13, 0x0D, False, "Qt::Key_Equal")
add(47, 26, 0x1A, False, "Qt::Key_BracketLeft")
add(48, 27, 0x1B, False, "Qt::Key_BracketRight")
add(49, 43, 0x2B, False, "Qt::Key_Backslash")
add(51, 39, 0x27, False, "Qt::Key_Semicolon")
add(52, 40, 0x28, False, "Qt::Key_Apostrophe")
add(53, 41, 0x29, False, "Qt::Key_QuoteLeft")
add(54, 51, 0x33, False, "Qt::Key_Comma")
add(55, 52, 0x34, False, "Qt::Key_Period")
add(56, 53, 0x35, False, "Qt::Key_Slash")
add(57, 58, 0x3A, False, "Qt::Key_CapsLock")
for i in range(10):                       # F1..F10
    add(58 + i, 59 + i, 0x3B + i, False, "Qt::Key_F%d" % (i + 1))
add(68, 87, 0x57, False, "Qt::Key_F11")
add(69, 88, 0x58, False, "Qt::Key_F12")
add(70, 99, 0x37, True, "Qt::Key_Print")
add(71, 70, 0x46, False, "Qt::Key_ScrollLock")
add(72, 119, 0x45, False, "Qt::Key_Pause")
add(73, 110, 0x52, True, "Qt::Key_Insert")
add(74, 102, 0x47, True, "Qt::Key_Home")
add(75, 104, 0x49, True, "Qt::Key_PageUp")
add(76, 111, 0x53, True, "Qt::Key_Delete")
add(77, 107, 0x4F, True, "Qt::Key_End")
add(78, 109, 0x51, True, "Qt::Key_PageDown")
add(79, 106, 0x4D, True, "Qt::Key_Right")
add(80, 105, 0x4B, True, "Qt::Key_Left")
add(81, 108, 0x50, True, "Qt::Key_Down")
add(82, 103, 0x48, True, "Qt::Key_Up")
add(83, 69, 0x45, True, "Qt::Key_NumLock")
add(84, 98, 0x35, True, "Qt::Key_Slash", True)
add(85, 55, 0x37, False, "Qt::Key_Asterisk", True)
add(86, 74, 0x4A, False, "Qt::Key_Minus", True)
add(87, 78, 0x4E, False, "Qt::Key_Plus", True)
add(88, 96, 0x1C, True, "Qt::Key_Enter", True)
KEYPAD_LINUX = [79, 80, 81, 75, 76, 77, 71, 72, 73, 82]   # 1..9, 0
for i, code in enumerate(KEYPAD_LINUX):
    add(89 + i, code, code, False, "Qt::Key_%d" % ((i + 1) % 10), True)
add(99, 83, 0x53, False, "Qt::Key_Period", True)
add(101, 127, 0x5D, True, "Qt::Key_Menu")
add(127, 113, 0x20, True, "Qt::Key_VolumeMute")
add(128, 115, 0x30, True, "Qt::Key_VolumeUp")
add(129, 114, 0x2E, True, "Qt::Key_VolumeDown")
add(153, 164, 0x22, True, "Qt::Key_MediaTogglePlayPause")
add(154, 163, 0x19, True, "Qt::Key_MediaNext")
add(155, 165, 0x10, True, "Qt::Key_MediaPrevious")
add(215, 140, 0x21, True, "Qt::Key_Calculator")
add(224, 29, 0x1D, False, "Qt::Key_Control")
add(225, 42, 0x2A, False, "Qt::Key_Shift")
add(226, 56, 0x38, False, "Qt::Key_Alt")
add(227, 125, 0x5B, True, "Qt::Key_Super_L")
add(228, 97, 0x1D, True, "")
add(229, 54, 0x36, False, "")
add(230, 100, 0x38, True, "Qt::Key_AltGr")
add(231, 126, 0x5C, True, "Qt::Key_Super_R")
# Keys of ISO and Japanese keyboards: the key beside left Shift, Ro,
# Katakana/Hiragana, Yen, Henkan and Muhenkan. The Ro and ISO keys type
# characters other keys type too, so they are found by their native code only.
add(100, 86, 0x56, False, "")
add(135, 89, 0x73, False, "")
add(136, 93, 0x70, False, "Qt::Key_Hiragana_Katakana")
add(137, 124, 0x7D, False, "Qt::Key_yen")
add(138, 92, 0x79, False, "Qt::Key_Henkan")
add(139, 94, 0x7B, False, "Qt::Key_Muhenkan")

# Virtual-key codes of keys that no keyboard model of the table has but the
# macro editor records (its key table, KeyInfo_KBD28.config, knows them). The
# Yen, Henkan and Katakana/Hiragana keys have no code of their own: the hooks
# report them as 255 and tell them apart by their scan code.
EXTRA_VIRTUAL_KEYS = {
    100: 226,   # the ISO key beside left Shift
    135: 193,   # Ro
    136: 255,   # Katakana/Hiragana
    137: 255,   # Yen
    138: 255,   # Henkan
    139: 235,   # Muhenkan
    231: 92,    # right Windows
}


def virtual_keys():
    with open(MODELS, encoding="utf-8") as f:
        models = json.load(f)["models"]
    vks = {}
    for model in models:
        if model.get("kind", 0) != 0:
            continue
        for key in model.get("keys", []):
            usage, vk = key.get("usage"), key.get("vk")
            if usage is None or not vk:
                continue
            if usage in vks and vks[usage] != vk:
                raise SystemExit("usage %d has two virtual-key codes in the model table" % usage)
            vks[usage] = vk
    for usage, vk in EXTRA_VIRTUAL_KEYS.items():
        if usage in vks and vks[usage] != vk:
            raise SystemExit("usage %d: the model table gives virtual key %d, the extra table %d"
                             % (usage, vks[usage], vk))
        vks.setdefault(usage, vk)
    return vks


def render():
    vks = virtual_keys()
    rows = []
    for usage in sorted(KEYS):
        if usage not in vks:
            continue
        linux, scan, ext, qtkey, keypad = KEYS[usage]
        rows.append("    {%d, %d, %d, 0x%02X, %s, %s, %s},"
                    % (usage, vks[usage], linux, scan, "true" if ext else "false",
                       qtkey if qtkey else "0", "true" if keypad else "false"))
    return ("#pragma once\n\n"
            "// Generated by tools/keycodes/generate.py from tools/models/models.json;\n"
            "// do not edit. One row per key of the keyboard models, and the keys of\n"
            "// ISO and Japanese keyboards and right Windows that the macro editor records.\n\n"
            "#include <Qt>\n\n"
            "struct keyCodeRow\n{\n"
            "    int usage;          // HID usage (the layout's key code)\n"
            "    int virtualKey;     // Windows virtual-key code\n"
            "    int linuxCode;      // Linux input key code (native scan code - 8)\n"
            "    int scanCode;       // Windows scan code\n"
            "    bool extended;      // an E0 key (flag bit 0 of the hook)\n"
            "    int qtKey;          // Qt::Key where no native code is given (0: none)\n"
            "    bool keypad;        // the Qt::Key comes with Qt::KeypadModifier\n"
            "};\n\n"
            "static const keyCodeRow kKeyCodeTable[] = {\n"
            + "\n".join(rows) + "\n};\n")


def main():
    text = render()
    if "--check" in sys.argv[1:]:
        try:
            with open(OUT, encoding="utf-8") as f:
                current = f.read()
        except OSError:
            current = None
        if current != text:
            print("platform/keyCodeTable.h is out of date: run python3 tools/keycodes/generate.py")
            return 1
        return 0
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
