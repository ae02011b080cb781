// Form3: the other chart kinds and the year-selection panel.
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

#include "chart/kinds/point_figure.h"
#include "chart/kinds/reverse_watch.h"
#include "chart/kinds/stock_compare.h"
#include "chart/kinds/three_line_break.h"
#include "chart/kinds/year_compare.h"
#include "chart/window/form3.h"
#include "platform/ui/label_button.h"

namespace ranvik {

namespace {

// The year-selection panel's box as wide as its widest text, the controls
// right of it moved along, the panel grown with them.
void FitYearList(QWidget& panel, QComboBox& box, std::initializer_list<QWidget*> right) {
    // The panel's design width is too narrow for a four-digit year in our
    // font: the years would be cut to "2…0", and 2000, 2010 and 2020 read the
    // same.  The box grows to its widest text, and the button and the panel
    // move and grow with it.
    const QFontMetrics metrics(box.font());
    int text = metrics.horizontalAdvance(box.currentText());
    for (int i = 0; i < box.count(); ++i) text = std::max(text, metrics.horizontalAdvance(box.itemText(i)));
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = box.isEditable();
    option.frame = box.hasFrame();
    const QRect field =
        box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box);
    // The edit field keeps two pixels each side of its text and room for
    // the cursor.
    const int grow = text + 5 - field.width();
    if (grow > 0) {
        box.resize(box.width() + grow, box.height());
        for (QWidget* control : right) control->move(control->x() + grow, control->y());
        panel.resize(panel.width() + grow, panel.height());
    }
    // The list shows its widest year beside its scroll bar.
    QAbstractItemView* list = box.view();
    const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) +
                          scrollBar);
}

}  // namespace

void Form3::DrawStockCompare(ChartFile& file1) { ranvik::DrawStockCompare(*this, file1); }
void Form3::DrawReverseWatch(ChartFile& file1) { ranvik::DrawReverseWatch(*this, file1); }
void Form3::DrawPointFigure(ChartFile& file1) { ranvik::DrawPointFigure(*this, file1); }
void Form3::DrawYearCompare(ChartFile& file1) { ranvik::DrawYearCompare(*this, file1); }
void Form3::DrawThreeLineBreak(ChartFile& file1) { ranvik::DrawThreeLineBreak(*this, file1); }

void Form3::SetYearPanelVisible(bool visible) { Frame3->setVisible(visible); }

void Form3::ClearYearList() { Combo1->clear(); }

void Form3::AddYearToList(const std::string& year) {
    // The first item added would become the box's text: the box keeps
    // "選択" until a year is picked.
    const QString text = Combo1->currentText();
    Combo1->addItem(QString::fromStdString(year));
    if (Combo1->isEditable()) Combo1->setEditText(text);
    FitYearList(*Frame3, *Combo1, {Command1, Image3, Image4});
}

void Form3::SetYearListText(const std::string& text) {
    Combo1->setEditable(true);
    Combo1->setEditText(QString::fromStdString(text));
    FitYearList(*Frame3, *Combo1, {Command1, Image3, Image4});
}


std::string Form3::YearListText() const { return Combo1->currentText().toStdString(); }

void Form3::Combo1_Click() { PickYear(*this); }

void Form3::Command1_Click() { ResetYearChart(*this); }

}  // namespace ranvik
