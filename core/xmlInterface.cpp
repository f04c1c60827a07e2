/*
 * Serves the program's XML files through one store guarded by a mutex. Each public operation takes
 * storeLock, gets the path's document from Private::load (a cached parse while the file's stamp is
 * unchanged), edits the tree and hands it to Private::save. saveNow prints the tree, checks that
 * the bytes read back and replaces the file at once, while background saves queue the bytes on
 * SafeFile::WriteQueue and reap takes their outcome in later. Inside a batch the path's cached
 * document is pinned, and edits only mark it dirty until the batch ends. Saved paths are announced
 * by signal once the lock is released.
 */
#include "core/xmlInterface.h"

#include "core/macroEventAttributes.h"
#include "core/safeFileQueue.h"
#include "core/xmlPrint.h"
#include "core/xmlReadBack.h"
#include "core/xmlText.h"
#include "platform/safeFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <tinyxml.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <atomic>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

// The program's log; defined beside the data manager (xmlStoreLog.cpp).
void xmlStoreDefaultLog(const QString &line);

namespace {

// Atomic so that setLogHandler may run on any thread while store operations on another thread log.
// A null handler sends lines to xmlStoreDefaultLog.
std::atomic<xmlInterface::LogHandler> g_logHandler{nullptr};

void storeLog(const QString &line)
{
    xmlInterface::LogHandler handler = g_logHandler.load();
    if (handler)
        handler(line);
    else
        xmlStoreDefaultLog(line);
}

// Files larger than this are not ours; they read as unparsable.
const long long kMaxFileSize = 64LL * 1024 * 1024;
// Deeper element nesting is refused before the (recursive) parser sees it.
const int kMaxDepth = 128;
// NULs behind a text handed to the parser (see parseText).
const size_t kParsePadding = 4;
// Parsed documents kept at a time, and the file bytes they may stand for
// together (a parsed document takes several times its file's size). A file
// larger than that is parsed for each use and never kept.
const size_t kMaxCachedDocuments = 8;
// Example: three cached files of 10 MB each make 30 MB, so remember evicts the least recently used
// until the rest fit under 24 MB.
const long long kMaxCachedFileBytes = 24LL * 1024 * 1024;
// A print buffer up to this size is kept from one save to the next whatever
// the file; a larger one only while the files saved need most of it.
const size_t kMaxKeptPrintBuffer = 8 * 1024 * 1024;

// Identifies one version of a file. Device and inode tell apart a file renamed over the path, and
// size and the two times tell apart an in-place rewrite. load treats equal stamps as the same
// bytes and serves the cached parse.
struct FileStamp
{
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    // Nanoseconds, so writes within the same second can still be told apart where the file system
    // records finer times.
    long long mtimeNs = 0;
    // The change time also moves on a rename or a change of link count, which the modification
    // time does not.
    long long ctimeNs = 0;

    bool operator==(const FileStamp &o) const
    {
        return dev == o.dev && ino == o.ino && size == o.size && mtimeNs == o.mtimeNs && ctimeNs == o.ctimeNs;
    }
};

// Fails on anything but a regular file, so a folder or device at the path reads as no file at all.
bool stampOf(const struct stat &st, FileStamp *stamp)
{
    if (!S_ISREG(st.st_mode))
        return false;
    stamp->dev = st.st_dev;
    stamp->ino = st.st_ino;
    stamp->size = st.st_size;
    // Example: 5 s and 250 ns give 5000000250.
    stamp->mtimeNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    stamp->ctimeNs = static_cast<long long>(st.st_ctim.tv_sec) * 1000000000LL + st.st_ctim.tv_nsec;
    return true;
}

// False when there is no regular file at the path.
bool statFile(const char *path, FileStamp *stamp)
{
    struct stat st;
    // stat follows links, so a link to a regular file is stamped as its target.
    return path && ::stat(path, &st) == 0 && stampOf(st, stamp);
}

// Null texts become empty attribute values, so every writer sets its attributes even when given no
// text.
const char *orEmpty(const char *s)
{
    return s ? s : "";
}

bool equals(const char *a, const char *b)
{
    // A null on either side never matches, not even another null.
    return a && b && std::strcmp(a, b) == 0;
}

// The first child element whose attribute `name` equals value (byte for byte).
TiXmlElement *childWithAttribute(TiXmlElement *parent, const char *name, const char *value)
{
    if (!parent || !value)
        return nullptr;
    // Only direct children are searched, in document order, so the first of several elements with
    // the same value wins.
    for (TiXmlElement *e = parent->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (equals(e->Attribute(name), value))
            return e;
    }
    return nullptr;
}

// The first child element whose attribute `name` reads as the number.
TiXmlElement *childWithNumber(TiXmlElement *parent, const char *name, int number)
{
    if (!parent)
        return nullptr;
    for (TiXmlElement *e = parent->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const char *v = e->Attribute(name);
        // Compared after xmlText::toInt, where childWithAttribute compares bytes.
        if (v && xmlText::toInt(v) == number)
            return e;
    }
    return nullptr;
}

// Profiles, macros and on-board entries: the root's first child whose index is the key.
TiXmlElement *keyedElement(TiXmlElement *root, const char *key)
{
    return childWithAttribute(root, "index", key);
}

TiXmlElement *child(TiXmlElement *parent, const char *tag)
{
    return parent ? parent->FirstChildElement(tag) : nullptr;
}

// A zone other than 0, 1 or 2 has no element, and callers then change nothing in that zone.
TiXmlElement *lightElement(TiXmlElement *profile, int zone)
{
    switch (zone) {
    case 0: return child(profile, "light0");
    case 1: return child(profile, "light1");
    case 2: return child(profile, "light2");
    default: return nullptr;
    }
}

// missing is returned both for a null element and for an absent attribute, so each caller picks
// its own default (1 for usingIndex, 0 for most others).
int intAttribute(const TiXmlElement *e, const char *name, int missing)
{
    const char *v = e ? e->Attribute(name) : nullptr;
    return v ? xmlText::toInt(v) : missing;
}

// An absent attribute leaves the field as the caller initialised it.
void readInt(const TiXmlElement *e, const char *name, int32_t *field)
{
    if (const char *v = e->Attribute(name))
        *field = xmlText::toInt(v);
}

// N is the array's own size, so xmlText::copy is given the full size of the field as its bound.
template<size_t N>
void readText(const TiXmlElement *e, const char *name, char (&field)[N])
{
    if (const char *v = e->Attribute(name))
        xmlText::copy(field, N, v);
}

// The next sibling is read first, because after RemoveChild the current element is gone.
void removeChildElements(TiXmlElement *parent)
{
    TiXmlElement *e = parent->FirstChildElement();
    while (e) {
        TiXmlElement *next = e->NextSiblingElement();
        parent->RemoveChild(e);
        e = next;
    }
}

// Text and comment nodes between elements are passed over, which PreviousSibling alone would
// return.
TiXmlElement *previousSiblingElement(TiXmlElement *e)
{
    for (TiXmlNode *n = e->PreviousSibling(); n; n = n->PreviousSibling()) {
        if (n->ToElement())
            return n->ToElement();
    }
    return nullptr;
}

// The first (or, with second, the second) event of the macro whose mark equals the text.
TiXmlElement *eventWithMark(TiXmlElement *macro, const char *mark, bool second)
{
    // An empty mark is refused outright, so events whose mark attribute is empty cannot be picked.
    if (!macro || !mark || !*mark)
        return nullptr;
    int seen = 0;
    for (TiXmlElement *e = macro->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (equals(e->Attribute("mark"), mark)) {
            // Example: with second set, the first match raises seen to 1 and the next match is
            // returned.
            if (seen == (second ? 1 : 0))
                return e;
            ++seen;
        }
    }
    return nullptr;
}

macroEventInfo readEvent(const TiXmlElement *e)
{
    macroEventInfo info;
    // forEachEventAttribute pairs each attribute name with its field, so reading here and writing
    // in appendEvents follow one list.
    forEachEventAttribute(info, [e](const char *name, auto &field) { readText(e, name, field); });
    return info;
}

void readEvents(const TiXmlElement *macro, QList<macroEventInfo> *events)
{
    if (!macro || !events)
        return;
    for (const TiXmlElement *e = macro->FirstChildElement(); e; e = e->NextSiblingElement())
        events->append(readEvent(e));
}

void appendEvents(TiXmlElement *macro, const QList<macroEventInfo> &events)
{
    for (const macroEventInfo &ev : events) {
        // Made with new and handed to LinkEndChild, which takes ownership, so no copy of the item
        // is made.
        auto *item = new TiXmlElement("item");
        forEachEventAttribute(ev, [item](const char *name, const auto &field) {
            item->SetAttribute(name, xmlText::bounded(field));
        });
        macro->LinkEndChild(item);
    }
}

// Writes every colorInfoData field as an attribute of the same name, and readLightItem reads them
// back by these names.
void setLightAttributes(TiXmlElement *item, const colorInfoData &c)
{
    item->SetAttribute("ledKeyboardOrSide", c.ledKeyboardOrSide);
    item->SetAttribute("ledType", c.ledType);
    item->SetAttribute("ledBrightness", c.ledBrightness);
    item->SetAttribute("ledSpeed", c.ledSpeed);
    item->SetAttribute("ledModeR", c.ledModeR);
    item->SetAttribute("ledModeG", c.ledModeG);
    item->SetAttribute("ledModeB", c.ledModeB);
    item->SetAttribute("ledBgR", c.ledBgR);
    item->SetAttribute("ledBgG", c.ledBgG);
    item->SetAttribute("ledBgB", c.ledBgB);
    item->SetAttribute("ledDirection", c.ledDirection);
    item->SetAttribute("ledModeType", c.ledModeType);
    item->SetAttribute("ledOpenOrClose", c.ledOpenOrClose);
    item->SetAttribute("ledUpdate", c.ledUpdate);
}

// The index is written too, so updateDpiItem also renumbers the item it found.
void setDpiAttributes(TiXmlElement *item, const dpiItemInfo &dpi)
{
    item->SetAttribute("index", dpi.index);
    item->SetAttribute("selectStatus", dpi.selectStatus);
    item->SetAttribute("isXY", dpi.isXY);
    item->SetAttribute("dpiX", dpi.dpiX);
    item->SetAttribute("dpiY", dpi.dpiY);
    item->SetAttribute("dpiColorR", dpi.dpiColorR);
    item->SetAttribute("dpiColorG", dpi.dpiColorG);
    item->SetAttribute("dpiColorB", dpi.dpiColorB);
}

void appendCustomLightItem(TiXmlElement *customLed, const customLightKeyInfo &key)
{
    // A stack element: InsertEndChild adds a copy of it to customLed.
    TiXmlElement item("item");
    item.SetAttribute("keyCode", xmlText::bounded(key.keyCode));
    item.SetAttribute("codeName", xmlText::bounded(key.codeName));
    item.SetAttribute("indexX", key.indexX);
    item.SetAttribute("indexY", key.indexY);
    item.SetAttribute("colorR", key.colorR);
    item.SetAttribute("colorG", key.colorG);
    item.SetAttribute("colorB", key.colorB);
    item.SetAttribute("transparentNum", key.transparentNum);
    customLed->InsertEndChild(item);
}

void readCustomLightKeys(const TiXmlElement *customLed, QList<customLightKeyInfo> *list)
{
    // Each child becomes one entry whatever its tag, and absent attributes keep the struct's
    // defaults.
    if (!customLed || !list)
        return;
    for (const TiXmlElement *e = customLed->FirstChildElement(); e; e = e->NextSiblingElement()) {
        customLightKeyInfo key;
        readText(e, "keyCode", key.keyCode);
        readText(e, "codeName", key.codeName);
        readInt(e, "indexX", &key.indexX);
        readInt(e, "indexY", &key.indexY);
        readInt(e, "colorR", &key.colorR);
        readInt(e, "colorG", &key.colorG);
        readInt(e, "colorB", &key.colorB);
        readInt(e, "transparentNum", &key.transparentNum);
        list->append(key);
    }
}

struct IndexEntry
{
    std::string index;
    std::string name;
};

// (index, name) of every child of the root, first occurrence of an index wins.
std::vector<IndexEntry> indexEntries(TiXmlElement *root)
{
    std::vector<IndexEntry> entries;
    std::map<std::string, bool> seen;
    for (TiXmlElement *e = root ? root->FirstChildElement() : nullptr; e; e = e->NextSiblingElement()) {
        char index[64] = {};
        char name[64] = {};
        readText(e, "index", index);
        readText(e, "name", name);
        // emplace reports false for an index already seen, so later duplicates are dropped and the
        // first keeps its place. Children without an index all share the empty index, so only the
        // first of them is listed.
        if (seen.emplace(index, true).second)
            entries.push_back({index, name});
    }
    return entries;
}

xmlIndexList toIndexList(const std::vector<IndexEntry> &entries)
{
    xmlIndexList list;
    list.reserve(static_cast<int>(entries.size()));
    for (const IndexEntry &e : entries)
        list.append(qMakePair(QString::fromUtf8(e.index.c_str()), QString::fromUtf8(e.name.c_str())));
    return list;
}

// Largest element nesting in the text, counted the way the parser nests.
// Comments, declarations and quoted attribute values are skipped.
int nestingDepth(const char *p, const char *end)
{
    int depth = 0;
    int maxDepth = 0;
    // Example: "<a><b/><c></c></a>" gives 2. <a> makes the depth 1, <b/> counts 2 without staying,
    // <c> rises to 2, and </c> and </a> bring it back to 0.
    while (p < end) {
        if (*p != '<') {
            // Text between tags is skipped in one step.
            const void *next = std::memchr(p, '<', static_cast<size_t>(end - p));
            p = next ? static_cast<const char *>(next) : end;
            continue;
        }
        // Comments and CDATA sections are skipped up to their closing marks. An unclosed one ends
        // the scan.
        if (end - p >= 4 && std::memcmp(p, "<!--", 4) == 0) {
            static const char commentEnd[] = "-->";
            const char *close = std::search(p + 4, end, commentEnd, commentEnd + 3);
            p = close == end ? end : close + 3;
            continue;
        }
        if (end - p >= 9 && std::memcmp(p, "<![CDATA[", 9) == 0) {
            static const char cdataEnd[] = "]]>";
            const char *close = std::search(p + 9, end, cdataEnd, cdataEnd + 3);
            p = close == end ? end : close + 3;
            continue;
        }
        // Declarations, processing instructions and DOCTYPE are skipped to their first '>' and add
        // no depth.
        if (end - p >= 2 && (p[1] == '?' || p[1] == '!')) {
            const char *close = std::find(p + 2, end, '>');
            p = close == end ? end : close + 1;
            continue;
        }
        const bool closing = end - p >= 2 && p[1] == '/';
        ++p;
        char last = 0;
        while (p < end) {
            const char c = *p++;
            if (c == '"' || c == '\'') {
                // A quoted value is skipped in one step up to its closing quote.
                const void *close = std::memchr(p, c, static_cast<size_t>(end - p));
                p = close ? static_cast<const char *>(close) + 1 : end;
            } else if (c == '>') {
                break;
            }
            // last ends as the final character before '>' outside quotes (a quote counts as one),
            // so a '/' there marks a self-closing tag.
            last = c;
        }
        if (closing) {
            // A stray closing tag never drives the depth below zero.
            if (depth > 0)
                --depth;
        } else if (last != '/') {
            maxDepth = std::max(maxDepth, ++depth);
        } else {
            // A self-closing element counts one level deeper for its moment without staying open.
            maxDepth = std::max(maxDepth, depth + 1);
        }
    }
    return maxDepth;
}

// True when the bytes are well-formed UTF-8 (no stray continuation byte, no
// cut or overlong sequence, no surrogate, nothing above U+10FFFF). The parser
// steps over a lead byte's whole sequence without looking, so a lone lead
// byte before a closing quote would swallow the quote.
bool isUtf8(const char *s, size_t len, size_t *badAt = nullptr)
{
    const unsigned char *p = reinterpret_cast<const unsigned char *>(s);
    size_t i = 0;
    while (i < len) {
        // Runs of ASCII, the usual content, eight bytes at a time.
        while (len - i >= 8) {
            uint64_t word;
            std::memcpy(&word, p + i, 8);
            if (word & 0x8080808080808080ULL)
                break;
            i += 8;
        }
        if (i >= len)
            break;
        const unsigned char c = p[i];
        size_t n = 0;
        unsigned cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            n = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 3;
            cp = c & 0x07;
        } else {
            // Every refusal reports the offset of the lead byte, and repairedUtf8 keeps everything
            // before it.
            if (badAt)
                *badAt = i;
            return false;
        }
        // len - i <= n means fewer than n bytes follow the lead. Example: one byte before the end,
        // a three-byte lead (n = 2) has 2 <= 2, so it is cut short.
        if (len - i <= n) { // cut short
            if (badAt)
                *badAt = i;
            return false;
        }
        for (size_t k = 1; k <= n; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) {
                if (badAt)
                    *badAt = i;
                return false;
            }
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // Example: E0 80 80 decodes to 0 with n = 2, below 0x800, so it is refused as overlong. ED
        // A0 80 decodes to 0xD800, a surrogate, and is refused as well.
        if ((n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            if (badAt)
                *badAt = i;
            return false;
        }
        i += n + 1;
    }
    return true;
}

// The text with every byte that does not start a well-formed UTF-8 character
// replaced by U+FFFD.
std::string repairedUtf8(const char *s)
{
    std::string out;
    if (!s)
        return out;
    const size_t len = std::strlen(s);
    size_t i = 0;
    // Example: "a\xC3b" fails at 1 because 'b' is no continuation byte. That gives "a" and one
    // replacement mark, and the next round keeps "b".
    while (i < len) {
        size_t bad = len - i;
        if (isUtf8(s + i, len - i, &bad)) {
            out.append(s + i, len - i);
            break;
        }
        out.append(s + i, bad);
        out.append("\xEF\xBF\xBD");
        i += bad + 1;
        // The rest of a broken sequence is continuation bytes: one mark is enough.
        while (i < len && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
            ++i;
    }
    return out;
}

bool needsRepair(const char *s)
{
    // A null string needs nothing, as repairedUtf8 gives nothing for it.
    return s && !isUtf8(s, std::strlen(s));
}

// Replaces the bytes that are not UTF-8 in every name, value and text of the
// tree; returns how many strings changed.
int repairTree(TiXmlNode *node)
{
    int changed = 0;
    // The next sibling is taken first, because ReplaceChild puts a new node in place of a
    // declaration.
    for (TiXmlNode *n = node->FirstChild(); n;) {
        TiXmlNode *next = n->NextSibling();
        if (TiXmlDeclaration *decl = n->ToDeclaration()) {
            if (needsRepair(decl->Version()) || needsRepair(decl->Encoding()) || needsRepair(decl->Standalone())) {
                // The repaired parts go into a new declaration, and ReplaceChild inserts a copy of
                // it in the old one's place.
                TiXmlDeclaration fixed(repairedUtf8(decl->Version()).c_str(), repairedUtf8(decl->Encoding()).c_str(),
                                       repairedUtf8(decl->Standalone()).c_str());
                node->ReplaceChild(n, fixed);
                ++changed;
            }
            n = next;
            continue;
        }
        // Value is an element's tag name and the text of a text or comment node, so one check
        // covers both.
        if (needsRepair(n->Value())) {
            n->SetValue(repairedUtf8(n->Value()).c_str());
            ++changed;
        }
        if (TiXmlElement *e = n->ToElement()) {
            for (TiXmlAttribute *a = e->FirstAttribute(); a; a = a->Next()) {
                if (needsRepair(a->Name())) {
                    a->SetName(repairedUtf8(a->Name()).c_str());
                    ++changed;
                }
                if (needsRepair(a->Value())) {
                    a->SetValue(repairedUtf8(a->Value()).c_str());
                    ++changed;
                }
            }
        }
        // Children are repaired after their parent's own texts, and their counts are added in.
        changed += repairTree(n);
        n = next;
    }
    return changed;
}

// A declaration whose values hold a quote, '&', '<', '>' or a control
// character is printed as it stands and would swallow or break what follows
// it (a lone UTF-8 lead byte in a file makes the parser read past the closing
// quote), also one that stands inside an element: every such declaration is
// replaced by the store's own. Returns whether one was.
bool mendDeclaration(TiXmlNode *parent)
{
    bool mended = false;
    for (TiXmlNode *n = parent->FirstChild(); n; n = n->NextSibling()) {
        const TiXmlDeclaration *decl = n->ToDeclaration();
        if (!decl) {
            // Only elements can hold further nodes, so only they are searched.
            if (n->ToElement())
                mended = mendDeclaration(n) || mended;
            continue;
        }
        if (xmlReadBack::isPlainDeclarationValue(decl->Version())
            && xmlReadBack::isPlainDeclarationValue(decl->Encoding())
            && xmlReadBack::isPlainDeclarationValue(decl->Standalone()))
            continue;
        // ReplaceChild returns the inserted node, or null when it fails, which ends the loop with
        // what was mended so far.
        TiXmlNode *fixed = parent->ReplaceChild(n, TiXmlDeclaration("1.0", "UTF-8", ""));
        if (!fixed)
            break;
        // The walk continues from the new node so that NextSibling still follows the parent's
        // list.
        n = fixed;
        mended = true;
    }
    return mended;
}

void logSaveFailed(const char *path, const QString &error)
{
    // Every failed write, direct or in the background, is logged through this one line.
    storeLog(QStringLiteral("XML store: saving %1 failed (%2); the file keeps its previous content")
                 .arg(QFile::decodeName(path), error));
}

// sizeHint: about the size of the printed bytes (the file's last size), so
// that the buffer is allocated once.
void printDocument(const TiXmlDocument &doc, bool bom, std::string *out, size_t sizeHint = 0)
{
    out->clear();
    // Example: an 80000-byte file reserves 80000 + 10000 + 4096 bytes, so a document that grew by
    // up to an eighth, plus 4 KiB, prints without reallocating.
    out->reserve(sizeHint + sizeHint / 8 + 4096);
    // The mark is written only when the file had one, so a save keeps the file's first bytes as
    // they were.
    if (bom)
        out->append("\xEF\xBB\xBF");
    xmlPrintDocument(doc, out);
}

} // namespace

// The store's shared state. The cache, the batches and the write bookkeeping are used under mutex,
// while results passes from the writer's thread under resultsMutex.
struct xmlInterface::Private
{
    // Missing: no regular file. NoRoot: empty, or without a root element. Corrupt: present but
    // unopenable, too large or unparsable. Ok: a parsed root. root() gives an element for Ok only.
    enum State { Missing, NoRoot, Corrupt, Ok };

