#include "platform/ui/qt_message_service.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

namespace ranvik {

namespace {

// A message box as wide as its text.  QMessageBox wraps every text wider
// than a fixed share of the screen (half of it, at most 500 pixels) at that
// share, whatever the text; a text a little wider than the share then ends
// with its last characters on a line of their own, and Japanese, which
// breaks between any two characters, often with a lone "す".  This box
// widens itself to the widest of its text's lines instead, so that each
// line of the text stays one line; only a text wider than the screen wraps.
class FittedMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        FitToText();
    }
    bool event(QEvent* event) override {
        const bool handled = QMessageBox::event(event);
        // QMessageBox sizes itself anew on every layout request.
        if (event->type() == QEvent::LayoutRequest && isVisible()) FitToText();
        return handled;
    }

private:
    void FitToText() {
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        // Unwrapped, the label already holds each line whole.
        if (label == nullptr || !label->wordWrap() || layout() == nullptr) return;
        const QRect unbounded(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        const int textWidth =
            label->fontMetrics().boundingRect(unbounded, Qt::AlignLeft | Qt::TextExpandTabs, label->text()).width();
        const int room = label->contentsRect().width() - 2 * label->margin();
        if (textWidth <= room) return;
        const QScreen* shownOn = screen();
        const QRect available = shownOn != nullptr ? shownOn->availableGeometry() : QRect(0, 0, width(), height());
        const int frame = frameGeometry().width() - width();
        const int fitted = std::min(width() + textWidth - room, available.width() - frame);
        if (fitted <= width()) return;
        layout()->activate();
        const int fittedHeight = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(fitted)
                                                               : layout()->totalMinimumSize().height();
        // Widened about its middle, and kept on the screen.
        const int left = std::clamp(x() - (fitted - width()) / 2, available.left(),
                                    std::max(available.left(), available.right() + 1 - fitted - frame));
        setFixedSize(fitted, fittedHeight);
        move(left, y());
    }
};

}  // namespace

MessageAnswer QtMessageService::Show(const ShownMessage& message) {
    FittedMessageBox box(QApplication::activeWindow());
    // Every message is plain text: a name in angle brackets ("<東証プライム>")
    // is shown as written, never taken for a tag.
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(message.text));
    box.setWindowTitle(QString::fromStdString(message.title));
    switch (message.icon) {
        case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
        case MessageIcon::Critical: box.setIcon(QMessageBox::Critical); break;
        case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MessageIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    }
    switch (message.buttons) {
        case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case MessageButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case MessageButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case MessageButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
    }
    switch (box.exec()) {
        case QMessageBox::Yes: return MessageAnswer::Yes;
        case QMessageBox::No: return MessageAnswer::No;
        case QMessageBox::Cancel: return MessageAnswer::Cancel;
        default: return MessageAnswer::Ok;
    }
}

void QtMessageService::Beep() { QApplication::beep(); }

}  // namespace ranvik
