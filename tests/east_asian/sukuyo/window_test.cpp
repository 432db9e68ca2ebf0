// Wiring of the Sukuyō window, offscreen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "east_asian/sukuyo/TEV64syuku1.h"
#include "tests/vcl/harness.h"

namespace {
using namespace TEV64syuku1;

std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class SyukuWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        Sys = vcltest::TempDir("syuku_window");
        Form = new TForm1(nullptr);
        // A person born 1984-03-06 10:30 JST in Tokyo, and the installation's tables.
        Form->Settei.SYSTEMDAT = Sys;
        Form->Settei.EPHEMERIS = SUITE_DIR "/eph/TEV64eph.dat";
        Form->Settei.DTIMENAME = "JST";
        Form->Settei.ddu = 0.375;
        SyukuSettei = Form->Settei;
        SyukuMonthTableRead(SUITE_DIR "/sysTEV64/VMSQ%B.DAT", LunarMonths);
        Form->Subject = {19840306, 103000, 139.7667, 35.6833, "山田 花子", "東京都千代田区", "", 1, true};
        SyukuLon = Form->Subject.Dlon;
        SyukuLat = Form->Subject.Dlat;
        SyukuMethod = 0;
        SyukuCount = 27;
        vcltest::ShowForm(Form);
        Form->CRTOut(Form);
    }
    void TearDown() override { delete Form; }
    std::string Sys;
    TForm1* Form = nullptr;
};

TEST_F(SyukuWindow, WheelShowsTheNatalMansion)
{
    // The new moon of 1984-03-02 18:31 UT made 3 March the first day of the second month, so
    // 6 March is 2/4, and the second month starts at 奎: 婁, 胃, 昴.
    EXPECT_EQ(SyukuKyu.Month, 2);
    EXPECT_EQ(SyukuKyu.Day, 4);
    EXPECT_EQ(Form->NatalSyuku, 3);
    EXPECT_FALSE(Form->Button4->Enabled);
    EXPECT_EQ(Form->RadioGroup1->ItemIndex, 0);
    std::filesystem::create_directories(SCREENSHOT_DIR);
    EXPECT_TRUE(vcltest::Grab(Form, SCREENSHOT_DIR "/syuku_wheel.png"));

    // 28 mansions: the wheel is drawn for 28 and the natal mansion stays 昴.
    SyukuCount = 28;
    Form->CRTOut(Form);
    EXPECT_EQ(Form->NatalSyuku, 3);
    EXPECT_TRUE(vcltest::Grab(Form, SCREENSHOT_DIR "/syuku_wheel28.png"));
}

TEST_F(SyukuWindow, MethodChoiceRewritesTheSettings)
{
    ASSERT_FALSE(std::filesystem::exists(Sys + "TEV64Syuku.ivm"));
    Form->RadioGroup1->ItemIndex = 1;  // as a click on "宿度"
    EXPECT_EQ(SyukuMethod, 1);
    EXPECT_EQ(Slurp(Sys + "TEV64Syuku.ivm"), "    16777215\r\n           0\r\n 27\r\n 1\r\n");
    // Equal division of the Moon's longitude: the natal mansion follows the Moon.
    EXPECT_EQ(Form->NatalSyuku, SyukuOfEqualDivision(SyukuMoonLon, 27));
    EXPECT_TRUE(vcltest::Grab(Form, SCREENSHOT_DIR "/syuku_wheel_method1.png"));
}

TEST_F(SyukuWindow, CalendarViewSteps)
{
    Form->CalStart = 20240115;
    vcltest::Click(Form->Button2);
    EXPECT_EQ(Form->ViewMode, 1);
    EXPECT_TRUE(Form->Button4->Enabled);
    EXPECT_TRUE(Form->Button5->Enabled);
    EXPECT_EQ(Form->NatalSyuku, 3);  // the calendar keeps the natal mansion
    vcltest::Click(Form->Button4);
    EXPECT_EQ(Form->CalStart / 100, 202312);
    vcltest::Click(Form->Button5);
    vcltest::Click(Form->Button5);
    EXPECT_EQ(Form->CalStart / 100, 202402);
    std::filesystem::create_directories(SCREENSHOT_DIR);
    EXPECT_TRUE(vcltest::Grab(Form, SCREENSHOT_DIR "/syuku_calendar.png"));
    vcltest::Click(Form->Button2);
    EXPECT_EQ(Form->ViewMode, 0);
    EXPECT_FALSE(Form->Button5->Enabled);
}

TEST_F(SyukuWindow, PrintWritesTheWheelToAPdfWithoutAPrinter)
{
    if (!vcl::Printer()->Printers().empty())
        GTEST_SKIP() << "a printer is set up here";
    vcltest::TDialogScript dialogs;
    dialogs->ThenAnswer(vcl::mrOk);
    Form->Settei.OUTPUTDAT = Sys;
    vcltest::Click(Form->Button3);
    const std::string file = vcl::Printer()->LastOutputFile();
    EXPECT_EQ(file.rfind(Sys, 0), 0u);
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
    EXPECT_FALSE(Form->PrintFlag);
    std::filesystem::copy_file(file, SCREENSHOT_DIR "/syuku_print.pdf",
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
