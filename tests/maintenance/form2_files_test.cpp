// New and deleted data files: the new-file panel, the codes it takes, the
// file it writes and shows, and the whole-file delete with its question.
#include <QLabel>
#include <QRadioButton>
#include <filesystem>

#include "chart/window/form3.h"
#include "core/main_window.h"
#include "core/program_state.h"
#include "core/window_management.h"
#include "maintenance/record_entries.h"
#include "tests/maintenance/form2_fixture.h"

namespace ranvik {
namespace {

using test::FileOf;
using test::ThreeBars;

class Form2FilesTest : public test::Form2Test {
protected:
    // Opens the panel, picks Option1 (daily, "d" names) or Option2 (weekly, "w" names), replaces
    // the box text with the code and presses Return to submit it.
    void TypeCode(const char* code, bool weekly = false) {
        window->新ファイルCMD_Click();
        (weekly ? window->Option2 : window->Option1)->setChecked(true);
        // Clearing first matters because a second press of the new-file button keeps the box text,
        // so keyClicks alone would append to it.
        window->Text2->clear();
        QTest::keyClicks(window->Text2, code);
        QTest::keyClick(window->Text2, Qt::Key_Return);
    }
    // A header-only file as created today.
    static std::string HeaderOnlyBytes() {
        // Field by field, the bytes a freshly created file must hold: a single record numbered 1
        // with this Low and the QuoteDate that the editor later shows.
        QuoteRecord h;
        h.RecordNo = 1;
        h.Low = 200000000.0f;
        h.QuoteDate = "05/10/24";
        return h.Encode();
    }
    // Searches column 4 of the chart form's grid from row 1 and returns the first row whose cell
    // equals name, or -1 when none does, which is why callers assert the row is above zero.
    int Row(const std::string& name) {
        for (int row = 1; row < form->MSFGrid1->Rows(); ++row)
            if (form->MSFGrid1->TextMatrix(row, 4) == name) return row;
        return -1;
    }
};

// Accepted means exactly four ASCII digits, not all zero; short, long, signed, decimal, exponent,
// blank-led, empty and full-width entries all fail.
TEST(NewFileCode, FourAsciiDigitsNotAllZero) {
    const struct {
        const char* entry;
        bool accepted;
    } cases[] = {
        {"1234", true}, {"0001", true}, {"9999", true},  {"0000", false}, {"123", false},
        {"12a4", false}, {"12345", false}, {"1.50", false}, {"1e03", false}, {"+123", false},
        {" 123", false}, {"", false},     {"１２３４", false},
    };
    // Streaming the entry names the failing case in the output.
    for (const auto& c : cases) EXPECT_EQ(IsNewFileCode(c.entry), c.accepted) << c.entry;
}

TEST_F(Form2FilesTest, TheNewFileButtonOpensThePanelOverAnEmptiedGrid) {
    Load(FileOf(ThreeBars()));
    window->新ファイルCMD_Click();
    // State 4 is the same one the refused-code and existing-name tests leave the window in while
    // the panel stays open.
    EXPECT_EQ(window->OperationState, 4);
    EXPECT_FALSE(window->Frame4->isHidden());
    // The loaded file is let go, but OriginalFilePath still holds it, and that is what lets reset
    // show it again at the end of this test.
    EXPECT_TRUE(window->DataFilePath.empty());
    EXPECT_EQ(window->OriginalFilePath, Path());
    EXPECT_EQ(Cell(1, 1), "");
    EXPECT_TRUE(window->新ファイルCMD->isEnabled());
    // While the panel is open only the new-file button is enabled.
    for (QPushButton* b : {window->表示CMD, window->追加CMD, window->修正CMD, window->削除CMD, window->銘柄削除CMD}) {
        EXPECT_FALSE(b->isEnabled());
    }
    // A second press only gives the box the focus.
    window->Text2->setText("12");
    // The box keeping "12" proves the second press neither clears nor reopens anything.
    window->新ファイルCMD_Click();
    EXPECT_EQ(window->Text2->text(), "12");
    // Reset: the earlier file again.
    window->リセットCMD_Click();
    EXPECT_EQ(window->OperationState, 0);
    EXPECT_TRUE(window->Frame4->isHidden());
    EXPECT_EQ(Cell(3, 1), "05/07/24");
}

TEST_F(Form2FilesTest, ACodeCreatesAHeaderOnlyFileShowsItListsItAndStartsItsFirstRow) {
    Load(FileOf(ThreeBars()));
    const struct {
        const char* code;
        bool weekly;
        const char* name;
    } cases[] = {{"1234", false, "1234d.KDT"}, {"5678", true, "5678w.KDT"}};
    for (const auto& c : cases) {
        TypeCode(c.code, c.weekly);
        // A byte comparison with HeaderOnlyBytes shows that the new file holds the header record
        // and nothing more.
        EXPECT_EQ(Bytes(c.name), HeaderOnlyBytes()) << c.name;
        EXPECT_TRUE(window->Frame4->isHidden());
        EXPECT_EQ(window->DataFilePath, Path(c.name));
        // State 91 with the editor open on grid row 1 means the first data row of the new file is
        // being entered.
        EXPECT_EQ(window->OperationState, 91);
        EXPECT_FALSE(Editor().isHidden());
        EXPECT_EQ(Editor().text().toStdString(), "05/10/24");
        EXPECT_EQ(Grid().Row(), 1);
        // This is the fixture's Row helper over the chart form's grid, not the editing grid's
        // current row checked just above.
        const int row = Row(c.name);
        ASSERT_GT(row, 0) << c.name;
        EXPECT_EQ(form->MSFGrid1->Row(), row);
        EXPECT_EQ(window->Label1->text().toStdString(), window->DisplayName);
        // Neither code gives any unit text.
        EXPECT_EQ(Program().selection.CurrentUnitText, "");
        EXPECT_EQ(BackColorOf(window->新ファイルCMD), RGB(220, 220, 220));
        // Resetting with the first row still open removes the created file, so each case starts
        // without either file present.
        window->リセットCMD_Click();  // the abandoned first row takes the file away again
        EXPECT_FALSE(FileExists(Path(c.name)));
    }
    EXPECT_EQ(Beeps(), 0);
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(Form2FilesTest, ANewFileAmongManyIsListedWithItsNameAndUnitAndMadeCurrent) {
    // More files than the twelve rows the grid is given at least.
    for (int k = 0; k < 15; ++k) Write(FileOf(ThreeBars()), std::to_string(2000 + k) + "d.KDT");
    Load(FileOf(ThreeBars()));
    TypeCode("6501");
    const int row = Row("6501d.KDT");
    ASSERT_GT(row, 0);
    EXPECT_EQ(form->MSFGrid1->Row(), row);
    // Name and unit come from the stock list for code 6501; Label1 joins them with no blank
    // between.
    EXPECT_EQ(window->DisplayName, "(日) 日立製作所");
    EXPECT_EQ(Program().selection.CurrentUnitText, "(100株)");
    EXPECT_EQ(window->Label1->text().toStdString(), "(日) 日立製作所(100株)");
    EXPECT_EQ(window->OperationState, 91);
}

TEST_F(Form2FilesTest, RefusedCodesBeepAndLeaveThePanelOpenWithTheText) {
    Load(FileOf(ThreeBars()));
    // One beep per refused code, with no message box.
    for (const char* code : {"0000", "123", "12a4", "12345", "1.50", "1e03", "+123"}) {
        const int before = Beeps();
        TypeCode(code);
        EXPECT_EQ(Beeps(), before + 1) << code;
        EXPECT_EQ(window->OperationState, 4) << code;
        EXPECT_FALSE(window->Frame4->isHidden());
        // The refused text stays in the box so it can be corrected.
        EXPECT_EQ(window->Text2->text().toStdString(), code);
    }
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(Form2FilesTest, AnExistingNameGives205AndLeavesTheFileUntouched) {
    Load(FileOf(ThreeBars()));
    // The loaded file is 1301d.KDT, so a daily 1301 collides with it.
    TypeCode("1301");
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].text, "205, 既に同じファイル名があります。");
    EXPECT_EQ(messages->shown[0].title, "株価データ保守");
    // The existing file is unchanged, and the panel stays open with no file chosen.
    EXPECT_EQ(Bytes(), test::BytesOf(FileOf(ThreeBars())));
    EXPECT_EQ(window->OperationState, 4);
    EXPECT_FALSE(window->Frame4->isHidden());
    EXPECT_TRUE(window->DataFilePath.empty());
}

TEST_F(Form2FilesTest, AFileThatCannotBeCreatedIsReportedAndTheEarlierFileShownAgain) {
    Load(FileOf(ThreeBars()));
    // A folder under the new name: no file is listed there, none can be made.
    std::filesystem::create_directory(Path("1234d.KDT"));
    TypeCode("1234");
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].text, "株価データファイル 1234d.KDT を作成できませんでした");
    EXPECT_EQ(messages->shown[0].title, "株価データ保守");
    // After the failure the window is back at state 0 with the earlier file, just as after a
    // reset.
    EXPECT_EQ(window->OperationState, 0);
    EXPECT_TRUE(window->Frame4->isHidden());
    EXPECT_EQ(window->DataFilePath, Path());
    EXPECT_EQ(Cell(3, 1), "05/07/24");
    // The blocking folder is left where it is.
    EXPECT_TRUE(std::filesystem::is_directory(Path("1234d.KDT")));
    EXPECT_EQ(Bytes(), test::BytesOf(FileOf(ThreeBars())));
}

