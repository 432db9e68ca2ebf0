// The check list box: items in columns, ticks set by the program and by clicks.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>

#include "platform/vcl/vcl.h"
#include "tests/vcl/harness.h"

namespace {

using namespace vcl;

// Nine items, "a" to "i", in three columns; each tick made by a click goes through OnClickCheck,
// which counts it in Checks and keeps the last sender, so tests can tell clicks from program
// ticks.
class TCheckForm : public TForm {
public:
    explicit TCheckForm(TComponent* owner) : TForm(owner)
    {
        ClientWidth = 320;
        ClientHeight = 120;
        List = new TCheckListBox(this);
        List->Parent = this;
        List->SetBounds(8, 8, 300, 70);
        List->Columns = 3;
        for (const char* s : {"a", "b", "c", "d", "e", "f", "g", "h", "i"}) List->Items->Add(s);
        List->OnClickCheck = [this](TObject* sender) {
            ++Checks;
            Sender = sender;
        };
    }
    TCheckListBox* List;
    int Checks = 0;
    TObject* Sender = nullptr;
};

TEST(CheckListBox, ItemsRunDownEachColumnInTurn)
{
    TCheckForm f(Application);
    vcltest::ShowForm(&f);
    auto* l = f.List;
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const QRect r = l->BoxOf(i)->geometry();
        // i / 3 * 3 is the first index of i's column: nine items in three columns give three per
        // column, so i = 5 gives 3, and items 3, 4 and 5 run down the second column.
        const QRect first = l->BoxOf(i / 3 * 3)->geometry();
        EXPECT_EQ(r.left(), first.left()) << "same column as the column's first item";
        if (i % 3 > 0) {
            EXPECT_GT(r.top(), l->BoxOf(i - 1)->geometry().top());
        }
        if (i >= 3) {
            EXPECT_GT(r.left(), l->BoxOf(i - 3)->geometry().left());
        }
        EXPECT_LE(r.bottom(), l->ClientHeight) << "three rows fit the box";
        EXPECT_EQ(l->BoxOf(i)->text().toStdString(), l->Items->Strings[i]);
    }
    // Indexes past the last item or below zero have no box.
    EXPECT_EQ(l->BoxOf(9), nullptr);
    EXPECT_EQ(l->BoxOf(-1), nullptr);
}

TEST(CheckListBox, ProgramTicksRunNoEvent)
{
    TCheckForm f(Application);
    auto* l = f.List;
    l->Checked[2] = true;
    l->Checked[8] = true;
    l->Checked[9] = true;   // outside: ignored
    l->Checked[-1] = true;
    EXPECT_TRUE(l->Checked[2]);
    EXPECT_TRUE(l->BoxOf(8)->isChecked());
    EXPECT_FALSE(l->Checked[0]);
    EXPECT_FALSE(l->Checked[9]);
    // Ticks set through Checked raise no OnClickCheck, inside the range or outside it.
    EXPECT_EQ(f.Checks, 0);
    l->Checked[2] = false;
    EXPECT_FALSE(l->BoxOf(2)->isChecked());
    // Ticks stay with their index when the items are added to.
    l->Items->Add("j");
    EXPECT_TRUE(l->Checked[8]);
    EXPECT_FALSE(l->Checked[9]);
}

TEST(CheckListBox, ClickTogglesAndReports)
{
    TCheckForm f(Application);
    vcltest::ShowForm(&f);
    auto* l = f.List;
    // A real mouse click toggles the tick, makes the item current in ItemIndex and reports once
    // with the list box as sender.
    QTest::mouseClick(l->BoxOf(4), Qt::LeftButton);
    EXPECT_TRUE(l->Checked[4]);
    EXPECT_EQ(l->ItemIndex, 4);
    EXPECT_EQ(f.Checks, 1);
    EXPECT_EQ(f.Sender, l);
    QTest::mouseClick(l->BoxOf(4), Qt::LeftButton);
    EXPECT_FALSE(l->Checked[4]);
    EXPECT_EQ(f.Checks, 2);
    QTest::mouseClick(l->BoxOf(7), Qt::LeftButton);
    EXPECT_TRUE(l->Checked[7]);
    EXPECT_EQ(l->ItemIndex, 7);
    // Clicking another item leaves the earlier tick as it was.
    EXPECT_FALSE(l->Checked[4]);
}

}  // namespace
