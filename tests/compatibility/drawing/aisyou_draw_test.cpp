// The compatibility program's chart tabs drawn offscreen: the glyphs of the aspect grids against a
// classification of Swiss Ephemeris longitudes, the half-sum marks against midpoints found by
// brute force, the score tab's note on Equal houses, one message for a failed read, the person
// headings kept to their columns and to the picture, the angle glyphs of the half-sum names clear
// of the "/", and pictures of the four tabs for a look by eye.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/missing_file_texts.h"
#include "compatibility/aisyou_halfsum.h"
#include "compatibility/aisyou_keisan.h"
#include "compatibility/aisyou_score.h"
#include "compatibility/drawing/aisyou_draw.h"
#include "compatibility/drawing/aisyou_frame.h"
#include "core/angles.h"
#include "core/ephemeris.h"
#include "core/language.h"
#include "core/timescale.h"
#include "platform/rtl/codepage.h"
#include "platform/vcl/vcl.h"
#include "tests/core/swe_reference.h"
#include "tests/vcl/harness.h"

namespace {
using namespace TEV64aisyou1;
using TEV64vmqxcommA1::DC180;
using TEV64vmqxcommA1::DC360;

constexpr double Pi = 3.14159265358979323846;
// Equinox mode 0: geometric positions with the nutation in longitude.
constexpr int32_t Mode0Frame = SEFLG_SWIEPH | SEFLG_NOABERR | SEFLG_NOGDEFL | SEFLG_TRUEPOS;
constexpr int32_t Bodies[10] = {SE_SUN, SE_MOON, SE_MERCURY, SE_VENUS, SE_MARS, SE_JUPITER, SE_SATURN,
                                SE_URANUS, SE_NEPTUNE, SE_PLUTO};

// Fourteen distinct colours for the aspects (wide, tight) so that a cell's colour names its class.
constexpr int32_t Back = 0x000000;
constexpr int32_t AspectColours[7][2] = {{0x0000FF, 0x00FF00}, {0xFF0000, 0x00FFFF}, {0xFF00FF, 0xFFFF00},
                                         {0x0080FF, 0x80FF00}, {0xFF0080, 0x00FF80}, {0x8000FF, 0xFF8000},
                                         {0x4080C0, 0xC08040}};

// Two persons of the sample birth-data file, in local time at 9 hours east.
NatalDataRecord Person(double ymd, double hms, double lon, double lat, const char* place, const char* name)
{
    NatalDataRecord r;
    r.Dymd = ymd;
    r.Dhms = hms;
    r.Dlon = lon;
    r.Dlat = lat;
    r.Dnat = place;
    r.Dnam = name;
    return r;
}
const NatalDataRecord SampleA = Person(19800101, 123000, 139.767, 35.681, "東京都千代田区", "山田太郎");
const NatalDataRecord SampleB = Person(19920715, 64500, 135.5, 34.7, "大阪府大阪市北区", "佐藤花子");

// Universal-time Julian day of a record's local moment at a zone offset in days.
double JulianDayUT(const NatalDataRecord& r, double zone)
{
    const auto ymd = static_cast<int>(r.Dymd), hms = static_cast<int>(r.Dhms);
    const double hour = hms / 10000 + (hms / 100 % 100) / 60.0 + (hms % 100) / 3600.0 - zone * 24;
    return swe_julday(ymd / 10000, ymd / 100 % 100, ymd % 100, hour, SE_GREG_CAL);
}

// Points 0..9, Ascendant and Midheaven of a person by Swiss Ephemeris.
std::array<double, 12> SwissChart(const NatalDataRecord& r, double zone)
{
    SweReference::Init();
    const double jd = JulianDayUT(r, zone);
    std::array<double, 12> lon{};
    for (std::size_t i = 0; i < 10; ++i) {
        double xx[6];
        char err[AS_MAXCH] = {0};
        EXPECT_GE(swe_calc_ut(jd, Bodies[i], Mode0Frame, xx, err), 0) << err;
        lon[i] = xx[0];
    }
    double cusps[13], ascmc[10];
    EXPECT_GE(swe_houses_ex(jd, 0, r.Dlat, r.Dlon, 'P', cusps, ascmc), 0);
    lon[10] = ascmc[0];
    lon[11] = ascmc[1];
    return lon;
}

// Expected class of an angular distance with orbs 6 and 3; false when it lies within `margin` of
// an orb limit and cannot be decided from the reference.
bool ExpectedAspect(double lon1, double lon2, double margin, int32_t& aspect, int32_t& tight)
{
    const double d = std::fabs(DC180(lon1 - lon2));
    const double nearest = std::round(d / 30.0);
    const double off = std::fabs(d - 30 * nearest);
    if (std::fabs(off - 6) < margin || std::fabs(off - 3) < margin) return false;
    aspect = off <= 6 ? static_cast<int32_t>(nearest) : NoAspect;
    tight = off <= 3 ? 1 : 0;
    return true;
}

// Whole-sign class; false when a longitude lies within `margin` of a sign boundary.
bool ExpectedSign(double lon1, double lon2, double margin, int32_t& aspect)
{
    for (double x : {lon1, lon2}) {
        const double inSign = std::fmod(DC360(x), 30.0);
        if (inSign < margin || inSign > 30 - margin) return false;
    }
    const int s = (static_cast<int>(DC360(lon1) / 30) - static_cast<int>(DC360(lon2) / 30) + 12) % 12;
    aspect = std::min(s, 12 - s);
    return true;
}

int32_t Tr(double v)
{
    return static_cast<int32_t>(std::trunc(v));
}

// A surface of w by h pixels in the background colour.
std::unique_ptr<vcl::TBitmap> Surface(int w, int h)
{
    auto b = std::make_unique<vcl::TBitmap>();
    b->SetSize(w, h);
    b->Canvas->Brush->Color = Back;
    b->Canvas->Brush->Style = vcl::bsSolid;
    b->Canvas->FillRect(vcl::Rect(0, 0, w, h));
    return b;
}

QRgb Rgb(int32_t colour)
{
    return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

int Ink(const QImage& img, const QRect& r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) != (Rgb(Back) & 0xFFFFFF);
    return n;
}

int Differences(const QImage& a, const QImage& b, const QRect& r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
    return n;
}

// Draws texts on their own, the way the tabs draw them, to compare with a region of a drawing.
class TReference {
public:
    TReference(int w, int h) : bmp_(Surface(w, h)), w_(w), h_(h) {}
    void Clear()
    {
        bmp_->Canvas->Brush->Style = vcl::bsSolid;
        bmp_->Canvas->Brush->Color = Back;
        bmp_->Canvas->FillRect(vcl::Rect(0, 0, w_, h_));
    }
    // Text at (x, y) of the drawing's own coordinates (the print margin is added here).
    void Text(int32_t x, int32_t y, double size, const std::string& text, int32_t colour)
    {
        vcl::TCanvas* c = bmp_->Canvas;
        c->Font->Name = "ＭＳ ゴシック";
        c->Font->Height = Tr(Cell * size);
        c->Font->Color = colour;
        c->Brush->Style = vcl::bsClear;
        const int32_t m = Printing ? PrintMargin : 0;
        c->TextOut(x + m, y + m, text);
    }
    const QImage& Image() { return bmp_->Image(); }

private:
    std::unique_ptr<vcl::TBitmap> bmp_;
    int w_, h_;
};

class AisyouDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        static const bool fontLoaded = vcl::LoadSymbolFont(vcltest::SuiteDir() + "/vmqxeudc.tte");
        ASSERT_TRUE(fontLoaded);
        SweReference::Init();
        AisyouReset();
        BaseSettei = {};
        BaseSettei.EPHEMERIS = COMPAT_EPHEMERIS;
        BaseSettei.BUNTEN = 0;
        Zone = 0.375;
        Messages.clear();
        ShowAisyouMessage = [](const std::string& text) { Messages.push_back(text); };
        Printing = false;
        AisyouSettings = {};
        AisyouSettings.BackColor = Back;
        for (int a = 0; a < 7; ++a)
            for (int t = 0; t < 2; ++t) AisyouSettings.AspectColor[a][t] = AspectColours[a][t];
        LanguageDataStr = {};
        ASSERT_EQ(TEV64vmqxcommA1::LanguageDataRead(SUITE_SOURCE_DIR "/data/sysTEV64/langu/TEV64aisyou.jpn",
                                                    LanguageDataStr),
                  0);
        PersonA = SampleA;
        PersonB = SampleB;
        AisyouStartMoments(20261214);
    }
    void TearDown() override
    {
        ShowAisyouMessage = nullptr;
        Printing = false;
    }

    // Compares one grid cell (x, y in cells of a grid tab) with the expected glyph, or with an empty
    // cell for NoAspect. The cell's own left and top grid lines are left out.
    void ExpectCell(const QImage& drawn, TReference& ref, double xCells, double yCells, int32_t aspect, int32_t tight,
                    const std::string& what, bool gridLines = true)
    {
        const int32_t x = CellPos(xCells) + 5, y = CellPos(yCells);
        const int32_t m = Printing ? PrintMargin : 0;
        const int inset = gridLines ? 1 : 0;
        const QRect r(x + m + inset, y + m + inset, Cell - inset, Cell - inset);
        ref.Clear();
        if (aspect != NoAspect) {
            ref.Text(x, y, 1, AisyouAspectGlyph(aspect), AspectColours[aspect][tight]);
            ASSERT_GT(Ink(ref.Image(), r), 0) << what;  // the reference itself shows the glyph
        }
        EXPECT_EQ(Differences(drawn, ref.Image(), r), 0) << what << " aspect " << aspect << " tight " << tight;
    }

    static inline std::vector<std::string> Messages;
};

