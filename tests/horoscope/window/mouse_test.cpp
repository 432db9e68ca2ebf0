// The chart picture under the mouse, offscreen: the glyph hit test with its cursor and pop-up
// items, the Sabian hint of a left click, and the hint window that the pop-up items open.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "horoscope/chart/TEV64nptKZ001chartnpt.h"
#include "horoscope/chart/hit_test.h"
#include "horoscope/tools/windows/form999.h"
#include "horoscope/window/form001.h"
#include "horoscope/window/menu_tree.h"
#include "tests/horoscope/damaged_text_files.h"
#include "tests/horoscope/window/chart_window_fixture.h"
#include "tests/vcl/harness.h"

namespace {
namespace fs = std::filesystem;
using namespace TEV64nptKZ001chartnpt;
using TEV64nptKZ999help::TForm999;

// Names of the points with hint texts (0..9, 17..20).
std::string PointName(int32_t k)
{
    static const char* const Names[] = {"太陽", "月", "水星", "金星", "火星", "木星", "土星", "天王星", "海王星", "冥王星"};
    if (k >= 0 && k <= 9) return Names[k];
    static const char* const Bodies[] = {"セレス", "パラス", "ジュノー", "ベスタ"};
    if (k >= 17 && k <= 20) return Bodies[k - 17];
    return {};
}

// "第５ハウス" of a house number, with full-width digits.
std::string HouseTitle(int32_t h)
{
    static const char* const Digits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
    std::string n = h >= 10 ? std::string(Digits[h / 10]) + Digits[h % 10] : Digits[h];
    return "第" + n + "ハウス";
}

class MouseCommands : public chart_window_test::TChartWindowFixture {
protected:
    void SetUp() override
    {
        OpenWindow("mouse_");
        if (HasFatalFailure()) return;
        Form->SetBounds(0, 0, 1000, 700);
        vcltest::ProcessEvents();
        ChartV[0].NData1[0] = {19900101, 120000, 139.7667, 35.6833, "山田花子", "東京都千代田区", "", 1, true};
        Form->ChartWrite(Form);
        vcltest::ProcessEvents();
    }
    // The middle of the glyph of point k in ring r of the triple wheel, when it was drawn and no
    // other glyph's box reaches that pixel.
    bool FreeGlyph(int32_t k, int32_t r, int& x, int& y, double size = 0.7) const
    {
        const auto& c = TPPlanetsPoints[k][r];
        if (c[0] == NotDrawn) return false;
        const double w = size * MFS;
        x = c[0] + static_cast<int>(w / 2);
        y = c[1] + static_cast<int>(w / 2);
        for (int32_t k2 = 0; k2 < 48; ++k2) {
            for (int32_t r2 = 0; r2 < 3; ++r2) {
                const auto& o = TPPlanetsPoints[k2][r2];
                if ((k2 == k && r2 == r) || o[0] == NotDrawn) continue;
                if (o[0] <= x && x <= o[0] + w && o[1] <= y && y <= o[1] + w) return false;
            }
        }
        return true;
    }
    // A glyph of a hinted point standing alone: its code, and where to put the mouse.
    int32_t HintedGlyph(int& x, int& y) const
    {
        for (int32_t r = 0; r < 3; ++r)
            for (const int32_t k : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 17, 18, 19, 20})
                if (FreeGlyph(k, r, x, y)) return k + 100 * r;
        return NoHit;
    }
    static std::string Shots()
    {
        fs::create_directories(SCREENSHOT_DIR);
        return SCREENSHOT_DIR;
    }
    vcltest::TDialogScript Dialogs;
};

