/*
 * Disables the main window and sets the wait cursor while a BusyLook lives; End undoes both, once
 * only because of ended_, and the destructor calls End, so an early End is never repeated.
 */
#include "collect/busy_look.h"

#include <QApplication>

#include "core/main_window.h"
#include "core/program_state.h"
#include "platform/ui/form_enabled.h"

namespace ranvik {

BusyLook::BusyLook() {
    if (MDIForm1* main = Program().windows.MainForm) SetFormEnabled(*main, false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyLook::~BusyLook() { End(); }

void BusyLook::End() {
    if (ended_) return;
    ended_ = true;
    QApplication::restoreOverrideCursor();
    if (MDIForm1* main = Program().windows.MainForm) SetFormEnabled(*main, true);
}

}  // namespace ranvik
