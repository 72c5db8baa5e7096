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
// True when an ordinary file matches name (folders do not count).
bool exists(const std::string& name);
// Length in bytes; 0 when missing.
std::uintmax_t length(const std::string& name);

std::filesystem::path currentFolder();
// RuntimeError(PathNotFound) when the folder cannot be entered, as ChDir did.
void setCurrentFolder(const std::filesystem::path& folder);

// A text file read line by line: Windows-1252 to UTF-8, CR LF or LF endings; nullopt when it cannot
// be opened.
std::optional<std::vector<std::string>> readLines(const std::string& name);
// Writes lines in Windows-1252 with CR LF; false on failure.
bool writeLines(const std::string& name, const std::vector<std::string>& lines);

// Width and height in pixels of a BMP file; nullopt when missing or not a BMP.
struct PictureSize {
    int width = 0;
    int height = 0;
};
std::optional<PictureSize> bitmapSize(const std::string& name);

}  // namespace plat::Files
