// Every failed save is told: the writers of the suite (settings, colours, the time table, the
// basic settings, hand-over and history files, ...) against what stands in the way of a file --
// its folder without write permission, the file read-only, a folder under its name, a full disk
// (the name a link to /dev/full) -- run as a user without root's rights. Each case passes when a
// message was told that names the file's path and the cause in the words of the platform's rule
// (rtl::UnwritableCause), and the file as it was is kept: its bytes, the folder or the link.
//
// Most writers are called as functions in a child process that gave up root's rights to write
// past the permissions (DropReadRights, as the damage tables do); the windows whose message is the
// point run as the probe (probe.cpp) in an installation of their own.
#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>
#include <sys/stat.h>

#include "compatibility/aisyou_files.h"
#include "compatibility/aisyou_halfsum.h"
#include "compatibility/aisyou_keisan.h"
#include "core/natal_record.h"
#include "core/settings.h"
#include "dialogs/birthdata/geometry.h"
#include "dialogs/birthdata/handover.h"
#include "dialogs/birthdata/maintenance_files.h"
#include "dialogs/birthdata/selection_state.h"
#include "dialogs/settings/settings_writer.h"
#include "dialogs/settings/symbol_font.h"
#include "east_asian/four_pillars/colors.h"
#include "east_asian/nine_star/reading_state.h"
#include "east_asian/sukuyo/files.h"
#include "east_asian/ziwei/sibi_files.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/tab_files.h"
#include "horoscope/settings/color_presets.h"
#include "horoscope/window/natal_append.h"
#include "horoscope_small/settings_file.h"
#include "menu/menu_file.h"
#include "platform/rtl/io_messages.h"
#include "platform/rtl/textfile.h"
#include "platform/vcl/pdf_batch.h"
#include "platform/vcl/printers.h"
#include "tests/damage/probe_runs.h"
#include "timetable/settings/settings_file.h"

