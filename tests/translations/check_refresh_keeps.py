#!/usr/bin/env python3
"""Refreshing the translations keeps every translated message.

Runs tools/update-translations.sh (lupdate over the program's sources) on a
copy of translations/*.ts and fails for each message translated in the
committed file that the refresh dropped or changed: its source text is no
longer found in the sources the script reads (a folder or kind of file it
misses, an include it cannot follow), or it is a leftover that no source
holds any more and should go from the committed file. Exits 77 (skipped)
when lupdate is missing.

    check_refresh_keeps.py [SOURCE_ROOT]
"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def translated(path):
    """(context, source, comment) -> translation, of the finished messages."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
                continue
            forms = [form.text or "" for form in translation.iter("numerusform")]
            text = "\n".join(forms) if forms else (translation.text or "")
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            found[key] = text
    return found


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
    if shutil.which("lupdate") is None:
        print("SKIP: lupdate is missing (scripts/install-deps.sh installs qttools5-dev-tools)")
        return 77
    committed = sorted(glob.glob(os.path.join(root, "translations", "*.ts")))
    if not committed:
        print("FAIL: no translations/*.ts under", root)
        return 1
    faults = 0
    with tempfile.TemporaryDirectory() as work:
        for path in committed:
            shutil.copy(path, work)
        subprocess.run([os.path.join(root, "tools", "update-translations.sh"), work], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for path in committed:
            name = os.path.basename(path)
            before = translated(path)
            after = translated(os.path.join(work, name))
            for key, text in sorted(before.items()):
                if key not in after:
                    print(f"FAIL: {name}: {key[0]}: {key[1]!r} dropped by the refresh")
                    faults += 1
                elif after[key] != text:
                    print(f"FAIL: {name}: {key[0]}: {key[1]!r} translated {after[key]!r} after the refresh, {text!r} before")
                    faults += 1
            print(f"{name}: {len(before)} translated messages, {len(before) - sum(k not in after for k in before)} kept")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
