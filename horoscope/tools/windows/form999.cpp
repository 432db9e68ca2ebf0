/*
 * Draws the hint window for the point the chart's pop-up menu was opened on. PopupPointNumber
 * holds that point as ring * 100 + point. Hint kind 0 draws the aspect hint: aspecthint builds
 * coloured lines from pane 1's tab and the aspect text file, and COLORTXTOUT draws each line in
 * coloured pieces. Other kinds draw plain text lines read from the hint files, and kind 7 also
 * passes the house that houseint finds. hintview runs on every resize. It derives the line height
 * from the client size and the line count, and the global MFS holds that height only while
 * hintview runs.
 */
#include "horoscope/tools/windows/form999.h"

#include <algorithm>
#include <cmath>

#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/chart/drawing_geometry.h"

namespace TEV64nptKZ999help {

namespace {

using namespace TEV64nptKZ001chartnpt;

// The face of the hint texts; the point and aspect glyphs come from the symbol font.
constexpr const char* HintFontName = "ＭＳ ゴシック";
// The window's width before the user zooms it: 39 line heights of the default height.
constexpr int32_t DefaultClientWidth = 560;

// The tab shown in pane 1, whose hit table the pop-up menu was opened on.
const ChartVal& PaneOneTab() { return ChartV[TabOfPane(1)]; }

// For a PopupPointNumber of 205, the point is 5 and the ring is 2.
int32_t ChosenPoint() { return PopupPointNumber % 100; }
int32_t ChosenRing() { return PopupPointNumber / 100; }

std::string HintFile(const char* name)
{
    return HintFilePath(BaseSettei.SYSTEMDAT, name, BaseSettei.LANGUAGES);
}

}  // namespace

TForm999::TForm999(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Name = "Form999";
    Caption = "ヒント";
    BorderStyle = vcl::bsSizeable;
    KeyPreview = true;
    ClientWidth = DefaultClientWidth;
    ClientHeight = 120;

    Image1 = new vcl::TImage(this);
    Image1->Name = "Image1";
    Image1->Parent = this;
    Image1->SetBounds(0, 0, ClientWidth, ClientHeight);

    OnResize = [this](vcl::TObject* s) { FormResize(s); };
    OnKeyUp = [this](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) { FormKeyUp(s, k, sh); };
}

// Collects the chart's current points, aspect settings, orbs and colours, then builds the lines.
// The result is the index of the last line, or -1 when there are no lines.
int32_t TForm999::aspecthint()
{
    const ChartVal& tab = PaneOneTab();
    TAspectHintInput in;
    in.Code = PopupPointNumber;
    in.View = tab.Vgamen;
    in.Persons = ShownPersons(tab);
    in.System = ZahyoMode;
    in.WholeDegrees = DosuHikaku == 1;
    in.SingleAspect = ZasouGentei;
    for (std::size_t k = 0; k < 48; ++k)
        for (std::size_t r = 0; r < 3; ++r) in.Points[k][r] = NPTPoints[k][r][1];
    in.AspectShown = Vbyte2;
    in.Orbs = orb;
    in.Use = at;
    // Kinds -1 to 25 are shifted up by one, so kind -1 lands at index 0 of the 27 colours.
    for (int32_t kind = -1; kind <= 25; ++kind) in.Colours[static_cast<std::size_t>(kind + 1)] = cacolor[kind];

    Lines = TEV64nptKZ999help::aspecthint(in, ReadAspectTexts(HintFile("aspects")));
    // Both arrays are cleared so nothing from an earlier hint remains. Lines beyond the arrays'
    // size are kept only in Lines.
    form999str.fill(std::string());
    form999col.fill(0);
    const std::size_t kept = std::min(Lines.size(), form999str.size());
    for (std::size_t i = 0; i < kept; ++i) {
        form999str[i] = Lines[i].Text;
        form999col[i] = Lines[i].Color;
    }
    return static_cast<int32_t>(Lines.size()) - 1;
}

int32_t TForm999::houseint() const
{
    const int32_t point = ChosenPoint();
    const int32_t ring = ChosenRing();
    // A point outside 0..47 or a ring outside 0..2 gives -1 and reads no tables.
    if (point < 0 || point >= 48 || ring < 0 || ring > 2) return -1;
    const PlanetPointData& p = NPTPoints[static_cast<std::size_t>(point)][static_cast<std::size_t>(ring)][1];
    const double x = HouseCoordinate(p, ZahyoMode);
    const ChartVal& tab = PaneOneTab();
    // The one-ring natal and progressed screens draw the natal cusps.
    const std::size_t column = tab.Vgamen >= 1 && tab.Vgamen <= 3 ? 0 : static_cast<std::size_t>(ring);
    // Points from 24 up take their cusps from row 25 of Ghouse onward.
    const std::size_t firstRow = point >= 24 ? 25 : 0;
    TCuspRows cusps{};
    for (std::size_t i = 0; i < cusps.size(); ++i) cusps[i] = Ghouse[firstRow + i][column];
    return TEV64nptKZ999help::houseint(x, cusps, tab.TIHOUSE);
}

void TForm999::COLORTXTOUT(int32_t i)
{
    // An index outside the lines draws nothing.
    if (i < 0 || i >= static_cast<int32_t>(Lines.size())) return;
    const THintLine& line = Lines[static_cast<std::size_t>(i)];
    const auto pieces = HintLinePieces(line.Text);
    // Each piece is coloured by its position; only the third piece takes the line's own colour.
    const std::array<int32_t, 6> colours = {ChartColor.Plan, ChartColor.Line, line.Color,
                                            ChartColor.Plan, ChartColor.Plan, ChartColor.Line};
    vcl::TCanvas* c = Image1->Canvas;
    const auto y = static_cast<int>(std::trunc(i * lineHeight_));
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        c->Font->Color = colours[p];
        c->TextOut(static_cast<int>(std::trunc(HintPieceX[p] * lineHeight_)), y, pieces[p]);
    }
}

