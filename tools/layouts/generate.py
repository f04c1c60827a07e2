#!/usr/bin/env python3
"""Writes the layout descriptions and the device pictures from the model table.

One table (tools/models/models.json) feeds every file written here, so a
model's layout, its on-board layout and its picture always agree on key codes,
matrix places and geometry:

  resources/images/configDir/KeyInfo_<model>.config            keyboard view
  resources/images/configDir/KeyInfo_KBD28.config              macro editor key table
  resources/images/configDir/onboardDeviceConfig/KeyInfo_<model>.config
  resources/images/configDir/onboardDeviceConfig/KeyInfo_104.config
  resources/images/configDir/softKeyInfoNormalUS.config        soft keyboard
  resources/images/configDir/mouseInfo_MSE01.config            mouse views
  resources/beside/images/hidImages/Keyboard_<model>.png       device pictures
  resources/beside/images/hidImages/Generic_<Keyboard|Mouse>.png  for models without one

Usage:
  python3 tools/layouts/generate.py          rewrite the files
  python3 tools/layouts/generate.py --check  exit 1 when a file is stale

Standard library only (zlib for the PNG pictures).
"""

import json
import os
import struct
import sys
import zlib

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
MODELS = os.path.join(ROOT, "tools", "models", "models.json")
CONFIG_DIR = os.path.join(ROOT, "resources", "images", "configDir")
PICTURE_DIR = os.path.join(ROOT, "resources", "beside", "images", "hidImages")

ROWS = 6
COLUMNS = 22

# The macro editor's key table and the generic on-board layout use the full
# 104-key arrangement of the table.
FULL_ARRANGEMENT = "GEN104"

# ---------------------------------------------------------------------------
# JSON text in the layout-description style: CRLF line ends, tab indentation,
# one entry per line. Non-ASCII legends stay UTF-8.


def json_value(value):
    return json.dumps(value, ensure_ascii=False)


def legend_text(usage, caption):
    """The "Character" member as written in the file.

    Readers derive a legend from the printed JSON form of the value with the
    double quotes removed, so a plain backslash would come out doubled; the
    backslash keys are written as an escaped quote followed by "|", which reads
    back as a backslash followed by "|".
    """
    if usage in (49, 100):
        return '"\\"|"'
    return json_value(caption)


def entry_line(members):
    parts = []
    for name, value in members:
        text = value if isinstance(value, RawJson) else json_value(value)
        parts.append('"%s":\t%s' % (name, text))
    return "{" + ",\t".join(parts) + "}"


class RawJson(str):
    """A member value that is already JSON text."""


def document(sections):
    """sections: list of (name, value) where value is a dict-like list of pairs
    (an object) or a list of entry-member lists (an array)."""
    lines = ["{"]
    for si, (name, value) in enumerate(sections):
        last_section = si == len(sections) - 1
        if value and isinstance(value[0], tuple):  # object
            lines.append('\t"%s":\t{' % name)
            for mi, (member, member_value) in enumerate(value):
                comma = "," if mi < len(value) - 1 else ""
                lines.append('\t\t"%s":\t%s%s' % (member, json_value(member_value), comma))
            lines.append("\t}" + ("" if last_section else ","))
        else:  # array of entries
            lines.append('\t"%s":\t[' % name)
            for ei, members in enumerate(value):
                comma = "," if ei < len(value) - 1 else ""
                lines.append("\t\t" + entry_line(members) + comma)
            lines.append("\t]" + ("" if last_section else ","))
    lines.append("}")
    return ("\r\n".join(lines) + "\r\n").encode("utf-8")


# ---------------------------------------------------------------------------
# Keyboard layouts


def placeholder_entry():
    return [("PosX", -1), ("PosY", -1), ("Width", 0), ("Height", 0),
            ("Dec", 0), ("qtDec", 0), ("Character", "-")]


