// Three chart windows arranged as a user arranges them: the window menu's
// cascade and tiles, a caption's maximize and restore buttons, the window
// tabs.  After each step every window can be read, and every chart is laid
// out and drawn for the size its window has now.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QStyleOptionTitleBar>

#include "tests/app/journey_fixture.h"

namespace ranvik {
namespace {

using test::JourneyTest;

class WindowArrangement : public JourneyTest {
protected:
    // Three chart windows, a stock drawn in each.
    void OpenThreeCharts() {
        DoubleClickFile("8306d.KDT");
        Choose("ｳｲﾝﾄﾞｳ(&W)", "ﾁｬｰﾄ表示窓を追加(&C)");
        DoubleClickFile("1301d.KDT");
        Choose("ｳｲﾝﾄﾞｳ(&W)", "ﾁｬｰﾄ表示窓を追加(&C)");
        DoubleClickFile("6501d.KDT");
        for (int no = 1; no <= 3; ++no) ASSERT_GT(Ink(W(no).Picture1), 1000) << no;
    }

    // A click on a button of a child window's caption.
    static void ClickCaptionButton(QMdiSubWindow& frame, QStyle::SubControl control) {
        QStyleOptionTitleBar option;
        option.initFrom(&frame);
        option.subControls = QStyle::SC_All;
        option.titleBarFlags = frame.windowFlags();
        option.titleBarState = static_cast<int>(frame.windowState());
        const int border =
            frame.isMaximized() ? 0 : frame.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &frame);
        const int height = frame.style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, &frame);
        option.rect = QRect(border, border, frame.width() - 2 * border, height);
        const QRect button = frame.style()->subControlRect(QStyle::CC_TitleBar, &option, control, &frame);
        QTest::mouseMove(&frame, frame.rect().center());
        QTest::mouseMove(&frame, button.center());
        QTest::mouseClick(&frame, Qt::LeftButton, Qt::NoModifier, button.center());
        Settle();
    }

    // The window shows what its resize handler makes of its size now: the
    // panes where it puts them, the charts as it draws them.  A layout or a
    // drawing left from an earlier size differs.
    ::testing::AssertionResult LaidOutForItsSize(int no) {
        Form3& w = W(no);
        const QRect price = w.Picture1->geometry();
        const QRect indicator = w.Picture3->geometry();
        const QImage shownPrices = w.Picture1->Image();
        const QImage shownIndicator = w.Picture3->Image();
        w.Form_Resize();
        auto size = [](const QRect& r) { return std::to_string(r.width()) + "x" + std::to_string(r.height()); };
        if (w.Picture1->geometry() != price || w.Picture3->geometry() != indicator) {
            return ::testing::AssertionFailure() << "window " << no << " of " << size(w.Frame()->geometry())
                                                 << " has a price pane of " << size(price) << " for one of "
                                                 << size(w.Picture1->geometry());
        }
        if (w.Picture1->Image() != shownPrices || w.Picture3->Image() != shownIndicator) {
            return ::testing::AssertionFailure() << "window " << no << " of " << size(w.Frame()->geometry())
                                                 << " shows a chart drawn for another size";
        }
        return ::testing::AssertionSuccess();
    }

    // Big enough to read a chart in: half the area's width and height at the
    // least, the whole window inside the area.
    ::testing::AssertionResult Readable(int no) {
        const QRect area = form->MdiArea()->viewport()->rect();
        const QRect frame = W(no).Frame()->geometry();
        if (frame.width() >= area.width() / 2 && frame.height() >= area.height() / 2 && area.contains(frame))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "window " << no << " at " << frame.x() << "," << frame.y() << ", "
                                             << frame.width() << "x" << frame.height() << " in an area of "
                                             << area.width() << "x" << area.height();
    }

    void ExpectEveryWindowLaidOut(const std::string& step) {
        for (int no = 1; no <= 3; ++no) EXPECT_TRUE(LaidOutForItsSize(no)) << step;
    }
};

TEST_F(WindowArrangement, CascadedWindowsCanBeReadAndEveryWindowFollowsItsSize) {
    MDIForm1& main = StartProgram();
    OpenThreeCharts();
    Form3& front = W(3);

    Choose("ｳｲﾝﾄﾞｳ(&W)", "重ねて表示(&D)");
    for (int no = 1; no <= 3; ++no) {
        EXPECT_FALSE(W(no).Frame()->isMaximized()) << no;
        EXPECT_TRUE(Readable(no));
    }
    // Stepped, the window the user works in last and in front, each caption
    // in sight below the one before.
    EXPECT_EQ(main.ActiveChild(), &front);
    EXPECT_LT(W(1).Frame()->y(), W(2).Frame()->y());
    EXPECT_LT(W(2).Frame()->y(), front.Frame()->y());
    EXPECT_LT(W(1).Frame()->x(), W(2).Frame()->x());
    ExpectEveryWindowLaidOut("cascaded");

    // Maximized, then each window in turn by its tab: the one brought
    // forward fills the area, the one it replaces gets its own size back.
    ClickCaptionButton(*front.Frame(), QStyle::SC_TitleBarMaxButton);
    ASSERT_TRUE(front.Frame()->isMaximized());
    ExpectEveryWindowLaidOut("maximized");
    for (QLabel* tab : {main.Label3, main.Label4, main.Label5, main.Label3}) {
        Click(tab);
        ExpectEveryWindowLaidOut(tab->objectName().toStdString());
    }
    ClickCaptionButton(*W(1).Frame(), QStyle::SC_TitleBarNormalButton);
    EXPECT_FALSE(W(1).Frame()->isMaximized());
    ExpectEveryWindowLaidOut("restored");

    Choose("ｳｲﾝﾄﾞｳ(&W)", "上下に並べて表示(&H)");
    ExpectEveryWindowLaidOut("one above the other");
    Choose("ｳｲﾝﾄﾞｳ(&W)", "左右に並べて表示(&V)");
    ExpectEveryWindowLaidOut("side by side");
    Choose("ｳｲﾝﾄﾞｳ(&W)", "重ねて表示(&D)");
    for (int no = 1; no <= 3; ++no) EXPECT_TRUE(Readable(no));
    ExpectEveryWindowLaidOut("cascaded again");
}

}  // namespace
}  // namespace ranvik
