/*
 * Computes the score tab's numbers from chart points' longitudes. ZakyouScore first places each of
 * points 0..15 in a house with ZakyouHouseOf, then runs OneScore twice, once for house 2 with
 * Taurus and Venus and once for house 8 with Scorpio and Pluto, summing fixed-weight tests into S2
 * and S8. ZakyouRate fills an 11 by 11 whole-sign distance matrix of A's against B's points and
 * scores three lines from fixed test tables, capping each at 100. ZakyouPairs checks a fixed table
 * of point pairs with AspectClass, and ZakyouNumber pads a score for display.
 */
#include "compatibility/aisyou_score.h"

#include <cmath>
#include <string>

#include "compatibility/aisyou_keisan.h"
#include "core/angles.h"

namespace TEV64aisyou1 {

using TEV64vmqxcommA1::DC180;
using TEV64vmqxcommA1::PlanetPoints;

namespace {

constexpr int32_t Venus = 3, Mars = 4, Jupiter = 5, Pluto = 9, Fortune = 14, Node = 15;
constexpr int32_t Taurus = 1, Scorpio = 7;

// Sign index by truncated division, e.g. 45 degrees gives 1; the result is 0..11 for longitudes 0
// up to 360.
int32_t SignOf(double lon) noexcept { return static_cast<int32_t>(std::trunc(lon / 30.0)); }
// Wraps any integer into 0..11, e.g. -1 gives 11 and 13 gives 1.
int32_t Mod12(int32_t a) noexcept { return ((a % 12) + 12) % 12; }
double Distance(double a, double b) noexcept { return std::fabs(DC180(a - b)); }

bool Opposition(double d) noexcept { return d >= 172; }
bool Trine(double d) noexcept { return d >= 112 && d <= 128; }
bool Sextile(double d) noexcept { return d >= 54 && d <= 66; }
bool Conjunction(double d) noexcept { return d <= 8; }
// The four bands do not overlap, so each count is 0 or 1.
int32_t FourBands(double d) noexcept { return Opposition(d) + Trine(d) + Sextile(d) + Conjunction(d); }
int32_t ThreeBands(double d) noexcept { return Trine(d) + Sextile(d) + Conjunction(d); }

// One of the two scores: the house (2 or 8), its sign (Taurus or Scorpio), the planet of step 7
// (Venus or Pluto) and the cusp entry of the house.
int32_t OneScore(const PlanetPoints& p, const std::array<double, 25>& cusps, const std::array<int32_t, 16>& h,
                 int32_t house, int32_t sign, int32_t step7, int32_t cuspEntry)
{
    auto lon = [&](int32_t k) { return p[static_cast<std::size_t>(k)].LP; };
    auto in = [&](int32_t k) { return h[static_cast<std::size_t>(k)] == house; };
    // Sums a band count over points 0..9 other than k, e.g. one other point 120 degrees from k
    // adds 1 through Trine.
    auto others = [&](int32_t k, auto&& bands) {
        int32_t s = 0;
        for (int32_t l = 0; l <= 9; ++l)
            if (l != k) s += bands(Distance(lon(l), lon(k)));
        return s;
    };
    int32_t s = 0;
    for (int32_t k = 0; k <= 9; ++k)
        if (in(k)) s += 3;                                             // 1
    if (in(Venus) || in(Jupiter)) s += 3;                               // 2
    if (SignOf(lon(Venus)) == sign) s += 3;                             // 3
    if (SignOf(lon(Jupiter)) == sign) s += 3;                           // 4
    for (int32_t k = 0; k <= 9; ++k) {                                  // 5
        if (!in(k)) continue;
        const int32_t w = (k == Venus || k == Jupiter) ? 2 : 1;
        // A point of the house adds its aspects to the other points, counted twice for Venus and
        // Jupiter.
        s += w * others(k, FourBands);
    }
    const int32_t cuspSign = SignOf(cusps[static_cast<std::size_t>(cuspEntry)]);
    // The ruler of the sign on this house's cusp scores its aspects whether or not it stands in
    // the house.
    s += others(SignRuler(cuspSign), FourBands);                        // 6
    s += others(step7, ThreeBands);                                     // 7
    s += others(Jupiter, ThreeBands);                                   // 8
    const int32_t nextSign = SignOf(cusps[static_cast<std::size_t>(cuspEntry + 1)]);
    // When the next cusp lies two signs on, the sign between them holds no cusp. Mod12 handles the
    // wrap, e.g. a cusp in sign 11 and the next in sign 1 give Mod12(-10) = 2. That sign's ruler
    // then adds its trines and sextiles only.
    if (Mod12(nextSign - cuspSign) == 2) {                              // 9: an intercepted sign
        s += 5;
        s += others(SignRuler(Mod12(cuspSign + 1)), [](double d) { return int32_t(Trine(d)) + int32_t(Sextile(d)); });
    }
    if (SignOf(lon(Fortune)) == sign) s += 1;                           // 10
    if (in(Fortune)) s += 1;                                            // 11
    if (SignOf(lon(Node)) == sign) s += 1;                              // 12
    if (in(Node)) s += 1;                                               // 13
    // One point for each listed cusp entry whose sign ruler stands in this house; a ruler shared
    // by several entries counts once per entry.
    for (int32_t entry : {0, 2, 4, 8, 9, 10})                           // 14
        if (in(SignRuler(SignOf(cusps[static_cast<std::size_t>(entry)])))) s += 1;
    // Points 10 and 11 together add at most one point.
    if (SignOf(lon(10)) == sign || SignOf(lon(11)) == sign) s += 1;     // 15
    return s;
}

}  // namespace

int32_t SignDistance(double a, double b) noexcept
{
    auto d = static_cast<int32_t>(std::trunc(a / 30.0) - std::trunc(b / 30.0));
    // Folds the sign difference into -6..5, e.g. 350 and 10 give 11 - 0 = 11, then 11 - 12 = -1,
    // so the result is 1; 10 and 190 give -6, which stays and becomes 6.
    d -= 12 * static_cast<int32_t>(std::floor((d + 6) / 12.0));
    return d < 0 ? -d : d;
}

int32_t ZakyouHouseOf(double lon, const std::array<double, 25>& cusps) noexcept
{
    int32_t h = 0;
    for (int32_t l = 0; l < 12; ++l) {
        const auto k = static_cast<std::size_t>(l);
        // Each house runs from 5 degrees before its cusp up to 5 degrees before the next cusp. A
        // later matching house overwrites an earlier one, so the last match wins.
        if (DC180(cusps[k] - lon - 5) <= 0 && DC180(cusps[k + 1] - lon - 5) > 0) h = l + 1;
    }
    return h;
}

int32_t SignRuler(int32_t sign) noexcept
{
    static constexpr int32_t Rulers[12] = {4, 3, 2, 1, 0, 2, 3, 9, 5, 6, 7, 8};
    return Rulers[Mod12(sign)];
}

void ZakyouScore(const PlanetPoints& points, const std::array<double, 25>& cusps, int32_t& S2, int32_t& S8)
{
    std::array<int32_t, 16> h{};
    // h is built for all 16 points because OneScore reads the houses of Fortune (14) and Node (15)
    // as well as those of points 0..9.
    for (std::size_t k = 0; k < 16; ++k) h[k] = ZakyouHouseOf(points[k].LP, cusps);
    // Step 9 also reads the entry after cuspEntry, so entries 2 and 8 are read too.
    S2 = OneScore(points, cusps, h, 2, Taurus, Venus, 1);
    S8 = OneScore(points, cusps, h, 8, Scorpio, Pluto, 7);
}

TZakyouRatings ZakyouRate(const PlanetPoints& a, const PlanetPoints& b)
{
    TZakyouRatings r;
    for (std::size_t i = 0; i <= 10; ++i)
        for (std::size_t j = 0; j <= 10; ++j) r.M[i][j] = SignDistance(a[i].LP, b[j].LP);
    const auto& M = r.M;
    struct Test {
        int32_t i, j, distance, points;
    };
    static const std::vector<Test> Lines[3] = {
        {{3, 4, 0, 100}, {3, 4, 4, 95}, {3, 4, 2, 90}, {4, 3, 0, 80}, {4, 3, 4, 70}, {4, 3, 2, 70}},
        {{0, 0, 6, 100}, {1, 0, 0, 100}, {1, 0, 4, 95}, {1, 0, 2, 90}, {0, 1, 0, 80}, {0, 1, 4, 70}, {0, 1, 2, 60}},
        {{1, 1, 6, 100}, {4, 4, 0, 100}, {0, 4, 0, 90}, {4, 0, 0, 90}, {4, 0, 4, 80}, {4, 4, 2, 80}, {0, 4, 4, 70},
         {0, 0, 4, 70}, {4, 4, 4, 70}},
    };
    for (std::size_t line = 0; line < 3; ++line) {
        for (const Test& t : Lines[line]) {
            if (M[static_cast<std::size_t>(t.i)][static_cast<std::size_t>(t.j)] != t.distance) continue;
            r.Raw[line] += t.points;
            r.Reasons[line].push_back({t.i, static_cast<TRelation>(t.distance), t.j});
        }
        r.Rating[line] = r.Raw[line] > 100 ? 100 : r.Raw[line];
    }
    const TArrow venusSun{3, true, 0}, marsSun{4, false, 0};
    // M[3][0] and M[0][4] each hold one value, so each arrow is pushed at most once, conjunction
    // before sextile.
    if (M[3][0] == 0) r.Fourth.push_back(venusSun);
    if (M[0][4] == 0) r.Fourth.push_back(marsSun);
    if (M[3][0] == 2) r.Fourth.push_back(venusSun);
    if (M[0][4] == 2) r.Fourth.push_back(marsSun);
    if (M[0][10] == 6) r.Opposed.push_back({0, 6, 10});
    if (M[10][0] == 6) r.Opposed.push_back({10, 6, 0});
    if (M[0][0] == 6) r.Opposed.push_back({0, 6, 0});
    if (M[10][10] == 6) r.Opposed.push_back({10, 6, 10});
    // The Joined entry is added once even when both cross distances are 0.
    if (M[0][10] == 0 || M[10][0] == 0) r.Joined.push_back({10, 0, 0});
    if (M[0][0] == 0) r.Joined.push_back({0, 0, 0});
    if (M[10][10] == 0) r.Joined.push_back({10, 0, 10});
    return r;
}

std::vector<TPairEntry> ZakyouPairs(const PlanetPoints& a, const PlanetPoints& b, double wide, double tight)
{
    constexpr int32_t Sun = 0, Moon = 1, Saturn = 6, Uranus = 7, Neptune = 8;
    struct Entry {
        int32_t group, pa, pb;
        std::vector<int32_t> aspects;
    };
    static const std::vector<Entry> Table = {
        {0, Moon, Sun, {0, 1, 3}},   {0, Sun, Moon, {0, 1, 3}},   {0, Sun, Mars, {1, 3}},  {0, Mars, Moon, {1, 3}},
        {1, Sun, Mars, {0}},         {1, Mars, Moon, {0}},        {2, Moon, Moon, {4}},    {3, Moon, Sun, {2, 4}},
        {3, Sun, Mars, {2}},         {3, Mars, Moon, {2}},        {4, Sun, Saturn, {0, 3, 4}},
        {5, Saturn, Moon, {0, 3, 4}}, {6, Uranus, Moon, {2, 4}},  {6, Sun, Uranus, {2, 4}},
        {7, Neptune, Moon, {2, 4}},  {7, Sun, Neptune, {2, 4}},  {8, Moon, Mars, {4}},    {8, Mars, Moon, {4}},
    };
    std::vector<TPairEntry> list;
    for (const Entry& e : Table) {
        int32_t aspect = NoAspect, flag = 0;
        // Only the aspect is used here. Since each table row lists distinct aspects, a row yields
        // at most one entry, and the list keeps the table's order.
        AspectClass(Distance(a[static_cast<std::size_t>(e.pa)].LP, b[static_cast<std::size_t>(e.pb)].LP), wide, tight,
                    aspect, flag);
        for (int32_t x : e.aspects)
            if (x == aspect) list.push_back({e.group, e.pa, aspect, e.pb});
    }
    return list;
}

std::string ZakyouNumber(int32_t n)
{
    // Pads to four characters for 0..999, e.g. 7 gives "   7", 42 gives "  42" and 123 gives "
    // 123".
    std::string s = " ";
    if (n < 10) s += ' ';
    if (n < 100) s += ' ';
    return s + std::to_string(n);
}

}  // namespace TEV64aisyou1