TEST_F(MouseCommands, MovingOverAGlyphSetsTheHelpCursorAndThePopupItems)
{
    ASSERT_EQ(ChartV[0].Vgamen, 0);
    int x = 0, y = 0;
    const int32_t code = HintedGlyph(x, y);
    ASSERT_NE(code, NoHit) << "some hinted glyph stands alone on the wheel";
    EXPECT_FALSE(Form->PopupMenu1->AutoPopup) << "nothing under the mouse yet";

    vcltest::MoveMouse(Form->Image1, x, y);
    EXPECT_EQ(MousePointNumber, code);
    EXPECT_EQ(Form001Image1CursorNumberX, x);
    EXPECT_EQ(Form001Image1CursorNumberY, y);
    EXPECT_EQ(Form->Image1->Cursor(), vcl::crHelp);
    EXPECT_TRUE(Form->PopupMenu1->AutoPopup);
    EXPECT_TRUE(Form->Item("N1000")->Visible);
    EXPECT_TRUE(Form->Item("N1010")->Visible);
    EXPECT_TRUE(Form->Item("N1020")->Visible);
    EXPECT_FALSE(Form->Item("N1030")->Visible);
    for (const char* item : {"N1000", "N1011", "N1016", "N1020"}) EXPECT_TRUE(Form->Item(item)->Enabled) << item;

    // Off the glyphs (the picture's corner lies outside the wheel): the default cursor, no
    // automatic pop-up, and the code of the last glyph is kept.
    vcltest::MoveMouse(Form->Image1, 2, 2);
    EXPECT_EQ(MousePointNumber, code);
    EXPECT_EQ(Form->Image1->Cursor(), vcl::crDefault);
    EXPECT_FALSE(Form->PopupMenu1->AutoPopup);

    // The chart switches the tab strip's pop-up off; the strip's tabs switch it on again, the
    // empty strip below them does not.
    EXPECT_FALSE(Form->PopupMenu2->AutoPopup);
    vcltest::MoveMouse(Form->TabSet1, 5, Form->TabSet1->TabHeight + 1);
    EXPECT_FALSE(Form->PopupMenu2->AutoPopup);
    vcltest::MoveMouse(Form->TabSet1, 5, 5);
    EXPECT_TRUE(Form->PopupMenu2->AutoPopup);
    vcltest::MoveMouse(Form->Image1, 2, 2);
    EXPECT_FALSE(Form->PopupMenu2->AutoPopup);

    // The list view finds nothing, whatever the hit table still holds.
    ChartV[0].Vgamen = 8;
    vcltest::MoveMouse(Form->Image1, x, y);
    EXPECT_EQ(Form->Image1->Cursor(), vcl::crDefault);
}

TEST_F(MouseCommands, TwoRingViewsFindTheInnerAndTheOuterRing)
{
    struct TView { const char* Item; int32_t Inner, Outer; };
    const TView views[] = {{"N116", 0, 2}, {"N117", 0, 1}, {"N118", 1, 2}};
    for (const TView& v : views) {
        SCOPED_TRACE(v.Item);
        Form->Item(v.Item)->Click();
        vcltest::ProcessEvents();
        for (const int32_t ring : {v.Inner, v.Outer}) {
            int x = 0, y = 0;
            int32_t k = 0;
            while (k < 24 && !FreeGlyph(k, ring, x, y, 0.8)) ++k;
            ASSERT_LT(k, 24) << "a glyph of ring " << ring << " stands alone";
            vcltest::MoveMouse(Form->Image1, x, y);
            EXPECT_EQ(MousePointNumber, k + 100 * ring);
            EXPECT_EQ(Form->Image1->Cursor(), vcl::crHelp);
        }
        // the ring the view does not draw has no glyphs left from the triple wheel
        const int32_t hidden = 3 - v.Inner - v.Outer;
        for (int32_t k = 0; k < 48; ++k) EXPECT_EQ(TPPlanetsPoints[k][hidden][0], NotDrawn) << k;
    }
}

TEST_F(MouseCommands, LeftClickShowsTheSabianTextOfTheGlyphsDegree)
{
    int x = 0, y = 0;
    const int32_t code = HintedGlyph(x, y);
    ASSERT_NE(code, NoHit);
    const int32_t k = code % 100, r = code / 100;
    const auto degree = static_cast<int32_t>(std::floor(NPTPoints[k][r][1].LP));

    vcltest::MoveMouse(Form->Image1, x, y);
    vcltest::ClickAt(Form->Image1, x, y);
    EXPECT_EQ(SabianDegree, degree);
    EXPECT_TRUE(Form->Image1->ShowHint);
    const std::string hint = Form->Image1->Hint;
    EXPECT_EQ(hint.rfind(PointGlyph[k], 0), 0u) << hint;
    // The first line of each degree's group starts with the degree 1..360 as "001: ".
    char number[16];
    std::snprintf(number, sizeof number, "%03d:", degree + 1);
    EXPECT_NE(hint.find(number), std::string::npos) << hint;

    // A click beside every glyph shows nothing, though the last glyph's code is kept.
    vcltest::ClickAt(Form->Image1, 2, 2);
    EXPECT_EQ(MousePointNumber, code);
    EXPECT_EQ(SabianDegree, -1);
    EXPECT_FALSE(Form->Image1->ShowHint);
    EXPECT_EQ(Form->Image1->Hint(), "");

    // Equatorial coordinates: no Sabian hint.
    ZahyoMode = 2;
    vcltest::ClickAt(Form->Image1, x, y);
    EXPECT_EQ(SabianDegree, -1);
    EXPECT_FALSE(Form->Image1->ShowHint);
    EXPECT_EQ(Dialogs->Requests.size(), 0u);
}

