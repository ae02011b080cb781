/*
 * Keeps a user scale (left, top, width, height) over the surface's inner area in twips, turns
 * drawing coordinates into twips through it, and tracks a current point that each drawing call
 * moves. Until Scale or one of the SetScale calls runs, the scale simply is the inner area in
 * twips, so it follows every change of size; ResolveScale freezes it the first time a single value
 * is set. Drawing goes through the virtual Draw hooks and ClearAll of the concrete surface. Print
 * moves text into the margin room using MeasureText and InnerInsetsTwips.
 */
#include "platform/surface/surface.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/runtime/values.h"

namespace ranvik {

Surface::~Surface() = default;

namespace {
bool Usable(double v) { return std::isfinite(v); }
bool UsableSpan(double v) { return std::isfinite(v) && v != 0; }
}  // namespace

bool Surface::Scale(double x1, double y1, double x2, double y2) {
    // Non-finite corners and zero spans are refused. A reversed pair is allowed and flips the
    // axis: Scale(0, 100, 10, 0) gives height -100, so y grows upward.
    if (!Usable(x1) || !Usable(y1) || !UsableSpan(x2 - x1) || !UsableSpan(y2 - y1)) return false;
    userScale_ = true;
    left_ = x1;
    top_ = y1;
    width_ = x2 - x1;
    height_ = y2 - y1;
    ScaleChanged();
    return true;
}

void Surface::ScaleToTwips() {
    userScale_ = false;
    ScaleChanged();
}

// A surface in twips takes its twips values as the user scale before one of
// them is changed, so the other three stay what they were.
void Surface::ResolveScale() {
    if (userScale_) return;
    left_ = 0;
    top_ = 0;
    width_ = InnerWidthTwips();
    height_ = InnerHeightTwips();
    // A zero-sized inner area would leave a zero span, which every setter refuses; 1 keeps the
    // frozen scale within that rule.
    if (width_ == 0) width_ = 1;
    if (height_ == 0) height_ = 1;
    userScale_ = true;
}

double Surface::ScaleLeft() const { return userScale_ ? left_ : 0; }
double Surface::ScaleTop() const { return userScale_ ? top_ : 0; }
// Without a user scale the width is the inner width itself, so ScaleFactorX is 1 and user units
// are twips.
double Surface::ScaleWidth() const { return userScale_ ? width_ : InnerWidthTwips(); }
double Surface::ScaleHeight() const { return userScale_ ? height_ : InnerHeightTwips(); }

bool Surface::SetScaleLeft(double value) {
    if (!Usable(value)) return false;
    ResolveScale();
    left_ = value;
    ScaleChanged();
    return true;
}

bool Surface::SetScaleTop(double value) {
    if (!Usable(value)) return false;
    ResolveScale();
    top_ = value;
    ScaleChanged();
    return true;
}

bool Surface::SetScaleWidth(double value) {
    if (!UsableSpan(value)) return false;
    ResolveScale();
    width_ = value;
    ScaleChanged();
    return true;
}

bool Surface::SetScaleHeight(double value) {
    if (!UsableSpan(value)) return false;
    ResolveScale();
    height_ = value;
    ScaleChanged();
    return true;
}

double Surface::ScaleFactorX() const {
    const double inner = InnerWidthTwips();
    // For example, an inner width of 3000 twips under ScaleWidth 100 gives 30 twips per unit, so x
    // = 10 with left 0 lies at 300 twips.
    return inner / ScaleWidth();
}

double Surface::ScaleFactorY() const {
    const double inner = InnerHeightTwips();
    return inner / ScaleHeight();
}

double Surface::ToTwipsX(double x) const { return (x - ScaleLeft()) * ScaleFactorX(); }
double Surface::ToTwipsY(double y) const { return (y - ScaleTop()) * ScaleFactorY(); }

double Surface::FromTwipsX(double twips) const {
    const double f = ScaleFactorX();
    // The factor is zero only when the inner area is; every twips value then maps to the scale's
    // left edge instead of dividing by zero.
    return f == 0 ? ScaleLeft() : ScaleLeft() + twips / f;
}

double Surface::FromTwipsY(double twips) const {
    const double f = ScaleFactorY();
    return f == 0 ? ScaleTop() : ScaleTop() + twips / f;
}

void Surface::Line(double x1, double y1, double x2, double y2, LineKind kind) {
    Line(x1, y1, x2, y2, state_.ForeColor, kind);
}

void Surface::Line(double x1, double y1, double x2, double y2, Color color, LineKind kind) {
    DrawLine(x1, y1, x2, y2, color, kind);
    // The end becomes the current point, so LineTo carries on from it.
    currentX_ = x2;
    currentY_ = y2;
}

void Surface::LineTo(double x2, double y2, LineKind kind) {
    Line(currentX_, currentY_, x2, y2, state_.ForeColor, kind);
}

void Surface::LineTo(double x2, double y2, Color color, LineKind kind) {
    Line(currentX_, currentY_, x2, y2, color, kind);
}

void Surface::Circle(double x, double y, double radius) { Circle(x, y, radius, state_.ForeColor); }

void Surface::Circle(double x, double y, double radius, Color color) {
    DrawCircle(x, y, radius, color, false, 0, 0);
    currentX_ = x;
    currentY_ = y;
}

void Surface::Circle(double x, double y, double radius, Color color, double start, double end) {
    constexpr double turn = 2 * std::numbers::pi;
    // A little slack, so that 2 * 3.1416 written out by hand still counts.
    constexpr double limit = turn + 1e-3;
    // Angles beyond one turn either way are not drawn, but the current point still moves to the
    // centre.
    if (std::isfinite(start) && std::isfinite(end) && std::fabs(start) <= limit &&
        std::fabs(end) <= limit) {
        DrawCircle(x, y, radius, color, true, start, end);
    }
    currentX_ = x;
    currentY_ = y;
}

void Surface::Circle(double x, double y, double radius, Color color, double aspect) {
    const double a = std::fabs(aspect);
    // The sign of the aspect is ignored; zero or a non-finite aspect draws nothing.
    if (std::isfinite(a) && a > 0) DrawEllipse(x, y, radius, color, a);
    currentX_ = x;
    currentY_ = y;
}

// By default the aspect is dropped and a plain circle drawn; a surface that can draw ellipses
// overrides this.
void Surface::DrawEllipse(double x, double y, double radius, Color color, double) {
    DrawCircle(x, y, radius, color, false, 0, 0);
}

void Surface::PSet(double x, double y) { PSet(x, y, state_.ForeColor); }

void Surface::PSet(double x, double y, Color color) {
    DrawPoint(x, y, color);
    currentX_ = x;
    currentY_ = y;
}

void Surface::Cls() {
    ClearAll();
    // Unlike SetBackColor, Cls also puts the current point back at 0, 0.
    if (clearedHook_) clearedHook_();
    currentX_ = 0;
    currentY_ = 0;
}

void Surface::SetBackColor(Color color) {
    state_.BackColor = color;
    ClearAll();
    if (clearedHook_) clearedHook_();
}

void Surface::Print(std::string_view text, PrintEnd end) {
    const bool newLine = end == PrintEnd::NewLine;
    double x = currentX_;
    double y = currentY_;
    // A margin of zero or less leaves the text where it was placed.
    if (textMarginTwips_ > 0) KeepTextInRoom(text, x, y);
    DrawText(text, x, y, newLine);
    // From where the text went, so that the lines of a block moved in stay
    // one below the other.
    if (newLine) {
        // A new line starts again at the scale's left edge, below the text as it was moved.
        currentX_ = ScaleLeft();
        currentY_ = y + TextHeight(text);
    } else {
        currentX_ = x + TextWidth(text);
        currentY_ = y;
    }
}

namespace {
// The room's two ends on one axis, in twips of the inner area.
struct Span {
    double from = 0, to = 0;
};
Span RoomOf(double inner, double margin, double insetBefore, double insetAfter) {
    // The margin is counted from the paper's edge, and the device's inset already covers part of
    // it. With a 5 mm margin (about 283 twips) and a 4 mm inset (about 227), the room begins about
    // 56 twips into the inner area. An inset wider than the margin gives 0, and a negative inset
    // widens the room.
    return {std::max(0.0, margin - insetBefore), inner - std::max(0.0, margin - insetAfter)};
}
// How far a box from `from` to `to` must move to lie in the room; the
// beginning wins when it cannot.
double MoveInto(double from, double to, Span room) {
    double move = 0;
    // With a room of 56 to 9000 and a box of 8950 to 9100, the move is -100. A box wider than the
    // room is then pushed back to start at room.from, and its end still sticks out.
    if (to > room.to) move = room.to - to;
    if (from + move < room.from) move = room.from - from;
    return move;
}
}  // namespace

void Surface::KeepTextInRoom(std::string_view text, double& x, double& y) const {
    const std::size_t first = text.find_first_not_of(' ');
    // Text made only of blanks has no ink to keep inside.
    if (first == std::string_view::npos) return;
    const std::size_t last = text.find_last_not_of(' ');
    const TextExtent ink = MeasureText(text.substr(first, last - first + 1));
    // Leading blanks are measured apart, so the box starts at the first visible character while x
    // still includes the blanks.
    const double lead = first == 0 ? 0 : MeasureText(text.substr(0, first)).width;
    // The text's box: its advance across, and down the whole reach of the
    // font, which is what a reader of the page takes for the text's box.
    const double left = ToTwipsX(x) + lead;
    const double right = left + ink.width;
    const double top = ToTwipsY(y) - ink.above;
    const double bottom = ToTwipsY(y) + ink.height + ink.below;
    const double width = InnerWidthTwips();
    const double height = InnerHeightTwips();
    if (!std::isfinite(left) || !std::isfinite(top)) return;
    // Text lying wholly outside the inner area is left where it is and not pulled in.
    if (right <= 0 || left >= width || bottom <= 0 || top >= height) return;
    const EdgeInsets inset = InnerInsetsTwips();
    const double dx = MoveInto(left, right, RoomOf(width, textMarginTwips_, inset.left, inset.right));
    const double dy = MoveInto(top, bottom, RoomOf(height, textMarginTwips_, inset.top, inset.bottom));
    // The move is made in twips and turned back into user units. This is done only when there is a
    // move, so an unmoved x stays exact.
    if (dx != 0) x = FromTwipsX(ToTwipsX(x) + dx);
    if (dy != 0) y = FromTwipsY(ToTwipsY(y) + dy);
}

double Surface::TextRoomLeft() const {
    const EdgeInsets inset = InnerInsetsTwips();
    return FromTwipsX(RoomOf(InnerWidthTwips(), textMarginTwips_, inset.left, inset.right).from);
}

double Surface::TextRoomRight() const {
    const EdgeInsets inset = InnerInsetsTwips();
    return FromTwipsX(RoomOf(InnerWidthTwips(), textMarginTwips_, inset.left, inset.right).to);
}

void Surface::PrintNumber(double value, PrintEnd end) { Print(Str(value) + " ", end); }
void Surface::PrintNumber(float value, PrintEnd end) { Print(Str(value) + " ", end); }

double Surface::TextWidth(std::string_view text) const {
    const double inner = InnerWidthTwips();
    if (inner == 0) return 0;
    return MeasureText(text).width * ScaleWidth() / inner;
}

double Surface::TextHeight(std::string_view text) const {
    const double inner = InnerHeightTwips();
    if (inner == 0) return 0;
    // An empty string is measured as "A", so an empty Print still moves down one full line.
    return MeasureText(text.empty() ? std::string_view("A") : text).height * ScaleHeight() / inner;
}

}  // namespace ranvik
