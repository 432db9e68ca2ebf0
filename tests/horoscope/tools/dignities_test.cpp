// The classical dignities: the dignity functions at the edges of signs, terms and decans, the
// day test, the check cells and scores of whole rows worked out by hand, the degree lords and
// the drawing unit that keeps the daily motions on the picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "horoscope/chart/drawing_geometry.h"
#include "horoscope/tools/dignities.h"

namespace {
using namespace TEV64nptKZ508koten;

constexpr int32_t Sun = 0, Moon = 1, Mercury = 2, Venus = 3, Mars = 4, Jupiter = 5, Saturn = 6;

std::string G(int32_t planet) { return PlanetGlyph(planet); }

TEST(Dignities, FunctionsAtTheEdgesOfSignsTermsAndDecans)
{
    struct Row {
        double Lon;
        int32_t Ruler, Exalt, DayTrip, NightTrip, Terms, Face, Detriment, Fall;
    };
    const Row rows[] = {
        {0.0, Mars, Sun, Sun, Jupiter, Jupiter, Mars, Venus, Saturn},             // Aries 0
        {5.999, Mars, Sun, Sun, Jupiter, Jupiter, Mars, Venus, Saturn},           // last degree of a term
        {6.0, Mars, Sun, Sun, Jupiter, Venus, Mars, Venus, Saturn},               // next term
        {15.0, Mars, Sun, Sun, Jupiter, Mercury, Sun, Venus, Saturn},             // second decan
        {29.999, Mars, Sun, Sun, Jupiter, Saturn, Venus, Venus, Saturn},          // end of the sign
        {30.0, Venus, Moon, Venus, Moon, Venus, Mercury, Mars, NoPlanet},         // Taurus 0
        {65.0, Mercury, LunarNode, Saturn, Mercury, Mercury, Jupiter, Jupiter, NoPlanet},
        {125.0, Sun, NoPlanet, Sun, Jupiter, Saturn, Saturn, Saturn, NoPlanet},   // Leo: no exaltation
        {186.0, Venus, Saturn, Saturn, Mercury, Venus, Moon, Mars, Sun},          // Libra 6
        {210.0, Mars, NoPlanet, Mars, Mars, Mars, Mars, Venus, Moon},             // Scorpio 0, decan 21
        {275.5, Saturn, Mars, Venus, Moon, Venus, Jupiter, Moon, Jupiter},        // Capricorn 5
        {320.0, Saturn, NoPlanet, Saturn, Mercury, Jupiter, Moon, Sun, NoPlanet},   // Aquarius 20, decan 32
        {359.99, Jupiter, Venus, Mars, Mars, Saturn, Mars, Mercury, Mercury},     // decan 35
    };
    const double day[2] = {180, 0};    // Sun, Ascendant of a day chart
    const double night[2] = {90, 0};   // and of a night chart
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Lon);
        EXPECT_EQ(ruler(r.Lon), r.Ruler);
        EXPECT_EQ(exalt(r.Lon), r.Exalt);
        EXPECT_EQ(triplicity(r.Lon, day[0], day[1]), r.DayTrip);
        EXPECT_EQ(triplicity(r.Lon, night[0], night[1]), r.NightTrip);
        EXPECT_EQ(terms(r.Lon), r.Terms);
        EXPECT_EQ(face(r.Lon), r.Face);
        EXPECT_EQ(detriment(r.Lon), r.Detriment);
        EXPECT_EQ(fall(r.Lon), r.Fall);
    }
}

TEST(Dignities, DayAndNightSwitchAtExactly180DegreesFromTheAscendant)
{
    struct Row {
        double Sun, Asc;
        bool Day;
    };
    const Row rows[] = {
        {180, 0, true},        // exactly 180 counts as day
        {179.9999, 0, false},
        {0, 180, true},        // DC360(-180) = 180
        {10, 10, false},       // Sun on the Ascendant: rising, still night
        {350, 20, true},       // 330: above the horizon
        {10, 200, false},      // 170
        {359.9999, 0, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.Sun << " " << r.Asc);
        EXPECT_EQ(IsDayChart(r.Sun, r.Asc), r.Day);
        // Aries' triplicity lord follows: the Sun by day, Jupiter by night.
        EXPECT_EQ(triplicity(15, r.Sun, r.Asc), r.Day ? Sun : Jupiter);
    }
}

