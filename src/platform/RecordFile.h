#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Date.h"
#include "RuntimeError.h"

namespace plat {

// A fixed-length text field of a record: N single-byte (Windows-1252) characters on disk.
// Never assigned, it holds N NUL characters; assigned, it is blank-padded or cut to N bytes.
template <std::size_t N>
class FixedText {
public:
    FixedText() { bytes_.fill('\0'); }
    FixedText(std::string_view utf8) { assign(utf8); }
    FixedText& operator=(std::string_view utf8) {
        assign(utf8);
        return *this;
    }
    // The N characters as UTF-8, NULs and padding included.
    std::string str() const;
    // Without the blank padding at the right (NULs stay: EstaVacio tells a never-written field by them).
    std::string trimmed() const;
    std::array<char, N>& bytes() { return bytes_; }
    const std::array<char, N>& bytes() const { return bytes_; }
    bool operator==(const FixedText&) const = default;

private:
    void assign(std::string_view utf8);
    std::array<char, N> bytes_;
};

// A 2-byte Boolean field: -1 true, 0 false.
struct Boolean16 {
    bool value = false;
    Boolean16() = default;
    Boolean16(bool b) : value(b) {}
    operator bool() const { return value; }
    bool operator==(const Boolean16&) const = default;
};

namespace detail {
std::string textFromBytes(const char* bytes, std::size_t n);
std::string textFromBytesTrimmed(const char* bytes, std::size_t n);
void bytesFromText(std::string_view utf8, char* bytes, std::size_t n);
}  // namespace detail

template <std::size_t N>
std::string FixedText<N>::str() const { return detail::textFromBytes(bytes_.data(), N); }
template <std::size_t N>
std::string FixedText<N>::trimmed() const { return detail::textFromBytesTrimmed(bytes_.data(), N); }
template <std::size_t N>
void FixedText<N>::assign(std::string_view utf8) { detail::bytesFromText(utf8, bytes_.data(), N); }

// Packs fields in declared order, little-endian, with no padding. A record type declares
//   template <class A> void campos(A& a) { a(Estado); a(Importe); ... }
// once, and the same list serves reading and writing.
class RecordWriter {
public:
    template <std::size_t N>
    void operator()(const FixedText<N>& t) { raw(t.bytes().data(), N); }
    void operator()(const std::uint8_t& v) { put(v); }
    void operator()(const std::int16_t& v) { put(v); }
    void operator()(const std::int32_t& v) { put(v); }
    void operator()(const float& v) { put(v); }
    void operator()(const double& v) { put(v); }
    void operator()(const Boolean16& v) { put(static_cast<std::int16_t>(v.value ? -1 : 0)); }
    void operator()(const Date& v) { put(v.serial()); }
    template <class T, std::size_t N>
    void operator()(const std::array<T, N>& arr) {
        for (const auto& e : arr) (*this)(e);
    }
    template <class R>
        requires requires(R& r, RecordWriter& w) { r.campos(w); }
    void operator()(const R& nested) { const_cast<R&>(nested).campos(*this); }
    // A field's load rule concerns only RecordCheck.
    template <class T, class Rule, class... Rules>
    void operator()(const T& field, const Rule&, const Rules&...) { (*this)(field); }

    const std::vector<std::uint8_t>& bytes() const { return out_; }

private:
    template <class T>
    void put(T v) {
        std::uint8_t b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));  // the machine is little-endian, as the files are
        raw(reinterpret_cast<const char*>(b), sizeof(T));
    }
    void raw(const char* p, std::size_t n) { out_.insert(out_.end(), p, p + n); }
    std::vector<std::uint8_t> out_;
};

