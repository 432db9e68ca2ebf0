// The one-wheel program's settings file "TEV64horon.ivm" and place file "NatHTemp.tmp": the
// layout, every field read back, what a bad line or a bad file leaves, that a failed write keeps
// the old file, and the start-up read into the chart state.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <algorithm>
#include <unistd.h>

#include <csignal>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/coordinates.h"
#include "core/home_place.h"
#include "core/timescale.h"
#include "tests/damaged_text.h"
#include "tests/file_size_limit.h"
#include "horoscope_small/chart_calc.h"
#include "horoscope_small/settings_file.h"

namespace {
using namespace TEV64horon001;
namespace fs = std::filesystem;

constexpr int64_t MonthStart = 811123200;  // any moment: the reader only copies it

class HoronFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dir = fs::temp_directory_path() /
              ("horon_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Dir);
        fs::create_directories(Dir);
        ChartStateReset();
        HoronSettei = THoronSettei{};
        Messages.clear();
        ShowChartMessage = [](const std::string& text) { Messages.push_back(text); };
    }
    void TearDown() override
    {
        ShowChartMessage = nullptr;
        ChartStateReset();
        fs::remove_all(Dir);
    }

    std::string Path(const char* name) const { return (Dir / name).string(); }

    static std::string ReadBytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static void WriteBytes(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Join(const std::vector<std::string>& lines)
    {
        std::string s;
        for (const std::string& l : lines) s += l + "\r\n";
        return s;
    }

    /// Settings that differ from the defaults in every field.
    static THoronSettei Changed()
    {
        THoronSettei s = DefaultHoronSettei(MonthStart);
        for (std::size_t i = 0; i < 24; ++i) {
            s.PLT[i] = static_cast<uint8_t>(1 - s.PLT[i]);
            s.AST[i] = static_cast<uint8_t>(i % 2);
        }
        for (std::size_t i = 0; i < 26; ++i) {
            s.ATT[i] = static_cast<uint8_t>(1 - s.ATT[i]);
            s.CAW[i] = static_cast<int32_t>(0x010203 * (i + 1));
            s.CAT[i] = static_cast<int32_t>(0xFFFFFF - i);
            s.CLW[i] = static_cast<uint8_t>(i % 6);
            s.CLT[i] = static_cast<uint8_t>(5 - i % 6);
        }
        s.OTT = {7.5, 6.25, 2.5, 0.1, 3.3, 0, 1.75, 0.05, 1.2, 0.8};
        s.THO = 10;
        s.TBU = 4;
        s.CBA = 0x123456;
        s.CLI = 0x654321;
        s.CPL = 1;
        s.CSI = 0xFFFFFF;
        s.CVA = 0xABCDEF;
        s.NOD = 2;
        s.SYU = -62135596800;
        s.DGT = 1;
        s.SIS = 1;
        s.GOU = -7;
        s.CWX = 1601;
        s.CWY = 999;
        s.DOV = 1;
        s.WSF = 1;
        return s;
    }

    fs::path Dir;
    static inline std::vector<std::string> Messages;
};

TEST_F(HoronFiles, DefaultFileLayout)
{
    const THoronSettei d = DefaultHoronSettei(MonthStart);
    const std::vector<std::string> lines = HoronSetteiLines(d);
    const std::vector<std::string> keys = {
        "PLT", "AST", "ATT", "CAW", "CAT", "CLW", "CLT", "OTT", "THO", "TBU", "CBA", "CLI", "CPL", "CSI", "CVA",
        "NOD", "SYU", "DGT", "SIS", "GOU", "FCT", "CWX", "CWY", "DOV", "PLT", "AST", "ATT", "CAW", "CAT", "CLW",
        "CLT", "THO", "TBU", "CBA", "CLI", "CPL", "CSI", "CVA", "NOD", "SYU", "DGT", "SIS", "CWX", "CWY", "WSF"};
    ASSERT_EQ(lines.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(lines[i].substr(0, 6), keys[i] + ":= ") << "line " << i + 1;

    const std::string plt = "PLT:= 0 0 0 0 0 0 0 0 0 0 0 0 1 1 1 0 1 1 1 1 1 1 1 1";
    EXPECT_EQ(lines[0], plt);
    EXPECT_EQ(lines[1], "AST" + plt.substr(3));
    EXPECT_EQ(lines[2], "ATT:= 0 1 1 1 1 0 1 0 0 1 1 1 0 1 1 1 0 0 1 0 1 1 1 1 1 1");
    const std::string caw = "CAW:= 0 255 255 16711680 255 255 255 16711680 255 16711680 255 16711680 16711680 "
                            "16711680 255 16711680 255 16711680 255 255 255 16711680 255 255 0 0";
    EXPECT_EQ(lines[3], caw);
    EXPECT_EQ(lines[4], "CAT" + caw.substr(3));
    EXPECT_EQ(lines[5], "CLW:= 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 3 4");
    EXPECT_EQ(lines[6], "CLT:= 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 3 4");
    EXPECT_EQ(lines[7], "OTT:= 6 6 3 3 3 3 1 1 1 1");
    const std::vector<std::string> scalars = {"THO:= 0", "TBU:= 2", "CBA:= 16777215", "CLI:= 0", "CPL:= 8388608",
                                              "CSI:= 32768", "CVA:= 16711680", "NOD:= 1", "SYU:= 811123200",
                                              "DGT:= 0", "SIS:= 0", "GOU:= 0", "FCT:= 0", "CWX:= 800", "CWY:= 500",
                                              "DOV:= 0"};
    for (std::size_t i = 0; i < scalars.size(); ++i) EXPECT_EQ(lines[8 + i], scalars[i]);
    // The second block repeats the first; SYU there is the whole number, WSF comes last.
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(lines[24 + i], lines[i]);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(lines[31 + i], lines[8 + i]);
    EXPECT_EQ(lines[39], "SYU:= 811123200");
    EXPECT_EQ(lines[44], "WSF:= 0");

    ASSERT_EQ(WriteStartupHoroscopeData(Path("s.ivm"), d), 0);
    EXPECT_EQ(ReadBytes(Path("s.ivm")), Join(lines));
}

TEST_F(HoronFiles, EveryFieldReadsBack)
{
    // Epochs of the calendars' whole range; one outside is a bad line (reader range tests).
    const std::vector<int64_t> epochs = {-62135596800, 0, TEV64vmqxcommA1::FirstCalendarMoment,
                                         TEV64vmqxcommA1::LastCalendarMoment};
    for (const int64_t syu : epochs) {
        THoronSettei written = Changed();
        written.SYU = syu;
        ASSERT_EQ(WriteStartupHoroscopeData(Path("s.ivm"), written), 0);
        THoronSettei read = DefaultHoronSettei(MonthStart);
        const TSetteiReadResult r = ReadStartupHoroscopeData(Path("s.ivm"), read, MonthStart);
        EXPECT_TRUE(r.Found);
        EXPECT_TRUE(r.BadLines.empty()) << r.Message;
        EXPECT_TRUE(read == written) << "epoch " << syu;
        EXPECT_EQ(read.SYU, syu);
    }
    // The epoch of the first block alone is read too, exactly to the end of the calendars.
    THoronSettei written = Changed();
    written.SYU = TEV64vmqxcommA1::LastCalendarMoment;
    const std::vector<std::string> lines = HoronSetteiLines(written);
    WriteBytes(Path("b1.ivm"), Join(std::vector<std::string>(lines.begin(), lines.begin() + 24)));
    THoronSettei read = DefaultHoronSettei(MonthStart);
    EXPECT_TRUE(ReadStartupHoroscopeData(Path("b1.ivm"), read, MonthStart).BadLines.empty());
    EXPECT_EQ(read.SYU, written.SYU);
}

TEST_F(HoronFiles, MissingFileGivesDefaultsAndKeepsTheMaximisedFlag)
{
    THoronSettei s = Changed();
    s.WSF = 1;
    const TSetteiReadResult r = ReadStartupHoroscopeData(Path("none.ivm"), s, MonthStart);
    EXPECT_FALSE(r.Found);
    EXPECT_TRUE(r.Message.empty());
    THoronSettei expected = DefaultHoronSettei(MonthStart);
    expected.WSF = 1;
    EXPECT_TRUE(s == expected);
}

TEST_F(HoronFiles, ABadLineCostsOnlyItsOwnKey)
{
    // A file of the first block only (no WSF line), with one line replaced or added; the
    // settings before the read differ from the file in every field.
    const THoronSettei file = Changed();
    THoronSettei prior = DefaultHoronSettei(MonthStart);
    prior.WSF = 0;
    struct TCase {
        const char* name;
        int32_t line;  // 1-based line replaced; 0 = text appended as line 25
        std::string text;
        bool bad;
        std::function<void(THoronSettei&)> keeps;  // what differs from the file's values
    };
    auto none = [](THoronSettei&) {};
    const std::vector<TCase> cases = {
        {"letter in PLT", 1, "PLT:= 0 0 x 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", true,
         [&](THoronSettei& e) { e.PLT = prior.PLT; }},
        {"too few ATT", 3, "ATT:= 0 0 0", true, [&](THoronSettei& e) { e.ATT = prior.ATT; }},
        {"too many CLT", 7, HoronSetteiLines(file)[6] + " 0", true, [&](THoronSettei& e) { e.CLT = prior.CLT; }},
        {"line style 6", 6, "CLW:= 6 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", true,
         [&](THoronSettei& e) { e.CLW = prior.CLW; }},
        {"colour beyond 24 bits", 4,
         "CAW:= 16777216 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", true,
         [&](THoronSettei& e) { e.CAW = prior.CAW; }},
        {"orb not a number", 8, "OTT:= 6 6 3 3 nan 3 1 1 1 1", true, [&](THoronSettei& e) { e.OTT = prior.OTT; }},
        {"orb infinite", 8, "OTT:= 6 6 3 3 inf 3 1 1 1 1", true, [&](THoronSettei& e) { e.OTT = prior.OTT; }},
        {"orb negative", 8, "OTT:= 6 6 3 3 -1 3 1 1 1 1", true, [&](THoronSettei& e) { e.OTT = prior.OTT; }},
        {"house system 11", 9, "THO:= 11", true, [&](THoronSettei& e) { e.THO = prior.THO; }},
        {"house system empty", 9, "THO:=", true, [&](THoronSettei& e) { e.THO = prior.THO; }},
        {"node mode 3", 16, "NOD:= 3", true, [&](THoronSettei& e) { e.NOD = prior.NOD; }},
        {"epoch with a fraction", 17, "SYU:= 1.5", true, [&](THoronSettei& e) { e.SYU = prior.SYU; }},
        {"window width 0", 22, "CWX:= 0", true, [&](THoronSettei& e) { e.CWX = prior.CWX; }},
        {"height beyond 32 bits", 23, "CWY:= 99999999999", true, [&](THoronSettei& e) { e.CWY = prior.CWY; }},
        {"FCT holding 5", 21, "FCT:= 5", false, none},
        {"unknown key", 21, "XYZ:= 1 2 3", false, none},
        {"empty line", 21, "", false, none},
        {"key without :=", 9, "THO 3", false, [&](THoronSettei& e) { e.THO = prior.THO; }},
        {"later line wins", 0, "THO:= 3", false, [](THoronSettei& e) { e.THO = 3; }},
        {"later bad line keeps the earlier", 0, "THO:= -1", true, none},
    };
    const std::vector<std::string> all = HoronSetteiLines(file);
    for (const TCase& c : cases) {
        std::vector<std::string> lines(all.begin(), all.begin() + 24);
        if (c.line == 0)
            lines.push_back(c.text);
        else
            lines[static_cast<std::size_t>(c.line - 1)] = c.text;
        WriteBytes(Path("bad.ivm"), Join(lines));

        THoronSettei read = prior;
        const TSetteiReadResult r = ReadStartupHoroscopeData(Path("bad.ivm"), read, MonthStart);
        THoronSettei expected = file;
        expected.WSF = prior.WSF;  // the first block has no WSF line
        c.keeps(expected);
        EXPECT_TRUE(read == expected) << c.name;
        const int32_t badLine = c.line == 0 ? 25 : c.line;
        if (c.bad) {
            EXPECT_EQ(r.BadLines, std::vector<int32_t>{badLine}) << c.name;
            EXPECT_NE(r.Message.find(Path("bad.ivm")), std::string::npos) << c.name;
            EXPECT_NE(r.Message.find(" " + std::to_string(badLine) + " "), std::string::npos) << c.name << r.Message;
        } else {
            EXPECT_TRUE(r.BadLines.empty()) << c.name;
            EXPECT_TRUE(r.Message.empty()) << c.name;
        }
    }
}

TEST_F(HoronFiles, EpochIsKeptOnlyForTheFixedEpochMode)
{
    for (const uint8_t mode : {0, 1, 2, 3, 4, 5}) {
        THoronSettei written = Changed();
        written.TBU = mode;
        ASSERT_EQ(WriteStartupHoroscopeData(Path("s.ivm"), written), 0);
        THoronSettei read = DefaultHoronSettei(0);
        (void)ReadStartupHoroscopeData(Path("s.ivm"), read, MonthStart);
        EXPECT_EQ(read.SYU, mode == 4 ? written.SYU : MonthStart) << int(mode);
    }
}

TEST_F(HoronFiles, ColourPresetTakesOnlyColoursAndStyles)
{
    const THoronSettei source = Changed();
    const std::vector<std::string> all = HoronSetteiLines(source);
    // Every line of the source's first block, the point colours the full horoscope takes from a
    // preset, blank and unknown lines.
    std::vector<std::string> lines(all.begin(), all.begin() + 24);
    lines.insert(lines.begin(), {"CPS:= 8388608 8388608 32768", "", "??"});
    WriteBytes(Path("preset.ivm"), Join(lines));

    const THoronSettei prior = DefaultHoronSettei(MonthStart);
    THoronSettei read = prior;
    const TSetteiReadResult r = ReadColor(Path("preset.ivm"), read);
    THoronSettei expected = prior;
    expected.CAW = source.CAW;
    expected.CAT = source.CAT;
    expected.CLW = source.CLW;
    expected.CLT = source.CLT;
    expected.CBA = source.CBA;
    expected.CLI = source.CLI;
    expected.CPL = source.CPL;
    expected.CSI = source.CSI;
    expected.CVA = source.CVA;
    EXPECT_TRUE(read == expected);
    EXPECT_TRUE(r.Found);
    EXPECT_EQ(r.Message, "");

    // A line of a value no colour takes makes the preset damaged, as the full horoscope's reader
    // judges it: nothing of it is taken (it had taken the other lines: half a preset), and the
    // file is named with the cause.
    for (const char* bad : {"CLI:= 0x10", "CLW:= 0 0 9", "CBA:= 16777216", "CPL:= -1"}) {
        SCOPED_TRACE(bad);
        std::vector<std::string> damaged = lines;
        damaged.push_back(bad);
        WriteBytes(Path("preset.ivm"), Join(damaged));
        THoronSettei untouched = prior;
        const TSetteiReadResult d = ReadColor(Path("preset.ivm"), untouched);
        EXPECT_FALSE(d.Found);
        EXPECT_TRUE(untouched == prior);
        EXPECT_EQ(d.Message.rfind("配色ファイル " + Path("preset.ivm") + " を読めません（読めない値か、あり得ない値があります）。", 0),
                  0u)
            << d.Message;
    }

    // A missing preset changes nothing, and the user learns why.
    THoronSettei untouched = prior;
    const TSetteiReadResult missing = ReadColor(Path(WhiteColourPreset), untouched);
    EXPECT_FALSE(missing.Found);
    EXPECT_TRUE(untouched == prior);
    EXPECT_NE(missing.Message.find(Path(WhiteColourPreset) + " が見つかりません"), std::string::npos) << missing.Message;
}

// Each shipped preset emptied, cut, overwritten, saved as UTF-16 or holding an impossible number is
// named with its path and cause, and changes no colour. Zeros and UTF-16 had changed nothing
// without a word, and a cut preset had coloured half the chart.
TEST_F(HoronFiles, DamagedColourPresetIsNamedAndChangesNothing)
{
    for (const char* name : {WhiteColourPreset, BlackColourPreset}) {
        const std::string intact = ReadBytes(std::string(SUITE_SOURCE_DIR "/data/sysTEV64/") + name);
        ASSERT_GT(intact.size(), 1000u);
        std::string impossible = intact;
        impossible.replace(impossible.find("CBA:= ") + 6, 8, "99999999999");
        std::vector<testsupport::TTextDamage> damages = testsupport::TextDamages(intact);
        damages.push_back({"cut to 10 bytes", intact.substr(0, 10)});
        damages.push_back({"an impossible number", impossible});
        for (const auto& d : damages) {
            SCOPED_TRACE(std::string(name) + ": " + d.Name);
            WriteBytes(Path(name), d.Bytes);
            const THoronSettei prior = DefaultHoronSettei(MonthStart);
            THoronSettei read = prior;
            const TSetteiReadResult r = ReadColor(Path(name), read);
            EXPECT_FALSE(r.Found);
            EXPECT_TRUE(read == prior);
            EXPECT_EQ(r.Message.rfind("配色ファイル " + Path(name) + " を読めません（", 0), 0u) << r.Message;
            EXPECT_NE(r.Message.find("配色は変わりません。"), std::string::npos) << r.Message;
            EXPECT_EQ(ReadBytes(Path(name)), d.Bytes) << "the preset keeps its bytes";
        }
        // A folder under the name is told as a folder, not as a file without read permission.
        std::filesystem::remove(Path(name));
        std::filesystem::create_directory(Path(name));
        {
            THoronSettei read = DefaultHoronSettei(MonthStart);
            const TSetteiReadResult r = ReadColor(Path(name), read);
            EXPECT_FALSE(r.Found);
            EXPECT_EQ(r.Message.rfind("配色ファイル " + Path(name) + " を開けません（ファイルではなくフォルダです）。", 0), 0u)
                << r.Message;
            EXPECT_EQ(r.Message.find("読み取り"), std::string::npos) << r.Message;
        }
        std::filesystem::remove(Path(name));
        // The intact preset reads whole.
        WriteBytes(Path(name), intact);
        THoronSettei read = DefaultHoronSettei(MonthStart);
        const TSetteiReadResult r = ReadColor(Path(name), read);
        EXPECT_TRUE(r.Found);
        EXPECT_EQ(r.Message, "");
    }
}

using testsupport::TFileSizeLimit;

TEST_F(HoronFiles, FailedWriteKeepsTheOldFile)
{
    ASSERT_EQ(WriteStartupHoroscopeData(Path("s.ivm"), Changed()), 0);
    const std::string before = ReadBytes(Path("s.ivm"));
    {
        const TFileSizeLimit limit(64);  // the settings file is over a kilobyte
        EXPECT_NE(WriteStartupHoroscopeData(Path("s.ivm"), DefaultHoronSettei(MonthStart)), 0);
    }
    EXPECT_EQ(ReadBytes(Path("s.ivm")), before);
    EXPECT_NE(WriteStartupHoroscopeData(Path("no/such/folder/s.ivm"), Changed()), 0);

    NatalDataRecord place;
    place.Dlon = 139.7671;
    place.Dlat = 35.6812;
    place.Dnat = "東京";
    ASSERT_EQ(NatHTempWrite(Path("p.tmp"), place), 0);
    const std::string placeBefore = ReadBytes(Path("p.tmp"));
    {
        const TFileSizeLimit limit(8);
        place.Dnat = "大阪";
        EXPECT_NE(NatHTempWrite(Path("p.tmp"), place), 0);
    }
    EXPECT_EQ(ReadBytes(Path("p.tmp")), placeBefore);
    EXPECT_EQ(std::distance(fs::directory_iterator(Dir), fs::directory_iterator{}), 2) << "a temporary file was left";
}

TEST_F(HoronFiles, ClosingReportsAFailedWriteWithItsPath)
{
    const std::string missing = Path("missing");
    EXPECT_FALSE(ClosingFilesWrite(missing, missing));
    ASSERT_EQ(Messages.size(), 2u);
    EXPECT_NE(Messages[0].find(missing + "/TEV64horon.ivm"), std::string::npos) << Messages[0];
    EXPECT_NE(Messages[1].find(missing + "/NatHTemp.tmp"), std::string::npos) << Messages[1];

    Messages.clear();
    EXPECT_TRUE(ClosingFilesWrite(Dir.string(), Dir.string()));
    EXPECT_TRUE(Messages.empty());
    EXPECT_TRUE(fs::exists(Dir / "TEV64horon.ivm"));
    EXPECT_TRUE(fs::exists(Dir / "NatHTemp.tmp"));
}

// The installation ships the place file the program writes for the home place, so that a first
// start stands in Tokyo; it reads back to that place exactly.
TEST_F(HoronFiles, ShippedPlaceFileIsTheHomePlace)
{
    NatalDataRecord home;
    TEV64vmqxcommA1::TakeHomePlace(home);
    ASSERT_EQ(NatHTempWrite(Path("home.tmp"), home), 0);
    EXPECT_EQ(ReadBytes(SUITE_SOURCE_DIR "/data/NatHTemp.tmp"), ReadBytes(Path("home.tmp")));
    NatalDataRecord back;
    ASSERT_TRUE(NatHTempRead(SUITE_SOURCE_DIR "/data/NatHTemp.tmp", back));
    EXPECT_EQ(back.Dlon, 139.0 + 41.0 / 60.0);
    EXPECT_EQ(back.Dlat, 35.0 + 41.0 / 60.0);
    EXPECT_EQ(back.Dnat, "東京");
}

TEST_F(HoronFiles, PlaceFileReadsBackExactly)
{
    struct TPlace {
        double lon, lat;
        const char* name;
        const char* remark;
    };
    const std::vector<TPlace> places = {
        {0, 0, "", ""},
        {139.76712345678901, 35.681234567890123, "東京駅", "備考 あり"},
        {-180, -90, "西の果て", ""},
        {180, 90, "北極", "x"},
        {0.1 + 0.2, -1e-9, "a", "b"},
    };
    for (const TPlace& p : places) {
        NatalDataRecord w;
        w.Dlon = p.lon;
        w.Dlat = p.lat;
        w.Dnat = p.name;
        w.Dnay = p.remark;
        ASSERT_EQ(NatHTempWrite(Path("p.tmp"), w), 0);
        NatalDataRecord r;
        r.Dnat = "old";
        ASSERT_TRUE(NatHTempRead(Path("p.tmp"), r)) << p.name;
        EXPECT_EQ(r.Dlon, p.lon);
        EXPECT_EQ(r.Dlat, p.lat);
        EXPECT_EQ(r.Dnat, p.name);
        EXPECT_EQ(r.Dnay, p.remark);
    }
    // Four lines, CR LF, the names in the code page (東京 in Shift-JIS).
    NatalDataRecord w;
    w.Dlon = 135.5;
    w.Dlat = -34.25;
    w.Dnat = "東京";
    w.Dnay = "";
    ASSERT_EQ(NatHTempWrite(Path("p.tmp"), w), 0);
    EXPECT_EQ(ReadBytes(Path("p.tmp")), "135.5\r\n-34.25\r\n\x93\x8c\x8b\x9e\r\n\r\n");
}

TEST_F(HoronFiles, BadPlaceFilesLeaveThePlace)
{
    struct TCase {
        const char* name;
        std::string bytes;  // nullopt-like: "<none>" means no file
        bool taken;
        double lon, lat;
        const char* place;
    };
    const std::vector<TCase> cases = {
        {"no file", "<none>", false, 0, 0, ""},
        {"empty", "", false, 0, 0, ""},
        {"one line", "10\r\n", false, 0, 0, ""},
        {"letters", "abc\r\n10\r\nx\r\ny\r\n", false, 0, 0, ""},
        {"longitude 180.5", "180.5\r\n10\r\nx\r\ny\r\n", false, 0, 0, ""},
        {"latitude -90.5", "10\r\n-90.5\r\nx\r\ny\r\n", false, 0, 0, ""},
        {"latitude nan", "10\r\nnan\r\nx\r\ny\r\n", false, 0, 0, ""},
        {"longitude inf", "inf\r\n10\r\nx\r\ny\r\n", false, 0, 0, ""},
        {"beyond the doubles", "1e400\r\n10\r\nx\r\ny\r\n", false, 0, 0, ""},
        {"other notations", "1.5E1\r\n-.5\r\nx\r\n", true, 15, -0.5, "x"},
        {"lone LF ends", "12\n-34\nplace\nremark\n", true, 12, -34, "place"},
        {"no text lines", "12\r\n34\r\n", true, 12, 34, ""},
    };
    for (const TCase& c : cases) {
        fs::remove(Path("p.tmp"));
        if (c.bytes != "<none>") WriteBytes(Path("p.tmp"), c.bytes);
        NatalDataRecord r;
        r.Dlon = 0;
        r.Dlat = 0;
        EXPECT_EQ(NatHTempRead(Path("p.tmp"), r), c.taken) << c.name;
        EXPECT_EQ(r.Dlon, c.lon) << c.name;
        EXPECT_EQ(r.Dlat, c.lat) << c.name;
        EXPECT_EQ(r.Dnat, c.place) << c.name;
    }
}

// A settings file with nothing of a settings file in it: said by name, run on the defaults, and
// never written over (moved aside under a new name, or kept when it cannot be moved).
TEST_F(HoronFiles, UnreadableSettingsFileIsNamedAndNotWrittenOver)
{
    const double today = 20261214;
    std::string utf16 = "\xFF\xFE";
    for (const std::string& line : HoronSetteiLines(Changed()))
        for (const char c : line + "\r\n") utf16 += std::string{c, '\0'};
    const struct {
        const char* Name;
        std::string Bytes;
    } cases[] = {
        {"empty", ""},
        {"random bytes", std::string("\x8f\x02\xfe\x7f\x00\x13\xc4\xa9\x55\x01\xee\r\n\x9d\x31", 14)},
        {"the same settings saved as UTF-16", utf16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::remove_all(Dir);
        fs::create_directories(Dir);
        Messages.clear();
        const std::string path = Path("TEV64horon.ivm");
        WriteBytes(path, c.Bytes);
        HoronSettei = Changed();
        StartupFilesRead(Dir.string(), Dir.string(), today);
        const int64_t monthStart = MonthStartTime(today, BaseSettei.ddu);
        THoronSettei defaults = DefaultHoronSettei(monthStart);
        defaults.WSF = HoronSettei.WSF;
        EXPECT_TRUE(HoronSettei == defaults);
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_NE(Messages[0].find(path), std::string::npos) << Messages[0];
        EXPECT_NE(Messages[0].find(path + ".unreadable"), std::string::npos) << Messages[0];
        EXPECT_EQ(ReadBytes(path + ".unreadable"), c.Bytes);

        // Closing writes the settings of this run as for a missing file; the user's bytes stay aside.
        ASSERT_TRUE(ClosingFilesWrite(Dir.string(), Dir.string()));
        EXPECT_EQ(ReadBytes(path + ".unreadable"), c.Bytes);
        THoronSettei back = Changed();
        EXPECT_TRUE(ReadStartupHoroscopeData(path, back, monthStart).Found);
    }

    // A second unreadable file finds the first one's new name taken.
    WriteBytes(Path("TEV64horon.ivm"), "");
    StartupFilesRead(Dir.string(), Dir.string(), today);
    EXPECT_TRUE(fs::exists(Path("TEV64horon.ivm.unreadable")));
    EXPECT_TRUE(fs::exists(Path("TEV64horon.ivm.unreadable2")));

    // A folder on its first new name no longer keeps the file in place: it goes to the next free
    // name.
    fs::remove_all(Dir);
    fs::create_directories(Dir / "TEV64horon.ivm.unreadable");
    WriteBytes(Path("TEV64horon.ivm"), "x");
    Messages.clear();
    StartupFilesRead(Dir.string(), Dir.string(), today);
    EXPECT_FALSE(SettingsFileHeldBack);
    EXPECT_EQ(ReadBytes(Path("TEV64horon.ivm.unreadable2")), "x");

    // A file that cannot be moved (a folder without write permission; root renames in any) is
    // kept and not written at closing.
    if (::geteuid() == 0) return;
    fs::remove_all(Dir);
    fs::create_directories(Dir);
    WriteBytes(Path("TEV64horon.ivm"), "x");
    fs::permissions(Dir, fs::perms::owner_read | fs::perms::owner_exec);
    Messages.clear();
    StartupFilesRead(Dir.string(), Dir.string(), today);
    fs::permissions(Dir, fs::perms::owner_all);
    EXPECT_TRUE(SettingsFileHeldBack);
    EXPECT_TRUE(std::find(Messages.begin(), Messages.end(), UnreadableSettingsMessage(Path("TEV64horon.ivm"), "")) !=
                Messages.end());
    EXPECT_EQ(ReadBytes(Path("TEV64horon.ivm")), "x");
}

// Every way the settings file can be damaged ends alike at start-up: one message that names the
// file and says what to do, the factory settings (nothing of the file, so that a background read
// before the damage never meets lines of the defaults after it), and the file's bytes moved aside
// before anything writes the settings file again.
TEST_F(HoronFiles, DamagedSettingsFileIsNamedMovedAsideAndReplacedByTheDefaults)
{
    const double today = 20261214;
    ASSERT_EQ(WriteStartupHoroscopeData(Path("intact.ivm"), Changed()), 0);
    const std::string intact = ReadBytes(Path("intact.ivm"));
    std::vector<testsupport::TTextDamage> damages = testsupport::TextDamages(intact);
    const std::vector<std::string> lines = HoronSetteiLines(Changed());
    const auto replaced = [&](std::size_t line, const std::string& text) {
        std::vector<std::string> l = lines;
        l[line - 1] = text;
        return Join(l);
    };
    damages.push_back({"cut to 10 bytes", intact.substr(0, 10)});
    damages.push_back({"impossible number in the first line", replaced(1, "PLT:= 99999999999" + lines[0].substr(7))});
    damages.push_back({"impossible number in the second block", replaced(43, "CWX:= 99999999999")});
    damages.push_back({"zeros in the middle", intact.substr(0, 300) + std::string(40, '\0') + intact.substr(340)});
    for (const auto& d : damages) {
        SCOPED_TRACE(d.Name);
        fs::remove_all(Dir);
        fs::create_directories(Dir);
        Messages.clear();
        const std::string path = Path("TEV64horon.ivm");
        WriteBytes(path, d.Bytes);
        HoronSettei = Changed();
        HoronSettei.WSF = 0;
        ChartStateReset();

        EXPECT_FALSE(StartupFilesRead(Dir.string(), Dir.string(), today)) << "no window size of an earlier run";
        const int64_t monthStart = MonthStartTime(today, BaseSettei.ddu);
        EXPECT_TRUE(HoronSettei == DefaultHoronSettei(monthStart));
        EXPECT_EQ(THO, 0);
        EXPECT_EQ(BaseSettei.BUNTEN, 2);
        EXPECT_EQ(SyunbuntenTime, monthStart);
        EXPECT_TRUE(Orbs == DefaultHoronSettei(monthStart).OTT);

        EXPECT_EQ(Messages.size(), 1u);
        const std::string m = Messages.empty() ? std::string() : Messages[0];
        EXPECT_NE(m.find("設定ファイル " + path + " "), std::string::npos) << m;
        EXPECT_NE(m.find(path + ".unreadable"), std::string::npos) << m;
        EXPECT_NE(m.find("既定の設定で動作します"), std::string::npos) << m;
        EXPECT_NE(m.find("「設定」で設定し直してください"), std::string::npos) << m;
        EXPECT_FALSE(fs::exists(path)) << "moved aside at once, before any write";
        EXPECT_EQ(ReadBytes(path + ".unreadable"), d.Bytes);
        EXPECT_FALSE(SettingsFileHeldBack);

        // Closing writes the settings of this run whole; the damaged bytes stay aside.
        EXPECT_TRUE(ClosingFilesWrite(Dir.string(), Dir.string()));
        EXPECT_EQ(ReadBytes(path + ".unreadable"), d.Bytes);
        THoronSettei back = Changed();
        const TSetteiReadResult r = ReadStartupHoroscopeData(path, back, monthStart);
        EXPECT_TRUE(r.Found && r.BadLines.empty());
        EXPECT_TRUE(back == HoronSettei);
    }

    // The intact file is read whole, without a word, and stays where it is.
    fs::remove_all(Dir);
    fs::create_directories(Dir);
    Messages.clear();
    WriteBytes(Path("TEV64horon.ivm"), intact);
    EXPECT_TRUE(StartupFilesRead(Dir.string(), Dir.string(), today));
    EXPECT_TRUE(HoronSettei == Changed());
    EXPECT_TRUE(Messages.empty());
    EXPECT_EQ(ReadBytes(Path("TEV64horon.ivm")), intact);
}

// The settings writer ends every line: a file without its last line end was cut short. A line
// whose value is impossible is no cut, nor is a key lost (that is told by itself, Keys).
TEST_F(HoronFiles, CutShortIsTheMissingLineEnd)
{
    const std::vector<std::string> lines = HoronSetteiLines(Changed());
    const std::string whole = Join(lines);
    std::vector<std::string> noWsf(lines.begin(), lines.end() - 1);
    std::vector<std::string> badValue = lines;
    badValue[8] = "THO:= 11";
    const struct {
        const char* Name;
        std::string Bytes;
        bool CutShort;
    } cases[] = {
        {"as written", whole, false},
        {"LF line ends", [&] { std::string s; for (const auto& l : lines) s += l + "\n"; return s; }(), false},
        {"without the last line end", whole.substr(0, whole.size() - 2), true},
        {"without its last line (WSF)", Join(noWsf), false},
        {"an impossible value", Join(badValue), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteBytes(Path("s.ivm"), c.Bytes);
        THoronSettei read = DefaultHoronSettei(MonthStart);
        const TSetteiReadResult r = ReadStartupHoroscopeData(Path("s.ivm"), read, MonthStart);
        EXPECT_TRUE(r.Found);
        EXPECT_EQ(r.CutShort, c.CutShort);
    }
}

// A settings file without the line of a key had been refused whole as cut short (every setting
// back to the defaults, the file moved aside), and a key given more often than the writer writes
// it took its last line without a word. Both are read now, as the slots of the full horoscope
// are: a missing key takes the defaults' values, a repeated one its last line, every other key
// the file's; one message names the file and the keys, and the file's bytes are kept aside before
// the closing writes the settings anew.
TEST_F(HoronFiles, SettingsFileWithAKeyMissingOrGivenTooOftenIsReadAndNamed)
{
    const double today = 20261214;
    const std::vector<std::string> lines = HoronSetteiLines(Changed());
    const auto without = [&](std::initializer_list<const char*> keys) {
        std::vector<std::string> kept;
        for (const std::string& l : lines)
            if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return l.starts_with(k); })) kept.push_back(l);
        return Join(kept);
    };
    const struct {
        const char* Name;
        std::string Bytes;
        const char* Told;
        std::function<void(THoronSettei&)> Takes;  // what differs from the file's values
    } cases[] = {
        {"WSF lost", without({"WSF:="}), " に WSF:= の行がありません（その設定は既定の値にしました）。",
         [](THoronSettei& e) { e.WSF = 0; }},
        {"the orbs lost", without({"OTT:="}), " に OTT:= の行がありません",
         [](THoronSettei& e) { e.OTT = DefaultHoronSettei(0).OTT; }},
        {"cut at a line end, its last lines gone", Join({lines.begin(), lines.begin() + 20}),
         " に CWX:=、CWY:=、DOV:=、WSF:= の行がありません",
         [](THoronSettei& e) {
             e.CWX = 800;
             e.CWY = 500;
             e.DOV = 0;
             e.WSF = 0;
         }},
        {"the orbs twice", Join(lines) + "OTT:= 1 1 1 1 1 1 1 1 1 1\r\n",
         " に OTT:= の行が 2 行以上あります（後の行の値を使います）。", [](THoronSettei& e) { e.OTT.fill(1); }},
        {"the house system, written twice, three times", Join(lines) + "THO:= 3\r\n",
         " に THO:= の行が 3 行以上あります（後の行の値を使います）。", [](THoronSettei& e) { e.THO = 3; }},
    };
    const std::string path = Path("TEV64horon.ivm");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Messages.clear();
        fs::remove(path + ".unreadable");
        WriteBytes(path, c.Bytes);
        HoronSettei = DefaultHoronSettei(0);
        ChartStateReset();
        EXPECT_TRUE(StartupFilesRead(Dir.string(), Dir.string(), today));
        THoronSettei want = Changed();
        c.Takes(want);
        EXPECT_TRUE(HoronSettei == want);
        EXPECT_EQ(THO, want.THO) << "the chart state follows";
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_EQ(Messages[0].rfind("設定ファイル " + path + c.Told, 0), 0u) << Messages[0];
        EXPECT_NE(Messages[0].find("元のファイルは " + path + ".unreadable に名前を変えて残し、終了するときに今の設定で保存し直します。"),
                  std::string::npos)
            << Messages[0];
        EXPECT_EQ(ReadBytes(path + ".unreadable"), c.Bytes) << "the user's bytes are kept";
        EXPECT_FALSE(SettingsFileHeldBack);
        // Closing writes the settings of this run whole, which read back without a word.
        EXPECT_TRUE(ClosingFilesWrite(Dir.string(), Dir.string()));
        THoronSettei back = DefaultHoronSettei(0);
        const TSetteiReadResult r = ReadStartupHoroscopeData(path, back, want.SYU);
        EXPECT_FALSE(r.Keys.Any());
        EXPECT_TRUE(back == want);
    }
}

