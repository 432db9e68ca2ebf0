#include <gtest/gtest.h>

#include <string>

#include "core/timescale.h"
#include "platform/rtl/codepage.h"
#include "settings_fixture.h"
#include "tests/horoscope/damaged_text_files.h"
#include "tests/present_clock.h"

namespace {

namespace cs = TEV64nptKZ001chartnpt;
namespace st = TEV64nptKZ701settei;
namespace fs = std::filesystem;
using settings_test::Messages;
using settings_test::SettingsFolder;

// Field by field, exactly (reals included): what a slot carries.
void ExpectSameSlot(const st::TSlotSettings& a, const st::TSlotSettings& b)
{
    EXPECT_EQ(a.Vbyte, b.Vbyte);
    EXPECT_EQ(a.Vbyte2, b.Vbyte2);
    EXPECT_EQ(a.At, b.At);
    EXPECT_EQ(a.Cacolor.Items, b.Cacolor.Items);
    EXPECT_EQ(a.Caline.Items, b.Caline.Items);
    EXPECT_EQ(a.Orb, b.Orb);
    EXPECT_EQ(a.UserPointT, b.UserPointT);
    EXPECT_EQ(a.UserPoint, b.UserPoint);
    EXPECT_EQ(a.UserPointB, b.UserPointB);
    EXPECT_EQ(a.TIHOUSE, b.TIHOUSE);
    EXPECT_EQ(a.TIPROG, b.TIPROG);
    EXPECT_EQ(a.TITRAN, b.TITRAN);
    EXPECT_EQ(a.BUNTEN, b.BUNTEN);
    EXPECT_EQ(a.ChartColor.Back, b.ChartColor.Back);
    EXPECT_EQ(a.ChartColor.Line, b.ChartColor.Line);
    EXPECT_EQ(a.ChartColor.Plan, b.ChartColor.Plan);
    EXPECT_EQ(a.ChartColor.Sign, b.ChartColor.Sign);
    EXPECT_EQ(a.ChartColor.Val, b.ChartColor.Val);
    EXPECT_EQ(a.ChartColor.Plans, b.ChartColor.Plans);
    EXPECT_EQ(a.nodemode, b.nodemode);
    EXPECT_EQ(a.SyunbuntenTime, b.SyunbuntenTime);
    EXPECT_EQ(a.dg, b.dg);
    EXPECT_EQ(a.sisa, b.sisa);
    EXPECT_EQ(a.GouseiSettei, b.GouseiSettei);
    EXPECT_EQ(a.FastChartType, b.FastChartType);
    EXPECT_EQ(a.ChartWindoeX, b.ChartWindoeX);
    EXPECT_EQ(a.ChartWindoeY, b.ChartWindoeY);
    EXPECT_EQ(a.DATAoutview, b.DATAoutview);
    EXPECT_EQ(a.DATAdiscover, b.DATAdiscover);
    EXPECT_EQ(a.GamenBunkatu, b.GamenBunkatu);
    EXPECT_EQ(a.TokOrbW, b.TokOrbW);
    EXPECT_EQ(a.TokOrbT, b.TokOrbT);
    EXPECT_EQ(a.TpkOrbW, b.TpkOrbW);
    EXPECT_EQ(a.TpkOrbT, b.TpkOrbT);
    EXPECT_EQ(a.TabNameAuto, b.TabNameAuto);
}

// A state in which every slot value differs from zero and from its neighbours, with reals that
// need all 15 digits or an exponent.
void FillVariedState()
{
    for (size_t p = 0; p < 48; ++p) {
        for (size_t r = 0; r < 3; ++r) {
            cs::Vbyte[p][r] = static_cast<uint8_t>((p * 7 + r) % 3);
            cs::Vbyte2[p][r] = static_cast<uint8_t>((p + r * 5) % 2);
            cs::ChartColor.Plans[p][r] = static_cast<int32_t>(0x010203 * (p + 1) + static_cast<int32_t>(r));
        }
    }
    for (size_t s = 0; s < 8; ++s) {
        for (size_t k = 0; k < 26; ++k) cs::at[s][k] = static_cast<uint8_t>((s + k) % 2);
        for (size_t e = 0; e < 10; ++e) cs::orb[s][e] = static_cast<double>(s + 1) + 0.125 * static_cast<double>(e);
    }
    cs::orb[2][9] = 1e-6;        // exponent form
    cs::orb[3][8] = 123.456789012345;
    for (int k = -1; k <= 25; ++k) {
        cs::cacolor[k] = {0x101010 * (k + 2), 0x0F0F0F * (k + 3)};
        cs::caline[k] = {static_cast<uint8_t>((k + 26) % 5), static_cast<uint8_t>((k + 27) % 5)};
    }
    for (size_t i = 0; i < 5; ++i) {
        cs::UserPointT[i] = static_cast<uint8_t>(i % 5);
        cs::UserPoint[i] = 359.123456 - static_cast<double>(i);
        cs::UserPointB[i] = -5.5 + static_cast<double>(i);
    }
    cs::ChartTabNumber = 3;
    cs::ChartV[3].TIHOUSE = 10;
    cs::ChartV[3].TIPROG = 9;
    cs::ChartV[3].TITRAN = 7;
    cs::BaseSettei.BUNTEN = 4;  // fixed epoch: the stored moment must come back
    cs::ChartColor = {0xABCDEF, 0x123456, 0x654321, 0x0F0F0F, 0xF0F0F0, cs::ChartColor.Plans};
    cs::nodemode = 2;
    cs::SyunbuntenTime = -51465542400;
    cs::dg = 1;
    cs::sisa = 1;
    cs::GouseiSettei = 1;
    cs::FastChartType = 7;
    cs::ChartWindoeX = 1600;
    cs::ChartWindoeY = 1000;
    cs::DATAoutview = 1;
    cs::DATAdiscover = 1;
    cs::GamenBunkatu = 3;
    cs::TokOrbW = 2.5;
    cs::TokOrbT = 0.75;
    cs::TpkOrbW = 4;
    cs::TpkOrbT = 2;
    st::FillOrbSet(cs::orb[6], cs::TokOrbW, cs::TokOrbT);
    st::FillOrbSet(cs::orb[7], cs::TpkOrbW, cs::TpkOrbT);
    cs::TabNameAuto = 1;
}

TEST(Dhoro3nptInsFilename, TwoDigitsOfTheSlot)
{
    cs::ChartStateReset();
    const struct {
        int32_t Slot;
        const char* Want;
    } cases[] = {{0, "TEV64horoKZ00.ivm"}, {7, "TEV64horoKZ07.ivm"}, {10, "TEV64horoKZ10.ivm"}, {15, "TEV64horoKZ15.ivm"}};
    for (const auto& c : cases) EXPECT_EQ(st::Dhoro3nptInsFilename(c.Slot), c.Want);
}

TEST_F(SettingsFolder, SlotRoundTripRestoresEveryValue)
{
    FillVariedState();
    const st::TSlotSettings written = st::CaptureSlot();
    ASSERT_EQ(st::Dhoro3nptInsWrite(5), 0);
    const std::string bytes = settings_test::ReadBytes(Path("TEV64horoKZ05.ivm"));
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 51);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), std::count(bytes.begin(), bytes.end(), '\r'));

    // Change everything, then read the slot back.
    st::InsFastSet();
    cs::TabNameAuto = 0;
    cs::DATAdiscover = 0;
    cs::GamenBunkatu = 0;
    cs::Vbyte[24][2] = 9;  // the 25th value of PLT is written but never read back
    cs::Vbyte2[24][2] = 8;
    ASSERT_EQ(st::Dhoro3nptInsRead(5), st::SlotRead);
    EXPECT_TRUE(Messages.empty());

    st::TSlotSettings want = written;
    want.Vbyte[24][2] = 9;
    want.Vbyte2[24][2] = 8;
    const st::TSlotSettings got = st::CaptureSlot();
    ExpectSameSlot(got, want);
    // The working copies follow the live state.
    EXPECT_EQ(cs::KVbyte, cs::Vbyte);
    EXPECT_EQ(cs::Korb, cs::orb);
    EXPECT_EQ(cs::KSyunbuntenTime, cs::SyunbuntenTime);
    EXPECT_EQ(cs::KChartV[3].TIHOUSE, 10);
}

