#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/Files.h"
#include "platform/RecordFile.h"
#include "platform/RuntimeError.h"

namespace fs = std::filesystem;
using plat::FixedText;

namespace {

// A 1-byte field before an 8-byte one: the runtime packed them with nothing between.
struct Prueba {
    FixedText<1> Estado;
    double Importe = 0;
    std::int16_t Numero = 0;
    plat::Boolean16 Activo;
    FixedText<5> Texto;
    plat::Date Fecha;
    template <class A>
    void campos(A& a) {
        a(Estado);
        a(Importe);
        a(Numero);
        a(Activo);
        a(Texto);
        a(Fecha);
    }
};
constexpr std::size_t kLength = 26;

Prueba sample() {
    Prueba p;
    p.Estado = " ";
    p.Importe = 1234.56;
    p.Numero = -2;
    p.Activo = true;
    p.Texto = "añ";
    p.Fecha = plat::Date::fromYmd(2005, 12, 31);
    return p;
}

class RecordFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = plat::Files::currentFolder();
        folder_ = fs::temp_directory_path() / ("recordfile-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        plat::Files::setCurrentFolder(folder_);
    }
    void TearDown() override {
        plat::Files::setCurrentFolder(saved_);
        fs::remove_all(folder_);
    }
    static void writeBytes(const std::string& name, const std::string& bytes) {
        std::ofstream(name, std::ios::binary) << bytes;
    }
    static std::string fileBytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    fs::path saved_;
    fs::path folder_;
};

template <class T>
T at(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    T v;
    std::memcpy(&v, bytes.data() + offset, sizeof v);
    return v;
}

}  // namespace

TEST(FixedText, NeverAssignedHoldsNulsAndAssignedIsBlankPadded) {
    FixedText<5> never;
    EXPECT_EQ(never.str(), std::string(5, '\0'));
    EXPECT_EQ(never.trimmed(), std::string(5, '\0'));
    const FixedText<5> assigned("ñ");
    EXPECT_EQ(std::string(assigned.bytes().data(), 5), "\xF1    ");
    EXPECT_EQ(assigned.str(), "ñ    ");
    EXPECT_EQ(assigned.trimmed(), "ñ");
    EXPECT_EQ(FixedText<5>("abcdefg").str(), "abcde");
    EXPECT_EQ(FixedText<3>("a→b€").str(), "a?b");
    EXPECT_EQ(FixedText<4>(" a ").trimmed(), " a");
}

TEST(RecordLayout, FieldsArePackedInOrderWithoutPadding) {
    const auto bytes = plat::packRecord(sample());
    ASSERT_EQ(bytes.size(), kLength);
    EXPECT_EQ(bytes[0], ' ');
    EXPECT_EQ(at<double>(bytes, 1), 1234.56);
    EXPECT_EQ(at<std::int16_t>(bytes, 9), -2);
    EXPECT_EQ(at<std::int16_t>(bytes, 11), -1);
    EXPECT_EQ(std::string(bytes.begin() + 13, bytes.begin() + 18), "a\xF1   ");
    EXPECT_EQ(at<double>(bytes, 18), 38717);

    const auto empty = plat::packRecord(Prueba{});
    EXPECT_EQ(empty[0], 0);
    EXPECT_EQ(std::string(empty.begin() + 13, empty.begin() + 18), std::string(5, '\0'));
}

TEST_F(RecordFileTest, RecordsRoundTripByteForByteAndAGapReadsNul) {
    plat::RecordFile file("PRUEBA.NOM", kLength);
    EXPECT_EQ(file.count(), 0);
    const Prueba p = sample();
    file.put(1, p);
    file.put(3, p);
    EXPECT_EQ(file.count(), 3);
    const std::string bytes = fileBytes(folder_ / "PRUEBA.NOM");
    ASSERT_EQ(bytes.size(), 3 * kLength);
    const auto packed = plat::packRecord(p);
    EXPECT_EQ(bytes.substr(0, kLength), std::string(packed.begin(), packed.end()));
    EXPECT_EQ(bytes.substr(kLength, kLength), std::string(kLength, '\0'));

    Prueba back;
    file.get(3, back);
    EXPECT_EQ(plat::packRecord(back), packed);
    EXPECT_EQ(back.Texto.trimmed(), "añ");
    EXPECT_TRUE(back.Activo);
    EXPECT_EQ(back.Fecha, p.Fecha);

    file.write(2, {'x'});
    const auto second = file.read(2);
    EXPECT_EQ(second[0], 'x');
    EXPECT_EQ(std::count(second.begin(), second.end(), 0), static_cast<long>(kLength - 1));
}

