#pragma once

#include <QString>

#include <cstddef>
#include <string>

class TiXmlDocument;

// Tells, without parsing, whether the store's parser reads a printed document
// back: a save runs this on every document it writes, and parses the printed
// bytes only when this cannot tell.
namespace xmlReadBack {

enum class Verdict {
    Reads,   // the printed bytes parse, with a root element
    Refused, // they would not: problem says why (empty for "no root element")
    Unsure   // only a parse can tell (comments, CDATA, unusual names, ...)
};

// printed is what the printer made of doc (a byte order mark may lead).
// Bytes that are not UTF-8 are the caller's to have repaired before.
// True when a declaration value prints as it stands and reads back the same:
// nothing in it ends or escapes a quoted value.
bool isPlainDeclarationValue(const char *value);

Verdict check(const TiXmlDocument &doc, const std::string &printed, int maxDepth, size_t maxSize, QString *problem);

} // namespace xmlReadBack
