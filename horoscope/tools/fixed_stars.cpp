#include "horoscope/tools/fixed_stars.h"

#include <cmath>

#include "core/angles.h"
#include "horoscope/chart/chart_tables.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/textfile.h"

namespace TEV64nptKZ507fixstar {

int32_t FixedStarNPTmode = 0;

TFixedStarCatalogue ReadFixedStars(const std::string& path)
{
    TFixedStarCatalogue out;
    out.Stars.reserve(FixedStarCount);
    {
        rtl::TTextFile f(path, rtl::TIoMode::Unchecked);
        f.Reset();
        std::array<std::string, 5> lines;
        while (static_cast<int32_t>(out.Stars.size()) < FixedStarCount) {
            bool whole = true;
            for (std::string& l : lines) {
                if (!f.ReadLn(l)) {
                    whole = false;
                    break;
                }
            }
            if (!whole) break;
            TFixedStar s;
            s.Lat = rtl::ValFloat(lines[1]);
            // A latitude off the sphere is a damaged record: the catalogue ends before it.
            if (!(s.Lat >= -90 && s.Lat <= 90)) break;
            // fmod is exact at any size; 370 is the direction of 10, and -1e-20 must not round to 360.
            s.Lon = std::fmod(rtl::ValFloat(lines[0]), 360.0);
            if (s.Lon < 0) s.Lon += 360.0;
            if (s.Lon >= 360.0) s.Lon = 0;
            s.Value = rtl::ValFloat(lines[2]);
            s.Name = std::move(lines[3]);
            s.Description = std::move(lines[4]);
            out.Stars.push_back(std::move(s));
        }
        if (f.IsOpen()) f.CloseFile();
    }
    // A missing file or a failed step leaves a code behind; the table has said what it needs to.
    (void)rtl::IOResult();
    out.Complete = static_cast<int32_t>(out.Stars.size()) == FixedStarCount;
    return out;
}

int64_t FixedStarMoment(uint8_t equinoxMode, int64_t fixedEpoch, int32_t ring, int64_t natal, int64_t progressed,
                        int64_t transit) noexcept
{
    if (equinoxMode == 4) return fixedEpoch;
    switch (ring) {
    case 1: return progressed;
    case 2: return transit;
    default: return natal;
    }
}

double FixedStarLongitude(double catalogueLon, int64_t t) noexcept
{
    const double lon = TEV64vmqxcommA1::DC360(
        catalogueLon + TEV64nptKZ001chartnpt::SaisaKeisan(static_cast<double>(FixedStarEpoch), static_cast<double>(t)));
    // A sum a hair below 0 reduces to 360 itself, which is the 0 of the next turn.
    return lon < 360.0 ? lon : 0.0;
}

std::vector<TFixedStarRow> FixedStarTable(const std::vector<TFixedStar>& stars, const TFixedStarInput& in)
{
    std::vector<TFixedStarRow> rows;
    rows.reserve(stars.size() + stars.size() / 10 + 1);
    for (std::size_t s = 0; s < stars.size(); ++s) {
        if (s % 10 == 0) {
            TFixedStarRow h;
            h.Header = true;
            rows.push_back(h);
        }
        TFixedStarRow r;
        r.Star = static_cast<int32_t>(s);
        r.Lon = FixedStarLongitude(stars[s].Lon, in.Moment);
        double ra = 0;
        TEV64vmqxcommA1::LPBPTORADC(r.Lon, stars[s].Lat, in.EquinoxTime, ra, r.Dec);
        // The star is a point of longitude only, standing still.
        PlanetPointData star{};
        star.LP = r.Lon;
        for (std::size_t j = 0; j < 24; ++j) {
            const TEV64nptKZ001chartnpt::Aspects a =
                TEV64nptKZ001chartnpt::ASPECT(in.Points[j], star, 0, in.Orbs, in.Motion[j], 0, in.Use);
            const bool drawn = a.Asp >= 0 && a.Asp <= 14;
            r.Kind[j] = drawn ? a.Asp : -1;
            r.Tight[j] = drawn ? a.Ast : 0;
        }
        rows.push_back(r);
    }
    return rows;
}

TFixedStarValueTexts FixedStarValues(const TFixedStarRow& row, const TFixedStar& star, int32_t precision)
{
    TFixedStarValueTexts t;
    t.Sign = TEV64vmqxcommA1::signC(row.Lon);
    t.Degrees = rtl::FormatFloat("00.00", TEV64vmqxcommA1::DC30(row.Lon, precision));
    t.Dec = rtl::FormatFloat("+00.00;-00.00;+00.00", row.Dec);
    t.Value = rtl::FormatFloat("0.0;-0.0", star.Value);
    return t;
}

}  // namespace TEV64nptKZ507fixstar
