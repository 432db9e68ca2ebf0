#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QImage>
#include <QScrollBar>
#include <QTest>

#include <QDir>
#include <fstream>

#include "platform/vcl/vcl.h"
#include "tests/vcl/harness.h"

namespace {

using namespace vcl;

/// A form with an owner-drawn list of records, as the birth-data windows have.
class TListForm : public TForm {
public:
    explicit TListForm(TComponent* owner) : TForm(owner)
    {
        ClientWidth = 300;
        ClientHeight = 200;
        ListBox1 = new TListBox(this);
        ListBox1->SetBounds(0, 0, 300, 130);
        ListBox1->Style = lbOwnerDrawFixed;
        ListBox1->ItemHeight = 13;
        ListBox1->MultiSelect = true;
        ListBox1->DragMode = dmAutomatic;
        for (int i = 0; i < 30; ++i) ListBox1->Items->Add("record " + std::to_string(i));
        ListBox1->OnDrawItem = [this](TWinControl*, int index, TRect r, TOwnerDrawState st) {
            Drawn.push_back(index);
            if (st.Contains(odSelected)) SelectedDrawn.push_back(index);
            ListBox1->Canvas->FillRect(r);
            ListBox1->Canvas->TextOut(r.Left + 2, r.Top, ListBox1->Items->Strings[index]);
        };
        ListBox1->OnClick = [this](TObject*) { ++Clicks; };
        ListBox1->OnDragOver = [](TObject*, TObject*, int, int, TDragState, bool& accept) { accept = true; };
        ListBox1->OnDragDrop = [this](TObject* sender, TObject* source, int x, int y) {
            DropSender = sender;
            DropSource = source;
            DropIndex = ListBox1->ItemAtPos({x, y}, false);
        };
        Image1 = new TImage(this);
        Image1->SetBounds(0, 140, 100, 50);
    }
    TListBox* ListBox1;
    TImage* Image1;
    std::vector<int> Drawn, SelectedDrawn;
    int Clicks = 0;
    TObject* DropSender = nullptr;
    TObject* DropSource = nullptr;
    int DropIndex = -2;
};

TEST(ListBox, ItemAtPosInOneColumn)
{
    TListForm f(Application);
    auto* l = f.ListBox1;
    const int rows = l->ClientHeight / 13;
    EXPECT_EQ(l->ItemAtPos({5, 0}, true), 0);
    EXPECT_EQ(l->ItemAtPos({5, 12}, true), 0);
    EXPECT_EQ(l->ItemAtPos({5, 13}, true), 1);
    EXPECT_EQ(l->ItemAtPos({5, -1}, true), -1);  // outside the client area
    EXPECT_EQ(l->ItemAtPos({-1, 5}, false), -1);
    l->TopIndex = 10;
    EXPECT_EQ(l->TopIndex(), 10);
    EXPECT_EQ(l->ItemAtPos({5, 13 * 2 + 6}, true), 12);  // the lines scrolled out of view count
    EXPECT_EQ(l->ItemRect(12), Bounds(0, 26, l->ClientWidth, 13));
    // past the last item: Count, or -1 for an existing item only
    l->Items->Clear();
    for (int i = 0; i < 3; ++i) l->Items->Add("x");
    EXPECT_EQ(l->TopIndex(), 0);
    EXPECT_EQ(l->ItemAtPos({5, 13 * 3 + 1}, false), 3);
    EXPECT_EQ(l->ItemAtPos({5, 13 * 3 + 1}, true), -1);
    EXPECT_LT(13 * 3 + 1, rows * 13);
}

TEST(ListBox, ItemAtPosInSeveralColumnsRunsDownEachColumn)
{
    TListForm f(Application);
    auto* l = f.ListBox1;
    l->Columns = 3;
    const int rows = l->ClientHeight / 13;
    const int colWidth = l->ClientWidth / 3;
    ASSERT_GE(rows, 5);
    EXPECT_EQ(l->ItemAtPos({1, 1}, true), 0);
    EXPECT_EQ(l->ItemAtPos({colWidth + 1, 1}, true), rows);
    EXPECT_EQ(l->ItemAtPos({2 * colWidth + 1, 13 * 2 + 1}, true), 2 * rows + 2);
    EXPECT_EQ(l->ItemRect(rows + 1), Bounds(colWidth, 13, colWidth, 13));
    // scrolled by one column
    l->TopIndex = rows;
    EXPECT_EQ(l->TopIndex(), rows);
    EXPECT_EQ(l->ItemAtPos({1, 13 + 1}, true), rows + 1);
    // the part row under the last whole row is no item
    if (l->ClientHeight % 13 != 0) {
        EXPECT_EQ(l->ItemAtPos({1, rows * 13 + 1}, false), 30);
    }
}

TEST(ListBox, ClicksSelectAndOwnerDrawingGetsTheState)
{
    TListForm f(Application);
    vcltest::ShowForm(&f);
    auto* l = f.ListBox1;
    vcltest::ClickAt(l, 10, 13 * 2 + 3);
    EXPECT_EQ(l->ItemIndex(), 2);
    EXPECT_EQ(f.Clicks, 1);
    EXPECT_TRUE(l->Selected[2]);
    vcltest::ClickAt(l, 10, 13 * 4 + 3, TShiftState(ssShift));
    EXPECT_EQ(l->SelCount(), 3);
    vcltest::ClickAt(l, 10, 13 * 3 + 3, TShiftState(ssCtrl));
    EXPECT_FALSE(l->Selected[3]);
    EXPECT_EQ(l->SelCount(), 2);
    f.Drawn.clear();
    f.SelectedDrawn.clear();
    l->Repaint();
    EXPECT_FALSE(f.Drawn.empty());
    EXPECT_EQ(f.Drawn.front(), 0);
    EXPECT_EQ(f.SelectedDrawn, (std::vector<int>{2, 4}));
    // the keyboard moves the current item and clicks
    vcltest::PressKey(l, VK_DOWN);
    EXPECT_EQ(l->ItemIndex(), 4);
    EXPECT_EQ(f.Clicks, 4);
    vcltest::PressKey(l, VK_END);
    EXPECT_EQ(l->ItemIndex(), 29);
    EXPECT_GT(l->TopIndex(), 0);  // scrolled to show it
    // a double click on a line: that line is current when OnDblClick runs
    int dblIndex = -1;
    l->OnDblClick = [&](TObject*) { dblIndex = l->ItemIndex; };
    l->TopIndex = 0;
    vcltest::DoubleClickAt(l, 10, 13 * 1 + 3);
    EXPECT_EQ(dblIndex, 1);
    f.Close();
}

// A list whose click opens another list in its place, as the place list opens a group: a double
// click there is the click that opens, and its second press leaves the opened list alone (it
// neither selects, clicks nor double-clicks an item that was not under the first press). A list
// that stays the same still double-clicks.
TEST(ListBox, ADoubleClickWhoseFirstPressChangedTheItemsLeavesTheNewOnesAlone)
{
    TListForm f(Application);
    vcltest::ShowForm(&f);
    auto* l = f.ListBox1;
    l->MultiSelect = false;
    std::vector<std::string> clicked, doubleClicked;
    l->OnClick = [&](TObject*) {
        const std::string item = l->Items->Strings[l->ItemIndex];
        clicked.push_back(item);
        if (item == "record 1") {  // opens "group": its members take the rows
            l->Items->Clear();
            for (int i = 0; i < 30; ++i) l->Items->Add("member " + std::to_string(i));
        }
    };
    l->OnDblClick = [&](TObject*) { doubleClicked.push_back(l->Items->Strings[l->ItemIndex]); };
    QWidget* w = l->ClientWidget();
    const auto doubleClick = [w](int row) {
        const QPoint p(10, 13 * row + 6);
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, p);
    };
    doubleClick(1);
    EXPECT_EQ(clicked, (std::vector<std::string>{"record 1"}));
    EXPECT_TRUE(doubleClicked.empty());
    EXPECT_EQ(l->ItemIndex(), -1);
    doubleClick(2);  // the same list under both presses
    EXPECT_EQ(clicked.back(), "member 2");
    EXPECT_EQ(doubleClicked, (std::vector<std::string>{"member 2"}));
    f.Close();
}

