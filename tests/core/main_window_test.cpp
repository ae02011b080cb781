/*
 * Tests the main window MDIForm1 from start-up to shut-down. Each test fills a program folder with
 * lists, a URL list, a settings file, its backup or data files, then starts the form through the
 * fixture's Start() or its own MDIForm_Load(). It then checks the messages and help calls the
 * fixture records, the widgets, grids and menu items, and the files left behind. Program() holds
 * the program state the form reads and writes, so looping tests call SetProgramFolder and
 * ResetProgramState and clear messages->shown and help->calls before each new form, keeping one
 * case from leaking into the next. Folder contents and file modes are set before the load, since
 * the load reads them.
 */
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "core/main_window.h"
#include "core/settings_file.h"
#include "platform/runtime/single_instance.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/pointers.h"
#include "tests/core/list_table_fixture.h"
#include "tests/core/main_window_fixture.h"
#include "tests/support/ordinary_user.h"

namespace ranvik {
namespace {

using test::MainWindowTest;
using test::WriteLines;

// Builds a settings file in the key order the shut-down test expects back. Each value is quoted
// and followed by two spaces, so a one-character value fills three characters, the width the
// shut-down writes ("'8  '", "'30 '"). fixAmt defaults to "0", which leaves the FixAMT-linked menu
// item 2 unchecked.
std::vector<std::string> SettingsLines(const std::string& version, const std::string& idoD1,
                                       const std::string& fixAmt = "0") {
    std::vector<std::string> lines;
    // An empty version leaves the Version line out entirely, which the restore test counts as a
    // file of another version.
    if (!version.empty()) lines.push_back("Version=" + version);
    lines.push_back("WindowState='0  '");
    lines.push_back("mnuColorItem='0  '");
    lines.push_back("FixAMT='" + fixAmt + "  '");
    lines.push_back("PrinterDate='1  '");
    lines.push_back("mnuChartExplain='0  '");
    lines.push_back("CrossKabuka='1  '");
    lines.push_back("IdoSampleD1='" + idoD1 + "  '");
    lines.push_back("IdoSampleD2='25 '");
    return lines;
}

// The delivered lists are present but the URL list is removed, so 910 is the one message expected;
// no settings file exists either. HelpFilePath is the program folder's path with the manual's name
// appended directly.
TEST_F(MainWindowTest, StartsWithoutSettingsAndShowsOnly910ForAMissingUrlList) {
    test::WriteDeliveredLists(dir.Path());
    DeleteFile(dir.File("MyURL.txt"));
    MDIForm1& form = Start();
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].text, "910, \"MyURL.txt \"が見つかりません");
    EXPECT_EQ(messages->shown[0].title, "Ranvikチャート");
    EXPECT_EQ(messages->shown[0].icon, MessageIcon::Exclamation);

    const auto& app = Program().app;
    EXPECT_EQ(app.AppDir, dir.Path());
    EXPECT_EQ(app.HelpFilePath, dir.Path() + "RanvikCManual.chm");
    EXPECT_EQ(app.SavedPageDir, dir.Path());
    EXPECT_EQ(app.VersionSuffix, "   ");
    EXPECT_EQ(app.OsMajorVersion, 10);
    EXPECT_EQ(app.AppTitle, "Ranvikチャート ");
    EXPECT_EQ(form.windowTitle().toStdString(), "Ranvikチャート ");
    // The calendar tables are indexed by month from 1, with a 28-day February; days before
    // December are 31+28+31+30+31+30+31+31+30+31+30 = 334.
    EXPECT_EQ(Program().calendar.MonthDays[2], 28);
    EXPECT_EQ(Program().calendar.DaysBeforeMonth[12], 334);
    // Without a settings file the panel keeps its design texts.
    EXPECT_EQ(form.PanelBox(20)->text().toStdString(), "5");
    EXPECT_EQ(form.PanelBox(70)->text().toStdString(), "0.02");
    // Nothing was written into the program folder but the instance lock.
    EXPECT_TRUE(ListFolder(dir.Path(), "*.ini").empty());
}

// With nothing in the folder, the load reports each missing list in this order: the URL list
// first, then the prime-market table, then the all-stocks list.
TEST_F(MainWindowTest, AnEmptyProgramFolderGivesTheMessagesOfEveryMissingList) {
    Start();
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"910, \"MyURL.txt \"が見つかりません",
                                                        "053, 東証プライムリストが見つかりません",
                                                        "052, \"全銘柄リスト\"が見つかりません"}));
}

TEST_F(MainWindowTest, TheGridsShowTheDeliveredListsAndTheDataFiles) {
    // WriteUrlList alone leaves no message, so it writes every list the load checks as well as the
    // URL list.
    WriteUrlList();
    // Empty .KDT files suffice, because the grid lists them by name. The code before the d or w
    // suffix gives the row text: 1301 with its listed name, and the unlisted 9999 as its bare
    // code, marked (日) or (週).
    test::WriteBytes(dir.File("1301d.KDT"), "");
    test::WriteBytes(dir.File("9999w.KDT"), "");
    MDIForm1& form = Start();
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_EQ(form.MSF全Grid2->TextMatrix(1, 0), "1301");
    EXPECT_EQ(form.MSF全Grid2->TextMatrix(2, 0), "6501");
    EXPECT_EQ(Program().lists.CurrentListTable, "東証プライム");
    // rfind(prefix, 0) == 0 checks only that the cell starts with this text, whatever follows the
    // name.
    EXPECT_EQ(form.MSFGrid1->TextMatrix(1, 1).rfind("(日) 極洋", 0), 0u);
    EXPECT_EQ(form.MSFGrid1->TextMatrix(1, 4), "1301d.KDT");
    EXPECT_EQ(form.MSFGrid1->TextMatrix(2, 1), "(週) 9999");
    // The code column and the name column are in view.
    EXPECT_EQ(form.MSFGrid1->LeftCol(), 0);
    EXPECT_EQ(form.MSF全Grid2->LeftCol(), 0);
}

