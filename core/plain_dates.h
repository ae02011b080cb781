#pragma once
// The dates of stored bars as the merge meets them on its way back: a plain
// "dd/dd/dd" field's place in the date order as one number, and how many of
// a run of records in a row lie after a date.  An older bar's merge reads
// thousands of them, so the eight bytes of a field are judged together; the
// judgement of one field is inline, since a newer bar's merge, the usual one,
// asks it of a single record.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace ranvik {

// Where the date field lies in a 52-byte stock data record.
constexpr std::size_t kRecordDateOffset = 28;

namespace plain_dates {

constexpr std::size_t kLen = 52;

// Taken from the plain pattern "00/00/00", a plain field's digits become 0 to
// 9 and its slashes 0, which one addition over all eight bytes tells (a byte
// that carries has its top bit set already).  Its bytes turned to run year,
// month, day, less the year 60, wrap the years 00 to 59 above 60 to 99 as the
// rule orders them; the 1 added keeps 0 for the fields that are not plain.
constexpr std::uint64_t kPlainPattern = 0x30302F30302F3030;  // "00/00/00", first byte lowest
constexpr std::uint64_t kPlainLimits = 0x76767F76767F7676;    // a digit over 9 or a slash over 0 reaches the top bit
constexpr std::uint64_t kTopBits = 0x8080808080808080;
constexpr std::uint64_t kYear60 = std::uint64_t{6} << 56;

inline std::uint64_t FieldBytes(const char* field) {
    std::uint64_t v = 0;  // byte i of the field at bits 8i
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&v, field, sizeof v);
    } else {
        for (int i = 7; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(field[i]);
    }
    return v;
}

// Nonzero when the field, taken from the pattern, is not plain.
inline std::uint64_t NotPlain(std::uint64_t fromPattern) {
    return ((fromPattern + kPlainLimits) | fromPattern) & kTopBits;
}

// The order of a plain field taken from the pattern, less 1.  Bytes from the
// top: y1 y2 m1 m2 0 d1 d2 0.
inline std::uint64_t OrderLessOne(std::uint64_t fromPattern) {
    return std::rotr(__builtin_bswap64(fromPattern), 16) - kYear60;
}

}  // namespace plain_dates

// A plain "dd/dd/dd" field's place in the date order as one number (year,
// month, day; years 00 to 59 after 60 to 99), or 0 for any other field.
inline std::uint64_t PlainDateOrder(const char* field) {
    using namespace plain_dates;
    const std::uint64_t t = FieldBytes(field) ^ kPlainPattern;
    return NotPlain(t) == 0 ? OrderLessOne(t) + 1 : 0;
}

// How many of the last of `count` records, counted back from the last, have
// plain dates later than the plain order `key`, up to the first that has not
// (or whose date is not plain).
std::size_t LaterPlainDates(const char* records, std::size_t count, std::uint64_t key);

// The ways LaterPlainDates goes through a run: four records at a time on any
// processor, eight at a time first where the build holds it and the
// processor has AVX2.  The start-up takes the wider where it runs; only a
// test chooses again, to check each way this machine runs.
enum class DatesPath { Fours, Eights };
bool DatesPathRuns(DatesPath path);
DatesPath ChosenDatesPath();
// False, and nothing changes, where the path does not run.
bool ChooseDatesPath(DatesPath path);

namespace plain_dates {

// LaterPlainDates four at a time, with one branch for them, while all four
// pass, then one at a time to the first that does not: a later plain date is
// one whose order less one is not below the key.  Inline, for the usual
// newer bar's merge asks it of a single record.
inline std::size_t LaterInFours(const char* records, std::size_t count, std::uint64_t key) {
    const char* date = records + count * kLen + kRecordDateOffset;
    std::size_t passed = 0;
    while (count - passed >= 4) {
        const char* const next = date - 4 * kLen;
        const std::uint64_t t0 = FieldBytes(next) ^ kPlainPattern;
        const std::uint64_t t1 = FieldBytes(next + kLen) ^ kPlainPattern;
        const std::uint64_t t2 = FieldBytes(next + 2 * kLen) ^ kPlainPattern;
        const std::uint64_t t3 = FieldBytes(next + 3 * kLen) ^ kPlainPattern;
        const std::uint64_t stop = NotPlain(t0) | NotPlain(t1) | NotPlain(t2) | NotPlain(t3) |
                                   static_cast<std::uint64_t>(OrderLessOne(t0) < key) |
                                   static_cast<std::uint64_t>(OrderLessOne(t1) < key) |
                                   static_cast<std::uint64_t>(OrderLessOne(t2) < key) |
                                   static_cast<std::uint64_t>(OrderLessOne(t3) < key);
        if (stop != 0) break;
        passed += 4;
        date = next;
    }
    while (passed < count) {
        date -= kLen;
        if (PlainDateOrder(date) <= key) break;  // 0, any other field, also stops here
        ++passed;
    }
    return passed;
}

// A few records go the inline way, the usual single one among them; a long
// run, eight at a time first where the processor can.
inline std::size_t LaterFewOrMany(const char* records, std::size_t count, std::uint64_t key) {
    return count < 64 ? LaterInFours(records, count, key) : LaterPlainDates(records, count, key);
}

}  // namespace plain_dates

}  // namespace ranvik
