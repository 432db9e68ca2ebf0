#pragma once
#include <string>
#include <vector>

#include "platform/vcl/controls.h"
#include "platform/vcl/strings.h"

class QCheckBox;

namespace vcl {

/// A framed list of texts, each with a tick box, in Columns columns (filled column by column,
/// 0 one column). A click anywhere in an item's cell toggles its tick, makes it the current item
/// and runs OnClickCheck; setting Checked from the program runs nothing.
class TCheckListBox : public TWinControl {
public:
    explicit TCheckListBox(TComponent* Owner);
    ~TCheckListBox() override;
    TStrings* const Items;
    TIndexedProperty<bool> Checked;
    /// The current item, -1 none.
    TProperty<int> ItemIndex;
    TProperty<int> Columns;
    TNotifyEvent OnClickCheck;
    void HandleResize(QResizeEvent* e) override;
    void FontChanged() override;
    [[nodiscard]] bool ClicksOnMouseUp() const override { return false; }
    /// The tick box of item i (nullptr outside the items).
    [[nodiscard]] QCheckBox* BoxOf(int i) const;

private:
    void Rebuild();
    void Arrange();
    std::vector<QCheckBox*> boxes_;
    std::vector<bool> checked_;
    int itemIndex_ = -1;
    int columns_ = 0;
};

}  // namespace vcl