// A program folder the user may read but not write, every file in it
// read-only too: the start-up shows the lists and the files as in any other
// folder, and leaves the folder as it was.
TEST_F(MainWindowTest, AReadOnlyProgramFolderShowsTheListsAndTheDataFiles) {
    test::ReachableFolder folder;
    SetProgramFolder(folder.Path());
    test::WriteDeliveredLists(folder.Path());
    test::WriteBytes(folder.File("1301d.KDT"), "");
    const auto listing = ListFolder(folder.Path(), "*");
    // Every file, then the folder through FolderMode, loses its write bits. The listing and the
    // table's bytes are taken first so the end of the test can compare against them.
    for (const auto& name : listing) ASSERT_EQ(::chmod(folder.File(name).c_str(), 0444), 0);
    const std::string table = test::ReadBytes(folder.File("東証プライムリスト.eTBL"));
    test::FolderMode mode(folder.Path(), 0555);
    // A privileged user passes file-mode checks, so the test runs as an ordinary user. The asserts
    // below then prove the folder and files are reachable but the folder and the table are not
    // writable, before the load runs.
    test::OrdinaryUser user;
    ASSERT_TRUE(user.Held());
    ASSERT_TRUE(test::Reaches(folder.Path()));
    for (const auto& name : listing) ASSERT_TRUE(test::Reaches(folder.File(name)));
    ASSERT_FALSE(test::MayWrite(folder.Path()) || test::MayWrite(folder.File("東証プライムリスト.eTBL")));
    MDIForm1& form = Start();
    // An empty message list means the read-only state itself is never reported.
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    EXPECT_EQ(form.Combo1->currentText().toStdString(), "東証プライム");
    EXPECT_EQ(form.MSF全Grid2->TextMatrix(1, 0), "1301");
    EXPECT_EQ(form.MSF全Grid2->TextMatrix(2, 0), "6501");
    EXPECT_EQ(form.MSFGrid1->TextMatrix(1, 1).rfind("(日) 極洋", 0), 0u);
    EXPECT_EQ(form.MSFGrid1->TextMatrix(1, 2), "t 1");
    // The same listing and unchanged table bytes show that the load neither created, deleted nor
    // rewrote anything in the folder.
    EXPECT_EQ(ListFolder(folder.Path(), "*"), listing);
    EXPECT_EQ(test::ReadBytes(folder.File("東証プライムリスト.eTBL")), table);
}

