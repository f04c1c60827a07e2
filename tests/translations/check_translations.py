#!/usr/bin/env python3
"""Checks every message of every translation source (translations/*.ts).

Each translation (each plural form of a numerus message) must be present,
not empty, not marked unfinished or vanished, and carry the same
placeholders (%1, %L2, %n ...) as its source, the same HTML tags and, where
the source marks a shortcut with '&', one shortcut of its own. Prints every
fault with its file, context and source; exits 1 when there is one.

    check_translations.py [TSDIR]   (default: translations/ of the tree)
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?(?:\d{1,2}|n)")
TAG = re.compile(r"</?([a-zA-Z][a-zA-Z0-9]*)[^>]*>")
# A single '&' before a letter or digit marks a shortcut; '&&' is an ampersand.
SHORTCUT = re.compile(r"(?<!&)&(?!&)(?=\w)")


def without_entities(text):
    return re.sub(r"&(?:[a-zA-Z]+|#\d+|#x[0-9a-fA-F]+);", "", text)


def faults_of(source, translation):
    faults = []
    if not translation.strip():
        return ["empty translation"]
    if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(translation)):
        faults.append("placeholders %s in the source, %s in the translation"
                      % (sorted(PLACEHOLDER.findall(source)), sorted(PLACEHOLDER.findall(translation))))
    if sorted(TAG.findall(source)) != sorted(TAG.findall(translation)):
        faults.append("HTML tags differ")
    if "<" not in source:
        src_keys = len(SHORTCUT.findall(source))
        tr_keys = len(SHORTCUT.findall(translation))
        if src_keys != tr_keys:
            faults.append("%d shortcut mark(s) in the source, %d in the translation" % (src_keys, tr_keys))
    return faults


def check_file(path):
    faults = []
    root = ET.parse(path).getroot()
    name = os.path.basename(path)
    count = 0
    for context in root.iter("context"):
        cname = context.findtext("name")
        for message in context.iter("message"):
            count += 1
            source = message.findtext("source") or ""
            where = "%s: %s: %r" % (name, cname, source)
            translation = message.find("translation")
            if translation is None:
                faults.append(where + ": no translation")
                continue
            kind = translation.get("type")
            if kind in ("unfinished", "vanished", "obsolete"):
                faults.append(where + ": marked " + kind)
            if message.get("numerus") == "yes":
                forms = [f.text or "" for f in translation.findall("numerusform")]
                if not forms:
                    forms = [translation.text or ""]
            else:
                forms = [translation.text or ""]
            for form in forms:
                for fault in faults_of(source, form):
                    faults.append(where + ": " + fault)
    return count, faults


def main():
    tsdir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations")
    files = sorted(f for f in os.listdir(tsdir) if f.endswith(".ts"))
    if not files:
        print("no .ts file in", tsdir)
        return 1
    all_faults = []
    for f in files:
        count, faults = check_file(os.path.join(tsdir, f))
        print("%-12s %4d messages, %d fault(s)" % (f, count, len(faults)))
        all_faults += faults
    for fault in all_faults:
        print(fault)
    return 1 if all_faults else 0


if __name__ == "__main__":
    sys.exit(main())
