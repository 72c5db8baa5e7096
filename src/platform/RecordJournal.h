#pragma once
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace plat {

class RecordFile;

// A change to a record file that is whole or not at all, even across a crash, while the file keeps its
// layout. Before each write, the bytes it replaces, their place and the file's length go to a rollback
// journal beside the file ("nominas.nom-journal"), flushed to the disk; then the write is made and
// flushed; commit removes the journal. A change destroyed before its commit (a write failed) puts the
// file back at once. One cut by a crash leaves its journal, and the next holder of the file's lock
// (FileLock) rolls it back before anything is read. Made only under the exclusive lock.
class Change {
public:
    explicit Change(RecordFile& file);
    ~Change();
    Change(const Change&) = delete;
    Change& operator=(const Change&) = delete;

    // Writes `bytes` at `offset`, their old bytes journalled first; raises the file error on failure.
    void write(off_t offset, const std::vector<std::uint8_t>& bytes);
    // Everything written is on the disk to stay: the journal is removed.
    void commit();

private:
    RecordFile& file_;
    Change* outer_;
    int journal_ = -1;  // open from the first write
    std::uintmax_t length_ = 0;
    off_t journalEnd_ = 0;
};

std::filesystem::path journalOf(const std::filesystem::path& file);
// A journal left beside the file by a change that did not finish.
bool hasJournal(const std::filesystem::path& file);
// Puts the file back as it was before the unfinished change of its journal, then removes the journal.
// A journal cut short before its first entry was whole belongs to a change that wrote nothing: it is
// only removed. Raises the file error when the file cannot be put back (the journal then stays).
void rollBack(const std::filesystem::path& file);

}  // namespace plat
