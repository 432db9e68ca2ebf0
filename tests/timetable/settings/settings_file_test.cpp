// The settings file "TEV64TimeAspect.ivm" and the transit place file "NatPTemp.tmp": their layout,
// what a bad or short file leaves, and that a failed write keeps the old file.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/home_place.h"
#include "platform/rtl/io_messages.h"
#include "timetable/settings/settings_file.h"
#include "tests/file_size_limit.h"

namespace {
using namespace TEV64timeasp1;
namespace fs = std::filesystem;

// Each test works in its own temporary folder, named by process id and test name. This keeps the
// directory count in FailedWriteKeepsTheOldFileAndSaysSo limited to that test's own files.
class SettingsFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dir = fs::temp_directory_path() /
              ("ttset_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears whatever an earlier interrupted run left under the same name.
        fs::remove_all(Dir);
        fs::create_directories(Dir);
    }
    void TearDown() override { fs::remove_all(Dir); }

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
        // The temporary stream is flushed and closed at the end of the statement, before the
        // reader under test opens the file.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    /// The file's lines (CR LF ends), as bytes.
    static std::vector<std::string> SplitLines(const std::string& bytes)
    {
        std::vector<std::string> lines;
        size_t pos = 0;
        while (pos < bytes.size()) {
            const size_t end = bytes.find("\r\n", pos);
            lines.push_back(bytes.substr(pos, end - pos));
            // A final CR LF adds no empty line, and a last piece without CR LF is still a line.
            // With npos, substr takes the rest.
            pos = end == std::string::npos ? bytes.size() : end + 2;
        }
        return lines;
    }
    static std::string JoinLines(const std::vector<std::string>& lines)
    {
        std::string s;
        // Every line, the last included, gets CR LF. This makes SplitLines(JoinLines(x)) equal x
        // for lines that hold no CR LF.
        for (const std::string& l : lines) s += l + "\r\n";
        return s;
    }

    fs::path Dir;
};

/// Settings that differ from the defaults in every field.
TTimeAspSettei Written()
{
    TTimeAspSettei s = DefaultTimeAspSettei();
    // The patterns alternate by row and column, so a shifted row or swapped cell shows. Row 0 is
    // written " 0 1 0 1 …".
    for (int32_t r = 0; r < PointRows; ++r)
        for (int32_t p = 0; p < 24; ++p) s.Points[r][p] = (r + p) % 2;
    for (int32_t k = 0; k < PairKinds; ++k)
        for (int32_t a = 0; a < AspectColumns; ++a) s.Aspects[k][a] = (k * 3 + a) % 2;
    s.Ingress = 1;
    s.FileOut = 1;
    s.ShortForm = 1;
    s.Method = 9;
    s.Bunten = 4;
    s.NodeMode = 2;
    s.Parallax = 1;
    // This value is beyond the 32-bit range, so the file and reader must carry it whole.
    s.EquinoxX = -12345678901;
    s.UserSign = 12;
    s.UserDegree = 29.5;
    s.HN = 2.5;
    s.HNKind = 1;
    s.Dh = 23;
    s.PeriodStart = "19991231";
    s.PeriodEnd = "20500101";
    // A non-ASCII name with a slash and a blank checks both the code-page conversion and that the
    // text is not split.
    s.OutputName = "出力/時期表 1";
    s.PeriodMode = 1;
    s.OrbOption = 1;
    s.Orb = 3;
    return s;
}

// Compares field by field, with the doubles compared within a few ulps. The what argument labels
// each failure.
void ExpectSame(const TTimeAspSettei& a, const TTimeAspSettei& b, const std::string& what)
{
    EXPECT_EQ(a.Points, b.Points) << what;
    EXPECT_EQ(a.Aspects, b.Aspects) << what;
    EXPECT_EQ(a.Ingress, b.Ingress) << what;
    EXPECT_EQ(a.FileOut, b.FileOut) << what;
    EXPECT_EQ(a.ShortForm, b.ShortForm) << what;
    EXPECT_EQ(a.Method, b.Method) << what;
    EXPECT_EQ(a.Bunten, b.Bunten) << what;
    EXPECT_EQ(a.NodeMode, b.NodeMode) << what;
    EXPECT_EQ(a.Parallax, b.Parallax) << what;
    EXPECT_EQ(a.EquinoxX, b.EquinoxX) << what;
    EXPECT_EQ(a.UserSign, b.UserSign) << what;
    EXPECT_DOUBLE_EQ(a.UserDegree, b.UserDegree) << what;
    EXPECT_DOUBLE_EQ(a.HN, b.HN) << what;
    EXPECT_EQ(a.HNKind, b.HNKind) << what;
    EXPECT_EQ(a.Dh, b.Dh) << what;
    EXPECT_EQ(a.PeriodStart, b.PeriodStart) << what;
    EXPECT_EQ(a.PeriodEnd, b.PeriodEnd) << what;
    EXPECT_EQ(a.OutputName, b.OutputName) << what;
    EXPECT_EQ(a.PeriodMode, b.PeriodMode) << what;
    EXPECT_EQ(a.OrbOption, b.OrbOption) << what;
    EXPECT_DOUBLE_EQ(a.Orb, b.Orb) << what;
}

