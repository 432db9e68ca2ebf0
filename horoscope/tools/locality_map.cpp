#include "horoscope/tools/locality_map.h"
#include "horoscope/chart/drawing_geometry.h"

#include <cmath>
#include <numbers>

#include "core/angles.h"
#include "core/calendar.h"
#include "dialogs/map_page.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/chart_tables.h"

namespace TEV64nptKZ506map {

std::array<int32_t, MapPointCount> mPbyte{};
std::array<int32_t, MapKindCount> mAbyte{};
double mapPX = 0, mapPY = 0, mapOX = 0, mapOY = 0;
bool MapPageUsable = false;

namespace {

constexpr double Rho = 57.29577951308232;  // degrees per radian

// A code point of the symbol font's private-use block as UTF-8 (three bytes).
std::string PrivateUse(uint32_t cp) { return TEV64nptKZ001chartnpt::GlyphText(static_cast<char32_t>(cp)); }

// Aspect glyphs of the circle kinds (0 where the kind has a text label).
constexpr std::array<uint32_t, MapKindCount> KindGlyph = {0,      0xE024, 0xE027, 0xE025, 0xE028, 0xE020, 0xE029,
                                                          0,      0xE022, 0xE02A, 0xE02B, 0xE026, 0};

// The rotation that carries a circle drawn around the pole onto the circle around the point's
// sub-point: turned down by the polar distance A, then round by the sub-point longitude. Kept
// once per circle, since the 721 samples share it.
struct TCircleBasis {
    double CosR, SinR, CosA, SinA, CosU, SinU;