    struct Entry
    {
        // Shared, so the copy of an Entry that load returns edits the very tree the cache holds. A
        // writer's edit is in the cache before save runs, which is why a refused or failed save
        // erases the entry.
        std::shared_ptr<TiXmlDocument> doc;
        bool bom = false;
        State state = Missing;
        // Corrupt because it could not be opened, not because of what it holds.
        bool openFailed = false;
        FileStamp stamp;
        // remember compares it to evict the least recently used entry.
        unsigned long long lastUse = 0;
        // What the file at `stamp` holds, as a hash of its bytes, so that a
        // save that would write the same bytes again can be skipped.
        bool diskHashKnown = false;
        // prepare trusts it only while the file's stamp is unchanged and the sizes agree.
        size_t diskHash = 0;
    };

    // A batch of writes to one path: nesting depth, and whether a writer
    // changed the cached document since the batch began.
    struct Batch
    {
        // Nested beginBatch calls raise it, and only the end that brings it to zero saves.
        int depth = 0;
        // Set by save. A batch that changed nothing ends without a write.
        bool dirty = false;
    };

    // A std::mutex, which ThreadSanitizer sees (Debian's Qt is not instrumented).
    std::mutex mutex;
    // Keyed by the path as given, so two spellings of one file make two entries.
    std::unordered_map<std::string, Entry> cache;
    std::unordered_map<std::string, Batch> batches;
    // Raised on each use. The entry with the smallest lastUse is evicted first.
    unsigned long long useCounter = 0;
    // Counts the changes writers made to cached documents (and the failed
    // writes that dropped them): a draft is taken in only while it stands.
    unsigned long long changes = 0;
    // The printed bytes of the last save: the next save prints into the same
    // memory instead of allocating the file's size again.
    std::string printBuffer;
    // Files written (or given up) since the store's lock was taken; they are
    // announced once the lock is released.
    std::vector<std::string> savedPaths;
    // How a background write ended, handed from the writer's thread.
    struct WriteResult
    {
        std::string path;
        bool ok = false;
        QString error;
        // The file could be stat'ed after the write, so stamp and hash describe the version that
        // landed.
        bool stamped = false;
        FileStamp stamp;
        size_t hash = 0;
        // A QPointer, so done is not posted when the context object was destroyed meanwhile.
        QPointer<QObject> context;
        WriteDone done;
    };
    // The store itself. queueBytes posts takeWriteResults to it.
    xmlInterface *q = nullptr;
    // Background writes queued by this store whose outcome was not taken in
    // yet, per path. While a path has one, its cached document is what the
    // file will hold: readers are served from it (or wait for the write).
    std::unordered_map<std::string, int> queuedWrites;
    // Guards results only, so the writer's thread never waits for the store's main mutex.
    std::mutex resultsMutex;
    std::vector<WriteResult> results;
    // Lets reap return without taking resultsMutex when no write has ended.
    std::atomic<bool> resultsWaiting{false};
    // Background writes that ended and were not announced yet. They are
    // announced only by takeWriteResults and flushWrites, never from inside
    // another operation of the store (a reader that took the outcome in may
    // run inside a receiver of sigFileSaved).
    std::vector<std::pair<std::string, bool>> writesToAnnounce;
    // The path of a look-up in a batch, kept from one reader to the next: a
    // page's readers in a batch then look their document up without
    // allocating the path again for each of them.
    std::string pinnedKey;

