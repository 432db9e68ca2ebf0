// The basic settings dialog on the desktops of the work-area table, opened on a fresh
// installation.
#include <gtest/gtest.h>

#include "dialogs/settings/TEV64vmqxcommB1.h"
#include "tests/vcl/work_area_table.h"

namespace {

namespace B1 = TEV64vmqxcommB1;

class BasicSettingsWorkArea : public vcltest::TWorkAreaTest {
protected:
    // The settings module's shared state is reset so the dialog opens, on each desktop, as on a
    // fresh installation with no saved settings, texts or region names.
    void SetUp() override
    {
        vcltest::TWorkAreaTest::SetUp();
        B1::Use92BaseSettei = {};
        B1::LanguageDataStr = {};
        B1::MaxLanguageDataNumber = 0;
        B1::fastD = B1::lastD = B1::fastj = B1::lastj = 0;
        TEV64vmqxcommA1::TimeZoneDataS = {};
    }
};

TEST_P(BasicSettingsWorkArea, TheDialogOpensInside)
{
    int shown = 0;
    // The handler checks that the shown form fits the desktop's work area, then cancels so
    // BasicVMQXSettei returns.
    vcltest::OnNextModal([&](vcl::TForm* f) {
        ++shown;
        ExpectFitted(f);
        f->ModalResult = vcl::mrCancel;
    });
    TEV64vmqxcommA1::UvmqxBaseSettei caller;
    (void)B1::BasicVMQXSettei(caller);
    EXPECT_EQ(shown, 1);
}

// This runs the test once for each desktop of the work-area table.
WORK_AREA_TABLE(BasicSettings, BasicSettingsWorkArea);

}  // namespace
