#!/usr/bin/env python3
"""Writes the data files that derive from the model table (models.json).

Files written under resources/images/configDir/:
  hidList.xml, hidListSupport.xml          the device lists
  customLightDefaultConfig*.xml            custom-light defaults (plain, 84, 98, 68, 61, 34 keys)
  onboardDeviceConfig/<model>_Def*.xml     on-board default layouts of models with an on-board mode
and beside them:
  udev/60-zelvik.rules                     access to the supported devices and the bootloaders
  device/modelFacts.h                      light batch sizes for the program
  platform/bootloaderIds.h                 bootloader ids for the program

The XML is printed exactly as the program's XML store prints it (declaration,
four spaces per level, attributes in the order set, " />" for empty elements,
LF line ends), so that a file the program rewrites stays byte for byte the same.

    python3 tools/models/generate.py            write the files
    python3 tools/models/generate.py --check    exit 1 when a file differs from what would be written

Standard library only.
"""

import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
CONFIG_DIR = os.path.join(ROOT, "resources", "images", "configDir")

ROWS, COLUMNS = 6, 22


# ---------------------------------------------------------------- printing

class Element:
    def __init__(self, tag, attributes=None, children=None):
        self.tag = tag
        self.attributes = list(attributes or [])
        self.children = list(children or [])

    def add(self, child):
        self.children.append(child)
        return child


class Comment:
    def __init__(self, text):
        self.text = text


def encode(text):
    out = []
    for ch in str(text):
        if ch == "&":
            out.append("&amp;")
        elif ch == "<":
            out.append("&lt;")
        elif ch == ">":
            out.append("&gt;")
        elif ch == '"':
            out.append("&quot;")
        elif ch == "'":
            out.append("&apos;")
        elif ord(ch) < 32:
            out.append("&#x%02X;" % ord(ch))
        else:
            out.append(ch)
    return "".join(out)


def print_node(node, depth, lines):
    indent = "    " * depth
    if isinstance(node, Comment):
        lines.append("%s<!--%s-->" % (indent, node.text))
        return
    attrs = ""
    for name, value in node.attributes:
        value = str(value)
        quote = "'" if '"' in value else '"'
        attrs += " %s=%s%s%s" % (name, quote, encode(value), quote)
    if not node.children:
        lines.append("%s<%s%s />" % (indent, node.tag, attrs))
        return
    lines.append("%s<%s%s>" % (indent, node.tag, attrs))
    for child in node.children:
        print_node(child, depth + 1, lines)
    lines.append("%s</%s>" % (indent, node.tag))


def print_document(nodes):
    lines = ['<?xml version="1.0" encoding="UTF-8" ?>']
    for node in nodes:
        print_node(node, 0, lines)
    return "\n".join(lines) + "\n"


# ---------------------------------------------------------------- the table

def load_table():
    with open(os.path.join(HERE, "models.json"), encoding="utf-8") as f:
        return json.load(f)


def load_models():
    models = load_table()["models"]
    by_name = {}
    for m in models:
        assert m["name"] not in by_name, "model %s listed twice" % m["name"]
        places = set()
        for k in m["keys"]:
            assert 0 <= k["row"] < ROWS and 0 <= k["col"] < COLUMNS, (m["name"], k)
            assert (k["row"], k["col"]) not in places, (m["name"], "two keys at", k["row"], k["col"])
            places.add((k["row"], k["col"]))
        assert len(m["keys"]) == m["keyNum"], (m["name"], len(m["keys"]), m["keyNum"])
        by_name[m["name"]] = m
    return models, by_name


def devices(models):
    return [m for m in models if not m.get("generic")]


# ---------------------------------------------------------------- device lists

HID_LIST_NOTE = (
    " hidType: keyboard or mouse; addTime: when the model was added; transparentImg: 1 when the"
    " picture's keys are transparent; SizeWidth, SizeHeight: picture size in pixels; nucNum: board"
    " code and chip number; hidName: the model name the device reports; keyNum: number of keys;"
    " productName, likeName: the two parts of the display name ")