    // The document at the path, from the cache while the file is unchanged.
    Entry load(const char *path);
    // Parses a file's bytes into entry (doc, bom, state); false with the
    // problem when they are not a document the store can use.
    static bool parseText(const std::string &text, Entry *entry, QString *problem);
    // The root element, or null when the file is missing, empty or unparsable;
    // a writer's refusal to touch an unparsable file is logged.
    TiXmlElement *root(const char *path, Entry *entry, const char *writer = nullptr);
    // Prints the document and replaces the file through a temporary file;
    // inside a batch of the path it only keeps the changed document cached.
    bool save(const char *path, const Entry &entry);
    // The write itself, skipped when the file already holds the same bytes.
    bool saveNow(const char *path, const Entry &entry);
    // Prints the document into bytes and vouches that they read back; false
    // (logged, the cached document dropped) when they must not be saved.
    // *same: the file already holds exactly these bytes; *hash is theirs
    // when *hashKnown.
    bool prepare(const char *path, const Entry &entry, std::string &bytes, bool *same, size_t *hash,
                 bool *hashKnown);
    // Repairs what would not read back in the printed bytes of doc (texts
    // that are not UTF-8, the declaration), printing them again, and vouches
    // that they read back; false (logged) when they must not be saved.
    // *repaired: the document and its bytes were changed.
    static bool repairAndCheck(const QString &fileName, TiXmlDocument *doc, bool bom, std::string &bytes,
                               bool *repaired);
    // As saveNow, but the bytes go to the writer's thread; done(ok) is later
    // posted to context. False at once when nothing could be queued.
    bool saveQueued(const char *path, const Entry &entry, QObject *context, WriteDone done);
    // Hands bytes printed from entry to the writer's thread; entry is the
    // path's document until the write ends. done(ok) is later posted to context.
    void queueBytes(const char *path, const Entry &entry, std::string &&bytes, QObject *context, WriteDone done);
    // Returns once the path's queued writes (any store's) ended, this
    // store's outcome taken in.
    void waitForWrites(const char *path);
    // Takes in the outcome of the background writes that ended.
    void reap();
    // Queues done to run on the context's thread. Nothing is posted when either is null.
    static void postDone(QObject *context, const WriteDone &done, bool ok, const QString &error = QString());
    // The cached document of a path inside a batch, whatever the file on disk
    // does meanwhile; null outside a batch or when nothing is cached.
    const Entry *pinned(const char *path);
    // Stores entry as the most recent use of path, then evicts down to the limits.
    void remember(const std::string &path, const Entry &entry);
    // A deep copy of the keyed element of the file, or null.
    std::unique_ptr<TiXmlElement> cloneKeyed(const char *path, const char *key);
    // Appends the copy to the target's root and saves the target.
    bool appendCopy(const char *targetPath, std::unique_ptr<TiXmlElement> copy, const char *writer);
    // Removes, in the keyed element's section, the child whose attribute has
    // the value (if there is one) and saves; false without the keyed element.
    bool removeKeyedItem(const char *path, const char *key, const char *section, const char *attribute,
                         const char *value, const char *writer);
};

bool xmlInterface::Private::parseText(const std::string &text, Entry *entry, QString *problem)
{
    size_t start = 0;
    entry->bom = false;
    // A UTF-8 byte order mark is dropped before parsing and remembered in bom, so the save writes
    // it back.
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF
        && static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF) {
        entry->bom = true;
        start = 3;
    }
    // Line ends CR LF and CR become LF, as the parser expects. Room is kept
    // for the NULs appended before parsing.
    std::string body;
    // Line-end conversion never makes the body longer than the text, so one reservation serves the
    // whole copy.
    body.reserve(text.size() - start + kParsePadding);
    // Bytes before the first CR go in one append, and only the rest goes byte by byte. With no CR,
    // firstCr is the text's size and the whole body is one append.
    const size_t firstCr = std::min(text.find('\r', start), text.size());
    body.append(text, start, firstCr - start);
    for (size_t i = firstCr; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            body.push_back('\n');
            // Example: "a\r\nb\rc" becomes "a\nb\nc".
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            body.push_back(c);
        }
    }
    // NULs are refused first, because the parser reads a C string and would stop at the first one.
    if (body.find('\0') != std::string::npos) {
        *problem = QStringLiteral("it holds NUL bytes");
    } else if (body.find_first_not_of(" \t\n") == std::string::npos) {
        // Text of blanks only reads as NoRoot rather than as a parse error, so an empty file is
        // not called corrupt.
        entry->state = NoRoot; // empty file
    } else if (nestingDepth(body.data(), body.data() + body.size()) > kMaxDepth) {
        *problem = QStringLiteral("its elements nest deeper than %1 levels").arg(kMaxDepth);
    } else {
        // The parser steps over a UTF-8 lead byte's whole length without
        // looking: a lead byte just before the end would take it past the
        // terminating NUL. Enough NULs behind the text stop it there.
        body.append(kParsePadding, '\0');
        auto doc = std::make_shared<TiXmlDocument>();
        // Parsed as UTF-8 whatever the declaration says, as the UTF-8 checks around this assume.
        doc->Parse(body.c_str(), nullptr, TIXML_ENCODING_UTF8);
        if (doc->Error()) {
            *problem = QStringLiteral("%1 (line %2, column %3)")
                           .arg(QString::fromUtf8(doc->ErrorDesc()))
                           .arg(doc->ErrorRow())
                           .arg(doc->ErrorCol());
        } else {
            entry->doc = doc;
            // A document with no error but no root element (only a declaration or comments) is
            // NoRoot.
            entry->state = doc->RootElement() ? Ok : NoRoot;
        }
    }
    // The result rests on problem being empty, so every caller passes it in empty.
    return problem->isEmpty();
}

xmlInterface::Private::Entry xmlInterface::Private::load(const char *path)
{
    // Inside a batch the cached document is returned even if the file changed on disk, so the
    // batch's edits are not lost.
    if (const Entry *kept = pinned(path))
        return *kept;
    // Outcomes of ended background writes are taken in first, so queuedWrites below is current.
    reap();
    // While this store's write of the path is queued, the cached document already holds what the
    // file will hold, so it is served without waiting.
    if (path && !queuedWrites.empty() && queuedWrites.count(path)) {
        auto it = cache.find(path);
        if (it != cache.end()) {
            it->second.lastUse = ++useCounter;
            return it->second;
        }
    }
    // The file as it is once its queued writes (this store's or another's) landed.
    waitForWrites(path);
    Entry entry;
    FileStamp stamp;
    // No regular file: any cached entry is dropped and a Missing entry is returned.
    if (!statFile(path, &stamp)) {
        if (path)
            cache.erase(path);
        return entry;
    }
    // Built once, after the early returns, for the look-up and for remember.
    const std::string key(path);
    auto it = cache.find(key);
    // An unchanged stamp means the cached parse still stands, and the file is not read again.
    if (it != cache.end() && it->second.stamp == stamp) {
        it->second.lastUse = ++useCounter;
        return it->second;
    }

    entry.stamp = stamp;
    QString problem;
    std::string text;
    // A file over the limit is not read at all. It becomes Corrupt, is logged and is cached, so it
    // is not looked at again until its stamp changes.
    if (stamp.size > kMaxFileSize) {
        problem = QStringLiteral("it is larger than %1 bytes").arg(kMaxFileSize);
    } else {
        // Plain system calls: no stream buffer is allocated for a read that
        // goes straight into the text.
        const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
        // Before anything is read, a failed open is recorded as Corrupt with openFailed set.
        if (fd < 0) {
            // It is there but cannot be read: never treated as missing, so
            // nothing writes a new file over it. Not cached, it may come back.
            const int err = errno;
            storeLog(QStringLiteral("XML store: %1 cannot be opened: %2; it is left as it is")
                         .arg(QFile::decodeName(path), QString::fromLocal8Bit(std::strerror(err))));
            // Erased so that a parse of an earlier version is not served.
            cache.erase(key);
            entry.state = Corrupt;
            entry.openFailed = true;
            return entry;
        }
        // One byte more than the size seen, to notice a file that grew.
        text.resize(static_cast<size_t>(stamp.size) + 1);
        // got counts the bytes read. The loop ends at end of file, on an error, or with the buffer
        // full.
        size_t got = 0;
        while (got < text.size()) {
            const ssize_t n = ::read(fd, &text[got], text.size() - got);
            // A read cut off by a signal is tried again.
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += static_cast<size_t>(n);
        }
        // The file read, as it stands after the read: another program that
        // rewrote it in place changed its size or times, and one that renamed
        // another file over the path gave the path another inode before the
        // open or changed this one's link count, and so its time of change.
        struct stat st;
        FileStamp after;
        // Stamped from the open descriptor, so it describes the very file that was read.
        const bool stamped = ::fstat(fd, &st) == 0 && stampOf(st, &after);
        ::close(fd);
        // Example: a file stat'ed at 100 bytes that grew to 150 fills all 101 bytes, so extra is
        // true. One that shrank to 80 gives got 80, not the 100 expected.
        const bool extra = got > static_cast<size_t>(stamp.size);
        text.resize(got);
        // Another program was rewriting the file while it was read: what was
        // read may be a mix of two versions, so it is not used.
        if (extra || got != static_cast<size_t>(stamp.size) || !stamped || !(after == stamp)) {
            storeLog(QStringLiteral("XML store: %1 changed while it was read; read as missing this time")
                         .arg(QFile::decodeName(path)));
            // Nothing is cached, so the next load stats and reads the file afresh.
            cache.erase(key);
            return Entry();
        }
    }

    if (problem.isEmpty())
        parseText(text, &entry, &problem);
    // The hash is of the raw bytes as read, mark and CRs included, which is what prepare compares
    // the printed bytes with.
    entry.diskHash = std::hash<std::string>()(text);
    entry.diskHashKnown = true;
    if (!problem.isEmpty()) {
        entry.state = Corrupt;
        // A Corrupt entry keeps no tree, so root() gives null and no writer edits it.
        entry.doc.reset();
        storeLog(QStringLiteral("XML store: %1 cannot be read: %2; it is left as it is")
                     .arg(QFile::decodeName(path), problem));
    }
    // Cached even when Corrupt, so a broken file is parsed and logged once per version, not on
    // every access.
    remember(key, entry);
    return entry;
}

void xmlInterface::Private::remember(const std::string &path, const Entry &entry)
{
    Entry &slot = cache[path];
    // A copy of entry is stored. Its doc pointer is shared with the caller's.
    slot = entry;
    slot.lastUse = ++useCounter;
    // Only entries with a tree count, each by its file's size on disk rather than by the memory of
    // the parse.
    auto cachedBytes = [this] {
        long long bytes = 0;
        for (const auto &kept : cache)
            if (kept.second.doc)
                bytes += std::max<long long>(kept.second.stamp.size, 0);
        return bytes;
    };
    // Example: with 9 entries, the one with the smallest lastUse outside batches and queued writes
    // goes. When every entry is exempt, the loop stops with the cache over its limits.
    while (cache.size() > kMaxCachedDocuments || cachedBytes() > kMaxCachedFileBytes) {
        auto oldest = cache.end();
        for (auto it = cache.begin(); it != cache.end(); ++it) {
            if (batches.count(it->first) || (!queuedWrites.empty() && queuedWrites.count(it->first)))
                continue;   // a batch's document stays until its save, a queued one until written
            if (oldest == cache.end() || it->second.lastUse < oldest->second.lastUse)
                oldest = it;
        }
        if (oldest == cache.end())
            break;
        cache.erase(oldest);
    }
}

TiXmlElement *xmlInterface::Private::root(const char *path, Entry *entry, const char *writer)
{
    *entry = load(path);
    // Only a named writer logs the refusal. Readers pass no writer and get null without a log
    // line.
    if (entry->state == Corrupt && writer)
        storeLog(QStringLiteral("XML store: %1 not applied, %2 cannot be parsed")
                     .arg(QString::fromLatin1(writer), QFile::decodeName(path)));
    return entry->state == Ok ? entry->doc->RootElement() : nullptr;
}

const xmlInterface::Private::Entry *xmlInterface::Private::pinned(const char *path)
{
    // Most look-ups happen outside batches and return here without touching pinnedKey.
    if (!path || batches.empty())
        return nullptr;
    // assign reuses pinnedKey's memory, so no string is allocated for each look-up.
    pinnedKey.assign(path);
    if (!batches.count(pinnedKey))
        return nullptr;
    auto it = cache.find(pinnedKey);
    // The pointer is into cache and holds only until the cache next changes.
    return it == cache.end() ? nullptr : &it->second;
}

bool xmlInterface::Private::save(const char *path, const Entry &entry)
{
    // Counted even when the save fails, so a draft taken before this edit is no longer taken in.
    ++changes;
    auto batch = path ? batches.find(path) : batches.end();
    if (batch == batches.end())
        return saveNow(path, entry);
    // Inside a batch nothing is written. The edited entry replaces the cached one, and the batch's
    // end saves it.
    batch->second.dirty = true;
    Entry &slot = cache[path];
    const unsigned long long lastUse = slot.lastUse;
    slot = entry;
    slot.lastUse = lastUse;
    return true;
}

bool xmlInterface::Private::repairAndCheck(const QString &fileName, TiXmlDocument *doc, bool bom, std::string &bytes,
                                           bool *repairedOut)
{
    // Bytes that are not UTF-8 (they can come in with a file another program
    // wrote) would print as a file the parser cannot read: they are replaced.
    bool repaired = false;
    // The printed bytes are checked as a whole, and only when they fail is the tree walked and
    // printed again.
    if (!isUtf8(bytes.data(), bytes.size())) {
        // Repair changes the tree itself, so the caller's document (for a save, the one shared
        // with the cache) carries the replaced texts too.
        const int count = repairTree(doc);
        // The old print's size is the hint for the new print.
        printDocument(*doc, bom, &bytes, bytes.size());
        repaired = true;
        storeLog(QStringLiteral("XML store: %1: %2 texts held bytes that are not UTF-8; they are saved as U+FFFD")
                     .arg(fileName)
                     .arg(count));
    }
    if (mendDeclaration(doc)) {
        printDocument(*doc, bom, &bytes, bytes.size());
        repaired = true;
        storeLog(QStringLiteral("XML store: %1: its XML declaration would not read back; it is saved as version 1.0, UTF-8")
                     .arg(fileName));
    }
    *repairedOut = repaired;
    // Never save what cannot be read back. The usual document is told sound
    // by a walk of its tree; one the walk cannot vouch for, or one whose
    // repair may have made two names alike, is parsed again from its bytes.
    QString problem;
    xmlReadBack::Verdict verdict =
        xmlReadBack::check(*doc, bytes, kMaxDepth, static_cast<size_t>(kMaxFileSize), &problem);
    if (verdict == xmlReadBack::Verdict::Reads && repaired)
        verdict = xmlReadBack::Verdict::Unsure;
    if (verdict == xmlReadBack::Verdict::Unsure) {
        Entry check;
        problem.clear();
        // Example: bytes that parse but hold only a declaration give NoRoot, so they are refused
        // and logged as "no root element".
        verdict = parseText(bytes, &check, &problem) && check.state == Ok ? xmlReadBack::Verdict::Reads
                                                                          : xmlReadBack::Verdict::Refused;
    }
    if (verdict != xmlReadBack::Verdict::Reads) {
        storeLog(QStringLiteral("XML store: saving %1 refused, the printed document would not read back: %2")
                     .arg(fileName, problem.isEmpty() ? QStringLiteral("no root element") : problem));
        return false;
    }
    return true;
}