namespace {

using namespace probe_runs;

const fs::path Cases = CASES_DIR;

// ---- what stands in the way -------------------------------------------------------------------

// (NothingWritable: the copy of an installation that the user may not write, its files as little
// as its folders; the folder is the cause that holds: a file made writable alone could not be
// replaced)
enum class TWay { FolderNotWritable, FileReadOnly, FolderInPlace, DiskFull, NothingWritable };
const TWay Ways[] = {TWay::FolderNotWritable, TWay::FileReadOnly, TWay::FolderInPlace, TWay::DiskFull};
const TWay UnitWays[] = {TWay::FolderNotWritable, TWay::FileReadOnly, TWay::FolderInPlace, TWay::DiskFull,
                         TWay::NothingWritable};

const char* NameOf(TWay way)
{
    switch (way) {
    case TWay::FolderNotWritable: return "FolderNotWritable";
    case TWay::FileReadOnly: return "FileReadOnly";
    case TWay::FolderInPlace: return "FolderInPlace";
    case TWay::DiskFull: return "DiskFull";
    case TWay::NothingWritable: return "NothingWritable";
    }
    return "";
}

/// The cause the message must name.
std::string CauseOf(TWay way)
{
    switch (way) {
    case TWay::FolderNotWritable: return rtl::UnwritableCause(rtl::TUnwritable::FolderNotWritable);
    case TWay::FileReadOnly: return rtl::UnwritableCause(rtl::TUnwritable::ReadOnlyFile);
    case TWay::FolderInPlace: return rtl::UnwritableCause(rtl::TUnwritable::Folder);
    case TWay::DiskFull: return rtl::UnwritableCause(rtl::TUnwritable::DiskFull);
    case TWay::NothingWritable: return rtl::UnwritableCause(rtl::TUnwritable::FolderNotWritable);
    }
    return {};
}

/// The kind of failure the way gives.
rtl::TUnwritable KindOf(TWay way)
{
    switch (way) {
    case TWay::FolderNotWritable: return rtl::TUnwritable::FolderNotWritable;
    case TWay::FileReadOnly: return rtl::TUnwritable::ReadOnlyFile;
    case TWay::FolderInPlace: return rtl::TUnwritable::Folder;
    case TWay::DiskFull: return rtl::TUnwritable::DiskFull;
    case TWay::NothingWritable: return rtl::TUnwritable::FolderNotWritable;
    }
    return rtl::TUnwritable::Other;
}

/// Puts the way in place of the file (which a good save wrote before).
void PutInTheWay(TWay way, const fs::path& file)
{
    switch (way) {
    case TWay::FolderNotWritable: fs::permissions(file.parent_path(), fs::perms(0555)); break;
    case TWay::FileReadOnly: fs::permissions(file, fs::perms(0444)); break;
    case TWay::FolderInPlace:
        fs::remove(file);
        fs::create_directory(file);
        break;
    case TWay::DiskFull:
        fs::remove(file);
        fs::create_symlink("/dev/full", file);
        break;
    case TWay::NothingWritable:
        fs::permissions(file, fs::perms(0444));
        fs::permissions(file.parent_path(), fs::perms(0555));
        break;
    }
}

/// What stands at the file's name now: its bytes, "<folder>" or "<link to ...>".
std::string WhatIsAt(const fs::path& file)
{
    if (fs::is_symlink(file)) return "<link to " + fs::read_symlink(file).string() + ">";
    if (fs::is_directory(file)) return "<folder>";
    if (!fs::exists(file)) return "<nothing>";
    return ReadBytes(file);
}

void TakeTheWayAway(TWay way, const fs::path& file)
{
    if (way == TWay::FolderNotWritable || way == TWay::NothingWritable) fs::permissions(file.parent_path(), fs::perms(0755));
    if (way == TWay::FileReadOnly || way == TWay::NothingWritable) fs::permissions(file, fs::perms(0644));
}

/// A case of a table: one of its items (a writer, a program that chooses a person) against a way.
template <class TItem>
struct TWayCase {
    const TItem* Item;
    TWay Way;
};

template <class TItem>
void PrintTo(const TWayCase<TItem>& c, std::ostream* os)
{
    *os << c.Item->Name << "/" << NameOf(c.Way);
}

/// Every item of items against every way of ways.
template <class TItems, class TWays>
auto WayCases(const TItems& items, const TWays& ways)
{
    std::vector<TWayCase<std::remove_cvref_t<decltype(*std::begin(items))>>> cases;
    for (const auto& item : items)
        for (TWay way : ways) cases.push_back({&item, way});
    return cases;
}

/// The test's name: the item's and the way's.
struct TWayCaseName {
    template <class TItem>
    std::string operator()(const testing::TestParamInfo<TWayCase<TItem>>& info) const
    {
        return std::string(info.param.Item->Name) + "_" + NameOf(info.param.Way);
    }
};

// ---- the writers called as functions -------------------------------------------------------------

/// Saves into the file at path, with values that differ by variant (0 the good save before, 1
/// the one tried); the message the program tells (empty: it told nothing).
using TSave = std::function<std::string(const std::string& path, int variant)>;

/// The message of a writer that gives an error code and leaves the text to its window: the
/// window's text for a failed save of path (rtl::UnwritableMessage of what the step noted).
std::string ToldFor(const std::string& path, int32_t code)
{
    return code == 0 ? std::string() : rtl::UnwritableMessage(path, rtl::FailedWriteOf(path));
}

/// The folder of path, with its trailing slash (the writers that take their folder).
std::string FolderOf(const std::string& path) { return fs::path(path).parent_path().string() + "/"; }

/// A page printed into the PDF file at path, as a print without a printer does (in the child, with
/// an application of its own for the page's fonts); the message of a failed print.
std::string PrintedPdf(const std::string& path, int variant)
{
    static int argc = 1;
    static char name[] = "writer_table";
    static char* argv[] = {name, nullptr};
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (QCoreApplication::instance() == nullptr) new QApplication(argc, argv);
    const vcl::TPdfFileBatch quiet;  // (takes the message that names the file written; never told)
    vcl::TPrinter* p = vcl::Printer();
    p->OutputFileName = path;
    p->Title = "chart";
    try {
        p->BeginDoc();
        p->Canvas->TextOut(100, 100, variant == 0 ? "天宮図" : "相性");
        p->EndDoc();
    } catch (const rtl::EInOutError& e) {
        return e.what();
    }
    return {};
}

struct TUnitWriter {
    const char* Name;
    const char* File;
    TSave Save;
    /// Files the writer keeps beside its file (a history it also writes, the file it copies from).
    std::vector<std::string> Beside = {};
};

/// The compatibility program's messages of the save (ShowAisyouMessage), gathered.
std::string AisyouSaved(const std::function<void()>& save)
{
    static std::string told;
    told.clear();
    TEV64aisyou1::ShowAisyouMessage = [](const std::string& text) { told += (told.empty() ? "" : "\n") + text; };
    save();
    return told;
}

/// The selection dialog's note of the files it could not write, for a choice made in the folder
/// of path (the program folder of the hand-over and history files).
std::string ChoiceNote(const std::string& path, const std::function<void(TEV64vmqxcommC1::TNotWritten*)>& choose)
{
    TEV64vmqxcommC1::CurrentDirP = FolderOf(path);
    TEV64vmqxcommA1::vmqxBaseSettei.ddu = 0.375;
    TEV64vmqxcommC1::TNotWritten notWritten;
    choose(&notWritten);
    return notWritten.Text();
}

/// A person line of the hand-over file, as the selection dialog writes it.
const char* const HandOverLine = "19800101 033000  139.767  035.681 \"\x93\x8c\x8b\x9e\",\"\x8e\x52\x93\x63\",\"\",0";

const std::vector<TUnitWriter> UnitWriters{
    {"ZiweiColours", "sibiiro.ivm",
     [](const std::string& path, int v) { return TEV64sibi1::ColourFileWrite(path, {v, 0xFFFFFF}); }},
    {"NineStarSettings", "TEV64Sangen.ivm",
     [](const std::string& path, int v) {
         TEV64sangen1::TSangenSettei s;
         s.ColorScheme = v;
         return TEV64sangen1::SangenSetteiWrite(path, s);
     }},
    {"SukuyoSettings", "TEV64Syuku.ivm",
     [](const std::string& path, int v) {
         TEV64syuku1::TSyukuSettei s;
         s.Method = v;
         return TEV64syuku1::SyukuSetteiWrite(path, s);
     }},
    {"PillarsColourSet", "Sichuc0.ivm",
     [](const std::string& path, int v) {
         TEV64sichu1::ColorSet.Back = v;
         return TEV64sichu1::ColorSetSave(FolderOf(path), 0);
     }},
    {"PillarsSetNames", "Sichucc.ivm",
     [](const std::string& path, int v) {
         TEV64sichu1::ColorSetNames[0] = v == 0 ? "設定１" : "春";
         return TEV64sichu1::ColorNameSave(FolderOf(path));
     }},
    {"TimeTableSettings", "TEV64TimeAspect.ivm",
     [](const std::string& path, int v) {
         TEV64timeasp1::TTimeAspSettei s;
         s.Ingress = v;
         return ToldFor(path, TEV64timeasp1::TimeAspSetteiWriteFile(path, s));
     }},
    {"TimeTablePlace", "NatPTemp.tmp",
     [](const std::string& path, int v) {
         TEV64timeasp1::TTransitPlace p;
         p.Dlon = 135 + v;
         return ToldFor(path, TEV64timeasp1::NatPTempWrite(path, p));
     }},
    {"SmallChartHandOver", "NatHTemp.tmp",
     [](const std::string& path, int v) {
         TEV64vmqxcommA1::NatalDataRecord r;
         r.Dlon = 135 + v;
         return ToldFor(path, TEV64horon001::NatHTempWrite(path, r));
     }},
    {"HoroscopeColourPreset", "color0.ivm",
     [](const std::string& path, int v) {
         TEV64nptKZ701settei::TColorPreset p;
         p.Cacolor[0][0] = v;
         return ToldFor(path, TEV64nptKZ701settei::WriteColor(path, p));
     }},
    {"BaseSettings", "VmqxTEV64.dat",
     [](const std::string& path, int v) {
         TEV64vmqxcommA1::UvmqxBaseSettei s;
         (void)TEV64vmqxcommA1::ReadBaseSettingsFile(fs::path(SUITE_DIR) / "VmqxTEV64.dat", s);
         s.NATALMEMR = v == 0 ? "0" : "1";
         return ToldFor(path, TEV64vmqxcommB1::SetteiWriteTo(FolderOf(path), s));
     }},
    {"SelectionGeometry", "NatSel.pos",
     [](const std::string& path, int v) {
         TEV64vmqxcommC1::TWindowGeometry g{10 + v, 10, 600, 400, 0, 0, 0};
         return TEV64vmqxcommC1::GeometryFileCloseText(path, g);
     }},
    {"BirthDataHistory", "NatHist.tmp",
     [](const std::string& path, int v) {
         TEV64vmqxcommC1::TNatalHistory h{};
         h[0] = v == 0 ? "nat/sample.dat" : "nat/other.dat";
         return TEV64vmqxcommC1::NatalHistoryWrite(path, h)
                    ? std::string()
                    : TEV64vmqxcommC1::NatalHistoryNotWrittenText(path, TEV64vmqxcommC1::TNatalHistoryKind::Files);
     }},
    {"CompatibilitySettingsSet", "aisyou01.ivm",
     [](const std::string& path, int v) {
         TEV64aisyou1::BaseSettei.SYSTEMDAT = FolderOf(path);
         TEV64aisyou1::AisyouSettings.WideOrb = 6 + v;
         return AisyouSaved([] { (void)TEV64aisyou1::AisyouSetteiWrite(1); });
     }},
    {"CompatibilitySetNames", "aisyouc.ivm",
     [](const std::string& path, int v) {
         TEV64aisyou1::BaseSettei.SYSTEMDAT = FolderOf(path);
         // (the names are written only into a file that is there: the installation's)
         if (v == 0 && !fs::exists(path)) WriteBytes(path, "");
         TEV64aisyou1::AisyouNames[0] = v == 0 ? "設定0" : "家族";
         return AisyouSaved([] { (void)TEV64aisyou1::AisyouNameWrite(); });
     }},
    // the person file the compatibility program writes from the person chosen
    {"CompatibilityPersonFile", "NatDTemp1.tmp",
     [](const std::string& path, int v) {
         // (the next save takes another person: one the file does not hold yet)
         std::string line = HandOverLine;
         if (v != 0) line.replace(0, 8, "19910202");
         return TEV64aisyou1::FileStepMessage(TEV64aisyou1::PersonFileWrite(FolderOf(path), "NatDTemp1.tmp", line + "\r\n"));
     }},
    // タブ情報保存 of the full horoscope
    {"HoroscopeTabSet", "tabs.hD",
     [](const std::string& path, int v) {
         namespace chart = TEV64nptKZ001chartnpt;
         chart::ChartTabCount = 1;
         chart::ChartTabNumber = 0;
         chart::ChartV[0].TabName = v == 0 ? "出生" : "経過";
         const int32_t result = chart::WriteTabSetFile(path);
         return result == chart::TabFileOk ? std::string() : chart::TabFileWriteFailedText("", path);
     }},
    // the history as the selection dialog puts a choice on top of it
    {"BirthDataHistoryPush", "NatCmen.tmp",
     [](const std::string& path, int v) {
         const auto kind = TEV64vmqxcommC1::TNatalHistoryKind::Files;
         return TEV64vmqxcommC1::NatalHistoryPush(path, kind, v == 0 ? "nat/sample.dat" : "nat/other.dat")
                    ? std::string()
                    : TEV64vmqxcommC1::NatalHistoryNotWrittenText(path, kind);
     }},
    // the selection dialog's choice: the persons handed over (and the person history beside)
    {"BirthDataHandOver", "NatDTemp.tmp",
     [](const std::string& path, int v) {
         return ChoiceNote(path, [v](TEV64vmqxcommC1::TNotWritten* note) {
             TEV64vmqxcommC1::maxnatnumber = 1;
             TEV64vmqxcommC1::BornData[0] = {19800101.0 + v, 123000, 139.767, 35.681, "東京", "山田", "", 0, false};
             (void)TEV64vmqxcommC1::NatalDataHandOver({0}, note);
         });
     },
     {"NatDmen.tmp"}},
    // ... and the file it was chosen from, with its line (and the file history beside)
    {"BirthDataLastChoice", "NatCTemp.tmp",
     [](const std::string& path, int v) {
         return ChoiceNote(path, [v, &path](TEV64vmqxcommC1::TNotWritten* note) {
             (void)TEV64vmqxcommC1::NatalDataFileChoisWrite(FolderOf(path) + "sample.dat", v, note);
         });
     },
     {"NatCmen.tmp"}},
    // 表示data出生data化 of the full horoscope: the chart's person appended to a birth-data file
    {"HoroscopeRecordAppended", "sample.dat",
     [](const std::string& path, int v) {
         TEV64vmqxcommA1::NatalDataRecord r{19800101.0 + v, 123000, 139.767, 35.681, "東京", "山田", "", 2, false};
         return TEV64nptKZ001chartnpt::AppendNatalRecord(path, r, 0.375);
     }},
    {"PrintedPdf", "chart.pdf", PrintedPdf},
    {"SymbolFontConfig", "50-vmqxeudc.conf",
     [](const std::string& path, int v) {
         return TEV64vmqxcommB1::SymbolFontConfigWrite(path, {v == 0 ? "ＭＳ ゴシック" : "Noto Sans CJK JP"});
     }},
    {"Menu", "TEV64vmqx.mnu",
     [](const std::string& path, int v) {
         TEV64vmqxvmq::TMenuSlots slots{};
         slots[0] = {v == 0 ? "ホロスコープ" : "相性", "TEV64horoKZ"};
         try {
             TEV64vmqxvmq::MenuWrite(path, slots);
         } catch (const rtl::EInOutError& e) {
             return std::string(e.what());
         }
         return std::string();
     }},
};

/// Runs save in a child without root's rights to write past the permissions; what it told.
std::string SavedByUser(const TSave& save, const std::string& path, int variant)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return "<no pipe>";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        std::string told = DropReadRights() ? save(path, variant) : std::string("<rights kept>");
        if (told.empty()) told = "<nothing told>";
        for (size_t done = 0; done < told.size();) {
            const ssize_t w = ::write(pipeFds[1], told.data() + done, told.size() - done);
            if (w <= 0) break;
            done += static_cast<size_t>(w);
        }
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string told;
    char buffer[4096];
    for (ssize_t r; (r = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) told.append(buffer, static_cast<size_t>(r));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status)) told += " <the writer crashed>";
    return told;
}

