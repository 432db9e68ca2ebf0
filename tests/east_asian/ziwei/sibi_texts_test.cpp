/*
 * Checks the sibi text builders against one hand-built result: the palace texts read palace 9 of
 * Sample(), and CentreTexts combines that result with a natal record to format the coordinates,
 * moment, lunar date, year line and version.
 */
#include <gtest/gtest.h>

#include "core/TEV64vmqxcommA1.h"
#include "east_asian/ziwei/sibi_texts.h"

namespace {

using namespace TEV64sibi1;

// Only index 9 of the per-palace arrays is filled, so every palace text below is asked for palace
// 9.
TSibiResult Sample()
{
    TSibiResult r;
    r.Yl = 1984;
    r.M = 2;
    r.D = 1;
    // Leap = 1 is what puts 閏 before the month in the old date below.
    r.Leap = 1;
    r.H = 7;
    r.S = 1;
    r.Yb = 1;
    r.Bureau = 4;
    r.Doukun = 11;
    r.PalaceOfBranch[9] = 1;
    r.StemOfBranch[9] = 9;
    r.MinorAge[9] = 3;
    r.DecadeAge[9] = 4;
    r.FlowMonth[9] = 12;
    r.RingText[9] = "指背　官符";
    r.StarLines[9][0] = "得 太陽化忌";
    return r;
}

TEST(PalaceTexts, HeadingPeriodsAndFlowLines)
{
    const TSibiResult r = Sample();
    EXPECT_EQ(PalaceHeading(r, 9), "■命　宮■　　壬申");
    EXPECT_EQ(MinorPeriodLine(r, 9), "1986 1998 2010 2022");
    EXPECT_EQ(DecadeLine(r, 9), "1987-1997 4-13");
    EXPECT_EQ(FlowLine(r, 2024, 9), "2024/12 指背　官符");
    // Star lines are cut to 12 bytes of the system code page (a full-width letter counts 2).
    EXPECT_EQ(PalaceStarLine(r, 9, 0), "得 太陽化忌");
    TSibiResult longer = r;
    longer.StarLines[9][0] = "得 太陽化忌AB";
    // 得, the space and 太陽化忌 already take 11 bytes, so A fills the 12th and B is dropped.
    EXPECT_EQ(PalaceStarLine(longer, 9, 0), "得 太陽化忌A");
}

TEST(CentreTexts, DateOldDateAndCoordinates)
{
    TSibiResult r = Sample();
    TEV64vmqxcommA1::NatalDataRecord rec;
    rec.Dnam = "山田 花子";
    rec.Dnat = "シドニー";
    struct TCase { const char* Name; double Lat, Lon; const char* Want; };
    // A longitude past 180 counts as west: 285 becomes W75.00, that is 360 − 285.
    constexpr TCase cases[] = {
        {"south keeps its minus sign", -35.0, 151.2, "S-35.00  E151.20"},
        {"north, east", 35.68, 139.75, "N35.68  E139.75"},
        {"west as a negative longitude", 51.5, -0.5, "N51.50  W00.50"},
        {"west as a longitude past 180", 40.0, 285.0, "N40.00  W75.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        rec.Dlat = c.Lat;
        rec.Dlon = c.Lon;
        EXPECT_EQ(CentreTexts(r, rec, 0, 0, "JST").Coordinates, c.Want);
    }
    // 1984-02-02 12:00 at +09:00.
    const double T = TEV64vmqxcommA1::DYDTtoJuliandays(19840202, 120000, 0.375, 0);
    // 0.375 is the +09:00 offset as a fraction of a day (9 / 24).
    const TCentreTexts t = CentreTexts(r, rec, T, 0.375, "JST");
    EXPECT_EQ(t.Moment, "A.D.1984年2月2日12時0分 LT=(JST)");
    EXPECT_EQ(t.OldDate, "旧暦1984年閏2月1日午の刻");
    EXPECT_EQ(t.YearLine, "甲子年 4局　流年斗君＝戌");
    EXPECT_EQ(t.Version, "ＶesmirothＱＪ 紫微斗数 Ver.11.00");
}

}  // namespace
