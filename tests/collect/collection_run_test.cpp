/*
 * Drives the collection panel's update-and-create button against the local HTTP server and checks
 * what each run leaves behind: the requests made, the page files, the data-file records, the
 * report box, the messages shown and the window's idle state. The fixed clock sets the end date in
 * every requested address and the end time the panel records. Each test presses the button and
 * then asserts at once, so a run has finished by the time the press returns. Failures are taken
 * case by case, with a message service that notes how the window looked when each message came.
 */
#include <QLineEdit>

#include "platform/ui/pointers.h"

#include "tests/collect/collection_fixture.h"
#include "platform/ui/form_enabled.h"

namespace ranvik {
namespace {

using namespace std::chrono_literals;

// The daily run's page address for 1301: "to" is the fixed clock's day, and Targets appends page
// numbers 1 to 8.
const std::string kDaily1301 = "/yahoo/quote/1301.t/history?from=20230725&to=20240520&timeFrame=d&page=";
// The weekly run's page address for 6501, which reaches further back than the daily one.
const std::string kWeekly6501 = "/yahoo/quote/6501.t/history?from=20200720&to=20240520&timeFrame=w&page=";

class CollectionRunTest : public test::CollectionTest {
protected:
    // Fixed at 2024/05/20 17:00:00, the value CollectEndTime shows and the "to" date of the
    // request addresses.
    test::FixedClock clock{Date{2024, 5, 20}, 17, 0, 0};
};

// Only page 1 is served with rows; the test's own assertions show pages 2 to 8 falling to the bare
// path's entry, which serves a table with no rows.
TEST_F(CollectionRunTest, AnUpdateFetchesEightDailyPagesIntoThePageFilesAndStoresTheirRows) {
    // An existing daily data file makes this press an update rather than a creation.
    CreateDataFile(dir.File("1301d.KDT"));
    server.Page("/yahoo/quote/1301.t/history", test::HistoryPage({}));
    server.Page(kDaily1301 + "1", test::HistoryPage({"2024/5/20", "2024/5/17"}));
    // The address carries 9999.T; the requests show it replaced by the target's code and the ".t"
    // market.
    StartAt("/yahoo/quote/9999.T/history?");
    // An old page file of a longer run goes before the new pages come.
    Program().download.PageFile8 = dir.File("株HTML8.htm");
    // Filled with other bytes so the check on PageFile8 proves this run overwrote it.
    test::WriteBytes(dir.File("株HTML8.htm"), "old");

    // The stock picked in the data-file grid, then the collect button.
    form->MSFGrid1->SetRow(1);
    // A press on row 1 of the data-file grid sets the target, as the following assertion confirms.
    emit form->MSFGrid1->MouseDown(1, 0, 100.0, 300.0);
    ASSERT_EQ(form->CollectCode, "1301");
    std::vector<int> states;
    bool enabledDuring = false, busyLook = true, blinking = true, barShown = true;
    // Samples the window at each transfer state change, so the flags hold only if the condition
    // was true at every change.
    QObject::connect(panel->Inet1, &InternetTransfer::StateChanged, [&](int s) {
        states.push_back(s);
        enabledDuring |= FormEnabled(*form);
        busyLook &= MousePointerOf(form.get()) == 11;
        blinking &= panel->Timer1->isActive();
        barShown &= !panel->Picture12->isHidden();
    });
    // Returns only after all eight pages are fetched and stored.
    panel->更新作成_MouseUp(1, 1);
    // While pages are requested the window takes no input and says so.
    EXPECT_FALSE(enabledDuring);
    EXPECT_TRUE(busyLook);
    EXPECT_TRUE(blinking);
    EXPECT_TRUE(barShown);

    EXPECT_EQ(server.Requests(), Targets(kDaily1301, 1, 8));
    EXPECT_TRUE(messages->shown.empty()) << (messages->shown.empty() ? "" : messages->shown[0].text);
    EXPECT_EQ(Program().collection.NetFailed, 0);
    EXPECT_EQ(Program().collection.InetState, 10);
    // 48 changes over eight pages comes to six per page.
    EXPECT_EQ(states.size(), 48u);
    // Each page as it came, followed by CR LF.
    const auto& d = Program().download;
    EXPECT_EQ(d.PageFile1, dir.File("株HTML.htm"));
    EXPECT_EQ(d.PageFile8, dir.File("株HTML8.htm"));
    EXPECT_EQ(test::ReadBytes(d.PageFile1), test::HistoryPage({"2024/5/20", "2024/5/17"}) + "\r\n");
    EXPECT_EQ(test::ReadBytes(d.PageFile8), test::HistoryPage({}) + "\r\n");
    // Record 1's RecordNo is the last record used: 3 means two dated rows, in records 2 and 3.
    EXPECT_EQ(test::ReadRecord(dir.File("1301d.KDT"), 1).RecordNo, 3);
    // The newest date is in the last record, so rows are stored oldest first.
    EXPECT_EQ(test::ReadRecord(dir.File("1301d.KDT"), 3).QuoteDate, "05/20/24");
    std::string log = Program().collection.UpdateLog;
    // The report box has no CRs, so the log is compared with them removed.
    std::erase(log, '\r');
    EXPECT_EQ(Report(), log);
    EXPECT_NE(Report().find("以上を更新しました"), std::string::npos);
    EXPECT_EQ(panel->CollectEndTime, "2024/05/20 17:00:00");
    EXPECT_EQ(form->CollectCode, "");  // a new target must be picked
    EXPECT_EQ(form->MSFGrid1->CellBackColorAt(1, 1), RGB(120, 120, 255));
    ExpectIdle("update");
}

// A creation, since no data file for 6501 exists: the weekly history pages are taken first, then
// the margin pages under the same code.
TEST_F(CollectionRunTest, ANewWeeklyStockAboveFiveHundredIsFilledAndGetsItsMarginBalancesInASecondRun) {
    server.Page("/yahoo/quote/6501.t/history", test::HistoryPage({}));
    server.Page(kWeekly6501 + "1", test::HistoryPage({"2024/5/17", "2024/5/10"}));
    server.Page("/yahoo/quote/6501.t/margin", test::HistoryPage({}));
    server.Page("/yahoo/quote/6501.t/margin?page=1", test::MarginPage("2024/5/17", "1,000", "2,000"));
    StartAt("/yahoo/quote/9999.T/history?");
    form->Option2->click();
    panel->Option4->click();
    Target("6501", ".t", false, false);
    panel->更新作成_MouseUp(1, 1);

    // Eight history pages, then eight margin pages; only margin page 1 has a row, and the others
    // fall to the bare margin entry's empty table.
    std::vector<std::string> expected = Targets(kWeekly6501, 1, 8);
    for (const std::string& t : Targets("/yahoo/quote/6501.t/margin?page=", 1, 8)) expected.push_back(t);
    EXPECT_EQ(server.Requests(), expected);
    EXPECT_TRUE(messages->shown.empty()) << (messages->shown.empty() ? "" : messages->shown[0].text);
    const std::string file = dir.File("6501w.KDT");
    ASSERT_TRUE(FileExists(file));
    EXPECT_EQ(test::ReadRecord(file, 1).RecordNo, 3);
    EXPECT_EQ(test::ReadRecord(file, 3).QuoteDate, "05/17/24");
    // The margin cells "1,000" and "2,000" land as numbers on the record of the same date,
    // 05/17/24.
    EXPECT_EQ(test::ReadRecord(file, 3).SellBalance, 1000.0f);
    EXPECT_EQ(test::ReadRecord(file, 3).BuyBalance, 2000.0f);
    EXPECT_EQ(Report(), "作成完了");
    // After a creation the address bar is left on the margin form of the address.
    EXPECT_EQ(form->CollectUrl, server.Base() + "/yahoo/quote/9999.T/margin?");
    // The new file is listed.
    bool listed = false;
    for (int r = 1; r < form->MSFGrid1->Rows(); ++r) listed |= form->MSFGrid1->TextMatrix(r, 4) == "6501w.KDT";
    EXPECT_TRUE(listed);
    ExpectIdle("new stock");

    // The next press starts from the history address again; the file exists.
    server.ClearRequests();
    Target("6501", ".t", false, false);
    panel->更新作成_MouseUp(1, 1);
    EXPECT_EQ(form->CollectUrl, server.Base() + "/yahoo/quote/9999.T/history?");
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"107, 既に同じファイル名があります。"});
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(test::ReadRecord(file, 1).RecordNo, 3);
    EXPECT_EQ(form->CollectFilePath, "");
    ExpectIdle("107");
}

