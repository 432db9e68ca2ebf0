// The fixed-star catalogue "fixdstar.txt": at most 111 whole records, read the same every time,
// and the table the window shows of them (at the catalogue epoch and at another moment) with every
// longitude in [0, 360), every declination on the sphere and every sign one of the twelve.
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "horoscope/tools/fixed_stars.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace TEV64nptKZ507fixstar;
    const std::string path = fuzz::WriteInput(FixedStarFileName, data, size);
    const TFixedStarCatalogue c = ReadFixedStars(path);
    FUZZ_CHECK(c.Stars.size() <= static_cast<size_t>(FixedStarCount));
    FUZZ_CHECK(c.Complete == (c.Stars.size() == static_cast<size_t>(FixedStarCount)));
    const TFixedStarCatalogue again = ReadFixedStars(path);
    FUZZ_CHECK(again.Stars.size() == c.Stars.size());
    for (size_t i = 0; i < c.Stars.size(); ++i) {
        const TFixedStar& s = c.Stars[i];
        FUZZ_CHECK(std::isfinite(s.Lon) && std::isfinite(s.Lat) && std::isfinite(s.Value));
        FUZZ_CHECK(s.Lon == again.Stars[i].Lon && s.Lat == again.Stars[i].Lat && s.Name == again.Stars[i].Name &&
                   s.Description == again.Stars[i].Description);
    }

    // 2000-01-01 12h TT and about 1 January 2100.
    for (const int64_t moment : {FixedStarEpoch, FixedStarEpoch + int64_t{3'155'760'000}}) {
        TFixedStarInput in;
        for (size_t j = 0; j < in.Points.size(); ++j) in.Points[j].LP = 15.0 * static_cast<double>(j);
        in.Moment = moment;
        in.EquinoxTime = moment;
        const auto rows = FixedStarTable(c.Stars, in);
        FUZZ_CHECK(rows.size() == c.Stars.size() + (c.Stars.size() + 9) / 10);
        for (const TFixedStarRow& row : rows) {
            if (row.Header) continue;
            FUZZ_CHECK(row.Star >= 0 && static_cast<size_t>(row.Star) < c.Stars.size());
            FUZZ_CHECK(row.Lon >= 0 && row.Lon < 360);
            FUZZ_CHECK(std::isfinite(row.Dec) && std::fabs(row.Dec) <= 90 + 1e-9);
            for (size_t j = 0; j < 24; ++j) FUZZ_CHECK(row.Kind[j] >= -1 && row.Kind[j] <= 14);
            const TFixedStarValueTexts t = FixedStarValues(row, c.Stars[static_cast<size_t>(row.Star)], 1);
            FUZZ_CHECK(t.Sign >= 0 && t.Sign <= 11);
            FUZZ_CHECK(t.Degrees.size() == 5 && t.Dec.size() == 6);
        }
    }
    return 0;
}