class RecordReader {
public:
    explicit RecordReader(std::span<const std::uint8_t> bytes) : in_(bytes) {}
    template <std::size_t N>
    void operator()(FixedText<N>& t) { raw(t.bytes().data(), N); }
    void operator()(std::uint8_t& v) { get(v); }
    void operator()(std::int16_t& v) { get(v); }
    void operator()(std::int32_t& v) { get(v); }
    void operator()(float& v) { get(v); }
    void operator()(double& v) { get(v); }
    void operator()(Boolean16& v) {
        std::int16_t i = 0;
        get(i);
        v.value = i != 0;
    }
    void operator()(Date& v) {
        double d = 0;
        get(d);
        v = Date(d);
    }
    template <class T, std::size_t N>
    void operator()(std::array<T, N>& arr) {
        for (auto& e : arr) (*this)(e);
    }
    template <class R>
        requires requires(R& r, RecordReader& rd) { r.campos(rd); }
    void operator()(R& nested) { nested.campos(*this); }
    template <class T, class Rule, class... Rules>
    void operator()(T& field, const Rule&, const Rules&...) { (*this)(field); }

    std::size_t position() const { return pos_; }

private:
    template <class T>
    void get(T& v) {
        char b[sizeof(T)];
        raw(b, sizeof(T));
        std::memcpy(&v, b, sizeof(T));
    }
    // Bytes past the end read as NUL, as a short file read did.
    void raw(char* p, std::size_t n) {
        const std::size_t present = pos_ < in_.size() ? std::min(n, in_.size() - pos_) : 0;
        if (present > 0) std::memcpy(p, in_.data() + pos_, present);
        std::memset(p + present, 0, n - present);
        pos_ += n;
    }
    std::span<const std::uint8_t> in_;
    std::size_t pos_ = 0;
};

// How the calculations read a field, declared beside its load rules, a(NIF, read::Unread{}): what
// tells a case changed since it was calculated (packReadForm). Load rules ignore them.
namespace read {
struct Form {};
// No calculation reads the field: it names or describes (a NIF, the company of a period).
struct Unread : Form {};
// A text the calculations read as a date: "31-3-05" and "31-03-2005" read alike.
struct AsDate : Form {};
}  // namespace read