using TUnitCase = TWayCase<TUnitWriter>;

/// The rule's sentence for a file that a failed save left as it was.
constexpr const char* KeptText = "ファイルは前のまま残っています";

/// What is wrong with a message told for the save of the file at path in the way; empty when it
/// is right.
std::vector<std::string> MessageFaults(const std::string& told, const std::string& path, TWay way)
{
    std::vector<std::string> faults;
    if (told.find(path) == std::string::npos) faults.push_back("the message does not name " + path);
    if (told.find(CauseOf(way)) == std::string::npos) faults.push_back("the message does not say " + CauseOf(way));
    // (a message of the read at start names a folder in the way too: this one is of the save)
    if (told.find("書き込め") == std::string::npos) faults.push_back("the message is not of a save");
    // the rule's words: what to do, and that the file as it was is still there (a folder in its
    // place is no file of the writer's)
    const rtl::TUnwritable kind = KindOf(way);
    if (told.find(rtl::UnwritableAdvice(kind)) == std::string::npos)
        faults.push_back(std::string("the message does not say what to do: ") + rtl::UnwritableAdvice(kind));
    if (way != TWay::FolderInPlace && told.find(KeptText) == std::string::npos)
        faults.push_back(std::string("the message does not say ") + KeptText);
    if (way == TWay::NothingWritable && told.find(rtl::UnwritableCause(rtl::TUnwritable::ReadOnlyFile)) != std::string::npos)
        faults.push_back("the message blames the file, whose folder cannot be written either");
    return faults;
}