TEST_F(MainWindowTest, TheListPaneStartsWithTheListChoicesAndBothGrids) {
    WriteUrlList();
    MDIForm1& form = Start();
    EXPECT_TRUE(messages->shown.empty());
    // The seven choices come in this order, and the prime-market entry, index 1, is selected at
    // start, with Option2 checked and coloured.
    ASSERT_EQ(form.Combo1->count(), 7);
    const char* choices[] = {"全銘柄", "東証プライム", "東証スタンダード", "東証グロース", "名証", "その他", "検索"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(form.Combo1->itemText(i).toStdString(), choices[i]);
    EXPECT_EQ(form.Combo1->currentText().toStdString(), "東証プライム");
    EXPECT_TRUE(form.Option2->isChecked());
    EXPECT_EQ(ForeColorOf(form.Option2), QBColor(12));
    // Both grids are shown and the data-file grid MSFGrid1 is the active one; its header texts and
    // its 3200-twip name column are the design values.
    EXPECT_EQ(form.ListLayout, kBothGrids);
    EXPECT_EQ(form.ActiveGrid, form.MSFGrid1);
    EXPECT_EQ(form.MSFGrid1->TextMatrix(0, 1), "　 マイファイル銘柄 ");
    EXPECT_EQ(form.MSFGrid1->TextMatrix(0, 4), " ファイル名");
    EXPECT_EQ(form.MSFGrid1->ColWidth(1), 3200);
    // The list pane's minimum width is its start-up width, the value a pane drag snaps back to in
    // the administrator drag test.
    EXPECT_EQ(form.ListPaneMinWidth, static_cast<float>(WidthOf(form.Picture2)));
    // isVisibleTo judges each widget relative to the form, so these hidden states hold even though
    // the form itself has not been shown.
    EXPECT_FALSE(form.HideParam->isVisibleTo(&form));
    EXPECT_FALSE(form.Picture4->isVisibleTo(&form));
    EXPECT_FALSE(form.Picture11->isVisibleTo(&form));
    EXPECT_FALSE(form.Frame26->isVisibleTo(&form));
    EXPECT_EQ(form.Picture6->x(), form.Picture5->x());
    EXPECT_EQ(form.Command2->text().toStdString(), "X");
    EXPECT_EQ(form.Command2->toolTip().toStdString(), "検索閉じる");
}

// The fill sets the row count to the files listed plus two, whatever the
// layout before it gave.
TEST_F(MainWindowTest, TheDataFileGridHasARowPerFilePlusTwo) {
    // Each case uses a fresh folder and a form built directly: 0 files give 2 rows, 5 give 7, and
    // 40 give 42. ResetProgramState runs after the files are written and before the load.
    const struct {
        int files;
        int rows;
    } cases[] = {{0, 2}, {5, 7}, {40, 42}};
    for (const auto& c : cases) {
        test::TempFolder folder;
        test::WriteDeliveredLists(folder.Path());
        SetProgramFolder(folder.Path());
        for (int i = 0; i < c.files; ++i) test::WriteBytes(folder.File(std::to_string(1001 + i) + "d.KDT"), "");
        ResetProgramState();
        MDIForm1 form;
        ASSERT_TRUE(form.MDIForm_Load());
        EXPECT_EQ(form.MSFGrid1->Rows(), c.rows) << c.files;
    }
}

// The settings file is older than its backup and the URL list is old, both of which a normal start
// acts on, and no delivered lists exist. The test holds the instance lock itself, so the load has
// to refuse before any of those steps.
TEST_F(MainWindowTest, ASecondStartEndsAtOnceWritingNothing) {
    const auto settings = SettingsLines("4.4.4", "7");
    WriteLines(dir.File("Ranvikchart.ini"), settings);
    WriteLines(dir.File("Ranvikchart.org.txt"), SettingsLines("4.4.5", "9"));
    test::WriteBytes(dir.File("MyURL.txt"), "Version=4.4.1\r\n");
    InstanceLock running;
    ASSERT_TRUE(running.Acquire(dir.Path(), ".ranvikchart.lock"));
    const std::string before = test::ReadBytes(dir.File("Ranvikchart.ini"));
    const auto listing = ListFolder(dir.Path(), "*");

    // The fixture's form member is built directly because MDIForm_Load is expected to return false
    // here.
    form = std::make_unique<MDIForm1>();
    EXPECT_FALSE(form->MDIForm_Load());
    EXPECT_TRUE(messages->shown.empty());
    // The unchanged bytes and listing show there was no restore, no URL-list deletion and no new
    // file.
    EXPECT_EQ(test::ReadBytes(dir.File("Ranvikchart.ini")), before);
    EXPECT_EQ(ListFolder(dir.Path(), "*"), listing);
    EXPECT_EQ(Program().windows.ChartWindow1, nullptr);
    // Closing the refused window writes nothing either.
    form->MDIForm_Unload();
    EXPECT_EQ(test::ReadBytes(dir.File("Ranvikchart.ini")), before);
}

// Only a version equal to the backup's, 4.4.5, keeps the file. An older one, a missing Version
// line, and 4.4.50, which merely begins with the backup's version, all cause the backup to be
// copied over the file with no message. Box 20 shows IdoSampleD1, so it reads 9 after a restore
// and 7 otherwise.
TEST_F(MainWindowTest, ASettingsFileOfAnotherVersionIsRestoredQuietly) {
    const struct {
        const char* version;
        bool restored;
    } cases[] = {{"4.4.5", false}, {"4.4.4", true}, {"", true}, {"4.4.50", true}};
    for (const auto& c : cases) {
        test::TempFolder folder;
        SetProgramFolder(folder.Path());
        ResetProgramState();
        test::WriteDeliveredLists(folder.Path());
        WriteLines(folder.File("Ranvikchart.ini"), SettingsLines(c.version, "7"));
        WriteLines(folder.File("Ranvikchart.org.txt"), SettingsLines("4.4.5", "9"));
        // Cleared for each case because the fixture's recorder outlives each form.
        messages->shown.clear();
        MDIForm1 form;
        ASSERT_TRUE(form.MDIForm_Load());
        EXPECT_TRUE(messages->shown.empty()) << c.version;
        EXPECT_EQ(form.PanelBox(20)->text().toStdString(), c.restored ? "9" : "7") << c.version;
        // A restore leaves the settings file byte for byte equal to the backup; without a restore
        // they differ, as their IdoSampleD1 values do.
        EXPECT_EQ(test::ReadBytes(folder.File("Ranvikchart.ini")) ==
                      test::ReadBytes(folder.File("Ranvikchart.org.txt")),
                  c.restored)
            << c.version;
        // A key the file lacks empties its box.
        EXPECT_EQ(form.PanelBox(44)->text().toStdString(), "") << c.version;
    }
}

// The version differs from the backup's, so a restore is tried. With no backup it shows 331 and
// reads the file unchanged, and its FixAMT of 1 checks menu item 2.
TEST_F(MainWindowTest, AMissingBackupShows331AndTheFileIsReadAsItIs) {
    WriteUrlList();
    WriteLines(dir.File("Ranvikchart.ini"), SettingsLines("4.4.4", "7", "1"));
    MDIForm1& form = Start();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"331, 復元出来ません"});
    EXPECT_EQ(form.PanelBox(20)->text().toStdString(), "7");
    EXPECT_TRUE(form.Item("mnuFuncExItem", 2).Checked());
}

// The settings file and the backup share version 4.4.5, so the start keeps the file; only the
// reset button copies the backup over it.
TEST_F(MainWindowTest, TheResetButtonRestoresTheBackupAndReloadsEveryPanelBoxOnly) {
    WriteUrlList();
    WriteLines(dir.File("Ranvikchart.ini"), SettingsLines("4.4.5", "7", "1"));
    // A backup with a value of its own for every panel key but "RSID1=",
    // and other window state and flags than the settings file.
    std::vector<std::string> backup{"Version=4.4.5", "WindowState='2  '", "FixAMT='0  '", "PrinterDate='0  '",
                                    "mnuChartExplain='1  '", "CrossKabuka='0  '"};
    // Values run from 100 in panel-key order. The counter also advances for the skipped RSID1=
    // key, so the checking loop below gives each key the same number. Each key already ends in
    // '=', so a line is the key followed by the number in quotes.
    int value = 100;
    for (const SettingKey& key : PanelSettingKeys()) {
        if (key.key != "RSID1=") backup.push_back(std::string(key.key) + "'" + std::to_string(value) + "'");
        ++value;
    }
    WriteLines(dir.File("Ranvikchart.org.txt"), backup);
    MDIForm1& form = Start();
    ASSERT_TRUE(messages->shown.empty());
    // Box 21 is edited before the reset to show that the reload overwrites the user's edits.
    form.PanelBox(21)->setText("33");
    // Items 2 to 5 follow FixAMT, PrinterDate, mnuChartExplain and CrossKabuka, which the backup
    // sets the other way. Keeping these values therefore shows that the reset reloads only panel
    // boxes.
    const bool flags[] = {true, true, false, true};  // items 2 to 5 as the settings file set them

    form.HideParam->show();  // the button is on the extended panel
    // click() goes through the button's signal connection, while the test without a backup calls
    // the slot 復元ini_Click directly.
    form.復元ini->click();

    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].text, "330, 復元完了。");
    EXPECT_EQ(messages->shown[0].title, "Ranvikチャート");
    EXPECT_EQ(messages->shown[0].icon, MessageIcon::Information);
    EXPECT_EQ(test::ReadBytes(dir.File("Ranvikchart.ini")), test::ReadBytes(dir.File("Ranvikchart.org.txt")));
    value = 100;
    for (const SettingKey& key : PanelSettingKeys()) {
        const std::string box(key.box);
        const std::string expected = key.key == "RSID1=" ? "" : std::to_string(value);
        // The box number is read from the box name after its first four characters. The RSID1= box
        // is expected empty because a key missing from the reloaded file empties its box.
        EXPECT_EQ(form.PanelBox(std::atoi(box.c_str() + 4))->text().toStdString(), expected) << key.key;
        ++value;
    }
    // The backup's WindowState of 2 is not applied, so the window state stays 0.
    EXPECT_EQ(form.WindowStateNumber(), 0);
    for (int item = 2; item <= 5; ++item) EXPECT_EQ(form.Item("mnuFuncExItem", item).Checked(), flags[item - 2]) << item;
}