// Load rules: what a stored field must hold for the record to be shown. A record declares them beside
// its fields, a(fAlta, check::Date{"Fecha de alta"}); RecordCheck applies them, the reader and writer
// pass over them. A rule on an array applies to every element, the label numbered from 1.
namespace check {

// A date a date picker can show.
struct Date {
    std::string_view name;
    bool ok(const plat::Date& d) const;
    std::string fault(const std::string& label) const;
};
// A text date of a typed field: blank, never written, or a date.
struct DateText {
    std::string_view name;
    bool okText(const std::string& text) const;
    // Only blanks or NULs.
    static bool blank(const std::string& text);
    std::string fault(const std::string& label) const;
};
// A text date that its box loads as stored, whatever it reads as: never written, or written whole
// (blank-padded, no NUL inside).
struct TypedDate {
    std::string_view name;
    static bool okText(const std::string& text);
    std::string fault(const std::string& label) const { return Date{}.fault(label); }
};
// A finite number that its box accepts, as the box checks it: the whole part of the number (a shown
// "999999,99" reads as 999999) against the limits as 4-byte floats (99999999 is 100000000).
struct Number {
    std::string_view name;
    double minimum;
    double maximum;
    template <class T>
        requires std::is_arithmetic_v<T>
    bool ok(T v) const { return whole(static_cast<double>(v)); }
    bool whole(double v) const;
    std::string fault(const std::string& label) const;
    // What is no number at all (an emptied box) has no limits to tell.
    std::string fault(const std::string& label, double v) const;
};
// A number a box can show: finite and within 15 digits, for boxes that set no limits of their own.
struct Finite {
    std::string_view name;
    template <class T>
        requires std::is_arithmetic_v<T>
    bool ok(T v) const { return static_cast<double>(v) >= -kWidest && static_cast<double>(v) <= kWidest; }
    std::string fault(const std::string& label, double v) const { return Number{name, -kWidest, kWidest}.fault(label, v); }
    static constexpr double kWidest = 999999999999999;
};
// A position of a list of `entries` entries (an option group counts its buttons).
struct ListIndex {
    std::string_view name;
    int entries;
    template <class T>
        requires std::is_integral_v<T>
    bool ok(T v) const { return static_cast<long long>(v) >= 0 && static_cast<long long>(v) < entries; }
    std::string fault(const std::string& label) const;
};
// A check box's value: 0 or 1.
struct Flag {
    std::string_view name;
    template <class T>
        requires std::is_integral_v<T>
    bool ok(T v) const { return v == 0 || v == 1; }
    std::string fault(const std::string& label) const;
};
// Two events in their order (a birth before the retirement, an alta before the leave), compared by the
// calendar day: "La fecha de nacimiento (15-06-2011) es posterior a la fecha de la jubilación (15-06-2005)."
bool inOrder(const plat::Date& earlier, const plat::Date& later);
std::string outOfOrder(std::string_view earlier, const plat::Date& a, std::string_view later, const plat::Date& b);
// The rule of the earlier date: not after `later`, another date field of the record, or today when it is
// null. The names are the dates' own in a sentence, "fecha de nacimiento". `applies` is false for the
// cases that do not have the pair (a death has no accident).
// On a text date (a contribution period's end, not after the retirement) the rule holds when the text
// reads as a date; a text that is no date is its box's own matter, as for NotBefore.
struct NotAfter {
    std::string_view name;
    const plat::Date* later;
    std::string_view laterName;
    bool applies = true;
    bool ok(const plat::Date& d) const;
    std::string fault(const std::string& label, const plat::Date& d) const;
    bool okText(const std::string& text) const;
    std::string faultText(const std::string& label, const std::string& text) const;

private:
    plat::Date laterDate() const;
};

// The rule of a text date that comes after a date field of the record (a contribution period's start
// after the birth): when the text reads as a date, not before `earlier`. A text that is no date is its
// box's own matter. The message names the earlier date first, as NotAfter's does.
struct NotBefore {
    std::string_view name;
    const plat::Date* earlier;
    std::string_view earlierName;
    bool okText(const std::string& text) const;
    std::string faultText(const std::string& label, const std::string& text) const;
};

}  // namespace check

// Applies the load rules of a record; fault() is the first broken one, empty when the record is sound.
class RecordCheck {
public:
    // Names a field, by its address, as its box's caption does; empty: by its rule's label.
    using Namer = std::function<std::string(const void* field)>;
    RecordCheck() = default;
    explicit RecordCheck(Namer namer) : namer_(std::move(namer)) {}
    template <class T>
    void operator()(T& field) {
        if constexpr (requires { field.campos(*this); }) {
            field.campos(*this);
        } else if constexpr (requires { field.size(); field[0].campos(*this); }) {
            for (auto& e : field) (*this)(e);
        }
    }
    template <class T, class Rule, class... Rules>
    void operator()(const T& field, const Rule& rule, const Rules&... more) {
        apply(field, rule);
        (apply(field, more), ...);
    }
    const std::string& fault() const { return fault_; }
    // The field (the element, in an array) whose rule is broken; null while none is.
    const void* faultField() const { return faultField_; }

private:
    template <class T, class Rule>
    void apply(const T& field, const Rule& rule) {
        if (!fault_.empty()) return;
        if constexpr (std::is_base_of_v<read::Form, Rule>) {
            return;
        } else if constexpr (requires { field.size(); field[0]; } && !requires { field.bytes(); }) {
            for (std::size_t i = 0; i < field.size() && fault_.empty(); ++i) {
                if (!holds(rule, field[i])) broken(rule, std::string(rule.name) + " " + std::to_string(i + 1), field[i]);
            }
        } else if (!holds(rule, field)) {
            broken(rule, std::string(rule.name), field);
        }
    }
    // A rule of a text date (okText, faultText) reads a fixed text as its characters.
    template <class Rule, class V>
    static bool holds(const Rule& rule, const V& v) {
        if constexpr (requires { rule.okText(v.str()); }) return rule.okText(v.str());
        else return rule.ok(v);
    }
    template <class Rule, class V>
    void broken(const Rule& rule, const std::string& label, const V& v) {
        faultField_ = &v;
        const std::string named = namer_ ? namer_(&v) : std::string();
        fault_ = faultOf(rule, named.empty() ? label : named, v);
    }
    // A rule may name the stored value in its message.
    template <class Rule, class V>
    static std::string faultOf(const Rule& rule, const std::string& label, const V& v) {
        if constexpr (requires { rule.faultText(label, v.str()); }) return rule.faultText(label, v.str());
        else if constexpr (requires { rule.fault(label, v); }) return rule.fault(label, v);
        else return rule.fault(label);
    }
    std::string fault_;
    const void* faultField_ = nullptr;
    Namer namer_;
};

