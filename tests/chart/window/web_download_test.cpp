// A list stock fetched by a chart window from the local test server: the
// requests of each site kind, the page files, the page head's price, the
// progress bar and the title while the requests run, and how every path
// ends.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include <chrono>
#include <filesystem>

#include "collect/quote_page_download.h"
#include "core/page_files.h"
#include "platform/net/internet_transfer.h"
#include "platform/runtime/folder.h"
#include "platform/runtime/record_file.h"
#include "core/quote_record.h"
#include "platform/ui/control_colors.h"
#include "platform/ui/twips.h"
#include "tests/chart/window/chart_window_fixture.h"
#include "tests/collect/collection_fixture.h"
#include "tests/support/http_server.h"
#include "tests/support/test_support.h"
#include "platform/ui/form_enabled.h"

namespace ranvik {
namespace {

using test::ChartWindowTest;
using test::HistoryPage;
using test::RecordingForm3;

// The history site's path as the URL list and the address bar hold it; 9999.T is only the
// address's own stock, since picking 1301 on this address requests that stock's pages, as
// kDaily1301 shows.
const std::string kHistory = "/yahoo/quote/9999.T/history?";
// Daily pages run from 2023-07-25 to the fixed clock's 2024-05-20, and each request adds its page
// number at the end.
const std::string kDaily1301 = "/yahoo/quote/1301.t/history?styl=stock&from=20230725&to=20240520&timeFrame=d&page=";
// Weekly pages reach further back, to 2020-07-20, and end on the same clock date as the daily
// ones.
const std::string kWeekly1301 = "/yahoo/quote/1301.t/history?styl=stock&from=20200720&to=20240520&timeFrame=w&page=";
// The trailing spaces are part of the message, since messages are compared as whole strings.
const char* k312 = "312, データ無し。   ";

// Gives base plus each number from first to last inclusive, so Pages(kDaily1301, 1, 8) is eight
// paths ending page=1 to page=8; first above last gives an empty list.
std::vector<std::string> Pages(const std::string& base, int first, int last) {
    std::vector<std::string> out;
    for (int k = first; k <= last; ++k) out.push_back(base + std::to_string(k));
    return out;
}

// Each test runs a real local HTTP server, a clock fixed on 2024-05-20 at 17:00 and the real page
// fetcher, so the requests the server logs are the ones the window made.
class WebDownload : public ChartWindowTest {
protected:
    void SetUp() override {
        ChartWindowTest::SetUp();
        // Short timeouts keep the closed-port and cut-answer cases to about a second and a half
        // each.
        InternetTransfer::SetDefaultTimeouts({std::chrono::milliseconds(1500), std::chrono::milliseconds(1500)});
        // The real fetcher goes in for these tests; the one it replaces is kept in fake.
        fake = InstallQuotePageFetcher(FetchQuotePages);
    }
    void TearDown() override {
        // The kept fetcher is put back before the base teardown, and the timeouts go back to their
        // defaults only after it.
        InstallQuotePageFetcher(fake);
        ChartWindowTest::TearDown();
        InternetTransfer::SetDefaultTimeouts({});
    }

