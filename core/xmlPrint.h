#pragma once

#include <string>

class TiXmlDocument;

// Prints a document the way the store writes its files: the bytes TinyXML's
// own printer gives with an indent of four spaces and "\n" line ends, made in
// one buffer. Appends to out.
void xmlPrintDocument(const TiXmlDocument &doc, std::string *out);