// The slot of the live state as the program writes it, with the lines of the keys that `lines`
// give in place of the writer's own: every other key is there, as in each slot the program
// wrote, so that what a case shows is the rule of its own lines.
std::string SlotWith(const std::string& lines)
{
    std::string bytes;
    for (const std::string& l : st::SlotLines(st::CaptureSlot()))
        if (lines.find(l.substr(0, 5)) == std::string::npos) bytes += l + "\r\n";
    return bytes + lines;
}

TEST_F(SettingsFolder, ReaderRules)
{
    struct TCase {
        const char* Name;
        const char* File;
        void (*Check)();
    };
    const TCase cases[] = {
        {"only the background line changes only the background",
         "CBA:= 255\r\n",
         [] {
             EXPECT_EQ(cs::ChartColor.Back, 255);
             EXPECT_EQ(cs::ChartColor.Line, 0x111111);
             EXPECT_EQ(cs::nodemode, 2);
         }},
        {"unknown key between known lines is skipped whole",
         "CBA:= 255\r\nXYZ:= 1 2 3\r\nCLI:= 7\r\n",
         [] {
             EXPECT_EQ(cs::ChartColor.Back, 255);
             EXPECT_EQ(cs::ChartColor.Line, 7);
         }},
        {"key comparison is exact and case-sensitive",
         "cba:= 255\r\nCBA := 254\r\nCBA:=253\r\n",
         [] { EXPECT_EQ(cs::ChartColor.Back, 253); }},
        {"a Byte keeps the low 8 bits",
         "PLN:= 300 -1\r\nNOD:= 258\r\n",
         [] {
             EXPECT_EQ(cs::Vbyte[0][0], 44);
             EXPECT_EQ(cs::Vbyte[1][0], 255);
             EXPECT_EQ(cs::nodemode, 2);  // 258 keeps 2, a node mode
         }},
        {"special orbs of 0 become 3 and 1, others stay",
         "TOW:= 0\r\nTOT:= 0.5\r\nTPW:= 5\r\nTPT:= 0\r\n",
         [] {
             EXPECT_EQ(cs::TokOrbW, 3);
             EXPECT_EQ(cs::TokOrbT, 0.5);
             EXPECT_EQ(cs::TpkOrbW, 5);
             EXPECT_EQ(cs::TpkOrbT, 1);
             EXPECT_EQ(cs::orb[6][0], 3);
             EXPECT_EQ(cs::orb[6][9], 0.5);
             EXPECT_EQ(cs::orb[7][8], 5);
             EXPECT_EQ(cs::orb[7][2], 1);
         }},
        {"a short line keeps its missing values; the next line keeps its own key",
         "UPT:= 1 10.5\r\nCBA:= 5\r\nCPS:= 1 2\t3 \r\nNOD:= 0\r\n",
         [] {
             EXPECT_EQ(cs::UserPointT[4], 1);
             EXPECT_EQ(cs::UserPoint[4], 10.5);
             EXPECT_EQ(cs::UserPointB[4], 0);
             EXPECT_EQ(cs::ChartColor.Back, 5);
             EXPECT_EQ(cs::ChartColor.Plans[0][0], 1);
             EXPECT_EQ(cs::ChartColor.Plans[2][0], 3);
             EXPECT_EQ(cs::ChartColor.Plans[3][0], 0x333333);  // kept
             EXPECT_EQ(cs::ChartColor.Plans[23][2], 0x333333);
             EXPECT_EQ(cs::nodemode, 0);
         }},
        {"PLT reads 24 values and skips the 25th",
         "PLT:= 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\nCLI:= 9\r\n",
         [] {
             for (size_t p = 0; p < 24; ++p) EXPECT_EQ(cs::Vbyte[p][2], 1) << p;
             EXPECT_EQ(cs::Vbyte[24][2], 0);
             EXPECT_EQ(cs::ChartColor.Line, 9);
         }},
        {"lone LF line ends are read",
         "CBA:= 6\nCLI:= 8\n",
         [] {
             EXPECT_EQ(cs::ChartColor.Back, 6);
             EXPECT_EQ(cs::ChartColor.Line, 8);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        cs::ChartStateReset();
        cs::BaseSettei.SYSTEMDAT = Dir + "/";
        cs::ChartColor.Back = 0x222222;
        cs::ChartColor.Line = 0x111111;
        cs::nodemode = 2;
        for (auto& point : cs::ChartColor.Plans) point = {0x333333, 0x333333, 0x333333};
        Messages.clear();
        settings_test::WriteBytes(Path("TEV64horoKZ02.ivm"), SlotWith(c.File));
        EXPECT_EQ(st::Dhoro3nptInsRead(2), st::SlotRead);
        EXPECT_TRUE(Messages.empty());
        c.Check();
    }
}

TEST_F(SettingsFolder, ValuesOutsideTheirRangesTakeTheFactoryValues)
{
    // One damaged value at a time, as a slot saved by hand or by a damaged disk may hold it. Each
    // row: the line, then the value it must give. Values at the ends of the ranges stay.
    struct TCase {
        const char* Name;
        const char* Line;
        double (*Got)();
        double Want;
    };
    const TCase cases[] = {
        // A window of 2^31 - 1 pixels had made the chart allocate a picture of 30 GB.
        {"window width of 2^31-1", "CWX:= 2147483647", [] { return double(cs::ChartWindoeX); }, 640},
        {"window height of 2^31-1", "CWY:= 2147483647", [] { return double(cs::ChartWindoeY); }, 480},
        {"negative window width", "CWX:= -5", [] { return double(cs::ChartWindoeX); }, 640},
        {"window width of the widest screens", "CWX:= 7680", [] { return double(cs::ChartWindoeX); }, 7680},
        {"window height of the tallest screens", "CWY:= 4320", [] { return double(cs::ChartWindoeY); }, 4320},
        {"window just wider", "CWX:= 7681", [] { return double(cs::ChartWindoeX); }, 640},
        {"maximised window", "CWX:= 0", [] { return double(cs::ChartWindoeX); }, 0},
        // 2^31 - 1 had overflowed the caption layout's column arithmetic.
        {"precision flag of 2^31-1", "DOV:= 2147483647", [] { return double(cs::DATAoutview); }, 0},
        {"precision flag -1", "DOV:= -1", [] { return double(cs::DATAoutview); }, 0},
        {"fine precision", "DOV:= 1", [] { return double(cs::DATAoutview); }, 1},
        {"house system past the table", "THO:= 11", [] { return double(cs::ChartV[0].TIHOUSE); }, 0},
        {"last house system", "THO:= 10", [] { return double(cs::ChartV[0].TIHOUSE); }, 10},
        {"progression past the table", "TPR:= 10", [] { return double(cs::ChartV[0].TIPROG); }, 0},
        {"transit kind past the table", "TTR:= 200", [] { return double(cs::ChartV[0].TITRAN); }, 0},
        {"equinox mode 6", "TBU:= 6", [] { return double(cs::BaseSettei.BUNTEN); }, 2},
        {"node mode 3", "NOD:= 3", [] { return double(cs::nodemode); }, 1},
        {"degree display 2", "DGT:= 2", [] { return double(cs::dg); }, 0},
        {"parallax 2", "SIS:= 2", [] { return double(cs::sisa); }, 0},
        {"composite method -1", "GOU:= -1", [] { return double(cs::GouseiSettei); }, 0},
        {"start screen 8", "FCT:= 8", [] { return double(cs::FastChartType); }, 0},
        {"discovery flag 2", "DDC:= 2", [] { return double(cs::DATAdiscover); }, 0},
        {"screen mode 4", "GAB:= 4", [] { return double(cs::GamenBunkatu); }, 0},
        {"tab naming 2", "TBA:= 2", [] { return double(cs::TabNameAuto); }, 0},
        {"negative orb", "ONN:= -1 6 1 1 3 3 1 1 0 0", [] { return cs::orb[0][0]; }, 6},
        {"huge orb", "ONP:= 1e300 1.5 1 1 1.5 1.5 1 1 0 0", [] { return cs::orb[1][0]; }, 1.5},
        {"half-circle orb", "OTT:= 180 1.5 1 1 1.5 1.5 1 1 0 0", [] { return cs::orb[5][0]; }, 180},
        {"wide special orb beyond the circle", "TOW:= 1000", [] { return cs::orb[6][0]; }, 3},
        {"negative whole-degree orb", "TPT:= -2", [] { return cs::TpkOrbT; }, 1},
        {"user point mode 5", "UPN:= 5 10 20", [] { return double(cs::UserPointT[0]); }, 0},
        {"user point longitude off the circle", "UPN:= 1 1e300 20", [] { return cs::UserPoint[0]; }, 0},
        {"user point latitude past the pole", "UPT:= 1 10 91", [] { return cs::UserPointB[4]; }, 0},
        {"user point at the pole", "UPT:= 1 10 -90", [] { return cs::UserPointB[4]; }, -90},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        cs::ChartStateReset();
        cs::BaseSettei.SYSTEMDAT = Dir + "/";
        cs::ChartTabNumber = 0;
        Messages.clear();
        settings_test::WriteBytes(Path("TEV64horoKZ03.ivm"), SlotWith(std::string(c.Line) + "\r\n"));
        EXPECT_EQ(st::Dhoro3nptInsRead(3), st::SlotRead);
        EXPECT_TRUE(Messages.empty());
        EXPECT_EQ(c.Got(), c.Want);
    }
}

TEST_F(SettingsFolder, FixedEpochSurvivesOtherModesTakeThePresentMoment)
{
    settings_test::WriteBytes(Path("TEV64horoKZ00.ivm"), "TBU:= 4\r\nSYU:= -12345678900\r\n");
    ASSERT_EQ(st::Dhoro3nptInsRead(0), st::SlotRead);
    EXPECT_EQ(cs::BaseSettei.BUNTEN, 4);
    EXPECT_EQ(cs::SyunbuntenTime, -12345678900);
    EXPECT_EQ(cs::KSyunbuntenTime, -12345678900);

    settings_test::WriteBytes(Path("TEV64horoKZ00.ivm"), "TBU:= 2\r\nSYU:= -12345678900\r\n");
    ASSERT_EQ(st::Dhoro3nptInsRead(0), st::SlotRead);
    EXPECT_EQ(cs::SyunbuntenTime, TEV64vmqxcommA1::DYDTtoEphmerisTime(20240315, 123000, 0.375, 0));
}

// The present moment the equinox takes is the system's UTC in the zone of the base settings
// (+09:00), whatever zone the computer is set to.
TEST_F(SettingsFolder, PresentEquinoxMomentIsTheClockInTheZoneOfTheBaseSettings)
{
    settings_test::WriteBytes(Path("TEV64horoKZ00.ivm"), "TBU:= 2\r\n");
    for (const char* tz : testclock::SystemZones) {
        SCOPED_TRACE(std::string("TZ=") + tz);
        const testclock::TSystemZone zone(tz);
        const testclock::TFixedUtcClock clock(testclock::Dec15At1321Utc);
        ASSERT_EQ(st::Dhoro3nptInsRead(0), st::SlotRead);
        EXPECT_EQ(cs::SyunbuntenTime, TEV64vmqxcommA1::DYDTtoEphmerisTime(20261215, 222100, 0.375, 0));
    }
}

TEST_F(SettingsFolder, MissingSlotGivesColouredFactoryDefaults)
{
    CopyShipped("TEV64horoKZColorWhite.ivm");
    cs::DATAdiscover = 1;
    EXPECT_EQ(st::Dhoro3nptInsRead(0), st::SlotMissing);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0], "設定ファイルがありません");

    EXPECT_EQ(cs::ChartColor.Back, 0xFFFFFF);
    // Point glyphs come from the white preset, so none is drawn in the background colour.
    for (size_t p = 0; p < 24; ++p) {
        for (size_t r = 0; r < 3; ++r) EXPECT_NE(cs::ChartColor.Plans[p][r], cs::ChartColor.Back) << p << " " << r;
    }
    EXPECT_EQ(cs::orb[0][0], 6);
    EXPECT_EQ(cs::orb[7][0], 3);  // whole-degree orbs in use, not zero
    EXPECT_EQ(cs::orb[7][2], 1);
    EXPECT_EQ(cs::DATAdiscover, 1);
    EXPECT_EQ(cs::KChartColor.Plans, cs::ChartColor.Plans);
    // Equinox mode 2 of the defaults: the present moment.
    EXPECT_EQ(cs::SyunbuntenTime, TEV64vmqxcommA1::DYDTtoEphmerisTime(20240315, 123000, 0.375, 0));
}

