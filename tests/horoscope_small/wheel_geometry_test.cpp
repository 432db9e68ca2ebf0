// Geometry of the one-wheel picture that needs no canvas: glyph spreading, size unit, wheel
// orientation and rotation, paper dash pieces and the short texts of wheel and table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "horoscope_small/wheel_geometry.h"

namespace {
using namespace TEV64horon001;

// Degree expectations are turned into radians with this constant, because glyph angles (TH) and
// WheelRotation results are in radians.
constexpr double Pi = 3.14159265358979323846;

// The spreading arrays PPPL (slot angles) and PPPK (point numbers) are shared globals, so each
// test resets the chart and wheel state and marks every slot -1 before it writes its own.
class WheelGeometry : public ::testing::Test {
protected:
    void SetUp() override
    {
        ChartStateReset();
        WheelStateReset();
        PPPL.fill(-1);
        PPPK.fill(-1);
    }
};

// Angles of the slots in, angles by point number out.
TEST_F(WheelGeometry, SpreadingSeparatesCloseGlyphsAroundTheirMean)
{
    struct Case {
        const char* what;
        std::vector<double> in;                   // angle of each slot
        std::vector<int32_t> points;              // point number of each slot
        std::vector<std::pair<int, double>> out;  // point number, spread angle
    };
    const Case cases[] = {
        {"two points 2 degrees apart", {100, 102}, {0, 1}, {{0, 97.1}, {1, 104.9}}},
        {"three within 10 degrees", {100, 104, 108}, {0, 1, 2}, {{0, 96.2}, {1, 104}, {2, 111.8}}},
        {"far apart: unchanged", {10, 100, 200}, {0, 1, 2}, {{0, 10}, {1, 100}, {2, 200}}},
        {"unsorted slots are read back by point number", {102, 100}, {5, 2}, {{2, 97.1}, {5, 104.9}}},
        {"the first glyphs keep gap multiples above 0", {0, 1, 200}, {0, 1, 2}, {{0, 0}, {1, 7.8}, {2, 200}}},
        {"one point is left alone", {123.4}, {7}, {{7, 123.4}}},
    };
    for (const Case& c : cases) {
        // Each case refills both arrays so that slots beyond its last index do not keep angles or
        // point numbers from the case before.
        PPPL.fill(-1);
        PPPK.fill(-1);
        // PPPPCALCU2 takes the index of the last slot, not a count: two slots give n = 1, and no
        // slot gives -1.
        const int n = static_cast<int>(c.in.size()) - 1;
        for (int i = 0; i <= n; ++i) {
            PPPL[i] = c.in[i];
            PPPK[i] = c.points[i];
        }
        // 7.8 degrees is the gap the spreading keeps. Two slots at 100 and 102 have the mean 101
        // and move to 101 ± 3.9, i.e. 97.1 and 104.9, exactly one gap apart. Three slots at 100,
        // 104 and 108 keep the mean 104 and go to 104 ± 7.8.
        PPPPCALCU2(n, 7.8);
        // Results are read from PPPL indexed by point number, not by slot. The unsorted case has
        // slots {102, 100} with points {5, 2}, and PPPL[2] ends at 97.1 while PPPL[5] ends at
        // 104.9.
        for (auto [k, v] : c.out) EXPECT_NEAR(PPPL[k], v, 1e-9) << c.what << " point " << k;
    }
    // n = -1 (no shown point) writes nothing.
    PPPL.fill(-1);
    // Every point number is 3 here, so any write for a slot would land in PPPL[3] and break the
    // all -1 check.
    PPPK.fill(3);
    PPPPCALCU2(-1, 7.8);
    EXPECT_TRUE(std::all_of(PPPL.begin(), PPPL.end(), [](double v) { return v == -1; }));
}

TEST_F(WheelGeometry, SpreadingAllPointsOnOneDegreeEndsWithEveryGapKept)
{
    // 24 glyphs on one spot: the clusters grow until every neighbour stands a gap apart (the loop
    // has a pass limit, so this also shows it ends).
    for (int i = 0; i < 24; ++i) {
        PPPL[i] = 100;
        PPPK[i] = i;
    }
    // 23 is the last index of 24 slots, all at 100 degrees.
    PPPPCALCU2(23, 7.8);
    std::vector<double> v(PPPL.begin(), PPPL.begin() + 24);
    std::sort(v.begin(), v.end());
    // The 0.002 tolerance allows for rounding in the spread positions. The next two checks keep
    // the spread within 0..360.
    for (int i = 1; i < 24; ++i) EXPECT_GE(v[i] - v[i - 1], 7.8 - 0.002) << i;
    EXPECT_GE(v.front(), 0);
    EXPECT_LE(v.back(), 360);
}

TEST_F(WheelGeometry, GlyphAnglesOnlyForShownPoints)
{
    // The Sun at 280 and the Moon at 281 are the only shown points. Points 2..23 get PLT = 1 and
    // the TH value -7, which stays if no angle is written for them.
    ChartPoints[0].LP = 280;  // Sun
    ChartPoints[1].LP = 281;
    for (int k = 2; k < 24; ++k) {
        ChartPoints[k].LP = 10 * k;
        ChartPoints[k].TH = -7;
        PLT[k] = 1;
    }
    SpreadGlyphs(ChartPoints, 0);
    // the Sun is slot 0 of the spreading, so it keeps its place and the Moon moves a gap away
    EXPECT_NEAR(ChartPoints[0].TH, 280 * Pi / 180, 1e-9);
    EXPECT_NEAR(ChartPoints[1].TH, 287.8 * Pi / 180, 1e-9);
    for (int k = 2; k < 24; ++k) EXPECT_EQ(ChartPoints[k].TH, -7) << k;
    EXPECT_EQ(ShownCount(), 2);
}

TEST_F(WheelGeometry, SizeUnitFollowsTheNarrowerSide)
{
    struct Case {
        const char* what;
        int32_t shown;
        double w, h;
        int32_t dov;
        bool printing;
        double mfs;
    };
    // For 24 shown points the width is divided by 23 * 0.9 + 37 = 57.7, so 577 pixels give a unit
    // of 10. The last case uses this same divisor although the precision flag is set.
    const double s24 = 23 * 0.9 + 37;  // 57.7
    const Case cases[] = {
        {"narrow window: width", 24, 577, 1000, 0, false, 10},
        {"wide and low: height", 24, 5770, 285, 0, false, 10},
        {"precision flag: width / 47", 24, 470, 1000, 1, false, 10},
        {"no points shown", 0, 361, 1000, 0, false, 10},
        {"paper: height / 31", 24, 5770, 310, 0, true, 10},
        {"paper ignores the precision flag", 24, 577, 10000, 1, true, 577 / s24},
    };
    for (const Case& c : cases) EXPECT_NEAR(SizeUnit(c.shown, c.w, c.h, c.dov, c.printing), c.mfs, 1e-9) << c.what;
}

TEST_F(WheelGeometry, WheelTurnsCounterClockwiseFromTheLeft)
{
    // The radii must grow outward in this order: R1, Rn, AspectR, GlyphR, DegreeR, R2. Any
    // rearrangement of the rings breaks these checks.
    const TWheel w = WheelOf(20);
    EXPECT_EQ(w.Cx, 271);
    EXPECT_EQ(w.Cy, 285);
    EXPECT_LT(w.R1, w.Rn);
    EXPECT_LT(w.Rn, w.AspectR);
    EXPECT_LT(w.AspectR, w.GlyphR);
    EXPECT_LT(w.GlyphR, w.DegreeR);
    EXPECT_LT(w.DegreeR, w.R2);
    struct Case {
        double a, x, y;
    };
    // angle 0 at the left, a quarter turn further at the bottom (screen y grows downwards)
    const Case cases[] = {{0, 171, 285}, {Pi / 2, 271, 385}, {Pi, 371, 285}, {3 * Pi / 2, 271, 185}};
    for (const Case& c : cases) {
        const TPointD p = WheelPoint(w, 100, c.a);
        EXPECT_NEAR(p.X, c.x, 1e-9) << c.a;
        EXPECT_NEAR(p.Y, c.y, 1e-9) << c.a;
    }
}

TEST_F(WheelGeometry, RotationBySystemAndMode)
{
    // cusps[0] = 47.5 is the Ascendant and 281.2 is the Sun's longitude. SolarSign rotates to 270,
    // the start of the sign holding 281.2. AsnSign takes 47.5 down to its sign's start, 30. House
    // space (mode 4) gives no rotation.
    CuspTable cusps{};
    cusps[0] = 47.5;
    struct Case {
        const char* what;
        int32_t system, mode;
        double degrees;
    };
    const Case cases[] = {
        {"Placidus: the Ascendant", 0, 0, 47.5},   {"SolarSign: the Sun's sign", 6, 0, 270},
        {"AsnSign: the Ascendant's sign", 10, 0, 30}, {"equatorial keeps the cusp", 0, 2, 47.5},
        {"house space is not rotated", 6, 4, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(WheelRotation(cusps, c.system, 281.2, c.mode), c.degrees * Pi / 180, 1e-12) << c.what;
}

TEST_F(WheelGeometry, PaperDashPatterns)
{
    struct Case {
        const char* what;
        int32_t style;
        double length, w;  // printer pixels at 10 dots per mm
        int pieces;
        double inked;      // share of the length drawn
    };
    // At 10 dots per mm a dash period is 25 pixels, so 100 pixels give 4 dashes inked half. Dots
    // repeat every 10 pixels, so 100 pixels give 10 dots inked 40%. A 20-pixel line is shorter
    // than one dash period and is drawn as one plain piece.
    const Case cases[] = {
        {"solid", 0, 100, 1, 1, 1},
        {"inside frame draws plain", 6, 100, 1, 1, 1},
        {"clear draws nothing", 5, 100, 1, 0, 0},
        {"dash: 2.5 mm periods", 1, 100, 0, 4, 0.5},
        {"dash: wider pen, longer period", 1, 300, 10, 8, 0.5},
        {"dot: 1 mm periods", 2, 100, 0, 10, 0.4},
        {"dash-dot: 4 mm periods", 3, 100, 0, 4, 0.6},
        {"dash-dot-dot: 6 mm periods", 4, 100, 0, 3, 0.7},
        {"shorter than one period: plain", 1, 20, 0, 1, 1},
    };
    for (const Case& c : cases) {
        // a slanted line, to see that the pieces stay on it
        const double dx = c.length * 0.6, dy = c.length * 0.8;
        const auto pieces = DashPieces(5, 7, 5 + dx, 7 + dy, c.style, 10, c.w);
        ASSERT_EQ(static_cast<int>(pieces.size()), c.pieces) << c.what;
        double inked = 0;
        for (const TDashPiece& p : pieces) {
            inked += std::hypot(p.X2 - p.X1, p.Y2 - p.Y1);
            for (auto [x, y] : {std::pair{p.X1, p.Y1}, std::pair{p.X2, p.Y2}}) {
                EXPECT_NEAR((x - 5) * 0.8, (y - 7) * 0.6, 1e-9) << c.what;  // on the line
                EXPECT_LE(std::hypot(x - 5, y - 7), c.length + 1e-9) << c.what;  // within it
            }
        }
        EXPECT_NEAR(inked / c.length, c.inked, 1e-9) << c.what;
    }
}

TEST_F(WheelGeometry, DegreeTextsOfWheelAndPlace)
{
    struct Case {
        const char* what;
        double v;
        int32_t format, mode;
        const char *first, *second;
    };
    // In ecliptic mode 123.459 is 3.459 within its sign, and the decimals are cut to "45", not
    // rounded. Equatorial hours: 91 / 15 = 6.0667 h, which is 6 h 4.0 min.
    const Case cases[] = {
        {"ecliptic, decimal: in the sign, cut", 123.459, 0, 0, "03", "45"},
        {"house space like the ecliptic", 359.999, 0, 4, "29", "99"},
        {"equatorial, decimal: 0-360", 123.459, 0, 2, "123", "45"},
        {"ecliptic, minutes", 123.5, 1, 0, "03", "30"},
        {"equatorial, hours and tenths of minutes", 91.0, 1, 2, "06", "04.0"},
    };
    for (const Case& c : cases) {
        const TTwoLines t = DegreeTexts(c.v, c.format, c.mode, 0);
        EXPECT_EQ(t.First, c.first) << c.what;
        EXPECT_EQ(t.Second, c.second) << c.what;
    }

    struct Place {
        const char* what;
        double v;
        bool longitude;
        int32_t format, dov;
        const char *label, *value;
    };
    // Longitude 200 east is shown as 160 west. Seconds format: 139.765625 has 0.765625 * 60 =
    // 45.9375 minutes, and 0.9375 * 60 = 56.25 seconds, which is cut to 56. In the two-decimal
    // format, values under 100 get a leading space to fill three digits.
    const Place places[] = {
        {"north", 35.6895, false, 0, 0, "N ", " 35.69"},
        {"south", -33.5, false, 0, 0, "S ", " 33.50"},
        {"east", 139.69, true, 0, 0, "E ", "139.69"},
        {"west beyond 180 east", 200, true, 0, 0, "W ", "160.00"},
        {"four decimals", 35.6895, false, 0, 1, "N ", "35.6895"},
        {"minutes", 35.5, false, 1, 0, "N ", " 35ﾟ30'"},
        {"seconds", 139.765625, true, 1, 1, "E ", "139ﾟ45'56\""},
    };
    for (const Place& p : places) {
        const TTwoLines t = PlaceTexts("", p.v, p.longitude, p.format, p.dov);
        EXPECT_EQ(t.First, p.label) << p.what;
        EXPECT_EQ(t.Second, p.value) << p.what;
    }
    // The first column holds the sign, and the year is padded to four digits, so -500 becomes
    // "-0500" ahead of month and day.
    EXPECT_EQ(DateTimeText("", 19900101, 120000), " 19900101 120000");
    EXPECT_EQ(DateTimeText("", -5000315, 93000), "-05000315 093000");
}

TEST_F(WheelGeometry, LunarPhaseAndGlyphs)
{
    // The result is the first angle minus the second, taken mod 360, plus 0.003: (10 - 350 + 360)
    // = 20 gives 20.003, and equal angles give 0.003.
    EXPECT_NEAR(LunarPhase(10, 350), 20.003, 1e-9);
    EXPECT_NEAR(LunarPhase(350, 10), 340.003, 1e-9);
    EXPECT_NEAR(LunarPhase(100, 100), 0.003, 1e-9);
    EXPECT_EQ(PointGlyph(0), "\xEE\x80\x80");
    EXPECT_EQ(SignGlyph(0), "\xEE\x80\xAF");
    // Point numbers count from 0, so index 11 gives the circled twelve.
    EXPECT_EQ(CircledNumber(11), "⑫");
    // the aspects beyond 180 degrees use the glyph of their mirror
    for (int i = 1; i < 12; ++i) EXPECT_EQ(AspectGlyph(i), AspectGlyph(24 - i)) << i;
    EXPECT_EQ(AspectGlyph(0), "\xEE\x80\x9F");
    EXPECT_EQ(AspectGlyph(12), "\xEE\x80\xA3");
    EXPECT_EQ(AspectGlyph(24), "\xEE\x80\xAC");
    // A negative aspect index has no glyph and yields an empty string.
    EXPECT_EQ(AspectGlyph(-1), "");
}

}  // namespace
