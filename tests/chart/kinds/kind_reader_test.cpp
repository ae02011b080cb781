// A reader that keeps the records it reads (for a drawer that walks them more
// than once) hands out what the file holds, however the reads come: the walk
// that keeps them, walks again over them, and reads out of their order,
// which it does not keep.  The bar read last is left in QuoteBufA as it was
// handed out, corrected or as stored.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "chart/kinds/kind_bars.h"
#include "tests/chart/kinds/kinds_fixture.h"

namespace ranvik::test {
namespace {

using KindReaderTest = KindsTest;

struct Read {
    std::int64_t record;
    bool walk;
};

std::vector<KindBar> ReadAll(ChartHost& w, const std::string& path, const std::vector<Read>& reads, bool keep,
                             std::string& bufferAfter) {
    ChartFile file1;
    file1.Open(path);
    std::vector<KindBar> bars;
    {
        KindReader reader(w, file1);
        if (keep) reader.KeepRecords();
        for (const Read& r : reads) bars.push_back(reader.Read(r.record, r.walk));
    }
    bufferAfter = Program().store.QuoteBufA.Encode();
    return bars;
}

TEST_F(KindReaderTest, KeptRecordsReadAsTheFileHoldsThem) {
    DataFileBuilder b(40, Spacing::Days, {2021, 3, 1});
    for (int r = 2; r <= b.LastRecord(); ++r) b[r].Close = b[r].Open + static_cast<float>((r * 7) % 11) - 5;
    b.Write(dir.File("1301d.KDT"));
    w.fields.RecordCount = b.LastRecord();

    std::vector<Read> reads;
    reads.push_back({5, false});                             // the first record of a pass
    for (int r = 5; r <= 20; ++r) reads.push_back({r, true});  // the walk that keeps them
    for (int r = 5; r <= 20; ++r) reads.push_back({r, true});  // a second pass over them
    reads.push_back({3, false});                             // before the kept ones: read from the file
    reads.push_back({30, true});                             // past a gap: read, not kept
    for (int r = 21; r <= 24; ++r) reads.push_back({r, true});  // the kept run goes on
    reads.push_back({22, true});
    reads.push_back({43, true});  // past the file's end: zero bytes
    reads.push_back({12, true});

    std::string plainBuffer, keptBuffer;
    const std::vector<KindBar> plain = ReadAll(w, dir.File("1301d.KDT"), reads, false, plainBuffer);
    const std::vector<KindBar> kept = ReadAll(w, dir.File("1301d.KDT"), reads, true, keptBuffer);
    ASSERT_EQ(plain.size(), kept.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const std::string where = "read " + std::to_string(i) + " of record " + std::to_string(reads[i].record);
        EXPECT_EQ(kept[i].date, plain[i].date) << where;
        EXPECT_EQ(kept[i].v.RecordNo, plain[i].v.RecordNo) << where;
        EXPECT_EQ(kept[i].v.Open, plain[i].v.Open) << where;
        EXPECT_EQ(kept[i].v.Close, plain[i].v.Close) << where;
        EXPECT_EQ(kept[i].v.High, plain[i].v.High) << where;
        EXPECT_EQ(kept[i].v.Low, plain[i].v.Low) << where;
        EXPECT_EQ(kept[i].v.Volume, plain[i].v.Volume) << where;
        EXPECT_EQ(kept[i].v.BuyBalance, plain[i].v.BuyBalance) << where;
        EXPECT_EQ(kept[i].v.SellBalance, plain[i].v.SellBalance) << where;
    }
    // The reads themselves are the file's: a kept record is the record.
    EXPECT_EQ(kept[1].date, b[5].QuoteDate);
    EXPECT_EQ(kept[17 + 3].v.Close, b[8].Close);
    EXPECT_EQ(kept[reads.size() - 2].date, std::string(8, '\0'));
    EXPECT_EQ(keptBuffer, plainBuffer) << "the last record read is left in QuoteBufA";
}

TEST_F(KindReaderTest, TheBarReadLastIsLeftInTheBufferAsHandedOut) {
    DataFileBuilder b(40, Spacing::Days, {2021, 3, 1});
    for (int r = 2; r <= b.LastRecord(); ++r) {
        b[r].Close = b[r].Open + static_cast<float>((r * 7) % 11) - 5;
        b[r].Volume = static_cast<float>(1000 + r);
        b[r].BuyBalance = static_cast<float>(300 + r);
        b[r].SellBalance = static_cast<float>(200 + r);
    }
    b.Write(dir.File("1301d.KDT"));
    w.fields.RecordCount = b.LastRecord();
    enum How { kRead, kRaw };
    struct Step {
        How how;
        std::int64_t record;
    };
    const struct Case {
        const char* what;
        bool corrected;
        bool keep;
        std::vector<Step> steps;
    } cases[] = {
        {"as stored", false, false, {{kRead, 5}, {kRead, 6}}},
        {"corrected, before the point", true, false, {{kRead, 5}, {kRead, 6}}},
        {"corrected, then read as stored", true, false, {{kRead, 5}, {kRaw, 6}}},
        {"as stored, then corrected", true, false, {{kRaw, 5}, {kRead, 6}}},
        {"corrected, past the point", true, false, {{kRead, 5}, {kRead, 25}}},
        {"corrected from kept records", true, true, {{kRead, 5}, {kRead, 6}, {kRead, 5}}},
        {"kept, then read as stored", true, true, {{kRead, 5}, {kRead, 6}, {kRaw, 5}}},
    };
    for (const Case& c : cases) {
        w.SetItem("mnuHosei", 1, c.corrected);
        w.fields.CorrectionRecord = 20;
        w.fields.CorrectionFactor = 2;
        w.fields.CorrectionFactors[0] = 1;
        Program().store.QuoteBufA = QuoteRecord();
        ChartFile file1;
        file1.Open(dir.File("1301d.KDT"));
        KindBar last;
        {
            KindReader reader(w, file1);
            if (c.keep) reader.KeepRecords();
            for (const Step& s : c.steps) {
                last = s.how == kRead ? reader.Read(s.record, false) : reader.ReadRaw(s.record);
            }
        }
        const std::int64_t r = c.steps.back().record;
        const bool halved = c.corrected && c.steps.back().how == kRead && r < 20;
        EXPECT_EQ(last.v.Close, halved ? b[r].Close / 2 : b[r].Close) << c.what;
        EXPECT_EQ(last.v.Volume, halved ? b[r].Volume * 2 : b[r].Volume) << c.what;
        const QuoteRecord& a = Program().store.QuoteBufA;
        EXPECT_EQ(a.Open, last.v.Open) << c.what;
        EXPECT_EQ(a.Close, last.v.Close) << c.what;
        EXPECT_EQ(a.High, last.v.High) << c.what;
        EXPECT_EQ(a.Low, last.v.Low) << c.what;
        EXPECT_EQ(a.Volume, last.v.Volume) << c.what;
        EXPECT_EQ(a.BuyBalance, last.v.BuyBalance) << c.what;
        EXPECT_EQ(a.SellBalance, last.v.SellBalance) << c.what;
        EXPECT_EQ(a.QuoteDate, b[r].QuoteDate) << c.what;
        EXPECT_EQ(a.RecordNo, b[r].RecordNo) << c.what;
    }
    w.SetItem("mnuHosei", 1, false);
}

}  // namespace
}  // namespace ranvik::test
