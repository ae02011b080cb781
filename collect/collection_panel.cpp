/*
 * Builds the collection panel with its option groups for updating versus collecting a new stock
 * and for the automatic versus typed date range, the collect and close buttons, a close glyph, a
 * progress surface, a status box, a blink timer and a transfer control. Mouse events of the panel
 * and both buttons, and key events of the date boxes, all pass through one eventFilter, which
 * converts positions to twips and calls the handler for that control. Transfer states write texts
 * into Text9 only while Timer1 runs. While texts are held, only the latest is kept and written on
 * a later event-loop turn or when the hold ends.
 */
#include "collect/collection_panel.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "collect/collection_requests.h"
#include "collect/quote_sites.h"
#include "core/child_form.h"
#include "core/main_window.h"
#include "core/program_state.h"
#include "platform/net/internet_transfer.h"
#include "platform/runtime/ansi_text.h"
#include "platform/runtime/message_service.h"
#include "platform/surface/screen_surface.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/keys.h"
#include "platform/ui/pointers.h"

namespace ranvik {

namespace {

// Compared both with the ASCII value of a key press and with the virtual key code of a release,
// since Enter is 13 in each.
constexpr int kEnter = 13;

// Radio buttons all share a 1900 by 270 twip size; only the position varies, and the caller
// connects the clicks.
QRadioButton* Option(const char* caption, const char* name, QWidget* parent, int left, int top) {
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    MoveTwips(option, left, top, 1900, 270);
    return option;
}

QLabel* Caption(const char* text, const char* name, QWidget* parent, int left, int top, int width) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    MoveTwips(label, left, top, width, 270);
    return label;
}

// The system button face the buttons return to after their hover look.
void ButtonFace(QPushButton* button) { button->setPalette(QPalette()); }

}  // namespace

CollectionPanel::CollectionPanel(QWidget* parent) : CollectionPanelBase(parent) {
    setObjectName("Picture11");
    setFrameShape(QFrame::StyledPanel);
    setFixedWidth(TwipsToPixels(4600));
    setMouseTracking(true);
    // The panel filters its own events too, so its mouse moves and releases reach eventFilter with
    // watched equal to this.
    installEventFilter(this);

    Label14 = Caption("", "Label14", this, 60, 30, 4200);

    Frame3 = new QGroupBox("操作選択", this);
    Frame3->setObjectName("Frame3");
    MoveTwips(Frame3, 60, 330, 4450, 600);
    Option3 = Option("ﾃﾞｰﾀ追加更新", "Option3", Frame3, 120, 250);
    Option4 = Option("新規銘柄収集", "Option4", Frame3, 2250, 250);
    // The panel starts in update mode, which matches Frame5 being enabled.
    Option3->setChecked(true);
    connect(Option3, &QRadioButton::clicked, this, [this] { Option3_Click(); });
    connect(Option4, &QRadioButton::clicked, this, [this] { Option4_Click(); });

    Frame5 = new QGroupBox("方法選択", this);
    Frame5->setObjectName("Frame5");
    MoveTwips(Frame5, 60, 990, 4450, 1000);
    Option5 = Option("自動", "Option5", Frame5, 120, 250);
    Option6 = Option("ﾃﾞｰﾀ範囲指定", "Option6", Frame5, 2250, 250);
    // The automatic range is the default, so the date controls start disabled below.
    Option5->setChecked(true);
    connect(Option5, &QRadioButton::clicked, this, [this] { Option5_Click(); });
    connect(Option6, &QRadioButton::clicked, this, [this] { Option6_Click(); });
    Label13 = Caption("From", "Label13", Frame5, 120, 620, 500);
    Text15 = new QLineEdit("2017/mm/dd", Frame5);
    Text15->setObjectName("Text15");
    MoveTwips(Text15, 620, 590, 1400, 300);
    Label2 = Caption("> To", "Label2", Frame5, 2100, 620, 500);
    Text16 = new QLineEdit("2018/mm/dd", Frame5);
    Text16->setObjectName("Text16");
    MoveTwips(Text16, 2650, 590, 1400, 300);
    // Key presses and releases in both date boxes go through eventFilter, which swallows Enter on
    // press and forwards releases to DateBox_KeyUp.
    Text15->installEventFilter(this);
    Text16->installEventFilter(this);
    SetDateControlsEnabled(false);

    更新作成 = new QPushButton("収集", this);
    更新作成->setObjectName("更新作成");
    MoveTwips(更新作成, 60, 2060, 1500, 360);
    終了 = new QPushButton("閉じる(X)", this);
    終了->setObjectName("終了");
    MoveTwips(終了, 3000, 2060, 1500, 360);
    // The buttons' clicked signals are not used: the action runs on a release inside the button,
    // and moves with no button held give the hover look.
    for (QPushButton* button : {更新作成, 終了}) {
        button->setMouseTracking(true);
        button->installEventFilter(this);
    }

    Image1 = new LabelButton(this);
    Image1->setObjectName("Image1");
    // The pressed look comes from Image1_MouseDown moving and shrinking the glyph, and
    // Image1_MouseUp restores it.
    Image1->SetAutoPressLook(false);
    Image1->setText("×");
    Image1->setAlignment(Qt::AlignCenter);
    MoveTwips(Image1, 4330, 20, 200, 200);
    connect(Image1, &LabelButton::MouseDown, this, [this] { Image1_MouseDown(); });
    connect(Image1, &LabelButton::MouseUp, this, [this] { Image1_MouseUp(); });

    Picture12 = new ScreenSurface(this);
    Picture12->setObjectName("Picture12");
    MoveTwips(Picture12, 60, 2480, 4450, 200);
    Picture12->hide();

    Text9 = new QTextEdit(this);
    Text9->setObjectName("Text9");
    Text9->setUndoRedoEnabled(false);  // a status box: each text replaces the last
    MoveTwips(Text9, 60, 2740, 4450, 3000);

    Timer1 = new QTimer(this);
    // Each 100 ms tick toggles Text9's colour, so one full blink takes 200 ms; Inet1_StateChanged
    // also shows state texts only while this timer runs.
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    Inet1 = new InternetTransfer(this);
    connect(Inet1, &InternetTransfer::StateChanged, this, [this](int state) { Inet1_StateChanged(state); });
}