TEST_F(RecordFileTest, AShortFileReadsNulForTheMissingBytes) {
    writeBytes("corto.nom", "abcdefghij");
    plat::RecordFile file("corto.nom", kLength);
    const auto record = file.read(1);
    ASSERT_EQ(record.size(), kLength);
    EXPECT_EQ(std::string(record.begin(), record.begin() + 10), "abcdefghij");
    EXPECT_EQ(std::count(record.begin() + 10, record.end(), 0), static_cast<long>(kLength - 10));
    EXPECT_EQ(file.read(5), std::vector<std::uint8_t>(kLength, 0));
}

TEST_F(RecordFileTest, CountRoundsHalfToEven) {
    struct Case {
        std::size_t bytes;
        long count;
    };
    for (const Case& c : {Case{0, 0}, Case{10, 0}, Case{13, 0}, Case{14, 1}, Case{39, 2}, Case{52, 2}, Case{65, 2}, Case{66, 3}}) {
        writeBytes("cuenta.nom", std::string(c.bytes, 'z'));
        EXPECT_EQ(plat::RecordFile("cuenta.nom", kLength).count(), c.count) << c.bytes;
    }
}

TEST_F(RecordFileTest, OpensByNameWithoutRegardToCaseAndCreatesWhenMissing) {
    writeBytes("Invalid.nom", std::string(kLength, 'q'));
    EXPECT_EQ(plat::RecordFile("invalid.nom", kLength).path(), folder_ / "Invalid.nom");
    EXPECT_EQ(plat::RecordFile("INVALID.NOM", kLength).count(), 1);

    plat::RecordFile created("Nuevo.nom", kLength);
    EXPECT_TRUE(fs::exists(folder_ / "Nuevo.nom"));
    EXPECT_EQ(created.count(), 0);
}

TEST_F(RecordFileTest, FailuresThrowTheFileError) {
    const auto codeOf = [](auto&& action) {
        try {
            action();
        } catch (const plat::RuntimeError& e) {
            return e.code();
        }
        ADD_FAILURE() << "no error raised";
        return plat::ErrorCode::Overflow;
    };
    EXPECT_EQ(codeOf([] { plat::RecordFile("falta/x.nom", kLength); }), plat::ErrorCode::PathNotFound);
    EXPECT_EQ(codeOf([] { plat::RecordFile("/dev/full", kLength).put(1, sample()); }), plat::ErrorCode::DiskFull);
    plat::RecordFile file("x.nom", kLength);
    EXPECT_EQ(codeOf([&] { file.read(0); }), plat::ErrorCode::BadRecordNumber);
    EXPECT_EQ(codeOf([&] { file.write(-1, {}); }), plat::ErrorCode::BadRecordNumber);
}

TEST_F(RecordFileTest, WritingAReadOnlyFileThrowsAndLeavesItAlone) {
    writeBytes("solo.nom", std::string(kLength, 'r'));
    fs::permissions(folder_ / "solo.nom", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Root ignores file permissions: act as an ordinary user for the test.
    const uid_t euid = ::geteuid();
    if (euid == 0) {
        ASSERT_EQ(::seteuid(65534), 0);
    }
    std::optional<plat::ErrorCode> code;
    std::vector<std::uint8_t> before;
    try {
        plat::RecordFile file("SOLO.NOM", kLength);
        before = file.read(1);
        file.put(1, sample());
    } catch (const plat::RuntimeError& e) {
        code = e.code();
    }
    if (euid == 0) {
        ASSERT_EQ(::seteuid(0), 0);
    }
    EXPECT_EQ(code, plat::ErrorCode::PermissionDenied);
    EXPECT_EQ(before, std::vector<std::uint8_t>(kLength, 'r'));
    EXPECT_EQ(fileBytes(folder_ / "solo.nom"), std::string(kLength, 'r'));
}
