// The printed page as a PDF: one file per printed window, the paper's size
// and orientation, the texts read back.
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/print/print_fixture.h"

namespace ranvik::test {
namespace {

std::string Tool(const char* name) { return QStandardPaths::findExecutable(name).toStdString(); }

std::string PdfText(const std::string& path) {
    QProcess p;
    p.start(QString::fromStdString(Tool("pdftotext")), {"-layout", QString::fromStdString(path), "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).toStdString();
}

// The page's width and height in points.
std::pair<double, double> MediaBox(const std::string& pdf) {
    static const std::regex box(R"(/MediaBox\s*\[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\])");
    std::smatch m;
    if (!std::regex_search(pdf, m, box)) return {0, 0};
    return {std::stod(m[3]) - std::stod(m[1]), std::stod(m[4]) - std::stod(m[2])};
}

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

// The words of a PDF's first page with their boxes in points, as pdftotext
// reads them back.
struct PdfWord {
    std::string text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};
std::vector<PdfWord> PdfWords(const std::string& path) {
    QProcess p;
    p.start(QString::fromStdString(Tool("pdftotext")), {"-bbox", QString::fromStdString(path), "-"});
    p.waitForFinished(30000);
    const std::string html = QString::fromUtf8(p.readAllStandardOutput()).toStdString();
    static const std::regex word(
        R"re(<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)</word>)re");
    std::vector<PdfWord> words;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        words.push_back({m[5], std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])});
    }
    return words;
}

// The footer's version line is kept whole on the page: on the papers where
// it would run past the right edge from its place it is moved left by what
// it overflows; where it fits it stays at its place.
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
        bool b5, a5, portrait;
        double k;         // the place's right inset factor
        bool movedLeft;   // our font overflows the room that place leaves
    };
    const Case cases[] = {
        {"A4 landscape", false, false, false, 2.5, false}, {"A4 portrait", false, false, true, 2.8, false},
        {"B5 landscape", true, false, false, 2.1, true},   {"B5 portrait", true, false, true, 3, false},
        {"A5 landscape", false, true, false, 2.7, false},  {"A5 portrait", false, true, true, 2.9, true},
    };
    for (const Case& c : cases) {
        PrintOptions o;
        o.A4size = !c.b5 && !c.a5, o.B5size = c.b5, o.A5size = c.a5;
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
        EXPECT_LE(version.xMax, pageWidth) << c.paper;
        EXPECT_GE(title.xMin, 0) << c.paper;
        // The page's scale runs from the chart's left edge less a tenth of
        // its width to its right edge plus a tenth, over the paper's width
        // (no margins on a PDF); the place is the scale's width less 1.1 K
        // tenths.
        const double place = pageWidth * (1.3 - 0.11 * c.k) / 1.2;
        if (c.movedLeft) {
            EXPECT_LT(title.xMin, place - 1) << c.paper;
            // Moved no further than it must: it ends at the page's edge.
            EXPECT_GT(version.xMax, pageWidth - 6) << c.paper;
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