// A chart where nothing receives anything unless a case places it so: every point in Taurus
// 17, whose lords (Venus, Moon, Jupiter terms, Moon face) are moved away where a case needs.
TKotenLongitudes Neutral()
{
    TKotenLongitudes lon{};
    lon.fill(47.0);
    lon[Sun] = 280.0;  // Capricorn 10
    lon[10] = 0.0;     // Ascendant: Sun - Asc = 280, a day chart
    return lon;
}

TEST(Dignities, RowsWorkedOutByHand)
{
    struct Row {
        const char* What;
        int32_t Planet;
        std::vector<std::pair<int32_t, double>> Places;
        std::array<std::string, 7> Cells;
        std::string Score;
    };
    const std::string blank = G(NoPlanet);
    const Row rows[] = {
        // Mercury at Aries 3: ruler Mars, exaltation Sun, triplicity Sun (day), terms Jupiter,
        // face Mars, detriment Venus, fall Saturn; none is Mercury: peregrine.
        {"peregrine", Mercury, {{Mercury, 3.0}},
         {" " + G(Mars) + " ", " " + G(Sun) + " ", " " + G(Sun) + " ", " " + G(Jupiter) + " ",
          " " + G(Mars) + " ", " " + G(Venus) + " ", " " + G(Saturn) + " "},
         "-5p"},
        // The same with Jupiter in Gemini 2 (its terms are Mercury's) and Mars in Taurus 5 (its
        // face is Mercury's): receptions marked "m" that score nothing.
        {"reception by terms and face", Mercury, {{Mercury, 3.0}, {Jupiter, 62.0}, {Mars, 35.0}},
         {" " + G(Mars) + " ", " " + G(Sun) + " ", " " + G(Sun) + " ", " " + G(Jupiter) + "m",
          " " + G(Mars) + "m", " " + G(Venus) + " ", " " + G(Saturn) + " "},
         "-5p"},
        // Mars in Libra 1: ruler Venus, exaltation Saturn, triplicity Saturn, terms Saturn, face
        // Moon, detriment Mars: peregrine and in detriment.
        {"peregrine in detriment", Mars, {{Mars, 181.0}},
         {" " + G(Venus) + " ", " " + G(Saturn) + " ", " " + G(Saturn) + " ", " " + G(Saturn) + " ",
          " " + G(Moon) + " ", "<" + G(Mars) + ">", " " + G(Sun) + " "},
         "-10p"},
        // Moon in Aries 15 and Mars in Cancer 10: mutual reception by sign ruler scores 5.
        {"mutual reception, Moon", Moon, {{Moon, 15.0}, {Mars, 100.0}},
         {" " + G(Mars) + "M", " " + G(Sun) + " ", " " + G(Sun) + " ", " " + G(Mercury) + " ",
          " " + G(Sun) + " ", " " + G(Venus) + " ", " " + G(Saturn) + " "},
         " 5"},
        // Mars of the same chart: reception 5, its own triplicity 3 (Cancer, day and night),
        // terms Jupiter, face Mercury, in its fall -4.
        {"mutual reception, Mars", Mars, {{Moon, 15.0}, {Mars, 100.0}},
         {" " + G(Moon) + "M", " " + G(Jupiter) + " ", "<" + G(Mars) + ">", " " + G(Jupiter) + " ",
          " " + G(Mercury) + " ", " " + G(Saturn) + " ", "<" + G(Mars) + ">"},
         " 4"},
        // The Sun in Aries 15 of a day chart (15 - 190 = 185 from the Ascendant): ruler Mars,
        // exalted 4, triplicity 3, face 1.
        {"Sun exalted", Sun, {{Sun, 15.0}, {10, 190.0}},
         {" " + G(Mars) + " ", "<" + G(Sun) + ">", "<" + G(Sun) + ">", " " + G(Mercury) + " ",
          "<" + G(Sun) + ">", " " + G(Venus) + " ", " " + G(Saturn) + " "},
         " 8"},
        // Venus in Gemini 5 shows the node as the sign's exaltation; in Leo the blank glyph.
        // Saturn in Taurus has Venus as triplicity lord (day): marked "m". Mercury is kept
        // out of Taurus, whose ruler Venus would receive it.
        {"Gemini exaltation", Venus, {{Venus, 65.0}, {Mercury, 260.0}},
         {" " + G(Mercury) + " ", " " + G(LunarNode) + " ", " " + G(Saturn) + "m", " " + G(Mercury) + " ",
          " " + G(Jupiter) + " ", " " + G(Jupiter) + " ", " " + blank + " "},
         "-5p"},
        // In Leo the Sun, in Capricorn, has Venus as triplicity lord: marked "m".
        {"Leo exaltation", Venus, {{Venus, 125.0}},
         {" " + G(Sun) + " ", " " + blank + " ", " " + G(Sun) + "m", " " + G(Saturn) + " ",
          " " + G(Saturn) + " ", " " + G(Saturn) + " ", " " + blank + " "},
         "-5p"},
        // Venus in Pisces 2, exalted (4) and in its own terms (2); Jupiter, the sign's ruler, is
        // kept out of Taurus. Mars in Taurus has Venus as triplicity lord: marked "m".
        {"own exaltation and terms", Venus, {{Venus, 332.0}, {Jupiter, 250.0}},
         {" " + G(Jupiter) + " ", "<" + G(Venus) + ">", " " + G(Mars) + "m", "<" + G(Venus) + ">",
          " " + G(Saturn) + " ", " " + G(Mercury) + " ", " " + G(Mercury) + " "},
         " 6"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.What);
        TKotenLongitudes lon = Neutral();
        for (const auto& [p, l] : r.Places) lon[static_cast<std::size_t>(p)] = l;
        const TDignityRow row = DignityRow(r.Planet, lon);
        for (std::size_t c = 0; c < 7; ++c) EXPECT_EQ(row.Cells[c], r.Cells[c]) << "column " << c;
        EXPECT_EQ(ScoreText(row.Score), r.Score);
    }
}