TEST_F(MainWindowTest, TheResetButtonWithoutBackupShows331AndChangesNothing) {
    WriteUrlList();
    WriteLines(dir.File("Ranvikchart.ini"), SettingsLines("4.4.5", "7"));
    MDIForm1& form = Start();
    const std::string before = test::ReadBytes(dir.File("Ranvikchart.ini"));
    // This edit has to survive, since without a backup nothing is reloaded.
    form.PanelBox(21)->setText("33");
    form.復元ini_Click();
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].text, "331, 復元出来ません");
    EXPECT_EQ(messages->shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(test::ReadBytes(dir.File("Ranvikchart.ini")), before);
    EXPECT_EQ(form.PanelBox(20)->text().toStdString(), "7");
    EXPECT_EQ(form.PanelBox(21)->text().toStdString(), "33");
}

// The list's version is recorded with the dots removed, 4.4.9 becoming "449", even though the file
// is then deleted. Its address and administrator lines take no effect, so the address bar stays
// empty and AdminMode stays false.
TEST_F(MainWindowTest, AnOutdatedUrlListIsDeletedSilentlyAndGivesNoAdministratorMode) {
    test::WriteDeliveredLists(dir.Path());
    WriteLines(dir.File("MyURL.txt"), {"Version=4.4.9", "株価データ=http://quotes.example/", "管理者=KVO"});
    MDIForm1& form = Start();
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_FALSE(FileExists(dir.File("MyURL.txt")));
    EXPECT_EQ(Program().app.AdminMode, kFalse);
    EXPECT_EQ(Program().app.UrlListVersion, "449");
    EXPECT_EQ(form.Combo2->count(), 0);
}

// 4.4.100 is kept while 4.4.9 is dropped, so the versions are not ordered as plain text, where
// "100" would sort before "9". The recorded version is "44100".
TEST_F(MainWindowTest, ANewerUrlListIsKeptAndReadIntoTheAddressBar) {
    test::WriteDeliveredLists(dir.Path());
    WriteLines(dir.File("MyURL.txt"), {"Version=4.4.100", "株価データ=http://quotes.example/a", "管理者=KVO"});
    // An outdated table, which an ordinary start deletes as the next test shows, stays in
    // administrator mode.
    test::WriteListTable(dir.File("old.eTBL"), "4.4.16");
    MDIForm1& form = Start();
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_TRUE(FileExists(dir.File("MyURL.txt")));
    EXPECT_EQ(Program().app.UrlListVersion, "44100");
    EXPECT_EQ(form.Combo2->currentText().toStdString(), "http://quotes.example/a");
    // Administrator mode: its title, its debug item, and old tables kept.
    EXPECT_EQ(Program().app.AdminMode, kTrue);
    EXPECT_EQ(Program().app.AppTitle, "Ranvikチャートsup ");
    EXPECT_TRUE(form.Item("mnuFuncExItem", 7).Visible());
    EXPECT_TRUE(FileExists(dir.File("old.eTBL")));
}

// At an ordinary start, 4.4.16 tables are deleted and 4.5.0 tables stay.
TEST_F(MainWindowTest, OutdatedListTablesAreDeletedAtStart) {
    WriteUrlList();
    test::WriteListTable(dir.File("old.eTBL"), "4.4.16");
    test::WriteListTable(dir.File("new.eTBL"), "4.5.0");
    Start();
    EXPECT_FALSE(FileExists(dir.File("old.eTBL")));
    EXPECT_TRUE(FileExists(dir.File("new.eTBL")));
}

// Only the keys already in the file are written back, in their order. Boxes 20 and 21 go to
// IdoSampleD1 and IdoSampleD2, BackColorIndex to mnuColorItem, and menu items 2 and 3 to FixAMT
// and PrinterDate.
TEST_F(MainWindowTest, ShutDownRewritesTheSettingsKeysThatAreThere) {
    WriteUrlList();
    WriteLines(dir.File("Ranvikchart.ini"), SettingsLines("4.4.5", "7"));
    MDIForm1& form = Start();
    form.PanelBox(20)->setText("8");
    form.PanelBox(21)->setText("30");
    Program().commands.BackColorIndex = 3;
    form.Item("mnuFuncExItem", 2).SetChecked(true);
    form.Item("mnuFuncExItem", 3).SetChecked(false);
    // The spy counts Ended to show that closing the form runs the shut-down exactly once.
    QSignalSpy ended(&form, &MDIForm1::Ended);
    form.close();
    EXPECT_EQ(ended.count(), 1);

    // Lines end in CR LF, and none of the many panel keys missing from the file is added.
    const std::string written = FromAnsi(test::ReadBytes(dir.File("Ranvikchart.ini")));
    const std::string expected =
        "Version=4.4.5\r\nWindowState='0  '\r\nmnuColorItem='3  '\r\nFixAMT='1  '\r\nPrinterDate='0  '\r\n"
        "mnuChartExplain='0  '\r\nCrossKabuka='1  '\r\nIdoSampleD1='8  '\r\nIdoSampleD2='30 '\r\n";
    EXPECT_EQ(written, expected);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    // The last help call closes the manual during the shut-down.
    ASSERT_FALSE(help->calls.empty());
    EXPECT_EQ(help->calls.back(), (HelpCall{"close", dir.Path() + "RanvikCManual.chm", ""}));
}