    // The program started with the server's history site in the URL list
    // and the address bar on `path` of the server.
    RecordingForm3& StartOn(const std::string& path, const std::vector<std::string>& more = {}) {
        // The URL list's first line names the history site on the server; `more` adds lines such
        // as a series code's entry.
        std::vector<std::string> lines{"株価データ=" + server.Base() + kHistory};
        lines.insert(lines.end(), more.begin(), more.end());
        WriteUrlList(lines);
        Start();
        SetAddress(path);
        // Startup may already draw, so the price log is cleared and Draws() counts only what the
        // test itself causes.
        Window(1)->price.ClearLog();
        return *Window(1);
    }
    // Only the editable text changes, which is what an update reads as its address.
    void SetAddress(const std::string& path) { form->Combo2->setEditText(QString::fromStdString(server.Base() + path)); }
    void Period(bool daily) {
        // Option1 is daily and Option2 weekly; both are set so exactly one is checked.
        form->Option1->setChecked(daily);
        form->Option2->setChecked(!daily);
    }
    // A double click on the list table's first row, holding `code`.
    void Pick(const std::string& code, const std::string& market = ".t") {
        FlexGrid& grid = *form->MSF全Grid2;
        // The code goes into row 1, column 0, and row 1 becomes the current row before the
        // selection is filled in.
        grid.SetTextMatrix(1, 0, code);
        grid.SetRow(1);
        auto& s = Program().selection;
        // The selection's market decides the suffix some sites request, as
        // SomeSitesRewriteTheWindowsMarket shows, so it is set for each pick.
        s.CurrentCode = code;
        s.CurrentMarket = market;
        s.CurrentSection = "1";
        s.CurrentName = "テスト銘柄";
        s.CurrentUnitText = "(100株)";
        Send("5", "d");
    }
    // The temporary file drawn (a failed update clears the panes too, so
    // clears of the price pane do not tell).
    bool Drawn() { return F().ChartShown == 1 && !F().ShownFileName.empty(); }
    // Page 1 of a stock's history with `dates`, its later pages empty.
    void ServeHistory(const std::string& segment, const std::string& base, const std::vector<std::string>& dates) {
        // The path without a query answers every other page of the stock, here with an empty
        // history page; AFailingPageTurnsTheTitleRedAndDrawsNothing relies on this when it turns
        // page 2 into a 404.
        server.Page("/yahoo/quote/" + segment + "/history", HistoryPage({}));
        server.Page(base + "1", HistoryPage(dates));
    }
    // However an update ends.
    void ExpectIdle(const std::string& what) {
        // The busy flag, the hidden Picture10, the enabled form and the stopped Timer1 must all
        // hold, whether the update drew, failed or found nothing.
        EXPECT_EQ(Program().collection.WebUpdateBusy, kFalse) << what;
        EXPECT_TRUE(Window(1)->Picture10->isHidden()) << what;
        EXPECT_TRUE(FormEnabled(*form)) << what;
        EXPECT_FALSE(Window(1)->Timer1->isActive()) << what;
    }

