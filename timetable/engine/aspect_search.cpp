#include "timetable/engine/aspect_search.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "core/angles.h"
#include "core/timescale.h"

namespace TEV64timeasp {

using TEV64vmqxcommA1::DC180;
using TEV64vmqxcommA1::DC360;

namespace {

/// The half-degree bucket of a separation in [0, 360] (360 itself joins the last one).
inline int32_t BucketOf(double separation) noexcept
{
    int32_t bucket = static_cast<int32_t>(separation * 2);
    if (bucket >= 720) bucket = 719;
    if (bucket < 0) bucket = 0;
    return bucket;
}

}  // namespace

const std::array<double, 13> AspectAngles = {0, 60, 90, 120, 180, 30, 45, 150, 36, 360.0 / 7, 72, 135, 144};

const std::array<const char*, 5> ChartLabels = {"n ", "p ", "t ", "rp", "rt"};

const std::array<TPairKind, PairKindCount> PairKinds = {{
    {RowN, RowP, "n ", "p ", true, 0},
    {RowN, RowT, "n ", "t ", false, 1},
    {RowP, RowP, "p ", "p ", true, 2},
    {RowP, RowT, "p ", "t ", false, 3},
    {RowT, RowT, "t ", "t ", false, 4},
    {RowN, RowRP, "n ", "rp", true, 0},
    {RowN, RowRT, "n ", "rt", false, 1},
    {RowP, RowRP, "p ", "rp", true, 2},
    {RowP, RowRT, "p ", "rt", false, 3},
    {RowRP, RowT, "rp", "t ", false, 3},
    {RowRT, RowT, "rt", "t ", false, 4},
    {RowRP, RowRP, "rp", "rp", true, 2},
    {RowRP, RowRT, "rp", "rt", false, 3},
    {RowRT, RowRT, "rt", "rt", false, 4},
}};

bool TEphemerisChartSource::Natal(TCurrentChart& chart, int64_t& birth)
{
    const bool ok = Charts_.TimeAspNatalSet();
    chart = Charts_.Chart;
    birth = Charts_.Birth;
    return ok;
}

bool TEphemerisChartSource::Row(int32_t row, int64_t t, TCurrentChart& chart)
{
    bool ok = false;
    switch (row) {
    case RowP: ok = Charts_.IsGroup() ? Charts_.cCulculatePointProgress(t) : Charts_.CulculatePointProgress(t); break;
    case RowRP: ok = Charts_.CulculatePointProgress(t); break;
    default: ok = Charts_.TimeAspPositions(t, Lon_, Lat_); break;
    }
    chart = Charts_.Chart;
    return ok;
}

double TAspectSearch::StepFor(const TListingInputs& in) noexcept
{
    auto chosen = [&](int32_t p) { return in.Points[RowT][p] == 0 || in.Points[RowRT][p] == 0; };
    double step = 172800;
    bool any = false;
    for (int32_t p = 0; p < ChartPointCount; ++p) any = any || chosen(p);
    if (any) step = 86400;
    if (chosen(4)) step = 43200;
    if (chosen(1) || chosen(2) || chosen(3)) step = 17280;
    if (chosen(0)) step = 17280;
    for (int32_t p = 10; p <= 14; ++p)
        if (chosen(p)) step = 864;
    return step;
}

void TAspectSearch::ApplyHarmonics(const TListingInputs& in, std::array<double, ChartPointCount>& lon) noexcept
{
    if (in.DividedHarmonic >= 0 && in.DividedHarmonic < ChartPointCount) {
        const double factor = lon[in.DividedHarmonic] / 360 + 1;
        for (double& l : lon) l = DC360(l * factor);
    }
    if (in.HN > 1) {
        if (in.HarmonicKind == 1) {
            for (double& l : lon) l = DC360(l * in.HN);
        } else {
            const double w = 30 / in.HN;
            for (double& l : lon) {
                const double n = std::trunc(l / w);
                const int64_t s = static_cast<int64_t>(n) % 12;
                const double c = std::trunc((n - static_cast<double>(s)) / 12);
                l = DC360(n * 30 + c * w + (l - n * w));
            }
        }
    }
}

void TAspectSearch::Period(const TListingInputs& in, int64_t& start, int64_t& end) noexcept
{
    auto dateMoment = [&](double v) {
        // yyyymmdd, negated for a negative year; the day starts at 00:00 local time.
        const double a = std::fabs(v);
        double year = std::trunc(a / 10000);
        const double month = std::trunc((a - year * 10000) / 100);
        const double day = a - year * 10000 - month * 100;
        if (v < 0) year = -year;
        return TEV64vmqxcommA1::YYMMDDHHMSSCtoEphmerisTime(year, month, day, 0, 0, 0, in.Zone, in.Calendar);
    };
    auto ageMoment = [&](double age) {
        const NatalDataRecord& r = in.Person;
        const double a = std::fabs(r.Dymd);
        double year = std::trunc(a / 10000);
        const double month = std::trunc((a - year * 10000) / 100);
        const double day = a - year * 10000 - month * 100;
        if (r.Dymd < 0) year = -year;
        const double hour = std::trunc(r.Dhms / 10000);
        const double minute = std::trunc((r.Dhms - hour * 10000) / 100);
        const double second = r.Dhms - hour * 10000 - minute * 100;
        return TEV64vmqxcommA1::YYMMDDHHMSSCtoEphmerisTime(year + age, month, day, hour, minute, second, in.Zone,
                                                           in.Calendar);
    };
    if (in.PeriodMode == 0) {
        start = dateMoment(in.StartValue);
        end = dateMoment(in.EndValue);
    } else {
        start = ageMoment(in.StartValue);
        end = ageMoment(in.EndValue);
    }
}

void TAspectSearch::AddEvent(TAspectEvent e, int32_t k, double d0, double f)
{
    // The moment by linear interpolation between samples k and k + 1.
    e.Sample = k;
    e.D0 = d0;
    e.F = f;
    e.WindowStart = WindowStart;
    e.Step = Step;
    e.Moment = static_cast<int64_t>(std::trunc(static_cast<double>(WindowStart) + (k + d0 / f) * Step));
    Events_.push_back(e);
}

void TAspectSearch::AspectCrossTest(int32_t kind, int32_t j, int32_t i, int32_t k, int32_t phase, double d0raw,
                                    double d1raw, double separation)
{
    const TPairKind& pk = PairKinds[kind];
    // The plain scan tries every aspect; the quick one only those that can lie near the separation.
    uint32_t candidates = 0x1FFF;
    if (!PlainScan) candidates = NearAspects_[pk.UseRow][BucketOf(separation)];
    for (; candidates != 0; candidates &= candidates - 1) {
        const int32_t a = std::countr_zero(candidates);
        if (Use_[kind][a] != 0) continue;
        // Aspects far from the separation cannot pass the 10-degree test at sample k: skip them
        // without the reductions (the margin covers the rounding of the separation).
        const double near = separation >= 180 ? separation + AspectAngles[a] - 360 : separation - AspectAngles[a];
        if (!PlainScan && std::fabs(near) >= 10.000001) continue;
        double d0, d1;
        if (separation >= 180) {
            d0 = DC180(d0raw + AspectAngles[a]);
            d1 = DC180(d1raw + AspectAngles[a]);
        } else {
            d0 = DC180(d0raw - AspectAngles[a]);
            d1 = DC180(d1raw - AspectAngles[a]);
        }
        if (!(std::fabs(d0) < 10 && std::fabs(d1) < 10)) continue;
        if (!((d0 > 0 && d1 < 0) || (d0 < 0 && d1 > 0))) continue;
        TAspectEvent e;
        e.Kind = kind;
        e.FirstRow = pk.First;
        e.SecondRow = pk.Second;
        e.First = j;
        e.Second = i;
        e.Aspect = a;
        e.Phase = phase;
        e.HourOnly = pk.HourOnly;
        e.FirstLabel = pk.FirstLabel;
        e.SecondLabel = pk.SecondLabel;
        AddEvent(e, k, d0, DC180(d0 - d1));
    }
}

void TAspectSearch::NearestAspectTables()
{
    for (int32_t row = 0; row < 5; ++row) {
        std::vector<double> points;
        for (int32_t a = 0; a <= 12; ++a) {
            if (In_->AspectUse[row][a] != 0) continue;
            points.push_back(AspectAngles[a]);
            points.push_back(360 - AspectAngles[a]);
        }
        auto circular = [](double x, double y) {
            const double d = std::fabs(x - y);
            return std::min(d, 360 - d);
        };
        for (int32_t b = 0; b < NearBuckets; ++b) {
            const double lo = b * 0.5, hi = lo + 0.5;
            double nearest = 1e9;  // no aspect used: nothing is ever crossed
            for (double p : points) {
                const double d = (p >= lo && p <= hi) ? 0 : std::min(circular(p, lo), circular(p, hi));
                nearest = std::min(nearest, d);
            }
            NearestAspect_[row][b] = nearest;
            // The aspects whose test distance can come below 10 degrees for a separation of
            // this bucket, with room for the rounding of the separation and its bucket.
            uint16_t mask = 0;
            for (int32_t a = 0; a <= 12; ++a) {
                if (In_->AspectUse[row][a] != 0) continue;
                // Both forms of the distance (separation - angle below 180, separation + angle
                // - 360 from 180) grow with the separation: over the bucket each spans an
                // interval, and the aspect is kept when either interval reaches within 10.
                const double below = lo - 0.01, above = hi + 0.01;
                const bool first = above - AspectAngles[a] > -10.01 && below - AspectAngles[a] < 10.01;
                const bool second = above + AspectAngles[a] - 360 > -10.01 && below + AspectAngles[a] - 360 < 10.01;
                if (first || second) mask = static_cast<uint16_t>(mask | (1u << a));
            }
            NearAspects_[row][b] = mask;
        }
    }
}

void TAspectSearch::SelectionSortEvents()
{
    // Selection sort by moment: the first event with the smallest moment is swapped to the front.
    const size_t n = Events_.size();
    Order_.resize(n);
    for (size_t m = 0; m < n; ++m) Order_[m] = m;
    for (size_t m = 0; m < n; ++m) {
        size_t best = m;
        for (size_t q = m + 1; q < n; ++q)
            if (Events_[Order_[q]].Moment < Events_[Order_[best]].Moment) best = q;
        std::swap(Order_[m], Order_[best]);
    }
}

void TAspectSearch::SortEvents()
{
    // The order of a selection sort that takes the first event of the smallest moment and swaps
    // it to the front (events of one moment keep that sort's order), found with a tree of the
    // leftmost minimum instead of a scan of the rest at every place. A node holds the moment
    // (from the window's least one) in its high bits and the place in its low bits, so the
    // smaller of two nodes is the earlier moment and, among equal moments, the leftmost place.
    const size_t n = Events_.size();
    Order_.resize(n);
    for (size_t m = 0; m < n; ++m) Order_[m] = m;
    if (n < 2) return;
    int64_t least = Events_[0].Moment, most = least;
    for (const TAspectEvent& e : Events_) {
        least = std::min(least, e.Moment);
        most = std::max(most, e.Moment);
    }
    constexpr int PlaceBits = 24;
    if (n >= (size_t{1} << PlaceBits) || static_cast<uint64_t>(most - least) >= (uint64_t{1} << (63 - PlaceBits)))
        return SelectionSortEvents();  // beyond what a node can hold
    size_t leaves = 1;
    while (leaves < n) leaves *= 2;
    constexpr uint64_t Gone = ~uint64_t{0};
    MinTree_.assign(2 * leaves, Gone);
    auto node = [&](size_t place) {
        return (static_cast<uint64_t>(Events_[Order_[place]].Moment - least) << PlaceBits) | place;
    };
    for (size_t m = 0; m < n; ++m) MinTree_[leaves + m] = node(m);
    for (size_t v = leaves - 1; v >= 1; --v) MinTree_[v] = std::min(MinTree_[2 * v], MinTree_[2 * v + 1]);
    auto set = [&](size_t place, uint64_t value) {
        size_t v = leaves + place;
        MinTree_[v] = value;
        for (v /= 2; v >= 1; v /= 2) MinTree_[v] = std::min(MinTree_[2 * v], MinTree_[2 * v + 1]);
    };
    constexpr uint64_t PlaceMask = (uint64_t{1} << PlaceBits) - 1;
    for (size_t m = 0; m + 1 < n; ++m) {
        // Places before m are out of the tree: the root is the first smallest of m..n-1.
        const size_t best = static_cast<size_t>(MinTree_[1] & PlaceMask);
        if (best != m) {
            std::swap(Order_[m], Order_[best]);
            set(best, node(best));
        }
        set(m, Gone);
    }
}

void TAspectSearch::AspectDiffSet(int32_t kind, int32_t j, int32_t i, int32_t k)
{
    // The plain scan's test of one interval: every orb phase against every used aspect.
    const TPairKind& pk = PairKinds[kind];
    const int32_t kf0 = pk.First == RowN ? 0 : k;
    const int32_t kf1 = pk.First == RowN ? 0 : k + 1;
    const int32_t phases = In_->OrbOn ? 3 : 1;
    for (int32_t phase = 0; phase < phases; ++phase) {
        // Phase 1 takes the first point with the orb subtracted, phase 2 with it added; the
        // second point is never shifted.
        const int32_t firstRow = pk.First + 5 * phase;
        const double d0 = L_[pk.Second][i][k] - L_[firstRow][j][kf0];
        const double d1 = L_[pk.Second][i][k + 1] - L_[firstRow][j][kf1];
        AspectCrossTest(kind, j, i, k, phase, d0, d1, DC360(d0));
    }
}

void TAspectSearch::DeclinationTest(int32_t kind, int32_t j, int32_t i, int32_t k, double d0, double d1, int32_t aspect)
{
    if (!((d0 > 0 && d1 < 0) || (d0 < 0 && d1 > 0))) return;
    const double f = DC180(d0 - d1);
    if (!(std::fabs(d0) < std::fabs(f) && d0 / f > 0)) return;
    const TPairKind& pk = PairKinds[kind];
    TAspectEvent e;
    e.Kind = kind;
    e.FirstRow = pk.First;
    e.SecondRow = pk.Second;
    e.First = j;
    e.Second = i;
    e.Aspect = aspect;
    e.HourOnly = pk.HourOnly;
    e.FirstLabel = pk.FirstLabel;
    e.SecondLabel = pk.SecondLabel;
    AddEvent(e, k, d0, f);
}

void TAspectSearch::ParallelTest(int32_t kind, int32_t j, int32_t i, int32_t k, double d0, double d1)
{
    DeclinationTest(kind, j, i, k, d0, d1, ParallelColumn);
}

void TAspectSearch::ContraParallelTest(int32_t kind, int32_t j, int32_t i, int32_t k, double d0, double d1)
{
    DeclinationTest(kind, j, i, k, d0, d1, ContraParallelColumn);
}

void TAspectSearch::WindowSummaries()
{
    for (int32_t row = 0; row < 5; ++row) {
        if (Empty_[row]) continue;
        const int32_t last = row == RowN ? 0 : 4;
        for (int32_t p = 0; p <= (row == RowN ? UserPoint : ChartPointCount - 1); ++p) {
            const double* l = L_[row][p];
            const double* d = D_[row][p];
            double motion = 0, low = d[0], high = d[0];
            for (int32_t k = 1; k <= last; ++k) {
                motion += std::fabs(DC180(l[k - 1] - l[k]));
                low = std::min(low, d[k]);
                high = std::max(high, d[k]);
            }
            Motion_[row][p] = motion;
            DeclMin_[row][p] = low;
            DeclMax_[row][p] = high;
        }
    }
}

bool TAspectSearch::PairMayMeet(int32_t kind, int32_t j, int32_t i, bool usePar, bool useContra) const noexcept
{
    // A cheap first look at a pair over the whole window, from the two points' summaries: a
    // false answer means the window test of PairWindow would find nothing either.
    const TPairKind& pk = PairKinds[kind];
    const int32_t f = pk.First, s = pk.Second;
    // The separation moves at most the sum of both points' motions (the margin covers the
    // rounding of the differences and of the bucket's edge).
    const double reach = Motion_[f][j] + Motion_[s][i] + 1e-5;
    const int32_t phases = In_->OrbOn ? 3 : 1;
    const auto& nearest = NearestAspect_[pk.UseRow];
    for (int32_t phase = 0; phase < phases; ++phase) {
        double separation = L_[s][i][0] - L_[f + 5 * phase][j][0];
        // Reduced into [0, 360) the short way for the usual range; only a filter, so a last-bit
        // difference from DC360 does not matter.
        if (separation < 0) separation += 360;
        if (!(separation >= 0 && separation < 360)) separation = DC360(separation);
        if (nearest[BucketOf(separation)] <= reach) return true;
    }
    // Every declination difference (sum) lies between the bounds below, as floating-point
    // subtraction (addition) keeps order; a sign change needs the bounds on both sides of 0.
    // Near +-180 the reduction of a difference could turn its sign: those pairs go on.
    if (usePar) {
        const double low = DeclMin_[s][i] - DeclMax_[f][j], high = DeclMax_[s][i] - DeclMin_[f][j];
        if (!(low > 0 || high < 0) || high >= 180 || low <= -180) return true;
    }
    if (useContra) {
        const double low = DeclMin_[s][i] + DeclMin_[f][j], high = DeclMax_[s][i] + DeclMax_[f][j];
        if (!(low > 0 || high < 0) || high >= 180 || low <= -180) return true;
    }
    return false;
}

void TAspectSearch::PairWindow(int32_t kind, int32_t j, int32_t i, bool usePar, bool useContra)
{
    // The whole window of one pair at once: the distance at each of the five samples is computed
    // once (the values the plain scan computes at both ends of every interval), and the
    // longitudes, parallels or contra-parallels of the pair that cannot reach anything over the
    // window are left out before any interval is tested. The events come in the plain scan's
    // order: per interval the aspects of each orb phase, the parallel, the contra-parallel.
    const TPairKind& pk = PairKinds[kind];
    const bool natal = pk.First == RowN;
    const int32_t phases = In_->OrbOn ? 3 : 1;
    const double* second = L_[pk.Second][i];
    double raw[3][5];
    double change[3][4];
    bool lonLive[3] = {false, false, false};
    bool any = false;
    for (int32_t phase = 0; phase < phases; ++phase) {
        const double* first = L_[pk.First + 5 * phase][j];
        for (int32_t k = 0; k <= 4; ++k) raw[phase][k] = second[k] - first[natal ? 0 : k];
        double total = 0;
        for (int32_t k = 0; k <= 3; ++k) {
            change[phase][k] = std::fabs(DC180(raw[phase][k] - raw[phase][k + 1]));
            total += change[phase][k];
        }
        // The separation moves at most the sum of the steps' changes over the window: where the
        // nearest used aspect lies farther than that from the first sample, no step can cross
        // one (the margin covers the rounding of the reductions).
        lonLive[phase] = NearestAspect_[pk.UseRow][BucketOf(DC360(raw[phase][0]))] <= total + 1e-5;
        any = any || lonLive[phase];
    }
    auto changesSign = [](const double* d) {
        for (int32_t k = 0; k <= 3; ++k)
            if ((d[k] > 0 && d[k + 1] < 0) || (d[k] < 0 && d[k + 1] > 0)) return true;
        return false;
    };
    const double* secondDecl = D_[pk.Second][i];
    const double* firstDecl = D_[pk.First][j];
    double par[5], contra[5];
    bool parLive = false, contraLive = false;
    if (usePar) {
        for (int32_t k = 0; k <= 4; ++k) par[k] = DC180(secondDecl[k] - firstDecl[natal ? 0 : k]);
        parLive = changesSign(par);
    }
    if (useContra && !(natal && firstDecl[0] == 0)) {
        for (int32_t k = 0; k <= 4; ++k) contra[k] = DC180(secondDecl[k] + firstDecl[natal ? 0 : k]);
        contraLive = changesSign(contra);
    }
    if (!any && !parLive && !contraLive) return;
    for (int32_t k = 0; k <= 3; ++k) {
        for (int32_t phase = 0; phase < phases; ++phase) {
            if (!lonLive[phase]) continue;
            const double d0 = raw[phase][k], d1 = raw[phase][k + 1];
            const double separation = DC360(d0);
            // A crossing needs both distances below 10 degrees and of opposite signs, so the
            // distance at sample k is below the step's change of the separation: where the
            // nearest used aspect lies farther than that, no aspect can be crossed. The margin
            // covers the rounding of the reductions.
            if (NearestAspect_[pk.UseRow][BucketOf(separation)] > std::min(change[phase][k], 10.0) + 1e-6) continue;
            AspectCrossTest(kind, j, i, k, phase, d0, d1, separation);
        }
        if (parLive) ParallelTest(kind, j, i, k, par[k], par[k + 1]);
        if (contraLive) ContraParallelTest(kind, j, i, k, contra[k], contra[k + 1]);
    }
}

void TAspectSearch::PairKind(int32_t kind)
{
    const TPairKind& pk = PairKinds[kind];
    if (Empty_[pk.First] || Empty_[pk.Second]) return;
    const auto& P = In_->Points;
    const bool same = pk.First == pk.Second;
    const int32_t firstBound = pk.First == RowN ? NatalBound_ : 23;
    const bool usePar = Use_[kind][ParallelColumn] == 0;
    const bool useContra = Use_[kind][ContraParallelColumn] == 0;
    const int32_t firstCellUserPoint = pk.First == RowN ? (NatalBound_ == 24 ? 0 : 1) : 1;
    for (int32_t i = 0; i <= (same ? 22 : 23); ++i) {
        if (P[pk.Second][i] != 0) continue;
        for (int32_t j = same ? i + 1 : 0; j <= firstBound; ++j) {
            const int32_t cell = j == UserPoint ? firstCellUserPoint : P[pk.First][j];
            if (cell != 0) continue;
            if (!PlainScan) {
                if (PairMayMeet(kind, j, i, usePar, useContra)) PairWindow(kind, j, i, usePar, useContra);
                continue;
            }
            const bool natal = pk.First == RowN;
            for (int32_t k = 0; k <= 3; ++k) {
                AspectDiffSet(kind, j, i, k);
                const int32_t kf0 = natal ? 0 : k, kf1 = natal ? 0 : k + 1;
                if (usePar) {
                    const double d0 = DC180(D_[pk.Second][i][k] - D_[pk.First][j][kf0]);
                    const double d1 = DC180(D_[pk.Second][i][k + 1] - D_[pk.First][j][kf1]);
                    ParallelTest(kind, j, i, k, d0, d1);
                }
                if (useContra && !(natal && D_[RowN][j][0] == 0)) {
                    const double d0 = DC180(D_[pk.Second][i][k] + D_[pk.First][j][kf0]);
                    const double d1 = DC180(D_[pk.Second][i][k + 1] + D_[pk.First][j][kf1]);
                    ContraParallelTest(kind, j, i, k, d0, d1);
                }
            }
        }
    }
}

void TAspectSearch::SignIngressAdd(int32_t row, int32_t i, int32_t s, int32_t k, double d0, double f)
{
    TAspectEvent e;
    e.Ingress = true;
    e.SecondRow = row;
    e.Second = i;
    e.Backward = f < 0;
    e.Sign = f > 0 ? s : (s + 11) % 12;
    e.HourOnly = row == RowP || row == RowRP;
    e.SecondLabel = ChartLabels[row];
    AddEvent(e, k, d0, f);
}

void TAspectSearch::Ingresses()
{
    for (int32_t row : {RowP, RowT, RowRP, RowRT}) {
        if (Empty_[row]) continue;
        for (int32_t i = 0; i < ChartPointCount; ++i) {
            if (In_->Points[row][i] != 0) continue;
            // Steps whose motion cannot reach a sign boundary (the same bound as for the aspects)
            // are left out, the others tested as they are.
            bool reach[4] = {true, true, true, true};
            if (!PlainScan) {
                for (int32_t k = 0; k <= 3; ++k) {
                    const double change = std::fabs(DC180(L_[row][i][k] - L_[row][i][k + 1]));
                    const double within = DC360(L_[row][i][k]) - 30 * std::floor(DC360(L_[row][i][k]) / 30);
                    const double boundary = std::min(within, 30 - within);
                    reach[k] = boundary <= std::min(change, 10.0) + 1e-6;
                }
                if (!(reach[0] || reach[1] || reach[2] || reach[3])) continue;
            }
            for (int32_t s = 0; s < 12; ++s)
                for (int32_t k = 0; k <= 3; ++k) {
                    if (!reach[k]) continue;
                    const double d0 = DC180(s * 30.0 - L_[row][i][k]);
                    const double d1 = DC180(s * 30.0 - L_[row][i][k + 1]);
                    if (!(std::fabs(d0) < 10 && std::fabs(d1) < 10)) continue;
                    if (!((d0 > 0 && d1 < 0) || (d0 < 0 && d1 > 0))) continue;
                    SignIngressAdd(row, i, s, k, d0, DC180(d0 - d1));
                }
        }
    }
}

void TAspectSearch::Listing(const TListingInputs& in, TChartSource& source, const TEventSink& sink,
                            const std::function<void()>& yield)
{
    In_ = &in;
    Failed = false;
    Events_.clear();
    auto runYield = [&] {
        if (yield) yield();
    };
    auto finish = [&] { In_ = nullptr; };

    // Aspect use of the 14 kinds from the window's five rows.
    for (int32_t kind = 0; kind < PairKindCount; ++kind) Use_[kind] = in.AspectUse[PairKinds[kind].UseRow];

    // Rows without a chosen point; the user point counts for row N.
    for (int32_t r = 0; r < 5; ++r) {
        Empty_[r] = 1;
        for (int32_t p = 0; p < ChartPointCount; ++p)
            if (in.Points[r][p] == 0) Empty_[r] = 0;
    }
    const bool user = in.UserSign != 0;
    NatalBound_ = user ? 24 : 23;
    if (user) Empty_[RowN] = 0;
    const double userLon = in.UserSign * 30.0 + in.UserDegree - 30;
    L_[RowN][UserPoint][0] = userLon;
    D_[RowN][UserPoint][0] = 0;
    // The orb-shifted copies of the user point, shifted as the other natal points are.
    L_[5][UserPoint][0] = DC360(userLon - in.Orb);
    L_[10][UserPoint][0] = DC360(userLon + in.Orb);

    Step = StepFor(in);
    NearestAspectTables();

    TCurrentChart natal;
    if (!source.Natal(natal, Birth)) {
        Failed = true;
        if (sink.Failure) sink.Failure(112);
        return finish();
    }
    int64_t start = 0;
    Period(in, start, End_);
    WindowStart = start;

    ApplyHarmonics(in, natal.Lon);
    for (int32_t p = 0; p < ChartPointCount; ++p) {
        L_[RowN][p][0] = natal.Lon[p];
        D_[RowN][p][0] = natal.Dec[p];
        L_[5][p][0] = DC360(natal.Lon[p] - in.Orb);
        L_[10][p][0] = DC360(natal.Lon[p] + in.Orb);
    }
    LineCounter = 2;
    ListIsFull = false;

    int64_t lastSampleT[5] = {0, 0, 0, 0, 0};
    bool haveLast[5] = {false, false, false, false, false};
    for (;;) {
        runYield();
        Events_.clear();
        // Sampling.
        for (int32_t row = RowP; row <= RowRT; ++row) {
            if (Empty_[row]) continue;
            for (int32_t k = 0; k <= 4; ++k) {
                const int64_t t = static_cast<int64_t>(std::trunc(static_cast<double>(WindowStart) + Step * k));
                if (k == 0 && haveLast[row] && lastSampleT[row] == t) {
                    // The last sample of the previous window is this window's first.
                    for (int32_t p = 0; p < ChartPointCount; ++p) {
                        for (int32_t s : {0, 5, 10}) L_[row + s][p][0] = L_[row + s][p][4];
                        D_[row][p][0] = D_[row][p][4];
                    }
                    continue;
                }
                const int64_t tq = (row == RowRP || row == RowRT) ? 2 * Birth - t : t;
                TCurrentChart c;
                if (!source.Row(row, tq, c)) {
                    // Nothing computed from zero positions is output; the search ends here.
                    Failed = true;
                    if (sink.Failure) sink.Failure(112);
                    return finish();
                }
                for (int32_t p = 0; p < ChartPointCount; ++p) {
                    L_[row][p][k] = c.Lon[p];
                    D_[row][p][k] = c.Dec[p];
                    if (in.OrbOn) {
                        L_[row + 5][p][k] = DC360(c.Lon[p] - in.Orb);
                        L_[row + 10][p][k] = DC360(c.Lon[p] + in.Orb);
                    }
                }
                if (k == 4) {
                    lastSampleT[row] = t;
                    haveLast[row] = true;
                }
            }
        }
        if (!PlainScan) WindowSummaries();
        runYield();
        for (int32_t kind = 0; kind <= 2; ++kind) PairKind(kind);
        runYield();
        for (int32_t kind = 3; kind <= 5; ++kind) PairKind(kind);
        runYield();
        for (int32_t kind = 6; kind < PairKindCount; ++kind) PairKind(kind);
        if (in.IngressOn) Ingresses();

        // The window's events in the order of the selection sort by moment.
        const size_t n = Events_.size();
        if (PlainScan)
            SelectionSortEvents();
        else
            SortEvents();

        if (LineCounter + static_cast<int64_t>(n) > ListLineLimit && !ListIsFull) {
            if (sink.ListFull) sink.ListFull();
            ListIsFull = true;
        }
        for (const size_t m : Order_) {
            if (sink.Event && !sink.Event(Events_[m], !ListIsFull)) {
                Failed = true;
                return finish();
            }
            ++LineCounter;
        }
        if (sink.WindowDone) sink.WindowDone(WindowStart, LineCounter);

        if (static_cast<double>(End_) <= static_cast<double>(WindowStart) + Step * 4) break;
        WindowStart += static_cast<int64_t>(std::trunc(Step * 4));
    }
    finish();
}

}  // namespace TEV64timeasp