def key_entry(key):
    return [("PosX", key["x"]), ("PosY", key["y"]), ("Width", key["w"]), ("Height", key["h"]),
            ("Dec", key["usage"]), ("qtDec", key["vk"] if key["vk"] else -1),
            ("Character", RawJson(legend_text(key["usage"], key["caption"])))]


def check_keys(model):
    """Fails loudly on a table the views could not show faithfully."""
    name = model["name"]
    places = {}
    codes = {}
    for key in model["keys"]:
        place = (key["row"], key["col"])
        if not (0 <= key["row"] < ROWS and 0 <= key["col"] < COLUMNS):
            raise SystemExit("%s: key %s outside the 6 by 22 matrix" % (name, key["caption"]))
        if place in places:
            raise SystemExit("%s: keys %s and %s share matrix place %s"
                             % (name, places[place]["caption"], key["caption"], place))
        if key["usage"] in codes:
            raise SystemExit("%s: key code %d used twice" % (name, key["usage"]))
        if key["usage"] == 0:
            raise SystemExit("%s: key %s has the placeholder code 0" % (name, key["caption"]))
        if key["w"] <= 0 or key["h"] <= 0:
            raise SystemExit("%s: key %s has no size" % (name, key["caption"]))
        places[place] = key
        codes[key["usage"]] = key
    pw, ph = model["picture"]["width"], model["picture"]["height"]
    keys = model["keys"]
    for i, a in enumerate(keys):
        if a["x"] < 0 or a["y"] < 0 or a["x"] + a["w"] > pw or a["y"] + a["h"] > ph:
            raise SystemExit("%s: key %s lies outside its %dx%d picture" % (name, a["caption"], pw, ph))
        for b in keys[i + 1:]:
            if (a["x"] < b["x"] + b["w"] and b["x"] < a["x"] + a["w"]
                    and a["y"] < b["y"] + b["h"] and b["y"] < a["y"] + a["h"]):
                raise SystemExit("%s: keys %s and %s overlap" % (name, a["caption"], b["caption"]))


def matrix_rows(model):
    grid = [[None] * COLUMNS for _ in range(ROWS)]
    for key in model["keys"]:
        grid[key["row"]][key["col"]] = key
    return [[key_entry(k) if k else placeholder_entry() for k in row] for row in grid]


def is_l_enter(model):
    return bool(model.get("specialEnterKey", 0))


def model_layout(model):
    rows = matrix_rows(model)
    description = [
        ("KeyboardIntroduction", "%dKey" % model["keyNum"]),
        ("sideLightHave", 0),
        ("supportOnboard", 1 if model.get("onboard") else 0),
        ("specialEnterKey", 1 if is_l_enter(model) else 0),
        ("showOnboardSelect", 1 if model.get("onboard") else 0),
        ("specialEnterKeyShape", 0),
        ("sideLightNum", 0),
        ("flag", "true"),
    ]
    sections = [("Keyboard", description)]
    for n in range(ROWS):
        sections.append(("EveryKeyInfo_Row%02d" % (n + 1), rows[n]))
    return document(sections)


def onboard_layout(model):
    rows = matrix_rows(model)
    description = [
        ("KeyboardIntroduction", "%dKey" % model["keyNum"]),
        ("specialEnterKey", 1 if is_l_enter(model) else 0),
        ("specialEnterKeyShape", 0),
        ("flag", "true"),
    ]
    sections = [("Keyboard", description)]
    for n in range(ROWS):
        sections.append(("EveryKeyInfo_Row%02d" % (n + 1), rows[n]))
    return document(sections)


# The macro editor's key table (KBD28): the full arrangement with the key codes
# the editor's key capture uses. The hooks report both Enter keys as virtual
# key 13 and tell them apart by the extended flag; the editor turns them into
# 999 (Enter) and 998 (keypad Enter), so the table gives those codes. Right
# Windows (virtual key 92) takes the place of Fn, which has no code to record.
MACRO_TABLE_CODES = {40: 999, 88: 998}
FN_USAGE = -10
RIGHT_WINDOWS = {"usage": 231, "vk": 92, "caption": "Win"}


