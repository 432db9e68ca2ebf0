// The Sukuyō window at its first start on the desktops of the work-area table.
#include <gtest/gtest.h>

#include "east_asian/sukuyo/TEV64syuku1.h"
#include "tests/vcl/work_area_table.h"

namespace {

using namespace TEV64syuku1;

class SukuyoWorkArea : public vcltest::TWorkAreaTest {};

TEST_P(SukuyoWorkArea, TheFirstWindowOpensInside)
{
    auto* form = new TForm1(nullptr);
    form->StartUp(Dir);
    Open(form);
    ExpectFitted(form);
    EXPECT_TRUE(Errors.empty());
}

WORK_AREA_TABLE(Sukuyo, SukuyoWorkArea);

}  // namespace
