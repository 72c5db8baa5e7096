#include "RecordFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include "Clock.h"
#include "CodePage.h"
#include "Control.h"
#include "Files.h"
#include "Regional.h"
#include "RuntimeError.h"

namespace plat {

namespace detail {

std::string textFromBytes(const char* bytes, std::size_t n) { return CodePage::fromCp1252(std::string_view(bytes, n)); }

std::string textFromBytesTrimmed(const char* bytes, std::size_t n) {
    while (n > 0 && bytes[n - 1] == ' ') --n;
    return textFromBytes(bytes, n);
}

void bytesFromText(std::string_view utf8, char* bytes, std::size_t n) {
    const std::string cp = CodePage::toCp1252(utf8);
    const std::size_t used = std::min(n, cp.size());
    std::copy_n(cp.data(), used, bytes);
    std::fill(bytes + used, bytes + n, ' ');
}

}  // namespace detail

std::optional<Date> ReadForm::dateOf(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    return parseDate(std::string_view(text).substr(first, text.find_last_not_of(' ') + 1 - first));
}

namespace check {

namespace {
std::string quoted(const std::string& label) { return "El dato \"" + label + "\""; }
}  // namespace

bool Date::ok(const plat::Date& d) const { return DTPicker::admite(d); }
std::string Date::fault(const std::string& label) const { return quoted(label) + " no es una fecha válida."; }

bool DateText::blank(const std::string& text) {
    return text.find_first_not_of(std::string(" \0", 2)) == std::string::npos;
}
bool DateText::okText(const std::string& text) const {
    if (blank(text)) return true;
    // A written field is blank-padded: a NUL beside a date is damage, not the end of the text.
    if (text.find('\0') != std::string::npos) return false;
    const auto d = parseDate(text);
    return d && Date{}.ok(*d);
}
bool TypedDate::okText(const std::string& text) { return DateText::blank(text) || text.find('\0') == std::string::npos; }
std::string DateText::fault(const std::string& label) const { return Date{}.fault(label); }

bool Number::whole(double v) const {
    const double entero = std::trunc(v);
    return entero >= static_cast<float>(minimum) && entero <= static_cast<float>(maximum);
}
bool inOrder(const plat::Date& earlier, const plat::Date& later) {
    return std::floor(earlier.serial()) <= std::floor(later.serial());
}

std::string outOfOrder(std::string_view earlier, const plat::Date& a, std::string_view later, const plat::Date& b) {
    return "La " + std::string(earlier) + " (" + formatDate(a, "dd-mm-yyyy") + ") es posterior a la " + std::string(later) +
           " (" + formatDate(b, "dd-mm-yyyy") + ").";
}

bool NotAfter::ok(const plat::Date& d) const {
    const plat::Date other = later ? *later : Clock::today();
    // A date a picker cannot show is its own field's fault.
    return !applies || !DTPicker::admite(d) || !DTPicker::admite(other) || inOrder(d, other);
}

std::string NotAfter::fault(const std::string&, const plat::Date& d) const {
    return outOfOrder(name, d, laterName, later ? *later : Clock::today());
}

bool NotBefore::okText(const std::string& text) const {
    const auto d = parseDate(text);
    return !d || !DTPicker::admite(*earlier) || inOrder(*earlier, *d);
}

std::string NotBefore::faultText(const std::string& label, const std::string& text) const {
    return outOfOrder(earlierName, *earlier, label, *parseDate(text));
}

std::string Number::fault(const std::string& label) const {
    return quoted(label) + " no es un número entre " + Regional::numberText(minimum) + " y " +
           Regional::numberText(maximum) + ".";
}
std::string Number::fault(const std::string& label, double v) const {
    return std::isnan(v) ? quoted(label) + " no es un número." : fault(label);
}
std::string ListIndex::fault(const std::string& label) const { return quoted(label) + " no es una opción de su lista."; }
std::string Flag::fault(const std::string& label) const { return quoted(label) + " no es una casilla marcada o sin marcar."; }

}  // namespace check

namespace {

// The runtime's file error for an operating-system failure.
[[noreturn]] void raiseFileError(int error, const std::filesystem::path& path) {
    const std::string name = " (" + path.string() + ")";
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

// An open descriptor of a regular file, closed on every way out. Opened without waiting, so a pipe in
// the file's place is refused instead of blocking; anything but a regular file fails as NotRegular.
constexpr int NotRegular = -1;

class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags)
        : fd_(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666)), error_(fd_ < 0 ? errno : 0) {
        struct stat info {};
        if (fd_ >= 0 && (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode))) {
            ::close(fd_);
            fd_ = -1;
            error_ = NotRegular;
        }
    }
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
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
    int close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
    int error_;
};

off_t recordOffset(long k, std::size_t length) {
    if (k < 1 || k > std::numeric_limits<std::int32_t>::max())
        throw RuntimeError(ErrorCode::BadRecordNumber, "Número de registro incorrecto");
    return static_cast<off_t>(k - 1) * static_cast<off_t>(length);
}

}  // namespace

FileGone::FileGone(const std::string& name)
    : RuntimeError(ErrorCode::FileNotFound, "El fichero " + name + " ya no existe.") {}

