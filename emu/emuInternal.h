#pragma once

// Entry points shared by the parts of the emulated-devices library.

#include <string>
#include <vector>

namespace hidemu {

// Plugs the devices named in ZELVIK_HIDEMU_PLUG and, when the library was
// preloaded or ZELVIK_HIDEMU_CONTROL=1, starts the control socket. Once, on
// the first hidapi call, so that wrappers that start the program (timeout,
// a shell) and programs it starts without using hidapi stay out of it.
void ensureStarted();
// One line per plugged device: "ID MODEL vid:pid node...".
std::vector<std::string> listLines();
// One line per unit that was unplugged: "ID MODEL vid:pid unplugged (socket PORT)".
std::vector<std::string> unpluggedLines();
int lastPluggedId();

} // namespace hidemu