// Without a settings file the shut-down has nowhere to write and creates none.
TEST_F(MainWindowTest, ShutDownWithoutSettingsFileWritesNone) {
    WriteUrlList();
    MDIForm1& form = Start();
    form.close();
    EXPECT_FALSE(FileExists(dir.File("Ranvikchart.ini")));
}

// A settings file the user may not write, or one in a program folder that
// is not the user's: the changes of this run cannot be kept, and the
// shut-down says so once, naming the file, then ends as always.
TEST_F(MainWindowTest, ShutDownTellsOnceThatASettingsFileTheUserMayNotWriteKeptNothing) {
    // Each entry in kUnwritablePlaces pairs a mode for the file with one for the folder. The
    // assert on the modes makes sure at least one of the two blocks the write for the ordinary
    // user.
    for (const auto& c : test::kUnwritablePlaces) {
        SCOPED_TRACE(c.what);
        test::TempFolder folder;
        SetProgramFolder(folder.Path());
        ResetProgramState();
        messages->shown.clear();
        help->calls.clear();
        test::WriteDeliveredLists(folder.Path());
        const std::string ini = folder.File("Ranvikchart.ini");
        WriteLines(ini, SettingsLines("4.4.5", "7"));
        const std::string before = test::ReadBytes(ini);
        ASSERT_EQ(::chmod(ini.c_str(), c.table), 0);
        test::FolderMode mode(folder.Path(), c.folder);
        {
            // The ordinary user and the form live in this inner scope, so the file and the
            // messages are checked as the runner's user after the form is gone.
            test::OrdinaryUser user;
            ASSERT_TRUE(user.Held());
            ASSERT_FALSE(test::MayWrite(ini) && test::MayWrite(folder.Path())) << "the fixture's modes";
            MDIForm1 main;
            ASSERT_TRUE(main.MDIForm_Load());
            EXPECT_EQ(main.PanelBox(20)->text().toStdString(), "7");
            // Several keys changed: still one message.
            main.PanelBox(20)->setText("8");
            main.PanelBox(21)->setText("30");
            Program().commands.BackColorIndex = 3;
            const auto listing = ListFolder(folder.Path(), "*");
            QSignalSpy ended(&main, &MDIForm1::Ended);
            main.close();
            EXPECT_EQ(ended.count(), 1);
            // The same listing shows that the failed write left no temporary file behind.
            EXPECT_EQ(ListFolder(folder.Path(), "*"), listing) << "no temporary file";
        }
        EXPECT_EQ(test::ReadBytes(ini), before);
        // Three changed values still give a single message.
        ASSERT_EQ(messages->shown.size(), 1u);
        EXPECT_EQ(messages->shown[0].text,
                  "設定ファイル Ranvikchart.ini に書き込めませんでした。\n変更した設定は保存されていません");
        EXPECT_EQ(messages->shown[0].title, "Ranvikチャート");
        EXPECT_EQ(messages->shown[0].icon, MessageIcon::Exclamation);
        // The rest of the shut-down went on.
        ASSERT_FALSE(help->calls.empty());
        EXPECT_EQ(help->calls.back(), (HelpCall{"close", folder.Path() + "RanvikCManual.chm", ""}));
    }
}

// Each case closes the form with debug item 7 unchecked or checked. Only page files inside the
// program folder are deleted, and only when the item is unchecked.
TEST_F(MainWindowTest, ShutDownDeletesThePageFilesUnlessTheDebugItemIsChecked) {
    for (bool debug : {false, true}) {
        test::TempFolder folder;
        SetProgramFolder(folder.Path());
        ResetProgramState();
        test::WriteDeliveredLists(folder.Path());
        MDIForm1 form;
        ASSERT_TRUE(form.MDIForm_Load());
        auto& d = Program().download;
        d.PageFile1 = folder.File("株HTML.htm");
        d.PageFile8 = folder.File("株HTML8.htm");
        d.PageHeadFile = folder.File("株HEAD.htm");
        d.PageFile2 = folder.File("株HTML2.htm");  // never written: skipped quietly
        // A name left pointing at the user's saved pages: never the
        // program's to delete.
        test::TempFolder saved;
        d.PageFile3 = saved.File("株HTML3.htm");
        for (const std::string* page : {&d.PageFile1, &d.PageFile3, &d.PageFile8, &d.PageHeadFile}) {
            test::WriteBytes(*page, "x");
        }
        // The item is set directly, without its click handler, so only its checked state changes.
        form.Item("mnuFuncExItem", 7).SetChecked(debug);
        form.close();
        EXPECT_TRUE(FileExists(d.PageFile3));
        EXPECT_EQ(FileExists(d.PageFile1), debug);
        EXPECT_EQ(FileExists(d.PageFile8), debug);
        EXPECT_EQ(FileExists(d.PageHeadFile), debug);
        EXPECT_TRUE(messages->shown.empty());
    }
}

// 2 and 0 are taken, while 7 and -1 leave the earlier 2 in place.
TEST_F(MainWindowTest, WindowStateNumbersOtherThanTheThreeStatesAreIgnored) {
    WriteUrlList();
    MDIForm1& form = Start();
    form.SetWindowStateNumber(2);
    EXPECT_EQ(form.WindowStateNumber(), 2);
    form.SetWindowStateNumber(7);
    form.SetWindowStateNumber(-1);
    EXPECT_EQ(form.WindowStateNumber(), 2);
    form.SetWindowStateNumber(0);
    EXPECT_EQ(form.WindowStateNumber(), 0);
}