// Records each message as the recording service does, with whether the
// main window behind it took input and which pointer it showed.
class BusyNotingMessages : public MessageService {
public:
    // Both references are borrowed; the window and the recording service must outlive this object.
    BusyNotingMessages(const MDIForm1& window, MessageService& recorder) : window_(window), recorder_(recorder) {}
    MessageAnswer Show(const ShownMessage& message) override {
        // Notes whether the window took input and which pointer it showed, then hands the message
        // to the recorder.
        behind.emplace_back(FormEnabled(window_), MousePointerOf(&window_));
        return recorder_.Show(message);
    }
    void Beep() override { recorder_.Beep(); }
    std::vector<std::pair<bool, int>> behind;

private:
    const MDIForm1& window_;
    MessageService& recorder_;
};

// Each case is a creation for a stock without a data file, so every failure path must delete the
// file the run made and clear CollectFilePath.
TEST_F(CollectionRunTest, EveryFailureOfANewStockDeletesTheFileItMadeAndLeavesTheWindowUsable) {
    const int closed = test::ClosedPort();
    // `busy`: the download's own messages come while the window is still
    // disabled; the driver's after the download come with it usable again.
    const struct {
        const char* name;
        std::string address;  // path on the server, or a whole address
        std::string code;
        std::vector<std::string> messages;
        // How many requests reached the server before the run stopped.
        std::size_t requests;
        const char* report;
        // True when the message comes from the download while the window is still disabled with
        // pointer 11; false when it comes afterwards, with the window enabled and pointer 0.
        bool busy;
    } cases[] = {
        {"404 on page 3", "/yahoo/quote/9999.T/history?", "1301",
         {"103, インターネットのアクセスに失敗しました\r\nホームページアドレス(URL)又はモデムの電源などを確認して下さい"},
         3, nullptr, true},
        {"server error", "/broken/yahoo/quote/9999.T/history?", "1301",
         {"103, インターネットのアクセスに失敗しました\r\nホームページアドレス(URL)又はモデムの電源などを確認して下さい"},
         1, nullptr, true},
        {"refused", "http://127.0.0.1:" + std::to_string(closed) + "/yahoo/quote/9999.T/history?", "1301",
         {"104, インターネット異常。再試行して下さい"}, 0, nullptr, true},
        {"time-out", "/slow/yahoo/quote/9999.T/history?", "1301", {"104, インターネット異常。再試行して下さい"}, 1,
         nullptr, true},
        {"cut", "/cut/yahoo/quote/9999.T/history?", "1301", {"104, インターネット異常。再試行して下さい"}, 1, nullptr,
         true},
        {"no known site", "/other/quote/9999.T/history?", "1301", {"102, 指定したアドレスではデータ収集出来ません。"},
         0, nullptr, true},
        {"kind 3", "/nikke/quote/9999.T/history?", "1301", {"102, 指定したアドレスではデータ収集出来ません。"}, 0,
         nullptr, true},
        {"no quote segment", "/yahoo/stocks/history?", "1301", {"102, 指定したアドレスではデータ収集出来ません。"}, 0,
         nullptr, true},
        {"code below 100 without its line", "/yahoo/quote/9999.T/history?", "0010",
         {"307, 銘柄コードの定義が有りません　"}, 0, nullptr, true},
        {"pages without rows", "/empty/yahoo/quote/9999.T/history?", "1301", {"106, データ無し。   "}, 8,
         "作成失敗", false},
        {"kind 4 has no reader", "/kabuc/quote/chart", "1301", {"106, データ無し。   "}, 1, "作成失敗", false},
    };
    // Anything not registered gets an empty table; this is what the "/empty" and "/kabuc" cases
    // receive.
    server.Fallback(test::HistoryPage({}));
    server.Page("/yahoo/quote/1301.t/history", test::HistoryPage({"2024/5/17"}));
    // Page 1 and page 2 have their own entries, so the 404 on the bare path hits page 3 first,
    // giving three requests.
    server.Status("/yahoo/quote/1301.t/history", 404);
    server.Page(kDaily1301 + "1", test::HistoryPage({"2024/5/20"}));
    server.Page(kDaily1301 + "2", test::HistoryPage({"2024/5/17"}));
    server.Status("/broken/yahoo/quote/1301.t/history", 500);
    // 4000 ms is longer than the 1500 ms default timeouts set in the fixture's SetUp, so this page
    // times out.
    server.Slow("/slow/yahoo/quote/1301.t/history", 4000ms, "late");
    // The connection is cut after a partial body, which yields the same 104 as a time-out.
    server.Cut("/cut/yahoo/quote/1301.t/history", "<html>", 5000);
    StartAt("/yahoo/quote/9999.T/history?");
    form->Option1->click();
    panel->Option4->click();
    auto noting = std::make_unique<BusyNotingMessages>(*form, *messages);
    BusyNotingMessages* seen = noting.get();
    // The returned previous service is put back at the end of the test.
    std::unique_ptr<MessageService> recorder = InstallMessageService(std::move(noting));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages->shown.clear();
        seen->behind.clear();
        server.ClearRequests();
        // Refilled for each case, so the 404 case can show that a failed page does not replace the
        // file left by an earlier run.
        test::WriteBytes(dir.File("株HTML3.htm"), "page 3 of the run before");
        // Whole addresses starting with "http" are used as given; paths are put under the server's
        // base.
        form->Combo2->setEditText(QString::fromStdString(c.address.rfind("http", 0) == 0 ? c.address
                                                                                          : server.Base() + c.address));
        Target(c.code, ".t", false, true);
        panel->更新作成_MouseUp(1, 1);
        EXPECT_EQ(MessageTexts(), c.messages);
        // Every message of a case must show the same window state, one entry per message.
        const std::pair<bool, int> behind = c.busy ? std::pair{false, 11} : std::pair{true, 0};
        EXPECT_EQ(seen->behind, std::vector(c.messages.size(), behind));
        EXPECT_EQ(server.Requests().size(), c.requests);
        const std::string file = dir.File(c.code + "d.KDT");
        EXPECT_FALSE(FileExists(file));
        EXPECT_EQ(form->CollectFilePath, "");
        if (c.report) {
            EXPECT_EQ(Report(), c.report);
        }
        ExpectIdle(c.name);
        EXPECT_EQ(MousePointerOf(form.get()), 0);
        if (c.requests == 3) {
            // Pages 1 and 2 came; the failed third page kept its file.
            EXPECT_EQ(test::ReadBytes(dir.File("株HTML2.htm")), test::HistoryPage({"2024/5/17"}) + "\r\n");
            EXPECT_EQ(test::ReadBytes(dir.File("株HTML3.htm")), "page 3 of the run before");
        }
    }
    InstallMessageService(std::move(recorder));
}

