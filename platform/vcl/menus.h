#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "platform/vcl/controls.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace vcl {

/// A menu shortcut in the original 16-bit form: the virtual key code in the low byte, and
/// 0x2000 Shift, 0x4000 Ctrl, 0x8000 Alt. Settings files keep this number unchanged.
using TShortCut = uint16_t;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;
constexpr TShortCut scNone = 0;

/// The shortcut of a key with Shift, Ctrl and Alt as in `shift`.
[[nodiscard]] TShortCut ShortCut(uint16_t key, TShiftState shift) noexcept;
/// Splits a shortcut into its key and Shift, Ctrl and Alt.
void ShortCutToKey(TShortCut shortCut, uint16_t& key, TShiftState& shift) noexcept;
/// The text of a shortcut, "Shift+", "Ctrl+", "Alt+" then the key name ("Ctrl+F11",
/// "Shift+Ctrl+A", "Del"); empty for 0 or a key without a name.
[[nodiscard]] std::string ShortCutToText(TShortCut shortCut);
/// The shortcut of a text as ShortCutToText writes it (letter case and blanks around "+" do not
/// matter); 0 when the text names no key.
[[nodiscard]] TShortCut TextToShortCut(const std::string& text);

class TMenu;

/// One menu entry: a command, a separator (caption "-"), or a sub-menu when it has items.
class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* Owner);
    ~TMenuItem() override;

    TProperty<std::string> Caption;
    TProperty<bool> Checked;
    TProperty<bool> Enabled;
    TProperty<bool> Visible;
    TProperty<TShortCut> ShortCut;
    TProperty<bool> RadioItem;
    TProperty<bool> AutoCheck;
    int GroupIndex = 0;
    TNotifyEvent OnClick;

    TReadOnly<int> Count;
    TIndexedProperty<TMenuItem*> Items;
    [[nodiscard]] TMenuItem* Parent() const noexcept { return parent_; }
    void Add(TMenuItem* item);
    void Insert(int index, TMenuItem* item);
    /// Takes the item at index out of this menu (it is not destroyed).
    void Delete(int index);
    void Remove(TMenuItem* item);
    void Clear();
    [[nodiscard]] int IndexOf(const TMenuItem* item) const;
    /// Runs the item's command as a click on it does.
    void Click();

    [[nodiscard]] QAction* Action() const noexcept { return action_; }
    /// The widget this item's entries are shown in (created on first use).
    [[nodiscard]] QWidget* ContainerWidget();

private:
    friend class TMainMenu;
    friend class TPopupMenu;
    void Attach(int index, TMenuItem* item);
    void UpdateAction();
    QAction* action_ = nullptr;
    std::unique_ptr<QMenu> submenu_;
    QWidget* container_ = nullptr;  // a menu bar or pop-up menu for a root item
    TMenuItem* parent_ = nullptr;
    std::vector<TMenuItem*> items_;
    std::string caption_;
    TShortCut shortCut_ = 0;
    bool checked_ = false;
    bool radio_ = false;
    bool autoCheck_ = false;
};

/// The menu bar of a form (set it as the form's Menu).
class TMainMenu : public TComponent {
public:
    explicit TMainMenu(TComponent* Owner);
    ~TMainMenu() override;
    TMenuItem* const Items;
    [[nodiscard]] QMenuBar* Bar() const noexcept;

private:
    QPointer<QWidget> bar_;  // the form's window takes it over once it is the form's menu
};

/// A pop-up menu, shown by a right click on a control that names it, or by Popup.
class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TComponent* Owner);
    ~TPopupMenu() override;
    TMenuItem* const Items;
    /// The control the menu was last shown for.
    TControl* PopupComponent = nullptr;
    TNotifyEvent OnPopup;
    /// Shows the menu at a screen position and runs it until it closes.
    void Popup(int x, int y);
    [[nodiscard]] QMenu* Menu() const noexcept { return menu_; }

private:
    QMenu* menu_;
};

}  // namespace vcl