TEST_F(HoronFiles, StartupReadFillsTheChartState)
{
    BaseSettei.ddu = 0.375;
    const double today = 20261214;
    const int64_t monthStart = TEV64vmqxcommA1::DYDTtoEphmerisTime(20261201, 0, 0.375, 0);
    EXPECT_EQ(MonthStartTime(today, 0.375), monthStart);
    EXPECT_EQ(MonthStartTime(-5000305, 0), TEV64vmqxcommA1::DYDTtoEphmerisTime(-5000301, 0, 0, 0));

    // First start: no files.
    StartupFilesRead(Dir.string(), Dir.string(), today);
    EXPECT_EQ(ChartData.Dlon, 0);
    EXPECT_EQ(ChartData.Dlat, 0);
    EXPECT_TRUE(HoronSettei == DefaultHoronSettei(monthStart));
    EXPECT_EQ(THO, 0);
    EXPECT_EQ(BaseSettei.BUNTEN, 2);
    EXPECT_EQ(SyunbuntenTime, monthStart);
    EXPECT_TRUE(Messages.empty());

    // Then the files of a closed session, with the fixed epoch.
    THoronSettei saved = Changed();
    std::vector<std::string> lines = HoronSetteiLines(saved);
    WriteBytes(Path("TEV64horon.ivm"), Join(lines));
    WriteBytes(Path("NatHTemp.tmp"), "139.5\r\n35.25\r\n\x93\x8c\x8b\x9e\r\n\x94\xf5\x8d\x6c\r\n");  // code page
    EXPECT_TRUE(StartupFilesRead(Dir.string(), Dir.string(), today));
    EXPECT_EQ(ChartData.Dlon, 139.5);
    EXPECT_EQ(ChartData.Dlat, 35.25);
    EXPECT_EQ(ChartData.Dnat, "東京");
    EXPECT_EQ(ChartData.Dnay, "備考");
    EXPECT_TRUE(HoronSettei == saved);
    EXPECT_EQ(THO, saved.THO);
    EXPECT_EQ(BaseSettei.BUNTEN, 4);
    EXPECT_EQ(NOD, saved.NOD);
    EXPECT_EQ(SIS, saved.SIS);
    EXPECT_EQ(SyunbuntenTime, saved.SYU);
    EXPECT_TRUE(AspectUse == saved.ATT);
    EXPECT_TRUE(Orbs == saved.OTT);
    EXPECT_TRUE(Messages.empty());

    // One bad line makes the file a damaged one: named with the line, none of it taken (the
    // damage table above has every kind).
    lines[24] = "PLT:= bad";
    WriteBytes(Path("TEV64horon.ivm"), Join(lines));
    EXPECT_FALSE(StartupFilesRead(Dir.string(), Dir.string(), today));
    THoronSettei defaults = DefaultHoronSettei(monthStart);
    defaults.WSF = saved.WSF;  // the window's state is no setting of the file's (kept as a missing file keeps it)
    EXPECT_TRUE(HoronSettei == defaults);
    EXPECT_EQ(THO, 0);
    EXPECT_EQ(SyunbuntenTime, monthStart);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_NE(Messages[0].find(Path("TEV64horon.ivm") + " の 25 行目の値が正しくありません"), std::string::npos)
        << Messages[0];
    EXPECT_EQ(ReadBytes(Path("TEV64horon.ivm.unreadable")), Join(lines));

    // Closing writes what the chart state holds now.
    THO = 3;
    Orbs[0] = 8.5;
    ASSERT_TRUE(ClosingFilesWrite(Dir.string(), Dir.string()));
    THoronSettei back = DefaultHoronSettei(0);
    (void)ReadStartupHoroscopeData(Path("TEV64horon.ivm"), back, 0);
    EXPECT_EQ(back.THO, 3);
    EXPECT_EQ(back.OTT[0], 8.5);
}

}  // namespace
