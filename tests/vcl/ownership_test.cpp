// Destroying controls that own, hold or are placed on other controls, in every order the
// programs' forms produce. Freed memory touched here shows under AddressSanitizer.
#include <gtest/gtest.h>

#include "platform/vcl/vcl.h"

namespace {

using namespace vcl;

/// A static text that counts its destructions.
class TCountedText : public TStaticText {
public:
    TCountedText(TComponent* owner, int& destroyed) : TStaticText(owner), destroyed_(destroyed) {}
    ~TCountedText() override { ++destroyed_; }

private:
    int& destroyed_;
};

/// A panel owning its texts, as the basic settings dialog and the explanation windows build them.
class TPanelForm : public TForm {
public:
    TPanelForm(TComponent* owner, int& destroyed) : TForm(owner)
    {
        Panel1 = new TPanel(this);
        Panel1->SetBounds(8, 8, 300, 200);
        for (int i = 0; i < 3; ++i) {
            auto* t = new TCountedText(Panel1, destroyed);
            t->SetBounds(4, 4 + 24 * i, 120, 20);
            t->Caption = "項目";
        }
        // a panel in the panel, owning texts too
        Inner = new TPanel(Panel1);
        Inner->SetBounds(150, 4, 140, 100);
        for (int i = 0; i < 2; ++i) new TCountedText(Inner, destroyed);
    }
    TPanel* Panel1;
    TPanel* Inner;
};

TEST(Ownership, AFormWithPanelsOwningTheirTextsGoesWhole)
{
    int destroyed = 0;
    auto* form = new TPanelForm(nullptr, destroyed);
    form->Show();
    EXPECT_EQ(form->Panel1->ControlCount(), 4);
    delete form;
    EXPECT_EQ(destroyed, 5);
}

TEST(Ownership, APanelDestroyedAloneTakesItsTextsAndLeavesTheForm)
{
    int destroyed = 0;
    TPanelForm form(nullptr, destroyed);
    const int onForm = form.ControlCount();
    delete form.Inner;
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(form.Panel1->ControlCount(), 3);
    delete form.Panel1;
    EXPECT_EQ(destroyed, 5);
    EXPECT_EQ(form.ControlCount(), onForm - 1);
    EXPECT_EQ(form.ComponentCount(), 0);
}

// A control the form owns but placed on a panel goes before or after the panel, depending on
// which was created first; either way neither is left pointing at the other.
TEST(Ownership, AControlPlacedOnAPanelItsOwnerDidNotMakeGoesInEitherOrder)
{
    for (const bool panelFirst : {true, false}) {
        SCOPED_TRACE(panelFirst ? "panel created first" : "text created first");
        int destroyed = 0;
        auto* form = new TForm(nullptr);
        TPanel* panel = nullptr;
        TCountedText* text = nullptr;
        if (panelFirst) {
            panel = new TPanel(form);
            text = new TCountedText(form, destroyed);
        } else {
            text = new TCountedText(form, destroyed);
            panel = new TPanel(form);
        }
        text->Parent = panel;
        EXPECT_EQ(panel->ControlCount(), 1);
        if (!panelFirst) {
            // the panel goes first: the text stays, placed nowhere
            delete panel;
            EXPECT_EQ(text->Parent, nullptr);
            EXPECT_EQ(destroyed, 0);
        }
        delete form;
        EXPECT_EQ(destroyed, 1);
    }
}

// Sheets owned by their page control, and sheets owned by the form that outlive the page control.
TEST(Ownership, PageControlAndItsSheetsGoInEitherOrder)
{
    int destroyed = 0;
    auto* form = new TForm(nullptr);
    auto* early = new TTabSheet(form);  // the form's, made before the page control
    auto* pages = new TPageControl(form);
    early->PageControl = pages;
    auto* owned = new TTabSheet(pages);
    owned->PageControl = pages;
    new TCountedText(owned, destroyed);
    EXPECT_EQ(pages->PageCount, 2);
    delete pages;
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(early->PageControl, nullptr);
    EXPECT_EQ(early->PageIndex(), -1);
    delete form;
}

}  // namespace
