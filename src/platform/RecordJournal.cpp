#include "RecordJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>
#include <set>

#include "CodePage.h"
#include "Descriptor.h"
#include "Files.h"
#include "MsgBox.h"
#include "RecordFile.h"

namespace plat {

namespace {

namespace fs = std::filesystem;

// Journal layout, little-endian: magic, the record length, the file's name (its length first), the
// file's length before the change, a checksum of all of it; then entries: offset, the count of bytes
// the file held there, the count written, the count of witnesses, both runs of bytes, the witnesses
// (offset, checksum), a checksum of the entry. A torn tail fails its checksum.
constexpr std::array<char, 8> Magic = {'N', 'O', 'M', 'J', 'R', 'N', 'L', '3'};
// No change journals more than a few records: anything larger is no journal of this program.
constexpr std::uintmax_t MaxJournal = 64u << 20;
// Record numbers are 32-bit: no write of a record file reaches past them.
constexpr std::uint64_t MaxRecords = std::numeric_limits<std::int32_t>::max();

std::uint64_t checksum(const std::uint8_t* p, std::size_t n) {
    std::uint64_t h = 14695981039346656037ull;
    for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

template <class T>
void append(std::vector<std::uint8_t>& out, T v) {
    std::uint8_t b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    out.insert(out.end(), b, b + sizeof(T));
}

void sealWithChecksum(std::vector<std::uint8_t>& out) { append(out, checksum(out.data(), out.size())); }

// Reads the journal's fields in turn; false once one runs past its end.
class Cursor {
public:
    explicit Cursor(const std::vector<std::uint8_t>& in) : in_(in) {}
    template <class T>
    bool take(T& v) {
        if (in_.size() - at_ < sizeof(T)) return false;
        std::memcpy(&v, in_.data() + at_, sizeof(T));
        at_ += sizeof(T);
        return true;
    }
    bool skip(std::size_t n) {
        if (in_.size() - at_ < n) return false;
        at_ += n;
        return true;
    }
    // The checksum that follows matches the bytes from `from`.
    bool sealed(std::size_t from) {
        const std::size_t end = at_;
        std::uint64_t sum = 0;
        return take(sum) && sum == checksum(in_.data() + from, end - from);
    }
    std::size_t at() const { return at_; }

private:
    const std::vector<std::uint8_t>& in_;
    std::size_t at_ = 0;
};

struct Entry {
    std::uint64_t offset;
    std::size_t held, count;
    std::size_t before, after;  // where their bytes lie in the journal
    std::vector<Witness> witnesses;
};

struct Journal {
    std::vector<std::uint8_t> bytes;
    bool oversized = false;  // too large to be one: no header read
    JournalHeader head;
    std::vector<Entry> entries;  // the whole ones, up to the first torn
};

Journal parse(std::vector<std::uint8_t> bytes) {
    Journal j{std::move(bytes), false, {}, {}};
    Cursor c(j.bytes);
    std::array<char, Magic.size()> magic{};
    std::uint16_t nameLength = 0;
    if (!c.take(magic) || magic != Magic || !c.take(j.head.recordLength) || !c.take(nameLength)) return j;
    const std::size_t nameAt = c.at();
    if (!c.skip(nameLength) || !c.take(j.head.length) || !c.sealed(0)) return j;
    j.head.name.assign(reinterpret_cast<const char*>(j.bytes.data() + nameAt), nameLength);
    for (;;) {
        const std::size_t at = c.at();
        std::uint64_t offset = 0;
        std::uint32_t held = 0, count = 0, witnesses = 0;
        if (!c.take(offset) || !c.take(held) || !c.take(count) || !c.take(witnesses)) break;
        Entry e{offset, held, count, c.at(), c.at() + held, {}};
        if (!c.skip(held) || !c.skip(count)) break;
        Witness w;
        while (e.witnesses.size() < witnesses && c.take(w.offset) && c.take(w.checksum)) e.witnesses.push_back(w);
        if (e.witnesses.size() < witnesses || !c.sealed(at)) break;
        j.entries.push_back(std::move(e));
    }
    return j;
}

// The file the data is written to: a link leads to it, as the writes go through the link.
fs::path itself(const fs::path& file) {
    std::error_code ec;
    fs::path real = fs::canonical(file, ec);
    return ec ? file : real;
}

// The name the user knows the file by, as spelled in its folder.
std::string onDisk(const RecordFile& file) { return file.path().filename().string(); }

int syncData(int fd) { return ::fdatasync(fd) == 0 ? 0 : errno; }

void raiseIf(int error, const std::filesystem::path& path) {
    if (error != 0) raiseFileError(error, path);
}

// A link, a folder or anything but a file under the journal's name is no journal: the program neither
// reads through it nor writes through it, and says so.
void refuseStranger(const RecordFile& file) {
    const std::filesystem::path journal = journalOf(file.path());
    struct stat info {};
    if (::lstat(journal.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return;
    const char* what = S_ISLNK(info.st_mode) ? "un enlace" : S_ISDIR(info.st_mode) ? "una carpeta" : "algo que no es un fichero";
    throw RuntimeError(ErrorCode::PathFileAccess, "No se puede usar el fichero " + onDisk(file) + ": " +
                                                      journal.filename().string() +
                                                      ", el nombre que el programa reserva para deshacer un cambio "
                                                      "sin terminar de ese fichero, es " + what +
                                                      ". Quítelo o cámbiele el nombre.");
}

// The user's message for an unfinished change that cannot be undone until they can do `need`.
[[noreturn]] void raiseNeeded(const RecordFile& file, const std::string& need) {
    const fs::path journal = journalOf(file.path());
    throw RuntimeError(ErrorCode::PermissionDenied,
                       "El fichero " + onDisk(file) + " tiene un cambio sin terminar (" + journal.filename().string() +
                           ") que hay que deshacer antes de usarlo, y para ello hace falta poder " + need +
                           " en el fichero y en su carpeta, " + fs::absolute(journal).parent_path().string() + ".");
}

Journal readJournal(const RecordFile& file) {
    const std::filesystem::path path = journalOf(file.path());
    Descriptor journal(path, O_RDONLY | O_NOFOLLOW);
    if (journal.fd() < 0) {
        refuseStranger(file);
        if (journal.error() == EACCES || journal.error() == EPERM) raiseNeeded(file, "leer ese cambio y escribir");
        raiseFileError(journal.error(), path);
    }
    struct stat info {};
    if (::fstat(journal.fd(), &info) != 0) raiseFileError(errno, path);
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    if (size > MaxJournal) return Journal{{}, true, {}, {}};
    std::vector<std::uint8_t> bytes(size);
    std::size_t done = 0;
    raiseIf(readAt(journal.fd(), bytes.data(), bytes.size(), 0, done), path);
    bytes.resize(done);
    return parse(std::move(bytes));
}

// The bytes a place held before the change: the file's, up to its end as the change had found it.
std::size_t heldAt(std::uint64_t offset, std::uint64_t count, std::uint64_t end) {
    return offset >= end ? 0 : static_cast<std::size_t>(std::min(count, end - offset));
}

// The journal is the file's, by what its change did not write: the file's name and record length, a
// length the change can leave, places and lengths its writes could have, and every record it left alone
// as it was. What the places written hold says nothing: a power cut can leave anything there.
bool belongs(const Journal& j, const RecordFile& file, int fd, std::uint64_t size) {
    const std::uint64_t length = file.recordLength();
    const fs::path real = itself(file.path());
    if (CodePage::upper(j.head.name) != CodePage::upper(real.filename().string()) || j.head.recordLength != length)
        return false;
    if (j.head.length > MaxRecords * length || j.head.length > size) return false;
    std::uint64_t reach = j.head.length;  // the file's end as each write found it
    std::set<std::uint64_t> written;
    for (const Entry& e : j.entries) {
        if (e.offset % length != 0 || e.offset / length >= MaxRecords || e.count != length ||
            e.held != heldAt(e.offset, e.count, reach))
            return false;
        reach = std::max(reach, e.offset + e.count);
        written.insert(e.offset);
    }
    if (size > reach) return false;
    std::vector<std::uint8_t> now(length);
    for (const Entry& e : j.entries) {
        for (const Witness& w : e.witnesses) {
            if (w.offset % length != 0 || w.offset / length >= MaxRecords || w.offset + length > j.head.length) return false;
            if (written.contains(w.offset)) continue;
            std::size_t present = 0;
            raiseIf(readAt(fd, now.data(), now.size(), static_cast<off_t>(w.offset), present), real);
            if (present < length || witnessOf(w.offset, now).checksum != w.checksum) return false;
        }
    }
    return true;
}

int removeJournal(const std::filesystem::path& file) {
    const fs::path journal = journalOf(file);
    if (::unlink(journal.c_str()) != 0 && errno != ENOENT) return errno;
    // Once the journal's removal is on the disk the change stays whatever happens.
    return syncFolder(journal.parent_path());
}

// Renames the journal to the first free "-no-aplicado" name; 0 or the errno value.
int setAside(const std::filesystem::path& journal, std::filesystem::path& aside) {
    for (int n = 1;; ++n) {
        aside = journal.string() + "-no-aplicado" + (n > 1 ? "-" + std::to_string(n) : std::string());
        struct stat info {};
        if (::lstat(aside.c_str(), &info) == 0) continue;
        if (errno != ENOENT) return errno;
        if (::rename(journal.c_str(), aside.c_str()) != 0) return errno;
        return syncFolder(journal.parent_path());
    }
}

// Puts the file back when the journal belongs to it; false, and the file untouched, when it does not.
bool applied(const Journal& j, const RecordFile& file) {
    std::uint64_t size = 0;
    {
        const Descriptor data(file.path(), O_RDONLY);
        if (data.fd() < 0) raiseFileError(data.error(), file.path());
        struct stat info {};
        if (::fstat(data.fd(), &info) != 0) raiseFileError(errno, file.path());
        size = static_cast<std::uint64_t>(info.st_size);
        if (!belongs(j, file, data.fd(), size)) return false;
    }
    Descriptor data(file.path(), O_WRONLY);
    if (data.fd() < 0) raiseUnfinished(data.error(), file);
    // The earliest entry holds the oldest bytes of a place written twice: it is put back last. A place
    // past the old end goes with the length.
    for (auto e = j.entries.rbegin(); e != j.entries.rend(); ++e)
        raiseIf(writeAt(data.fd(), j.bytes.data() + e->before, e->held, static_cast<off_t>(e->offset)), file.path());
    if (size > j.head.length && ::ftruncate(data.fd(), static_cast<off_t>(j.head.length)) != 0)
        raiseFileError(errno, file.path());
    raiseIf(syncData(data.fd()), file.path());
    raiseIf(data.close(), file.path());
    return true;
}

}  // namespace

std::vector<std::uint8_t> journalHeader(const JournalHeader& header) {
    std::vector<std::uint8_t> out(Magic.begin(), Magic.end());
    append(out, header.recordLength);
    append(out, static_cast<std::uint16_t>(header.name.size()));
    out.insert(out.end(), header.name.begin(), header.name.end());
    append(out, header.length);
    sealWithChecksum(out);
    return out;
}

Witness witnessOf(std::uint64_t offset, std::span<const std::uint8_t> record) {
    return {offset, checksum(record.data(), record.size())};
}

std::vector<std::uint8_t> journalEntry(std::uint64_t offset, std::span<const std::uint8_t> before,
                                       std::span<const std::uint8_t> after, std::span<const Witness> witnesses) {
    std::vector<std::uint8_t> out;
    append(out, offset);
    append(out, static_cast<std::uint32_t>(before.size()));
    append(out, static_cast<std::uint32_t>(after.size()));
    append(out, static_cast<std::uint32_t>(witnesses.size()));
    out.insert(out.end(), before.begin(), before.end());
    out.insert(out.end(), after.begin(), after.end());
    for (const Witness& w : witnesses) {
        append(out, w.offset);
        append(out, w.checksum);
    }
    sealWithChecksum(out);
    return out;
}

[[noreturn]] void raiseUnfinished(int error, const RecordFile& file) {
    if (error != EACCES && error != EPERM && error != EROFS) raiseFileError(error, file.path());
    raiseNeeded(file, "escribir");
}

std::filesystem::path journalOf(const std::filesystem::path& file) {
    const fs::path real = itself(file);
    return Files::inFolder(real.parent_path(), real.filename().string() + "-journal");
}

bool hasJournal(const std::filesystem::path& file) {
    struct stat info {};
    return ::lstat(journalOf(file).c_str(), &info) == 0;
}

std::string rollBack(const RecordFile& file) {
    refuseStranger(file);
    if (!hasJournal(file.path())) return {};
    const Journal journal = readJournal(file);
    // A journal without a whole entry wrote nothing: it only goes.
    if (!journal.oversized && (journal.entries.empty() || applied(journal, file))) {
        if (const int error = removeJournal(file.path()); error != 0) raiseUnfinished(error, file);
        return {};
    }
    std::filesystem::path aside;
    if (const int error = setAside(journalOf(file.path()), aside); error != 0) raiseUnfinished(error, file);
    return "El fichero " + onDisk(file) + " tenía al lado un cambio sin terminar que no corresponde a lo que guarda ahora. " +
           "No se ha aplicado: el fichero se ha dejado como estaba, y el cambio se ha apartado como " +
           aside.filename().string() + ".";
}

void tellSetAside(const std::string& notice) {
    if (!notice.empty()) MsgBox(notice, vbOKOnly | vbExclamation, "Comunicación de error");
}

Change::Change(RecordFile& file) : file_(file), outer_(file.change_) {
    // A change left by a writer that held no lock goes first.
    if (hasJournal(file_.path())) tellSetAside(rollBack(file_));
    file_.change_ = this;
}

Change::~Change() {
    file_.change_ = outer_;
    if (journal_ < 0) return;
    ::close(journal_);
    try {
        rollBack(file_);
    } catch (const RuntimeError&) {
        // The journal stays: the next holder of the lock puts the file back.
    }
}

void Change::write(off_t offset, const std::vector<std::uint8_t>& bytes) {
    const std::filesystem::path& path = file_.path();
    Descriptor data(path, O_RDWR | O_CREAT);
    if (data.fd() < 0) raiseFileError(data.error(), path);
    struct stat info {};
    if (::fstat(data.fd(), &info) != 0) raiseFileError(errno, path);
    const auto size = static_cast<std::uintmax_t>(info.st_size);

    const bool first = journal_ < 0;
    std::vector<std::uint8_t> entry;
    if (first) {
        length_ = size;
        entry = journalHeader({itself(path).filename().string(), static_cast<std::uint32_t>(file_.recordLength()), size});
    }
    const auto read = [&](std::uint64_t at, std::size_t n) {
        std::vector<std::uint8_t> bytes(n);
        std::size_t done = 0;
        raiseIf(readAt(data.fd(), bytes.data(), n, static_cast<off_t>(at), done), path);
        if (done < n) raiseFileError(EIO, path);
        return bytes;
    };
    // Only the bytes the file holds are journalled; what lies past its end goes with the length.
    const auto start = static_cast<std::uint64_t>(offset);
    const std::vector<std::uint8_t> before = read(start, heldAt(start, bytes.size(), size));
    // The records beside the place, and the first, as the change found them, where it has not written.
    const std::uint64_t length = file_.recordLength();
    std::vector<Witness> witnesses;
    for (const std::uint64_t at : {first ? 0 : start, start >= length ? start - length : start, start + length}) {
        const bool taken = std::any_of(witnesses.begin(), witnesses.end(), [&](const Witness& w) { return w.offset == at; });
        if (at != start && at + length <= length_ && !taken) witnesses.push_back(witnessOf(at, read(at, length)));
    }
    const std::vector<std::uint8_t> sealed = journalEntry(start, before, bytes, witnesses);
    entry.insert(entry.end(), sealed.begin(), sealed.end());

    const std::filesystem::path journalPath = journalOf(path);
    if (first) {
        // Made new, never through a link nor over anything in its place.
        Descriptor journal(journalPath, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        if (journal.fd() < 0) {
            refuseStranger(file_);
            // The user hears of the file they know, not of its journal.
            raiseFileError(journal.error(), path);
        }
        journal_ = journal.release();
    }
    int error = writeAt(journal_, entry.data(), entry.size(), journalEnd_);
    if (error == 0) error = syncData(journal_);
    // The journal's name must be on the disk before the file changes.
    if (error == 0 && first) error = syncFolder(journalPath.parent_path());
    if (error != 0) {
        // Nothing of this write has reached the file: a first journal just goes, a longer one puts back
        // the writes before it.
        ::close(journal_);
        journal_ = -1;
        if (first) ::unlink(journalPath.c_str());
        else rollBack(file_);
        raiseFileError(error, path);
    }
    journalEnd_ += static_cast<off_t>(entry.size());

    raiseIf(writeAt(data.fd(), bytes.data(), bytes.size(), offset), path);
    raiseIf(syncData(data.fd()), path);
    raiseIf(data.close(), path);
}

void Change::commit() {
    if (journal_ < 0) return;
    ::close(journal_);
    journal_ = -1;
    raiseIf(removeJournal(file_.path()), file_.path());
}

}  // namespace plat
