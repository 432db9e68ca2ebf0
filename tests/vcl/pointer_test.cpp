// The mouse pointer over controls: a control's own cursor, mouse moves without a button held over
// a picture, and pop-up menus that a right click may or may not open.
#include <gtest/gtest.h>

#include <QMenu>
#include <QTimer>
#include <QWidget>

#include "platform/vcl/vcl.h"
#include "tests/vcl/harness.h"

namespace {
using namespace vcl;

class PointerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Form = new TForm(nullptr);
        Form->ClientWidth = 200;
        Form->ClientHeight = 150;
        Image = new TImage(Form);
        Image->Parent = Form;
        Image->SetBounds(0, 0, 200, 150);
        vcltest::ShowForm(Form);
    }
    void TearDown() override { delete Form; }
    TForm* Form = nullptr;
    TImage* Image = nullptr;
};

TEST_F(PointerTest, ControlCursorFollowsItsProperty)
{
    EXPECT_EQ(Image->Cursor(), crDefault);
    Image->Cursor = crHelp;
    EXPECT_EQ(Image->Cursor(), crHelp);
    EXPECT_TRUE(Image->Widget()->testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(Image->Widget()->cursor().shape(), Qt::WhatsThisCursor);
    Image->Cursor = crDefault;
    EXPECT_FALSE(Image->Widget()->testAttribute(Qt::WA_SetCursor));
}

TEST_F(PointerTest, PictureHearsTheMousePassingOver)
{
    // Without tracking the window system sends moves only while a button is held.
    EXPECT_TRUE(Image->Widget()->hasMouseTracking());
    int seenX = -1, seenY = -1;
    Image->OnMouseMove = [&](TObject*, TShiftState, int x, int y) { seenX = x, seenY = y; };
    vcltest::MoveMouse(Image, 40, 30);
    EXPECT_EQ(seenX, 40);
    EXPECT_EQ(seenY, 30);
}

TEST_F(PointerTest, RightClickOpensThePopupMenuOnlyWhileAutoPopupIsOn)
{
    auto* menu = new TPopupMenu(Form);
    auto* item = new TMenuItem(Form);
    item->Caption = "座相";
    menu->Items->Add(item);
    Image->PopupMenu = menu;
    int opened = 0;
    menu->OnPopup = [&](TObject*) {
        ++opened;
        QTimer::singleShot(0, menu->Menu(), [menu] { menu->Menu()->close(); });
    };
    menu->AutoPopup = false;
    vcltest::ClickAt(Image, 20, 20, {}, true);
    EXPECT_EQ(opened, 0);
    menu->AutoPopup = true;
    vcltest::ClickAt(Image, 20, 20, {}, true);
    EXPECT_EQ(opened, 1);
}

}  // namespace
