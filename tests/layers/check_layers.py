#!/usr/bin/env python3
"""Checks that the program's folders include each other only downwards, and
that every include of one of our headers is written from the source root.

    check_layers.py SOURCE_DIR [--no-allowances]

The program's code sits in layers, each allowed to include only the layers
below it:

    app       the executable's main()            -> everything
    ui        windows, pages, widgets            -> model, device, lighting, core, platform
    model     one model per plugged device       -> device, lighting, core, platform
    device    HID links, reports, key actions    -> lighting, core, platform
    lighting  light engines, music input         -> core, platform
    core      data, files, preferences           -> platform
    platform  Linux layers                       -> (nothing of ours)

An #include "..." names a header by its path from the source root
("core/DDataManager.h"), so the layer it includes is the path's first folder.
In a file of a layer, an include of a layer that is not below is an error,
unless ALLOWED lists it, and so is an include of a file outside the layers
(tests/, bench/, ...). An entry of ALLOWED that no longer matches an include
is an error too, so that the list only shrinks.

In every folder of the tree (the layers, emu/, tests/, bench/, tools/, fuzz/),
an include that names one of our files without its path from the source root
("DDataManager.h") is an error, and so are two forms the compiler would take:
a path relative to the including file ("../ui/x.h", "./x.h"; the compiler
looks beside the file first, so such an include reaches any layer whatever
include folders the layer has, and is checked as the file it names), and one
of our headers in angle brackets (<ui/x.h>, <DDataManager.h>). Forms made
from a .ui file (ui_NAME.h) stay bare: the form is generated beside the target
that builds it; their layer is the .ui file's.

--no-allowances checks without ALLOWED (for checking the check on a planted
tree). Prints one line per problem (file:line: what) and exits 1 when there
is any. Python standard library only.
"""

import os
import re
import sys

LAYERS = ["app", "ui", "model", "device", "lighting", "core", "platform"]
MAY_INCLUDE = {
    "app": {"ui", "model", "device", "lighting", "core", "platform"},
    "ui": {"model", "device", "lighting", "core", "platform"},
    "model": {"device", "lighting", "core", "platform"},
    "device": {"lighting", "core", "platform"},
    "lighting": {"core", "platform"},
    "core": {"platform"},
    "platform": set(),
}
# Folders above every layer: they may include any file, written from the root.
OTHERS = ["emu", "tests", "bench", "tools", "fuzz"]
# Files planted for the checks themselves (see tests/layers/).
SKIPPED = ["tests/layers/planted"]

# Upward includes allowed, each with its reason (none today). A new one is
# not added here: move the code to its layer, or give the lower layer an
# interface the upper one implements.
ALLOWED = set()

INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')
SOURCE = (".h", ".hpp", ".c", ".cpp")


def tree_files(source_dir):
    """(top folder, path relative to source_dir) of every file of the folders."""
    for top in LAYERS + OTHERS:
        for root, dirs, files in os.walk(os.path.join(source_dir, top)):
            dirs.sort()
            rel_root = os.path.relpath(root, source_dir)
            if any(rel_root == s or rel_root.startswith(s + "/") for s in SKIPPED):
                dirs[:] = []
                continue
            for name in sorted(files):
                yield top, os.path.join(rel_root, name)


def check(source_dir, allowed):
    files = list(tree_files(source_dir))
    paths = {path for _, path in files}
    by_name = {}
    form_layers = {}
    for top, path in files:
        name = os.path.basename(path)
        if name.endswith(".ui"):
            form_layers.setdefault("ui_" + name[:-3] + ".h", set()).add(top)
        by_name.setdefault(name, []).append(path)
    problems = []
    used = set()
    for top, path in files:
        if not path.endswith(SOURCE):
            continue
        with open(os.path.join(source_dir, path), encoding="utf-8", errors="replace") as f:
            lines = f.readlines()
        for number, line in enumerate(lines, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            included = m.group(1) or m.group(2)
            name = os.path.basename(included)
            angled = m.group(2) is not None
            if "." in included.split("/")[:-1] or ".." in included.split("/"):
                named = os.path.normpath(os.path.join(os.path.dirname(path), included))
                if named in paths:
                    problems.append(f"{path}:{number}: include of {included} is relative to the "
                                    f"file: write \"{named}\"")
                    included = named
            if angled and (included in paths or name in form_layers or
                           (name in by_name and ("/" not in included or
                                                    included.split("/")[0] in LAYERS + OTHERS))):
                problems.append(f"{path}:{number}: include of our {included} in angle brackets: "
                                f"write \"{included}\"")
            if name in form_layers and included == name:
                targets = form_layers[name]
            elif included in paths:
                targets = {included.split("/")[0]}
            elif angled:
                continue
            else:
                ours = by_name.get(name, [])
                if ours:
                    hint = ours[0] if len(ours) == 1 else " or ".join(sorted(ours))
                    problems.append(f"{path}:{number}: include of {included} does not name it from "
                                    f"the source root: write \"{hint}\"")
                continue
            if top not in MAY_INCLUDE or top in targets or targets & MAY_INCLUDE[top]:
                continue
            if (path, included) in allowed:
                used.add((path, included))
                continue
            where = ", ".join(sorted(targets))
            what = "a layer above it" if targets & set(LAYERS) else "not a layer"
            problems.append(f"{path}:{number}: {top} includes {included} of {where}, {what}")
    for path, included in sorted(allowed - used):
        problems.append(f"{path}: allowed upward include of {included} is gone: remove it from ALLOWED")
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
