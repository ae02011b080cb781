/*
 * Tests the download of quote history pages through UpdateFromWeb, with the fixture's local
 * server's FetchQuotePages installed as the page fetcher. Each test uses Update to set the daily
 * or weekly option, the address combo and the list row. It then checks the requests the server
 * saw, the messages shown, whether the window's ShowPartialView callback ran, and that the busy
 * flag is cleared and the form enabled again. SetUp swaps the fetcher in and TearDown puts back
 * the one it replaced, so tests in other fixtures keep their own fetcher.
 */
#include "collect/quote_page_download.h"

#include <QComboBox>
#include <QRadioButton>

#include "core/quote_record.h"
#include "platform/runtime/record_file.h"
#include "tests/collect/collection_fixture.h"
#include "platform/ui/form_enabled.h"

namespace ranvik {
namespace {

// A chart window's fields as the web update sees them.
struct Window {
    // With these defaults every test asks for stock 1301, so the expected requests carry 1301
    // where the typed address has 9999.
    std::string StockCode = "1301", StockCode4 = "1301", ShownCode, QuoteAddress;
    double ChartShown = 1;
    std::string DataFileName, ShownFileName, WebTempFileName, MonthlyFileName, CorrectedSourceName;
    std::string WebPriceText, WebPriceNote;
    std::string StockMarket = ".t";
    // Counts calls of the ShowPartialView callback handed out by For, so a test can tell whether a
    // result was drawn and how often.
    int drawn = 0;

    // The update's changes show up afterwards in this Window's own fields, which the tests read.
    // The lambda captures this, so the Window must outlive the update. StockMarket is passed by
    // address so the update can rewrite it, as the kind tests check.
    WebUpdateWindow For() {
        return WebUpdateWindow{.WindowNo = 1,
                               .StockCode = StockCode,
                               .StockCode4 = StockCode4,
                               .ShownCode = ShownCode,
                               .QuoteAddress = QuoteAddress,
                               .ChartShown = ChartShown,
                               .DataFileName = DataFileName,
                               .ShownFileName = ShownFileName,
                               .WebTempFileName = WebTempFileName,
                               .MonthlyFileName = MonthlyFileName,
                               .CorrectedSourceName = CorrectedSourceName,
                               .WebPriceText = WebPriceText,
                               .WebPriceNote = WebPriceNote,
                               .ShowPartialView = [this] { ++drawn; },
                               .StockMarket = &StockMarket};
    }
};

// Address of one page of the daily history for 1301; the tests append the page number, 1 to 8, to
// form each expected request.
const std::string kDaily1301 = "/yahoo/quote/1301.t/history?styl=stock&from=20230725&to=20240520&timeFrame=d&page=";

class QuotePageDownloadTest : public test::CollectionTest {
protected:
    void SetUp() override {
        CollectionTest::SetUp();
        // The returned fetcher is kept so TearDown can reinstall it once the base fixture is done.
        previous = InstallQuotePageFetcher(FetchQuotePages);
    }
    void TearDown() override {
        InstallQuotePageFetcher(previous);
        CollectionTest::TearDown();
    }
    // Option1 is the daily choice and Option2 its opposite; both are set so exactly one is
    // checked. The address is prefixed with the server's base so requests reach the local server,
    // and row 1 of the list grid picks the stock.
    void Update(const std::string& path, bool daily) {
        form->Option1->setChecked(daily);
        form->Option2->setChecked(!daily);
        form->Combo2->setEditText(QString::fromStdString(server.Base() + path));
        form->MSF全Grid2->SetRow(1);
        WebUpdateWindow target = w.For();
        UpdateFromWeb(target);
    }
    // Every path, successful or not, must end with WebUpdateBusy false and the form taking input
    // again; the text names the case in a failure report.
    void ExpectIdle(const std::string& what) {
        EXPECT_EQ(Program().collection.WebUpdateBusy, kFalse) << what;
        EXPECT_TRUE(FormEnabled(*form)) << what;
    }

