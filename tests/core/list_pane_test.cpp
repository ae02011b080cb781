/*
 * Tests for the stock-list pane: the chooser combo picks a market table, the pane fills its list
 * grid from that table file, and a second grid lists data files found in a folder. Each test
 * writes table bytes into a temporary folder that the program state names as its directory, picks
 * a choice, then reads the grid cells, cell colours, recorded messages and program state back. The
 * fixture resets the shared program state before and after each test so choices and table names
 * cannot carry over between tests. Messages are recorded rather than shown, so tests can count
 * them and compare their text, title, icon and buttons.
 */
#include "core/list_pane.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/program_state.h"
#include "core/stock_list.h"
#include "platform/lists/list_table.h"
#include "platform/runtime/ansi_text.h"
#include "platform/runtime/folder.h"
#include "platform/runtime/message_service.h"
#include "platform/ui/twips.h"
#include "tests/support/list_entries.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/test_support.h"

namespace ranvik {
namespace {

using test::Heading;
using test::Stock;

// Pads a name with spaces to a width of 52 as AnsiLength measures it, which is how the grids store
// stock names. The name must measure at most 52, or the space count goes negative.
std::string Padded(const std::string& name) { return name + std::string(52 - AnsiLength(name), ' '); }

class ListPaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clearing first means a CurrentListTable or AdminMode left by an earlier test cannot
        // change this test's fill.
        ResetProgramState();
        // The pane reads its tables from AppDir, so every table written by WriteTable lands where
        // the pane will look.
        Program().app.AppDir = dir.Path();
    }
    void TearDown() override { ResetProgramState(); }

    // Builds a table from a header entry followed by the given entries. The header carries the
    // StockName "4.4.24" and the check value in Section. The refusal test shows that a check of 11
    // is rejected with message 030 while 10 and the default 0 are accepted.
    void WriteTable(std::string_view file, const std::vector<ListEntry>& entries, std::uint8_t check = 0) {
        ListEntry header;
        header.StockName = "4.4.24";
        header.Section = check;
        test::WriteBytes(dir.File(file), ListTableBytes(header, entries));
    }

    // Selects the combo item by its text and then calls the click handler directly. Setting the
    // index alone runs nothing (see OnlyAPickByTheUserRunsTheHandler), so both steps are needed to
    // act like a user's pick.
    void Choose(std::string_view choice) {
        pane.Combo1->setCurrentIndex(pane.Combo1->findText(QString::fromUtf8(choice.data(), int(choice.size()))));
        pane.Combo1_Click();
    }

    FlexGrid& Grid() { return *pane.MSF全Grid2; }

    // Declared before pane, so recording is in place while the pane is built, and it outlives the
    // pane on teardown because members are destroyed in reverse order.
    ScopedRecordingMessages messages;
    test::TempFolder dir;
    ListPane pane;
};

TEST_F(ListPaneTest, TheChooserOffersEveryChoiceInOrder) {
    QStringList items;
    for (int i = 0; i < pane.Combo1->count(); ++i) items << pane.Combo1->itemText(i);
    // The order matters because Choose finds items by text, while OnlyAPickByTheUserRunsTheHandler
    // uses index 1 for the prime choice.
    EXPECT_EQ(items, QStringList({"全銘柄", "東証プライム", "東証スタンダード", "東証グロース", "名証", "その他", "検索"}));
}

