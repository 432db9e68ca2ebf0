/*
 * Turns one computed chart into display strings for the palace boxes and the centre panel. The
 * per-branch functions take a branch b from 1 to 12 and read only that branch's entries of a
 * result SibiCompute has filled. CentreTexts adds the subject record and shows the UT moment as
 * local time at zone offset ddu.
 */
#include "east_asian/ziwei/sibi_texts.h"

#include <cmath>

#include "core/TEV64vmqxcommA1.h"
#include "platform/rtl/numbers.h"

namespace TEV64sibi1 {

namespace {

// The cast cuts toward zero, so 12.9 shows as 12.
std::string Int(double v)
{
    return std::to_string(static_cast<long long>(v));
}

std::string Year4(int32_t y)
{
    return rtl::FormatFloat("0000", y);
}

}  // namespace

std::string PalaceHeading(const TSibiResult& r, int32_t b)
{
    using TEV64vmqxcommA1::F10str;
    using TEV64vmqxcommA1::F12str;
    const int32_t stem = r.StemOfBranch[b];
    return "■" + PalaceName[r.PalaceOfBranch[b]] + "宮" + "■　　" + (stem >= 1 ? F10str[stem - 1] : "") +
           F12str[b - 1];
}

std::string PalaceStarLine(const TSibiResult& r, int32_t b, int32_t k)
{
    return TEV64vmqxcommA1::copys(r.StarLines[b][k], 1, 12);
}

std::string MinorPeriodLine(const TSibiResult& r, int32_t b)
{
    // Each minor period recurs every 12 years: Yl 1984 with MinorAge 3 gives 1986, 1998, 2010,
    // 2022.
    const int32_t first = r.Yl + r.MinorAge[b] - 1;
    return Year4(first) + " " + Year4(first + 12) + " " + Year4(first + 24) + " " + Year4(first + 36);
}

std::string DecadeLine(const TSibiResult& r, int32_t b)
{
    const int32_t a = r.DecadeAge[b];
    // Decade age a starts in year Yl + a - 1: Yl 1984, a 3 gives 1986-1995 for ages 3-12.
    return Year4(r.Yl + a - 1) + "-" + Year4(r.Yl + a + 9) + " " + std::to_string(a) + "-" + std::to_string(a + 9);
}

std::string FlowLine(const TSibiResult& r, int32_t flowYear, int32_t b)
{
    return std::to_string(flowYear) + "/" + std::to_string(r.FlowMonth[b]) + " " + r.RingText[b];
}

TCentreTexts CentreTexts(const TSibiResult& r, const TEV64vmqxcommA1::NatalDataRecord& rec, double T,
                         double ddu, const std::string& zoneName)
{
    using namespace TEV64vmqxcommA1;
    TCentreTexts c;
    c.Name = rec.Dnam;
    double y, m, d, h, n, s, pd, pt;
    JuliandaystoDYDT(T, ddu, 0, y, m, d, h, n, s, pd, pt);
    c.Moment = "A.D." + Int(y) + "年" + Int(m) + "月" + Int(d) + "日" + Int(h) + "時" + Int(n) + "分 LT=(" +
               zoneName + ")";
    c.OldDate = "旧暦" + std::to_string(r.Yl) + "年" + (r.Leap == 1 ? "閏" : "") + std::to_string(r.M) + "月" +
                std::to_string(r.D) + "日" + (r.H >= 1 && r.H <= 12 ? F12str[r.H - 1] : "") + "の刻";
    c.Place = rec.Dnat;
    // A southern latitude keeps its minus sign after the S; the longitude is shown as a distance
    // east or west of Greenwich.
    const double lon = rec.Dlon;
    // The longitude is folded into about -180..180 first: 200 gives 200 - 360 = -160, shown as
    // W160, and 180 shows as W180.
    c.Coordinates = std::string(rec.Dlat >= 0 ? "N" : "S") + rtl::FormatFloat("00.00", rec.Dlat) + "  " +
                    (lon >= 180 || lon < 0 ? "W" : "E") +
                    rtl::FormatFloat("00.00", std::fabs(lon - 360.0 * std::floor((lon + 180.00001) / 360.0)));
    // A zero stem, branch or 斗君 adds no text instead of indexing before the name table.
    c.YearLine = (r.S >= 1 ? F10str[r.S - 1] : "") + (r.Yb >= 1 ? F12str[r.Yb - 1] : "") + "年 " +
                 std::to_string(r.Bureau) + "局　流年斗君＝" + (r.Doukun >= 1 ? F12str[r.Doukun - 1] : "");
    c.Version = std::string("ＶesmirothＱＪ 紫微斗数 ") + SibiVersion;
    return c;
}

}  // namespace TEV64sibi1