TEST_F(SettingsFolder, MissingSlotMessageSkippedWhenTheTextIsEmpty)
{
    cs::LanguageDataStr[430].clear();
    EXPECT_EQ(st::Dhoro3nptInsRead(9), st::SlotMissing);
    EXPECT_TRUE(Messages.empty());
    EXPECT_EQ(cs::ChartColor.Back, 0xFFFFFF);  // no preset here: the defaults' own colours
}

TEST_F(SettingsFolder, DamagedSlotIsNeverHalfRead)
{
    CopyShipped("TEV64horoKZColorWhite.ivm");
    const struct {
        const char* Name;
        const char* File;
    } cases[] = {
        {"unreadable number", "CBA:= 255\r\nNOD:= 2\r\nCLI:= abc\r\n"},
        {"real on a whole-number key", "CBA:= 255\r\nNOD:= 1.5\r\n"},
        {"unreadable colour point", "CBA:= 255\r\nNOD:= 2\r\nCPS:= 1 x 3\r\n"},
        {"colour beyond 32 bits", "CBA:= 255\r\nCLI:= 99999999999\r\n"},
        // a CR of its own ends the line there: the key kept its other values without a word
        {"CR right after a number", "CBA:= 255\r\nNOD:= 2\r 0\r\n"},
        {"CR CR LF line ends", "CBA:= 255\r\r\nNOD:= 2\r\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        cs::ChartStateReset();
        cs::BaseSettei.SYSTEMDAT = Dir + "/";
        cs::LanguageDataStr[431] = "を読めません";
        Messages.clear();
        fs::remove(Path("TEV64horoKZ01.ivm.unreadable"));
        settings_test::WriteBytes(Path("TEV64horoKZ01.ivm"), c.File);
        EXPECT_EQ(st::Dhoro3nptInsRead(1), st::SlotUnreadable);
        ASSERT_EQ(Messages.size(), 1u);
        // reported by name, and kept under another name that the message gives
        EXPECT_EQ(Messages[0].rfind(Path("TEV64horoKZ01.ivm") + "を読めません（読めない値か、あり得ない値があります）。", 0), 0u)
            << Messages[0];
        EXPECT_NE(Messages[0].find(Path("TEV64horoKZ01.ivm.unreadable")), std::string::npos) << Messages[0];
        EXPECT_EQ(settings_test::ReadBytes(Path("TEV64horoKZ01.ivm.unreadable")), c.File);
        EXPECT_EQ(cs::ChartColor.Back, 0xFFFFFF);  // not the 255 read before the failure
        EXPECT_EQ(cs::nodemode, 1);
        EXPECT_NE(cs::ChartColor.Plans[0][0], 0);  // the white preset's glyph colours
    }
}

// A slot file damaged by a disk, an editor or a copy (emptied, cut short, zeros, random bytes,
// saved as UTF-16, the text of another file): the slot is named with its path, kept as
// name.unreadable (storing the slot would write over it), and the factory defaults with the white
// preset stand in. Read as it stood, such a file left the chart in the colours the program starts
// with: all black.
TEST_F(SettingsFolder, DamagedSlotFilesAreNamedKeptAsideAndGiveTheFactoryDefaults)
{
    CopyShipped("TEV64horoKZColorWhite.ivm");
    const std::string whole = settings_test::ReadBytes(settings_test::ShippedSystemFolder() + "TEV64horoKZ00.ivm");
    ASSERT_GT(whole.size(), 1000u);
    struct TCase {
        std::string Name;
        std::string Bytes;
        const char* Cause;
    };
    std::vector<TCase> cases;
    for (const damaged_text::TDamage& d : damaged_text::Kinds()) cases.push_back({d.Name, d.Make(whole), d.Cause});
    cases.push_back({"the text of another file", "[Settings]\r\nColour=white\r\n", "形式の違うファイルです"});
    cases.push_back({"random text of blanks and line ends", "   \r\n\r\n", "形式の違うファイルです"});
    const std::string path = Path("TEV64horoKZ00.ivm");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        cs::ChartStateReset();  // as the program starts: every colour black
        cs::BaseSettei.SYSTEMDAT = Dir + "/";
        cs::LanguageDataStr[431] = "を読めません";
        Messages.clear();
        fs::remove(path + ".unreadable");
        settings_test::WriteBytes(path, c.Bytes);

        EXPECT_EQ(st::Dhoro3nptInsRead(0), st::SlotUnreadable);
        ASSERT_EQ(Messages.size(), 1u);
        const std::string& m = Messages[0];
        EXPECT_EQ(m.rfind(path + "を読めません（", 0), 0u) << m;
        EXPECT_NE(m.find(c.Cause), std::string::npos) << m;
        EXPECT_NE(m.find(path + ".unreadable に名前を変えて残しました"), std::string::npos) << m;
        EXPECT_NE(m.find("記憶してください"), std::string::npos) << m;
        EXPECT_EQ(settings_test::ReadBytes(path + ".unreadable"), c.Bytes) << "the damaged bytes are kept";
        EXPECT_FALSE(fs::exists(path));

        // The factory defaults, coloured by the white preset: a white chart with dark glyphs.
        EXPECT_EQ(cs::ChartColor.Back, 0xFFFFFF);
        EXPECT_EQ(cs::ChartColor.Line, 0);
        for (size_t p = 0; p < 24; ++p) EXPECT_NE(cs::ChartColor.Plans[p][0], cs::ChartColor.Back) << p;
        EXPECT_EQ(cs::nodemode, 1);
        EXPECT_EQ(cs::orb[0][0], 6);
        EXPECT_EQ(cs::ChartWindoeX, 640);
        EXPECT_EQ(cs::KChartColor.Back, 0xFFFFFF) << "the working copies follow";
    }

    // Without the language text the message still names the file and the cause.
    cs::LanguageDataStr[431].clear();
    Messages.clear();
    settings_test::WriteBytes(path, "");
    EXPECT_EQ(st::Dhoro3nptInsRead(0), st::SlotUnreadable);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].rfind(path + " を読めなかったので初期値に戻しました（空のファイルです）。", 0), 0u) << Messages[0];
    EXPECT_NE(Messages[0].find(path + ".unreadable2"), std::string::npos) << "the earlier copy is not written over";
}

