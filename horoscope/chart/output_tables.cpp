/*
 * Reads the answer to the aspect line width question and builds the natal Sabian table: one line
 * per point and offset, the line index for a chosen degree, and the next free output file name.
 * SabianTableLines and SabianTableLineOfDegree both use SabianDegreeOf and the order of
 * SabianOffsets, so index i * 14 + k in one always names point i at offset k in the other.
 */
#include "horoscope/chart/output_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "core/angles.h"
#include "core/text.h"
#include "core/typed_input.h"

namespace TEV64nptKZ001chartnpt {

using TEV64vmqxcommA1::DC360;

bool AspectLineWidthFromAnswer(const std::string& answer, int32_t& width) noexcept
{
    // Range checking and trimming are left to ReadTypedWhole, with MaxAspectLineWidth as the upper
    // bound.
    return TEV64vmqxcommA1::ReadTypedWhole(answer, 1, MaxAspectLineWidth, width);
}

// Offset 0 must stay first: SabianTableLineOfDegree returns i * 14 for a point standing in the
// degree itself, which is that point's zero-offset line only with this order.
const std::array<TSabianOffset, 14> SabianOffsets = {{
    {0, "   0ﾟ "},    {90, " +90ﾟ "},   {-90, " -90ﾟ "},  {180, "+180ﾟ "},  {60, " +60ﾟ "},
    {-60, " -60ﾟ "},  {120, "+120ﾟ "},  {-120, "-120ﾟ "}, {150, "+150ﾟ "},  {-150, "-150ﾟ "},
    {72, " +72ﾟ "},   {-72, " -72ﾟ "},  {144, "+144ﾟ "},  {-144, "-144ﾟ "},
}};

std::string SabianTableHeader(double dymd, double dhms, const std::string& name)
{
    char buf[64];
    // Both numbers are rounded to whole values and zero-padded, e.g. dymd 19990101 and dhms 93000
    // give "19990101 093000 " before the name.
    std::snprintf(buf, sizeof buf, "%08.0f %06.0f ", dymd, dhms);
    return buf + name;
}

namespace {

int32_t SabianDegreeOf(double longitude, double offset)
{
    const int32_t degree = static_cast<int32_t>(std::trunc(DC360(longitude + offset)));
    // The clamp keeps the index inside the 360 texts whatever DC360 returns, e.g. longitude 123.8
    // at offset 0 reads degree 123.
    return std::clamp(degree, 0, 359);  // a longitude that is no number reads degree 0
}

}  // namespace

std::vector<std::string> SabianTableLines(const std::array<double, 24>& longitudes,
                                          const std::array<std::string, 24>& glyphs,
                                          const std::array<std::string, 360>& texts)
{
    std::vector<std::string> lines;
    // 24 points times 14 offsets gives 336 lines, point-major.
    lines.reserve(24 * SabianOffsets.size());
    for (std::size_t i = 0; i < 24; ++i) {
        for (const TSabianOffset& o : SabianOffsets) {
            const int32_t degree = SabianDegreeOf(longitudes[i], o.Offset);
            lines.push_back(glyphs[i] + o.Label + texts[static_cast<std::size_t>(degree)]);
        }
    }
    return lines;
}

int32_t SabianTableLineOfDegree(const std::array<double, 24>& longitudes, int32_t degree)
{
    if (degree < 0 || degree > 359) return -1;
    const auto angles = static_cast<int32_t>(SabianOffsets.size());
    // A point standing in the degree itself wins over any aspect line, even one of an earlier
    // point.
    for (int32_t i = 0; i < 24; ++i)
        if (SabianDegreeOf(longitudes[static_cast<std::size_t>(i)], 0) == degree) return i * angles;
    for (int32_t i = 0; i < 24; ++i)
        for (int32_t k = 0; k < angles; ++k)
            if (SabianDegreeOf(longitudes[static_cast<std::size_t>(i)], SabianOffsets[static_cast<std::size_t>(k)].Offset) == degree)
                return i * angles + k;
    return -1;
}

std::string NextSabianFileName(const std::string& folder)
{
    std::string base = folder;
    // A separator is added only to a non-empty folder without one; an empty folder yields a bare
    // relative name.
    if (!base.empty() && base.back() != '/' && base.back() != '\\') base += '/';
    char name[32];
    for (int n = 0; n <= 9999; ++n) {
        std::snprintf(name, sizeof name, "Hsab%04d.txt", n);
        std::error_code ec;
        // A name whose existence check fails with an error is skipped, so only names known to be
        // free are returned.
        if (!std::filesystem::exists(base + name, ec) && !ec) return base + name;
    }
    return {};
}

}  // namespace TEV64nptKZ001chartnpt
