// The printed page as a PDF: one file per printed window, the paper's size
// and orientation, the texts read back.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/print/pdf_read_back.h"
#include "tests/print/print_fixture.h"

namespace ranvik::test {
namespace {

TEST_F(PrintTest, PdfPerWindowOnTheChosenPaper) {
    if (Tool("pdftotext").empty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    TempFolder out;
    std::unique_ptr<SystemPrinter> pdf = SystemPrinter::PdfInFolder(out.Path());
    w.paper = pdf.get();
    DataFileBuilder file(400);
    for (int r = 2; r <= file.LastRecord(); ++r) file[r].SellBalance = 300, file[r].BuyBalance = 700;
    file.Seal();
    Show(file);
    w.SetItem("mnuボリンジャ", 1, true);
    w.SetItem("mnuRSI", 1, true);
    w.fields.BandPeriod = 25;
    w.fields.OscPeriodDaily = 14;
    struct Case {
        bool portrait;
        bool a5;
        double width, height;  // points
    };
    const Case cases[] = {{false, false, 841.89, 595.28}, {true, true, 419.53, 595.28}};
    for (const Case& c : cases) {
        PrintOptions o;
        o.landscape = !c.portrait, o.portrait = c.portrait;
        o.A4size = !c.a5, o.A5size = c.a5;
        EXPECT_EQ(PrintChart(w, *pdf, o), PrintOutcome::Printed);
    }
    ASSERT_EQ(pdf->WrittenFiles().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string& path = pdf->WrittenFiles()[i];
        const auto [width, height] = MediaBox(ReadBytes(path));
        EXPECT_NEAR(width, cases[i].width, 1) << path;
        EXPECT_NEAR(height, cases[i].height, 1) << path;
        const std::string text = PdfText(path);
        EXPECT_NE(text.find("極洋(日足)"), std::string::npos) << text;
        EXPECT_NE(text.find("ボリンジャバンド 25日"), std::string::npos) << text;
        std::string packed = text;
        std::erase(packed, ' ');
        EXPECT_NE(packed.find("RSI"), std::string::npos) << text;
        EXPECT_NE(text.find("80%"), std::string::npos) << text;
    }
    std::size_t files = 0;
    for (const auto& e : std::filesystem::directory_iterator(out.Path())) files += e.path().extension() == ".pdf";
    EXPECT_EQ(files, 2u);
    w.paper = &w.recording;
}

// The footer's version line is kept whole on the page and clear of the
// paper's edge: on the papers where from its place it would come nearer the
// right edge than 5 mm it is moved left just so far, the date below it with
// it; where it keeps clear it stays at its place.
TEST_F(PrintTest, TheVersionLineStaysWholeOnEveryPaper) {
    if (Tool("pdftotext").empty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    Program().app.AppTitle = "Ranvikチャート ";
    Program().app.VersionSuffix = "   ";
    TempFolder out;
    std::unique_ptr<SystemPrinter> pdf = SystemPrinter::PdfInFolder(out.Path());
    w.paper = pdf.get();
    Show(DataFileBuilder(200));
    w.SetItem("mnuFuncExItem", 3, true);
    struct Case {
        const char* paper;
        int code;
        bool portrait;
        double k;        // the place's right inset factor
        bool movedLeft;  // our font comes nearer the edge than 5 mm from that place
    };
    const Case cases[] = {
        {"A4 landscape", 9, false, 2.5, false},       {"A4 portrait", 9, true, 2.8, true},
        {"B5 landscape", 13, false, 2.1, true},       {"B5 portrait", 13, true, 3, true},
        {"A5 landscape", 11, false, 2.7, true},       {"A5 portrait", 11, true, 2.9, true},
        {"postcard landscape", 43, false, 2.9, false}, {"postcard portrait", 43, true, 4, false},
    };
    const double margin = 5 * 72 / 25.4;
    for (const Case& c : cases) {
        PrintOptions o;
        o.A4size = c.code == 9, o.B5size = c.code == 13, o.A5size = c.code == 11, o.postcardSize = c.code == 43;
        o.landscape = !c.portrait, o.portrait = c.portrait;
        ASSERT_EQ(PrintChart(w, *pdf, o), PrintOutcome::Printed) << c.paper;
        const std::string path = pdf->WrittenFiles().back();
        const double pageWidth = MediaBox(ReadBytes(path)).first;
        const std::vector<PdfWord> words = PdfWords(path);
        std::size_t at = 0;
        while (at + 1 < words.size() && !(words[at].text == "Ranvikチャート" && words[at + 1].text == "4.4.24")) ++at;
        if (at + 1 >= words.size()) {
            // Cut at the edge the line reads "Ranvikチャート 4.4." or "4.4".
            std::string read;
            for (const PdfWord& word : words) read += word.text + " ";
            ADD_FAILURE() << c.paper << ": the version line is not on the page whole: " << read;
            continue;
        }
        const PdfWord& title = words[at];
        const PdfWord& version = words[at + 1];
        EXPECT_LE(version.xMax, pageWidth - margin + 0.05) << c.paper;
        // The page's scale runs from the chart's left edge less a tenth of
        // its width to its right edge plus a tenth, over the paper's width
        // (no margins on a PDF); the place is the scale's width less 1.1 K
        // tenths.
        const double place = pageWidth * (1.3 - 0.11 * c.k) / 1.2;
        if (c.movedLeft) {
            EXPECT_LT(title.xMin, place - 1) << c.paper;
            // Moved no further than it must: it ends at the margin.
            EXPECT_GT(version.xMax, pageWidth - margin - 0.5) << c.paper;
        } else {
            EXPECT_NEAR(title.xMin, place, 1.5) << c.paper;
        }
        // The date below it starts where the version line does.
        const auto date = std::find_if(words.begin(), words.end(), [](const PdfWord& p) { return p.text == "2024/05/17"; });
        ASSERT_NE(date, words.end()) << c.paper;
        EXPECT_NEAR(date->xMin, title.xMin, 1.5) << c.paper;
        EXPECT_GT(date->yMin, title.yMin) << c.paper;
    }
    w.paper = &w.recording;
}

TEST_F(PrintTest, RefusedPageLeavesNoPdf) {
    TempFolder out;
    std::unique_ptr<SystemPrinter> pdf = SystemPrinter::PdfInFolder(out.Path());
    w.paper = pdf.get();
    Show(DataFileBuilder(60));
    w.checks[8] = 1;
    w.fields.MonthlyFileName = "gone.tmp";
    EXPECT_EQ(PrintChart(w, *pdf, {}), PrintOutcome::Refused);
    EXPECT_TRUE(std::filesystem::is_empty(out.Path()));
    EXPECT_TRUE(pdf->WrittenFiles().empty());
    w.checks[8] = 0;
    EXPECT_EQ(PrintChart(w, *pdf, {}), PrintOutcome::Printed);
    EXPECT_EQ(pdf->WrittenFiles().size(), 1u);
    w.paper = &w.recording;
}

}  // namespace
}  // namespace ranvik::test
