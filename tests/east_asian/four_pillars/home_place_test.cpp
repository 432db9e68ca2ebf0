// A chart of the present moment without a person stands at the home place of the installation
// (Tokyo), so its hour pillar follows Tokyo's local mean time and not that of Greenwich.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "fixture.h"
#include "east_asian/four_pillars/handover.h"
#include "platform/rtl/textfile.h"

namespace {

using namespace TEV64sichu1;

constexpr int32_t BranchHai = 11;  // 亥

// Both ways to a person of the present moment: no hand-over file, and an impossible line in it.
TEST(SichuHomePlace, PresentPersonStandsAtHomeAndTakesTheTokyoHour)
{
    const std::string folder = ::testing::TempDir() + "sichu_home_" + std::to_string(::getpid()) + "/";
    std::filesystem::create_directories(folder);
    struct TCase { const char* Name; const char* Line; int32_t Want; };
    const TCase cases[] = {
        {"no hand-over file", nullptr, HandOverNone},
        {"an impossible line", "19991231 200000 181 35 \"p\",\"n\",\"\",1", HandOverBadValue},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::filesystem::remove(folder + "NatDTemp.tmp");
        if (c.Line) rtl::WriteAllLinesAtomic(folder + "NatDTemp.tmp", {c.Line});
        TEV64vmqxcommA1::NatalDataRecord person;
        ASSERT_EQ(NatDTempRead(folder, 0.375, person), c.Want);
        EXPECT_DOUBLE_EQ(person.Dlon, 139.0 + 41.0 / 60.0);
        EXPECT_DOUBLE_EQ(person.Dlat, 35.0 + 41.0 / 60.0);
        EXPECT_EQ(person.Dnat, "東京");

        // 22:21 JST is 13:21 UT: 22:40 local mean time in Tokyo (亥, 21-23 h); at Greenwich it
        // would be 未 (13-15 h).
        sichu_test::UseJapan();
        SichuPerson = person;
        SichuCalc(sichu_test::Jst(2024, 5, 15, 22, 21, 0));
        EXPECT_EQ(Chart.Branch[3], BranchHai);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
