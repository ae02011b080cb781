/*
 * Tests the stock list table, a file of fixed 68-byte records whose first record is a header
 * carrying the number of the last record in use. Reading returns records 2 up to that number,
 * limited to the whole records the file holds, and ignores anything beyond. Saving renumbers the
 * header, writes the entries from record 2 with the header's Reserved copied into each, and leaves
 * older records past the new end untouched. Saves go through a replacing rename, so a refused or
 * failed save leaves the old table and no temporary file. Grid rows are trimmed, rounded and
 * clamped into entries.
 */
#include "platform/lists/list_table.h"

#include <gtest/gtest.h>

#include "platform/runtime/folder.h"
#include "platform/runtime/text_file.h"
#include "tests/support/list_entries.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/test_support.h"

namespace ranvik {
namespace {

using test::Heading;
using test::Stock;

// A header with fixed fields; reserved lets tests check that entries inherit it.
ListEntry VersionHeader(std::int16_t reserved = 0) {
    ListEntry h;
    h.Code = "HEAD";
    h.StockName = "4.4.24";
    h.Market = "x";
    h.Section = 3;
    h.UNI = "SUP1";
    h.TradingUnit = 9;
    h.Reserved = reserved;
    return h;
}

TEST(ListTable, BuiltBytesNumberTheRecordsAndCarryTheHeadersReserved) {
    const std::string bytes = ListTableBytes(VersionHeader(77), {Heading("水産・農林業"), Stock("1332", "ニッスイ")});
    // A header plus two entries, each kLength bytes, 68 as the offsets below assume.
    ASSERT_EQ(bytes.size(), 3 * ListEntry::kLength);
    const ListEntry header = ListEntry::Decode(bytes.substr(0, 68));
    // The header holds the last record number, 3, not the count of entries, 2.
    EXPECT_EQ(header.RecordNo, 3);
    EXPECT_EQ(header.StockName.substr(0, 6), "4.4.24");
    const ListEntry heading = ListEntry::Decode(bytes.substr(68, 68));
    EXPECT_EQ(heading.RecordNo, 2);
    EXPECT_TRUE(heading.IsHeading());
    // A heading entry gets a single blank as its market.
    EXPECT_EQ(heading.Market, " ");
    EXPECT_EQ(heading.Reserved, 77);
    const ListEntry stock = ListEntry::Decode(bytes.substr(136, 68));
    EXPECT_EQ(stock.RecordNo, 3);
    EXPECT_EQ(stock.Code, "1332");
    EXPECT_EQ(stock.Reserved, 77);
}

TEST(ListTable, ReadingGivesRecordsTwoToTheHeadersLastRecordOnly) {
    test::TempFolder dir;
    const std::string path = dir.File("t.eTBL");
    std::string bytes = ListTableBytes(VersionHeader(), {Stock("1301", "極洋"), Stock("1332", "ニッスイ")});
    // A fourth record past the header's last number 3 must not be read.
    bytes += Stock("9999", "残り").Encode();  // left behind an earlier, longer table
    test::WriteBytes(path, bytes);

    const ListTableContents t = ReadListTable(path);
    EXPECT_EQ(t.header.RecordNo, 3);
    ASSERT_EQ(t.entries.size(), 2u);
    EXPECT_EQ(t.entries[0].Code, "1301");
    EXPECT_EQ(t.entries[1].StockName.substr(0, std::string("ニッスイ").size()), "ニッスイ");
}

TEST(ListTable, ATableCutShortGivesOnlyTheRecordsTheFileHolds) {
    test::TempFolder dir;
    const std::string path = dir.File("t.eTBL");
    const std::string whole = ListTableBytes(VersionHeader(), {Stock("1301", "極洋"), Stock("1332", "ニッスイ")});
    const struct {
        std::size_t length;
        std::size_t entries;
    } cases[] = {{68, 0}, {68 + 68, 1}, {68 + 68 + 30, 1}, {68 * 3, 2}};  // 30: a record cut in its middle
    for (const auto& c : cases) {
        test::WriteBytes(path, whole.substr(0, c.length));
        const ListTableContents t = ReadListTable(path);
        // The header still says 3 even when the file ends early.
        EXPECT_EQ(t.header.RecordNo, 3) << c.length;
        EXPECT_EQ(t.entries.size(), c.entries) << c.length;
    }
}

TEST(ListTable, OpeningAMissingTableIsAFileErrorAndCreatesNothing) {
    test::TempFolder dir;
    const std::string path = dir.File("none.eTBL");
    EXPECT_THROW(ReadListTable(path), FileError);
    EXPECT_FALSE(FileExists(path));
}

// Tables the user may read but not write: a mode taken away, or a program
// folder that is not the user's.  Both read whole; a save refuses them and
// leaves the table byte for byte and nothing else in the folder.
TEST(ListTable, ATableTheUserMayNotWriteReadsWholeAndRefusesASave) {
    // Each place pairs a table mode with a folder mode.
    for (const auto& c : test::kUnwritablePlaces) {
        SCOPED_TRACE(c.what);
        test::ReachableFolder dir;
        const std::string path = dir.File("t.eTBL");
        const std::string bytes = ListTableBytes(VersionHeader(), {Heading("水産・農林業"), Stock("1301", "極洋")});
        test::WriteBytes(path, bytes);
        ASSERT_EQ(::chmod(path.c_str(), c.table), 0);
        test::FolderMode mode(dir.Path(), c.folder);
        test::OrdinaryUser user;
        ASSERT_TRUE(user.Held());
        ASSERT_TRUE(test::Reaches(path));
        ASSERT_TRUE(test::Reaches(dir.Path()));
        // Confirms the setup: table and folder can be reached but not both written.
        ASSERT_FALSE(test::MayWrite(path) && test::MayWrite(dir.Path())) << "the fixture's modes";

        ListTableContents t;
        ASSERT_NO_THROW(t = ReadListTable(path));
        EXPECT_EQ(t.header.RecordNo, 3);
        ASSERT_EQ(t.entries.size(), 2u);
        EXPECT_TRUE(t.entries[0].IsHeading());
        EXPECT_EQ(t.entries[1].Code, "1301");

        // The save is refused with FileError.
        EXPECT_THROW(WriteListEntries(path, {Stock("7203", "トヨタ自動車")}), FileError);
        EXPECT_EQ(test::ReadBytes(path), bytes);
        // Only the table is left in the folder after the refused save.
        EXPECT_EQ(ListFolder(dir.Path(), "*"), std::vector<std::string>{"t.eTBL"}) << "no temporary file";
    }
}

TEST(ListTable, SavingFewerEntriesKeepsTheOldRecordsBehindTheNewEnd) {
    test::TempFolder dir;
    const std::string path = dir.File("t.eTBL");
    std::vector<ListEntry> hundred;
    // 99 entries after the header make 100 records.
    for (int i = 0; i < 99; ++i) hundred.push_back(Stock(std::to_string(1000 + i), "銘柄"));
    test::WriteBytes(path, ListTableBytes(VersionHeader(5), hundred));
    const std::string before = test::ReadBytes(path);

    std::vector<ListEntry> kept(hundred.begin(), hundred.begin() + 97);
    // Saving 97 entries sets the header to 98, and the file keeps its old size of 100 records.
    WriteListEntries(path, kept);

    const std::string after = test::ReadBytes(path);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(ListEntry::Decode(after.substr(0, 68)).RecordNo, 98);
    // Records 99 and 100 still hold what they held.
    EXPECT_EQ(after.substr(98 * 68), before.substr(98 * 68));
    // Reading stops at record 98, which gives 97 entries.
    EXPECT_EQ(ReadListTable(path).entries.size(), 97u);
}

TEST(ListTable, SavingKeepsEveryHeaderFieldButTheLastRecordNumber) {
    test::TempFolder dir;
    const std::string path = dir.File("t.eTBL");
    test::WriteBytes(path, ListTableBytes(VersionHeader(12), {Stock("1301", "極洋")}));
    // Three saves in a row; the entry's Reserved is set to 0, yet each write gives it the header's
    // 12.
    for (int round = 0; round < 3; ++round) {
        ListEntry s = Stock("1332", "ニッスイ");
        s.Reserved = 0;
        WriteListEntries(path, {Heading("水産・農林業"), s});
    }
    const ListTableContents t = ReadListTable(path);
    ListEntry expectedHeader = VersionHeader(12);
    expectedHeader.RecordNo = 3;
    // The whole header matches the original apart from RecordNo, now 3.
    EXPECT_EQ(t.header.Encode(), expectedHeader.Encode());
    ASSERT_EQ(t.entries.size(), 2u);
    EXPECT_EQ(t.entries[0].RecordNo, 2);
    EXPECT_EQ(t.entries[1].RecordNo, 3);
    EXPECT_EQ(t.entries[0].Reserved, 12);
    EXPECT_EQ(t.entries[1].Reserved, 12);
}

TEST(ListTable, SavingChangesOnlyTheHeadersRecordNumberByteForByte) {
    std::string header = VersionHeader(3).Encode();
    header[40] = '\x85';  // not a character of the code page: kept as it is
    std::string table = header + Stock("1301", "極洋").Encode();
    const std::string saved = SavedListTableBytes(table, {Stock("1332", "ニッスイ"), Heading("水産")});
    ASSERT_EQ(saved.size(), 3 * ListEntry::kLength);
    // The record number takes the first two bytes, low byte first: 3 becomes 03 00.
    EXPECT_EQ(saved.substr(0, 2), std::string("\x03\x00", 2));
    // Hex makes any differing byte in positions 2 to 67 visible.
    EXPECT_EQ(test::Hex(saved.substr(2, 66)), test::Hex(header.substr(2)));
    // The second entry starts at offset 136 and inherits the header's Reserved, 3.
    EXPECT_EQ(ListEntry::Decode(saved.substr(136, 68)).Reserved, 3);
    // A header shorter than 68 bytes cannot be saved.
    EXPECT_THROW(SavedListTableBytes(header.substr(0, 67), {}), FileError);
}

TEST(ListTable, SavingAMissingTableCreatesNothingAndAFailedRenameKeepsTheOldTable) {
    test::TempFolder dir;
    const std::string path = dir.File("t.eTBL");
    // A save needs the table to exist and never creates one.
    EXPECT_THROW(WriteListEntries(path, {Stock("1301", "極洋")}), FileError);
    EXPECT_FALSE(FileExists(path));

    test::WriteBytes(path, ListTableBytes(VersionHeader(), {Stock("1301", "極洋"), Stock("1332", "ニッスイ")}));
    const std::string before = test::ReadBytes(path);
    // A rename that always fails; an empty function passed afterwards restores the normal rename.
    SetReplaceRename([](const std::string&, const std::string&) { return false; });
    EXPECT_THROW(WriteListEntries(path, {Stock("7203", "トヨタ自動車")}), FileError);
    SetReplaceRename({});
    EXPECT_EQ(test::ReadBytes(path), before);
    // No temporary file is left beside the table.
    EXPECT_EQ(ListFolder(dir.Path(), "*").size(), 1u);
}

TEST(ListTable, ATableOfOnlyItsHeaderSavesOnlyTheHeader) {
    test::TempFolder dir;
    const std::string path = dir.File("t.eTBL");
    test::WriteBytes(path, ListTableBytes(VersionHeader(), {}));
    EXPECT_TRUE(ReadListTable(path).entries.empty());
    // Saving no entries leaves just the header, numbered 1.
    WriteListEntries(path, {});
    const std::string bytes = test::ReadBytes(path);
    ASSERT_EQ(bytes.size(), 68u);
    EXPECT_EQ(ListEntry::Decode(bytes).RecordNo, 1);
}

TEST(ListTable, GridRowsBecomeRecords) {
    struct Case {
        ListRowCells row;
        std::string code, name, market, uni;
        int section, unit;
    };
    // Cells are trimmed; a unit's leading number is used ("100株" gives 100); empty cells give 0;
    // halves round to even (2.5 gives 2, 3.5 gives 4); section is clamped to 0..255 and unit to
    // −32768..32767.
    const Case cases[] = {
        {{" 7203 ", " トヨタ自動車  ", " t", " 1 ", "100", " A "}, "7203", "トヨタ自動車", "t", "A", 1, 100},
        {{"1301", "極洋", "t", "2", "100株", ""}, "1301", "極洋", "t", "", 2, 100},
        {{"1301", "極洋", "t", "", "", ""}, "1301", "極洋", "t", "", 0, 0},
        {{"1301", "極洋", "t", "1", "2.5", ""}, "1301", "極洋", "t", "", 1, 2},
        {{"1301", "極洋", "t", "1", "3.5", ""}, "1301", "極洋", "t", "", 1, 4},
        {{"1301", "極洋", "t", "300", "99999", ""}, "1301", "極洋", "t", "", 255, 32767},
        {{"1301", "極洋", "t", "-4", "-99999", ""}, "1301", "極洋", "t", "", 0, -32768},
        // A code cell of blanks makes a heading line, whatever the other cells say.
        {{"   ", "    東証プライム  ", "t", "1", "100", "X"}, "****", "東証プライム", "", "", 0, 0},
    };
    for (const auto& c : cases) {
        const ListEntry e = ListEntryFromRow(c.row);
        EXPECT_EQ(e.Code, c.code) << c.row.name;
        EXPECT_EQ(e.StockName, c.name);
        EXPECT_EQ(e.Market, c.market);
        EXPECT_EQ(e.UNI, c.uni);
        EXPECT_EQ(e.Section, c.section) << c.row.section;
        EXPECT_EQ(e.TradingUnit, c.unit) << c.row.unit;
    }
}

TEST(ListTable, AHeadingWrittenBackLosesTheBlanksTheGridShowedBeforeIt) {
    const ListEntry e = ListEntryFromRow({"", "    東証プライム", "", "", "", ""});
    const std::string bytes = e.Encode();
    // A heading's code field holds "****", and its name starts at byte 6 with the grid's leading
    // blanks removed.
    EXPECT_EQ(bytes.substr(2, 4), "****");
    EXPECT_EQ(bytes.substr(6, 12), "\x93\x8C\x8F\xD8\x83\x76\x83\x89\x83\x43\x83\x80");
    // The rest of the heading's 40-byte field is blank.
    EXPECT_EQ(bytes.substr(18, 40), std::string(40, ' '));
}

}  // namespace
}  // namespace ranvik