TEST(ListBox, DragAndDropGivesTheSourceAndTheDropIndex)
{
    TListForm f(Application);
    vcltest::ShowForm(&f);
    auto* l = f.ListBox1;
    // drag the third record onto the first line
    vcltest::Drag(l, {20, 13 * 2 + 5}, l, {20, 5});
    EXPECT_EQ(f.DropSender, l);
    EXPECT_EQ(f.DropSource, l);
    EXPECT_EQ(f.DropIndex, 0);
    EXPECT_EQ(l->ItemIndex(), 2);  // the press selected the dragged record
    // a drop on a control without OnDragOver is refused
    f.DropIndex = -2;
    vcltest::Drag(l, {20, 5}, f.Image1, {10, 10});
    EXPECT_EQ(f.DropIndex, -2);
    // a short move is a click, not a drag
    f.DropIndex = -2;
    vcltest::Drag(l, {20, 13 * 5 + 5}, l, {22, 13 * 5 + 6});
    EXPECT_EQ(f.DropIndex, -2);
    EXPECT_EQ(l->ItemIndex(), 5);
    f.Close();
}

/// The right-most column with a pixel other than `background` in the scanlines from `top`,
/// `height` of them; -1 when they are blank.
int RightmostInk(const QImage& image, int top, int height, QRgb background)
{
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = top; y < top + height && y < image.height(); ++y)
            if (image.pixel(x, y) != background) return x;
    return -1;
}

