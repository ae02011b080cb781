// A chart window draws its chart again exactly when its size changed: once
// for every new size, however it came, and never for a window that only
// came to the front or was put elsewhere at the same size.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <functional>

#include "tests/chart/window/chart_window_fixture.h"

namespace ranvik {
namespace {

using test::ChartWindowTest;

class WindowSizes : public ChartWindowTest {
protected:
    // Three shown windows, a stock drawn in each, the drawings forgotten.
    void OpenThreeCharts() {
        StartShown();
        RequestFile("1301d.KDT", "d");
        RunWindowMenu(8);
        RequestFile("6501d.KDT", "d");
        RunWindowMenu(8);
        RequestFile("7203w.KDT", "d");
        QCoreApplication::processEvents();
        for (int no = 1; no <= 3; ++no) Window(no)->price.ClearLog();
    }
    static void Settle() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    struct Before {
        QSize size;
        bool maximized;
    };
    std::vector<Before> Sizes() {
        std::vector<Before> sizes;
        for (int no = 1; no <= 3; ++no) sizes.push_back({Window(no)->Frame()->size(), Window(no)->Frame()->isMaximized()});
        return sizes;
    }
    // Each window drawn once when its size changed since `before`, else not
    // at all (a maximized window that an arrangement restores and then
    // places passes through its restored size on the way, and may be drawn
    // there too); and laid out for the size it has: the resize handler
    // leaves its price pane where it is.
    void ExpectDrawnForNewSizes(const std::vector<Before>& before, const std::string& step) {
        for (int no = 1; no <= 3; ++no) {
            test::RecordingForm3& w = *Window(no);
            const Before& was = before[static_cast<std::size_t>(no - 1)];
            const bool resized = w.Frame()->size() != was.size;
            if (resized && was.maximized && !w.Frame()->isMaximized()) {
                EXPECT_GE(w.Draws(), 1) << step << ", window " << no;
                EXPECT_LE(w.Draws(), 2) << step << ", window " << no;
            } else {
                EXPECT_EQ(w.Draws(), resized ? 1 : 0) << step << ", window " << no;
            }
            const QRect price = w.Picture1->geometry();
            w.Form_Resize();
            EXPECT_EQ(w.Picture1->geometry(), price) << step << ", window " << no;
            w.price.ClearLog();
        }
    }
};

TEST_F(WindowSizes, EachNewSizeIsDrawnOnceAndNothingElseRedraws) {
    OpenThreeCharts();
    QMdiArea& area = *form->MdiArea();

    auto step = [&](const std::string& name, const std::function<void()>& action) {
        const std::vector<Before> before = Sizes();
        action();
        Settle();
        ExpectDrawnForNewSizes(before, name);
    };
    step("cascade from maximized", [&] { Window(3)->Item("mnuWinItem", 0).Choose(); });
    // The same arrangement again and a tab: nothing changed size.
    step("cascade again", [&] { Window(2)->Item("mnuWinItem", 0).Choose(); });
    step("tab", [&] { form->WindowTab_MouseDown(1); form->WindowTab_MouseUp(1); });
    step("one above the other", [&] { Window(1)->Item("mnuWinItem", 1).Choose(); });
    step("side by side", [&] { Window(1)->Item("mnuWinItem", 2).Choose(); });
    step("side by side again", [&] { Window(1)->Item("mnuWinItem", 2).Choose(); });
    step("moved", [&] { Window(2)->Frame()->move(30, 40); });
    // Below the least size the window's contents keep: the frame's size is
    // the window's size all the same.
    step("shrunk below the least size", [&] { Window(2)->Frame()->resize(150, 120); });
    step("shrunk further", [&] { Window(2)->Frame()->resize(130, 100); });
    step("dragged larger", [&] { Window(2)->Frame()->resize(area.viewport()->width() / 2, 300); });
    step("maximized", [&] { Window(2)->Frame()->showMaximized(); });
    step("restored", [&] { Window(2)->Frame()->showNormal(); });
}

}  // namespace
}  // namespace ranvik