TEST(Dignities, ExaltationReceptionCountsLikeTheRulers)
{
    // The Moon in Aries has the Sun as exaltation lord, the Sun in Taurus has the Moon: mutual
    // reception by exaltation scores 4 without a dignity by sign.
    TKotenLongitudes lon = Neutral();
    lon[Moon] = 15.0;
    lon[Sun] = 40.0;
    lon[Mars] = 200.0;  // Mars in Libra: Aries' ruler Mars does not receive the Moon
    TKotenScore s;
    (void)Checkruler(Moon, lon, s);
    EXPECT_EQ(s.Score, 0);
    EXPECT_EQ(Checkexalt(Moon, lon, s), " " + G(Sun) + "M");
    EXPECT_EQ(s.Score, 4);
}

TEST(Dignities, DegreeLordsAtTheEdgesOfTheirRuns)
{
    struct Row {
        int32_t Degree;
        bool Day;
        std::vector<int32_t> Lords;
    };
    const Row rows[] = {
        {0, true, {Sun}},           {20, true, {Sun}},          {21, true, {Sun, Mars}},
        {25, true, {Sun, Mars}},    {26, true, {Sun}},          {84, true, {Mercury, Saturn}},
        {186, true, {Venus, Saturn}}, {356, true, {Jupiter}},   {0, false, {Mars}},
        {139, false, {Jupiter}},    {140, false, {Sun, Jupiter}}, {199, false, {Mercury, Venus, Saturn}},
        {200, false, {Mercury, Venus}}, {356, false, {Mars}},   {357, false, {Jupiter}},
        {359, false, {Jupiter}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.Degree << (r.Day ? " day" : " night"));
        EXPECT_EQ(DegreeLords(r.Degree, r.Day), r.Lords);
    }
    // Every entry holds at least two characters: one lord is followed by the blank glyph.
    EXPECT_EQ(DegreeLordText(0, true), G(Sun) + G(NoPlanet));
    EXPECT_EQ(DegreeLordText(199, false), G(Mercury) + G(Venus) + G(Saturn));
    for (int32_t d = 0; d < 360; ++d) {
        EXPECT_FALSE(DegreeLords(d, true).empty()) << d;
        EXPECT_FALSE(DegreeLords(d, false).empty()) << d;
    }
}

