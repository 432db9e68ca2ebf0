/*
 * Tests the settings working copies. EpochPackedDate packs a month into a signed date number.
 * BaseSetteiBakup copies live chart state into the K- or k-prefixed working copies the dialog
 * edits. BaseSetteiRestore copies them back and derives the epoch and the special orbs from a
 * TSetteiDialogValues. DialogValuesProblem checks every typed field first and returns a message,
 * or an empty string when all fields pass.
 */
#include <gtest/gtest.h>

#include "core/timescale.h"
#include "settings_fixture.h"

namespace {

namespace cs = TEV64nptKZ001chartnpt;
namespace st = TEV64nptKZ701settei;

TEST(EpochPackedDate, FirstDayOfTheEpochMonth)
{
    // Each packed value reads as year*10000 + month*100 + 1, so {20, 24, 1} gives 20240101; for a
    // negative year the minus covers the whole number, as in -500301.
    const struct {
        int32_t Century, Year, Month;
        double Want;
    } cases[] = {
        {-1, 50, 3, -500301},    // year -50, March
        {-2, 0, 1, -2000101},    // year -200, January
        {0, 5, 12, 51201},       // year 5, December
        {2, 94, 6, 2940601},     // the reset epoch 0294-06-01
        {20, 24, 1, 20240101},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(st::EpochPackedDate(c.Century, c.Year, c.Month), c.Want) << c.Century << " " << c.Year << " " << c.Month;
    }
}

class WorkingCopies : public ::testing::Test {
protected:
    void SetUp() override
    {
        cs::ChartStateReset();
        // ddu is fixed so that the epoch time expected in the restore test, computed with the same
        // 0.375, can be reproduced.
        cs::BaseSettei.ddu = 0.375;
    }
};

TEST_F(WorkingCopies, BakupCopiesLiveIntoWorkingCopies)
{
    cs::ChartTabNumber = 1;
    cs::ChartV[1].TIHOUSE = 5;
    cs::ChartV[1].TIPROG = 3;
    cs::ChartV[1].TITRAN = 2;
    // HMN stays out of the copy, so KChartV[1].HMN keeps its reset value of 0.
    cs::ChartV[1].HMN = 7;  // not part of the copy
    cs::Vbyte[3][1] = 1;
    cs::at[7][4] = 1;
    // Row -1 of cacolor is set to check that it is copied like any other row.
    cs::cacolor[-1][1] = 77;
    cs::orb[7][9] = 0.25;
    cs::UserPointB[4] = -3;
    // Some copies drop the struct or change the name: BUNTEN goes to KBUNTEN, GouseiSettei to
    // KGouseitype, GamenBunkatu to kGamenBunkatu.
    cs::BaseSettei.BUNTEN = 4;
    cs::ChartColor.Plans[47][2] = 0xABCDEF;
    cs::nodemode = 2;
    cs::GouseiSettei = 1;
    cs::GamenBunkatu = 3;
    cs::SyunbuntenTime = 123456;
    st::BaseSetteiBakup();

    EXPECT_EQ(cs::KChartV[1].TIHOUSE, 5);
    EXPECT_EQ(cs::KChartV[1].TIPROG, 3);
    EXPECT_EQ(cs::KChartV[1].TITRAN, 2);
    EXPECT_EQ(cs::KChartV[1].HMN, 0);
    EXPECT_EQ(cs::KVbyte[3][1], 1);
    EXPECT_EQ(cs::Kat[7][4], 1);
    EXPECT_EQ(cs::Kcacolor[-1][1], 77);
    EXPECT_EQ(cs::Korb[7][9], 0.25);
    EXPECT_EQ(cs::KUserPointB[4], -3);
    EXPECT_EQ(cs::KBUNTEN, 4);
    EXPECT_EQ(cs::KChartColor.Plans[47][2], 0xABCDEF);
    EXPECT_EQ(cs::Knodemode, 2);
    EXPECT_EQ(cs::KGouseitype, 1);
    EXPECT_EQ(cs::kGamenBunkatu, 3);
    EXPECT_EQ(cs::KSyunbuntenTime, 123456);
}

TEST_F(WorkingCopies, RestoreCopiesBackAndDerivesEpochAndSpecialOrbs)
{
    st::BaseSetteiBakup();
    cs::KVbyte2[10][2] = 1;
    cs::Kcaline[7] = {4, 1};
    // Row 6 is filled with 9s to show that Restore replaces it with the special orbs and does not
    // copy it back.
    cs::Korb[6] = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9};  // overwritten by the special orbs
    cs::Korb[2][0] = 4.5;
    cs::KChartV[0].TIPROG = 8;
    cs::KBUNTEN = 4;
    cs::Kdg = 1;
    cs::kChartWindoeX = 0;
    cs::KDATAdiscover = 1;
    cs::kGamenBunkatu = 2;
    // KSyunbuntenTime is not copied back; the epoch is rebuilt from the scroll bars, so 999 must
    // not survive.
    cs::KSyunbuntenTime = 999;  // one way only: the epoch comes from the dialog

    st::TSetteiDialogValues dialog;
    // Scroll bars -1, 50 and 3 match EpochPackedDate(-1, 50, 3), hence the expected YYMMDD of
    // -500301.
    dialog.ScrollBar4 = -1;
    dialog.ScrollBar5 = 50;
    dialog.ScrollBar6 = 3;
    // The spaces around "2.5" are ignored, while "abc" counts as 0; Edit10 "2.7" keeps its whole
    // part 2 and adds 1, giving 3.
    dialog.Edit8 = " 2.5 ";
    dialog.Edit9 = "abc";
    dialog.Edit10 = "2.7";
    dialog.Edit11 = "-0.5";
    st::BaseSetteiRestore(dialog);