TEST_F(SettingsFiles, LayoutHasTheFixedWidths)
{
    ASSERT_EQ(TimeAspSetteiWriteFile(Path("a.ivm"), Written()), 0);
    const std::vector<std::string> lines = SplitLines(ReadBytes(Path("a.ivm")));
    // There are 25 lines: five rows of 24 point cells, fourteen rows of 15 aspect cells, then the
    // numbers, the period, the name, the period mode and the orb.
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[0], " 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1");
    EXPECT_EQ(lines[5], " 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0");
    EXPECT_EQ(lines[6], " 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1");
    // Each field sits at a set byte: Method 9 at bytes 9–10, UserSign 12 at 38–40 and HN at 48–55.
    // The spoiling cases below overwrite exactly these bytes.
    EXPECT_EQ(lines[19], " 1  1  1  9  4  2  1     -12345678901  12 29.50   2.5000  1  23");
    EXPECT_EQ(lines[20], "19991231");
    EXPECT_EQ(lines[22], "\x8f\x6f\x97\xcd/\x8e\x9e\x8a\xfa\x95\x5c 1");  // 出力/時期表 1 in the code page
    EXPECT_EQ(lines[23], " 1");
    EXPECT_EQ(lines[24], " 1 3.0000");

    // A fresh installation: N and P rows points 0..9, N-P and N-T rows (and their copies) aspects 0..4.
    ASSERT_EQ(TimeAspSetteiWriteFile(Path("d.ivm"), DefaultTimeAspSettei()), 0);
    const std::vector<std::string> d = SplitLines(ReadBytes(Path("d.ivm")));
    ASSERT_EQ(d.size(), 25u);
    // In the file, 0 marks a chosen cell and 1 an unchosen one, as the default rows show.
    const std::string tenOn = " 0 0 0 0 0 0 0 0 0 0 1 1 1 1 1 1 1 1 1 1 1 1 1 1";
    const std::string allOff = " 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1";
    const std::string fiveOn = " 0 0 0 0 0 1 1 1 1 1 1 1 1 1 1";
    const std::string noneOn = " 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1";
    const std::vector<std::string> expectedTables = {tenOn, tenOn, allOff, allOff, allOff, fiveOn, fiveOn, noneOn,
                                                     noneOn, noneOn, fiveOn, fiveOn, noneOn, noneOn, noneOn, noneOn,
                                                     noneOn, noneOn, noneOn};
    for (size_t i = 0; i < expectedTables.size(); ++i) EXPECT_EQ(d[i], expectedTables[i]) << "line " << i + 1;
    EXPECT_EQ(d[19], " 0  0  0  0  2  1  0                0   0 0.00   1.0000  0  -1");
    EXPECT_EQ(d[22], "timeasp");
    EXPECT_EQ(d[24], " 0 0.1000");
}

TEST_F(SettingsFiles, RoundTripsEveryField)
{
    for (const TTimeAspSettei& written : {Written(), DefaultTimeAspSettei()}) {
        ASSERT_EQ(TimeAspSetteiWriteFile(Path("r.ivm"), written), 0);
        // Reading starts from the other settings set, so a field passes only if the file
        // overwrites it.
        TTimeAspSettei read = written.Ingress == 1 ? DefaultTimeAspSettei() : Written();
        EXPECT_EQ(TimeAspSetteiReadFile(Path("r.ivm"), read), SetteiRead);
        ExpectSame(read, written, "round trip");
    }
    // Lines ended by LF alone and extra blanks read the same.
    std::string bytes = ReadBytes(Path("r.ivm"));
    std::string lf;
    for (char c : bytes)
        if (c != '\r') lf += c == ' ' ? std::string("  ") : std::string(1, c);
    WriteBytes(Path("lf.ivm"), lf);
    TTimeAspSettei read = Written();
    EXPECT_EQ(TimeAspSetteiReadFile(Path("lf.ivm"), read), SetteiRead);
    EXPECT_EQ(read.Points, DefaultTimeAspSettei().Points);
    EXPECT_EQ(read.Dh, -1);
}

