// A place list's coordinates are decimal numbers on the Earth: anything else reads as a field
// that is no number (0), never as an infinity, a NaN or a place off the map.
#include <gtest/gtest.h>

#include <string>

#include "dialogs/place_list.h"

namespace {

using namespace TEV64vmqxcommD1;

TEST(PlaceListValues, CoordinatesOffTheEarthReadAsZero)
{
    const std::string digits400(400, '9');
    struct TCase { const char* Name; std::string Lon, Lat; double WantLon, WantLat; };
    const TCase cases[] = {
        {"longitude 1e22", "1e22", "35", 0, 35},
        {"longitude inf", "inf", "35", 0, 35},
        {"latitude nan", "135", "nan", 135, 0},
        {"hexadecimal floats", "0x1p7", "0x10", 0, 0},
        {"400 digits", digits400, "-" + digits400, 0, 0},
        {"longitude past 180", "180.5", "35", 0, 35},
        {"latitude past -90", "135", "-90.5", 135, 0},
        {"the ends of the ranges", "-180", "90", -180, 90},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const NatPoDataRecord r = ParsePlaceLine(c.Lon + ", " + c.Lat + ", \"name\", \"remark\"");
        EXPECT_EQ(r.Dlon, c.WantLon);
        EXPECT_EQ(r.Dlat, c.WantLat);
        if (c.Lon.size() + c.Lat.size() < 200) {  // a list line is read to its 256th character
            EXPECT_EQ(r.Dnat, "name") << "the rest of the line is read";
        }
    }
}

// What the decimal view shows reads back through the edit box reader as the same number: small
// values are written out in full ("0.000001"), never as "1E-6" (which read back as 0.9).
TEST(PlaceListValues, DecimalViewIsPlainAndReadsBack)
{
    struct TCase { double Value; const char* Want; };
    const TCase cases[] = {
        {0.000001, "0.000001"}, {-0.0000015, "-0.0000015"}, {0.00001, "0.00001"},
        {135.125, "135.125"},   {-180, "-180"},             {1e-25, "0"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Want);
        const std::string text = CoordinateText(c.Value, true);
        EXPECT_EQ(text, c.Want);
        double back = 99;
        ASSERT_TRUE(chachstr60(text, back));
        EXPECT_DOUBLE_EQ(back, std::string(c.Want) == "0" ? 0.0 : c.Value);
    }
}

}  // namespace