    // The clock's date gives the to=20240520 in the requests and the TodayDate of 05/20/24.
    test::FixedClock clock{Date{2024, 5, 20}, 17, 0, 0};
    test::HttpServer server;
    QuotePageFetcher fake;
};

// Every case reuses one started window, so each loop pass resets the request log, the messages and
// the price log first.
TEST_F(WebDownload, EachSiteKindRequestsItsPagesForTheDayOrTheWeek) {
    // A body without a table makes the list-site cases end in 312, because their pages carry no
    // rows.
    const std::string table = "<html><body>no table</body></html>";
    const struct {
        std::string path;
        bool daily;
        std::vector<std::string> requests;
        std::vector<std::string> messages;
        bool drawn;
    } cases[] = {
        {kHistory, true, Pages(kDaily1301, 1, 8), {}, true},
        {kHistory, false, Pages(kWeekly1301, 1, 8), {}, true},
        {"/minka/history/yearly/x?scode=5", true, {"/minka/history/dprice/?scode=1301&ba=1"}, {k312}, false},
        {"/minka/history/yearly/x?scode=5", false, {"/minka/history/yprice/?scode=1301&ba=1"}, {k312}, false},
        {"/kabuc/ote/x", true, {"/kabuc/ote/x?h=3m&c=1301"}, {k312}, false},
        {"/kabuc/ote/x", false, {"/kabuc/ote/x?r=3m&h=1y&c=1301"}, {k312}, false},
        {"/inves/p?symbol=", true, {"/inves/p?symbol=1301.T"}, {}, false},
    };
    // The daily page 1 carries two days a trading day apart, the weekly page 1 two dates a week
    // apart, and later pages fall to the empty page.
    ServeHistory("1301.t", kDaily1301, {"2024/5/20", "2024/5/17"});
    server.Page(kWeekly1301 + "1", HistoryPage({"2024/5/20", "2024/5/13"}));
    server.Fallback(table);
    RecordingForm3& w = StartOn(kHistory);
    for (const auto& c : cases) {
        // Each case is named by its path and its period, so a failure points at its row.
        const std::string what = c.path + (c.daily ? " daily" : " weekly");
        server.ClearRequests();
        messages->shown.clear();
        w.price.ClearLog();
        SetAddress(c.path);
        Period(c.daily);
        Pick("1301");
        // The history site asks for eight pages; each of the other kinds asks for exactly one
        // address, built from the picked code and, for daily or weekly, its own query.
        EXPECT_EQ(server.Requests(), c.requests) << what;
        EXPECT_EQ(MessageTexts(), c.messages) << what;
        EXPECT_EQ(Drawn(), c.drawn) << what;
        EXPECT_EQ(F().DataFileName.empty(), !c.drawn) << what;
        // The pages stay in the program folder, as they came.
        const std::string first = test::ReadBytes(dir.File("株HTML.htm"));
        const std::string history = HistoryPage({"2024/5/20", c.daily ? "2024/5/17" : "2024/5/13"});
        // For the history site the expected page is the daily or the weekly page 1 that the server
        // serves.
        EXPECT_EQ(first, (c.path == kHistory ? history : table) + "\r\n") << what;
        EXPECT_EQ(Program().download.PageFile1, dir.File("株HTML.htm")) << what;
        EXPECT_EQ(F().TodayDate, "05/20/24") << what;
        EXPECT_EQ(F().IsDaily, c.daily ? kTrue : kFalse) << what;
        ExpectIdle(what);
    }
    // Page 8 came only from the history cases, yet its file is still there after all the cases
    // have run.
    EXPECT_EQ(Program().download.PageFile8, dir.File("株HTML8.htm"));
    EXPECT_TRUE(FileExists(dir.File("株HTML8.htm")));
}

// Debug mode takes the pages from SavedPageDir and still writes the chart's temporary file into
// the program folder.
TEST_F(WebDownload, InDebugModeTheSavedPagesAreReadAndNothingIsRequested) {
    test::TempFolder saved;
    // Each saved page ends in a CRLF, as a downloaded page would; pages 2 to 8 carry no rows.
    test::WriteBytes(saved.File("株HTML.htm"), HistoryPage({"2024/5/20", "2024/5/17", "2024/5/16"}) + "\r\n");
    for (int k = 2; k <= 8; ++k) test::WriteBytes(saved.File(PageFileName(k)), HistoryPage({}) + "\r\n");
    StartOn(kHistory);
    Program().app.DebugPages = kTrue;
    Program().app.SavedPageDir = saved.Path();
    Period(true);
    Pick("1301");
    // No request at all reaches the server, not even for page 1.
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_EQ(Program().download.PageFile1, saved.File("株HTML.htm"));
    EXPECT_EQ(Program().download.PageFile8, saved.File("株HTML8.htm"));
    EXPECT_TRUE(Drawn());
    EXPECT_EQ(F().DataFileName, dir.File("Temp1d.KDT"));
    ExpectIdle("debug");
}

// The page head of a series (codes 10 to 99) comes from the site's quote
// page; its price stays when the history pages are read.
TEST_F(WebDownload, ASeriesTakesItsPriceFromThePageHead) {
    // The price sits in the second span of its div; the first span holds 2024.
    const std::string head =
        "<html>\r\n<body>\r\n<div><span class=\"x\">2024</span><span>151.23</span></div>\r\n</body></html>";
    const std::string base = "/yahoo/quote/USDJPYX/history?styl=stock&from=20230725&to=20240520&timeFrame=d&page=";
    server.Page("/yahoo/quote/USDJPYX", head);
    ServeHistory("USDJPYX", base, {"2024/5/20", "2024/5/17"});
    // The extra URL-list line ties code 0020 to the USDJPYX segment that the requests use.
    RecordingForm3& w = StartOn(kHistory, {"%0020=USDJPYX 米ドル"});
    Period(true);
    Pick("0020");
    const std::vector<std::string> requests = server.Requests();
    // Nine requests: the quote page as the head first, then the eight history pages.
    ASSERT_EQ(requests.size(), 9u);
    EXPECT_EQ(requests[0], "/yahoo/quote/USDJPYX");
    EXPECT_EQ(requests[1], base + "1");
    EXPECT_EQ(Program().download.PageHeadFile, dir.File("株HEAD.htm"));
    EXPECT_EQ(test::ReadBytes(dir.File("株HEAD.htm")), head + "\r\n");
    EXPECT_EQ(F().WebPriceText, "151.23");
    EXPECT_TRUE(Drawn());
    // The window's price label shows the head's price while the history pages are read.
    EXPECT_EQ(w.Label10->text().toStdString(), "現在値 151.23");
    EXPECT_TRUE(messages->shown.empty());

    // A head that did not come leaves the price empty and the update goes on.
    server.ClearRequests();
    // Only the head fails; the history pages still answer from ServeHistory.
    server.Status("/yahoo/quote/USDJPYX", 404);
    Pick("0020");
    ASSERT_EQ(MessageTexts().size(), 1u);
    // rfind at position 0 checks only that the message begins with the 700 text.
    EXPECT_EQ(MessageTexts()[0].rfind("700, インターネットのアクセスに失敗しました\r\n", 0), 0u);
    // The failed head is still counted among the nine requests, so the update went on to all eight
    // pages.
    EXPECT_EQ(server.Requests().size(), 9u);
    EXPECT_EQ(F().WebPriceText, "");
    EXPECT_TRUE(Drawn());
    ExpectIdle("head 404");

    // In debug mode the head is the saved first page, and nothing is asked.
    test::TempFolder saved;
    // The saved first page is the head, so its price is read, but it has no rows and pages 2 to 8
    // are empty, which ends in 312.
    test::WriteBytes(saved.File("株HTML.htm"), head + "\r\n");
    for (int k = 2; k <= 8; ++k) test::WriteBytes(saved.File(PageFileName(k)), HistoryPage({}) + "\r\n");
    Program().app.DebugPages = kTrue;
    Program().app.SavedPageDir = saved.Path();
    server.ClearRequests();
    messages->shown.clear();
    Pick("0020");
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(Program().download.PageHeadFile, saved.File("株HTML.htm"));
    EXPECT_EQ(F().WebPriceText, "151.23");
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{k312});
}

TEST_F(WebDownload, TheProgressBarIsFramedAndMarkedPageByPage) {
    ServeHistory("1301.t", kDaily1301, {"2024/5/20"});
    RecordingForm3& w = StartOn(kHistory);
    Period(true);
    Pick("1301");
    using K = RecordedCall::Kind;
    std::vector<K> kinds;
    for (const RecordedCall& call : w.progress.Calls()) kinds.push_back(call.kind);
    // Two rounds of four marks for the eight pages, each round opened by a Clear; the first round
    // alone draws the scale and the frame.
    const std::vector<K> expected{K::Clear,     K::Scale,     K::Box,       K::FilledBox, K::FilledBox, K::FilledBox,
                                  K::FilledBox, K::Clear,     K::FilledBox, K::FilledBox, K::FilledBox, K::FilledBox};
    ASSERT_EQ(kinds, expected) << w.progress.Log();
    const RecordedCall frame = w.progress.CallsOf(K::Box)[0];
    EXPECT_DOUBLE_EQ(frame.x1, 0);
    EXPECT_DOUBLE_EQ(frame.y1, 10);
    // The frame runs from 0 to 196 across and from 10 down to 1.
    EXPECT_DOUBLE_EQ(frame.x2, 196);
    EXPECT_DOUBLE_EQ(frame.y2, 1);
    const std::vector<RecordedCall> marks = w.progress.CallsOf(K::FilledBox);
    // Each round's marks end at 50, 100, 150 and 200, and each end is cut by a thirtieth: 50 gives
    // 48.33 and 200 gives 193.33.
    const double ends[] = {50, 100, 150, 200, 50, 100, 150, 200};
    for (int k = 0; k < 8; ++k) {
        EXPECT_DOUBLE_EQ(marks[k].x1, 2) << k;
        EXPECT_DOUBLE_EQ(marks[k].y1, 9) << k;
        EXPECT_DOUBLE_EQ(marks[k].x2, ends[k] - ends[k] / 30) << k;
        EXPECT_DOUBLE_EQ(marks[k].y2, 1.5) << k;
        EXPECT_EQ(marks[k].color, QBColor(13)) << k;
    }
    ExpectIdle("drawn");

    // One page of the other kinds: a single mark to nearly the whole bar.
    w.progress.ClearLog();
    // An empty body gives the single page no rows.
    server.Fallback("<html></html>");
    SetAddress("/kabuc/ote/x");
    Pick("1301");
    const std::vector<RecordedCall> single = w.progress.CallsOf(K::FilledBox);
    ASSERT_EQ(single.size(), 1u);
    // A single page marks the whole bar at once: 200 minus 200/30, that is 193.33.
    EXPECT_DOUBLE_EQ(single[0].x2, 200 - 200.0 / 30);
}

// The title shows the transfer's states and steps through the colours only
// while the blink runs.
TEST_F(WebDownload, StatesShowInTheTitleOnlyWhileTheBlinkRuns) {
    // The states are fed to the handler by hand, first with Timer1 stopped and then with it
    // running.
    RecordingForm3& w = StartOn(kHistory);
    const struct {
        int state;
        const char* text;  // nullptr: the title stays
    } cases[] = {
        {1, "ネット接続確認中"}, {3, "ネット接続中"}, {5, "データ読込み要求中"}, {7, "データ読込み中"},
        {8, "データ読込み完了"}, {11, "データ読込み失敗"}, {10, nullptr},   {4, nullptr},
    };
    w.Label1->setText("題名");
    // With Timer1 stopped the handler only records the state: the title stays and nothing is drawn
    // on the progress bar.
    w.Timer1->stop();
    for (const auto& c : cases) {
        w.Inet1_StateChanged(c.state);
        EXPECT_EQ(Program().collection.InetState, c.state);
        EXPECT_EQ(w.Label1->text().toStdString(), "題名") << c.state;
    }
    EXPECT_TRUE(w.progress.Calls().empty());

    // Starting at colour 14, each state steps on one: 14 % 15 + 1 is 15, then 15 % 15 + 1 is 1,
    // and so on up to 7 for the eighth state.
    F().StatusColorNo = 14;
    // ProgressEnd 50 gives one mark to 50 minus 50/30 over all eight states together.
    F().ProgressEnd = 50;
    w.Timer1->start();
    int colour = 14;
    for (const auto& c : cases) {
        w.Label1->setText("題名");
        w.Inet1_StateChanged(c.state);
        // Mirrors the handler's colour step, so the expected colour follows the same wrap from 15
        // back to 1.
        colour = colour % 15 + 1;
        EXPECT_EQ(w.Label1->text().toStdString(), c.text != nullptr ? c.text : "題名") << c.state;
        EXPECT_EQ(ForeColorOf(w.Label1), QBColor(colour)) << c.state;
        EXPECT_EQ(F().StatusColorNo, colour) << c.state;
    }
    ASSERT_EQ(w.progress.CallsOf(RecordedCall::Kind::FilledBox).size(), 1u);
    EXPECT_DOUBLE_EQ(w.progress.CallsOf(RecordedCall::Kind::FilledBox)[0].x2, 50 - 50.0 / 30);
    w.Timer1->stop();

    // During a download the first state shown takes the colour after 9.
    std::vector<std::pair<std::string, Color>> seen;
    // The lambda records the title and its colour at each state the real transfer reports; &w as
    // context ties the connection to the window's life.
    QObject::connect(w.Inet1, &InternetTransfer::StateChanged, &w, [&w, &seen](int) {
        seen.emplace_back(w.Label1->text().toStdString(), ForeColorOf(w.Label1));
    });
    ServeHistory("1301.t", kDaily1301, {"2024/5/20"});
    Period(true);
    Pick("1301");
    ASSERT_FALSE(seen.empty());
    // The update sets StatusColorNo to 9 before the first state, so that state shows colour 10.
    EXPECT_EQ(seen.front().second, QBColor(10));
    bool completed = false;
    for (const auto& s : seen) completed = completed || s.first == "データ読込み完了";
    EXPECT_TRUE(completed);
    ExpectIdle("drawn");
}

TEST_F(WebDownload, AFailingPageTurnsTheTitleRedAndDrawsNothing) {
    // Page 1 answers and every later page is a 404, so the update stops after the second request.
    server.Page(kDaily1301 + "1", HistoryPage({"2024/5/20"}));
    server.Status("/yahoo/quote/1301.t/history", 404);
    RecordingForm3& w = StartOn(kHistory);
    Period(true);
    Pick("1301");
    EXPECT_EQ(server.Requests(), Pages(kDaily1301, 1, 2));
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(MessageTexts()[0], "308, インターネットのアクセスに失敗しました\r\n"
                                 "ホームページアドレス(URL)又はモデムの電源などを確認して下さい");
    EXPECT_EQ(messages->shown[0].title, "Ranvikチャート");
    // The failure leaves the title in QBColor(12), and neither a data file nor a shown file is
    // set.
    EXPECT_EQ(ForeColorOf(w.Label1), QBColor(12));
    EXPECT_FALSE(Drawn());
    EXPECT_EQ(F().DataFileName, "");
    EXPECT_EQ(F().ShownFileName, "");
    ExpectIdle("308");

    // No answer at all: 309.
    messages->shown.clear();
    // An address without a scheme, pointing at a port nothing listens on, gets no answer at all.
    form->Combo2->setEditText(QString::fromStdString("127.0.0.1:" + std::to_string(test::ClosedPort()) + kHistory));
    Pick("1301");
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"309, インターネット異常。再試行して下さい"});
    EXPECT_FALSE(Drawn());
    ExpectIdle("309");
}

