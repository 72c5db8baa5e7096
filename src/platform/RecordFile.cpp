#include "RecordFile.h"

#include <fcntl.h>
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
#include "Descriptor.h"
#include "Control.h"
#include "Files.h"
#include "RecordJournal.h"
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

plat::Date NotAfter::laterDate() const { return later ? *later : Clock::today(); }

bool NotAfter::ok(const plat::Date& d) const {
    const plat::Date other = laterDate();
    // A date a picker cannot show is its own field's fault.
    return !applies || !DTPicker::admite(d) || !DTPicker::admite(other) || inOrder(d, other);
}

std::string NotAfter::fault(const std::string&, const plat::Date& d) const { return outOfOrder(name, d, laterName, laterDate()); }

bool NotAfter::okText(const std::string& text) const {
    const auto d = parseDate(text);
    return !d || ok(*d);
}

std::string NotAfter::faultText(const std::string& label, const std::string& text) const {
    return outOfOrder(label, *parseDate(text), laterName, laterDate());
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

namespace {

// Up to n bytes at offset into out; how many the file held there (past the end, the rest is left as it was).
std::size_t readAt(const Descriptor& file, const std::filesystem::path& path, off_t offset, std::uint8_t* out,
                   std::size_t n) {
    std::size_t done = 0;
    if (const int error = plat::readAt(file.fd(), out, n, offset, done); error != 0) raiseFileError(error, path);
    return done;
}

void requireOpen(const Descriptor& file, const std::filesystem::path& path) {
    if (file.fd() < 0) raiseFileError(file.error(), path);
}

// Reading a few hundred records at a time: far fewer calls than records, and little memory.
constexpr std::size_t HeadsChunk = 1 << 20;

}  // namespace

std::vector<std::uint8_t> RecordFile::read(long k, std::size_t& present) const {
    const off_t offset = recordOffset(k, length_);
    const Descriptor file(path_, O_RDONLY);
    requireOpen(file, path_);
    std::vector<std::uint8_t> bytes(length_, 0);
    present = readAt(file, path_, offset, bytes.data(), length_);
    return bytes;
}

std::vector<std::uint8_t> RecordFile::readHead(long k, std::size_t n) const {
    const off_t offset = recordOffset(k, length_);
    const Descriptor file(path_, O_RDONLY);
    requireOpen(file, path_);
    std::vector<std::uint8_t> bytes(std::min(n, length_), 0);
    readAt(file, path_, offset, bytes.data(), bytes.size());
    return bytes;
}

void RecordFile::readHeads(std::size_t n, long count,
                           const std::function<void(std::span<const std::uint8_t>)>& visit) const {
    n = std::min(n, length_);
    const auto records = static_cast<std::size_t>(std::max(count, 0L));
    if (records == 0) return;
    const Descriptor file(path_, O_RDONLY);
    requireOpen(file, path_);
    const std::size_t perChunk = std::max<std::size_t>(1, HeadsChunk / length_);
    // Kept from one pass to the next: on some machines a fresh page costs more to fault in than to read.
    thread_local std::vector<std::uint8_t> chunk;
    if (chunk.size() < perChunk * length_) chunk.resize(perChunk * length_);
    std::vector<std::uint8_t> cut(n);
    for (std::size_t first = 0; first < records; first += perChunk) {
        const std::size_t these = std::min(perChunk, records - first);
        const std::size_t present = readAt(file, path_, static_cast<off_t>(first * length_), chunk.data(), these * length_);
        for (std::size_t at = 0; at < these * length_; at += length_) {
            if (at + n <= present) {
                visit(std::span<const std::uint8_t>(chunk.data() + at, n));
                continue;
            }
            std::fill(cut.begin(), cut.end(), 0);
            if (at < present) std::copy_n(chunk.begin() + static_cast<std::ptrdiff_t>(at), present - at, cut.begin());
            visit(cut);
        }
    }
}

void RecordFile::write(long k, const std::vector<std::uint8_t>& bytes) {
    const off_t offset = recordOffset(k, length_);
    std::vector<std::uint8_t> record(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), length_)));
    record.resize(length_, 0);

    if (change_) {
        change_->write(offset, record);
        return;
    }
    Change change(*this);
    change.write(offset, record);
    change.commit();
}

