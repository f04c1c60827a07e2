#pragma once

// Small text helpers of the XML store: numbers as the store reads them and
// copies into the fixed-width fields of the shared records.

#include "core/utf8Text.h"

#include <climits>
#include <cstddef>
#include <cstring>
#include <string>

namespace xmlText {

// Plain decimal reading: leading white space, an optional sign, then digits up
// to the first other character. No number reads as 0; values beyond the int
// range are clamped.
inline int toInt(const char *s)
{
    if (!s)
        return 0;
    while (*s == ' ' || *s == '\t' || *s == '\n' || *s == '\r' || *s == '\v' || *s == '\f')
        ++s;
    bool negative = false;
    if (*s == '+' || *s == '-')
        negative = *s++ == '-';
    long long value = 0;
    while (*s >= '0' && *s <= '9') {
        value = value * 10 + (*s++ - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        value = INT_MAX;
    return static_cast<int>(value);
}

// Length of the longest prefix of src (length len) that fits in max bytes and
// does not end inside a UTF-8 character.
inline size_t utf8Prefix(const char *src, size_t len, size_t max)
{
    return utf8Text::prefixLength(src, len, max);
}

// Copies src into a field of capacity bytes, zero-terminated, cut at a UTF-8
// character boundary when it is too long.
inline void copy(char *field, size_t capacity, const char *src)
{
    if (!field || capacity == 0)
        return;
    if (!src)
        src = "";
    const size_t n = utf8Prefix(src, std::strlen(src), capacity - 1);
    std::memcpy(field, src, n);
    field[n] = '\0';
}

// The text of a fixed-width field, also when it lacks its terminating zero.
template<size_t N>
inline std::string bounded(const char (&field)[N])
{
    const void *zero = std::memchr(field, 0, N);
    return std::string(field, zero ? static_cast<const char *>(zero) - field : N);
}

} // namespace xmlText
