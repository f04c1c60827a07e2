#pragma once

#include <cstddef>

namespace utf8Text {

// Length of the longest prefix of src (length len) that fits in max bytes and
// does not end inside a UTF-8 character.
inline size_t prefixLength(const char *src, size_t len, size_t max)
{
    if (len <= max)
        return len;
    size_t cut = max;
    // Step back over continuation bytes so that the cut lands on a character start.
    while (cut > 0 && (static_cast<unsigned char>(src[cut]) & 0xC0) == 0x80)
        --cut;
    return cut;
}

} // namespace utf8Text
