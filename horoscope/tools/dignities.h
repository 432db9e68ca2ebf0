#pragma once
// The classical dignities table of the full horoscope program (unit TEV64nptKZ508koten),
// computation side: the essential dignities of the seven traditional planets with their scores,
// the degree lords of the house cusps and of the lot of Fortune and the nodes, the daily
// motions, and where each text and line of the table goes. The window (TForm508) paints.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace TEV64nptKZ508koten {

/// Planet numbers are chart point numbers; -1 is none.
inline constexpr int32_t NoPlanet = -1;
inline constexpr int32_t LunarNode = 15;

/// The ring the table shows: 0 natal, 1 progressed, 2 transit. Kept for the program's lifetime,
/// 0 at start, not reset when the window opens again.
extern int32_t KotenRing;

/// Glyph text of a planet number: U+E000 + k, the ideographic space for -1.
[[nodiscard]] std::string PlanetGlyph(int32_t planet);

/// Day chart: DC360(sun - ascendant) >= 180, the Sun above the horizon (180 counts as day).
[[nodiscard]] bool IsDayChart(double sun, double ascendant) noexcept;

// Dignity functions of a longitude in degrees: the planet that holds the dignity there, or -1.
[[nodiscard]] int32_t ruler(double lon) noexcept;
[[nodiscard]] int32_t exalt(double lon) noexcept;
/// The day or the night lord of the sign's element, by the day test of sun and ascendant.
[[nodiscard]] int32_t triplicity(double lon, double sun, double ascendant) noexcept;
[[nodiscard]] int32_t terms(double lon) noexcept;
[[nodiscard]] int32_t face(double lon) noexcept;
[[nodiscard]] int32_t detriment(double lon) noexcept;
[[nodiscard]] int32_t fall(double lon) noexcept;

/// The planets that rule an integer degree 0..359 in the day or the night table, in their order.
[[nodiscard]] std::vector<int32_t> DegreeLords(int32_t degree, bool day);
/// Their glyphs, padded with ideographic spaces to at least two characters.
[[nodiscard]] std::string DegreeLordText(int32_t degree, bool day);

/// The score of the row being checked and its suffix ("p" for a peregrine planet, or empty).
struct TKotenScore {
    int32_t Score = 0;
    std::string Suffix;
};

/// What the check functions look at: the longitudes of points 0..23 of the ring (the Sun, the
/// Ascendant and the dignity holders are read from it).
using TKotenLongitudes = std::array<double, 24>;

// Check functions of planet a (0..6), applied in this order; each returns the cell text and
// updates the row's score.
std::string Checkruler(int32_t a, const TKotenLongitudes& lon, TKotenScore& s);
std::string Checkexalt(int32_t a, const TKotenLongitudes& lon, TKotenScore& s);
std::string Checktriplicity(int32_t a, const TKotenLongitudes& lon, TKotenScore& s);
std::string Checkterms(int32_t a, const TKotenLongitudes& lon, TKotenScore& s);
std::string Checkface(int32_t a, const TKotenLongitudes& lon, TKotenScore& s);
/// After the face column: clears the suffix; a score of 0 becomes -5 with the suffix "p".
void CheckPeregrine(TKotenScore& s);
std::string Checkdetriment(int32_t a, const TKotenLongitudes& lon, TKotenScore& s);
std::string Checkfall(int32_t a, const TKotenLongitudes& lon, TKotenScore& s);
/// The score cell: a blank and the score, no blank when negative, then the suffix.
[[nodiscard]] std::string ScoreText(const TKotenScore& s);

/// One planet's row: the seven cells in column order and the score.
struct TDignityRow {
    std::array<std::string, 7> Cells{};
    TKotenScore Score;
};
/// All checks of planet a in order.
[[nodiscard]] TDignityRow DignityRow(int32_t a, const TKotenLongitudes& lon);

/// Drawing unit of a picture: min(trunc(w / 28), trunc(h / 21)), so that the daily-motion block
/// (down to 20.5 units) stays on the picture.
[[nodiscard]] int32_t KotenUnit(int32_t width, int32_t height) noexcept;

/// Colour roles of the chart colours.
enum class TKotenColour : uint8_t { Line, Plan, Sign, Val };
struct TKotenText {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t FontHeight = 0;
    TKotenColour Colour = TKotenColour::Line;
    std::string Text;
    /// Pixels from X to the next column line, for the headings (0: no limit). A heading wider
    /// than that is drawn smaller, so that it never runs over the line into the next column.
    int32_t MaxWidth = 0;
};
struct TKotenLine {
    int32_t X1 = 0;
    int32_t Y1 = 0;
    int32_t X2 = 0;
    int32_t Y2 = 0;
};

/// What the table shows: the ring's points 0..23 (longitude and daily motion), its twelve
/// cusps, the notation (0 decimal, else degrees and minutes) and the texts it writes.
struct TKotenInput {
    TKotenLongitudes Lon{};
    std::array<double, 24> Motion{};
    std::array<double, 12> Cusps{};
    int32_t Notation = 0;
    /// Column headings (planet, ruler, exaltation, triplicity, terms, face, detriment, fall,
    /// score), then day chart, night chart, the house-table heading and the house suffix.
    std::array<std::string, 9> Headings{};
    std::string DayText;
    std::string NightText;
    std::string HouseHeading;
    std::string HouseSuffix;
    std::string MotionHeading = "Motion  by day";
};

struct TKotenTable {
    std::vector<TKotenLine> Lines;
    std::vector<TKotenText> Texts;
    bool Day = false;
    std::array<TDignityRow, 7> Rows{};
};

/// The whole table at drawing unit mfs.
[[nodiscard]] TKotenTable KotenLayout(const TKotenInput& in, int32_t mfs);

/// "000ﾟ00'00"" of |motion| with a leading blank or "-" (minutes and seconds truncated).
[[nodiscard]] std::string MotionText(double motion);

}  // namespace TEV64nptKZ508koten
