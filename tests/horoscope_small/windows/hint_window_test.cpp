// The one-wheel program's hint window: the aspect list of a point (AST flags, tight parallels,
// order, line layout) from hand-made positions, the text modes' block addressing from numbered
// hint files, and the window drawn offscreen from a computed chart.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "horoscope_small/windows/form999.h"
#include "horoscope_small/windows/hint_list.h"
#include "tests/horoscope_small/windows/windows_fixture.h"

namespace {
using namespace TEV64horon001;
using namespace TEV64horon999help;

const std::string SunG = "\xee\x80\x80";     // U+E000
const std::string MoonG = "\xee\x80\x81";    // U+E001
const std::string MercuryG = "\xee\x80\x82"; // U+E002
const std::string VenusG = "\xee\x80\x83";   // U+E003
const std::string MarsG = "\xee\x80\x84";    // U+E004
const std::string TrineG = "\xee\x80\xa2";   // U+E022
const std::string ParallelG = "\xee\x80\xac"; // U+E02C

class SmallHintList : public small_windows_test::TSmallWindows {
protected:
    void SetUp() override
    {
        TSmallWindows::SetUp();
        if (HasFatalFailure()) return;
        PlainPoints();
        auto put = [](int k, double lp, double dc) {
            ChartPoints[static_cast<std::size_t>(k)].LP = lp;
            ChartPoints[static_cast<std::size_t>(k)].DC = dc;
        };
        put(0, 10, 5);      // Sun
        put(1, 132, -20);   // Moon: trine, 2 degrees
        put(2, 72, 15);     // Mercury: sextile, 2 degrees
        put(3, 200, 5.3);   // Venus: no aspect, parallel within 0.3
        put(4, 101, -12);   // Mars: square, 1 degree
        AST.fill(1);
        for (int k = 0; k <= 4; ++k) AST[static_cast<std::size_t>(k)] = 0;
        for (int k = 0; k < 26; ++k) ChartColor.Aspect[static_cast<std::size_t>(k)] = {1000 + k, 2000 + k};
        for (int i = 1; i <= 4; ++i) {
            const std::string n = std::to_string(i);
            texts_[0][static_cast<std::size_t>(i)] = {"合" + n, "調" + n, "緊" + n};
        }
    }
    std::vector<TSmallHintLine> List(int code) { return SmallAspectHint(ChartHintInput(code), texts_); }
    TEV64nptKZ999help::TAspectTexts texts_{};
};

// Default use table: the minor aspects and both parallels off. The tight parallel is listed all
// the same; the lines come in the order of the swapping selection by orb.
TEST_F(SmallHintList, ListsTightParallelAndSortsByOrb)
{
    ASSERT_EQ(AspectUse[24], 1);
    const auto lines = List(0);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].Text, SunG + ParallelG + " 　" + VenusG + " 0.30 合3");
    EXPECT_EQ(lines[0].Color, 2024);
    EXPECT_NEAR(lines[1].Orb, 1.0, 1e-9);
    EXPECT_NE(lines[1].Text.find(MarsG + " 1.00 緊4"), std::string::npos);
    EXPECT_EQ(lines[2].Text, SunG + TrineG + "d接" + MoonG + " 2.00 調1");
    EXPECT_EQ(lines[2].Color, 2008);  // trine, tight (2 < 3)
    EXPECT_NE(lines[3].Text.find(MercuryG + " 2.00 調2"), std::string::npos);
}

TEST_F(SmallHintList, AspectLineFlagsDecideWhoIsListed)
{
    AST[0] = 1;
    EXPECT_TRUE(List(0).empty());

    AST[0] = 0;
    AST[4] = 1;  // Mars without aspect lines: not listed
    AST[1] = 1;
    const auto lines = List(0);
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& l : lines) {
        EXPECT_EQ(l.Text.find(MarsG), std::string::npos);
        EXPECT_EQ(l.Text.find(MoonG), std::string::npos);
    }
}

TEST_F(SmallHintList, NothingWithoutPositionsOrForAHouseArea)
{
    EXPECT_TRUE(List(405).empty());
    ChartPointsValid = false;
    EXPECT_TRUE(List(0).empty());
}

// A parallel turned on in the use table but wide (0.3 < 1 but above a tighter limit) is not listed.
TEST_F(SmallHintList, WideParallelIsNotListed)
{
    Orbs[9] = 0.2;
    AspectUse[24] = 0;
    for (const auto& l : List(0)) EXPECT_EQ(l.Text.find(ParallelG), std::string::npos);
}

TEST_F(SmallHintList, LineSplitsIntoItsFourDrawnPieces)
{
    const auto pieces = SmallHintPieces(SunG + TrineG + "d接" + MoonG + " 2.00 調1");
    EXPECT_EQ(pieces[0], SunG);
    EXPECT_EQ(pieces[1], TrineG + "d接");
    EXPECT_EQ(pieces[2], MoonG);
    EXPECT_EQ(pieces[3], " 2.00 調1");
}

