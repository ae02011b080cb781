/*
 * Carries out the main window's Window and Tool menu choices, and keeps menu check marks in step
 * across the main window and the three chart windows. Arranging works directly on the MDI area's
 * sub-windows: tiling and cascading take the visible, unminimized ones, and icon arranging takes
 * the minimized ones. Chart windows live in three numbered slots of the program's window state.
 * Choice 8 fills the first empty slot through the registered maker and, once all three are taken,
 * switches off the ways of adding another. The Tool menu raises or creates the maintenance window,
 * shows or hides the collection panel, and starts or raises the external list editor.
 */
#include "core/window_management.h"

#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTextEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>
#include <cstdio>

#include "core/child_form.h"
#include "core/main_window.h"
#include "core/program_state.h"
#include "core/stock_list.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/folder.h"
#include "platform/runtime/message_service.h"
#include "platform/runtime/process.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/pointers.h"

namespace ranvik {

namespace {

// A null form is skipped, as a slot or the maintenance window may be empty.
void SetItemEnabled(ChildForm* form, const char* array, int index, bool enabled) {
    if (form != nullptr) form->Item(array, index).SetEnabled(enabled);
}

// Visible, not minimized frames of the area, in creation order.
QList<QMdiSubWindow*> ArrangedFrames(QMdiArea* area) {
    QList<QMdiSubWindow*> frames;
    for (QMdiSubWindow* f : area->subWindowList(QMdiArea::CreationOrder)) {
        if (f->isVisible() && !f->isMinimized()) frames.push_back(f);
    }
    return frames;
}

// Edges come from i * length / n in integers, so neighbours meet without gaps and the last frame
// takes the remainder. A height of 601 over 3 frames gives tops 0, 200 and 400, with heights 200,
// 200 and 201. When stacked is true the frames go one above another; otherwise they sit side by
// side.
void Tile(QMdiArea* area, bool stacked) {
    const QList<QMdiSubWindow*> frames = ArrangedFrames(area);
    if (frames.isEmpty()) return;
    const QRect r = area->viewport()->rect();
    const int n = static_cast<int>(frames.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* f = frames[i];
        if (f->isMaximized()) {
            MDIForm1::MarkPlaced(f);
            f->showNormal();
        }
        if (stacked) {
            const int top = r.height() * i / n;
            f->setGeometry(0, top, r.width(), r.height() * (i + 1) / n - top);
        } else {
            const int left = r.width() * i / n;
            f->setGeometry(left, 0, r.width() * (i + 1) / n - left, r.height());
        }
    }
}

// Each window a step right of and below the one before, the current window
// last and in front, every caption left in sight.  The area's own cascade
// gives each window the size its contents ask for, which for a chart window
// is its least size: a thumbnail no chart can be read in.  Here every window
// takes the area less the steps of the stack.
void Cascade(QMdiArea* area) {
    QList<QMdiSubWindow*> frames = ArrangedFrames(area);
    if (frames.isEmpty()) return;
    // The current window goes last so that it is raised last and ends in front. When it is
    // minimized, hidden or null, removeOne fails and creation order stands.
    if (QMdiSubWindow* current = area->currentSubWindow(); frames.removeOne(current)) frames.push_back(current);
    QMdiSubWindow* first = frames.front();
    QStyleOptionTitleBar option;
    option.initFrom(first);
    // One step is a title bar plus a frame border, so each caption shows below the one before.
    const int step = first->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, first) +
                     first->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, first);
    const QRect r = area->viewport()->rect();
    const int n = static_cast<int>(frames.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* f = frames[i];
        if (f->isMaximized()) {
            MDIForm1::MarkPlaced(f);
            f->showNormal();
        }
        const QSize least = f->minimumSizeHint().expandedTo(f->minimumSize());
        // With a 1000 by 700 viewport, 3 frames and a step of 30, each frame is 940 by 640 at
        // offsets 0, 30 and 60, and the last one reaches the right edge. A larger least size wins
        // and lets a frame run past the viewport.
        const int width = std::max(r.width() - step * (n - 1), least.width());
        const int height = std::max(r.height() - step * (n - 1), least.height());
        f->setGeometry(step * i, step * i, width, height);
        f->raise();
    }
}

