#include "Files.h"

#include <algorithm>
#include <fstream>
#include <iterator>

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

std::optional<std::string> readAll(const std::string& name) {
    std::ifstream in(resolve(name), std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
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
    const auto bytes = readAll(name);
    if (!bytes) return std::nullopt;
    std::vector<std::string> lines;
    for (std::size_t pos = 0; pos < bytes->size();) {
        std::size_t end = bytes->find('\n', pos);
        const std::size_t next = end == std::string::npos ? bytes->size() : end + 1;
        if (end == std::string::npos) end = bytes->size();
        if (end > pos && (*bytes)[end - 1] == '\r') --end;
        lines.push_back(CodePage::fromCp1252(std::string_view(*bytes).substr(pos, end - pos)));
        pos = next;
    }
    return lines;
}

bool writeLines(const std::string& name, const std::vector<std::string>& lines) {
    std::ofstream out(resolve(name), std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) out << CodePage::toCp1252(line) << "\r\n";
    out.close();
    return !out.fail();
}

std::optional<PictureSize> bitmapSize(const std::string& name) {
    std::ifstream in(resolve(name), std::ios::binary);
    std::string header(26, '\0');
    if (!in || !in.read(header.data(), static_cast<std::streamsize>(header.size()))) return std::nullopt;
    if (header[0] != 'B' || header[1] != 'M') return std::nullopt;
    const std::uint32_t infoSize = littleEndian(header, 14, 4);
    PictureSize size;
    if (infoSize == 12) {  // BITMAPCOREHEADER: 16-bit width and height
        size.width = static_cast<int>(littleEndian(header, 18, 2));
        size.height = static_cast<int>(littleEndian(header, 20, 2));
    } else if (infoSize >= 16 && infoSize <= 124) {  // BITMAPINFOHEADER and its successors: 32-bit, height < 0 top-down
        const auto width = static_cast<std::int32_t>(littleEndian(header, 18, 4));
        const auto height = static_cast<std::int32_t>(littleEndian(header, 22, 4));
        if (height == INT32_MIN) return std::nullopt;
        size.width = width;
        size.height = height < 0 ? -height : height;
    } else {
        return std::nullopt;
    }
    if (size.width <= 0 || size.height <= 0) return std::nullopt;
    return size;
}

}  // namespace plat::Files