bool xmlInterface::Private::prepare(const char *path, const Entry &entry, std::string &bytes, bool *same,
                                    size_t *hashOut, bool *hashKnownOut)
{
    const QString fileName = QFile::decodeName(path);
    *same = false;
    // A buffer far larger than this file (one big file saved once) is let go.
    if (bytes.capacity() > kMaxKeptPrintBuffer && bytes.capacity() / 4 > static_cast<size_t>(std::max<off_t>(entry.stamp.size, 0)))
        std::string().swap(bytes);
    // With a 20 MB buffer left from one big save and a 1 MB file, the buffer was freed just above
    // (20 MB > 8 MB and 5 MB > 1 MB), and printing reserves anew from the file's last size.
    printDocument(*entry.doc, entry.bom, &bytes, static_cast<size_t>(std::max<off_t>(entry.stamp.size, 0)));
    // The file still holds exactly these bytes: nothing to write.
    FileStamp onDisk;
    // The hash outputs are set on every path through here, so callers may read them even after a
    // refusal.
    bool &hashKnown = *hashKnownOut;
    size_t &hash = *hashOut;
    hashKnown = false;
    hash = 0;
    // Hashing is worth it only while the file is still the one loaded and its size equals the
    // print's. Otherwise the bytes differ or the stored hash is out of date.
    if (entry.diskHashKnown && statFile(path, &onDisk) && onDisk == entry.stamp
        && onDisk.size == static_cast<off_t>(bytes.size())) {
        hash = std::hash<std::string>()(bytes);
        hashKnown = true;
    }
    // Equal hashes are taken as equal bytes, and the write is skipped.
    if (hashKnown && entry.diskHash == hash) {
        *same = true;
        return true;
    }
    bool repaired = false;
    const bool reads = repairAndCheck(fileName, entry.doc.get(), entry.bom, bytes, &repaired);
    // Repaired bytes differ from the bytes that were hashed, so the hash is not passed on.
    if (repaired)
        hashKnown = false;
    if (!reads) {
        // The refused tree was edited in the document the cache shares, so the entry is dropped
        // and the next load reads the file.
        cache.erase(path);
        return false;
    }
    return true;
}

bool xmlInterface::Private::saveNow(const char *path, const Entry &entry)
{
    // Recorded before any outcome, so storeLock announces the path even when the save is refused
    // or fails, and receivers read the file again.
    savedPaths.emplace_back(path);
    // A write of this path still queued lands first.
    waitForWrites(path);
    // Prints into the kept buffer, whose bytes are used only within this call.
    std::string &bytes = printBuffer;
    bool same = false;
    bool hashKnown = false;
    size_t hash = 0;
    if (!prepare(path, entry, bytes, &same, &hash, &hashKnown))
        return false;
    if (same) {
        // Nothing is written, but the edited entry is stored and its cache use refreshed.
        remember(path, entry);
        return true;
    }

    QString error;
    if (!SafeFile::writeFile(path, bytes.data(), bytes.size(), &error)) {
        logSaveFailed(path, error);
        // The edited tree never reached the file, so the entry is dropped and readers see the file
        // as it is.
        cache.erase(path);
        return false;
    }
    Entry saved = entry;
    // A hash from prepare is reused. Otherwise the written bytes are hashed now, so the next save
    // can compare.
    saved.diskHash = hashKnown ? hash : std::hash<std::string>()(bytes);
    saved.diskHashKnown = true;
    // The new stamp is taken after the rename. Without one, the entry is dropped and the next load
    // reads the file.
    if (statFile(path, &saved.stamp))
        remember(path, saved);
    else
        cache.erase(path);
    return true;
}

void xmlInterface::Private::postDone(QObject *context, const WriteDone &done, bool ok, const QString &error)
{
    // done runs later on the context's thread through its event loop, never inside the caller.
    if (context && done)
        QMetaObject::invokeMethod(context, [done, ok, error] { done(ok, error); }, Qt::QueuedConnection);
}

bool xmlInterface::Private::saveQueued(const char *path, const Entry &entry, QObject *context,
                                       WriteDone done)
{
    // Recorded at once, as in saveNow. The write's own outcome is announced later through
    // sigFileWritten.
    savedPaths.emplace_back(path);
    std::string &bytes = printBuffer;
    bool same = false;
    bool hashKnown = false;
    size_t hash = 0;
    if (!prepare(path, entry, bytes, &same, &hash, &hashKnown))
        return false;
    if (same) {
        remember(path, entry);
        // An unchanged file still gets its done posted, as a finished write would, so the caller
        // hears back the same way.
        postDone(context, done, true);
        return true;
    }
    std::string out;
    // The printed bytes move to the queue and leave printBuffer empty, so the next save grows a
    // buffer again.
    out.swap(bytes);
    queueBytes(path, entry, std::move(out), context, std::move(done));
    return true;
}

void xmlInterface::Private::queueBytes(const char *path, const Entry &entry, std::string &&out, QObject *context,
                                       WriteDone done)
{
    const std::string key(path);
    // Until the write ends, the cached document is the file's content to be.
    ++queuedWrites[key];
    Entry queued = entry;
    // The file does not hold these bytes yet, so no hash can vouch for it. reap sets one once the
    // write lands.
    queued.diskHashKnown = false;
    remember(key, queued);

    // QPointer notices if the context is destroyed before the write ends.
    QPointer<QObject> guard(context);
    xmlInterface *store = q;
    // The callback runs on the writer's thread. It only fills a WriteResult, appends it under
    // resultsMutex and posts takeWriteResults to the store's thread, so the cache is touched only
    // there, under the store's lock.
    SafeFile::WriteQueue::instance().write(
        key, std::move(out),
        [this, store, key, guard, done](bool ok, const QString &error, const std::string &written) {
            WriteResult r;
            r.path = key;
            r.ok = ok;
            r.error = error;
            r.context = guard;
            r.done = done;
            if (ok) {
                r.hash = std::hash<std::string>()(written);
                // Stamped on the writer's thread just after the write, for reap to record in the
                // cached entry.
                r.stamped = statFile(key.c_str(), &r.stamp);
            }
            {
                std::lock_guard<std::mutex> lock(resultsMutex);
                results.push_back(std::move(r));
                resultsWaiting.store(true);
            }
            QMetaObject::invokeMethod(store, [store] { store->takeWriteResults(); }, Qt::QueuedConnection);
        });
}

void xmlInterface::Private::waitForWrites(const char *path)
{
    if (!path)
        return;
    SafeFile::WriteQueue::instance().waitFor(path);
    // Only a path this store queued has an outcome to take in.
    if (!queuedWrites.empty() && queuedWrites.count(path))
        reap();
}

void xmlInterface::Private::reap()
{
    if (!resultsWaiting.load())
        return;
    std::vector<WriteResult> ended;
    {
        std::lock_guard<std::mutex> lock(resultsMutex);
        ended.swap(results);
        resultsWaiting.store(false);
    }
    for (WriteResult &r : ended) {
        auto queued = queuedWrites.find(r.path);
        // Example: with two writes of one path queued, the first outcome lowers the count to 1 and
        // is not last. The second brings it to 0, erases the count and is last.
        const bool last = queued == queuedWrites.end() || --queued->second <= 0;
        if (last && queued != queuedWrites.end())
            queuedWrites.erase(queued);
        if (!r.ok) {
            // A failure counts as a change, so a draft taken from a document that included the
            // lost edits is not taken in.
            ++changes;
            logSaveFailed(r.path.c_str(), r.error);
            // Readers see the file as it is again (a later queued write
            // still carries these changes).
            if (last)
                cache.erase(r.path);
        } else if (last) {
            auto cached = cache.find(r.path);
            // Only the last outcome records the file's stamp. An earlier one would describe a
            // version the cached document has already moved past.
            if (cached != cache.end() && r.stamped) {
                cached->second.stamp = r.stamp;
                cached->second.diskHash = r.hash;
                cached->second.diskHashKnown = true;
            } else if (cached != cache.end()) {
                // Without a stamp the file's version is unknown, so the entry goes and the next
                // load reads the file.
                cache.erase(cached);
            }
        }
        writesToAnnounce.emplace_back(r.path, r.ok);
        // done is posted, not called, so it never runs under the store's lock.
        postDone(r.context.data(), r.done, r.ok, r.error);
    }
}

// ---------------------------------------------------------------------------

xmlInterface::xmlInterface()
    : QObject(nullptr)
    , d(new Private)
{
    // The back pointer that queueBytes uses to post outcomes to this object.
    d->q = this;
    // Saves still on their way are on disk before the program ends.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &xmlInterface::flushWrites);
}

xmlInterface::~xmlInterface()
{
    // Waits for the store's queued writes and announces their outcome before the object goes.
    flushWrites();
}

void xmlInterface::setLogHandler(LogHandler handler)
{
    g_logHandler.store(handler);
}

void xmlInterface::clearCache()
{
    // Only the cache goes. Batches and queued-write counts stay, and a batch's next look-up reads
    // its file afresh.
    std::lock_guard<std::mutex> lock(d->mutex);
    d->cache.clear();
}

// The store's lock for one operation; files it saved are announced
// (sigFileSaved) after it is released, so that receivers may call the store.
class xmlInterface::storeLock
{
public:
    // Held for the whole operation, so a public method and every Private call under it see one
    // cache.
    explicit storeLock(xmlInterface *store) : m_store(store) { m_store->d->mutex.lock(); }
    ~storeLock()
    {
        // The saved list is taken while still locked, and signals go out after the unlock, so a
        // receiver can call the store without deadlocking on the non-recursive mutex.
        std::vector<std::string> saved;
        saved.swap(m_store->d->savedPaths);
        m_store->d->mutex.unlock();
        for (const std::string &path : saved)
            emit m_store->sigFileSaved(QByteArray::fromStdString(path));
    }
    storeLock(const storeLock &) = delete;
    storeLock &operator=(const storeLock &) = delete;

private:
    xmlInterface *m_store;
};

// Every public operation opens with this. Its fixed variable name allows one per scope.
#define STORE_LOCK storeLock storeLockGuard(this)

void xmlInterface::flushWrites()
{
    {
        STORE_LOCK;
        // Paths are copied first: waitForWrites calls reap, which erases from queuedWrites, the
        // map the loop would be walking.
        std::vector<std::string> paths;
        for (const auto &queued : d->queuedWrites)
            paths.push_back(queued.first);
        for (const std::string &path : paths)
            d->waitForWrites(path.c_str());
    }
    // Called after the lock block ends, because takeWriteResults takes the lock itself before it
    // emits.
    takeWriteResults();
}

void xmlInterface::takeWriteResults()
{
    std::vector<std::pair<std::string, bool>> ended;
    {
        STORE_LOCK;
        d->reap();
        ended.swap(d->writesToAnnounce);
    }
    for (const auto &w : ended) {
        const QByteArray path = QByteArray::fromStdString(w.first);
        // A failed write dropped what readers saw of the save.
        if (!w.second)
            emit sigFileSaved(path);
        // Emitted once for each ended write, in the order reap took them in.
        emit sigFileWritten(path, w.second);
    }
}

// ---- Batched writes ----

void xmlInterface::beginBatch(const char *path)
{
    if (!path)
        return;
    STORE_LOCK;
    auto it = d->batches.find(path);
    if (it != d->batches.end()) {
        // A nested begin only counts. The document stays as the outer begin loaded it.
        ++it->second.depth;
        return;
    }
    // The document the batch edits is the file as it is now: loaded before
    // the batch exists, since inside it the cached document is kept whatever
    // the file holds (another writer may have changed it since it was cached).
    d->load(path);
    // Example: begin, begin, two writers, end, end. The depth goes 1, 2, 1, 0, and only the last
    // end writes, once, with both edits.
    Private::Batch &b = d->batches[path];
    b.depth = 1;
    b.dirty = false;
}

bool xmlInterface::endBatch(const char *path)
{
    if (!path)
        return false;
    STORE_LOCK;
    auto it = d->batches.find(path);
    // Ending a batch that was never begun, or has already ended, reports false.
    if (it == d->batches.end())
        return false;
    if (--it->second.depth > 0)
        return true;
    const bool dirty = it->second.dirty;
    // Erased before saving, so the entry is no longer pinned or exempt from eviction once written.
    d->batches.erase(it);
    if (!dirty)
        return true;
    auto cached = d->cache.find(path);
    // No cached document is left (cleared or dropped meanwhile), so there is nothing to write and
    // false is returned.
    if (cached == d->cache.end() || !cached->second.doc)
        return false;
    // A copy, since saveNow's remember overwrites the cached entry that a reference would point
    // at.
    const Private::Entry entry = cached->second;
    return d->saveNow(path, entry);
}

