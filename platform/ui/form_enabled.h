#pragma once
// A form's Enabled property as the original window system has it: a
// disabled form takes no keyboard or mouse input, and neither do the windows
// inside it (a main window's child windows), but its controls keep their own
// enabled state and their look.  A window of its own that the form owns (a
// message box, a dialog) is not inside it and takes input.  Qt's own
// disabling greys every control and repaints them all, on the way in and on
// the way out again, which a collection run would do around every stock.
class QWidget;

namespace ranvik {

void SetFormEnabled(QWidget& form, bool enabled);
// False while the form, or a form it lies inside, is disabled.
bool FormEnabled(const QWidget& form);

}  // namespace ranvik
