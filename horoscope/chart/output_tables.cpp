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
    return TEV64vmqxcommA1::ReadTypedWhole(answer, 1, MaxAspectLineWidth, width);
}

const std::array<TSabianOffset, 14> SabianOffsets = {{
    {0, "   0ﾟ "},    {90, " +90ﾟ "},   {-90, " -90ﾟ "},  {180, "+180ﾟ "},  {60, " +60ﾟ "},
    {-60, " -60ﾟ "},  {120, "+120ﾟ "},  {-120, "-120ﾟ "}, {150, "+150ﾟ "},  {-150, "-150ﾟ "},
    {72, " +72ﾟ "},   {-72, " -72ﾟ "},  {144, "+144ﾟ "},  {-144, "-144ﾟ "},
}};

std::string SabianTableHeader(double dymd, double dhms, const std::string& name)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%08.0f %06.0f ", dymd, dhms);
    return buf + name;
}

std::vector<std::string> SabianTableLines(const std::array<double, 24>& longitudes,
                                          const std::array<std::string, 24>& glyphs,
                                          const std::array<std::string, 360>& texts)
{
    std::vector<std::string> lines;
    lines.reserve(24 * SabianOffsets.size());
    for (std::size_t i = 0; i < 24; ++i) {
        for (const TSabianOffset& o : SabianOffsets) {
            int degree = static_cast<int>(std::trunc(DC360(longitudes[i] + o.Offset)));
            degree = std::clamp(degree, 0, 359);  // a longitude that is no number reads degree 0
            lines.push_back(glyphs[i] + o.Label + texts[static_cast<std::size_t>(degree)]);
        }
    }
    return lines;
}

std::string NextSabianFileName(const std::string& folder)
{
    std::string base = folder;
    if (!base.empty() && base.back() != '/' && base.back() != '\\') base += '/';
    char name[32];
    for (int n = 0; n <= 9999; ++n) {
        std::snprintf(name, sizeof name, "Hsab%04d.txt", n);
        std::error_code ec;
        if (!std::filesystem::exists(base + name, ec) && !ec) return base + name;
    }
    return {};
}

}  // namespace TEV64nptKZ001chartnpt