def macro_key_table(full):
    table = dict(full)
    table["name"] = "KBD28"
    keys = []
    for key in full["keys"]:
        key = dict(key)
        if key["usage"] in MACRO_TABLE_CODES:
            key["vk"] = MACRO_TABLE_CODES[key["usage"]]
        elif key["usage"] == FN_USAGE:
            key.update(RIGHT_WINDOWS)
        keys.append(key)
    if not any(k["usage"] == RIGHT_WINDOWS["usage"] for k in keys):
        raise SystemExit("the full arrangement has no Fn key to make right Windows of")
    table["keys"] = keys
    return table


# ---------------------------------------------------------------------------
# Soft keyboard: a generic US keyboard, 700 by 150 pixels, rows of 16, 21, 21,
# 16, 17 and 12 keys. Legends carry the shifted sign where the key has one.

SOFT_UNIT = 30
SOFT_GAP = 2
SOFT_ROW_PITCH = 24
SOFT_KEY_HEIGHT = 22
SOFT_LEFT = 6
SOFT_TOP = 4
SOFT_NAV_LEFT = SOFT_LEFT + 15 * SOFT_UNIT + 10
SOFT_PAD_LEFT = SOFT_NAV_LEFT + 3 * SOFT_UNIT + 10

# (usage, legend, width in units, height in rows); None makes a gap of width units
SOFT_MAIN = [
    [(41, "Esc", 1), None, (58, "F1", 1), (59, "F2", 1), (60, "F3", 1), (61, "F4", 1), 0.5,
     (62, "F5", 1), (63, "F6", 1), (64, "F7", 1), (65, "F8", 1), 0.5,
     (66, "F9", 1), (67, "F10", 1), (68, "F11", 1), (69, "F12", 1)],
    [(53, "~`", 1), (30, "1!", 1), (31, "2@", 1), (32, "3#", 1), (33, "4$", 1), (34, "5%", 1),
     (35, "6^", 1), (36, "7&", 1), (37, "8*", 1), (38, "9(", 1), (39, "0)", 1), (45, "-_", 1),
     (46, "=+", 1), (42, "Backspace", 2)],
    [(43, "Tab", 1.5), (20, "Q", 1), (26, "W", 1), (8, "E", 1), (21, "R", 1), (23, "T", 1),
     (28, "Y", 1), (24, "U", 1), (12, "I", 1), (18, "O", 1), (19, "P", 1), (47, "[{", 1),
     (48, "]}", 1), (49, "\\|", 1.5)],
    [(57, "Caps Lock", 1.75), (4, "A", 1), (22, "S", 1), (7, "D", 1), (9, "F", 1), (10, "G", 1),
     (11, "H", 1), (13, "J", 1), (14, "K", 1), (15, "L", 1), (51, ";:", 1), (52, "'\"", 1),
     (40, "Enter", 2.25)],
    [(225, "Shift", 2.25), (29, "Z", 1), (27, "X", 1), (6, "C", 1), (25, "V", 1), (5, "B", 1),
     (17, "N", 1), (16, "M", 1), (54, ",<", 1), (55, ".>", 1), (56, "/?", 1), (229, "Shift", 2.75)],
    [(224, "Ctrl", 1.25), (227, "Win", 1.25), (226, "Alt", 1.25), (44, "Space", 6.25),
     (230, "Alt", 1.25), (101, "Menu", 1.25), (228, "Ctrl", 2.5)],
]
SOFT_NAV = [
    [(70, "PrtSc", 1), (71, "ScrLk", 1), (72, "Pause", 1)],
    [(73, "Ins", 1), (74, "Home", 1), (75, "PgUp", 1)],
    [(76, "Del", 1), (77, "End", 1), (78, "PgDn", 1)],
    [],
    [None, (82, "Up", 1)],
    [(80, "Left", 1), (81, "Down", 1), (79, "Right", 1)],
]
SOFT_PAD = [
    [],
    [(83, "Num", 1), (84, "/", 1), (85, "*", 1), (86, "-", 1)],
    [(95, "7", 1), (96, "8", 1), (97, "9", 1), (87, "+", 1, 2)],
    [(92, "4", 1), (93, "5", 1), (94, "6", 1)],
    [(89, "1", 1), (90, "2", 1), (91, "3", 1), (88, "Enter", 1, 2)],
    [(98, "0", 2), (99, ".", 1)],
]


