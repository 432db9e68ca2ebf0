// The one-wheel program's character keys: which step each key makes, the live-mode rule, and the
// moment a step gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "horoscope_small/step_keys.h"

namespace {
using namespace TEV64horon001;

TEST(StepKeys, EveryKeyOfTheTable)
{
    struct TRow {
        int64_t seconds;
        std::u16string keys;  // plain, shifted, kana
    };
    const std::vector<TRow> rows = {
        {-31556926, u"cCｿ"}, {31556926, u"vVﾋ"}, {-604800, u"zZﾂ"}, {604800, u"xXｻ"},
        {-86400, u"aAﾁ"},    {86400, u"sSﾄ"},    {-3600, u"qQﾀ"},   {3600, u"wWﾃ"},
        {-60, u"1!ﾇ"},       {60, u"2\"ﾌ"},      {-1, u"3#ｱ"},      {1, u"4$ｳ"},
    };
    for (const TRow& r : rows)
        for (const char16_t k : r.keys) EXPECT_EQ(StepKeySeconds(k), r.seconds) << int(k);

    // Neighbouring keys and control characters step nothing: Ctrl+C arrives as 3 and belongs to
    // the menu (満月), the live keys are no steps, full-width letters are not the keys.
    for (const char16_t k : std::u16string(u"dDｼeEbB05%@\x03\x1a\x16 ｃＣシ")) {
        EXPECT_EQ(StepKeySeconds(k), 0) << int(k);
    }
    EXPECT_EQ(StepKeySeconds(0), 0);
}

TEST(StepKeys, LiveModeRule)
{
    struct TCase {
        char16_t key;
        bool live;
        TKeyAction action;
        int64_t step;
    };
    const std::vector<TCase> cases = {
        {u'd', false, TKeyAction::LiveOn, 0},  {u'D', true, TKeyAction::LiveOff, 0},
        {u'ｼ', false, TKeyAction::LiveOn, 0},  {u'ｼ', true, TKeyAction::LiveOff, 0},
        {u'3', true, TKeyAction::None, 0},     {u'3', false, TKeyAction::Step, -1},
        {u'V', true, TKeyAction::None, 0},     {u'V', false, TKeyAction::Step, 31556926},
        {u'e', false, TKeyAction::None, 0},    {u'\x03', false, TKeyAction::None, 0},
    };
    for (const TCase& c : cases) {
        int64_t step = 12345;
        EXPECT_EQ(KeyPressAction(c.key, c.live, step), c.action) << int(c.key) << " live " << c.live;
        EXPECT_EQ(step, c.step) << int(c.key) << " live " << c.live;
    }
}

TEST(StepKeys, StepMovesTheMomentAndEmptiesTheTitle)
{
    struct TCase {
        double ymd, hms;
        int64_t seconds;
        double zone;
        double toYmd, toHms;
    };
    const std::vector<TCase> cases = {
        {20261231, 235959, 1, 0.375, 20270101, 0},
        {20260301, 30, -60, 0.375, 20260228, 235930},
        {20240301, 120000, -86400, 0, 20240229, 120000},
        {20000101, 0, 31556926, 0, 20001231, 54846},  // 2000 has 366 days, no leap second in it
        {20261214, 90000, -604800, 0.375, 20261207, 90000},
        {-5000305, 120000, 86400, 0, -5000306, 120000},
        {20170101, 85959, 1, 0.375, 20170101, 85960},  // the leap second at the end of 2016 (UTC)
        {20170101, 85960, 1, 0.375, 20170101, 90000},
    };
    for (const TCase& c : cases) {
        TEV64vmqxcommA1::NatalDataRecord r;
        r.Dymd = c.ymd;
        r.Dhms = c.hms;
        r.Dnam = "満月";
        r.Dlon = 139.5;
        StepChartMoment(r, c.seconds, c.zone);
        EXPECT_EQ(r.Dymd, c.toYmd) << c.ymd << " " << c.hms << " + " << c.seconds;
        EXPECT_EQ(r.Dhms, c.toHms) << c.ymd << " " << c.hms << " + " << c.seconds;
        EXPECT_TRUE(r.Dnam.empty());
        EXPECT_EQ(r.Dlon, 139.5);
    }
}

}  // namespace