CollectionPanel::~CollectionPanel() = default;

// ---------------------------------------------------------------- closing

void CollectionPanel::CloseFromPanel() {
    // Date boxes return to QBColor(0), undoing the QBColor(12) that a refused range leaves on one
    // of them.
    SetForeColor(Text15, QBColor(0));
    SetForeColor(Text16, QBColor(0));
    hide();
    if (MDIForm1* main = Program().windows.MainForm) {
        SetMousePointer(main->MSFGrid1, 1);
        SetMousePointer(main->MSF全Grid2, 1);
    }
}

void CollectionPanel::終了_MouseUp(int x, int y) {
    // x and y arrive from eventFilter in twips and must lie strictly inside the button, so a
    // release dragged off it, or one exactly on the edge at x = 0, closes nothing.
    if (!(x > 0 && x < WidthOf(終了) && y > 0 && y < HeightOf(終了))) return;
    // The hover look painted the button white, so its face is restored before the panel hides.
    ButtonFace(終了);
    CloseFromPanel();
}

void CollectionPanel::Image1_MouseDown() {
    // Pressed look: shifted 10 twips right and 20 down, 20 twips smaller each way.
    MoveTwips(Image1, 4330 + 10, 20 + 20, 200 - 20, 200 - 20);
}

void CollectionPanel::Image1_MouseUp() {
    // Closing happens on any release, with no check that the pointer is still over the glyph.
    MoveTwips(Image1, 4330, 20, 200, 200);
    CloseFromPanel();
}

void CollectionPanel::FocusStrip() {
    MDIForm1* main = Program().windows.MainForm;
    // The strip is given focus only when the main window exists and the strip is visible.
    if (main != nullptr && main->Picture1->isVisible()) main->Picture1->setFocus();
}

// ---------------------------------------------------------------- options

void CollectionPanel::SetDateControlsEnabled(bool enabled) {
    // The labels are greyed together with their boxes.
    for (QWidget* control : {static_cast<QWidget*>(Text15), static_cast<QWidget*>(Text16),
                             static_cast<QWidget*>(Label13), static_cast<QWidget*>(Label2)}) {
        control->setEnabled(enabled);
    }
}

void CollectionPanel::Option3_Click() {
    SetForeColor(Option3, QBColor(12));
    SetForeColor(Option4, QBColor(0));
    Frame5->setEnabled(true);
    Option5->setEnabled(true);
    Option6->setEnabled(true);
    // Date boxes return only if the typed range was already chosen, so going back from the
    // new-stock option keeps the earlier range choice.
    if (Option6->isChecked()) SetDateControlsEnabled(true);
    if (MDIForm1* main = Program().windows.MainForm) {
        // Updating needs a data file: the list grid offers none.
        SetMousePointer(main->MSF全Grid2, 12);
        SetMousePointer(main->MSFGrid1, 1);
    }
    FocusStrip();
}