TEST_F(WebDownload, SitesWithoutPagesOrMarkersEndQuietly) {
    // None of these addresses matches a kind with pages or markers, so the update ends before any
    // request.
    const std::string paths[] = {"/nikke/x", "/other/x", "/yahoo/quotes", "/kabuc/x"};
    server.Fallback(HistoryPage({"2024/5/20"}));
    StartOn(kHistory);
    for (const std::string& path : paths) {
        SetAddress(path);
        Pick("1301");
        EXPECT_TRUE(server.Requests().empty()) << path;
        EXPECT_TRUE(messages->shown.empty()) << path;
        EXPECT_FALSE(Drawn()) << path;
        EXPECT_EQ(F().DataFileName, "") << path;
        ExpectIdle(path);
    }
}

TEST_F(WebDownload, AnUpdateWhileOneRunsDoesNothing) {
    server.Fallback(HistoryPage({"2024/5/20"}));
    RecordingForm3& w = StartOn(kHistory);
    // A running update is simulated by the flag alone.
    Program().collection.WebUpdateBusy = kTrue;
    Pick("1301");
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(F().WebTempFileName, "");
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_EQ(w.Draws(), 0);
    // The picked stock waits with Timer1 blinking rather than starting a second update.
    EXPECT_TRUE(w.Timer1->isActive()) << "the stock waits, blinking";
    // No update ran to clear the flag, so the test clears it.
    Program().collection.WebUpdateBusy = kFalse;
}

