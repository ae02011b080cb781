#include "core/plain_dates.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/data_store.h"
#include "core/quote_record.h"
#include "platform/runtime/dates.h"
#include "tests/support/test_support.h"

namespace ranvik {
namespace {

constexpr std::size_t kLen = QuoteRecord::kLength;

bool Plain(const std::string& f) {
    auto digit = [&](std::size_t i) { return f[i] >= '0' && f[i] <= '9'; };
    return f.size() == 8 && digit(0) && digit(1) && f[2] == '/' && digit(3) && digit(4) && f[5] == '/' &&
           digit(6) && digit(7);
}

// Records whose only bytes that count are their dates; every other byte is
// one no date holds, so that a read off the field shows.
std::string Records(const std::vector<std::string>& dates) {
    std::string bytes(dates.size() * kLen, '\xCC');
    for (std::size_t i = 0; i < dates.size(); ++i) bytes.replace(i * kLen + kRecordDateOffset, 8, dates[i]);
    return bytes;
}

// Each way of going through a run that this machine runs, chosen in turn for
// as long as the object lives; the start-up's afterwards.
class EachPath {
public:
    explicit EachPath(DatesPath path) : startUp_(ChosenDatesPath()), runs_(ChooseDatesPath(path)) {}
    ~EachPath() { ChooseDatesPath(startUp_); }
    EachPath(const EachPath&) = delete;
    EachPath& operator=(const EachPath&) = delete;
    bool Runs() const { return runs_; }

private:
    DatesPath startUp_;
    bool runs_;
};

constexpr DatesPath kPaths[] = {DatesPath::Fours, DatesPath::Eights};

// What a walk back one record at a time counts, by the rule's own order.
std::size_t WalkBack(const std::vector<std::string>& dates, const std::string& key) {
    std::size_t passed = 0;
    while (passed < dates.size()) {
        const std::string& f = dates[dates.size() - 1 - passed];
        if (!Plain(f) || DateKeyOf(f) <= DateKeyOf(key)) break;
        ++passed;
    }
    return passed;
}

TEST(PlainDates, APlainDateIsOrderedAsTheRuleOrdersItAndAnyOtherIsZero) {
    const std::vector<std::string> plain = {"12/31/59", "01/01/60", "12/31/99", "01/04/00", "01/05/00",
                                            "02/29/24", "03/01/24", "00/00/00", "99/99/99", "10/09/08"};
    for (const auto& a : plain) {
        ASSERT_NE(PlainDateOrder(a.data()), 0u) << a;
        for (const auto& b : plain)
            EXPECT_EQ(PlainDateOrder(a.data()) < PlainDateOrder(b.data()), DateKeyOf(a) < DateKeyOf(b)) << a << " " << b;
    }
    const std::vector<std::string> others = {"8/1/19  ", "        ", "  /  /  ", "08-13-19", "08/13/1 ",
                                             "0:/13/19", "08/1./19", "08//3/19", "08/13/1\xB9",
                                             "\x82\x4F" "8/13/1"};
    for (const auto& other : others)
        EXPECT_EQ(PlainDateOrder(other.data()), 0u) << test::Hex(other);
}

// Runs of every length around the widths taken at once, stopped at every
// place from the back by each kind of record that stops a walk back.
TEST(PlainDates, TheRecordsLaterThanADateAreCountedBackToTheFirstThatIsNot) {
    const std::string key = "06/15/10";
    const std::vector<std::string> stoppers = {
        "06/15/10",  // the same date
        "06/14/10", "12/31/99", "01/01/60",  // earlier, across the turn of the century
        "8/1/19  ", "        ", "06/15/1:", "06/15.10", "/6/15/10", std::string("06/1\xB5/10"),  // not plain
    };
    for (const std::size_t count : {0, 1, 3, 4, 5, 7, 8, 9, 15, 16, 17, 24, 31, 33, 100}) {
        for (std::size_t stopAt = 0; stopAt <= count; ++stopAt) {  // records passed before the stop
            for (const auto& stopper : stoppers) {
                std::vector<std::string> dates;
                // Later dates ascending to the end, but for the one record
                // that stops the walk back: nothing else may stop the count.
                for (std::size_t i = 0; i < count; ++i)
                    dates.push_back(count - 1 - i == stopAt
                                        ? stopper
                                        : FormatMmDdYy(AddDays({2010, 6, 16}, static_cast<std::int64_t>(i))));
                ASSERT_EQ(WalkBack(dates, key), stopAt) << count << " " << stopAt << " " << stopper;
                const std::string bytes = Records(dates);
                for (const DatesPath path : kPaths) {
                    EachPath chosen(path);
                    if (!chosen.Runs()) continue;
                    EXPECT_EQ(LaterPlainDates(bytes.data(), count, PlainDateOrder(key.data())), stopAt)
                        << "count " << count << ", stopped " << stopAt << " from the end by "
                        << test::Hex(stopper) << ", path " << static_cast<int>(path);
                }
            }
        }
    }
}

TEST(PlainDates, AnyRunOfDatesIsCountedAsAWalkBackCountsIt) {
    std::mt19937 random(20261212);
    const std::vector<std::string> pool = {"01/04/00", "12/31/99", "06/15/10", "06/16/10", "02/29/24", "01/05/60",
                                           "01/05/59", "11/30/45", "8/1/19  ", "        ", "06/15/1:", "09/09/09"};
    auto pick = [&] { return pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(random)]; };
    for (int round = 0; round < 3000; ++round) {
        const std::size_t count = std::uniform_int_distribution<std::size_t>(0, 40)(random);
        // Mostly later dates, so that runs grow long enough to be taken at once.
        const std::string key = round % 2 ? "01/01/95" : pick();
        std::vector<std::string> dates;
        for (std::size_t i = 0; i < count; ++i) dates.push_back(random() % 8 ? "03/03/03" : pick());
        if (!Plain(key)) continue;
        const std::string bytes = Records(dates);
        for (const DatesPath path : kPaths) {
            EachPath chosen(path);
            if (!chosen.Runs()) continue;
            ASSERT_EQ(LaterPlainDates(bytes.data(), count, PlainDateOrder(key.data())), WalkBack(dates, key))
                << "key " << key << ", " << count << " records, path " << static_cast<int>(path);
        }
    }
}

// Four at a time runs everywhere; eight at a time where the build holds it
// and the processor has AVX2 (here and in CI), and the start-up takes it
// there.
TEST(PlainDates, EachPathThisMachineRunsCanBeChosen) {
    const DatesPath startUp = ChosenDatesPath();
    EXPECT_EQ(startUp, DatesPathRuns(DatesPath::Eights) ? DatesPath::Eights : DatesPath::Fours);
    EXPECT_TRUE(DatesPathRuns(DatesPath::Fours));
#if defined(__x86_64__)
    __builtin_cpu_init();
    EXPECT_EQ(DatesPathRuns(DatesPath::Eights), __builtin_cpu_supports("avx2") != 0);
#endif
    for (const DatesPath path : kPaths) {
        EachPath chosen(path);
        EXPECT_EQ(ChosenDatesPath(), chosen.Runs() ? path : startUp);
    }
    EXPECT_EQ(ChosenDatesPath(), startUp);
}

}  // namespace
}  // namespace ranvik
