#include "core/plain_dates.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define RANVIK_DATES_IN_EIGHTS 1
#endif

namespace ranvik {

namespace {

using namespace plain_dates;

#ifdef RANVIK_DATES_IN_EIGHTS
#define RANVIK_WIDE __attribute__((target("avx2")))

long long FieldAt(const char* first, std::size_t i) { return static_cast<long long>(FieldBytes(first + i * kLen)); }

RANVIK_WIDE __m256i Every(std::uint64_t v) { return _mm256_set1_epi64x(static_cast<long long>(v)); }

// Top bits set in a field's lane where it stops the scan: not plain, or with
// an order less one below the key (the unsigned orders compared as signed,
// with the top bit turned over).
RANVIK_WIDE __m256i Stops(__m256i fields, __m256i keySigned) {
    // Each field's bytes from m1 m2 / d1 d2 / y1 y2 (lowest first) to y1 y2
    // m1 m2 / d1 d2 / (highest first), as OrderLessOne turns them.
    const __m256i turn = _mm256_setr_epi8(5, 4, 3, 2, 1, 0, 7, 6, 13, 12, 11, 10, 9, 8, 15, 14,  //
                                          5, 4, 3, 2, 1, 0, 7, 6, 13, 12, 11, 10, 9, 8, 15, 14);
    const __m256i t = _mm256_xor_si256(fields, Every(kPlainPattern));
    const __m256i notPlain = _mm256_or_si256(_mm256_add_epi64(t, Every(kPlainLimits)), t);
    const __m256i order = _mm256_sub_epi64(_mm256_shuffle_epi8(t, turn), Every(kYear60));
    const __m256i before = _mm256_cmpgt_epi64(keySigned, _mm256_xor_si256(order, Every(std::uint64_t{1} << 63)));
    return _mm256_or_si256(notPlain, before);
}

// The four-at-a-time test on eight records at once, in two vectors of four,
// for as long as all eight pass; the eight where it stopped are left to it.
// Loaded one field at a time: the fields lie 52 bytes apart, and a gathering
// load costs more than the four.
RANVIK_WIDE std::size_t EightsAtOnce(const char* records, std::size_t count, std::uint64_t key) {
    const char* date = records + count * kLen + kRecordDateOffset;
    const __m256i keySigned = Every(key ^ (std::uint64_t{1} << 63));
    std::size_t passed = 0;
    while (count - passed >= 8) {
        const char* const next = date - 8 * kLen;
        const __m256i older = _mm256_set_epi64x(FieldAt(next, 3), FieldAt(next, 2), FieldAt(next, 1), FieldAt(next, 0));
        const __m256i newer = _mm256_set_epi64x(FieldAt(next, 7), FieldAt(next, 6), FieldAt(next, 5), FieldAt(next, 4));
        const __m256i stops = _mm256_or_si256(Stops(older, keySigned), Stops(newer, keySigned));
        if (!_mm256_testz_si256(stops, Every(kTopBits))) break;
        passed += 8;
        date = next;
    }
    return passed;
}

#endif

// Asked once: whether the processor and the system take 256-bit vectors.
const bool kEightsRun = [] {
#ifdef RANVIK_DATES_IN_EIGHTS
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
#else
    return false;
#endif
}();
bool eights = kEightsRun;

}  // namespace

std::size_t LaterPlainDates(const char* records, std::size_t count, std::uint64_t key) {
    std::size_t passed = 0;
#ifdef RANVIK_DATES_IN_EIGHTS
    if (eights) passed = EightsAtOnce(records, count, key);
#endif
    return passed + LaterInFours(records, count - passed, key);
}

bool DatesPathRuns(DatesPath path) { return path == DatesPath::Fours || kEightsRun; }

DatesPath ChosenDatesPath() { return eights ? DatesPath::Eights : DatesPath::Fours; }

bool ChooseDatesPath(DatesPath path) {
    if (!DatesPathRuns(path)) return false;
    eights = path == DatesPath::Eights;
    return true;
}

}  // namespace ranvik
