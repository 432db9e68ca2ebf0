/*
 * A map window loads one page's picture and calibration and draws lines on it for the chart points
 * and line kinds switched on in two grids. Pages are addressed by row and column. Buttons 1 and 2
 * move chart::MapPageRow, the radio group picks the column, and both set MapPageNumber to row x
 * MapPagesPerRow + index. MapLineView draws only after ReadMap has set MapPageUsable. Button7
 * reloads the page before drawing each point whose mPbyte flag is 1, so lines from an earlier
 * press never pile up. The constructor sets chart::MFS to 10, and both close paths restore the
 * saved value.
 */
#include "horoscope/tools/windows/form506.h"

#include <cmath>

#include "dialogs/map_page.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/chart_tables.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/paths.h"

namespace TEV64nptKZ506map {

TForm506* Form506 = nullptr;

namespace {

namespace chart = TEV64nptKZ001chartnpt;
namespace d2 = TEV64vmqxcommD2;

constexpr int PictureWidth = 645;   // the map pages' size; a page of another size is drawn as it is
constexpr int PictureHeight = 400;
// Height of the cells in both grids; the cell font is 4 pixels smaller.
constexpr int CellHeight = 20;

// Any pen other than Dash and Dot draws solid.
vcl::TPenStyle StyleOf(TMapPen pen)
{
    switch (pen) {
    case TMapPen::Dash: return vcl::psDash;
    case TMapPen::Dot: return vcl::psDot;
    default: return vcl::psSolid;
    }
}

}  // namespace

// Every pen and brush property is set on each call, so no style or mode left on the canvas by
// earlier drawing carries over.
void line506(vcl::TCanvas* c, double x1, double y1, double x2, double y2, vcl::TColor colour, vcl::TPenStyle style,
             vcl::TPenMode mode)
{
    c->Brush->Style = vcl::bsSolid;
    c->Brush->Color = vcl::clBlack;
    c->Pen->Color = colour;
    c->Pen->Style = style;
    c->Pen->Mode = mode;
    c->MoveTo(static_cast<int>(std::trunc(x1)), static_cast<int>(std::trunc(y1)));
    c->LineTo(static_cast<int>(std::trunc(x2)), static_cast<int>(std::trunc(y2)));
}

// Unlike Form504Write, no absolute value is taken: with MFS 10 and size 1 the height is 10.
void form506Write(vcl::TCanvas* c, double x, double y, double size, const std::string& text, vcl::TColor colour)
{
    c->Font->Name = MapFontName;
    c->Brush->Style = vcl::bsSolid;
    c->Brush->Color = vcl::clBlack;  // an opaque box keeps the label readable over the map
    c->Font->Color = colour;
    c->Font->Height = static_cast<int>(std::trunc(chart::MFS * size));
    c->TextOut(static_cast<int>(std::trunc(x)), static_cast<int>(std::trunc(y)), text);
}

TForm506::TForm506(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Name = "Form506";
    Caption = "Map";
    BorderStyle = vcl::bsDialog;
    Position = vcl::poMainFormCenter;
    Font->Name = MapFontName;
    Font->Height = -12;
    ClientWidth = 800;
    ClientHeight = 484;
    KeyPreview = true;  // Esc wherever the focus is

    // The labels are drawn at a fixed unit; the chart gets its own back when the window closes.
    tenpmfs = chart::MFS;
    // MapLineView passes size 1 to form506Write, so labels come out at height 10 and the frame
    // gets MFS 10.
    chart::MFS = 10;
    // ga22 holds the kind labels painted in DrawGrid2's cells.
    for (int32_t k = 0; k < MapKindCount; ++k) ga22[static_cast<std::size_t>(k)] = MapKindLabel(k);

    Image1 = new vcl::TImage(this);
    Image1->Name = "Image1";
    Image1->Parent = this;
    Image1->SetBounds(0, 0, PictureWidth, PictureHeight);

    auto button = [this](vcl::TButton*& member, const char* name, const char* caption, int x, int y, int w, int h) {
        member = new vcl::TButton(this);
        member->Name = name;
        member->Parent = this;
        member->Caption = caption;
        member->SetBounds(x, y, w, h);
    };
    // side is 650 and sideW is 800 - 650 - 5 = 145, the column of controls to the right of the
    // picture.
    constexpr int side = PictureWidth + 5, sideW = 800 - side - 5;
    button(Button7, "Button7", "表示", side, 4, sideW, 28);
    // Two half-width buttons of 145 / 2 - 2 = 70 pixels, 4 apart.
    button(Button1, "Button1", "↑", side, 38, sideW / 2 - 2, 24);
    button(Button2, "Button2", "↓", side + sideW / 2 + 2, 38, sideW / 2 - 2, 24);
    // (145 - 4) / 3 = 47, so the three preset buttons start at 650, 699 and 748.
    const int third = (sideW - 4) / 3;
    button(Button4, "Button4", "無し", side, 72, third, 24);
    button(Button5, "Button5", "標準", side + third + 2, 72, third, 24);
    button(Button6, "Button6", "全", side + 2 * (third + 2), 72, third, 24);
    button(Button8, "Button8", "無し", side, 104, sideW, 24);
    button(Button9, "Button9", "IC-MC", side, 130, sideW, 24);
    button(Button10, "Button10", "ASC－DSC", side, 156, sideW, 24);
    button(Button11, "Button11", "IC-MC＋ASN-DSN", side, 182, sideW, 24);
    button(Button12, "Button12", "メジャー", side, 208, sideW, 24);
    button(Button13, "Button13", "全座相", side, 234, sideW, 24);
    button(Button3, "Button3", "閉じる", side, 368, sideW, 28);

    StaticText1 = new vcl::TStaticText(this);
    StaticText1->Name = "StaticText1";
    StaticText1->Parent = this;
    StaticText1->WordWrap = true;
    StaticText1->SetBounds(side, 266, sideW, 96);

    Button1->OnClick = [this](vcl::TObject* s) { Button1Click(s); };
    Button2->OnClick = [this](vcl::TObject* s) { Button2Click(s); };
    Button3->OnClick = [this](vcl::TObject* s) { Button3Click(s); };
    Button7->OnClick = [this](vcl::TObject* s) { Button7Click(s); };
    // A preset only changes the flags and repaints its grid; the map gets no lines until 表示 is
    // pressed.
    const auto pointPreset = [this](int32_t preset) {
        MapPointPreset(preset, mPbyte);
        DrawGrid1->Invalidate();
    };
    Button4->OnClick = [pointPreset](vcl::TObject*) { pointPreset(0); };
    Button5->OnClick = [pointPreset](vcl::TObject*) { pointPreset(1); };
    Button6->OnClick = [pointPreset](vcl::TObject*) { pointPreset(2); };
    const auto kindPreset = [this](int32_t preset) {
        MapKindPreset(preset, mAbyte);
        DrawGrid2->Invalidate();
    };
    vcl::TButton* kindButtons[] = {Button8, Button9, Button10, Button11, Button12, Button13};
    // i is captured by value, so Button8..Button13 give kind presets 0..5.
    for (int32_t i = 0; i < 6; ++i) kindButtons[i]->OnClick = [kindPreset, i](vcl::TObject*) { kindPreset(i); };

    DrawGrid1 = new vcl::TPaintBox(this);
    DrawGrid1->Name = "DrawGrid1";
    DrawGrid1->Parent = this;
    // One cell of MapGridCellWidth per chart point, under the picture.
    DrawGrid1->SetBounds(2, PictureHeight + 4, MapPointCount * MapGridCellWidth, CellHeight);
    DrawGrid1->OnPaint = [this](vcl::TObject*) { PaintGrid(DrawGrid1, true); };
    DrawGrid1->OnMouseDown = [this](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int x, int) {
        GridMouseDown(DrawGrid1, true, x);
    };
    DrawGrid2 = new vcl::TPaintBox(this);
    DrawGrid2->Name = "DrawGrid2";
    DrawGrid2->Parent = this;
    // The kind grid starts 16 pixels after the point grid ends.
    DrawGrid2->SetBounds(2 + MapPointCount * MapGridCellWidth + 16, PictureHeight + 4, MapKindCount * MapGridCellWidth,
                         CellHeight);
    DrawGrid2->OnPaint = [this](vcl::TObject*) { PaintGrid(DrawGrid2, false); };
    DrawGrid2->OnMouseDown = [this](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int x, int) {
        GridMouseDown(DrawGrid2, false, x);
    };

    // Ten map names in two rows of five, so that the longer names are not cut.
    RadioGroup1 = new vcl::TRadioGroup(this);
    RadioGroup1->Name = "RadioGroup1";
    RadioGroup1->Parent = this;
    RadioGroup1->SetBounds(0, PictureHeight + 28, 800, 54);
    RadioGroup1->Columns = 5;
    // radioQuiet_ makes RadioGroup1Click ignore any click raised while the items are filled and
    // the first is selected.
    radioQuiet_ = true;
    // Items show bare numbers until MapTitleView writes the row's page names.
    for (int32_t k = 0; k < d2::MapPagesPerRow; ++k) RadioGroup1->Items->Add(std::to_string(k));
    RadioGroup1->ItemIndex = 0;
    radioQuiet_ = false;
    RadioGroup1->OnClick = [this](vcl::TObject* s) { RadioGroup1Click(s); };

    OnKeyUp = [this](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) { FormKeyUp(s, k, sh); };
    // A chart whose positions could not be read has no lines to offer: said as the window shows,
    // not first at 表示.
    OnShow = [this](vcl::TObject*) { (void)chart::ChartPanePositionsRead(1, failureTold_); };
    // Closing by the title bar restores MFS here; Button3 and Esc restore it in CloseWindow. Both
    // write the same saved value.
    OnClose = [this](vcl::TObject*, vcl::TCloseAction&) { chart::MFS = tenpmfs; };
    ActiveControl = Button7;
}

void TForm506::Form506SetCaption()
{
    using chart::LanguageDataStr;
    using chart::LanguageDataStr2;
    // The button texts in the constructor stay until this replaces them from the language texts.
    Caption = LanguageDataStr[320];
    Button1->Caption = LanguageDataStr[321];
    Button2->Caption = LanguageDataStr[322];
    Button3->Caption = LanguageDataStr2[1];
    Button4->Caption = LanguageDataStr[323];
    Button5->Caption = LanguageDataStr[324];
    Button6->Caption = LanguageDataStr[325];
    Button7->Caption = LanguageDataStr[326];
    Button8->Caption = LanguageDataStr[327];
    Button9->Caption = LanguageDataStr[328];
    Button10->Caption = LanguageDataStr[329];
    Button11->Caption = LanguageDataStr[330];
    Button12->Caption = LanguageDataStr[331];
    Button13->Caption = LanguageDataStr[332];
}

void TForm506::MapTitleView()
{
    // Page names are LanguageDataStr2[326 + MapPagesPerRow x row + k]; with 10 pages per row, row
    // 2 item 3 reads entry 349.
    const int32_t row = chart::MapPageRow;
    // An out-of-range row leaves the radio items unchanged.
    if (row < 0 || row >= d2::MapPageRows) return;
    for (int32_t k = 0; k < d2::MapPagesPerRow; ++k)
        RadioGroup1->Items->Strings[k] =
            chart::LanguageDataStr2[static_cast<std::size_t>(326 + d2::MapPagesPerRow * row + k)];
}

int32_t TForm506::ReadMap(int32_t n)
{
    // A page counts only as a whole: a picture without its georeference, or a georeference of
    // another page, would put the lines in the wrong places.
    MapPageUsable = false;
    // After a reload, the picture carries none of the earlier lines, so the list of lines starts
    // empty too.
    lines_ = {};
    const std::string system = chart::BaseSettei.SYSTEMDAT;
    const std::string picture = d2::MapPagePath(system, n, ".BMP");
    bool pictureRead = false;
    // Only EInOutError is caught here; any other exception from the load leaves this method.
    if (rtl::FileExists(picture)) {
        try {
            Image1->Picture->LoadFromFile(picture);
            // A picture that loads with zero width or height counts as unread.
            pictureRead = Image1->Picture->Width() > 0 && Image1->Picture->Height() > 0;
        } catch (const rtl::EInOutError&) {
            pictureRead = false;
        }
    }
    // An unread picture becomes a black 645 x 400 bitmap, so later drawing still has a surface to
    // use.
    if (!pictureRead) {
        vcl::TBitmap* b = Image1->Picture->Bitmap;
        b->SetSize(PictureWidth, PictureHeight);
        b->Canvas->Brush->Style = vcl::bsSolid;
        b->Canvas->Brush->Color = vcl::clBlack;
        b->Canvas->FillRect(vcl::TRect{0, 0, PictureWidth, PictureHeight});
    }
    // A return of 0 means the calibration of this same page n was read.
    const int32_t read = ReadMapCalibration(system, n);
    MapPageUsable = pictureRead && read == 0;
    // The message from LanguageDataStr2[165] stays visible while the page is unusable, and it is
    // cleared once a page reads whole.
    StaticText1->Caption = MapPageUsable ? std::string() : chart::LanguageDataStr2[165];
    Image1->Invalidate();
    // 0 for a usable page and 1 otherwise; Button7 draws only on 0.
    return MapPageUsable ? 0 : 1;
}

void TForm506::MapLineView(int32_t point, int32_t ring)
{
    // failureTold_ is shared with OnShow, so the unread-positions message is given once while the
    // window is open.
    if (!MapPageUsable || !chart::ChartPanePositionsRead(1, failureTold_)) return;
    vcl::Screen->Cursor = vcl::crHourGlass;
    double RA = 0, DC = 0, lon0 = 0, RAMC = 0;
    // Fills the point's right ascension, declination, lon0 and RAMC for the given ring.
    MapPointOfChart(point, ring, RA, DC, lon0, RAMC);
    // The calibration fields are combined with the picture's actual size, so a page of another
    // size is still mapped by its own dimensions.
    const TMapFrame frame{mapPX, mapPY, mapOX, mapOY, Image1->Picture->Width(), Image1->Picture->Height(), chart::MFS};
    TMapLines drawn;
    // mAbyte chooses which line kinds MapLineGeometry produces.
    MapLineGeometry(frame, point, RA, DC, lon0, RAMC, mAbyte, drawn);
    // Drawn into the bitmap itself, so the lines stay until the next ReadMap replaces the picture.
    vcl::TCanvas* c = Image1->Picture->Bitmap->Canvas;
    for (const TMapSegment& s : drawn.Segments)
        line506(c, s.X1, s.Y1, s.X2, s.Y2, static_cast<vcl::TColor>(s.Colour), StyleOf(s.Pen), vcl::pmCopy);
    for (const TMapLabel& l : drawn.Labels) form506Write(c, l.X, l.Y, 1, l.Text, static_cast<vcl::TColor>(l.Colour));
    // lines_ collects every point's segments and labels since the last ReadMap.
    lines_.Segments.insert(lines_.Segments.end(), drawn.Segments.begin(), drawn.Segments.end());
    lines_.Labels.insert(lines_.Labels.end(), drawn.Labels.begin(), drawn.Labels.end());
    vcl::Screen->Cursor = vcl::crDefault;
    Image1->Invalidate();
}

void TForm506::Button1Click(vcl::TObject*)
{
    // The column stays at the radio group's selection, so moving a row keeps the same position
    // within it.
    chart::MapPageRow = d2::MapRowUp(chart::MapPageRow);
    MapTitleView();
    chart::MapPageNumber = chart::MapPageRow * d2::MapPagesPerRow + RadioGroup1->ItemIndex;
    (void)ReadMap(chart::MapPageNumber);
}

void TForm506::Button2Click(vcl::TObject*)
{
    chart::MapPageRow = d2::MapRowDown(chart::MapPageRow);
    MapTitleView();
    chart::MapPageNumber = chart::MapPageRow * d2::MapPagesPerRow + RadioGroup1->ItemIndex;
    (void)ReadMap(chart::MapPageNumber);
}

void TForm506::RadioGroup1Click(vcl::TObject*)
{
    // ItemIndex is -1 when no item is selected, and no page is read then.
    if (radioQuiet_ || RadioGroup1->ItemIndex < 0) return;
    chart::MapPageNumber = chart::MapPageRow * d2::MapPagesPerRow + RadioGroup1->ItemIndex;
    (void)ReadMap(chart::MapPageNumber);
}

void TForm506::Button7Click(vcl::TObject*)
{
    // A page that cannot be read whole says so in StaticText1 and gets no line.
    if (ReadMap(chart::MapPageNumber) != 0) return;
    // Every checked point is drawn on the ring of the current tab's view mode.
    const int32_t ring = chart::Hmode3(chart::ChartV[chart::ChartTabNumber].Vgamen);
    for (int32_t p = 0; p < MapPointCount; ++p)
        if (mPbyte[static_cast<std::size_t>(p)] == 1) MapLineView(p, ring);
}

void TForm506::Button3Click(vcl::TObject*) { CloseWindow(); }

void TForm506::FormKeyUp(vcl::TObject*, uint16_t& Key, vcl::TShiftState)
{
    if (Key == vcl::VK_ESCAPE) CloseWindow();
}

void TForm506::CloseWindow()
{
    // Restored before closing so the chart's drawing gets its own unit back.
    chart::MFS = tenpmfs;
    ModalResult = vcl::mrOk;
}

void TForm506::PaintGrid(vcl::TPaintBox* grid, bool points)
{
    vcl::TCanvas* c = grid->Canvas;
    const int32_t count = points ? MapPointCount : MapKindCount;
    for (int32_t i = 0; i < count; ++i) {
        // Only a flag of 1 counts as on; any other value paints as off.
        const bool on = (points ? mPbyte[static_cast<std::size_t>(i)] : mAbyte[static_cast<std::size_t>(i)]) == 1;
        // The right edge stops one pixel short, leaving a gap: with cells 20 wide, cell 2 spans
        // 40..59.
        const vcl::TRect r{i * MapGridCellWidth, 0, (i + 1) * MapGridCellWidth - 1, CellHeight};
        c->Brush->Style = vcl::bsSolid;
        c->Brush->Color = on ? static_cast<vcl::TColor>(0xFFFF00) : static_cast<vcl::TColor>(0xA4A0A0);
        c->Pen->Style = vcl::psSolid;
        c->Pen->Mode = vcl::pmCopy;
        c->Pen->Color = on ? vcl::clBlack : static_cast<vcl::TColor>(0x808080);
        c->Rectangle(r);
        c->Brush->Style = vcl::bsClear;
        c->Font->Name = MapFontName;
        c->Font->Height = CellHeight - 4;
        c->Font->Color = vcl::clBtnText;
        // Point cells show the point's glyph; kind cells show the label kept in ga22.
        c->TextOut(r.Left + 1, r.Top + 1, points ? MapPointGlyph(i) : ga22[static_cast<std::size_t>(i)]);
    }
}

void TForm506::GridMouseDown(vcl::TPaintBox* grid, bool points, int x)
{
    // The grid is repainted only when MapGridToggle returns a cell index of 0 or more.
    const int32_t cell = points ? MapGridToggle(mPbyte, x) : MapGridToggle(mAbyte, x);
    if (cell >= 0) grid->Invalidate();
}

}  // namespace TEV64nptKZ506map
