#pragma once

#include <cstddef>

namespace hidemu {

// Blocks until the device has received more than `count` reports in all
// (receivedCount), it is unplugged, or timeoutMs have passed; the count then.
// For a thread that waits for the program's answer without spinning.
size_t waitReceivedBeyond(int id, size_t count, int timeoutMs);

} // namespace hidemu