def hid_list(models):
    devs = devices(models)
    root = Element("hidList", [("hidTotalNumber", len(devs)), ("name", "HidList")])
    for m in devs:
        # The device page sizes its picture frame from these; the design allows
        # pictures up to 700 wide and 210 to 250 high.
        assert m["picture"]["width"] <= 700 and 210 <= m["picture"]["height"] <= 250, (m["name"], m["picture"])
        root.add(Element("item", [
            ("hidType", "mouse" if m["kind"] == 1 else "keyboard"),
            ("addTime", m.get("addTime", "")),
            ("transparentImg", m.get("transparentImg", 0)),
            ("SizeWidth", m["picture"]["width"]),
            ("SizeHeight", m["picture"]["height"]),
            ("nucNum", m.get("nucNum", "")),
            ("hidName", m["name"]),
            ("keyNum", m["keyNum"]),
            ("productName", m.get("productName", "")),
            ("likeName", m.get("likeName", "")),
        ]))
    return print_document([root, Comment(HID_LIST_NOTE)])


def hid_list_support(models):
    rows = []
    for m in devices(models):
        interfaces = [{"vid": m["vid"], "pid": m["pid"], "nucName": m["nucName"]}] + m.get("moreInterfaces", [])
        for i in interfaces:
            rows.append(Element("item", [
                ("hidType", "mouse" if m["kind"] == 1 else "keyboard"),
                ("addTime", m.get("addTime", "")),
                ("Vid", i["vid"].upper()),
                ("Pid", i["pid"].upper()),
                ("type", m["kind"]),
                ("nucName", i["nucName"]),
            ]))
    root = Element("hidList", [("hidTotalNumber", len(rows)), ("name", "supportHidList")], rows)
    return print_document([root])


# ---------------------------------------------------------------- custom-light defaults

LETTER_BLOCK = set(range(4, 30)) | {47, 48, 49, 51, 52, 54, 55, 56}
NUMBER_PAD = set(range(89, 100))   # Num 1 .. Num 9, Num 0, Num .Del
WASD = [26, 4, 22, 7]
ARROWS = [82, 80, 81, 79]          # Up, Left, Down, Right

# file suffix -> (layout source, set 0 keys, set 1 keys, expected arrow places)
CUSTOM_LIGHT_VARIANTS = [
    ("", "GEN104", "letters", WASD + ARROWS, {82: (4, 16), 80: (5, 15), 81: (5, 16), 79: (5, 17)}),
    ("_84", "GEN84", "letters", WASD + ARROWS, {82: (4, 14), 80: (5, 13), 81: (5, 14), 79: (5, 15)}),
    ("_98", "KBD70", "letters", WASD + ARROWS, {82: (4, 14), 80: (5, 13), 81: (5, 14), 79: (5, 15)}),
    ("_68", "GEN68", "letters", WASD + ARROWS, {82: (4, 14), 80: (5, 13), 81: (5, 14), 79: (5, 15)}),
    ("_61", "GEN61", "letters", WASD, {}),
    ("_34", "GEN34", "numpad", ARROWS, {82: (4, 1), 80: (5, 0), 81: (5, 1), 79: (5, 2)}),
]


def light_item(key, rgb):
    return Element("item", [
        ("keyCode", key["usage"]), ("codeName", key["caption"]),
        ("indexX", key["row"]), ("indexY", key["col"]),
        ("colorR", rgb[0]), ("colorG", rgb[1]), ("colorB", rgb[2]),
        ("transparentNum", 128),
    ])


def custom_light_defaults(model, set0, set1, arrow_places):
    keys = {k["usage"]: k for k in model["keys"]}
    in_matrix_order = sorted(model["keys"], key=lambda k: (k["row"], k["col"]))
    if set0 == "letters":
        first = [k for k in in_matrix_order if k["usage"] in LETTER_BLOCK]
        assert len(first) == 34, (model["name"], len(first))
        for k in first:
            assert 2 <= k["row"] <= 4, (model["name"], k)
    else:
        first = [k for k in in_matrix_order if k["usage"] in NUMBER_PAD]
        assert len(first) == 11, (model["name"], len(first))
        for k in first:
            assert 2 <= k["row"] <= 5 and 3 <= k["col"] <= 5, (model["name"], k)
    second = [keys[u] for u in set1]
    for usage, place in arrow_places.items():
        assert (keys[usage]["row"], keys[usage]["col"]) == place, (model["name"], usage, place)

    root = Element("customLight")
    for index in range(5):
        led = root.add(Element("customLed", [
            ("index", index), ("name", "Custom %d" % index),
            ("isUsing", "Using" if index < 2 else "UnUsing"),
            ("usingFlagIndex", index if index < 2 else -1),
        ]))
        if index == 0:
            led.children = [light_item(k, (0, 0, 255)) for k in first]
        elif index == 1:
            led.children = [light_item(k, (255, 0, 0)) for k in second]
    return print_document([root])


