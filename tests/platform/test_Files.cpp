#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/Files.h"
#include "platform/RuntimeError.h"

namespace fs = std::filesystem;
namespace files = plat::Files;

namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = files::currentFolder();
        folder_ = fs::temp_directory_path() / ("files-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "Datos");
        files::setCurrentFolder(folder_);
    }
    void TearDown() override {
        files::setCurrentFolder(saved_);
        fs::remove_all(folder_);
    }
    static void writeBytes(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }
    fs::path saved_;
    fs::path folder_;
};

std::string le(std::uint32_t v, int width) {
    std::string out;
    for (int i = 0; i < width; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    return out;
}

// A BMP header: the file header, then an information header of the given size.
std::string bitmap(std::uint32_t infoSize, std::int32_t width, std::int32_t height) {
    const bool core = infoSize == 12;
    std::string info = le(infoSize, 4) + le(static_cast<std::uint32_t>(width), core ? 2 : 4) +
                       le(static_cast<std::uint32_t>(height), core ? 2 : 4) + le(1, 2) + le(24, 2);
    info.resize(infoSize, '\0');
    const std::string pixels(16, '\x7F');
    return "BM" + le(static_cast<std::uint32_t>(14 + info.size() + pixels.size()), 4) + le(0, 4) +
           le(static_cast<std::uint32_t>(14 + info.size()), 4) + info + pixels;
}

}  // namespace

TEST_F(FilesTest, ResolveMatchesEachComponentWithoutRegardToCase) {
    writeBytes(folder_ / "Datos" / "EPIG.NOM", "x");
    EXPECT_EQ(files::resolve("datos\\epig.nom"), folder_ / "Datos" / "EPIG.NOM");
    EXPECT_EQ(files::resolve("DATOS/Epig.Nom"), folder_ / "Datos" / "EPIG.NOM");
    EXPECT_EQ(files::resolve((folder_ / "datos" / "epig.nom").string()), folder_ / "Datos" / "EPIG.NOM");
    EXPECT_EQ(files::resolve("datos\\nuevo.nom"), folder_ / "Datos" / "nuevo.nom");
    EXPECT_EQ(files::resolve("otra\\Datos"), folder_ / "otra" / "Datos");
    EXPECT_TRUE(files::exists("DATOS\\epig.nom"));
    EXPECT_FALSE(files::exists("datos"));
    EXPECT_FALSE(files::exists("falta.nom"));
    EXPECT_EQ(files::length("datos/EPIG.nom"), 1u);
    EXPECT_EQ(files::length("falta.nom"), 0u);
    EXPECT_THROW(files::setCurrentFolder(folder_ / "falta"), plat::RuntimeError);
    EXPECT_EQ(files::currentFolder(), folder_);
}

TEST_F(FilesTest, ReadLinesConvertsTheCodePageAndBothLineEnds) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    for (const Case& c : {
             Case{"uno\r\nse\xF1or\nTres", {"uno", "señor", "Tres"}},
             Case{"a#1,5\r\n", {"a#1,5"}},
             Case{"", {}},
             Case{"\r\n\r\n", {"", ""}},
             Case{"\x80 5\r\n\r\nfin\r\n", {"€ 5", "", "fin"}},
         }) {
        writeBytes(folder_ / "ipc.txt", c.bytes);
        EXPECT_EQ(files::readLines("IPC.TXT"), c.lines) << c.bytes;
    }
    EXPECT_FALSE(files::readLines("falta.txt").has_value());
}

TEST_F(FilesTest, WriteLinesWritesTheCodePageWithCrLf) {
    ASSERT_TRUE(files::writeLines("salida.txt", {"año", "€"}));
    std::ifstream in(folder_ / "salida.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "a\xF1o\r\n\x80\r\n");
    EXPECT_EQ(files::readLines("salida.txt"), (std::vector<std::string>{"año", "€"}));
    EXPECT_FALSE(files::writeLines("falta/salida.txt", {"x"}));
}

TEST_F(FilesTest, BitmapSizeReadsTheHeaderAndRejectsGarbage) {
    struct Case {
        std::string bytes;
        std::optional<std::pair<int, int>> size;
    };
    for (const Case& c : {
             Case{bitmap(40, 2, 3), std::pair{2, 3}},
             Case{bitmap(40, 640, -480), std::pair{640, 480}},
             Case{bitmap(124, 7, 5), std::pair{7, 5}},
             Case{bitmap(12, 300, 200), std::pair{300, 200}},
             Case{bitmap(40, 0, 3), std::nullopt},
             Case{bitmap(40, -2, 3), std::nullopt},
             Case{bitmap(40, 2, INT32_MIN), std::nullopt},
             Case{bitmap(200, 2, 3), std::nullopt},
             Case{bitmap(40, 2, 3).substr(0, 20), std::nullopt},
             Case{"BM", std::nullopt},
             Case{"", std::nullopt},
             Case{"this is not a picture at all", std::nullopt},
         }) {
        writeBytes(folder_ / "Logo.bmp", c.bytes);
        const auto size = files::bitmapSize("logo.BMP");
        ASSERT_EQ(size.has_value(), c.size.has_value()) << c.bytes.size();
        if (size) {
            EXPECT_EQ(std::pair(size->width, size->height), *c.size);
        }
    }
    EXPECT_FALSE(files::bitmapSize("falta.bmp").has_value());
    EXPECT_FALSE(files::bitmapSize("datos").has_value());
}
