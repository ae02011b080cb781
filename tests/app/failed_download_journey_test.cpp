// A download that fails, as an offline or unlucky user meets it: the real
// message box comes up while the download holds the main window disabled,
// and the user answers it with the keyboard or the mouse.  The box must take
// the answer, the download must then end as it ends on every failure, and
// the main window itself must still drop what the user does to it meanwhile.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "collect/quote_page_download.h"
#include "collect/web_update.h"
#include "company/company_page_transfer.h"
#include "platform/net/internet_transfer.h"
#include "platform/ui/form_enabled.h"
#include "platform/ui/pointers.h"
#include "tests/app/journey_fixture.h"
#include "tests/app/real_message_boxes.h"
#include "tests/support/http_server.h"

namespace ranvik {
namespace {

using test::Answer;
using test::JourneyTest;
using test::kAnswers;
using test::RealMessageBoxes;

const std::string kHistory = "/yahoo/quote/9999.T/history?";

// What the user met in the box, and whether the main window behind it
// held back what was done to it.
struct Met {
    test::BoxMet box;
    bool mainDisabled = false;
    int gridRow = 0;
    std::string address;
};

// Where a download fails and the box it shows.
struct FailingPath {
    const char* name;
    enum Kind { Collection, WebUpdate, Company } kind;
    bool answers404;  // else nothing listens at the address (offline)
    std::string message;
    std::string title;
    // The message comes before the download gives the main window back.
    bool shownWhileDisabled;
};

void PrintTo(const FailingPath& path, std::ostream* out) { *out << path.name; }

class FailedDownloadJourney : public JourneyTest, public testing::WithParamInterface<FailingPath> {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        InternetTransfer::SetDefaultTimeouts({std::chrono::milliseconds(5000), std::chrono::milliseconds(5000)});
        fetcher_ = InstallQuotePageFetcher(FetchQuotePages);
        companyRequest_ = InstallCompanyPageRequest(FetchCompanyPage);
        server.Status("/yahoo/quote/8306.t/history", 404);
        server.Status("/yahoo/quote/1301.t/history", 404);
        server.Status("/ind", 404);
        server.Status("/fin", 404);
        const std::string site = GetParam().answers404 ? server.Base()
                                                       : "http://127.0.0.1:" + std::to_string(test::ClosedPort());
        address = site + kHistory;
        WriteUrlList({"株価データ=" + address, "投資情報0=" + site + "/ind", "投資情報1=" + site + "/fin"});
    }
    void TearDown() override {
        InstallCompanyPageRequest(companyRequest_);
        InstallQuotePageFetcher(fetcher_);
        InternetTransfer::SetDefaultTimeouts({});
        JourneyTest::TearDown();
    }

    // Runs the step that downloads; the box it shows is answered the way
    // given, after the user has tried the main window behind it.
    Met RunAnswering(const Answer& answer, const std::function<void()>& step) {
        Met met;
        met.box = test::AnswerTheBox(
            answer, GetParam().name,
            [&] {
                step();
                Settle();
            },
            [&](QMessageBox&) {
                met.mainDisabled = !FormEnabled(*form);
                FlexGrid& grid = *form->MSFGrid1;
                if (met.mainDisabled) {
                    // The user tries the main window behind the box (the
                    // input goes to it straight, past the window system's
                    // own hold of a modal box): a click on another file's
                    // row, letters typed into the address bar.
                    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier,
                                      test::RowPoint(grid, FileRow("1301d.KDT")));
                    QTest::keyClicks(form->Combo2, "zz");
                }
                met.gridRow = grid.Row();
                met.address = form->Combo2->currentText().toStdString();
            });
        return met;
    }

    // Names of the files of `before` whose bytes changed or that are gone.
    std::vector<std::string> ChangedSince(const std::map<std::string, std::string>& before) const {
        std::vector<std::string> changed;
        const auto now = FolderBytes();
        for (const auto& [name, bytes] : before) {
            const auto it = now.find(name);
            if (it == now.end() || it->second != bytes) changed.push_back(name);
        }
        return changed;
    }

    test::HttpServer server;
    std::string address;

private:
    QuotePageFetcher fetcher_;
    CompanyPageRequest companyRequest_;
};

