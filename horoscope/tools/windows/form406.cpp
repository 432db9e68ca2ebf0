/*
 * Shows the harmonic table for the current tab. It has a column of controls, a list of points, and
 * a scrolling picture of harmonic columns. The constructor restores the kind, sort and count from
 * the last opening and copies the natal display flags into KVbyte as the list's marks.
 * horonptaddharmo then sets the captions, the coordinate mode and the orb. Kind, sort, count and
 * coordinate changes recalculate through caluculateharmo, while orb and hide changes only redraw.
 * viewhnimage paints the picture from TablePicture for the list's selected row. The filling_ flag
 * makes each click handler return while the code itself is setting the groups.
 */
#include "horoscope/tools/windows/form406.h"

#include <algorithm>
#include <string>

#include "horoscope/chart/chart_state.h"
#include "platform/rtl/numbers.h"

namespace TEV64nptKZ406hnchart {

TForm406* Form406 = nullptr;

namespace {

namespace chart = TEV64nptKZ001chartnpt;

// Layout of the window: the controls' column, the list, then the picture's box.
constexpr int ControlsWidth = 128;
// The list starts at 136, so BoxLeft works out to 136 + 112 + 4 = 252.
constexpr int ListLeft = ControlsWidth + 8;
constexpr int ListWidth = 112;
constexpr int BoxLeft = ListLeft + ListWidth + 4;
constexpr int BoxHeight = PictureHeight + 22;  // the picture and the horizontal bar

vcl::TRadioGroup* NewGroup(TForm406* f, const char* name, const char* caption, int top, int height, int columns,
                           std::initializer_list<const char*> items)
{
    auto* g = new vcl::TRadioGroup(f);
    g->Name = name;
    g->Parent = f;
    g->Caption = caption;
    g->SetBounds(4, top, ControlsWidth, height);
    for (const char* s : items) g->Items->Add(s);
    g->Columns = columns;
    return g;
}

std::string Text(const chart::LanguageDataString& texts, int32_t n, const char* fallback)
{
    const std::string& s = texts[static_cast<std::size_t>(n)];
    return s.empty() ? fallback : s;
}

// Maps a stored count back to its button. It returns the first position in HarmoCounts holding
// that value, or else the last position, so an unknown count selects the last button.
int32_t CountButtonOf(int32_t count)
{
    for (std::size_t b = 0; b < HarmoCounts.size(); ++b)
        if (HarmoCounts[b] == count) return static_cast<int32_t>(b);
    return static_cast<int32_t>(HarmoCounts.size()) - 1;
}

}  // namespace

TForm406::TForm406(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Name = "Form406";
    Caption = "ハーモニック";
    Position = vcl::poMainFormCenter;
    Font->Name = TableFontName;
    Font->Height = -12;
    KeyPreview = true;  // the arrows, Esc and Ctrl+C wherever the focus is
    // ClientWidth = 252 + 600 + 8 = 860.
    ClientWidth = BoxLeft + 6 * 100 + 8;
    Height = FormHeight;
    Constraints->MinWidth = FormMinWidth;
    // Minimum and maximum height both equal the height, so the window resizes only sideways. The
    // scroll box's right anchor follows that width.
    Constraints->MinHeight = Height;
    Constraints->MaxHeight = Height;

    filling_ = true;
    RadioGroup1 = NewGroup(this, "RadioGroup1", "", 0, 38, 3, {"Ａ", "Ｋ", "Ｄ"});
    RadioGroup2 = NewGroup(this, "RadioGroup2", "Sort", 40, 96, 2, {"無し", "360", "180", "120", " 90", " 60", " 45", " 30"});
    Label3 = new vcl::TLabel(this);
    Label3->Name = "Label3";
    Label3->Parent = this;
    Label3->SetBounds(10, 138, 110, 14);
    RadioGroup3 = NewGroup(this, "RadioGroup3", "count", 154, 40, 3, {"14", "24", "100"});
    RadioGroup4 = NewGroup(this, "RadioGroup4", "", 196, 74, 1, {"黄道", "赤道", "室空間"});
    Label1 = new vcl::TLabel(this);
    Label1->Name = "Label1";
    Label1->Parent = this;
    Label1->Caption = "Orb";
    Label1->SetBounds(10, 276, 40, 14);
    Label2 = new vcl::TLabel(this);
    Label2->Name = "Label2";
    Label2->Parent = this;
    Label2->SetBounds(56, 276, 70, 14);
    TrackBar1 = new vcl::TTrackBar(this);
    TrackBar1->Name = "TrackBar1";
    TrackBar1->Parent = this;
    TrackBar1->SetBounds(4, 292, ControlsWidth, 28);
    TrackBar1->Min = 0;
    TrackBar1->Max = 60;
    // The bar runs from 0 to 60 and starts at the saved orb times ten, rounded: an orb of 2.5
    // gives position 25.
    TrackBar1->Position = static_cast<int>(rtl::Round(orbd * 10));
    Button1 = new vcl::TButton(this);
    Button1->Name = "Button1";
    Button1->Parent = this;
    Button1->Caption = "閉じる";
    Button1->SetBounds(4, 328, 62, 26);
    Button2 = new vcl::TButton(this);
    Button2->Name = "Button2";
    Button2->Parent = this;
    Button2->Caption = "非表示";
    Button2->SetBounds(70, 328, 62, 26);

    StringGrid1 = new vcl::TStringGrid(this);
    StringGrid1->Name = "StringGrid1";
    StringGrid1->Parent = this;
    StringGrid1->ColCount = 1;
    // One fixed header row plus one row for each point.
    StringGrid1->RowCount = PointCount + 1;
    StringGrid1->FixedCols = 0;
    StringGrid1->FixedRows = 1;
    StringGrid1->GridLineWidth = 1;
    StringGrid1->DefaultRowHeight = RowHeight - 1;  // with its line, one row every 15 pixels
    StringGrid1->DefaultColWidth = ListWidth - 10;
    // With default drawing off, StringGrid1DrawCell paints every cell, header included.
    StringGrid1->DefaultDrawing = false;
    StringGrid1->SetBounds(ListLeft, 4, ListWidth, (PointCount + 1) * RowHeight + 4);
    // Row 1 is the first point row, because row 0 is the fixed header.
    StringGrid1->Row = 1;

    ScrollBox1 = new vcl::TScrollBox(this);
    ScrollBox1->Name = "ScrollBox1";
    ScrollBox1->Parent = this;
    ScrollBox1->SetBounds(BoxLeft, 4, ClientWidth - BoxLeft - 4, BoxHeight);
    ScrollBox1->Anchors = vcl::akLeft | vcl::akTop | vcl::akRight;
    ScrollBox1->VertScrollBar->Visible = false;
    Image1 = new vcl::TImage(this);
    Image1->Name = "Image1";
    Image1->Parent = ScrollBox1;
    Image1->SetBounds(0, 0, 100 + 1, PictureHeight);

    // The window's settings from the last opening.
    RadioGroup1->ItemIndex = std::clamp(HarmoType, 0, 2);
    // Saved values are clamped to the button ranges, so a stored sort index of 9 selects button 7.
    RadioGroup2->ItemIndex = std::clamp(HarmoSortIndex, 0, 7);
    RadioGroup3->ItemIndex = CountButtonOf(HarmoCount);
    filling_ = false;

    // The natal display flags as the marks of the list.
    for (int32_t k = 0; k < PointCount; ++k) {
        // Every opening recopies the natal flags. List clicks toggle only this KVbyte copy, so
        // this window does not change Vbyte.
        chart::KVbyte[static_cast<std::size_t>(k)][0] = chart::Vbyte[static_cast<std::size_t>(k)][0];
    }

    // Kind and sort share one handler because both feed the count and the modulus label before
    // recalculating.
    RadioGroup1->OnClick = [this](vcl::TObject* s) { KindOrSortClick(s); };
    RadioGroup2->OnClick = [this](vcl::TObject* s) { KindOrSortClick(s); };
    RadioGroup3->OnClick = [this](vcl::TObject* s) { CountClick(s); };
    RadioGroup4->OnClick = [this](vcl::TObject* s) { CoordinateClick(s); };
    TrackBar1->OnChange = [this](vcl::TObject* s) { TrackBar1Change(s); };
    Button1->OnClick = [this](vcl::TObject* s) { Button1Click(s); };
    Button2->OnClick = [this](vcl::TObject* s) { Button2Click(s); };
    StringGrid1->OnDrawCell = [this](vcl::TObject* s, int c, int r, vcl::TRect rect, vcl::TGridDrawState st) {
        StringGrid1DrawCell(s, c, r, rect, st);
    };
    StringGrid1->OnKeyUp = [this](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) { StringGrid1KeyUp(s, k, sh); };
    StringGrid1->OnMouseDown = [this](vcl::TObject* s, vcl::TMouseButton b, vcl::TShiftState sh, int x, int y) {
        StringGrid1MouseDown(s, b, sh, x, y);
    };
    OnKeyDown = [this](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) { FormKeyDown(s, k, sh); };
    OnKeyUp = [this](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) { FormKeyUp(s, k, sh); };
}

void TForm406::horonptaddharmo()
{
    using chart::LanguageDataStr;
    using chart::LanguageDataStr2;
    // filling_ stays set through the whole fill, so the ItemIndex assignment at the end does not
    // fire CoordinateClick.
    filling_ = true;
    // Only coordinate modes 2 and 4 carry over, and any other mode gives 0. With ZahyoMode 4,
    // RadioGroup4 gets index 4 / 2 = 2.
    HarmoZahyo = chart::ZahyoMode == 2 || chart::ZahyoMode == 4 ? chart::ZahyoMode : 0;
    // The orb is read back from the bar's position, so the label shows a value the bar can hold.
    orbd = OrbOfPosition(TrackBar1->Position);
    Label2->Caption = rtl::FloatToStr(orbd) + "ﾟ";
    StringGrid1->Cells[0][0] = Text(LanguageDataStr2, 406, "Ｎ");
    Button1->Caption = Text(LanguageDataStr2, 1, "閉じる");
    // The caption follows the saved state: 1 offers 再表示, and any other value offers 非表示.
    Button2->Caption = HarmoHideMarked == 1 ? Text(LanguageDataStr, 259, "再表示") : Text(LanguageDataStr, 258, "非表示");
    RadioGroup4->Items->Strings[0] = Text(LanguageDataStr2, 409, "黄道");
    RadioGroup4->Items->Strings[1] = Text(LanguageDataStr2, 411, "赤道");
    RadioGroup4->Items->Strings[2] = Text(LanguageDataStr2, 413, "室空間");
    Label3->Caption = ModulusLabel(RadioGroup2->ItemIndex);
    HarmoCount = CountOf(RadioGroup3->ItemIndex, RadioGroup1->ItemIndex);
    RadioGroup4->ItemIndex = HarmoZahyo / 2;
    filling_ = false;
}

void TForm406::caluculateharmo()
{
    filling_ = true;
    // The kind is saved first because the divided kind forces the count button before the count is
    // derived from it.
    HarmoType = std::clamp(static_cast<int32_t>(RadioGroup1->ItemIndex), 0, 2);
    if (HarmoType == KindDivided) RadioGroup3->ItemIndex = 1;  // "24"
    HarmoSortIndex = std::clamp(static_cast<int32_t>(RadioGroup2->ItemIndex), 0, 7);
    HarmoCount = CountOf(RadioGroup3->ItemIndex, HarmoType);
    filling_ = false;
    // Columns are recomputed from the radix values in the current coordinate mode, and only after
    // filling_ is cleared.
    CalculateColumns(RadixValues(HarmoZahyo));
    // After a new count, the selected column is pulled back into 0 to HarmoCount. For example,
    // selection 30 with count 24 becomes 24.
    HarmoSelColumn = std::clamp(HarmoSelColumn, 0, HarmoCount);
}

std::array<bool, PointCount> TForm406::Marked() const
{
    std::array<bool, PointCount> marked{};
    // A point counts as marked when its KVbyte column-0 byte is nonzero.
    for (std::size_t k = 0; k < marked.size(); ++k) marked[k] = chart::KVbyte[k][0] != 0;
    return marked;
}

void TForm406::viewhnimage()
{
    const chart::ChartVal& tab = chart::ChartV[chart::ChartTabNumber];
    // The picture is rebuilt for the list's current row, the marks, and the title taken from the
    // tab's first natal data item. It is kept in drawn_ for the drawing below.
    drawn_ = TablePicture(StringGrid1->Row, Marked(), TitleOf(tab.NData1[0]));
    const TTablePicture& pic = drawn_;
    Image1->SetBounds(0, 0, pic.Width, pic.Height);
    vcl::TBitmap* bitmap = Image1->Picture->Bitmap;
    bitmap->SetSize(pic.Width, pic.Height);
    vcl::TCanvas* c = Image1->Canvas;
    c->Font->Name = TableFontName;
    c->Font->Height = 12;
    c->Pen->Mode = vcl::pmCopy;
    c->Pen->Style = vcl::psSolid;
    c->Pen->Color = vcl::clWindowText;
    c->Brush->Style = vcl::bsSolid;
    c->Brush->Color = vcl::clWindow;
    // The filled rectangle wipes the whole bitmap before anything else is drawn.
    c->Rectangle(0, 0, pic.Width, pic.Height);

    c->Font->Color = vcl::clWindowText;
    // A clear brush draws the title without a background box.
    c->Brush->Style = vcl::bsClear;
    c->TextOut(10, 1, pic.Title);

    c->Pen->Color = vcl::clGray;
    // 26 grey row lines, each one pixel above a multiple of RowHeight.
    for (int k = 1; k <= 26; ++k) {
        c->MoveTo(0, RowHeight * k - 1);
        c->LineTo(pic.Width, RowHeight * k - 1);
    }
    const int w = HarmoColumnWidth;
    for (std::size_t i = 0; i < pic.Headers.size(); ++i) {
        const THeader& h = pic.Headers[i];
        c->Pen->Color = vcl::clGray;
        c->MoveTo(static_cast<int>(i) * w, RowHeight);
        // Each column gets a grey separator at its index times HarmoColumnWidth, running from the
        // first row line down to y 391.
        c->LineTo(static_cast<int>(i) * w, 391);
        // A selected header gets a solid aqua background, and the others get none.
        c->Brush->Style = h.Selected ? vcl::bsSolid : vcl::bsClear;
        c->Brush->Color = vcl::clAqua;
        c->Font->Color = vcl::clWindowText;
        c->TextOut(h.X, h.Y, h.Text);
    }
    static constexpr std::array<vcl::TColor, 4> MarkColour = {vcl::clRed, vcl::clBlue, vcl::clAqua, vcl::clBlack};
    for (const TCell& cell : pic.Cells) {
        c->Brush->Style = cell.Selected ? vcl::bsSolid : vcl::bsClear;
        c->Brush->Color = vcl::clAqua;
        // Text of marked points is grey, and other text uses the window text colour.
        c->Font->Color = cell.Marked ? vcl::clGray : vcl::clWindowText;
        c->TextOut(cell.X, cell.Y, cell.Text);
        c->Brush->Style = vcl::bsSolid;
        for (std::size_t m = 0; m < cell.Marks.size(); ++m) {
            if (!cell.Marks[m]) continue;
            // Marks are 3-pixel bars spaced 4 pixels apart, starting 54 pixels right of the cell's
            // text. With cell.X 100, mark 0 fills from x 154 up to 157 and mark 2 from 162 up to
            // 165, from Y+1 to Y+14.
            const int x = cell.X + 54 + 4 * static_cast<int>(m);
            c->Brush->Color = MarkColour[m];
            c->FillRect(vcl::TRect{x, cell.Y + 1, x + 3, cell.Y + 14});
        }
        // The tick is a 4-pixel stroke at TickY from the column's left edge, then a slant to 28
        // pixels right at RowHeight × Place + 37.
        if (cell.Tick) {
            const int x = cell.Column * w;
            c->Pen->Color = vcl::clWindowText;
            c->MoveTo(x, cell.TickY);
            c->LineTo(x + 4, cell.TickY);
            c->LineTo(x + 28, RowHeight * cell.Place + 37);
        }
    }
    c->Brush->Style = vcl::bsSolid;
    Image1->Invalidate();
}

void TForm406::Refresh(bool calculate)
{
    // Orb and hide changes pass false, which redraws from the existing columns without
    // recalculating.
    if (calculate) caluculateharmo();
    viewhnimage();
    StringGrid1->Invalidate();
}

void TForm406::KindOrSortClick(vcl::TObject*)
{
    // Returns at once while the code itself is setting the groups.
    if (filling_) return;
    // The divided kind forces the count button to 1 ("24"). filling_ is set so that CountClick
    // does not recalculate a second time.
    if (RadioGroup1->ItemIndex == KindDivided) {
        filling_ = true;
        RadioGroup3->ItemIndex = 1;
        filling_ = false;
    }
    HarmoCount = CountOf(RadioGroup3->ItemIndex, RadioGroup1->ItemIndex);
    Label3->Caption = ModulusLabel(RadioGroup2->ItemIndex);
    // Refresh(true) runs caluculateharmo, which also saves the kind, sort and count.
    Refresh(true);
}

void TForm406::CountClick(vcl::TObject*)
{
    if (filling_) return;
    HarmoCount = CountOf(RadioGroup3->ItemIndex, RadioGroup1->ItemIndex);
    Refresh(true);
}

void TForm406::CoordinateClick(vcl::TObject*)
{
    if (filling_) return;
    // Buttons 0, 1 and 2 become HarmoZahyo 0, 2 and 4.
    HarmoZahyo = 2 * std::clamp(static_cast<int32_t>(RadioGroup4->ItemIndex), 0, 2);
    caluculateharmo();
    viewhnimage();
}

void TForm406::TrackBar1Change(vcl::TObject*)
{
    if (filling_) return;
    orbd = OrbOfPosition(TrackBar1->Position);
    Label2->Caption = rtl::FloatToStr(orbd) + "ﾟ";
    // Only redraws, so the columns are not recomputed for the new orb.
    Refresh(false);
}

void TForm406::Button1Click(vcl::TObject*) { Close(); }

void TForm406::Button2Click(vcl::TObject*)
{
    // Flips the state between 0 and 1.
    HarmoHideMarked = 1 - HarmoHideMarked;
    Button2->Caption = HarmoHideMarked == 1 ? Text(chart::LanguageDataStr, 259, "再表示")
                                            : Text(chart::LanguageDataStr, 258, "非表示");
    Refresh(false);
}

void TForm406::StringGrid1DrawCell(vcl::TObject*, int, int ARow, vcl::TRect Rect, vcl::TGridDrawState)
{
    vcl::TCanvas* c = StringGrid1->Canvas;
    c->Font->Name = TableFontName;
    c->Font->Height = 12;
    c->Brush->Style = vcl::bsSolid;
    if (ARow == 0) {
        c->Brush->Color = StringGrid1->FixedColor;
        c->Font->Color = vcl::clWindowText;
        c->FillRect(Rect);
        c->TextOut(Rect.Left + 2, Rect.Top + 1, StringGrid1->Cells[0][0]);
        return;
    }
    // Rows past the last point are left unpainted.
    if (ARow > PointCount) return;
    const std::size_t k = static_cast<std::size_t>(ARow - 1);
    const int32_t point = pli[-1][k];
    // The point number is range-checked before KVbyte is indexed, and an out-of-range number is
    // drawn unmarked.
    const bool marked = point >= 0 && point < PointCount && chart::KVbyte[static_cast<std::size_t>(point)][0] != 0;
    // The list's selected row gets an aqua background, which matches the picture's highlight
    // colour.
    c->Brush->Color = ARow == StringGrid1->Row ? vcl::clAqua : StringGrid1->Color();
    c->Font->Color = marked ? vcl::clGrayText : vcl::clWindowText;
    c->FillRect(Rect);
    c->TextOut(Rect.Left + 2, Rect.Top + 1, ValueText(point, pl[-1][k], HarmoZahyo));
}

void TForm406::StringGrid1KeyUp(vcl::TObject*, uint16_t&, vcl::TShiftState)
{
    // Up, Down and the paging keys move StringGrid1->Row. Redrawing here makes the picture follow
    // the new row.
    viewhnimage();
    StringGrid1->Invalidate();
}

void TForm406::StringGrid1MouseDown(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int Y)
{
    // Y divided by RowHeight and truncated gives the row, so a click anywhere in the second band
    // is row 1, the first point.
    const int row = static_cast<int>(rtl::Trunc(Y / static_cast<double>(RowHeight)));
    if (row >= 1 && row <= PointCount) {
        const int32_t point = pli[-1][static_cast<std::size_t>(row - 1)];
        if (point >= 0 && point < PointCount) {
            uint8_t& mark = chart::KVbyte[static_cast<std::size_t>(point)][0];
            // Toggles the mark between 0 and 1. A click on the header or below the last row
            // toggles nothing but still redraws.
            mark = mark == 0 ? 1 : 0;
        }
    }
    viewhnimage();
    StringGrid1->Invalidate();
}

void TForm406::ScrollToSelectedColumn()
{
    const int x = HarmoSelColumn * HarmoColumnWidth;
    const int view = ScrollBox1->Width - 4;
    const int pos = ScrollBox1->HorzScrollBar->Position;
    // Scrolls only when the column is not wholly in view. With a column width of 100, column 7 and
    // a 504-pixel box, x is 700 and the view is 500; at position 0 the right edge of 801 exceeds
    // 500, so the position becomes 700.
    if (x < pos || x + HarmoColumnWidth + 1 > pos + view) ScrollBox1->HorzScrollBar->Position = x;
}

// KeyPreview delivers the key here first. Zeroing it on key down keeps the focused control from
// acting, while the key-up still reaches FormKeyUp.
void TForm406::FormKeyDown(vcl::TObject*, uint16_t& Key, vcl::TShiftState)
{
    // The arrows move the selected column; the buttons and the list must not take them too.
    if (Key == vcl::VK_LEFT || Key == vcl::VK_RIGHT) Key = 0;
}

void TForm406::FormKeyUp(vcl::TObject*, uint16_t& Key, vcl::TShiftState Shift)
{
    switch (Key) {
    case vcl::VK_ESCAPE: Close(); return;
    case vcl::VK_RIGHT:
    case vcl::VK_LEFT:
        // NextColumn steps forward or back within HarmoCount. The picture is redrawn with the new
        // selection, then scrolled only if that column left the view.
        HarmoSelColumn = NextColumn(HarmoSelColumn, Key == vcl::VK_RIGHT, HarmoCount);
        viewhnimage();
        ScrollToSelectedColumn();
        return;
    case 'C':
        // Ctrl+C copies the whole picture bitmap to the clipboard, and a plain C does nothing.
        if (Shift.Contains(vcl::ssCtrl)) vcl::Clipboard()->Assign(Image1->Picture->Bitmap);
        return;
    default: return;
    }
}

}  // namespace TEV64nptKZ406hnchart