TEST_F(ListPaneTest, EveryChoiceShowsItsOwnTable) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"全銘柄", kAllStocksTable}, {"東証プライム", kPrimeTable},   {"東証スタンダード", kStandardTable},
        {"東証グロース", kGrowthTable}, {"名証", kNagoyaTable},
    };
    // Each table gets its own code, 1000 for the first case and then 1001, 1002 and so on, and its
    // file name as the stock name. A grid that showed the wrong file would therefore fail on both
    // cells. n is reset so that the second loop expects the same codes in the same order.
    int n = 0;
    for (const auto& [choice, file] : cases) WriteTable(file, {Stock(std::to_string(1000 + n++), std::string(file))});
    n = 0;
    for (const auto& [choice, file] : cases) {
        Choose(choice);
        EXPECT_EQ(Grid().TextMatrix(1, 0), std::to_string(1000 + n++)) << choice;
        EXPECT_EQ(Trim(Grid().TextMatrix(1, 1)), file);
        EXPECT_EQ(Program().lists.CurrentListTable, choice);
        // Every table fill adds one empty row after the records, so one record gives 1 + 1 + 1 = 3
        // rows.
        EXPECT_EQ(Grid().Rows(), 3) << "title, one record, one blank row";
    }
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(ListPaneTest, LayoutAndTitleRowAreSetByEveryFill) {
    WriteTable(kPrimeTable, {Stock("7203", "トヨタ自動車")});
    Choose("東証プライム");
    EXPECT_EQ(Grid().Cols(), 4);
    EXPECT_EQ(Grid().FixedRows(), 1);
    const int widths[] = {450, 5000, 500, 500};
    for (int c = 0; c < 4; ++c) EXPECT_EQ(Grid().ColWidth(c), widths[c]) << c;
    EXPECT_EQ(Grid().RowHeight(0), 250);
    EXPECT_EQ(Grid().ColAlignment(0), kFlexAlignCenterCenter);
    EXPECT_EQ(Grid().ColAlignment(1), kFlexAlignLeftCenter);
    EXPECT_EQ(Grid().ColAlignment(2), kFlexAlignCenterCenter);
    EXPECT_EQ(Grid().TextMatrix(0, 0), "ｺｰﾄﾞ");
    EXPECT_EQ(Grid().TextMatrix(0, 1), "　　     銘柄");
    EXPECT_EQ(Grid().TextMatrix(0, 2), "市場");
    EXPECT_EQ(Grid().TextMatrix(0, 3), "売買");
    // After a fill the current row is the title row while the view scrolls to the first record.
    EXPECT_EQ(Grid().Row(), 0);
    EXPECT_EQ(Grid().TopRow(), 1);
}

TEST_F(ListPaneTest, GroupedTablesColourTheirCodesByGroupAndHeadingsRed) {
    // Group numbers start at 0 and go up by one at each heading. Here 1301 is in group 0, 1332 and
    // 0050 in group 1, and 1801 in group 2. That group number picks the code cell's background
    // colour.
    WriteTable(kNagoyaTable, {Stock("1301", "極洋", "n", 1), Heading("水産・農林業"), Stock("1332", "ニッスイ", "n", 1),
                              Stock("0050", "指数", "n", 1), Heading("建設業"), Stock("1801", "大成建設", "n", 2, 1000)});
    Choose("名証");
    FlexGrid& g = Grid();
    // Six entries plus the title row and the trailing blank row make 8.
    ASSERT_EQ(g.Rows(), 8);

    struct Row {
        std::string code, market, unit;
        Color codeBack, codeFore, nameFore;
    };
    const Row expected[] = {
        {"1301", "n 1", "100", QBColor(0), QBColor(15), QBColor(0)},  // before any heading: group 0
        {"", "", "", ButtonFaceColor(), g.CellForeColorAt(2, 0), QBColor(12)},
        {"1332", "n 1", "100", QBColor(1), QBColor(15), QBColor(0)},
        {"0050", "n 1", "100", QBColor(1), QBColor(0), QBColor(0)},  // codes up to 0100 stay black
        {"", "", "", ButtonFaceColor(), g.CellForeColorAt(5, 0), QBColor(12)},
        {"1801", "n 2", "1000", QBColor(2), QBColor(15), QBColor(0)},
    };
    for (int i = 0; i < 6; ++i) {
        const int r = i + 1;
        EXPECT_EQ(g.TextMatrix(r, 0), expected[i].code) << r;
        EXPECT_EQ(g.TextMatrix(r, 2), expected[i].market) << r;
        EXPECT_EQ(g.TextMatrix(r, 3), expected[i].unit) << r;
        EXPECT_EQ(g.CellBackColorAt(r, 0), expected[i].codeBack) << r;
        EXPECT_EQ(g.CellForeColorAt(r, 0), expected[i].codeFore) << r;
        EXPECT_EQ(g.CellForeColorAt(r, 1), expected[i].nameFore) << r;
    }
    EXPECT_EQ(g.TextMatrix(2, 1), Padded("水産・農林業"));
    EXPECT_EQ(g.TextMatrix(3, 1), Padded("ニッスイ"));
    // The blank row after the table.
    for (int c = 0; c < 4; ++c) EXPECT_EQ(g.TextMatrix(7, c), "");
    // The trailing blank row also gets the button-face background, not a group colour.
    EXPECT_EQ(g.CellBackColorAt(7, 0), ButtonFaceColor());
}