/// Writes name.txt of numbered lines "L1", "L2" ... into folder.
void NumberedFile(const std::string& folder, const std::string& name, int count)
{
    std::ofstream f(folder + name + ".txt", std::ios::binary);
    for (int i = 1; i <= count; ++i) f << "L" << i << "\r\n";
}

class SmallHintWindow : public SmallHintList {
protected:
    void SetUp() override
    {
        SmallHintList::SetUp();
        if (HasFatalFailure()) return;
        form_ = std::make_unique<TForm999>(vcl::Application);
    }
    std::unique_ptr<TForm999> form_;
};

// The text modes read blocks of eight lines: PLANETS by domain and hinted point (18 is 11),
// P_IN_H by the point's house, houses by the code's house number.
TEST_F(SmallHintWindow, TextModesReadTheirBlocks)
{
    const std::string folder = vcltest::TempDir("small_hint_files") + "/";
    NumberedFile(folder, "PLANETS", 84 * 8);
    NumberedFile(folder, "P_IN_H", 168 * 8);
    NumberedFile(folder, "houses", 12 * 8);
    BaseSettei.SYSTEMDAT = folder;
    for (int k = 0; k < 12; ++k) HouseCusps[static_cast<std::size_t>(k)] = 30.0 * k;
    THO = 0;
    CoordMode = 0;
    ChartPoints[3].LP = 130;  // house 5

    struct TCase {
        const char* Name;
        int Mode, Code;
        const char* First;
    };
    const TCase cases[] = {
        {"物品 of point 18", 2, 18, "L201"},
        {"人物 of the Sun", 1, 0, "L1"},
        {"Venus in house 5", 7, 3, "L473"},
        {"meaning of house 5", 8, 405, "L33"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        form_->HintMode = c.Mode;
        form_->HintCode = c.Code;
        form_->hintview();
        ASSERT_EQ(form_->TextLines.size(), 8u);
        EXPECT_EQ(form_->TextLines[0], c.First);
    }
    form_->HintMode = 7;
    form_->HintCode = 3;
    EXPECT_EQ(form_->houseint(), 5);
}

// The line height is held to a 32nd of the width; the caption is always ヒント.
TEST_F(SmallHintWindow, LineHeightLimitedByTheWidth)
{
    form_->HintMode = 1;
    form_->HintCode = 0;
    form_->Caption = "x";
    form_->ClientWidth = 447;
    form_->ClientHeight = 100;
    form_->hintview();
    EXPECT_DOUBLE_EQ(form_->LineHeight(), 447 / 32.0);
    EXPECT_EQ(std::string(form_->Caption), "ヒント");
    form_->ClientHeight = 40;
    form_->hintview();
    EXPECT_DOUBLE_EQ(form_->LineHeight(), 8.0);
}

// Drawn from a computed chart with the installation's hint texts: the Sun's aspects.
TEST_F(SmallHintWindow, ScreenshotOfTheSunsAspects)
{
    Tokyo1990();
    AST.fill(0);
    ChartColor.Aspect.fill({0x00A000, 0x0000E0});
    form_->HintMode = 0;
    form_->HintCode = 0;
    form_->ClientHeight = 240;
    vcltest::ShowForm(form_.get());
    form_->hintview();
    ASSERT_FALSE(form_->Lines.empty());
    for (const auto& l : form_->Lines) EXPECT_EQ(l.Text.rfind(SunG, 0), 0u);
    EXPECT_TRUE(vcltest::Grab(form_.get(), small_windows_test::Screenshot("small_hint_aspects.png")));

    form_->HintMode = 1;
    form_->ClientHeight = 120;
    form_->hintview();
    EXPECT_FALSE(form_->TextLines[0].empty());
    EXPECT_TRUE(vcltest::Grab(form_.get(), small_windows_test::Screenshot("small_hint_person.png")));
    form_->Hide();
}

TEST_F(SmallHintWindow, PageKeysZoomAndRedraw)
{
    vcltest::ShowForm(form_.get());
    form_->HintMode = 1;
    form_->HintCode = 0;
    form_->SetBounds(0, 0, 400, 300);
    const double before = form_->LineHeight();
    uint16_t key = vcl::VK_PRIOR;
    form_->FormKeyUp(form_.get(), key, {});
    vcltest::ProcessEvents();
    EXPECT_EQ(form_->Width, 692);
    EXPECT_EQ(form_->Height, 519);
    EXPECT_GT(form_->LineHeight(), before);
    EXPECT_EQ(form_->Image1->Picture->Bitmap->GetWidth(), form_->ClientWidth);
    form_->Hide();
}

}  // namespace