TEST_F(WebDownload, NoAddressShowsTheAddressBarWithTheCaretAtItsEnd) {
    RecordingForm3& w = StartOn(kHistory);
    form->show();
    // The address-bar menu item is unchecked first, so that checking it afterwards can only come
    // from the missing address.
    if (w.Item("mnuTool0", 3).Checked()) w.mnuTool0_Click(3);
    ASSERT_FALSE(w.Item("mnuTool0", 3).Checked());
    form->Combo2->setEditText("");
    Pick("1301");
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"311, データを取り出すネットアドレス (https://....) を指定して下さい。   "});
    EXPECT_EQ(messages->shown[0].title, "Ranvikチャート");
    // The chart window's menu item and the main form's item are both checked, showing the address
    // bar again.
    EXPECT_TRUE(w.Item("mnuTool0", 3).Checked());
    EXPECT_TRUE(form->Item("mnuFileItem", 3).Checked());
    EXPECT_TRUE(server.Requests().empty());
    // The data file is already named Temp1w.KDT although no page was requested.
    EXPECT_EQ(F().DataFileName, dir.File("Temp1w.KDT"));
    EXPECT_EQ(Program().collection.WebUpdateBusy, kFalse);
    EXPECT_TRUE(FormEnabled(*form));
}

// The history site's margin page stands for its history pages; an
// administrator sees the first request in the address bar, classified.
TEST_F(WebDownload, TheMarginPageAsksForTheHistoryAndAnAdministratorSeesTheRequest) {
    ServeHistory("1301.t", kDaily1301, {"2024/5/20"});
    // The margin page of another stock stands for the picked stock's history pages.
    StartOn("/yahoo/quote/9999.T/margin?p=1");
    Period(true);
    Pick("1301");
    EXPECT_EQ(server.Requests(), Pages(kDaily1301, 1, 8));
    // Outside admin mode the address bar keeps the margin address.
    EXPECT_EQ(form->Combo2->currentText().toStdString(), server.Base() + "/yahoo/quote/9999.T/margin?p=1");
    EXPECT_TRUE(Drawn());

    Program().app.AdminMode = kTrue;
    server.ClearRequests();
    Pick("1301");
    const std::string shown = "https://" + server.Host() + kDaily1301 + "1";
    EXPECT_EQ(form->Combo2->currentText().toStdString(), shown);
    EXPECT_EQ(form->CollectUrl, shown);
    EXPECT_EQ(Program().collection.QuoteSiteKind1, kTrue);
    EXPECT_EQ(server.Requests(), Pages(kDaily1301, 1, 8));
    ExpectIdle("admin");
}