// A slot that is there but cannot be opened (a folder under its name) is named with the cause and
// what to do, in the words of the other readers, and the factory defaults stand in; the folder is
// left where it is. It had been named with no cause.
TEST_F(SettingsFolder, UnopenableSlotIsNamedWithItsCauseAndWhatToDo)
{
    CopyShipped("TEV64horoKZColorWhite.ivm");
    const std::string path = Path("TEV64horoKZ03.ivm");
    fs::create_directories(path + "/inside");
    const std::string cause = "（ファイルではなくフォルダです）。その名前のフォルダを別の場所に移すか名前を変えて、ファイルを置き直してください。";
    const struct {
        const char* Told;  // program language text 431
        std::string Message;
    } cases[] = {
        {"を読めなかったので初期値に戻しました", path + "を読めなかったので初期値に戻しました" + cause},
        {"", path + " を読めなかったので初期値に戻しました" + cause},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Told);
        cs::ChartStateReset();
        cs::BaseSettei.SYSTEMDAT = Dir + "/";
        cs::LanguageDataStr[431] = c.Told;
        Messages.clear();
        EXPECT_EQ(st::Dhoro3nptInsRead(3), st::SlotUnreadable);
        EXPECT_EQ(Messages, std::vector<std::string>{c.Message});
        EXPECT_EQ(cs::ChartColor.Back, 0xFFFFFF) << "the factory defaults";
        EXPECT_EQ(cs::nodemode, 1);
        EXPECT_TRUE(fs::is_directory(path + "/inside")) << "the folder stays";
    }
}

