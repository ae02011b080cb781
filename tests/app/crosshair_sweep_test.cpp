// The crosshair and the bar read-out followed by the mouse as a user sweeps
// it across the chart: small steps to the right at one height put the
// pointer onto the price tag the crosshair has just placed beside it, and
// every one of those moves must still reach the chart.
#include <gtest/gtest.h>

#include "chart/drawing/bar_readout.h"
#include "tests/app/journey_fixture.h"

namespace ranvik {
namespace {

using test::JourneyTest;

TEST_F(JourneyTest, TheCrosshairAndReadOutFollowSmallStepsToTheRightOverThePriceTag) {
    StartProgram();
    Form3& one = W(1);
    DoubleClickFile("8306d.KDT");
    ASSERT_GT(Ink(one.Picture1), 1000);
    Choose("指標２(&B)", "十字線(&L)");
    Choose("指標２(&B)", "データ表示(&S)");
    ASSERT_TRUE(one.Item("mnuFuncExItem", 5).Checked());  // 十字線に株価表示

    ScreenSurface& pane = *one.Picture1;
    const int y = pane.height() / 3;
    int x = pane.width() / 4;
    QTest::mouseMove(&pane, QPoint(x, y));
    ASSERT_TRUE(one.Label14->isVisible());
    std::string lastDate;
    int barsPassed = 0;
    for (int step : {5, 8, 12, 20, 30, 6, 10, 15, 25, 9, 5, 18}) {
        x += step;
        QTest::mouseMove(&pane, QPoint(x, y));
        SCOPED_TRACE("pointer at x " + std::to_string(x));
        const double userX = pane.PixelToUserX(x);
        EXPECT_NEAR(one.Fields().CrossX, userX, 1e-6);
        EXPECT_NEAR(one.Fields().CrossY, pane.PixelToUserY(y), 1e-3);  // kept as a float
        EXPECT_TRUE(one.Label14->isVisible());
        // The read-out names the bar under the pointer, a later one than
        // before whenever the step crossed a bar.
        ChartWindowState fields = one.Fields();
        const BarReadout expected = ReadBarUnderCursor(fields, userX, false, one.Item("mnuHosei", 1).Checked());
        ASSERT_TRUE(expected.hasBar);
        EXPECT_EQ(Program().store.QuoteBufA.QuoteDate, expected.shown.QuoteDate);
        if (Program().store.QuoteBufA.QuoteDate != lastDate) ++barsPassed;
        lastDate = Program().store.QuoteBufA.QuoteDate;
    }
    EXPECT_GE(barsPassed, 6);
}

}  // namespace
}  // namespace ranvik