TEST_F(SettingsFiles, BadOrShortFileKeepsWhatWasReadBeforeTheFault)
{
    const TTimeAspSettei written = Written();
    const TTimeAspSettei prior = DefaultTimeAspSettei();
    using TLines = std::vector<std::string>;
    // Spoil edits one line of a good file, and Check tests fields on both sides of the fault.
    // Fields before the fault hold the file's values; the faulty field and later ones keep their
    // prior values.
    const struct {
        const char* Name;
        std::function<void(TLines&)> Spoil;
        std::function<void(const TTimeAspSettei&)> Check;
    } cases[] = {
        {"a letter in point row 3",
         [](TLines& l) { l[2].replace(10, 2, " x"); },  // cell 5
         [&](const TTimeAspSettei& s) {
             EXPECT_EQ(s.Points[1], written.Points[1]);
             EXPECT_EQ(s.Points[2][4], written.Points[2][4]);
             EXPECT_EQ(s.Points[2][5], prior.Points[2][5]);
             EXPECT_EQ(s.Aspects, prior.Aspects);
             EXPECT_EQ(s.Orb, prior.Orb);
         }},
        {"a cell value 7",
         [](TLines& l) { l[0].replace(2, 2, " 7"); },  // cell 1
         [&](const TTimeAspSettei& s) {
             EXPECT_EQ(s.Points[0][0], written.Points[0][0]);
             EXPECT_EQ(s.Points[0][1], prior.Points[0][1]);
             EXPECT_EQ(s.Points[1], prior.Points[1]);
         }},
        {"method 12",
         [](TLines& l) { l[19].replace(9, 2, "12"); },
         [&](const TTimeAspSettei& s) {
             EXPECT_EQ(s.ShortForm, written.ShortForm);
             EXPECT_EQ(s.Method, prior.Method);
             EXPECT_EQ(s.EquinoxX, prior.EquinoxX);
             EXPECT_EQ(s.PeriodStart, prior.PeriodStart);
         }},
        {"user sign 13",
         [](TLines& l) { l[19].replace(38, 3, " 13"); },
         [&](const TTimeAspSettei& s) {
             EXPECT_EQ(s.EquinoxX, written.EquinoxX);
             EXPECT_EQ(s.UserSign, prior.UserSign);
             EXPECT_EQ(s.HN, prior.HN);
         }},
        {"dh 24",
         [](TLines& l) { l[19].replace(l[19].size() - 3, 3, " 24"); },
         [&](const TTimeAspSettei& s) {
             EXPECT_EQ(s.HNKind, written.HNKind);
             EXPECT_EQ(s.Dh, prior.Dh);
             EXPECT_EQ(s.PeriodStart, prior.PeriodStart);
         }},
        {"HN not a number",
         [](TLines& l) { l[19].replace(48, 8, "  2,5000"); },
         [&](const TTimeAspSettei& s) {
             EXPECT_EQ(s.UserDegree, written.UserDegree);
             EXPECT_EQ(s.HN, prior.HN);
         }},
        {"orb 9 degrees",
         [](TLines& l) { l[24] = " 1 9.0000"; },
         [&](const TTimeAspSettei& s) {
             EXPECT_EQ(s.OrbOption, written.OrbOption);
             EXPECT_EQ(s.Orb, prior.Orb);
         }},
        {"orb missing",
         [](TLines& l) { l[24] = " 1"; },
         [&](const TTimeAspSettei& s) {
             EXPECT_EQ(s.PeriodMode, written.PeriodMode);
             EXPECT_EQ(s.Orb, prior.Orb);
         }},
    };
    ASSERT_EQ(TimeAspSetteiWriteFile(Path("w.ivm"), written), 0);
    const TLines good = SplitLines(ReadBytes(Path("w.ivm")));
    for (const auto& c : cases) {
        TLines lines = good;
        c.Spoil(lines);
        WriteBytes(Path("bad.ivm"), JoinLines(lines));
        // Each case starts from the same prior settings, so Check can tell taken fields from kept
        // ones.
        TTimeAspSettei s = prior;
        EXPECT_EQ(TimeAspSetteiReadFile(Path("bad.ivm"), s), SetteiIncomplete) << c.Name;
        SCOPED_TRACE(c.Name);
        c.Check(s);
    }
    // A file cut at a line end has lost lines as a line lost inside it has, whose later fields
    // would each be another's: nothing of it is taken.
    for (const size_t kept : {19, 21}) {
        // Keeping 19 lines cuts the file right after the tables, and 21 cuts it after the first
        // period line. Even the tables before the cut are not taken.
        TLines lines = good;
        lines.resize(kept);
        WriteBytes(Path("bad.ivm"), JoinLines(lines));
        TTimeAspSettei s = prior;
        std::string cause;
        EXPECT_EQ(TimeAspSetteiReadFile(Path("bad.ivm"), s, &cause), SetteiUnreadable);
        EXPECT_EQ(s.Aspects, prior.Aspects);
        EXPECT_EQ(s.PeriodStart, prior.PeriodStart);
        // The cause text names both the expected 25 lines and the count found.
        EXPECT_NE(cause.find("25 行のはずが " + std::to_string(kept) + " 行"), std::string::npos) << cause;
    }

    TTimeAspSettei s = written;
    // A missing file is reported as SetteiMissing and leaves every field as it was.
    EXPECT_EQ(TimeAspSetteiReadFile(Path("none.ivm"), s), SetteiMissing);
    ExpectSame(s, written, "missing file");
    WriteBytes(Path("empty.ivm"), "");
    EXPECT_EQ(TimeAspSetteiReadFile(Path("empty.ivm"), s), SetteiUnreadable);
    ExpectSame(s, written, "empty file");
    // A folder under the name is no missing file: it is named with its cause, nothing taken.
    std::filesystem::create_directory(Path("folder.ivm"));
    std::string folderCause;
    EXPECT_EQ(TimeAspSetteiReadFile(Path("folder.ivm"), s, &folderCause), SetteiCannotOpen);
    EXPECT_EQ(folderCause, rtl::UnreadableCause(rtl::TUnreadable::Folder));
    ExpectSame(s, written, "folder");

    // Files of which not even the first number can be read are told apart from files cut short.
    std::string utf16 = "\xFF\xFE";
    // A zero byte follows every byte behind an FF FE mark, so no number can be read from the
    // start.
    for (const char c : JoinLines(good)) utf16 += std::string{c, '\0'};
    TLines firstBad = good;
    // Compare the "a cell value 7" case: the same fault in the second cell gives SetteiIncomplete,
    // here in the first it gives SetteiUnreadable.
    firstBad[0].replace(0, 2, " 7");
    const std::pair<const char*, std::string> unreadable[] = {
        {"random bytes", std::string("\x8f\x02\xfe\x7f\x00\x13\xc4\xa9\x55\x01\xee\r\n\x9d\x31", 14)},
        {"the same settings as UTF-16", utf16},
        {"a first cell of 7", JoinLines(firstBad)},
    };
    for (const auto& [name, bytes] : unreadable) {
        WriteBytes(Path("u.ivm"), bytes);
        EXPECT_EQ(TimeAspSetteiReadFile(Path("u.ivm"), s), SetteiUnreadable) << name;
        ExpectSame(s, written, name);
    }
}

