// The scroll box: its scrolled area follows the controls on it, and the scroll bars move them.
#include <gtest/gtest.h>

#include <QScrollArea>
#include <QScrollBar>

#include "platform/vcl/vcl.h"
#include "tests/vcl/harness.h"

namespace {

using namespace vcl;

class TScrollForm : public TForm {
public:
    explicit TScrollForm(TComponent* owner) : TForm(owner)
    {
        ClientWidth = 300;
        ClientHeight = 200;
        Box = new TScrollBox(this);
        Box->Parent = this;
        Box->SetBounds(0, 0, 300, 200);
        Picture = new TImage(this);
        Picture->Parent = Box;
        Picture->SetBounds(0, 0, 1001, 150);
    }
    TScrollBox* Box;
    TImage* Picture;
};

QScrollBar* HorizontalBar(TScrollBox* b) { return static_cast<QScrollArea*>(b->Widget())->horizontalScrollBar(); }

TEST(ScrollBox, TheAreaFollowsItsControls)
{
    TScrollForm f(Application);
    vcltest::ShowForm(&f);
    EXPECT_EQ(f.Box->HorzScrollBar->Range(), 1001);
    EXPECT_EQ(f.Box->VertScrollBar->Range(), 150);
    EXPECT_TRUE(HorizontalBar(f.Box)->isVisible()) << "wider than the box";
    EXPECT_GE(HorizontalBar(f.Box)->maximum(), 1001 - 300);

    // A narrower picture needs no bar; a wider one a longer range.
    f.Picture->Width = 200;
    vcltest::ProcessEvents();
    EXPECT_EQ(f.Box->HorzScrollBar->Range(), 200);
    EXPECT_FALSE(HorizontalBar(f.Box)->isVisible());
    f.Picture->SetBounds(0, 0, 10001, 150);
    vcltest::ProcessEvents();
    EXPECT_EQ(f.Box->HorzScrollBar->Range(), 10001);
    EXPECT_GE(HorizontalBar(f.Box)->maximum(), 10001 - 300);

    // A second control further right extends the area; hiding it gives the room back.
    auto* extra = new TPanel(&f);
    extra->Parent = f.Box;
    extra->SetBounds(12000, 10, 50, 20);
    vcltest::ProcessEvents();
    EXPECT_EQ(f.Box->HorzScrollBar->Range(), 12050);
    extra->Visible = false;
    vcltest::ProcessEvents();
    EXPECT_EQ(f.Box->HorzScrollBar->Range(), 10001);
}

TEST(ScrollBox, PositionScrollsTheControls)
{
    TScrollForm f(Application);
    vcltest::ShowForm(&f);
    f.Box->HorzScrollBar->Position = 400;
    vcltest::ProcessEvents();
    EXPECT_EQ(f.Box->HorzScrollBar->Position(), 400);
    EXPECT_EQ(f.Picture->Widget()->mapTo(f.Box->Widget(), QPoint(0, 0)).x() < -390, true)
        << "the picture moved left with the bar";
    f.Box->HorzScrollBar->Position = 0;
    f.Box->ScrollInView(f.Picture);
    EXPECT_EQ(f.Box->HorzScrollBar->Position(), 0) << "a control wider than the box keeps its left edge in view";
    f.Box->HorzScrollBar->Visible = false;
    vcltest::ProcessEvents();
    EXPECT_FALSE(HorizontalBar(f.Box)->isVisible());
    EXPECT_FALSE(f.Box->HorzScrollBar->Visible());
}

TEST(ScrollBox, ControlsGoWithTheBox)
{
    auto* f = new TScrollForm(Application);
    vcltest::ShowForm(f);
    auto* extra = new TPanel(f->Box);  // owned by the box itself
    extra->SetBounds(0, 160, 40, 30);
    EXPECT_EQ(f->Box->ControlCount(), 2) << "placed in the box's area";
    EXPECT_EQ(f->Box->VertScrollBar->Range(), 190);
    delete f;  // the box and both controls, with the area's watcher gone first
}

}  // namespace