bool xmlInterface::endBatchInBackground(const char *path, QObject *context, std::function<void(bool)> done)
{
    // An empty function becomes an empty WriteDone, so postDone sees no callback rather than a
    // wrapper around nothing.
    if (!done)
        return endBatchInBackground(path, context, WriteDone());
    return endBatchInBackground(path, context, [done](bool saved, const QString &) { done(saved); });
}

bool xmlInterface::endBatchInBackground(const char *path, QObject *context, WriteDone done)
{
    if (!path)
        return false;
    STORE_LOCK;
    auto it = d->batches.find(path);
    if (it == d->batches.end())
        return false;
    // A nested end reports success at once through done, since the write belongs to the outer end.
    if (--it->second.depth > 0) {
        Private::postDone(context, done, true);
        return true;
    }
    const bool dirty = it->second.dirty;
    d->batches.erase(it);
    if (!dirty) {
        Private::postDone(context, done, true);
        return true;
    }
    auto cached = d->cache.find(path);
    // As in endBatch, no document is left. Nothing is queued, and done is not called.
    if (cached == d->cache.end() || !cached->second.doc)
        return false;
    const Private::Entry entry = cached->second;
    return d->saveQueued(path, entry, context, std::move(done));
}

// ---- A macro added away from the GUI thread ----

class xmlInterface::macroDraft
{
public:
    std::shared_ptr<TiXmlDocument> doc;
    bool bom = false;
    FileStamp stamp;
    // The store's change count when the draft was taken. Any change since then makes the commit
    // refuse it.
    unsigned long long changes = 0;
    // The printed and checked bytes, handed to the writer's thread on commit.
    std::string bytes;
};

std::shared_ptr<xmlInterface::macroDraft> xmlInterface::draftWithMacro(const char *path, const char *index,
                                                                       const char *name,
                                                                       const QList<macroEventInfo> &events)
{
    // Only copying the document runs under the store's lock. The edit, the print and the check
    // below run unlocked on the calling thread.
    auto draft = std::make_shared<macroDraft>();
    {
        STORE_LOCK;
        Private::Entry e;
        if (!d->root(path, &e, "draftWithMacro"))
            return nullptr;
        // A deep copy, so the draft never touches the cached tree.
        draft->doc = std::make_shared<TiXmlDocument>(*e.doc);
        draft->bom = e.bom;
        draft->stamp = e.stamp;
        draft->changes = d->changes;
    }
    TiXmlElement *root = draft->doc->RootElement();
    if (!root)
        return nullptr;
    auto *macro = new TiXmlElement("macro");
    macro->SetAttribute("index", orEmpty(index));
    macro->SetAttribute("name", orEmpty(name));
    appendEvents(macro, events);
    root->LinkEndChild(macro);
    // The size hint adds 128 bytes for each event to the file's last size.
    printDocument(*draft->doc, draft->bom, &draft->bytes,
                  static_cast<size_t>(std::max<off_t>(draft->stamp.size, 0)) + static_cast<size_t>(events.size()) * 128);
    bool repaired = false;
    // Refused bytes give no draft. The cache was never touched, so nothing needs dropping.
    if (!Private::repairAndCheck(QFile::decodeName(path), draft->doc.get(), draft->bom, draft->bytes, &repaired))
        return nullptr;
    return draft;
}

bool xmlInterface::commitDraftInBackground(const char *path, const std::shared_ptr<macroDraft> &draft,
                                           QObject *context, std::function<void(bool saved)> done)
{
    if (!path || !draft || !draft->doc)
        return false;
    STORE_LOCK;
    // A draft is not taken in while a batch holds the path's document.
    if (d->batches.count(path))
        return false;
    Private::Entry e;
    // Refused when the file's stamp or the store's change count moved since the draft was taken,
    // so the draft cannot overwrite those changes.
    if (!d->root(path, &e) || !(e.stamp == draft->stamp) || d->changes != draft->changes)
        return false;
    d->savedPaths.emplace_back(path);
    // The commit is itself a change, so a second draft taken at the same moment is refused.
    ++d->changes;
    e.doc = draft->doc;
    e.bom = draft->bom;
    WriteDone written;
    if (done)
        written = [done](bool saved, const QString &) { done(saved); };
    // The bytes move out of the draft and its doc is reset, so the same draft cannot be committed
    // twice.
    d->queueBytes(path, e, std::move(draft->bytes), context, std::move(written));
    draft->doc.reset();
    return true;
}

xmlBatchScope::xmlBatchScope(xmlInterface *store, const char *path)
    : m_store(store)
    , m_path(path ? path : "")
{
    // Without a store or a path the scope does nothing, and commit returns m_result untouched.
    if (m_store && path)
        m_store->beginBatch(m_path.c_str());
    else
        m_store = nullptr;
}

xmlBatchScope::~xmlBatchScope()
{
    // A scope left without commit still saves; a failed save is logged by
    // the store. A caller whose save matters calls commit() and tells the user.
    static_cast<void>(commit());
}

bool xmlBatchScope::commitInBackground(QObject *context, std::function<void(bool)> done)
{
    if (!done)
        return commitInBackground(context, std::function<void(bool, const QString &)>());
    return commitInBackground(context, [done](bool saved, const QString &) { done(saved); });
}

bool xmlBatchScope::commitInBackground(QObject *context, std::function<void(bool, const QString &)> done)
{
    // After the first commit m_store is null, so later calls, and the destructor, return the first
    // result.
    if (!m_store)
        return m_result;
    xmlInterface *store = m_store;
    m_store = nullptr;
    m_result = store->endBatchInBackground(m_path.c_str(), context, std::move(done));
    return m_result;
}

bool xmlBatchScope::commit()
{
    if (!m_store)
        return m_result;
    xmlInterface *store = m_store;
    m_store = nullptr;
    m_result = store->endBatch(m_path.c_str());
    return m_result;
}

// ---- The profile file as a whole ----

namespace {

// Something that is not a regular file stands at the path (a folder, a
// device, a dangling link).
bool somethingElseAt(const char *path)
{
    struct stat st;
    if (!path || ::lstat(path, &st) != 0)
        return false;
    // A link counts as something else when its target is missing or not a regular file. A link to
    // a regular file does not.
    if (S_ISLNK(st.st_mode))
        return ::stat(path, &st) != 0 || !S_ISREG(st.st_mode);
    return !S_ISREG(st.st_mode);
}

} // namespace

xmlInterface::FileStatus xmlInterface::fileStatus(const char *path)
{
    STORE_LOCK;
    // load also gives Missing for a file that changed while it was read, so that case reports
    // FileMissing this once.
    switch (d->load(path).state) {
    case Private::Ok: return FileOk;
    case Private::NoRoot: return FileEmpty;
    case Private::Corrupt: return FileUnreadable;
    case Private::Missing: break;
    }
    // Only Missing needs lstat, which tells a folder, device or dangling link at the path apart
    // from nothing.
    return somethingElseAt(path) ? FileNotAFile : FileMissing;
}

bool xmlInterface::setAsideIfDamaged(const char *path, QString *keptAs, QString *error)
{
    if (keptAs)
        keptAs->clear();
    if (error)
        error->clear();
    if (!path)
        return false;
    STORE_LOCK;
    const Private::Entry entry = d->load(path);
    // A file that could not be opened is not damaged, only unreadable now, so it stays. An empty
    // or rootless file, an unparsable one and a non-file at the path are moved.
    const bool damaged = (entry.state == Private::Corrupt && !entry.openFailed) || entry.state == Private::NoRoot
                         || (entry.state == Private::Missing && somethingElseAt(path));
    if (!damaged)
        return false;
    QString why;
    const QString aside = SafeFile::setAside(QFile::decodeName(path), SafeFile::AsideNaming::BeforeSuffix, &why);
    // The cache entry is dropped whether or not the move worked, so the next load stats the path
    // afresh.
    d->cache.erase(path);
    if (aside.isEmpty()) {
        if (error)
            *error = why;
        return false;
    }
    if (keptAs)
        *keptAs = aside;
    return true;
}

bool xmlInterface::createXmlFile(const char *path)
{
    return createXmlFile(path, nullptr);
}

bool xmlInterface::createXmlFile(const char *path, QString *keptAs)
{
    if (keptAs)
        keptAs->clear();
    if (!path)
        return false;
    STORE_LOCK;
    Private::Entry old = d->load(path);
    // Only a Corrupt file is moved aside first. Missing, empty and even Ok files are replaced by
    // the new document directly.
    if (old.state == Private::Corrupt) {
        const QString file = QFile::decodeName(path);
        QString error;
        const QString aside = SafeFile::setAside(file, SafeFile::AsideNaming::BeforeSuffix, &error);
        if (aside.isEmpty()) {
            storeLog(QStringLiteral("XML store: %1 cannot be parsed and cannot be moved aside (%2); not replaced")
                         .arg(file, error));
            return false;
        }
        storeLog(QStringLiteral("XML store: %1 could not be read; kept as %2 and a new file is created")
                     .arg(file, aside));
        if (keptAs)
            *keptAs = aside;
        d->cache.erase(path);
    }

    Private::Entry entry;
    // The new document is one declaration and an empty Parameters root with profileIndex 1.
    entry.doc = std::make_shared<TiXmlDocument>();
    entry.state = Private::Ok;
    entry.doc->LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    auto *root = new TiXmlElement("Parameters");
    root->SetAttribute("profileIndex", 1);
    entry.doc->LinkEndChild(root);
    // Goes through save, so inside a batch of the path the new document only replaces the pinned
    // one.
    return d->save(path, entry);
}

int xmlInterface::readProfileIndex(const char *path)
{
    STORE_LOCK;
    Private::Entry e;
    // 1 when the file has no usable root or the attribute is absent.
    return intAttribute(d->root(path, &e), "profileIndex", 1);
}

bool xmlInterface::writeProfileIndex(const char *path, int index)
{
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *root = d->root(path, &e, "writeProfileIndex");
    if (!root)
        return false;
    // root belongs to e's document, which the cache shares, so the edit is already in the cached
    // tree before save runs.
    root->SetAttribute("profileIndex", index);
    return d->save(path, e);
}

bool xmlInterface::addProfile(const char *path, const char *index, const char *name, const char *appName,
                              const char *appIco, int kind)
{
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *root = d->root(path, &e, "addProfile");
    if (!root)
        return false;
    // Built on the stack. Each InsertEndChild adds a copy, so every child is complete before the
    // profile is inserted into the root.
    TiXmlElement config("config");
    config.SetAttribute("index", orEmpty(index));
    config.SetAttribute("name", orEmpty(name));
    config.SetAttribute("proFileAppName", orEmpty(appName));
    config.SetAttribute("proFileAppIco", orEmpty(appIco));

    TiXmlElement light0("light0");
    light0.SetAttribute("usingIndex", 2);
    light0.SetAttribute("ledOpenOrClose", 0);
    light0.SetAttribute("SynchronizeStatus", 0);
    config.InsertEndChild(light0);
    for (const char *tag : {"light1", "light2"}) {
        TiXmlElement light(tag);
        light.SetAttribute("usingIndex", 2);
        // Only kind 1 gets a linkStatus on light1 and light2. readLightLinkStatus reads 0 where it
        // is absent.
        if (kind == 1)
            light.SetAttribute("linkStatus", 0);
        config.InsertEndChild(light);
    }
    for (const char *tag : {"customColor", "customLight", "ribbon", "onboardBinding", "macro", "dpi"})
        config.InsertEndChild(TiXmlElement(tag));
    TiXmlElement function("function");
    TiXmlElement setting("Setting");
    setting.SetAttribute("feature1", "0");
    setting.SetAttribute("feature2", "0");
    setting.SetAttribute("feature3", "0");
    setting.SetAttribute("feature4", "1");
    function.InsertEndChild(setting);
    config.InsertEndChild(function);
    config.InsertEndChild(TiXmlElement("bindMacro"));

    root->InsertEndChild(config);
    return d->save(path, e);
}

void xmlInterface::readProfileList(const char *path, xmlIndexList *list)
{
    if (!list)
        return;
    std::vector<IndexEntry> entries;
    {
        STORE_LOCK;
        Private::Entry e;
        // Entries are copied out under the lock, and sorting and building the list run after it is
        // released.
        entries = indexEntries(d->root(path, &e));
    }
    // Sorted as text: "10" comes before "2", unlike the numeric order of readMacroList.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const IndexEntry &a, const IndexEntry &b) { return a.index < b.index; });
    list->append(toIndexList(entries));
}

void xmlInterface::readProfileList(const char *path, QMap<QString, QString> *map)
{
    if (!map)
        return;
    xmlIndexList list;
    readProfileList(path, &list);
    // indexEntries already dropped duplicate indexes, so within one list no insert replaces
    // another.
    for (const auto &pair : list)
        map->insert(pair.first, pair.second);
}

void xmlInterface::readProfileInfo(const char *path, const char *key, proFileInfo *info)
{
    if (!info)
        return;
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *profile = keyedElement(d->root(path, &e), key);
    // An unknown key leaves info untouched.
    if (!profile)
        return;
    readText(profile, "index", info->index);
    readText(profile, "name", info->name);
    readText(profile, "proFileAppName", info->proFileAppName);
    readText(profile, "proFileAppIco", info->proFileAppIco);
}