TEST_F(MainWindowTest, TheMenuBarHoldsItsItemsInTheirDesignStates) {
    WriteUrlList();
    MDIForm1& form = Start();
    // Each row gives a menu array, an index, the caption, the visible, enabled and checked flags,
    // and the shortcut text, empty for none; indexes not listed here are not checked.
    const struct {
        const char* array;
        int index;
        const char* caption;
        bool visible, enabled, checked;
        const char* key;
    } items[] = {
        {"mnuFileItem", 0, "ﾊﾟﾗﾒﾀﾊﾞｰ表示(&M)", true, true, true, "Ctrl+Ins"},
        {"mnuFileItem", 1, "拡張ﾊﾟﾗﾒﾀﾊﾞｰ表示(&N)", true, true, false, "Shift+Ins"},
        {"mnuFileItem", 2, "ﾂｰﾙﾊﾞｰ表示(&T)", true, true, true, ""},
        {"mnuFileItem", 3, "ｱﾄﾞﾚｽ(URL)ﾊﾞｰ表示(&A)", true, true, false, "Ctrl+A"},
        {"mnuFileItem", 4, "銘柄リスト表示(&F)", true, true, true, "F9"},
        {"mnuFileItem", 5, "ｱﾄﾞﾚｽ(URL)固定(&B)", false, true, false, ""},
        {"mnuFuncExItem", 0, "比較チャートデータ抜け対策", true, false, false, ""},
        {"mnuFuncExItem", 3, "チャート印刷に日付を付ける(&P)", true, false, true, ""},
        {"mnuFuncExItem", 5, "十字線に株価表示(&C)", true, false, true, ""},
        {"mnuFuncExItem", 6, "株価データファイル名変更", false, false, false, ""},
        {"mnuFuncExItem", 7, "業績・時系列データのデバグ(&D)", false, true, false, "Shift+Ctrl+F12"},
        {"mnuGyouEnd", 1, "業績情報窓を閉じる(&K)", true, false, false, ""},
        {"mnuEnd", 1, "アプリケーション終了(&X)", true, true, false, "Ctrl+X"},
        {"mnuSelToolItem", 1, "株価データ保守 (&D)", true, true, false, "Ctrl+D"},
        {"mnuSelToolItem", 3, "株価データ収集(&F)", true, true, false, "Ctrl+F"},
        {"mnuSelToolItem", 7, "Tamelo(&M)", true, true, false, "Ctrl+M"},
        {"mnuWinItem", 0, "重ねて表示(&D)", true, true, false, ""},
        {"mnuWinItem", 3, "アイコン整列", false, true, false, ""},
        {"mnuWinItem", 4, "-", true, true, false, ""},
        {"mnuWinItem", 5, "株価データ保守(&J)", false, true, false, ""},
        {"mnuWinItem", 6, "業績情報(&K)", false, true, false, ""},
        {"mnuWinItem", 8, "ﾁｬｰﾄ表示窓追加(&C)", true, true, false, "Ctrl+C"},
        {"mnu会社Item", 0, "業績情報(&I)", true, true, false, ""},
        {"mnu会社Item", 1, "業績データ(&D)", false, true, false, ""},
        {"mnuHelpItem", 1, "説明(&H)", true, true, false, "Ctrl+H"},
        {"mnuHelpItem", 2, "プログラム情報(&P)", true, true, false, ""},
    };
    for (const auto& i : items) {
        // Exists is asserted first, so a missing index stops the test before its properties are
        // read.
        const MenuItem item = form.Item(i.array, i.index);
        ASSERT_TRUE(item.Exists()) << i.array << i.index;
        EXPECT_EQ(item.Caption(), i.caption);
        EXPECT_EQ(item.Visible(), i.visible) << i.caption;
        EXPECT_EQ(item.Enabled(), i.enabled) << i.caption;
        EXPECT_EQ(item.Checked(), i.checked) << i.caption;
        EXPECT_EQ(item.Shortcut(), i.key) << i.caption;
    }
}

// Bars 0, 2 and 3 are each toggled off and on, and the list grid has to end at its exact earlier
// height, so hiding and showing a bar give and take the same room.
TEST_F(MainWindowTest, HidingAndShowingABarGivesTheListGridItsRoomAndTakesItBack) {
    WriteUrlList();
    MDIForm1& form = Start();
    for (int item : {0, 2, 3}) {
        const int before = HeightOf(form.MSF全Grid2);
        const bool shown = form.Item("mnuFileItem", item).Checked();
        form.mnuFileItem_Click(item);
        EXPECT_EQ(form.Item("mnuFileItem", item).Checked(), !shown) << item;
        form.mnuFileItem_Click(item);
        EXPECT_EQ(form.Item("mnuFileItem", item).Checked(), shown) << item;
        EXPECT_EQ(HeightOf(form.MSF全Grid2), before) << item;
    }
    // Item 0 starts checked, so one click hides the parameter bar Picture3; item 1 shows the
    // extended panel and item 4 hides the list pane Picture2.
    form.mnuFileItem_Click(0);
    EXPECT_TRUE(form.Picture3->isHidden());
    form.mnuFileItem_Click(1);
    EXPECT_FALSE(form.HideParam->isHidden());
    form.mnuFileItem_Click(4);
    EXPECT_TRUE(form.Picture2->isHidden());
}

