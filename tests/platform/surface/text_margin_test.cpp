// Texts kept clear of the paper's edges: what moves, how far, and where the
// current position goes after a text that moved.
#include <gtest/gtest.h>

#include <string>

#include "platform/surface/recording_surface.h"
#include "platform/surface/surface_font.h"

namespace ranvik {
namespace {

using Kind = RecordedCall::Kind;

constexpr double kWidth = 9000, kHeight = 6000, kMargin = 300;

// How far the font's line reaches above a text's top and below its bottom,
// in twips, as the recording surface measures (96 dpi, 15 twips a pixel).
struct Reach {
    double above = 0, below = 0, line = 0;
};
Reach ReachOf(const Surface& s) {
    const SurfaceFont font(s.State(), 96);
    return {std::max(0.0, font.Ascent() - font.Baseline()) * 15,
            std::max(0.0, font.Baseline() + font.Descent() - font.PixelSize()) * 15, font.PixelSize() * 15.0};
}

TEST(TextMargin, MovesOnlyWhatComesTooNearAnEdgeAndOnlySoFar) {
    RecordingSurface probe(kWidth, kHeight);
    const Reach r = ReachOf(probe);
    const double blank = probe.TextWidth(" ");
    const double w12 = probe.TextWidth("12");
    const double wide = probe.TextWidth(std::string(90, 'W'));
    ASSERT_GT(wide, kWidth);
    ASSERT_GT(r.above, 0);  // the font reaches above its em box
    struct Case {
        const char* name;
        std::string text;
        double x, y;                  // where it is put
        double expectX, expectY;      // where it goes
    };
    const double topY = kMargin + r.above;                  // the highest place that keeps the margin
    const double lowY = kHeight - kMargin - r.below - r.line;  // the lowest
    const Case cases[] = {
        {"inside", "12", 1000, 1000, 1000, 1000},
        {"at the margins exactly", "12", kMargin, topY, kMargin, topY},
        {"near the left edge", "12", 100, 1000, kMargin, 1000},
        {"across the left edge", "12", -100, 1000, kMargin, 1000},
        // Blanks print nothing: the first digit keeps the margin.
        {"a number's sign place", " 12 ", 0, 1000, kMargin - blank, 1000},
        {"near the right edge", "12", kWidth - 200, 1000, kWidth - kMargin - w12, 1000},
        {"trailing blanks may run over", "12   ", kWidth - kMargin - w12, 1000, kWidth - kMargin - w12, 1000},
        {"near the top", "12", 1000, 50, 1000, topY},
        {"near the bottom", "12", 1000, kHeight - 200, 1000, lowY},
        {"near a corner", "12", kWidth - 10, kHeight - 10, kWidth - kMargin - w12, lowY},
        // Too wide for the room: it starts at the left margin.
        {"wider than the page", std::string(90, 'W'), -500, 1000, kMargin, 1000},
        {"wider, from far right", std::string(90, 'W'), 8000, 1000, kMargin, 1000},
        // Wholly off the paper: nothing of it prints, and it is not pulled on.
        {"off the left", "12", -2000, 1000, -2000, 1000},
        {"off the bottom", "12", 1000, kHeight + 500, 1000, kHeight + 500},
        {"only blanks", "   ", kWidth - 5, 1000, kWidth - 5, 1000},
    };
    for (const Case& c : cases) {
        RecordingSurface s(kWidth, kHeight);
        s.SetTextMargin(kMargin);
        s.SetCurrentX(c.x);
        s.SetCurrentY(c.y);
        s.Print(c.text);
        const auto texts = s.CallsOf(Kind::Text);
        ASSERT_EQ(texts.size(), 1u) << c.name;
        EXPECT_NEAR(texts[0].x1, c.expectX, 1e-6) << c.name;
        EXPECT_NEAR(texts[0].y1, c.expectY, 1e-6) << c.name;
    }
    // Without a margin every text stays where it is put.
    RecordingSurface plain(kWidth, kHeight);
    plain.SetCurrentX(-100);
    plain.SetCurrentY(kHeight - 10);
    plain.Print("12");
    EXPECT_EQ(plain.CallsOf(Kind::Text)[0].x1, -100);
    EXPECT_EQ(plain.CallsOf(Kind::Text)[0].y1, kHeight - 10);
}

// A block of lines moved in stays a block: the next text follows the moved
// one, on a scale whose y runs upward too.
TEST(TextMargin, ThePositionFollowsAMovedText) {
    RecordingSurface s(kWidth, kHeight);
    s.SetTextMargin(kMargin);
    s.Scale(0, 600, 900, 0);  // 10 twips a unit, y up
    const Reach r = ReachOf(s);
    s.SetCurrentX(880);
    s.SetCurrentY(599);
    s.Print("版 4.4", PrintEnd::SameLine);
    const RecordedCall first = s.CallsOf(Kind::Text)[0];
    EXPECT_NEAR(first.x1, 900 - kMargin / 10 - s.TextWidth("版 4.4"), 1e-6);
    EXPECT_NEAR(first.y1, 600 - (kMargin + r.above) / 10, 1e-6);
    EXPECT_NEAR(s.CurrentX(), first.x1 + s.TextWidth("版 4.4"), 1e-6);
    EXPECT_NEAR(s.CurrentY(), first.y1, 1e-6);
    s.Print("");
    s.SetCurrentX(first.x1);
    s.Print("日付");
    EXPECT_NEAR(s.CallsOf(Kind::Text).back().y1, first.y1 + s.TextHeight(), 1e-6);
    EXPECT_NEAR(s.CurrentY(), first.y1 + 2 * s.TextHeight(), 1e-6);
    // The room's edges in the scale in force.
    EXPECT_NEAR(s.TextRoomLeft(), kMargin / 10, 1e-9);
    EXPECT_NEAR(s.TextRoomRight(), 900 - kMargin / 10, 1e-9);
}

}  // namespace
}  // namespace ranvik
