#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/controls.h"
#include "platform/vcl/strings.h"

class QPushButton;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QCheckBox;
class QRadioButton;
class QGroupBox;
class QComboBox;
class QScrollBar;

namespace vcl {

/// A push button. Clicking it sets the form's modal result to its ModalResult (when not
/// mrNone), then runs OnClick.
class TButton : public TWinControl {
public:
    explicit TButton(TComponent* Owner);
    TProperty<std::string> Caption;
    /// Enter in the form presses it.
    TProperty<bool> Default;
    /// Esc in the form presses it.
    TProperty<bool> Cancel;
    int ModalResult = 0;
    /// Presses the button, as a click does.
    void Click() override;
    [[nodiscard]] bool ClicksOnMouseUp() const override { return false; }
    [[nodiscard]] QPushButton* Button() const;

private:
    bool default_ = false;
    bool cancel_ = false;
};

enum TTextLayout { tlTop, tlCenter, tlBottom };

/// A text on the form. With AutoSize (the default) its box follows the text.
class TLabel : public TControl {
public:
    explicit TLabel(TComponent* Owner);
    TProperty<std::string> Caption;
    TProperty<TAlignment> Alignment;
    TProperty<TTextLayout> Layout;
    TProperty<bool> AutoSize;
    TProperty<bool> WordWrap;
    TProperty<bool> Transparent;
    void FontChanged() override;
    void HandlePaint(QPaintEvent* e) override;

private:
    void Fit();
    std::string caption_;
    TAlignment alignment_ = taLeftJustify;
    TTextLayout layout_ = tlTop;
    bool autoSize_ = true;
    bool wordWrap_ = false;
};

enum TStaticBorderStyle { sbsNone, sbsSingle, sbsSunken };

/// A text in a box of its own, with a border and colours; the box keeps its size.
class TStaticText : public TWinControl {
public:
    explicit TStaticText(TComponent* Owner);
    TProperty<std::string> Caption;
    TProperty<TAlignment> Alignment;
    TProperty<TStaticBorderStyle> BorderStyle;
    TProperty<bool> AutoSize;
    /// Breaks the caption at words to the box's width, as a static control without the
    /// no-wrap style does (default off: one line per line break).
    TProperty<bool> WordWrap;
    void FontChanged() override;
    void HandlePaint(QPaintEvent* e) override;

private:
    void Fit();
    std::string caption_;
    TAlignment alignment_ = taLeftJustify;
    bool autoSize_ = false;
    bool wordWrap_ = false;
    TStaticBorderStyle border_ = sbsNone;
};

enum TImeMode { imDisable, imClose, imOpen, imDontCare };

/// A one-line text field. OnChange runs after every change of Text, typed or assigned.
class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* Owner);
    TProperty<std::string> Text;
    TProperty<int> MaxLength;
    TProperty<bool> ReadOnly;
    TProperty<TAlignment> Alignment;
    TProperty<int> SelStart;
    TProperty<int> SelLength;
    TProperty<char16_t> PasswordChar;
    /// Whether the input method (for Japanese) starts open; kept for the forms, the desktop
    /// decides.
    TImeMode ImeMode = imDontCare;
    TNotifyEvent OnChange;
    void SelectAll();
    void Clear() { Text = std::string(); }
    [[nodiscard]] QLineEdit* LineEdit() const;
};

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

/// A text field of several lines.
class TMemo : public TWinControl {
public:
    explicit TMemo(TComponent* Owner);
    ~TMemo() override;
    TStrings* const Lines;
    TProperty<std::string> Text;
    TProperty<bool> ReadOnly;
    TProperty<bool> WordWrap;
    TProperty<TScrollStyle> ScrollBars;
    TNotifyEvent OnChange;
    void Clear() { Text = std::string(); }
    [[nodiscard]] QPlainTextEdit* Editor() const;
    [[nodiscard]] QWidget* ClientWidget() const override;
};

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

/// A check box. OnClick runs whenever Checked changes, also when a program sets it.
class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* Owner);
    TProperty<std::string> Caption;
    TProperty<bool> Checked;
    TProperty<TCheckBoxState> State;
    TProperty<bool> AllowGrayed;
    [[nodiscard]] bool ClicksOnMouseUp() const override { return false; }
    [[nodiscard]] QCheckBox* Box() const;
};

/// A radio button; the buttons with the same parent exclude each other. OnClick runs when it
/// becomes checked.
class TRadioButton : public TWinControl {
public:
    explicit TRadioButton(TComponent* Owner);
    TProperty<std::string> Caption;
    TProperty<bool> Checked;
    [[nodiscard]] bool ClicksOnMouseUp() const override { return false; }
    [[nodiscard]] QRadioButton* Button() const;
};

/// A framed group with a caption; its children are placed inside it.
class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* Owner);
    TProperty<std::string> Caption;
};