// After two stocks in a row the temporary file holds only the second's bars.
TEST_F(WebDownload, TheTemporaryFileHoldsOnlyTheStockFetchedLast) {
    ServeHistory("1301.t", kDaily1301, {"2024/5/20", "2024/5/17", "2024/5/16"});
    const std::string second = "/yahoo/quote/6501.t/history?styl=stock&from=20230725&to=20240520&timeFrame=d&page=";
    ServeHistory("6501.t", second, {"2024/5/20"});
    RecordingForm3& w = StartOn(kHistory);
    Period(true);
    Pick("1301");
    // Both stocks use the same daily temporary file.
    const std::string file = dir.File("Temp1d.KDT");
    // The partial view draws the temporary file.
    EXPECT_EQ(F().ShownFileName, file);
    EXPECT_EQ(F().DataFileName, file);
    EXPECT_FALSE(w.Lines().empty());
    EXPECT_EQ(Program().collection.WebDataFetched, 1);
    {
        RecordFile f(file, QuoteRecord::kLength);
        // Record 1's RecordNo is one more than the row count: three rows give 4.
        EXPECT_EQ(QuoteRecord::Decode(f.Read(1)).RecordNo, 4);
    }
    Pick("6501");
    EXPECT_EQ(F().WebTempFileName, "Temp1d.KDT");
    RecordFile f(file, QuoteRecord::kLength);
    // One row now gives 2, so the file was written anew rather than added to.
    EXPECT_EQ(QuoteRecord::Decode(f.Read(1)).RecordNo, 2);
    // Closed by hand; the block above closed its own handle at the end of its scope.
    f.Close();
    ExpectIdle("second");
}

