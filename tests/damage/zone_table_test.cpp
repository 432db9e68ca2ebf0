// A zone changed in 基本設定, in every program that has the command: a birth stays the same
// instant, whether it was typed, handed over or chosen, and the next computation takes it as a
// start of the program in the new zone does; the moments that are clock readings (a transit, the
// present moment) keep their reading. Each row runs the probe (probe.cpp) in an installation of
// its own at +09:00: the birth comes, the zone becomes +05:30 in the dialog (設定保存, 閉じる), and
// what the window shows of the moment is compared with the reading it must have at +05:30 and
// with what the program, started again in the same installation, shows of it (for the menu: the
// next program started). The smaller horoscope starts on the present moment whatever it showed
// before: its rows compare with the reading alone.
#include <gtest/gtest.h>

#include "platform/rtl/codepage.h"
#include "tests/damage/probe_runs.h"

namespace {

using namespace probe_runs;

const fs::path Cases = CASES_DIR;

/// The dialog's steps: six zones back from +09:00 is +05:30; saved and closed.
const std::string ToIndia = "modal:－;modal:－;modal:－;modal:－;modal:－;modal:－;modal:設定保存;modal:閉じる";

/// The first person of the installation's first birth-data file, chosen in the selection dialog:
/// 中村健, born 1988-04-08 01:00 UT in 福岡県福岡市 (10:00 at +09:00, 06:30 at +05:30).
const std::string ChooseFirst = "modal:ListBox1=0;modal:ListBox2=0;modal:決定";

/// 山田太郎, born 1980-01-01 03:30 UT in 東京都千代田区 (12:30 at +09:00, 09:00 at +05:30), as the
/// hand-over files hold him.
const std::string Yamada = "19800101 033000  139.767  035.681 \"東京都千代田区\",\"山田太郎\",\"\",0\r\n";

/// How the moment is kept through the zone change.
enum class TKept {
    Instant,  // the same instant: the reading moves, and a start of the program again shows the same
    Reading,  // a clock reading: it stays as it was, in the new zone
};

struct TZoneRow {
    const char* Name;
    const char* Program;
    std::vector<std::pair<std::string, std::string>> Files;  // hand-over files (UTF-8 here, ANSI there)
    std::string Came;         // the steps that bring the birth or moment
    const char* ZoneCommand;  // the program's 基本設定 command
    TKept Kept;
    const char* Next;      // the program started again afterwards, in the same installation ("":
                           // a start does not show the moment again)
    std::string Key;       // how the one text that shows the moment begins
    std::string Expected;  // that text at +05:30
};

const std::vector<TZoneRow>& Rows()
{
    static const std::vector<TZoneRow> rows{
        // The full horoscope keeps its tabs for the next start when they are registered (起動登録).
        {"HoroscopeTyped", "TEV64horoKZ", {},
         "click:N204;modal:Edit1:=19800101;modal:Edit2:=123000;modal:決定;click:N011", "N703", TKept::Instant, "TEV64horoKZ", "N1 1980", "N1 19800101 090000"},
        {"HoroscopeChosen", "TEV64horoKZ", {}, "click:N202;" + ChooseFirst + ";click:N011", "N703", TKept::Instant,
         "TEV64horoKZ", "N1 1988", "N1 19880408 063000"},
        {"HoroscopeTransitTyped", "TEV64horoKZ", {},
         "click:N304;modal:Edit1:=20000101;modal:Edit2:=120000;modal:決定", "N703", TKept::Reading, "",
         "T  2000", "T  20000101 120000"},
        // The smaller horoscope: a typed or chosen moment is an instant, the present moment (the
        // probe's clock: 2026-12-15 13:21 UT, 22:21 at +09:00) a clock reading.
        {"SmallTyped", "TEV64horo", {}, "click:日付時刻入力;modal:Edit1:=19800101;modal:Edit2:=123000;modal:決定",
         "基本設定", TKept::Instant, "", " 1980", " 19800101 090000"},
        {"SmallChosen", "TEV64horo", {}, "click:出生データ読込;" + ChooseFirst, "基本設定", TKept::Instant, "",
         " 1988", " 19880408 063000"},
        {"SmallPresent", "TEV64horo", {}, "", "基本設定", TKept::Reading, "", " 2026", " 20261215 222100"},
        {"TimeTableHandedOver", "TEV64timeasp", {{"NatDTemp.tmp", Yamada}}, "", "基本設定", TKept::Instant,
         "TEV64timeasp", "山田太郎 ", "山田太郎 19800101 090000 東京都千代田区 35.681N 139.767E"},
        {"TimeTableChosen", "TEV64timeasp", {}, "click:出生変更;" + ChooseFirst, "基本設定", TKept::Instant,
         "TEV64timeasp", "中村健 ", "中村健 19880408 063000 福岡県福岡市 33.590N 130.402Eサンプル"},
        {"CompatibilityHandedOver", "TEV64aisyou", {{"NatDTemp1.tmp", Yamada}}, "", "基本設定", TKept::Instant,
         "TEV64aisyou", "19800101/", "19800101/ 090000   139.77 035.68 東京都千代田区"},
        {"CompatibilityChosen", "TEV64aisyou", {}, "click:出生Ａ変更;" + ChooseFirst, "基本設定", TKept::Instant,
         "TEV64aisyou", "19880408/", "19880408/ 063000   130.40 033.59 福岡県福岡市"},
        // The menu holds no moment: the program started next reads the persons in the new zone.
        {"MenuHandedOver", "TEV64vmqx", {{"NatDTemp.tmp", Yamada}}, "", "基本設定", TKept::Instant, "TEV64timeasp",
         "山田太郎 ", "山田太郎 19800101 090000 東京都千代田区 35.681N 139.767E"},
        {"MenuChosen", "TEV64vmqx", {}, "click:出生データ;" + ChooseFirst, "基本設定", TKept::Instant, "TEV64timeasp",
         "中村健 ", "中村健 19880408 063000 福岡県福岡市 33.590N 130.402Eサンプル"},
    };
    return rows;
}

/// The texts that begin with the key.
std::vector<std::string> TextsOf(const std::vector<std::string>& texts, const std::string& key)
{
    std::vector<std::string> found;
    for (const std::string& t : texts)
        if (t.rfind(key, 0) == 0) found.push_back(t);
    return found;
}

class ZoneTable : public ::testing::TestWithParam<TZoneRow> {};

TEST_P(ZoneTable, TheNextComputationTakesTheMomentAsARestartDoes)
{
    const TZoneRow& row = GetParam();
    const fs::path out = Cases / row.Name;
    fs::remove_all(out);
    const fs::path folder = out / "installation";
    MakeInstallation(folder);
    for (const auto& [name, text] : row.Files) WriteBytes(folder / name, rtl::ToAnsi(text));

    TJob changed{folder, row.Program, out / "changed", {}, {}, {}, {}};
    changed.Steps.Commands = (row.Came.empty() ? "" : row.Came + ";") + "mark;click:" + row.ZoneCommand + ";" + ToIndia;
    RunJobs({&changed}, {.OneAtATime = true});
    ASSERT_EQ(changed.Result.End, "shown") << changed.Steps.Commands;
    const std::string base = ReadBytes(folder / "VmqxTEV64.dat");
    ASSERT_NE(base.find("ZNE=+05:30"), std::string::npos) << "the dialog saved the zone";
    // No message: the change goes through without a word.
    EXPECT_TRUE(changed.Result.MarkedMessages.empty()) << ::testing::PrintToString(changed.Result.MarkedMessages);

    const std::string menu = "TEV64vmqx";
    if (row.Program != menu) {
        // What the window shows after the change, as the next computation takes it.
        EXPECT_EQ(TextsOf(changed.Result.MarkedTexts, row.Key), std::vector<std::string>{row.Expected});
    }
    // A clock reading is not the instant of a start in the new zone; a program that starts on the
    // present moment does not show the instant again.
    if (row.Kept == TKept::Reading || *row.Next == '\0') return;

    TJob restarted{folder, row.Next, out / "restarted", {}, {}, {}, {}};
    RunJobs({&restarted}, {.OneAtATime = true});
    ASSERT_EQ(restarted.Result.End, "shown");
    const std::vector<std::string> again = TextsOf(restarted.Result.WindowTexts, row.Key);
    EXPECT_EQ(again, std::vector<std::string>{row.Expected});
    if (row.Program != menu) {
        EXPECT_EQ(TextsOf(changed.Result.MarkedTexts, row.Key), again);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, ZoneTable, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<TZoneRow>& i) { return std::string(i.param.Name); });

}  // namespace