class UnitWriter : public testing::TestWithParam<TUnitCase> {};

TEST_P(UnitWriter, TellsTheFileItsCauseAndKeepsTheFile)
{
    const TUnitCase& c = GetParam();
    const fs::path folder = Cases / "unit" / (std::string(c.Item->Name) + "-" + NameOf(c.Way)) / "sys";
    if (fs::exists(folder)) fs::permissions(folder, fs::perms(0755));
    fs::remove_all(folder.parent_path());
    fs::create_directories(folder);
    const fs::path file = folder / c.Item->File;
    ASSERT_EQ(SavedByUser(c.Item->Save, file.string(), 0), "<nothing told>") << "the good save failed";
    ASSERT_TRUE(fs::exists(file));
    PutInTheWay(c.Way, file);
    const std::string before = WhatIsAt(file);
    const std::string told = SavedByUser(c.Item->Save, file.string(), 1);
    const std::string after = WhatIsAt(file);
    TakeTheWayAway(c.Way, file);
    for (const std::string& fault : MessageFaults(told, file.string(), c.Way)) ADD_FAILURE() << fault << "\n" << told;
    EXPECT_EQ(after, before) << "the file as it was is not kept";
    // nothing of the failed save is left beside it (a temporary file)
    const std::vector<std::string>& beside = c.Item->Beside;
    for (const auto& e : fs::directory_iterator(folder))
        if (std::find(beside.begin(), beside.end(), e.path().filename().string()) == beside.end()) {
            EXPECT_EQ(e.path().filename(), file.filename()) << "left beside the file: " << e.path();
        }
}

