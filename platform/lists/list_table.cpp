/*
 * Reads and writes list tables of fixed-length ListEntry records, record 1 being the header.
 * ListTable reads records by number through a read-only RecordFile, and ReadListTable gathers the
 * header and records 2 to the last. SavedListTableBytes rewrites entries into a table's existing
 * bytes, while ListTableBytes builds a new table; both number entries from 2 and copy the header's
 * Reserved into each. The cell readers turn list editor text into clamped record fields.
 */
#include "platform/lists/list_table.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/runtime/ansi_text.h"
#include "platform/runtime/folder.h"
#include "platform/runtime/text_file.h"
#include "platform/runtime/values.h"

namespace ranvik {

namespace {
// RecordNo is 16 bits, so with the header at most 32766 entries fit.
constexpr std::int64_t kMaxRecords = 32767;

// "2.5" gives 2 and "3.5" gives 4; a result that is not finite becomes 0.
double CellNumber(std::string_view text) {
    const double v = RoundHalfEven(Val(TrimLeft(text)));
    return std::isfinite(v) ? v : 0.0;
}
}  // namespace

ListTable::ListTable(const std::string& path) {
    // A missing path is reported with the path in the FileError.
    if (!FileExists(path)) throw FileError("list table not found: " + path);
    // For reading only: a table the user may read but not write (a mode
    // taken away, a folder that is not the user's) must show as any other.
    file_.Open(path, ListEntry::kLength, FileAccess::ReadOnly);
}

ListEntry ListTable::Read(std::int64_t recordNo) { return ListEntry::Decode(file_.Read(recordNo)); }

ListTableContents ReadListTable(const std::string& path) {
    ListTable table(path);
    ListTableContents contents;
    contents.header = table.Header();
    const std::int64_t last = table.LastRecord(contents.header);
    if (last >= 2) {
        // Records 2 to last make last - 1 entries.
        contents.entries.reserve(static_cast<std::size_t>(last - 1));
        for (std::int64_t k = 2; k <= last; ++k) contents.entries.push_back(table.Read(k));
    }
    return contents;
}

std::string SavedListTableBytes(std::string_view table, std::vector<ListEntry> entries) {
    // The count is checked before any cast to 16 bits, so a list that is too long throws instead
    // of wrapping.
    if (static_cast<std::int64_t>(entries.size()) + 1 > kMaxRecords)
        throw FileError("too many entries for one list table");
    // The header must be whole, because its Reserved is decoded and its RecordNo overwritten.
    if (table.size() < ListEntry::kLength) throw FileError("list table without a header");
    const std::size_t newLength = ListEntry::kLength * (entries.size() + 1);
    std::string bytes(table);
    // The file only grows. An old table of 10 records saved with 5 entries keeps 10 records: the
    // header's RecordNo becomes 6, and records 7 to 10 are left untouched.
    if (bytes.size() < newLength) bytes.resize(newLength, '\0');
    // Only the header's RecordNo changes: its other fields keep their very
    // bytes, whatever code page they were written in.
    PutInteger(bytes, 0, static_cast<std::int16_t>(entries.size() + 1));
    // Reserved is read from the original header and stamped on every entry.
    const std::int16_t reserved = ListEntry::Decode(table.substr(0, ListEntry::kLength)).Reserved;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i].RecordNo = static_cast<std::int16_t>(i + 2);
        entries[i].Reserved = reserved;
        // Entry i starts at byte (i + 1) * kLength, which is record i + 2.
        bytes.replace((i + 1) * ListEntry::kLength, ListEntry::kLength, entries[i].Encode());
    }
    return bytes;
}

void WriteListEntries(const std::string& path, std::vector<ListEntry> entries) {
    // A missing file and an unreadable one end in the same FileError.
    const std::optional<std::string> table = FileExists(path) ? ReadFileBytes(path) : std::nullopt;
    if (!table) throw FileError("list table not found: " + path);
    if (!ReplaceFileBytes(path, SavedListTableBytes(*table, std::move(entries))))
        throw FileError("list table not saved: " + path);
}

std::string ListTableBytes(ListEntry header, std::vector<ListEntry> entries) {
    if (static_cast<std::int64_t>(entries.size()) + 1 > kMaxRecords)
        throw FileError("too many entries for one list table");
    // Whatever RecordNo the caller passed is replaced by the count.
    header.RecordNo = static_cast<std::int16_t>(entries.size() + 1);
    std::string bytes = header.Encode();
    bytes.reserve(ListEntry::kLength * (entries.size() + 1));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i].RecordNo = static_cast<std::int16_t>(i + 2);
        entries[i].Reserved = header.Reserved;
        bytes += entries[i].Encode();
    }
    return bytes;
}

std::uint8_t SectionFromCell(std::string_view text) {
    // Clamping comes before the cast, so "300" gives 255 and "-4" gives 0 rather than wrapped
    // values.
    return static_cast<std::uint8_t>(std::clamp(CellNumber(text), 0.0, 255.0));
}

std::int16_t UnitFromCell(std::string_view text) {
    return static_cast<std::int16_t>(std::clamp(CellNumber(text), -32768.0, 32767.0));
}

ListEntry ListEntryFromRow(const ListRowCells& row) {
    ListEntry e;
    const std::string code = Trim(row.code);
    if (code.empty()) {
        // A heading row sets only the code and name; the other fields keep a fresh ListEntry's
        // values.
        e.Code = std::string(kHeadingCode);
        e.StockName = Trim(row.name);
        return e;
    }
    e.Code = code;
    e.StockName = Trim(row.name);
    e.Market = Trim(row.market);
    e.Section = SectionFromCell(row.section);
    e.TradingUnit = UnitFromCell(row.unit);
    e.UNI = Trim(row.uni);
    return e;
}

}  // namespace ranvik
