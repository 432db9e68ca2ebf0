// A hand-over line whose numbers no date or place can have is read as a line without its four
// numbers: the person is the present moment, as without a file.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "east_asian/sukuyo/files.h"
#include "east_asian/sukuyo/mansions.h"

namespace {

using namespace TEV64syuku1;

TEST(ImpossibleValues, HandOverLineWithoutFourPossibleNumbers)
{
    const std::string digits400(400, '9');
    const std::string bad[] = {
        "19840202 030000 1e22 35",  "19840202 030000 181 35", "19840202 030000 139 -90.5",
        "1e22 030000 139 35",       "19840202 1e22 139 35",   "19840202 030000 inf 35",
        "19840202 030000 139 nan",  "19840202 030000 0x1p7 35", "19840202 030000 " + digits400 + " 35",
    };
    for (const std::string& numbers : bad) {
        SCOPED_TRACE(numbers.substr(0, 40));
        TEV64vmqxcommA1::NatalDataRecord r;
        r.Dnam = "before";
        EXPECT_EQ(SyukuHandOverLine(numbers + " \"Tokyo\",\"Name\",\"\",1", r), SyukuHandOverNone);
        EXPECT_EQ(r.Dnam, "before");
    }
    TEV64vmqxcommA1::NatalDataRecord r;
    EXPECT_EQ(SyukuHandOverLine("19840202 030000 -180 90 \"Tokyo\",\"Name\",\"\",1", r), SyukuHandOverFound);
    EXPECT_EQ(r.Dlon, -180);
    EXPECT_EQ(r.Dlat, 90);
}

// A Moon longitude that is no number (an ephemeris that could not give one) still gives a
// mansion of the list, not an undefined conversion.
TEST(ImpossibleValues, MansionOfALongitudeThatIsNoNumber)
{
    for (const double lon : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(), 1e22, -1e22}) {
        SCOPED_TRACE(lon);
        for (const int32_t count : {27, 28}) {
            const int32_t equal = SyukuOfEqualDivision(lon, count);
            const int32_t widths = SyukuOfWidths(lon, count);
            EXPECT_GE(equal, 1);
            EXPECT_LE(equal, count);
            EXPECT_GE(widths, 1);
            EXPECT_LE(widths, count);
        }
    }
}

}  // namespace