TEST_F(MainWindowTest, ThreePressesOfTheListSwitchCycleTheArrangementsAndComeBack) {
    WriteUrlList();
    MDIForm1& form = Start();
    // A fixed size and an explicit call to the resize handler give known positions to compare
    // after the full cycle.
    form.resize(1024, 900);
    form.MDIForm_Resize();
    QWidget* movers[] = {form.Combo1, form.Frame1, form.Frame26, form.MSF全Grid2};
    std::vector<QRect> before;
    for (QWidget* w : movers) before.push_back(w->geometry());

    // Pressing shows Picture8, and releasing hides it and moves to the next arrangement: both
    // grids, then the list grid alone, then the data-file grid alone, then both again.
    form.Picture7_MouseDown();
    EXPECT_FALSE(form.Picture8->isHidden());
    form.Picture7_MouseUp();
    EXPECT_TRUE(form.Picture8->isHidden());
    EXPECT_EQ(form.ListLayout, kListGridAlone);
    EXPECT_TRUE(form.MSFGrid1->isHidden());
    // With the data-file grid hidden, Combo1 moves to a top of 270 twips and the list grid becomes
    // the active one.
    EXPECT_EQ(TopOf(form.Combo1), 270);
    EXPECT_EQ(form.ActiveGrid, form.MSF全Grid2);

    form.Picture7_MouseUp();
    EXPECT_EQ(form.ListLayout, kFileGridAlone);
    EXPECT_TRUE(form.MSF全Grid2->isHidden());
    EXPECT_TRUE(form.Combo1->isHidden());
    // Few files: exactly 225 twips per row.
    EXPECT_EQ(HeightOf(form.MSFGrid1), form.MSFGrid1->Rows() * 225);
    EXPECT_EQ(form.ActiveGrid, form.MSFGrid1);

    form.Picture7_MouseUp();
    EXPECT_EQ(form.ListLayout, kBothGrids);
    // Back with both grids, every moved control returns to its first geometry and Frame26 is
    // hidden again.
    EXPECT_EQ(HeightOf(form.MSFGrid1), 1905);  // 1900 twips to the pixel
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(movers[i]->geometry(), before[i]) << i;
    EXPECT_FALSE(form.MSF全Grid2->isHidden());
    EXPECT_TRUE(form.Frame26->isHidden());
}

// 60 files are more than the window can show, so the grid is cut to the room left. That room is
// the form height less the bars above the pane, the grid's top and 780 twips, and less another 130
// under major version 6 or later.
TEST_F(MainWindowTest, InTheFileGridArrangementManyFilesEndAboveTheWindowBottom) {
    for (int i = 0; i < 60; ++i) test::WriteBytes(dir.File(std::to_string(2001 + i) + "d.KDT"), "");
    WriteUrlList();
    for (int os : {10, 5}) {
        SetOperatingSystemVersion(os);
        ResetProgramState();
        MDIForm1 form;
        form.resize(1024, 600);
        ASSERT_TRUE(form.MDIForm_Load());
        // Two releases go from both grids to the data-file grid alone.
        form.Picture7_MouseUp();
        form.Picture7_MouseUp();
        const int paneTop = HeightOf(form.Picture1) + HeightOf(form.Picture3);
        const int room = form.FormHeightTw() - paneTop - TopOf(form.MSFGrid1) - 780;
        // 15 twips is one pixel in this test's figures (225 per row, 1905, 2295), so the tolerance
        // allows for rounding to whole pixels.
        EXPECT_NEAR(HeightOf(form.MSFGrid1), room - (os >= 6 ? 130 : 0), 15) << os;
    }
}

// Under 5.1 the list grid is 150 twips taller and the address bar about 80 twips wider than under
// 6.1, so the margins start at major version 6.
TEST_F(MainWindowTest, TheLayoutMarginsApplyFromMajorVersionSix) {
    WriteUrlList();
    int grid[2] = {0, 0};
    int address[2] = {0, 0};
    int k = 0;
    for (double os : {6.1, 5.1}) {
        SetOperatingSystemVersion(os);
        ResetProgramState();
        MDIForm1 form;
        form.resize(1024, 768);
        ASSERT_TRUE(form.MDIForm_Load());
        form.MDIForm_Resize();
        grid[k] = HeightOf(form.MSF全Grid2);
        address[k] = WidthOf(form.Combo2);
        ++k;
    }
    EXPECT_EQ(grid[1] - grid[0], 150);
    EXPECT_NEAR(address[1] - address[0], 80, 15);
}

// At 600 pixels high, the panel's content Picture13 is taller than its viewport Picture14, so the
// scroll bar shows and the panel's width becomes 3000 twips plus the bar's width.
TEST_F(MainWindowTest, TheExtendedPanelScrollsItsContentAndClosesByItsImage) {
    WriteUrlList();
    MDIForm1& form = Start();
    form.mnuFileItem_Click(1);
    form.resize(1024, 600);
    form.MDIForm_Resize();
    ASSERT_LT(HeightOf(form.Picture14), HeightOf(form.Picture13));
    EXPECT_FALSE(form.VScroll1->isHidden());
    EXPECT_EQ(WidthOf(form.HideParam), WidthOf(form.VScroll1) + 3000);
    // Scrolling by 50 moves the content up by 50, to y = -50.
    form.VScroll1->setValue(50);
    EXPECT_EQ(form.Picture13->y(), -50);

    const QRect image = form.Image2->geometry();
    form.Image2_MouseDown();
    // 10 twips in, 20 twips smaller, to the pixel.
    EXPECT_EQ(form.Image2->geometry(), image.adjusted(1, 1, 0, 0));
    // Releasing restores the image and closes the panel, unchecking view item 1 so the menu
    // matches.
    form.Image2_MouseUp();
    EXPECT_EQ(form.Image2->geometry(), image);
    EXPECT_TRUE(form.HideParam->isHidden());
    EXPECT_FALSE(form.Item("mnuFileItem", 1).Checked());
}