    // A fixed clock keeps the from/to period in the expected addresses the same on every run.
    test::FixedClock clock{Date{2024, 5, 20}, 17, 0, 0};
    Window w;
    QuotePageFetcher previous;
};

TEST_F(QuotePageDownloadTest, DailyHistoryPagesAreFetchedIntoTheTemporaryFileAndDrawn) {
    server.Page(kDaily1301 + "1", test::HistoryPage({"2024/5/20", "2024/5/17"}));
    // Only page 1 has rows; the empty fallback answers the other pages, and the test expects all
    // eight pages to be requested anyway.
    server.Fallback(test::HistoryPage({}));
    StartAt("/yahoo/quote/9999.T/history?");
    Update("/yahoo/quote/9999.T/history?", true);
    EXPECT_TRUE(messages->shown.empty()) << (messages->shown.empty() ? "" : messages->shown[0].text);
    EXPECT_EQ(server.Requests(), Targets(kDaily1301, 1, 8));
    EXPECT_EQ(Program().download.PageFile1, dir.File("株HTML.htm"));
    EXPECT_EQ(Program().download.PageFile8, dir.File("株HTML8.htm"));
    EXPECT_EQ(w.DataFileName, dir.File("Temp1d.KDT"));
    EXPECT_EQ(w.drawn, 1);
    RecordFile file(w.DataFileName, QuoteRecord::kLength);
    // Record 1 holds a count: two rows on page 1 give RecordNo 3, one more than the bars stored.
    EXPECT_EQ(QuoteRecord::Decode(file.Read(1)).RecordNo, 3);
    file.Close();
    ExpectIdle("fetched");
}

TEST_F(QuotePageDownloadTest, AFailingPageStopsTheRequestsWith308AndDrawsNothing) {
    server.Page(kDaily1301 + "1", test::HistoryPage({"2024/5/20"}));
    // Page 1 keeps its own answer above; the 404 covers the other pages of this path.
    server.Status("/yahoo/quote/1301.t/history", 404);
    StartAt("/yahoo/quote/9999.T/history?");
    Update("/yahoo/quote/9999.T/history?", true);
    // Page 2 answers 404: pages 3 to 8 are not asked for.
    EXPECT_EQ(server.Requests(), Targets(kDaily1301, 1, 2));
    ASSERT_EQ(messages->shown.size(), 1u);
    // rfind at position 0 only checks that the text starts with the 308 code; the rest of the text
    // is left open.
    EXPECT_EQ(messages->shown[0].text.rfind("308, ", 0), 0u);
    EXPECT_EQ(messages->shown[0].title, "Ranvikチャート");
    EXPECT_EQ(w.drawn, 0);
    EXPECT_TRUE(w.DataFileName.empty());
    // The failure is also recorded in NetFailed, and no data file name is set for the window.
    EXPECT_EQ(Program().collection.NetFailed, 1);
    ExpectIdle("308");
}

TEST_F(QuotePageDownloadTest, NoAnswerShows309) {
    StartAt("/yahoo/quote/9999.T/history?");
    form->Option1->setChecked(true);
    // A closed local port makes the connection fail without any reply, which gives 309 rather than
    // the 308 of an error reply.
    form->Combo2->setEditText(QString::fromStdString("127.0.0.1:" + std::to_string(test::ClosedPort()) +
                                                     "/yahoo/quote/9999.T/history?"));
    form->MSF全Grid2->SetRow(1);
    WebUpdateWindow target = w.For();
    UpdateFromWeb(target);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].text, "309, インターネット異常。再試行して下さい");
    EXPECT_EQ(w.drawn, 0);
    ExpectIdle("309");
}

TEST_F(QuotePageDownloadTest, KindsWithoutAReaderStoreNothing) {
    server.Fallback(test::HistoryPage({"2024/5/20"}));
    StartAt("/yahoo/quote/9999.T/history?");
    // The fifth kind's page is fetched but read by nobody: a quiet failure.
    Update("/inves/p?symbol=", true);
    EXPECT_EQ(server.Requests(), std::vector<std::string>{"/inves/p?symbol=1301.T"});
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_EQ(w.drawn, 0);
    // After the fifth kind StockMarket is upper-case; the fourth kind below leaves it empty.
    EXPECT_EQ(w.StockMarket, ".T");
    ExpectIdle("kind 5");

    // The fourth kind has no reader: the no-data path, whatever an earlier
    // import reported.
    server.ClearRequests();
    // A header-like log left by an earlier import must not turn the missing reader into a success.
    Program().collection.UpdateLog = "日付 始値";
    Update("/kabuc/ote/x", false);
    // This kind is run with the weekly option, and the expected request appends its own query with
    // the code after c=.
    EXPECT_EQ(server.Requests(), std::vector<std::string>{"/kabuc/ote/x?r=3m&h=1y&c=1301"});
    ASSERT_EQ(messages->shown.size(), 1u);
    // The trailing spaces are part of the exact message text.
    EXPECT_EQ(messages->shown[0].text, "312, データ無し。   ");
    EXPECT_EQ(w.drawn, 0);
    EXPECT_EQ(w.StockMarket, "");
    ExpectIdle("kind 4");
}

TEST_F(QuotePageDownloadTest, TheTableDialectAsksForItsPricePageWithTheMainWindowsExchange) {
    server.Fallback("<html><body>no table</body></html>");
    StartAt("/yahoo/quote/9999.T/history?");
    // The ba= value in the expected request follows from these main-window settings, not from the
    // chart window, and the typed scode=5 and p=2 are dropped.
    Program().selection.CurrentMarket = ".n";
    Program().selection.CurrentSection = "2";
    // The old page name goes, "dprice" and the one character after it stay,
    // nothing further is kept; weekly data take "y" after "ory/".
    Update("/minka/history/yearly/x?scode=5&p=2", false);
    EXPECT_EQ(server.Requests(), std::vector<std::string>{"/minka/history/yprice/?scode=1301&ba=3"});
    // QuoteAddress keeps the host without a scheme and ends at the page name.
    EXPECT_EQ(w.QuoteAddress, server.Host() + "/minka/history/dprice/");
    EXPECT_EQ(w.drawn, 0);
    ExpectIdle("kind 2");
}

TEST_F(QuotePageDownloadTest, AnAddressWithoutItsMarkerRequestsNothing) {
    StartAt("/yahoo/quote/9999.T/history?");
    // This address lacks the marker the update looks for, so it stops before any request and shows
    // no message.
    Update("/yahoo/quotes", true);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_EQ(w.drawn, 0);
    ExpectIdle("no marker");
}

}  // namespace
}  // namespace ranvik