TEST_F(MouseCommands, MissingSabianFileIsReportedOncePerClick)
{
    fs::remove(BaseSettei.SYSTEMDAT + "sabian.jpn");
    fs::remove(BaseSettei.SYSTEMDAT + "sabian.txt");
    int x = 0, y = 0;
    ASSERT_NE(HintedGlyph(x, y), NoHit);
    Dialogs->ThenAnswer(vcl::mrOk);
    Dialogs->ThenAnswer(vcl::mrOk);
    vcltest::ClickAt(Form->Image1, x, y);
    EXPECT_EQ(Dialogs->Requests.size(), 1u);
    vcltest::ClickAt(Form->Image1, x, y);
    EXPECT_EQ(Dialogs->Requests.size(), 2u);
    EXPECT_EQ(Dialogs->Unexpected, 0);
    EXPECT_EQ(SabianDegree, -1);
    EXPECT_FALSE(Form->Image1->ShowHint);
}

TEST_F(MouseCommands, PopupItemsOpenTheHintWindowInTheirMode)
{
    int x = 0, y = 0;
    const int32_t code = HintedGlyph(x, y);
    ASSERT_NE(code, NoHit);
    const int32_t k = code % 100;
    struct TRow { const char* Item; int32_t Kind; const char* Word; };
    const TRow rows[] = {
        {"N1000", 0, ""}, {"N1011", 1, "人物"}, {"N1012", 2, "物品"}, {"N1013", 3, "場所"},
        {"N1014", 4, "動植物"}, {"N1016", 5, "その他"}, {"N1015", 6, "宝石金属色等"}, {"N1020", 7, "ハウス"},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Item);
        vcltest::MoveMouse(Form->Image1, x, y);
        Form->PopupMenu1->OnPopup(Form->PopupMenu1);  // as the right click opening the menu does
        EXPECT_EQ(PopupPointNumber, code);
        vcltest::MoveMouse(Form->Image1, 2, 2);  // the subject stays the one the menu opened on
        bool shown = false;
        vcltest::OnNextModal([&](vcl::TForm* d) {
            auto* f = dynamic_cast<TForm999*>(d);
            ASSERT_NE(f, nullptr);
            shown = true;
            EXPECT_EQ(HintKind, row.Kind);
            EXPECT_EQ(f->Caption(), LanguageDataStr[477]);
            EXPECT_LE(f->Left() + f->Width(), vcl::Screen->Width());
            EXPECT_LE(f->Top() + f->Height(), vcl::Screen->Height());
            if (row.Kind == 0) {
                for (std::size_t i = 0; i < f->Lines.size() && i < form999str.size(); ++i) {
                    EXPECT_EQ(form999str[i], f->Lines[i].Text);
                    EXPECT_EQ(f->Lines[i].Text.rfind(GlyphText(0xE000 + static_cast<char32_t>(k % 24)), 0), 0u);
                }
            } else {
                ASSERT_EQ(f->TextLines.size(), 8u);
                EXPECT_NE(f->TextLines[0].find(PointName(k)), std::string::npos) << f->TextLines[0];
                EXPECT_NE(f->TextLines[0].find(row.Word), std::string::npos) << f->TextLines[0];
            }
            if (row.Kind <= 1) vcltest::Grab(f, Shots() + "/horoKZ_form999_hint_" + row.Item + ".png");
            vcltest::PressKey(f, vcl::VK_ESCAPE);
        });
        Form->Item(row.Item)->Click();
        EXPECT_TRUE(shown);
    }
}

