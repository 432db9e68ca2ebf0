/*
 * Builds menus from TMenuItem objects, each owning a QAction that carries its caption, check state
 * and shortcut into Qt. The setters of Caption, Checked, ShortCut, RadioItem and AutoCheck store
 * the value and rebuild the action through UpdateAction. Enabled and Visible go straight to the
 * action. Child items are kept in items_ and mirrored in the same order as actions of the parent's
 * container widget. That widget is a sub-menu made on first use or, for the root item of TMainMenu
 * and TPopupMenu, their menu bar or pop-up menu.
 */
#include "platform/vcl/menus.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <cctype>

#include "platform/vcl/bridge.h"
#include "platform/vcl/qtglue.h"

namespace vcl {

// ---- TMenuItem ------------------------------------------------------------------------------

TMenuItem::TMenuItem(TComponent* owner)
    : TComponent(owner),
      Caption([this] { return caption_; },
              [this](const std::string& v) {
                  caption_ = v;
                  UpdateAction();
              }),
      Checked([this] { return checked_; },
              [this](const bool& v) {
                  checked_ = v;
                  UpdateAction();
              }),
      Enabled([this] { return action_->isEnabled(); }, [this](const bool& v) { action_->setEnabled(v); }),
      Visible([this] { return action_->isVisible(); }, [this](const bool& v) { action_->setVisible(v); }),
      ShortCut([this] { return shortCut_; },
               [this](const TShortCut& v) {
                   shortCut_ = v;
                   UpdateAction();
               }),
      RadioItem([this] { return radio_; },
                [this](const bool& v) {
                    radio_ = v;
                    UpdateAction();
                }),
      AutoCheck([this] { return autoCheck_; },
                [this](const bool& v) {
                    autoCheck_ = v;
                    UpdateAction();
                }),
      Count([this] { return static_cast<int>(items_.size()); }),
      Items([this](int i) { return items_.at(static_cast<size_t>(i)); },
            [](int, TMenuItem* const&) {}),
      action_(new QAction())
{
    QObject::connect(action_, &QAction::triggered, [this](bool) {
        // AutoCheck flips the check before OnClick runs, so the handler already sees the new
        // state.
        if (autoCheck_) {
            checked_ = !checked_;
            UpdateAction();
        }
        Fire(OnClick, this);
    });
}

TMenuItem::~TMenuItem()
{
    if (parent_) parent_->Remove(this);
    // Children are only detached here, not deleted.
    for (TMenuItem* c : items_) c->parent_ = nullptr;
    items_.clear();
    delete action_;
}

void TMenuItem::UpdateAction()
{
    // A separator keeps no text: some styles draw a separator's text beside its line.
    const bool separator = caption_ == "-";
    action_->setSeparator(separator);
    action_->setText(separator ? QString() : Q(caption_));
    action_->setCheckable(checked_ || radio_ || autoCheck_);
    action_->setChecked(checked_);
    uint16_t key = 0;
    TShiftState shift;
    ShortCutToKey(shortCut_, key, shift);
    const int qk = QtKeyFromVK(key);
    // A shortcut whose key has no Qt counterpart is cleared rather than set without a key.
    if (shortCut_ != 0 && qk != 0) {
        int mods = 0;
        if (shift.Contains(ssShift)) mods |= Qt::SHIFT;
        if (shift.Contains(ssCtrl)) mods |= Qt::CTRL;
        if (shift.Contains(ssAlt)) mods |= Qt::ALT;
        action_->setShortcut(QKeySequence(qk | mods));
        action_->setShortcutContext(Qt::WindowShortcut);
    } else {
        action_->setShortcut(QKeySequence());
    }
}

QWidget* TMenuItem::ContainerWidget()
{
    if (container_) return container_;
    if (!submenu_) {
        submenu_ = std::make_unique<QMenu>();
        action_->setMenu(submenu_.get());
    }
    return submenu_.get();
}

void TMenuItem::Attach(int index, TMenuItem* item)
{
    // An item has one parent: it leaves its old menu before it joins this one.
    if (item->parent_) item->parent_->Remove(item);
    // Out-of-range positions are pinned to the ends: with three items, Insert(7, x) becomes 3 and
    // Insert(-2, x) becomes 0.
    index = std::clamp(index, 0, static_cast<int>(items_.size()));
    QWidget* box = ContainerWidget();
    // Qt inserts before the action now at the index; a null action, as at the end, appends.
    QAction* before = index < static_cast<int>(items_.size()) ? items_[static_cast<size_t>(index)]->action_ : nullptr;
    box->insertAction(before, item->action_);
    items_.insert(items_.begin() + index, item);
    item->parent_ = this;
}

void TMenuItem::Add(TMenuItem* item) { Attach(static_cast<int>(items_.size()), item); }
void TMenuItem::Insert(int index, TMenuItem* item) { Attach(index, item); }

void TMenuItem::Delete(int index)
{
    // at throws std::out_of_range for a bad index before the widget or the list is touched.
    TMenuItem* item = items_.at(static_cast<size_t>(index));
    ContainerWidget()->removeAction(item->action_);
    items_.erase(items_.begin() + index);
    item->parent_ = nullptr;
}

void TMenuItem::Remove(TMenuItem* item)
{
    const int i = IndexOf(item);
    if (i >= 0) Delete(i);
}

void TMenuItem::Clear()
{
    while (!items_.empty()) {
        TMenuItem* item = items_.back();
        Delete(static_cast<int>(items_.size()) - 1);
        // Only items without an owner are freed here; owned items are left to their owner.
        if (item->Owner() == nullptr) delete item;
    }
}

int TMenuItem::IndexOf(const TMenuItem* item) const
{
    const auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TMenuItem::Click()
{
    // Triggering runs the same slot as a real click, so AutoCheck and OnClick behave alike; a
    // disabled item does nothing.
    if (action_->isEnabled()) action_->trigger();
}

// ---- TMainMenu, TPopupMenu ------------------------------------------------------------------

TMainMenu::TMainMenu(TComponent* owner) : TComponent(owner), Items(new TMenuItem(nullptr)), bar_(new QMenuBar())
{
    Items->container_ = bar_.data();
}

QMenuBar* TMainMenu::Bar() const noexcept { return static_cast<QMenuBar*>(bar_.data()); }

TMainMenu::~TMainMenu()
{
    // bar_ is a QPointer, so if the form's window has already destroyed the bar it reads null and
    // this delete does nothing.
    delete Items;
    delete bar_;
}

TPopupMenu::TPopupMenu(TComponent* owner) : TComponent(owner), Items(new TMenuItem(nullptr)), menu_(new QMenu())
{
    Items->container_ = menu_;
}

TPopupMenu::~TPopupMenu()
{
    delete Items;
    delete menu_;
}

void TPopupMenu::Popup(int x, int y)
{
    // OnPopup runs before the menu opens, so a handler can still change the items; exec blocks
    // until the menu closes.
    Fire(OnPopup, this);
    menu_->exec(QPoint(x, y));
}

}  // namespace vcl
