/*
 * Draws the text around a chart pane. ChartCaptionsWrite records the tab in ChartPaneTab for panes
 * 1 to 4. For the list view (Vgamen 8) it writes the data lines and then ListView. For every other
 * view it writes the wheel captions, the data lines and the side tables. At takes positions in MFS
 * units and Px takes pixels; both draw in ChartColor.Line. Local dates come from LocalOf, which
 * converts an ephemeris time at BaseSettei.ddu.
 */
#include "horoscope/drawing/captions.h"

#include <cmath>
#include <string>

#include "core/timescale.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/chart/drawing_geometry.h"
#include "horoscope/chart/table_texts.h"
#include "horoscope/drawing/chart_canvas.h"
#include "horoscope/drawing/side_tables.h"
#include "platform/rtl/numbers.h"

namespace TEV64nptKZ001chartnpt {

namespace {

using rtl::FloatToStr;
using rtl::FormatFloat;

int32_t Tr(double v)
{
    // Truncates toward zero so that x positions fall on whole pixels.
    return static_cast<int32_t>(std::trunc(v));
}

// Text at (a, b) in units of MFS from the surface's top-left corner.
void At(double a, double b, double size, const std::string& text, int32_t pane)
{
    formWrite(a * MFS, b * MFS, size, text, ChartColor.Line, pane);
}

void Px(double x, double y, double size, const std::string& text, int32_t pane)
{
    formWrite(x, y, size, text, ChartColor.Line, pane);
}

// Year and month as numbers, plus the packed date and time values that PYYMMDD and FormatFloat
// print.
struct TLocal {
    double Year = 0, Month = 0, Date = 0, Time = 0;
};

TLocal LocalOf(int64_t et)
{
    TLocal t;
    double d, h, mi, s;
    // Day, hour, minute and second are discarded; only the packed Date and Time are kept.
    TEV64vmqxcommA1::EphmerisTimeToYYMMDDHHMSSCDYDT(et, BaseSettei.ddu, EPT, t.Year, t.Month, d, h, mi, s, t.Date, t.Time);
    return t;
}

std::string NodeCaption()
{
    // nodemode % 3 keeps the Tinode index in 0..2.
    return GlyphText(0xE00F) + GlyphText(0xE010) + "=" + Tinode[nodemode % 3];
}

std::string EpochText()
{
    const TLocal e = LocalOf(SyunbuntenTime);
    // The day is always shown as 1.
    return FloatToStr(e.Year) + "/" + FloatToStr(e.Month) + "/1";
}

std::string HarmonicNote(const ChartVal& v)
{
    return LanguageDataStr2[401] + FloatToStr(v.HMN) + "   ";
}

std::string HarmonicKind(const ChartVal& v)
{
    // HMNT 1 picks text 403, HMNT 2 picks 404, and any other value picks 402.
    return LanguageDataStr2[v.HMNT == 1 ? 403 : v.HMNT == 2 ? 404 : 402];
}

// Data line of one person (second: "N2", NData2, one line lower).
void PersonLine(const ChartVal& v, bool second, double x0, int32_t pane, const TChartDisplayNames& names)
{
    const NatalDataRecord& r = second ? v.NData2[0] : v.NData1[0];
    const int gousei = second ? v.Gousei2 : v.Gousei;
    const int type = second ? v.Gouseitype2 : v.Gouseitype;
    const double y = second ? 0.8 * MFS : 0;
    // A non-composite gets a labelled date line with its name 8 MFS to the right. The second
    // person shows its record name, not a display name.
    if (gousei == 0) {
        PYYMMDD(x0, y, 0.8, second ? "N2" : "N1", r.Dymd, r.Dhms, pane);
        Px(x0 + 8 * MFS, y, 0.8, second ? r.Dnam : names.Natal, pane);
        return;
    }
    const double row = second ? 1.0 : 0;
    // Composite type 0 shows only text 175. Other types show the composite moment from Etnatal or
    // Etnatal2, followed by text 176.
    if (type == 0) {
        At(1.0, row, 1.0, LanguageDataStr[175], pane);
        return;
    }
    const TLocal m = LocalOf(second ? Etnatal2 : Etnatal);
    At(1.0, row, 1.0,
       "N" + FormatFloat(" 00000000;-00000000", m.Date) + " " + FormatFloat("000000", m.Time) + " " + LanguageDataStr[176],
       pane);
}

void DataLines(const ChartVal& v, int32_t pane, const TChartDisplayNames& names)
{
    const bool list = v.Vgamen == 8;
    // The list view starts data lines at 22 MFS and the wheel views at 24 MFS.
    const double x0 = Tr((list ? 22 : 24) * MFS);
    // View 4 has no first-person line, and view 2 has no transit line.
    if (v.Vgamen != 4) PersonLine(v, false, x0, pane, names);
    if (ShownPersons(v) != 1 && (v.Vgamen != 4 || list)) PersonLine(v, true, x0, pane, names);
    if (v.Vgamen != 2) {
        const bool converse = v.TITRAN > 4;
        // When TITRAN is above 4, the shown moment is mirrored about the natal time. With natal
        // 100 and transit 130 it shows 70. The real transit moment is then added as the "R" line.
        const TLocal t = LocalOf(converse ? 2 * Etnatal - Ettrans : Ettrans);
        PYYMMDD(x0, 1.6 * MFS, 0.8, "T ", t.Date, t.Time, pane);
        Px(x0 + 8 * MFS, 1.6 * MFS, 0.8, names.Transit, pane);
        if (converse) {
            const TLocal r = LocalOf(Ettrans);
            PYYMMDD(1.0 * MFS, 1.6 * MFS, 0.8, "R", r.Date, r.Time, pane);
        }
    }
}

void WheelCaptions(const ChartVal& v, int32_t pane)
{
    At(0.2, 27.2, 0.8, "LT=" + BaseSettei.DTIMENAME, pane);
    // BUNTEN 4 shows an epoch line. Otherwise two texts are chosen: 396 for 0 or 2, else 397; and
    // 399 below 2, else 398. For example, BUNTEN 3 gives 397 and 398.
    if (BaseSettei.BUNTEN == 4) {
        At(0.2, 28, 0.7, LanguageDataStr2[400] + EpochText(), pane);
    } else {
        Px(0, Tr(25.6 * MFS), 0.7, LanguageDataStr2[(BaseSettei.BUNTEN == 0 || BaseSettei.BUNTEN == 2) ? 396 : 397], pane);
        Px(0, Tr(26.4 * MFS), 0.7, LanguageDataStr2[BaseSettei.BUNTEN < 2 ? 399 : 398], pane);
    }
    if (v.Vgamen < 8) {
        if (v.dhp != 24) At(0.5, 3.0, 0.8, PointGlyph[v.dhp] + LanguageDataStr2[405], pane);
        if (v.HMN > 1) {
            // When a dhp line is shown, the harmonic lines move down one row.
            const double y = v.dhp != 24 ? 4.0 : 3.0;
            At(0.5, y, 0.8, HarmonicNote(v), pane);
            At(0.5, y + 1, 0.8, HarmonicKind(v), pane);
        }
    }
    const int vg = v.Vgamen;
    // Progression harmonics are shown in views 1, 2, 3 and 5; transit harmonics also in view 6.
    // Neither is shown for a composite.
    if ((vg == 1 || vg == 2 || vg == 3 || vg == 5) && v.hnp > 1 && v.Gousei < 1)
        At(26.0, 24.6, 0.8, LanguageDataStr2[407] + "HN=" + FloatToStr(v.hnp), pane);
    if ((vg == 1 || vg == 2 || vg == 3 || vg == 5 || vg == 6) && v.hnt > 1 && v.Gousei < 1)
        At(26.0, 25.6, 0.8, LanguageDataStr2[408] + "HN=" + FloatToStr(v.hnt), pane);
}

void WheelTables(const ChartVal& v, int32_t tab, int32_t pane)
{
    // Views 0 and 1 also list the house system, progression, transit kind and node mode at the
    // bottom right.
    if (v.Vgamen == 0 || v.Vgamen == 1) {
        At(24.0, 25.4, 0.6, THOUSE[v.TIHOUSE % 12], pane);
        At(23.0, 26.1, 0.6, LanguageDataStr2[407] + "=" + TPROG[v.TIPROG % 10], pane);
        At(23.0, 26.8, 0.6, LanguageDataStr2[408] + "=" + TTRAN[v.TITRAN % 10], pane);
        At(23.0, 27.5, 0.6, NodeCaption(), pane);
        if (v.hnp > 1 && v.Gousei < 1) At(22.0, 24.7, 0.6, LanguageDataStr2[407] + "HN=" + FloatToStr(v.hnp), pane);
        if (v.hnt > 1 && v.Gousei < 1) At(22.0, 25.4, 0.6, LanguageDataStr2[408] + "HN=" + FloatToStr(v.hnt), pane);
    }
    const double y = 2.4 * MFS;
    // Every side table sits at 2.4 MFS; SideTableLayout picks each table's column, drawing form
    // and kind.
    for (const TSideTableSlot& s : SideTableLayout(v.Vgamen, ShownPersons(v), DATAoutview)) {
        const double x = Tr(MFS * s.X);
        switch (s.Form) {
        case TSideTableForm::Full: SideDataView(x, y, 0.6, s.Kind, tab, pane, s.Narrow ? 1 : 0); break;
        case TSideTableForm::Houses: SideDataViewH(x, y, 0.6, s.Kind, tab, pane); break;
        case TSideTableForm::Points: SideDataViewP(x, y, 0.6, s.Kind, tab, pane); break;
        }
    }
}

void ListView(const ChartVal& v, int32_t tab, int32_t pane)
{
    Px(0, 0, 0.7, "LT=" + BaseSettei.DTIMENAME, pane);
    const double y1 = Tr(0.8 * MFS);
    if (BaseSettei.BUNTEN == 4) {
        Px(0, y1, 0.6, LanguageDataStr2[400], pane);
        Px(0, y1 + 0.8 * MFS, 0.6, EpochText(), pane);
    } else {
        Px(0, y1, 0.7, LanguageDataStr2[(BaseSettei.BUNTEN == 0 || BaseSettei.BUNTEN == 2) ? 396 : 397], pane);
        Px(0.8 * MFS, y1, 0.7, LanguageDataStr2[BaseSettei.BUNTEN < 2 ? 399 : 398], pane);
    }
    const double x6 = Tr(6 * MFS);
    Px(x6, 0, 0.6, LanguageDataStr2[407] + "=" + TPROG[v.TIPROG % 10], pane);
    Px(x6, 0.8 * MFS, 0.6, LanguageDataStr2[408] + "=" + TTRAN[v.TITRAN % 10], pane);
    Px(x6, 1.6 * MFS, 0.6, THOUSE[v.TIHOUSE % 12], pane);
    Px(Tr(12 * MFS), 0, 0.6, NodeCaption(), pane);
    const double x18 = Tr(18 * MFS);
    if (v.dhp != 24) Px(x18, 0, 0.6, PointGlyph[v.dhp] + LanguageDataStr2[405], pane);
    if (v.HMN > 1) {
        const double y = v.dhp != 24 ? 0.8 * MFS : 0;
        Px(x18, y, 0.6, HarmonicNote(v), pane);
        Px(x18, y + 0.8 * MFS, 0.6, HarmonicKind(v), pane);
    }
    // The tables start a little below the transit line, whose kanji title stands taller than its
    // font height.
    const double d = DATAoutview;
    const double top = 2.6 * MFS;
    // Kinds 0, 2 and 4 at 2 + 14j + 1.5jd MFS; for example d = 1 and j = 2 give 33 MFS.
    for (int j = 0; j <= 2; ++j) SideDataView0(Tr(MFS * (2 + 14 * j + 1.5 * j * d)), top, 0.6, 2 * j, tab, pane);
    if (ShownPersons(v) == 1 && v.NData2[0].Dymd == 0) return;  // no second person: no columns for it
    // Kinds 1 and 3 sit between those columns; for example d = 1 and j = 1 give 25.2 MFS.
    for (int j = 0; j <= 1; ++j)
        SideDataView0(Tr(MFS * (9 + 14 * j + (1.5 * j + 0.7) * d)), top, 0.6, 2 * j + 1, tab, pane);
}

}  // namespace

void ChartCaptionsWrite(int32_t tab, int32_t pane)
{
    // Shows the natal and transit records' own names.
    ChartCaptionsWrite(tab, pane, {ChartV[tab].NData1[0].Dnam, ChartV[tab].TData.Dnam});
}

void ChartCaptionsWrite(int32_t tab, int32_t pane, const TChartDisplayNames& names)
{
    // Panes outside 1..4 are drawn but not recorded in ChartPaneTab.
    if (pane >= 1 && pane <= 4) ChartPaneTab[pane] = tab;
    const ChartVal& v = ChartV[tab];
    if (v.Vgamen != 8) WheelCaptions(v, pane);
    DataLines(v, pane, names);
    if (v.Vgamen == 8)
        ListView(v, tab, pane);
    else
        WheelTables(v, tab, pane);
}

}  // namespace TEV64nptKZ001chartnpt