using testsupport::TFileSizeLimit;

TEST_F(SettingsFiles, FailedWriteKeepsTheOldFileAndSaysSo)
{
    ASSERT_EQ(TimeAspSetteiWriteFile(Path("k.ivm"), Written()), 0);
    const std::string before = ReadBytes(Path("k.ivm"));
    {
        // The braces end the limit object's life before the old file is read back and the later
        // writes run.
        const TFileSizeLimit limit(64);  // the settings file is several hundred bytes
        EXPECT_NE(TimeAspSetteiWriteFile(Path("k.ivm"), DefaultTimeAspSettei()), 0);
    }
    EXPECT_EQ(ReadBytes(Path("k.ivm")), before);
    // Only k.ivm may remain in the folder, so a failed write must also remove any temporary file
    // it made.
    EXPECT_EQ(std::distance(fs::directory_iterator(Dir), fs::directory_iterator{}), 1) << "a temporary file was left";
    EXPECT_NE(TimeAspSetteiWriteFile(Path("no/such/folder/k.ivm"), Written()), 0);

    TTransitPlace place{139.77, 35.7, "東京", "備考"};
    ASSERT_EQ(NatPTempWrite(Path("NatPTemp.tmp"), place), 0);
    const std::string placeBefore = ReadBytes(Path("NatPTemp.tmp"));
    {
        const TFileSizeLimit limit(8);
        // The new place would take 20 bytes in this format, well over the 8-byte limit.
        EXPECT_NE(NatPTempWrite(Path("NatPTemp.tmp"), TTransitPlace{1, 2, "x", "y"}), 0);
    }
    EXPECT_EQ(ReadBytes(Path("NatPTemp.tmp")), placeBefore);
    EXPECT_NE(NatPTempWrite(Path("no/such/folder/NatPTemp.tmp"), place), 0);
}

