#pragma once
// A printed PDF read back through poppler's command-line tools: the page's
// size, its plain text, and each word with its box.  The tests that use it
// skip themselves when the tools are not installed.
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace ranvik::test {

inline std::string Tool(const char* name) { return QStandardPaths::findExecutable(name).toStdString(); }

inline std::string PdfText(const std::string& path) {
    QProcess p;
    p.start(QString::fromStdString(Tool("pdftotext")), {"-layout", QString::fromStdString(path), "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).toStdString();
}

// The page's width and height in points, from the file's bytes.
inline std::pair<double, double> MediaBox(const std::string& pdf) {
    static const std::regex box(R"(/MediaBox\s*\[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\])");
    std::smatch m;
    if (!std::regex_search(pdf, m, box)) return {0, 0};
    return {std::stod(m[3]) - std::stod(m[1]), std::stod(m[4]) - std::stod(m[2])};
}

// A word of the first page and its box in points from the top-left corner,
// as pdftotext reads it back (the box spans the font's ascent and descent).
struct PdfWord {
    std::string text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};
inline std::vector<PdfWord> PdfWords(const std::string& path) {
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

}  // namespace ranvik::test