TEST_F(ListPaneTest, AStockOnGroupColourSevenHasBlackCodeTextAndOnEightWhite) {
    std::vector<ListEntry> entries;
    // Each heading is followed by one stock, so heading g sits on row 2g-1 and its stock on row
    // 2g. Row 14 therefore holds the stock of group 7, and row 16 the stock of group 8.
    for (int g = 1; g <= 8; ++g) {
        entries.push_back(Heading("業種" + std::to_string(g)));
        entries.push_back(Stock("1301", "極洋"));
    }
    WriteTable(kPrimeTable, entries);
    Choose("東証プライム");
    EXPECT_EQ(Grid().CellBackColorAt(14, 0), QBColor(7));
    EXPECT_EQ(Grid().CellForeColorAt(14, 0), QBColor(0));
    EXPECT_EQ(Grid().CellBackColorAt(16, 0), QBColor(8));
    EXPECT_EQ(Grid().CellForeColorAt(16, 0), QBColor(15));
}

TEST_F(ListPaneTest, PlainTablesShowEveryRecordAsStoredOnTheButtonFace) {
    // The all-stocks table is drawn plain: a heading is not coloured or blanked. It keeps its
    // stored code, "****", and its market cell reads "  0".
    WriteTable(kAllStocksTable, {Stock("1301", "極洋"), Heading("見出し"), Stock("7203", "トヨタ自動車", "n", 1)});
    Choose("全銘柄");
    FlexGrid& g = Grid();
    ASSERT_EQ(g.Rows(), 5);
    EXPECT_EQ(g.TextMatrix(1, 0), "1301");
    EXPECT_EQ(g.TextMatrix(1, 1), Padded("極洋"));
    EXPECT_EQ(g.TextMatrix(2, 0), "****");
    EXPECT_EQ(g.TextMatrix(2, 1), Padded("見出し"));
    EXPECT_EQ(g.TextMatrix(2, 2), "  0");
    EXPECT_EQ(g.TextMatrix(3, 2), "n 1");
    for (int r = 1; r <= 3; ++r) {
        // In a plain table every record row has the button-face background and black text in all
        // four columns, headings included.
        EXPECT_EQ(g.CellBackColorAt(r, 0), ButtonFaceColor()) << r;
        for (int c = 0; c < 4; ++c) EXPECT_EQ(g.CellForeColorAt(r, c), QBColor(0)) << r << "," << c;
    }
}

TEST_F(ListPaneTest, ATableCutAfterItsHeaderShowsNoRowsReadPastItsEnd) {
    WriteTable(kAllStocksTable, {Stock("1301", "極洋"), Stock("1332", "ニッスイ"), Stock("7203", "トヨタ自動車")});
    const std::string whole = test::ReadBytes(dir.File(kAllStocksTable));
    // Each record is 68 bytes, so 136 bytes keep the header and the first stock and drop the other
    // two. The fill must stop at the end of the file rather than show empty or leftover records.
    test::WriteBytes(dir.File(kAllStocksTable), whole.substr(0, 68 * 2));  // header and the first stock
    Choose("全銘柄");
    EXPECT_EQ(Grid().Rows(), 3) << "title, the one record held, one blank row";
    EXPECT_EQ(Grid().TextMatrix(1, 0), "1301");
    EXPECT_EQ(Grid().TextMatrix(2, 0), "");
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(ListPaneTest, OtherShowsStocksOfNoMajorSegmentWithoutABlankRow) {
    // Other is drawn from the all-stocks table. With this data, t sections 1 and 3 and the n
    // market are dropped, while t 0, t 4, f 1 and s 2 are kept in file order.
    WriteTable(kAllStocksTable, {Stock("1301", "a", "t", 1), Stock("1302", "b", "t", 0), Stock("1303", "c", "n", 0),
                                 Stock("1304", "d", "t", 4), Stock("1305", "e", "f", 1), Stock("1306", "f", "t", 3),
                                 Stock("1307", "g", "s", 2)});
    Choose("その他");
    FlexGrid& g = Grid();
    // Four kept stocks plus the title row. Other adds no trailing blank row, unlike the table
    // fills.
    ASSERT_EQ(g.Rows(), 5);
    EXPECT_EQ(g.TextMatrix(1, 0), "1302");
    EXPECT_EQ(g.TextMatrix(2, 0), "1304");
    EXPECT_EQ(g.TextMatrix(3, 0), "1305");
    EXPECT_EQ(g.TextMatrix(4, 0), "1307");
    EXPECT_EQ(Program().lists.CurrentListTable, "その他");
}

TEST_F(ListPaneTest, AMissingTableShows053AndReturnsToTheTableShownBefore) {
    WriteTable(kPrimeTable, {Stock("7203", "トヨタ自動車"), Stock("6758", "ソニーグループ")});
    Choose("東証プライム");
    // There is no growth table in the folder, so this pick fails after prime has been shown.
    Choose("東証グロース");
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].text, "053, 東証グロースリストが見つかりません");
    EXPECT_EQ(messages->shown[0].title, "Ranvikチャート");
    EXPECT_EQ(messages->shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(messages->shown[0].buttons, MessageButtons::Ok);
    // On failure both the combo text and CurrentListTable go back to the previous choice, and the
    // grid keeps prime's two records: title, 2 records and a blank row make 4 rows.
    EXPECT_EQ(pane.Combo1->currentText(), "東証プライム");
    EXPECT_EQ(Program().lists.CurrentListTable, "東証プライム");
    EXPECT_EQ(Grid().Rows(), 4);
    EXPECT_EQ(Grid().TextMatrix(2, 0), "6758");
}

