#pragma once

// Where the control tool and the preloaded emulator meet: $ZELVIK_HIDEMU_SOCKET,
// else the user's runtime folder, else a per-user name in /tmp.

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace hidemu {

inline std::string controlSocketPathFromEnvironment()
{
    if (const char *env = std::getenv("ZELVIK_HIDEMU_SOCKET"))
        return env;
    if (const char *runtime = std::getenv("XDG_RUNTIME_DIR"))
        if (*runtime)
            return std::string(runtime) + "/zelvik-hidemu.sock";
    return "/tmp/zelvik-hidemu-" + std::to_string(getuid()) + ".sock";
}

} // namespace hidemu
