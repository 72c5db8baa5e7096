#include "Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <utility>
#include <fstream>

#include "CodePage.h"
#include "RuntimeError.h"

namespace plat::Files {

namespace fs = std::filesystem;

namespace {

// The entry of folder whose name matches component without regard to case; the exact spelling wins.
std::optional<fs::path> matchIn(const fs::path& folder, const std::string& component) {
    std::error_code ec;
    if (fs::exists(folder / component, ec)) return folder / component;
    const std::string wanted = CodePage::upper(component);
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (CodePage::upper(it->path().filename().string()) == wanted) return it->path();
    return std::nullopt;
}

enum class Failure { None, Missing, Folder, NotRegular, TooLarge, Unreadable };

// Far above any table or picture the program ships (the largest is half a megabyte): a file past it is
// not one of them, and reading it whole could take all the memory.
constexpr std::uintmax_t MaxDataFile = 64 * 1024 * 1024;

// Opens a regular file for reading without waiting: a pipe in its place would block the open, a device
// such as /dev/zero would never end. -1 with the failure otherwise.
int openRegular(const fs::path& path, Failure& failure) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        failure = errno == ENOENT || errno == ENOTDIR ? Failure::Missing : errno == EISDIR ? Failure::Folder : Failure::Unreadable;
        return -1;
    }
    struct stat info {};
    failure = ::fstat(fd, &info) != 0        ? Failure::Unreadable
              : S_ISDIR(info.st_mode)        ? Failure::Folder
              : !S_ISREG(info.st_mode)       ? Failure::NotRegular
              : static_cast<std::uintmax_t>(info.st_size) > MaxDataFile ? Failure::TooLarge
                                                                           : Failure::None;
    if (failure == Failure::None) return fd;
    ::close(fd);
    return -1;
}

struct Contents {
    Failure failure = Failure::None;
    std::string bytes;
};

// The whole file. A folder in its place is a failure of its own: a stream would read it with an
// exception and a library message.
Contents readAll(const std::string& name) {
    Contents read;
    const int fd = openRegular(resolve(name), read.failure);
    if (fd < 0) return read;
    char buffer[65536];
    while (read.failure == Failure::None) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) read.bytes.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0) break;
        else if (errno != EINTR) read.failure = Failure::Unreadable;
        // A file that grows while it is read is held to the same limit.
        if (read.bytes.size() > MaxDataFile) read.failure = Failure::TooLarge;
    }
    ::close(fd);
    if (read.failure != Failure::None) read.bytes.clear();
    return read;
}

[[noreturn]] void raiseEmpty(const std::string& name) {
    const std::string file = dataFileName(name);
    throw DataFileError(file, "El fichero " + file + " está vacío.");
}

// The lines as they stand in the file (CR LF or LF), not yet converted.
std::vector<std::string_view> rawLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    for (std::size_t pos = 0; pos < bytes.size();) {
        std::size_t end = bytes.find('\n', pos);
        const std::size_t next = end == std::string::npos ? bytes.size() : end + 1;
        if (end == std::string::npos) end = bytes.size();
        if (end > pos && bytes[end - 1] == '\r') --end;
        lines.push_back(bytes.substr(pos, end - pos));
        pos = next;
    }
    return lines;
}

std::vector<std::string> splitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    for (std::string_view line : rawLines(bytes)) lines.push_back(CodePage::fromCp1252(line));
    return lines;
}

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

bool validUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t n = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
        if (n == 0 || (n == 2 && lead < 0xC2) || i + n > text.size()) return false;
        std::uint32_t code = n == 1 ? lead : lead & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and code points past Unicode are no text.
        if ((n == 3 && code < 0x800) || (n == 4 && (code < 0x10000 || code > 0x10FFFF)) || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += n;
    }
    return true;
}

// A file that an editor saved as UTF-8 with its byte-order mark: the same text as a Windows-1252 file,
// a character the code page lacks read as "?". A line that is no UTF-8 is named.
std::vector<std::string> splitUtf8Lines(const std::string& name, std::string_view bytes) {
    std::vector<std::string> lines;
    for (std::string_view line : rawLines(bytes)) {
        if (!validUtf8(line))
            raiseDamaged(name, "empieza como texto UTF-8 y la línea " + std::to_string(lines.size() + 1) + " no lo es");
        lines.push_back(CodePage::asStored(line));
    }
    return lines;
}

std::uint32_t littleEndian(const std::string& bytes, std::size_t at, std::size_t width) {
    std::uint32_t v = 0;
    for (std::size_t i = width; i-- > 0;) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

}  // namespace

fs::path resolve(const std::string& name) {
    std::string spelled = name;
    std::replace(spelled.begin(), spelled.end(), '\\', '/');
    const fs::path wanted(spelled);
    fs::path found = wanted.is_absolute() ? wanted.root_path() : currentFolder();
    bool matching = true;
    for (const fs::path& part : wanted.relative_path()) {
        const std::string component = part.string();
        if (component.empty()) continue;
        const auto match = matching ? matchIn(found, component) : std::nullopt;
        matching = match.has_value();
        found = match ? *match : found / component;
    }
    return found;
}