TEST_F(ListPaneTest, ARefusedTableShows030AndLeavesNoRows) {
    WriteTable(kPrimeTable, {Stock("7203", "トヨタ自動車")});
    // A check value of 11 is refused, while the growth table's 10 below is accepted.
    WriteTable(kStandardTable, {Stock("2702", "日本マクドナルドホールディングス")}, 11);
    WriteTable(kGrowthTable, {Stock("4478", "フリー")}, 10);
    Choose("東証プライム");
    Choose("東証スタンダード");
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].text, "030, <東証スタンダードリスト> --- この銘柄リストは使えません");
    EXPECT_EQ(messages->shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(Grid().TextMatrix(0, 0), "ｺｰﾄﾞ") << "the title row stays";
    // Every row after the title must be empty. The row count itself is not checked, only that no
    // cells are left from the prime fill.
    for (int r = 1; r < Grid().Rows(); ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(Grid().TextMatrix(r, c), "") << r;
    Choose("東証グロース");  // a check value of 10 is still usable
    // Still one message, so the 10 table raised none of its own.
    EXPECT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(Grid().TextMatrix(1, 0), "4478");
}

TEST_F(ListPaneTest, SearchOpensTheSearchFrameAboveTheChooser) {
    WriteTable(kPrimeTable, {Stock("7203", "トヨタ自動車")});
    Choose("東証プライム");
    int hooks = 0;
    // Both hooks are counted, so the test can prove that opening search runs neither of them.
    pane.ClearListHighlight = [&] { ++hooks; };
    pane.ResetSearch = [&] { ++hooks; };
    Choose("検索");
    EXPECT_FALSE(pane.Frame26->isHidden());
    // Geometry lands on whole pixels of 15 twips.
    EXPECT_EQ(TopOf(pane.Frame26), PixelsToTwips(TwipsToPixels(TopOf(pane.Combo1) - 10)));
    EXPECT_EQ(hooks, 0);
    // Search does not refill the grid or change the current table, so the prime record stays
    // visible.
    EXPECT_EQ(Program().lists.CurrentListTable, "東証プライム");
    EXPECT_EQ(Grid().TextMatrix(1, 0), "7203");
    // Opened again, the frame stays where it is.
    SetTop(pane.Frame26, 300);
    Choose("検索");
    EXPECT_EQ(TopOf(pane.Frame26), 300);
}

TEST_F(ListPaneTest, AChoiceClearsTheHighlightBeforeTheFillAndResetsTheSearchAfterIt) {
    WriteTable(kPrimeTable, {Stock("7203", "トヨタ自動車")});
    std::vector<std::string> steps;
    // Each hook records the first record's code at the moment it runs. An empty code means the
    // hook ran before the fill, and 7203 means it ran after.
    pane.ClearListHighlight = [&] { steps.push_back("highlight:" + Grid().TextMatrix(1, 0)); };
    pane.ResetSearch = [&] { steps.push_back("search:" + Grid().TextMatrix(1, 0)); };
    pane.FocusToolbar = [&] { steps.push_back("focus"); };
    Choose("東証プライム");
    // Order is clear highlight, then fill, then reset search, then focus the toolbar.
    EXPECT_EQ(steps, (std::vector<std::string>{"highlight:", "search:7203", "focus"}));
}

TEST_F(ListPaneTest, OnlyAPickByTheUserRunsTheHandler) {
    WriteTable(kPrimeTable, {Stock("7203", "トヨタ自動車")});
    // Index 1 is the prime choice. A programmatic index change runs no fill and leaves
    // CurrentListTable empty.
    pane.Combo1->setCurrentIndex(1);
    EXPECT_EQ(Grid().TextMatrix(1, 0), "");
    EXPECT_EQ(Program().lists.CurrentListTable, "");
    // The activated signal is the user-pick path, and it does run the fill.
    emit pane.Combo1->activated(1);
    EXPECT_EQ(Grid().TextMatrix(1, 0), "7203");
}

TEST_F(ListPaneTest, MarketLabelsComeFromTheCurrentRowsMarketCell) {
    // Known pairs map to fixed labels. An unknown section on a known market gives the market's
    // first character, the digit and a trailing space, as in "<東9> ". An unknown market letter
    // gives an empty label.
    const std::pair<ListEntry, std::string> cases[] = {
        {Stock("1001", "a", "t", 0), "<東証>"}, {Stock("1002", "a", "t", 1), "<東プ>"},
        {Stock("1003", "a", "t", 2), "<東ス>"}, {Stock("1004", "a", "t", 3), "<東グ>"},
        {Stock("1005", "a", "t", 4), "<東Ｐ>"}, {Stock("1006", "a", "t", 9), "<東9> "},
        {Stock("1007", "a", "n", 0), "<名証>"}, {Stock("1008", "a", "n", 1), "<名プ>"},
        {Stock("1009", "a", "n", 2), "<名メ>"}, {Stock("1010", "a", "n", 3), "<名ネ>"},
        {Stock("1011", "a", "n", 7), "<名7> "}, {Stock("1012", "a", "f", 0), "<福証>"},
        {Stock("1013", "a", "f", 3), "<福Ｑ>"}, {Stock("1014", "a", "f", 2), "<福2> "},
        {Stock("1015", "a", "s", 0), "<札証>"}, {Stock("1016", "a", "s", 3), "<札ア>"},
        {Stock("1017", "a", "s", 1), "<札1> "}, {Stock("1018", "a", "k", 5), "<京証>"},
        {Stock("1019", "a", "h", 0), "<広証>"}, {Stock("1020", "a", "g", 1), "<潟証>"},
        {Stock("1021", "a", "x", 1), ""},       {Stock("1022", "a", "q", 0), ""},
        {Stock("1023", "a", "m", 2), ""},       {Stock("1024", "a", "o", 1), ""},
        {Stock("1025", "a", "j", 1), ""},
    };
    std::vector<ListEntry> entries;
    for (const auto& c : cases) entries.push_back(c.first);
    WriteTable(kAllStocksTable, entries);
    Choose("全銘柄");
    int row = 1;
    for (const auto& [entry, label] : cases) {
        // Preset to a non-empty value each time, so an empty expected label shows the text was
        // overwritten rather than left unset.
        Program().selection.MarketLabelText = "old";
        Grid().SetRow(row++);
        GetMarketLabel(Grid());
        EXPECT_EQ(Program().selection.MarketLabelText, label) << entry.Market << " " << int(entry.Section);
    }
    // Rows are filled in case order starting at row 1, so row now points at the trailing blank
    // row, whose label is empty.
    Grid().SetRow(row);  // the blank row
    GetMarketLabel(Grid());
    EXPECT_EQ(Program().selection.MarketLabelText, "");
}

TEST_F(ListPaneTest, AddStockListRowWritesOnePlainRowAndMovesOn) {
    // The grid is sized by hand because AddStockListRow writes cells but does not size the grid or
    // draw the title.
    Grid().SetCols(4);
    Grid().SetRows(3);
    int row = 1;
    AddStockListRow(Grid(), row, Stock("7203", "トヨタ自動車", "t", 1, 100));
    EXPECT_EQ(row, 2);
    EXPECT_EQ(Grid().TextMatrix(1, 0), "7203");
    EXPECT_EQ(Grid().TextMatrix(1, 2), "t 1");
    EXPECT_EQ(Grid().TextMatrix(1, 3), "100");
    EXPECT_EQ(Grid().CellBackColorAt(1, 0), ButtonFaceColor());
}

TEST_F(ListPaneTest, TheDeliveredTablesFillTheGridForEveryChoice) {
    // Uses the tables shipped with the program instead of the temporary folder, so it checks real
    // data against ReadListTable's view of the same files.
    Program().app.AppDir = std::string(RANVIK_PROGRAM_DIR) + "/";
    for (auto choice : kListChoices) {
        if (choice == kSearchChoice) continue;
        Choose(choice);
        EXPECT_EQ(Program().lists.CurrentListTable, choice);
        const auto info = FindListChoice(choice);
        const ListTableContents t = ReadListTable(Program().app.AppDir + std::string(info->tableFile));
        if (!info->otherOnly) {
            // A table fill shows every entry, headings included, plus the title and blank rows.
            // Other is skipped because it filters entries.
            EXPECT_EQ(Grid().Rows(), static_cast<int>(t.entries.size()) + 2) << choice;
            // Colour-grouped tables blank the code of a heading row, while plain ones show the
            // stored code. This assumes every shipped table has at least one entry.
            EXPECT_EQ(Grid().TextMatrix(1, 0), t.entries[0].IsHeading() && info->style == ListRowStyle::ColourGrouped
                                                   ? ""
                                                   : t.entries[0].Code)
                << choice;
        }
    }
    EXPECT_TRUE(messages->shown.empty());
}

class DataFileGridTest : public ListPaneTest {
protected:
    void CopyFixtures() {
        // copy_file fails if the target already exists, so this must run at most once per test
        // folder.
        const std::filesystem::path from = test::FixturePath(RANVIK_FIXTURE_DIR, "data_files");
        for (const auto& entry : std::filesystem::directory_iterator(from))
            std::filesystem::copy_file(entry.path(), std::filesystem::path(dir.Path()) / entry.path().filename());
    }
    FlexGrid& Files() { return *pane.MSFGrid1; }
};

// An empty folder still gives 14 rows, which is 12 file rows plus the title and blank rows. With
// 15 files the grid grows to 15 + 2 = 17.
TEST_F(DataFileGridTest, TheStartUpLayoutHasRoomForEveryFileAndAtLeastTwelve) {
    LayOutDataFileGrid(Files(), dir.Path());
    EXPECT_EQ(Files().Rows(), 14);
    EXPECT_EQ(Files().Cols(), 5);
    // 1900 twips rounded through pixels, as the widget stores its height.
    EXPECT_EQ(HeightOf(&Files()), PixelsToTwips(TwipsToPixels(1900)));
    const int widths[] = {10, 3200, 500, 500, 1000};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(Files().ColWidth(c), widths[c]);
    EXPECT_EQ(Files().TextMatrix(0, 1), "　 マイファイル銘柄 ");
    EXPECT_EQ(Files().TextMatrix(0, 2), "市場");
    EXPECT_EQ(Files().TextMatrix(0, 3), "売買");
    EXPECT_EQ(Files().TextMatrix(0, 4), " ファイル名");
    for (int i = 0; i < 15; ++i) test::WriteBytes(dir.File(std::to_string(1000 + i) + "d.KDT"), "");
    LayOutDataFileGrid(Files(), dir.Path());
    EXPECT_EQ(Files().Rows(), 17);
}

TEST_F(DataFileGridTest, FilesAreNamedFromTheAllStocksTable) {
    CopyFixtures();
    // The 6501 name holds a comma. The file grid shows it cut at the comma and unpadded, while
    // names without a comma are padded to 52.
    WriteTable(kAllStocksTable, {Stock("1301", "極洋"), Stock("6501", "日立製作所,英名 Hitachi", "t", 1),
                                 Stock("7203", "トヨタ自動車", "t", 1, 100)});
    LayOutDataFileGrid(Files(), dir.Path());
    FillDataFileList(Files(), dir.Path());
    FlexGrid& g = Files();
    // Only the fixture files with a d or w suffix are listed here. The Temp file is hidden outside
    // administrator mode, so 5 files + title + blank = 7 rows.
    ASSERT_EQ(g.Rows(), 7) << "five files, the title row and one blank row";
    struct Row {
        std::string name, market, unit, file;
    };
    // d files are shown as (日) and w files as (週). 9999 is not in the table, so its row shows the
    // bare code and empty market and unit cells.
    const Row expected[] = {
        {"(日) " + Padded("極洋"), "t 1", "100", "1301d.KDT"},
        {"(週) " + Padded("極洋"), "t 1", "100", "1301w.KDT"},
        {"(日) 日立製作所", "t 1", "100", "6501d.KDT"},
        {"(週) " + Padded("トヨタ自動車"), "t 1", "100", "7203w.KDT"},
        {"(日) 9999", "", "", "9999d.KDT"},
    };
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(g.TextMatrix(i + 1, 1), expected[i].name) << i;
        EXPECT_EQ(g.TextMatrix(i + 1, 2), expected[i].market) << i;
        EXPECT_EQ(g.TextMatrix(i + 1, 3), expected[i].unit) << i;
        EXPECT_EQ(g.TextMatrix(i + 1, 4), expected[i].file) << i;
    }
    for (int c = 1; c < 5; ++c) EXPECT_EQ(g.TextMatrix(6, c), "");
    EXPECT_EQ(g.ColAlignment(1), kFlexAlignLeftCenter);
    EXPECT_EQ(g.ColAlignment(2), kFlexAlignCenterCenter);
    EXPECT_EQ(g.Row(), 0);
    EXPECT_EQ(g.Col(), 1);
    // The file grid's title text is drawn in QBColor(1), and the cursor rests on the title row,
    // column 1.
    EXPECT_EQ(g.CellForeColorAt(0, 1), QBColor(1));
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(DataFileGridTest, TemporaryFilesAppearOnlyInAdministratorMode) {
    CopyFixtures();
    WriteTable(kAllStocksTable, {Stock("1301", "極洋")});
    FillDataFileList(Files(), dir.Path());
    EXPECT_EQ(Files().Rows(), 7);
    for (int r = 1; r < Files().Rows(); ++r) EXPECT_NE(Files().TextMatrix(r, 4), "Temp1d.KDT");

    // With administrator mode on, the Temp file gets its own row, adding one row. It shows its
    // file name as its name and has no market, since no code matches it.
    Program().app.AdminMode = kTrue;
    FillDataFileList(Files(), dir.Path());
    ASSERT_EQ(Files().Rows(), 8);
    EXPECT_EQ(Files().TextMatrix(6, 4), "Temp1d.KDT");
    EXPECT_EQ(Files().TextMatrix(6, 1), "Temp1d.KDT") << "keeps its file name";
    EXPECT_EQ(Files().TextMatrix(6, 2), "");
}

TEST_F(DataFileGridTest, WithoutTheAllStocksTableTheRowsKeepTheirFileNames) {
    CopyFixtures();
    LayOutDataFileGrid(Files(), dir.Path());
    FillDataFileList(Files(), dir.Path());
    // A missing all-stocks table gives message 052 once, and the fill still lists every file,
    // naming each row after its file name.
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].text, "052, \"全銘柄リスト\"が見つかりません");
    EXPECT_EQ(messages->shown[0].title, "Ranvikチャート");
    EXPECT_EQ(messages->shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(Files().Rows(), 7);
    EXPECT_EQ(Files().TextMatrix(1, 1), "1301d.KDT");
    EXPECT_EQ(Files().TextMatrix(1, 4), "1301d.KDT");
    EXPECT_EQ(Files().TextMatrix(1, 2), "");
}