struct TPage {
    const char* Name;
    int W, H;
    bool Print;
};
constexpr TPage Pages[] = {{"screen", 760, 480, false}, {"paper", 1240, 1754, true}};

TEST_F(AisyouDrawing, AspectGridGlyphsClassifySwissLongitudes)
{
    // Degree grid and whole-sign grid of natal A against natal B, and each person's Venus against
    // that person's points 0..11, for the sample persons and random ones, on screen and on paper.
    // Pairs within 0.01 degree of an orb limit or a sign boundary are skipped (0.06 with an angle,
    // whose sidereal time is the mean one).
    std::mt19937 rng(2231);
    std::uniform_int_distribution<int> year(1930, 2020), month(1, 12), day(1, 28), hour(0, 23), minute(0, 59);
    std::uniform_real_distribution<double> lon(-180, 180), lat(-60, 60);
    int compared = 0, withAspect = 0;
    for (int n = 0; n < 6; ++n) {
        if (n > 0) {
            for (NatalDataRecord* p : {&PersonA, &PersonB}) {
                p->Dymd = year(rng) * 10000 + month(rng) * 100 + day(rng);
                p->Dhms = hour(rng) * 10000 + minute(rng) * 100;
                p->Dlon = lon(rng);
                p->Dlat = lat(rng);
            }
        }
        const std::array<double, 12> sa = SwissChart(PersonA, Zone), sb = SwissChart(PersonB, Zone);
        const TPage& page = Pages[n % 2];
        SCOPED_TRACE(page.Name);
        Printing = page.Print;
        auto bmp = Surface(page.W, page.H);
        AspectGridDraw(bmp->Canvas, page.W, page.H);
        ASSERT_EQ(PrintMargin, page.Print ? 3 * Cell : 0);
        ASSERT_TRUE(Messages.empty());
        const QImage drawn = bmp->Image().copy();
        TReference ref(page.W, page.H);
        for (int32_t k = 0; k < 12; ++k) {
            for (int32_t l = 0; l < 12; ++l) {
                const double margin = (k >= 10 || l >= 10) ? 0.06 : 0.01;
                const std::string what = "A" + std::to_string(k) + " B" + std::to_string(l);
                int32_t aspect = NoAspect, tight = 0;
                if (ExpectedAspect(sa[k], sb[l], margin, aspect, tight)) {
                    ExpectCell(drawn, ref, l + 1, k + 4, aspect, tight, "degree " + what);
                    ++compared;
                    withAspect += aspect != NoAspect;
                }
                if (ExpectedSign(sa[k], sb[l], margin, aspect)) {
                    ExpectCell(drawn, ref, l + 22, k + 4, aspect, 1, "sign " + what);
                    ++compared;
                }
            }
        }
        // Venus rows: A's on line 19, B's on line 21; Venus itself shows its own glyph.
        for (int32_t person = 0; person < 2; ++person) {
            const auto& s = person == 0 ? sa : sb;
            for (int32_t v = 0; v < 12; ++v) {
                if (v == 3) continue;
                int32_t aspect = NoAspect, tight = 0;
                if (!ExpectedAspect(s[v], s[3], v >= 10 ? 0.06 : 0.01, aspect, tight)) continue;
                ExpectCell(drawn, ref, 11.5 + v, 19 + 2 * person, aspect, tight,
                           "Venus of " + std::to_string(person) + " to " + std::to_string(v), false);
                ++compared;
            }
        }
    }
    std::printf("  %d grid cells compared, %d of the degree cells with an aspect\n", compared, withAspect);
    EXPECT_GT(withAspect, 40);
}

