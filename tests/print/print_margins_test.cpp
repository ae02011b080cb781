// The printed page's texts keep clear of the paper's edges, where a printer
// cannot print: every text at least 5 mm inside each edge, on every paper and
// orientation, read back from the PDF.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/print/pdf_read_back.h"
#include "tests/print/print_fixture.h"

namespace ranvik::test {
namespace {

constexpr double kPointsPerMm = 72 / 25.4;
constexpr double kMarginMm = 5;

struct Paper {
    const char* name;
    int code;
    bool portrait;
};
// Every paper and orientation the print settings offer.
const Paper kPapers[] = {
    {"A4 landscape", 9, false},        {"A4 portrait", 9, true},         {"B5 landscape", 13, false},
    {"B5 portrait", 13, true},         {"A5 landscape", 11, false},      {"A5 portrait", 11, true},
    {"postcard landscape", 43, false}, {"postcard portrait", 43, true},
};

PrintOptions OptionsFor(const Paper& p) {
    PrintOptions o;
    o.A4size = p.code == 9, o.B5size = p.code == 13, o.A5size = p.code == 11, o.postcardSize = p.code == 43;
    o.landscape = !p.portrait, o.portrait = p.portrait;
    return o;
}

class PrintMarginTest : public PrintTest {
public:
    void SetUp() override {
        PrintTest::SetUp();
        pdf = SystemPrinter::PdfInFolder(out.Path());
        w.paper = pdf.get();
    }
    void TearDown() override {
        w.paper = &w.recording;
        PrintTest::TearDown();
    }
    // Prints the window's page on the paper and returns the PDF's path.
    std::string PrintOn(const Paper& p) {
        EXPECT_EQ(PrintChart(w, *pdf, OptionsFor(p)), PrintOutcome::Printed) << p.name;
        return pdf->WrittenFiles().back();
    }
    TempFolder out;
    std::unique_ptr<SystemPrinter> pdf;
};

// Views that put texts near every edge of the page: the version and date
// lines at the top right, the price and oscillator labels down the left
// margin, the high and low labels wherever the bars put them, the lower
// pane's labels, the oscillator band at the bottom, an upside-down chart.
TEST_F(PrintMarginTest, EveryTextKeepsClearOfThePaperEdges) {
    if (Tool("pdftotext").empty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    Program().app.AppTitle = "Ranvikチャート ";
    Program().app.VersionSuffix = "   ";
    DataFileBuilder file(400);
    for (int r = 2; r <= file.LastRecord(); ++r) file[r].SellBalance = 300, file[r].BuyBalance = 700;
    file.Seal();
    struct View {
        const char* name;
        std::function<void(PrintHost&)> set;
    };
    const View views[] = {
        {"band, RSI, version line",
         [](PrintHost& w) {
             w.SetItem("mnuボリンジャ", 1, true);
             w.SetItem("mnuRSI", 1, true);
             w.fields.BandPeriod = 25;
             w.fields.OscPeriodDaily = 14;
         }},
        {"inverted, lower pane, MACD, second column",
         [](PrintHost& w) {
             // An exchange rate, shown upside down.
             w.fields.StockCode4 = "0100";
             w.SetItem("mnuChart上下", 1, true);
             w.SetItem("mnu陰陽足", 1, true);
             w.SetItem("mnuMACD", 1, true);
             w.SetItem("mnuParabolic", 1, true);
             w.SetItem("mnuKagiAshi", 1, true);
             w.fields.ParabolicAF = 0.02f;
             w.fields.KagiPct = 3;
             w.fields.BandPeriod = 25;
         }},
        {"balances, stochastics",
         [](PrintHost& w) {
             w.SetItem("mnuSinyouBB", 1, true);
             w.SetItem("mnuストキャス", 1, true);
         }},
    };
    const double margin = kMarginMm * kPointsPerMm;
    for (const View& view : views) {
        for (const Paper& p : kPapers) {
            for (const char* item : {"mnuボリンジャ", "mnuRSI", "mnu陰陽足", "mnuMACD", "mnuParabolic", "mnuKagiAshi",
                                     "mnuSinyouBB", "mnuストキャス"}) {
                w.SetItem(item, 1, false);
            }
            w.SetItem("mnuChart上下", 1, false);
            w.fields.StockCode4 = "";
            Show(file);
            w.SetItem("mnuFuncExItem", 3, true);
            view.set(w);
            ShowChart(w);
            const std::string path = PrintOn(p);
            const auto [width, height] = MediaBox(ReadBytes(path));
            const std::vector<PdfWord> words = PdfWords(path);
            EXPECT_GT(words.size(), 10u) << view.name << ", " << p.name;
            for (const PdfWord& word : words) {
                const double nearest = std::min({word.xMin, width - word.xMax, word.yMin, height - word.yMax});
                EXPECT_GE(nearest, margin - 0.05)
                    << view.name << ", " << p.name << ": \"" << word.text << "\" lies "
                    << nearest / kPointsPerMm << " mm from an edge (left " << word.xMin / kPointsPerMm
                    << ", right " << (width - word.xMax) / kPointsPerMm << ", top " << word.yMin / kPointsPerMm
                    << ", bottom " << (height - word.yMax) / kPointsPerMm << ")";
            }
        }
    }
}

// A version line wider than the paper (a long program title from the
// settings) cannot keep clear of both edges: it starts at the left margin,
// the date below it too, and runs off on the right.
TEST_F(PrintMarginTest, AFooterWiderThanThePaperStartsAtTheLeftMargin) {
    if (Tool("pdftotext").empty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    std::string title;
    for (int i = 0; i < 14; ++i) title += "Ranvikチャート";
    Program().app.AppTitle = title + " ";
    Program().app.VersionSuffix = "   ";
    Show(DataFileBuilder(200));
    w.SetItem("mnuFuncExItem", 3, true);
    const double margin = kMarginMm * kPointsPerMm;
    for (const Paper& p : {kPapers[0], kPapers[7]}) {
        const std::string path = PrintOn(p);
        const double width = MediaBox(ReadBytes(path)).first;
        const std::vector<PdfWord> words = PdfWords(path);
        const auto line = std::find_if(words.begin(), words.end(), [](const PdfWord& word) {
            return word.text.find("チャートRanvik") != std::string::npos;
        });
        const auto date =
            std::find_if(words.begin(), words.end(), [](const PdfWord& word) { return word.text == "2024/05/17"; });
        ASSERT_NE(line, words.end()) << p.name;
        ASSERT_NE(date, words.end()) << p.name << ": the date is not on the paper";
        EXPECT_GT(line->xMax, width) << p.name << ": the line is wider than the paper";
        EXPECT_NEAR(line->xMin, margin, 0.5) << p.name;
        EXPECT_NEAR(date->xMin, margin, 0.5) << p.name;
    }
}

}  // namespace
}  // namespace ranvik::test
