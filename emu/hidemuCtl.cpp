// zelvik-hidemu-ctl: drives the emulated devices of a running program (the
// program started with the emulated-devices library preloaded) through their
// per-user control socket. Usage: zelvik-hidemu-ctl [--socket PATH] COMMAND...
// "zelvik-hidemu-ctl help" lists the commands.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "emu/emuSocketPath.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    // The socket path comes from the environment unless "--socket PATH" is given, and it only
    // counts as the first two arguments, so it must come before the command.
    std::string path = hidemu::controlSocketPathFromEnvironment();
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--socket") == 0) {
        path = argv[2];
        first = 3;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: %s [--socket PATH] COMMAND...   (try: help)\n", argv[0]);
        return 2;
    }
    // The remaining arguments are joined with single spaces into one newline-ended line; the
    // arguments "a" and "b c" become "a b c\n".
    std::string line;
    for (int i = first; i < argc; ++i) {
        if (i > first)
            line += ' ';
        line += argv[i];
    }
    line += '\n';

    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // The check uses >= so that the zero-initialised sun_path always keeps a final NUL after the
    // copy.
    if (path.size() >= sizeof addr.sun_path) {
        std::fprintf(stderr, "socket path too long\n");
        return 2;
    }
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0 || connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) < 0) {
        std::fprintf(stderr, "cannot reach the emulated devices at %s (is the program running with the library preloaded?)\n",
                     path.c_str());
        return 3;
    }
    // MSG_NOSIGNAL turns a closed peer into a failed send instead of a SIGPIPE that would end the
    // tool; a short send also counts as failure.
    if (send(fd, line.data(), line.size(), MSG_NOSIGNAL) != ssize_t(line.size())) {
        close(fd);
        return 3;
    }
    std::string answer;
    char buf[4096];
    // The loop reads until the program closes the connection or a read fails, so the answer is
    // everything it sent.
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;)
        answer.append(buf, size_t(n));
    close(fd);
    std::fwrite(answer.data(), 1, answer.size(), stdout);
    // Exit codes are 0 for an answer, 1 for one starting with "error:", 2 for bad usage and 3 when
    // the socket cannot be reached or written.
    return answer.compare(0, 6, "error:") == 0 ? 1 : 0;
}