INSTANTIATE_TEST_SUITE_P(Writers, UnitWriter, testing::ValuesIn(WayCases(UnitWriters, UnitWays)), TWayCaseName());

// A save that changes nothing is no save: where the file already holds what would be written,
// nothing is written and nothing is told, though its folder or the file may not be written (a
// read-only installation, closed without a change).
class UnchangedSave : public testing::TestWithParam<TUnitCase> {};

TEST_P(UnchangedSave, TellsNothingAndKeepsTheFile)
{
    const TUnitCase& c = GetParam();
    const fs::path folder = Cases / "unchanged" / (std::string(c.Item->Name) + "-" + NameOf(c.Way)) / "sys";
    if (fs::exists(folder)) fs::permissions(folder, fs::perms(0755));
    fs::remove_all(folder.parent_path());
    fs::create_directories(folder);
    const fs::path file = folder / c.Item->File;
    ASSERT_EQ(SavedByUser(c.Item->Save, file.string(), 0), "<nothing told>") << "the good save failed";
    PutInTheWay(c.Way, file);
    const std::string before = WhatIsAt(file);
    const std::string told = SavedByUser(c.Item->Save, file.string(), 0);
    const std::string after = WhatIsAt(file);
    TakeTheWayAway(c.Way, file);
    EXPECT_EQ(told, "<nothing told>");
    EXPECT_EQ(after, before);
}

std::vector<TUnitCase> UnchangedCases()
{
    std::vector<TUnitCase> cases;
    for (const TUnitWriter& w : UnitWriters)
        // (a PDF carries the moment it was made; an append adds its record each time)
        if (std::string(w.Name) != "PrintedPdf" && std::string(w.Name) != "HoroscopeRecordAppended")
            for (TWay way : {TWay::FolderNotWritable, TWay::FileReadOnly, TWay::NothingWritable})
                cases.push_back({&w, way});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Writers, UnchangedSave, testing::ValuesIn(UnchangedCases()), TWayCaseName());

// The maintenance window's file commands in a birth-data folder the user may not write: a new
// file, a rename and a delete each tell the path and the cause, and the files stay as they were.
// (The new file had been told with an error number, the rename and the delete without a cause or
// not at all.)
TEST(MaintenanceFileCommands, TellTheFileAndTheCause)
{
    const fs::path base = Cases / "maintenance";
    const fs::path nat = base / "nat";
    if (fs::exists(nat)) fs::permissions(nat, fs::perms(0755));
    fs::remove_all(base);
    fs::create_directories(nat);
    fs::create_directories(base / "sys");
    WriteBytes(nat / "a.dat", "0\r\n");
    fs::permissions(nat, fs::perms(0555));
    const std::string dir = nat.string() + "/";
    const std::string sys = (base / "sys").string() + "/";
    struct TCase {
        const char* Name;
        std::string Path;  // the file the message must name
        TSave Run;
    };
    const TCase cases[] = {
        {"new file", dir + "new.dat",
         [&](const std::string&, int) {
             std::string message;
             try {
                 (void)TEV64vmqxcommC2::NatalDataNewFile(dir, "new.dat", message);
             } catch (const rtl::EInOutError& e) {
                 return std::string(e.what());
             }
             return message;
         }},
        {"rename", dir + "a.dat",
         [&](const std::string&, int) {
             std::string message;
             (void)TEV64vmqxcommC2::NatalDataRenameFile(dir, "a.dat", "b.dat", message);
             return message;
         }},
        {"delete", dir + "a.dat",
         [&](const std::string&, int) {
             TEV64vmqxcommA1::vmqxBaseSettei.SYSTEMDAT = sys;  // (its backup goes there)
             TEV64vmqxcommC2::NatalDataWriteMessage.clear();
             (void)TEV64vmqxcommC2::NatalDataDeleteFile(dir, "a.dat");
             return TEV64vmqxcommC2::NatalDataWriteMessage;
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string told = SavedByUser(c.Run, c.Path, 1);
        EXPECT_NE(told.find(c.Path), std::string::npos) << told;
        EXPECT_NE(told.find(rtl::UnwritableCause(rtl::TUnwritable::FolderNotWritable)), std::string::npos) << told;
        EXPECT_NE(told.find(rtl::UnwritableAdvice(rtl::TUnwritable::FolderNotWritable)), std::string::npos) << told;
        EXPECT_EQ(told.find("エラー"), std::string::npos) << "no error number: " << told;
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(nat)) names.push_back(e.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"a.dat"});
    }
    fs::permissions(nat, fs::perms(0755));
}