// The first load rule that `record` breaks, in the user's words; empty when it keeps them all.
template <class R>
std::string recordFault(const R& record) {
    RecordCheck check;
    const_cast<R&>(record).campos(check);
    return check.fault();
}

// A stored record that cannot be shown: cut short by the end of its file, or a field against its rule.
// what() says which, in the user's words.
class RecordFault : public RuntimeError {
public:
    explicit RecordFault(const std::string& why) : RuntimeError(ErrorCode::TypeMismatch, why) {}
};

template <class R>
std::vector<std::uint8_t> packRecord(const R& record) {
    RecordWriter w;
    const_cast<R&>(record).campos(w);
    return w.bytes();
}

// A record as the calculations read it: fields marked read::Unread left out, a text marked
// read::AsDate counted by the day it reads as (its text when it reads as none), the rest as stored.
class ReadForm {
public:
    template <class T>
    void operator()(const T& field) {
        if constexpr (requires { const_cast<T&>(field).campos(*this); }) {
            const_cast<T&>(field).campos(*this);
        } else if constexpr (requires { field.size(); const_cast<T&>(field)[0].campos(*this); }) {
            for (const auto& e : field) (*this)(e);
        } else {
            out_(field);
        }
    }
    template <class T, class... Rules>
    void operator()(const T& field, const Rules&...) {
        if constexpr ((std::is_same_v<Rules, read::Unread> || ...)) return;
        else if constexpr ((std::is_same_v<Rules, read::AsDate> || ...)) asDate(field);
        else (*this)(field);
    }
    const std::vector<std::uint8_t>& bytes() const { return out_.bytes(); }

private:
    template <std::size_t N>
    void asDate(const FixedText<N>& t) {
        if (const auto d = dateOf(t.str())) {
            out_(std::uint8_t{1});
            out_(d->serial());
        } else {
            out_(std::uint8_t{0});
            out_(t);
        }
    }
    template <class T, std::size_t N>
    void asDate(const std::array<T, N>& arr) {
        for (const auto& e : arr) asDate(e);
    }
    static std::optional<Date> dateOf(const std::string& text);
    RecordWriter out_;
};

template <class R>
std::vector<std::uint8_t> packReadForm(const R& record) {
    ReadForm f;
    const_cast<R&>(record).campos(f);
    return f.bytes();
}

template <class R>
void unpackRecord(std::span<const std::uint8_t> bytes, R& record) {
    RecordReader r(bytes);
    record.campos(r);
}

// How a RecordFile opens a missing file: Create makes it empty, as Open For Random did; Existing
// raises FileGone, for an operation on a file that was there when the user chose from it.
enum class OpenMode { Create, Existing };

// The file has gone since it was listed (another program deleted or moved it).
class FileGone : public RuntimeError {
public:
    explicit FileGone(const std::string& name);
};

