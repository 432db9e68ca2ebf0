// The launcher menu at its first start on the desktops of the work-area table.
#include <gtest/gtest.h>

#include "menu/TEV64vmqxvmq.h"
#include "tests/vcl/work_area_table.h"

namespace {

using namespace TEV64vmqxvmq;

// Each desktop of the work-area table runs this fixture. Before each case it points the
// application's executable name into the test folder and empties the launcher's module state, so
// every case meets the menu as at its first start.
class MenuWorkArea : public vcltest::TWorkAreaTest {
protected:
    void SetUp() override
    {
        vcltest::TWorkAreaTest::SetUp();
        // The executable name is saved here so that TearDown can put it back. An empty saved name
        // leaves the name the test set.
        oldExe_ = vcl::Application->ExeName;
        vcl::Application->ExeName = Dir + "TEV64vmqx";
        vmqxBaseSettei = {};
        LanguageCommon = {};
        LanguageVmqx = {};
        MenuSlots = {};
        KnownPrograms = {};
        KnownCount = 0;
        ProgramFolder.clear();
        BasicSetteiDialog = nullptr;
        BirthDataDialog = nullptr;
    }
    void TearDown() override
    {
        vcltest::TWorkAreaTest::TearDown();
        if (!oldExe_.empty()) vcl::Application->ExeName = oldExe_;
    }

private:
    std::string oldExe_;
};

TEST_P(MenuWorkArea, TheFirstWindowOpensInside)
{
    // The opened main window goes to ExpectFitted, and no error may be recorded while it opens.
    TForm1* form = Open(new TForm1(nullptr));
    ExpectFitted(form);
    EXPECT_TRUE(Errors.empty());
}

WORK_AREA_TABLE(Menu, MenuWorkArea);

}  // namespace
