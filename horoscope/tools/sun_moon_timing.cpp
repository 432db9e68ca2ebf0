/*
 * Builds the solar and lunar timing tables from a chart tab, and supports the batch export of
 * solar-return pictures. TimingInputOfTab gathers the ring longitudes, cusp rows, house system,
 * transit kind and start day number. TimingBlock then walks each pairing, listed point and house,
 * and asks TimingMoment whether the point lies in that house and where in the period it falls. For
 * export, SeedSolarReturn writes a year's seed into the tab, and TimingPersonStem with
 * TimingExportPath build a file path kept inside the chosen folder.
 */
#include "horoscope/tools/sun_moon_timing.h"
#include "horoscope/chart/drawing_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "core/angles.h"
#include "core/calendar.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/chart_tables.h"
#include "platform/rtl/codepage.h"

namespace TEV64nptKZ510viewsunmoontime {

using TEV64vmqxcommA1::DC180;

// Each entry pairs a house ring with a point ring of the same or a later index, so three rings
// give six columns; this order is the column order TimingBlock fills.
const std::array<TTimingPairing, TimingColumns> TimingPairings{{
    {0, 0, "N_house-N_planet"},
    {0, 1, "N_house-P_planet"},
    {0, 2, "N_house-T_planet"},
    {1, 1, "P_house-P_planet"},
    {1, 2, "P_house-T_planet"},
    {2, 2, "T_house-T_planet"},
}};

// Row 10 gives point 12 and row 21 gives point 23, the last of the 24 longitudes in
// TTimingInput::Lon.
int32_t TimingPointOfRow(int32_t row) noexcept { return row <= 9 ? row : row + 2; }

TTimingHouseRows TimingHouseRows(int32_t system) noexcept
{
    switch (system) {
    case 1: return {12, 24, 2};  // Campanus: 24 divisions
    case 3: return {8, 16, 2};   // Egypt: 16 divisions
    default: return {12, 12, 1};
    }
}

double TimingDirection(int32_t titran) noexcept { return titran >= 5 ? 1.0 : -1.0; }

bool TimingMoment(double lon, double cuspA, double cuspB, double start, double direction, double period,
                  double& moment) noexcept
{
    const double e = DC180(cuspA - lon);
    const double d = DC180(cuspB - lon);
    // With cusps 30 and 60 and the point at 40, e is -10 and d is 20, so the point is inside; e /
    // (d - e) is -1/3, and direction -1 puts the moment a third of a period after start, about
    // 121.7 days for the solar year.
    if (!(e < 0 && d > 0)) return false;
    // d - e is the width of the house, in (0, 360): not wrapped again, so that a house wider
    // than 180 degrees still gives a fraction between 0 and 1.
    moment = start + direction * e / (d - e) * period;
    return true;
}

TTimingBlock TimingBlock(const TTimingInput& in, double period)
{
    // A cell no house accepts keeps Found false, as for a point exactly on a cusp, which fails the
    // strict test.
    TTimingBlock block{};
    const TTimingHouseRows h = TimingHouseRows(in.HouseSystem);
    const double g = TimingDirection(in.Titran);
    for (int32_t c = 0; c < TimingColumns; ++c) {
        const TTimingPairing& pair = TimingPairings[static_cast<std::size_t>(c)];
        const auto& cusps = in.Cusps[static_cast<std::size_t>(pair.HouseRing)];
        const auto& lon = in.Lon[static_cast<std::size_t>(pair.PointRing)];
        for (int32_t i = 0; i < TimingRows; ++i) {
            const double l = lon[static_cast<std::size_t>(TimingPointOfRow(i))];
            TTimingCell& cell = block[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)];
            for (int32_t j = 0; j < h.Houses; ++j) {
                const double a = cusps[static_cast<std::size_t>(j * h.Step)];
                // The modulo closes the ring: for Campanus (Rows 24, Step 2), house 11 runs from
                // row 22 back to row 0.
                const double b = cusps[static_cast<std::size_t>(((j + 1) * h.Step) % h.Rows)];
                double t = 0;
                // There is no break, so when two houses accept the point, the later j overwrites
                // the cell.
                if (TimingMoment(l, a, b, in.Start, g, period, t)) cell = {true, t};
            }
        }
    }
    return block;
}

TTimingInput TimingInputOfTab(int32_t tab)
{
    namespace chart = TEV64nptKZ001chartnpt;
    // NPTPoints and Ghouse are not indexed by tab, so the input holds whatever chart was last
    // computed into them.
    const chart::ChartVal& v = chart::ChartV[tab];
    TTimingInput in;
    for (std::size_t q = 0; q < 3; ++q) {
        for (std::size_t p = 0; p < 24; ++p) in.Lon[q][p] = chart::NPTPoints[p][q][1].LP;
        // The cusp table is stored [row][ring] and is transposed here into [ring][row].
        for (std::size_t r = 0; r < 25; ++r) in.Cusps[q][r] = chart::Ghouse[r][q];
    }
    in.HouseSystem = v.TIHOUSE;
    in.Titran = v.TITRAN;
    // The start is the transit record's date and time as a day number, using the base zone ddu and
    // the EPT calendar flag.
    in.Start = TEV64vmqxcommA1::DYDTtoJuliandays(v.TData.Dymd, v.TData.Dhms, chart::BaseSettei.ddu, chart::EPT);
    return in;
}

