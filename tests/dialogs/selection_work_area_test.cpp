// The birth-data selection list on the desktops of the work-area table, opened on a fresh
// installation as a program's 出生変更 opens it.
#include <gtest/gtest.h>

#include "dialogs/maintenance/TEV64vmqxcommC2.h"
#include "dialogs/selection/TEV64vmqxcommC1.h"
#include "tests/vcl/work_area_table.h"

namespace {

class SelectionListWorkArea : public vcltest::TWorkAreaTest {
protected:
    void SetUp() override
    {
        vcltest::TWorkAreaTest::SetUp();
        // A skipped base setup returns before any unit state is touched.
        if (IsSkipped()) return;
        TEV64vmqxcommC1::CurrentDir = TEV64vmqxcommC1::CurrentDirP = Dir;
        // The base settings are emptied first and then refilled by VMQXsettei, whose result is not
        // checked.
        TEV64vmqxcommA1::vmqxBaseSettei = {};
        (void)TEV64vmqxcommA1::VMQXsettei(TEV64vmqxcommA1::vmqxBaseSettei);
        // These statics outlive a single test, so each run resets them and every case starts
        // alike.
        TEV64vmqxcommC1::n = {};
        TEV64vmqxcommC1::sorttype = 0;
        TEV64vmqxcommC1::NatalDataViewType = false;
        TEV64vmqxcommC1::NatalFileViewType = false;
        TEV64vmqxcommC2::NatalDataViewType = false;
        TEV64vmqxcommC2::TempNumber = 0;
    }
};

TEST_P(SelectionListWorkArea, TheListOpensInside)
{
    int shown = 0;
    // Each form handed to the handler is counted, checked with ExpectFitted and cancelled, so
    // CoisNatalData can return.
    vcltest::OnNextModal([&](vcl::TForm* f) {
        ++shown;
        ExpectFitted(f);
        f->ModalResult = vcl::mrCancel;
    });
    (void)TEV64vmqxcommC1::CoisNatalData(false);
    // Exactly one modal form must have appeared.
    EXPECT_EQ(shown, 1);
}

WORK_AREA_TABLE(BirthData, SelectionListWorkArea);

}  // namespace
