#pragma once
// The real message boxes of the running program, for the journeys that meet
// one while a window is busy (a download holding the main window, the main
// window closing), and the ways a user answers a box with one OK button.
// The recording service stands in for the boxes everywhere else; here the
// box is the one the user gets, and a lost answer must fail the test, not
// hang it.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "platform/runtime/message_service.h"
#include "platform/ui/qt_message_service.h"
#include "tests/support/hang_guard.h"

namespace ranvik::test {

struct Answer {
    const char* name;
    const char* id;  // for a test's name
    std::function<void(QMessageBox&)> give;
};

inline void PrintTo(const Answer& answer, std::ostream* out) { *out << answer.name; }

inline QWidget& KeyTarget(QMessageBox& box) {
    QWidget* focus = box.focusWidget();
    return focus != nullptr ? *focus : box;
}

inline const Answer kAnswers[] = {
    {"Enter", "Enter", [](QMessageBox& box) { QTest::keyClick(&KeyTarget(box), Qt::Key_Return); }},
    {"a click on OK", "ClickOnOk",
     [](QMessageBox& box) { QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton); }},
    {"Space", "Space", [](QMessageBox& box) { QTest::keyClick(&KeyTarget(box), Qt::Key_Space); }},
    {"Escape", "Escape", [](QMessageBox& box) { QTest::keyClick(&KeyTarget(box), Qt::Key_Escape); }},
};

// The boxes the running program shows, for the life of the object; the
// recording service of the fixture comes back afterwards, whatever the test
// met.
class RealMessageBoxes {
public:
    RealMessageBoxes() : previous_(InstallMessageService(std::make_unique<QtMessageService>())) {}
    ~RealMessageBoxes() { InstallMessageService(std::move(previous_)); }
    RealMessageBoxes(const RealMessageBoxes&) = delete;
    RealMessageBoxes& operator=(const RealMessageBoxes&) = delete;

private:
    std::unique_ptr<MessageService> previous_;
};

// What the user met in the first box a step showed.
struct BoxMet {
    bool shown = false;
    std::string text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The box did not take the answer and was closed by the test.
    bool stuck = false;
};

// Runs `step`, which must return within the hang guard's bound (`what`
// names it); the first message box it brings up is answered the way given,
// after `meanwhile` has done what the user does behind it.
inline BoxMet AnswerTheBox(const Answer& answer, const std::string& what, const std::function<void()>& step,
                           const std::function<void(QMessageBox&)>& meanwhile = {}) {
    BoxMet met;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        // The window system makes a box it shows the active window, its
        // default button taking the keys.
        if (!box->isActiveWindow()) {
            box->activateWindow();
            return;
        }
        poll.stop();
        met.shown = true;
        met.text = box->text().toStdString();
        met.title = box->windowTitle().toStdString();
        met.icon = box->icon();
        if (meanwhile) meanwhile(*box);
        answer.give(*box);
        if (box->isVisible()) {
            // The answer was lost: close the box all the same, so that the
            // test fails instead of waiting for ever.
            met.stuck = true;
            box->done(QMessageBox::Ok);
        }
    });
    poll.start(10);
    HangGuard guard(what + " answered by " + answer.name);
    step();
    return met;
}

}  // namespace ranvik::test