TEST(ListBox, ScrollWidthScrollsTheItemsSideways)
{
    TForm f(Application);
    f.ClientWidth = 300;
    f.ClientHeight = 200;
    auto* l = new TListBox(&f);
    l->Parent = &f;
    l->SetBounds(0, 0, 200, 120);
    l->Items->Add("MMMM");
    l->Items->Add(std::string(80, 'W'));
    l->Color = clWhite;
    vcltest::ShowForm(&f);
    auto* view = static_cast<QAbstractScrollArea*>(l->Widget());
    QScrollBar* bar = view->horizontalScrollBar();
    const int h = l->EffectiveItemHeight();
    const QRgb background = QColor(Qt::white).rgb();

    // 0, and a width the client area already holds: no sideways scrolling.
    for (int width : {0, l->ClientWidth - 10}) {
        SCOPED_TRACE(width);
        l->ScrollWidth = width;
        vcltest::ProcessEvents();
        EXPECT_FALSE(bar->isVisible());
        EXPECT_EQ(l->ItemRect(0), Bounds(0, 0, l->ClientWidth, h));
    }

    // Wider than the list: a scroll bar as far as the width, and the items move with it.
    const int wide = 2 + l->Canvas->TextWidth(std::string(80, 'W')) + 2;
    l->ScrollWidth = wide;
    vcltest::ProcessEvents();
    EXPECT_EQ(l->ScrollWidth(), wide);
    ASSERT_TRUE(bar->isVisible());
    const int client = l->ClientWidth;
    EXPECT_EQ(bar->maximum(), wide - client);
    EXPECT_EQ(l->ItemRect(1), Bounds(0, h, wide, h));
    const int before = RightmostInk(l->ClientWidget()->grab().toImage(), 0, h, background);
    ASSERT_GT(before, 10);
    bar->setValue(7);
    vcltest::ProcessEvents();
    EXPECT_EQ(l->ItemRect(1), Bounds(-7, h, wide, h));
    EXPECT_EQ(RightmostInk(l->ClientWidget()->grab().toImage(), 0, h, background), before - 7);
    // The arrows across move the view, not the current item.
    l->ItemIndex = 1;
    vcltest::PressKey(l, VK_RIGHT);
    EXPECT_EQ(bar->value(), 7 + bar->singleStep());
    vcltest::PressKey(l, VK_LEFT);
    vcltest::PressKey(l, VK_LEFT);
    EXPECT_EQ(bar->value(), std::max(0, 7 - bar->singleStep()));
    EXPECT_EQ(l->ItemIndex(), 1);
    l->ItemIndex = -1;  // no highlight in the pictures below
    // Scrolled to the end, the end of the long line is in view.
    bar->setValue(bar->maximum());
    vcltest::ProcessEvents();
    const int end = 2 + l->Canvas->TextWidth(std::string(80, 'W')) - bar->maximum();
    ASSERT_LT(end, client);
    const int last = RightmostInk(l->ClientWidget()->grab().toImage(), h, h, background);
    EXPECT_GE(last, end - 3);
    EXPECT_LT(last, end + 1);

    // Back to 0: the bar goes and the items are back at the left edge.
    l->ScrollWidth = 0;
    vcltest::ProcessEvents();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(l->ItemRect(0), Bounds(0, 0, l->ClientWidth, h));
    EXPECT_EQ(RightmostInk(l->ClientWidget()->grab().toImage(), 0, h, background), before);
    f.Close();
}