// A hint file damaged (emptied, cut, zeros, random bytes, UTF-16): the pop-up item names it with
// its path and cause; a text mode opens no window (it showed a blank one without a word), the
// aspect list still lists its aspects. The Sabian file damaged: a click on a glyph names it and
// shows no hint (it showed a blank or garbled one).
TEST_F(MouseCommands, DamagedHintAndSabianFilesAreNamed)
{
    int x = 0, y = 0;
    const int32_t code = HintedGlyph(x, y);
    ASSERT_NE(code, NoHit);
    struct TRow {
        const char* Item;
        const char* File;
        bool Opens;
    };
    const TRow rows[] = {{"N1011", "PLANETS.jpn", false}, {"N1020", "P_IN_H.jpn", false}, {"N1000", "aspects.jpn", true}};
    for (const TRow& row : rows) {
        const std::string path = BaseSettei.SYSTEMDAT + row.File;
        const std::string whole = damaged_text::ReadBytes(path);
        ASSERT_GT(whole.size(), 1000u);
        for (const damaged_text::TDamage& d : damaged_text::Kinds()) {
            SCOPED_TRACE(std::string(row.Item) + ", " + d.Name);
            damaged_text::WriteBytes(path, d.Make(whole));
            vcltest::MoveMouse(Form->Image1, x, y);
            Form->PopupMenu1->OnPopup(Form->PopupMenu1);
            Dialogs->Requests.clear();
            Dialogs->ThenAnswer(vcl::mrOk);
            bool shown = false;
            vcltest::OnNextModal([&](vcl::TForm* f) {
                shown = true;
                vcltest::PressKey(f, vcl::VK_ESCAPE);
            });
            Form->Item(row.Item)->Click();
            EXPECT_EQ(shown, row.Opens);
            vcl::Application->OnModalBegin = nullptr;  // no window left waiting for it
            ASSERT_EQ(Dialogs->Requests.size(), 1u);
            const std::string& m = Dialogs->Requests[0].Text;
            EXPECT_EQ(m.rfind("ヒントのファイル " + path + " を読めません（" + d.Cause, 0), 0u) << m;
        }
        damaged_text::WriteBytes(path, whole);
    }

    const std::string sabian = BaseSettei.SYSTEMDAT + "sabian.jpn";
    const std::string whole = damaged_text::ReadBytes(sabian);
    for (const damaged_text::TDamage& d : damaged_text::Kinds()) {
        SCOPED_TRACE(std::string("Sabian file ") + d.Name);
        damaged_text::WriteBytes(sabian, d.Make(whole));
        Dialogs->Requests.clear();
        Dialogs->ThenAnswer(vcl::mrOk);
        vcltest::MoveMouse(Form->Image1, x, y);
        vcltest::ClickAt(Form->Image1, x, y);
        EXPECT_EQ(SabianDegree, -1);
        EXPECT_FALSE(Form->Image1->ShowHint);
        ASSERT_EQ(Dialogs->Requests.size(), 1u);
        const std::string& m = Dialogs->Requests[0].Text;
        EXPECT_EQ(m.rfind("サビアンのファイル " + sabian + " を読めません（" + d.Cause, 0), 0u) << m;
    }
}

TEST_F(MouseCommands, HouseLabelOpensTheHouseMeaning)
{
    // The first house label drawn, unless a glyph's box reaches its middle.
    int32_t house = -1;
    int x = 0, y = 0;
    for (int32_t i = 0; i < 12 && house < 0; ++i) {
        if (TPhouse[i][0] == NotDrawn) continue;
        x = TPhouse[i][0] + static_cast<int>(MFS / 2);
        y = TPhouse[i][1] + static_cast<int>(MFS / 2);
        vcltest::MoveMouse(Form->Image1, x, y);
        if (MousePointNumber > 400) house = MousePointNumber - 400;
    }
    ASSERT_GE(house, 1);
    EXPECT_FALSE(Form->Item("N1000")->Visible);
    EXPECT_FALSE(Form->Item("N1010")->Visible);
    EXPECT_TRUE(Form->Item("N1030")->Visible);
    EXPECT_TRUE(Form->Item("N1030")->Enabled);
    Form->PopupMenu1->OnPopup(Form->PopupMenu1);
    int zoomed = 0, before = 0;
    vcltest::OnNextModal([&](vcl::TForm* d) {
        auto* f = dynamic_cast<TForm999*>(d);
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->TextLines.size(), 8u);
        EXPECT_NE(f->TextLines[0].find(HouseTitle(house)), std::string::npos) << f->TextLines[0];
        vcltest::Grab(f, Shots() + "/horoKZ_form999_hint_N1030.png");
        // On a screen just larger than the window, a place past its edges is moved back onto it.
        f->ScreenWidth = f->Width() + 50;
        f->ScreenHeight = f->Height() + 40;
        f->SetBounds(200, 300, f->Width(), f->Height());
        f->FormPosition();
        EXPECT_EQ(f->Left(), 50 - 1);
        EXPECT_EQ(f->Top(), 40 - 1);
        before = f->Width;
        vcltest::PressKey(f, vcl::VK_NEXT);  // Page Down
        zoomed = f->Width;
        vcltest::PressKey(f, vcl::VK_ESCAPE);
    });
    Form->Item("N1030")->Click();
    EXPECT_EQ(zoomed, static_cast<int>(std::trunc(before * 0.57735027)));
}

}  // namespace
