#pragma once
// The score tab's numbers: whole-sign distances, the second- and eighth-house scores of one
// chart, the relation matrix of two charts and the three ratings with their reasons.
#include <array>
#include <cstdint>
#include <vector>

#include "core/ephemeris.h"

namespace TEV64aisyou1 {

/// Whole-sign distance 0..6 of two longitudes.
[[nodiscard]] int32_t SignDistance(double a, double b) noexcept;
/// House 1..12 of a longitude from 5 degrees before each cusp (included) to 5 degrees before the next (cusp
/// entries 0..12, entry 12 repeating entry 0), 0 when none matches.
[[nodiscard]] int32_t ZakyouHouseOf(double lon, const std::array<double, 25>& cusps) noexcept;
/// The point that rules a sign 0..11.
[[nodiscard]] int32_t SignRuler(int32_t sign) noexcept;
/// The second-house (S2) and eighth-house (S8) scores of one chart (points 0..15 used).
void ZakyouScore(const TEV64vmqxcommA1::PlanetPoints& points, const std::array<double, 25>& cusps, int32_t& S2,
                 int32_t& S8);

/// Whole-sign relations by the relation glyph they show: same sign, sextile, trine, opposition.
enum class TRelation : int32_t { SameSign = 0, Sextile = 2, Trine = 4, Opposition = 6 };
/// One reason: A's point, the relation, B's point.
struct TReason {
    int32_t PointA = 0;
    TRelation Relation = TRelation::SameSign;
    int32_t PointB = 0;
    friend bool operator==(const TReason&, const TReason&) = default;
};
/// A pair of the fourth line: "from m → to f" (FromIsA) or "from f → to m".
struct TArrow {
    int32_t From = 0;
    bool FromIsA = true;
    int32_t To = 0;
    friend bool operator==(const TArrow&, const TArrow&) = default;
};
/// One three-glyph group of the axis line: point, aspect (0 conjunction, 6 opposition), point.
struct TAxis {
    int32_t First = 0;
    int32_t Aspect = 0;
    int32_t Second = 0;
    friend bool operator==(const TAxis&, const TAxis&) = default;
};

using TRelationMatrix = std::array<std::array<int32_t, 11>, 11>;

struct TZakyouRatings {
    TRelationMatrix M{};
    std::array<int32_t, 3> Raw{};     // before the cap
    std::array<int32_t, 3> Rating{};  // capped at 100
    std::array<std::vector<TReason>, 3> Reasons;
    std::vector<TArrow> Fourth;
    std::vector<TAxis> Opposed;  // after text 112
    std::vector<TAxis> Joined;   // after text 113
};

/// The relation matrix of A's and B's points 0..10 and the ratings built on it.
[[nodiscard]] TZakyouRatings ZakyouRate(const TEV64vmqxcommA1::PlanetPoints& a,
                                        const TEV64vmqxcommA1::PlanetPoints& b);

/// One entry of the pair list.
struct TPairEntry {
    int32_t Group = 0;  // 0..8: texts 118..126
    int32_t PointA = 0;
    int32_t Aspect = 0;
    int32_t PointB = 0;
    friend bool operator==(const TPairEntry&, const TPairEntry&) = default;
};
/// The pair list in drawing order, classified with the grids' wide and tight orbs.
[[nodiscard]] std::vector<TPairEntry> ZakyouPairs(const TEV64vmqxcommA1::PlanetPoints& a,
                                                  const TEV64vmqxcommA1::PlanetPoints& b, double wide, double tight);

/// A score number with its blanks: four characters for up to three digits.
[[nodiscard]] std::string ZakyouNumber(int32_t n);

}  // namespace TEV64aisyou1