// A delete in an installation whose system folder the user may not write: the copy for 中止 needs
// a folder of its own under the system folder, which cannot be made. The message names the system
// folder and that it may not be written in, not the copy's path as a missing folder (with the
// advice to check the folder's name); the birth-data file stays.
TEST(MaintenanceFileCommands, ABackupFolderThatCannotBeMadeNamesTheFolderInTheWay)
{
    const fs::path base = Cases / "maintenance-backup";
    const fs::path sys = base / "sysTEV64";
    if (fs::exists(sys)) fs::permissions(sys, fs::perms(0755));
    fs::remove_all(base);
    fs::create_directories(base / "nat");
    fs::create_directories(sys);
    WriteBytes(base / "nat" / "a.dat", "0\r\n");
    fs::permissions(sys, fs::perms(0555));
    const std::string dir = (base / "nat").string() + "/";
    const std::string told = SavedByUser(
        [&](const std::string&, int) {
            TEV64vmqxcommA1::vmqxBaseSettei.SYSTEMDAT = sys.string() + "/";
            TEV64vmqxcommC2::NatalDataTempPrepare(TEV64vmqxcommA1::vmqxBaseSettei.SYSTEMDAT);
            try {
                (void)TEV64vmqxcommC2::NatalDataDeleteFile(dir, "a.dat");
            } catch (const rtl::EInOutError& e) {
                return std::string(e.what());
            }
            return TEV64vmqxcommC2::NatalDataWriteMessage;
        },
        dir + "a.dat", 1);
    fs::permissions(sys, fs::perms(0755));
    EXPECT_NE(told.find(sys.string() + "/\n"), std::string::npos) << told;
    EXPECT_NE(told.find(rtl::UnwritableCause(rtl::TUnwritable::FolderNotWritable)), std::string::npos) << told;
    EXPECT_NE(told.find(rtl::UnwritableAdvice(rtl::TUnwritable::FolderNotWritable)), std::string::npos) << told;
    EXPECT_EQ(told.find(rtl::UnwritableCause(rtl::TUnwritable::NoFolder)), std::string::npos) << told;
    EXPECT_EQ(told.find(rtl::UnwritableAdvice(rtl::TUnwritable::NoFolder)), std::string::npos) << told;
    EXPECT_TRUE(fs::exists(base / "nat" / "a.dat"));
}

// ---- the windows that tell it -------------------------------------------------------------------

struct TWindowWriter {
    const char* Name;
    const char* Program;
    const char* File;  // from the program folder
    std::string Steps;
    /// The file as a good save of the program leaves it (the unit writer's), read at start.
    TSave Good;
    /// The report's entry of a modal form the steps open more than once (no message told).
    const char* Reopened = nullptr;
    /// The file a save dialog of the steps is answered with (from the program folder).
    const char* Answer = nullptr;
};

/// The writer of the unit table of that name.
TSave UnitSave(const char* name)
{
    for (const TUnitWriter& w : UnitWriters)
        if (std::string(w.Name) == name) return w.Save;
    return nullptr;
}

/// A file whose values the program takes as they are, written in another layout than its writer's
/// (the numbers without their padding): a save of the same values changes its bytes, so the save
/// is no save of what the file holds already (which writes nothing).
TSave Unpadded(const char* bytes)
{
    return [bytes](const std::string& path, int) {
        WriteBytes(path, bytes);
        return std::string();
    };
}

const std::vector<TWindowWriter> WindowWriters{
    {"ZiweiSettingsKept", "TEV64sibi", "sysTEV64/sibiiro.ivm", "click:設定記憶", Unpadded("0\r\n16777215\r\n")},
    {"NineStarWhiteBackground", "TEV64sangen", "sysTEV64/TEV64Sangen.ivm", "click:白背景", UnitSave("NineStarSettings")},
    {"SukuyoEqualDivision", "TEV64syuku", "sysTEV64/TEV64Syuku.ivm", "click:等分", UnitSave("SukuyoSettings")},
    {"PillarsColourSetStored", "TEV64sichu", "sysTEV64/Sichuc0.ivm", "click:色設定/設定１;modal:登録",
     Unpadded("128 8388736 32768 16711680 15794175 8388608")},
    // written at every close of the birth-data selection dialog: told at the first close only
    {"SelectionGeometryAtEveryClose", "TEV64vmqx", "sysTEV64/TEV64nataldataopperation1.ivm",
     "click:Button40;click:Button40", UnitSave("SelectionGeometry"), "modal: 出生データ選択　Ver 14.01"},
    // 表示data出生data化 of the full horoscope into a birth-data file (it had said "入出力エラー 2")
    {"HoroscopeRecordAppended", "TEV64horoKZ", "nat/added.dat", "click:N605", UnitSave("HoroscopeRecordAppended"), nullptr,
     "nat/added.dat"},
    // the birth-data selection of the menu: a person chosen, in an installation whose folder
    // cannot be written all four files of the choice fail, and one message tells them (it had
    // said the cause and what to do once for each file)
    {"SelectionChoice", "TEV64vmqx", "NatDTemp.tmp", "click:Button40;modal:ListBox1=1;modal:ListBox2=0;modal:決定",
     UnitSave("BirthDataHandOver")},
    // (a table of an earlier search: no program reads it at start)
    {"TimeTableFile", "TEV64timeasp", "out/timeasp.asp", "click:ﾌｧｲﾙ出力:=1;click:計算開始",
     [](const std::string& path, int) {
         WriteBytes(path, "20000101 old table\r\n");
         return std::string();
     }},
};