TEST_F(AisyouDrawing, AscendantGridsTurnEachChartAndCompareAzimuthSectors)
{
    // Left grid: each person's points from that person's own Ascendant (Swiss, skipped within
    // 0.12 degree of an orb limit: both Ascendants enter every cell). Right grid: 30-degree
    // sectors of the azimuths the computation gives.
    int compared = 0;
    for (const TPage& page : Pages) {
        SCOPED_TRACE(page.Name);
        Printing = page.Print;
        const std::array<double, 12> sa = SwissChart(PersonA, Zone), sb = SwissChart(PersonB, Zone);
        auto bmp = Surface(page.W, page.H);
        AscendantDraw(bmp->Canvas, page.W, page.H);
        const QImage drawn = bmp->Image().copy();
        TReference ref(page.W, page.H);
        for (int32_t k = 0; k < 12; ++k) {
            for (int32_t l = 0; l < 12; ++l) {
                const std::string what = "A" + std::to_string(k) + " B" + std::to_string(l);
                int32_t aspect = NoAspect, tight = 0;
                if (ExpectedAspect(sa[k] - sa[10], sb[l] - sb[10], 0.12, aspect, tight)) {
                    ExpectCell(drawn, ref, l + 1, k + 4, aspect, tight, "turned " + what);
                    ++compared;
                }
                const double azA = PointAzimuth[k][0], azB = PointAzimuth[l][1];
                const int s = (static_cast<int>(azA / 30) - static_cast<int>(azB / 30) + 12) % 12;
                ExpectCell(drawn, ref, l + 22, k + 4, std::min(s, 12 - s), 1, "azimuth " + what);
            }
        }
    }
    EXPECT_GT(compared, 200);
}

