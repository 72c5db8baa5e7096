#pragma once
// While a SinBloqueos lives, the program's locks fail as a file system without them refuses them, as
// some network folders do. The interposer of fcntl is weak: every file of a test program that includes
// this header defines it, and the program keeps one.
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>

inline bool sinBloqueos = false;

extern "C" __attribute__((weak)) int fcntl(int fd, int cmd, ...) {
    va_list args;
    va_start(args, cmd);
    void* arg = va_arg(args, void*);
    va_end(args);
    const bool bloqueo = cmd == F_OFD_SETLK || cmd == F_OFD_SETLKW || cmd == F_OFD_GETLK || cmd == F_SETLK ||
                         cmd == F_SETLKW || cmd == F_GETLK;
    if (sinBloqueos && bloqueo) {
        errno = ENOLCK;
        return -1;
    }
    return static_cast<int>(syscall(SYS_fcntl, fd, cmd, arg));
}

class SinBloqueos {
public:
    SinBloqueos() { sinBloqueos = true; }
    ~SinBloqueos() { sinBloqueos = false; }
    SinBloqueos(const SinBloqueos&) = delete;
    SinBloqueos& operator=(const SinBloqueos&) = delete;
};
