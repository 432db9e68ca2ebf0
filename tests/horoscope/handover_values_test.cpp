// A hand-over line with a date, time or place that cannot be makes the file damaged as a damaged
// line does: the message names the file and the line, and no person of it is taken.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "horoscope/chart/chart_tables.h"
#include "horoscope/chart/window_routines.h"
#include "platform/rtl/textfile.h"

namespace {
using namespace TEV64nptKZ001chartnpt;

std::vector<std::string> Messages;

class HandOverValues : public ::testing::Test {
protected:
    void SetUp() override
    {
        ChartStateReset();
        char pattern[] = "/tmp/handover_values_XXXXXX";
        Dir = mkdtemp(pattern);
        CurrentDirStr = Dir + "/";
        Messages.clear();
        ChartMessage = [](const std::string& text) { Messages.push_back(text); };
        Records = std::make_unique<NatalDataRecordSet1000>();
    }
    void TearDown() override
    {
        ChartMessage = nullptr;
        std::filesystem::remove_all(Dir);
        ChartStateReset();
    }
    std::string Dir;
    std::unique_ptr<NatalDataRecordSet1000> Records;
};

TEST_F(HandOverValues, ImpossibleNumbersAreADamagedLine)
{
    const std::string digits400(400, '9');
    const std::string numbers[] = {
        "20000101 000000 1e22 35",   "20000101 000000 inf 35",     "20000101 000000 135 nan",
        "20000101 000000 0x1p7 35",  "20000101 000000 " + digits400 + " 35",
        "20000101 000000 180.5 35",  "20000101 000000 135 -90.5",  "1e22 000000 135 35",
        "20000101 1e22 135 35",
    };
    for (const std::string& n : numbers) {
        SCOPED_TRACE(n.substr(0, 40));
        Messages.clear();
        auto& r = *Records;
        r[0].Dnam = "untouched";
        r[1].Dnam = "untouched";
        rtl::WriteAllLinesAtomic(CurrentDirStr + "NatDTemp.tmp",
                                 {"20000101 000000 0 0 \"P\",\"good\",\"R\",0", n + " \"P\",\"bad\",\"R\",0"});
        EXPECT_EQ(ReadTempNData(r), HandOverBadLine);
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_NE(Messages[0].find(CurrentDirStr + "NatDTemp.tmp の 2 行目"), std::string::npos) << Messages[0];
        // The file is judged whole before a person is taken: not even the good first line is.
        EXPECT_EQ(r[0].Dnam, "untouched");
        EXPECT_EQ(r[1].Dnam, "untouched");
    }
    rtl::WriteAllLinesAtomic(CurrentDirStr + "NatDTemp.tmp", {"20000101 000000 -180 90 \"P\",\"edge\",\"R\",0"});
    EXPECT_EQ(ReadTempNData(*Records), 0);
    EXPECT_EQ((*Records)[0].Dlon, -180);
    EXPECT_EQ((*Records)[0].Dlat, 90);
}

}  // namespace
