/*
 * Computes the classical dignity table of the seven traditional planets. Tables indexed by sign
 * give a longitude's ruler, exaltation, day or night triplicity, term, face, detriment and fall.
 * Each Check function compares a planet with one of these holders, changes a shared TKotenScore
 * and returns the cell text. DignityRow runs the checks in a fixed order, because the peregrine
 * test must see only the five dignity scores before the two debilities are subtracted. KotenLayout
 * then places the grid and texts for the planet rows, the cusps with their degree lords, three
 * extra points and the daily motions.
 */
#include "horoscope/tools/dignities.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "horoscope/chart/drawing_geometry.h"
#include "platform/rtl/numbers.h"

namespace TEV64nptKZ508koten {

int32_t KotenRing = 0;

namespace {

using TEV64vmqxcommA1::DC360;

constexpr int32_t Sun = 0, Moon = 1, Mercury = 2, Venus = 3, Mars = 4, Jupiter = 5, Saturn = 6;
// Marks a table entry with no holder. The exaltation and minor reception checks test for it before
// looking up a holder's longitude, and DegreeLords leaves it out.
constexpr int32_t None = NoPlanet;

// By sign, Aries .. Pisces.
constexpr std::array<int32_t, 12> Rulers = {Mars, Venus, Mercury, Moon, Sun, Mercury,
                                            Venus, Mars, Jupiter, Saturn, Saturn, Jupiter};
// Gemini's exaltation is held by LunarNode. No row planet 0..6 can own it, but the reception test
// looks up that point's own longitude.
constexpr std::array<int32_t, 12> Exaltations = {Sun,    Moon,  LunarNode, Jupiter, None, Mercury,
                                                 Saturn, None, None,      Mars,    None, Venus};
// The triplicity tables repeat every four signs because they follow the element, sign % 4. Fire
// goes to Sun by day and Jupiter by night, and water to Mars in both.
constexpr std::array<int32_t, 12> DayTriplicity = {Sun, Venus, Saturn, Mars, Sun, Venus,
                                                   Saturn, Mars, Sun, Venus, Saturn, Mars};
constexpr std::array<int32_t, 12> NightTriplicity = {Jupiter, Moon, Mercury, Mars, Jupiter, Moon,
                                                     Mercury, Mars, Jupiter, Moon, Mercury, Mars};
constexpr std::array<int32_t, 12> Detriments = {Venus, Mars, Jupiter, Saturn, Saturn, Jupiter,
                                                Mars, Venus, Mercury, Moon, Sun, Mercury};
constexpr std::array<int32_t, 12> Falls = {Saturn, None, None, Mars, None, Venus,
                                           Sun,    Moon, None, Jupiter, None, Mercury};
// Decan d (0..35) belongs to FaceOrder[d mod 7].
constexpr std::array<int32_t, 7> FaceOrder = {Mars, Sun, Venus, Mercury, Moon, Saturn, Jupiter};

// A run of a table: the planet holds the degrees up to and including Last.
struct TTerm {
    int32_t Planet;
    int32_t Last;
};
// Ptolemy's terms by sign, integer degrees within the sign.
constexpr std::array<std::array<TTerm, 5>, 12> Terms = {{
    {{{Jupiter, 5}, {Venus, 13}, {Mercury, 20}, {Mars, 25}, {Saturn, 29}}},
    {{{Venus, 7}, {Mercury, 14}, {Jupiter, 21}, {Saturn, 25}, {Mars, 29}}},
    {{{Mercury, 6}, {Jupiter, 13}, {Venus, 20}, {Saturn, 24}, {Mars, 29}}},
    {{{Mars, 5}, {Jupiter, 12}, {Mercury, 19}, {Venus, 26}, {Saturn, 29}}},
    {{{Saturn, 5}, {Mercury, 12}, {Venus, 18}, {Jupiter, 24}, {Mars, 29}}},
    {{{Mercury, 6}, {Venus, 12}, {Jupiter, 17}, {Saturn, 23}, {Mars, 29}}},
    {{{Saturn, 5}, {Venus, 10}, {Jupiter, 18}, {Mercury, 23}, {Mars, 29}}},
    {{{Mars, 5}, {Jupiter, 13}, {Venus, 20}, {Mercury, 26}, {Saturn, 29}}},
    {{{Jupiter, 7}, {Venus, 13}, {Mercury, 18}, {Saturn, 24}, {Mars, 29}}},
    {{{Venus, 5}, {Mercury, 11}, {Jupiter, 18}, {Mars, 24}, {Saturn, 29}}},
    {{{Saturn, 5}, {Mercury, 11}, {Venus, 19}, {Jupiter, 24}, {Mars, 29}}},
    {{{Venus, 7}, {Jupiter, 13}, {Mercury, 19}, {Mars, 25}, {Saturn, 29}}},
}};

// A run of a degree-lord table: up to three planets over the absolute degrees up to Last.
struct TLordRun {
    int32_t Last;
    std::array<int32_t, 3> Planets;
};
// Runs are in rising order of Last, and each covers the degrees after the previous run. For
// example, day degree 22 falls in the run ending at 25, which gives Sun and Mars.
constexpr std::array<TLordRun, 26> DayLords = {{
    {20, {Sun, None, None}},         {25, {Sun, Mars, None}},       {29, {Sun, None, None}},
    {59, {Venus, None, None}},       {80, {Mercury, None, None}},   {84, {Mercury, Saturn, None}},
    {89, {Mercury, None, None}},     {95, {Moon, Mars, None}},      {102, {Jupiter, None, None}},
    {119, {Moon, None, None}},       {149, {Sun, None, None}},      {179, {Mercury, None, None}},
    {185, {Saturn, None, None}},     {189, {Venus, Saturn, None}},  {209, {Saturn, None, None}},
    {239, {Mars, None, None}},       {269, {Jupiter, None, None}},  {275, {Venus, Saturn, None}},
    {279, {Saturn, None, None}},     {288, {Mars, Saturn, None}},   {294, {Mars, None, None}},
    {329, {Saturn, None, None}},     {337, {Venus, None, None}},    {349, {Jupiter, None, None}},
    {355, {Mars, None, None}},       {359, {Jupiter, None, None}},
}};
// The run ending at 199 is the only one in either table with three holders.
constexpr std::array<TLordRun, 30> NightLords = {{
    {9, {Mars, None, None}},           {19, {Sun, Mars, None}},         {29, {Mars, None, None}},
    {37, {Venus, Moon, None}},         {59, {Moon, None, None}},        {89, {Mercury, None, None}},
    {95, {Moon, Mars, None}},          {102, {Jupiter, None, None}},    {119, {Moon, None, None}},
    {138, {Sun, None, None}},          {139, {Jupiter, None, None}},    {144, {Sun, Jupiter, None}},
    {149, {Sun, None, None}},          {179, {Mercury, None, None}},    {185, {Saturn, None, None}},
    {190, {Venus, None, None}},        {198, {Venus, Saturn, None}},    {199, {Mercury, Venus, Saturn}},
    {203, {Mercury, Venus, None}},     {209, {Venus, None, None}},      {239, {Mars, None, None}},
    {269, {Jupiter, None, None}},      {279, {Saturn, None, None}},     {288, {Mars, Saturn, None}},
    {294, {Mars, None, None}},         {329, {Saturn, None, None}},     {337, {Venus, None, None}},
    {349, {Jupiter, None, None}},      {356, {Mars, None, None}},       {359, {Jupiter, None, None}},
}};

// Checked at compile time: Last rises strictly and ends at 359. Every degree 0..359 therefore
// falls in exactly one run, and the search in DegreeLords always finds one.
template <std::size_t N>
constexpr bool CoversTheCircle(const std::array<TLordRun, N>& runs)
{
    int32_t last = -1;
    for (const TLordRun& r : runs) {
        if (r.Last <= last) return false;
        last = r.Last;
    }
    return last == 359;
}
static_assert(CoversTheCircle(DayLords) && CoversTheCircle(NightLords));

// Longitudes come from the chart tables in [0, 360); anything else is brought there first.
double Norm(double lon) noexcept { return DC360(lon); }
std::size_t SignOf(double lon) noexcept
{
    // The clamp keeps the index within the 12 table rows whatever value Norm returns.
    return static_cast<std::size_t>(std::clamp(static_cast<int32_t>(Norm(lon) / 30.0), 0, 11));
}
// Truncates to the whole absolute degree, so 29.9 gives 29.
int32_t DegreeOf(double lon) noexcept { return std::clamp(static_cast<int32_t>(Norm(lon)), 0, 359); }

int32_t Tr(double x) noexcept { return static_cast<int32_t>(rtl::Trunc(x)); }

// Pads a single character to two: 5 gives "05". A negative value such as -5 already has two
// characters and is left as it is.
std::string TwoDigits(int32_t v)
{
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}

// The longitude of a dignity holder (a planet number 0..23).
double LonOf(const TKotenLongitudes& lon, int32_t planet) noexcept
{
    // Clamping keeps any holder number inside the 24-entry array.
    return lon[static_cast<std::size_t>(std::clamp(planet, 0, 23))];
}

// Own wraps the holder in angle brackets; Marked puts a blank before the glyph and the mark after
// it.
std::string Own(int32_t x) { return "<" + PlanetGlyph(x) + ">"; }
std::string Marked(int32_t x, const char* mark) { return " " + PlanetGlyph(x) + mark; }

}  // namespace

// Planet numbers map to consecutive codes from 0xE000, and every negative number shares the single
// code 0x3000.
std::string PlanetGlyph(int32_t planet)
{
    if (planet < 0) return TEV64nptKZ001chartnpt::GlyphText(0x3000);
    return TEV64nptKZ001chartnpt::GlyphText(0xE000 + static_cast<char32_t>(planet));
}

// Example: Sun 100 with Ascendant 250 gives DC360(-150) = 210, which is 180 or more, so it is a
// day chart.
bool IsDayChart(double sun, double ascendant) noexcept { return DC360(sun - ascendant) >= 180.0; }

int32_t ruler(double lon) noexcept { return Rulers[SignOf(lon)]; }
int32_t exalt(double lon) noexcept { return Exaltations[SignOf(lon)]; }
int32_t triplicity(double lon, double sun, double ascendant) noexcept
{
    return IsDayChart(sun, ascendant) ? DayTriplicity[SignOf(lon)] : NightTriplicity[SignOf(lon)];
}
// Example: 45.5 is sign 1, degree 15. Venus holds up to 7 and Mercury up to 14, so Jupiter (up to
// 21) holds it. Every sign's last run ends at 29, so the loop returns before the last line.
int32_t terms(double lon) noexcept
{
    const std::size_t sign = SignOf(lon);
    const int32_t degree = DegreeOf(lon) - 30 * static_cast<int32_t>(sign);
    for (const TTerm& t : Terms[sign])
        if (degree <= t.Last) return t.Planet;
    return Terms[sign].back().Planet;
}
// Counts decans from 0 degrees of Aries through the whole circle. For example, 100 is decan 10,
// and 10 % 7 = 3 gives Mercury; 359 is decan 35, which gives Mars.
int32_t face(double lon) noexcept
{
    const int32_t decan = std::clamp(static_cast<int32_t>(Norm(lon) / 10.0), 0, 35);
    return FaceOrder[static_cast<std::size_t>(decan % 7)];
}
int32_t detriment(double lon) noexcept { return Detriments[SignOf(lon)]; }
int32_t fall(double lon) noexcept { return Falls[SignOf(lon)]; }

// Returns the holders of the first run whose Last is at least the degree, without None entries.
// The compile-time check means the empty fallback is not reached for any degree in 0..359.
std::vector<int32_t> DegreeLords(int32_t degree, bool day)
{
    degree = std::clamp(degree, 0, 359);
    auto pick = [degree](const auto& runs) {
        for (const TLordRun& r : runs)
            if (degree <= r.Last) {
                std::vector<int32_t> out;
                for (int32_t p : r.Planets)
                    if (p != None) out.push_back(p);
                return out;
            }
        return std::vector<int32_t>{};
    };
    return day ? pick(DayLords) : pick(NightLords);
}

// Pads to two glyphs with the no-holder glyph so that cells line up. The three-holder run at night
// degree 199 gives three glyphs.
std::string DegreeLordText(int32_t degree, bool day)
{
    const std::vector<int32_t> lords = DegreeLords(degree, day);
    std::string text;
    for (int32_t p : lords) text += PlanetGlyph(p);
    for (std::size_t n = lords.size(); n < 2; ++n) text += PlanetGlyph(None);
    return text;
}

// This sets the score instead of adding to it, so it must run first in a row. Example: Sun in
// Aries (ruler Mars) with Mars in Leo has Leo's ruler equal to the Sun. That is a mutual
// reception: Mars is marked M and the score is 5.
std::string Checkruler(int32_t a, const TKotenLongitudes& lon, TKotenScore& s)
{
    const int32_t x = ruler(LonOf(lon, a));
    if (a == x) {
        s.Score = 5;
        return Own(x);
    }
    if (a == ruler(LonOf(lon, x))) {
        s.Score = 5;
        return Marked(x, "M");
    }
    s.Score = 0;
    return Marked(x, " ");
}

// Exaltation adds 4 both for the planet's own sign and for a mutual reception, marked M.
std::string Checkexalt(int32_t a, const TKotenLongitudes& lon, TKotenScore& s)
{
    const int32_t x = exalt(LonOf(lon, a));
    if (a == x) {
        s.Score += 4;
        return Own(x);
    }
    if (x != None && a == exalt(LonOf(lon, x))) {
        s.Score += 4;
        return Marked(x, "M");
    }
    return Marked(x, " ");
}

namespace {

// The triplicity, terms and face columns: own dignity scores, reception is only marked.
template <typename F>
std::string CheckMinor(int32_t a, const TKotenLongitudes& lon, TKotenScore& s, int32_t points, F dignity)
{
    // Minor dignities score only for the planet's own dignity. A reception is marked with a
    // lower-case m and adds nothing.
    const int32_t x = dignity(LonOf(lon, a));
    if (a == x) {
        s.Score += points;
        return Own(x);
    }
    if (x != None && a == dignity(LonOf(lon, x))) return Marked(x, "m");
    return Marked(x, " ");
}

std::string CheckDebility(int32_t a, const TKotenLongitudes& lon, TKotenScore& s, int32_t points,
                          int32_t (*dignity)(double) noexcept)
{
    // Debilities subtract only when the planet holds them itself; there is no reception test.
    const int32_t x = dignity(LonOf(lon, a));
    if (a == x) {
        s.Score -= points;
        return Own(x);
    }
    return Marked(x, " ");
}

}  // namespace

std::string Checktriplicity(int32_t a, const TKotenLongitudes& lon, TKotenScore& s)
{
    // Day or night is decided on every call from the Sun (point 0) and the Ascendant (point 10).
    const double sun = lon[0];
    const double asc = lon[10];
    return CheckMinor(a, lon, s, 3, [sun, asc](double l) { return triplicity(l, sun, asc); });
}

std::string Checkterms(int32_t a, const TKotenLongitudes& lon, TKotenScore& s)
{
    return CheckMinor(a, lon, s, 2, [](double l) { return terms(l); });
}

std::string Checkface(int32_t a, const TKotenLongitudes& lon, TKotenScore& s)
{
    return CheckMinor(a, lon, s, 1, [](double l) { return face(l); });
}

void CheckPeregrine(TKotenScore& s)
{
    // The suffix is cleared first, so reusing a score does not keep an old "p". A total of 0 after
    // the five dignity checks becomes -5 with "p".
    s.Suffix.clear();
    if (s.Score == 0) {
        s.Score = -5;
        s.Suffix = "p";
    }
}

std::string Checkdetriment(int32_t a, const TKotenLongitudes& lon, TKotenScore& s)
{
    return CheckDebility(a, lon, s, 5, &detriment);
}

std::string Checkfall(int32_t a, const TKotenLongitudes& lon, TKotenScore& s)
{
    return CheckDebility(a, lon, s, 4, &fall);
}

std::string ScoreText(const TKotenScore& s)
{
    // A blank stands before a non-negative score so it lines up with the minus sign: 8 gives " 8",
    // and -5 with suffix "p" gives "-5p".
    return (s.Score < 0 ? "" : " ") + std::to_string(s.Score) + s.Suffix;
}

// Example: Sun at 130 (10 Leo) is its own ruler (5) and has no exaltation holder. By day it also
// holds the triplicity (+3), making 8; by night it stays at 5. Its term (Mercury) and face
// (Jupiter) are held by others and add nothing, and Leo's detriment (Saturn) and empty fall
// subtract nothing.
TDignityRow DignityRow(int32_t a, const TKotenLongitudes& lon)
{
    TDignityRow r;
    r.Cells[0] = Checkruler(a, lon, r.Score);
    r.Cells[1] = Checkexalt(a, lon, r.Score);
    r.Cells[2] = Checktriplicity(a, lon, r.Score);
    r.Cells[3] = Checkterms(a, lon, r.Score);
    r.Cells[4] = Checkface(a, lon, r.Score);
    CheckPeregrine(r.Score);
    r.Cells[5] = Checkdetriment(a, lon, r.Score);
    r.Cells[6] = Checkfall(a, lon, r.Score);
    return r;
}

int32_t KotenUnit(int32_t width, int32_t height) noexcept
{
    // Integer division: 700 x 420 gives min(25, 20) = 20. Negative sizes give 0.
    return std::max(std::min(width / 28, height / 21), 0);
}

std::string MotionText(double motion)
{
    const double v = std::fabs(motion);
    double d = 0, m = 0, s = 0;
    // The sign is kept apart, and only the magnitude is split into degrees, minutes and seconds.
    // Parts 1, 30, 0 of a negative motion give "-001ﾟ30'00\"".
    TEV64vmqxcommA1::DEGREED(v, d, m, s);
    std::string deg = std::to_string(Tr(d));
    while (deg.size() < 3) deg = "0" + deg;
    return std::string(motion < 0 ? "-" : " ") + deg + "ﾟ" + TwoDigits(Tr(m)) + "'" + TwoDigits(Tr(s)) + "\"";
}

TKotenTable KotenLayout(const TKotenInput& in, int32_t mfs)
{
    TKotenTable t;
    const double u = mfs;
    // text takes positions in pixels but the font size in units, while line takes all four ends in
    // units. Callers of text therefore multiply positions by u themselves.
    auto text = [&](double x, double y, double size, TKotenColour c, std::string s) {
        t.Texts.push_back({Tr(x), Tr(y), Tr(u * size), c, std::move(s)});
    };
    auto line = [&](double x1, double y1, double x2, double y2) {
        t.Lines.push_back({Tr(x1 * u), Tr(y1 * u), Tr(x2 * u), Tr(y2 * u)});
    };

    // Grid.
    line(0, 0, 28, 0);
    // Horizontal rules at every unit from 2 to 14 run across the whole width. The rule at 1 is
    // left out, so the header takes two units.
    for (int32_t y = 2; y <= 14; ++y) line(0, y, 28, y);
    line(0, 0, 0, 9);
    // The column lines fall at 4.5, 7.5, ..., 25.5 units and span the planet table, units 0..9.
    for (int32_t j = 0; j <= 7; ++j) line(4.5 + 3 * j, 0, 4.5 + 3 * j, 9);
    line(28, 0, 28, 9);
    // The house area has five vertical lines, at 0, 7, 14, 21 and 28 units, dividing four columns.
    for (int32_t x = 0; x <= 28; x += 7) line(x, 10, x, 14);

    // Headings.
    constexpr std::array<std::array<double, 3>, 9> heads = {{{0.3, 0.4, 0.7},
                                                              {5, 0.3, 0.7},
                                                              {8, 0.3, 0.7},
                                                              {10.7, 0.4, 0.5},
                                                              {14.2, 0.3, 0.7},
                                                              {17, 0.3, 0.7},
                                                              {19.9, 0.4, 0.5},
                                                              {23.5, 0.3, 0.7},
                                                              {26.2, 0.3, 0.7}}};
    // The room of a heading at x (in units): up to the first column line to its right.
    auto limitToColumn = [&](double x) {
        // Edits the last text pushed, so it must follow the text it limits. Example: a heading at
        // 10.7 with u = 20 is limited by the line at 13.5, so its width is 270 - 214 - 1 = 55. The
        // loop runs from the right, so the nearest line wins.
        double right = 28;
        for (int32_t j = 7; j >= 0; --j)
            if (4.5 + 3 * j > x) right = 4.5 + 3 * j;
        t.Texts.back().MaxWidth = std::max(Tr(right * u) - Tr(x * u) - 1, 1);
    };
    for (std::size_t i = 0; i < heads.size(); ++i) {
        text(heads[i][0] * u, heads[i][1] * u, heads[i][2], TKotenColour::Plan, in.Headings[i]);
        limitToColumn(heads[i][0]);
    }
    // Decided once here and reused for the degree lords in the house cells.
    t.Day = IsDayChart(in.Lon[0], in.Lon[10]);
    if (t.Day) {
        text(12 * u, 1.2 * u, 0.7, TKotenColour::Plan, in.DayText);
        limitToColumn(12);
    } else {
        text(11.5 * u, 1.2 * u, 0.7, TKotenColour::Plan, in.NightText);
        limitToColumn(11.5);
    }

    // Planet rows.
    for (int32_t a = 0; a <= 6; ++a) {
        // Planet rows start under the two-unit header, one pixel down.
        const double y = (a + 2) * u + 1;
        const double lon = DC360(in.Lon[static_cast<std::size_t>(a)]);
        const std::string sign = TEV64nptKZ001chartnpt::SignGlyph[SignOf(lon)];
        text(0.1 * u, y, 0.9, TKotenColour::Plan, PlanetGlyph(a));
        // Notation 0 shows the sign and then degrees as "00.00". Any other notation shows degree,
        // sign and minute. For example, 45.75 gives "15", the sign, then "45".
        if (in.Notation == 0) {
            text(1.1 * u, y, 0.9, TKotenColour::Sign, sign);
            text(2.1 * u, y, 0.9, TKotenColour::Val, rtl::FormatFloat("00.00", TEV64vmqxcommA1::DC30(lon, 0)));
        } else {
            const double inSign = lon - 30.0 * static_cast<double>(SignOf(lon));
            const int32_t deg = Tr(inSign);
            // Keeps the minutes at 59 at most.
            const int32_t min = std::min(Tr((inSign - deg) * 60.0), 59);
            text(1.1 * u, y, 0.9, TKotenColour::Val, TwoDigits(deg));
            text(2.1 * u, y, 0.9, TKotenColour::Sign, sign);
            text(3.1 * u, y, 0.9, TKotenColour::Val, TwoDigits(min));
        }
        TDignityRow& row = t.Rows[static_cast<std::size_t>(a)];
        row = DignityRow(a, in.Lon);
        for (std::size_t c = 0; c < row.Cells.size(); ++c)
            text((5 + 3 * static_cast<double>(c)) * u, y, 0.9, TKotenColour::Line, row.Cells[c]);
        text(26 * u, y, 0.9, TKotenColour::Val, ScoreText(row.Score));
    }

    // Houses and degree lords.
    text(1 * u, 9.1 * u, 0.85, TKotenColour::Plan, in.HouseHeading);
    // Takes x, y and markX in pixels. The degree in the sign is clamped to 0..29, and the lords
    // are looked up by absolute degree.
    auto cell = [&](double x, double y, double lon, int32_t markX, std::string mark) {
        lon = DC360(lon);
        text(markX, y + 1, 0.9, TKotenColour::Line, std::move(mark));
        text(x + 2 * u, y + 1, 0.8, TKotenColour::Sign, TEV64nptKZ001chartnpt::SignGlyph[SignOf(lon)]);
        text(x + 2.9 * u, y + 1, 0.8, TKotenColour::Val,
             TwoDigits(std::clamp(DegreeOf(lon) - 30 * static_cast<int32_t>(SignOf(lon)), 0, 29)));
        text(x + 4 * u, y + 1, 0.8, TKotenColour::Plan, DegreeLordText(DegreeOf(lon), t.Day));
    };
    for (int32_t k = 0; k < 12; ++k) {
        // Cusps fill columns of three from the top: cusp index 4 (the fifth house) lies in column
        // 1 at about 7.1 units, in row 11.
        const int32_t x = Tr(((k / 3) * 7 + 0.1) * u);
        const int32_t y = Tr((k % 3 + 10) * u);
        // House numbers below 10 get a leading blank so that " 1" and "12" line up.
        const std::string number = (k + 1 < 10 ? " " : "") + std::to_string(k + 1) + in.HouseSuffix;
        cell(x, y, in.Cusps[static_cast<std::size_t>(k)], x + 1, number);
    }
    // The lot of Fortune, the node and the opposite node: the glyph a little further in, the
    // sign, degree and lords in the columns of the house cells above.
    const std::array<std::pair<char32_t, double>, 3> points = {{{0xE00E, in.Lon[14]},
                                                                {0xE00F, in.Lon[15]},
                                                                {0xE01E, in.Lon[15] + 180.0}}};
    // These go in row 13, under the three cusp rows. Their mark stands half a unit further right
    // than the house numbers.
    for (int32_t i = 0; i < 3; ++i) {
        const int32_t markX = Tr(Tr((7 * i + 0.6) * u) + 1);
        const int32_t x = Tr((7 * i + 0.1) * u);
        const auto& [glyph, lon] = points[static_cast<std::size_t>(i)];
        cell(x, Tr(13 * u), lon, markX, TEV64nptKZ001chartnpt::GlyphText(glyph));
    }

    // Daily motions.
    text(0, 14.5 * u, 0.9, TKotenColour::Line, in.MotionHeading);
    // The 24 motions run in rows of four columns, each 7 units wide, from 15.5 units down. Index 5
    // lands in column 1 at 16.5 units.
    for (int32_t k = 0; k < 24; ++k) {
        const double x = (k % 4) * 7 * u;
        const double y = (k / 4 + 15.5) * u;
        text(x, y, 0.9, TKotenColour::Line, PlanetGlyph(k) + MotionText(in.Motion[static_cast<std::size_t>(k)]));
    }
    return t;
}

}  // namespace TEV64nptKZ508koten