fs::path inFolder(const fs::path& folder, const std::string& name) {
    return matchIn(folder, name).value_or(folder / name);
}

bool exists(const std::string& name) {
    std::error_code ec;
    return fs::is_regular_file(resolve(name), ec);
}

std::uintmax_t length(const std::string& name) {
    std::error_code ec;
    const fs::path p = resolve(name);
    if (!fs::is_regular_file(p, ec)) return 0;
    const std::uintmax_t size = fs::file_size(p, ec);
    return ec ? 0 : size;
}

fs::path currentFolder() {
    std::error_code ec;
    return fs::current_path(ec);
}

void setCurrentFolder(const fs::path& folder) {
    std::error_code ec;
    fs::current_path(folder, ec);
    if (ec) throw RuntimeError(ErrorCode::PathNotFound, "No se ha encontrado la ruta de acceso (" + folder.string() + ")");
}

std::optional<std::vector<std::string>> readLines(const std::string& name) {
    const Contents read = readAll(name);
    if (read.failure != Failure::None) return std::nullopt;
    return splitLines(read.bytes);
}

std::vector<std::string> readDataLines(const std::string& name) {
    const std::string bytes = readDataBytes(name);
    const bool utf8 = bytes.starts_with(Utf8Bom);
    // Nothing but blank lines is no more than an empty file.
    if (bytes.find_first_not_of(" \t\r\n", utf8 ? Utf8Bom.size() : 0) == std::string::npos) raiseEmpty(name);
    return utf8 ? splitUtf8Lines(name, std::string_view(bytes).substr(Utf8Bom.size())) : splitLines(bytes);
}

std::string readDataBytes(const std::string& name) {
    Contents read = readAll(name);
    const std::string file = dataFileName(name);
    switch (read.failure) {
        case Failure::Missing: throw DataFileError(file, "No se encuentra el fichero " + file + ".");
        case Failure::Folder:
            throw DataFileError(file, "No se puede leer el fichero " + file + ": en su lugar hay una carpeta.");
        case Failure::NotRegular:
            throw DataFileError(file, "No se puede leer el fichero " + file + ": no es un fichero de datos.");
        case Failure::TooLarge:
            throw DataFileError(file, "No se puede leer el fichero " + file + ": es demasiado grande.");
        case Failure::Unreadable: throw DataFileError(file, "No se puede leer el fichero " + file + ".");
        case Failure::None: break;
    }
    if (read.bytes.empty()) raiseEmpty(name);
    return std::move(read.bytes);
}

std::string dataFileName(const std::string& name) {
    std::string spelled = name;
    std::replace(spelled.begin(), spelled.end(), '\\', '/');
    return fs::path(spelled).filename().string();
}

std::string damagedMessage(const std::string& name, const std::string& detail) {
    return "El fichero " + dataFileName(name) + " está dañado: " + detail + ".";
}

void raiseDamaged(const std::string& name, const std::string& detail) {
    throw DataFileError(dataFileName(name), damagedMessage(name, detail));
}

bool writeLines(const std::string& name, const std::vector<std::string>& lines) {
    std::ofstream out(resolve(name), std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) out << CodePage::toCp1252(line) << "\r\n";
    out.close();
    return !out.fail();
}

std::optional<PictureSize> bitmapSize(const std::string& name) {
    Failure failure = Failure::None;
    const int fd = openRegular(resolve(name), failure);
    if (fd < 0) return std::nullopt;
    std::string header(26, '\0');
    const ssize_t n = ::pread(fd, header.data(), header.size(), 0);
    ::close(fd);
    if (n != static_cast<ssize_t>(header.size())) return std::nullopt;
    if (header[0] != 'B' || header[1] != 'M') return std::nullopt;
    const std::uint32_t infoSize = littleEndian(header, 14, 4);
    PictureSize size;
    if (infoSize == 12) {  // BITMAPCOREHEADER: 16-bit width and height
        size.width = static_cast<int>(littleEndian(header, 18, 2));
        size.height = static_cast<int>(littleEndian(header, 20, 2));
    } else if (infoSize >= 16 && infoSize <= 124) {  // BITMAPINFOHEADER and its successors: 32-bit, height < 0 top-down
        const auto width = static_cast<std::int32_t>(littleEndian(header, 18, 4));
        const auto height = static_cast<std::int32_t>(littleEndian(header, 22, 4));
        size.width = width;
        size.height = height < -MaxPictureSide ? MaxPictureSide + 1 : std::abs(height);
    } else {
        return std::nullopt;
    }
    if (size.width <= 0 || size.height <= 0 || size.width > MaxPictureSide || size.height > MaxPictureSide)
        return std::nullopt;
    return size;
}

void refuseWritesPastSizeLimit() {
    // Ignored, the signal leaves the write to fail with EFBIG, which the writers report as a full disk.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}

}  // namespace plat::Files