std::string TimingDateText(double dayNumber, double zone, int32_t ept)
{
    // The split year-to-second parts and the function's result are ignored; only the packed date
    // and time are printed.
    double y, mo, d, h, mi, s, date, time;
    (void)TEV64vmqxcommA1::JuliandaystoDYDT(dayNumber, zone, ept, y, mo, d, h, mi, s, date, time);
    // Both fields fit with room to spare: a time of 93005 prints as 093005.
    char buf[64];
    // FormatFloat "00000000" and "000000": a negative year keeps its minus sign before the digits
    std::snprintf(buf, sizeof buf, "%08.0f %06.0f", date, time);
    return buf;
}

std::string TimingGlyph(int32_t point) { return TEV64nptKZ001chartnpt::GlyphText(static_cast<char32_t>(0xE000 + point)); }

// trunc keeps the sign, so -5000101 gives -500 rather than -501.
int32_t TimingNatalYear(double packedDate) noexcept { return static_cast<int32_t>(std::trunc(packedDate / 10000)); }

double ReturnSeedDate(double natalDate, int32_t year) noexcept
{
    // The last four digits of the magnitude are the month and day: -5000612 gives 612, and year -3
    // then gives -30612.
    const double monthDay = std::fmod(std::fabs(std::trunc(natalDate)), 10000.0);
    const double packed = std::fabs(static_cast<double>(year)) * 10000.0 + monthDay;
    return year < 0 ? -packed : packed;
}

void SeedSolarReturn(int32_t tab, int32_t year)
{
    namespace chart = TEV64nptKZ001chartnpt;
    chart::ChartVal& v = chart::ChartV[tab];
    v.TData.Dymd = ReturnSeedDate(v.NData1[0].Dymd, year);
    v.TData.Dhms = v.NData1[0].Dhms;
    // The time of day is copied from the natal record unchanged; only the year part of the date
    // moves.
    v.TITRAN = 1;
    v.TabName = chart::LanguageDataStr2[495];
}

namespace {

/// Length of the UTF-8 sequence that starts with byte c (1 for a stray byte).
std::size_t SequenceLength(unsigned char c) noexcept
{
    if (c < 0xC0) return 1;
    if (c < 0xE0) return 2;
    if (c < 0xF0) return 3;
    return 4;
}

}  // namespace

std::string TimingPersonStem(const std::string& name)
{
    std::string out;
    for (std::size_t i = 0; i < name.size();) {
        const auto c = static_cast<unsigned char>(name[i]);
        // min keeps a sequence cut off by the end of the name within bounds; the short piece then
        // faces the code-page test below.
        std::size_t n = std::min(SequenceLength(c), name.size() - i);
        const std::string ch = name.substr(i, n);
        i += n;
        if (c < 0x80) {
            static const std::string forbidden = "\\/:*?\"<>|";
            out += (c < 0x20 || c == 0x7F || forbidden.find(static_cast<char>(c)) != std::string::npos) ? "_" : ch;
            continue;
        }
        // A character the code page cannot write (or a broken sequence) could not name the file
        // where the file names are in the code page.
        out += (c >= 0x80 && c < 0xC0) || rtl::FromAnsi(rtl::ToAnsi(ch)) != ch ? "_" : ch;
    }
    // No run of dots that could climb out of the folder or read as one.
    for (std::size_t p = out.find(".."); p != std::string::npos; p = out.find("..")) out.replace(p, 2, "__");
    // Each dot pass rescans from the start, so "a...b" becomes "a__.b", which holds no further
    // pair.
    return out;
}

bool TimingExportPath(const std::string& folder, const std::string& person, int32_t year, std::string& path)
{
    namespace fs = std::filesystem;
    // The year follows the stem directly: person "A" and year 2001 give "A2001回帰.jpg".
    const std::string name = TimingPersonStem(person) + std::to_string(year) + "回帰.jpg";
    std::string candidate = folder;
    // An empty folder gets no separator, so the candidate is the bare name and its parent compares
    // as ".".
    if (!candidate.empty() && candidate.back() != '/' && candidate.back() != '\\') candidate += '/';
    candidate += name;
    const fs::path p = fs::path(candidate).lexically_normal();
    const fs::path dir = fs::path(folder.empty() ? std::string(".") : folder).lexically_normal();
    auto strip = [](fs::path x) {
        std::string s = x.generic_string();
        while (s.size() > 1 && s.back() == '/') s.pop_back();
        return s;
    };
    // After normalising, the name must still be the last component, and its parent must equal the
    // normalised folder; trailing slashes are stripped so that "out/" and "out" compare equal.
    if (p.filename().string() != name || strip(p.parent_path().empty() ? fs::path(".") : p.parent_path()) != strip(dir))
        return false;
    // The path handed back is the candidate as built, not its normalised form.
    path = candidate;
    return true;
}

}  // namespace TEV64nptKZ510viewsunmoontime
