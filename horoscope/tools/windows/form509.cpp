/*
 * Shows a rise-and-set table in a string grid that fills the window. Every resize, including the
 * size change of each zoom key, goes through FormResize to RiseTime. RiseTime reads Etnatal,
 * NData1[0].Dlon and Dlat of the current chart tab and the base settings, fits column widths, row
 * height and font to the window, computes the rows and writes four cells per row. A read failure
 * in any row is told through ChartMessage once per window.
 */
#include "horoscope/tools/windows/form509.h"

#include "horoscope/chart/chart_tables.h"
#include "platform/rtl/numbers.h"

namespace TEV64nptKZ509risetime {

TForm509* Form509 = nullptr;

namespace {

namespace chart = TEV64nptKZ001chartnpt;

int32_t TruncInt(double x) noexcept { return static_cast<int32_t>(rtl::Trunc(x)); }

// Windows never narrow below this with Page Down, pixels.
constexpr int32_t NarrowestWindow = 300;

}  // namespace

TForm509::TForm509(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Name = "Form509";
    Caption = "出没時刻";
    Position = vcl::poMainFormCenter;
    Font->Name = GridFontName;
    ClientWidth = 300;
    ClientHeight = 420;

    StringGrid1 = new vcl::TStringGrid(this);
    StringGrid1->Name = "StringGrid1";
    StringGrid1->Parent = this;
    StringGrid1->Align = vcl::alClient;
    StringGrid1->ColCount = GridCols;
    StringGrid1->RowCount = GridRows;
    StringGrid1->FixedCols = 0;
    StringGrid1->FixedRows = 0;
    StringGrid1->Col = 0;
    StringGrid1->Row = 0;
    StringGrid1->Font->Name = GridFontName;
    // The table is read, not edited: no focus frame on a cell.
    StringGrid1->Options = vcl::goFixedVertLine | vcl::goFixedHorzLine | vcl::goVertLine | vcl::goHorzLine;

    OnKeyUp = [this](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) { FormKeyUp(s, k, sh); };
    // KeyPreview is not set, so while the grid has the focus its own handler passes Esc and the
    // zoom keys on.
    StringGrid1->OnKeyUp = [this](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) { FormKeyUp(s, k, sh); };
    OnResize = [this](vcl::TObject* s) { FormResize(s); };
}

void TForm509::FormResize(vcl::TObject*)
{
    // Reads the chart globals anew at each resize, so every resize recomputes the whole table.
    const chart::ChartVal& tab = chart::ChartV[chart::ChartTabNumber];
    RiseTime(chart::Etnatal, tab.NData1[0].Dlon, tab.NData1[0].Dlat, chart::SyunbuntenTime, chart::sisa,
             chart::nodemode, chart::BaseSettei, chart::ChartColor);
}

void TForm509::FormKeyUp(vcl::TObject*, uint16_t& Key, vcl::TShiftState)
{
    switch (Key) {
    case vcl::VK_ESCAPE: ModalResult = vcl::mrOk; return;
    case vcl::VK_PRIOR:
        // Setting Width and Height raises OnResize, which recomputes: a 300 wide window grows to
        // 424.
        Width = TruncInt(Width * 1.4142);
        Height = TruncInt(Height * 1.4142);
        return;
    case vcl::VK_NEXT:
        // Page Down from 400 gives 282, after which it does nothing.
        if (Width > NarrowestWindow) {
            Width = TruncInt(Width * 0.7071);
            Height = TruncInt(Height * 0.7071);
        }
        return;
    default: return;
    }
}

void RiseTime(int64_t ET, double lon, double lat, int64_t epoch, uint8_t sisa, uint8_t nodemode,
              const TEV64vmqxcommA1::UvmqxBaseSettei& settei, const TEV64nptKZ001chartnpt::UChartColor&)
{
    TForm509* f = Form509;
    // Nothing happens until Form509 is set, so the window must exist before RiseTime is called.
    if (f == nullptr) return;
    f->Caption = chart::LanguageDataStr[360];
    vcl::TStringGrid* g = f->StringGrid1;
    // Column widths, row height and font height come from the grid's width and the client height,
    // so that every row fits.
    const TRiseGridSize size = RiseGridSize(g->Width, f->ClientHeight);
    for (int32_t c = 0; c < GridCols; ++c) g->ColWidths[c] = size.ColWidths[static_cast<std::size_t>(c)];
    g->DefaultRowHeight = size.RowHeight;
    g->Font->Height = size.FontHeight;
    // Every row fits the new height: show the table from its first cell.
    g->LeftCol = 0;
    g->TopRow = 0;

    TRiseSetup setup;
    setup.Lon = lon;
    setup.Lat = lat;
    setup.Epoch = epoch;
    setup.Ephemeris = settei.EPHEMERIS;
    setup.Bunten = settei.BUNTEN;
    setup.NodeMode = nodemode;
    setup.Sisa = sisa;
    setup.Zone = settei.ddu;
    f->rows_ = RiseRows(ET, setup);
    // Counts computations, one for each call that gets this far.
    ++f->computeCount_;

    bool failed = false;
    for (std::size_t r = 0; r < f->rows_.size(); ++r) {
        const TRiseCells cells = RiseCellTexts(f->rows_[r], settei.ddu);
        const int32_t row = static_cast<int32_t>(r);
        g->Cells[0][row] = cells.Glyph;
        g->Cells[1][row] = cells.Position;
        g->Cells[2][row] = cells.Date;
        g->Cells[3][row] = cells.Time;
        // Any row that could not read its ephemeris makes the call report.
        failed = failed || f->rows_[r].State == TRiseState::ReadFailed;
    }
    if (failed && !f->failureShown_) {
        // failureShown_ is never cleared here, so the failure is told once for the window's life,
        // however often it redraws.
        f->failureShown_ = true;
        // A chart moment outside the ephemeris file names the file's dates, a damaged or missing
        // file says so.
        if (chart::ChartMessage != nullptr) chart::ChartMessage(chart::ChartEphemerisFailureText(settei.EPHEMERIS, ET, settei.ddu));
    }
}

}  // namespace TEV64nptKZ509risetime