// A daily update fills page files 1 to 8, and a weekly update of another stock asks for fewer
// pages, so files 5 to 8 must be deleted and their names cleared rather than left from the longer
// run.
TEST_F(CollectionRunTest, AWeeklyUpdateDeletesThePagesOfALongerRunAndASeriesGoesByItsUrlListCode) {
    server.Fallback(test::HistoryPage({}));
    const std::string site = "/yahoo/quote/9999.T/history?";
    // A URL-list line that maps code 0010 to series 998407.O.
    StartAt(site, {"%0010=998407.O  日経平均"});
    CreateDataFile(dir.File("1301d.KDT"));
    CreateDataFile(dir.File("0400w.KDT"));
    Target("1301", ".t", true, true);
    panel->更新作成_MouseUp(1, 1);
    for (int k = 5; k <= 8; ++k) EXPECT_TRUE(FileExists(dir.File("株HTML" + std::to_string(k) + ".htm")));

    server.ClearRequests();
    Target("0400", ".t", true, false);  // weekly, no margin run at this code
    panel->更新作成_MouseUp(1, 1);
    // Four pages for this weekly update, none of them margin pages.
    EXPECT_EQ(server.Requests().size(), 4u);
    const auto& d = Program().download;
    for (const std::string* name : {&d.PageFile5, &d.PageFile6, &d.PageFile7, &d.PageFile8}) {
        EXPECT_EQ(*name, "");
    }
    for (int k = 5; k <= 8; ++k) EXPECT_FALSE(FileExists(dir.File("株HTML" + std::to_string(k) + ".htm")));
    EXPECT_TRUE(FileExists(dir.File("株HTML4.htm")));

    // A series below 100: the URL list's code under this address, no market.
    server.ClearRequests();
    panel->Option4->click();
    form->Option1->click();
    Target("0010", ".t", false, true);
    panel->更新作成_MouseUp(1, 1);
    // The series goes by the URL list's code under the address's site, with no market suffix, and
    // the selection's market is emptied.
    EXPECT_EQ(server.Requests(),
              Targets("/yahoo/quote/998407.O/history?from=20230725&to=20240520&timeFrame=d&page=", 1, 8));
    EXPECT_EQ(Program().selection.CurrentMarket, "");
    // The fallback serves tables with no rows, so the run ends with 106.
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"106, データ無し。   "});
}

