#pragma once

// What the XML store's fuzz targets share: the process settings every input
// runs under and the comparison of a text read back with the one saved.
// Included by exactly one source of a target (it defines the entry points'
// companions).

#include "fuzz/common/strictUtf8.h"
#include "platform/safeFile.h"

#include <QString>

#include <cstring>

// The program's log is not part of these builds.
void xmlStoreDefaultLog(const QString &)
{
}

// Every input allocates and frees the parsed trees of a few documents. By
// default the sanitizer hands freed memory back to the system every few
// seconds, and the next inputs then fault the same pages in again and fill
// them afresh: a third of the target's time. Keeping it changes no check.
// ASAN_OPTIONS given at the command line still apply over this.
extern "C" const char *__asan_default_options()
{
    return "allocator_release_to_os_interval_ms=-1";
}

// Saves are checked as they are written; the sync to disk only adds waiting.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    SafeFile::setSyncToDisk(false);
    return 0;
}

// Whether a text read back after a save is the original: one that is not
// UTF-8 comes back with U+FFFD in its place, so only UTF-8 ones must match.
inline bool sameAfterSave(const char *original, const char *back)
{
    return !isStrictUtf8(original) || std::strcmp(original, back) == 0;
}