def soft_block(rows, left, vk_of, out):
    for r, row in enumerate(rows):
        x = float(left)
        for item in row:
            if item is None:
                x += SOFT_UNIT
                continue
            if isinstance(item, float):
                x += item * SOFT_UNIT
                continue
            usage, legend, units = item[0], item[1], item[2]
            tall = item[3] if len(item) > 3 else 1
            width = int(round(units * SOFT_UNIT)) - SOFT_GAP
            height = tall * SOFT_ROW_PITCH - (SOFT_ROW_PITCH - SOFT_KEY_HEIGHT)
            members = [("PosX", int(round(x))), ("PosY", SOFT_TOP + r * SOFT_ROW_PITCH),
                       ("Width", width), ("Height", height), ("Dec", usage),
                       ("qtDec", vk_of.get(usage, -1))]
            if usage in (40, 88):
                members.append(("keyFlags", 0 if usage == 40 else 1))
            members.append(("Character", RawJson(legend_text(usage, legend))))
            out[r].append(members)
            x += units * SOFT_UNIT


def soft_layout(vk_of):
    rows = [[] for _ in range(ROWS)]
    soft_block(SOFT_MAIN, SOFT_LEFT, vk_of, rows)
    soft_block(SOFT_NAV, SOFT_NAV_LEFT, vk_of, rows)
    soft_block(SOFT_PAD, SOFT_PAD_LEFT, vk_of, rows)
    counts = [len(r) for r in rows]
    if counts != [16, 21, 21, 16, 17, 12]:
        raise SystemExit("soft keyboard rows hold %s keys" % counts)
    sections = [("Keyboard", [("KeyboardIntroduction", "104Key"), ("flag", "true")])]
    for n in range(ROWS):
        sections.append(("EveryKeyInfo_Row%02d" % (n + 1), rows[n]))
    return document(sections)


# ---------------------------------------------------------------------------
# Mouse description (MSE01): button leader lines on the 700 by 210 button
# page and LED dots on the 700 by 280 zone page.

MOUSE_BUTTONS = [
    (0, (325, 45), (260, 25), (170, 25), 1, "Left Click"),
    (1, (350, 95), (260, 70), (170, 70), 32, "Dpi Loop"),
    (2, (307, 93), (260, 125), (170, 125), 16, "Forward_L"),
    (3, (305, 113), (260, 170), (170, 170), 8, "Backward_L"),
    (4, (375, 45), (440, 25), (530, 25), 2, "Right Click"),
    (5, (350, 55), (440, 75), (530, 75), 4, "Center Click"),
    (6, (390, 90), (440, 125), (530, 125), 16, "Forward_R"),
    (7, (392, 110), (440, 170), (530, 170), 8, "Backward_R"),
]
MOUSE_LEDS = [
    (1, 294, 149, 0), (2, 302, 182, 0), (3, 329, 205, 0), (4, 364, 205, 0), (5, 387, 182, 0),
    (6, 347, 156, 2), (7, 396, 149, 0), (8, 346, 47, 1),
]
MOUSE_PICTURE = (120, 216)


