// The store's walk back to a bar's place: long files read in blocks, a file
// held open for many merges, a handle opened before another wrote the file,
// and dates that are not plain met on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/data_store.h"
#include "core/program_state.h"
#include "platform/runtime/dates.h"
#include "tests/core/store_fixture.h"
#include "tests/support/test_support.h"

namespace ranvik {
namespace {

using test::Bar;
using test::Store;

// An older bar far back in a long file is found by reads whose length the
// dates already read suggest.  Wherever those reads end, the bar lands where
// a walk back one record at a time puts it: after the newest record not later
// than it, in place of one with the same field.  The files here are denser,
// sparser or broken up further back than near their end, so the reads fall
// short of the place, overshoot it, or meet a date that is not plain.
TEST_F(Store, AnOlderBarFarBackLandsWhereAWalkBackPutsIt) {
    auto days = [](Date from, int count, int step) {
        std::vector<std::string> dates;
        for (int i = 0; i < count; ++i) dates.push_back(FormatMmDdYy(AddDays(from, static_cast<std::int64_t>(i) * step)));
        return dates;
    };
    auto join = [](std::vector<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    struct Case {
        const char* what;
        std::vector<std::string> stored;  // in file order
        std::vector<std::string> merged;
        bool writtenAsTheyStand = false;  // else merged, in date order
    } cases[] = {
        {"daily", days({2001, 1, 4}, 3000, 1), {"06/01/01", "01/03/01", "09/09/05", "03/15/09", "12/30/99"}},
        {"daily far back, weekly near the end",
         join({days({1995, 1, 2}, 2500, 1), days({2002, 1, 7}, 300, 7)}),
         {"02/01/95", "07/04/98", "01/01/95", "03/03/03"}},
        {"years without a bar", join({days({1980, 1, 2}, 1500, 1), days({2020, 1, 6}, 400, 1)}),
         {"06/06/82", "05/05/99", "01/01/80", "01/31/21"}},
        {"a date that is not plain on the way",
         join({days({2010, 1, 4}, 1200, 1), {"8/1/13  "}, days({2013, 4, 22}, 600, 1)}),
         {"03/03/10", "06/30/13", "8/1/13", "12/31/09"}},
        // Bars older than the oldest stored one, where an older record
        // further on stops the walk back (as one written over another by
        // hand leaves a file).
        {"out of date order", join({days({2005, 1, 3}, 1000, 1), {"01/02/04"}, days({2008, 7, 22}, 500, 1)}),
         {"06/01/04", "01/02/04", "12/31/03", "06/01/04"}, true},
    };
    auto datesOnDisk = [&] {  // read whole: a file of thousands of records
        const std::string bytes = Bytes();
        const std::size_t len = QuoteRecord::kLength;
        const int n = QuoteRecord::Decode(bytes.substr(0, len)).RecordNo;
        std::vector<std::string> dates;
        for (std::size_t k = 1; k < static_cast<std::size_t>(n); ++k)
            dates.push_back(QuoteRecord::Decode(bytes.substr(k * len, len)).QuoteDate);
        return dates;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CreateDataFile(path_);
        {
            RecordFile f(path_, QuoteRecord::kLength);
            for (std::size_t i = 0; i < c.stored.size(); ++i) {
                Program().store.QuoteBufB = Bar(c.stored[i].c_str(), 10);
                if (c.writtenAsTheyStand) f.Write(static_cast<std::int64_t>(i) + 2, Program().store.QuoteBufB.Encode());
                else MergeQuoteRecord(f);
            }
            if (c.writtenAsTheyStand) {
                QuoteRecord header = QuoteRecord::Decode(f.Read(1));
                header.RecordNo = static_cast<std::int16_t>(c.stored.size() + 1);
                f.Write(1, header.Encode());
            }
        }
        std::vector<std::string> expected = datesOnDisk();
        ASSERT_EQ(expected.size(), c.stored.size());
        for (const auto& d : c.merged) {
            const QuoteRecord bar = Bar(d.c_str(), 20);
            const std::string field = bar.DateField();
            auto place = expected.end();
            while (place != expected.begin() && DateKeyOf(place[-1]) > DateKeyOf(field)) --place;
            if (place != expected.begin() && place[-1] == field) place[-1] = field;
            else expected.insert(place, field);
            Merge(bar);
            ASSERT_EQ(datesOnDisk(), expected) << "after " << d;
        }
    }
}

// A file held open for a whole import keeps, from one merge to the next,
// the records an older bar's merge read, and reads again only what it has
// not.  Whatever else happens between two merges (a record written through
// the same handle, another file looked up, a bar merged again or replaced,
// the file changed while closed and opened again), the file ends byte for
// byte as the same steps leave a file opened for each.
TEST_F(Store, AFileHeldOpenEndsAsOneOpenedForEachStep) {
    // Every other day stored; the bars merged later fall on the days between.
    auto day = [](int i) { return FormatMmDdYy(AddDays({2010, 1, 4}, i)); };
    std::vector<QuoteRecord> stored;
    for (int i = 0; i < 400; ++i) stored.push_back(Bar(day(2 * i).c_str(), 100 + static_cast<float>(i % 37)));
    struct Step {
        const char* what;
        enum { Merge, WriteThrough, LookUpElsewhere, ChangedWhileClosed } kind;
        std::string date;  // of the bar merged, or written at `record`
        float close;
        int record = 0;
    };
    const Step steps[] = {
        {"older, far back", Step::Merge, "06/15/09", 50},
        {"older, near the end", Step::Merge, day(781), 51},
        {"older, among those kept", Step::Merge, day(761), 52},
        {"the same bar again", Step::Merge, day(761), 52},
        {"older, before the bar merged again", Step::Merge, day(755), 53},
        {"a bar replaced", Step::Merge, day(772), 54},
        {"older, in the middle", Step::Merge, day(401), 55},
        {"a record written through the handle", Step::WriteThrough, day(600), 99, 303},
        {"older, before the written record", Step::Merge, day(501), 56},
        {"a record changed while the file was closed", Step::ChangedWhileClosed, day(610), 98, 320},
        {"older, after the change", Step::Merge, day(511), 61},
        {"another file looked up", Step::LookUpElsewhere, day(10), 0},
        {"older, after the look-up", Step::Merge, day(521), 57},
        {"newer than all", Step::Merge, day(1000), 58},
        {"older than all", Step::Merge, "01/01/09", 59},
        {"older, among the first", Step::Merge, day(3), 60},
    };
    const std::string other = dir_.File("1332d.KDT");
    CreateDataFile(other);
    {
        RecordFile f(other, QuoteRecord::kLength);
        for (int i = 0; i < 900; ++i) {
            Program().store.QuoteBufB = Bar(FormatMmDdYy(AddDays({1990, 1, 1}, i)).c_str(), 7);
            MergeQuoteRecord(f);
        }
    }
    // Each step of the file opened for each has a handle of its own, which
    // never finds records kept from a merge before.
    auto run = [&](const std::string& path, bool held) {
        CreateDataFile(path);
        RecordFile heldFile(path, QuoteRecord::kLength);
        auto withFile = [&](auto step) {
            if (held) return step(heldFile);
            RecordFile f(path, QuoteRecord::kLength);
            step(f);
            f.Close();
        };
        for (const auto& bar : stored) {
            Program().store.QuoteBufB = bar;
            withFile([](RecordFile& f) { MergeQuoteRecord(f); });
        }
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            const QuoteRecord bar = Bar(step.date.c_str(), step.close);
            switch (step.kind) {
                case Step::Merge:
                    Program().store.QuoteBufB = bar;
                    withFile([](RecordFile& f) { MergeQuoteRecord(f); });
                    break;
                case Step::WriteThrough:
                    withFile([&](RecordFile& f) { f.Write(step.record, bar.Encode()); });
                    break;
                case Step::LookUpElsewhere: {
                    RecordFile elsewhere(other, QuoteRecord::kLength);
                    EXPECT_EQ(IsDateMissing(elsewhere, step.date), 1);
                    break;
                }
                case Step::ChangedWhileClosed: {
                    heldFile.Close();
                    std::string bytes = test::ReadBytes(path);
                    bytes.replace(static_cast<std::size_t>(step.record - 1) * QuoteRecord::kLength,
                                  QuoteRecord::kLength, bar.Encode());
                    test::WriteBytes(path, bytes);
                    if (held) heldFile.Open(path, QuoteRecord::kLength);
                    break;
                }
            }
        }
        heldFile.Close();
        return test::ReadBytes(path);
    };
    const std::string each = run(dir_.File("each.KDT"), false);
    const std::string held = run(dir_.File("held.KDT"), true);
    EXPECT_EQ(QuoteRecord::Decode(held.substr(0, QuoteRecord::kLength)).RecordNo, 1 + 400 + 11);
    ASSERT_EQ(held.size(), each.size());
    for (std::size_t k = 0; k * QuoteRecord::kLength < held.size(); ++k)
        ASSERT_EQ(test::Hex(held.substr(k * QuoteRecord::kLength, QuoteRecord::kLength)),
                  test::Hex(each.substr(k * QuoteRecord::kLength, QuoteRecord::kLength)))
            << "record " << k + 1;
}

// A handle may be opened a while before its merge, and another handle or
// program may store a bar in the meantime.  The merge works from the file
// as it is then: the bar stored meanwhile stays, and the file ends byte for
// byte as when the handle is opened after it.
TEST_F(Store, AHandleOpenedBeforeAnotherWroteMergesIntoTheFileAsItIsThen) {
    const QuoteRecord theirs = Bar("03/07/24", 40);
    auto fill = [&] {
        CreateDataFile(path_);
        MergeAll({Bar("03/01/24", 30), Bar("03/05/24", 32), Bar("03/06/24", 33)});
    };
    fill();
    Merge(theirs);
    const std::string withTheirs = Bytes();
    enum class Other { Handle, HandleAfterALookUp, Program };
    const struct {
        const char* what;
        Other kind;
    } others[] = {
        {"another handle merged a bar", Other::Handle},
        {"another handle merged a bar after a look-up through the first", Other::HandleAfterALookUp},
        {"another program wrote the file anew with a bar more", Other::Program},
    };
    const struct {
        const char* what;
        QuoteRecord bar;
        MergeOutcome outcome;
        std::vector<std::string> dates;
    } merges[] = {
        {"an older bar", Bar("03/04/24", 31), MergeOutcome::Inserted,
         {"03/01/24", "03/04/24", "03/05/24", "03/06/24", "03/07/24"}},
        {"older than all", Bar("02/29/24", 29), MergeOutcome::Inserted,
         {"02/29/24", "03/01/24", "03/05/24", "03/06/24", "03/07/24"}},
        {"newer than all", Bar("03/08/24", 41), MergeOutcome::Inserted,
         {"03/01/24", "03/05/24", "03/06/24", "03/07/24", "03/08/24"}},
        {"their bar changed", Bar("03/07/24", 42), MergeOutcome::Replaced,
         {"03/01/24", "03/05/24", "03/06/24", "03/07/24"}},
        {"their bar again", theirs, MergeOutcome::Identical, {"03/01/24", "03/05/24", "03/06/24", "03/07/24"}},
        {"the bar before theirs changed", Bar("03/06/24", 34), MergeOutcome::Replaced,
         {"03/01/24", "03/05/24", "03/06/24", "03/07/24"}},
    };
    for (const auto& other : others) {
        for (const auto& m : merges) {
            SCOPED_TRACE(std::string(other.what) + ", then " + m.what);
            test::WriteBytes(path_, withTheirs);
            Merge(m.bar);
            const std::string expected = Bytes();

            test::WriteBytes(path_, "");  // creating keeps the length a file had
            fill();
            RecordFile mine(path_, QuoteRecord::kLength);
            if (other.kind == Other::HandleAfterALookUp) {
                EXPECT_EQ(IsDateMissing(mine, "03/06/24"), 0);
            }
            if (other.kind == Other::Program) {
                test::WriteBytes(path_, withTheirs);
            } else {
                EXPECT_EQ(Merge(theirs), MergeOutcome::Inserted);
            }
            Program().store.QuoteBufB = m.bar;
            EXPECT_EQ(MergeQuoteRecord(mine), m.outcome);
            mine.Close();
            EXPECT_EQ(Dates(), m.dates);
            EXPECT_EQ(test::Hex(Bytes()), test::Hex(expected));
        }
    }
}

// A stored date that is not plain is placed by the rule, which may put it
// after the bar merged: " 8/13/19" reads as 13 August 2019.  The walk back
// goes past it as past any later bar, whether it is the newest record, met
// first, or one in the middle: the bar of 08/12/19 is replaced, not stored
// a second time behind it, and an older bar goes where a walk back one
// record at a time puts it.
TEST_F(Store, AStoredDateThatIsNotPlainIsPassedWhereTheRulePutsItLater) {
    const struct {
        const char* what;
        std::vector<const char*> stored;
    } files[] = {
        {"the newest record", {"08/09/19", "08/12/19", " 8/13/19"}},
        {"a record in the middle", {"08/09/19", "08/12/19", " 8/13/19", "08/14/19", "08/15/19"}},
    };
    const struct {
        const char* what;
        QuoteRecord bar;
        MergeOutcome outcome;
        const char* before;  // the date of the record the bar lands in front of, or replaces
    } merges[] = {
        {"08/12/19 changed", Bar("08/12/19", 20), MergeOutcome::Replaced, "08/12/19"},
        {"an older bar", Bar("08/07/19", 21), MergeOutcome::Inserted, "08/09/19"},
        {"a bar between", Bar("08/10/19", 22), MergeOutcome::Inserted, "08/12/19"},
    };
    for (const auto& file : files) {
        for (const bool held : {false, true}) {
            for (const auto& m : merges) {
                SCOPED_TRACE(std::string(file.what) + (held ? ", held open, " : ", opened for the bar, ") + m.what);
                CreateDataFile(path_);
                std::vector<std::string> expected;
                RecordFile f(path_, QuoteRecord::kLength);
                for (const char* date : file.stored) {
                    Program().store.QuoteBufB = Bar(date, 10);
                    MergeQuoteRecord(f);
                    expected.push_back(date);
                }
                if (!held) {
                    f.Close();
                    ASSERT_EQ(Dates(), expected);
                }
                const auto place = std::find(expected.begin(), expected.end(), std::string(m.before));
                if (m.outcome == MergeOutcome::Inserted) expected.insert(place, m.bar.QuoteDate);
                Program().store.QuoteBufB = m.bar;
                if (held) {
                    EXPECT_EQ(MergeQuoteRecord(f), m.outcome);
                    f.Close();
                } else {
                    EXPECT_EQ(Merge(m.bar), m.outcome);
                }
                EXPECT_EQ(Dates(), expected);
                const auto k = static_cast<int>(std::find(expected.begin(), expected.end(), m.bar.QuoteDate) -
                                                expected.begin()) + 2;
                EXPECT_EQ(Record(k), m.bar);
            }
        }
    }
}

}  // namespace
}  // namespace ranvik
