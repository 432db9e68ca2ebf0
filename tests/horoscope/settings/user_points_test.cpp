// User points of the settings dialog: loading the rows, taking them back, the RA/DC texts.
#include <gtest/gtest.h>

#include "horoscope/chart/chart_state.h"
#include "horoscope/settings/TEV64nptKZ701settei.h"

namespace {

namespace cs = TEV64nptKZ001chartnpt;
namespace st = TEV64nptKZ701settei;

class UserPoints : public ::testing::Test {
protected:
    void SetUp() override { cs::ChartStateReset(); }
};

TEST_F(UserPoints, RowsLoadExactlyAndTakeBackUnchanged)
{
    const struct {
        uint8_t Type;
        double Lon, Lat;
        int32_t Sign, ScrollBar;
        std::string Degree, Latitude;
        double WantLon;  // after taking the row back
    } cases[] = {
        {1, 95.7, -2.6, 3, 5, "5.7", "-2.6", 95.7},
        {0, 95, -2, 3, 5, "5", "-2", 95},
        {1, 0, 0, 0, 0, "0", "0", 0},
        {1, 359.75, 89.5, 11, 29, "29.75", "89.5", 359.75},
        {1, 29.999, 0.25, 0, 29, "29.999", "0.25", 29.999},
        {1, 360, 0, 0, 0, "0", "0", 0},           // normalised: a sign is always selected
        {1, -30.5, 1, 10, 29, "29.5", "1", 329.5},
        {2, 725, 0, 0, 5, "5", "0", 5},
    };
    for (const auto& c : cases) {
        cs::KUserPointT[2] = c.Type;
        cs::KUserPoint[2] = c.Lon;
        cs::KUserPointB[2] = c.Lat;
        const auto row = st::UserPointRowOf(2);
        EXPECT_EQ(row.Type, c.Type) << c.Lon;
        EXPECT_EQ(row.Sign, c.Sign) << c.Lon;
        EXPECT_EQ(row.ScrollBar, c.ScrollBar) << c.Lon;
        EXPECT_EQ(row.Degree, c.Degree) << c.Lon;
        EXPECT_EQ(row.Latitude, c.Latitude) << c.Lon;
        EXPECT_EQ(row.InputsEnabled, c.Type == 1) << c.Lon;
        st::UserPointTake(2, row.Sign, row.Degree, row.Latitude);
        EXPECT_DOUBLE_EQ(cs::KUserPoint[2], c.WantLon) << c.Lon;
        EXPECT_DOUBLE_EQ(cs::KUserPointB[2], c.Lat) << c.Lon;
        EXPECT_EQ(cs::KUserPointT[2], c.Type);
    }
}

TEST_F(UserPoints, OpeningAndApplyingKeepFractions)
{
    cs::UserPointT = {1, 0, 1, 1, 1};
    cs::UserPoint = {95.7, 12.25, 359.5, 0.125, 200.75};
    cs::UserPointB = {-2.6, 0, -0.5, 3.75, 5.2};
    st::BaseSetteiBakup();
    for (int32_t k = 0; k < 5; ++k) {  // the dialog loads every row, then takes them back
        const auto row = st::UserPointRowOf(k);
        st::UserPointTake(k, row.Sign, row.Degree, row.Latitude);
    }
    st::TSetteiDialogValues dialog;
    dialog.Edit8 = "3";
    dialog.Edit9 = "1";
    dialog.Edit10 = "2";
    dialog.Edit11 = "0";
    st::BaseSetteiRestore(dialog);  // 決定
    const std::array<double, 5> lon{95.7, 12.25, 359.5, 0.125, 200.75}, lat{-2.6, 0, -0.5, 3.75, 5.2};
    for (int32_t k = 0; k < 5; ++k) {
        EXPECT_DOUBLE_EQ(cs::UserPoint[k], lon[k]) << k;
        EXPECT_DOUBLE_EQ(cs::UserPointB[k], lat[k]) << k;
    }
    EXPECT_EQ(cs::UserPointT, (std::array<uint8_t, 5>{1, 0, 1, 1, 1}));
}

TEST_F(UserPoints, TakingFieldsThatAreNumbersInTheirRange)
{
    // Rows run one after the other on row 4: a field that is no number in its range (degrees 0 up
    // to 30, latitude -90..90), as while it is typed, keeps what the row had.
    const struct {
        int32_t Sign;
        std::string Degree, Latitude;
        double Lon, Lat;
    } cases[] = {
        {3, "5", "-2", 95, -2},
        {3, "12.5", "", 102.5, -2},     // fractions stay; an empty latitude keeps its value
        {0, "abc", "x", 102.5, -2},     // unreadable text keeps both
        {0, "3x", "1x", 102.5, -2},     // so does a slip inside a number
        {1, "45", "1", 102.5, 1},       // degrees beyond the sign are refused
        {-1, "10", "0", -20, 0},        // a list without selection counts as -30
        {2, "29.5", "90", 89.5, 90},    // the ends of the ranges
        {2, "30", "-90.5", 89.5, 90},
    };
    for (const auto& c : cases) {
        st::UserPointTake(4, c.Sign, c.Degree, c.Latitude);
        EXPECT_EQ(cs::KUserPoint[4], c.Lon) << c.Degree;
        EXPECT_EQ(cs::KUserPointB[4], c.Lat) << c.Latitude;
    }
    for (int32_t k = 0; k < 4; ++k) EXPECT_EQ(cs::KUserPoint[k], 0) << "other rows untouched";
    EXPECT_EQ(st::UserPointInputsEnabled(1), true);
    for (int32_t t : {0, 2, 3, 4}) EXPECT_EQ(st::UserPointInputsEnabled(t), false);
}

TEST_F(UserPoints, RaDcFormats)
{
    const struct {
        double Ra, Dc;
        int32_t Dg;
        std::string Want;
    } cases[] = {
        {123.456, -12.25, 1, "RA=08h13.8m DC=-012ﾟ15.0"},
        {123.456, -12.25, 0, "RA=123.456ﾟ DC=-012.250ﾟ   "},
        {0, 0, 1, "RA=00h00.0m DC=000ﾟ00.0"},
        {0, 0, 0, "RA=000.000ﾟ DC=000.000ﾟ   "},
        {200, -0.5, 1, "RA=13h20.0m DC=-000ﾟ30.0"},   // a DC between -1 and 0 keeps its minus
        {200, -0.5, 0, "RA=200.000ﾟ DC=-000.500ﾟ   "},
        {15.2, 23.43, 1, "RA=01h00.8m DC=023ﾟ25.8"},
        {359.9999, 12.99999, 1, "RA=00h00.0m DC=013ﾟ00.0"},  // no 60 minutes, no 24h
        {359.9999, -89.99999, 0, "RA=000.000ﾟ DC=-090.000ﾟ   "},
        {44.99999, -0.0001, 1, "RA=03h00.0m DC=000ﾟ00.0"},  // rounds to zero: no sign
    };
    for (const auto& c : cases) EXPECT_EQ(st::RaDcFormat(c.Ra, c.Dc, c.Dg), c.Want) << c.Ra << " " << c.Dc << " " << c.Dg;
}

TEST_F(UserPoints, TextsFollowTheDisplayAndTheWorkingCopies)
{
    // The equinoctial points convert without the obliquity: longitude 0 and 180 on the ecliptic.
    cs::KUserPoint = {0, 180, 0, 0, 0};
    cs::KUserPointB = {0, 0, 0, 0, 0};
    cs::KUserPointT = {0, 0, 0, 0, 0};  // every kind 0: the texts still convert the fields
    cs::Kdg = 1;
    EXPECT_EQ(st::UserPointText(0), "RA=00h00.0m DC=000ﾟ00.0");
    EXPECT_EQ(st::UserPointText(1), "RA=12h00.0m DC=000ﾟ00.0");
    cs::Kdg = 0;
    EXPECT_EQ(st::UserPointText(1), "RA=180.000ﾟ DC=000.000ﾟ   ");
    // The ecliptic pole: declination 90 - obliquity, right ascension 270.
    cs::KUserPointB[2] = 90;
    const std::string pole = st::UserPointText(2);
    EXPECT_EQ(pole.substr(0, 17), "RA=270.000ﾟ DC=");
    EXPECT_EQ(pole.substr(17, 3), "066");
    EXPECT_EQ(st::UserPointText(5), "");
}

}  // namespace
