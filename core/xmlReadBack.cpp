#include "core/xmlReadBack.h"

#include <tinyxml.h>

#include <cstdint>
#include <cstring>
#include <unordered_set>

namespace xmlReadBack {

namespace {

bool isAsciiLetter(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// True when the parser reads the name back whole and unchanged: a letter, '_'
// or a byte of a multibyte character first, then letters, digits, "_-.:" or
// such bytes. A name that starts with U+FEFF, U+FFFE or U+FFFF is not: the
// parser skips those as white space before a name. *hash receives a hash of
// the name's bytes.
bool isPlainName(const std::string &name, uint32_t *hash = nullptr)
{
    if (name.empty())
        return false;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(name.data());
    if (name.size() >= 3 && p[0] == 0xEF
        && ((p[1] == 0xBB && p[2] == 0xBF) || (p[1] == 0xBF && (p[2] == 0xBE || p[2] == 0xBF))))
        return false;
    if (!isAsciiLetter(p[0]) && p[0] != '_' && p[0] < 0x80)
        return false;
    uint32_t h = 2166136261u ^ p[0];
    for (size_t i = 1; i < name.size(); ++i) {
        const unsigned char c = p[i];
        if (!isAsciiLetter(c) && !(c >= '0' && c <= '9') && c != '_' && c != '-' && c != '.' && c != ':' && c < 0x80)
            return false;
        h = (h * 16777619u) ^ c;
    }
    if (hash)
        *hash = h;
    return true;
}

// The attribute names of one element, to find a name given twice: a small
// open hash table on the stack (elements have a few attributes; one with
// more than fit goes to the heap).
class attributeNameSet
{
public:
    // False when an equal name is already in the set.
    bool insert(const std::string *name, uint32_t hash)
    {
        if (m_count * 2 >= kSlots)
            return insertMany(name);
        ++m_count;
        for (size_t i = hash & (kSlots - 1);; i = (i + 1) & (kSlots - 1)) {
            if (!m_names[i]) {
                m_names[i] = name;
                m_hashes[i] = hash;
                return true;
            }
            if (m_hashes[i] == hash && *m_names[i] == *name)
                return false;
        }
    }

private:
    static constexpr size_t kSlots = 32;

    bool insertMany(const std::string *name)
    {
        if (m_more.empty()) {
            for (size_t i = 0; i < kSlots; ++i)
                if (m_names[i])
                    m_more.insert(*m_names[i]);
        }
        return m_more.insert(*name).second;
    }

    const std::string *m_names[kSlots] = {};
    uint32_t m_hashes[kSlots];
    size_t m_count = 0;
    std::unordered_set<std::string> m_more;
};

Verdict checkElement(const TiXmlElement *e, int depth, int maxDepth, QString *problem)
{
    if (depth > maxDepth) {
        *problem = QStringLiteral("its elements nest deeper than %1 levels").arg(maxDepth);
        return Verdict::Refused;
    }
    if (!isPlainName(e->ValueStr()))
        return Verdict::Unsure;
    // The parser refuses an element with one attribute name twice.
    const TiXmlAttribute *a = e->FirstAttribute();
    if (a && !a->Next()) {
        if (!isPlainName(a->NameTStr()))
            return Verdict::Unsure;
    } else if (a) {
        attributeNameSet names;
        for (; a; a = a->Next()) {
            uint32_t hash = 0;
            if (!isPlainName(a->NameTStr(), &hash) || !names.insert(&a->NameTStr(), hash))
                return Verdict::Unsure;
        }
    }
    for (const TiXmlNode *n = e->FirstChild(); n; n = n->NextSibling()) {
        if (const TiXmlElement *child = n->ToElement()) {
            const Verdict v = checkElement(child, depth + 1, maxDepth, problem);
            if (v != Verdict::Reads)
                return v;
        } else {
            // Text is escaped as it is printed; CDATA, comments and unknown
            // nodes are printed as they stand.
            const TiXmlText *text = n->ToText();
            if (!text || text->CDATA())
                return Verdict::Unsure;
        }
    }
    return Verdict::Reads;
}

// Every character reference in the bytes is one the parser takes: some
// builds of the printer pass "&#x" in a value through as it stands.
bool referencesAreWhole(const std::string &printed)
{
    const char *p = printed.data();
    const char *const end = p + printed.size();
    while ((p = static_cast<const char *>(std::memchr(p, '&', static_cast<size_t>(end - p))))) {
        ++p;
        if (p == end || *p != '#')
            continue;
        if (end - p < 2 || p[1] != 'x')
            return false;
        const char *q = p + 2;
        while (q < end && ((*q >= '0' && *q <= '9') || (*q >= 'a' && *q <= 'f') || (*q >= 'A' && *q <= 'F')))
            ++q;
        if (q == p + 2 || q == end || *q != ';')
            return false;
        p = q;
    }
    return true;
}

} // namespace

// The declaration is printed as it stands, unescaped.
bool isPlainDeclarationValue(const char *s)
{
    for (; s && *s; ++s) {
        const unsigned char c = static_cast<unsigned char>(*s);
        if (c < 0x20 || c == '"' || c == '\'' || c == '&' || c == '<' || c == '>')
            return false;
    }
    return true;
}

Verdict check(const TiXmlDocument &doc, const std::string &printed, int maxDepth, size_t maxSize, QString *problem)
{
    problem->clear();
    if (printed.size() > maxSize) {
        *problem = QStringLiteral("it would be larger than %1 bytes").arg(static_cast<qulonglong>(maxSize));
        return Verdict::Refused;
    }
    if (std::memchr(printed.data(), '\0', printed.size())) {
        *problem = QStringLiteral("it holds NUL bytes");
        return Verdict::Refused;
    }
    bool hasRoot = false;
    for (const TiXmlNode *n = doc.FirstChild(); n; n = n->NextSibling()) {
        if (const TiXmlDeclaration *decl = n->ToDeclaration()) {
            if (!isPlainDeclarationValue(decl->Version()) || !isPlainDeclarationValue(decl->Encoding())
                || !isPlainDeclarationValue(decl->Standalone()))
                return Verdict::Unsure;
        } else if (const TiXmlElement *e = n->ToElement()) {
            hasRoot = true;
            const Verdict v = checkElement(e, 1, maxDepth, problem);
            if (v != Verdict::Reads)
                return v;
        } else {
            // A comment or unknown node at the top (or text, which the
            // parser stops at) is printed as it stands.
            return Verdict::Unsure;
        }
    }
    if (!hasRoot)
        return Verdict::Refused; // no root element
    return referencesAreWhole(printed) ? Verdict::Reads : Verdict::Unsure;
}

} // namespace xmlReadBack
