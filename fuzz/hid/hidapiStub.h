#pragma once

// The HID devices of the input-report target, behind hidapi's own C
// functions (this file's .cpp defines them; the target links it instead of
// hidapi). Two nodes: "/fuzz/identity", which hid_enumerate lists and which
// answers the identity inquiry with the reports given, and "/fuzz/link", the
// device the keyboard links open, which sends nothing (its reports are handed
// to a link by the target itself) and keeps every report written to it.

#include <cstdint>
#include <vector>

namespace hidStub {

constexpr const char *kIdentityNode = "/fuzz/identity";
constexpr const char *kLinkNode = "/fuzz/link";

struct report
{
    uint8_t bytes[64] = {};
    int length = 0;   // what a read returns; 0 reads as no answer in time
};

// The interface hid_enumerate lists (on interface 2, as the program wants).
void setEnumerated(unsigned short vid, unsigned short pid);
// What reads of the identity node return, in order; then nothing.
void setIdentityAnswers(const std::vector<report> &answers);
// The reports written to the link node since the last call (cleared).
std::vector<report> takeLinkWrites();

} // namespace hidStub
