#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "platform/vcl/controls.h"
#include "platform/vcl/shortcut_codec.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace vcl {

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
    /// A right click on a control that names the menu opens it (else only Popup does).
    bool AutoPopup = true;
    TNotifyEvent OnPopup;
    /// Shows the menu at a screen position and runs it until it closes.
    void Popup(int x, int y);
    [[nodiscard]] QMenu* Menu() const noexcept { return menu_; }

private:
    QMenu* menu_;
};

}  // namespace vcl
