#!/usr/bin/env python3
"""Writes the seeds of the profile import target: files a user could pick.

Made from the store's test fixture of a profile file
(tests/core/xml/data/golden_profile.xml, two profiles): the file itself, each
profile alone as an export writes it, profiles whose indexes sort differently
as text and as numbers, the same index twice, eleven profiles (more than a
device keeps), none, a file of another kind, a name that is not UTF-8 and a
profile with comments and a text the store keeps as it is.

Run from anywhere: python3 fuzz/profile/makeSeeds.py
"""

import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
CORPUS = os.path.join(HERE, "corpus")
FIXTURE = os.path.join(ROOT, "tests", "core", "xml", "data", "golden_profile.xml")

HEAD = b'<?xml version="1.0" encoding="UTF-8" ?>\n'


def document(configs, root=b"Parameters", attributes=b' profileIndex="1"'):
    return HEAD + b"<" + root + attributes + b">\n" + b"".join(configs) + b"</" + root + b">\n"


def with_index(config, index):
    return re.sub(rb'index="[^"]*"', b'index="' + index + b'"', config, count=1)


def main():
    with open(FIXTURE, "rb") as f:
        fixture = f.read()
    configs = re.findall(rb"    <config .*?</config>\n", fixture, re.S)
    assert len(configs) == 2, "the fixture holds two profiles"
    first, second = configs
    small = b'    <config index="1" name="P" proFileAppName="" proFileAppIco="">\n        <macro />\n    </config>\n'
    seeds = {
        "fixture.xml": fixture,
        "exportedFirst.xml": document([with_index(first, b"2")]),
        "exportedSecond.xml": document([second]),
        "textOrder.xml": document([with_index(first, b"10"), with_index(second, b"9")]),
        "sameIndexTwice.xml": document([with_index(first, b"2"), with_index(second, b"2")]),
        "eleven.xml": document([with_index(small, str(i).encode()) for i in range(1, 12)]),
        "none.xml": document([]),
        "otherKind.xml": document([b'    <macro index="1" name="Macro1" />\n'], b"Macros", b""),
        "nameNotUtf8.xml": document([small.replace(b'name="P"', b'name="P\xe9\xff"')]),
        "commentsAndText.xml": document([small.replace(
            b"        <macro />\n",
            b"        <!-- kept -->\n        <macro>a &amp; b<![CDATA[<c>]]></macro>\n        <?pi x?>\n")]),
    }
    os.makedirs(CORPUS, exist_ok=True)
    for name, data in sorted(seeds.items()):
        with open(os.path.join(CORPUS, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
