/*
 * Each test starts from a reset program state with stock 1301 selected and a new data file named
 * after it. Merge puts a bar in the store's shared QuoteBufB and passes a newly opened record file
 * to MergeQuoteRecord. Record, Dates and Bytes then read the result back through their own file
 * handles. The clock and the temporary folder are members, so both last for the whole test.
 */
#pragma once
// Stock data files for the store's tests: a bar of a date and price, and a
// fixture with a new file in a temporary folder, today fixed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data_store.h"
#include "core/program_state.h"
#include "tests/support/test_support.h"

namespace ranvik::test {

// Open, High and Low are set at fixed offsets from the close: a bar at 100 gets Open 99, High 102
// and Low 97. The balances are zero unless given.
inline QuoteRecord Bar(const char* date, float close, float volume = 1000, float buy = 0, float sell = 0) {
    QuoteRecord r;
    r.QuoteDate = date;
    r.Open = close - 1;
    r.Close = close;
    r.High = close + 2;
    r.Low = close - 3;
    r.Volume = volume;
    r.BuyBalance = buy;
    r.SellBalance = sell;
    return r;
}

class Store : public testing::Test {
protected:
    void SetUp() override {
        ResetProgramState();
        Program().selection.CurrentCode = "1301";
        path_ = dir_.File("1301d.KDT");
        // dir_ is built before SetUp runs, so path_ can name a file inside it before the file is
        // created.
        CreateDataFile(path_);
    }

    // The bar goes through the program's shared buffer rather than as an argument. The file is
    // opened again on each call, so consecutive merges share nothing but the file on disk.
    MergeOutcome Merge(const QuoteRecord& bar) {
        Program().store.QuoteBufB = bar;
        RecordFile f(path_, QuoteRecord::kLength);
        return MergeQuoteRecord(f);
    }

    void MergeAll(const std::vector<QuoteRecord>& bars) {
        // Outcomes are dropped; a test that needs one calls Merge itself.
        for (const auto& b : bars) Merge(b);
    }

    QuoteRecord Record(int k) {
        RecordFile f(path_, QuoteRecord::kLength);
        return QuoteRecord::Decode(f.Read(k));
    }

    std::vector<std::string> Dates() {
        std::vector<std::string> dates;
        // Record 1 is the header, and its RecordNo is taken as the number of the last data record.
        // Dates are read from record 2 up to that number, so a count below 2 gives an empty list.
        const int n = Record(1).RecordNo;
        for (int k = 2; k <= n; ++k) dates.push_back(Record(k).QuoteDate);
        return dates;
    }

    std::string Bytes() { return ReadBytes(path_); }

    // Today stays fixed for the fixture's whole life, so results that depend on the current date
    // repeat.
    FixedClock clock_{{2026, 12, 10}};
    TempFolder dir_;
    std::string path_;
};

}  // namespace ranvik::test
