// Reads the sample installation in data/ through the unit's own readers.
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "core/TEV64vmqxcommA1.h"
#include "platform/rtl/paths.h"

namespace {

// SUITE_SOURCE_DIR is a build-time macro, so the data is found in the source tree whatever the
// working directory.
const std::string DataFolder = std::string(SUITE_SOURCE_DIR) + "/data/";

// Opens in binary mode so that CR bytes reach the caller untranslated. If the file cannot be
// opened, the result is empty.
std::string RawBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// Every line of a shipped text file ends in CR LF, and nothing else ends a line.
void ExpectCrLfOnly(const std::string& path)
{
    const std::string bytes = RawBytes(path);
    // An empty read means a missing or empty file, and that must fail before the line-ending
    // checks, which would pass vacuously.
    ASSERT_FALSE(bytes.empty()) << path;
    EXPECT_TRUE(bytes.ends_with("\r\n")) << path;
    // Checks both directions: every LF must follow a CR, and every CR must precede an LF, so
    // neither a lone LF nor a lone CR slips through.
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << path << " byte " << i;
        }
        if (bytes[i] == '\r') {
            ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << path << " byte " << i;
        }
    }
}

TEST(ShippedData, BaseSettingsReadBack)
{
    const std::string before = rtl::GetCurrentDir();
    // VMQXsettei is called with no path, so the working directory is switched to the data folder
    // for the call.
    ASSERT_TRUE(rtl::SetCurrentDir(DataFolder));
    TEV64vmqxcommA1::UvmqxBaseSettei s;
    const int32_t result = TEV64vmqxcommA1::VMQXsettei(s);
    // The directory is restored before any ASSERT, because an ASSERT returns early and would leave
    // later tests in the wrong directory.
    rtl::SetCurrentDir(before);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(s.SYSTEMDAT, "sysTEV64/");
    EXPECT_EQ(s.NATALDATA, "nat/");
    EXPECT_EQ(s.EPHEMERIS, "eph/TEV64eph.dat");
    EXPECT_EQ(s.OUTPUTDAT, "out/");
    EXPECT_EQ(s.DTIMEZOME, "+09:00");
    EXPECT_EQ(s.DTIMENAME, "JST");
    EXPECT_DOUBLE_EQ(s.ddu, 0.375);
    EXPECT_EQ(s.EQUINOXST, "2");
    EXPECT_EQ(s.BUNTEN, 2);
    EXPECT_EQ(s.NATALMEMRint, 0);
    EXPECT_EQ(s.LANGUAGES, "jpn");
    EXPECT_EQ(s.GCODEPAGE, "932");
    EXPECT_EQ(s.SEXCOLORct, 0xFFFFFF);  // white text on the selected row
    EXPECT_NE(s.SEXCOLORm, s.SEXCOLORf);  // male and female rows are told apart
    EXPECT_NE(s.SEXCOLORmt, s.SEXCOLORm);
    ExpectCrLfOnly(DataFolder + "VmqxTEV64.dat");
}

TEST(ShippedData, KeysFollowTheWriterOrder)
{
    const char* order[] = {"SYS", "NAT", "EPH", "OUT", "SXM", "STM", "SXF", "STF", "SXN",
                           "STN", "SXC", "STC", "EQX", "ZNE", "ZNN", "MEM", "LAG", "COP"};
    std::ifstream in(DataFolder + "VmqxTEV64.dat", std::ios::binary);
    std::string line;
    size_t i = 0;
    // getline splits on LF only, so each line keeps its trailing CR.
    while (std::getline(in, line)) {
        ASSERT_LT(i, std::size(order));
        EXPECT_EQ(line.substr(0, 4), std::string(order[i]) + "=");
        if (line[0] == 'S' && (line[1] == 'X' || line[1] == 'T')) {
            // The size counts the three-letter key, the "=", a 12-character value and the CR left
            // by getline.
            EXPECT_EQ(line.size(), 4u + 12u + 1u) << line;  // 12-character field, then CR
        }
        ++i;
    }
    // The file must hold exactly as many lines as there are keys: none missing and none extra.
    EXPECT_EQ(i, std::size(order));
}

TEST(ShippedData, CommonTextsAndVersion)
{
    const std::string file = DataFolder + "sysTEV64/langu/TEV64common.jpn";
    TEV64vmqxcommA1::LanguageDataString t;
    // The returned table is indexed from 0; the indices checked below are fixed positions that
    // other code looks up by number.
    ASSERT_EQ(TEV64vmqxcommA1::LanguageDataRead(file, t), 0);
    EXPECT_EQ(t[0], "終了");
    EXPECT_EQ(t[2], "中止");
    EXPECT_EQ(t[4], "決定");
    EXPECT_EQ(t[17], "地方時設定");
    EXPECT_EQ(t[53], "-100年");
    EXPECT_EQ(t[80], "出生データ選択　Ver ");  // the version number follows directly
    EXPECT_EQ(t[181], "ソート無し");
    EXPECT_EQ(t[326], "世界全図");
    EXPECT_EQ(t[166], " がありません");  // the place list's missing-file message
    const char* units[] = {"年", "月", "日", "時", "分", "秒"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(t[static_cast<size_t>(420 + i)], units[i]);
    // Every entry from 326 to 395 must be filled.
    for (size_t page = 326; page <= 395; ++page)
        EXPECT_FALSE(t[page].empty()) << "map page text " << page;
    ExpectCrLfOnly(file);

    TEV64vmqxcommA1::UvmqxBaseSettei s;
    // Only SYSTEMDAT is set; the version string must start with "TEV64 ".
    s.SYSTEMDAT = DataFolder + "sysTEV64/";
    const std::string version = TEV64vmqxcommA1::VMQXvarsion(s);
    EXPECT_TRUE(version.starts_with("TEV64 ")) << version;
    ExpectCrLfOnly(DataFolder + "sysTEV64/vmver.txt");
}

}  // namespace
