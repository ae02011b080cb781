// Chart windows arranged as a user arranges them: the window menu's cascade
// and tiles, a caption's maximize, minimize and restore buttons, its system
// menu, the window tabs.  After each step every window can be read, and
// every chart is laid out and drawn for the size its window has now.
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

    // The frames from the bottom of the stack to its top.
    std::vector<QMdiSubWindow*> Stacking() const {
        const QList<QMdiSubWindow*> frames = form->MdiArea()->subWindowList(QMdiArea::StackingOrder);
        return {frames.begin(), frames.end()};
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

// The cascade's three rules: the window in use goes last and in front
// wherever it was opened; n windows take n - 1 steps, so all have one size
// and the last reaches the area's bottom-right corner; each is raised in
// turn, so a stack in another order before ends in the cascade's order.
TEST_F(WindowArrangement, TheCascadeStepsEveryWindowAndPutsTheOneInUseInFront) {
    MDIForm1& main = StartProgram();
    OpenThreeCharts();
    // Window 1 in use, the stack 3, 2, 1 from the bottom: neither the order
    // of opening nor the order of the stack is the cascade's.
    for (QLabel* tab : {main.Label5, main.Label4, main.Label3}) Click(tab);
    ASSERT_EQ(main.ActiveChild(), &W(1));
    ASSERT_EQ(Stacking(), (std::vector<QMdiSubWindow*>{W(3).Frame(), W(2).Frame(), W(1).Frame()}));

    Choose("ｳｲﾝﾄﾞｳ(&W)", "重ねて表示(&D)");
    const std::vector<QMdiSubWindow*> order = {W(2).Frame(), W(3).Frame(), W(1).Frame()};
    EXPECT_EQ(main.ActiveChild(), &W(1));
    EXPECT_EQ(Stacking(), order);
    const QRect area = main.MdiArea()->viewport()->rect();
    EXPECT_EQ(order.front()->pos(), area.topLeft());
    EXPECT_EQ(order.back()->geometry().bottomRight(), area.bottomRight());
    for (std::size_t i = 1; i < order.size(); ++i) {
        EXPECT_EQ(order[i]->size(), order.front()->size()) << i;
        EXPECT_EQ(order[i]->pos() - order[i - 1]->pos(), order[1]->pos() - order[0]->pos()) << i;
        EXPECT_GT(order[i]->y(), order[i - 1]->y()) << i;
    }
}

// A window that opened maximized, brought back to a normal window every way
// a user has: it gets a size a chart can be read in, inside the main
// window's area, and the chart is drawn again for it.
enum class RestoreWay { Button, SystemMenu, MinimizeThenButton, MinimizeThenTab };

class RestoredWindow : public WindowArrangement, public ::testing::WithParamInterface<RestoreWay> {
protected:
    void Restore(QMdiSubWindow& f) {
        switch (GetParam()) {
        case RestoreWay::Button: ClickCaptionButton(f, QStyle::SC_TitleBarNormalButton); return;
        case RestoreWay::SystemMenu: {
            QMenu* menu = f.systemMenu();
            ASSERT_NE(menu, nullptr);
            f.showSystemMenu();
            ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
            QAction* restore = menu->actions().front();
            ASSERT_TRUE(restore->isEnabled());
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(restore).center());
            Settle();
            return;
        }
        case RestoreWay::MinimizeThenButton:
            ClickCaptionButton(f, QStyle::SC_TitleBarMinButton);
            ASSERT_TRUE(f.isMinimized());
            ClickCaptionButton(f, QStyle::SC_TitleBarNormalButton);
            return;
        case RestoreWay::MinimizeThenTab:
            ClickCaptionButton(f, QStyle::SC_TitleBarMinButton);
            ASSERT_TRUE(f.isMinimized());
            Click(form->Label3);
            return;
        }
    }
};

TEST_P(RestoredWindow, CanBeReadAndIsDrawnForItsSize) {
    MDIForm1& main = StartProgram();
    DoubleClickFile("8306d.KDT");
    Form3& one = W(1);
    ASSERT_TRUE(one.Frame()->isMaximized());
    ASSERT_GT(Ink(one.Picture1), 1000);
    Restore(*one.Frame());
    EXPECT_FALSE(one.Frame()->isMaximized());
    EXPECT_FALSE(one.Frame()->isMinimized());
    EXPECT_EQ(main.ActiveChild(), &one);
    const QRect area = main.MdiArea()->viewport()->rect();
    const QRect frame = one.Frame()->geometry();
    EXPECT_TRUE(area.contains(frame)) << frame.width() << "x" << frame.height();
    EXPECT_GE(frame.width(), area.width() / 2);
    EXPECT_GE(frame.height(), area.height() / 2);
    // The price pane keeps most of the height, as in a maximized window.
    EXPECT_GT(one.Picture1->height(), 2 * one.Picture3->height());
    EXPECT_TRUE(LaidOutForItsSize(1));
    EXPECT_GT(Ink(one.Picture1), 1000);
}

std::string RestoreWayName(const ::testing::TestParamInfo<RestoreWay>& info) {
    static const char* const names[] = {"Button", "SystemMenu", "MinimizeThenButton", "MinimizeThenTab"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Ways, RestoredWindow,
                         ::testing::Values(RestoreWay::Button, RestoreWay::SystemMenu, RestoreWay::MinimizeThenButton,
                                           RestoreWay::MinimizeThenTab),
                         RestoreWayName);

// The tab of a minimized window brings it back in front, so a file chosen
// next is loaded where the user sees it.
TEST_F(WindowArrangement, TheTabOfAMinimizedWindowRestoresItInFront) {
    MDIForm1& main = StartProgram();
    DoubleClickFile("8306d.KDT");
    Choose("ｳｲﾝﾄﾞｳ(&W)", "ﾁｬｰﾄ表示窓を追加(&C)");
    DoubleClickFile("1301d.KDT");
    Form3& one = W(1);
    ClickCaptionButton(*W(2).Frame(), QStyle::SC_TitleBarNormalButton);
    Click(main.Label3);
    ClickCaptionButton(*one.Frame(), QStyle::SC_TitleBarMinButton);
    ASSERT_TRUE(one.Frame()->isMinimized());
    Click(main.Label4);
    ASSERT_EQ(main.ActiveChild(), &W(2));

    Click(main.Label3);
    EXPECT_FALSE(one.Frame()->isMinimized());
    EXPECT_EQ(main.ActiveChild(), &one);
    EXPECT_EQ(Stacking().back(), one.Frame());
    EXPECT_TRUE(Readable(1));
    DoubleClickFile("6501d.KDT");
    EXPECT_EQ(one.Fields().DataFileName, dir.File("6501d.KDT"));
    EXPECT_TRUE(LaidOutForItsSize(1));
    EXPECT_GT(Ink(one.Picture1), 1000);
}

}  // namespace
}  // namespace ranvik