TEST(StringGrid, CellsRectanglesAndClicks)
{
    TForm f(Application);
    f.ClientWidth = 400;
    f.ClientHeight = 300;
    auto* g = new TStringGrid(&f);
    g->SetBounds(0, 0, 400, 300);
    g->ColCount = 4;
    g->RowCount = 20;
    g->DefaultColWidth = 50;
    g->DefaultRowHeight = 18;
    g->ColWidths[0] = 80;
    g->Cells[1][2] = "☉";
    EXPECT_EQ(g->Cells[1][2](), "☉");
    EXPECT_EQ(g->CellRect(0, 0), Bounds(0, 0, 80, 18));
    EXPECT_EQ(g->CellRect(2, 1), Bounds(81 + 51, 19, 50, 18));
    int c = 0, r = 0;
    g->MouseToCell(81 + 51 + 10, 19 + 5, c, r);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(r, 1);
    g->MouseToCell(390, 5, c, r);
    EXPECT_EQ(c, -1);
    std::vector<std::pair<int, int>> fixedDrawn;
    g->OnDrawCell = [&](TObject*, int col, int row, TRect, TGridDrawState st) {
        if (st.Contains(gdFixed)) fixedDrawn.emplace_back(col, row);
    };
    int clicks = 0;
    g->OnClick = [&](TObject*) { ++clicks; };
    vcltest::ShowForm(&f);
    vcltest::ClickAt(g, 81 + 51 + 10, 19 * 3 + 5);
    EXPECT_EQ(g->Col(), 2);
    EXPECT_EQ(g->Row(), 3);
    EXPECT_EQ(clicks, 1);
    vcltest::ClickAt(g, 10, 19 * 3 + 5);  // a fixed cell does not move the selection
    EXPECT_EQ(g->Col(), 2);
    EXPECT_FALSE(fixedDrawn.empty());
    g->TopRow = 10;
    EXPECT_EQ(g->CellRect(1, 2), TRect{});  // scrolled out of view
    EXPECT_EQ(g->CellRect(1, 10), Bounds(81, 19, 50, 18));
    f.Close();
}

TEST(StringGrid, LineWidthSetsTheCellPitch)
{
    TForm f(Application);
    f.ClientWidth = 400;
    f.ClientHeight = 200;
    auto* g = new TStringGrid(&f);
    g->SetBounds(0, 0, 400, 200);
    g->ColCount = 6;
    g->RowCount = 4;
    g->FixedCols = 1;
    g->FixedRows = 1;
    g->DefaultColWidth = 21;
    g->DefaultRowHeight = 21;
    vcltest::ShowForm(&f);
    // Without lines the cells touch; with two-pixel lines each pitch grows by two.
    g->GridLineWidth = 0;
    EXPECT_EQ(g->CellRect(3, 2), Bounds(63, 42, 21, 21));
    int col = -1, row = -1;
    g->MouseToCell(62, 41, col, row);
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 1);
    g->MouseToCell(63, 42, col, row);
    EXPECT_EQ(col, 3);
    EXPECT_EQ(row, 2);
    g->GridLineWidth = 2;
    EXPECT_EQ(g->CellRect(3, 2), Bounds(69, 46, 21, 21));
    g->MouseToCell(68, 45, col, row);  // on the line after column 2, row 1
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 1);
    // A grid sized to its cells needs no scroll bars, even after a size that did.
    g->GridLineWidth = 0;
    g->SetBounds(0, 0, 60, 40);
    vcltest::ProcessEvents();
    const int frame = 2 * static_cast<QAbstractScrollArea*>(g->Widget())->frameWidth();
    g->SetBounds(0, 0, 6 * 21 + frame, 4 * 21 + frame);
    vcltest::ProcessEvents();
    EXPECT_FALSE(static_cast<QAbstractScrollArea*>(g->Widget())->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(static_cast<QAbstractScrollArea*>(g->Widget())->verticalScrollBar()->isVisible());
    EXPECT_EQ(g->CellRect(5, 3), Bounds(105, 63, 21, 21));
    g->GridLineWidth = -3;
    EXPECT_EQ(g->GridLineWidth(), 0);
    f.Close();
}