// A failed run must not carry its failure into the next press.
TEST_F(CollectionRunTest, ARequestAfterAFailureIsJudgedOnItsOwn) {
    CreateDataFile(dir.File("1301d.KDT"));
    server.Fallback(test::HistoryPage({}));
    server.Status("/gone/yahoo/quote/1301.t/history", 404);
    StartAt("/gone/yahoo/quote/9999.T/history?");
    Target("1301", ".t", true, true);
    panel->更新作成_MouseUp(1, 1);
    // After the 404 the failure count is 1 and the transfer state is 11.
    EXPECT_EQ(Program().collection.NetFailed, 1);
    EXPECT_EQ(Program().collection.InetState, 11);
    ASSERT_EQ(messages->shown.size(), 1u);

    messages->shown.clear();
    form->Combo2->setEditText(QString::fromStdString(server.Base() + "/yahoo/quote/9999.T/history?"));
    Target("1301", ".t", true, true);
    panel->更新作成_MouseUp(1, 1);
    // The next run with a good address resets the failure count and finds no new rows, giving the
    // no-update text with no message.
    EXPECT_EQ(Program().collection.NetFailed, 0);
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_EQ(Report(), "更新すべきデータは有りません（更新済み/データ無し)");
    EXPECT_TRUE(FileExists(dir.File("1301d.KDT")));  // update mode never deletes
}

}  // namespace
}  // namespace ranvik
