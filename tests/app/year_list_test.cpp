// The year-by-year comparison 2 of a stock traded from 1999 to 2021, as a
// user opens it: every year in the panel's box and in its drop-down list is
// shown whole, so 2000, 2010 and 2020 can be told apart.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "tests/app/journey_fixture.h"
#include "tests/chart/drawing/data_file_builder.h"

namespace ranvik {
namespace {

using test::JourneyTest;

class YearList : public JourneyTest {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        test::DataFileBuilder history(5990, test::Spacing::Weekdays, {1999, 1, 5});
        test::WriteBytes(dir.File("9984d.KDT"), history.Bytes());
    }

    // The box's text fits its edit field, which keeps two pixels each side.
    static ::testing::AssertionResult ShownWhole(const QComboBox& box) {
        const QString text = box.currentText();
        const int needed = QFontMetrics(box.lineEdit()->font()).horizontalAdvance(text) + 4;
        if (needed <= box.lineEdit()->width()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << '"' << text.toStdString() << "\" needs " << needed
                                             << " pixels in a field of " << box.lineEdit()->width();
    }
    // An item of the open list is drawn whole when its rectangle is as wide
    // as the item asks for (text and margins); a narrower one is cut.
    static ::testing::AssertionResult ListedWhole(const QComboBox& box, int row) {
        QAbstractItemView& list = *box.view();
        const QModelIndex index = list.model()->index(row, 0);
        QStyleOptionViewItem option;
        option.initFrom(&list);
        option.font = list.font();
        const int asked = list.itemDelegate()->sizeHint(option, index).width();
        const int given = list.visualRect(index).intersected(list.viewport()->rect()).width();
        if (asked <= given) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << '"' << index.data().toString().toStdString() << "\" asks for "
                                             << asked << " pixels and has " << given;
    }
};

TEST_F(YearList, EveryYearIsShownWholeInTheBoxAndItsList) {
    StartProgram();
    DoubleClickFile("9984d.KDT");
    Form3& w = W(1);
    Type(Qt::Key_F12);
    ASSERT_TRUE(w.Item("mnuChartItemeyc", 2).Checked());
    ASSERT_TRUE(w.Frame3->isVisible());
    QComboBox& box = *w.Combo1;
    ASSERT_EQ(box.count(), 23);
    EXPECT_EQ(box.currentText().toStdString(), "選択");
    EXPECT_EQ(box.itemText(0).toStdString(), "1999");
    EXPECT_EQ(box.itemText(22).toStdString(), "2021");
    EXPECT_TRUE(ShownWhole(box));
    // The box and the button beside it stay apart and inside the panel.
    EXPECT_LE(box.geometry().right(), w.Command1->geometry().left());
    EXPECT_TRUE(w.Frame3->rect().contains(w.Command1->geometry()));

    // The list, opened by a click on the box's arrow.
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = box.isEditable();
    const QRect arrow = box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &box);
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, arrow.center());
    QAbstractItemView& list = *box.view();
    ASSERT_TRUE(QTest::qWaitFor([&list] { return list.isVisible(); }));
    for (int row = 0; row < box.count(); ++row) {
        list.scrollTo(list.model()->index(row, 0));
        EXPECT_TRUE(ListedWhole(box, row));
    }

    // 2010 picked from the list with the keys: its line is drawn and the box
    // reads it whole.
    const QImage before = w.Picture1->Image();
    QTest::keyClick(&list, Qt::Key_Home);
    for (int down = 0; down < 11; ++down) QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Return);
    Settle();
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(box.currentText().toStdString(), "2010");
    EXPECT_TRUE(ShownWhole(box));
    EXPECT_NE(w.Picture1->Image(), before);
}

}  // namespace
}  // namespace ranvik