// Midpoint of two longitudes as the direction of the sum of their unit vectors, on the dial of
// harmonic h.
double DialMidpoint(double p, double q, double h)
{
    const double r = Pi / 180;
    const double m = DC360(std::atan2(std::sin(p * r) + std::sin(q * r), std::cos(p * r) + std::cos(q * r)) / r);
    return std::fmod(m, 360.0 / h);
}

// Distance of two values on the dial of harmonic h.
double DialDistance(double a, double b, double h)
{
    const double span = 360.0 / h;
    const double d = std::fmod(std::fabs(a - b), span);
    return std::min(d, span - d);
}

TEST_F(AisyouDrawing, HalfSumMarksStandWhereTheMidpointsAreStruck)
{
    // Rows hold each person's fourteen midpoints sorted on the dial; a row's marks are the points
    // 0..9 of the natal, progressed and transit sets that lie within the orb of its midpoint. The
    // number of marks of each row is checked by brute force, their places and glyphs against
    // the row arithmetic, and everything between the marks must stay empty. The orb is wide, so
    // that some rows have more marks than the tab's width holds at its own unit.
    constexpr int32_t Pairs[14][2] = {{0, 3}, {0, 15}, {1, 3}, {2, 5}, {3, 4}, {3, 5},  {3, 6},
                                      {3, 7}, {3, 8},  {3, 9}, {3, 10}, {3, 11}, {5, 7}, {5, 15}};
    const int W = 760, H = 576;
    AisyouSettings.HalfSumOrb = 1.5;
    int marks = 0;
    for (double harmonic : {8.0, 4.0}) {
        AisyouSettings.HalfSumHarmonic = harmonic;
        AisyouKeisan();
        auto bmp = Surface(W, H);
        HalfSumDraw(bmp->Canvas, W, H);
        const QImage drawn = bmp->Image().copy();
        auto sorted = [&](int32_t set) {
            std::vector<double> m;
            for (const auto& p : Pairs) m.push_back(DialMidpoint(AisyouPoints[p[0]][set], AisyouPoints[p[1]][set], harmonic));
            std::sort(m.begin(), m.end());
            return m;
        };
        const std::vector<double> ma = sorted(SetNatalA), mb = sorted(SetNatalB);
        auto planets = [](int32_t set) {
            std::array<double, 10> a{};
            for (std::size_t k = 0; k < 10; ++k) a[k] = AisyouPoints[k][static_cast<std::size_t>(set)];
            return a;
        };
        THalfSumSets sets{planets(SetNatalA), planets(SetNatalB), planets(SetProgressA), planets(SetProgressB),
                          planets(SetTransit)};
        TReference ref(W, H);
        for (int32_t j = 0; j < 14; ++j) {
            SCOPED_TRACE("row " + std::to_string(j) + " H " + std::to_string(harmonic));
            int expected = 0;
            bool nearLimit = false;
            auto count = [&](double m, std::initializer_list<int32_t> setList) {
                for (int32_t set : setList)
                    for (int32_t l = 0; l < 10; ++l) {
                        const double d = DialDistance(m, AisyouPoints[l][set], harmonic);
                        nearLimit |= std::fabs(d - AisyouSettings.HalfSumOrb) < 1e-6;
                        expected += d < AisyouSettings.HalfSumOrb;
                    }
            };
            count(ma[j], {SetNatalA, SetProgressA, SetTransit, SetNatalB, SetProgressB});
            count(mb[j], {SetNatalB, SetProgressB, SetTransit, SetNatalA, SetProgressA});
            if (nearLimit) continue;
            const std::vector<THalfSumMark> row =
                HalfSumRowMarks(ma[j], mb[j], sets, harmonic, AisyouSettings.HalfSumOrb, Cell);
            EXPECT_EQ(static_cast<int>(row.size()), expected);
            // a row with many hits makes the unit smaller rather than run off the picture
            if (!row.empty()) { EXPECT_LE(row.back().X + CellPos(1.5), W); }
            marks += expected;
            const int32_t y = CellPos(3.5 + 1.5 * j);
            ref.Clear();
            for (const THalfSumMark& m : row) {
                const int32_t colour = (m.Point == 6 || m.Point == 8)   ? AisyouSettings.BadColor
                                       : (m.Point == 3 || m.Point == 5) ? AisyouSettings.GoodColor
                                                                        : AisyouSettings.PointColor;
                ref.Text(m.X, y, 1, AisyouPointGlyph(m.Point) + std::string(1, m.Tag), colour);
            }
            // The marks' stretches of the row: after A's "=" up to B's name, and after B's "=".
            for (const QRect& r : {QRect(CellPos(8.7), y, CellPos(19) - CellPos(8.7), Cell),
                                   QRect(CellPos(27.8), y, W - CellPos(27.8), Cell)})
                EXPECT_EQ(Differences(drawn, ref.Image(), r), 0);
        }
    }
    std::printf("  %d half-sum marks checked\n", marks);
    EXPECT_GT(marks, 20);
}

