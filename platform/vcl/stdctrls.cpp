/*
 * Wraps Qt widgets as controls whose properties are built from getter and setter lambdas. Most
 * properties read and write the widget's own state, so a change made in Qt shows at once; labels,
 * static texts, radio groups and list boxes instead keep fields and repaint or rearrange from
 * them. TLabel and TStaticText draw their captions themselves with cell metrics. TListBox keeps
 * its items, selection flags and top index itself, while a private QAbstractScrollArea subclass
 * forwards paint, mouse, key, scroll and resize events to it. The item lists of memos and combo
 * boxes are TStrings adapters that edit the widget's contents in place.
 */
#include "platform/vcl/stdctrls.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "platform/vcl/bridge.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/qtglue.h"

namespace vcl {

namespace {
Qt::Alignment HAlign(TAlignment a)
{
    switch (a) {
    case taRightJustify: return Qt::AlignRight;
    case taCenter: return Qt::AlignHCenter;
    // Left justification, and any value not named here, align left.
    default: return Qt::AlignLeft;
    }
}
TAlignment FromHAlign(Qt::Alignment a)
{
    // Right is tested first, so a Qt alignment with both right and centre bits reads as right
    // justified.
    if (a & Qt::AlignRight) return taRightJustify;
    if (a & Qt::AlignHCenter) return taCenter;
    return taLeftJustify;
}
}  // namespace

// ---- TButton --------------------------------------------------------------------------------

TButton::TButton(TComponent* owner)
    : TWinControl(owner, MakeBridge<QPushButton>()),
      Caption([this] { return S(Button()->text()); }, [this](const std::string& v) { Button()->setText(Q(v)); }),
      Default([this] { return default_; },
              [this](const bool& v) {
                  default_ = v;
                  Button()->setDefault(v);
              }),
      Cancel([this] { return cancel_; }, [this](const bool& v) { cancel_ = v; })
{
    // Without auto-default, focus alone never makes the button the dialog default; only the
    // Default property does.
    Button()->setAutoDefault(false);
    Button()->setFocusPolicy(Qt::StrongFocus);
    SetBounds(0, 0, 75, 25);
    QObject::connect(Button(), &QPushButton::clicked, [this] {
        // The form's ModalResult is set before the click handlers run, and only when this button
        // has a modal result of its own.
        if (TForm* f = ParentForm(); f && ModalResult != mrNone) f->ModalResult = ModalResult;
        FireClick();
    });
}

QPushButton* TButton::Button() const { return static_cast<QPushButton*>(Widget()); }

void TButton::Click()
{
    // Goes through Qt's click so that a programmatic click takes the same path as a mouse click,
    // modal result included; a disabled button ignores it.
    if (Button()->isEnabled()) Button()->click();
}

// ---- TLabel, TStaticText --------------------------------------------------------------------

namespace {
/// Draws a caption as the original's static controls did: from the top of the box, one line per
/// line break (or wrapped at words), with the metrics of the original faces.
void DrawCaption(QWidget* w, const QRect& box, const std::string& caption, const TFont& font, TAlignment align,
                 TTextLayout layout, bool wrap)
{
    QPainter p(w);
    const QFont f = font.ToQFont();
    p.setFont(f);
    // A disabled control draws in fixed mid grey whatever the font colour is.
    p.setPen(w->isEnabled() ? ToQColor(font.Color) : QColor(128, 128, 128));
    const QString text = Q(caption);
    // Wrapped text is laid out by Qt, which breaks at words and aligns the whole block vertically.
    if (wrap) {
        const Qt::Alignment v = layout == tlCenter ? Qt::AlignVCenter : layout == tlBottom ? Qt::AlignBottom : Qt::AlignTop;
        p.drawText(box, HAlign(align) | v | Qt::TextWordWrap, text);
        return;
    }
    const TCellMetrics m = CellMetrics(f);
    const QFontMetrics fm(f);
    const QStringList lines = text.split('\n');
    const int total = m.Height() * static_cast<int>(lines.size());
    int y = box.top();
    // Centring uses the full line stack: three lines of height 13 in a 50-pixel box give a total
    // of 39, so the first line starts 5 pixels down.
    if (layout == tlCenter) y += (box.height() - total) / 2;
    if (layout == tlBottom) y += box.height() - total;
    for (const QString& line : lines) {
        const int lw = fm.horizontalAdvance(line);
        int x = box.left();
        // QRect::right is left + width - 1, hence the + 1 that puts the last pixel of the line on
        // the box's edge.
        if (align == taRightJustify) x = box.right() + 1 - lw;
        if (align == taCenter) x = box.left() + (box.width() - lw) / 2;
        // drawText places text on its baseline, so the ascent is added to the line's top.
        p.drawText(x, y + m.Ascent, line);
        y += m.Height();
    }
}

QSize CaptionSize(const std::string& caption, const TFont& font)
{
    const QFont f = font.ToQFont();
    const QFontMetrics fm(f);
    const QStringList lines = Q(caption).split('\n');
    int w = 0;
    // The width is that of the widest line; an empty caption still counts one line, so it measures
    // zero wide and one line high.
    for (const QString& line : lines) w = std::max(w, fm.horizontalAdvance(line));
    return {w, CellMetrics(f).Height() * static_cast<int>(lines.size())};
}
}  // namespace

// Unlike TStaticText this is a TControl, so it takes no focus; the caption lives only in caption_
// and reaches the screen through HandlePaint.
TLabel::TLabel(TComponent* owner)
    : TControl(owner, MakeBridge<QFrame>()),
      Caption([this] { return caption_; },
              [this](const std::string& v) {
                  caption_ = v;
                  Fit();
                  Invalidate();
              }),
      Alignment([this] { return alignment_; },
                [this](const TAlignment& a) {
                    alignment_ = a;
                    Invalidate();
                }),
      Layout([this] { return layout_; },
             [this](const TTextLayout& l) {
                 layout_ = l;
                 Invalidate();
             }),
      AutoSize([this] { return autoSize_; },
               [this](const bool& v) {
                   autoSize_ = v;
                   Fit();
               }),
      WordWrap([this] { return wordWrap_; },
               [this](const bool& v) {
                   wordWrap_ = v;
                   Invalidate();
               }),
      Transparent([this] { return !Widget()->autoFillBackground(); },
                  [this](const bool& v) { Widget()->setAutoFillBackground(!v); })
{
    SetBounds(0, 0, 65, 13);
}

void TLabel::FontChanged()
{
    TControl::FontChanged();
    Fit();
}

void TLabel::Fit()
{
    // Word wrapping fits the text to the width the control already has, so a wrapping label is
    // never resized.
    if (!autoSize_ || wordWrap_ || !Widget()) return;
    const QSize s = CaptionSize(caption_, *Font);
    QWidget* w = Widget();
    // a right-aligned label keeps its right edge
    const int x = alignment_ == taRightJustify ? w->x() + w->width() - s.width() : w->x();
    w->setGeometry(x, w->y(), s.width(), s.height());
}

void TLabel::HandlePaint(QPaintEvent*)
{
    DrawCaption(Widget(), Widget()->rect(), caption_, *Font, alignment_, layout_, wordWrap_);
}

TStaticText::TStaticText(TComponent* owner)
    : TWinControl(owner, MakeBridge<QFrame>()),
      Caption([this] { return caption_; },
              [this](const std::string& v) {
                  caption_ = v;
                  Fit();
                  Invalidate();
              }),
      Alignment([this] { return alignment_; },
                [this](const TAlignment& a) {
                    alignment_ = a;
                    Invalidate();
                }),
      BorderStyle([this] { return border_; },
                  [this](const TStaticBorderStyle& b) {
                      border_ = b;
                      auto* f = static_cast<QFrame*>(Widget());
                      f->setFrameStyle(b == sbsNone     ? QFrame::NoFrame
                                       : b == sbsSingle ? (QFrame::Box | QFrame::Plain)
                                                        : (QFrame::Panel | QFrame::Sunken));
                      // With a line width of 1, single and sunken borders each take one pixel per
                      // side, which Fit adds back as 2.
                      f->setLineWidth(1);
                      Invalidate();
                  }),
      AutoSize([this] { return autoSize_; },
               [this](const bool& v) {
                   autoSize_ = v;
                   Fit();
               }),
      WordWrap([this] { return wordWrap_; },
               [this](const bool& v) {
                   wordWrap_ = v;
                   Invalidate();
               })
{
    Widget()->setFocusPolicy(Qt::NoFocus);
    SetBounds(0, 0, 65, 17);
}

void TStaticText::FontChanged()
{
    TWinControl::FontChanged();
    Fit();
}

void TStaticText::Fit()
{
    if (!autoSize_ || !Widget()) return;
    // Unlike TLabel, word wrap does not stop the resizing here.
    const int frame = border_ == sbsNone ? 0 : 2;
    const QSize s = CaptionSize(caption_, *Font);
    QWidget* w = Widget();
    w->setGeometry(w->x(), w->y(), s.width() + frame, s.height() + frame);
}

void TStaticText::HandlePaint(QPaintEvent*)
{
    auto* f = static_cast<QFrame*>(Widget());
    // The contents rectangle lies inside the frame, so the text never covers the border; static
    // text always starts at the top.
    DrawCaption(f, f->contentsRect(), caption_, *Font, alignment_, tlTop, wordWrap_);
}

// ---- TEdit ----------------------------------------------------------------------------------

TEdit::TEdit(TComponent* owner)
    : TWinControl(owner, MakeBridge<QLineEdit>()),
      Text([this] { return S(LineEdit()->text()); }, [this](const std::string& v) { LineEdit()->setText(Q(v)); }),
      MaxLength([this] { return LineEdit()->maxLength() == 32767 ? 0 : LineEdit()->maxLength(); },
                [this](const int& v) { LineEdit()->setMaxLength(v <= 0 ? 32767 : v); }),
      ReadOnly([this] { return LineEdit()->isReadOnly(); }, [this](const bool& v) { LineEdit()->setReadOnly(v); }),
      Alignment([this] { return FromHAlign(LineEdit()->alignment()); },
                [this](const TAlignment& a) { LineEdit()->setAlignment(HAlign(a) | Qt::AlignVCenter); }),
      SelStart([this] { return LineEdit()->hasSelectedText() ? LineEdit()->selectionStart() : LineEdit()->cursorPosition(); },
               [this](const int& v) { LineEdit()->setCursorPosition(v); }),
      SelLength([this] { return static_cast<int>(LineEdit()->selectedText().size()); },
                [this](const int& v) { LineEdit()->setSelection(LineEdit()->cursorPosition(), v); }),
      PasswordChar([this] { return LineEdit()->echoMode() == QLineEdit::Password ? u'*' : u'\0'; },
                   [this](const char16_t& c) { LineEdit()->setEchoMode(c ? QLineEdit::Password : QLineEdit::Normal); })
{
    SetBounds(0, 0, 121, 21);
    color_ = clWindow;
    // textChanged also fires when the program assigns Text, so OnChange runs for both.
    QObject::connect(LineEdit(), &QLineEdit::textChanged, [this] { Fire(OnChange, this); });
}

QLineEdit* TEdit::LineEdit() const { return static_cast<QLineEdit*>(Widget()); }
void TEdit::SelectAll() { LineEdit()->selectAll(); }

// ---- TMemo ----------------------------------------------------------------------------------

namespace {
// Keeps no copy of the lines: each call reads the whole editor text and splits it, and each change
// joins the list and replaces the text. "a\nb" holds two lines, and "a\n" holds two lines, the
// second one empty.
class TMemoLines : public TStrings {
public:
    explicit TMemoLines(QPlainTextEdit* e) : e_(e) {}

protected:
    QStringList All() const
    {
        const QString t = e_->toPlainText();
        // An empty text is no lines at all; splitting it would give one empty line.
        if (t.isEmpty()) return {};
        return t.split('\n');
    }
    // Replacing the whole text moves the caret and fires textChanged, so every line edit raises
    // OnChange.
    void SetAll(const QStringList& l) { e_->setPlainText(l.join('\n')); }
    std::string Get(int i) const override
    {
        CheckIndex(i);
        return S(All().at(i));
    }
    void Put(int i, const std::string& s) override
    {
        QStringList l = All();
        l[i] = Q(s);
        SetAll(l);
    }
    int GetCount() const override { return static_cast<int>(All().size()); }
    void InsertItem(int i, const std::string& s) override
    {
        QStringList l = All();
        l.insert(i, Q(s));
        SetAll(l);
    }
    void DeleteItem(int i) override
    {
        QStringList l = All();
        l.removeAt(i);
        SetAll(l);
    }
    void ClearItems() override { e_->clear(); }

private:
    QPlainTextEdit* e_;
};
}  // namespace

TMemo::TMemo(TComponent* owner)
    : TWinControl(owner, MakeBridge<QPlainTextEdit>()),
      Lines(new TMemoLines(Editor())),
      Text([this] { return S(Editor()->toPlainText()); }, [this](const std::string& v) { Editor()->setPlainText(Q(v)); }),
      ReadOnly([this] { return Editor()->isReadOnly(); }, [this](const bool& v) { Editor()->setReadOnly(v); }),
      WordWrap([this] { return Editor()->lineWrapMode() != QPlainTextEdit::NoWrap; },
               [this](const bool& v) { Editor()->setLineWrapMode(v ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap); }),
      ScrollBars([this] {
                     const bool h = Editor()->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
                     const bool v = Editor()->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
                     // Either direction set to anything other than AlwaysOff counts as having that
                     // bar.
                     return h && v ? ssBoth : h ? ssHorizontal : v ? ssVertical : ssNone;
                 },
                 [this](const TScrollStyle& s) {
                     Editor()->setHorizontalScrollBarPolicy((s == ssHorizontal || s == ssBoth) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
                     Editor()->setVerticalScrollBarPolicy((s == ssVertical || s == ssBoth) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
                 })
{
    SetBounds(0, 0, 185, 89);
    color_ = clWindow;
    QObject::connect(Editor(), &QPlainTextEdit::textChanged, [this] { Fire(OnChange, this); });
}

TMemo::~TMemo() { delete Lines; }
QPlainTextEdit* TMemo::Editor() const { return static_cast<QPlainTextEdit*>(Widget()); }
// Mouse events and painting of a scroll area happen on its viewport, not on the frame around it.
QWidget* TMemo::ClientWidget() const { return Editor() ? Editor()->viewport() : nullptr; }

// ---- TCheckBox, TRadioButton, TGroupBox -----------------------------------------------------

TCheckBox::TCheckBox(TComponent* owner)
    : TWinControl(owner, MakeBridge<QCheckBox>()),
      Caption([this] { return S(Box()->text()); }, [this](const std::string& v) { Box()->setText(Q(v)); }),
      Checked([this] { return Box()->checkState() == Qt::Checked; },
              [this](const bool& v) { Box()->setCheckState(v ? Qt::Checked : Qt::Unchecked); }),
      State([this] {
                const auto s = Box()->checkState();
                return s == Qt::Checked ? cbChecked : s == Qt::PartiallyChecked ? cbGrayed : cbUnchecked;
            },
            [this](const TCheckBoxState& s) {
                Box()->setCheckState(s == cbChecked ? Qt::Checked : s == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
            }),
      AllowGrayed([this] { return Box()->isTristate(); }, [this](const bool& v) { Box()->setTristate(v); })
{
    SetBounds(0, 0, 97, 17);
    // stateChanged also follows a change made through Checked or State, so OnClick runs for
    // programmatic changes too.
    QObject::connect(Box(), &QCheckBox::stateChanged, [this](int) { FireClick(); });
}

QCheckBox* TCheckBox::Box() const { return static_cast<QCheckBox*>(Widget()); }

TRadioButton::TRadioButton(TComponent* owner)
    : TWinControl(owner, MakeBridge<QRadioButton>()),
      Caption([this] { return S(Button()->text()); }, [this](const std::string& v) { Button()->setText(Q(v)); }),
      Checked([this] { return Button()->isChecked(); },
              [this](const bool& v) {
                  // An exclusive button refuses to be cleared by itself; a program may clear
                  // every button of a group, so exclusivity is lifted for that one change.
                  QRadioButton* b = Button();
                  const bool exclusive = b->autoExclusive();
                  if (!v && exclusive) b->setAutoExclusive(false);
                  b->setChecked(v);
                  if (!v && exclusive) b->setAutoExclusive(true);
              })
{
    SetBounds(0, 0, 113, 17);
    // Only the button being switched on fires a click; the one switched off in the same group
    // stays silent.
    QObject::connect(Button(), &QRadioButton::toggled, [this](bool on) {
        if (on) FireClick();
    });
}

QRadioButton* TRadioButton::Button() const { return static_cast<QRadioButton*>(Widget()); }

TGroupBox::TGroupBox(TComponent* owner)
    : TWinControl(owner, MakeBridge<QGroupBox>()),
      Caption([this] { return S(static_cast<QGroupBox*>(Widget())->title()); },
              [this](const std::string& v) { static_cast<QGroupBox*>(Widget())->setTitle(Q(v)); })
{
    SetBounds(0, 0, 185, 105);
}

// ---- TRadioGroup ----------------------------------------------------------------------------

TRadioGroup::TRadioGroup(TComponent* owner)
    : TWinControl(owner, MakeBridge<QGroupBox>()),
      Caption([this] { return S(static_cast<QGroupBox*>(Widget())->title()); },
              [this](const std::string& v) { static_cast<QGroupBox*>(Widget())->setTitle(Q(v)); }),
      Items(new TStringList),
      ItemIndex([this] { return itemIndex_; },
                [this](const int& v) {
                    // An index outside the buttons becomes -1, no selection.
                    const int i = v >= 0 && v < static_cast<int>(buttons_.size()) ? v : -1;
                    // Setting the current index again neither touches the buttons nor fires a
                    // click.
                    if (i == itemIndex_) return;
                    itemIndex_ = i;
                    for (size_t k = 0; k < buttons_.size(); ++k) {
                        // Buttons are not auto-exclusive, so this loop alone keeps exactly one
                        // checked; blocking signals keeps Qt notifications out while the checks
                        // change.
                        buttons_[k]->blockSignals(true);
                        buttons_[k]->setChecked(static_cast<int>(k) == i);
                        buttons_[k]->blockSignals(false);
                    }
                    FireClick();
                }),
      Columns([this] { return columns_; },
              [this](const int& v) {
                  // At least one column, so Arrange never divides by zero, and at most 16.
                  columns_ = std::clamp(v, 1, 16);
                  Arrange();
              })
{
    SetBounds(0, 0, 185, 105);
    // Any change to Items throws away and rebuilds every button.
    Items->OnChange = [this] { Rebuild(); };
}

TRadioGroup::~TRadioGroup() { delete Items; }

QRadioButton* TRadioGroup::ButtonOf(int i) const
{
    return i >= 0 && i < static_cast<int>(buttons_.size()) ? buttons_[static_cast<size_t>(i)] : nullptr;
}

void TRadioGroup::Rebuild()
{
    for (QRadioButton* b : buttons_) delete b;
    buttons_.clear();
    for (int i = 0; i < Items->Count; ++i) {
        auto* b = new QRadioButton(Q(Items->Strings[i]), Widget());
        // Exclusivity is left to the ItemIndex setter; a click sets ItemIndex, which unchecks the
        // others.
        b->setAutoExclusive(false);
        b->setFont(Widget()->font());
        b->show();
        QObject::connect(b, &QRadioButton::clicked, [this, i] { ItemIndex = i; });
        buttons_.push_back(b);
    }
    // The chosen index survives a rebuild only while it still names a button.
    if (itemIndex_ >= static_cast<int>(buttons_.size())) itemIndex_ = -1;
    // setChecked does not emit clicked, so restoring the check fires no OnClick.
    if (itemIndex_ >= 0) buttons_[static_cast<size_t>(itemIndex_)]->setChecked(true);
    Arrange();
}

void TRadioGroup::Arrange()
{
    if (buttons_.empty()) return;
    // the items run down the first column, then the next, each cell the same size
    const int n = static_cast<int>(buttons_.size());
    // Items fill the first column, then the next: 5 items in 2 columns give 3 rows, items 0 to 2
    // in column 0 and 3 and 4 in column 1.
    const int rows = (n + columns_ - 1) / columns_;
    // below the caption: the group box keeps its title out of its contents rectangle
    const int top = std::max(CellMetrics(Widget()->font()).Height(), Widget()->contentsRect().top() + 2);
    // 10 pixels of margin are shared out: a group 185 wide with 2 columns gives cells 87 wide,
    // starting 8 from the left.
    const int w = (Widget()->width() - 10) / columns_;
    // At least 1 pixel high even when the group is too small for its rows.
    const int h = std::max(1, (Widget()->height() - top - 4) / rows);
    for (int i = 0; i < n; ++i) {
        buttons_[static_cast<size_t>(i)]->setGeometry(8 + (i / rows) * w, top + (i % rows) * h, w, h);
    }
}

void TRadioGroup::HandleResize(QResizeEvent* e)
{
    // The buttons are laid out for the new size before the base handler runs.
    Arrange();
    TWinControl::HandleResize(e);
}

// ---- TComboBox ------------------------------------------------------------------------------

namespace {
// Reads and writes the combo box's item list in place. Insertions, deletions and clearing block
// signals, so no Qt notifications leave during item edits.
class TComboStrings : public TStrings {
public:
    explicit TComboStrings(QComboBox* c) : c_(c) {}

protected:
    std::string Get(int i) const override
    {
        CheckIndex(i);
        return S(c_->itemText(i));
    }
    void Put(int i, const std::string& s) override { c_->setItemText(i, Q(s)); }
    int GetCount() const override { return c_->count(); }
    void InsertItem(int i, const std::string& s) override
    {
        const QSignalBlocker block(c_);
        const QString text = c_->isEditable() ? c_->currentText() : QString();
        const int cur = c_->currentIndex();
        // A combo box that had no items selects the first one inserted; that is undone below so
        // that the selection stays empty.
        c_->insertItem(i, Q(s));
        // adding items neither selects one nor changes an edited text
        if (cur < 0) c_->setCurrentIndex(-1);
        if (c_->isEditable()) c_->setEditText(text);
    }
    void DeleteItem(int i) override
    {
        const QSignalBlocker block(c_);
        c_->removeItem(i);
    }
    void ClearItems() override
    {
        const QSignalBlocker block(c_);
        const QString text = c_->isEditable() ? c_->currentText() : QString();
        // Clearing an editable combo box would also clear its edit text, which is put back;
        // TComboBox::Clear empties the text separately.
        c_->clear();
        if (c_->isEditable()) c_->setEditText(text);
    }

private:
    QComboBox* c_;
};
}  // namespace

TComboBox::TComboBox(TComponent* owner)
    : TWinControl(owner, MakeBridge<QComboBox>()),
      Items(new TComboStrings(Combo())),
      ItemIndex([this] { return Combo()->currentIndex(); },
                [this](const int& v) {
                    const QSignalBlocker block(Combo());
                    // Any index outside the items clears the selection; only a negative one also
                    // empties an editable box's text.
                    Combo()->setCurrentIndex(v >= 0 && v < Combo()->count() ? v : -1);
                    if (v < 0 && Combo()->isEditable()) Combo()->setEditText(QString());
                }),
      Text([this] { return S(Combo()->currentText()); },
           [this](const std::string& v) {
               const QSignalBlocker block(Combo());
               if (Combo()->isEditable()) {
                   // An exact match selects that item, yet the edit text is set either way, so
                   // text not in the list is kept.
                   const int i = Combo()->findText(Q(v));
                   if (i >= 0) Combo()->setCurrentIndex(i);
                   Combo()->setEditText(Q(v));
               } else {
                   // In a list-only box, text that names no item finds -1 and leaves nothing
                   // selected.
                   Combo()->setCurrentIndex(Combo()->findText(Q(v)));
               }
           }),
      Style([this] { return style_; },
            [this](const TComboBoxStyle& s) {
                style_ = s;
                // Only csDropDown and csSimple can be typed into; QComboBox creates its line edit
                // when it becomes editable.
                Combo()->setEditable(s == csDropDown || s == csSimple);
                QLineEdit* le = Combo()->lineEdit();
                // Each line edit is connected once: setting the same Style again finds the one
                // already watched and adds no second OnChange.
                if (le && le != watchedEdit_) {
                    watchedEdit_ = le;
                    QObject::connect(le, &QLineEdit::textEdited, [this] { Fire(OnChange, this); });
                }
            }),
      DropDownCount([this] { return Combo()->maxVisibleItems(); }, [this](const int& v) { Combo()->setMaxVisibleItems(v); }),
      MaxLength([this] { return Combo()->lineEdit() ? Combo()->lineEdit()->maxLength() : 0; },
                [this](const int& v) {
                    if (Combo()->lineEdit()) Combo()->lineEdit()->setMaxLength(v <= 0 ? 32767 : v);
                })
{
    SetBounds(0, 0, 145, 21);
    // Set through the property so that the line edit it creates gets its OnChange connection.
    Style = csDropDown;
    Combo()->setMaxVisibleItems(8);
    Combo()->setInsertPolicy(QComboBox::NoInsert);
    // activated comes only from the user choosing an item, so these three handlers never run for a
    // programmatic change.
    QObject::connect(Combo(), &QComboBox::activated, [this](int) {
        Fire(OnChange, this);
        Fire(OnSelect, this);
        FireClick();
    });
}

TComboBox::~TComboBox() { delete Items; }
QComboBox* TComboBox::Combo() const { return static_cast<QComboBox*>(Widget()); }
void TComboBox::Clear()
{
    Items->Clear();
    // Clearing the items keeps an edited text, so the text has to be emptied here as well.
    Text = std::string();
}

// ---- TListBox -------------------------------------------------------------------------------

namespace {
class TListView : public QAbstractScrollArea {
public:
    TListView() { setFocusPolicy(Qt::StrongFocus); }
    // Finds its TListBox through the control registry on each event; when it finds none, events
    // are not handled and nothing is painted.
    TListBox* List() const { return dynamic_cast<TListBox*>(TControl::ControlOf(const_cast<TListView*>(this))); }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        if (TListBox* l = List()) l->PaintItems(e);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (TListBox* l = List()) l->MousePress(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        if (TListBox* l = List()) l->MouseDoubleClick(e);
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        if (TListBox* l = List(); l && l->KeyNavigate(e)) return;
        // Keys the list box does not handle go to the scroll area's own handling.
        QAbstractScrollArea::keyPressEvent(e);
    }
    void scrollContentsBy(int dx, int) override
    {
        if (TListBox* l = List()) {
            // Qt calls this after a bar's value changes. With columns the horizontal bar counts
            // columns, otherwise the vertical bar counts items.
            l->ScrollTo(l->Columns > 0 ? horizontalScrollBar()->value() : verticalScrollBar()->value());
            // A sideways scroll leaves TopIndex as it was, so ScrollTo returns without repainting;
            // the update is needed here.
            if (dx != 0 && l->Columns == 0) viewport()->update();  // sideways: the same rows, moved
        }
    }
    void resizeEvent(QResizeEvent* e) override
    {
        QAbstractScrollArea::resizeEvent(e);
        if (TListBox* l = List()) l->UpdateScrollRange();
    }
    void focusInEvent(QFocusEvent* e) override
    {
        QAbstractScrollArea::focusInEvent(e);
        // The focus rectangle is drawn only while the list has focus, so gaining or losing focus
        // repaints.
        viewport()->update();
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        QAbstractScrollArea::focusOutEvent(e);
        viewport()->update();
    }
};
}  // namespace

TListBox::TListBox(TComponent* owner)
    : TWinControl(owner, MakeBridge<TListView>()),
      Items(new TStringList),
      ItemIndex([this] { return itemIndex_; },
                [this](const int& v) {
                    // Any index outside the items becomes -1. In single selection the selection
                    // flags follow the current item; in multiple selection only the current item
                    // moves.
                    const int i = v >= 0 && v < Items->Count ? v : -1;
                    itemIndex_ = i;
                    if (!multi_) {
                        std::fill(selected_.begin(), selected_.end(), false);
                        if (i >= 0) selected_[static_cast<size_t>(i)] = true;
                    }
                    if (i >= 0) MakeVisible(i);
                    Invalidate();
                }),
      TopIndex([this] { return topIndex_; }, [this](const int& v) { ScrollTo(v); }),
      ItemHeight([this] { return itemHeight_; },
                 [this](const int& v) {
                     // At least 1, since the item height divides client heights and positions.
                     itemHeight_ = std::max(1, v);
                     UpdateScrollRange();
                 }),
      Columns([this] { return columns_; },
              [this](const int& v) {
                  columns_ = std::max(0, v);
                  UpdateScrollRange();
              }),
      ScrollWidth([this] { return scrollWidth_; },
                  [this](const int& v) {
                      scrollWidth_ = std::max(0, v);
                      UpdateScrollRange();
                  }),
      Style([this] { return style_; },
            [this](const TListBoxStyle& v) {
                style_ = v;
                UpdateScrollRange();
            }),
      MultiSelect([this] { return multi_; },
                  [this](const bool& v) {
                      multi_ = v;
                      Invalidate();
                  }),
      ExtendedSelect([this] { return extended_; }, [this](const bool& v) { extended_ = v; }),
      Selected([this](int i) { return i >= 0 && i < static_cast<int>(selected_.size()) && selected_[static_cast<size_t>(i)]; },
               [this](int i, const bool& v) {
                   if (i < 0 || i >= static_cast<int>(selected_.size())) return;
                   if (!multi_) {
                       ItemIndex = v ? i : (itemIndex_ == i ? -1 : itemIndex_);
                       return;
                   }
                   selected_[static_cast<size_t>(i)] = v;
                   Invalidate();
               }),
      SelCount([this] {
          // -1 marks single selection, where there is no count.
          if (!multi_) return -1;
          return static_cast<int>(std::count(selected_.begin(), selected_.end(), true));
      }),
      Canvas(new TCanvas)
{
    color_ = clWindow;
    auto* view = static_cast<TListView*>(Widget());
    view->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // PaintItems fills the whole viewport itself, so Qt's background fill would only be painted
    // over.
    view->viewport()->setAutoFillBackground(false);
    Items->OnChange = [this] { ItemsChanged(); };
    SetBounds(0, 0, 121, 97);
    Canvas->Font->Assign(*Font);
}

TListBox::~TListBox()
{
    delete Canvas;
    delete Items;
}

QWidget* TListBox::ClientWidget() const { return static_cast<TListView*>(Widget())->viewport(); }

void TListBox::FontChanged()
{
    TWinControl::FontChanged();
    Canvas->Font->Assign(*Font);
    UpdateScrollRange();
}

void TListBox::ColorChanged() { Invalidate(); }

void TListBox::ItemsChanged()
{
    // A counter of item changes that MousePress compares before and after its click handlers run.
    ++itemsChanges_;
    const size_t n = static_cast<size_t>(Items->Count);
    // Any change to the items clears every selection flag; single selection sets its current
    // item's flag again.
    selected_.assign(n, false);
    if (itemIndex_ >= static_cast<int>(n)) itemIndex_ = -1;
    if (!multi_ && itemIndex_ >= 0) selected_[static_cast<size_t>(itemIndex_)] = true;
    // A top index past the new end goes back to the first item.
    if (topIndex_ >= static_cast<int>(n)) topIndex_ = 0;
    UpdateScrollRange();
    Invalidate();
}

int TListBox::EffectiveItemHeight() const
{
    // Standard and virtual styles take their height from the font; owner-drawn styles, the
    // variable one included, use ItemHeight.
    if (style_ == lbStandard || style_ == lbVirtual) return CellMetrics(Font->ToQFont()).Height();
    return itemHeight_;
}

int TListBox::RowsPerColumn() const
{
    // A client 93 high with items 13 high holds 7 rows; even a client too small for one row counts
    // as one.
    return std::max(1, ClientWidget()->height() / EffectiveItemHeight());
}

int TListBox::ColumnWidth() const
{
    return columns_ > 0 ? std::max(1, ClientWidget()->width() / columns_) : ClientWidget()->width();
}

void TListBox::UpdateScrollRange()
{
    auto* view = static_cast<TListView*>(Widget());
    const int n = Items->Count;
    const int rows = RowsPerColumn();
    if (columns_ > 0) {
        // The bar counts columns beyond the visible ones: 20 items in rows of 7 make 3 columns, so
        // with 2 visible the range is 0 to 1.
        const int cols = (n + rows - 1) / rows;
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        view->horizontalScrollBar()->setRange(0, std::max(0, cols - columns_));
        view->horizontalScrollBar()->setPageStep(columns_);
        // A changed bar value comes back through scrollContentsBy into ScrollTo, which stops once
        // the top item stays the same.
        view->horizontalScrollBar()->setValue(topIndex_ / rows);
    } else {
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        view->setHorizontalScrollBarPolicy(scrollWidth_ > 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        // Either bar takes room from the other's direction, so the sideways range is set
        // before the rows are counted and again once the vertical bar has settled.
        const auto sideways = [this, view] {
            const int page = ClientWidget()->width();
            view->horizontalScrollBar()->setRange(0, std::max(0, scrollWidth_ - page));
            view->horizontalScrollBar()->setPageStep(std::max(1, page));
            view->horizontalScrollBar()->setSingleStep(std::max(1, CellMetrics(Font->ToQFont()).Height()));
        };
        sideways();
        const int visibleRows = RowsPerColumn();
        // The last item can reach the bottom and no further: 20 items with 7 visible rows give a
        // range of 0 to 13.
        view->verticalScrollBar()->setRange(0, std::max(0, n - visibleRows));
        view->verticalScrollBar()->setPageStep(visibleRows);
        view->verticalScrollBar()->setValue(topIndex_);
        sideways();
    }
    Invalidate();
}

int TListBox::HorizontalOffset() const
{
    // With columns the horizontal bar counts columns, so there is no pixel offset.
    if (columns_ > 0) return 0;
    return static_cast<TListView*>(Widget())->horizontalScrollBar()->value();
}

void TListBox::ScrollTo(int value)
{
    const int n = Items->Count;
    const int rows = RowsPerColumn();
    int top;
    if (columns_ > 0) {
        // the scroll bar counts columns, TopIndex counts items
        top = value * rows;
        // Past the end, the top falls back to the first item of the last column: 20 items in rows
        // of 7 with value 5 give 35, which becomes 14.
        if (top > 0 && top >= n) top = std::max(0, (n - 1) / rows * rows);
    } else {
        // One column scrolls by items, at most far enough to bring the last item to the bottom.
        top = std::clamp(value, 0, std::max(0, n - rows));
    }
    if (top == topIndex_) return;
    topIndex_ = top;
    UpdateScrollRange();
}

TRect TListBox::ItemRect(int index) const
{
    const int h = EffectiveItemHeight();
    if (columns_ > 0) {
        const int rows = RowsPerColumn();
        // Columns count from the first visible one: in rows of 7 with the top at 7, item 16 sits
        // in column 1, row 2.
        const int col = index / rows - topIndex_ / rows;
        const int row = index % rows;
        const int w = ColumnWidth();
        return Bounds(col * w, row * h, w, h);
    }
    // Scrolled sideways, an item reaches across the whole scroll width and starts left of the
    // client area.
    const int w = std::max(ClientWidget()->width(), scrollWidth_);
    return Bounds(-HorizontalOffset(), (index - topIndex_) * h, w, h);
}

int TListBox::ItemAtPos(const TPoint& pos, bool existing) const
{
    const QWidget* c = ClientWidget();
    // A point outside the client area names no item, whether or not existing is set.
    if (pos.X < 0 || pos.Y < 0 || pos.X >= c->width() || pos.Y >= c->height()) return -1;
    const int n = Items->Count;
    const int h = EffectiveItemHeight();
    int index;
    if (columns_ > 0) {
        const int rows = RowsPerColumn();
        const int row = pos.Y / h;
        // Space below the last full row of a column names no item.
        index = row < rows ? topIndex_ + (pos.X / ColumnWidth()) * rows + row : n;
    } else {
        index = topIndex_ + pos.Y / h;
    }
    if (index >= 0 && index < n) return index;
    // With existing false, a point past the last item gives the item count, one past the end.
    return existing ? -1 : n;
}

void TListBox::MakeVisible(int index)
{
    if (index < 0) return;
    const int rows = RowsPerColumn();
    if (columns_ > 0) {
        const int firstCol = topIndex_ / rows;
        const int col = index / rows;
        // In column mode ScrollTo takes a column number and turns it into an item index itself.
        if (col < firstCol) ScrollTo(col);
        else if (col >= firstCol + columns_) ScrollTo(col - columns_ + 1);
    } else {
        if (index < topIndex_) ScrollTo(index);
        else if (index >= topIndex_ + rows) ScrollTo(index - rows + 1);
    }
}

void TListBox::ClearSelection()
{
    std::fill(selected_.begin(), selected_.end(), false);
    // Multiple selection keeps its current item when the flags are cleared.
    if (!multi_) itemIndex_ = -1;
    Invalidate();
}

void TListBox::SelectAll()
{
    // Single selection has no select-all.
    if (!multi_) return;
    std::fill(selected_.begin(), selected_.end(), true);
    Invalidate();
}

// index must name an item, since it indexes the selection flags unchecked.
void TListBox::SetCurrent(int index, bool select, TShiftState shift)
{
    itemIndex_ = index;
    if (!multi_) {
        std::fill(selected_.begin(), selected_.end(), false);
        selected_[static_cast<size_t>(index)] = true;
        anchor_ = index;
    } else if (select) {
        // Extended Shift selects the range from the anchor to index, adding to the others when
        // Ctrl is also held; the anchor stays put.
        if (extended_ && shift.Contains(ssShift) && anchor_ >= 0) {
            if (!shift.Contains(ssCtrl)) std::fill(selected_.begin(), selected_.end(), false);
            for (int i = std::min(anchor_, index); i <= std::max(anchor_, index); ++i) selected_[static_cast<size_t>(i)] = true;
        } else if (!extended_ || shift.Contains(ssCtrl)) {
            selected_[static_cast<size_t>(index)] = !selected_[static_cast<size_t>(index)];
            anchor_ = index;
        } else {
            std::fill(selected_.begin(), selected_.end(), false);
            selected_[static_cast<size_t>(index)] = true;
            anchor_ = index;
        }
    }
    MakeVisible(index);
    Invalidate();
}

void TListBox::MousePress(QMouseEvent* e)
{
    pressChangedItems_ = false;
    // Any button takes the focus, though only the left one selects.
    Widget()->setFocus(Qt::MouseFocusReason);
    if (e->button() != Qt::LeftButton) return;
    const QPoint p = e->position().toPoint();
    const int i = ItemAtPos({p.x(), p.y()}, true);
    if (i < 0) return;
    const TShiftState shift = ShiftFrom(e->modifiers());
    const int changesBefore = itemsChanges_;
    // a press on a selected item of a multiple selection that drags keeps the selection
    if (multi_ && DragMode == dmAutomatic && selected_[static_cast<size_t>(i)] && !shift.Contains(ssShift) &&
        !shift.Contains(ssCtrl)) {
        itemIndex_ = i;
        Invalidate();
    } else {
        SetCurrent(i, true, shift);
    }
    FireClick();
    // Whether the click handlers changed the items is kept for the double click that may follow.
    pressChangedItems_ = itemsChanges_ != changesBefore;
}

void TListBox::MouseDoubleClick(QMouseEvent* e)
{
    // The second press selects as a press does when it lands on another item. When the first
    // press changed the items (its OnClick opened another list in this one), the second lands on
    // an item that was not there at the first and the user never aimed at: it neither selects
    // nor clicks, and there is no double click.
    doubleClickIgnored_ = e->button() == Qt::LeftButton && pressChangedItems_;
    if (doubleClickIgnored_) return;
    const QPoint p = e->position().toPoint();
    // A second press on the current item changes nothing; on any other item it counts as a full
    // press.
    if (ItemAtPos({p.x(), p.y()}, true) != ItemIndex) MousePress(e);
}

void TListBox::HandleDblClick(QMouseEvent* e)
{
    if (doubleClickIgnored_) {
        doubleClickIgnored_ = false;
        // The swallowed double click is still reported as a mouse down, so the release that
        // follows has its press.
        HandleMouseDown(e);  // still a mouse press for OnMouseDown, paired with its release
        return;
    }
    TWinControl::HandleDblClick(e);
}

bool TListBox::KeyNavigate(QKeyEvent* e)
{
    // This applies only with one column and a scroll width; without a scroll width the arrows
    // across leave the current item where it was.
    if (columns_ == 0 && scrollWidth_ > 0 && (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right)) {
        // In one column the arrows across move the view sideways, not the current item.
        QScrollBar* bar = static_cast<TListView*>(Widget())->horizontalScrollBar();
        bar->setValue(bar->value() + (e->key() == Qt::Key_Left ? -1 : 1) * bar->singleStep());
        return true;
    }
    const int n = Items->Count;
    if (n == 0) return false;
    const int rows = RowsPerColumn();
    int i = itemIndex_ < 0 ? 0 : itemIndex_;
    switch (e->key()) {
    case Qt::Key_Up: i -= 1; break;
    case Qt::Key_Down: i += 1; break;
    case Qt::Key_Left: i -= columns_ > 0 ? rows : 0; break;
    case Qt::Key_Right: i += columns_ > 0 ? rows : 0; break;
    // One column pages by one row less than the visible count, so the last visible item becomes
    // the top one; columns page by the visible columns.
    case Qt::Key_PageUp: i -= columns_ > 0 ? rows * columns_ : rows - 1; break;
    case Qt::Key_PageDown: i += columns_ > 0 ? rows * columns_ : rows - 1; break;
    case Qt::Key_Home: i = 0; break;
    case Qt::Key_End: i = n - 1; break;
    case Qt::Key_Space:
        if (multi_ && itemIndex_ >= 0) {
            // Space toggles the current item as a Ctrl press would.
            SetCurrent(itemIndex_, true, TShiftState(ssCtrl));
            FireClick();
            return true;
        }
        return false;
    default: return false;
    }
    i = std::clamp(i, 0, n - 1);
    // A move that stays on the current item is consumed without a click.
    if (i == itemIndex_ && itemIndex_ >= 0) return true;
    // Only Shift is passed on, so arrow keys with Ctrl move as plain arrows do.
    SetCurrent(i, true, ShiftFrom(e->modifiers() & Qt::ShiftModifier));
    FireClick();
    return true;
}

void TListBox::PaintItems(QPaintEvent* e)
{
    QWidget* vp = ClientWidget();
    QPainter painter(vp);
    const TColor back = color_;
    painter.fillRect(vp->rect(), ToQColor(back));
    Canvas->AttachPainter(&painter, FromQRect(e->rect()));
    const int n = Items->Count;
    const int h = EffectiveItemHeight();
    const bool focused = Widget()->hasFocus();
    const bool ownerDraw = (style_ == lbOwnerDrawFixed || style_ == lbOwnerDrawVariable || style_ == lbVirtualOwnerDraw) && OnDrawItem;
    for (int i = topIndex_; i < n; ++i) {
        const TRect r = ItemRect(i);
        // Items lie left to right in column order, so the first one past the right edge ends the
        // painting.
        if (r.Left >= vp->width()) break;
        if (r.Top >= vp->height()) {
            // In one column an item below the bottom ends it, but with columns the next column
            // starts at the top again.
            if (columns_ == 0) break;
            continue;
        }
        TOwnerDrawState st;
        if (selected_[static_cast<size_t>(i)]) st.Bits |= odSelected;
        if (focused && i == itemIndex_) st.Bits |= odFocused;
        if (!Widget()->isEnabled()) st.Bits |= odDisabled;
        // The font is reset for each item, since a selected item and the handler can both change
        // the canvas.
        Canvas->Font->Assign(*Font);
        Canvas->Brush->Style = bsSolid;
        Canvas->Pen->Color = Font->Color;
        if (st.Contains(odSelected)) {
            Canvas->Brush->Color = clHighlight;
            Canvas->Font->Color = clHighlightText;
        } else {
            Canvas->Brush->Color = back;
        }
        painter.save();
        // Clipping keeps owner drawing and long text inside the item.
        painter.setClipRect(ToQRect(r));
        if (ownerDraw) {
            Fire(OnDrawItem, this, i, r, st);
        } else {
            Canvas->FillRect(r);
            Canvas->TextOut(r.Left + 2, r.Top, Items->Strings[i]);
        }
        painter.restore();
        // The focus rectangle is drawn after the clip is restored, over what the item drew.
        if (st.Contains(odFocused)) Canvas->DrawFocusRect(r);
        (void)h;
    }
    Canvas->DetachPainter();
    // The canvas keeps the control's font between paints.
    Canvas->Font->Assign(*Font);
}

// ---- TScrollBar -----------------------------------------------------------------------------

TScrollBar::TScrollBar(TComponent* owner)
    : TWinControl(owner, MakeBridge<QScrollBar>(Qt::Horizontal)),
      Kind([this] { return Bar()->orientation() == Qt::Horizontal ? sbHorizontal : sbVertical; },
           [this](const TScrollBarKind& k) { Bar()->setOrientation(k == sbHorizontal ? Qt::Horizontal : Qt::Vertical); }),
      Min([this] { return Bar()->minimum(); }, [this](const int& v) { Bar()->setMinimum(v); }),
      Max([this] { return Bar()->maximum(); }, [this](const int& v) { Bar()->setMaximum(v); }),
      Position([this] { return Bar()->value(); }, [this](const int& v) { Bar()->setValue(v); }),
      SmallChange([this] { return Bar()->singleStep(); }, [this](const int& v) { Bar()->setSingleStep(v); }),
      LargeChange([this] { return Bar()->pageStep(); }, [this](const int& v) { Bar()->setPageStep(v); }),
      PageSize([this] { return 0; }, [](const int&) {})
{
    // A new bar ranges from 0 to 100 and moves by 1 per page.
    Bar()->setRange(0, 100);
    Bar()->setPageStep(1);
    SetBounds(0, 0, 121, 17);
    // valueChanged also follows Position and SetParams, so OnChange runs for programmatic moves.
    QObject::connect(Bar(), &QScrollBar::valueChanged, [this](int) { Fire(OnChange, this); });
}

QScrollBar* TScrollBar::Bar() const { return static_cast<QScrollBar*>(Widget()); }

void TScrollBar::SetParams(int position, int min, int max)
{
    // The range comes first so that the new position is not clamped to the old one: from 0 to 100,
    // SetParams(150, 0, 200) would otherwise stop at 100.
    Bar()->setRange(min, max);
    Bar()->setValue(position);
}

}  // namespace vcl
