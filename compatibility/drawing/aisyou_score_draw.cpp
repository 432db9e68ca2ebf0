// The score tab: each person's second- and eighth-house scores, the three ratings of the pair with
// their reasons, the fourth and axis lines and the list of named pair aspects.
#include <algorithm>
#include <cmath>
#include <exception>

#include "compatibility/aisyou_keisan.h"
#include "compatibility/aisyou_score.h"
#include "compatibility/drawing/aisyou_draw.h"
#include "compatibility/drawing/aisyou_frame.h"
#include "core/ephemeris.h"
#include "core/timescale.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/numbers.h"

namespace TEV64aisyou1 {

using TEV64vmqxcommA1::PlanetPoints;

namespace {

// One person's chart as the score reads it: all points unrounded, Placidus cusps (Equal where
// Placidus has none) and the two scores.
struct TScoreChart {
    PlanetPoints Points{};
    std::array<double, 25> Cusps{};
    bool Valid = false;
    // Copied from AisyouHouseEqualFallback right after AisyouHouse; ZakyouHouseNote reports it
    // under the scores.
    bool Equal = false;
    int32_t S2 = 0, S8 = 0;
};

// Reads one person's points at the birth moment and, only when the read returns 0, computes cusps
// and the two scores; a nonzero return or a thrown exception leaves Valid false with zero points,
// cusps and scores, which ZakyouDraw then leaves off the picture.
TScoreChart ScoreChart(const NatalDataRecord& r)
{
    TScoreChart c;
    const int64_t et = TEV64vmqxcommA1::DYDTtoEphmerisTime(r.Dymd, r.Dhms, Zone, 0);
    int32_t read = 2;
    try {
        read = TEV64vmqxcommA1::PlanetPointDataRead(et, r.Dlon, r.Dlat, BaseSettei.EPHEMERIS, BaseSettei.BUNTEN, 0, 0,
                                                    AisyouEpoch, c.Points);
    } catch (const std::exception&) {
        read = 2;  // a damaged or unreadable file
    }
    if (read != 0) {
        // The grids' reads of the same moment have said so already in this redraw; say it once.
        if (AisyouReadFailures++ == 0 && ShowAisyouMessage != nullptr) ShowAisyouMessage(AisyouReadFailureText(et));
        return c;
    }
    c.Valid = true;
    // The delta time is taken off the ephemeris time and the seconds become days: a difference of
    // 43200 seconds gives 0.5.
    const double birthDay =
        static_cast<double>(et - TEV64vmqxcommA1::EphmerisTimeToEphmerisTimeDeltaTime(et)) / 86400.0;
    // AisyouHouse leaves its results in the shared AisyouCusps and AisyouHouseEqualFallback, so
    // they are copied at once, before anything else can compute houses again.
    AisyouHouse(birthDay, r.Dlon, r.Dlat, 0);
    c.Cusps = AisyouCusps;
    c.Equal = AisyouHouseEqualFallback;
    // Fills S2 and S8 from the unrounded points and the cusps just copied.
    ZakyouScore(c.Points, c.Cusps, c.S2, c.S8);
    return c;
}

// Person A's point carries "m" and person B's carries "f"; the trailing space separates the
// entries when ReasonsText joins them.
std::string ReasonText(const TReason& r)
{
    return AisyouPointGlyph(r.PointA) + "m" + AisyouAspectGlyph(static_cast<int32_t>(r.Relation)) +
           AisyouPointGlyph(r.PointB) + "f ";
}

std::string ReasonsText(const std::vector<TReason>& reasons)
{
    std::string s;
    for (const TReason& r : reasons) s += ReasonText(r);
    return s;
}

// The letters follow the arrow's side: with FromIsA, "From" is marked "m" and "To" is marked "f";
// otherwise the two are swapped, so each point keeps its owner's letter.
std::string FourthLine(const std::vector<TArrow>& arrows)
{
    std::string s;
    for (const TArrow& a : arrows)
        s += AisyouPointGlyph(a.From) + (a.FromIsA ? "m" : "f") + "→" + AisyouPointGlyph(a.To) + (a.FromIsA ? "f" : "m") +
             " ";
    return s;
}

std::string AxisGroups(const std::vector<TAxis>& groups)
{
    std::string s;
    for (const TAxis& g : groups) s += AisyouPointGlyph(g.First) + AisyouAspectGlyph(g.Aspect) + AisyouPointGlyph(g.Second) + " ";
    return s;
}

// Opposed groups follow text 112 and joined groups follow text 113; with neither, the result is
// empty and ZakyouDraw draws no axis line.
std::string AxisLine(const TZakyouRatings& r)
{
    std::string s;
    if (!r.Opposed.empty()) s = LanguageDataStr[112] + AxisGroups(r.Opposed);
    if (!r.Joined.empty()) s += LanguageDataStr[113] + AxisGroups(r.Joined);
    return s;
}

// The total is S2 + S8, so scores of 3 and 5 end the line with 8 and the unit text 109.
std::string ScoreLine(const std::string& who, const TScoreChart& c)
{
    const std::string& unit = LanguageDataStr[109];
    return who + LanguageDataStr[108] + ZakyouNumber(c.S2) + unit + "＋" + LanguageDataStr[110] + ZakyouNumber(c.S8) +
           unit + "＝" + LanguageDataStr[111] + ZakyouNumber(c.S2 + c.S8) + unit;
}

std::string PersonLine(const NatalDataRecord& p)
{
    return rtl::FormatFloat("00000000/", p.Dymd) + " " + rtl::FormatFloat("000000", p.Dhms) + "  " +
           rtl::FormatFloat(" 000.00;-000.00", p.Dlon) + " " + rtl::FormatFloat("000.00;-00.00", p.Dlat) + " " + p.Dnat;
}

}  // namespace

// Returns an empty string when neither person's houses fell back to Equal; otherwise it names A, B
// or both.
std::string ZakyouHouseNote(bool equalA, bool equalB)
{
    if (!equalA && !equalB) return {};
    const std::string who = equalA && equalB ? "Ａ・Ｂ" : (equalA ? "Ａ" : "Ｂ");
    return "※" + who + "のハウス：この緯度ではプラシーダス不成立のためイコール";
}

void ZakyouDraw(vcl::TCanvas* canvas, int32_t width, int32_t height)
{
    // Kept for the whole draw so that both ScoreChart reads fall within one redraw.
    const TAisyouRedraw redraw;
    const TScoreChart a = ScoreChart(PersonA);
    const TScoreChart b = ScoreChart(PersonB);
    // Ratings and pairs are computed only when both charts were read; otherwise the pair list
    // stays empty.
    const bool both = a.Valid && b.Valid;
    TZakyouRatings ratings;
    std::vector<TPairEntry> pairs;
    if (both) {
        ratings = ZakyouRate(a.Points, b.Points);
        pairs = ZakyouPairs(a.Points, b.Points, AisyouSettings.WideOrb, AisyouSettings.TightOrb);
    }
    // The pair list starts below line 13, one entry a line.
    const auto rows = static_cast<int32_t>(14 + pairs.size());
    if (!BeginTabDrawing(TAisyouTab::Score, canvas, width, height, rows)) return;
    const int32_t line = AisyouSettings.LineColor;
    int32_t x0 = 0, y = 0;
    // A long name is fitted to its column, half a cell short of the date; the date line to the
    // right edge.
    const int32_t dateX = x0 + CellPos(10);
    for (const NatalDataRecord* p : {&PersonA, &PersonB}) {
        const std::string letter = p == &PersonA ? "Ａ　" : "Ｂ　";
        TabTextOut(x0, y, 1, letter, line);
        const int32_t nameX = x0 + TabTextWidth(1, letter);
        // The name's width stops half a cell short of the date column, so the two never touch.
        FittedTextOut(nameX, y, 1, p->Dnam, dateX - nameX - Cell / 2, line);
        FittedTextOut(dateX, y, 1, PersonLine(*p), WidthToRightEdge(dateX), line);
        y += Cell;
    }
    y += Cell;
    if (a.Valid) TabTextOut(x0, y, 1, ScoreLine("Ａ　", a), line);
    y += Cell;
    if (b.Valid) TabTextOut(x0, y, 1, ScoreLine("Ｂ　", b), line);
    y += Cell;
    // The blank line under the scores says when a person's houses are Equal ones.
    TabTextOut(x0, y, 1, ZakyouHouseNote(a.Valid && a.Equal, b.Valid && b.Equal), AisyouSettings.ValueColor);
    y += 2 * Cell;
    // When either chart is missing, the drawing stops after the persons, the score lines and the
    // note.
    if (!both) return;

    int32_t valueX = 0;
    // The values start at x0 plus half a cell per AnsiLength unit of the longest of labels 114 to
    // 116, each counted with two full-width spaces in front, so every rating lines up past all
    // three labels.
    for (int32_t t : {114, 115, 116})
        valueX = std::max(valueX, static_cast<int32_t>(std::trunc(
                                      x0 + (Cell / 2.0) * rtl::AnsiLength("　　" + LanguageDataStr[static_cast<std::size_t>(t)]))));
    for (int32_t k = 0; k < 3; ++k) {
        const auto i = static_cast<std::size_t>(k);
        TabTextOut(x0, y, 1, LanguageDataStr[114 + i], line);
        TabTextOut(valueX, y, 1, ZakyouNumber(ratings.Rating[i]), AisyouSettings.ValueColor);
        TabTextOut(valueX + CellPos(3), y, 1, LanguageDataStr[109] + "  " + ReasonsText(ratings.Reasons[i]), line);
        // The third rating is followed by an extra blank line.
        y += k < 2 ? Cell : 2 * Cell;
    }
    const std::string fourth = FourthLine(ratings.Fourth);
    if (!fourth.empty()) TabTextOut(x0 + CellPos(3), y, 1, LanguageDataStr[117] + "  " + fourth, line);
    y += Cell;
    const std::string axis = AxisLine(ratings);
    if (!axis.empty()) TabTextOut(x0 + CellPos(3), y, 1, axis, line);
    y += Cell;
    x0 = CellPos(2);
    for (const TPairEntry& e : pairs) {
        // y advances before each entry, so the list starts one line below the axis line's slot.
        y += Cell;
        // Groups up to 2 take the point colour and later groups the sign colour; each group's name
        // is text 118 plus the group number.
        const int32_t colour = e.Group <= 2 ? AisyouSettings.PointColor : AisyouSettings.SignColor;
        TabTextOut(x0, y, 1,
                   AisyouPointGlyph(e.PointA) + "m" + AisyouAspectGlyph(e.Aspect) + AisyouPointGlyph(e.PointB) + "f  " +
                       LanguageDataStr[static_cast<std::size_t>(118 + e.Group)],
                   colour);
    }
}

}  // namespace TEV64aisyou1