void CollectionPanel::Option4_Click() {
    SetForeColor(Option3, QBColor(0));
    SetForeColor(Option4, QBColor(12));
    // A new stock is always collected with the automatic range.
    Frame5->setEnabled(false);
    Option5->setEnabled(false);
    Option6->setEnabled(false);
    SetDateControlsEnabled(false);
    if (MDIForm1* main = Program().windows.MainForm) {
        // A new stock is one without a data file: the data-file grid is closed.
        SetMousePointer(main->MSFGrid1, 12);
        SetMousePointer(main->MSF全Grid2, 1);
    }
    FocusStrip();
}

void CollectionPanel::Option5_Click() {
    // clicked also fires on a button that was already checked; the check keeps the date controls
    // matched to the checked state.
    if (Option5->isChecked()) SetDateControlsEnabled(false);
    FocusStrip();
}

void CollectionPanel::Option6_Click() {
    if (Option6->isChecked()) {
        SetDateControlsEnabled(true);
        Text16->selectAll();
        Text16->setFocus();
    }
    FocusStrip();
}

void CollectionPanel::DateBox_KeyUp(QLineEdit* box, int keyCode) {
    // The main window checks the date as it takes the quick bar's Enter.
    MDIForm1* main = Program().windows.MainForm;
    if (main == nullptr) return;
    // Every key release records the box; only Enter makes the main window apply it.
    main->QuickParamBox = box;
    if (keyCode == kEnter) main->ApplyQuickParameter(keyCode, 0);
}

// A null object is never a date box.
bool CollectionPanel::IsDateBox(const QObject* box) const { return box != nullptr && (box == Text15 || box == Text16); }

// ---------------------------------------------------------------- hover look

void CollectionPanel::更新作成_MouseMove() {
    SetBackColor(更新作成, RGB(255, 255, 255));
    // -1 records that a button face needs restoring; Picture11_MouseMove restores both faces once
    // and sets 0, so further panel moves repaint nothing.
    ButtonHover = -1;
}

void CollectionPanel::終了_MouseMove() {
    SetBackColor(終了, RGB(255, 255, 255));
    ButtonHover = -1;
}

void CollectionPanel::Picture11_MouseMove() {
    if (MDIForm1* main = Program().windows.MainForm) SetMousePointer(main->Picture2, 1);
    if (ButtonHover == -1) {
        ButtonFace(更新作成);
        ButtonFace(終了);
        ButtonHover = 0;
    }
}

void CollectionPanel::Picture11_MouseUp() { FocusStrip(); }

// ---------------------------------------------------------------- status display

void CollectionPanel::Timer1_Timer() {
    // Phase 1 gives QBColor(12) and phase 0, phase 0 gives QBColor(15) and phase 1; from
    // BlinkPhase 0 the first tick gives 15.
    if (BlinkPhase != 0) {
        SetForeColor(Text9, QBColor(12));
        BlinkPhase = 0;
    } else {
        SetForeColor(Text9, QBColor(15));
        BlinkPhase = 1;
    }
}

void CollectionPanel::Inet1_StateChanged(int state) {
    // The state is recorded even when no load is pending.
    Program().collection.InetState = static_cast<std::int16_t>(state);
    // Recolouring repolishes the box: only when the blink left it another colour.
    if (ForeColorOf(Text9) != QBColor(0)) SetForeColor(Text9, QBColor(0));
    if (!Timer1->isActive()) return;
    switch (state) {
    case 1: ShowStateText("ネット接続要求中"); break;
    case 3: ShowStateText("ネット接続中"); break;
    case 5: ShowStateText("データ読込み要求中"); break;
    case 7: ShowStateText("データ読込み中"); break;
    case 8:
        ShowStateText("データ読込み完了");
        // The filled mark ends a fiftieth short of ProgressEnd in the surface's scale: with the
        // 200-wide scale and ProgressEnd 100 after the first page, it reaches 98.
        Picture12->Line(2, 10, ProgressEnd - ProgressEnd / 50, 1.5, QBColor(13), LineKind::FilledBox);
        break;
    case 9:
    case 10: break;
    case 11: ShowStateText("データ読込み失敗"); break;
    // An unnamed state shows its number, for example "4".
    default: ShowStateText(QString::number(state)); break;
    }
}