TEST(StringGrid, SizedToItsCellsBeforeShowingHasNoScrollBars)
{
    TForm f(Application);
    f.ClientWidth = 300;
    f.ClientHeight = 200;
    auto* g = new TStringGrid(&f);
    g->SetBounds(4, 4, 60, 40);  // too small at first: the cells then need scrolling
    g->ColCount = 8;
    g->RowCount = 5;
    g->FixedRows = 0;
    g->DefaultColWidth = 21;
    g->DefaultRowHeight = 21;
    g->GridLineWidth = 0;
    g->TopRow = 0;
    auto* view = static_cast<QAbstractScrollArea*>(g->Widget());
    const int frame = 2 * view->frameWidth();
    g->SetBounds(4, 4, 8 * 21 + frame, 5 * 21 + frame);
    vcltest::ShowForm(&f);
    EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(view->verticalScrollBar()->isVisible());
    EXPECT_EQ(g->CellRect(7, 4), Bounds(147, 84, 21, 21));
    f.Close();
}

TEST(StringGrid, SizedOnAHiddenPageHasNoScrollBarsWhenTurnedTo)
{
    TForm f(Application);
    f.ClientWidth = 300;
    f.ClientHeight = 220;
    auto* pages = new TPageControl(&f);
    pages->SetBounds(0, 0, 300, 220);
    auto* first = new TTabSheet(&f);
    first->PageControl = pages;
    auto* second = new TTabSheet(&f);
    second->PageControl = pages;
    auto* g = new TStringGrid(&f);
    g->Parent = second;
    g->SetBounds(4, 4, 60, 40);
    g->ColCount = 6;
    g->RowCount = 6;
    g->FixedRows = 0;
    g->DefaultColWidth = 18;
    g->DefaultRowHeight = 19;
    g->TopRow = 0;
    auto* view = static_cast<QAbstractScrollArea*>(g->Widget());
    const int frame = 2 * view->frameWidth();
    g->SetBounds(4, 4, 6 * 19 + frame, 6 * 20 + frame);
    vcltest::ShowForm(&f);
    pages->ActivePage = second;
    vcltest::ProcessEvents();
    EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(view->verticalScrollBar()->isVisible());
    f.Close();
}

TEST(TabSet, ClickSelectsAndOnChangeMayRefuse)
{
    TForm f(Application);
    auto* t = new TTabSet(&f);
    t->SetBounds(0, 0, 400, 22);
    for (const char* s : {"一", "二", "三"}) t->Tabs->Add(s);
    t->TabIndex = 0;
    bool allow = true;
    t->OnChange = [&](TObject*, int, bool& a) { a = allow; };
    vcltest::ShowForm(&f);
    const TRect second = t->ItemRect(1);
    vcltest::ClickAt(t, second.Left + 3, 5);
    EXPECT_EQ(t->TabIndex(), 1);
    allow = false;
    const TRect third = t->ItemRect(2);
    vcltest::ClickAt(t, third.Left + 3, 5);
    EXPECT_EQ(t->TabIndex(), 1);
    EXPECT_EQ(t->ItemAtPos({third.Left + 3, 5}), 2);
    f.Close();
}

TEST(FileControls, FolderListFindsFoldersWithoutRegardToCase)
{
    const std::string dir = vcltest::TempDir("files");
    QDir().mkpath(QString::fromStdString(dir + "Nat/Sub"));
    std::ofstream(dir + "Nat/A.DAT") << "0\n";
    std::ofstream(dir + "Nat/b.txt") << "0\n";
    TForm f(Application);
    auto* folders = new TDirectoryListBox(&f);
    auto* files = new TFileListBox(&f);
    folders->FileList = files;
    files->Mask = "*.dat";
    int changes = 0;
    folders->OnChange = [&](TObject*) { ++changes; };
    folders->Directory = dir + "nat";  // the folder is "Nat"
    EXPECT_EQ(folders->Directory(), dir + "Nat");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(files->Items->ToVector(), (std::vector<std::string>{"A.DAT"}));
    // the entries: the path from the root, then the sub-folders; opening one goes there
    const int last = folders->Items->Count - 1;
    EXPECT_EQ(folders->Items->Strings[last](), "Sub");
    folders->ItemIndex = last;
    folders->OpenCurrent();
    EXPECT_EQ(folders->Directory(), dir + "Nat/Sub");
    EXPECT_EQ(ResolvePathCase(dir + "NAT/sub/"), dir + "Nat/Sub/");
    EXPECT_EQ(ResolvePathCase(dir + "none/x"), dir + "none/x");
}

}  // namespace
