// Damaged birth-data files in both readers of the birth-data dialogs (the selection dialog's and
// the maintenance window's): each damage is named with the file's path and the fault, what the
// list shows is what read whole, and nothing the maintenance window writes takes the damaged
// bytes' place. Sound files, as the installation ships them and as the suite's writers make them,
// are never told.
#include "dialogs/birthdata_fixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/damaged_text.h"

namespace {

using namespace TEV64vmqxcommC1;
using TFault = TNatalFileFault;

std::string ShippedBytes(const std::string& name)
{
    std::ifstream in(std::string(SUITE_SOURCE_DIR) + "/data/nat/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// One damaged copy of a birth-data file and what the readers must make of it.
struct TDamageCase {
    std::string Name;
    std::string Bytes;
    TFault Fault;
    std::vector<std::string> Shown;  // names of the records listed, in file order
    bool Nothing = false;            // nothing of the file is taken (no text, no count)
};

/// The words of the message that say what is wrong.
const char* FaultWords(TFault fault)
{
    switch (fault) {
    case TFault::Empty: return "は空です";
    case TFault::NotText: return "文字コードの違うファイル";
    case TFault::NoCount: return "件数がありません";
    case TFault::CutShort: return "途中で切れています";
    case TFault::BadLines: return "読めない行があります";
    default: return "";
    }
}

/// The persons of the sample files, in file order.
const std::vector<std::string> NativePersons{"山田太郎", "佐藤花子", "鈴木みどり", "高橋ひかる", "伊藤一郎", "架空の古人"};
const std::vector<std::string> CsvPersons{"中村健", "小林さくら", "加藤あおい"};

std::vector<std::string> Without(std::vector<std::string> names, size_t i)
{
    names.erase(names.begin() + static_cast<std::ptrdiff_t>(i));
    return names;
}

std::vector<std::string> First(const std::vector<std::string>& names, size_t n)
{
    return {names.begin(), names.begin() + static_cast<std::ptrdiff_t>(n)};
}

/// The damages of the native sample file (sample.dat: a count line and six records).
std::vector<TDamageCase> NativeDamages()
{
    const std::string intact = ShippedBytes("sample.dat");
    std::vector<TDamageCase> cases;
    for (const auto& d : testsupport::TextDamages(intact)) {
        const std::string_view name = d.Name;
        if (name == "empty")
            cases.push_back({d.Name, d.Bytes, TFault::Empty, {}});
        else if (name == "cut short")  // inside the fourth record
            cases.push_back({d.Name, d.Bytes, TFault::CutShort, First(NativePersons, 3)});
        else
            cases.push_back({d.Name, d.Bytes, TFault::NotText, {}, true});
    }
    const size_t lineTwo = intact.find('\n') + 1;
    const size_t tokyo = intact.find(rtl::ToAnsi("東京"));
    std::string count9 = intact, count2 = intact, sexX = intact, impossible = intact;
    count9[0] = '9';
    count2[0] = '2';
    sexX[intact.find("\r\n", lineTwo) - 1] = 'x';
    impossible.replace(lineTwo, 8, "99999999999");
    // the last two records taken away whole: the count still says six
    std::string boundary = intact;
    for (int i = 0; i < 2; ++i) boundary.erase(boundary.rfind('\n', boundary.size() - 2) + 1);
    cases.insert(cases.end(), {
        {"cut to 10 bytes", intact.substr(0, 10), TFault::CutShort, {}},
        {"cut between the two bytes of a character", intact.substr(0, tokyo + 1), TFault::CutShort, {}},
        {"cut at the end of a record", boundary, TFault::CutShort, First(NativePersons, 4)},
        {"an impossible date", impossible, TFault::BadLines, Without(NativePersons, 0)},
        {"a sex that is no digit", sexX, TFault::BadLines, Without(NativePersons, 0)},
        {"a count of more records than follow", count9, TFault::CutShort, NativePersons},
        {"a count of fewer records than follow", count2, TFault::BadLines, First(NativePersons, 2)},
        {"a first line that is no count", "x" + intact.substr(1), TFault::NoCount, {}, true},
    });
    return cases;
}

/// The damages of the CSV sample file (sample.csv: three records, no count).
std::vector<TDamageCase> CsvDamages()
{
    const std::string intact = ShippedBytes("sample.csv");
    std::vector<TDamageCase> cases;
    for (const auto& d : testsupport::TextDamages(intact)) {
        const std::string_view name = d.Name;
        if (name == "empty")
            cases.push_back({d.Name, d.Bytes, TFault::Empty, {}});
        else if (name == "cut short")  // inside the second record
            cases.push_back({d.Name, d.Bytes, TFault::CutShort, First(CsvPersons, 1)});
        else
            cases.push_back({d.Name, d.Bytes, TFault::NotText, {}, true});
    }
    const size_t lineTwo = intact.find('\n') + 1;
    std::string impossible = intact, latitude = intact;
    impossible.replace(0, 8, "99999999999");
    latitude.replace(intact.find(", 035.181") + 2, 7, "135.181");
    cases.insert(cases.end(), {
        {"cut to 10 bytes", intact.substr(0, 10), TFault::CutShort, {}},
        {"cut inside a text field", intact.substr(0, lineTwo + 40), TFault::CutShort, First(CsvPersons, 1)},
        {"an impossible date", impossible, TFault::BadLines, Without(CsvPersons, 0)},
        {"a latitude off the Earth", latitude, TFault::BadLines, Without(CsvPersons, 1)},
    });
    return cases;
}

class DamagedBirthData : public TBirthDataTest {
protected:
    /// Reads the file as the selection dialog does and checks what it lists and tells.
    void SelectionReads(const std::string& file, const TDamageCase& c)
    {
        const std::string path = Dir.WriteBytes("nat/" + file, c.Bytes);
        BornData[0] = {};
        if (IsNatalCsvName(file))
            NatalDataReadCSV(path);
        else
            NatalDataReadNAT(path);
        EXPECT_EQ(NatalDataDamage.Fault, c.Fault);
        EXPECT_EQ(NatalDataDamage.Path, path);
        if (c.Nothing) {
            EXPECT_EQ(maxnatnumber, -1);
        } else {
            ASSERT_EQ(maxnatnumber, static_cast<int32_t>(c.Shown.size()));
            for (size_t i = 0; i < c.Shown.size(); ++i)
                EXPECT_EQ(BornData[i].Dnam, c.Shown[i]);
        }
        const std::string text = NatalFileFaultText(NatalDataDamage, TNatalReader::Selection);
        EXPECT_EQ(text.rfind("出生データファイル " + path + " ", 0), 0u) << text;
        EXPECT_NE(text.find(FaultWords(c.Fault)), std::string::npos) << text;
        EXPECT_EQ(NatBytes(file), c.Bytes) << "the selection dialog never writes a birth-data file";
    }

    /// Reads the file in the maintenance window's reader, tries to write it back, and checks that
    /// the damaged bytes are still there (the file as it was, or set aside beside it).
    void MaintenanceKeeps(const std::string& file, const TDamageCase& c)
    {
        namespace C2 = TEV64vmqxcommC2;
        const std::string path = Dir.WriteBytes("nat/" + file, c.Bytes);
        C2::NatalDataRead(Dir.Path + "nat/", file);
        EXPECT_EQ(C2::NatalDataDamage.Fault, c.Fault);
        EXPECT_EQ(C2::maxnatnumber, c.Nothing ? -1 : static_cast<int32_t>(c.Shown.size()));
        const std::string text = NatalFileFaultText(C2::NatalDataDamage, TNatalReader::Maintenance);
        EXPECT_EQ(text.rfind("出生データファイル " + path + " ", 0), 0u) << text;
        // A record the user adds: the file is written only where no damaged byte is lost.
        if (C2::maxnatnumber >= 0)
            BornDataS[C2::maxnatnumber++] = {19700101, 90000, 139.767, 35.681, "追加", "東京", "", 0, false};
        const int32_t written = C2::NatalDataWrite(file);
        if (written == C2::NatalWriteDone) {
            EXPECT_EQ(Dir.ReadBytes("nat/" + file + ".unreadable"), c.Bytes) << "set aside before the write";
            EXPECT_EQ(NatalFileParse(path, 0.375, IsNatalCsvName(file)).Fault, TFault::None);
        } else {
            EXPECT_EQ(NatBytes(file), c.Bytes);
        }
        std::filesystem::remove(path + ".unreadable");
    }
};

TEST_F(DamagedBirthData, EachDamageOfTheNativeFileIsToldAndListsWhatReadWhole)
{
    for (const TDamageCase& c : NativeDamages()) {
        SCOPED_TRACE(c.Name);
        SelectionReads("sample.dat", c);
        MaintenanceKeeps("sample.dat", c);
    }
}

TEST_F(DamagedBirthData, EachDamageOfTheCsvFileIsToldAndListsWhatReadWhole)
{
    for (const TDamageCase& c : CsvDamages()) {
        SCOPED_TRACE(c.Name);
        SelectionReads("sample.csv", c);
        MaintenanceKeeps("sample.csv", c);
    }
}

// Files as the installation ships them, as the suite's writers make them and as a person or
// another program may write them are read whole and never told.
TEST_F(DamagedBirthData, SoundFilesAreNeverTold)
{
    namespace C2 = TEV64vmqxcommC2;
    std::string big = "10000\r\n";
    for (int i = 0; i < 10000; ++i) big += rtl::ToAnsi(RecordLine(i)) + "\r\n";
    const std::string csv = ShippedBytes("sample.csv");
    const std::string native = ShippedBytes("sample.dat");
    const size_t csvLineTwo = csv.find('\n') + 1;
    std::string lf = native;
    for (size_t at = lf.find("\r\n"); at != std::string::npos; at = lf.find("\r\n", at)) lf.erase(at, 1);
    const struct {
        const char* Name;
        const char* File;
        std::string Bytes;
        int32_t Records;
    } cases[] = {
        {"the native sample", "s.dat", native, 6},
        {"the CSV sample", "s.csv", csv, 3},
        {"a CSV file without its last line end", "n.csv", csv.substr(0, csv.size() - 2), 3},
        {"a native file without its last line end", "n.dat", native.substr(0, native.size() - 2), 6},
        {"line ends without CR", "lf.dat", lf, 6},
        {"blank lines between and after the records", "b.csv", "\r\n" + csv.substr(0, csvLineTwo) + " \r\n\r\n" + csv.substr(csvLineTwo) + "\r\n\r\n", 3},
        {"the new-file command's empty files", "new.csv", "0\r\n", 0},
        {"ten thousand records", "big.dat", big, 10000},
        {"a text with a double quote of its own, as earlier writers left it", "q.csv",
         rtl::ToAnsi("19700101,000000, 139.767, 035.681,\"東京\",\"山田\"太郎\",\"\",1\r\n"), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = Dir.WriteBytes(std::string("nat/") + c.File, c.Bytes);
        const TNatalFileContent content = NatalFileParse(path, 0.375, IsNatalCsvName(c.File));
        EXPECT_EQ(content.Fault, TFault::None);
        EXPECT_EQ(static_cast<int32_t>(content.Records.size()), c.Records);
        if (IsNatalCsvName(c.File))
            NatalDataReadCSV(path);
        else
            NatalDataReadNAT(path);
        EXPECT_EQ(NatalDataDamage.Fault, TFault::None);
        EXPECT_EQ(NatalFileFaultText(NatalDataDamage, TNatalReader::Selection), "");
        C2::NatalDataRead(Dir.Path + "nat/", c.File);
        EXPECT_EQ(C2::NatalDataDamage.Fault, TFault::None);
        EXPECT_EQ(C2::maxnatnumber, c.Records);
    }
}

// What the maintenance window writes reads back sound in both forms, with no record and with
// many: no writer of ours leaves a file the readers would tell.
TEST_F(DamagedBirthData, TheWritersFilesReadBackSound)
{
    namespace C2 = TEV64vmqxcommC2;
    for (const char* file : {"w.dat", "w.csv"}) {
        for (const int32_t count : {0, 1, 10000}) {
            SCOPED_TRACE(std::string(file) + " with " + std::to_string(count));
            WriteNat(file, {"0"});
            C2::NatalDataRead(Dir.Path + "nat/", file);
            ASSERT_EQ(C2::maxnatnumber, 0);
            for (int32_t i = 0; i < count; ++i)
                BornDataS[i] = {19700101, 90000, 139.767, 35.681, "人" + std::to_string(i), "東京", "", i % 3, false};
            C2::maxnatnumber = count;
            ASSERT_EQ(C2::NatalDataWrite(file), C2::NatalWriteDone) << C2::NatalDataWriteMessage;
            EXPECT_FALSE(std::filesystem::exists(Dir.Path + "nat/" + file + ".unreadable")) << "a sound file is replaced";
            const TNatalFileContent back = NatalFileParse(Dir.Path + "nat/" + file, 0.375, IsNatalCsvName(file));
            EXPECT_EQ(back.Fault, TFault::None);
            EXPECT_TRUE(back.Problems.empty());
            EXPECT_EQ(static_cast<int32_t>(back.Records.size()), count);
            C2::NatalDataTempDelete();
        }
    }
}

TEST_F(DamagedBirthData, AnUnreadableFileIsToldAsSuch)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads whatever the permission bits say";
    const std::string path = WriteNat("locked.dat", {"1", RecordLine(1)});
    std::filesystem::permissions(path, std::filesystem::perms::none);
    NatalDataReadNAT(path);
    EXPECT_EQ(maxnatnumber, -1);
    EXPECT_EQ(NatalDataDamage.Fault, TFault::Unreadable);
    EXPECT_EQ(NatalFileFaultText(NatalDataDamage, TNatalReader::Selection).rfind("出生データファイル " + path + " を開けません", 0), 0u);
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

TEST_F(DamagedBirthData, AFolderUnderTheNameIsToldAsAFolder)
{
    const std::string path = WriteNat("folder.dat", {"1", RecordLine(1)});
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    TNatalFileDamage d;
    d.Path = path;
    d.Fault = TFault::Unreadable;
    const std::string text = NatalFileFaultText(d, TNatalReader::Selection);
    EXPECT_EQ(text.rfind("出生データファイル " + path + " を開けません（ファイルではなくフォルダです）。", 0), 0u) << text;
    EXPECT_EQ(text.find("読み取り"), std::string::npos) << text;
    std::filesystem::remove(path);
}

}  // namespace