/// A group of radio buttons from Items, in Columns columns (filled column by column). OnClick
/// runs when ItemIndex changes.
class TRadioGroup : public TWinControl {
public:
    explicit TRadioGroup(TComponent* Owner);
    ~TRadioGroup() override;
    TProperty<std::string> Caption;
    TStrings* const Items;
    TProperty<int> ItemIndex;
    TProperty<int> Columns;
    void HandleResize(QResizeEvent* e) override;
    [[nodiscard]] bool ClicksOnMouseUp() const override { return false; }
    /// The radio button of item i (for tests and for disabling single items).
    [[nodiscard]] QRadioButton* ButtonOf(int i) const;

private:
    void Rebuild();
    void Arrange();
    std::vector<QRadioButton*> buttons_;
    int itemIndex_ = -1;
    int columns_ = 1;
};

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

/// A drop-down list (csDropDownList) or an editable one (csDropDown). OnChange runs when the
/// user picks an item or edits the text, not when a program sets ItemIndex.
class TComboBox : public TWinControl {
public:
    explicit TComboBox(TComponent* Owner);
    ~TComboBox() override;
    TStrings* const Items;
    TProperty<int> ItemIndex;
    TProperty<std::string> Text;
    TProperty<TComboBoxStyle> Style;
    TProperty<int> DropDownCount;
    TProperty<int> MaxLength;
    TNotifyEvent OnChange;
    TNotifyEvent OnSelect;
    void Clear();
    [[nodiscard]] bool ClicksOnMouseUp() const override { return false; }
    [[nodiscard]] QComboBox* Combo() const;

private:
    TComboBoxStyle style_ = csDropDown;
    const void* watchedEdit_ = nullptr;  // the line edit whose typing is reported
};

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable, lbVirtual, lbVirtualOwnerDraw };

/// A list of texts: single or multiple selection, one or several columns (filled column by
/// column), drawn by the list or by OnDrawItem. OnClick runs when the user selects an item by
/// mouse or keyboard.
class TListBox : public TWinControl {
public:
    explicit TListBox(TComponent* Owner);
    ~TListBox() override;
    TStrings* const Items;
    /// The current (focused) item, -1 none. In a multiple selection setting it moves the focus
    /// only.
    TProperty<int> ItemIndex;
    TProperty<int> TopIndex;
    TProperty<int> ItemHeight;
    TProperty<int> Columns;
    /// The width in pixels the items can be scrolled across; wider than the client area it
    /// brings a horizontal scroll bar. 0 (the default) scrolls nothing sideways.
    TProperty<int> ScrollWidth;
    TProperty<TListBoxStyle> Style;
    TProperty<bool> MultiSelect;
    TProperty<bool> ExtendedSelect;
    TIndexedProperty<bool> Selected;
    TReadOnly<int> SelCount;
    /// The canvas the items are drawn on (in OnDrawItem); its font measures texts at any time.
    TCanvas* const Canvas;
    TDrawItemEvent OnDrawItem;

    /// The item under a client point; outside the client area -1; inside but past the last item
    /// -1 when `existing`, else Items->Count.
    [[nodiscard]] int ItemAtPos(const TPoint& pos, bool existing) const;
    /// The client rectangle of an item (it may lie outside the visible area).
    [[nodiscard]] TRect ItemRect(int index) const;
    void Clear() { Items->Clear(); }
    void ClearSelection();
    void SelectAll();

    [[nodiscard]] bool ClicksOnMouseUp() const override { return false; }
    [[nodiscard]] QWidget* ClientWidget() const override;
    void FontChanged() override;
    void ColorChanged() override;
    void HandleDblClick(QMouseEvent* e) override;

    // ---- used by the list's widget ----
    [[nodiscard]] int RowsPerColumn() const;
    [[nodiscard]] int EffectiveItemHeight() const;
    [[nodiscard]] int ColumnWidth() const;
    void PaintItems(QPaintEvent* e);
    void MousePress(QMouseEvent* e);
    /// The second press of a double click.
    void MouseDoubleClick(QMouseEvent* e);
    bool KeyNavigate(QKeyEvent* e);
    void ScrollTo(int value);
    void UpdateScrollRange();
    /// How far the items are scrolled sideways, in pixels (0 in several columns).
    [[nodiscard]] int HorizontalOffset() const;

private:
    void ItemsChanged();
    void SetCurrent(int index, bool select, TShiftState shift);
    void MakeVisible(int index);
    std::vector<bool> selected_;
    int itemIndex_ = -1;
    int topIndex_ = 0;
    int itemHeight_ = 13;
    int columns_ = 0;
    int scrollWidth_ = 0;
    int anchor_ = -1;
    TListBoxStyle style_ = lbStandard;
    bool multi_ = false;
    bool extended_ = true;
    int itemsChanges_ = 0;            // counts every change of Items
    bool pressChangedItems_ = false;  // the last press's OnClick changed Items
    bool doubleClickIgnored_ = false;  // the double click under way landed on items its first press replaced
};

enum TScrollBarKind { sbHorizontal, sbVertical };

/// A scroll bar. OnChange runs whenever Position changes.
class TScrollBar : public TWinControl {
public:
    explicit TScrollBar(TComponent* Owner);
    TProperty<TScrollBarKind> Kind;
    TProperty<int> Min;
    TProperty<int> Max;
    TProperty<int> Position;
    TProperty<int> SmallChange;
    TProperty<int> LargeChange;
    TProperty<int> PageSize;
    TNotifyEvent OnChange;
    void SetParams(int position, int min, int max);
    [[nodiscard]] QScrollBar* Bar() const;
};

}  // namespace vcl