// A random-access file of fixed-length records, numbered from 1, opened by name in the current folder
// with a case-insensitive match. Only a regular file opens: a folder, a pipe or a device in its place
// is a file access error, never a wait or an endless read.
// Every failure throws RuntimeError with the file error's number: PathNotFound (missing folder),
// PermissionDenied (a read-only file opens for reading, but writing it fails), DiskFull, BadRecordNumber
// (k < 1). A write is a Change of its own (RecordJournal.h) unless one is open on the file: whole or not
// at all, on the disk before it returns; a failed write leaves the file as it was.
class Change;
class RecordFile {
public:
    RecordFile(const std::string& name, std::size_t recordLength, OpenMode mode = OpenMode::Create);

    // LOF / record length, rounded half to even as the runtime's integer division of a Double did.
    long count() const;
    // Length in bytes: a length that is no multiple of the record length ends in a cut record.
    std::uintmax_t size() const;
    std::size_t recordLength() const { return length_; }
    // Record k; the bytes past the end of the file read as NUL.
    std::vector<std::uint8_t> read(long k) const;
    // The same, telling how many bytes of it the file holds.
    std::vector<std::uint8_t> read(long k, std::size_t& present) const;
    // The first n bytes of record k (a header), read alone.
    std::vector<std::uint8_t> readHead(long k, std::size_t n) const;
    // Gives `visit` the first n bytes of each of records 1 to count, in order; bytes past the end read as
    // NUL. One pass in large reads: a list or a name check over thousands of records makes neither a read
    // call nor a copy per record. `visit` must not read heads itself.
    void readHeads(std::size_t n, long count, const std::function<void(std::span<const std::uint8_t>)>& visit) const;
    // Writes record k (bytes padded with NUL or cut to the record length); a gap before it is filled with NUL.
    void write(long k, const std::vector<std::uint8_t>& bytes);

    template <class R>
    void get(long k, R& record) const { unpackRecord(read(k), record); }
    // Record k whole or not at all: every field is checked by its rule before `record` takes any of
    // them. A short record or a broken rule raises RecordFault and leaves `record` as it was. Gives the
    // bytes read.
    template <class R>
    std::vector<std::uint8_t> getChecked(long k, R& record) const {
        std::size_t present = 0;
        const std::vector<std::uint8_t> bytes = read(k, present);
        if (present < length_) throw RecordFault("El registro está incompleto.");
        R read;
        unpackRecord(bytes, read);
        if (const std::string fault = recordFault(read); !fault.empty()) throw RecordFault(fault);
        record = read;
        return bytes;
    }
    template <class R>
    void put(long k, const R& record) { write(k, packRecord(record)); }

    const std::filesystem::path& path() const { return path_; }
    // The name as the program spells it, for the user's messages.
    const std::string& name() const { return name_; }

private:
    friend class Change;
    std::string name_;
    std::filesystem::path path_;
    std::size_t length_;
    Change* change_ = nullptr;  // the change the writes belong to, while one is open
};

// An advisory lock on a whole record file, held until destroyed. Every copy of the program takes it
// around what must not interleave with another's: shared to read a list or a record, exclusive from
// reading the count to the last write, so that no write of one copy is lost to another's. A holder
// keeps it for milliseconds; a lock still held after a few seconds raises RuntimeError(PermissionDenied)
// saying the file is in use. On a file system without locks the file is only read, unlocked, and never
// while a journal lies beside it: an exclusive lock, or a journal found, raises RuntimeError(PermissionDenied)
// saying so. A change cut by a crash is rolled back first (rollBack); a journal that was set aside instead
// is told when the lock goes.
class FileLock {
public:
    enum class Mode { Shared, Exclusive };
    FileLock(const RecordFile& file, Mode mode);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    // unfinished: taken to roll back a journal. False when the file system has no locks (the file is
    // open all the same).
    bool acquire(const RecordFile& file, Mode mode, bool unfinished = false);
    int fd_ = -1;
    std::string setAside_;  // rollBack's message
};

}  // namespace plat