def mouse_layout():
    buttons = []
    for index, a, b, c, dec, name in MOUSE_BUTTONS:
        buttons.append([("PosX01", a[0]), ("PosY01", a[1]), ("PosX02", b[0]), ("PosY02", b[1]),
                        ("PosX03", c[0]), ("PosY03", c[1]), ("Index", index), ("Dec", dec),
                        ("qtDec", index), ("Character", name)])
    leds = []
    for index in range(1, 19):
        found = [l for l in MOUSE_LEDS if l[0] == index]
        if found:
            _, x, y, side = found[0]
            members = [("PosX", x), ("PosY", y), ("Width", 10), ("Height", 10), ("Index", index),
                       ("validStatus", 1), ("SidePosition", side)]
        else:
            members = [("PosX", -1), ("PosY", -1), ("Width", 0), ("Height", 0), ("Index", index),
                       ("validStatus", 0), ("SidePosition", 3)]
        members.append(("Mark", "0x%02X" % index))
        leds.append(members)
    description = [("MouseIntroduction", "8Key"), ("sideLightHave", 0), ("showInfoTextWidth", 125),
                   ("showInfoTextHeight", 20), ("supportEnableXY", 1), ("flag", "true")]
    return document([("Mouse", description), ("EveryKeyInfo_Row00", buttons),
                     ("EveryKeyInfo_MouseLight0", leds)])


# ---------------------------------------------------------------------------
# Pictures: a tiny RGBA canvas, a 3 by 5 pixel font and a PNG writer.

FONT = {
    "A": ".X.X.XXXXX.XX.X", "B": "XX.X.XXX.X.XXX.", "C": ".XXX..X..X...XX",
    "D": "XX.X.XX.XX.XXX.", "E": "XXXX..XX.X..XXX", "F": "XXXX..XX.X..X..",
    "G": ".XXX..X.XX.X.XX", "H": "X.XX.XXXXX.XX.X", "I": "XXX.X..X..X.XXX",
    "J": "..X..X..XX.X.X.", "K": "X.XX.XXX.X.XX.X", "L": "X..X..X..X..XXX",
    "M": "X.XXXXXXXX.XX.X", "N": "XX.X.XX.XX.XX.X", "O": ".X.X.XX.XX.X.X.",
    "P": "XX.X.XXX.X..X..", "Q": ".X.X.XX.XXX..XX", "R": "XX.X.XXX.X.XX.X",
    "S": ".XXX...X...XXX.", "T": "XXX.X..X..X..X.", "U": "X.XX.XX.XX.XXXX",
    "V": "X.XX.XX.XX.X.X.", "W": "X.XX.XXXXXXXX.X", "X": "X.XX.X.X.X.XX.X",
    "Y": "X.XX.X.X..X..X.", "Z": "XXX..X.X.X..XXX",
    "0": "XXXX.XX.XX.XXXX", "1": ".X.XX..X..X.XXX", "2": "XX...X.X.X..XXX",
    "3": "XX...X.X...XXX.", "4": "X.XX.XXXX..X..X", "5": "XXXX..XX...XXX.",
    "6": ".XXX..XXXX.XXXX", "7": "XXX..X.X..X..X.", "8": "XXXX.XXXXX.XXXX",
    "9": "XXXX.XXXX..XXX.", "`": "X...X..........", "-": "......XXX......",
    "=": "...XXX...XXX...", "[": "XX.X..X..X..XX.", "]": ".XX..X..X..X.XX",
    "\\": "X..X...X...X..X", ";": "....X.....X.X..", "'": ".X..X..........",
    ",": "..........X.X..", ".": ".............X.", "/": "..X..X.X.X..X..",
    "+": "....X.XXX.X....", "*": "X.X.X.X.X......", " ": "...............",
}

# Legends too long for a keycap.
SHORT = {"Backspace": "BKSP", "Caps Lock": "CAPS", "Num Lock": "NUM", "Num Enter": "ENT",
         "Num .Del": ".", "Calculator": "CALC", "Play/Pause": "PLAY"}

CASE = (28, 29, 33, 255)
CASE_EDGE = (52, 54, 60, 255)
CAP_SIDE = (58, 60, 66, 255)
CAP_TOP = (82, 85, 92, 255)
LEGEND = (225, 227, 232, 255)


