// The harmonic settings without their windows: the commands' presets and what cancelling leaves,
// the natal row's preset, reading the three harmonic fields, the hidden rows, the dial.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "horoscope/chart/aspect_lines.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/tools/harmonic_settings.h"

namespace {

using namespace TEV64nptKZ001chartnpt;
namespace hn = TEV64nptKZ401hnin;
namespace dial = TEV64nptKZ404evhmins;
namespace dh = TEV64nptKZ403dhpin;

// Tab 3 lies inside the five tabs opened in SetUp, which leaves tab 2 free to show that a call on
// tab 3 leaves its neighbours alone.
constexpr int32_t TabNo = 3;

class HarmonicSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        ChartStateReset();
        ChartTabCount = 5;
        ChartTabNumber = TabNo;
    }
    // Both ChartV and KChartV are rebuilt for each row. The -99 markers reveal any field that a
    // preset or restore did not write into the edit copy.
    void SetTab(double hmn, int32_t hmnt, int32_t dhp, double hnp = 0, double hnt = 0)
    {
        ChartV[TabNo] = ChartVal{};
        ChartV[TabNo].HMN = hmn;
        ChartV[TabNo].HMNT = hmnt;
        ChartV[TabNo].dhp = dhp;
        ChartV[TabNo].hnp = hnp;
        ChartV[TabNo].hnt = hnt;
        // the edit copy holds something else: the presets must write what they keep
        KChartV[TabNo] = ChartVal{};
        KChartV[TabNo].HMN = -99;
        KChartV[TabNo].HMNT = -99;
        KChartV[TabNo].dhp = -99;
    }
};

// Each command's preset, what the window opens on, and what cancelling (the window writes
// nothing into the edit copy) leaves in the tab after the command copies the edit copy back.
TEST_F(HarmonicSettings, CommandPresetsAndCancel)
{
    struct Row {
        const char* Name;
        void (*Preset)(int32_t);
        double Hmn; int32_t Hmnt; int32_t Dhp;          // the tab before
        double OpenHmn; int32_t OpenHmnt; int32_t OpenDhp;  // what the window reads
        double CancelHmn; int32_t CancelHmnt; int32_t CancelDhp;
    };
    // Row 1 traced: the tab holds HMN 1 and kind 0. The Addey preset shows 5 in the tab, and
    // restoring brings back HMN 1 with kind 1. So the preset kept the old HMN and set the kind in
    // the edit copy. The dial rows differ: opening on 4 with kind 2 leaves the edit copy's 5 and
    // 0, so cancelling returns the K tab unchanged.
    const Row rows[] = {
        {"Addey on a tab without harmonic opens on 5; cancel keeps HMN, kind becomes Addey",
         hn::AddeyPreset, 1, 0, 24, 5, 0, 24, 1, 1, 24},
        {"Addey on HMN 0", hn::AddeyPreset, 0, 0, 24, 5, 0, 24, 0, 1, 24},
        {"K on an Addey harmonic of 7 starts from 7; cancel makes the kind K",
         hn::KPreset, 7, 1, 24, 7, 1, 24, 7, 0, 24},
        {"K on a fractional harmonic keeps it", hn::KPreset, 2.5, 1, 3, 2.5, 1, 3, 2.5, 0, 3},
        {"divided harmonic without a point preselects 5", dh::DividedCommandPreset, 1, 0, 24, 1, 0, 5, 1, 0, 24},
        {"divided harmonic with a negative point preselects 5", dh::DividedCommandPreset, 1, 0, -1, 1, 0, 5, 1, 0, -1},
        {"divided harmonic keeps a valid point", dh::DividedCommandPreset, 1, 0, 10, 1, 0, 10, 1, 0, 10},
        {"dial on a dial tab keeps its number", dial::DialCommandPreset, 8, 2, 24, 8, 2, 24, 8, 2, 24},
        {"dial on a K tab opens on 4", dial::DialCommandPreset, 5, 0, 7, 4, 2, 7, 5, 0, 7},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        SetTab(r.Hmn, r.Hmnt, r.Dhp);
        r.Preset(TabNo);
        EXPECT_EQ(ChartV[TabNo].HMN, r.OpenHmn);
        EXPECT_EQ(ChartV[TabNo].HMNT, r.OpenHmnt);
        EXPECT_EQ(ChartV[TabNo].dhp, r.OpenDhp);
        // RestoreHarmonicFields copies the edit copy back into the tab, as the command does after
        // a cancel.
        hn::RestoreHarmonicFields(TabNo);
        EXPECT_EQ(ChartV[TabNo].HMN, r.CancelHmn);
        EXPECT_EQ(ChartV[TabNo].HMNT, r.CancelHmnt);
        EXPECT_EQ(ChartV[TabNo].dhp, r.CancelDhp);
        // other tabs are never touched
        EXPECT_EQ(ChartV[TabNo - 1].HMN, 0);
        EXPECT_EQ(KChartV[TabNo - 1].HMN, 0);
    }
}

