#pragma once
#include <filesystem>

namespace plat {

// The runtime's file error for an operating-system failure (an errno value, or Descriptor::NotRegular).
[[noreturn]] void raiseFileError(int error, const std::filesystem::path& path);

// An open descriptor of a regular file, closed on every way out. Opened without waiting, so a pipe in
// the file's place is refused instead of blocking; anything but a regular file fails as NotRegular.
class Descriptor {
public:
    static constexpr int NotRegular = -1;

    Descriptor(const std::filesystem::path& path, int flags);
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return fd_; }
    // The open's failure: an errno value or NotRegular.
    int error() const { return error_; }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    // Closing can report a write that failed late; 0 or the error.
    int close();

private:
    int fd_;
    int error_;
};

// Writes all of [data, data + n) at offset; 0 or the errno value (a write that makes no progress is a full disk).
int writeAt(int fd, const void* data, std::size_t n, off_t offset);
// Reads up to n bytes at offset into data, `done` of them before the file's end; 0 or the errno value.
int readAt(int fd, void* data, std::size_t n, off_t offset, std::size_t& done);
// Flushes a folder's entries (a file created or removed in it) to the disk; 0 or the errno value.
int syncFolder(const std::filesystem::path& folder);

}  // namespace plat
