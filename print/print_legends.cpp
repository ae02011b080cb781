// The printed page's common last part: the panes drawn by the shared
// drawers, the legends of the chosen overlays, the frame line below the
// chart, the title line and the version-and-date line.
#include <QString>
#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

#include "chart/drawing/ichimoku.h"
#include "chart/drawing/price_pane.h"
#include "chart/panes/price_band_volume.h"
#include "chart/panes/volume_pane.h"
#include "core/program_state.h"
#include "platform/runtime/ansi_text.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/program_version.h"
#include "platform/runtime/values.h"
#include "print/printed_page.h"

namespace ranvik {

namespace {

// Reads the checked state of the menu item at this array name and index; most menus here are
// looked up at index 1.
bool Checked(ChartHost& w, const char* array, int index = 1) { return w.Item(array, index).Checked(); }

// Strips only spaces, not tabs, from both ends. An empty or all-space string gives an empty
// result, and "  3.5 " gives "3.5".
std::string Trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

std::string Num(int value) { return std::to_string(value); }

// Row of a paper in the tables below: A4, B5, A5, postcard.
int PaperRow(int paperSize) {
    // Sizes not listed here take row 0, so every per-row table below needs exactly four entries.
    switch (paperSize) {
        case 13: return 1;
        case 11: return 2;
        case 43: return 3;
        default: return 0;
    }
}

// Prints the first column of overlay legends at x 10, each from the current y, and returns the
// family name that goes into the title. The checks run in a fixed order and the first checked
// overlay returns, so at most one of these families is named. `u` is the unit appended after every
// period.
std::string FamilyLegend(ChartHost& w, Surface& page, const std::string& u) {
    ChartWindowState& f = w.Fields();
    auto line = [&](Color c, const std::string& text) {
        page.SetCurrentX(10);
        page.SetForeColor(c);
        page.Print(text);
    };
    if (Checked(w, "mnu一目")) {
        page.SetCurrentX(10);
        page.SetForeColor(QBColor(4));
        // Cloud-only prints no legend lines, but x and colour are already set, and only the family
        // name comes back.
        if (Checked(w, "mnu一目雲のみ")) return "一目均衡表雲のみ";
        line(QBColor(4), std::string("転換線(").append(Num(f.OverlayPeriods[0])).append(u).append(")"));
        line(QBColor(12), std::string("基準線(").append(Num(f.OverlayPeriods[1])).append(u).append(")"));
        line(QBColor(9), "先行スパン１上限線");
        line(QBColor(13), "先行スパン２下限線");
        line(QBColor(3), "遅行スパン");
        return "一目均衡表";
    }
    if (Checked(w, "mnuボリンジャ")) return std::string("ボリンジャバンド ").append(Num(f.BandPeriod)).append(u);
    if (Checked(w, "mnuEnvelope")) {
        std::string pct;
        // Each box text counts only when its value is nonzero. Boxes "  3 " and " 5" with
        // EnvelopePct 0 and BandPeriod 25 give "エンベロープ 25" + u + " : 3, 5％".
        if (Val(w.MainBoxText(37)) != 0) pct = Trimmed(w.MainBoxText(37));
        if (Val(w.MainBoxText(39)) != 0) pct.append(", ").append(Trimmed(w.MainBoxText(39)));
        if (f.EnvelopePct != 0) pct.append(", ").append(NumberText(f.EnvelopePct));
        if (!pct.empty()) pct.append("％");
        return std::string("エンベロープ ").append(Num(f.BandPeriod)).append(u).append(" : ").append(pct);
    }
    if (Checked(w, "mnuHLband")) return std::string("ＨＬバンド ").append(Num(f.BandPeriod)).append(u);
    if (Checked(w, "mnu陰陽足")) return std::string("陰陽足 ").append(Num(f.BandPeriod)).append(u);
    if (Checked(w, "mnu3Days")) return std::string("三日平均 ").append(Num(f.BandPeriod)).append(u);
    if (Checked(w, "mnuPibott")) return "ピボット ";
    // Stays empty unless a moving-average menu is checked; SecondColumn may then fill it.
    std::string family;
    auto average = [&](int n) { return Num(n).append(u).append("移動平均"); };
    const bool idou = Checked(w, "mnuIdouHeikin");
    const bool daikin = Checked(w, "mnuBBdaikin");
    if (idou || daikin) {
        family = daikin ? "売買代金移動平均線" : "移動平均線";
        // With only the trading-value menu checked and FileMaxVolume 0, the family is named but no
        // period lines print.
        if (idou || (daikin && f.FileMaxVolume != 0)) {
            // One colour per average. x and colour are set even for a period of 0 or less, which
            // prints nothing.
            const int colours[3] = {8, 12, 13};
            for (std::size_t i = 0; i < 3; ++i) {
                page.SetCurrentX(10);
                page.SetForeColor(QBColor(colours[i]));
                if (f.OverlayPeriods[i] > 0) page.Print(average(f.OverlayPeriods[i]));
            }
        }
    }
    // Reached by every path that has not returned above. The fourth average prints whenever its
    // period is positive, even with neither moving-average menu checked.
    page.SetCurrentX(10);
    page.SetForeColor(QBColor(6));
    if (f.OverlayPeriods[3] > 0) page.Print(average(f.OverlayPeriods[3]));
    return family;
}

// Second column at an eighth of the page width, restarting at the legend's y. When `family` is
// still empty, the first item here fills it instead of printing, so the caller's title carries
// that item.
void SecondColumn(ChartHost& w, Surface& page, std::string& family, const std::string& u, double y) {
    ChartWindowState& f = w.Fields();
    page.SetCurrentY(y);
    page.SetForeColor(QBColor(9));
    auto item = [&](const std::string& text) {
        page.SetCurrentX(page.ScaleWidth() / 8);
        if (!family.empty()) {
            page.Print(text);
        } else {
            family = text;
        }
    };
    if (Checked(w, "mnuParabolic")) {
        page.SetForeColor(QBColor(9));
        item(std::string("パラボリックタイムプライス ").append("AF=").append(NumberText(f.ParabolicAF)));
    }
    // Index 2 of the menu gives the same text with "非" in front.
    if (Checked(w, "mnuKagiAshi", 1) || Checked(w, "mnuKagiAshi", 2)) {
        page.SetForeColor(QBColor(0));
        std::string text = std::string("時系列カギ足 ").append(NumberText(f.KagiPct)).append(" ％");
        if (Checked(w, "mnuKagiAshi", 2)) text = std::string("非").append(text);
        item(text);
    }
    // Needs both checked and enabled. Only periods 1 to 3 are shown, each when positive.
    const MenuItem regression = w.Item("mnu線形回帰", 1);
    if (regression.Checked() && regression.Enabled()) {
        page.SetForeColor(QBColor(2));
        std::string text = "線形回帰トレンド";
        if (f.RegressionPeriods[1] > 0) text.append(" ").append(Num(f.RegressionPeriods[1]));
        if (f.RegressionPeriods[2] > 0) text.append(",").append(Num(f.RegressionPeriods[2]));
        if (f.RegressionPeriods[3] > 0) text.append(",").append(Num(f.RegressionPeriods[3]));
        item(text.append(u));
    }
}

std::string DateText() {
    const Date d = Today();
    char text[16];
    // 16 bytes hold "2024/05/09"-shaped text and its terminator; snprintf cuts anything longer.
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", d.year, d.month, d.day);
    return text;
}

// The x of the version-and-date lines.  Their place was chosen for a
// narrower font than ours: on the papers where the wider line would come
// nearer the page's right edge than the printer can print, both lines are
// moved left together by what the wider one overflows, so that they still
// start one below the other (the trailing blanks print nothing and may run
// over); where they fit they keep their place.  A line too wide for the
// paper starts at the left margin, its date with it.
double FooterX(const Surface& page, double place, std::initializer_list<std::string_view> lines) {
    double widest = 0;
    // Widths are measured after TrimRight, so trailing blanks never push the lines left.
    for (std::string_view line : lines) widest = std::max(widest, page.TextWidth(TrimRight(line)));
    // With place 900, right room 1000 and widest 150, x is min(900, 850) = 850. With widest 1200
    // the result is -200, so the left room wins.
    return std::max(page.TextRoomLeft(), std::min(place, page.TextRoomRight() - widest));
}

}  // namespace

// Draws the panes first, then legends, frame line, title and, if chosen, the version-and-date
// lines. The legend and title positions all come from the price pane's top or bottom, depending on
// inversion.
void PrintLegendsAndTitle(ChartHost& w, Surface& page, const PageValues& v, ChartFile& file1) {
    ChartWindowState& f = w.Fields();
    const bool inverted = f.InvertedChart == kTrue;
    const bool landscape = v.orientation == 2;
    const int row = PaperRow(v.paperSize);
    // Pane sequence.
    RestorePageScale(w, page);
    // The Ichimoku lines are drawn only when the whole indicator is shown. Its cloud pass is reset
    // to 0 just before.
    if (Checked(w, "mnu一目") && !Checked(w, "mnu一目雲のみ")) {
        f.IchimokuCloudPass = 0;
        DrawIchimoku(w, file1);
    }
    DrawPricePane(w, file1);
    PrintedIndicatorPane(w, page, v.paperSize, v.orientation, file1);
    DrawVolumePane(w, file1);
    // The scale is restored after the pane drawers and before the band volume widens it by v.W on
    // each side.
    RestorePageScale(w, page);
    const Surface& pic = w.PricePane();
    if (f.MaxVolume != 0 && w.CheckValue(9) == 1) {
        DrawPriceBandVolume(w, file1);
        page.SetScaleLeft(pic.ScaleLeft() - v.W);
        page.SetScaleWidth(pic.ScaleWidth() + 2 * v.W);
    }
    // Legend set-up.
    double U = f.PriceSpan / 130.0;
    // U, set just above, is 1/130 of the price span and is the unit for every legend and title
    // offset. K is used only for the footer's place.
    static const double kLandscapeK[4] = {2.5, 2.1, 2.7, 2.9};
    static const double kPortraitK[4] = {2.8, 3, 2.9, 3};
    double K = landscape ? kLandscapeK[row] : kPortraitK[row];
    if (landscape && row == 2) U = U * 0.8;
    if (v.paperSize == 43) page.SetFontSize(6);
    // Three units above the price top, or below the price bottom when inverted.
    const double legendY = inverted ? f.PriceBottom + 3 * U : f.PriceTop - 3 * U;
    page.SetCurrentY(legendY);
    // First column.
    std::string family = FamilyLegend(w, page, v.letter);
    // Second column.
    SecondColumn(w, page, family, v.letter, legendY);
    // Frame line below the chart.
    page.SetDrawWidth(6);
    // The frame line sits at the low clip level, or the high one when inverted. It is drawn at
    // width 6, then the width drops back to 3.
    const double frameY = inverted ? f.ClipLevelH : f.ClipLevelL;
    page.Line(page.ScaleLeft() + v.W, frameY, page.ScaleWidth() - 2 * v.W, frameY, QBColor(6));
    page.SetDrawWidth(3);
    // Title line.
    page.SetForeColor(QBColor(9));
    page.SetCurrentX(0);
    static const int kN[4][4] = {{7, 5, 6, 6}, {8, 5, 7, 5}, {11, 6, 10, 7}, {11, 6, 10, 7}};
    // The columns are normal landscape, normal portrait, inverted landscape and inverted portrait.
    // Row 1 inverted portrait gives n = 5, so t = PriceBottom - 5U.
    const int n = kN[row][(inverted ? 2 : 0) + (landscape ? 0 : 1)];
    double t = inverted ? f.PriceBottom - n * U : f.PriceTop + n * U;
    const bool lowerPane = Checked(w, "mnu陰陽足") || Checked(w, "mnu3Days");
    // A lower pane doubles the title's distance from the price edge. For example, PriceTop + 6U
    // becomes PriceTop + 12U.
    if (lowerPane) t = inverted ? f.PriceBottom - 2 * (f.PriceBottom - t) : f.PriceTop + 2 * (t - f.PriceTop);
    page.SetCurrentY(t);
    static const double kTitleFont[4] = {14, 13, 11, 8};
    page.SetFontSize(kTitleFont[row]);
    // Overrides the table's K after it was chosen, only for the footer's place.
    if (v.paperSize == 43 && !landscape) K = 4;
    std::string title = f.StockTitle;
    if (!title.empty() && title[0] == '(') {
        // Four characters, whatever their width in bytes.
        const QString q = QString::fromStdString(title);
        // Counted in UTF-16 units, so a character outside the basic plane counts as two.
        title = q.mid(4).toStdString();
    }
    // Monthly bars when check 8 is set; otherwise the period unit's own text.
    title.append(w.CheckValue(8) == 1 ? std::string("(月足)") : std::string("(").append(f.PeriodUnit.Text()).append("足)"));
    title.append("    ").append(family);
    page.Print(title);
    // Version and date.
    if (!w.Item("mnuFuncExItem", 3).Checked()) return;
    page.SetFontSize(v.paperSize == 43 ? 6 : 9);
    const ApplicationState& app = Program().app;
    const std::string version = std::string(app.AppTitle)
                                    .append(Num(kProgramVersion.major))
                                    .append(".")
                                    .append(Num(kProgramVersion.minor))
                                    .append(".")
                                    .append(Num(kProgramVersion.revision))
                                    .append(app.VersionSuffix);
    const std::string date = DateText();
    // With K 2.8 and v.W 100, the place is ScaleWidth - 308, before FooterX moves it.
    const double x = FooterX(page, page.ScaleWidth() - 1.1 * K * v.W, {version, date});
    // The footer sits 9 units past the title line, or 14 with a lower pane, in the same direction
    // as the title.
    const double rise = lowerPane ? 14 * U : 9 * U;
    page.SetCurrentX(x);
    page.SetCurrentY(inverted ? t - rise : t + rise);
    page.Print(version);
    // Both lines start at the same x, so they stay aligned under each other.
    page.SetCurrentX(x);
    page.Print(date);
}

}  // namespace ranvik
