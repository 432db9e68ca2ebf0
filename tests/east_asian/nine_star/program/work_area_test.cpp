// The Nine Star window at its first start on the desktops of the work-area table.
#include <gtest/gtest.h>

#include "east_asian/nine_star/program/TEV64sangen1.h"
#include "tests/vcl/work_area_table.h"

namespace {

using namespace TEV64sangen1;

class NineStarWorkArea : public vcltest::TWorkAreaTest {};

TEST_P(NineStarWorkArea, TheFirstWindowOpensInside)
{
    CoisNatalDataHook = nullptr;
    auto* form = new TForm1(nullptr);
    form->StartUp(Dir);
    Open(form);
    ExpectFitted(form);
    EXPECT_TRUE(Errors.empty());
}

WORK_AREA_TABLE(NineStar, NineStarWorkArea);

}  // namespace