class Canvas:
    def __init__(self, width, height, fill=(0, 0, 0, 0)):
        self.width = width
        self.height = height
        self.pixels = bytearray(bytes(fill) * (width * height))

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            i = (y * self.width + x) * 4
            self.pixels[i:i + 4] = bytes(colour)

    def rounded_rect(self, x, y, w, h, radius, colour):
        row = bytes(colour)
        for yy in range(max(0, y), min(self.height, y + h)):
            dy = 0
            if yy < y + radius:
                dy = y + radius - yy
            elif yy >= y + h - radius:
                dy = yy - (y + h - radius - 1)
            inset = 0
            if dy:
                while inset < radius and (radius - inset - 0.5) ** 2 + (dy - 0.5) ** 2 > radius * radius:
                    inset += 1
            x0 = max(0, x + inset)
            x1 = min(self.width, x + w - inset)
            if x1 > x0:
                i = (yy * self.width + x0) * 4
                self.pixels[i:i + (x1 - x0) * 4] = row * (x1 - x0)

    def ellipse(self, cx, cy, rx, ry, colour, ring=0, min_y=None):
        for yy in range(int(cy - ry), int(cy + ry) + 1):
            if min_y is not None and yy < min_y:
                continue
            for xx in range(int(cx - rx), int(cx + rx) + 1):
                d = ((xx + 0.5 - cx) / rx) ** 2 + ((yy + 0.5 - cy) / ry) ** 2
                if d <= 1.0 and (not ring or d >= (1 - ring) ** 2):
                    self.put(xx, yy, colour)

    def text(self, x, y, text, scale, colour):
        for n, ch in enumerate(text):
            glyph = FONT.get(ch, FONT[" "])
            for gy in range(5):
                for gx in range(3):
                    if glyph[gy * 3 + gx] == "X":
                        for sy in range(scale):
                            for sx in range(scale):
                                self.put(x + n * 4 * scale + gx * scale + sx, y + gy * scale + sy, colour)

    def png(self):
        raw = bytearray()
        stride = self.width * 4
        for y in range(self.height):
            raw.append(0)
            raw += self.pixels[y * stride:(y + 1) * stride]

        def chunk(kind, data):
            return (struct.pack(">I", len(data)) + kind + data
                    + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def cap_legend(caption):
    text = SHORT.get(caption, caption)
    if text.startswith("Num ") and len(text) > 4:
        text = text[4:]
    return text.upper()


def keyboard_picture(model):
    width, height = model["picture"]["width"], model["picture"]["height"]
    canvas = Canvas(width, height)
    canvas.rounded_rect(0, 0, width, height, 10, CASE_EDGE)
    canvas.rounded_rect(2, 2, width - 4, height - 4, 8, CASE)
    for key in model["keys"]:
        x, y, w, h = key["x"], key["y"], key["w"], key["h"]
        canvas.rounded_rect(x, y, w, h, 4, CAP_SIDE)
        canvas.rounded_rect(x + 3, y + 2, w - 6, h - 7, 3, CAP_TOP)
        legend = cap_legend(key["caption"])
        room = w - 10
        scale = 2 if len(legend) == 1 and room >= 12 else 1
        while legend and len(legend) * 4 * scale - scale > room:
            legend = legend[:-1]
        canvas.text(x + 6, y + 5, legend, scale, LEGEND)
    return canvas.png()


def mouse_picture():
    # The mouse alone, 120 by 216 (5:9): the button page draws it into
    # (300, 15, 100, 180) of its 700 by 210 page, the zone page into a 120 by
    # 216 frame centred on its 700-wide page (left edge 290), so a button
    # point (x, y) of the description lies at ((x - 300) * 1.2, (y - 15) * 1.2)
    # and an LED dot at (x - 290, y).
    width, height = MOUSE_PICTURE
    canvas = Canvas(width, height)
    cx = 60
    # shell: a long upper ellipse, the palm rest and the flanks between them
    for colour, grow in ((CASE_EDGE, 0), (CASE, -2)):
        canvas.ellipse(cx, 80, 58 + grow, 78 + grow, colour)
        canvas.ellipse(cx, 150, 58 + grow, 65 + grow, colour)
        canvas.rounded_rect(2 - grow, 80, 116 + 2 * grow, 70, 0, colour)
    # the two main buttons: lighter, split down the middle
    for y in range(4, 86):
        for x in range(4, 117):
            i = (y * width + x) * 4
            if bytes(canvas.pixels[i:i + 4]) == bytes(CASE):
                canvas.put(x, y, CAP_SIDE)
    for y in range(3, 87):
        canvas.put(cx - 1, y, CASE_EDGE)
        canvas.put(cx, y, CASE_EDGE)
    for x in range(5, 116):
        canvas.put(x, 86, CASE_EDGE)
    # scroll wheel and the DPI button below it
    canvas.rounded_rect(53, 34, 14, 32, 6, CASE_EDGE)
    canvas.rounded_rect(55, 36, 10, 28, 4, CAP_TOP)
    canvas.rounded_rect(54, 88, 12, 17, 4, CAP_TOP)
    # side buttons: forward above backward on both flanks
    for bx, by in ((1, 84), (1, 108), (111, 81), (111, 105)):
        canvas.rounded_rect(bx, by, 8, 19, 3, CAP_TOP)
    # light ring round the lower half, and the logo
    canvas.ellipse(cx, 152, 53, 59, CAP_SIDE, ring=0.07, min_y=140)
    canvas.ellipse(cx + 2, 161, 8, 8, CAP_SIDE)
    return canvas.png()


# ---------------------------------------------------------------------------


def outputs():
    with open(MODELS, encoding="utf-8") as f:
        models = json.load(f)["models"]
    by_name = {m["name"]: m for m in models}
    vk_of = {}
    for m in models:
        if m["kind"] == 0:
            for k in m["keys"]:
                if k["vk"]:
                    vk_of.setdefault(k["usage"], k["vk"])
    files = {}
    for m in models:
        if m["kind"] != 0:
            continue
        check_keys(m)
        if m.get("generic"):
            continue
        files[os.path.join(CONFIG_DIR, "KeyInfo_%s.config" % m["name"])] = model_layout(m)
        files[os.path.join(PICTURE_DIR, "Keyboard_%s.png" % m["name"])] = keyboard_picture(m)
        if m.get("onboard"):
            files[os.path.join(CONFIG_DIR, "onboardDeviceConfig", "KeyInfo_%s.config" % m["name"])] = onboard_layout(m)
    full = by_name[FULL_ARRANGEMENT]
    files[os.path.join(CONFIG_DIR, "KeyInfo_KBD28.config")] = model_layout(macro_key_table(full))
    files[os.path.join(CONFIG_DIR, "onboardDeviceConfig", "KeyInfo_104.config")] = onboard_layout(full)
    files[os.path.join(CONFIG_DIR, "softKeyInfoNormalUS.config")] = soft_layout(vk_of)
    for m in models:
        if m["kind"] == 1:
            files[os.path.join(CONFIG_DIR, "mouseInfo_%s.config" % m["name"])] = mouse_layout()
            files[os.path.join(PICTURE_DIR, "Keyboard_%s.png" % m["name"])] = mouse_picture()
    # What a device card shows for a model that ships no picture of its own.
    files[os.path.join(PICTURE_DIR, "Generic_Keyboard.png")] = keyboard_picture(by_name[FULL_ARRANGEMENT])
    files[os.path.join(PICTURE_DIR, "Generic_Mouse.png")] = mouse_picture()
    return files


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for path, data in sorted(outputs().items()):
        old = None
        if os.path.exists(path):
            with open(path, "rb") as f:
                old = f.read()
        if old == data:
            continue
        stale.append(os.path.relpath(path, ROOT))
        if not check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(data)
    for path in stale:
        print(("stale: " if check else "wrote: ") + path)
    return 1 if check and stale else 0


if __name__ == "__main__":
    sys.exit(main())
