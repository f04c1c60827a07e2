#!/usr/bin/env python3
"""Checks that the program's folders include each other only downwards.

    check_layers.py SOURCE_DIR [--no-allowances]

The program's code sits in layers, each allowed to include only the layers
below it:

    app       the executable's main()            -> everything
    ui        windows, pages, widgets            -> device, lighting, core, platform
    device    HID links, reports, key actions    -> lighting, core, platform
    lighting  light engines, music input         -> core, platform
    core      data, files, preferences           -> platform
    platform  Linux layers                       -> (nothing of ours)

Every #include "..." of a .h or .cpp file under these folders is resolved to
the folder that holds the header: first beside the including file, else by
its file name anywhere in the layers (ui_NAME.h is the form NAME.ui). An
include of a layer that is not below is an error, unless ALLOWED lists it.
An entry of ALLOWED that no longer matches an include is an error too, so
that the list only shrinks.

--no-allowances checks without ALLOWED (for checking the check on a planted
tree). Prints one line per problem (file:line: what) and exits 1 when there
is any. Python standard library only.
"""

import os
import re
import sys

LAYERS = ["app", "ui", "device", "lighting", "core", "platform"]
MAY_INCLUDE = {
    "app": {"ui", "device", "lighting", "core", "platform"},
    "ui": {"device", "lighting", "core", "platform"},
    "device": {"lighting", "core", "platform"},
    "lighting": {"core", "platform"},
    "core": {"platform"},
    "platform": set(),
}

# Upward includes allowed, each with its reason (none today). A new one is
# not added here: move the code to its layer, or give the lower layer an
# interface the upper one implements.
ALLOWED = set()

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def layer_files(source_dir):
    """(layer, path relative to source_dir) of every .h, .cpp and .ui file."""
    for layer in LAYERS:
        top = os.path.join(source_dir, layer)
        for root, dirs, files in os.walk(top):
            dirs.sort()
            for name in sorted(files):
                if name.endswith((".h", ".cpp", ".ui")):
                    yield layer, os.path.relpath(os.path.join(root, name), source_dir)


def check(source_dir, allowed):
    files = list(layer_files(source_dir))
    owners = {}
    for layer, path in files:
        name = os.path.basename(path)
        if name.endswith(".ui"):
            name = "ui_" + name[:-3] + ".h"
        elif not name.endswith(".h"):
            continue
        owners.setdefault(name, set()).add(layer)
    problems = []
    used = set()
    for layer, path in files:
        if path.endswith(".ui"):
            continue
        with open(os.path.join(source_dir, path), encoding="utf-8", errors="replace") as f:
            lines = f.readlines()
        for number, line in enumerate(lines, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            included = m.group(1)
            name = os.path.basename(included)
            beside = os.path.join(source_dir, os.path.dirname(path), included)
            if os.path.isfile(beside):
                targets = {layer}
            else:
                targets = owners.get(name, set())
            if not targets or layer in targets or targets & MAY_INCLUDE[layer]:
                continue
            if (path, name) in allowed:
                used.add((path, name))
                continue
            where = ", ".join(sorted(targets))
            problems.append(f"{path}:{number}: {layer} includes {name} of {where}, a layer above it")
    for path, name in sorted(allowed - used):
        problems.append(f"{path}: allowed upward include of {name} is gone: remove it from ALLOWED")
    return problems


def main(argv):
    args = [a for a in argv[1:] if not a.startswith("--")]
    if len(args) != 1:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    allowed = set() if "--no-allowances" in argv else ALLOWED
    problems = check(args[0], allowed)
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