    void Sample(int32_t j, double& lonDeg, double& latDeg) const noexcept
    {
        // (m, o, t): the sample around the pole, t its height above that frame's equator.
        const double phi = j / 2.0 / Rho;
        const double m = CosR * std::cos(phi), o = CosR * std::sin(phi), t = SinR;
        const double X = CosU * CosA * m + SinU * o + CosU * SinA * t;
        const double Y = -SinU * CosA * m + CosU * o - SinU * SinA * t;
        const double Z = -SinA * m + CosA * t;
        lonDeg = std::atan2(Y, X) * Rho;
        // atan2 against the horizontal length: defined where X = 0 and right on both sides of it.
        latDeg = std::atan2(Z, std::sqrt(X * X + Y * Y)) * Rho;  // hypot; no overflow at unit length
    }
};

TCircleBasis CircleBasis(double K, double RA, double DC, double lon0Deg, double RAMC) noexcept
{
    const double r = (90 - K) / Rho;
    const double A = (90 - DC) / Rho;
    const double u = -(RA + lon0Deg - RAMC) / Rho;
    return TCircleBasis{std::cos(r), std::sin(r), std::cos(A), std::sin(A), std::cos(u), std::sin(u)};
}

bool Usable(const TMapFrame& f) noexcept
{
    return std::isfinite(f.PX) && std::isfinite(f.PY) && std::isfinite(f.OX) && std::isfinite(f.OY) && f.OX != 0 &&
           f.OY != 0;
}

void Segment(TMapLines& out, double x1, double y1, double x2, double y2, int32_t colour, TMapPen pen)
{
    out.Segments.push_back(TMapSegment{x1, y1, x2, y2, colour, pen});
}

void Label(TMapLines& out, double x, double y, int32_t colour, int32_t kind, std::string text)
{
    out.Labels.push_back(TMapLabel{x, y, colour, kind, std::move(text)});
}

// The IC (kind 12) or MC (kind 0) line: a vertical line at the longitude where the point stands
// on the lower or upper meridian, labelled at the latitude equal to its declination (minus it
// for the IC), or at the top in red (MC) when that row is off the picture. The line has a dark
// colour of its own; the label keeps the light one that reads on its black box.
void MeridianLine(const TMapFrame& f, int32_t kind, const std::string& glyph, double sub, double DC, TMapLines& out)
{
    const bool ic = kind == 12;
    const double x = MapWrapX(f, ((ic ? sub + 180 : sub) * f.OX) + f.PX);
    if (x > 0 && x < 1000)
        Segment(out, x, 1, x, f.Height - 2, ic ? MapIcLineColour : MapMcLineColour, ic ? TMapPen::Dot : TMapPen::Dash);
    int32_t colour = ic ? MapIcColour : MapMcColour;
    double y = ic ? f.PY + DC * f.OY - f.MFS : f.PY - DC * f.OY - f.MFS;
    if (y > f.Height - 1.4 * f.MFS || y < 0.4 * f.MFS) {
        y = 0.5 * f.MFS;
        if (!ic) colour = MapRed;
    }
    if (x >= 0.4 * f.MFS && x <= f.Width - 0.4 * f.MFS) Label(out, x - 0.5 * f.MFS, y, colour, kind, glyph);
}

// The horizon (kind 7), traced column by column across the picture. Where the line turns steep
// the step is refined fivefold until it is 0.02 of a column or less; such a segment is drawn as
// it is.
void HorizonLine(const TMapFrame& f, const std::string& glyph, double RA, double DC, double lon0, double RAMC,
                 TMapLines& out)
{
    const auto yOf = [&](double x) {
        const double lon = (x - f.PX) / f.OX;
        return f.PY - f.OY * MapHorizonLatitude(lon, RA, DC, lon0, RAMC);
    };
    double step = 0.5;
    double px = 0, py = yOf(0);
    double x = 0;
    bool labelled = false;
    while (x < f.Width) {
        x += step;
        const double y = yOf(x);
        if (std::fabs(y - py) > 40 && step > 0.02) {
            x -= step;
            step *= 0.2;
            continue;
        }
        step = 3;
        Segment(out, x, y, px, py, MapRed, TMapPen::Solid);
        if (!labelled && y > 0.4 * f.MFS && y < f.Height - 0.4 * f.MFS && x > 0.4 * f.MFS &&
            x < f.Width - 0.4 * f.MFS) {
            Label(out, x - 0.5 * f.MFS, y - 0.5 * f.MFS, MapRed, 7, glyph + "AD");
            labelled = true;
        }
        px = x;
        py = y;
    }
}

// A circle of zenith distance K in 721 samples; a jump of half a turn of longitude or more (320
// columns on a world page 640 wide) is the wrap seam and stays open, so a circle across the seam
// is drawn in two pieces.
void CircleLine(const TMapFrame& f, int32_t kind, const std::string& glyph, double RA, double DC, double lon0,
                double RAMC, TMapLines& out)
{
    const double K = MapKindAngle[static_cast<std::size_t>(kind)];
    const double turn = std::trunc(f.OX * 360);
    const double seam = turn > 0 ? turn / 2 : 320;
    double px = 0, py = 0;
    bool labelled = false;
    const TCircleBasis basis = CircleBasis(K, RA, DC, lon0, RAMC);
    for (int32_t j = 0; j <= 720; ++j) {
        double lon = 0, lat = 0;
        basis.Sample(j, lon, lat);
        const double x = MapWrapX(f, f.PX + lon * f.OX);
        const double y = f.PY - lat * f.OY;
        if (j >= 1 && std::fabs(x - px) < seam) Segment(out, x, y, px, py, MapRed, TMapPen::Solid);
        if (!labelled && y > f.MFS && y < f.Height - f.MFS && x > f.MFS && x < f.Width - f.MFS) {
            Label(out, x - 0.5 * f.MFS, y - 0.5 * f.MFS, MapRed, kind, glyph + MapKindLabel(kind));
            labelled = true;
        }
        px = x;
        py = y;
    }
}

}  // namespace

std::string MapKindLabel(int32_t kind)
{
    switch (kind) {
    case 0: return "Mc";
    case 7: return "AD";
    case 12: return "Ic";
    default:
        if (kind < 0 || kind >= MapKindCount) return {};
        return PrivateUse(KindGlyph[static_cast<std::size_t>(kind)]);
    }
}

std::string MapPointGlyph(int32_t point)
{
    return PrivateUse(0xE000u + static_cast<uint32_t>(point < 0 ? 0 : point));
}

void MapPointPreset(int32_t preset, std::array<int32_t, MapPointCount>& flags) noexcept
{
    if (preset < 0 || preset > 2) return;
    for (int32_t p = 0; p < MapPointCount; ++p)
        flags[static_cast<std::size_t>(p)] = preset == 2 || (preset == 1 && p <= 11) ? 1 : 0;
}

void MapKindPreset(int32_t preset, std::array<int32_t, MapKindCount>& flags) noexcept
{
    static constexpr std::array<std::array<int32_t, MapKindCount>, 6> Presets = {{
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
        {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0},
        {1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},
        {1, 0, 0, 0, 0, 1, 0, 1, 1, 0, 0, 0, 1},
        {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    }};
    if (preset < 0 || preset >= static_cast<int32_t>(Presets.size())) return;
    flags = Presets[static_cast<std::size_t>(preset)];
}

int32_t MapGridToggle(std::span<int32_t> flags, int32_t x) noexcept
{
    if (x < 0) return -1;
    const int32_t cell = x / MapGridCellWidth;
    if (cell >= static_cast<int32_t>(flags.size())) return -1;
    int32_t& f = flags[static_cast<std::size_t>(cell)];
    f = f == 1 ? 0 : 1;
    return cell;
}

int32_t ReadMapCalibration(const std::string& systemFolder, int32_t n)
{
    namespace d2 = TEV64vmqxcommD2;
    d2::TGeoreference geo;
    const int32_t read = d2::GeoreferenceRead(d2::MapPagePath(systemFolder, n, ".g2"), geo);
    if (read != 0) return read;
    mapPX = geo.mapPX;
    mapPY = geo.mapPY;
    mapOX = geo.mapOX;
    mapOY = geo.mapOY;
    return 0;
}

double MapRAMC(double dayUT, double lon0Deg) noexcept
{
    const double theta = (dayUT - 40000) * 1.002737909 + 0.671262;
    return TEV64vmqxcommA1::DC360((theta - std::trunc(theta)) * 360 + lon0Deg);
}

double MapSubPointLongitude(double RA, double lon0Deg, double RAMC) noexcept
{
    return RA + lon0Deg - RAMC;
}

double MapHorizonLatitude(double lonDeg, double RA, double DC, double lon0Deg, double RAMC) noexcept
{
    // Altitude 0: tan(latitude) = -cot(DC) cos(H) = tan(DC + 90 degrees) cos(H). The quarter turn
    // is taken a little short of pi/2 so that DC = 0 gives a very steep, finite line.
    const double H = lonDeg - RA - lon0Deg + RAMC;
    const double a = DC / Rho + 1.57079633;
    return Rho * std::atan(std::sin(a) / std::cos(a) * std::cos(H / Rho));
}

void MapCircleSample(int32_t j, double K, double RA, double DC, double lon0Deg, double RAMC, double& lonDeg,
                     double& latDeg) noexcept
{
    CircleBasis(K, RA, DC, lon0Deg, RAMC).Sample(j, lonDeg, latDeg);
}

double MapWrapX(const TMapFrame& frame, double x) noexcept
{
    const double w = std::trunc(frame.OX * 360);
    if (!(w > 0)) return x;
    return x - w * std::floor(x / w);
}

void MapLineGeometry(const TMapFrame& frame, int32_t point, double RA, double DC, double lon0Deg, double RAMC,
                     const std::array<int32_t, MapKindCount>& kinds, TMapLines& out)
{
    if (!Usable(frame)) return;
    const std::string glyph = MapPointGlyph(point);
    const double sub = MapSubPointLongitude(RA, lon0Deg, RAMC);
    for (const int32_t kind : MapKindOrder) {
        if (kinds[static_cast<std::size_t>(kind)] != 1) continue;
        if (kind == 0 || kind == 12)
            MeridianLine(frame, kind, glyph, sub, DC, out);
        else if (kind == 7)
            HorizonLine(frame, glyph, RA, DC, lon0Deg, RAMC, out);
        else
            CircleLine(frame, kind, glyph, RA, DC, lon0Deg, RAMC, out);
    }
}

void MapPointOfChart(int32_t point, int32_t ring, double& RA, double& DC, double& lon0Deg, double& RAMC)
{
    namespace chart = TEV64nptKZ001chartnpt;
    const chart::ChartVal& tab = chart::ChartV[chart::ChartTabNumber];
    const auto& moment = ring == 2 ? tab.TData : tab.NData1[0];
    const double day =
        TEV64vmqxcommA1::DYDTtoJuliandays(moment.Dymd, moment.Dhms, chart::BaseSettei.ddu, chart::EPT);
    lon0Deg = tab.NData1[0].Dlon;
    RAMC = MapRAMC(day, lon0Deg);
    const auto& p = chart::NPTPoints[static_cast<std::size_t>(point)][static_cast<std::size_t>(ring)][1];
    RA = p.RA;
    DC = p.DC;
}

}  // namespace TEV64nptKZ506map
