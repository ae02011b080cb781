// How fast the stock data store takes bars: a whole history appended in
// date order to a new file, one bar older than all others inserted into
// a full-sized file (every stored bar moves), and a history merged in random
// order, where every merge scans back and moves about half the stored bars.
//
// The first two stand beside copies of the resulting file made in the same
// iterations (BesideCopy): each reports its time as a multiple of them.
//
// BM_Import: histories imported as the page readers meet them, newest bar
// first or in no order (and in date order, for the appends), with the file
// opened and closed for every bar or held open for all, each in a fresh
// process of its own (bench_store_import, which holds only the store): what
// an import pays in a process whose heap starts small.  --store_import=<program> times another build's import
// program the same way (an older store, for its figures beside these).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/data_store.h"
#include "core/program_state.h"
#include "platform/runtime/dates.h"
#include "tests/support/test_support.h"

namespace {

using namespace ranvik;

QuoteRecord BarOf(const Date& d, float price) {
    QuoteRecord r;
    r.QuoteDate = FormatMmDdYy(d);
    r.Open = r.Close = price;
    r.High = price + 1;
    r.Low = price - 1;
    r.Volume = 1000;
    return r;
}

// Consecutive days from 1960 on; 30,000 of them reach into the 2040s, still
// inside the two-digit year window.
std::vector<QuoteRecord> BarsInOrder(int count) {
    std::vector<QuoteRecord> bars;
    Date d{1960, 1, 4};
    for (int i = 0; i < count; ++i) {
        bars.push_back(BarOf(d, 100.0f + static_cast<float>(i % 50)));
        d = AddDays(d, 1);
    }
    return bars;
}

// The bars merged one by one into a new file, as a collection run merges
// the rows it has read.
void FillInOrder(const std::string& path, const std::vector<QuoteRecord>& bars) {
    CreateDataFile(path);
    RecordFile f(path, QuoteRecord::kLength);
    for (const QuoteRecord& bar : bars) {
        Program().store.QuoteBufB = bar;
        MergeQuoteRecord(f);
    }
    f.Close();
}

// A plain copy: the file read with one system call and written with one
// into a file that did not exist.
void CopyToNewFile(const std::string& from, const std::string& to) {
    const int in = ::open(from.c_str(), O_RDONLY);
    if (in < 0) throw std::runtime_error("cannot open " + from);
    std::string bytes(static_cast<std::size_t>(::lseek(in, 0, SEEK_END)), '\0');
    const bool read = ::pread(in, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size());
    ::close(in);
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (!read || out < 0) throw std::runtime_error("cannot copy " + from);
    const bool written = ::write(out, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ::close(out);
    if (!written) throw std::runtime_error("cannot write " + to);
}

// Times the operation and, right after it in each iteration, two copies of
// the file it left, so that the machine's load falls on all alike:
// - copy_ms, x_copy: the yardstick, the in-process copy of the test kit
//   (the file read whole and written over the copy of the iteration
//   before), the copy that rewriting the file in this program would make;
// - rawcopy_ms, x_rawcopy: a stricter one, the plain copy to a new file
//   (the copy of the iteration before removed untimed).
class BesideCopy {
public:
    explicit BesideCopy(benchmark::State& state) : state_(state) {}
    ~BesideCopy() {
        const auto runs = static_cast<double>(std::max<std::int64_t>(runs_, 1));
        state_.counters["copy_ms"] = Ms(copy_) / runs;
        state_.counters["x_copy"] = copy_.count() == 0 ? 0 : Ms(operation_) / Ms(copy_);
        state_.counters["rawcopy_ms"] = Ms(rawCopy_) / runs;
        state_.counters["x_rawcopy"] = rawCopy_.count() == 0 ? 0 : Ms(operation_) / Ms(rawCopy_);
    }
    BesideCopy(const BesideCopy&) = delete;
    BesideCopy& operator=(const BesideCopy&) = delete;

    template <class Operation>
    void Run(Operation operation, const std::string& result, const std::string& folder) {
        const std::string copy = folder + "copy.KDT";
        const std::string rawCopy = folder + "rawcopy.KDT";
        const auto start = Clock::now();
        operation();
        const auto done = Clock::now();
        test::WriteBytes(copy, test::ReadBytes(result));
        const auto copied = Clock::now();
        ::unlink(rawCopy.c_str());
        const auto rawStart = Clock::now();
        CopyToNewFile(result, rawCopy);
        const auto rawDone = Clock::now();
        operation_ += done - start;
        copy_ += copied - done;
        rawCopy_ += rawDone - rawStart;
        ++runs_;
        state_.SetIterationTime(std::chrono::duration<double>(done - start).count());
    }

private:
    using Clock = std::chrono::steady_clock;
    static double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
    benchmark::State& state_;
    Clock::duration operation_{};
    Clock::duration copy_{};
    Clock::duration rawCopy_{};
    std::int64_t runs_ = 0;
};

void BM_Append30000DailyBars(benchmark::State& state) {
    test::TempFolder dir;
    const std::string path = dir.File("1301d.KDT");
    const std::vector<QuoteRecord> bars = BarsInOrder(30000);
    BesideCopy yardstick(state);
    for (auto _ : state) yardstick.Run([&] { FillInOrder(path, bars); }, path, dir.Path());
}
BENCHMARK(BM_Append30000DailyBars)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_InsertOldestInto32000Bars(benchmark::State& state) {
    test::TempFolder dir;
    const std::string path = dir.File("1301d.KDT");
    const std::string pristine = dir.File("pristine.KDT");
    FillInOrder(pristine, BarsInOrder(32000));
    BesideCopy yardstick(state);
    for (auto _ : state) {
        test::WriteBytes(path, test::ReadBytes(pristine));
        yardstick.Run(
            [&] {
                RecordFile f(path, QuoteRecord::kLength);
                Program().store.QuoteBufB = BarOf({1960, 1, 1}, 99.0f);
                MergeQuoteRecord(f);
                f.Close();
            },
            path, dir.Path());
    }
}
BENCHMARK(BM_InsertOldestInto32000Bars)->Unit(benchmark::kMillisecond)->UseManualTime();

// 5,105 consecutive days from 2001, merged in a fixed random order: the
// shape of a history rebuilt from pages that arrive out of date order.
void BM_Merge5105BarsInRandomOrder(benchmark::State& state) {
    constexpr int kBars = 5105;
    std::vector<QuoteRecord> bars;
    Date d{2001, 1, 4};
    for (int i = 0; i < kBars; ++i) {
        bars.push_back(BarOf(d, 100.0f + static_cast<float>(i % 50)));
        d = AddDays(d, 1);
    }
    std::mt19937 random(20190813);
    for (std::size_t i = bars.size() - 1; i > 0; --i)
        std::swap(bars[i], bars[std::uniform_int_distribution<std::size_t>(0, i)(random)]);

    test::TempFolder dir;
    const std::string path = dir.File("1301d.KDT");
    for (auto _ : state) {
        CreateDataFile(path);
        RecordFile f(path, QuoteRecord::kLength);
        for (const auto& bar : bars) {
            Program().store.QuoteBufB = bar;
            MergeQuoteRecord(f);
        }
    }
}
BENCHMARK(BM_Merge5105BarsInRandomOrder)->Unit(benchmark::kMillisecond);

std::string& ImportProgram() {
    static std::string program;
    return program;
}

struct ImportFigures {
    double merge_s = 0;  // the import's merges, opening and closing included
    double move_s = 0;   // the same bars moved into place by hand
    double copy_s = 0;   // one in-process copy of the resulting file
    int merges = 0;
    int same = 0;
};

// One import in a process of its own; its line of figures.
ImportFigures RunImport(const std::string& folder, int bars, int merges, const char* order, const char* open) {
    const std::string command = "'" + ImportProgram() + "' '" + folder + "' " + std::to_string(bars) + " " +
                                std::to_string(merges) + " " + order + " " + open;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) throw std::runtime_error("cannot start " + ImportProgram());
    std::array<char, 512> line{};
    const bool got = std::fgets(line.data(), static_cast<int>(line.size()), pipe) != nullptr;
    const int status = ::pclose(pipe);
    ImportFigures f;
    if (!got || status != 0 ||
        std::sscanf(line.data(), "merge_s=%lf move_s=%lf copy_s=%lf merges=%d same=%d", &f.merge_s, &f.move_s,
                    &f.copy_s, &f.merges, &f.same) != 5)
        throw std::runtime_error("the import program failed: " + command);
    return f;
}

// Per merge: merge_us against move_us (x_move, the budget's measure), and a
// merge against one copy of the resulting file (copy_ms, x_copy).
void BM_Import(benchmark::State& state, int bars, int merges, const char* order, const char* open) {
    ImportFigures total;
    std::int64_t runs = 0;
    for (auto _ : state) {
        test::TempFolder dir;
        ImportFigures f;
        try {
            f = RunImport(dir.Path(), bars, merges, order, open);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
        if (f.same != 1) {
            state.SkipWithError("the import's records differ from the bars moved by hand");
            return;
        }
        state.SetIterationTime(f.merge_s);
        total.merge_s += f.merge_s;
        total.move_s += f.move_s;
        total.copy_s += f.copy_s;
        ++runs;
    }
    const double count = static_cast<double>(std::max<std::int64_t>(runs, 1)) * merges;
    state.counters["merge_us"] = total.merge_s / count * 1e6;
    state.counters["move_us"] = total.move_s / count * 1e6;
    state.counters["x_move"] = total.move_s > 0 ? total.merge_s / total.move_s : 0;
    state.counters["copy_ms"] = total.copy_s / static_cast<double>(std::max<std::int64_t>(runs, 1)) * 1e3;
    state.counters["x_copy"] = total.copy_s > 0 ? total.merge_s / merges / total.copy_s : 0;
}

// A daily history of 5,105 bars imported whole, and the last 1,000 merges of
// a 32,000-bar import (the 31,000 bars before them already stored); the
// history in date order too, where every bar is appended.
void RegisterImports() {
    struct Case {
        int bars;
        int merges;
        const char* order;
        const char* name;
    };
    const Case cases[] = {
        {5105, 5105, "newest", "newest_first"}, {5105, 5105, "shuffled", "shuffled"},
        {32000, 1000, "newest", "newest_first"}, {32000, 1000, "shuffled", "shuffled"},
        {5105, 5105, "dated", "date_order"},
    };
    for (const Case& c : cases)
        for (const char* open : {"each", "held"}) {
            const std::string name = std::string("BM_Import/") + c.name + "/" + std::to_string(c.bars) + "/" +
                                     (std::strcmp(open, "each") == 0 ? "opened_per_bar" : "held_open");
            const int bars = c.bars;
            const int merges = c.merges;
            const char* order = c.order;
            benchmark::RegisterBenchmark(name.c_str(), BM_Import, bars, merges, order, open)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(1);
        }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string flag = "--store_import=";
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], flag.c_str(), flag.size()) == 0) ImportProgram() = argv[i] + flag.size();
        else argv[kept++] = argv[i];
    }
    argc = kept;
    if (ImportProgram().empty())
        ImportProgram() =
            (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bench_store_import").string();
    RegisterImports();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
