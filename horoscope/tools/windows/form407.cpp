/*
 * Fills the divided-harmonic vibration window from ring 0 of the chart state. horonptaddharmodev
 * reads each point's longitude and mark, hands them to Vibration, and copies the result into a
 * grid of counts and a bar picture. The result is kept in counted_, which Counted exposes, so the
 * grid, the bars and any later reader all see one computation. Captions come from the language
 * tables, with built-in fallbacks. The constructor lays out the grid, the picture and the close
 * button by fixed pixel sizes.
 */
#include "horoscope/tools/windows/form407.h"
#include "horoscope/chart/drawing_geometry.h"

#include <string>

#include "core/angles.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/chart_tables.h"
#include "platform/rtl/numbers.h"

namespace TEV64nptKZ407dhchart {

TForm407* Form407 = nullptr;

namespace {

namespace chart = TEV64nptKZ001chartnpt;

constexpr int CellWidth = 26;
constexpr int CellHeight = 13;
// 26 columns of 26 pixels, one pixel of grid line per column, and 4 for the border: 676 + 26 + 4 =
// 706.
constexpr int GridWidth = CellWidth * 26 + 26 + 4;
// 31 rows of 13 pixels plus a line each, and the border: 14 × 31 + 4 = 438.
constexpr int GridHeight = (CellHeight + 1) * 31 + 4;

// An empty language string falls back to the built-in text, so a missing translation still leaves
// a caption.
std::string Text(const chart::LanguageDataString& texts, int32_t n, const char* fallback)
{
    const std::string& s = texts[static_cast<std::size_t>(n)];
    return s.empty() ? fallback : s;
}

// Point m is shown as the glyph at code point 0xE000 + m, so point 3 gives 0xE003.
std::string PointGlyph(int32_t point) { return TEV64nptKZ001chartnpt::GlyphText(static_cast<char32_t>(0xE000 + point)); }

}  // namespace

TForm407::TForm407(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Name = "Form407";
    Caption = "分割調波振動表";
    BorderStyle = vcl::bsSingle;
    Position = vcl::poMainFormCenter;
    Font->Name = "ＭＳ ゴシック";
    Font->Height = -12;
    // With KeyPreview the form's OnKeyUp gets Esc even while the grid has the focus.
    KeyPreview = true;
    ClientWidth = 4 + GridWidth + 6 + ChartWidth + 4;
    ClientHeight = 4 + ChartHeight + 4 + 30;

    StringGrid1 = new vcl::TStringGrid(this);
    StringGrid1->Name = "StringGrid1";
    StringGrid1->Parent = this;
    StringGrid1->ColCount = 26;
    StringGrid1->RowCount = 31;
    StringGrid1->FixedCols = 1;
    StringGrid1->FixedRows = 1;
    StringGrid1->DefaultColWidth = CellWidth;
    StringGrid1->DefaultRowHeight = CellHeight;
    StringGrid1->SetBounds(4, 4, GridWidth, GridHeight);

    Image1 = new vcl::TImage(this);
    Image1->Name = "Image1";
    Image1->Parent = this;
    Image1->SetBounds(4 + GridWidth + 6, 4, ChartWidth, ChartHeight);

    Button1 = new vcl::TButton(this);
    Button1->Name = "Button1";
    Button1->Parent = this;
    Button1->Caption = "閉じる";
    Button1->SetBounds(ClientWidth - 4 - 90, ClientHeight - 30, 90, 26);

    Button1->OnClick = [this](vcl::TObject* s) { Button1Click(s); };
    OnKeyUp = [this](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) { FormKeyUp(s, k, sh); };
}

void TForm407::horonptaddharmodev()
{
    Caption = Text(chart::LanguageDataStr, 261, "分割調波振動表");
    Button1->Caption = Text(chart::LanguageDataStr2, 1, "閉じる");
    // Header row: column m+1 is point m. Header column: row a+1 is degree a, from 0 to 29.
    for (int32_t m = 0; m < PointCount; ++m) StringGrid1->Cells[m + 1][0] = PointGlyph(m);
    for (int32_t a = 0; a < 30; ++a) StringGrid1->Cells[0][a + 1] = std::to_string(a);

    std::array<double, PointCount> lon{};
    std::array<bool, PointCount> marked{};
    for (std::size_t m = 0; m < PointCount; ++m) {
        lon[m] = TEV64vmqxcommA1::DC360(chart::NPTPoints[m][0][1].LP);
        // Only ring 0 is read, and a nonzero Vbyte marks the point.
        marked[m] = chart::Vbyte[m][0] != 0;
    }
    counted_ = Vibration(lon, marked);
    for (std::size_t m = 0; m < PointCount; ++m) {
        for (std::size_t a = 0; a < 30; ++a) {
            const int32_t n = counted_.Count[m][a];
            // A count of zero leaves the cell blank, so only filled degrees show a number.
            StringGrid1->Cells[static_cast<int>(m) + 1][static_cast<int>(a) + 1] = n == 0 ? "" : std::to_string(n);
        }
    }
    // Column 25 lies after the point columns and is blanked on every row, header included.
    for (int a = 0; a <= 30; ++a) StringGrid1->Cells[25][a] = "";

    vcl::TBitmap* bitmap = Image1->Picture->Bitmap;
    bitmap->SetSize(ChartWidth, ChartHeight);
    vcl::TCanvas* c = Image1->Canvas;
    c->Pen->Mode = vcl::pmCopy;
    c->Pen->Style = vcl::psSolid;
    c->Pen->Color = vcl::clBlack;
    c->Brush->Style = vcl::bsSolid;
    c->Brush->Color = vcl::clWhite;
    c->Rectangle(0, 0, ChartWidth, ChartHeight);
    c->Font->Name = "ＭＳ ゴシック";
    c->Font->Height = 12;
    c->Font->Color = vcl::clBlack;
    c->Brush->Style = vcl::bsClear;
    // The heading with the average is always written; the average line and the bars only when the
    // result says there are bars.
    c->TextOut(5, 1, Text(chart::LanguageDataStr, 262, "平均 ") + rtl::FloatToStr(counted_.Average));
    if (counted_.Bars) {
        c->MoveTo(counted_.AverageX, 14);
        c->LineTo(counted_.AverageX, ChartHeight - 1);
        c->Brush->Style = vcl::bsSolid;
        c->Brush->Color = vcl::clRed;
        for (std::size_t a = 0; a < 30; ++a) {
            // Bar a starts 17 pixels down and steps by 14, and is 12 high: bar 0 spans 17 to 29,
            // bar 29 spans 423 to 435.
            const int top = 14 * static_cast<int>(a) + 17;
            // A right edge at or left of x = 5 would give an empty or reversed rectangle, so that
            // bar is skipped.
            if (counted_.BarRight[a] > 5) c->FillRect(vcl::TRect{5, top, counted_.BarRight[a], top + 12});
        }
    }
    Image1->Invalidate();
}

void TForm407::Button1Click(vcl::TObject*) { Close(); }

void TForm407::FormKeyUp(vcl::TObject*, uint16_t& Key, vcl::TShiftState)
{
    if (Key == vcl::VK_ESCAPE) Close();
}

}  // namespace TEV64nptKZ407dhchart