bool xmlInterface::updateProfileInfo(const char *path, const char *key, const char *name, const char *appName,
                                     const char *appIco)
{
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *profile = keyedElement(d->root(path, &e, "updateProfileInfo"), key);
    // A missing profile reports false before any save.
    if (!profile)
        return false;
    profile->SetAttribute("name", orEmpty(name));
    profile->SetAttribute("proFileAppName", orEmpty(appName));
    profile->SetAttribute("proFileAppIco", orEmpty(appIco));
    return d->save(path, e);
}

// The unnamed parameter is ignored, and this overload only forwards, as do the other overloads
// with an unnamed parameter below.
bool xmlInterface::updateProfileInfo(const char *path, const char *key, const char *, const char *name,
                                     const char *appName, const char *appIco)
{
    return updateProfileInfo(path, key, name, appName, appIco);
}

bool xmlInterface::deleteElementByValue(const char *path, const char *key)
{
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *root = d->root(path, &e, "deleteElementByValue");
    if (!root)
        return false;
    // Removing nothing is no failure. The unchanged document is saved, and prepare skips the write
    // when the bytes match the file.
    if (TiXmlElement *element = keyedElement(root, key))
        root->RemoveChild(element);
    return d->save(path, e);
}

bool xmlInterface::deleteElementByValue(const char *path, const char *key, const char *)
{
    return deleteElementByValue(path, key);
}

bool xmlInterface::renameElement(const char *path, const char *key, const char *newName)
{
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *root = d->root(path, &e, "renameElement");
    if (!root)
        return false;
    // An unknown key still saves the unchanged document and reports the save's result.
    if (TiXmlElement *element = keyedElement(root, key))
        element->SetAttribute("name", orEmpty(newName));
    return d->save(path, e);
}

bool xmlInterface::renameElement(const char *path, const char *key, const char *, const char *newName)
{
    return renameElement(path, key, newName);
}

std::shared_ptr<TiXmlElement> xmlInterface::findElementByValue(const char *path, const char *key)
{
    STORE_LOCK;
    // The caller gets a deep copy, which outlives the lock and the cache entry.
    return std::shared_ptr<TiXmlElement>(d->cloneKeyed(path, key).release());
}

bool xmlInterface::exportProfile(const char *sourcePath, const char *targetPath, const char *key, bool bump)
{
    STORE_LOCK;
    std::unique_ptr<TiXmlElement> copy = d->cloneKeyed(sourcePath, key);
    if (!copy)
        return false;
    // bump gives the copy the key read as a number plus one, capped at INT_MAX so the addition
    // cannot overflow.
    if (bump)
        copy->SetAttribute("index", xmlText::toInt(key) < INT_MAX ? xmlText::toInt(key) + 1 : INT_MAX);
    // The copy is appended as the target's last child. An entry with the same index there is not
    // replaced.
    return d->appendCopy(targetPath, std::move(copy), "exportProfile");
}

bool xmlInterface::importProfile(const char *targetPath, const char *sourcePath, const char *key)
{
    STORE_LOCK;
    std::unique_ptr<TiXmlElement> copy = d->cloneKeyed(sourcePath, key);
    if (!copy)
        return false;
    Private::Entry e;
    // The target's highest index plus one, or 0 for a target without entries. Example: indexes 1,
    // 4 and 2 give 5.
    const std::vector<IndexEntry> entries = indexEntries(d->root(targetPath, &e));
    int next = 0;
    if (!entries.empty()) {
        int highest = xmlText::toInt(entries.front().index.c_str());
        for (const IndexEntry &entry : entries)
            highest = std::max(highest, xmlText::toInt(entry.index.c_str()));
        // At INT_MAX the highest index is reused rather than overflowing.
        next = highest < INT_MAX ? highest + 1 : highest;
    }
    copy->SetAttribute("index", next);
    return d->appendCopy(targetPath, std::move(copy), "importProfile");
}

bool xmlInterface::importProfile(const char *targetPath, const char *sourcePath, const char *key, const char *)
{
    return importProfile(targetPath, sourcePath, key);
}

bool xmlInterface::copyProfileWithIndex(const char *targetPath, int index, const char *sourcePath, const char *key)
{
    STORE_LOCK;
    std::unique_ptr<TiXmlElement> copy = d->cloneKeyed(sourcePath, key);
    if (!copy)
        return false;
    // The caller's index is used as given, even when the target already has it.
    copy->SetAttribute("index", index);
    return d->appendCopy(targetPath, std::move(copy), "copyProfileWithIndex");
}

bool xmlInterface::copyProfileWithIndex(const char *targetPath, int index, const char *sourcePath,
                                        const char *key, const char *)
{
    return copyProfileWithIndex(targetPath, index, sourcePath, key);
}

std::unique_ptr<TiXmlElement> xmlInterface::Private::cloneKeyed(const char *path, const char *key)
{
    Entry e;
    TiXmlElement *element = keyedElement(root(path, &e), key);
    // Clone copies the element with all its children. A missing file or key gives null.
    return std::unique_ptr<TiXmlElement>(element ? static_cast<TiXmlElement *>(element->Clone()) : nullptr);
}

bool xmlInterface::Private::appendCopy(const char *targetPath, std::unique_ptr<TiXmlElement> copy,
                                       const char *writer)
{
    Entry e;
    TiXmlElement *target = root(targetPath, &e, writer);
    if (!target)
        return false;
    // release hands the copy to the tree only once the target is known. On failure the unique_ptr
    // deletes it.
    target->LinkEndChild(copy.release());
    return save(targetPath, e);
}

bool xmlInterface::Private::removeKeyedItem(const char *path, const char *key, const char *section,
                                            const char *attribute, const char *value, const char *writer)
{
    Entry e;
    TiXmlElement *keyed = keyedElement(root(path, &e, writer), key);
    if (!keyed)
        return false;
    TiXmlElement *parent = child(keyed, section);
    // A missing section or item removes nothing, yet the document is saved and true can come back.
    if (TiXmlElement *item = childWithAttribute(parent, attribute, value))
        parent->RemoveChild(item);
    return save(path, e);
}

// ---- Key bindings and bound macro copies ----

bool xmlInterface::addKeyBinding(const char *path, const char *key, const char *keyCode, const char *keyChar,
                                 const char *operateType, const char *repeatNum, const char *mode,
                                 const char *value)
{
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *profile = keyedElement(d->root(path, &e, "addKeyBinding"), key);
    if (!profile)
        return false;
    // A profile without a macro section gets nothing added, but the save still runs.
    if (TiXmlElement *macro = child(profile, "macro")) {
        TiXmlElement item("item");
        item.SetAttribute("keyCode", orEmpty(keyCode));
        item.SetAttribute("keyChar", orEmpty(keyChar));
        item.SetAttribute("operateType", orEmpty(operateType));
        item.SetAttribute("repeatNum", orEmpty(repeatNum));
        item.SetAttribute("mode", orEmpty(mode));
        // The attribute name is capitalised in the file, and the readers use the same spelling.
        item.SetAttribute("Value", orEmpty(value));
        macro->InsertEndChild(item);
    }
    return d->save(path, e);
}

bool xmlInterface::deleteKeyBinding(const char *path, const char *key, const char *keyCode)
{
    STORE_LOCK;
    return d->removeKeyedItem(path, key, "macro", "keyCode", keyCode, "deleteKeyBinding");
}

void xmlInterface::readKeyBinding(const char *path, const char *key, const char *keyCode, keyFunctionInfo *info)
{
    if (!info)
        return;
    STORE_LOCK;
    Private::Entry e;
    // Each step passes a null on, so any missing level leaves info untouched.
    TiXmlElement *item = childWithAttribute(child(keyedElement(d->root(path, &e), key), "macro"), "keyCode", keyCode);
    if (!item)
        return;
    readText(item, "keyCode", info->keyCode);
    readText(item, "keyChar", info->keyChar);
    readText(item, "operateType", info->operateType);
    readText(item, "repeatNum", info->repeatNum);
    readText(item, "mode", info->mode);
    readText(item, "Value", info->Value);
}

void xmlInterface::readKeyBindings(const char *path, const char *key, QList<keyBindingText> *bindings)
{
    if (!bindings)
        return;
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *macro = child(keyedElement(d->root(path, &e), key), "macro");
    keyFunctionInfo cut;   // texts are cut as readKeyBinding cuts them
    for (TiXmlElement *item = macro ? macro->FirstChildElement() : nullptr; item; item = item->NextSiblingElement()) {
        // Items without a keyCode are skipped, as readBoundKeyCodes skips them.
        if (!item->Attribute("keyCode"))
            continue;
        // Every field is reset to "-1" for each item, so an absent attribute reads as -1 rather
        // than as the previous item's value.
        for (char *s : {cut.keyCode, cut.operateType, cut.repeatNum, cut.mode})
            std::strcpy(s, "-1");
        std::strcpy(cut.Value, "-1");
        readText(item, "keyCode", cut.keyCode);
        readText(item, "operateType", cut.operateType);
        readText(item, "repeatNum", cut.repeatNum);
        readText(item, "mode", cut.mode);
        readText(item, "Value", cut.Value);
        keyBindingText b;
        b.keyCode = QByteArray(cut.keyCode);
        b.operateType = QByteArray(cut.operateType);
        b.repeatNum = QByteArray(cut.repeatNum);
        b.mode = QByteArray(cut.mode);
        b.value = QByteArray(cut.Value);
        bindings->append(b);
    }
}

void xmlInterface::readBoundKeyCodes(const char *path, const char *key, QStringList *keyCodes)
{
    if (!keyCodes)
        return;
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *macro = child(keyedElement(d->root(path, &e), key), "macro");
    for (TiXmlElement *item = macro ? macro->FirstChildElement() : nullptr; item; item = item->NextSiblingElement()) {
        if (const char *code = item->Attribute("keyCode"))
            keyCodes->append(QString::fromUtf8(code));
    }
}

bool xmlInterface::hasKeyBinding(const char *path, const char *key, const char *keyCode)
{
    STORE_LOCK;
    Private::Entry e;
    return childWithAttribute(child(keyedElement(d->root(path, &e), key), "macro"), "keyCode", keyCode) != nullptr;
}

int xmlInterface::countMacroBindings(const char *path, const char *key, const char *macroNumber)
{
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *profile = keyedElement(d->root(path, &e), key);
    // -1 tells a missing profile apart from a profile with no matching bindings (0).
    if (!profile)
        return -1;
    int count = 0;
    TiXmlElement *macro = child(profile, "macro");
    for (TiXmlElement *item = macro ? macro->FirstChildElement() : nullptr; item; item = item->NextSiblingElement()) {
        // Only items whose operateType is exactly "1" and whose Value equals macroNumber, byte for
        // byte, count.
        if (equals(item->Attribute("operateType"), "1") && equals(item->Attribute("Value"), macroNumber))
            ++count;
    }
    return count;
}

int xmlInterface::countMacroBindings(const char *path, const char *key, const char *, const char *macroNumber)
{
    return countMacroBindings(path, key, macroNumber);
}

bool xmlInterface::writeBindMacro(const char *path, const char *key, const QList<macroEventInfo> &events,
                                  const char *macroNumber, const char *macroName)
{
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *profile = keyedElement(d->root(path, &e, "writeBindMacro"), key);
    if (!profile)
        return false;
    if (TiXmlElement *bind = child(profile, "bindMacro")) {
        // A profile without a bindMacro section gets nothing added, but the save still runs.
        auto *macro = new TiXmlElement("macro");
        macro->SetAttribute("index", orEmpty(macroNumber));
        macro->SetAttribute("name", orEmpty(macroName));
        appendEvents(macro, events);
        bind->LinkEndChild(macro);
    }
    return d->save(path, e);
}

bool xmlInterface::deleteBindMacro(const char *path, const char *key, const char *macroKey)
{
    STORE_LOCK;
    return d->removeKeyedItem(path, key, "bindMacro", "index", macroKey, "deleteBindMacro");
}

bool xmlInterface::deleteBindMacro(const char *path, const char *key, const char *macroKey, const char *)
{
    return deleteBindMacro(path, key, macroKey);
}

void xmlInterface::readBindMacroItems(const char *path, const char *key, const char *macroKey,
                                      QList<macroEventInfo> *events)
{
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *bind = child(keyedElement(d->root(path, &e), key), "bindMacro");
    // events is appended to. A null list is ignored by readEvents.
    readEvents(childWithAttribute(bind, "index", macroKey), events);
}

void xmlInterface::readBindMacroItems(const char *path, const char *key, const char *macroKey, const char *,
                                      QList<macroEventInfo> *events)
{
    readBindMacroItems(path, key, macroKey, events);
}

// ---- Light settings ----

bool xmlInterface::addLightItem(const char *path, const char *key, const colorInfoData &data)
{
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *profile = keyedElement(d->root(path, &e, "addLightItem"), key);
    if (!profile)
        return false;
    // The zone comes from the data itself. A zone other than 0, 1 or 2 adds nothing, but the
    // document is saved.
    if (TiXmlElement *zone = lightElement(profile, data.ledKeyboardOrSide)) {
        TiXmlElement item("item");
        setLightAttributes(&item, data);
        zone->InsertEndChild(item);
    }
    return d->save(path, e);
}