TEST_P(FailedDownloadJourney, TheBoxTakesTheAnswerAndTheDownloadEndsAsAFailure) {
    const FailingPath& path = GetParam();
    MDIForm1& main = StartProgram();
    main.Combo2->setEditText(QString::fromStdString(address));
    if (path.kind == FailingPath::Company) DoubleClickFile("8306d.KDT");
    if (path.kind == FailingPath::Collection) Type(Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(main.Picture11->isVisible(), path.kind == FailingPath::Collection);

    const std::map<std::string, std::string> files = FolderBytes();
    RealMessageBoxes real;
    for (const Answer& answer : kAnswers) {
        const std::string what = std::string(path.name) + ", " + answer.name;
        FlexGrid& grid = *main.MSFGrid1;
        const int rowBefore = path.kind == FailingPath::WebUpdate ? grid.Row() : FileRow("8306d.KDT");
        const Met met = RunAnswering(answer, [&] {
            switch (path.kind) {
            case FailingPath::Collection: DoubleClickFile("8306d.KDT"); break;
            case FailingPath::WebUpdate: test::DoubleClickRow(*main.MSF全Grid2, 1); break;
            case FailingPath::Company: Choose("会社情報(&K)", "業績情報(&I)"); break;
            }
        });

        ASSERT_TRUE(met.box.shown) << what;
        EXPECT_EQ(met.box.text, path.message) << what;
        EXPECT_EQ(met.box.title, path.title) << what;
        EXPECT_EQ(met.mainDisabled, path.shownWhileDisabled) << what;
        EXPECT_FALSE(met.box.stuck) << what << ": the box did not take the answer";
        // What was done to the main window behind the box was dropped.
        EXPECT_EQ(met.gridRow, rowBefore) << what;
        EXPECT_EQ(met.address, address) << what;
        // The failure's way out, whole: the main window takes input again,
        // the pointer is the arrow, no download holds the others out, and
        // no file the program had was touched.
        EXPECT_TRUE(FormEnabled(main)) << what;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << what;
        EXPECT_EQ(MousePointerOf(&main), 0) << what;
        EXPECT_EQ(Program().collection.WebUpdateBusy, kFalse) << what;
        EXPECT_EQ(Program().collection.NetFailed, 1) << what;
        EXPECT_EQ(ChangedSince(files), std::vector<std::string>{}) << what;
        if (path.kind == FailingPath::WebUpdate) {
            EXPECT_TRUE(W(1).Picture10->isHidden()) << what;
            EXPECT_EQ(W(1).Fields().ShownFileName, "") << what;
        }
        if (path.kind == FailingPath::Company) {
            ChildForm* company = Program().windows.CompanyInfoWindow;
            ASSERT_NE(company, nullptr) << what;
            test::ClickCaptionClose(*company->Frame());
            Settle();
            ASSERT_EQ(Program().windows.CompanyInfoWindow, nullptr) << what;
        }
        // The user takes the main window again.
        main.activateWindow();
        (void)QTest::qWaitForWindowActive(&main);
        Settle();
    }
    // The main window answers the user again.
    QTest::keyClicks(main.Combo2, "zz");
    EXPECT_EQ(main.Combo2->currentText().toStdString(), address + "zz");
}

const std::string k103 =
    "103, インターネットのアクセスに失敗しました\r\nホームページアドレス(URL)又はモデムの電源などを確認して下さい";
const std::string k104 = "104, インターネット異常。再試行して下さい";
const std::string k308 =
    "308, インターネットのアクセスに失敗しました\r\nホームページアドレス(URL)又はモデムの電源などを確認して下さい";
const std::string k309 = "309, インターネット異常。再試行して下さい";
const std::string k700 = "700, インターネットのアクセスに失敗しました\r\nモデムの電源などを確認して下さい";

INSTANTIATE_TEST_SUITE_P(
    Paths, FailedDownloadJourney,
    testing::Values(FailingPath{"collection404", FailingPath::Collection, true, k103, "株価データ収集", true},
                    FailingPath{"collectionOffline", FailingPath::Collection, false, k104, "株価データ収集", true},
                    FailingPath{"webUpdate404", FailingPath::WebUpdate, true, k308, "Ranvikチャート", true},
                    FailingPath{"webUpdateOffline", FailingPath::WebUpdate, false, k309, "Ranvikチャート", false},
                    FailingPath{"company404", FailingPath::Company, true, k700, "業績情報", true},
                    FailingPath{"companyOffline", FailingPath::Company, false, k700, "業績情報", true}),
    [](const testing::TestParamInfo<FailingPath>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ranvik
