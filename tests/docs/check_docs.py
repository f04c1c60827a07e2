#!/usr/bin/env python3
"""Checks the project's Markdown as a reader meets it.

    check_docs.py SOURCE_DIR [FILE.md ...]

Without files it checks README.md and docs/*.md of SOURCE_DIR. For each file:

- every code fence (``` or ~~~) is closed, and closed before the next
  fence with a language (```sh) opens, so no heading after it renders as
  code;
- every relative link and picture names a file or folder that exists, and a
  link's #anchor names a heading of the Markdown file it points to.

For README.md also: every command a ```sh block names from the tree exists:
paths under scripts/, tools/, udev/ and the like are files of the tree, and
build/bin/NAME and build/lib/libNAME.so are targets the build makes (an
add_executable or add_library of that name in a CMake file).

Prints one line per problem (file:line: what) and exits 1 when there is any.
Python standard library only.
"""

import os
import re
import sys

FENCE = re.compile(r"^ {0,3}(`{3,}|~{3,})(.*)$")
HEADING = re.compile(r"^ {0,3}(#{1,6})\s+(.*?)\s*#*\s*$")
LINK = re.compile(r"!?\[(?:[^\]\\]|\\.)*\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)")
INLINE_CODE = re.compile(r"(`+).+?\1")
TREE_PATH = re.compile(r"^(?:\./)?(scripts|tools|udev|packaging|resources|bench|fuzz|tests|emu|translations|docs)/\S+")
BUILD_PATH = re.compile(r"(?:^|/)build/(bin|lib)/([A-Za-z0-9_.+-]+)")
TARGET = re.compile(r"\badd_(executable|library)\(\s*([A-Za-z0-9_.+-]+)")


def slug(text):
    """The anchor GitHub gives a heading."""
    text = INLINE_CODE.sub(lambda m: m.group(0).strip("`"), text)
    text = re.sub(r"\[([^\]]*)\]\([^)]*\)", r"\1", text)
    text = text.strip().lower()
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def parse(path):
    """Returns (lines, blocks, unclosed, anchors): blocks are
    (info, first line number, lines) of the closed fences."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    blocks, anchors, seen, early = [], set(), {}, []
    open_fence = None
    for number, line in enumerate(lines, 1):
        m = FENCE.match(line)
        if open_fence:
            marker, info, start, body = open_fence
            if m and m.group(1)[0] == marker[0] and len(m.group(1)) >= len(marker) and not m.group(2).strip():
                blocks.append((info, start, body))
                open_fence = None
            else:
                if m and m.group(1)[0] == marker[0] and m.group(2).strip():
                    # A fence with a language inside a code block: the block
                    # before it was meant to be closed, and what lies between
                    # renders as code.
                    early.append((start, number))
                body.append(line)
            continue
        if m:
            open_fence = (m.group(1), m.group(2).strip(), number, [])
            continue
        h = HEADING.match(line)
        if h:
            base = slug(h.group(2))
            n = seen.get(base, 0)
            seen[base] = n + 1
            anchors.add(base if n == 0 else "%s-%d" % (base, n))
    unclosed = [(open_fence[2], None)] if open_fence else []
    return lines, blocks, early + unclosed, anchors


def fenced_line_numbers(blocks):
    numbers = set()
    for _info, start, body in blocks:
        numbers.update(range(start, start + len(body) + 2))
    return numbers


def build_targets(source):
    targets = set()
    for root, dirs, files in os.walk(source):
        dirs[:] = [d for d in dirs if not d.startswith(".") and not d.startswith("build")]
        for name in files:
            if name == "CMakeLists.txt" or name.endswith(".cmake"):
                with open(os.path.join(root, name), encoding="utf-8", errors="replace") as f:
                    for m in TARGET.finditer(f.read()):
                        targets.add(m.group(2))
    return targets


def check_links(path, lines, skip, problems, anchor_cache):
    folder = os.path.dirname(path)
    for number, line in enumerate(lines, 1):
        if number in skip:
            continue
        for m in LINK.finditer(INLINE_CODE.sub("", line)):
            target = m.group(1)
            if re.match(r"^[a-z][a-z0-9+.-]*:", target, re.I):
                continue  # http:, https:, mailto:
            file_part, _, anchor = target.partition("#")
            where = os.path.normpath(os.path.join(folder, file_part)) if file_part else path
            if not os.path.exists(where):
                problems.append("%s:%d: link to a missing file: %s" % (path, number, target))
                continue
            if anchor and where.endswith(".md"):
                if where not in anchor_cache:
                    anchor_cache[where] = parse(where)[3]
                if anchor not in anchor_cache[where]:
                    problems.append("%s:%d: no heading for the anchor: %s" % (path, number, target))


def words(command_line):
    """The words of one shell line, comments dropped, split at ;, &&, ||, |."""
    line = re.sub(r"(^|\s)#.*$", "", command_line)
    for part in re.split(r"&&|\|\||;|\|", line):
        yield part.split()


def check_commands(path, blocks, source, targets, problems):
    for info, start, body in blocks:
        if info.split()[:1] not in (["sh"], ["bash"], ["shell"], ["console"]):
            continue
        for offset, line in enumerate(body, 1):
            number = start + offset
            for ws in words(line):
                first = True
                for w in ws:
                    w = w.strip("\"'")
                    value = w.split("=", 1)[1] if re.match(r"^[A-Za-z_][A-Za-z0-9_]*=", w) else w
                    value = value.replace("$PWD/", "").replace("${PWD}/", "")
                    b = BUILD_PATH.search(value)
                    if b:
                        kind, name = b.groups()
                        wanted = name
                        if kind == "lib":
                            wanted = re.sub(r"^lib", "", re.sub(r"\.(so|a)(\.\d+)*$", "", name))
                        if wanted not in targets:
                            problems.append("%s:%d: build/%s/%s is no target of the build" % (path, number, kind, name))
                    elif TREE_PATH.match(value) or (first and "/" in value and not value.startswith(("/", "$", "~"))
                                                    and not value.startswith("build")):
                        plain = value[2:] if value.startswith("./") else value
                        if "*" not in plain and not os.path.exists(os.path.join(source, plain)):
                            problems.append("%s:%d: %s is not in the tree" % (path, number, value))
                    if first and not re.match(r"^[A-Za-z_][A-Za-z0-9_]*=", w) and w != "sudo":
                        first = False


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip().split("\n\n")[1], file=sys.stderr)
        return 2
    source = os.path.abspath(argv[1])
    files = argv[2:]
    if not files:
        files = [os.path.join(source, "README.md")]
        docs = os.path.join(source, "docs")
        if os.path.isdir(docs):
            files += sorted(os.path.join(docs, n) for n in os.listdir(docs) if n.endswith(".md"))
    problems, anchor_cache, targets = [], {}, None
    for path in files:
        path = os.path.abspath(path)
        if not os.path.isfile(path):
            problems.append("%s: missing" % path)
            continue
        lines, blocks, unclosed, anchors = parse(path)
        anchor_cache[path] = anchors
        for start, other in unclosed:
            if other is None:
                problems.append("%s:%d: the code fence opened here is never closed" % (path, start))
            else:
                problems.append("%s:%d: the code fence opened here is not closed before the one at line %d opens"
                                % (path, start, other))
        check_links(path, lines, fenced_line_numbers(blocks), problems, anchor_cache)
        if os.path.basename(path) == "README.md":
            if targets is None:
                targets = build_targets(source)
            check_commands(path, blocks, source, targets, problems)
    for p in problems:
        print(p)
    print("%d file(s) checked, %d problem(s)" % (len(files), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
