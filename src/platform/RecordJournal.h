#pragma once
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace plat {

class RecordFile;

// A change to a record file that is whole or not at all, even across a crash or a power cut, while the
// file keeps its layout. Before each write, the record's place, the bytes it replaces, the bytes written
// over them and the records beside it that it leaves alone go to a rollback journal beside the file
// itself ("nominas.nom-journal", beside the file a link leads to), flushed to the disk; then the write is
// made and flushed; commit removes the journal. The journal names the file, its record length and its
// length before the change. A change destroyed before its commit (a write failed) puts the file back at
// once. One cut by a crash leaves its journal, and the next holder of the file's lock (FileLock) rolls it
// back before anything is read. Made only under the exclusive lock.
class Change {
public:
    explicit Change(RecordFile& file);
    ~Change();
    Change(const Change&) = delete;
    Change& operator=(const Change&) = delete;

    // Writes `bytes`, one whole record, at its record's `offset`, journalled first; raises the file error
    // on failure.
    void write(off_t offset, const std::vector<std::uint8_t>& bytes);
    // Everything written is on the disk to stay: the journal is removed.
    void commit();

private:
    RecordFile& file_;
    Change* outer_;
    int journal_ = -1;  // open from the first write
    off_t journalEnd_ = 0;
    std::uint64_t length_ = 0;  // the file's length before the change
};

// The journal's layout: a header, then one entry for each write of the change, each sealed by a checksum.
struct JournalHeader {
    std::string name;  // the file's name in its folder
    std::uint32_t recordLength = 0;
    std::uint64_t length = 0;  // the file's length before the change
};
std::vector<std::uint8_t> journalHeader(const JournalHeader& header);
// A whole record of the file before the change that a write leaves alone, by a checksum of its bytes.
struct Witness {
    std::uint64_t offset = 0;
    std::uint64_t checksum = 0;
};
Witness witnessOf(std::uint64_t offset, std::span<const std::uint8_t> record);
// A write at `offset`: the bytes the file held there before (none past its end), the bytes written, and
// the records beside it as they stood.
std::vector<std::uint8_t> journalEntry(std::uint64_t offset, std::span<const std::uint8_t> before,
                                       std::span<const std::uint8_t> after, std::span<const Witness> witnesses = {});

// The journal of a file: beside the file itself (a link resolved), found as files are, without regard to
// letter case and the exact spelling first.
std::filesystem::path journalOf(const std::filesystem::path& file);
// Anything under the journal's name beside the file: a change that did not finish, or what is in its way.
bool hasJournal(const std::filesystem::path& file);
// Puts the file back as it was before the unfinished change of its journal, then removes the journal.
// Only a journal of this file is applied: its name (without regard to case) and record length, a length
// of the file the change can leave, places and lengths its writes could have, and every record the change
// left alone as it was. Then every place written is put back, whatever it holds now (a power cut can leave
// zeros or stale blocks there), and the file cut to its length before. A journal without one whole entry
// belongs to a change that wrote nothing: it is only removed. Any other journal is not applied: the file
// stays as it is, the journal is set aside under a name that says so, and the user's message for it is
// given back (empty otherwise). Raises RuntimeError when a link, a folder or anything but a file has the
// journal's name, when the journal cannot be read or the file or its folder written (the journal then
// stays), or on a file error.
std::string rollBack(const RecordFile& file);
// The error of a journal that cannot be dealt with where it lies (error, an errno value): when the file
// or its folder cannot be written, the user hears that the unfinished change needs them; otherwise the
// file error.
[[noreturn]] void raiseUnfinished(int error, const RecordFile& file);
// Shows rollBack's message, when there is one.
void tellSetAside(const std::string& notice);

}  // namespace plat