TEST_F(AisyouDrawing, HalfSumRowsStayOnAShortPicture)
{
    // With the tab's own divisor a picture 21 cells high would lose the last two rows (they start
    // at 21.5 and 23 cells): the unit shrinks so that the fourteenth row ends on the picture.
    AisyouKeisan();
    const int W = 1200, H = 420;
    auto bmp = Surface(W, H);
    HalfSumDraw(bmp->Canvas, W, H);
    EXPECT_EQ(Cell, H / 24);
    const QImage& img = bmp->Image();
    const int32_t last = CellPos(3.5 + 1.5 * 13);
    EXPECT_GT(Ink(img, QRect(0, last, CellPos(8), Cell)), 0);  // A's fourteenth name and value
    EXPECT_LE(last + Cell, H);
}

TEST_F(AisyouDrawing, ScoreTabNotesEqualHouses)
{
    // Placidus has no cusps near the pole: the score then counts Equal houses and says so on the
    // blank line under the two scores.
    struct Case {
        const char* Name;
        double LatA, LatB;
        bool EqualA, EqualB;
    } cases[] = {
        {"both at mid latitudes", 35.681, 34.7, false, false},
        {"A at 70 north", 70.0, 34.7, true, false},
        {"both beyond the polar circles", 72.0, -75.0, true, true},
    };
    const int W = 760, H = 480;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PersonA.Dlat = c.LatA;
        PersonB.Dlat = c.LatB;
        // The reference for the precondition: does Placidus have every cusp for this person?
        bool equal[2] = {false, false};
        for (int p = 0; p < 2; ++p) {
            const NatalDataRecord& r = p == 0 ? PersonA : PersonB;
            double cusps[13], ascmc[10];
            const int rc = swe_houses_ex(JulianDayUT(r, Zone), 0, r.Dlat, r.Dlon, 'P', cusps, ascmc);
            equal[p] = rc < 0;
        }
        ASSERT_EQ(equal[0], c.EqualA);
        ASSERT_EQ(equal[1], c.EqualB);
        auto bmp = Surface(W, H);
        ZakyouDraw(bmp->Canvas, W, H);
        ASSERT_TRUE(Messages.empty());
        const QImage drawn = bmp->Image().copy();
        const QRect line(0, 5 * Cell, W, Cell);
        TReference ref(W, H);
        ref.Text(0, 5 * Cell, 1, ZakyouHouseNote(c.EqualA, c.EqualB), AisyouSettings.ValueColor);
        EXPECT_EQ(Differences(drawn, ref.Image(), line), 0);
        EXPECT_EQ(Ink(drawn, line) > 0, c.EqualA || c.EqualB);
        // the scores are still drawn above the note, and the note ends on the picture
        EXPECT_GT(Ink(drawn, QRect(0, 3 * Cell, W, 2 * Cell)), 0);
        EXPECT_EQ(Ink(drawn, QRect(W - Cell, 5 * Cell, Cell, Cell)), 0);
        EXPECT_LE(rtl::AnsiLength(ZakyouHouseNote(c.EqualA, c.EqualB)) * Cell / 2, 35 * Cell);
    }
    EXPECT_EQ(ZakyouHouseNote(false, false), "");
    EXPECT_NE(ZakyouHouseNote(true, false), ZakyouHouseNote(false, true));
}

TEST_F(AisyouDrawing, LongPairListStaysOnThePicture)
{
    // With wide orbs nearly every pair of the list shows an accepted aspect; the list then runs
    // past the tab's 22 lines and the unit shrinks so that its last entry is on the picture.
    AisyouSettings.WideOrb = 15;
    AisyouSettings.TightOrb = 15;
    // B is born on successive days after A until the pair's list is long enough.
    int32_t entries = 0;
    for (int day = 0; day < 3000 && 14 + entries <= 22; ++day) {
        PersonB.Dymd = 19920101 + 10000 * (day / 200) + 100 * (day / 16 % 12) + day % 16 * 2;
        TEV64vmqxcommA1::PlanetPoints a{}, b{};
        for (auto [r, p] : {std::pair{&PersonA, &a}, std::pair{&PersonB, &b}}) {
            const int64_t et = TEV64vmqxcommA1::DYDTtoEphmerisTime(r->Dymd, r->Dhms, Zone, 0);
            ASSERT_EQ(
                TEV64vmqxcommA1::PlanetPointDataRead(et, r->Dlon, r->Dlat, COMPAT_EPHEMERIS, 0, 0, 0, AisyouEpoch, *p), 0);
        }
        entries = static_cast<int32_t>(ZakyouPairs(a, b, 15, 15).size());
    }
    ASSERT_GT(14 + entries, 22) << "no pair found whose list fills more than the tab's own lines";
    const int W = 760, H = 480;
    auto bmp = Surface(W, H);
    ZakyouDraw(bmp->Canvas, W, H);
    EXPECT_LE((14 + entries) * Cell, H);
    const QImage& img = bmp->Image();
    EXPECT_GT(Ink(img, QRect(0, (13 + entries) * Cell, W, Cell)), 0);  // the last entry
    EXPECT_EQ(Ink(img, QRect(0, (14 + entries) * Cell, W, H - (14 + entries) * Cell)), 0);
}