// Minimized frames line up left to right along the bottom in creation order, with no wrapping to a
// second row.
void ArrangeIcons(QMdiArea* area) {
    const QRect r = area->viewport()->rect();
    int left = 0;
    for (QMdiSubWindow* f : area->subWindowList(QMdiArea::CreationOrder)) {
        if (!f->isMinimized()) continue;
        f->move(left, r.height() - f->height());
        left += f->width();
    }
}

}  // namespace

bool AllChartSlotsTaken() {
    auto& w = Program().windows;
    return w.ChartWindow1 != nullptr && w.ChartWindow2 != nullptr && w.ChartWindow3 != nullptr;
}

void RunWindowMenu(std::int16_t index) {
    auto& windows = Program().windows;
    MDIForm1* main = windows.MainForm;
    if (main == nullptr) return;
    QMdiArea* area = main->MdiArea();
    // 0 cascades, 1 stacks, 2 sets side by side, 3 lines up icons and 8 opens a chart window; any
    // other index does nothing.
    switch (index) {
        case 0: Cascade(area); return;
        case 1: Tile(area, true); return;
        case 2: Tile(area, false); return;
        case 3: ArrangeIcons(area); return;
        case 8: break;
        default: return;
    }

    // NewWindowNo holds the slot number before the maker runs, and stays 0 when no slot is empty
    // or no maker is registered.
    windows.NewWindowNo = 0;
    for (std::int16_t no = 1; no <= 3; ++no) {
        if (windows.ChartWindow(no) != nullptr) continue;
        if (!Makers().chartWindow) break;
        windows.NewWindowNo = no;
        ChartWindowBase* window = Makers().chartWindow();
        windows.ChartWindow(no) = window;
        main->ShowChild(window);
        break;
    }
    if (!AllChartSlotsTaken()) return;

    // No slot left: every way of adding a window is switched off until one
    // closes.
    for (int no = 1; no <= 3; ++no) SetItemEnabled(windows.ChartWindow(no), "mnuWinItem", 8, false);
    // The maintenance window's item is switched off only while entry 5 of the main Window menu is
    // visible.
    if (main->Item("mnuWinItem", 5).Visible()) SetItemEnabled(windows.MaintenanceWindow, "mnuWinItem", 11, false);
    main->SetToolbarButtonEnabled("窓", false);
    main->Item("mnuWinItem", 8).SetEnabled(false);
}

void OpenChartWindow() {
    auto& windows = Program().windows;
    if (windows.MainForm == nullptr) return;
    if (windows.ChartWindow1 == nullptr && windows.ChartWindow2 == nullptr && windows.ChartWindow3 == nullptr) {
        windows.MainForm->SetToolbarButtonsEnabled(2, 25, true);
    }
    RunWindowMenu(8);
}

// The same index is checked in the main window's file menu and in each open chart window's
// mnuTool0 menu.
void SetFileMenuChecked(std::int16_t index, bool checked) {
    auto& windows = Program().windows;
    if (windows.MainForm != nullptr) {
        windows.MainForm->Item("mnuFileItem", index).SetChecked(checked);
    }
    for (int no = 1; no <= 3; ++no) {
        if (ChartWindowBase* w = windows.ChartWindow(no)) {
            w->Item("mnuTool0", index).SetChecked(checked);
        }
    }
}

void SetFuncExMenuChecked(std::int16_t index, bool checked) {
    auto& windows = Program().windows;
    for (int no = 1; no <= 3; ++no) {
        if (ChartWindowBase* w = windows.ChartWindow(no)) {
            w->Item("mnuFuncExItem", index).SetChecked(checked);
        }
    }
    if (windows.MainForm != nullptr) {
        windows.MainForm->Item("mnuFuncExItem", index).SetChecked(checked);
    }
    // The readers cannot see the menus: they learn of the debug item here.
    if (index == 7) Program().app.DebugPages = checked ? kTrue : kFalse;
}