using TWindowCase = TWayCase<TWindowWriter>;

class WindowWriter : public testing::TestWithParam<TWindowCase> {};

TEST_P(WindowWriter, TellsTheFileItsCauseOnceAndKeepsTheFile)
{
    const TWindowCase& c = GetParam();
    const fs::path base = Cases / "window" / (std::string(c.Item->Name) + "-" + NameOf(c.Way));
    const fs::path inst = base / "inst";
    const fs::path file = inst / c.Item->File;
    if (fs::exists(file.parent_path())) fs::permissions(file.parent_path(), fs::perms(0755));
    fs::remove_all(base);
    MakeInstallation(inst);
    fs::remove(file);
    ASSERT_EQ(c.Item->Good(file.string(), 0), "") << "the good save failed";
    PutInTheWay(c.Way, file);
    const std::string before = WhatIsAt(file);
    TJob job;
    job.Folder = inst;
    job.Program = c.Item->Program;
    job.Out = base / "out";
    job.Steps.Commands = c.Item->Steps;
    if (c.Item->Answer != nullptr) job.Steps.Answer = c.Item->Answer;
    RunJobs({&job}, TRunMode{true, true});
    const std::string after = WhatIsAt(file);
    TakeTheWayAway(c.Way, file);
    ASSERT_TRUE(job.Result.Reported) << "no report: the program hung or crashed";
    std::string all;
    bool told = false;
    std::multiset<std::string> seen;
    for (const std::string& m : job.Result.Messages) {
        all += "\n  " + m;
        told = told || MessageFaults(m, file.string(), c.Way).empty();
        seen.insert(m);
        // one message says a cause and what to do about it once, however many files it names
        const std::string advice = rtl::UnwritableAdvice(KindOf(c.Way));
        if (const size_t first = m.find(advice); first != std::string::npos) {
            EXPECT_EQ(m.find(advice, first + 1), std::string::npos) << "what to do is said more than once:\n" << m;
        }
    }
    EXPECT_TRUE(told) << "no message names " << file.string() << " and " << CauseOf(c.Way) << ":" << all;
    for (const std::string& m : seen)
        if (c.Item->Reopened == nullptr || m != c.Item->Reopened) {
            EXPECT_EQ(seen.count(m), 1u) << "told more than once: " << m;
        }
    EXPECT_EQ(after, before) << "the file as it was is not kept";
    if (!HasFailure() && !std::getenv("WRITER_KEEP_CASES")) fs::remove_all(base);
}

INSTANTIATE_TEST_SUITE_P(Programs, WindowWriter, testing::ValuesIn(WayCases(WindowWriters, Ways)), TWayCaseName());

// ---- the choice reaches the program that asked for it ---------------------------------------------

// A person chosen in the selection dialog is the person charted by the program that opened it,
// also where the dialog could not write the hand-over file NatDTemp.tmp (a folder the user may not
// write, the file read-only, a folder in its place): the dialog says that the other programs do
// not get the person, and the program takes the choice itself. The programs had read the file
// back: a stale person (佐藤花子 of an earlier choice), the present moment where there was no file,
// or, in the compatibility program, a refusal.
struct TChooser {
    const char* Name;
    const char* Program;
    const char* Command;  // the command that opens the selection dialog
    /// The window shows the chosen person alone after the choice (no other person of the stale file).
    bool OnePerson;
};

// (the programs whose window names the person; the East Asian ones took the dialog's record all
// along and stand beside the smaller horoscope as the behaviour wanted)
const TChooser Choosers[] = {
    {"Horoscope", "TEV64horoKZ", "N202", true},
    {"HoroscopeSecondPerson", "TEV64horoKZ", "N252", false},
    {"SmallHoroscope", "TEV64horo", "出生データ読込", true},
    {"TimeTable", "TEV64timeasp", "出生変更", true},
    {"Compatibility", "TEV64aisyou", "出生Ａ変更", false},
    {"FourPillars", "TEV64sichu", "出生変更", true},
    {"Sukuyo", "TEV64syuku", "出生変更", true},
    {"Ziwei", "TEV64sibi", "出　生", true},
};

const TWay HandOverWays[] = {TWay::FolderNotWritable, TWay::FileReadOnly, TWay::FolderInPlace};

using TChooserCase = TWayCase<TChooser>;

/// A person of an earlier choice, 佐藤花子 of the sample persons, as the dialog writes her.
const std::string StaleHandOver =
    rtl::ToAnsi("19920714 214500  135.500  034.700 \"大阪府大阪市北区\",\"前回の人\",\"\",1\r\n");

class ChosenPerson : public testing::TestWithParam<TChooserCase> {};

