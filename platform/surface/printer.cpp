/*
 * Works out paper sizes in twips from printer codes and implements two printers: one that prints
 * through Qt, or writes a fresh PDF file per document, and one that records calls for tests.
 * SystemPrinter owns one PrinterSurface at a time. NewSurface replaces it and copies the old
 * surface's four settings, so a new document made by EndDoc or KillDoc keeps the job's settings.
 * RecordingPrinter logs each setting through Take before applying it, and refits its page whenever
 * the paper size or orientation changes.
 */
#include "platform/surface/printer.h"

#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace ranvik {

// Millimetres become twips at 1440 per 25.4 mm; A4 portrait gives 210 × 56.69 ≈ 11906 by 297 ×
// 56.69 ≈ 16838. Any code other than 11, 13 or 43 keeps A4, and orientation 2 swaps width and
// height.
PaperTwips PaperOf(int paperSize, int orientation) {
    double w = 210;
    double h = 297;
    switch (paperSize) {
        case 11: w = 148; h = 210; break;
        case 13: w = 182; h = 257; break;
        case 43: w = 100; h = 148; break;
        default: break;
    }
    constexpr double kTwipsPerMm = 1440 / 25.4;
    if (orientation == 2) std::swap(w, h);
    return {w * kTwipsPerMm, h * kTwipsPerMm};
}

// ---------------------------------------------------------------- system

SystemPrinter::SystemPrinter() : SystemPrinter(std::string(), std::string()) {}

SystemPrinter::SystemPrinter(std::string folder, std::string printerName)
    : folder_(std::move(folder)), printerName_(std::move(printerName)) {
    // With no folder, no printer name and no default printer, the printer writes PDFs to the
    // documents folder, or to the home folder when that path is empty or missing. A non-empty
    // folder_ is what makes PrintsToPdf true.
    if (folder_.empty() && printerName_.empty() && QPrinterInfo::defaultPrinter().isNull()) {
        QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (docs.isEmpty() || !QDir(docs).exists()) docs = QDir::homePath();
        folder_ = docs.toStdString();
    }
    NewSurface();
}

std::unique_ptr<SystemPrinter> SystemPrinter::PdfInFolder(std::string folder) {
    // An empty folder would read as a system printer in PrintsToPdf, so "." keeps it PDF output in
    // the working directory.
    if (folder.empty()) folder.push_back('.');
    std::unique_ptr<SystemPrinter> printer(new SystemPrinter(folder, std::string()));
    return printer;
}

std::unique_ptr<SystemPrinter> SystemPrinter::Named(const std::string& name) {
    if (QPrinterInfo::printerInfo(QString::fromStdString(name)).isNull()) return nullptr;
    return std::unique_ptr<SystemPrinter>(new SystemPrinter(std::string(), name));
}

std::string SystemPrinter::NextPdfPath() const {
    const QString folder = QString::fromStdString(folder_);
    const QString base = QStringLiteral("Ranvikチャート");
    QString path = folder + "/" + base + ".pdf";
    // Takes the first name not yet on disk: the base name with ".pdf", then " (2).pdf", " (3).pdf"
    // and so on.
    for (int n = 2; QFile::exists(path); ++n) path = folder + "/" + base + QStringLiteral(" (%1).pdf").arg(n);
    return path.toStdString();
}

void SystemPrinter::NewSurface() {
    // The settings in force carry over to the next document.
    const int paper = surface_ ? surface_->PaperSize() : 9;
    // With no surface yet, the first one starts with A4, portrait, colour and quality -3.
    const int orientation = surface_ ? surface_->Orientation() : 1;
    const int colour = surface_ ? surface_->ColorMode() : 2;
    const int quality = surface_ ? surface_->PrintQuality() : -3;
    if (PrintsToPdf()) {
        surface_ = std::make_unique<PrinterSurface>(NextPdfPath());
    } else {
        surface_ = std::make_unique<PrinterSurface>();
        // An empty name leaves the device on Qt's default printer.
        if (!printerName_.empty()) surface_->Device().setPrinterName(QString::fromStdString(printerName_));
    }
    surface_->SetPaperSize(paper);
    surface_->SetOrientation(orientation);
    surface_->SetColorMode(colour);
    surface_->SetPrintQuality(quality);
}

Surface& SystemPrinter::Page() { return *surface_; }
bool SystemPrinter::SetPaperSize(int code) { return surface_->SetPaperSize(code); }
bool SystemPrinter::SetOrientation(int orientation) { return surface_->SetOrientation(orientation); }
bool SystemPrinter::SetColorMode(int mode) { return surface_->SetColorMode(mode); }
bool SystemPrinter::SetPrintQuality(int quality) { return surface_->SetPrintQuality(quality); }

bool SystemPrinter::EndDoc() {
    // Read before EndDoc, so it tells whether the document just ended had anything drawn.
    const bool drawn = surface_->PageStarted();
    const bool ok = surface_->EndDoc();
    // A drawn PDF document gets a new surface and file path even if ending it failed; only
    // successful ones are listed.
    if (drawn && ok && PrintsToPdf()) written_.push_back(surface_->PdfPath());
    // A PDF document is one file: the next document goes into a new one.
    if (drawn && PrintsToPdf()) NewSurface();
    return ok;
}

void SystemPrinter::KillDoc() {
    surface_->KillDoc();
    NewSurface();
}

std::string SystemPrinter::DeviceName() const {
    if (PrintsToPdf()) return "PDF";
    return surface_->DeviceName();
}

// ---------------------------------------------------------------- recording

RecordingPrinter::RecordingPrinter(std::string name) : name_(std::move(name)) {
    // Sizes the page for the default A4 portrait paper.
    page_.SetTextMargin(kPaperTextMarginTwips);
    Fit();
}

void RecordingPrinter::Fit() {
    const PaperTwips paper = PaperOf(paperSize_, orientation_);
    page_.Resize(paper.width, paper.height);
}

bool RecordingPrinter::Take(const std::string& name, int code) {
    const std::string entry = name + " " + std::to_string(code);
    settings.push_back(entry);
    // The entry is logged even when refused; refusal is an exact string match such as "PaperSize
    // 11".
    return refuse.count(entry) == 0;
}

bool RecordingPrinter::SetPaperSize(int code) {
    // A refused size leaves the paper and the page size unchanged.
    if (!Take("PaperSize", code)) return false;
    paperSize_ = code;
    Fit();
    return true;
}

bool RecordingPrinter::SetOrientation(int orientation) {
    if (!Take("Orientation", orientation)) return false;
    orientation_ = orientation;
    Fit();
    return true;
}

bool RecordingPrinter::SetColorMode(int mode) {
    if (!Take("ColorMode", mode)) return false;
    colorMode_ = mode;
    return true;
}

bool RecordingPrinter::SetPrintQuality(int quality) {
    if (!Take("PrintQuality", quality)) return false;
    quality_ = quality;
    return true;
}

bool RecordingPrinter::EndDoc() {
    ++endDocs;
    // Counted and logged even when "EndDoc" is refused; nothing here clears the page.
    pages.push_back(page_.Calls().size());
    return refuse.count("EndDoc") == 0;
}

void RecordingPrinter::KillDoc() { ++killDocs; }

}  // namespace ranvik
