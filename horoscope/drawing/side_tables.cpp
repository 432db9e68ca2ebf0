/*
 * Writes the data lines and side columns beside the wheel. SideTable lays its parts at whole steps
 * b = size × MFS below y: the header at 0, then latitude, longitude and place name at 1..3, point
 * rows at 4..27, elongation and lunar day at 28 and 29, house cusps from 30, and the 13-moon line
 * at 42.5. kind gives person = kind % 2 and ring = kind / 2, and kind 4 reads the transit record.
 * The four SideDataView functions only choose the row form and which optional parts appear.
 */
#include "horoscope/drawing/side_tables.h"

#include <algorithm>
#include <cmath>

#include "core/timescale.h"
#include "horoscope/chart/chart_events.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/chart/table_texts.h"
#include "horoscope/drawing/chart_canvas.h"
#include "horoscope/drawing/point_rows.h"

namespace TEV64nptKZ001chartnpt {

namespace {

int32_t Tr(double v)
{
    return static_cast<int32_t>(std::trunc(v));
}

void PlaceLine(double x, double y, const TDataLine& t, double size, int32_t pane)
{
    // A line that LatitudeLine or LongitudeLine marks as not written leaves its row empty.
    if (!t.Written) return;
    if (t.Small)
        formWrite(x, y + 0.1 * size * MFS, 0.9 * size, t.Text, ChartColor.Val, pane);
    else
        formWrite(x, y, size, t.Text, ChartColor.Val, pane);
}

// The 13-moon text of a date of the tab drawn (dream() reads the current tab's dates, which are
// another tab's in panes 2..4).
std::string DreamText(int32_t tab, int32_t kind)
{
    // Only kinds 0, 1 and 4 have a date; any other kind gets 23 blanks.
    if (kind != 0 && kind != 1 && kind != 4) return std::string(23, ' ');
    const ChartVal& c = ChartV[tab];
    const NatalDataRecord& r = kind == 0 ? c.NData1[0] : kind == 1 ? c.NData2[0] : c.TData;
    // The record's date and time go to ephemeris time and back, so that DreamIndices gets the
    // year, month and day split apart.
    const int64_t et = TEV64vmqxcommA1::DYDTtoEphmerisTime(r.Dymd, r.Dhms, BaseSettei.ddu, EPT);
    double y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0, pd = 0, pt = 0;
    TEV64vmqxcommA1::EphmerisTimeToYYMMDDHHMSSCDYDT(et, BaseSettei.ddu, EPT, y, mo, d, h, mi, sec, pd, pt);
    int32_t tone = 0, seal = 0, colour = 0;
    DreamIndices(y, mo, d, tone, seal, colour);
    return LanguageDataStr2[static_cast<std::size_t>(460 + colour)] + LanguageDataStr2[static_cast<std::size_t>(427 + tone)] +
           LanguageDataStr2[static_cast<std::size_t>(440 + seal)];
}

enum class TRows { None, Single, Table, List };

// One side table; rows picks the point-row form, houses and dream the optional parts.
void SideTable(double x, double y, double size, int32_t kind, int32_t tab, int32_t pane, TRows rows, bool houses,
               bool dreamLine)
{
    const double b = size * MFS;
    const int header = 192 + kind;
    // The header is written whenever 192 + kind is in 0..500, even for a kind outside 0..4, which
    // then stops on the next line.
    if (header >= 0 && header <= 500) formWrite(x, y, size, LanguageDataStr[header], ChartColor.Line, pane);
    if (kind < 0 || kind > 4) return;
    const ChartVal& v = ChartV[tab];
    // For example, kind 3 gives person 1 on ring 1, and kind 4 gives person 0 on ring 2 with the
    // transit record.
    const int person = kind % 2;
    const int ring = kind / 2;
    const NatalDataRecord& rec = kind == 4 ? v.TData : (person == 0 ? v.NData1[0] : v.NData2[0]);
    // The data lines use a fixed size of 0.6; the size argument only sets the row spacing b.
    Pnat1(x, y + b, "", rec.Dlat, 0.6, pane);
    Pnat2(x, y + 2 * b, "", rec.Dlon, 0.6, pane);
    formWrite(x, y + 3 * b, 0.6, rec.Dnat, ChartColor.Line, pane);
    if (rows != TRows::None) {
        for (int r = 0; r <= 23; ++r) {
            // The second person's points are rows 24..47, so each person has 24 rows.
            const int point = r + 24 * person;
            const int32_t rx = Tr(x);
            const int32_t ry = Tr(y + (4 + r) * b);
            if (rows == TRows::Single)
                H841(point, ZahyoMode, ring, rx, ry, 0.6, pane);
            else
                H842(point, ZahyoMode, ring, rx, ry, 0.6, pane, rows == TRows::Table ? 1 : 0);
        }
        // Sun and moon are the first two points of the person, 0 and 1 or 24 and 25, on the same
        // ring as the rows.
        const auto& sunPt = NPTPoints[static_cast<std::size_t>(24 * person)][static_cast<std::size_t>(ring)][pane];
        const auto& moonPt = NPTPoints[static_cast<std::size_t>(1 + 24 * person)][static_cast<std::size_t>(ring)][pane];
        const double sun = Zahyodata(sunPt, ZahyoMode);
        const double moon = Zahyodata(moonPt, ZahyoMode);
        formWrite(x, y + 28 * b, 0.6, ElongationText(moon, sun), ChartColor.Line, pane);
        formWrite(x, y + 29 * b, 0.6, LunarDayText(moon, sun), ChartColor.Line, pane);
    }
    if (houses) {
        // HouseDegre reads cusp rows 0..11 and HouseDegre2 reads rows 25..36, matching the person.
        if (person == 0)
            HouseDegre(ring, x, y + 30 * b, 0.6, pane);
        else
            HouseDegre2(ring, x, y + 30 * b, 0.6, pane);
    }
    // Both the caller's flag and DreamSpellView must be 1 for the line to appear.
    if (dreamLine && DreamSpellView == 1) {
        const std::string t = DreamText(tab, kind);
        // size by the length in characters; an empty text keeps the upper bound
        std::size_t chars = 0;
        // Counts UTF-8 lead bytes only (bytes not of the form 10xxxxxx), so a character of several
        // bytes counts once.
        for (unsigned char c : t) chars += (c & 0xC0) != 0x80;
        // For example, 8 characters give 3.2 / 8 = 0.4, while 4 characters give 0.8, which is
        // capped at 0.7.
        const double s = chars == 0 ? 0.7 : std::min(3.2 / static_cast<double>(chars), 0.7);
        formWrite(x, y + 42.5 * b, s, t, ChartColor.Line, pane);
    }
}

}  // namespace

void PYYMMDD(double x, double y, double size, const std::string& label, double date, double time, int32_t pane)
{
    formWrite(x, y, size, DateLineText(label, date, time), ChartColor.Line, pane);
}

void Pnat1(double x, double y, const std::string& label, double latitude, double size, int32_t pane)
{
    PlaceLine(x, y, LatitudeLine(label, latitude), size, pane);
}

void Pnat2(double x, double y, const std::string& label, double longitude, double size, int32_t pane)
{
    PlaceLine(x, y, LongitudeLine(label, longitude), size, pane);
}

void SideDataView(double x, double y, double size, int32_t kind, int32_t tab, int32_t pane, int32_t narrow)
{
    // narrow 1 gives single rows through H841; any other value gives positions-only rows.
    SideTable(x, y, size, kind, tab, pane, narrow == 1 ? TRows::Single : TRows::Table, true, true);
}

void SideDataViewP(double x, double y, double size, int32_t kind, int32_t tab, int32_t pane)
{
    SideTable(x, y, size, kind, tab, pane, TRows::Table, false, true);
}

void SideDataViewH(double x, double y, double size, int32_t kind, int32_t tab, int32_t pane)
{
    // This form draws the header, place lines and house cusps only.
    SideTable(x, y, size, kind, tab, pane, TRows::None, true, false);
}

void SideDataView0(double x, double y, double size, int32_t kind, int32_t tab, int32_t pane)
{
    SideTable(x, y, size, kind, tab, pane, TRows::List, true, true);
}

}  // namespace TEV64nptKZ001chartnpt