TEST_F(HarmonicSettings, HarmonicOffResetsEveryField)
{
    // Every field starts away from its default value, so each reset done by HarmonicOff can be
    // seen.
    SetTab(7, 1, 5, 3, 4);
    hn::HarmonicOff(TabNo);
    EXPECT_EQ(ChartV[TabNo].HMNT, 0);
    EXPECT_EQ(ChartV[TabNo].HMN, 1);
    EXPECT_EQ(ChartV[TabNo].dhp, 24);
    EXPECT_EQ(ChartV[TabNo].hnp, 0);
    EXPECT_EQ(ChartV[TabNo].hnt, 0);
}

TEST_F(HarmonicSettings, NatalRowPreset)
{
    struct Row { const char* Name; double Hmn; int32_t Item; const char* Text; double TabHmn; };
    // Whole harmonics from 2 to 51 select item HMN - 2, so 5 selects 3 and 51 selects 49. 60 is
    // clamped to the last item, but the tab keeps 60. Whole values of 0 and -3 rewrite the tab to
    // 2. 1 and 2.5 select nothing and leave the tab as it was.
    const Row rows[] = {
        {"5 selects item 5", 5, 3, "5.0", 5},
        {"2 is the first item", 2, 0, "2.0", 2},
        {"below 1 becomes 2", 0, 0, "2.0", 2},
        {"a negative whole number becomes 2", -3, 0, "2.0", 2},
        {"1 (none) selects nothing", 1, -1, "2.0", 1},
        {"a fractional harmonic selects nothing", 2.5, -1, "2.0", 2.5},
        {"51 is the last item", 51, 49, "51.0", 51},
        {"60 stays within the items", 60, 49, "51.0", 60},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        SetTab(r.Hmn, 1, 24);
        const hn::TNatalPreset p = hn::NatalPreset(TabNo);
        EXPECT_EQ(p.ItemIndex, r.Item);
        EXPECT_EQ(p.Text, r.Text);
        EXPECT_EQ(ChartV[TabNo].HMN, r.TabHmn);
    }
    // Item i shows harmonic i + 2 with one decimal, across items 0 to 49.
    EXPECT_EQ(hn::HarmonicItemText(0), "2.0");
    EXPECT_EQ(hn::HarmonicItemText(49), "51.0");
}

