/*
 * Draws the hint window into Image1. hintview sizes a line from the client area and the mode,
 * clears to the background, then draws either the colour-split aspect lines of mode 0 (through
 * aspecthint and COLORTXTOUT) or the text lines read for modes 1..8. The resize handler and the
 * page-key zoom both end in hintview, so every size change redraws.
 */
#include "horoscope_small/windows/form999.h"

#include <algorithm>
#include <cmath>

#include "horoscope_small/chart_calc.h"
#include "horoscope_small/chart_state.h"
#include "horoscope_small/wheel_geometry.h"

namespace TEV64horon999help {

using namespace TEV64nptKZ999help;

namespace {

constexpr const char* HintFontName = "ＭＳ ゴシック";

std::string HintFile(const char* name)
{
    // The hint file's path comes from the system folder, a base name and the language setting.
    return HintFilePath(TEV64horon001::BaseSettei.SYSTEMDAT, name, TEV64horon001::BaseSettei.LANGUAGES);
}

}  // namespace

TForm999::TForm999(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Name = "Form999";
    Caption = "ヒント";
    BorderStyle = vcl::bsSizeable;
    KeyPreview = true;
    Font->Name = HintFontName;
    ClientWidth = 447;
    ClientHeight = 261;

    Image1 = new vcl::TImage(this);
    Image1->Name = "Image1";
    Image1->Parent = this;
    Image1->SetBounds(0, 0, ClientWidth, ClientHeight);

    OnResize = [this](vcl::TObject* s) { FormResize(s); };
    OnKeyUp = [this](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) { FormKeyUp(s, k, sh); };
}

int32_t TForm999::aspecthint()
{
    // Reads the aspects file again on each call, so each mode-0 redraw rereads it; an empty list
    // returns -1.
    Lines = SmallAspectHint(ChartHintInput(HintCode), ReadAspectTexts(HintFile("aspects")));
    return static_cast<int32_t>(Lines.size()) - 1;
}

int32_t TForm999::houseint() const
{
    namespace h = TEV64horon001;
    const int32_t point = HintCode % 100;
    // The sign is checked as well as the point, because a negative code gives a negative
    // remainder; code 7 gives point 7.
    if (HintCode < 0 || point >= 24 || !h::ChartPointsValid) return -1;
    const auto& p = h::ChartPoints[static_cast<std::size_t>(point)];
    return TEV64nptKZ999help::houseint(HouseCoordinate(p, h::CoordMode), h::HouseCusps, h::THO);
}

void TForm999::COLORTXTOUT(int32_t i)
{
    if (i < 0 || i >= static_cast<int32_t>(Lines.size())) return;
    const TSmallHintLine& line = Lines[static_cast<std::size_t>(i)];
    const auto pieces = SmallHintPieces(line.Text);
    const auto& cc = TEV64horon001::ChartColor;
    // The glyphs are drawn in the planet colour, the aspect in the line's own colour and the text
    // in the line colour.
    const std::array<int32_t, 4> colours = {cc.Plan, line.Color, cc.Plan, cc.Line};
    vcl::TCanvas* c = Image1->Canvas;
    const auto y = static_cast<int>(std::trunc(i * lineHeight_));
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        c->Font->Color = colours[p];
        // Piece starts are in line heights: with a line height of 20, the second glyph starts at
        // 3.5 x 20 = 70.
        c->TextOut(static_cast<int>(std::trunc(SmallHintPieceX[p] * lineHeight_)), y, pieces[p]);
    }
}

void TForm999::hintview()
{
    namespace h = TEV64horon001;
    const double savedUnit = h::MFS;
    const int32_t w = std::max(static_cast<int>(ClientWidth), 1);
    const int32_t ht = std::max(static_cast<int>(ClientHeight), 1);
    // Only mode 0 builds the aspect list; the other modes pass -1.
    const int32_t last = HintMode == 0 ? aspecthint() : -1;
    lineHeight_ = SmallHintLineHeight(HintMode, last, w, ht);
    // MFS holds the line height while drawing and gets its old value back at the end, so no early
    // return may be put between.
    h::MFS = lineHeight_;

    Caption = "ヒント";
    Image1->SetBounds(0, 0, w, ht);
    Image1->Picture->Bitmap->SetSize(w, ht);
    vcl::TCanvas* c = Image1->Canvas;
    c->Font->Name = HintFontName;
    c->Font->Color = h::ChartColor.Line;
    c->Font->Height = std::max(1, static_cast<int>(std::trunc(lineHeight_ * 0.9)));
    c->Brush->Color = h::ChartColor.Back;
    c->Pen->Color = h::ChartColor.Back;
    c->FillRect(vcl::TRect{0, 0, w, ht});
    // A clear brush lets the text leave the filled background around it; the brush is set back to
    // solid at the end.
    c->Brush->Style = vcl::bsClear;

    TextLines.clear();
    if (HintMode == 0) {
        for (int32_t i = 0; i <= last; ++i) COLORTXTOUT(i);
    } else {
        TextLines = ReadHintText(h::BaseSettei.SYSTEMDAT, h::BaseSettei.LANGUAGES, HintMode, HintCode % 100,
                                 HintMode == 7 ? houseint() : -1);
        c->Font->Color = h::ChartColor.Line;
        for (std::size_t i = 0; i < TextLines.size(); ++i)
            c->TextOut(0, static_cast<int>(std::trunc(static_cast<double>(i) * lineHeight_)), TextLines[i]);
    }
    c->Brush->Style = vcl::bsSolid;
    Image1->Invalidate();
    h::MFS = savedUnit;
}

void TForm999::FormResize(vcl::TObject*)
{
    Image1->SetBounds(0, 0, ClientWidth, ClientHeight);
    hintview();
}

void TForm999::FormKeyUp(vcl::TObject*, uint16_t& Key, vcl::TShiftState)
{
    if (Key == vcl::VK_ESCAPE) {
        Close();
        return;
    }
    if (Key != vcl::VK_PRIOR && Key != vcl::VK_NEXT) return;
    const auto size = ZoomedSize(Width, Height, Key == vcl::VK_PRIOR);
    // Page Up enlarges; the resize handler then redraws.
    SetBounds(Left, Top, size[0], size[1]);
}

}  // namespace TEV64horon999help