TEST_F(Form2FilesTest, TheFileDeleteAsksAndOnYesDeletesTheFileAndReportsIt) {
    Load(FileOf(ThreeBars()));
    // A second file, so the list is not left empty once the first is deleted.
    Write(FileOf(ThreeBars()), "6501d.KDT");
    // The listed name is the table's, padded with blanks to its field.
    const std::string name = "(日) 極洋 ";

    // On No nothing changes: the file remains, the state returns to 0 and ChartCommand stays 0, so
    // no chart window is told anything.
    messages->QueueAnswer(MessageAnswer::No);
    window->銘柄削除CMD_Click();
    ASSERT_EQ(messages->shown.size(), 1u);
    // The question holds the period mark and the listed name, and ends in two full-width blanks.
    EXPECT_EQ(messages->shown[0].text, "201, <" + name + ">を削除してよろしいですか　　");
    EXPECT_EQ(messages->shown[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(messages->shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(Bytes(), test::BytesOf(FileOf(ThreeBars())));
    EXPECT_EQ(window->OperationState, 0);
    EXPECT_EQ(BackColorOf(window->銘柄削除CMD), RGB(220, 220, 220));
    EXPECT_EQ(Program().commands.ChartCommand, 0);

    // On Yes only the loaded file goes; chart windows are told through ChartCommand 98 with
    // RemovedDataFile, and its grid row is dropped.
    messages->QueueAnswer(MessageAnswer::Yes);
    window->銘柄削除CMD_Click();
    EXPECT_FALSE(FileExists(Path()));
    EXPECT_TRUE(FileExists(Path("6501d.KDT")));
    EXPECT_EQ(Program().commands.ChartCommand, 98);
    EXPECT_EQ(Program().commands.RemovedDataFile, Path());
    EXPECT_TRUE(window->DataFilePath.empty());
    EXPECT_EQ(Row("1301d.KDT"), -1);
    // The caption reuses the question's name with " deleted" appended.
    EXPECT_EQ(window->Label1->text().toStdString(), name + " deleted");
    EXPECT_EQ(ForeColorOf(window->Label1), QBColor(12));
    EXPECT_EQ(window->OperationState, 0);
    EXPECT_TRUE(window->新ファイルCMD->isEnabled());
    for (QPushButton* b : {window->銘柄削除CMD, window->追加CMD, window->修正CMD, window->削除CMD})
        EXPECT_FALSE(b->isEnabled());
    // Nothing is left to delete.
    window->銘柄削除CMD_Click();
    EXPECT_EQ(messages->shown.size(), 2u);
}

TEST_F(Form2FilesTest, TheDeleteButtonAsksWithTheListedNameCutAfterItsFirstBlankFromTheFifthCharacter) {
    // Names of every width: the period mark "(日) " alone is four characters
    // but six bytes, so the cut is counted in characters.
    const std::string table = test::ListRecord(5, "", "4.4.24") + test::ListRecord(0, "1301", "極洋", 't', 1, 100) +
                              test::ListRecord(0, "1332", "日本 水産", 't', 1, 100) +
                              test::ListRecord(0, "1333", " 極洋", 't', 1, 100) +
                              test::ListRecord(0, "7203", "TOYOTA MOTOR", 't', 1, 100);
    // The stock list table the listed names are looked up in; its first record is a heading row
    // with an empty code.
    test::WriteBytes(Path("全銘柄リスト.eTBL"), table);
    const struct {
        const char* file;
        std::string question;
    } cases[] = {
        {"1301d.KDT", "(日) 極洋 "},      // the blank the field's padding begins with
        {"1332w.KDT", "(週) 日本 "},      // a blank inside the name
        {"1333d.KDT", "(日)  "},          // a blank that is the fifth character itself
        {"7203d.KDT", "(日) TOYOTA "},    // a name of one-byte letters
        {"1234d.KDT", "(日) 1234"},       // not in the table: no blank from the fifth on
    };
    for (const auto& c : cases) {
        // Loading under each file name makes that file current before the button is clicked.
        Load(FileOf(ThreeBars()), c.file);
        ASSERT_EQ(window->DataFilePath, Path(c.file)) << c.file;
        // Cleared so that each case checks exactly one question.
        messages->shown.clear();
        messages->QueueAnswer(MessageAnswer::No);
        // A real mouse click, so the button's connection to its handler is exercised as well.
        QTest::mouseClick(window->銘柄削除CMD, Qt::LeftButton);
        ASSERT_EQ(messages->shown.size(), 1u) << c.file;
        EXPECT_EQ(messages->shown[0].text, "201, <" + c.question + ">を削除してよろしいですか　　") << c.file;
        EXPECT_EQ(messages->shown[0].title, "株価データ保守");
        // Answering No leaves each file byte for byte.
        EXPECT_EQ(Bytes(c.file), test::BytesOf(FileOf(ThreeBars()))) << c.file;
    }
    // On Yes the caption line reports the same name.
    messages->QueueAnswer(MessageAnswer::Yes);
    // The file still loaded after the loop, 1234d.KDT, is the one deleted.
    QTest::mouseClick(window->銘柄削除CMD, Qt::LeftButton);
    EXPECT_FALSE(FileExists(Path("1234d.KDT")));
    EXPECT_EQ(window->Label1->text().toStdString(), "(日) 1234 deleted");
}

// Adds three chart windows next to the maintenance window, so that a delete can be checked against
// what each chart shows.
class Form2DeleteWithChartsTest : public Form2FilesTest {
protected:
    // Calls MainWindowTest's SetUp directly rather than the parent's, and installs both window
    // makers before Start so that the windows can be created.
    void SetUp() override {
        test::MainWindowTest::SetUp();
        InstallChartWindowMaker();
        InstallMaintenanceWindowMaker();
        WriteUrlList();
        Start();
        // Two runs of window-menu item 8, after which chart window 3 must exist; Open runs only
        // once the chart windows are there.
        RunWindowMenu(8);
        RunWindowMenu(8);
        ASSERT_NE(Program().windows.ChartWindow3, nullptr);
        Open();
    }
    // Assumes window no is a Form3.
    Form3& Chart(int no) { return *dynamic_cast<Form3*>(Program().windows.ChartWindow(no)); }
    // A window that has drawn `name`, or its split-corrected copy.
    void Shows(int no, const std::string& name, bool throughCopy = false) {
        // Marks a window as showing name: ChartShown 1 and DataFileName set; with throughCopy, for
        // example window 2 with "1301d.KDT", DataFileName becomes Path("Hosei2d.KDT") and
        // CorrectedSourceName "1301d.KDT".
        ChartWindowState& f = Chart(no).Fields();
        f.ChartShown = 1;
        // Both corrected names are cleared so that an earlier case's copy does not linger.
        f.CorrectedFileName.clear();
        f.CorrectedSourceName.clear();
        f.DataFileName = Path(name);
        if (throughCopy) {
            f.CorrectedFileName = std::string("Hosei").append(std::to_string(no)).append("d.KDT");
            f.CorrectedSourceName = name;
            f.DataFileName = Path(f.CorrectedFileName);
        }
        // Stopping the blink gives a known start, because a window that drops the file is later
        // expected to be blinking.
        Chart(no).StopBlink();
    }
};

TEST_F(Form2DeleteWithChartsTest, EveryChartWindowIsToldAndOnlyThoseShowingTheFileDropIt) {
    const struct {
        const char* name;
        const char* shows;  // the file window 2 shows
        bool throughCopy;
        std::int16_t printing;
        bool drops;
    } cases[] = {
        {"the file itself", "1301d.KDT", false, 0, true},
        {"its corrected copy", "1301d.KDT", true, 0, true},
        {"another file", "6501d.KDT", false, 0, false},
        {"another file's copy", "6501d.KDT", true, 0, false},
        {"the file while printing", "1301d.KDT", false, kTrue, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load(FileOf(ThreeBars()));
        Write(FileOf(ThreeBars()), "6501d.KDT");
        // Window 1 always shows the file and window 3 always another; only window 2 varies from
        // case to case.
        Shows(1, "1301d.KDT");
        Shows(2, c.shows, c.throughCopy);
        Shows(3, "6501d.KDT");
        // In the printing case window 2 keeps the file even though it shows it.
        Chart(2).Fields().PrintingNow = c.printing;
        messages->QueueAnswer(MessageAnswer::Yes);
        window->銘柄削除CMD_Click();
        EXPECT_FALSE(FileExists(Path()));
        // Window 1 showed the file, window 3 another one.
        EXPECT_TRUE(Chart(1).Fields().DataFileName.empty());
        EXPECT_EQ(Chart(1).Fields().ChartShown, 0);
        EXPECT_TRUE(Chart(1).BlinkRunning());
        EXPECT_EQ(Chart(3).Fields().DataFileName, Path("6501d.KDT"));
        EXPECT_EQ(Chart(3).Fields().ChartShown, 1);
        EXPECT_FALSE(Chart(3).BlinkRunning());
        EXPECT_EQ(Chart(2).Fields().DataFileName.empty(), c.drops);
        EXPECT_EQ(Chart(2).Fields().ChartShown, c.drops ? 0 : 1);
        EXPECT_EQ(Chart(2).BlinkRunning(), c.drops);
        // After the delete, CommCheck is 0 in all three windows.
        for (int no = 1; no <= 3; ++no) EXPECT_EQ(Chart(no).CommCheck.Value(), 0) << no;
        // Cleared so that printing does not carry over into the next case.
        Chart(2).Fields().PrintingNow = 0;
    }
}

TEST_F(Form2DeleteWithChartsTest, AFileThatCannotBeDeletedIsReportedAndStaysShown) {
    Load(FileOf(ThreeBars()));
    Shows(1, "1301d.KDT");
    // The file has given way to a folder that is not empty: nothing removes it.
    DeleteFile(Path());
    std::filesystem::create_directory(Path());
    test::WriteBytes(Path() + "/inside", "x");
    messages->QueueAnswer(MessageAnswer::Yes);
    window->銘柄削除CMD_Click();
    // Two messages: the Yes question, then the report that the delete failed.
    ASSERT_EQ(messages->shown.size(), 2u);
    EXPECT_EQ(messages->shown[1].text, "株価データファイル 1301d.KDT を削除できませんでした");
    EXPECT_EQ(messages->shown[1].title, "株価データ保守");
    EXPECT_EQ(window->OperationState, 0);
    EXPECT_EQ(window->DataFilePath, Path());
    // The failed delete tells no chart window, so window 1 keeps the file and does not blink.
    EXPECT_EQ(Program().commands.ChartCommand, 0);
    EXPECT_EQ(Chart(1).Fields().DataFileName, Path());
    EXPECT_FALSE(Chart(1).BlinkRunning());
    EXPECT_EQ(window->Label1->text().toStdString().find(" deleted"), std::string::npos);
}

TEST_F(Form2DeleteWithChartsTest, AnsweringNoLeavesEveryChartWindowAsItWas) {
    Load(FileOf(ThreeBars()));
    Shows(1, "1301d.KDT");
    messages->QueueAnswer(MessageAnswer::No);
    window->銘柄削除CMD_Click();
    EXPECT_TRUE(FileExists(Path()));
    EXPECT_EQ(Chart(1).Fields().DataFileName, Path());
    EXPECT_FALSE(Chart(1).BlinkRunning());
}

// Answers every question and notes the window's state while it is open.
class StateNotingMessages : public MessageService {
public:
    StateNotingMessages(const Form2& window, MessageAnswer answer) : window_(window), answer_(answer) {}
    // Records OperationState while the message is open, then returns the fixed answer.
    MessageAnswer Show(const ShownMessage&) override {
        states.push_back(window_.OperationState);
        return answer_;
    }
    // Beeps are ignored.
    void Beep() override {}
    std::vector<int> states;

private:
    const Form2& window_;
    MessageAnswer answer_;
};

TEST_F(Form2FilesTest, TheWindowIsInTheDeleteStateWhileTheQuestionIsOpen) {
    for (MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        Load(FileOf(ThreeBars()));
        // Installed only around the click; the previous service is put back so the fixture's own
        // message checks keep working.
        auto noting = std::make_unique<StateNotingMessages>(*window, answer);
        StateNotingMessages* seen = noting.get();
        std::unique_ptr<MessageService> previous = InstallMessageService(std::move(noting));
        window->銘柄削除CMD_Click();
        // The window is in state 3 while the question is open for both answers, then back at 0
        // afterwards.
        EXPECT_EQ(seen->states, std::vector<int>{3});
        InstallMessageService(std::move(previous));
        EXPECT_EQ(window->OperationState, 0);
        EXPECT_EQ(FileExists(Path()), answer == MessageAnswer::No);
    }
}

TEST_F(Form2FilesTest, TheFileDeleteWorksOnlyWhenIdle) {
    Load(FileOf(ThreeBars()));
    // Starting a change takes the window out of idle, so the delete neither asks nor removes
    // anything.
    window->修正CMD_Click();
    window->銘柄削除CMD_Click();
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_TRUE(FileExists(Path()));
}

}  // namespace
}  // namespace ranvik
