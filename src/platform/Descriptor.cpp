/*
 * Opens files only as regular-file descriptors and reports failures as errno values.
 * raiseFileError turns such a value into a RuntimeError carrying the path. writeAt and readAt loop
 * over positioned I/O until the whole range is done. syncFolder flushes a folder's entries to
 * disk.
 */
#include "Descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "RuntimeError.h"

namespace plat {

void raiseFileError(int error, const std::filesystem::path& path) {
    const std::string name = " (" + path.string() + ")";
    // Every case throws, so this function never returns normally.
    switch (error) {
        case EACCES:
        case EPERM:
        case EROFS: throw RuntimeError(ErrorCode::PermissionDenied, "Permiso denegado" + name);
        case ENOENT:
        case ENOTDIR: throw RuntimeError(ErrorCode::PathNotFound, "No se ha encontrado la ruta de acceso" + name);
        case ENOSPC:
        case EDQUOT:
        case EFBIG: throw RuntimeError(ErrorCode::DiskFull, "Disco lleno" + name);
        case ENAMETOOLONG: throw RuntimeError(ErrorCode::BadFileName, "Nombre o número de archivo incorrecto" + name);
        default: throw RuntimeError(ErrorCode::PathFileAccess, "Error de acceso a la ruta o el archivo" + name);
    }
}

Descriptor::Descriptor(const std::filesystem::path& path, int flags)
    : fd_(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666)), error_(fd_ < 0 ? errno : 0) {
    struct stat info {};
    // Anything that is not a regular file, such as a directory or a device, is closed and reported
    // as NotRegular.
    if (fd_ >= 0 && (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode))) {
        ::close(fd_);
        fd_ = -1;
        error_ = NotRegular;
    }
}

Descriptor::~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
}

// fd_ is cleared whether or not close succeeds, so the destructor never closes the descriptor
// again.
int Descriptor::close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
}

int writeAt(int fd, const void* data, std::size_t n, off_t offset) {
    const auto* p = static_cast<const char*>(data);
    for (std::size_t done = 0; done < n;) {
        const ssize_t w = ::pwrite(fd, p + done, n - done, offset + static_cast<off_t>(done));
        // pwrite can write fewer bytes than asked, so the loop continues from the next offset and
        // retries on EINTR.
        if (w > 0) done += static_cast<std::size_t>(w);
        else if (w == 0) return ENOSPC;
        else if (errno != EINTR) return errno;
    }
    return 0;
}

int readAt(int fd, void* data, std::size_t n, off_t offset, std::size_t& done) {
    auto* p = static_cast<char*>(data);
    // done reports the bytes read; at end of file the function returns 0 with done < n, so callers
    // must compare done with n.
    for (done = 0; done < n;) {
        const ssize_t got = ::pread(fd, p + done, n - done, offset + static_cast<off_t>(done));
        if (got > 0) done += static_cast<std::size_t>(got);
        else if (got == 0) return 0;
        else if (errno != EINTR) return errno;
    }
    return 0;
}

int syncFolder(const std::filesystem::path& folder) {
    // An empty folder means the current directory, as for a bare file name.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int result = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    // Some file systems cannot flush a folder; their entries are as safe as they can be.
    return result == EINVAL || result == EBADF ? 0 : result;
}

}  // namespace plat
