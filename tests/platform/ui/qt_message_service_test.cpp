#include "platform/ui/qt_message_service.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTextLayout>
#include <QTimer>

#include <string>
#include <vector>

#include "tests/support/hang_guard.h"

namespace ranvik {
namespace {

// The lines the label lays its text out in at the width it was given, one
// text per line; the text's own line breaks (LF or CR LF) end lines too.
std::vector<std::string> LaidOutLines(const QLabel& label) {
    const qreal width = label.contentsRect().width() - 2 * label.margin();
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    std::vector<std::string> lines;
    for (QString part : label.text().split(QLatin1Char('\n'))) {
        if (part.endsWith(QLatin1Char('\r'))) part.chop(1);
        QTextLayout layout(part, label.font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines.push_back(part.mid(line.textStart(), line.textLength()).toStdString());
        }
        layout.endLayout();
    }
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) out += "[" + line + "]";
    return out;
}

// What a shown box looked like.
struct SeenBox {
    bool shown = false;
    std::string text;
    bool plainText = false;
    std::vector<std::string> lines;
    int labelHeight = 0;
    int labelHeightNeeded = 0;
    QRect frame;
    QRect screen;
};

// Shows the message through the real service and looks at the box once the
// window system shows it, then answers it.
SeenBox ShowAndLook(const std::string& text) {
    SeenBox seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        poll.stop();
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        seen.shown = label != nullptr;
        if (label != nullptr) {
            seen.text = label->text().toStdString();
            seen.plainText = label->textFormat() == Qt::PlainText;
            seen.lines = LaidOutLines(*label);
            seen.labelHeight = label->height();
            seen.labelHeightNeeded = label->heightForWidth(label->width());
        }
        seen.frame = box->frameGeometry();
        seen.screen = box->screen()->availableGeometry();
        box->done(QMessageBox::Ok);
    });
    poll.start(10);
    test::HangGuard guard("a message box answered by the test");
    QtMessageService service;
    EXPECT_EQ(service.Show({text, "Tamelo", MessageIcon::Exclamation, MessageButtons::Ok}), MessageAnswer::Ok);
    return seen;
}

// QMessageBox wraps any text wider than a fixed share of the screen at that
// share; the list editor's save failure then showed its last "す" on a line
// of its own.  Every message of both programs keeps its lines whole.
TEST(QtMessageBox, EveryLineOfAMessageStaysOneLineInTheBox) {
    const char* cases[] = {
        // The list editor's save failures, one per kind of list.
        "<東証プライム銘柄リスト> --- 保存できませんでした。ファイルは元のままです",
        "<東証スタンダード銘柄リスト> --- 保存できませんでした。ファイルは元のままです",
        "<ＵＲＬリスト> --- 保存できませんでした。ファイルは元のままです",
        "<トピックスリスト> --- 保存できませんでした。ファイルは元のままです",
        // Two lines, with LF and with CR LF.
        "設定ファイル Ranvikchart.ini に書き込めませんでした。\n変更した設定は保存されていません",
        "株価データファイル 1301d.KDT を置き換えられませんでした。\n元のファイルはそのままです",
        "060, 一部のデータが正しく収集できませんでした\r\nしばらくして、再度実行して下さい",
        // Short enough for the box as QMessageBox makes it.
        "330, 復元完了。",
        // A tag's name in the brackets is no tag.
        "<b> --- 保存できませんでした。ファイルは元のままです",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        const SeenBox seen = ShowAndLook(text);
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(seen.text, text);
        EXPECT_TRUE(seen.plainText);
        std::size_t ownLines = 1;
        for (const char* c = text; *c != '\0'; ++c) ownLines += *c == '\n' ? 1 : 0;
        EXPECT_EQ(seen.lines.size(), ownLines) << Joined(seen.lines);
        EXPECT_GE(seen.labelHeight, seen.labelHeightNeeded);
        EXPECT_TRUE(seen.screen.contains(seen.frame)) << seen.frame.width() << " of " << seen.screen.width();
    }
}

// A text wider than the screen wraps, in a box that stays on the screen and
// shows all of it.
TEST(QtMessageBox, ATextWiderThanTheScreenWrapsInsideIt) {
    std::string text;
    for (int i = 0; i < 12; ++i) text += "保存できませんでした。";
    const SeenBox seen = ShowAndLook(text);
    ASSERT_TRUE(seen.shown);
    EXPECT_GT(seen.lines.size(), 1u);
    EXPECT_GE(seen.labelHeight, seen.labelHeightNeeded);
    EXPECT_LE(seen.frame.width(), seen.screen.width());
    EXPECT_GE(seen.frame.left(), seen.screen.left());
    EXPECT_LE(seen.frame.right(), seen.screen.right());
}

}  // namespace
}  // namespace ranvik