TEST_P(ChosenPerson, IsThePersonChartedWhereTheHandOverFileCannotBeWritten)
{
    const TChooserCase& c = GetParam();
    const fs::path base = Cases / "chosen" / (std::string(c.Item->Name) + "-" + NameOf(c.Way));
    const fs::path inst = base / "inst";
    const fs::path file = inst / "NatDTemp.tmp";
    if (fs::exists(inst)) fs::permissions(inst, fs::perms(0755));
    if (fs::exists(file)) fs::permissions(file, fs::perms(0644));
    fs::remove_all(base);
    MakeInstallation(inst);
    // the dialog opens on the sample persons; 山田太郎 is the first of them
    WriteBytes(inst / "NatCTemp.tmp", "nat\r\nsample.dat\r\n0\r\n");
    WriteBytes(file, StaleHandOver);
    PutInTheWay(c.Way, file);
    const std::string before = WhatIsAt(file);
    TJob job;
    job.Folder = inst;
    job.Program = c.Item->Program;
    job.Out = base / "out";
    // (the texts compared are those after OK: the dialog's list shows the sample persons too)
    job.Steps.Commands = std::string("click:") + c.Item->Command + ";modal:ListBox2=0;modal:mark;modal:決定";
    RunJobs({&job}, TRunMode{true, true});
    const std::string after = WhatIsAt(file);
    TakeTheWayAway(c.Way, file);
    ASSERT_TRUE(job.Result.Reported) << "no report: the program hung or crashed";
    std::string all;
    bool told = false;
    for (const std::string& m : job.Result.Messages) {
        all += "\n  " + m;
        told = told || (m.find("NatDTemp.tmp") != std::string::npos && m.find("ほかのプログラムには渡りません") != std::string::npos);
    }
    EXPECT_TRUE(told) << "the dialog does not say that the other programs do not get the person:" << all;
    bool chosen = false, stale = false;
    for (const std::string& t : job.Result.MarkedTexts) {
        chosen = chosen || t.find("山田太郎") != std::string::npos;
        stale = stale || t.find("前回の人") != std::string::npos;
    }
    EXPECT_TRUE(chosen) << "the chosen person 山田太郎 is not shown after the choice:" << all;
    if (c.Item->OnePerson) {
        EXPECT_FALSE(stale) << "the person of the stale hand-over file is shown";
    }
    for (const std::string& m : job.Result.MarkedMessages) {
        EXPECT_EQ(m.find("読めませんでした"), std::string::npos) << "the choice is refused: " << m;
    }
    EXPECT_EQ(after, before) << "the hand-over file as it was is not kept";
    if (!HasFailure() && !std::getenv("WRITER_KEEP_CASES")) fs::remove_all(base);
}

INSTANTIATE_TEST_SUITE_P(Programs, ChosenPerson, testing::ValuesIn(WayCases(Choosers, HandOverWays)), TWayCaseName());

// Every program started and closed in an installation the user may not write, as it was installed
// (the settings files that the programs write at close are not there yet) and again: nothing was
// changed, so nothing is written and nothing of a save is told. (The smaller horoscope told its
// settings and its place twice, the time table its settings, at every close.)
TEST(ReadOnlyInstallation, ClosedWithoutAChangeTellsNoSave)
{
    const fs::path base = Cases / "read-only";
    const auto setWritable = [&](bool writable) {
        if (!fs::exists(base)) return;
        for (const auto& e : fs::recursive_directory_iterator(base))
            if (e.is_directory() && !e.is_symlink())
                fs::permissions(e.path(), writable ? fs::perms(0755) : fs::perms(0555));
    };
    setWritable(true);
    fs::remove_all(base);
    std::vector<TJob> first(AllPrograms.size());
    std::vector<TJob> second(AllPrograms.size());
    std::vector<TJob*> jobs;
    for (size_t i = 0; i < AllPrograms.size(); ++i) {
        const fs::path inst = base / AllPrograms[i] / "inst";
        MakeInstallation(inst);
        first[i].Folder = inst;
        first[i].Program = AllPrograms[i];
        first[i].Out = base / AllPrograms[i] / "out1";
        first[i].Steps.Commands = "close";
        jobs.push_back(&first[i]);
    }
    for (size_t i = 0; i < AllPrograms.size(); ++i) {
        const fs::path inst = base / AllPrograms[i] / "inst";
        for (const auto& e : fs::recursive_directory_iterator(inst))
            if (e.is_directory() && !e.is_symlink()) fs::permissions(e.path(), fs::perms(0555));
        fs::permissions(inst, fs::perms(0555));
    }
    RunJobs(jobs, TRunMode{false, true});
    jobs.clear();
    for (size_t i = 0; i < AllPrograms.size(); ++i) {
        second[i] = first[i];
        second[i].Out = base / AllPrograms[i] / "out2";
        second[i].Result = {};
        jobs.push_back(&second[i]);
    }
    RunJobs(jobs, TRunMode{false, true});
    setWritable(true);
    for (const std::vector<TJob>* run : {&first, &second})
        for (const TJob& job : *run) {
            SCOPED_TRACE(job.Program + std::string(run == &first ? " (as installed)" : " (again)"));
            ASSERT_TRUE(job.Result.Reported) << "no report: the program hung or crashed";
            EXPECT_EQ(job.Result.End, "closed");
            for (const std::string& m : job.Result.Messages)
                EXPECT_EQ(m.find("書き込め"), std::string::npos) << m;
        }
    if (!HasFailure()) fs::remove_all(base);
}

}  // namespace
