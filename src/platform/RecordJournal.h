#pragma once
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace plat {

class RecordFile;

// A change to a record file that is whole or not at all, even across a crash, while the file keeps its
// layout. Before each write, the record's place, the bytes it replaces and the bytes written over them
// go to a rollback journal beside the file ("nominas.nom-journal"), flushed to the disk; then the write
// is made and flushed; commit removes the journal. The journal names the file, its record length and
// its length before the change. A change destroyed before its commit (a write failed) puts the file back
// at once. One cut by a crash leaves its journal, and the next holder of the file's lock (FileLock) rolls
// it back before anything is read. Made only under the exclusive lock.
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
};

// The journal's layout: a header, then one entry for each write of the change, each sealed by a checksum.
struct JournalHeader {
    std::string name;  // the file's name in its folder
    std::uint32_t recordLength = 0;
    std::uint64_t length = 0;  // the file's length before the change
};
std::vector<std::uint8_t> journalHeader(const JournalHeader& header);
// A write at `offset`: the bytes the file held there before (none past its end) and the bytes written.
std::vector<std::uint8_t> journalEntry(std::uint64_t offset, std::span<const std::uint8_t> before,
                                       std::span<const std::uint8_t> after);

std::filesystem::path journalOf(const std::filesystem::path& file);
// Anything under the journal's name beside the file: a change that did not finish, or what is in its way.
bool hasJournal(const std::filesystem::path& file);
// Puts the file back as it was before the unfinished change of its journal, then removes the journal.
// Only a journal of this file, whose lengths and places its writes could have, is applied, and only
// while the file holds what the change can leave: its bytes before or after each write, and no more than
// it wrote. A journal without one whole entry belongs to a change that wrote nothing: it is only removed.
// Any other journal is not applied: the file stays as it is, the journal is set aside under a name that
// says so, and the user's message for it is given back (empty otherwise). Raises RuntimeError when a
// link, a folder or anything but a file has the journal's name, when the file or its folder cannot be
// written (the journal then stays), or on a file error.
std::string rollBack(const RecordFile& file);
// The error of a journal that cannot be dealt with where it lies (error, an errno value): when the file
// or its folder cannot be written, the user hears that the unfinished change needs them; otherwise the
// file error.
[[noreturn]] void raiseUnfinished(int error, const RecordFile& file);
// Shows rollBack's message, when there is one.
void tellSetAside(const std::string& notice);

}  // namespace plat
