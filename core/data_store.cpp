#include "core/data_store.h"

#include <algorithm>
#include <array>
#include <optional>
#include <cstring>
#include <span>
#include <utility>

#include "core/plain_dates.h"
#include "core/program_state.h"
#include "platform/runtime/ansi_text.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/folder.h"
#include "platform/runtime/values.h"

namespace ranvik {

namespace {

constexpr std::size_t kLen = QuoteRecord::kLength;

void WriteRecord(RecordFile& file, std::int64_t k, const QuoteRecord& r) { file.Write(k, r.Encode()); }

// Every file the store writes starts with a whole header counting itself,
// so N is at least 1.  A header below that (an empty file, or garbage where
// the header should be) would have a bar written that the header does not
// count, and the next merge would write over it; a header cut short has
// its N made up of missing bytes.  Such a file is refused before anything
// moves.
// `front`, when given, has room for two records and gets the header and
// the oldest bar behind it, in one read; it tells whether the file held the
// bar whole.
QuoteRecord ReadHeader(RecordFile& file, char* front = nullptr, bool* oldestRead = nullptr) {
    std::optional<std::string> bytes;
    if (front != nullptr) {
        const std::int64_t whole = file.ReadInto(1, 2, front);
        if (whole >= 1) bytes.emplace(front, kLen);
        *oldestRead = whole >= 2;
    } else {
        bytes = file.ReadWhole(1);
    }
    if (!bytes) throw FileError("the stock data file " + file.Path() + " is too short to hold its header");
    QuoteRecord header = QuoteRecord::Decode(*bytes);
    if (header.RecordNo < 1)
        throw FileError("the header of the stock data file " + file.Path() + " is damaged (record count " +
                        std::to_string(header.RecordNo) + ")");
    return header;
}

// The re-downloaded bar carries nothing the stored one lacks.  Prices, High,
// Low and Volume always count; a margin bar's balances count too.
bool SameBar(const QuoteRecord& stored, const QuoteRecord& next) {
    const bool prices = stored.Open == next.Open && stored.Close == next.Close && stored.High == next.High &&
                        stored.Low == next.Low && stored.Volume == next.Volume;
    if (next.BuyBalance == 0) return prices;
    return prices && stored.BuyBalance == next.BuyBalance && stored.SellBalance == next.SellBalance;
}

constexpr std::size_t kDateOffset = kRecordDateOffset;
constexpr std::size_t kDateWidth = 8;

std::string_view DateOf(std::string_view record) { return record.substr(kDateOffset, kDateWidth); }

// The newest record from N down to 2 for which `stops` holds, or 1 when none
// does.  `scanned` gets the records read, from the one where the scan ended
// (record 2 when none stopped it) up to N, with room for two records more in
// front of them.  The usual new bar stops at the last record; an older one
// is found with reads that grow to large blocks, rather than one small read
// per bar.  The records read stay, in file order, at the end of the store's
// scan buffer, which grows only when a scan reaches further back than any
// before it: an insertion moves them without reading them again, and no
// merge allocates, clears and gives back memory of the file's size.
// `passes(records, count)` may tell how many of the last records of a block
// are sure not to stop it, which `stops` then need not be asked about;
// `reach(older, newer, count)`, from two records and the count of records
// from one to the other, how many records back from the newer the scan is
// likely to stop, or 0 when they do not tell; it is asked about the oldest
// and newest of the records read so far, and after the first read about
// `oldest`, record 2 as the caller read it, if any.  The first read takes
// the newest `firstRead` records.
template <class Stops, class Passes, class Reach>
std::int64_t ScanBack(RecordFile& file, std::int64_t n, std::span<char>& scanned, Stops stops, Passes passes,
                      Reach reach, const char* oldest = nullptr, std::int64_t firstRead = 1) {
    std::string& buffer = Program().store.ScanBuffer;
    // The newest records may be in the buffer already, as the merge before
    // left them in a file held open since with nothing written through it
    // since: they are scanned again without being read.
    StoreState::ScannedRecords& kept = Program().store.ScanKept;
    std::int64_t keptCount = 0;
    if (file.Holding() && kept.file == file.Opening() && kept.writes == file.Writes() &&
        kept.last == n && kept.first >= 2 && kept.first <= n &&
        buffer.size() >= static_cast<std::size_t>(n - kept.first + 1) * kLen)
        keptCount = n - kept.first + 1;
    kept = {};
    scanned = {};
    std::int64_t block = std::clamp<std::int64_t>(firstRead, 1, std::max<std::int64_t>(n - 1, 1));
    std::int64_t high = n;
    while (high >= 2) {
        const std::int64_t low = keptCount > 0 ? high - keptCount + 1 : std::max<std::int64_t>(2, high - block + 1);
        // The records at the end of the buffer already: high + 1 to N, or
        // low to N when they are kept ones.
        const auto present = static_cast<std::size_t>(n - (keptCount > 0 ? low - 1 : high)) * kLen;
        const auto needed = static_cast<std::size_t>(n - low + 1) * kLen;
        if (buffer.size() < needed + 2 * kLen) {
            const std::size_t old = buffer.size();
            constexpr auto kMostBytes = static_cast<std::size_t>(kMaxDataRecords + 1) * kLen;
            buffer.resize(std::max(needed + 2 * kLen, std::min(2 * old, kMostBytes)));
            std::memmove(buffer.data() + buffer.size() - present, buffer.data() + old - present, present);
        }
        char* const at = buffer.data() + buffer.size() - needed;
        if (keptCount > 0) {
            block = keptCount;
            keptCount = 0;
        } else {
            file.ReadInto(low, high - low + 1, at);
        }
        for (std::int64_t p = high - static_cast<std::int64_t>(passes(at, static_cast<std::size_t>(high - low + 1)));
             p >= low; --p) {
            const std::size_t offset = static_cast<std::size_t>(p - low) * kLen;
            if (stops(std::string_view(at + offset, kLen))) {
                scanned = std::span<char>(at + offset, needed - offset);
                return p;
            }
        }
        if (low == 2) {
            scanned = std::span<char>(at, needed);
            return 1;
        }
        high = low - 1;
        // Past the newest record the bar belongs further back.  A read costs
        // the system about what comparing the dates of a few thousand
        // records does, and records read before the place are read for nothing: so
        // the next read reaches as far back as the records known tell, and a
        // thirty-second more (a trading calendar fills a history's days
        // evenly; a gap in it costs one read more); where they come short,
        // twice as far as the last read.  Where nothing tells, the second
        // read takes 64 records and each later one four times the last.
        const std::int64_t known = n - low + 1;
        const char* const newest = at + needed - kLen;
        const std::int64_t back =
            block == 1 ? (oldest != nullptr ? reach(oldest, newest, n - 1) : 0) : reach(at, newest, known);
        const std::int64_t likely = back > known ? (back - known) * 33 / 32 + 64 : 0;
        block = likely > 0 ? std::max(likely, 2 * block) : block == 1 ? 64 : 4 * block;
    }
    return 1;
}

std::size_t PassesNone(const char*, std::size_t) { return 0; }
std::int64_t ReachUnknown(const char*, const char*, std::int64_t) { return 0; }

// A plain date's day on a scale of 31-day months and 372-day years: not the
// calendar's, but in its order and near enough to its spacing to tell how
// many records lie between two dates of one file.  0 for any other field.
std::int64_t RoughDay(const char* field) {
    if (PlainDateOrder(field) == 0) return 0;
    auto two = [&](int i) { return (field[i] - '0') * 10 + (field[i + 1] - '0'); };
    const int year = two(6);
    return (year < 60 ? 2000 + year : 1900 + year) * std::int64_t{372} + two(0) * 31 + two(3);
}

std::string_view ViewOf(std::span<const char> bytes) { return std::string_view(bytes.data(), bytes.size()); }

// The records the header counts, as far as the file holds them whole.  A
// file whose last write was cut short (a copy cut off, a full disk) may
// count records it lacks; a record cut off part of the way is none.  Writing
// after a count like that would leave records of zeros between the last
// bar and the new one.
std::int64_t CountedRecords(RecordFile& file, const QuoteRecord& header) {
    return std::min<std::int64_t>(header.RecordNo, file.RecordCount());
}

}  // namespace

DateKey DateKeyByRule(std::string_view field) {
    const std::string date = UnpackField(field);
    auto piece = [&](std::size_t start) { return static_cast<int>(Fix(Val(MidChars(date, start, 2)))); };
    DateKey k{piece(7), piece(1), piece(4)};
    if (k.year < 60) k.year += 100;
    return k;
}

DateKey DateKeyOf(std::string_view field) {
    // Every date the program writes is "dd/dd/dd".  Scanning back over
    // thousands of them is most of an old bar's merge, so they are read here
    // digit by digit; the rule, with its code-page conversion and number
    // reading, is left for anything else.
    auto digit = [&](std::size_t i) { return field[i] >= '0' && field[i] <= '9'; };
    const bool plain = field.size() == 8 && digit(0) && digit(1) && field[2] == '/' && digit(3) && digit(4) &&
                       field[5] == '/' && digit(6) && digit(7);
    if (!plain) return DateKeyByRule(field);
    auto number = [&](std::size_t i) { return (field[i] - '0') * 10 + (field[i + 1] - '0'); };
    DateKey k{number(6), number(0), number(3)};
    if (k.year < 60) k.year += 100;
    return k;
}

void CreateDataFile(const std::string& path) {
    QuoteRecord header;
    header.RecordNo = 1;
    header.Low = 200000000.0f;
    header.QuoteDate = FormatMmDdYy(Today());
    RecordFile file(path, kLen);
    WriteRecord(file, 1, header);
    file.Close();
    Program().store.QuoteBufA = header;
}

MergeOutcome MergeQuoteRecord(RecordFile& file) {
    StoreState& s = Program().store;
    // An older bar's place is looked for from the oldest bar's date as well,
    // read with the header; a file already held has its header in memory,
    // where a read of the oldest bar would cost a call of its own.
    std::array<char, 2 * kLen> front{};
    bool oldestRead = false;
    const bool withOldest = !file.Holding();
    // A damaged file leaves the buffers as they were.
    QuoteRecord headerRead = withOldest ? ReadHeader(file, front.data(), &oldestRead) : ReadHeader(file);
    s.RecordWritten = kTrue;
    const QuoteRecord bar = s.QuoteBufB;

    s.QuoteBufA = std::move(headerRead);
    QuoteRecord& header = s.QuoteBufA;
    if (header.RangeMax > header.High) {
        header.High = header.RangeMax;
        header.Low = header.RangeMin;
    }
    // Callers merge many bars while they hold the file open: its header stays
    // in memory between merges, and bars appended behind the last go out
    // together.  The first merge through a handle asks the system for the
    // file's length here, as the file is now, whatever was written through
    // other handles since the opening; later merges know it from the handle.
    file.HoldWrites(header.RecordNo + 1);
    std::int64_t n = CountedRecords(file, header);
    const bool miscounted = n != header.RecordNo;
    file.HoldWrites(n + 1);
    // The new date is ordered and compared as its field will hold it, so a
    // caller's "8/1/19" finds the "8/1/19  " stored for it before instead of
    // being stored again.
    const std::string date = bar.DateField();
    // The rule's key, wanted only where a stored field is not plain, or for
    // a replaced bar.
    std::optional<DateKey> keyRead;
    auto key = [&] {
        if (!keyRead) keyRead = DateKeyOf(date);
        return *keyRead;
    };

    const std::uint64_t plainKey = PlainDateOrder(date.data());
    auto notLater = [&](std::string_view record) {
        const std::string_view field = DateOf(record);
        if (plainKey != 0) {
            const std::uint64_t order = PlainDateOrder(field.data());
            if (order != 0) return order <= plainKey;
        }
        return DateKeyOf(field) <= key();
    };
    auto laterPlain = [&](const char* records, std::size_t count) {
        return plainKey != 0 ? plain_dates::LaterFewOrMany(records, count, plainKey) : 0;
    };
    // The records from one to the other, as many to a day as they hold, over
    // the days from the newer back to the new bar's.
    auto reach = [&](const char* older, const char* newer, std::int64_t count) -> std::int64_t {
        const std::int64_t newDay = RoughDay(date.data());
        const std::int64_t from = RoughDay(older + kDateOffset);
        const std::int64_t to = RoughDay(newer + kDateOffset);
        if (newDay == 0 || from == 0 || to <= from || to <= newDay) return 0;
        return (to - newDay) * count / (to - from);
    };
    std::span<char> scanned;
    const char* const oldest = oldestRead && n >= 3 ? front.data() + kLen : nullptr;
    // A bar not newer than the oldest, as a page's rows come newest first,
    // has every record after its place: they are read at once, without the
    // newest read alone first to tell how far back to go.
    const bool atFront = oldest != nullptr && plainKey != 0 && PlainDateOrder(oldest + kDateOffset) >= plainKey;
    std::int64_t p = ScanBack(file, n, scanned, notLater, laterPlain, reach, oldest, atFront ? n - 1 : 1);
    const std::string_view stopped = ViewOf(scanned.first(n >= 2 ? kLen : 0));
    if (n >= 2) s.QuoteBufB = QuoteRecord::Decode(stopped);

    const bool replace = p >= 2 && DateOf(stopped) == date;
    std::span<char> moving;  // the records an insertion moves up one: p + 1 to N
    if (!replace) {
        if (n + 1 > kMaxDataRecords)
            throw RecordLimitError("the stock data file " + file.Path() + " holds the most bars it can");
        if (p < n) {
            moving = scanned.subspan(p >= 2 ? kLen : 0);
            s.QuoteBufB = QuoteRecord::Decode(ViewOf(moving.first(kLen)));
        }
    }

    if (replace) {
        auto dayBeforeIsAugust12 = [&] {
            const DateKey before = DateKeyOf(DateOf(file.Read(p - 1)));
            return before.month == 8 && before.day == 12;
        };
        const bool holiday = key() == DateKey{119, 8, 13} && Program().selection.CurrentCode > std::string("0100") &&
                             p >= 3 && dayBeforeIsAugust12();
        if (holiday) {
            file.WriteBlock(p - 1, ViewOf(scanned));  // p to N, down one
            --n;
            header.RecordNo = static_cast<std::int16_t>(n);
            WriteRecord(file, 1, header);
            file.Flush();  // the file counts the records it holds now
            --p;
        }
        if (SameBar(s.QuoteBufB, bar)) {
            s.RecordWritten = kFalse;
            // The records from the bar on stay as they were read.
            if (!holiday) s.ScanKept = {file.Opening(), file.Writes(), p, n};
            return MergeOutcome::Identical;
        }
    }

    const std::int64_t oldN = n;
    if (!replace) ++n;
    header.RecordNo = static_cast<std::int16_t>(n);
    header.Volume = std::max(header.Volume, bar.Volume);
    header.High = std::max(header.High, bar.High);
    header.BuyBalance = std::max(header.BuyBalance, bar.BuyBalance);
    header.SellBalance = std::max(header.SellBalance, bar.SellBalance);
    header.Low = std::min(header.Low, bar.Low);

    QuoteRecord written = bar;
    written.CorrectionMultiplier = "  ";
    written.Reserved = 0;
    const std::string bytes = written.Encode();
    const std::int64_t at = replace ? p : p + 1;

    // The one write that grows the file goes first: on a full disk it fails
    // before any stored bar is written over, leaving at most a record behind
    // N, which readers ignore.  Every later write lands inside the file.
    if (replace) {
        WriteRecord(file, 1, header);
        file.Write(at, bytes);
    } else if (at > oldN) {
        file.Write(at, bytes);
        WriteRecord(file, 1, header);
    } else {
        // The bar and the records that move go out in one write from its
        // place to the new end, in the room kept in front of the records
        // read (the record the scan stopped at is done with).  The file takes
        // the room of a write that makes it longer before writing any of it,
        // so on a full disk this write fails whole.  A bar that becomes the
        // oldest takes the header along, in the room in front of it, unless
        // the file was held open before: its header then waits in memory
        // for the file to close, and a write from record 1 would send out
        // the bars held behind the last with it.
        const std::span<char> block(moving.data() - kLen, moving.size() + kLen);
        std::copy(bytes.begin(), bytes.end(), block.begin());
        if (at == 2 && withOldest) {
            const std::string headerBytes = header.Encode();
            std::copy(headerBytes.begin(), headerBytes.end(), block.data() - kLen);
            file.WriteBlock(1, std::string_view(block.data() - kLen, block.size() + kLen));
        } else {
            file.WriteBlock(at, ViewOf(block));
            WriteRecord(file, 1, header);
        }
        // The buffer ends with the records from the bar on as written.
        s.ScanKept = {file.Opening(), file.Writes(), at, n};
    }
    // A count beyond the file is put right on the disk at once, so that no
    // later crash leaves it counting what the file does not hold.
    if (miscounted) file.Flush();
    s.QuoteBufA = QuoteRecord::Decode(bytes);
    return replace ? MergeOutcome::Replaced : MergeOutcome::Inserted;
}

int IsDateMissing(RecordFile& file, std::string_view dateText) {
    StoreState& s = Program().store;
    s.QuoteBufA = ReadHeader(file);
    const std::string date = PackField(dateText, kDateWidth);  // as the merge stores it
    const std::int64_t n = CountedRecords(file, s.QuoteBufA);
    std::span<char> scanned;
    const std::int64_t k =
        ScanBack(file, n, scanned, [&](std::string_view record) { return DateOf(record) == date; }, PassesNone,
                 ReachUnknown);
    // As a reader going back one record at a time, QuoteBufA ends on the last
    // record read.
    if (n >= 2) s.QuoteBufA = QuoteRecord::Decode(ViewOf(scanned.first(kLen)));
    return k >= 2 ? 0 : 1;
}

int ExpandYear(int year2) { return FullYearOf(year2); }

int ExpandYear(std::string_view year2) { return ExpandYear(CInt(Val(year2)).value_or(0)); }

int FileExistsIn(const std::string& fileName, const std::string& folder) {
    const std::size_t dot = fileName.find('.');
    const std::vector<std::string> entries =
        dot == std::string::npos ? ListFolder(".", fileName) : ListFolder(folder, "*." + fileName.substr(dot + 1));
    auto stem = [](const std::string& name) {
        const std::size_t count = CharCount(name);
        return count > 4 ? LeftChars(name, count - 4) : std::string();
    };
    const std::string wanted = stem(fileName);
    const bool listed = std::any_of(entries.begin(), entries.end(), [&](const std::string& e) { return stem(e) == wanted; });
    // The listing takes the extension in any letter case, but every caller
    // then opens the name as given: where the file system tells letter case
    // apart, "Ranvikchart.INI" passes the listing and does not open.  The
    // name is also asked for exactly as the caller will open it.
    return listed && FileExists(dot == std::string::npos ? fileName : JoinPath(folder, fileName)) ? 1 : 0;
}

int CountDataFiles(const std::string& folder) { return static_cast<int>(ListFolder(folder, "*.KDT").size()); }

std::string DataFileName(std::string_view code, bool daily) {
    return std::string(code) + (daily ? "d" : "w") + ".KDT";
}

}  // namespace ranvik