// Pages without a row: the title, the price 100 twips right of the title
// (of the date range when that is shown), then 312; nothing drawn.
TEST_F(WebDownload, PagesWithoutRowsShowTheTitleAndPriceThen312) {
    // Every page, page 1 included, comes without a row.
    server.Fallback(HistoryPage({}));
    RecordingForm3& w = StartOn(kHistory);
    for (const bool range : {false, true}) {
        messages->shown.clear();
        // mnuFuncExItem 1 shows the date range; the price label then goes after Label21 instead of
        // after Label1.
        w.Item("mnuFuncExItem", 1).SetChecked(range);
        Period(true);
        Pick("1301");
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{k312}) << range;
        EXPECT_EQ(messages->shown[0].title, "Ranvikチャート");
        // The title is the stock's title followed by the unit text set in Pick.
        EXPECT_EQ(w.Label1->text().toStdString(), F().StockTitle + "(100株)");
        EXPECT_EQ(ForeColorOf(w.Label1), RGB(0, 120, 255));
        EXPECT_FALSE(w.Label10->isHidden());
        EXPECT_EQ(w.Label10->text().toStdString(), "現在値 1,250(+16)");
        const QLabel* before = range ? w.Label21 : w.Label1;
        // Within a pixel of the place.
        EXPECT_NEAR(LeftOf(w.Label10), LeftOf(before) + WidthOf(before) + 100, 15) << range;
        // The status colour is left at 9 and nothing is counted as fetched.
        EXPECT_EQ(F().StatusColorNo, 9);
        EXPECT_FALSE(Drawn());
        EXPECT_EQ(F().DataFileName, "");
        EXPECT_EQ(Program().collection.WebDataFetched, 0);
        ExpectIdle(range ? "312 after the range" : "312");
    }
}

