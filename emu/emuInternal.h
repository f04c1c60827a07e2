#pragma once

// Entry points shared by the parts of the emulated-devices library.

#include <string>
#include <vector>

namespace hidemu {

// Plugs the devices named in ZELVIK_HIDEMU_PLUG and, when the library was
// preloaded or ZELVIK_HIDEMU_CONTROL=1, starts the control socket. Once.
void ensureStarted();
// One line per plugged device: "ID MODEL vid:pid node...".
std::vector<std::string> listLines();
int lastPluggedId();

} // namespace hidemu