TEST_F(HarmonicSettings, ReadingTheThreeFields)
{
    using O = hn::TStoreOutcome;
    struct Row {
        const char* Name;
        const char *Natal, *Progressed, *Transit;
        O Outcome; bool Negative; const char* Bad;
        double Hmn, Hnp, Hnt;
    };
    // The rows fix the order of the checks. Natal text comes first: empty, blank, zero,
    // non-numeric or tailed text is refused outright, while a negative natal is kept but flagged.
    // Progressed is checked next and transit after it. Each value must lie within -360 to 360
    // inclusive. The first bad field decides the outcome, and BadText holds its text without
    // surrounding blanks.
    const Row rows[] = {
        {"whole numbers", "7", "0", "0", O::Stored, false, "", 7, 0, 0},
        {"blanks and fractions", " 2.5 ", " 3.5", "4 ", O::Stored, false, "", 2.5, 3.5, 4},
        {"empty natal is refused, never stored as 0", "", "0", "0", O::NatalRefused, false, "", 0, 0, 0},
        {"blank natal", "   ", "0", "0", O::NatalRefused, false, "", 0, 0, 0},
        {"zero natal is refused", "0", "0", "0", O::NatalRefused, false, "", 0, 0, 0},
        {"0.0 natal is refused", "0.0", "0", "0", O::NatalRefused, false, "", 0, 0, 0},
        {"no number", "abc", "0", "0", O::NatalRefused, false, "", 0, 0, 0},
        {"a number with a tail", "5x", "0", "0", O::NatalRefused, false, "", 0, 0, 0},
        {"negative is stored with its message", "-3", "0", "0", O::Stored, true, "", -3, 0, 0},
        {"empty progressed", "5", "", "0", O::NotANumber, false, "", 5, 0, 0},
        {"malformed transit", "5", "1", " x1 ", O::NotANumber, false, "x1", 5, 1, 0},
        {"negative natal, then a bad progressed", "-2", "?", "0", O::NotANumber, true, "?", -2, 0, 0},
        // A sane harmonic stops at 360 either way; 7.7e17 had overflowed the K harmonic's sector count.
        {"natal 360 is the largest", "360", "0", "0", O::Stored, false, "", 360, 0, 0},
        {"natal -360 with its message", "-360", "0", "0", O::Stored, true, "", -360, 0, 0},
        {"natal just above 360", "360.001", "0", "0", O::OutOfRange, false, "360.001", 360.001, 0, 0},
        {"natal of the overflow", " 7.7e17 ", "0", "0", O::OutOfRange, false, "7.7e17", 7.7e17, 0, 0},
        {"natal far below -360", "-1e300", "0", "0", O::OutOfRange, true, "-1e300", -1e300, 0, 0},
        {"progressed beyond 360", "5", "1000", "0", O::OutOfRange, false, "1000", 5, 0, 0},
        {"transit beyond 360", "5", "2", "1e18", O::OutOfRange, false, "1e18", 5, 0, 0},
        {"bad progressed reported before a transit out of range", "5", "x", "1e18", O::NotANumber, false, "x", 5,
         0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        const hn::THarmonicFields f = hn::ReadHarmonicFields(r.Natal, r.Progressed, r.Transit);
        EXPECT_EQ(f.Outcome, r.Outcome);
        // A refused natal carries nothing else worth checking.
        if (r.Outcome == O::NatalRefused) continue;
        EXPECT_EQ(f.Negative, r.Negative);
        EXPECT_EQ(f.BadText, r.Bad);
        EXPECT_EQ(f.HMN, r.Hmn);
        // hnp and hnt are only compared when every field was stored. A failure leaves them at
        // values the rows do not pin.
        if (r.Outcome != O::Stored) continue;
        EXPECT_EQ(f.hnp, r.Hnp);
        EXPECT_EQ(f.hnt, r.Hnt);
    }
}

TEST_F(HarmonicSettings, OutOfRangeMessageNamesTextAndRange)
{
    // The message must quote the offending text and state the permitted range.
    const std::string m = hn::OutOfRangeMessage("1e18");
    EXPECT_NE(m.find("'1e18'"), std::string::npos) << m;
    EXPECT_NE(m.find("-360 から 360"), std::string::npos) << m;
}

TEST_F(HarmonicSettings, StoringWritesTheTabAndItsCopyOnlyWhenGood)
{
    // The next four reads fail at natal, progressed, natal range and transit range in turn. None
    // of them may write anything.
    SetTab(5, 1, 24, 6, 7);
    hn::StoreHarmonics(TabNo, hn::ReadHarmonicFields("", "0", "0"));
    hn::StoreHarmonics(TabNo, hn::ReadHarmonicFields("9", "x", "0"));
    hn::StoreHarmonics(TabNo, hn::ReadHarmonicFields("1e18", "0", "0"));
    hn::StoreHarmonics(TabNo, hn::ReadHarmonicFields("9", "0", "361"));
    EXPECT_EQ(ChartV[TabNo].HMN, 5);
    EXPECT_EQ(ChartV[TabNo].hnp, 6);
    EXPECT_EQ(KChartV[TabNo].HMN, -99);

    // A fully good read writes HMN, hnp and hnt to both the tab and the edit copy.
    hn::StoreHarmonics(TabNo, hn::ReadHarmonicFields("9", "2", "3"));
    for (const ChartVal* c : {&ChartV[TabNo], &KChartV[TabNo]}) {
        EXPECT_EQ(c->HMN, 9);
        EXPECT_EQ(c->hnp, 2);
        EXPECT_EQ(c->hnt, 3);
    }
    EXPECT_EQ(KChartV[TabNo].HMNT, -99) << "the kind is the command's";
}

TEST_F(HarmonicSettings, ClearButtonsWriteTheEditCopy)
{
    SetTab(7, 1, 5, 3, 4);
    // Clearing writes defaults into the edit copy only: HMN 1, both rings 0, dhp 24.
    hn::ClearHarmonics(TabNo);
    EXPECT_EQ(KChartV[TabNo].HMN, 1);
    EXPECT_EQ(KChartV[TabNo].hnp, 0);
    EXPECT_EQ(KChartV[TabNo].hnt, 0);
    EXPECT_EQ(KChartV[TabNo].dhp, 24);
    EXPECT_EQ(ChartV[TabNo].hnp, 3) << "the tab keeps its rings until the command copies back";

    SetTab(8, 2, 5);
    dial::ClearDial(TabNo);
    EXPECT_EQ(KChartV[TabNo].HMNT, 0);
    EXPECT_EQ(KChartV[TabNo].HMN, 1);
    EXPECT_EQ(KChartV[TabNo].dhp, 24);

    SetTab(1, 0, 5);
    dh::ClearPoint(TabNo);
    EXPECT_EQ(KChartV[TabNo].dhp, 24);
    // Selecting a point changes the tab's dhp only. StorePoint then copies it into the edit copy.
    dh::SelectPoint(TabNo, 11);
    EXPECT_EQ(ChartV[TabNo].dhp, 11);
    EXPECT_EQ(KChartV[TabNo].dhp, 24) << "a choice is kept only by 決定";
    dh::StorePoint(TabNo);
    EXPECT_EQ(KChartV[TabNo].dhp, 11);
    dh::SelectPoint(TabNo, -1);
    EXPECT_EQ(ChartV[TabNo].dhp, 11) << "no item chosen is no point";
}

TEST_F(HarmonicSettings, HiddenRowsOpenAfterSixHeldClicks)
{
    // HiddenClickCount is global and survives between tests, so it is zeroed first.
    HiddenClickCount = 0;
    int32_t h = hn::SmallHeight;
    // Five held clicks keep the small height. The sixth opens the full rows, and later held clicks
    // keep counting. A click without the hold resets both the count and the height.
    for (int click = 1; click <= 5; ++click) {
        h = hn::HiddenClick(true, h);
        EXPECT_EQ(h, hn::SmallHeight) << "click " << click;
    }
    h = hn::HiddenClick(true, h);
    EXPECT_EQ(h, hn::FullHeight) << "sixth click";
    h = hn::HiddenClick(true, h);
    EXPECT_EQ(h, hn::FullHeight) << "a seventh keeps them";
    EXPECT_EQ(HiddenClickCount, 7);
    h = hn::HiddenClick(false, h);
    EXPECT_EQ(h, hn::SmallHeight);
    EXPECT_EQ(HiddenClickCount, 0);
    for (int click = 1; click <= 5; ++click) h = hn::HiddenClick(true, h);
    EXPECT_EQ(h, hn::SmallHeight) << "the count starts again";
}

TEST_F(HarmonicSettings, DialLabelAndItem)
{
    struct Row { double Hmn; const char* Label; int32_t Item; };
    // The label shows 360 / HMN, so 2.5 gives 144 and -4 gives -90. HMN 0 leaves the number out.
    // Only 12, 8, 4 and 2 are dial items, as items 0 to 3; any other value selects nothing.
    const Row rows[] = {
        {4, "HN=90", 2}, {3, "HN=120", -1}, {12, "HN=30", 0}, {8, "HN=45", 1}, {2, "HN=180", 3},
        {2.5, "HN=144", -1}, {1, "HN=360", -1}, {0, "HN=", -1}, {-4, "HN=-90", -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Hmn);
        EXPECT_EQ(dial::DialLabel(r.Hmn), r.Label);
        EXPECT_EQ(dial::DialItemOf(r.Hmn), r.Item);
        // For a found item, DialHarmonic must give the same harmonic back.
        if (r.Item >= 0) { EXPECT_EQ(dial::DialHarmonic[static_cast<size_t>(r.Item)], r.Hmn); }
    }
}

TEST_F(HarmonicSettings, DialPresetShowsPairsAndOrbs)
{
    SetTab(4, 2, 24);
    // The orbs are globals and are shown in their shortest form, "1.5" and "0.25".
    MPorbOut = 1.5;
    MPorbIn = 0.25;
    const dial::TDialPreset p = dial::DialPreset(TabNo);
    EXPECT_EQ(p.Label, "HN=90");
    EXPECT_EQ(p.ItemIndex, 2);
    // the load-time pairs: the three natal pairs drawn, the others not
    const std::array<bool, 9> want = {true, true, true, false, false, false, false, false, false};
    EXPECT_EQ(p.Ticked, want);
    EXPECT_EQ(p.OrbText, "1.5");
    EXPECT_EQ(p.TightOrbText, "0.25");
}

TEST_F(HarmonicSettings, StoringTheDial)
{
    struct Row {
        const char* Name; int32_t Item; const char *Orb, *Tight;
        double Hmn; double WantOrb, WantTight;
    };
    const Row rows[] = {
        {"45 degree dial", 1, "2", "0.5", 8, 2, 0.5},
        {"no dial chosen keeps the number", -1, "1.25", "0.75", 4, 1.25, 0.75},
        {"empty and malformed orbs are 0", 3, "", "abc", 2, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        // The tab starts as a 90-degree dial with dhp 9, and only boxes 0 and 8 are ticked. The
        // expected mpRingPair holds 0 for a ticked box and 1 for every other box. Item 1 stores
        // HMN 8, item 3 stores 2, and item -1 keeps 4. The edit copy also receives kind 2 and dhp
        // 9 over its -99 markers.
        SetTab(4, 2, 9);
        std::array<bool, 9> ticked{};
        ticked[8] = true;  // ＴーＴ
        ticked[0] = true;  // ＮーＮ
        dial::StoreDial(TabNo, r.Item, ticked, r.Orb, r.Tight);
        EXPECT_EQ(ChartV[TabNo].HMN, r.Hmn);
        EXPECT_EQ(KChartV[TabNo].HMN, r.Hmn);
        EXPECT_EQ(KChartV[TabNo].HMNT, 2);
        EXPECT_EQ(KChartV[TabNo].dhp, 9);
        const std::array<uint8_t, 9> pairs = {0, 1, 1, 1, 1, 1, 1, 1, 0};
        EXPECT_EQ(mpRingPair, pairs);
        EXPECT_EQ(MPorbOut, r.WantOrb);
        EXPECT_EQ(MPorbIn, r.WantTight);
    }
}

TEST(DividedHarmonicPoints, GlyphsOfTheSymbolFont)
{
    // PointGlyph(n) is the character at U+E000 + n; point 23 is 0x17 above the base.
    EXPECT_EQ(dh::PointGlyph(0), "\ue000");
    EXPECT_EQ(dh::PointGlyph(5), "\ue005");
    EXPECT_EQ(dh::PointGlyph(23), "\ue017");
}

}  // namespace