TEST_F(AisyouDrawing, FailedReadGivesOneMessageAndEmptyGrids)
{
    // The ephemeris file is missing: one message for the whole redraw of the four tabs and none
    // at the next, and no positions of an earlier drawing show up in the grids.
    const int W = 760, H = 480;
    auto good = Surface(W, H);
    AspectGridDraw(good->Canvas, W, H);
    ASSERT_TRUE(Messages.empty());
    BaseSettei.EPHEMERIS = vcltest::TempDir("aisyou_draw_missing") + "/none.dat";
    auto grid = Surface(W, H), asc = Surface(W, H), half = Surface(W, H), score = Surface(W, H);
    {
        const TAisyouRedraw redraw;
        AspectGridDraw(grid->Canvas, W, H);
        HalfSumDraw(half->Canvas, W, H);
        AscendantDraw(asc->Canvas, W, H);
        ZakyouDraw(score->Canvas, W, H);
    }
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0], TEV64vmqxcommA1::EphemerisFileMissingText(BaseSettei.EPHEMERIS));  // not out of range
    AspectGridDraw(grid->Canvas, W, H);
    EXPECT_EQ(Messages.size(), 1u);  // a redraw of the same charts does not say it again
    const QImage& g = grid->Image();
    for (int32_t k = 0; k < 12; ++k)
        for (int32_t l : {1, 6, 12, 22, 28, 33})
            EXPECT_EQ(Ink(g, QRect(CellPos(l) + 6, CellPos(k + 4) + 1, Cell - 1, Cell - 1)), 0) << k << "/" << l;
    // no half-sum rows and no scores
    EXPECT_EQ(Ink(half->Image(), QRect(0, CellPos(3.5), W, H - CellPos(3.5))), 0);
    EXPECT_EQ(Ink(score->Image(), QRect(0, 3 * Cell, W, H - 3 * Cell)), 0);
}

// Bounding box of the pixels where two pictures differ inside r; empty when they agree there.
QRect DifferenceBox(const QImage& a, const QImage& b, const QRect& r)
{
    QRect box;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF)) box |= QRect(x, y, 1, 1);
    return box;
}

// Bounding box of the ink inside r.
QRect InkBox(const QImage& img, const QRect& r)
{
    QRect box;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) != (Rgb(Back) & 0xFFFFFF)) box |= QRect(x, y, 1, 1);
    return box;
}

// Width in pixels of a text of the tabs' face at the given size of the current Cell.
int TextWidthAt(double size, const std::string& text)
{
    vcl::TBitmap b;
    b.SetSize(8, 8);
    b.Canvas->Font->Name = "ＭＳ ゴシック";
    b.Canvas->Font->Height = Tr(Cell * size);
    return b.Canvas->TextWidth(text);
}

// The person heading of each tab: where the date line begins (in cells), the pixels added to
// every x and the text size. The name begins at 2 cells, or on the score tab after the letter
// "Ａ　" at the left edge.
struct THeadingTab {
    const char* Name;
    void (*Draw)(vcl::TCanvas*, int32_t, int32_t);
    bool Letter;
    double DateCells;
    int32_t Shift;
    double Size;
};
constexpr THeadingTab HeadingTabs[] = {{"aspect grid", AspectGridDraw, false, 11, 5, 0.9},
                                       {"ascendant", AscendantDraw, false, 11, 5, 1},
                                       {"half sums", HalfSumDraw, false, 11, 0, 1},
                                       {"score", ZakyouDraw, true, 10, 0, 1}};