TEST(Dignities, DailyMotionText)
{
    struct Row {
        double Motion;
        std::string Text;
    };
    const Row rows[] = {
        {1.0195, " 001ﾟ01'10\""},   // 1 deg 1.17 min = 1 deg 1 min 10.2 s
        {-13.5, "-013ﾟ30'00\""},
        {0.0, " 000ﾟ00'00\""},
        {-0.05, "-000ﾟ03'00\""},
        {365.25, " 365ﾟ15'00\""},
    };
    for (const Row& r : rows) EXPECT_EQ(MotionText(r.Motion), r.Text) << r.Motion;
}

TKotenInput SampleInput()
{
    TKotenInput in;
    in.Lon = Neutral();
    in.Lon[Sun] = 280.75;  // Capricorn 10 deg 45 min
    for (std::size_t k = 0; k < 12; ++k) in.Cusps[k] = 30.0 * static_cast<double>(k) + 5.0;
    for (std::size_t k = 0; k < 24; ++k) in.Motion[k] = k % 2 == 0 ? 1.0 : -0.5;
    in.Headings = {"天体", "本拠", "高揚", "三区分支配", "ターム", "フェイス", "デトリメント", "失墜", "得点"};
    in.DayText = "昼";
    in.NightText = "夜";
    in.HouseHeading = "ハウス";
    in.HouseSuffix = "室";
    return in;
}

TEST(Dignities, TheDailyMotionsStayOnThePicture)
{
    // The lowest motion row starts 20.5 units down: with the unit from the height divided by
    // 15 it would lie below the picture's edge on any window not much wider than 28 : 15.
    const std::pair<int32_t, int32_t> sizes[] = {{588, 441}, {560, 300}, {900, 400}, {300, 600}, {1400, 420}};
    for (const auto& [w, h] : sizes) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        const int32_t u = KotenUnit(w, h);
        ASSERT_GT(u, 0);
        const TKotenTable t = KotenLayout(SampleInput(), u);
        int32_t lowest = 0;
        for (const TKotenText& x : t.Texts) {
            EXPECT_LT(x.X, w) << x.Text;
            lowest = std::max(lowest, x.Y);
        }
        EXPECT_LE(lowest + u / 2, h) << "the last motion row shows at least its upper half";
        for (const TKotenLine& l : t.Lines) EXPECT_LE(std::max(l.X1, l.X2), w);
    }
}

TEST(Dignities, PositionsInBothNotations)
{
    const int32_t u = 20;
    auto sunRow = [u](int32_t notation) {
        TKotenInput in = SampleInput();
        in.Notation = notation;
        std::vector<std::string> out;
        for (const TKotenText& t : KotenLayout(in, u).Texts)
            if (t.Y == 2 * u + 1 && t.X < 5 * u) out.push_back(t.Text);
        return out;
    };
    const std::string capricorn = TEV64nptKZ001chartnpt::SignGlyph[9];
    EXPECT_EQ(sunRow(0), (std::vector<std::string>{G(Sun), capricorn, "10.75"}));
    EXPECT_EQ(sunRow(1), (std::vector<std::string>{G(Sun), "10", capricorn, "45"}));
}

TEST(Dignities, HouseCellsCarryTheLordsOfTheDayOrNightTable)
{
    TKotenInput in = SampleInput();
    const int32_t u = 20;
    // First house cusp at 5: day table Sun, night table Mars.
    for (const bool day : {true, false}) {
        in.Lon[10] = day ? 0.0 : 180.0;  // the Sun at 280.75: 280.75 (day) or 100.75 (night)
        const TKotenTable t = KotenLayout(in, u);
        EXPECT_EQ(t.Day, day);
        bool found = false;
        for (const TKotenText& x : t.Texts)
            if (x.Y == 10 * u + 1 && x.X == static_cast<int32_t>(0.1 * u) + 4 * u)
                found = x.Text == (day ? G(Sun) : G(Mars)) + G(NoPlanet);
        EXPECT_TRUE(found) << (day ? "day" : "night");
    }
}

}  // namespace
