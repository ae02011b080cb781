#include "platform/ui/form_enabled.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ranvik {
namespace {

// A main window with a button, a text box, a menu key and a child window
// with a button of its own, and a dialog of its own beside it.
class FormWithChildWindow : public testing::Test {
protected:
    void SetUp() override {
        form.resize(500, 400);
        button = new QPushButton("OK", &form);
        button->setGeometry(10, 10, 80, 30);
        box = new QLineEdit(&form);
        box->setGeometry(10, 50, 120, 24);
        auto* area = new QMdiArea(&form);
        area->setGeometry(150, 10, 340, 380);
        auto* inner = new QWidget;
        innerButton = new QPushButton("子", inner);
        innerButton->setGeometry(10, 10, 80, 30);
        area->addSubWindow(inner)->resize(200, 150);
        auto* key = new QAction("key", &form);
        key->setShortcut(QKeySequence("Ctrl+K"));
        form.addAction(key);
        QObject::connect(key, &QAction::triggered, [this] { ++keys; });
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        QObject::connect(innerButton, &QPushButton::clicked, [this] { ++innerClicks; });
        dialogButton = new QPushButton("はい", &dialog);
        dialogButton->setGeometry(10, 10, 80, 30);
        QObject::connect(dialogButton, &QPushButton::clicked, [this] { ++dialogClicks; });
        form.show();
        QApplication::setActiveWindow(&form);
        box->setFocus();
    }
    void TearDown() override { SetFormEnabled(form, true); }

    // What the user does, each through the window system's own way in.
    void Use() {
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::mouseClick(innerButton, Qt::LeftButton);
        QApplication::setActiveWindow(&form);
        box->setFocus();
        QTest::keyClicks(box, "12");
        QTest::keyClick(box, Qt::Key_K, Qt::ControlModifier);
    }

    QWidget form;
    QWidget dialog;
    QPushButton* button = nullptr;
    QPushButton* innerButton = nullptr;
    QPushButton* dialogButton = nullptr;
    QLineEdit* box = nullptr;
    int clicks = 0, innerClicks = 0, keys = 0, dialogClicks = 0;
};

TEST_F(FormWithChildWindow, DisabledTakesNoInputAndKeepsItsControlsAsTheyAre) {
    SetFormEnabled(form, false);
    EXPECT_FALSE(FormEnabled(form));
    EXPECT_FALSE(FormEnabled(*innerButton));
    Use();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(innerClicks, 0);
    EXPECT_EQ(keys, 0);
    EXPECT_EQ(box->text().toStdString(), "");
    // Nothing greyed: the controls keep their own state.
    for (QWidget* w : std::vector<QWidget*>{button, box, innerButton}) EXPECT_TRUE(w->isEnabled());

    // A window of its own is not inside the form and takes input.
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QTest::mouseClick(dialogButton, Qt::LeftButton);
    EXPECT_EQ(dialogClicks, 1);
}

// A box the form owns, as a message box shown over it is: the box takes the
// mouse, its keys and its own shortcuts, while the form behind it still
// takes nothing.
TEST_F(FormWithChildWindow, AWindowTheDisabledFormOwnsTakesInput) {
    QWidget owned(&form, Qt::Dialog);
    auto* ok = new QPushButton("OK", &owned);
    ok->setGeometry(10, 10, 80, 30);
    auto* answer = new QLineEdit(&owned);
    answer->setGeometry(10, 50, 120, 24);
    auto* key = new QAction("key", &owned);
    key->setShortcut(QKeySequence("Ctrl+J"));
    owned.addAction(key);
    int okClicks = 0, ownedKeys = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++okClicks; });
    QObject::connect(key, &QAction::triggered, [&] { ++ownedKeys; });
    SetFormEnabled(form, false);
    owned.show();
    QApplication::setActiveWindow(&owned);
    EXPECT_TRUE(FormEnabled(owned));

    QTest::mouseClick(ok, Qt::LeftButton);
    answer->setFocus();
    QTest::keyClicks(answer, "12");
    QTest::keyClick(answer, Qt::Key_J, Qt::ControlModifier);
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(answer->text().toStdString(), "12");
    EXPECT_EQ(ownedKeys, 1);

    Use();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(innerClicks, 0);
    EXPECT_EQ(keys, 0);
    EXPECT_EQ(box->text().toStdString(), "");
}

TEST_F(FormWithChildWindow, EnabledAgainTakesInputOnceWhateverTheCallsBefore) {
    // As a property: disabling twice is undone by enabling once, and
    // enabling a form that is enabled changes nothing.
    SetFormEnabled(form, true);
    SetFormEnabled(form, false);
    SetFormEnabled(form, false);
    SetFormEnabled(form, true);
    EXPECT_TRUE(FormEnabled(form));
    Use();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(innerClicks, 1);
    EXPECT_EQ(keys, 1);
    EXPECT_EQ(box->text().toStdString(), "12");
}

TEST(FormEnabled, AFormGoneWhileDisabledLeavesNothingBehind) {
    auto gone = std::make_unique<QWidget>();
    SetFormEnabled(*gone, false);
    gone.reset();
    QWidget other;
    auto* button = new QPushButton("OK", &other);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    other.show();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(FormEnabled(other));
}

}  // namespace
}  // namespace ranvik