# ---------------------------------------------------------------- on-board default layouts

MEDIA_FUNCTIONS = {127: 2, 128: 0, 129: 1, 215: 9}   # Mute, Volume Up, Volume Down, Calculator

# Dvorak: the usage each key sends when it stands at its QWERTY place.
DVORAK = {
    45: 47, 46: 48,
    20: 52, 26: 54, 8: 55, 21: 19, 23: 28, 28: 9, 24: 10, 12: 6, 18: 21, 19: 15, 47: 56, 48: 46,
    4: 4, 22: 18, 7: 8, 9: 24, 10: 12, 11: 7, 13: 11, 14: 23, 15: 17, 51: 22, 52: 45,
    29: 51, 27: 20, 6: 13, 25: 14, 5: 27, 17: 5, 16: 16, 54: 26, 55: 25, 56: 29,
}

ONBOARD_LAYOUTS = [
    # file suffix, first config index, config name, layout
    ("_DefQWERTY.xml", 1, "Profile_QWERTY", "qwerty"),
    ("_DefMac.xml", 2, "Profile_Mac", "mac"),
    ("_DefDvorak.xml", 3, "Profile_Dvorak", "dvorak"),
]


def binding(code, caption, operate, value):
    return Element("item", [("keyCode", code), ("keyChar", caption), ("operateType", operate),
                            ("repeatNum", 1), ("mode", 1), ("Value", value)])


def key_binding(key, layout, model):
    usage = key["usage"]
    if usage in MEDIA_FUNCTIONS:
        return binding(usage, key["caption"], 3, MEDIA_FUNCTIONS[usage])
    target = usage
    if layout == "mac":
        mac = model.get("macLayout", {})
        for a, b in mac.get("swap", []):
            if usage == a:
                target = b
            elif usage == b:
                target = a
        for a, b in mac.get("remap", []):
            if usage == a:
                target = b
    elif layout == "dvorak":
        target = DVORAK.get(usage, usage)
    return binding(usage, key["caption"], 0, target)


def profile_config(index, name, base, items):
    config = Element("config", [("index", index), ("name", name), ("proFileAppName", ""), ("proFileAppIco", "")])
    config.add(Element("light0", [("usingIndex", 20 if base else 2), ("ledOpenOrClose", 0),
                                  ("SynchronizeStatus", 1 if base else 0)]))
    config.add(Element("light1", [("usingIndex", 2)]))
    config.add(Element("light2", [("usingIndex", 2)]))
    for tag in ("customColor", "customLight", "ribbon", "onboardBinding"):
        config.add(Element(tag))
    config.add(Element("macro", children=items))
    config.add(Element("dpi"))
    config.add(Element("function", children=[Element("Setting", [("feature1", 0), ("feature2", 0),
                                                                  ("feature3", 0), ("feature4", 1)])]))
    config.add(Element("bindMacro"))
    return config


def onboard_layout(model, first_index, name, layout):
    if model.get("onboardLayouts") == "qwerty-only":
        layout = "qwerty"
    cells = {(k["row"], k["col"]): k for k in model["keys"]}
    items = []
    for row in range(ROWS):
        for col in range(COLUMNS):
            key = cells.get((row, col))
            items.append(key_binding(key, layout, model) if key else binding(-1, "-", -1, 0))
    root = Element("Parameters", [("profileIndex", 1)])
    root.add(profile_config(first_index, name, True, items))
    root.add(profile_config(first_index + 1, name, False, [binding(-10, "Fn", 0, -10)]))
    return print_document([root])


# ---------------------------------------------------------------- udev rules and program facts

GENERATED_NOTE = "Generated by tools/models/generate.py from tools/models/models.json: do not edit."

UDEV_HEAD = """# Lets the user at the seat open the supported keyboards, the mouse and their
# firmware bootloaders (hidraw nodes) without root. Install:
#   sudo install -m 644 udev/60-zelvik.rules /etc/udev/rules.d/
#   sudo udevadm control --reload-rules && sudo udevadm trigger --subsystem-match=hidraw
# then unplug and plug the device once. Keep the number below 73: the uaccess
# tag is applied by the rules numbered 73.
# %s
""" % GENERATED_NOTE


def usb_id(text):
    text = text.lower()
    assert len(text) == 4 and all(c in "0123456789abcdef" for c in text), text
    return text


