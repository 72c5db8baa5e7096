#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Date.h"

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
    explicit RecordReader(const std::vector<std::uint8_t>& bytes) : in_(bytes) {}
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
        for (std::size_t i = 0; i < n; ++i, ++pos_) p[i] = pos_ < in_.size() ? static_cast<char>(in_[pos_]) : '\0';
    }
    const std::vector<std::uint8_t>& in_;
    std::size_t pos_ = 0;
};

template <class R>
std::vector<std::uint8_t> packRecord(const R& record) {
    RecordWriter w;
    const_cast<R&>(record).campos(w);
    return w.bytes();
}

template <class R>
void unpackRecord(const std::vector<std::uint8_t>& bytes, R& record) {
    RecordReader r(bytes);
    record.campos(r);
}

// A random-access file of fixed-length records, numbered from 1, opened by name in the current folder
// with a case-insensitive match (created when missing, as Open For Random did).
// Every failure throws RuntimeError with the file error's number: PathNotFound (missing folder),
// PermissionDenied (a read-only file opens for reading, but writing it fails), DiskFull, BadRecordNumber
// (k < 1). A failed write leaves the file's length as it was.
class RecordFile {
public:
    RecordFile(const std::string& name, std::size_t recordLength);

    // LOF / record length, rounded half to even as the runtime's integer division of a Double did.
    long count() const;
    std::size_t recordLength() const { return length_; }
    // Record k; the bytes past the end of the file read as NUL.
    std::vector<std::uint8_t> read(long k) const;
    // Writes record k (bytes padded with NUL or cut to the record length); a gap before it is filled with NUL.
    void write(long k, const std::vector<std::uint8_t>& bytes);

    template <class R>
    void get(long k, R& record) const { unpackRecord(read(k), record); }
    template <class R>
    void put(long k, const R& record) { write(k, packRecord(record)); }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::size_t length_;
};

}  // namespace plat