TEST_F(DataFileGridTest, ARefillEmptiesRowsOfFilesThatAreGone) {
    CopyFixtures();
    WriteTable(kAllStocksTable, {Stock("1301", "極洋")});
    LayOutDataFileGrid(Files(), dir.Path());
    FillDataFileList(Files(), dir.Path());
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        if (entry.path().extension() == ".KDT") std::filesystem::remove(entry.path());
    // The grid had 7 rows from the earlier fill. With no files left the refill shrinks it to the
    // title and blank rows and empties the cells, instead of keeping stale rows.
    FillDataFileList(Files(), dir.Path());
    ASSERT_EQ(Files().Rows(), 2) << "the title row and one blank row";
    for (int c = 1; c < 5; ++c) EXPECT_EQ(Files().TextMatrix(1, c), "");
    // The title row survives the refill.
    EXPECT_EQ(Files().TextMatrix(0, 1), "　 マイファイル銘柄 ");
}

TEST_F(DataFileGridTest, AFolderThatGainedFilesSinceTheLayoutShowsThemAll) {
    LayOutDataFileGrid(Files(), dir.Path());  // 14 rows
    // An empty all-stocks table gives no names or markets but raises no 052, so rows fall back to
    // the code with its (週) prefix.
    WriteTable(kAllStocksTable, {});
    for (int i = 0; i < 20; ++i) test::WriteBytes(dir.File(std::to_string(2000 + i) + "w.KDT"), "");
    // The fill sizes the grid from the files it finds, 20 + 2 = 22 rows, not from the 14 rows set
    // by the earlier layout.
    FillDataFileList(Files(), dir.Path());
    ASSERT_EQ(Files().Rows(), 22);
    // Files come in name order, so 2019w, the twentieth, is on row 20.
    EXPECT_EQ(Files().TextMatrix(20, 4), "2019w.KDT");
    EXPECT_EQ(Files().TextMatrix(20, 1), "(週) 2019");
}