TEST_F(AisyouDrawing, HeadingNameKeepsToItsColumn)
{
    // The name is what changes between two drawings of a tab; all of that change must stay left
    // of the date column with a clear gap, on screen and on paper. A short name keeps its full
    // size; a long one gets smaller, and a very long one is cut but stays readable.
    struct TName {
        const char* Label;
        const char* Name;
        bool FullSize;
    } names[] = {
        {"four characters", "山田太郎", true},
        {"nine characters", "長谷川左衛門三郎丸", false},
        {"twenty characters", "寿限無寿限無五劫の擦り切れ海砂利水魚の", false},
        {"ascii", "Alexandria Konstantinopoulou-Smith", false},
    };
    AisyouKeisan();
    for (const TPage& page : Pages) {
        Printing = page.Print;
        for (const THeadingTab& tab : HeadingTabs) {
            PersonA.Dnam = "";
            auto empty = Surface(page.W, page.H);
            tab.Draw(empty->Canvas, page.W, page.H);
            const QImage without = empty->Image().copy();
            const int32_t m = Printing ? PrintMargin : 0;
            const int32_t nameX = tab.Letter ? m + TextWidthAt(tab.Size, "Ａ　") : CellPos(2) + tab.Shift + m;
            const int32_t dateX = CellPos(tab.DateCells) + tab.Shift + m;
            for (const TName& n : names) {
                SCOPED_TRACE(std::string(page.Name) + ", " + tab.Name + ", " + n.Label);
                PersonA.Dnam = n.Name;
                auto bmp = Surface(page.W, page.H);
                tab.Draw(bmp->Canvas, page.W, page.H);
                const QRect box = DifferenceBox(bmp->Image(), without, QRect(0, 0, page.W, page.H));
                ASSERT_FALSE(box.isEmpty());
                EXPECT_GE(box.left(), nameX);
                EXPECT_LT(box.right(), dateX - Cell / 4) << "the name runs into the date";
                EXPECT_GE(box.top(), m - 1);  // an ascender may reach one pixel above the line
                EXPECT_LE(box.bottom(), m + Cell);  // a descender may touch the next line
                EXPECT_GE(box.height(), Tr(Cell * tab.Size * 0.5)) << "too small to read";
                if (n.FullSize) {
                    // drawn exactly as a plain text of the heading's size and place (the glyphs of
                    // the line below reach one pixel above it); the score tab's heading has lines of
                    // its own
                    const QRect column(nameX, m, dateX - nameX, Cell - 1);
                    ASSERT_EQ(Ink(without, column), 0);
                    TReference ref(page.W, page.H);
                    ref.Text(nameX - m, tab.Letter ? 0 : HeadingLineTop(0, tab.Size),
                             tab.Letter ? tab.Size : HeadingLineSize(tab.Size), n.Name, AisyouSettings.LineColor);
                    EXPECT_EQ(Differences(bmp->Image(), ref.Image(), column), 0);
                }
            }
        }
    }
}

TEST_F(AisyouDrawing, HeadingDateLineEndsOnThePicture)
{
    // A long place name: each tab's date line gets smaller rather than run past the right edge
    // of the picture (past the right margin on paper), and its end is still drawn.
    PersonA.Dnat = "北海道札幌市中央区北一条西二丁目";
    PersonB.Dnat = "鹿児島県鹿児島市";
    AisyouKeisan();
    for (const TPage& page : Pages) {
        Printing = page.Print;
        for (const THeadingTab& tab : HeadingTabs) {
            SCOPED_TRACE(std::string(page.Name) + ", " + tab.Name);
            auto bmp = Surface(page.W, page.H);
            tab.Draw(bmp->Canvas, page.W, page.H);
            const QImage& img = bmp->Image();
            const int32_t m = Printing ? PrintMargin : 0;
            const int32_t dateX = CellPos(tab.DateCells) + tab.Shift + m;
            const QRect heading(dateX, m, page.W - dateX, 2 * Cell);
            const QRect ink = InkBox(img, heading);
            ASSERT_FALSE(ink.isEmpty());
            EXPECT_LT(ink.right(), page.W - m - 1) << "the date line runs off the picture";
            // the place is drawn to its end: ink reaches well past the middle of the free width
            EXPECT_GT(ink.right(), dateX + (page.W - m - dateX) * 3 / 4);
        }
    }
}

TEST_F(AisyouDrawing, HeadingLinesKeepApartAndOnThePicture)
{
    // The persons' lines and the line under them (the progression moment on the half-sum tab, the
    // grid titles on the others) each keep a clear pixel row from the next, and the first line's
    // glyphs are not cut by the top of the picture: three separate runs of inked rows over the
    // first three cells, the first starting below the top row (below the margin on paper).
    PersonA.Dnat = "東京都千代田区丸の内";
    PersonB.Dnat = "大阪府大阪市北区梅田";
    AisyouKeisan();
    for (const TPage& page : Pages) {
        Printing = page.Print;
        for (const THeadingTab& tab : HeadingTabs) {
            if (tab.Letter) continue;  // the score tab lays its heading out on its own
            SCOPED_TRACE(std::string(page.Name) + ", " + tab.Name);
            auto bmp = Surface(page.W, page.H);
            tab.Draw(bmp->Canvas, page.W, page.H);
            const QImage& img = bmp->Image();
            const int32_t m = Printing ? PrintMargin : 0;
            std::vector<std::pair<int, int>> runs;
            bool in = false;
            // (the grid tabs' column heads on the fourth line may reach a pixel above it)
            for (int y = m; y < m + 3 * Cell - 1; ++y) {
                const bool inked = Ink(img, QRect(0, y, page.W, 1)) > 0;
                if (inked && !in) runs.push_back({y, y});
                if (inked) runs.back().second = y;
                in = inked;
            }
            std::string seen;
            for (const auto& r : runs) seen += " " + std::to_string(r.first - m) + "-" + std::to_string(r.second - m);
            EXPECT_EQ(runs.size(), 3u) << "inked rows" << seen << " with cells of " << Cell;
            if (runs.size() != 3) continue;
            EXPECT_GT(runs[0].first, m) << "the first line is cut at the top";
        }
    }
}

