// The Zi Wei Dou Shu window at its first start on the desktops of the work-area table.
#include <gtest/gtest.h>

#include "east_asian/ziwei/TEV64sibi1.h"
#include "tests/vcl/work_area_table.h"

namespace {

using namespace TEV64sibi1;

class ZiWeiWorkArea : public vcltest::TWorkAreaTest {};

TEST_P(ZiWeiWorkArea, TheFirstWindowOpensInside)
{
    CoisNatalDataHook = nullptr;
    TForm1* form = Open(new TForm1(nullptr));
    ExpectFitted(form);
    EXPECT_TRUE(Errors.empty());
}

WORK_AREA_TABLE(ZiWei, ZiWeiWorkArea);

}  // namespace