// Tables the user may read but not write, as a user meets them after taking
// the write permission away or in a program folder that is not the user's:
// the list grid shows their rows and the data-file grid their names, with
// no message, and the files stay as they were.
TEST_F(DataFileGridTest, TablesTheUserMayNotWriteFillBothGrids) {
    // Each case sets one mode for the tables and one for the folder. The second case also forbids
    // creating files in the folder.
    const struct {
        const char* what;
        mode_t tables;
        mode_t folder;
    } cases[] = {
        {"read-only tables", 0444, 0755},
        {"a read-only program folder with read-only tables", 0444, 0555},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::ReachableFolder folder;
        Program().app.AppDir = folder.Path();
        // This data file is the only non-table file, so the folder count at the end is the file
        // plus the two tables.
        test::WriteBytes(folder.File("1301d.KDT"), "");
        const std::pair<std::string_view, std::vector<ListEntry>> tables[] = {
            {kAllStocksTable, {Stock("1301", "極洋", "t", 1, 100), Stock("1302", "b", "t", 0)}},
            {kPrimeTable, {Heading("水産・農林業"), Stock("1301", "極洋", "t", 1, 100)}},
        };
        std::vector<std::string> before;
        for (const auto& [file, entries] : tables) {
            const std::string path = folder.File(file);
            ListEntry header;
            header.StockName = "4.4.24";
            test::WriteBytes(path, ListTableBytes(header, entries));
            before.push_back(test::ReadBytes(path));
            // Tables are made read-only only after writing them and taking a snapshot of their
            // bytes, and the folder mode below is applied after that, while the folder can still
            // be written.
            ASSERT_EQ(::chmod(path.c_str(), c.tables), 0);
        }
        test::FolderMode mode(folder.Path(), c.folder);
        {
            // Checks run as an ordinary user, inside this block, so the file modes actually apply.
            // The byte reads after the block run once the user object is gone.
            test::OrdinaryUser user;
            ASSERT_TRUE(user.Held());
            ASSERT_TRUE(test::Reaches(folder.Path()));
            for (const auto& table : tables) ASSERT_TRUE(test::Reaches(folder.File(table.first)));
            // Guards the fixture itself: if the prime table were still writable, the test would
            // not cover what it claims.
            ASSERT_FALSE(test::MayWrite(folder.File(kPrimeTable))) << "the fixture's modes";
            Choose("東証プライム");
            EXPECT_EQ(Trim(Grid().TextMatrix(1, 1)), "水産・農林業");
            EXPECT_EQ(Grid().TextMatrix(2, 0), "1301");
            Choose("全銘柄");
            EXPECT_EQ(Grid().TextMatrix(2, 0), "1302");
            Choose("その他");
            EXPECT_EQ(Grid().TextMatrix(1, 0), "1302");
            EXPECT_EQ(Program().lists.CurrentListTable, "その他");
            FillDataFileList(Files(), folder.Path());
            EXPECT_EQ(Files().TextMatrix(1, 1), "(日) " + Padded("極洋"));
            EXPECT_EQ(Files().TextMatrix(1, 2), "t 1");
        }
        // No message, unchanged bytes and exactly 3 files together show that reading and filling
        // wrote nothing and created no file in the folder.
        EXPECT_TRUE(messages->shown.empty()) << messages->shown.front().text;
        for (std::size_t i = 0; i < std::size(tables); ++i)
            EXPECT_EQ(test::ReadBytes(folder.File(tables[i].first)), before[i]);
        EXPECT_EQ(ListFolder(folder.Path(), "*").size(), 3u);
    }
}

}  // namespace
}  // namespace ranvik
