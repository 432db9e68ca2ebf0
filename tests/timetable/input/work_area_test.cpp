// The aspect time table's input window at its first start on the desktops of the work-area table.
#include <gtest/gtest.h>

#include "timetable/input/TEV64timeasp1.h"
#include "tests/vcl/work_area_table.h"

namespace {

using namespace TEV64timeasp1;

class TimeTableWorkArea : public vcltest::TWorkAreaTest {
protected:
    void TearDown() override
    {
        vcltest::TWorkAreaTest::TearDown();
        CoisNatalDataHook = nullptr;
        BasicSetteiHook = nullptr;
    }
};

TEST_P(TimeTableWorkArea, TheFirstWindowOpensInside)
{
    CoisNatalDataHook = nullptr;
    BasicSetteiHook = nullptr;
    auto* form = new TForm1(nullptr);
    form->StartUp(Dir);
    Open(form);
    ExpectFitted(form);
    EXPECT_TRUE(Errors.empty());
}

WORK_AREA_TABLE(TimeTable, TimeTableWorkArea);

}  // namespace
