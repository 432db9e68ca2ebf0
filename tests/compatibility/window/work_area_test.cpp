// The compatibility window at its first start on the desktops of the work-area table.
#include <gtest/gtest.h>

#include "compatibility/window/TEV64aisyou1.h"
#include "tests/vcl/work_area_table.h"

namespace {

using namespace TEV64aisyou1;

class CompatibilityWorkArea : public vcltest::TWorkAreaTest {
protected:
    void SetUp() override
    {
        vcltest::TWorkAreaTest::SetUp();
        CoisNatalDataHook = nullptr;
        BasicSetteiHook = nullptr;
    }
};

TEST_P(CompatibilityWorkArea, TheFirstWindowOpensInside)
{
    TForm1* form = Open(new TForm1(nullptr));
    ExpectFitted(form);
    // the row of buttons under the pages stays whole inside the window
    EXPECT_LE(form->Button1->Top() + form->Button1->Height(), form->ClientHeight());
    EXPECT_TRUE(Errors.empty());
}

WORK_AREA_TABLE(Compatibility, CompatibilityWorkArea);

}  // namespace