// Whenever the extended panel is shown, its boxes are as usable as the
// window: disabled with it, enabled with it, whether the window was disabled
// and enabled again while the panel was hidden or shown.
TEST_F(MainWindowTest, TheShownExtendedPanelFollowsTheWindowsEnabledState) {
    WriteUrlList();
    MDIForm1& form = Start();
    QLineEdit* box = form.PanelBox(20);
    // Each round disables the window, hides and shows the panel through the menu, then forces it
    // shown, covering a panel that was hidden meanwhile and one that was shown.
    for (bool shownMeanwhile : {false, true}) {
        SCOPED_TRACE(shownMeanwhile);
        form.HideParam->setVisible(shownMeanwhile);
        form.setEnabled(false);
        form.mnuFileItem_Click(1);  // the view menu toggles the panel
        form.mnuFileItem_Click(1);
        form.HideParam->setVisible(true);
        EXPECT_FALSE(box->isEnabled());
        form.setEnabled(true);
        EXPECT_TRUE(box->isEnabled());
        box->clear();
        // Real key clicks confirm that the box accepts input once enabled, not just that it
        // reports being enabled.
        QTest::keyClicks(box, "12");
        EXPECT_EQ(box->text().toStdString(), "12");
        form.setEnabled(false);
        EXPECT_FALSE(box->isEnabled());
        // Re-enabling leaves the window usable for the next round.
        form.setEnabled(true);
    }
}

TEST_F(MainWindowTest, ThePanelHoldsEveryBoxWithItsDesignText) {
    WriteUrlList();
    MDIForm1& form = Start();
    // Boxes 20 to 80, 61 in all, exist and keep their design texts, such as 1 in box 74 and 48 in
    // box 77.
    for (int no = 20; no <= 80; ++no) EXPECT_NE(form.PanelBox(no), nullptr) << no;
    EXPECT_EQ(form.PanelBox(74)->text().toStdString(), "1");
    EXPECT_EQ(form.PanelBox(77)->text().toStdString(), "48");
    // Box 26's direct parent is a group box titled MACD.
    auto* frame = qobject_cast<QGroupBox*>(form.PanelBox(26)->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title().toStdString(), "MACD");
    // QuickBoxes holds 11 boxes keyed by number; QuickLabels is looked up by number too, here 12.
    EXPECT_EQ(form.QuickBoxes.size(), 11u);
    // No chart window has filled the bar yet: its boxes are empty.
    for (const auto& [no, box] : form.QuickBoxes) EXPECT_EQ(box->text().toStdString(), "") << no;
    EXPECT_EQ(form.QuickLabels[12]->text().toStdString(), "ﾊﾟﾗﾎﾞﾘｯｸ");
}

// Without administrator mode, neither the hover near the edge nor the drag has any effect. With
// it, a hover 60 twips inside the edge sets pointer 9, and a drag from there to width + 540 widens
// the pane by 600, the distance moved from width - 60.
TEST_F(MainWindowTest, OnlyAnAdministratorDragsTheListPaneEdge) {
    WriteUrlList();
    MDIForm1& form = Start();
    const int width = WidthOf(form.Picture2);
    form.Picture2_MouseMove(0, width - 60);
    form.Picture2_MouseMove(1, width + 600);
    EXPECT_EQ(WidthOf(form.Picture2), width);
    EXPECT_NE(MousePointerOf(form.Picture2), 9);

    Program().app.AdminMode = kTrue;
    form.Picture2_MouseMove(0, width - 60);
    EXPECT_EQ(MousePointerOf(form.Picture2), 9);
    form.Picture2_MouseMove(1, width + 540);
    EXPECT_EQ(WidthOf(form.Picture2), width + 600);
    // Past the start-up width back: it snaps to it and the drag ends.
    form.Picture2_MouseMove(1, width - 900);
    EXPECT_EQ(WidthOf(form.Picture2), width);
    EXPECT_EQ(WidthOf(form.MSFGrid1), 2295);  // 2290 twips to the pixel
    // The snap also ends the drag, leaving pointer 1 and a drag start of 0.
    EXPECT_EQ(MousePointerOf(form.Picture2), 1);
    EXPECT_EQ(form.ListPaneDragX, 0);
}

// The extra URL-list line gives administrator mode and its "sup" title. Debug item 7 adds "Debug"
// to the title and sets DebugPages, and a second click undoes both.
TEST_F(MainWindowTest, TheDebugItemChangesTheTitleAndTellsTheReaders) {
    WriteUrlList({"管理者=KVO"});
    MDIForm1& form = Start();
    form.mnuFuncExItem_Click(7);
    EXPECT_TRUE(form.Item("mnuFuncExItem", 7).Checked());
    EXPECT_EQ(Program().app.AppTitle, "RanvikチャートsupDebug ");
    EXPECT_EQ(Program().app.DebugPages, kTrue);
    form.mnuFuncExItem_Click(7);
    EXPECT_EQ(Program().app.AppTitle, "Ranvikチャートsup ");
    EXPECT_EQ(Program().app.DebugPages, kFalse);
}

// The page depends on what is shown: RanvikC5 with the start-up screen, and RanvikC8 once
// Picture11 is visible, both taken from the manual in the program folder.
TEST_F(MainWindowTest, TheHelpItemShowsThePageOfWhatIsOnScreen) {
    WriteUrlList();
    MDIForm1& form = Start();
    form.mnuHelpItem_Click(1);
    form.Picture11->show();
    form.mnuHelpItem_Click(1);
    ASSERT_EQ(help->calls.size(), 2u);
    EXPECT_EQ(help->calls[0].page, "Manual\\RanvikC5.html");
    EXPECT_EQ(help->calls[1].page, "Manual\\RanvikC8.html");
    EXPECT_EQ(help->calls[0].helpFile, dir.Path() + "RanvikCManual.chm");
}

// With no window on tab 2, pressing and releasing it leaves Label4's geometry as it was.
TEST_F(MainWindowTest, PressingAFreeTabDoesNothing) {
    WriteUrlList();
    MDIForm1& form = Start();
    const QRect tab = form.Label4->geometry();
    form.WindowTab_MouseDown(2);
    EXPECT_EQ(form.Label4->geometry(), tab);
    form.WindowTab_MouseUp(2);
    EXPECT_EQ(form.Label4->geometry(), tab);
}

}  // namespace
}  // namespace ranvik