TEST_F(SettingsFiles, TransitPlaceFile)
{
    ASSERT_EQ(NatPTempWrite(Path("p.tmp"), TTransitPlace{139.77, 35.7, "東京", "備考"}), 0);
    // Coordinates are written with three decimals and names in the code page, each line ending in
    // CR LF.
    EXPECT_EQ(ReadBytes(Path("p.tmp")), "139.770\r\n35.700\r\n\x93\x8c\x8b\x9e\r\n\x94\xf5\x8d\x6c\r\n");
    ASSERT_EQ(NatPTempWrite(Path("q.tmp"), TTransitPlace{-75.1254, -1.5, "", ""}), 0);
    // -75.1254 rounds to -75.125. Empty names still get their own line ends.
    EXPECT_EQ(ReadBytes(Path("q.tmp")), "-75.125\r\n-1.500\r\n\r\n\r\n");

    const struct {
        const char* Name;
        const char* Bytes;  // nullptr: no file
        TTransitPlace Expected;
        bool Complete;
    } cases[] = {
        {"complete", "139.770\r\n35.700\r\n\x93\x8c\x8b\x9e\r\n\x94\xf5\x8d\x6c\r\n", {139.77, 35.7, "東京", "備考"}, true},
        {"missing file: the home place, Tokyo", nullptr, {139.0 + 41.0 / 60.0, 35.0 + 41.0 / 60.0, "東京", ""}, false},
        {"two lines only", "-75.125\r\n-1.5\r\n", {-75.125, -1.5, "", ""}, false},
        {"longitude out of range", "500\r\n35.7\r\nA\r\nB\r\n", {0, 35.7, "A", "B"}, true},
        {"latitude not a number", "10\r\nabc\r\nA\r\nB\r\n", {10, 0, "A", "B"}, true},
    };
    for (const auto& c : cases) {
        const std::string path = Path("case.tmp");
        // Removed first so the case without a file does not see the previous case's file.
        fs::remove(path);
        if (c.Bytes != nullptr) WriteBytes(path, c.Bytes);
        // Starting from other values makes each field prove that the read set it.
        TTransitPlace place{1, 2, "old", "old"};
        EXPECT_EQ(NatPTempRead(path, place), c.Complete) << c.Name;
        EXPECT_DOUBLE_EQ(place.Dlon, c.Expected.Dlon) << c.Name;
        EXPECT_DOUBLE_EQ(place.Dlat, c.Expected.Dlat) << c.Name;
        EXPECT_EQ(place.Dnat, c.Expected.Dnat) << c.Name;
        EXPECT_EQ(place.Dnay, c.Expected.Dnay) << c.Name;
    }
}

// The installation ships the transit place file the program writes for the home place (Tokyo,
// to the file's three decimals).
TEST_F(SettingsFiles, ShippedTransitPlaceFileIsTheHomePlace)
{
    const TEV64vmqxcommA1::NatPoDataRecord home = TEV64vmqxcommA1::HomePlace();
    ASSERT_EQ(NatPTempWrite(Path("home.tmp"), TTransitPlace{home.Dlon, home.Dlat, home.Dnat, home.Dnay}), 0);
    // The shipped file must match byte for byte what NatPTempWrite produces today.
    EXPECT_EQ(ReadBytes(SUITE_SOURCE_DIR "/data/NatPTemp.tmp"), ReadBytes(Path("home.tmp")));
    TTransitPlace back;
    ASSERT_TRUE(NatPTempRead(SUITE_SOURCE_DIR "/data/NatPTemp.tmp", back));
    // The tolerance is half the last written decimal, since 139.68333… is stored as 139.683.
    EXPECT_NEAR(back.Dlon, 139.0 + 41.0 / 60.0, 0.0005);
    EXPECT_NEAR(back.Dlat, 35.0 + 41.0 / 60.0, 0.0005);
    EXPECT_EQ(back.Dnat, "東京");
}

}  // namespace