def supported_ids(models):
    ids = []
    for m in devices(models):
        for i in [{"vid": m["vid"], "pid": m["pid"]}] + m.get("moreInterfaces", []):
            pair = (usb_id(i["vid"]), usb_id(i["pid"]))
            if pair not in ids:
                ids.append(pair)
    return ids


def bootloader_ids(table):
    return [(usb_id(b["vid"]), usb_id(b["pid"])) for b in table["bootloaders"]]


def udev_rules(table):
    def rule(pair):
        return 'SUBSYSTEM=="hidraw", ATTRS{idVendor}=="%s", ATTRS{idProduct}=="%s", TAG+="uaccess"' % pair
    lines = [UDEV_HEAD, "# Supported devices (hidListSupport.xml)"]
    lines += [rule(p) for p in supported_ids(table["models"])]
    lines += ["", "# Firmware bootloaders"]
    lines += [rule(p) for p in bootloader_ids(table)]
    return "\n".join(lines) + "\n"


def model_facts(table):
    batch = table["lightBatch"]
    assert batch["reports"] > 0 and all(n > 0 for n in batch["byModel"].values()), batch
    out = [
        "#pragma once",
        "",
        "// Facts of the model table that the program needs in code.",
        "// " + GENERATED_NOTE,
        "",
        "namespace modelFacts {",
        "",
        "struct lightBatchSize",
        "{",
        "    const char *model;",
        "    int reports;",
        "};",
        "",
        "// Lighting reports in one batch of the light queue (keyboards).",
        "constexpr int lightBatchReports = %d;" % batch["reports"],
        "// Models whose batch differs.",
        "constexpr lightBatchSize lightBatchByModel[] = {",
    ]
    out += ['    {"%s", %d},' % (name, n) for name, n in sorted(batch["byModel"].items())]
    out += ["};", "", "} // namespace modelFacts", ""]
    return "\n".join(out)


def bootloader_facts(table):
    out = [
        "#pragma once",
        "",
        "// The bootloader ids of the model table: the firmware writer finds its",
        "// device by them, the main window tells a bootloader's arrival by them.",
        "// " + GENERATED_NOTE,
        "",
        "namespace modelFacts {",
        "",
        "struct usbIds",
        "{",
        "    const char *vid;   // four lower-case hexadecimal digits",
        "    const char *pid;",
        "};",
        "",
        "// USB ids under which a device in firmware-upgrade mode appears.",
        "constexpr usbIds bootloaderIds[] = {",
    ]
    out += ['    {"%s", "%s"},' % pair for pair in bootloader_ids(table)]
    out += ["};", "", "} // namespace modelFacts", ""]
    return "\n".join(out)


# ---------------------------------------------------------------- main

def outputs():
    models, by_name = load_models()
    files = {
        os.path.join(CONFIG_DIR, "hidList.xml"): hid_list(models),
        os.path.join(CONFIG_DIR, "hidListSupport.xml"): hid_list_support(models),
        os.path.join(ROOT, "udev", "60-zelvik.rules"): udev_rules(load_table()),
        os.path.join(ROOT, "device", "modelFacts.h"): model_facts(load_table()),
        os.path.join(ROOT, "platform", "bootloaderIds.h"): bootloader_facts(load_table()),
    }
    for suffix, source, set0, set1, arrows in CUSTOM_LIGHT_VARIANTS:
        path = os.path.join(CONFIG_DIR, "customLightDefaultConfig%s.xml" % suffix)
        files[path] = custom_light_defaults(by_name[source], set0, set1, arrows)
    for m in devices(models):
        if m["kind"] != 0 or not m.get("onboard"):
            continue
        for suffix, index, name, layout in ONBOARD_LAYOUTS:
            path = os.path.join(CONFIG_DIR, "onboardDeviceConfig", m["name"] + suffix)
            files[path] = onboard_layout(m, index, name, layout)
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="only compare, write nothing")
    args = parser.parse_args()
    stale = []
    for path, text in sorted(outputs().items()):
        data = text.encode("utf-8")
        try:
            with open(path, "rb") as f:
                current = f.read()
        except OSError:
            current = None
        if current == data:
            continue
        stale.append(os.path.relpath(path, ROOT))
        if not args.check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(data)
    for path in stale:
        print(("stale: " if args.check else "wrote: ") + path)
    return 1 if args.check and stale else 0


if __name__ == "__main__":
    sys.exit(main())