namespace {

// The box's whole text replaced by a state text.  The same text as
// setPlainText, without building the box's document anew and laying out its
// frame twice, which takes longer than a page request from a near server.
// Inside one edit block the cursor works out no position on the screen.
// The text the box already shows is left as it is: every page of a run
// passes through the same states, and each edit lays the box out again.
void ReplaceBoxText(QTextEdit* box, const QString& text) {
    QTextDocument* document = box->document();
    if (document->toPlainText() == text) return;
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    // characterCount counts the closing paragraph separator, so minus one is the last cursor
    // position; the selection from 0 to there is replaced by insertText.
    cursor.setPosition(document->characterCount() - 1, QTextCursor::KeepAnchor);
    cursor.insertText(text);
    cursor.endEditBlock();
}

}  // namespace

// Unheld texts go straight to the box. Held ones overwrite each other, and only one zero-delay
// turn is asked for, so states 1, 3 and 5 arriving before the event loop runs produce one write of
// the text for state 5.
void CollectionPanel::ShowStateText(const QString& text) {
    if (!holdStateTexts_) {
        ReplaceBoxText(Text9, text);
        return;
    }
    heldStateText_ = text;
    stateTextHeld_ = true;
    if (stateTextTurnAsked_) return;
    stateTextTurnAsked_ = true;
    // With this as the context object, the queued call is dropped if the panel is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // The flag is cleared before writing, so a text held after this turn asks for a new one.
        stateTextTurnAsked_ = false;
        WriteHeldStateText();
    });
}

void CollectionPanel::WriteHeldStateText() {
    // With nothing held there is no write, so a queued turn that fires after the hold has ended
    // finds nothing to do.
    if (!stateTextHeld_) return;
    stateTextHeld_ = false;
    ReplaceBoxText(Text9, heldStateText_);
}

void CollectionPanel::HoldStateTexts(bool hold) {
    // The last held text reaches the box before the hold is released.
    if (!hold) WriteHeldStateText();
    holdStateTexts_ = hold;
}

// ---------------------------------------------------------------- events

bool CollectionPanel::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonRelease || type == QEvent::MouseMove) {
        auto* e = static_cast<QMouseEvent*>(event);
        // Positions are converted to twips, the same unit as MoveTwips geometry and the handlers'
        // bound checks.
        const int x = PixelsToTwips(static_cast<int>(e->position().x()));
        const int y = PixelsToTwips(static_cast<int>(e->position().y()));
        // Button hover counts only when no mouse button is held, while moves over the panel itself
        // always reach Picture11_MouseMove.
        const bool noButton = e->buttons() == Qt::NoButton;
        if (watched == 終了) {
            if (type == QEvent::MouseButtonRelease) 終了_MouseUp(x, y);
            else if (noButton) 終了_MouseMove();
        } else if (watched == 更新作成) {
            if (type == QEvent::MouseButtonRelease) 更新作成_MouseUp(x, y);
            else if (noButton) 更新作成_MouseMove();
        } else if (watched == this) {
            if (type == QEvent::MouseButtonRelease) Picture11_MouseUp();
            else Picture11_MouseMove();
        }
    } else if ((watched == Text15 || watched == Text16) &&
               (type == QEvent::KeyPress || type == QEvent::KeyRelease)) {
        auto* e = static_cast<QKeyEvent*>(event);
        // Returning true for Enter stops the line edit from receiving it; other keys pass on.
        if (type == QEvent::KeyPress) return KeyAsciiOf(*e) == kEnter;  // Enter is swallowed
        // Auto-repeated releases are skipped, so a held key gives one key-up.
        if (!e->isAutoRepeat()) DateBox_KeyUp(static_cast<QLineEdit*>(watched), VirtualKeyCode(*e));
    }
    return CollectionPanelBase::eventFilter(watched, event);
}

void InstallCollectionPanelMaker() {
    // Registers the factory for this panel and the callback that classifies the address-bar text
    // into collectUrl.
    Makers().collectionPanel = [](QWidget* parent) -> QWidget* { return new CollectionPanel(parent); };
    Makers().addressBarChanged = [](const std::string& barText, std::string& collectUrl) {
        ClassifyAddressBar(barText, collectUrl);
    };
}

}  // namespace ranvik