bool xmlInterface::addLightItem(const char *path, const char *key, int ledKeyboardOrSide, int ledType,
                                int ledBrightness, int ledSpeed, int ledModeR, int ledModeG, int ledModeB,
                                int ledBgR, int ledBgG, int ledBgB, int ledDirection, int ledModeType,
                                int ledOpenOrClose, int ledUpdate)
{
    // Aggregate initialisation fills colorInfoData's fields in their declared order, so the values
    // are listed in that order.
    const colorInfoData c{ledKeyboardOrSide, ledType, ledBrightness, ledSpeed, ledModeR, ledModeG, ledModeB,
                          ledBgR, ledBgG, ledBgB, ledDirection, ledModeType, ledOpenOrClose, ledUpdate};
    return addLightItem(path, key, c);
}

bool xmlInterface::readLightItem(const char *path, const char *key, int zone, int effect, colorInfoData *data)
{
    STORE_LOCK;
    Private::Entry e;
    // The item is found by zone and by its ledType read as a number, and only the first such item
    // counts.
    TiXmlElement *item = childWithNumber(lightElement(keyedElement(d->root(path, &e), key), zone), "ledType", effect);
    if (!item)
        return false;
    // data may be null to test for the item only. Absent attributes keep data's values.
    if (data) {
        readInt(item, "ledKeyboardOrSide", &data->ledKeyboardOrSide);
        readInt(item, "ledType", &data->ledType);
        readInt(item, "ledBrightness", &data->ledBrightness);
        readInt(item, "ledSpeed", &data->ledSpeed);
        readInt(item, "ledModeR", &data->ledModeR);
        readInt(item, "ledModeG", &data->ledModeG);
        readInt(item, "ledModeB", &data->ledModeB);
        readInt(item, "ledBgR", &data->ledBgR);
        readInt(item, "ledBgG", &data->ledBgG);
        readInt(item, "ledBgB", &data->ledBgB);
        readInt(item, "ledDirection", &data->ledDirection);
        readInt(item, "ledModeType", &data->ledModeType);
        readInt(item, "ledOpenOrClose", &data->ledOpenOrClose);
        readInt(item, "ledUpdate", &data->ledUpdate);
    }
    return true;
}

bool xmlInterface::updateLightItem(const char *path, const char *key, int zone, int effect,
                                   const colorInfoData &data)
{
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *profile = keyedElement(d->root(path, &e, "updateLightItem"), key);
    if (!profile)
        return false;
    // Every attribute is rewritten from data, ledType included, so the item can change effect.
    if (TiXmlElement *item = childWithNumber(lightElement(profile, zone), "ledType", effect))
        setLightAttributes(item, data);
    return d->save(path, e);
}

bool xmlInterface::updateLightItem(const char *path, const char *key, int zone, int effect, int ledKeyboardOrSide,
                                   int ledType, int ledBrightness, int ledSpeed, int ledModeR, int ledModeG,
                                   int ledModeB, int ledBgR, int ledBgG, int ledBgB, int ledDirection,
                                   int ledModeType, int ledOpenOrClose, int ledUpdate)
{
    const colorInfoData c{ledKeyboardOrSide, ledType, ledBrightness, ledSpeed, ledModeR, ledModeG, ledModeB,
                          ledBgR, ledBgG, ledBgB, ledDirection, ledModeType, ledOpenOrClose, ledUpdate};
    return updateLightItem(path, key, zone, effect, c);
}

bool xmlInterface::hasLightItem(const char *path, const char *key, int zone, int effect)
{
    STORE_LOCK;
    Private::Entry e;
    return childWithNumber(lightElement(keyedElement(d->root(path, &e), key), zone), "ledType", effect) != nullptr;
}

bool xmlInterface::writeLightItemOpenOrClose(const char *path, const char *key, int zone, int effect, int value)
{
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *light = lightElement(keyedElement(d->root(path, &e, "writeLightItemOpenOrClose"), key), zone);
    // Unlike the other light writers, a missing zone element reports false before any save.
    if (!light)
        return false;
    if (TiXmlElement *item = childWithNumber(light, "ledType", effect))
        item->SetAttribute("ledOpenOrClose", value);
    return d->save(path, e);
}

namespace {
// Reads an attribute of one zone element of the keyed profile.
int zoneAttribute(TiXmlElement *root, const char *key, int zone, const char *name, int missing)
{
    return intAttribute(lightElement(keyedElement(root, key), zone), name, missing);
}
}

// The body shared by the single-attribute zone writers. It expects path, key and value in scope
// and returns from the enclosing function.
#define ZONE_WRITER(opName, zoneExpr, attrName)                                                          \
    STORE_LOCK;                                                                                          \
    Private::Entry e;                                                                                    \
    TiXmlElement *profile = keyedElement(d->root(path, &e, opName), key);                                \
    if (!profile)                                                                                        \
        return false;                                                                                    \
    if (TiXmlElement *light = lightElement(profile, zoneExpr))                                           \
        light->SetAttribute(attrName, value);                                                            \
    return d->save(path, e);

int xmlInterface::readLightOpenOrClose(const char *path, const char *key)
{
    STORE_LOCK;
    Private::Entry e;
    // Read from zone 0 only, with 0 when absent.
    return zoneAttribute(d->root(path, &e), key, 0, "ledOpenOrClose", 0);
}

bool xmlInterface::writeLightOpenOrClose(const char *path, const char *key, int value)
{
    ZONE_WRITER("writeLightOpenOrClose", 0, "ledOpenOrClose")
}

int xmlInterface::readSynchronizeStatus(const char *path, const char *key)
{
    STORE_LOCK;
    Private::Entry e;
    return zoneAttribute(d->root(path, &e), key, 0, "SynchronizeStatus", 0);
}

bool xmlInterface::writeSynchronizeStatus(const char *path, const char *key, int value)
{
    ZONE_WRITER("writeSynchronizeStatus", 0, "SynchronizeStatus")
}

int xmlInterface::readLightUsingIndex(const char *path, const char *key, int zone)
{
    STORE_LOCK;
    Private::Entry e;
    // 1 when absent, though addProfile writes 2 into every zone.
    return zoneAttribute(d->root(path, &e), key, zone, "usingIndex", 1);
}

bool xmlInterface::writeLightUsingIndex(const char *path, const char *key, int zone, int value)
{
    ZONE_WRITER("writeLightUsingIndex", zone, "usingIndex")
}

int xmlInterface::readLightLinkStatus(const char *path, const char *key, int zone)
{
    STORE_LOCK;
    Private::Entry e;
    return zoneAttribute(d->root(path, &e), key, zone, "linkStatus", 0);
}

bool xmlInterface::writeLightLinkStatus(const char *path, const char *key, int zone, int value)
{
    ZONE_WRITER("writeLightLinkStatus", zone, "linkStatus")
}

// ---- Colour swatches ----

bool xmlInterface::addCustomColor(const char *path, const char *key, const customColorInfo &info)
{
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *profile = keyedElement(d->root(path, &e, "addCustomColor"), key);
    if (!profile)
        return false;
    // Each call appends. An item with the same index is not replaced.
    if (TiXmlElement *colors = child(profile, "customColor")) {
        TiXmlElement item("item");
        item.SetAttribute("index", info.index);
        item.SetAttribute("actionStatus", info.actionStatus);
        item.SetAttribute("colorR", info.colorR);
        item.SetAttribute("colorG", info.colorG);
        item.SetAttribute("colorB", info.colorB);
        item.SetAttribute("transparentNum", info.transparentNum);
        colors->InsertEndChild(item);
    }
    return d->save(path, e);
}

bool xmlInterface::addCustomColor(const char *path, const char *key, int index, int actionStatus, int colorR,
                                  int colorG, int colorB, int transparentNum)
{
    return addCustomColor(path, key, customColorInfo{index, actionStatus, colorR, colorG, colorB, transparentNum});
}

void xmlInterface::readCustomColors(const char *path, const char *key, QList<customColorInfo> *list)
{
    if (!list)
        return;
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *colors = child(keyedElement(d->root(path, &e), key), "customColor");
    for (TiXmlElement *item = colors ? colors->FirstChildElement() : nullptr; item; item = item->NextSiblingElement()) {
        customColorInfo info;
        readInt(item, "index", &info.index);
        readInt(item, "actionStatus", &info.actionStatus);
        readInt(item, "colorR", &info.colorR);
        readInt(item, "colorG", &info.colorG);
        readInt(item, "colorB", &info.colorB);
        readInt(item, "transparentNum", &info.transparentNum);
        list->append(info);
    }
}

bool xmlInterface::deleteCustomColor(const char *path, const char *key, const char *index)
{
    STORE_LOCK;
    // The index is matched as text, byte for byte, against each item's index attribute.
    return d->removeKeyedItem(path, key, "customColor", "index", index, "deleteCustomColor");
}

// ---- Custom lights ----

bool xmlInterface::addCustomLight(const char *path, const char *profileIndex, const char *index, const char *name,
                                  const char *isUsing, int usingFlagIndex)
{
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *profile = keyedElement(d->root(path, &e, "addCustomLight"), profileIndex);
    if (!profile)
        return false;
    // A new customLed starts without items, and addCustomLightItems fills it.
    if (TiXmlElement *lights = child(profile, "customLight")) {
        TiXmlElement led("customLed");
        led.SetAttribute("index", orEmpty(index));
        led.SetAttribute("name", orEmpty(name));
        led.SetAttribute("isUsing", orEmpty(isUsing));
        led.SetAttribute("usingFlagIndex", usingFlagIndex);
        lights->InsertEndChild(led);
    }
    return d->save(path, e);
}

bool xmlInterface::addCustomLightItem(const char *path, const char *profileIndex, const char *customIndex,
                                      const customLightKeyInfo &item)
{
    // A one-item list, so the refusal is logged under addCustomLightItem whichever of the two was
    // called.
    return addCustomLightItems(path, profileIndex, customIndex, QList<customLightKeyInfo>{item});
}

bool xmlInterface::addCustomLightItems(const char *path, const char *profileIndex, const char *customIndex,
                                       const QList<customLightKeyInfo> &items)
{
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *profile = keyedElement(d->root(path, &e, "addCustomLightItem"), profileIndex);
    if (!profile)
        return false;
    // Items go into the first customLed whose index matches, in list order.
    if (TiXmlElement *led = childWithAttribute(child(profile, "customLight"), "index", customIndex)) {
        for (const customLightKeyInfo &item : items)
            appendCustomLightItem(led, item);
    }
    return d->save(path, e);
}

bool xmlInterface::replaceCustomLightItems(const char *path, const char *profileIndex, const char *customIndex,
                                           const QList<customLightKeyInfo> &items)
{
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *profile = keyedElement(d->root(path, &e, "replaceCustomLightItems"), profileIndex);
    if (!profile)
        return false;
    if (TiXmlElement *led = childWithAttribute(child(profile, "customLight"), "index", customIndex)) {
        // Old items go first, so the entry ends with exactly the given items. An empty list clears
        // it.
        removeChildElements(led);
        for (const customLightKeyInfo &item : items)
            appendCustomLightItem(led, item);
    }
    return d->save(path, e);
}

void xmlInterface::readCustomLightList(const char *path, const char *profileIndex, QList<customLightInfo> *list)
{
    if (!list)
        return;
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *lights = child(keyedElement(d->root(path, &e), profileIndex), "customLight");
    for (TiXmlElement *led = lights ? lights->FirstChildElement() : nullptr; led; led = led->NextSiblingElement()) {
        customLightInfo info;
        readText(led, "index", info.index);
        readText(led, "name", info.name);
        readText(led, "isUsing", info.isUsing);
        readInt(led, "usingFlagIndex", &info.usingFlagIndex);
        list->append(info);
    }
}

void xmlInterface::readCustomLightItems(const char *path, const char *profileIndex, const char *customIndex,
                                        QList<customLightKeyInfo> *list)
{
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *lights = child(keyedElement(d->root(path, &e), profileIndex), "customLight");
    readCustomLightKeys(childWithAttribute(lights, "index", customIndex), list);
}

bool xmlInterface::renameCustomLight(const char *path, const char *profileIndex, const char *customIndex,
                                     const char *name)
{
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *profile = keyedElement(d->root(path, &e, "renameCustomLight"), profileIndex);
    if (!profile)
        return false;
    if (TiXmlElement *led = childWithAttribute(child(profile, "customLight"), "index", customIndex))
        led->SetAttribute("name", orEmpty(name));
    return d->save(path, e);
}

bool xmlInterface::setCustomLightUsing(const char *path, const char *profileIndex, const char *customIndex,
                                       const char *isUsing, int usingFlagIndex)
{
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *profile = keyedElement(d->root(path, &e, "setCustomLightUsing"), profileIndex);
    if (!profile)
        return false;
    if (TiXmlElement *led = childWithAttribute(child(profile, "customLight"), "index", customIndex)) {
        led->SetAttribute("isUsing", orEmpty(isUsing));
        led->SetAttribute("usingFlagIndex", usingFlagIndex);
    }
    return d->save(path, e);
}

int xmlInterface::findUsingCustomLight(const char *path, const char *profileIndex)
{
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *lights = child(keyedElement(d->root(path, &e), profileIndex), "customLight");
    for (TiXmlElement *led = lights ? lights->FirstChildElement() : nullptr; led; led = led->NextSiblingElement()) {
        const char *flag = led->Attribute("usingFlagIndex");
        const char *index = led->Attribute("index");
        if (flag && index) {
            const int f = xmlText::toInt(flag);
            // The first entry whose usingFlagIndex is 0 or 1 wins. -1 when none is.
            if (f == 0 || f == 1)
                return xmlText::toInt(index);
        }
    }
    return -1;
}