// A slot without the line of a key had left that key's values as they were (at start-up nothing:
// without CBA a black chart), and one with a key twice took the later line, both without a word.
// The slot is read all the same and stays where it is; a missing key takes the factory values
// where the defaults set any (else it keeps its own), a repeated key its last line; the message
// names the file and the keys, and asks for the slot to be stored again.
TEST_F(SettingsFolder, SlotWithAKeyMissingOrGivenTwiceIsNamedAndTheDefaultsStandIn)
{
    CopyShipped("TEV64horoKZColorWhite.ivm");
    FillVariedState();
    ASSERT_EQ(st::Dhoro3nptInsWrite(6), 0);
    const std::string path = Path("TEV64horoKZ06.ivm");
    const std::string whole = settings_test::ReadBytes(path);
    const auto without = [&](std::initializer_list<std::string> keys) {
        std::string bytes = whole;
        for (const std::string& key : keys) {
            const size_t at = bytes.find("\n" + key) + 1;
            bytes = bytes.substr(0, at) + bytes.substr(bytes.find('\n', at) + 1);
        }
        return bytes;
    };
    const struct {
        const char* Name;
        std::string Bytes;
        std::string Told;
        void (*Check)();
    } cases[] = {
        {"background missing", without({"CBA:="}),
         " に CBA:= の行がありません（初期値のある設定は初期値にしました）。",
         [] { EXPECT_EQ(cs::ChartColor.Back, 0xFFFFFF); }},
        {"natal orbs missing", without({"ONN:="}), " に ONN:= の行がありません",
         [] {
             EXPECT_EQ(cs::orb[0][0], 6);
             EXPECT_EQ(cs::orb[0][4], 3);
             EXPECT_EQ(cs::orb[1][0], 2) << "another set as written";
         }},
        {"the discovery flag, which the defaults leave, missing", without({"DDC:="}), " に DDC:= の行がありません",
         [] { EXPECT_EQ(cs::DATAdiscover, 1) << "as it was"; }},
        {"two keys missing", without({"NOD:=", "TOW:="}), " に NOD:=、TOW:= の行がありません",
         [] {
             EXPECT_EQ(cs::nodemode, 1);
             EXPECT_EQ(cs::TokOrbW, 3);
             EXPECT_EQ(cs::orb[6][0], 3) << "the set of the special orbs follows";
         }},
        {"background given twice", whole + "CBA:= 255\r\n",
         " に CBA:= の行が 2 行以上あります（後の行の値を使います）。", [] { EXPECT_EQ(cs::ChartColor.Back, 255); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        cs::ChartStateReset();  // as the program starts: every colour black
        cs::BaseSettei.SYSTEMDAT = Dir + "/";
        cs::DATAdiscover = 1;
        Messages.clear();
        settings_test::WriteBytes(path, c.Bytes);
        EXPECT_EQ(st::Dhoro3nptInsRead(6), st::SlotRead);
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_EQ(Messages[0].rfind("設定ファイル " + path + c.Told, 0), 0u) << Messages[0];
        EXPECT_NE(Messages[0].find("記憶"), std::string::npos) << Messages[0];
        EXPECT_EQ(settings_test::ReadBytes(path), c.Bytes) << "the slot stays where it is";
        EXPECT_FALSE(fs::exists(path + ".unreadable"));
        // the other keys as the file gives them
        EXPECT_EQ(cs::ChartWindoeX, 1600);
        EXPECT_EQ(cs::ChartColor.Line, 0x123456);
        EXPECT_EQ(cs::KChartColor.Back, cs::ChartColor.Back) << "the working copies follow";
        c.Check();
    }
}

// The whole file as the writer leaves it, and its lines in any order, read without a word.
TEST_F(SettingsFolder, WholeSlotFilesAreNoDamage)
{
    CopyShipped("TEV64horoKZ00.ivm");
    std::string bytes = settings_test::ReadBytes(Path("TEV64horoKZ00.ivm"));
    st::TSlotSettings s = st::CaptureSlot();
    EXPECT_EQ(st::ReadSlotBytes(bytes, s), cs::TTextDamage::None);
    const size_t second = bytes.find('\n') + 1;
    bytes = bytes.substr(second) + bytes.substr(0, second);
    EXPECT_EQ(st::ReadSlotBytes(bytes, s), cs::TTextDamage::None);
    EXPECT_EQ(st::Dhoro3nptInsRead(0), st::SlotRead);
    EXPECT_TRUE(Messages.empty());
    EXPECT_FALSE(fs::exists(Path("TEV64horoKZ00.ivm.unreadable")));
}

TEST_F(SettingsFolder, WriteFailureReportsThePathAndKeepsTheOldFile)
{
    cs::BaseSettei.SYSTEMDAT = Dir + "/missing/";
    EXPECT_NE(st::Dhoro3nptInsWrite(4), 0);
    ASSERT_EQ(Messages.size(), 1u);
    // the file, then its cause and what to do
    EXPECT_EQ(Messages[0].rfind(Dir + "/missing/TEV64horoKZ04.ivm に書き込めません\n" + Dir + "/missing/TEV64horoKZ04.ivm\n", 0), 0u)
        << Messages[0];
    EXPECT_NE(Messages[0].find("フォルダがありません"), std::string::npos) << Messages[0];

    // A write that succeeds replaces the old content whole.
    cs::BaseSettei.SYSTEMDAT = Dir + "/";
    settings_test::WriteBytes(Path("TEV64horoKZ04.ivm"), std::string(10000, 'x'));
    ASSERT_EQ(st::Dhoro3nptInsWrite(4), 0);
    const std::string bytes = settings_test::ReadBytes(Path("TEV64horoKZ04.ivm"));
    EXPECT_EQ(bytes.find('x'), std::string::npos);
    EXPECT_EQ(bytes.rfind("TBA:= 0\r\n"), bytes.size() - 9);
}

TEST_F(SettingsFolder, WrittenLineForms)
{
    cs::SyunbuntenTime = -51465542400;
    cs::TokOrbW = 2.5;
    cs::orb[0][2] = 1e-6;
    cs::UserPoint[4] = -0.25;
    const std::vector<std::string> lines = st::SlotLines(st::CaptureSlot());
    ASSERT_EQ(lines.size(), 51u);
    EXPECT_EQ(lines[0].substr(0, 8), "PLN:= 0 ");
    EXPECT_EQ(lines[2], "PLT:= 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(lines[16], "ONN:= 0 0 1E-6 0 0 0 0 0 0 0");
    EXPECT_EQ(lines[24], "UPT:= 0 -0.25 0");
    EXPECT_EQ(lines[25], "THO:= 0");
    EXPECT_EQ(lines[35], "SYU:= -51465542400");
    EXPECT_EQ(lines[45].substr(0, 6), "CPS:= ");
    EXPECT_EQ(std::count(lines[45].begin(), lines[45].end(), ' '), 120);
    EXPECT_EQ(lines[46], "TOW:= 2.5");
    EXPECT_EQ(lines[50], "TBA:= 0");
}

// The factory defaults against the values the settings reset is defined with.
TEST_F(SettingsFolder, InsFastSetTable)
{
    cs::ChartTabNumber = 2;
    cs::ChartV[2].TIHOUSE = 4;
    cs::ChartV[2].TITRAN = 3;
    cs::UserPoint[3] = 100;
    cs::UserPointT[4] = 2;
    cs::ChartColor.Plans[5][1] = 0x123456;
    cs::DATAdiscover = 1;
    cs::GamenBunkatu = 2;
    cs::TabNameAuto = 1;
    cs::Vbyte[30][0] = 1;
    st::InsFastSet();

    EXPECT_EQ(cs::ChartV[2].TIHOUSE, 0);
    EXPECT_EQ(cs::ChartV[2].TITRAN, 0);
    EXPECT_EQ(cs::BaseSettei.BUNTEN, 2);

    // Aspect kinds in use (0) and not (1), every ring pair alike.
    const struct {
        int Kind;
        const char* Angle;
        uint8_t Use;
    } uses[] = {{0, "0", 0},   {1, "30", 1},  {2, "36", 1},    {3, "45", 1},     {4, "51.4", 1},   {5, "60", 0},
                {6, "72", 1},  {7, "90", 0},  {8, "120", 0},   {9, "135", 1},    {11, "150", 1},   {12, "180", 0},
                {13, "210", 1}, {16, "240", 0}, {17, "270", 0}, {19, "300", 0},  {20, "308.6", 1}, {23, "330", 1},
                {24, "parallel", 1}, {25, "contra-parallel", 1}};
    for (const auto& u : uses) {
        for (size_t s = 0; s < 6; ++s) EXPECT_EQ(cs::at[s][static_cast<size_t>(u.Kind)], u.Use) << u.Angle << " set " << s;
    }

    const cs::ORBs nn = {6, 6, 1, 1, 3, 3, 1, 1, 0, 0};
    const cs::ORBs other = {1.5, 1.5, 1, 1, 1.5, 1.5, 1, 1, 0, 0};
    EXPECT_EQ(cs::orb[0], nn);
    for (size_t s = 1; s < 6; ++s) EXPECT_EQ(cs::orb[s], other) << s;
    EXPECT_EQ(cs::Korb[0], nn);
    EXPECT_EQ(cs::TokOrbW, 3);
    EXPECT_EQ(cs::TokOrbT, 1);
    EXPECT_EQ(cs::TpkOrbW, 3);
    EXPECT_EQ(cs::TpkOrbT, 1);

    const struct {
        size_t Point;
        uint8_t Shown;
    } points[] = {{0, 0}, {11, 0}, {12, 1}, {14, 1}, {15, 0}, {16, 1}, {23, 1}};
    for (const auto& p : points) {
        for (size_t r = 0; r < 3; ++r) {
            EXPECT_EQ(cs::Vbyte[p.Point][r], p.Shown) << p.Point;
            EXPECT_EQ(cs::Vbyte2[p.Point][r], p.Shown) << p.Point;
        }
    }
    EXPECT_EQ(cs::Vbyte[30][0], 1);  // points of the second person stay

    EXPECT_EQ(cs::ChartColor.Back, 0xFFFFFF);
    EXPECT_EQ(cs::ChartColor.Line, 0);
    EXPECT_EQ(cs::ChartColor.Plan, 0x800000);
    EXPECT_EQ(cs::ChartColor.Sign, 0);
    EXPECT_EQ(cs::ChartColor.Val, 0xFF0000);
    EXPECT_EQ(cs::ChartColor.Plans[5][1], 0x123456);

    const struct {
        int Kind;
        int32_t Colour;
        uint8_t Wide, Tight;
    } lines[] = {{0, 0, 2, 0},        {1, 0x0000FF, 2, 0},  {3, 0xFF0000, 2, 0},  {7, 0xFF0000, 2, 0},
                 {8, 0x0000FF, 2, 0}, {12, 0xFF0000, 2, 0}, {14, 0x0000FF, 2, 0}, {21, 0xFF0000, 2, 0},
                 {23, 0x0000FF, 2, 0}, {24, 0, 3, 3},       {25, 0, 4, 4}};
    for (const auto& l : lines) {
        EXPECT_EQ(cs::cacolor[l.Kind][0], l.Colour) << l.Kind;
        EXPECT_EQ(cs::cacolor[l.Kind][1], l.Colour) << l.Kind;
        EXPECT_EQ(cs::caline[l.Kind][0], l.Wide) << l.Kind;
        EXPECT_EQ(cs::caline[l.Kind][1], l.Tight) << l.Kind;
    }

    EXPECT_EQ(cs::UserPoint[0], 0);
    EXPECT_EQ(cs::UserPoint[3], 100);
    EXPECT_EQ(cs::UserPointT[4], 2);
    EXPECT_EQ(cs::nodemode, 1);
    // The epoch is 0228-01-01 00:00 at the base zone (+9 h): 0227-12-31 15:00 UT.
    EXPECT_EQ(cs::SyunbuntenTime, TEV64vmqxcommA1::DYDTtoEphmerisTime(2280101, 0, 0.375, cs::EPT));
    // Day count by hand, proleptic Gregorian: 0228-01-01 to 1858-11-17 (the ephemeris-time origin)
    // spans the 1630 years 228..1857, 1630 * 365 = 594950 days, plus 396 leap days (the 408
    // fourth years 228..1856 less the 12 century years 300, 500, 600, 700, 900, 1000, 1100, 1300,
    // 1400, 1500, 1700, 1800), plus 1858's 320 days to 17 November: 595666 days. What remains
    // beyond the day and the zone is Delta T, about two hours around 228 (a Julian-calendar day
    // would be 86400 s off).
    const int64_t civilSeconds = (-595666LL * 86400) - 32400;
    EXPECT_GT(cs::SyunbuntenTime - civilSeconds, 6000);
    EXPECT_LT(cs::SyunbuntenTime - civilSeconds, 9000);
    EXPECT_EQ(cs::ChartWindoeX, 640);
    EXPECT_EQ(cs::ChartWindoeY, 480);
    EXPECT_EQ(cs::DATAdiscover, 1);
    EXPECT_EQ(cs::GamenBunkatu, 2);
    EXPECT_EQ(cs::TabNameAuto, 1);
}

TEST_F(SettingsFolder, CaptionsFallBackAndRoundTrip)
{
    // Neither file: the numbered default captions.
    EXPECT_NE(st::Dhoro3nptInsCaptionRead(), 0);
    EXPECT_EQ(cs::nptInsCaption[0], "設定00");
    EXPECT_EQ(cs::nptInsCaption[15], "設定15");

    // Only the older file: it is read; missing lines give empty captions.
    settings_test::WriteBytes(Path("horo3tc.ini"), rtl::ToAnsi("婦士\r\nB\r\n"));
    EXPECT_EQ(st::Dhoro3nptInsCaptionRead(), 0);
    EXPECT_EQ(cs::nptInsCaption[0], "婦士");
    EXPECT_EQ(cs::nptInsCaption[1], "B");
    EXPECT_EQ(cs::nptInsCaption[2], "");

    // Ours wins over the older file once it is written.
    for (size_t i = 0; i < 16; ++i) cs::nptInsCaption[i] = "星 " + std::to_string(i);
    ASSERT_EQ(st::Dhoro3nptInsCaptionWrite(), 0);
    EXPECT_EQ(settings_test::ReadBytes(Path("TEV64horoKZc.ivm")).substr(0, 6), rtl::ToAnsi("星 0\r\n"));
    cs::nptInsCaption = {};
    EXPECT_EQ(st::Dhoro3nptInsCaptionRead(), 0);
    EXPECT_EQ(cs::nptInsCaption[0], "星 0");
    EXPECT_EQ(cs::nptInsCaption[15], "星 15");
}

// A damaged caption file: named, kept aside (storing a slot writes it again), and the numbered
// captions stand in; the older caption file is named but never moved.
TEST_F(SettingsFolder, DamagedCaptionFilesAreNamedAndTheNumberedCaptionsStandIn)
{
    std::string whole;
    for (int i = 0; i < 16; ++i) whole += rtl::ToAnsi("星の設定 " + std::to_string(i)) + "\r\n";
    for (const char* name : {"TEV64horoKZc.ivm", "horo3tc.ini"}) {
        const bool ours = std::string(name) == "TEV64horoKZc.ivm";
        for (const damaged_text::TDamage& d : damaged_text::Kinds()) {
            SCOPED_TRACE(std::string(name) + ", " + d.Name);
            const std::string bytes = d.Make(whole);
            for (const char* f : {"TEV64horoKZc.ivm", "TEV64horoKZc.ivm.unreadable", "horo3tc.ini"}) fs::remove(Path(f));
            settings_test::WriteBytes(Path(name), bytes);
            Messages.clear();
            cs::nptInsCaption = {};
            EXPECT_NE(st::Dhoro3nptInsCaptionRead(), 0);
            EXPECT_EQ(cs::nptInsCaption[0], "設定00");
            EXPECT_EQ(cs::nptInsCaption[15], "設定15");
            ASSERT_EQ(Messages.size(), 1u);
            EXPECT_EQ(Messages[0].rfind("設定の名前のファイル " + Path(name) + " を読めませんでした（" + d.Cause, 0), 0u)
                << Messages[0];
            EXPECT_EQ(fs::exists(Path(name)), !ours);
            if (ours) {
                EXPECT_EQ(settings_test::ReadBytes(Path(name) + ".unreadable"), bytes);
            }
            EXPECT_EQ(Messages[0].find(".unreadable") != std::string::npos, ours) << Messages[0];
        }
    }
    // One of fewer or more lines (a caption lost or repeated) would name the later slots with the
    // captions of others: named with its count, the numbered captions stand in.
    fs::remove(Path("horo3tc.ini"));
    for (const std::string& bytes : {whole.substr(0, whole.find('\n') + 1), whole.substr(0, whole.find('\n') + 1) + whole}) {
        settings_test::WriteBytes(Path("TEV64horoKZc.ivm"), bytes);
        Messages.clear();
        EXPECT_NE(st::Dhoro3nptInsCaptionRead(), 0);
        EXPECT_EQ(cs::nptInsCaption[0], "設定00");
        ASSERT_EQ(Messages.size(), 1u);
        // (with the count it has and the count it should have)
        EXPECT_NE(Messages[0].find("16 行のはずが " + std::to_string(bytes == whole.substr(0, whole.find('\n') + 1) ? 1 : 17) + " 行"),
                  std::string::npos)
            << Messages[0];
        EXPECT_EQ(settings_test::ReadBytes(Path("TEV64horoKZc.ivm") + ".unreadable"), bytes);
        fs::remove(Path("TEV64horoKZc.ivm") + ".unreadable");
    }
}

TEST_F(SettingsFolder, CaptionWriteFailureIsReportedByName)
{
    cs::BaseSettei.SYSTEMDAT = Dir + "/missing/";
    EXPECT_NE(st::Dhoro3nptInsCaptionWrite(), 0);
    ASSERT_EQ(Messages.size(), 1u);
    // the file, then its cause and what to do
    EXPECT_EQ(Messages[0].rfind(Dir + "/missing/TEV64horoKZc.ivm に書き込めません\n" + Dir + "/missing/TEV64horoKZc.ivm\n", 0), 0u)
        << Messages[0];
    EXPECT_NE(Messages[0].find("フォルダがありません"), std::string::npos) << Messages[0];
}

}  // namespace

// The installation ships slot 0 with the factory defaults, so that a fresh installation starts
// without the missing-slot message. The shipped file must be exactly what the writer makes of the
// factory defaults; with SUITE_REGENERATE_DATA set this test writes it instead.
TEST_F(SettingsFolder, ShippedSlotZeroHoldsTheFactoryDefaults)
{
    CopyShipped("TEV64horoKZColorWhite.ivm");
    st::InsFactoryDefaults();
    ASSERT_EQ(st::Dhoro3nptInsWrite(0), 0);
    const std::string written = settings_test::ReadBytes(Path("TEV64horoKZ00.ivm"));
    const std::string shipped = settings_test::ShippedSystemFolder() + "TEV64horoKZ00.ivm";
    if (std::getenv("SUITE_REGENERATE_DATA") != nullptr) settings_test::WriteBytes(shipped, written);
    EXPECT_EQ(settings_test::ReadBytes(shipped), written);

    // Read back, the shipped slot gives the state the missing-slot fallback gives, without a message.
    cs::ChartStateReset();
    cs::BaseSettei.SYSTEMDAT = settings_test::ShippedSystemFolder();
    Messages.clear();
    EXPECT_EQ(st::Dhoro3nptInsRead(0), st::SlotRead);
    EXPECT_TRUE(Messages.empty());
    EXPECT_EQ(cs::nodemode, 1);
    EXPECT_EQ(cs::ChartColor.Back, 0xFFFFFF);
    EXPECT_NE(cs::orb[0][0], 0);
}

// The installation ships the caption file with the numbered captions, so that the slot list of a
// fresh installation reads 設定00 .. 設定15. The shipped file is what the caption writer makes of
// them; with SUITE_REGENERATE_DATA set this test writes it instead.
TEST_F(SettingsFolder, ShippedCaptionFileHoldsTheNumberedCaptions)
{
    ASSERT_NE(st::Dhoro3nptInsCaptionRead(), 0);  // no file here: the numbered captions
    ASSERT_EQ(st::Dhoro3nptInsCaptionWrite(), 0);
    const std::string written = settings_test::ReadBytes(Path("TEV64horoKZc.ivm"));
    const std::string shipped = settings_test::ShippedSystemFolder() + "TEV64horoKZc.ivm";
    if (std::getenv("SUITE_REGENERATE_DATA") != nullptr) settings_test::WriteBytes(shipped, written);
    EXPECT_EQ(settings_test::ReadBytes(shipped), written);

    cs::nptInsCaption = {};
    cs::BaseSettei.SYSTEMDAT = settings_test::ShippedSystemFolder();
    EXPECT_EQ(st::Dhoro3nptInsCaptionRead(), 0);
    EXPECT_EQ(cs::nptInsCaption[0], "設定00");
    EXPECT_EQ(cs::nptInsCaption[7], "設定07");
    EXPECT_EQ(cs::nptInsCaption[15], "設定15");
    EXPECT_TRUE(Messages.empty());
}
