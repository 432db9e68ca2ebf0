// The astro-locality map's computations: presets and grid toggles, labels, the georeference of a
// page, and the lines over a page (meridians, horizon, circles) with their labels and seams.
#include "horoscope/tools/locality_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include <unistd.h>

namespace TEV64nptKZ506map {
namespace {

namespace fs = std::filesystem;

// Collects the indices whose flag is exactly 1, so the expectations below compare on/off sets
// rather than whole arrays.
std::vector<int32_t> On(const auto& flags)
{
    std::vector<int32_t> on;
    for (std::size_t i = 0; i < flags.size(); ++i)
        if (flags[i] == 1) on.push_back(static_cast<int32_t>(i));
    return on;
}

TEST(LocalityMap, PresetsAndGridToggles)
{
    struct KindRow { int32_t Preset; std::vector<int32_t> Want; };
    const KindRow kinds[] = {
        {0, {}}, {1, {0, 12}}, {2, {7}}, {3, {0, 7, 12}}, {4, {0, 5, 7, 8, 12}},
        {5, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    };
    for (const KindRow& r : kinds) {
        // Every flag starts on except kind 3, so each expectation shows the preset overwrites all
        // entries instead of adding to them: preset 1 must leave only 0 and 12 on.
        std::array<int32_t, MapKindCount> f;
        f.fill(1);
        f[3] = 0;
        MapKindPreset(r.Preset, f);
        EXPECT_EQ(On(f), r.Want) << "kind preset " << r.Preset;
    }
    // Preset 6 is outside 0..5; the kind 4 flag set beforehand must survive it.
    std::array<int32_t, MapKindCount> kept{};
    kept[4] = 1;
    MapKindPreset(6, kept);
    EXPECT_EQ(On(kept), std::vector<int32_t>{4}) << "an unknown preset changes nothing";

    std::array<int32_t, MapPointCount> p{};
    // Point 20 is on before preset 1, and the expectation leaves it off, so a point preset also
    // replaces the flags rather than adding to them.
    p[20] = 1;
    MapPointPreset(1, p);
    EXPECT_EQ(On(p), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    MapPointPreset(2, p);
    // Preset 2 turns on all 23 points.
    EXPECT_EQ(On(p).size(), 23u);
    MapPointPreset(0, p);
    EXPECT_TRUE(On(p).empty());

    struct ClickRow { int32_t X; int32_t Cell; };
    // Each grid cell is 20 pixels wide: x 19 is still cell 0, x 20 is cell 1, x 459 is the last
    // cell 22, and x 460 (past 23 cells), negative x or far-right x give -1 and touch no flag.
    const ClickRow clicks[] = {{0, 0}, {19, 0}, {20, 1}, {22 * 20 + 19, 22}, {23 * 20, -1}, {-1, -1}, {5000, -1}};
    for (const ClickRow& c : clicks) {
        std::array<int32_t, MapPointCount> f{};
        EXPECT_EQ(MapGridToggle(f, c.X), c.Cell) << "x " << c.X;
        EXPECT_EQ(On(f), c.Cell < 0 ? std::vector<int32_t>{} : std::vector<int32_t>{c.Cell}) << "x " << c.X;
        // Only a real cell toggles, so only then is a second click checked to turn the same flag
        // off again.
        if (c.Cell >= 0) {
            EXPECT_EQ(MapGridToggle(f, c.X), c.Cell);
            EXPECT_TRUE(On(f).empty()) << "a second click turns it off";
        }
    }
}

TEST(LocalityMap, LabelsAndGlyphs)
{
    EXPECT_EQ(MapKindLabel(0), "Mc");
    EXPECT_EQ(MapKindLabel(7), "AD");
    EXPECT_EQ(MapKindLabel(12), "Ic");
    struct Row { int32_t Kind; const char* Utf8; };
    const Row rows[] = {{1, "\uE024"}, {2, "\uE027"}, {3, "\uE025"}, {4, "\uE028"}, {5, "\uE020"},
                        {6, "\uE029"}, {8, "\uE022"}, {9, "\uE02A"}, {10, "\uE02B"}, {11, "\uE026"}};
    for (const Row& r : rows) EXPECT_EQ(MapKindLabel(r.Kind), r.Utf8) << r.Kind;
    EXPECT_EQ(MapPointGlyph(0), "\uE000");
    EXPECT_EQ(MapPointGlyph(22), "\uE016");
}

TEST(LocalityMap, GeoreferenceOfAPage)
{
    // The process id keeps parallel test runs from sharing the directory.
    const fs::path dir = fs::temp_directory_path() / ("locality_map_" + std::to_string(::getpid()));
    fs::create_directories(dir / "g");
    const auto write = [&](const char* name, const char* text) { std::ofstream(dir / "g" / name) << text; };
    // Calibration files are named by a three-digit page number under g/, hold four numbers and end
    // in CRLF; page 0 is the only well-formed one.
    write("VMSM000.g2", "322.0 160.5 1.7916 1.7888\r\n");
    write("VMSM001.g2", "322.0 160.5 abc 1.7\r\n");
    write("VMSM002.g2", "322.0 160.5\r\n");
    write("VMSM003.g2", "322.0 160.5 0 1.7\r\n");
    const std::string sys = dir.string() + "/";

    // Setting the globals to -1 first makes a successful read visible in every field.
    mapPX = mapPY = mapOX = mapOY = -1;
    EXPECT_EQ(ReadMapCalibration(sys, 0), 0);
    EXPECT_DOUBLE_EQ(mapPX, 322.0);
    EXPECT_DOUBLE_EQ(mapPY, 160.5);
    EXPECT_DOUBLE_EQ(mapOX, 1.7916);
    EXPECT_DOUBLE_EQ(mapOY, 1.7888);
    struct Row { int32_t Page; int32_t Want; const char* Why; };
    // A malformed file yields 2 and a missing file yields 1; in each case the page 0 calibration
    // read above must stay in the globals.
    const Row rows[] = {{1, 2, "a text that is no number"}, {2, 2, "two numbers only"}, {3, 2, "zero scale"},
                        {4, 1, "no file"}};
    for (const Row& r : rows) {
        EXPECT_EQ(ReadMapCalibration(sys, r.Page), r.Want) << r.Why;
        EXPECT_DOUBLE_EQ(mapOX, 1.7916) << r.Why << ": the calibration stays as it was";
    }
    fs::remove_all(dir);
}

// A world page in the drawing frame: longitude 0 in the middle, one turn = 640 columns.
TMapFrame World()
{
    // PX 320 puts longitude 0 at the centre and PY 200 puts the equator mid-height; OX = 640/360
    // maps longitude 90 to x = 320 + 90 * 16/9 = 480.
    return TMapFrame{320, 200, 640.0 / 360, 400.0 / 180, 640, 400, 10};
}

double LonOfX(const TMapFrame& f, double x)
{
    // Inverts x = PX + lon * OX and folds into [-180, 180): x 0 gives -180, and x 640 gives 180,
    // which becomes -180.
    double lon = std::fmod((x - f.PX) / f.OX, 360.0);
    if (lon < -180) lon += 360;
    if (lon >= 180) lon -= 360;
    return lon;
}

double AngleDiff(double a, double b)
{
    // std::remainder returns the nearest signed difference, so 359 against 1 gives -2 rather than
    // 358.
    return std::remainder(a - b, 360.0);
}

std::array<int32_t, MapKindCount> Kinds(std::initializer_list<int32_t> on)
{
    std::array<int32_t, MapKindCount> k{};
    for (int32_t i : on) k[static_cast<std::size_t>(i)] = 1;
    return k;
}

TEST(LocalityMap, MeridianLinesAndTheirLabels)
{
    // McRedTop and IcTop say whether the MC or IC label row falls outside the picture and is moved
    // to the top.
    struct Row { const char* Why; double RA, DC, Lon0, RAMC, OY; bool McRedTop; bool IcTop; };
    const Row rows[] = {
        {"plain", 100, 10, 0, 40, 400.0 / 180, false, false},
        {"natal longitude enters twice and cancels in RAMC", 100, 10, 139.77, 179.77, 400.0 / 180, false, false},
        {"sub-point across the seam", 350, -5, 0, 10, 400.0 / 180, false, false},
        {"high declination on a zoomed page: MC label at the top in red", 200, 70, 0, 0, 3, true, true},
        {"low declination: IC label at the top, MC row below the edge", 200, -70, 0, 0, 3, true, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Why);
        TMapFrame f = World();
        f.OY = r.OY;
        TMapLines out;
        MapLineGeometry(f, 3, r.RA, r.DC, r.Lon0, r.RAMC, Kinds({0, 12}), out);
        // With kinds 0 and 12 on, the IC segment comes first and the MC segment second.
        ASSERT_EQ(out.Segments.size(), 2u);
        const TMapSegment& ic = out.Segments[0];
        const TMapSegment& mc = out.Segments[1];
        // The sub-point longitude is RA + Lon0 - RAMC; the first two rows both give 100 + 0 - 40 =
        // 60 and 100 + 139.77 - 179.77 = 60.
        const double sub = r.RA + r.Lon0 - r.RAMC;
        EXPECT_NEAR(AngleDiff(LonOfX(f, mc.X1), sub), 0, 1e-9);
        EXPECT_NEAR(AngleDiff(LonOfX(f, ic.X1), sub + 180), 0, 1e-9);
        for (const TMapSegment* s : {&ic, &mc}) {
            EXPECT_GE(s->X1, 0);
            EXPECT_LT(s->X1, 640);
            EXPECT_EQ(s->X1, s->X2);
            // Both meridians are vertical and run from y 1 to 398, one pixel inside the 400-pixel
            // height.
            EXPECT_EQ(s->Y1, 1);
            EXPECT_EQ(s->Y2, 398);
        }
        EXPECT_EQ(ic.Colour, MapIcLineColour);
        EXPECT_EQ(ic.Pen, TMapPen::Dot);
        EXPECT_EQ(mc.Colour, MapMcLineColour);
        EXPECT_EQ(mc.Pen, TMapPen::Dash);

        ASSERT_EQ(out.Labels.size(), 2u);
        const TMapLabel& icl = out.Labels[0];
        const TMapLabel& mcl = out.Labels[1];
        EXPECT_EQ(mcl.Text, MapPointGlyph(3));
        EXPECT_EQ(icl.Text, MapPointGlyph(3));
        // The label starts 5 columns left of its line.
        EXPECT_EQ(mcl.X, mc.X1 - 5);
        EXPECT_EQ(mcl.Colour, r.McRedTop ? MapRed : MapMcColour);
        EXPECT_EQ(icl.Colour, MapIcColour) << "the IC label never turns red";
        // the label row is the latitude of the declination (its opposite for the IC), 10 above
        const double mcRow = f.PY - r.DC * f.OY - 10, icRow = f.PY + r.DC * f.OY - 10;
        // A row is off the picture above 386 or below 4; with OY 3 and DC 70 the MC row is 200 -
        // 210 - 10 = -20 and the IC row 200 + 210 - 10 = 400, so both move to y 5.
        const bool mcOff = mcRow > 400 - 14 || mcRow < 4, icOff = icRow > 400 - 14 || icRow < 4;
        EXPECT_EQ(mcOff, r.McRedTop);
        EXPECT_EQ(icOff, r.IcTop);
        EXPECT_EQ(mcl.Y, mcOff ? 5 : mcRow);
        EXPECT_EQ(icl.Y, icOff ? 5 : icRow);
    }
}

TEST(LocalityMap, MeridianLabelOnlyInsideThePicture)
{
    TMapFrame f = World();
    // MC at column 2 (sub-point longitude -178.875): the line is drawn, the label is not.
    TMapLines out;
    // Sub-point -178.875 maps to x = 320 - 178.875 * 16/9 = 2, so the label would start at x -3.
    MapLineGeometry(f, 0, -178.875, 0, 0, 0, Kinds({0}), out);
    ASSERT_EQ(out.Segments.size(), 1u);
    EXPECT_NEAR(out.Segments[0].X1, 2, 1e-9);
    EXPECT_TRUE(out.Labels.empty());
}

TEST(LocalityMap, HorizonIsTracedAcrossThePictureAndRefinedWhereSteep)
{
    struct Row { const char* Why; double DC; bool Steep; bool Refined; };
    const Row rows[] = {
        {"declination 0: a near step at the quarter hour angles", 0, true, true},
        {"small declination: refined, then smooth", 0.3, false, true},
        {"solstice", 23.44, false, false},
        {"southern", -23.44, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Why);
        const TMapFrame f = World();
        TMapLines out;
        // RA 80 with Lon0 0 and RAMC 20 puts the sub-point at longitude 60.
        MapLineGeometry(f, 0, 80, r.DC, 0, 20, Kinds({7}), out);
        ASSERT_FALSE(out.Segments.empty());
        double maxJump = 0, lastX = 0;
        for (const TMapSegment& s : out.Segments) {
            ASSERT_TRUE(std::isfinite(s.Y1) && std::isfinite(s.Y2));
            // Each segment runs from the new point back to the previous one, so X1 exceeds X2 as
            // the trace moves right.
            EXPECT_GT(s.X1, s.X2) << "left to right, each segment back to the previous point";
            EXPECT_EQ(s.Colour, MapRed);
            maxJump = std::max(maxJump, std::fabs(s.Y1 - s.Y2));
            lastX = s.X1;
            // every traced point lies on the horizon of the point
            const double lat = (f.PY - s.Y1) / f.OY;
            EXPECT_NEAR(lat, MapHorizonLatitude(LonOfX(f, s.X1), 80, r.DC, 0, 20), 1e-9);
        }
        // The trace stops once it passes the right edge, within one 3-column step of it.
        EXPECT_GE(lastX, 640);
        EXPECT_LT(lastX, 643);
        // A jump over 40 pixels is more than 18 degrees of latitude at OY 400/180.
        EXPECT_EQ(maxJump > 40, r.Steep);
        // the first step is half a column, every later one three columns unless refined
        const bool refined = std::any_of(out.Segments.begin() + 1, out.Segments.end(),
                                         [](const TMapSegment& s) { return s.X1 - s.X2 < 0.5; });
        EXPECT_EQ(refined, r.Refined);
        // refinement: a steep segment is only drawn once the step is 0.02 or less
        for (const TMapSegment& s : out.Segments)
            if (std::fabs(s.Y1 - s.Y2) > 40) {
                // A segment steeper than 40 pixels is accepted only once its step has shrunk to
                // 0.02 columns.
                EXPECT_LE(s.X1 - s.X2, 0.02 + 1e-12);
            }
        // at declination 0 the line runs along the poles, the picture's edges, where no label goes
        ASSERT_EQ(out.Labels.size(), r.DC == 0 ? 0u : 1u);
        if (r.DC != 0) {
            // The horizon label is the point's glyph followed by "AD".
            EXPECT_EQ(out.Labels[0].Text, MapPointGlyph(0) + "AD");
        }
    }
}

// Great-circle distance in degrees.
double Distance(double lon1, double lat1, double lon2, double lat2)
{
    constexpr double d = std::numbers::pi / 180;
    // Spherical law of cosines; the clamp keeps rounding from pushing acos outside [-1, 1].
    const double c = std::sin(lat1 * d) * std::sin(lat2 * d) + std::cos(lat1 * d) * std::cos(lat2 * d) * std::cos((lon1 - lon2) * d);
    return std::acos(std::clamp(c, -1.0, 1.0)) / d;
}

TEST(LocalityMap, CircleSamplesLieAtTheZenithDistance)
{
    struct Row { const char* Why; double Sub, DC, K; };
    const Row rows[] = {
        {"sub-point on the 90 degree meridian (X = 0 at bearing 0)", 90, 20, 30},
        {"sub-point on the -90 degree meridian", -90, -10, 45},
        {"near the pole", 10, 80, 36},
        {"wide circle", 150, -23, 144},
        {"circle over the pole", 0, 70, 51.42857},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Why);
        double worst = 0;
        // 721 samples, j 0 through 720, trace one whole turn of the circle.
        for (int32_t j = 0; j <= 720; ++j) {
            double lon = 0, lat = 0;
            // With Lon0 and RAMC both 0, the sub-point longitude equals the RA argument, so Sub
            // can be passed as RA.
            MapCircleSample(j, r.K, r.Sub, r.DC, 0, 0, lon, lat);
            ASSERT_TRUE(std::isfinite(lon) && std::isfinite(lat)) << j;
            worst = std::max(worst, std::fabs(Distance(lon, lat, r.Sub, r.DC) - r.K));
        }
        EXPECT_LT(worst, 1e-9);
        // bearing 0 is due south of the sub-point, bearing 90 east of it
        double lon = 0, lat = 0;
        MapCircleSample(0, r.K, r.Sub, r.DC, 0, 0, lon, lat);
        // Due south of the sub-point lies at latitude DC - K only while that stays above -90:
        // "near the pole" gives 44, while the wide circle's -167 is skipped.
        if (r.DC - r.K > -90) {
            EXPECT_NEAR(AngleDiff(lon, r.Sub), 0, 1e-9);
            EXPECT_NEAR(lat, r.DC - r.K, 1e-9);
        }
        MapCircleSample(180, r.K, r.Sub, r.DC, 0, 0, lon, lat);
        // Sample 180 is bearing 90; only a circle narrower than 90 degrees puts it at a longitude
        // east of the sub-point.
        if (r.K < 90) {
            EXPECT_GT(AngleDiff(lon, r.Sub), 0);
        }
    }
}

TEST(LocalityMap, CircleAcrossTheSeamIsDrawnInTwoPieces)
{
    struct Row { const char* Why; double Sub; std::size_t Segments; };
    // 721 samples give 720 segments; a circle crossing the 180-degree seam loses the two segments
    // that would join its pieces across the page.
    const Row rows[] = {
        {"inside the page", 0, 720},
        {"across the seam at 180 degrees", 170, 718},
        {"across the seam the other way", -175, 718},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Why);
        TMapLines out;
        MapLineGeometry(World(), 5, r.Sub, 10, 0, 0, Kinds({1}), out);
        EXPECT_EQ(out.Segments.size(), r.Segments);
        // No segment may span half the page width, so none is drawn across the seam.
        for (const TMapSegment& s : out.Segments) EXPECT_LT(std::fabs(s.X1 - s.X2), 320);
        ASSERT_EQ(out.Labels.size(), 1u);
        EXPECT_EQ(out.Labels[0].Text, MapPointGlyph(5) + MapKindLabel(1));
        // The label's line point, 5 right of its x, must stay between columns 10 and 630.
        EXPECT_GT(out.Labels[0].X + 5, 10);
        EXPECT_LT(out.Labels[0].X + 5, 630);
    }
}

TEST(LocalityMap, KindsInDrawingOrderAndNothingWithoutAGeoreference)
{
    TMapLines out;
    MapLineGeometry(World(), 2, 30, 15, 0, 0, Kinds({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), out);
    std::vector<int32_t> order;
    for (const TMapLabel& l : out.Labels) order.push_back(l.Kind);
    // Labels follow MapKindOrder, not the kind indices.
    const std::vector<int32_t> want(MapKindOrder.begin(), MapKindOrder.end());
    EXPECT_EQ(order, want);

    // An OX of 0 or NaN means no georeference, and no line or label is produced.
    for (const double ox : {0.0, std::nan("")}) {
        TMapFrame f = World();
        f.OX = ox;
        TMapLines none;
        MapLineGeometry(f, 2, 30, 15, 0, 0, Kinds({0, 7, 1, 12}), none);
        EXPECT_TRUE(none.Segments.empty());
        EXPECT_TRUE(none.Labels.empty());
    }
}

TEST(LocalityMap, WrapIntoOneTurn)
{
    const TMapFrame f = World();
    struct Row { double X, Want; };
    // MapWrapX folds x into one turn of 640 columns: -1 becomes 639 and 1281 becomes 1.
    const Row rows[] = {{0, 0}, {639.5, 639.5}, {640, 0}, {-1, 639}, {1281, 1}, {-640, 0}};
    for (const Row& r : rows) EXPECT_DOUBLE_EQ(MapWrapX(f, r.X), r.Want) << r.X;
    TMapFrame tiny = f;
    tiny.OX = 0.001;  // less than one pixel per turn: no wrap
    EXPECT_DOUBLE_EQ(MapWrapX(tiny, -5), -5);
}

}  // namespace
}  // namespace TEV64nptKZ506map