bool xmlInterface::clearCustomLightItems(const char *path, const char *profileIndex, const char *customIndex)
{
    return replaceCustomLightItems(path, profileIndex, customIndex, QList<customLightKeyInfo>());
}

// ---- DPI levels ----

bool xmlInterface::writeDpiUsingIndex(const char *path, const char *key, int value)
{
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *profile = keyedElement(d->root(path, &e, "writeDpiUsingIndex"), key);
    if (!profile)
        return false;
    if (TiXmlElement *dpi = child(profile, "dpi"))
        dpi->SetAttribute("usingIndex", value);
    return d->save(path, e);
}

bool xmlInterface::setDpiUsingIndex(const char *path, const char *key, int value)
{
    return writeDpiUsingIndex(path, key, value);
}

int xmlInterface::readDpiUsingIndex(const char *path, const char *key)
{
    STORE_LOCK;
    Private::Entry e;
    // 1 when the profile, its dpi section or the attribute is missing.
    return intAttribute(child(keyedElement(d->root(path, &e), key), "dpi"), "usingIndex", 1);
}

bool xmlInterface::addDpiItem(const char *path, const char *key, const dpiItemInfo &item)
{
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *profile = keyedElement(d->root(path, &e, "addDpiItem"), key);
    if (!profile)
        return false;
    if (TiXmlElement *dpi = child(profile, "dpi")) {
        TiXmlElement element("item");
        setDpiAttributes(&element, item);
        dpi->InsertEndChild(element);
    }
    return d->save(path, e);
}

bool xmlInterface::addDpiItem(const char *path, const char *key, int selectStatus, int index, int isXY, int dpiX,
                              int dpiY, int dpiColorR, int dpiColorG, int dpiColorB)
{
    return addDpiItem(path, key, dpiItemInfo{selectStatus, index, isXY, dpiX, dpiY, dpiColorR, dpiColorG, dpiColorB});
}

void xmlInterface::readDpiItems(const char *path, const char *key, QList<dpiItemInfo> *list)
{
    if (!list)
        return;
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *dpi = child(keyedElement(d->root(path, &e), key), "dpi");
    for (TiXmlElement *item = dpi ? dpi->FirstChildElement() : nullptr; item; item = item->NextSiblingElement()) {
        dpiItemInfo info;
        readInt(item, "selectStatus", &info.selectStatus);
        readInt(item, "index", &info.index);
        readInt(item, "isXY", &info.isXY);
        readInt(item, "dpiX", &info.dpiX);
        readInt(item, "dpiY", &info.dpiY);
        readInt(item, "dpiColorR", &info.dpiColorR);
        readInt(item, "dpiColorG", &info.dpiColorG);
        readInt(item, "dpiColorB", &info.dpiColorB);
        list->append(info);
    }
}

bool xmlInterface::updateDpiItem(const char *path, const char *key, int level, const dpiItemInfo &item)
{
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *profile = keyedElement(d->root(path, &e, "updateDpiItem"), key);
    if (!profile)
        return false;
    // The item is found by its index read as a number. setDpiAttributes then overwrites that index
    // with the one in item.
    if (TiXmlElement *element = childWithNumber(child(profile, "dpi"), "index", level))
        setDpiAttributes(element, item);
    return d->save(path, e);
}

bool xmlInterface::updateDpiItem(const char *path, const char *key, int level, int selectStatus, int index,
                                 int isXY, int dpiX, int dpiY, int dpiColorR, int dpiColorG, int dpiColorB)
{
    return updateDpiItem(path, key, level,
                         dpiItemInfo{selectStatus, index, isXY, dpiX, dpiY, dpiColorR, dpiColorG, dpiColorB});
}

// ---- Feature switches ----

bool xmlInterface::writeFunctionSetting(const char *path, const char *key, const char *feature1,
                                        const char *feature2, const char *feature3, const char *feature4)
{
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *profile = keyedElement(d->root(path, &e, "writeFunctionSetting"), key);
    if (!profile)
        return false;
    if (TiXmlElement *function = child(profile, "function")) {
        // old is taken before the insert, so the removal hits the previous first child and never
        // the new Setting.
        TiXmlElement *old = function->FirstChildElement();
        TiXmlElement setting("Setting");
        setting.SetAttribute("feature1", orEmpty(feature1));
        setting.SetAttribute("feature2", orEmpty(feature2));
        setting.SetAttribute("feature3", orEmpty(feature3));
        setting.SetAttribute("feature4", orEmpty(feature4));
        function->InsertEndChild(setting);
        if (old)
            function->RemoveChild(old);
    }
    return d->save(path, e);
}

void xmlInterface::readFunctionSetting(const char *path, const char *key, functionSettingInfo *info)
{
    if (!info)
        return;
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *function = child(keyedElement(d->root(path, &e), key), "function");
    // Only the first child of function is read, whatever its tag.
    TiXmlElement *setting = function ? function->FirstChildElement() : nullptr;
    if (!setting)
        return;
    readText(setting, "feature1", info->feature1);
    readText(setting, "feature2", info->feature2);
    readText(setting, "feature3", info->feature3);
    readText(setting, "feature4", info->feature4);
}

namespace {
const char *featureName(int n)
{
    static const char *const names[] = {"feature1", "feature2", "feature3", "feature4"};
    // n counts from 0, so 0 is feature1.
    return n >= 0 && n < 4 ? names[n] : nullptr;
}

TiXmlElement *childHavingAttribute(TiXmlElement *parent, const char *name)
{
    for (TiXmlElement *e = parent ? parent->FirstChildElement() : nullptr; e; e = e->NextSiblingElement()) {
        if (e->Attribute(name))
            return e;
    }
    return nullptr;
}
}

int xmlInterface::readFunctionFeature(const char *path, const char *key, int n)
{
    const char *name = featureName(n);
    if (!name)
        return 0;
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *function = child(keyedElement(d->root(path, &e), key), "function");
    // Reads the first child of function that has the attribute, not only the first child.
    return intAttribute(childHavingAttribute(function, name), name, 0);
}

bool xmlInterface::writeFunctionFeature(const char *path, const char *key, int n, int value)
{
    const char *name = featureName(n);
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *profile = keyedElement(d->root(path, &e, "writeFunctionFeature"), key);
    if (!profile)
        return false;
    // An n outside 0..3 changes nothing, but the document is saved once the profile is found.
    if (name) {
        if (TiXmlElement *setting = childHavingAttribute(child(profile, "function"), name))
            setting->SetAttribute(name, value);
    }
    return d->save(path, e);
}

// ---- The macro file ----

bool xmlInterface::addMacro(const char *path, const char *index, const char *name)
{
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *root = d->root(path, &e, "addMacro");
    if (!root)
        return false;
    TiXmlElement macro("macro");
    macro.SetAttribute("index", orEmpty(index));
    macro.SetAttribute("name", orEmpty(name));
    // Appended even when a macro with the same index exists. keyedElement later finds the first
    // one.
    root->InsertEndChild(macro);
    return d->save(path, e);
}

void xmlInterface::readMacroList(const char *path, xmlIndexList *list)
{
    if (!list)
        return;
    std::vector<IndexEntry> entries;
    {
        STORE_LOCK;
        Private::Entry e;
        entries = indexEntries(d->root(path, &e));
    }
    // Sorted by number, with ties broken by text. Example: "10" and "2" sort as "2", "10", unlike
    // the text order of readProfileList.
    std::stable_sort(entries.begin(), entries.end(), [](const IndexEntry &a, const IndexEntry &b) {
        const int na = xmlText::toInt(a.index.c_str());
        const int nb = xmlText::toInt(b.index.c_str());
        return na != nb ? na < nb : a.index < b.index;
    });
    list->append(toIndexList(entries));
}

xmlIndexList xmlInterface::readMacroList(const char *path)
{
    xmlIndexList list;
    readMacroList(path, &list);
    return list;
}

void xmlInterface::readMacroInfo(const char *path, const char *key, macroNameInfo *info)
{
    if (!info)
        return;
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *macro = keyedElement(d->root(path, &e), key);
    if (!macro)
        return;
    info->index = xmlText::toInt(macro->Attribute("index"));
    readText(macro, "name", info->name);
}

bool xmlInterface::writeMacroItems(const char *path, const QList<macroEventInfo> &events, const char *key)
{
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *root = d->root(path, &e, "writeMacroItems");
    if (!root)
        return false;
    // Appends and never replaces: the macro keeps its earlier events.
    if (TiXmlElement *macro = keyedElement(root, key))
        appendEvents(macro, events);
    return d->save(path, e);
}

bool xmlInterface::writeMacroItems(const char *path, const char *key, const QList<macroEventInfo> &events)
{
    // The same operation with the arguments in the other order.
    return writeMacroItems(path, events, key);
}

void xmlInterface::readMacroItems(const char *path, const char *key, QList<macroEventInfo> *events)
{
    STORE_LOCK;
    Private::Entry e;
    readEvents(keyedElement(d->root(path, &e), key), events);
}

void xmlInterface::readMacroItems(const char *path, const char *key, const char *, QList<macroEventInfo> *events)
{
    readMacroItems(path, key, events);
}

QList<macroEventInfo> xmlInterface::readMacroItems(const char *path, const char *key)
{
    QList<macroEventInfo> events;
    readMacroItems(path, key, &events);
    return events;
}

bool xmlInterface::deleteMacroItemsByMark(const char *path, const char *key, const char *mark)
{
    // An empty mark is refused before any load or save, as eventWithMark refuses it.
    if (!mark || !*mark)
        return false;
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *root = d->root(path, &e, "deleteMacroItemsByMark");
    if (!root)
        return false;
    if (TiXmlElement *macro = keyedElement(root, key)) {
        TiXmlElement *item = macro->FirstChildElement();
        while (item) {
            // The next sibling is taken before the item may be removed.
            TiXmlElement *next = item->NextSiblingElement();
            if (equals(item->Attribute("mark"), mark))
                macro->RemoveChild(item);
            item = next;
        }
    }
    return d->save(path, e);
}

bool xmlInterface::modifyMacroItem(const char *path, const char *key, const char *mark, bool secondHalf,
                                   const macroEventInfo &event)
{
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *root = d->root(path, &e, "modifyMacroItem");
    if (!root)
        return false;
    // Only delay, type, keyCode and codeName change. The mark and the other attributes stay.
    if (TiXmlElement *item = eventWithMark(keyedElement(root, key), mark, secondHalf)) {
        item->SetAttribute("delay", xmlText::bounded(event.delay));
        item->SetAttribute("type", xmlText::bounded(event.type));
        item->SetAttribute("keyCode", xmlText::bounded(event.keyCode));
        item->SetAttribute("codeName", xmlText::bounded(event.codeName));
    }
    return d->save(path, e);
}

bool xmlInterface::moveMacroItem(const char *path, const char *key, const char *mark, int direction,
                                 bool secondHalf)
{
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *root = d->root(path, &e, "moveMacroItem");
    if (!root)
        return false;
    TiXmlElement *macro = keyedElement(root, key);
    if (TiXmlElement *item = eventWithMark(macro, mark, secondHalf)) {
        // Direction 1 moves the event one element up, and any other value one element down. At
        // either end nothing moves.
        if (direction == 1) {
            if (TiXmlElement *previous = previousSiblingElement(item)) {
                // InsertBeforeChild inserts a copy, so the old node is removed afterwards.
                macro->InsertBeforeChild(previous, *item);
                macro->RemoveChild(item);
            }
        } else if (TiXmlElement *next = item->NextSiblingElement()) {
            // Inserting a copy after the next sibling and removing the old node swaps the two.
            macro->InsertAfterChild(next, *item);
            macro->RemoveChild(item);
        }
    }
    return d->save(path, e);
}

// ---- Device lists and custom-light defaults ----

void xmlInterface::readHidList(const char *path, QList<hidListInfo> *list)
{
    if (!list)
        return;
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *root = d->root(path, &e);
    // Every child of the root is one device entry, whatever its tag.
    for (TiXmlElement *item = root ? root->FirstChildElement() : nullptr; item; item = item->NextSiblingElement()) {
        hidListInfo info;
        readText(item, "hidType", info.hidType);
        readText(item, "addTime", info.addTime);
        readInt(item, "transparentImg", &info.transparentImg);
        readInt(item, "SizeWidth", &info.SizeWidth);
        readInt(item, "SizeHeight", &info.SizeHeight);
        readText(item, "hidName", info.hidName);
        readInt(item, "keyNum", &info.keyNum);
        readText(item, "productName", info.productName);
        readText(item, "likeName", info.likeName);
        list->append(info);
    }
}

void xmlInterface::readHidListSupport(const char *path, QList<hidSupportInfo> *list)
{
    if (!list)
        return;
    STORE_LOCK;
    Private::Entry e;
    TiXmlElement *root = d->root(path, &e);
    for (TiXmlElement *item = root ? root->FirstChildElement() : nullptr; item; item = item->NextSiblingElement()) {
        hidSupportInfo info;
        readText(item, "hidType", info.hidType);
        readText(item, "addTime", info.addTime);
        readText(item, "Vid", info.Vid);
        readText(item, "Pid", info.Pid);
        readInt(item, "type", &info.type);
        readText(item, "nucName", info.nucName);
        list->append(info);
    }
}

void xmlInterface::readDefaultCustomLightItems(const char *path, const char *index, QList<customLightKeyInfo> *list)
{
    STORE_LOCK;
    Private::Entry e;
    // The index is looked for among the root's own children, with no profile level in between.
    readCustomLightKeys(childWithAttribute(d->root(path, &e), "index", index), list);
}