TEST_F(AisyouDrawing, HalfSumAngleGlyphsStandClearOfTheSlash)
{
    // In "愛環♀/As" and "得恋♀/Mc" the two-letter glyph must not touch the "/": at least one clear
    // pixel column between them, and the glyph ends before the value column. Other pair names are
    // drawn as one plain text.
    AisyouKeisan();
    const int W = 900, H = 580;
    for (const TPage& page : {TPage{"screen", W, H, false}, TPage{"paper", 1240, 1754, true}}) {
        Printing = page.Print;
        auto bmp = Surface(page.W, page.H);
        HalfSumDraw(bmp->Canvas, page.W, page.H);
        const QImage drawn = bmp->Image().copy();
        const int32_t m = Printing ? PrintMargin : 0;
        TReference ref(page.W, page.H);
        int angles = 0;
        for (int32_t set : {SetNatalA, SetNatalB}) {
            std::array<double, 24> lon{};
            for (std::size_t k = 0; k < 24; ++k) lon[k] = AisyouPoints[k][static_cast<std::size_t>(set)];
            const auto entries = HalfSumEntries(lon, AisyouSettings.HalfSumHarmonic);
            const double column = set == SetNatalA ? 0 : 19;
            for (int32_t j = 0; j < 14; ++j) {
                const THalfSumPair& p = HalfSumPairs[static_cast<std::size_t>(entries[static_cast<std::size_t>(j)].Pair)];
                SCOPED_TRACE(std::string(page.Name) + " set " + std::to_string(set) + " " + p.Name);
                const int32_t x = CellPos(column), y = CellPos(3.5 + 1.5 * j);
                const int32_t colour = p.Bad ? AisyouSettings.BadColor : AisyouSettings.GoodColor;
                const QRect nameBox(x + m, y + m, CellPos(5), Cell);
                const std::string head = std::string(p.Name) + AisyouPointGlyph(p.P) + "/";
                ref.Clear();
                if (!WidePointGlyph(p.Q)) {
                    ref.Text(x, y, 1, head + AisyouPointGlyph(p.Q), colour);
                    EXPECT_EQ(Differences(drawn, ref.Image(), nameBox), 0);
                    continue;
                }
                ++angles;
                ref.Text(x, y, 1, head, colour);
                const QRect slash = InkBox(ref.Image(), nameBox);
                const QRect glyph = DifferenceBox(drawn, ref.Image(), nameBox);
                ASSERT_FALSE(glyph.isEmpty());
                EXPECT_GE(glyph.left(), slash.right() + 2) << "the glyph touches the slash";
                EXPECT_LT(glyph.right(), x + m + CellPos(5) - 1) << "the glyph runs into the value";
            }
        }
        EXPECT_EQ(angles, 4);  // ♀/As and ♀/Mc of each person
    }
}

TEST_F(AisyouDrawing, PicturesOfTheFourTabs)
{
    // For a look by eye: the two sample persons on each tab, and the aspect grid as printed.
    std::filesystem::create_directories(SCREENSHOT_DIR);
    struct Tab {
        const char* File;
        void (*Draw)(vcl::TCanvas*, int32_t, int32_t);
    } tabs[] = {{"compatibility_draw_grid.png", AspectGridDraw},
                {"compatibility_draw_halfsum.png", HalfSumDraw},
                {"compatibility_draw_ascendant.png", AscendantDraw},
                {"compatibility_draw_score.png", ZakyouDraw}};
    AisyouSettings = {};
    const int W = 900, H = 580;
    for (const Tab& t : tabs) {
        auto bmp = Surface(W, H);
        t.Draw(bmp->Canvas, W, H);
        EXPECT_GT(Ink(bmp->Image(), QRect(0, 0, W, H)), 1000) << t.File;
        EXPECT_TRUE(bmp->Image().save(QString::fromStdString(std::string(SCREENSHOT_DIR "/") + t.File)));
    }
    // the score of a person born beyond the polar circle, with its note on Equal houses
    PersonA.Dlat = 70;
    auto polar = Surface(W, H);
    ZakyouDraw(polar->Canvas, W, H);
    EXPECT_TRUE(polar->Image().save(SCREENSHOT_DIR "/compatibility_draw_score_polar.png"));
    EXPECT_TRUE(Messages.empty());
}

}  // namespace