void TForm999::hintview()
{
    // MFS is restored at the end, so the chart's own drawing keeps its unit.
    const double savedUnit = MFS;
    const int32_t w = ClientWidth;
    const int32_t h = ClientHeight;
    // The aspect lines are built first because the line height depends on how many there are.
    const int32_t last = HintKind == 0 ? aspecthint() : -1;
    lineHeight_ = HintLineHeight(HintKind, last, w, h);
    MFS = lineHeight_;

    // When the language text is empty, the caption set by the constructor stays.
    if (!LanguageDataStr[477].empty()) Caption = LanguageDataStr[477];
    Image1->SetBounds(0, 0, w, h);
    Image1->Picture->Bitmap->SetSize(std::max(w, 1), std::max(h, 1));
    vcl::TCanvas* c = Image1->Canvas;
    c->Font->Name = HintFontName;
    c->Font->Color = ChartColor.Line;
    // The font is 95% of the line height with a floor of 1 pixel: 14.4 gives 13.
    c->Font->Height = std::max(1, static_cast<int>(std::trunc(lineHeight_ * 0.95)));
    c->Brush->Color = ChartColor.Back;
    c->Pen->Color = ChartColor.Back;
    c->FillRect(vcl::TRect{0, 0, w, h});
    c->Brush->Style = vcl::bsClear;  // the texts keep the background drawn under them

    TextLines.clear();
    if (HintKind == 0) {
        for (int32_t i = 0; i <= last; ++i) COLORTXTOUT(i);
    } else {
        form999str.fill(std::string());
        // Only kind 7 passes a house; every other kind passes -1.
        TextLines = ReadHintText(BaseSettei.SYSTEMDAT, BaseSettei.LANGUAGES, HintKind, ChosenPoint(),
                                 HintKind == 7 ? houseint() : -1);
        c->Font->Color = ChartColor.Line;
        for (std::size_t i = 0; i < TextLines.size(); ++i)
            c->TextOut(0, static_cast<int>(std::trunc(static_cast<double>(i) * lineHeight_)), TextLines[i]);
    }
    c->Brush->Style = vcl::bsSolid;
    Image1->Invalidate();
    MFS = savedUnit;
}

void TForm999::FormPosition()
{
    // A screen size that is not set (0 or less) falls back to the platform's screen size.
    const int32_t sw = ScreenWidth > 0 ? ScreenWidth : static_cast<int32_t>(vcl::Screen->Width);
    const int32_t sh = ScreenHeight > 0 ? ScreenHeight : static_cast<int32_t>(vcl::Screen->Height);
    const TWindowPlace p = KeepOnScreen(Left, Top, Width, Height, sw, sh);
    SetBounds(p.Left, p.Top, Width, Height);
}

void TForm999::FormResize(vcl::TObject*)
{
    // The picture is fitted to the new client area before it is redrawn.
    Image1->SetBounds(0, 0, ClientWidth, ClientHeight);
    hintview();
}

void TForm999::FormKeyUp(vcl::TObject*, uint16_t& Key, vcl::TShiftState)
{
    if (Key == vcl::VK_ESCAPE) {
        // Esc ends the modal window with a cancel result.
        ModalResult = vcl::mrCancel;
        return;
    }
    if (Key != vcl::VK_PRIOR && Key != vcl::VK_NEXT) return;
    // Page Up enlarges and Page Down shrinks; only the size changes, and the window keeps its
    // position.
    const auto size = ZoomedSize(Width, Height, Key == vcl::VK_PRIOR);
    SetBounds(Left, Top, size[0], size[1]);
}

}  // namespace TEV64nptKZ999help
