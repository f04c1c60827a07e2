/*
 * Writes a TinyXML document into a string, first with a hand-written printer and, when that cannot
 * handle the document, with TinyXML's own printer. printPlain walks the top-level nodes: it passes
 * elements to the recursive printElement and lets declarations print themselves. Any other node
 * kind, and any CDATA, comment or unknown node inside an element, makes it return false.
 * xmlPrintDocument then cuts out back to its starting length and prints the whole document again
 * with TiXmlPrinter, so partial output never remains. All escaping goes through appendEscaped,
 * which looks bytes up in the constant kEscape table.
 */
#include "core/xmlPrint.h"

#include <tinyxml.h>

#include <cstdio>

namespace {

const char kIndent[] = "    ";

// Bytes TinyXML escapes: the five markup characters and those below 0x20.
struct escapeTable
{
    // Indexed by the unsigned byte value and zero-initialised, so every byte the constructor does
    // not set is copied unchanged.
    bool escaped[256] = {};
    constexpr escapeTable()
    {
        for (int c = 0; c < 0x20; ++c)
            escaped[c] = true;
        escaped[static_cast<unsigned char>('&')] = true;
        escaped[static_cast<unsigned char>('<')] = true;
        escaped[static_cast<unsigned char>('>')] = true;
        escaped[static_cast<unsigned char>('"')] = true;
        escaped[static_cast<unsigned char>('\'')] = true;
    }
};
constexpr escapeTable kEscape;

// Appends text escaped as TinyXML escapes it: the five markup characters by
// name, bytes below 0x20 as "&#xNN;", everything else as it stands.
void appendEscaped(std::string *out, const std::string &text)
{
    const char *s = text.data();
    const size_t n = text.size();
    // run marks where the pending stretch of plain bytes begins; plain bytes are copied in one
    // append when an escaped byte or the end is reached. For example, "a<b" appends "a", then
    // "&lt;", sets run to 2, and the final append copies "b".
    size_t run = 0;
    for (size_t i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (!kEscape.escaped[c])
            continue;
        const char *name;
        switch (c) {
        case '&': name = "&amp;"; break;
        case '<': name = "&lt;"; break;
        case '>': name = "&gt;"; break;
        case '"': name = "&quot;"; break;
        case '\'': name = "&apos;"; break;
        default: name = nullptr;
        }
        out->append(s + run, i - run);
        run = i + 1;
        if (name) {
            out->append(name);
        } else {
            char code[8];
            // A control byte becomes a hex reference, e.g. tab 0x09 gives "&#x09;", which is six
            // characters plus NUL and fits in code[8].
            std::snprintf(code, sizeof code, "&#x%02X;", static_cast<unsigned>(c));
            out->append(code);
        }
    }
    out->append(s + run, n - run);
}

// Appends one kIndent per level; sizeof minus one leaves out the array's terminating NUL.
void indent(std::string *out, int depth)
{
    for (int i = 0; i < depth; ++i)
        out->append(kIndent, sizeof kIndent - 1);
}

// Elements and plain text only; false (out partly written) for anything else.
bool printElement(const TiXmlElement &e, int depth, std::string *out)
{
    indent(out, depth);
    out->push_back('<');
    out->append(e.ValueStr());
    for (const TiXmlAttribute *a = e.FirstAttribute(); a; a = a->Next()) {
        out->push_back(' ');
        appendEscaped(out, a->NameTStr());
        // Delimits with a double quote unless the value contains one, in which case a single quote
        // is used.
        const char quote = a->ValueStr().find('"') == std::string::npos ? '"' : '\'';
        out->push_back('=');
        out->push_back(quote);
        appendEscaped(out, a->ValueStr());
        out->push_back(quote);
    }
    const TiXmlNode *first = e.FirstChild();
    // A childless element closes itself as "<name />".
    if (!first) {
        out->append(" />\n");
        return true;
    }
    out->push_back('>');
    const TiXmlText *text = first->ToText();
    // A single non-CDATA text child stays on the tag's line, as in "<a>hi</a>"; otherwise each
    // child goes on its own line one level deeper.
    if (text && first == e.LastChild() && !text->CDATA()) {
        appendEscaped(out, text->ValueTStr());
    } else {
        out->push_back('\n');
        for (const TiXmlNode *n = first; n; n = n->NextSibling()) {
            if (const TiXmlElement *child = n->ToElement()) {
                if (!printElement(*child, depth + 1, out))
                    return false;
            } else if ((text = n->ToText()) && !text->CDATA()) {
                indent(out, depth + 1);
                appendEscaped(out, text->ValueTStr());
                out->push_back('\n');
            } else {
                // CDATA, comments and unknown nodes end the hand-written print with out partly
                // written.
                return false;
            }
        }
        indent(out, depth);
    }
    out->append("</");
    out->append(e.ValueStr());
    out->append(">\n");
    return true;
}

bool printPlain(const TiXmlDocument &doc, std::string *out)
{
    for (const TiXmlNode *n = doc.FirstChild(); n; n = n->NextSibling()) {
        if (const TiXmlElement *e = n->ToElement()) {
            if (!printElement(*e, 0, out))
                return false;
        } else if (const TiXmlDeclaration *decl = n->ToDeclaration()) {
            decl->Print(nullptr, 0, out);
            out->push_back('\n');
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

void xmlPrintDocument(const TiXmlDocument &doc, std::string *out)
{
    // The starting length lets the fallback discard only what this call appended and keep the
    // caller's earlier contents.
    const size_t start = out->size();
    if (printPlain(doc, out))
        return;
    // Comments, CDATA, unknown nodes: TinyXML's printer itself.
    out->resize(start);
    TiXmlPrinter printer;
    printer.SetIndent(kIndent);
    printer.SetLineBreak("\n");
    doc.Accept(&printer);
    out->append(printer.CStr(), printer.Size());
}
