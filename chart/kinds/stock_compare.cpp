// The stock comparison chart.
#include "chart/kinds/stock_compare.h"

#include <QLabel>
#include <cmath>
#include <string>

#include "chart/drawing/chart_setup.h"
#include "chart/drawing/split_correction.h"
#include "chart/drawing/topics.h"
#include "chart/kinds/kind_bars.h"
#include "core/program_state.h"
#include "platform/runtime/ansi_text.h"
#include "platform/runtime/values.h"

namespace ranvik {

namespace {

// Holds a date split by its fixed text positions; year2 is the two-digit year, and Year() passes
// it through CompareYear to get the year the comparisons and year lengths use.
struct DateParts {
    int month = 0;
    int day = 0;
    int year2 = 0;
    int Year() const { return CompareYear(year2); }
};

// Reads positions 0–1 as the month, 3–4 as the day and 6–7 as the two-digit year, as in the
// "MM/DD/YY" that BaseDateText builds; a text shorter than 5 or 8 characters leaves day or year at
// 0.
DateParts PartsOf(std::string_view date) {
    DateParts d;
    d.month = DateField(date.substr(0, 2));
    d.day = date.size() >= 5 ? DateField(date.substr(3, 2)) : 0;
    d.year2 = date.size() >= 8 ? DateField(date.substr(6, 2)) : 0;
    return d;
}

// YearDay indexes the calendar table by month, so a date must pass this test before any day count
// is taken from it.
bool ValidMonth(const DateParts& d) { return d.month >= 1 && d.month <= 12; }
bool ValidMonth(std::string_view date) { return ValidMonth(PartsOf(date)); }

// Counts the day of the year as the days before the month plus the day, plus 1 after February when
// the two-digit year is divisible by 4; the month must be 1 to 12, since it indexes
// DaysBeforeMonth directly.
int YearDay(const DateParts& d) {
    const auto& before = Program().calendar.DaysBeforeMonth;
    return before[static_cast<std::size_t>(d.month)] + d.day + (d.month > 2 && d.year2 % 4 == 0 ? 1 : 0);
}

// Every fourth year is taken as 366 days, matching the leap test in YearDay.
int YearLength(int year) { return year % 4 == 0 ? 366 : 365; }

// Days from a to the later date b (months 1 to 12).
int DayStepOf(const DateParts& a, const DateParts& b) {
    // Within one year the step is the plain difference of year days, and it is negative when b is
    // earlier than a.
    const int dayA = YearDay(a), dayB = YearDay(b);
    if (a.Year() == b.Year()) return dayB - dayA;
    // The rest of a's year as long as that year really is.
    int step = YearLength(a.Year()) - dayA + dayB;
    for (int y = a.Year() + 1; y < b.Year(); ++y) step += YearLength(y);
    return step;
}

// The percent of a close against the line's base, in single precision.
float PercentOf(float close, float base) {
    // The close is taken as a percent of the base close, passed through Fix, then lowered by 100,
    // so the base close itself is 0. Example: close 110 on base 100 gives 110, then 10. DrawLine
    // never calls this with a base of 0.
    const float ratio = close / base * 100.0f;
    return static_cast<float>(Fix(ratio)) - 100.0f;
}

// Compares by year, then month, then day; a date equal to the base counts as on or after it.
bool OnOrAfter(const DateParts& a, const DateParts& base) {
    if (a.Year() != base.Year()) return a.Year() > base.Year();
    if (a.month != base.month) return a.month > base.month;
    return a.day >= base.day;
}

void NextColour(ChartWindowState& f) {
    // Steps to the next colour number in 0 to 14. On the dark background (BackColorNo 2) numbers 0
    // and 4 become 2 and 6; on the others 1 becomes 2 and 14 becomes 0. Example: 13 on a light
    // background steps to 14 and is stored as 0.
    int c = (f.LineColorNo + 1) % 15;
    const bool black = f.BackColorNo == 2;
    if (c == 0 && black) c = 2;
    if (c == 4 && black) c = 6;
    if (c == 1 && !black) c = 2;
    if (c == 14 && !black) c = 0;
    f.LineColorNo = static_cast<std::int16_t>(c);
}

// Pads one digit with a leading zero: 7 gives "07", 12 stays "12".
std::string TwoDigits(int n) {
    std::string t = std::to_string(n);
    return t.size() < 2 ? Joined({"0", t}) : t;
}

void DrawMonthAxis(ChartHost& w, double unit) {
    ChartWindowState& f = w.Fields();
    Surface& p = w.PricePane();
    const auto& days = Program().calendar.MonthDays;
    // A base bar whose date names no month (a damaged file) has no months
    // to mark.
    if (!(f.CompareBaseDate[1] >= 1 && f.CompareBaseDate[1] <= 12)) return;
    // The axis begins with the month before the base month, so the base date lands at its own day
    // number; a base in January wraps to December of the year before.
    int m = static_cast<int>(f.CompareBaseDate[1]) - 1;
    int year = static_cast<int>(f.CompareBaseDate[2]);
    if (m <= 0) {
        m = 12;
        --year;
    }
    // Topic marks are drawn when either of the two topics menu items is checked.
    const bool topics = w.Item("mnuTopicsDisp", 1).Checked() || w.Item("mnuTopicsDisp", 2).Checked();
    double x = 0;
    bool first = true;
    // x counts days from the axis start; each pass marks the end of month m and then adds the next
    // month's length.
    while (x < p.ScaleWidth()) {
        // The axis starts at the end of month m: a base in March of a leap
        // year has February's end at 0 already.
        if (m == 2 && year % 4 == 0 && !first) x += 1;
        first = false;
        // Ticks, topics and month numbers are drawn only for views narrower than 2000 days; wider
        // views get the year lines alone.
        if (f.ViewWidth < 2000) {
            // June's tick is drawn in colour 12, every other month's in colour 8.
            const Color tick = m == 6 ? QBColor(12) : QBColor(8);
            p.Line(x, f.PriceTop, x, f.PriceTop - unit, tick);
            p.Line(x, f.PriceBottom, x, f.PriceBottom + unit, tick);
            if (m == 1 && topics) {
                double tx = x - 31, offset = unit;
                DrawTopics(w, tx, offset, year % 100);
            }
            // Month numbers are printed only on narrow scales and only for even months, 19 units
            // left of the month's end so they sit inside it.
            if (p.ScaleWidth() < 500 && m % 2 == 0) {
                p.SetForeColor(QBColor(2));
                PrintAt(p, x - 19, f.PriceBottom + 2 * unit, std::to_string(m));
            }
        }
        // The end of December gets a full-height line and a label for the year that starts there.
        if (m == 12) {
            p.Line(x, f.PriceBottom, x, f.PriceTop, QBColor(7));
            ++year;
            p.SetForeColor(QBColor(3));
            // The year is shown in two digits for both centuries: 1999 gives "99" and 2005 gives
            // "05".
            PrintAt(p, x, f.PriceBottom + 2 * unit, Joined({" '", TwoDigits(year < 2000 ? year - 1900 : year - 2000)}));
            // Set to 0 so the increment below makes January the next month and adds its days.
            m = 0;
        }
        ++m;
        x += days[static_cast<std::size_t>(m)];
    }
}

// Draws a level every 20 percent from 20 above PriceBottom up to PriceTop, labelled with the close
// as a percent of the base: with PriceBottom -100 the first level is -80, labelled "20%".
void DrawPercentGrid(ChartHost& w, double margin, double unit) {
    ChartWindowState& f = w.Fields();
    Surface& p = w.PricePane();
    const bool black = f.BackColorNo == 2;
    const Color label = black ? QBColor(7) : RGB(50, 100, 150);
    const Color grid = black ? RGB(76, 96, 22) : RGB(176, 196, 222);
    p.SetFontSize(10);
    const int top = static_cast<int>(f.PriceTop);
    for (int v = static_cast<int>(f.PriceBottom) + 20; v <= top; v += 20) {
        const std::string text = std::to_string(v);
        if (v != 0) {
            // The grid line starts to the right of its label, further for longer labels; the
            // scale-to-width ratio turns the pane's own units into scale units. Level 0 is skipped
            // because SetUpAxes draws it wider.
            p.Line(p.ScaleWidth() / p.Width() * 100 * static_cast<double>(text.size() - 1), v, p.ScaleWidth(), v,
                   grid);
        }
        p.SetForeColor(label);
        PrintAt(p, -margin, v + unit, std::to_string(v + 100) + "%");
    }
}

// The fresh start: scale, base date, legend pane, axes and grid.
void SetUpAxes(ChartHost& w, KindReader& reader, double margin, double unit) {
    ChartWindowState& f = w.Fields();
    Surface& p = w.PricePane();
    Surface& legend = w.IndicatorPane();
    // The left edge is -margin so the percent labels fit left of day 0; the top is PriceTop and
    // the bottom PriceBottom.
    p.Scale(-margin, f.PriceTop, f.ViewWidth, f.PriceBottom);
    // The stock's first record gives the base date every later stock is measured from.
    const KindBar base = reader.ReadRaw(f.FirstRecord);
    const DateParts d = PartsOf(base.date);
    legend.SetFontSize(8);
    // CompareBaseDate holds day, month and full year in that order; DrawMonthAxis, BaseDateText
    // and AddStock all read it, so it must be set before the axis is drawn.
    f.CompareBaseDate = {static_cast<double>(d.day), static_cast<double>(d.month), static_cast<double>(d.Year())};
    f.LegendX = 0;
    f.LegendY = 0;
    legend.Scale(0, -50, legend.Width(), legend.Height());
    DrawMonthAxis(w, unit);
    // CompareBaseYearDay changes only when the base date has a valid month.
    if (DayOfYear(f, base.date)) f.CompareBaseYearDay = f.YearDayNo;
    p.SetDrawWidth(3);
    p.Line(p.ScaleWidth() / p.Width() * 190, 0, p.ScaleWidth(), 0, RGB(176, 196, 222));
    p.SetDrawWidth(1);
    DrawPercentGrid(w, margin, unit);
    p.Line(-margin, p.ScaleTop(), p.ScaleWidth(), p.ScaleTop(), RGB(100, 120, 200));
    legend.Line(0, legend.ScaleTop(), legend.ScaleWidth(), legend.ScaleTop(), RGB(100, 120, 200));
    // The first stock is drawn in colour 7; NextColour steps from here for each added stock.
    f.LineColorNo = 7;
}

std::string BaseDateText(const ChartWindowState& f) {
    // Rebuilds the base date in the "MM/DD/YY" layout PartsOf reads, so DayStep can measure from
    // it. Example: {15, 3, 2024} gives "03/15/24".
    std::string t = TwoDigits(static_cast<int>(f.CompareBaseDate[1]));
    t += '/';
    t += TwoDigits(static_cast<int>(f.CompareBaseDate[0]));
    t += '/';
    t += TwoDigits(static_cast<int>(f.CompareBaseDate[2]) % 100);
    return t;
}

void PrintLegend(ChartHost& w) {
    ChartWindowState& f = w.Fields();
    Surface& legend = w.IndicatorPane();
    legend.SetForeColor(QBColor(f.LineColorNo));
    PrintAt(legend, f.LegendX, f.LegendY, f.StockTitle);
    // Each title is allowed 130 units a character plus a gap of 100.
    const double chars = static_cast<double>(CharCount(f.StockTitle));
    f.LegendX = f.LegendX + chars * 130 + 100;
    // The row wraps when a title as long as this one would no longer fit; the next row starts at
    // the pane's current print position.
    if (f.LegendX + chars * 130 > legend.Width()) {
        f.LegendX = 0;
        f.LegendY = static_cast<float>(legend.CurrentY());
    }
}

void DrawLine(ChartHost& w, KindReader& reader, std::int64_t r0, double x0) {
    ChartWindowState& f = w.Fields();
    Surface& p = w.PricePane();
    PrintLegend(w);
    // x0 is this bar's place on the day axis; every later bar is placed by counting calendar days
    // from it.
    const KindBar first = reader.Read(r0, false);
    QLabel& info = w.LabelNo(20);
    info.setText(QString::fromStdString(Joined({" 基準 : ", std::to_string(CompareYear(first.Year2())), "/", first.MonthDay()})));
    info.setVisible(true);
    // Every percent on this line is measured against this first close, which is why the line
    // starts at y = 0.
    f.LineBaseClose = first.v.Close;
    // A first close of 0 has no percent: the stock keeps its legend entry
    // and base label but draws no line.
    if (f.LineBaseClose != 0 && ValidMonth(first.date)) {
        // For exchange-rate codes the percent is drawn with its sign turned over.
        const bool rate = IsExchangeRateCode(f);
        double prevX = x0, prevY = 0;
        // Each date's numbers are read once, for its month's test and for
        // the days to it and on from it.
        DateParts prevDate = PartsOf(first.date);
        p.SetDrawWidth(2);
        // Bars with a bad month or that cannot be drawn are skipped without moving prevDate, so
        // the next step counts the whole gap.
        for (std::int64_t r = r0 + 1; r <= f.RecordCount; ++r) {
            const KindBar bar = reader.Read(r);
            const DateParts date = PartsOf(bar.date);
            if (!ValidMonth(date) || !bar.Drawable()) continue;
            const double x = prevX + DayStepOf(prevDate, date);
            float y = PercentOf(bar.v.Close, f.LineBaseClose);
            if (rate) y = -y;
            const Color colour = QBColor(f.LineColorNo);
            // Gaps under 14 days are drawn solid and 2 wide; longer gaps are drawn dash-dot-dot
            // and 1 wide, and the width and style are put back for the next segment.
            if (x - prevX < 14) {
                p.Line(prevX, prevY, x, y, colour);
            } else {
                p.SetDrawWidth(1);
                p.SetDrawStyle(DrawStyle::DashDotDot);
                p.Line(prevX, prevY, x, y, colour);
                p.SetDrawStyle(DrawStyle::Solid);
                p.SetDrawWidth(2);
            }
            prevX = x;
            prevY = y;
            prevDate = date;
            // The segment that crosses the right edge is still drawn before the loop stops.
            if (x >= p.ScaleWidth()) break;
        }
    }
    p.SetDrawWidth(1);
    // Clearing CompareRestart makes the next call add a stock instead of starting afresh.
    f.CompareRestart = 0;
}

// The first record of an added stock dated on or after the base date (its
// last record when none is) and its place on the axis.
void AddStock(ChartHost& w, KindReader& reader) {
    ChartWindowState& f = w.Fields();
    // The colour steps before anything is drawn, so the legend and the line share the new colour.
    NextColour(f);
    DateParts base;
    base.day = static_cast<int>(f.CompareBaseDate[0]);
    base.month = static_cast<int>(f.CompareBaseDate[1]);
    // year2 is rebuilt from the full year so that base.Year() goes through CompareYear the same
    // way dates read from files do.
    base.year2 = static_cast<int>(f.CompareBaseDate[2]) % 100;
    std::int64_t r0 = f.RecordCount;
    std::string date;
    // The search starts at record 2; when no record is on or after the base, r0 stays at the last
    // record.
    for (std::int64_t r = 2; r <= f.RecordCount; ++r) {
        const KindBar bar = reader.ReadRaw(r);
        if (OnOrAfter(PartsOf(bar.date), base)) {
            r0 = r;
            date = bar.date;
            break;
        }
    }
    if (date.empty()) date = reader.ReadRaw(r0).date;
    // The axis puts the base date at x equal to its day of the month, so a stock whose first bar
    // falls on the base starts where the first stock did.
    double x0 = base.day;
    const DateParts at = PartsOf(date);
    const bool onBase = at.Year() == base.Year() && at.month == base.month && at.day == base.day;
    // Otherwise the days from the base are added. Example: base "03/15/24" and first bar
    // "03/18/24" give x0 = 15 + 3 = 18.
    if (!onBase && ValidMonth(date)) x0 += DayStep(BaseDateText(f), date);
    DrawLine(w, reader, r0, x0);
}

}  // namespace

// Leaves YearDayNo unchanged and returns false for a month outside 1 to 12; callers use the return
// value to know whether YearDayNo belongs to this date.
bool DayOfYear(ChartWindowState& f, std::string_view date) {
    const DateParts d = PartsOf(date);
    if (d.month < 1 || d.month > 12) return false;
    f.YearDayNo = static_cast<std::int16_t>(YearDay(d));
    return true;
}

int DayStep(std::string_view d1, std::string_view d2) { return DayStepOf(PartsOf(d1), PartsOf(d2)); }

void DrawStockCompare(ChartHost& w, ChartFile& file1) {
    ChartWindowState& f = w.Fields();
    Surface& p = w.PricePane();
    if (IsActiveWindow(f)) w.SetMainWindowCaption(Program().app.AppTitle + f.StockTitle);
    // A fresh start clears both panes and needs at least 3 records; adding a stock needs at least
    // 2.
    const bool fresh = f.CompareRestart == kTrue;
    if (fresh) {
        p.Cls();
        w.IndicatorPane().Cls();
        if (f.RecordCount < 3) return;
    } else if (f.RecordCount < 2) {
        return;
    }
    // An axis of no height cannot be drawn: a size never entered counts as
    // the 100 the chart kind starts with.
    const int top = std::abs(static_cast<int>(f.CompareTopPct));
    const int bottom = std::abs(static_cast<int>(f.CompareBottomPct));
    // Signs are dropped, so either sign entered gives the same range. Example: top -50 and bottom
    // 0 give PriceTop 50 and PriceBottom -100.
    f.PriceTop = top == 0 ? 100 : top;
    f.PriceBottom = -(bottom == 0 ? 100 : bottom);
    // One sixtieth of the height sets tick lengths and label offsets: 50 to -100 gives 2.5.
    const double unit = (f.PriceTop - f.PriceBottom) / 60;
    KindReader reader(w, file1);
    if (fresh) {
        // The left margin is the scale width that matches 270 of the pane's own width units.
        const double margin = Fix(f.ViewWidth / p.Width() * 90 * 3);
        SetUpAxes(w, reader, margin, unit);
        DrawLine(w, reader, f.FirstRecord, f.CompareBaseDate[0]);
    } else {
        AddStock(w, reader);
    }
}

}  // namespace ranvik