namespace {

// Locks owned by the open file, not by the process: closing another descriptor of the same file (every
// read and write opens its own) leaves them in place. The records' lock covers every byte a file can
// hold; a writer that waits for it first takes the byte past that range (no file reaches it, so the file
// stays as it is), and readers do not start while that byte is held: a save goes before new listings
// instead of waiting for a moment when no copy is browsing.
constexpr off_t IntentByte = off_t{1} << 62;

int setLock(int fd, short type, off_t start, off_t length) {
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = start;
    range.l_len = length;
    return ::fcntl(fd, F_OFD_SETLK, &range);
}

bool writerWaiting(int fd) {
    struct flock range {};
    range.l_type = F_RDLCK;
    range.l_whence = SEEK_SET;
    range.l_start = IntentByte;
    range.l_len = 1;
    return ::fcntl(fd, F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK;
}

constexpr auto LockWait = std::chrono::seconds(3);
constexpr auto LockRetry = std::chrono::milliseconds(5);

// Tries `attempt` until it succeeds or the wait is over; false on a file system without locks.
template <class Attempt>
bool waitFor(const RecordFile& file, std::chrono::steady_clock::time_point until, Attempt attempt) {
    while (!attempt()) {
        const int error = errno;
        if (error == EINTR) continue;
        // No locks on this file system: nothing to wait for.
        if (error == ENOLCK || error == EINVAL || error == EOPNOTSUPP) return false;
        if (std::chrono::steady_clock::now() >= until)
            throw RuntimeError(ErrorCode::PermissionDenied,
                               "El fichero " + file.name() + " está en uso por otra copia del programa. Inténtelo de nuevo.");
        std::this_thread::sleep_for(LockRetry);
    }
    return true;
}

// The way out where locks fail: a copy of the folder, journal included, on a disk that keeps them.
std::string wayOut(const std::string& aim, const std::string& act) {
    return "Para " + aim + ", copie la carpeta del programa a un disco de este ordenador, o a una carpeta que admita "
           "bloqueos, y " + act + " allí.";
}

// Without a lock, a copy cannot tell another copy's change at work from one cut by a crash: it changes
// nothing, and undoes nothing.
[[noreturn]] void raiseUnlocked(const RecordFile& file, FileLock::Mode mode) {
    const std::string name = file.path().filename().string();
    if (mode == FileLock::Mode::Exclusive)
        throw RuntimeError(ErrorCode::PermissionDenied,
                           "El fichero " + name + " está en una carpeta que no admite bloqueos, y así no puede "
                           "compartirse con seguridad entre varias copias del programa: no se graba nada en él, aunque "
                           "puede leerse. " + wayOut("grabar", "grabe"));
    throw RuntimeError(ErrorCode::PermissionDenied,
                       "El fichero " + name + " tiene un cambio sin terminar (" + journalOf(file.path()).filename().string() +
                           "), quizá de otra copia del programa que aún lo está grabando. Su carpeta no admite bloqueos, y "
                           "así no puede saberse ni deshacerse sin riesgo: el fichero no se usa mientras ese cambio siga ahí. " +
                           wayOut("usarlo", "úselo"));
}

}  // namespace

FileLock::FileLock(const RecordFile& file, Mode mode) {
    const bool held = acquire(file, mode);
    try {
        if (!held && (mode == Mode::Exclusive || hasJournal(file.path()))) raiseUnlocked(file, mode);
        if (!held || !hasJournal(file.path())) return;
        // A change cut by a crash is undone before anything is read: a reader takes the file for itself to do it.
        if (mode == Mode::Shared) {
            ::close(fd_);
            fd_ = -1;
            if (!acquire(file, Mode::Exclusive, true)) raiseUnlocked(file, mode);
        }
        setAside_ = rollBack(file);
    } catch (...) {
        if (fd_ >= 0) ::close(fd_);
        throw;
    }
}

bool FileLock::acquire(const RecordFile& file, Mode mode, bool unfinished) {
    Descriptor held(file.path(), mode == Mode::Exclusive ? O_RDWR : O_RDONLY);
    if (held.fd() < 0) {
        if (held.error() == ENOENT) throw FileGone(file.name());
        if (unfinished) raiseUnfinished(held.error(), file);
        raiseFileError(held.error(), file.path());
    }
    const int fd = held.fd();
    const auto until = std::chrono::steady_clock::now() + LockWait;
    bool locked = false;
    if (mode == Mode::Exclusive) {
        if (waitFor(file, until, [&] { return setLock(fd, F_WRLCK, IntentByte, 1) == 0; })) {
            locked = waitFor(file, until, [&] { return setLock(fd, F_WRLCK, 0, IntentByte) == 0; });
            // Held: the next waiting writer may queue.
            setLock(fd, F_UNLCK, IntentByte, 1);
        }
    } else {
        locked = waitFor(file, until, [&] {
            if (!writerWaiting(fd)) return setLock(fd, F_RDLCK, 0, IntentByte) == 0;
            errno = EAGAIN;
            return false;
        });
    }
    fd_ = held.release();
    return locked;
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);
    // Told once the file is free again: no other copy waits while the user reads.
    try {
        tellSetAside(setAside_);
    } catch (...) {
        // A message that cannot be shown leaves the journal set aside all the same.
    }
}

}  // namespace plat
