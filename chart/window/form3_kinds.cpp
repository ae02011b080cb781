// Form3: the other chart kinds and the year-selection panel.
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "chart/kinds/point_figure.h"
#include "chart/kinds/reverse_watch.h"
#include "chart/kinds/stock_compare.h"
#include "chart/kinds/three_line_break.h"
#include "chart/kinds/year_compare.h"
#include "chart/window/form3.h"
#include "platform/ui/label_button.h"

namespace ranvik {

namespace {

// The year-selection panel's box as wide as `text`, if it is not already,
// the controls right of it moved along, the panel grown with them; its list
// as wide as `text` beside the scroll bar.  Called with each text the box
// takes, so that it ends as wide as its widest.
void FitYearList(QWidget& panel, QComboBox& box, std::initializer_list<QWidget*> right, const QString& text) {
    // The panel's design width is too narrow for a four-digit year in our
    // font: the years would be cut to "2…0", and 2000, 2010 and 2020 read the
    // same.  The box grows to its widest text, and the button and the panel
    // move and grow with it.
    const int width = QFontMetrics(box.font()).horizontalAdvance(text);
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = box.isEditable();
    option.frame = box.hasFrame();
    const QRect field =
        box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box);
    // The edit field keeps two pixels each side of its text and room for
    // the cursor.
    const int grow = width + 5 - field.width();
    if (grow > 0) {
        box.resize(box.width() + grow, box.height());
        for (QWidget* control : right) control->move(control->x() + grow, control->y());
        panel.resize(panel.width() + grow, panel.height());
    }
    QAbstractItemView* list = box.view();
    const QStyle* style = list->style();
    const int listed = list->sizeHintForIndex(box.model()->index(box.count() - 1, 0)).width() +
                       2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth) +
                       style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    if (box.count() > 0 && listed > list->minimumWidth()) list->setMinimumWidth(listed);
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
    FitYearList(*Frame3, *Combo1, {Command1, Image3, Image4}, Combo1->itemText(Combo1->count() - 1));
}

void Form3::SetYearListText(const std::string& text) {
    Combo1->setEditable(true);
    Combo1->setEditText(QString::fromStdString(text));
    FitYearList(*Frame3, *Combo1, {Command1, Image3, Image4}, Combo1->currentText());
}

std::string Form3::YearListText() const { return Combo1->currentText().toStdString(); }

void Form3::Combo1_Click() { PickYear(*this); }

void Form3::Command1_Click() { ResetYearChart(*this); }

}  // namespace ranvik