// Only indexes 5 and 6 act, each on its own window and only when that window is open.
void BringNeighbourWindowForward(int index) {
    auto& windows = Program().windows;
    if (index == 5 && windows.MaintenanceWindow != nullptr) windows.MaintenanceWindow->BringToFront();
    if (index == 6 && windows.CompanyInfoWindow != nullptr) windows.CompanyInfoWindow->BringToFront();
}

void SetWeekdayName() {
    static const char* const kNames[] = {"日", "月", "火", "水", "木", "金"};
    // Weekday values 1 to 6 pick from kNames, so 2 gives kNames[1]; any other value gives the
    // Saturday name.
    const int day = Weekday(Today());
    Program().app.WeekdayText = day >= 1 && day <= 6 ? kNames[day - 1] : "土";
}

namespace {

void OpenMaintenanceWindow(MDIForm1& main) {
    auto& windows = Program().windows;
    // The window menu's entry tells whether the window is open.
    if (main.Item("mnuWinItem", 5).Visible() && windows.MaintenanceWindow != nullptr) {
        windows.MaintenanceWindow->BringToFront();
    } else if (Makers().maintenanceWindow) {
        main.ShowChild(Makers().maintenanceWindow());
    }
}

void ToggleCollectionPanel(MDIForm1& main) {
    QWidget* panel = main.Picture11;
    if (panel == nullptr) return;
    // Hiding restores the ordinary pointer on both grids. Showing clears the report, refreshes the
    // weekday and title, and marks one grid.
    if (!panel->isHidden()) {
        // Both grids take clicks again.
        SetMousePointer(main.MSFGrid1, 0);
        SetMousePointer(main.MSF全Grid2, 0);
        panel->hide();
        return;
    }
    if (auto* report = panel->findChild<QTextEdit*>("Text9")) report->clear();
    // This must come before the title, which reads WeekdayText.
    SetWeekdayName();
    if (auto* title = panel->findChild<QLabel*>("Label14")) {
        const Date today = Today();
        char date[16];
        // The 16-byte buffer holds the ten characters of a date with a four-digit year, plus the
        // terminator.
        std::snprintf(date, sizeof date, "%04d/%02d/%02d", today.year, today.month, today.day);
        std::string caption = " 株価デ－タ収集  ";
        caption.append(date).append(" (").append(Program().app.WeekdayText).append(")");
        title->setText(QString::fromStdString(caption));
    }
    // The grid the chosen operation does not collect from ignores clicks.
    auto* update = panel->findChild<QRadioButton*>("Option3");
    auto* newStock = panel->findChild<QRadioButton*>("Option4");
    // With neither option checked, no pointer is changed.
    if (update != nullptr && update->isChecked()) {
        SetMousePointer(main.MSF全Grid2, 12);
    } else if (newStock != nullptr && newStock->isChecked()) {
        SetMousePointer(main.MSFGrid1, 12);
    }
    panel->show();
    main.Picture1->setFocus();
}

// The list editor runs once: a second choice raises the one running, and
// only an editor that has ended is started again.
void RunListEditor() {
    auto& app = Program().app;
    if (app.ListEditorTaskId != 0 && BringTaskToFront(app.ListEditorTaskId)) return;
    app.ListEditorTaskId = StartProgram(JoinPath(app.AppDir, "Tamelo.exe"));
    // A failed start leaves the id at 0, so the next choice tries to start the editor again.
    if (app.ListEditorTaskId == 0) {
        ShowMessage("055, Tameloプログラムが見つかりません", std::string(kMainWindowTitle), MessageIcon::Exclamation);
    }
}

}  // namespace

// Indexes 1, 3 and 7 act; any other index, or a missing main window, does nothing.
void RunToolMenu(std::int16_t index) {
    MDIForm1* main = Program().windows.MainForm;
    if (main == nullptr) return;
    if (index == 1) OpenMaintenanceWindow(*main);
    else if (index == 3) ToggleCollectionPanel(*main);
    else if (index == 7) RunListEditor();
}

}  // namespace ranvik
