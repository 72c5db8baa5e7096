#include "RecordJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string>

#include "Descriptor.h"
#include "RecordFile.h"

namespace plat {

namespace {

// Journal layout, little-endian: magic, the file's length before the change, a checksum of both; then
// entries: offset, count, the old bytes, a checksum of the entry. A torn tail fails its checksum.
constexpr std::array<char, 8> Magic = {'N', 'O', 'M', 'J', 'R', 'N', 'L', '1'};
constexpr std::size_t HeaderSize = 8 + 8 + 8;
constexpr std::size_t EntryHead = 8 + 4;
// No change journals more than a few records: anything larger is no journal of this program.
constexpr std::uintmax_t MaxJournal = 64u << 20;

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

template <class T>
T take(const std::vector<std::uint8_t>& in, std::size_t at) {
    T v;
    std::memcpy(&v, in.data() + at, sizeof(T));
    return v;
}

void sealWithChecksum(std::vector<std::uint8_t>& out, std::size_t from) {
    append(out, checksum(out.data() + from, out.size() - from));
}

int syncData(int fd) { return ::fdatasync(fd) == 0 ? 0 : errno; }

void raiseIf(int error, const std::filesystem::path& path) {
    if (error != 0) raiseFileError(error, path);
}

std::vector<std::uint8_t> readJournal(const std::filesystem::path& path, bool& present) {
    Descriptor journal(path, O_RDONLY);
    present = journal.fd() >= 0;
    if (!present) {
        if (journal.error() == ENOENT) return {};
        raiseFileError(journal.error(), path);
    }
    struct stat info {};
    if (::fstat(journal.fd(), &info) != 0) raiseFileError(errno, path);
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    std::vector<std::uint8_t> bytes(size > MaxJournal ? 0 : size);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pread(journal.fd(), bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) raiseFileError(errno, path);
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

void removeJournal(const std::filesystem::path& file) {
    const std::filesystem::path journal = journalOf(file);
    if (::unlink(journal.c_str()) != 0 && errno != ENOENT) raiseFileError(errno, journal);
    // Once the journal's removal is on the disk the change stays whatever happens.
    syncFolder(file.parent_path());
}

}  // namespace

std::filesystem::path journalOf(const std::filesystem::path& file) { return file.string() + "-journal"; }

bool hasJournal(const std::filesystem::path& file) {
    struct stat info {};
    return ::lstat(journalOf(file).c_str(), &info) == 0;
}

void rollBack(const std::filesystem::path& file) {
    bool present = false;
    const std::vector<std::uint8_t> journal = readJournal(journalOf(file), present);
    if (!present) return;
    const bool whole = journal.size() >= HeaderSize && std::memcmp(journal.data(), Magic.data(), Magic.size()) == 0 &&
                       take<std::uint64_t>(journal, 16) == checksum(journal.data(), 16);
    if (whole) {
        struct Entry {
            std::uint64_t offset;
            std::size_t at, count;
        };
        std::vector<Entry> entries;
        for (std::size_t at = HeaderSize; at + EntryHead <= journal.size();) {
            const auto offset = take<std::uint64_t>(journal, at);
            const std::size_t count = take<std::uint32_t>(journal, at + 8);
            const std::size_t end = at + EntryHead + count;
            if (end + 8 > journal.size() || take<std::uint64_t>(journal, end) != checksum(journal.data() + at, end - at)) break;
            entries.push_back({offset, at + EntryHead, count});
            at = end + 8;
        }
        Descriptor data(file, O_WRONLY);
        if (data.fd() < 0) raiseFileError(data.error(), file);
        // The earliest entry holds the oldest bytes of a place written twice: it is put back last.
        for (auto e = entries.rbegin(); e != entries.rend(); ++e)
            raiseIf(writeAt(data.fd(), journal.data() + e->at, e->count, static_cast<off_t>(e->offset)), file);
        if (::ftruncate(data.fd(), static_cast<off_t>(take<std::uint64_t>(journal, 8))) != 0) raiseFileError(errno, file);
        raiseIf(syncData(data.fd()), file);
        raiseIf(data.close(), file);
    }
    removeJournal(file);
}

Change::Change(RecordFile& file) : file_(file), outer_(file.change_) {
    file_.change_ = this;
    // A change left by a writer that held no lock goes first.
    if (hasJournal(file_.path())) rollBack(file_.path());
}

Change::~Change() {
    file_.change_ = outer_;
    if (journal_ < 0) return;
    ::close(journal_);
    try {
        rollBack(file_.path());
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

    std::vector<std::uint8_t> entry;
    if (journal_ < 0) {
        length_ = size;
        entry.assign(Magic.begin(), Magic.end());
        append(entry, static_cast<std::uint64_t>(length_));
        sealWithChecksum(entry, 0);
    }
    // Only the bytes the file holds are journalled; what lies past its end goes with the length.
    const auto start = static_cast<std::uintmax_t>(offset);
    const std::size_t held = start >= size ? 0 : static_cast<std::size_t>(std::min<std::uintmax_t>(bytes.size(), size - start));
    const std::size_t entryAt = entry.size();
    append(entry, static_cast<std::uint64_t>(offset));
    append(entry, static_cast<std::uint32_t>(held));
    entry.resize(entry.size() + held);
    for (std::size_t done = 0; done < held;) {
        const ssize_t n = ::pread(data.fd(), entry.data() + entryAt + EntryHead + done, held - done,
                                  offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) raiseFileError(n < 0 ? errno : EIO, path);
        done += static_cast<std::size_t>(n);
    }
    sealWithChecksum(entry, entryAt);

    const std::filesystem::path journalPath = journalOf(path);
    const bool first = journal_ < 0;
    if (first) {
        Descriptor journal(journalPath, O_WRONLY | O_CREAT | O_TRUNC);
        // The user hears of the file they know, not of its journal.
        if (journal.fd() < 0) raiseFileError(journal.error(), path);
        journal_ = journal.release();
    }
    int error = writeAt(journal_, entry.data(), entry.size(), journalEnd_);
    if (error == 0) error = syncData(journal_);
    // The journal's name must be on the disk before the file changes.
    if (error == 0 && first) error = syncFolder(path.parent_path());
    if (error != 0) {
        // Nothing of this write has reached the file: a first journal just goes, a longer one puts back
        // the writes before it.
        ::close(journal_);
        journal_ = -1;
        if (first) ::unlink(journalPath.c_str());
        else rollBack(path);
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
    removeJournal(file_.path());
}

}  // namespace plat
