// One import of a price history through the stock data store, in a process
// of its own that holds the store and nothing else: its heap starts as small
// as a command-line import's, which is what the merge pays for what it
// allocates.  bench_store starts it once for each timed import.
//
//   bench_store_import <folder> <bars> <merges> <newest|shuffled|dated> <each|held>
//
// The history is <bars> consecutive days.  Its first <bars> - <merges> bars in
// the chosen order are stored beforehand (untimed); the last <merges> are then
// timed as the import merges them: the file opened, one bar merged and the
// file closed for each bar (each), or one file held open for all (held).
// Beside them, in the same process, two yardsticks:
// - the move: the same bars put into a copy of the file by hand, their places
//   known in advance, each one's later records read and written one record
//   further and the bar written into the gap, with the file opened and closed
//   as the import does it (through RecordFile, whose opening refuses what is
//   not a regular file): the least a file of records in date order without
//   an index pays for the merge;
// - the copy: the resulting file copied in process, read whole and written
//   over a copy, as the test kit does.
// Prints one line of name=value pairs; `same` is 1 when the import's records
// match the move's, `hash` fingerprints the import's file.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/data_store.h"
#include "core/program_state.h"
#include "platform/runtime/dates.h"

namespace {

using namespace ranvik;
using Clock = std::chrono::steady_clock;
constexpr std::int64_t kLen = QuoteRecord::kLength;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Consecutive days: 5,105 of them from 2001 (the length of a real daily
// history); longer ones from 1960, which 32,767 days keep inside the
// two-digit year window.
std::vector<QuoteRecord> History(int count) {
    std::vector<QuoteRecord> bars;
    Date d = count <= 10000 ? Date{2001, 1, 4} : Date{1960, 1, 4};
    for (int i = 0; i < count; ++i) {
        QuoteRecord r;
        r.QuoteDate = FormatMmDdYy(d);
        r.Open = r.Close = 100.0f + static_cast<float>(i % 50);
        r.High = r.Open + 1;
        r.Low = r.Open - 1;
        r.Volume = 1000;
        bars.push_back(r);
        d = AddDays(d, 1);
    }
    return bars;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

// Where each bar goes among those stored before it (0 for the oldest), by a
// count of the older ones present.
std::vector<std::int64_t> PlacesOf(const std::vector<int>& order, std::size_t first, int bars) {
    std::vector<int> tree(static_cast<std::size_t>(bars) + 1, 0);
    auto add = [&](int i) {
        for (++i; i <= bars; i += i & -i) ++tree[static_cast<std::size_t>(i)];
    };
    auto older = [&](int i) {
        int sum = 0;
        for (; i > 0; i -= i & -i) sum += tree[static_cast<std::size_t>(i)];
        return sum;
    };
    std::vector<std::int64_t> places;
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (k >= first) places.push_back(older(order[k]));
        add(order[k]);
    }
    return places;
}

void Check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(what);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s <folder> <bars> <merges> <newest|shuffled|dated> <each|held>\n", argv[0]);
        return 2;
    }
    try {
        const std::string folder = argv[1];
        const int bars = std::atoi(argv[2]);
        const int merges = std::atoi(argv[3]);
        const std::string order = argv[4];
        const bool held = std::string(argv[5]) == "held";
        Check(bars > 0 && merges > 0 && merges <= bars && bars < 32767, "bad counts");
        Check(order == "newest" || order == "shuffled" || order == "dated", "bad order");

        const std::vector<QuoteRecord> history = History(bars);
        std::vector<int> sequence(static_cast<std::size_t>(bars));
        for (int i = 0; i < bars; ++i) sequence[static_cast<std::size_t>(i)] = order == "dated" ? i : bars - 1 - i;
        if (order == "shuffled") {
            std::mt19937 random(20190813);
            for (std::size_t i = sequence.size() - 1; i > 0; --i)
                std::swap(sequence[i], sequence[std::uniform_int_distribution<std::size_t>(0, i)(random)]);
        }
        const auto first = static_cast<std::size_t>(bars - merges);
        const std::vector<std::int64_t> places = PlacesOf(sequence, first, bars);

        // The bars stored beforehand, appended in date order.
        const std::string path = folder + "1301d.KDT";
        const std::string movePath = folder + "move.KDT";
        const std::string copyPath = folder + "copy.KDT";
        std::vector<int> stored(sequence.begin(), sequence.begin() + static_cast<std::ptrdiff_t>(first));
        std::sort(stored.begin(), stored.end());
        // Built aside and copied to both files, so that the disk holds the two
        // alike (nothing reserved ahead in either).
        const std::string seedPath = folder + "seed.KDT";
        CreateDataFile(seedPath);
        {
            RecordFile f(seedPath, QuoteRecord::kLength);
            for (int i : stored) {
                Program().store.QuoteBufB = history[static_cast<std::size_t>(i)];
                MergeQuoteRecord(f);
            }
            f.Close();
        }
        const std::string seed = ReadFile(seedPath);
        WriteFile(path, seed);
        WriteFile(movePath, seed);
        std::vector<std::string> encoded;
        for (std::size_t k = first; k < sequence.size(); ++k)
            encoded.push_back(history[static_cast<std::size_t>(sequence[k])].Encode());
        std::string moveBuffer(static_cast<std::size_t>(bars) * kLen, '\0');

        // The import.
        const auto start = Clock::now();
        if (held) {
            RecordFile f(path, QuoteRecord::kLength);
            for (std::size_t k = first; k < sequence.size(); ++k) {
                Program().store.QuoteBufB = history[static_cast<std::size_t>(sequence[k])];
                MergeQuoteRecord(f);
            }
            f.Close();
        } else {
            for (std::size_t k = first; k < sequence.size(); ++k) {
                RecordFile f(path, QuoteRecord::kLength);
                Program().store.QuoteBufB = history[static_cast<std::size_t>(sequence[k])];
                MergeQuoteRecord(f);
                f.Close();
            }
        }
        const auto imported = Clock::now();

        // The move, through the file layer every stock data file is opened
        // with, as the import's: the same checks on opening, then the bytes
        // read and written straight through.
        RecordFile moveFile;
        if (held) moveFile.Open(movePath, QuoteRecord::kLength);
        std::int64_t count = static_cast<std::int64_t>(first);
        for (std::size_t m = 0; m < places.size(); ++m) {
            if (!held) moveFile.Open(movePath, QuoteRecord::kLength);
            const std::int64_t at = places[m] + 2;  // the bar's record
            const std::int64_t later = count - places[m];
            if (later > 0) {
                Check(moveFile.ReadInto(at, later, moveBuffer.data()) == later, "move: read");
                moveFile.WriteBlock(at + 1, std::string_view(moveBuffer.data(), static_cast<std::size_t>(later * kLen)));
            }
            moveFile.WriteBlock(at, encoded[m]);
            ++count;
            if (!held) moveFile.Close();
        }
        if (held) moveFile.Close();
        const auto moved = Clock::now();

        // The copy.
        WriteFile(copyPath, ReadFile(path));
        const auto copied = Clock::now();

        const std::string result = ReadFile(path);
        const std::string byHand = ReadFile(movePath);
        const auto records = static_cast<std::size_t>(bars) * kLen;
        const bool same = result.size() >= records + kLen && byHand.size() >= records + kLen &&
                          result.compare(kLen, records, byHand, kLen, records) == 0;
        std::uint64_t hash = 14695981039346656037ull;
        for (const char c : result) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;

        std::printf("merge_s=%.6f move_s=%.6f copy_s=%.6f merges=%d same=%d hash=%016llx\n",
                    Seconds(imported - start), Seconds(moved - imported), Seconds(copied - moved), merges,
                    same ? 1 : 0, static_cast<unsigned long long>(hash));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_store_import: %s\n", e.what());
        return 1;
    }
}
