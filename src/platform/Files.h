#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace plat::Files {

// The file or folder called name (a relative name is taken from the current folder; "\" counts as a
// separator), matched without regard to letter case in each component. The path as spelled when no
// such file exists.
std::filesystem::path resolve(const std::string& name);
// The entry of folder called name without regard to letter case, the exact spelling first; folder / name
// when there is none.
std::filesystem::path inFolder(const std::filesystem::path& folder, const std::string& name);
// True when an ordinary file matches name (folders do not count).
bool exists(const std::string& name);
// Length in bytes; 0 when missing.
std::uintmax_t length(const std::string& name);

// A write past the file-size limit (ulimit -f) fails as a full disk instead of ending the program:
// called once at start, before anything is written.
void refuseWritesPastSizeLimit();

std::filesystem::path currentFolder();
// RuntimeError(PathNotFound) when the folder cannot be entered, as ChDir did.
void setCurrentFolder(const std::filesystem::path& folder);

// Only a regular file of at most 64 MB is read: a pipe, a device or a folder in a file's place, or a
// file past that size, counts as unreadable (and is never waited on nor read without end).

// A text file read line by line: Windows-1252 to UTF-8, CR LF or LF endings; nullopt when it is missing,
// a folder or cannot be read.
std::optional<std::vector<std::string>> readLines(const std::string& name);

// The lines of a data file the program ships, as readLines gives them, for a reader that then checks
// them. A file that begins with the UTF-8 byte-order mark (an editor's "UTF-8") is read as UTF-8, its
// characters outside the code page as "?". Throws DataFileError, with the user's message naming the file,
// when the file is missing, a folder, not a regular file, too large,
// unreadable or empty, or is marked UTF-8 and holds a line that is not.
std::vector<std::string> readDataLines(const std::string& name);
// The bytes of such a file, with the same checks (only a file of no bytes is empty); a file of records is read this way so that a missing
// one is told, never created.
std::string readDataBytes(const std::string& name);
// The user's name of a data file: the last component of name as the program spells it.
std::string dataFileName(const std::string& name);
// The user's message for a data file that does not hold what it should: "El fichero X está dañado: detail."
std::string damagedMessage(const std::string& name, const std::string& detail);
// DataFileError with that message.
[[noreturn]] void raiseDamaged(const std::string& name, const std::string& detail);
// Writes lines in Windows-1252 with CR LF; false on failure.
bool writeLines(const std::string& name, const std::vector<std::string>& lines);

// Width and height in pixels of a BMP file; nullopt when missing, not a BMP, or a header claiming a side
// above MaxPictureSide (a damaged picture shows nothing).
constexpr int MaxPictureSide = 32767;
struct PictureSize {
    int width = 0;
    int height = 0;
};
std::optional<PictureSize> bitmapSize(const std::string& name);

}  // namespace plat::Files