RecordFile::RecordFile(const std::string& name, std::size_t recordLength, OpenMode mode)
    : name_(Files::dataFileName(name)), path_(Files::resolve(name)), length_(recordLength) {
    if (length_ == 0) throw RuntimeError(ErrorCode::InvalidProcedureCall, "Llamada a procedimiento o argumento no válido");
    // A read-only file, or one on a read-only medium, still opens, for reading.
    Descriptor file(path_, mode == OpenMode::Create ? O_RDWR | O_CREAT : O_RDWR);
    if (file.fd() >= 0) return;
    // The first error is the cause: a file missing from a read-only folder is a permission fault.
    const int error = file.error();
    if (error == ENOENT && mode == OpenMode::Existing) throw FileGone(name_);
    if (error == EACCES || error == EROFS) {
        Descriptor readOnly(path_, O_RDONLY);
        if (readOnly.fd() >= 0) return;
        if (readOnly.error() == ENOENT && mode == OpenMode::Existing) throw FileGone(name_);
    }
    raiseFileError(error, path_);
}

std::uintmax_t RecordFile::size() const {
    struct stat info {};
    if (::stat(path_.c_str(), &info) != 0) raiseFileError(errno, path_);
    return static_cast<std::uintmax_t>(info.st_size);
}

long RecordFile::count() const {
    const double records = static_cast<double>(size()) / static_cast<double>(length_);
    return static_cast<long>(std::nearbyint(records));
}

std::vector<std::uint8_t> RecordFile::read(long k) const {
    std::size_t present = 0;
    return read(k, present);
}

std::vector<std::uint8_t> RecordFile::read(long k, std::size_t& present) const {
    const off_t offset = recordOffset(k, length_);
    Descriptor file(path_, O_RDONLY);
    if (file.fd() < 0) raiseFileError(file.error(), path_);
    std::vector<std::uint8_t> bytes(length_, 0);
    std::size_t done = 0;
    while (done < length_) {
        const ssize_t n = ::pread(file.fd(), bytes.data() + done, length_ - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) raiseFileError(errno, path_);
        if (n == 0) break;  // past the end: the rest stays NUL
        done += static_cast<std::size_t>(n);
    }
    present = done;
    return bytes;
}

void RecordFile::write(long k, const std::vector<std::uint8_t>& bytes) {
    const off_t offset = recordOffset(k, length_);
    std::vector<std::uint8_t> record(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), length_)));
    record.resize(length_, 0);

    Descriptor file(path_, O_WRONLY | O_CREAT);
    if (file.fd() < 0) raiseFileError(file.error(), path_);
    struct stat info {};
    if (::fstat(file.fd(), &info) != 0) raiseFileError(errno, path_);
    // A gap before the record reads as NUL: pwrite past the end leaves zeros behind.
    int error = 0;
    for (std::size_t done = 0; done < length_ && error == 0;) {
        const ssize_t n = ::pwrite(file.fd(), record.data() + done, length_ - done, offset + static_cast<off_t>(done));
        if (n > 0) done += static_cast<std::size_t>(n);
        else if (n == 0) error = ENOSPC;
        else if (errno != EINTR) error = errno;
    }
    // A failed write takes back what it added at the end, leaving no partial record behind.
    std::error_code ignored;
    if (error != 0) std::filesystem::resize_file(path_, static_cast<std::uintmax_t>(info.st_size), ignored);
    if (const int closeError = file.close(); error == 0) error = closeError;
    if (error != 0) raiseFileError(error, path_);
}

namespace {

// Whole-file locks owned by the open file, not by the process: closing another descriptor of the same
// file (every read and write opens its own) leaves them in place.
int tryLock(int fd, FileLock::Mode mode) {
#ifdef F_OFD_SETLK
    struct flock range {};
    range.l_type = mode == FileLock::Mode::Exclusive ? F_WRLCK : F_RDLCK;
    range.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &range);
#else
    return ::flock(fd, (mode == FileLock::Mode::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB);
#endif
}

constexpr auto LockWait = std::chrono::seconds(3);
constexpr auto LockRetry = std::chrono::milliseconds(5);

}  // namespace

FileLock::FileLock(const RecordFile& file, Mode mode) {
    Descriptor held(file.path(), mode == Mode::Exclusive ? O_RDWR : O_RDONLY);
    if (held.fd() < 0) {
        if (held.error() == ENOENT) throw FileGone(file.name());
        raiseFileError(held.error(), file.path());
    }
    const auto until = std::chrono::steady_clock::now() + LockWait;
    while (tryLock(held.fd(), mode) != 0) {
        const int error = errno;
        if (error == EINTR) continue;
        // No locks on this file system: nothing to wait for.
        if (error == ENOLCK || error == EINVAL || error == EOPNOTSUPP) break;
        if (std::chrono::steady_clock::now() >= until)
            throw RuntimeError(ErrorCode::PermissionDenied,
                               "El fichero " + file.name() + " está en uso por otra copia del programa. Inténtelo de nuevo.");
        std::this_thread::sleep_for(LockRetry);
    }
    fd_ = held.release();
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace plat
