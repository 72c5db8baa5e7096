/*
 * Tests the fixed-record file layer: fixed-width texts, the packed byte layout of a record,
 * reading and writing numbered records, and the field rules applied when a record is loaded or
 * checked. A record type lists its fields through a campos template, and the same list drives
 * packing, unpacking, checked loading, fault messages and the read form. Each RecordFileTest case
 * runs in a fresh empty folder that the fixture makes the current folder. Because of that,
 * relative file names in the tests land there. Unnamed helper types and builders sit beside the
 * tests that use them.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/RecordFile.h"
#include "platform/RuntimeError.h"

namespace fs = std::filesystem;
using plat::FixedText;

namespace {

// A 1-byte field before an 8-byte one: the runtime packed them with nothing between.
struct Prueba {
    // A 1-byte text at offset 0. Left unassigned, it packs as NUL rather than a blank.
    FixedText<1> Estado;
    // Packs at offset 1, which is not aligned for a double. The checks therefore read it through
    // at<double>.
    double Importe = 0;
    std::int16_t Numero = 0;
    plat::Boolean16 Activo;
    FixedText<5> Texto;
    // Packs as an 8-byte serial at offset 18. 31-12-2005 is expected to pack as 38717.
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
// 1 + 8 + 2 + 2 + 5 + 8 = 26, the sum of the field sizes with no padding between them.
constexpr std::size_t kLength = 26;

// Gives every field a recognisable value. True packs as the int16 -1, and 'ñ' packs as the single
// byte 0xF1 followed by blanks.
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

// Gives each test an empty folder of its own as the current folder, and restores the previous one
// afterwards.
class RecordFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = plat::Files::currentFolder();
        // The process id in the name keeps separate test processes from sharing a folder.
        folder_ = fs::temp_directory_path() / ("recordfile-" + std::to_string(::getpid()));
        // Clears anything left behind by an earlier run that had the same process id.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // From here on, relative names such as "PRUEBA.NOM" resolve inside folder_. That is why
        // writeBytes and RecordFile find the same files.
        plat::Files::setCurrentFolder(folder_);
    }
    // Moves out of folder_ before deleting it, so the process is not left inside a removed folder.
    void TearDown() override {
        plat::Files::setCurrentFolder(saved_);
        fs::remove_all(folder_);
    }
    // Writes raw bytes by relative name. Tests can then prepare files of any size, including sizes
    // that are no whole number of records.
    static void writeBytes(const std::string& name, const std::string& bytes) {
        std::ofstream(name, std::ios::binary) << bytes;
    }
    // Reads the file directly rather than through RecordFile, so the tests see exactly what was
    // stored.
    static std::string fileBytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    fs::path saved_;
    fs::path folder_;
};

// Uses memcpy because offsets such as 1 and 18 are unaligned. Dereferencing a cast pointer there
// would be undefined behaviour.
template <class T>
T at(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    T v;
    std::memcpy(&v, bytes.data() + offset, sizeof v);
    return v;
}

}  // namespace

// Covers the defaults of a fixed-width text, its blank padding, cutting at capacity and
// replacement of characters it cannot store.
TEST(FixedText, NeverAssignedHoldsNulsAndAssignedIsBlankPadded) {
    FixedText<5> never;
    // An unassigned text holds five NULs. trimmed keeps them, so it removes blanks only.
    EXPECT_EQ(never.str(), std::string(5, '\0'));
    EXPECT_EQ(never.trimmed(), std::string(5, '\0'));
    const FixedText<5> assigned("ñ");
    // Storage is one byte per character. "ñ" becomes 0xF1 plus four blanks, and str() gives it
    // back as "ñ".
    EXPECT_EQ(std::string(assigned.bytes().data(), 5), "\xF1    ");
    EXPECT_EQ(assigned.str(), "ñ    ");
    EXPECT_EQ(assigned.trimmed(), "ñ");
    // Text longer than the capacity is cut: 7 characters into 5 leaves "abcde".
    EXPECT_EQ(FixedText<5>("abcdefg").str(), "abcde");
    // '→' has no single-byte form and becomes '?'. The result then fills all 3 bytes, so '€' is
    // cut off.
    EXPECT_EQ(FixedText<3>("a→b€").str(), "a?b");
    // Only trailing blanks go; the leading blank stays.
    EXPECT_EQ(FixedText<4>(" a ").trimmed(), " a");
}

// Traces the offsets: Estado 0, Importe 1–8, Numero 9–10, Activo 11–12, Texto 13–17, Fecha 18–25.
TEST(RecordLayout, FieldsArePackedInOrderWithoutPadding) {
    const auto bytes = plat::packRecord(sample());
    ASSERT_EQ(bytes.size(), kLength);
    EXPECT_EQ(bytes[0], ' ');
    EXPECT_EQ(at<double>(bytes, 1), 1234.56);
    EXPECT_EQ(at<std::int16_t>(bytes, 9), -2);
    // A true Boolean16 is stored as the int16 -1.
    EXPECT_EQ(at<std::int16_t>(bytes, 11), -1);
    EXPECT_EQ(std::string(bytes.begin() + 13, bytes.begin() + 18), "a\xF1   ");
    EXPECT_EQ(at<double>(bytes, 18), 38717);

    // A default record never assigned Estado or Texto, so both pack as NULs rather than blanks.
    const auto empty = plat::packRecord(Prueba{});
    EXPECT_EQ(empty[0], 0);
    EXPECT_EQ(std::string(empty.begin() + 13, empty.begin() + 18), std::string(5, '\0'));
}

// Records are numbered from 1 and sit at (n-1)*length in the file.
TEST_F(RecordFileTest, RecordsRoundTripByteForByteAndAGapReadsNul) {
    plat::RecordFile file("PRUEBA.NOM", kLength);
    EXPECT_EQ(file.count(), 0);
    const Prueba p = sample();
    file.put(1, p);
    file.put(3, p);
    // The count follows the file size. Writing records 1 and 3 gives 78 bytes, so 3 records,
    // although record 2 was never written.
    EXPECT_EQ(file.count(), 3);
    const std::string bytes = fileBytes(folder_ / "PRUEBA.NOM");
    ASSERT_EQ(bytes.size(), 3 * kLength);
    const auto packed = plat::packRecord(p);
    EXPECT_EQ(bytes.substr(0, kLength), std::string(packed.begin(), packed.end()));
    // The gap left by skipping record 2 holds 26 NUL bytes.
    EXPECT_EQ(bytes.substr(kLength, kLength), std::string(kLength, '\0'));

    Prueba back;
    // Unpacking and repacking gives identical bytes, so get is the exact inverse of put.
    file.get(3, back);
    EXPECT_EQ(plat::packRecord(back), packed);
    EXPECT_EQ(back.Texto.trimmed(), "añ");
    EXPECT_TRUE(back.Activo);
    EXPECT_EQ(back.Fecha, p.Fecha);

    // write takes raw bytes and may be given fewer than a record. The other 25 bytes of record 2
    // come back as NUL.
    file.write(2, {'x'});
    const auto second = file.read(2);
    EXPECT_EQ(second[0], 'x');
    EXPECT_EQ(std::count(second.begin(), second.end(), 0), static_cast<long>(kLength - 1));
}

TEST_F(RecordFileTest, AShortFileReadsNulForTheMissingBytes) {
    // 10 bytes, less than one 26-byte record.
    writeBytes("corto.nom", "abcdefghij");
    plat::RecordFile file("corto.nom", kLength);
    // The missing 16 bytes read as NUL instead of causing a failure.
    const auto record = file.read(1);
    ASSERT_EQ(record.size(), kLength);
    EXPECT_EQ(std::string(record.begin(), record.begin() + 10), "abcdefghij");
    EXPECT_EQ(std::count(record.begin() + 10, record.end(), 0), static_cast<long>(kLength - 10));
    // Record 5 lies wholly past the end and reads as 26 NULs.
    EXPECT_EQ(file.read(5), std::vector<std::uint8_t>(kLength, 0));
}

// Headers read alone: the first bytes of each record, a cut record's missing bytes and records past the
// end as NUL, across the reads into which a big file is split.
TEST_F(RecordFileTest, HeadsAreTheFirstBytesOfEachRecord) {
    // Seven bytes, matching each "hN-rest" record built below.
    constexpr std::size_t length = 7;
    constexpr long records = 400000;  // several reads' worth
    std::string bytes;
    for (long k = 0; k < records; ++k) bytes += "h" + std::to_string(k % 10) + "-rest";
    // The final "hZ-r" is a cut record of 4 bytes. 4/7 ≈ 0.57 rounds up, so the count is records +
    // 1.
    writeBytes("cabeceras.nom", bytes + "hZ-r");
    const plat::RecordFile file("cabeceras.nom", length);
    ASSERT_EQ(file.count(), records + 1);
    std::vector<std::uint8_t> heads;
    // Asks for the 3-byte heads of records+2 records. The callback may run more than once, so each
    // span is appended.
    file.readHeads(3, records + 2, [&](std::span<const std::uint8_t> h) { heads.insert(heads.end(), h.begin(), h.end()); });
    // Exactly 3 bytes per requested record, including the one wholly past the end.
    ASSERT_EQ(heads.size(), 3u * (records + 2));
    // Spot checks at the start, at two neighbouring records mid-file and at the last full record.
    for (long k : {0L, 1L, 149795L, 149796L, records - 1})
        EXPECT_EQ(std::string(heads.begin() + 3 * k, heads.begin() + 3 * k + 3), "h" + std::to_string(k % 10) + "-") << k;
    // The last six bytes are the cut record's head "hZ-" followed by the NUL head of the record
    // past the end.
    EXPECT_EQ(std::string(heads.end() - 6, heads.end()), std::string("hZ-\0\0\0", 6));
    EXPECT_EQ(file.readHead(records + 1, 3), (std::vector<std::uint8_t>{'h', 'Z', '-'}));
    // A head longer than the record is capped at the record's length, 7 bytes.
    EXPECT_EQ(file.readHead(2, 100).size(), length) << "never more than the record";
    int visits = 0;
    // Asking for zero records must not call the callback at all.
    file.readHeads(3, 0, [&](std::span<const std::uint8_t>) { ++visits; });
    EXPECT_EQ(visits, 0);
}

// count is size/26 rounded half to even. 13 → 0.5 → 0, 39 → 1.5 → 2, 65 → 2.5 → 2, while 14 → 1
// and 66 → 3.
TEST_F(RecordFileTest, CountRoundsHalfToEven) {
    struct Case {
        std::size_t bytes;
        long count;
    };
    for (const Case& c : {Case{0, 0}, Case{10, 0}, Case{13, 0}, Case{14, 1}, Case{39, 2}, Case{52, 2}, Case{65, 2}, Case{66, 3}}) {
        // Each case overwrites the same file, and a fresh RecordFile reads its current size.
        writeBytes("cuenta.nom", std::string(c.bytes, 'z'));
        EXPECT_EQ(plat::RecordFile("cuenta.nom", kLength).count(), c.count) << c.bytes;
    }
}

TEST_F(RecordFileTest, OpensByNameWithoutRegardToCaseAndCreatesWhenMissing) {
    writeBytes("Invalid.nom", std::string(kLength, 'q'));
    // A name in another case finds the existing file, and path() reports the name as it is stored.
    EXPECT_EQ(plat::RecordFile("invalid.nom", kLength).path(), folder_ / "Invalid.nom");
    EXPECT_EQ(plat::RecordFile("INVALID.NOM", kLength).count(), 1);

    // A missing file is created empty by the constructor itself.
    plat::RecordFile created("Nuevo.nom", kLength);
    EXPECT_TRUE(fs::exists(folder_ / "Nuevo.nom"));
    EXPECT_EQ(created.count(), 0);
}

TEST_F(RecordFileTest, FailuresThrowTheFileError) {
    // Runs the action and returns the code of the RuntimeError it throws. If nothing is thrown, it
    // records a test failure.
    const auto codeOf = [](auto&& action) {
        try {
            action();
        } catch (const plat::RuntimeError& e) {
            return e.code();
        }
        ADD_FAILURE() << "no error raised";
        return plat::ErrorCode::Overflow;
    };
    // A missing folder is reported as PathNotFound; it is not created.
    EXPECT_EQ(codeOf([] { plat::RecordFile("falta/x.nom", kLength); }), plat::ErrorCode::PathNotFound);
    {
        // A file size limit stands in for a full disk.
        struct rlimit before {};
        ::getrlimit(RLIMIT_FSIZE, &before);
        // With SIGXFSZ ignored, a write over the size limit fails with an error instead of the
        // signal ending the process.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = before;
        // Allows one record. put(2) must grow the file to 52 bytes, so the write fails and is
        // reported as DiskFull.
        small.rlim_cur = kLength;
        ::setrlimit(RLIMIT_FSIZE, &small);
        EXPECT_EQ(codeOf([] { plat::RecordFile("lleno.nom", kLength).put(2, sample()); }), plat::ErrorCode::DiskFull);
        ::setrlimit(RLIMIT_FSIZE, &before);
        // Restores the limit and the handler so later writes in the process are unaffected.
        std::signal(SIGXFSZ, handler);
    }
    // A device or a pipe is no record file: refused, never written to nor waited on.
    EXPECT_EQ(codeOf([] { plat::RecordFile("/dev/full", kLength).put(1, sample()); }), plat::ErrorCode::PathFileAccess);
    // Creates a FIFO inside the test folder, so TearDown removes it.
    ASSERT_EQ(::mkfifo((folder_ / "tubo.nom").c_str(), 0600), 0);
    EXPECT_EQ(codeOf([] { plat::RecordFile("tubo.nom", kLength).read(1); }), plat::ErrorCode::PathFileAccess);
    plat::RecordFile file("x.nom", kLength);
    // Record numbers start at 1, so both 0 and negative numbers are refused with BadRecordNumber.
    EXPECT_EQ(codeOf([&] { file.read(0); }), plat::ErrorCode::BadRecordNumber);
    EXPECT_EQ(codeOf([&] { file.write(-1, {}); }), plat::ErrorCode::BadRecordNumber);
}

TEST_F(RecordFileTest, WritingAReadOnlyFileThrowsAndLeavesItAlone) {
    writeBytes("solo.nom", std::string(kLength, 'r'));
    // Read-only for owner, group and others.
    fs::permissions(folder_ / "solo.nom", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Root ignores file permissions: act as an ordinary user for the test.
    const uid_t euid = ::geteuid();
    if (euid == 0) {
        // Any non-root user id will do. If the switch fails, the test stops while still root.
        ASSERT_EQ(::seteuid(65534), 0);
    }
    // The catch stores the code instead of asserting inside it. This way the switch back to root
    // below always runs before any check.
    std::optional<plat::ErrorCode> code;
    std::vector<std::uint8_t> before;
    try {
        plat::RecordFile file("SOLO.NOM", kLength);
        // Opening and reading a read-only file succeed; only the write is expected to fail.
        before = file.read(1);
        file.put(1, sample());
    } catch (const plat::RuntimeError& e) {
        code = e.code();
    }
    if (euid == 0) {
        ASSERT_EQ(::seteuid(0), 0);
    }
    EXPECT_EQ(code, plat::ErrorCode::PermissionDenied);
    // The read before the failed put saw the original bytes, and the file still holds exactly them
    // afterwards.
    EXPECT_EQ(before, std::vector<std::uint8_t>(kLength, 'r'));
    EXPECT_EQ(fileBytes(folder_ / "solo.nom"), std::string(kLength, 'r'));
}

namespace {

// A record with a load rule on each kind of field.
struct Reglado {
    // Has no rule, so any byte loads.
    FixedText<1> Estado;
    double Importe = 0;
    double Grande = 0;
    std::int32_t Lista = 0;
    std::uint8_t Casilla = 0;
    plat::Date Fecha;
    std::array<FixedText<10>, 3> Desde;
    std::array<FixedText<10>, 3> Hasta;
    std::array<double, 2> Bases{};
    FixedText<10> Cese;
    template <class A>
    void campos(A& a) {
        using namespace plat::check;
        a(Estado);
        // Range rule. A fault names the field by its label "Importe".
        a(Importe, Number{"Importe", 0, 999});
        // Its limit is compared as a 4-byte float. 99999999 becomes 100000000 there, which is why
        // that value still loads.
        a(Grande, Number{"Grande", 0, 99999999});
        // A list of three entries, so 0 to 2 load and 3 is refused.
        a(Lista, ListIndex{"Lista", 3});
        // 0 loads; the test shows 2 refused.
        a(Casilla, Flag{"Casilla"});
        a(Fecha, Date{"Fecha"});
        // The rule applies to each element of the array. Faults name the element from 1, as in
        // "Desde 3".
        a(Desde, DateText{"Desde"});
        a(Hasta, DateText{"Hasta"});
        // NaN of either sign is refused as "no es un número".
        a(Bases, Finite{"Base"});
        // Accepts any typed text, even an impossible day, but refuses a NUL inside it.
        a(Cese, TypedDate{"Cese"});
    }
};
// 116 bytes: the field sizes summed, with arrays counted element by element.
constexpr std::size_t kReglado = 1 + 8 + 8 + 4 + 1 + 8 + 30 + 30 + 16 + 10;

// A record that passes every rule. Unassigned texts, which are all NUL, pass, and "31/12/2004"
// shows that slashes are accepted.
Reglado sano() {
    Reglado r;
    r.Estado = " ";
    r.Importe = 10;
    r.Fecha = plat::Date::fromYmd(2005, 1, 1);
    r.Desde[0] = "01-01-2000";
    r.Hasta[0] = "31/12/2004";
    return r;
}

}  // namespace

TEST_F(RecordFileTest, ACheckedReadTakesTheRecordWholeOrNotAtAll) {
    struct Caso {
        const char* que;
        std::function<void(Reglado&)> dania;
        const char* motivo;  // empty: the record loads
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Caso casos[] = {
        {"sano", [](Reglado&) {}, ""},
        {"NaN", [nan](Reglado& r) { r.Importe = nan; }, "El dato \"Importe\" no es un número."},
        {"negativo", [](Reglado& r) { r.Importe = -1; }, "El dato \"Importe\" no es un número entre 0 y 999."},
        {"sobre el límite", [](Reglado& r) { r.Importe = 1000; }, "El dato \"Importe\" no es un número entre 0 y 999."},
        // As the box reads them: the whole part ("999,99" reads as 999), the limits as 4-byte floats.
        {"decimales en el límite", [](Reglado& r) { r.Importe = 999.99; }, ""},
        {"negativo sin parte entera", [](Reglado& r) { r.Importe = -0.5; }, ""},
        {"límite en simple precisión", [](Reglado& r) { r.Grande = 100000000; }, ""},
        {"pasado el límite en simple precisión", [](Reglado& r) { r.Grande = 100000008; },
         "El dato \"Grande\" no es un número entre 0 y 99999999."},
        {"infinito", [](Reglado& r) { r.Grande = std::numeric_limits<double>::infinity(); },
         "El dato \"Grande\" no es un número entre 0 y 99999999."},
        {"lista", [](Reglado& r) { r.Lista = 3; }, "El dato \"Lista\" no es una opción de su lista."},
        {"casilla", [](Reglado& r) { r.Casilla = 2; }, "El dato \"Casilla\" no es una casilla marcada o sin marcar."},
        {"fecha", [](Reglado& r) { r.Fecha = plat::Date(1e300); }, "El dato \"Fecha\" no es una fecha válida."},
        {"fecha antigua", [](Reglado& r) { r.Fecha = plat::Date::fromYmd(1700, 1, 1); },
         "El dato \"Fecha\" no es una fecha válida."},
        {"texto", [](Reglado& r) { r.Desde[2] = "32-01-2000"; }, "El dato \"Desde 3\" no es una fecha válida."},
        // A written text is blank-padded: a NUL inside or after a date is damage, however the rest reads.
        {"NUL dentro", [](Reglado& r) { r.Desde[0].bytes()[4] = '\0'; }, "El dato \"Desde 1\" no es una fecha válida."},
        {"NUL detrás", [](Reglado& r) { r.Desde[0] = "1-1-2000"; r.Desde[0].bytes()[9] = '\0'; },
         "El dato \"Desde 1\" no es una fecha válida."},
        // A date text that its box loads as stored: anything typed, but not a NUL inside.
        {"fecha tecleada", [](Reglado& r) { r.Cese = "31-02-2005"; }, ""},
        {"tecleada sin fecha", [](Reglado& r) { r.Cese = "45"; }, ""},
        {"tecleada con NUL", [](Reglado& r) { r.Cese = "31-12-2005"; r.Cese.bytes()[3] = '\0'; },
         "El dato \"Cese\" no es una fecha válida."},
        {"base", [nan](Reglado& r) { r.Bases[1] = -nan; }, "El dato \"Base 2\" no es un número."},
    };
    // Each case reuses record 1 of the same file.
    for (const Caso& c : casos) {
        plat::RecordFile file("reglado.nom", kReglado);
        Reglado r = sano();
        c.dania(r);
        // The check a save makes before writing is the load's.
        EXPECT_EQ(plat::recordFault(r), c.motivo) << c.que;
        // put stores even a faulty record; only the checked read refuses it.
        file.put(1, r);
        ASSERT_EQ(plat::packRecord(r).size(), kReglado);
        Reglado destino;
        // The value 5 marks the destination. A refused load must leave it at 5, showing that
        // nothing was copied before the check.
        destino.Importe = 5;
        if (std::string(c.motivo).empty()) {
            // A valid record lands byte for byte as stored.
            file.getChecked(1, destino);
            EXPECT_EQ(plat::packRecord(destino), plat::packRecord(r)) << c.que;
            continue;
        }
        try {
            file.getChecked(1, destino);
            ADD_FAILURE() << c.que << " loaded";
        } catch (const plat::RecordFault& e) {
            // The exception carries the same text that recordFault gave for the record before
            // saving.
            EXPECT_STREQ(e.what(), c.motivo) << c.que;
        }
        EXPECT_EQ(destino.Importe, 5) << c.que << ": the destination is untouched";
    }
}

// Two events in their order, by calendar day; a date the picker cannot show is its own rule's fault.
TEST_F(RecordFileTest, DatesOutOfOrderNameBothDates) {
    // Fixes today's date. A rule with no later date then compares against 15-06-2005, as the
    // second message shows.
    plat::Clock::setToday(plat::Date::fromYmd(2005, 6, 15));
    const plat::Date jubilacion = plat::Date::fromYmd(2005, 6, 15);
    const plat::check::NotAfter antes{"fecha de nacimiento", &jubilacion, "fecha efectiva de la jubilación"};
    // A null later date makes the rule compare against the Clock's today.
    const plat::check::NotAfter hoy{"fecha de nacimiento", nullptr, "fecha de la solicitud"};
    struct Caso {
        plat::Date nacimiento;
        bool enOrden;
    };
    // Same day at 0.75 is in order because whole days are compared. Date(1e12) is left to the
    // field's own date rule, so this rule accepts it.
    for (const Caso& c : {Caso{plat::Date::fromYmd(1940, 1, 10), true}, Caso{plat::Date(jubilacion.serial() + 0.75), true},
                          Caso{plat::Date::fromYmd(2005, 6, 16), false}, Caso{plat::Date(1e12), true}}) {
        EXPECT_EQ(antes.ok(c.nacimiento), c.enOrden) << c.nacimiento.serial();
        EXPECT_EQ(hoy.ok(c.nacimiento), c.enOrden) << c.nacimiento.serial();
    }
    // Both dates appear as dd-mm-yyyy, the checked one first.
    EXPECT_EQ(antes.fault("", plat::Date::fromYmd(2011, 6, 15)),
              "La fecha de nacimiento (15-06-2011) es posterior a la fecha efectiva de la jubilación (15-06-2005).");
    EXPECT_EQ(hoy.fault("", plat::Date::fromYmd(2011, 6, 15)),
              "La fecha de nacimiento (15-06-2011) es posterior a la fecha de la solicitud (15-06-2005).");
    // A case without the pair (`applies` false) takes any dates.
    const plat::check::NotAfter sinPar{"fecha de nacimiento", &jubilacion, "fecha efectiva de la jubilación", false};
    EXPECT_TRUE(sinPar.ok(plat::Date::fromYmd(2011, 6, 15)));
}

namespace {
// The dates default to valid values, so the period texts are the only thing the tests vary.
struct Periodos {
    plat::Date FechaNac = plat::Date::fromYmd(1960, 3, 1);
    plat::Date FechaJub = plat::Date::fromYmd(2005, 6, 15);
    std::array<FixedText<10>, 3> PerDesde;
    std::array<FixedText<10>, 3> PerHasta;
    template <class A>
    void campos(A& a) {
        a(FechaNac);
        a(FechaJub);
        // Compares each typed start date with this record's own FechaNac, read through a pointer
        // at check time.
        a(PerDesde, plat::check::NotBefore{"fecha de inicio del periodo", &FechaNac, "fecha de nacimiento"});
        // Compares each typed end date with this record's own FechaJub.
        a(PerHasta, plat::check::NotAfter{"fecha de fin del periodo", &FechaJub, "fecha efectiva de la jubilación"});
    }
};
}  // namespace

// A period's end typed as text comes no later than the event it counts for; the event's own day is in.
TEST_F(RecordFileTest, ATextDateAfterItsLaterDateNamesBoth) {
    Periodos r;
    // All of these pass: the same day, the short "15-6-05" read as 2005, an impossible date (left
    // to its box), a partial text and a blank.
    for (const char* sano : {"15-06-2005", "15-6-05", "01-01-1995", "31-02-2025", "1-1-202", ""}) {
        r.PerHasta[2] = sano;
        EXPECT_EQ(plat::recordFault(r), "") << sano;
    }
    // One day late is a fault. The message numbers the element 3 and rewrites the text as
    // dd-mm-yyyy.
    r.PerHasta[2] = "16-06-2005";
    EXPECT_EQ(plat::recordFault(r),
              "La fecha de fin del periodo 3 (16-06-2005) es posterior a la fecha efectiva de la jubilación (15-06-2005).");
    // "31-5-2025" appears padded as "31-05-2025".
    r.PerHasta[2] = "31-5-2025";
    EXPECT_EQ(plat::recordFault(r),
              "La fecha de fin del periodo 3 (31-05-2025) es posterior a la fecha efectiva de la jubilación (15-06-2005).");
}

// A period's start typed as text comes after the birth; a text that is no date is its box's matter.
TEST_F(RecordFileTest, ATextDateBeforeItsEarlierDateNamesBoth) {
    Periodos r;
    for (const char* sano : {"01-03-1960", "01-01-1995", "1-1-197", "32-13-2005", ""}) {
        r.PerDesde[1] = sano;
        EXPECT_EQ(plat::recordFault(r), "") << sano;
    }
    // A record whose period texts are all blank passes.
    EXPECT_EQ(plat::recordFault(Periodos{}), "");
    // The day before the birth is a fault; 1960 was a leap year, so 29-02 exists. The message
    // names the birth first and says it is posterior.
    r.PerDesde[1] = "29-02-1960";
    EXPECT_EQ(plat::recordFault(r),
              "La fecha de nacimiento (01-03-1960) es posterior a la fecha de inicio del periodo 2 (29-02-1960).");
}

TEST_F(RecordFileTest, ACheckedReadRefusesARecordCutShort) {
    plat::RecordFile file("reglado.nom", kReglado);
    file.put(1, sano());
    // Cuts the file to one byte short of a whole record.
    fs::resize_file(folder_ / "reglado.nom", kReglado - 1);
    Reglado destino;
    // A plain read would pad the missing byte with NUL, but the checked read refuses the cut
    // record and refuses a record past the end.
    EXPECT_THROW(file.getChecked(1, destino), plat::RecordFault);
    EXPECT_THROW(file.getChecked(2, destino), plat::RecordFault);
}

namespace {

// A record as a calculator declares what its rules read: a nested group, period texts read as dates,
// a NIF and a company that no rule reads.
struct Hijo {
    std::int16_t Anio = 0;
    FixedText<9> Nif;
    template <class A>
    void campos(A& a) {
        // This record is nested inside Leido; its rule still counts toward the parent's read form.
        a(Anio, plat::check::Number{"Año", 0, 9999});
        a(Nif, plat::read::Unread{});
    }
};
// Marks which fields no rule reads (Unread) and which texts are read as dates (AsDate).
struct Leido {
    FixedText<9> Nif;
    double Base = 0;
    std::array<FixedText<10>, 2> Desde;
    std::array<FixedText<20>, 2> Empresa;
    std::array<Hijo, 2> Hijos;
    template <class A>
    void campos(A& a) {
        a(Nif, plat::read::Unread{});
        a(Base, plat::check::Number{"Base", 0, 999});
        a(Desde, plat::read::AsDate{});
        a(Empresa, plat::read::Unread{});
        a(Hijos);
    }
};

}  // namespace

TEST(RecordReadForm, OnlyWhatTheRulesReadInTheFormTheyReadItTellsTwoCasesApart) {
    // Builds a fixed record, applies one change and returns its read form.
    const auto leido = [](const std::function<void(Leido&)>& cambia) {
        Leido r;
        r.Nif = "12345678z";
        r.Base = 500;
        r.Desde[0] = "01-03-2005";
        r.Empresa[0] = "ACME";
        r.Hijos[0].Anio = 2001;
        cambia(r);
        // The read form keeps only what some rule reads, in the form it reads it. Equal forms mean
        // no rule can tell the two records apart.
        return plat::packReadForm(r);
    };
    const auto base = leido([](Leido&) {});
    struct Caso {
        const char* que;
        std::function<void(Leido&)> cambia;
        bool igual;
    };
    // Unread fields, including the nested NIF, leave the form unchanged. AsDate texts compare as
    // dates, so "1-3-05" and " 1-3-2005" equal "01-03-2005". Any other change alters the form.
    const Caso casos[] = {
        {"the NIF upper-cased", [](Leido& r) { r.Nif = "12345678Z"; }, true},
        {"a company renamed", [](Leido& r) { r.Empresa[0] = "ACME S.A."; }, true},
        {"a nested NIF", [](Leido& r) { r.Hijos[1].Nif = "X1"; }, true},
        {"the date as shown on leaving", [](Leido& r) { r.Desde[0] = "1-3-05"; }, true},
        {"the date after a blank", [](Leido& r) { r.Desde[0] = " 1-3-2005"; }, true},
        {"another day", [](Leido& r) { r.Desde[0] = "02-03-2005"; }, false},
        {"a date where there was none", [](Leido& r) { r.Desde[1] = "01-03-2005"; }, false},
        {"a text that is no date", [](Leido& r) { r.Desde[0] = "xx"; }, false},
        {"a base", [](Leido& r) { r.Base = 500.01; }, false},
        {"a nested year", [](Leido& r) { r.Hijos[1].Anio = 2003; }, false},
    };
    for (const Caso& c : casos) EXPECT_EQ(leido(c.cambia) == base, c.igual) << c.que;

    // The marks are no load rules: the record's own rules still decide.
    Leido r;
    // Over the range of 0 to 999, so the Number rule still faults even though the other fields
    // carry only marks.
    r.Base = 1000;
    EXPECT_EQ(plat::recordFault(r), "El dato \"Base\" no es un número entre 0 y 999.");
    r.Base = 0;
    EXPECT_EQ(plat::recordFault(r), "");
}

namespace {
struct Bases {
    double Suma = 0;
    std::array<double, 3> Base{};
    template <class A>
    void campos(A& a) {
        a(Suma, plat::check::Number{"Suma", 0, 999});
        // The range applies to each element. A fault names the element "Base 2" unless the namer
        // supplies a name.
        a(Base, plat::check::Number{"Base", 0, 99});
    }
};
}  // namespace

// A broken rule tells which field (which element) broke it, named as the namer names it, else by its label.
TEST(RecordCheckTest, TheBrokenFieldIsGivenAndNamedByItsBox) {
    Bases r;
    r.Base[1] = 100;
    // Checks r with a namer that gives "Mes de marzo" only to the field at the address passed, and
    // returns the fault text and the faulting field's address.
    const auto revisa = [&r](const void* nombrado) {
        // An empty name makes the check fall back to the field's label.
        plat::RecordCheck check([nombrado](const void* campo) { return campo == nombrado ? "Mes de marzo" : ""; });
        r.campos(check);
        return std::pair{check.fault(), check.faultField()};
    };
    // The namer names Base[1] itself, so the message uses that name, and faultField points at that
    // element.
    EXPECT_EQ(revisa(&r.Base[1]), (std::pair<std::string, const void*>{
                                      "El dato \"Mes de marzo\" no es un número entre 0 y 99.", &r.Base[1]}));
    // The namer names only Suma, so Base[1] falls back to its label "Base 2", while faultField
    // still points at it.
    EXPECT_EQ(revisa(&r.Suma), (std::pair<std::string, const void*>{
                                   "El dato \"Base 2\" no es un número entre 0 y 99.", &r.Base[1]}));
    r.Base[1] = 0;
    // With no broken rule, the message is empty and the field is null.
    EXPECT_EQ(revisa(&r.Base[1]), (std::pair<std::string, const void*>{"", nullptr}));
}