// The fifth kind's suffix and the fourth kind's empty market stay in the
// window until the next selection.
TEST_F(WebDownload, SomeSitesRewriteTheWindowsMarket) {
    // Every address answers an empty page, so only the requests and the market are checked.
    server.Fallback("<html></html>");
    StartOn("/inves/p?symbol=");
    const struct {
        std::string path, market, request, after;
    } cases[] = {
        {"/inves/p?symbol=", ".f", "/inves/p?symbol=1301.FU", ".FU"},
        {"/inves/p?symbol=", ".s", "/inves/p?symbol=1301.SP", ".SP"},
        {"/inves/p?symbol=", ".n", "/inves/p?symbol=1301.T", ".T"},
        {"/kabuc/ote/x", ".t", "/kabuc/ote/x?r=3m&h=1y&c=1301", ""},
    };
    for (const auto& c : cases) {
        server.ClearRequests();
        SetAddress(c.path);
        Pick("1301", c.market);
        EXPECT_EQ(server.Requests(), std::vector<std::string>{c.request}) << c.market;
        EXPECT_EQ(F().StockMarket, c.after) << c.market;
    }
}

// Each page request is judged by what it brought, whatever state an earlier
// request of any transfer left.
TEST_F(WebDownload, NetReadJudgesEachRequestByItsOwnOutcome) {
    server.Page("/head", "<html>ok</html>");
    server.Status("/gone", 404);
    // The server cuts this answer short.
    server.Cut("/cut", "<html>", 1000);
    RecordingForm3& w = StartOn(kHistory);
    const std::string c700 = "700, インターネットのアクセスに失敗しました\r\nモデムの電源などを確認して下さい";
    const std::string c701 = "701, インターネット異常(タイムアウト)。再試行して下さい";
    const struct {
        std::string address;
        int failed;
        std::string message;  // empty: none
    } cases[] = {
        {server.Base() + "/head", 0, ""},
        {server.Base() + "/gone", 1, c700},
        {server.Base() + "/cut", 1, c701},
        {"127.0.0.1:" + std::to_string(test::ClosedPort()) + "/head", 1, c701},
        {"", 1, c701},
    };
    // Every case reads into the same head file, so a failed case may leave an earlier body in it,
    // which is why the body is checked only on success.
    const std::string file = dir.File("株HEAD.htm");
    for (const auto& c : cases) {
        messages->shown.clear();
        // State 8 is set before each read, so a failure cannot pass as the finished state an
        // earlier read left.
        Program().collection.InetState = 8;
        w.NetRead(c.address, file);
        EXPECT_EQ(Program().collection.NetFailed, c.failed) << c.address;
        EXPECT_EQ(MessageTexts(), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message})
            << c.address;
        if (!c.message.empty()) {
            EXPECT_EQ(messages->shown[0].title, "Ranvikチャート");
        }
        if (c.failed == 0) {
            // A read that succeeds stores the body plus a CRLF.
            EXPECT_EQ(test::ReadBytes(file), "<html>ok</html>\r\n");
        }
        // The form is enabled again after each read, whether it failed or not.
        EXPECT_TRUE(FormEnabled(*form)) << c.address;
    }
}

// A temporary file that cannot be made: a plain message, and nothing is
// left locked, shown or disabled.
TEST_F(WebDownload, ATemporaryFileThatCannotBeMadeIsReported) {
    server.Fallback(HistoryPage({"2024/5/20"}));
    StartOn(kHistory);
    // Directories with these names stand in the way of the temporary files.
    std::filesystem::create_directory(dir.File("Temp1w.KDT"));
    std::filesystem::create_directory(dir.File("Temp11w.KDT"));
    Period(false);
    Pick("1301");
    ASSERT_EQ(MessageTexts().size(), 1u);
    // The message names the file held in WebTempFileName.
    EXPECT_EQ(MessageTexts()[0], "<" + F().WebTempFileName + "> --- 一時ファイルに書き込めません");
    // The update stops before asking the server for any page.
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_FALSE(Drawn());
    EXPECT_EQ(F().DataFileName, "");
    // Nothing was fetched: like a missing address, the stock stays pending.
    EXPECT_EQ(Program().collection.WebUpdateBusy, kFalse);
    EXPECT_TRUE(Window(1)->Picture10->isHidden());
    EXPECT_TRUE(FormEnabled(*form));
}

}  // namespace
}  // namespace ranvik
