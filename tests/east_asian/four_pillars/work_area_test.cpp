// The Four Pillars window at its first start on the desktops of the work-area table.
#include <gtest/gtest.h>

#include "east_asian/four_pillars/window/TEV64sichu1.h"
#include "tests/vcl/work_area_table.h"

namespace {

using namespace TEV64sichu1;

class FourPillarsWorkArea : public vcltest::TWorkAreaTest {};

TEST_P(FourPillarsWorkArea, TheFirstWindowOpensInside)
{
    SichuSettei = {};
    SichuPerson = {};
    CoisNatalDataHook = nullptr;
    TForm1* form = Open(new TForm1(nullptr));
    ExpectFitted(form);
    EXPECT_TRUE(Errors.empty());
}

WORK_AREA_TABLE(FourPillars, FourPillarsWorkArea);

}  // namespace