    EXPECT_EQ(cs::Vbyte2[10][2], 1);
    EXPECT_EQ(cs::caline[7][0], 4);
    EXPECT_EQ(cs::orb[2][0], 4.5);
    EXPECT_EQ(cs::ChartV[0].TIPROG, 8);
    EXPECT_EQ(cs::BaseSettei.BUNTEN, 4);
    EXPECT_EQ(cs::dg, 1);
    EXPECT_EQ(cs::ChartWindoeX, 0);
    EXPECT_EQ(cs::DATAdiscover, 1);
    EXPECT_EQ(cs::GamenBunkatu, 2);

    EXPECT_EQ(cs::YYMMDD, -500301);
    EXPECT_EQ(cs::SyunbuntenTime, TEV64vmqxcommA1::DYDTtoEphmerisTime(-500301, 0, 0.375, 0));
    EXPECT_NE(cs::SyunbuntenTime, 999);

    EXPECT_EQ(cs::TokOrbW, 2.5);
    EXPECT_EQ(cs::TokOrbT, 0);  // unreadable text counts as 0
    EXPECT_EQ(cs::TpkOrbW, 3);  // whole part of 2.7 + 1
    EXPECT_EQ(cs::TpkOrbT, 0);  // whole part of 0.5
    // Orb rows 6 and 7 take TokOrbW and TpkOrbW in columns 0, 1, 4, 5 and 8.
    const cs::ORBs set6 = {2.5, 2.5, 0, 0, 2.5, 2.5, 0, 0, 2.5, 0};
    const cs::ORBs set7 = {3, 3, 0, 0, 3, 3, 0, 0, 3, 0};
    EXPECT_EQ(cs::orb[6], set6);
    EXPECT_EQ(cs::orb[7], set7);
}

}  // namespace

namespace {

namespace st2 = TEV64nptKZ701settei;

// Every typed number of the settings dialog is checked before anything is taken: rows name the
// field, the typed text and whether (and with which message) the dialog refuses it.
TEST(DialogValuesProblem, EveryTypedNumberIsWholeAndInItsRange)
{
    // These baseline values pass the check. Each row below changes exactly one field, so a message
    // can only come from that field.
    const auto good = [] {
        st2::TSetteiDialogValues v;
        v.Edit8 = "3";
        v.Edit9 = "1";
        v.Edit10 = "2";
        v.Edit11 = "0";
        for (auto& row : v.OrbCells) row.fill("1.5");
        v.UserKind = {1, 0, 0, 0, 1};
        v.UserDegree = {"5", "", "", "", "29.5"};
        // Rows 1 to 3 have kind 0, so their degree and latitude texts, such as "x", are never
        // checked.
        v.UserLatitude = {"-2", "x", "", "", "0"};  // rows of other kinds are not read
        return v;
    };
    // Each field names the cell being set: Edit8, Edit11, OrbCells[4][7] (reported as P-T),
    // UserDegree[4] (reported as Ｔ), UserLatitude[0] (N1) and UserDegree[1].
    enum class TField { SpecialWide, SpecialTightLessOne, OrbCellPT, UserDegreeT, UserLatitudeN1, UserDegreeN2 };
    struct Row { const char* Name; TField Field; const char* Text; const char* Message; };
    const Row rows[] = {
        {"special orb", TField::SpecialWide, "3.5", ""},
        {"special orb with a slip", TField::SpecialWide, "3x", "特殊オーブは 0～180 の数値で入力してください: '3x'"},
        {"special orb empty", TField::SpecialWide, "", "特殊オーブは 0～180 の数値で入力してください: ''"},
        {"special orb negative", TField::SpecialWide, "-1", "特殊オーブは 0～180 の数値で入力してください: '-1'"},
        {"orb less one", TField::SpecialTightLessOne, "179", ""},
        {"orb less one past 179", TField::SpecialTightLessOne, "180", "特殊オーブは 0～179 の数値で入力してください: '180'"},
        {"orb cell", TField::OrbCellPT, "180", ""},
        {"orb cell with a comma", TField::OrbCellPT, "2,5", "オーブは 0～180 の数値で入力してください: P-T '2,5'"},
        {"orb cell past 180", TField::OrbCellPT, "181", "オーブは 0～180 の数値で入力してください: P-T '181'"},
        {"user degree at 30", TField::UserDegreeT, "30",
         "ユーザーポイントの度数は 0 以上 30 未満の数値で入力してください: Ｔ '30'"},
        {"user latitude with a slip", TField::UserLatitudeN1, "3x.5",
         "ユーザーポイントの緯度は -90～90 の数値で入力してください: N1 '3x.5'"},
        {"a row of another kind is not read", TField::UserDegreeN2, "abc", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        // Starting fresh for each row keeps earlier edits from leaking into later rows.
        st2::TSetteiDialogValues v = good();
        switch (r.Field) {
        case TField::SpecialWide: v.Edit8 = r.Text; break;
        case TField::SpecialTightLessOne: v.Edit11 = r.Text; break;
        case TField::OrbCellPT: v.OrbCells[4][7] = r.Text; break;
        case TField::UserDegreeT: v.UserDegree[4] = r.Text; break;
        case TField::UserLatitudeN1: v.UserLatitude[0] = r.Text; break;
        case TField::UserDegreeN2: v.UserDegree[1] = r.Text; break;
        }
        EXPECT_EQ(st2::DialogValuesProblem(v), r.Message);
    }
}

}  // namespace
