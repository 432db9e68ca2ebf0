// After a refusal every window shows the last good state: a chart that cannot be computed (a
// moment outside the ephemeris file, a damaged block of it, a refused person, a write that
// failed, a first start whose basic settings were cancelled) is told in a message, and the main
// window and everything derived from the chart -- tool windows, the explanation, the printed
// page, a saved or handed-over file -- stay what they were before it (at start: what the
// installation's own values give).
//
// Each row is a program and a refusal; each of its follow-ups (the window alone, a tool window,
// 印刷, ...) is two runs of the probe (probe.cpp) in installations of their own: run A starts the
// program (the good state), marks, and runs the follow-up; run B starts it, meets the refusal,
// marks, and runs the same follow-up. B passes when it told the refusal (a new message or window
// text holding one of the row's words) and everything from the mark on equals A's: the main
// window's picture, the other open windows' pictures, the modal forms' pictures, the messages,
// the texts written into windows, the printed pages (the PDF files a print without printer
// writes, rendered page by page) and the row's files; and, for a refusal after start, the main
// window behind each message equals A's window, since the last good state is what the person
// sees while reading why the command was refused. Pictures and reports of failing runs are
// kept in build/tests/refusal_failures/<row>/.
#include <gtest/gtest.h>

#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <set>
#include <sstream>

#include "tests/damage/probe_runs.h"

namespace {

using namespace probe_runs;

const fs::path Cases = CASES_DIR;
const fs::path Failures = FAILURES_DIR;

// ---- what the runs do -----------------------------------------------------------------------------

/// A follow-up: the steps run after the mark, and what it gives besides the windows.
struct TFollow {
    const char* Name;
    std::string Steps;   // probe steps after "mark"; empty: the windows as they are
    std::string Answer;  // the file the first open or save dialog is answered with
    bool Print = false;  // print dialogs answered with OK
};

/// A file of the installation whose bytes after the run are compared (path from the program
/// folder); a missing file compares as missing.
using TFiles = std::vector<std::string>;

struct TRow {
    const char* Name;
    const char* Program;
    /// The steps of the refusal in run B, before the mark (empty: the refusal is at start).
    std::string Refuse;
    /// Changes B's installation (a damaged block, emptied base settings, a hand-over file).
    std::function<void(const fs::path& installation)> Damage;
    /// B told the refusal: a new message or window text holds one of these.
    std::vector<std::string> Told;
    std::vector<TFollow> Follows;
    TFiles Files;
    /// The refusal comes in the follow-up itself (a write that fails): its message, which comes
    /// after the mark, is no difference.
    bool RefusedByFollow = false;
    /// A refusal at start of a person that cannot be shown: there is no good state yet, so B also
    /// passes when nothing of it names a stem or a branch (no pillar, no reading) instead of
    /// showing the state of a start without the person.
    bool NoGoodStateYet = false;
    /// Steps run in both runs before the refusal (the state the refusal must keep: another tab).
    std::string Before{};
    /// Runs without root's right to read any file (a file of mode 000 is refused as a user's
    /// program meets it).
    bool WithoutReadRights = false;
    /// For NoGoodStateYet: what the window and each follow-up say instead of the chart (one of
    /// these in the texts written, from the mark on where the follow-up draws again); empty: no
    /// stem or branch is named (NoPillars).
    std::vector<std::string> SaysNone{};
};

/// The row with its refusal in its follow-up (TRow::RefusedByFollow).
TRow RefusedByFollow(TRow row)
{
    row.RefusedByFollow = true;
    return row;
}

/// The row whose refusal leaves no good state (TRow::NoGoodStateYet).
TRow NoGoodStateYet(TRow row)
{
    row.NoGoodStateYet = true;
    return row;
}

/// The row with steps run in both runs before the refusal (TRow::Before).
TRow WithBefore(TRow row, std::string before)
{
    row.Before = std::move(before);
    return row;
}

/// The row run without root's right to read any file (TRow::WithoutReadRights).
TRow WithoutReadRights(TRow row)
{
    row.WithoutReadRights = true;
    return row;
}

/// The row whose refusal at start leaves no good state, the window saying so (TRow::SaysNone).
TRow SaysNone(TRow row, std::vector<std::string> words)
{
    row.NoGoodStateYet = true;
    row.SaysNone = std::move(words);
    return row;
}

void PrintTo(const TRow& row, std::ostream* os) { *os << row.Name; }

/// The selection dialog's last choice (NatCTemp.tmp): the file sample.dat of the birth-data
/// folder, its first record; every installation of the table has it, so that the dialog opens on
/// the sample persons.
const std::string LastChoice = "nat\r\nsample.dat\r\n0\r\n";

/// The records of nat/sample.dat as the selection dialog lists them (in the file's order).
constexpr int TokyoPerson = 0;     // 1980-01-01 03:30 UT
constexpr int KyotoPerson = 4;     // 伊藤一郎, 1600-10-21 08:00 JST: before the file's first day
constexpr int AncientPerson = 5;   // 架空の古人, born -660

std::string DateTyped(const char* command, const char* date, const char* time)
{
    return std::string("click:") + command + ";modal:Edit1:=" + date + ";modal:Edit2:=" + time + ";modal:決定";
}

std::string PersonChosen(const char* command, int record)
{
    return std::string("click:") + command + ";modal:ListBox2=" + std::to_string(record) + ";modal:決定";
}

// ---- damaged installations ------------------------------------------------------------------------

/// The ephemeris file with `bytes` bytes from `byte` written from `from` bytes before the start
/// of the block that holds the day (blocks of 1024 bytes of 10 days, see core/ephemeris.h); made
/// once per damage beside the cases, and linked into the installations that use it.
fs::path DamagedEphemeris(const std::string& name, int64_t y, int64_t m, int64_t d, size_t bytes, size_t before,
                          const std::function<char(size_t)>& byte)
{
    const fs::path file = Cases / ("ephemeris-" + name + ".dat");
    if (fs::exists(file)) return file;
    TBytes eph = ReadBytes(fs::path(SUITE_DIR) / "eph/TEV64eph.dat");
    int32_t firstDay = 0;
    std::memcpy(&firstDay, eph.data() + 255 * 4, 4);
    const size_t block = static_cast<size_t>((ModifiedJulianDay(y, m, d) - firstDay) / 10);
    const size_t from = block * 1024 - before;
    for (size_t i = from; i < from + bytes && i < eph.size(); ++i) eph[i] = byte(i);
    fs::create_directories(Cases);
    // (another test of the table may be making the same file at the same time)
    const fs::path part = file.string() + "." + std::to_string(::getpid()) + ".part";
    WriteBytes(part, eph);
    fs::rename(part, file);
    return file;
}

void LinkEphemeris(const fs::path& installation, const fs::path& damaged)
{
    fs::remove(installation / "eph/TEV64eph.dat");
    fs::create_symlink(damaged, installation / "eph/TEV64eph.dat");
}

/// 4096 zero bytes (four blocks) around the block of 2100-02-18, the middle of the file.
std::function<void(const fs::path&)> ZeroRunAt2100()
{
    return [](const fs::path& inst) {
        LinkEphemeris(inst, DamagedEphemeris("zero-2100", 2100, 2, 18, 4096, 2048, [](size_t) { return '\0'; }));
    };
}

/// 64 random bytes at the start of the block of 2100-01-01 (the Sun's samples).
std::function<void(const fs::path&)> RandomBytesAt2100()
{
    return [](const fs::path& inst) {
        std::mt19937 gen(20261216);
        LinkEphemeris(inst, DamagedEphemeris("random-2100", 2100, 1, 1, 64, 0,
                                             [&gen](size_t) { return static_cast<char>(gen() & 0xFF); }));
    };
}

/// The block of 1980-01-01 (the Tokyo person's birth) zeroed.
std::function<void(const fs::path&)> ZeroBlockAt1980()
{
    return [](const fs::path& inst) {
        LinkEphemeris(inst, DamagedEphemeris("zero-1980", 1980, 1, 1, 1024, 0, [](size_t) { return '\0'; }));
    };
}

/// Two changes of an installation, one after the other.
std::function<void(const fs::path&)> Both(std::function<void(const fs::path&)> first,
                                          std::function<void(const fs::path&)> second)
{
    return [first, second](const fs::path& inst) {
        first(inst);
        second(inst);
    };
}

/// The hand-over file of the sample person whose record line begins with `date` (as the selection
/// dialog writes it), born on `asDate` instead.
std::function<void(const fs::path&)> HandedOver(std::string date, std::string asDate)
{
    return [date, asDate](const fs::path& inst) {
        std::istringstream in(ReadBytes(inst / "nat/sample.dat"));
        for (std::string line; std::getline(in, line);)
            if (line.rfind(date + " ", 0) == 0) WriteBytes(inst / "NatDTemp.tmp", asDate + line.substr(date.size()) + "\n");
    };
}

std::function<void(const fs::path&)> Written(const char* file, std::string bytes)
{
    return [file, bytes](const fs::path& inst) { WriteBytes(inst / file, bytes); };
}

std::function<void(const fs::path&)> Removed(const char* file)
{
    return [file](const fs::path& inst) { fs::remove(inst / file); };
}

/// The base settings with a blank after the value of key (as a hand edit leaves it).
std::function<void(const fs::path&)> BlankAfterSetting(const char* key)
{
    return [key](const fs::path& inst) {
        std::string bytes = ReadBytes(inst / "VmqxTEV64.dat");
        const size_t at = bytes.find(key);
        if (at != std::string::npos) bytes.insert(bytes.find("\r\n", at), " ");
        WriteBytes(inst / "VmqxTEV64.dat", bytes);
    };
}

/// A folder where the program writes its file: the write fails.
std::function<void(const fs::path&)> FolderInPlaceOf(const char* file)
{
    return [file](const fs::path& inst) {
        fs::remove(inst / file);
        fs::create_directories(inst / file);
    };
}

// ---- the table ------------------------------------------------------------------------------------

const std::vector<std::string> Range{"範囲外"};
const std::vector<std::string> Ephemeris{"eph/TEV64eph.dat"};
/// (the file by its name, or the message that the settings are still to be made: a missing file
/// has no path to name; the dialog's own title "基本設定" alone is no message)
const std::vector<std::string> BaseSettings{"VmqxTEV64.dat", "基本設定の必要があります"};

const std::vector<TFollow> HoroscopeFollows{
    {"window", "", "", false},
    {"印刷", "click:N601", "", true},
    {"天体配列", "click:N501", "", false},
    {"出生サビアン表", "click:N209", "", false},
    {"タブ情報保存", "click:N002", "out/tabs.hD", false},
};
/// the saved tab set and the Sabian table's text file
const TFiles HoroscopeFiles{"out/tabs.hD", "out/Hsab0000.txt"};

const std::vector<TFollow> SmallFollows{
    {"window", "", "", false},
    {"印刷", "click:印刷", "", true},
    {"天体配列", "click:天体配列", "", false},
};
/// the chart's place and moment, handed to the next start when the window closes
const TFiles SmallFiles{"NatHTemp.tmp"};

const std::vector<TFollow> PillarFollows{
    {"window", "", "", false},
    {"説明", "click:説明", "", false},
    {"印刷", "click:印刷", "", true},
};

const std::vector<TFollow> CompatibilityFollows{
    {"相性座相", "", "", false},
    {"相性上昇点", "click:相性上昇点", "", false},
    {"相性ハーフサム", "click:相性ハーフサム", "", false},
    {"座興相性", "click:座興相性", "", false},
    {"印刷", "click:印 刷", "", true},
};
/// the persons' files, which the next start reads
const TFiles CompatibilityFiles{"NatDTemp1.tmp", "NatDTemp2.tmp"};

const std::vector<TFollow> NineStarFollows{
    {"window", "", "", false},
    {"印刷", "click:印刷", "", true},
};

const std::vector<TFollow> SukuyoFollows{
    {"window", "", "", false},
    {"画面切替", "click:画面切替", "", false},
    {"印刷", "click:印刷", "", true},
};

const std::vector<TFollow> ZiweiFollows{
    {"window", "", "", false},
    {"流月＋", "click:流月＋", "", false},
    {"印刷", "click:印刷", "", true},
};

/// The hand-over file of the Kyoto person (1600-10-20 23:00 UT), as the selection dialog writes
/// it: the person's record line of the sample birth data.
std::function<void(const fs::path&)> KyotoHandedOver()
{
    return [](const fs::path& inst) {
        std::istringstream in(ReadBytes(inst / "nat/sample.dat"));
        for (std::string line; std::getline(in, line);)
            if (line.rfind("16001020 ", 0) == 0) WriteBytes(inst / "NatDTemp.tmp", line + "\n");
    };
}

/// The full horoscope's follow-ups after a tab set was asked for: the open and save dialogs are
/// answered with that tab set in both runs (A opens none).
std::vector<TFollow> TabSetFollows(const char* answer)
{
    return {{"window", "", answer, false}, {"印刷", "click:N601", answer, true}, {"天体配列", "click:N501", answer, false}};
}

/// A second tab, at another moment, shown: the tab a refused tab set must leave shown.
const std::string SecondTabShown = "click:N020;" + DateTyped("N204", "20000101", "120000");

/// A tab set as the full horoscope saves it: one tab of a person born 1980-01-01 12:30 at +09:00
/// in Tokyo, no second person, the transit at the table's present moment, the options at 0.
const std::string TabSetText =
    "+0.3750000\r\n1\r\nA\r\n0\r\n0\r\n"
    "19800101\r\n123000\r\n139.767\r\n35.681\r\nA\r\nTokyo\r\n\r\n0\r\n"
    "0\r\n0\r\n0\r\n0\r\n\r\n\r\n\r\n0\r\n"
    "20261215\r\n222100\r\n139.767\r\n35.681\r\n\r\n\r\n\r\n0\r\n"
    "0\r\n0\r\n0\r\n24\r\n1\r\n0\r\n0\r\n"
    "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";

/// TabSetText with the person's date line written as `date`.
std::string TabSet(const std::string& date)
{
    std::string tabs = TabSetText;
    tabs.replace(tabs.find("\n19800101\r") + 1, 8, date);
    return tabs;
}

const std::vector<TRow> Rows{
    // the full horoscope: 出生円 → 日付時刻入力, 出生data読込
    {"HoroscopeOutsideRange", "TEV64horoKZ", DateTyped("N204", "17000101", "120000"), nullptr, Range, HoroscopeFollows,
     HoroscopeFiles},
    {"HoroscopeZeroRun", "TEV64horoKZ", DateTyped("N204", "21000218", "090000"), ZeroRunAt2100(), Ephemeris,
     HoroscopeFollows, HoroscopeFiles},
    {"HoroscopeRandomBytes", "TEV64horoKZ", DateTyped("N204", "21000101", "120000"), RandomBytesAt2100(), Ephemeris,
     HoroscopeFollows, HoroscopeFiles},
    {"HoroscopeRefusedPerson", "TEV64horoKZ", PersonChosen("N202", KyotoPerson), nullptr, Range, HoroscopeFollows,
     HoroscopeFiles},
    // the smaller horoscope, the same cases
    {"SmallOutsideRange", "TEV64horo", DateTyped("日付時刻入力", "17000101", "120000"), nullptr, Range, SmallFollows,
     SmallFiles},
    {"SmallZeroRun", "TEV64horo", DateTyped("日付時刻入力", "21000218", "090000"), ZeroRunAt2100(), Ephemeris,
     SmallFollows, SmallFiles},
    {"SmallRandomBytes", "TEV64horo", DateTyped("日付時刻入力", "21000101", "120000"), RandomBytesAt2100(), Ephemeris,
     SmallFollows, SmallFiles},
    {"SmallRefusedPerson", "TEV64horo", PersonChosen("出生データ読込", KyotoPerson), nullptr, Range, SmallFollows,
     SmallFiles},
    // Four Pillars: 出生変更 to a person outside the file, or one whose birth's block is damaged
    {"PillarsRefusedPerson", "TEV64sichu", PersonChosen("出生変更", KyotoPerson), nullptr, Range, PillarFollows, {}},
    {"PillarsDamagedBlock", "TEV64sichu", PersonChosen("出生変更", TokyoPerson), ZeroBlockAt1980(), Ephemeris,
     PillarFollows, {}},
    // ... or handed over at start: no good state yet, so the start is compared with one without a
    // hand-over (the present moment), or must show no pillars at all (see NoPillars)
    NoGoodStateYet({"PillarsHandedOverAtStart", "TEV64sichu", "", KyotoHandedOver(), Range, PillarFollows, {}}),
    // compatibility: 出生Ａ変更 to a person born -660
    {"CompatibilityRefusedPerson", "TEV64aisyou", PersonChosen("出生Ａ変更", AncientPerson), nullptr, Range,
     CompatibilityFollows, CompatibilityFiles},
    // Nine Star, Sukuyō, Zi Wei: the person changed to one born -660
    {"NineStarRefusedPerson", "TEV64sangen", PersonChosen("出生変更", AncientPerson), nullptr, Range, NineStarFollows,
     {}},
    {"SukuyoRefusedPerson", "TEV64syuku", PersonChosen("出生変更", AncientPerson), nullptr, Range, SukuyoFollows, {}},
    {"ZiweiRefusedPerson", "TEV64sibi", PersonChosen("出　生", AncientPerson), nullptr, Range, ZiweiFollows, {}},
    // the aspect time table: 計算開始 with ﾌｧｲﾙ出力 into a file that cannot be written
    RefusedByFollow({"TimeTableWriteFailed", "TEV64timeasp", "", FolderInPlaceOf("out/timeasp.asp"), {"timeasp.asp"},
                     {{"result window", "click:ﾌｧｲﾙ出力:=1;click:計算開始", "", false}}, {}}),
    // a first start without base settings, the basic settings dialog cancelled: the
    // installation's chart
    {"HoroscopeBaseSettingsEmptied", "TEV64horoKZ", "", Written("VmqxTEV64.dat", ""), BaseSettings,
     {{"window", "", "", false}, {"印刷", "click:N601", "", true}}, {}},
    {"HoroscopeBaseSettingsMissing", "TEV64horoKZ", "", Removed("VmqxTEV64.dat"), BaseSettings,
     {{"window", "", "", false}}, {}},
    {"SmallBaseSettingsEmptied", "TEV64horo", "", Written("VmqxTEV64.dat", ""), BaseSettings,
     {{"window", "", "", false}, {"印刷", "click:印刷", "", true}}, {}},
    {"SmallBaseSettingsMissing", "TEV64horo", "", Removed("VmqxTEV64.dat"), BaseSettings, {{"window", "", "", false}},
     {}},
    {"CompatibilityBaseSettingsEmptied", "TEV64aisyou", "", Written("VmqxTEV64.dat", ""), BaseSettings,
     {{"相性座相", "", "", false}, {"相性上昇点", "click:相性上昇点", "", false}}, {}},
    {"CompatibilityBaseSettingsMissing", "TEV64aisyou", "", Removed("VmqxTEV64.dat"), BaseSettings,
     {{"相性座相", "", "", false}}, {}},
    // a blank after the system folder in the base settings ("SYS=sysTEV64/ "): the settings are
    // named and the installation's folder stands in (Zi Wei had said its table was missing and
    // advised installing again, Four Pillars had blamed its own table)
    {"ZiweiBaseSettingsBlankAfterSystem", "TEV64sibi", "", BlankAfterSetting("SYS="), BaseSettings, ZiweiFollows, {}},
    {"PillarsBaseSettingsBlankAfterSystem", "TEV64sichu", "", BlankAfterSetting("SYS="), BaseSettings, PillarFollows,
     {}},
    // Nine Star: a reading moment typed whose block is damaged (the boards had been replaced by
    // the damage's text without a message, and printed so)
    {"NineStarDateInDamagedBlock", "TEV64sangen", DateTyped("日時入力", "19800101", "123000"), ZeroBlockAt1980(),
     Ephemeris, NineStarFollows, {}},
    // ... a person refused for a damaged block: the message says the person before is kept
    {"NineStarDamagedBlockPerson", "TEV64sangen", PersonChosen("出生変更", TokyoPerson), ZeroBlockAt1980(),
     {"eph/TEV64eph.dat\t本命星は前の人物のままにします"}, NineStarFollows, {}},
    // ... started on a person whose block is damaged: no natal star, and the window says so
    SaysNone({"NineStarStartedOnDamagedBlock", "TEV64sangen", "", Both(ZeroBlockAt1980(), HandedOver("19800101", "19800101")),
              {"本命星がありません"}, NineStarFollows, {}},
             {"本命星がありません"}),
    // The East Asian programs started on a person outside the ephemeris file (born -660, handed
    // over): no chart until one is chosen, as for a damaged block (Nine Star had shown the readings
    // of 一白水星 with 一白 ticked)
    SaysNone({"NineStarStartedOutsideRange", "TEV64sangen", "", HandedOver("-06600211", "-06600211"), Range,
              NineStarFollows, {}},
             {"本命星がありません"}),
    SaysNone({"SukuyoStartedOutsideRange", "TEV64syuku", "", HandedOver("-06600211", "-06600211"), Range,
              SukuyoFollows, {}},
             {"範囲外"}),
    SaysNone({"ZiweiStartedOutsideRange", "TEV64sibi", "", HandedOver("-06600211", "-06600211"), Range, ZiweiFollows,
              {}},
             {"範囲外"}),
    // (Four Pillars names no pillar, and its commands say that there is no chart: see NoPillars)
    NoGoodStateYet({"PillarsStartedOutsideRange", "TEV64sichu", "", HandedOver("-06600211", "-06600211"), Range,
                    PillarFollows, {}}),
    // Sukuyō started on a person born 1599, before the month table: the calendar says why it has
    // no mansions (it had shown "－宿" and the day numbers)
    SaysNone({"SukuyoCalendarWithoutMansion", "TEV64syuku", "", HandedOver("16001020", "15990601"), {"範囲外"},
              SukuyoFollows, {}},
             {"範囲外"}),
    // the full horoscope: a tab set that cannot be read (no read permission) leaves the open tab
    // shown (tab 1 had been shown after the message)
    WithoutReadRights(WithBefore({"HoroscopeTabSetUnreadable", "TEV64horoKZ", "click:N001",
                                  [](const fs::path& inst) {
                                      WriteBytes(inst / "out/unreadable.hD", TabSet("19800101"));
                                      fs::permissions(inst / "out/unreadable.hD", fs::perms::none);
                                  },
                                  {"unreadable.hD"}, TabSetFollows("out/unreadable.hD"), {}},
                                 SecondTabShown)),
    // ... a tab set whose date has leading zeros: named with its line (it had been refused as a
    // moment outside the ephemeris file, without the file's name)
    WithBefore({"HoroscopeTabSetLeadingZeros", "TEV64horoKZ", "click:N001",
                [](const fs::path& inst) { WriteBytes(inst / "out/zeros.hD", TabSet("0020271215")); },
                {"zeros.hD\t行目"}, TabSetFollows("out/zeros.hD"), {}},
               SecondTabShown),
    // Each refusal names its own cause: a moment outside the file after a damaged block was met
    // in the same session is told with the file's days (it had been told as the damaged file)
    {"HoroscopeOutsideRangeAfterDamage", "TEV64horoKZ",
     DateTyped("N204", "21000218", "090000") + ";" + DateTyped("N204", "35000101", "120000"), ZeroRunAt2100(),
     {"天文暦の範囲外です（"}, HoroscopeFollows, HoroscopeFiles},
    {"PillarsOutsideRangeAfterDamage", "TEV64sichu",
     PersonChosen("出生変更", TokyoPerson) + ";" + PersonChosen("出生変更", KyotoPerson), ZeroBlockAt1980(),
     {"天文暦の範囲外です\r18"}, PillarFollows, {}},
    {"NineStarOutsideRangeAfterDamage", "TEV64sangen",
     PersonChosen("出生変更", TokyoPerson) + ";" + PersonChosen("出生変更", KyotoPerson), ZeroBlockAt1980(),
     {"天文暦の範囲外です\r18\t本命星は前の人物のままにします"}, NineStarFollows, {}},
};

// ---- judging ----------------------------------------------------------------------------------------

/// A file of the installation named by its full path is the file named from the program folder
/// (the installation's own settings name their folders in full, a saved settings file from the
/// program folder): the same message.
std::vector<std::string> InFolder(const std::vector<std::string>& texts, const fs::path& folder)
{
    std::vector<std::string> out;
    for (const auto& t : texts) out.push_back(InFolder(t, folder, FullPathsFromProgramFolder));
    return out;
}

/// The PDF files a run printed into (anywhere in its installation), in the order of their names.
std::vector<fs::path> PrintedFiles(const fs::path& installation)
{
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(installation, fs::directory_options::none)) {
        if (e.is_symlink() || !e.is_regular_file()) continue;
        if (e.path().extension() == ".pdf") files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

/// The pages of the printed files as pictures (pdftoppm, 50 dots per inch), into `out`.
std::vector<fs::path> PrintedPages(const fs::path& installation, const fs::path& out)
{
    std::vector<fs::path> pages;
    int n = 0;
    for (const auto& pdf : PrintedFiles(installation)) {
        const fs::path stem = out / ("printed" + std::to_string(++n));
        const std::string command = "pdftoppm -r 50 -png '" + pdf.string() + "' '" + stem.string() + "' 2>/dev/null";
        if (std::system(command.c_str()) != 0) {
            pages.push_back(out / "unrenderable.png");  // compares unequal to any page
            continue;
        }
        std::vector<fs::path> these;
        for (const auto& e : fs::directory_iterator(out))
            if (e.path().filename().string().rfind(stem.filename().string() + "-", 0) == 0) these.push_back(e.path());
        std::sort(these.begin(), these.end());
        pages.insert(pages.end(), these.begin(), these.end());
    }
    return pages;
}

/// What a run gave, to compare with the other run.
struct TOutcome {
    TRun Run;
    std::vector<fs::path> Pages;
    std::map<std::string, std::optional<TBytes>> Files;
};

TOutcome OutcomeOf(const TJob& job, const TFiles& files)
{
    TOutcome o;
    o.Run = job.Result;
    o.Pages = PrintedPages(job.Folder, job.Out);
    for (const auto& f : files) {
        const fs::path p = job.Folder / f;
        o.Files[f] = fs::is_regular_file(p) ? std::optional<TBytes>(ReadBytes(p)) : std::nullopt;
    }
    return o;
}

std::string OneLine(std::string s)
{
    for (char& c : s)
        if (c == '\r' || c == '\n') c = ' ';
    if (s.size() > 300) s = s.substr(0, 300) + "...";
    return s;
}

/// Whether a text holds a word of a row: every part of it, when it has parts (separated by tabs:
/// the cause and what stays, in one message).
bool Holds(const std::string& text, const std::string& word)
{
    size_t from = 0;
    for (size_t tab = word.find('\t');; tab = word.find('\t', from)) {
        if (text.find(word.substr(from, tab == std::string::npos ? std::string::npos : tab - from)) == std::string::npos)
            return false;
        if (tab == std::string::npos) return true;
        from = tab + 1;
    }
}

/// The stems and branches of the sexagenary cycle: a text that holds one names (a part of) a
/// pillar.
bool NamesStemOrBranch(const std::string& text)
{
    static const char* const Signs[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸",
                                        "子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
    for (const char* s : Signs)
        if (text.find(s) != std::string::npos) return true;
    return false;
}

/// What differs between A and B from the mark on; empty when nothing does.
std::vector<std::string> Differences(const TRow& row, const TOutcome& a, const TOutcome& b)
{
    std::vector<std::string> d;
    if (a.Run.End != b.Run.End) d.push_back("the run ended otherwise (" + b.Run.End + ", before: " + a.Run.End + ")");
    if (!b.Run.Marked) d.push_back("the refusal's steps did not all run (no mark)");
    if (Image(a.Run.Picture) != Image(b.Run.Picture)) d.push_back("the main window's picture differs");
    // While the refusal is told, the window behind its message shows the last good state already.
    for (const auto& picture : b.Run.MessagePictures)
        if (Image(a.Run.Picture) != Image(picture))
            d.push_back("the main window behind the message differs: " + picture.filename().string());
    // A refusal in the follow-up ends what the follow-up does (the time table's search does not go
    // on past a file it cannot write), so its windows cannot equal A's: they keep what was settled
    // before the refusal (the heading lines, and why the search ended) and are never blank.
    if (row.RefusedByFollow) {
        if (b.Run.FormPictures.size() != a.Run.FormPictures.size())
            d.push_back("other windows open: " + std::to_string(b.Run.FormPictures.size()) + ", before " +
                        std::to_string(a.Run.FormPictures.size()));
        for (const auto& picture : b.Run.FormPictures)
            if (SingleColour(Image(picture))) d.push_back("a blank window: " + picture.filename().string());
    } else if (!SameImages(a.Run.FormPictures, b.Run.FormPictures)) {
        d.push_back("the other windows' pictures differ (" + std::to_string(b.Run.FormPictures.size()) + " windows, before " +
                    std::to_string(a.Run.FormPictures.size()) + ")");
    }
    if (!SameImages(a.Run.MarkedModalPictures, b.Run.MarkedModalPictures))
        d.push_back("the pictures of the modal forms differ");
    for (const auto& m :
         NewTexts(a.Run.MarkedMessages, a.Run.Folder, b.Run.MarkedMessages, b.Run.Folder, FullPathsFromProgramFolder)) {
        bool told = false;
        for (const auto& word : row.Told) told = told || Holds(m, word);
        if (!(row.RefusedByFollow && told)) d.push_back("new message " + OneLine(m));
    }
    for (const auto& m :
         NewTexts(b.Run.MarkedMessages, b.Run.Folder, a.Run.MarkedMessages, a.Run.Folder, FullPathsFromProgramFolder))
        d.push_back("message missing " + OneLine(m));
    std::set<std::string> ta, tb;
    for (const auto& t : InFolder(a.Run.MarkedTexts, a.Run.Folder)) ta.insert(t);
    for (const auto& t : InFolder(b.Run.MarkedTexts, b.Run.Folder)) tb.insert(t);
    int shown = 0;
    if (row.RefusedByFollow) {
        // what B still shows is what A showed (up to the refusal), besides the reason it ended
        size_t kept = 0;
        for (const auto& t : tb) kept += ta.count(t);
        if (kept == 0) d.push_back("nothing of what was shown before the refusal is shown");
    } else {
        for (const auto& t : tb)
            if (!ta.count(t) && shown++ < 4) d.push_back("text written that was not before: " + OneLine(t));
        for (const auto& t : ta)
            if (!tb.count(t) && shown++ < 8) d.push_back("text no longer written: " + OneLine(t));
    }
    if (a.Pages.size() != b.Pages.size())
        d.push_back("printed " + std::to_string(b.Pages.size()) + " pages, before " + std::to_string(a.Pages.size()));
    else if (!SameImages(a.Pages, b.Pages))
        d.push_back("the printed pages differ");
    for (const auto& [file, bytes] : a.Files) {
        const auto& other = b.Files.at(file);
        if (bytes != other)
            d.push_back(file + (other ? bytes ? " holds other bytes" : " was written, before it was not" : " is missing"));
    }
    return d;
}

/// true when B told the refusal: a message or window text that A did not show holds a word of
/// the row.
bool Told(const TRow& row, const TRun& a, const TRun& b)
{
    std::vector<std::string> added = NewTexts(a.Messages, a.Folder, b.Messages, b.Folder, FullPathsFromProgramFolder);
    for (const auto& t : NewTexts(a.WindowTexts, a.Folder, b.WindowTexts, b.Folder, FullPathsFromProgramFolder))
        added.push_back(t);
    for (const auto& t : added)
        for (const auto& word : row.Told)
            if (Holds(t, word)) return true;
    return false;
}

/// For a refusal at start whose window says there is no chart (TRow::SaysNone): the texts B wrote
/// (from the mark on, where the follow-up draws again) hold one of the row's words.
bool SaysNone(const TRow& row, const TFollow& follow, const TRun& b)
{
    const std::vector<std::string>& texts = follow.Steps.empty() ? b.WindowTexts : b.MarkedTexts;
    for (const auto& t : texts)
        for (const auto& word : row.SaysNone)
            if (Holds(t, word)) return true;
    return false;
}

/// For a refusal at start (no good state yet): nothing of B's names a stem or a branch (the
/// chart and its explanation say instead that there is no chart).
bool NoPillars(const TRun& b)
{
    for (const auto* texts : {&b.Messages, &b.WindowTexts})
        for (const auto& t : *texts)
            if (NamesStemOrBranch(t)) return false;
    return true;
}

// ---- the test -----------------------------------------------------------------------------------------

class Refusal : public testing::TestWithParam<TRow> {};

TEST_P(Refusal, KeepsTheLastGoodState)
{
    const TRow& row = GetParam();
    const fs::path base = Cases / row.Name;
    fs::remove_all(base);
    const fs::path failures = Failures / row.Name;
    fs::remove_all(failures);

    const fs::path templ = base / "template";
    MakeInstallation(templ);
    WriteBytes(templ / "NatCTemp.tmp", LastChoice);

    struct TPair {
        const TFollow* Follow;
        TJob A, B;
    };
    std::vector<std::unique_ptr<TPair>> pairs;
    std::vector<TJob*> jobs;
    for (const TFollow& follow : row.Follows) {
        auto p = std::make_unique<TPair>();
        p->Follow = &follow;
        const std::string name = std::to_string(pairs.size() + 1);
        auto steps = [&](const std::string& refuse) {
            std::string s;
            for (const std::string& part : {row.Before, refuse, std::string("mark"), follow.Steps})
                if (!part.empty()) s += (s.empty() ? "" : ";") + part;
            TRunSteps runSteps{s, follow.Answer, "", follow.Print};
            // the window behind the message of a refusal after start, seen with the window alone
            runSteps.MessagePictures = follow.Steps.empty() && !refuse.empty();
            return runSteps;
        };
        for (TJob* job : {&p->A, &p->B}) {
            const bool refused = job == &p->B;
            job->Program = row.Program;
            job->Folder = base / (name + (refused ? "-B" : "-A")) / "inst";
            job->Out = base / (name + (refused ? "-B" : "-A")) / "out";
            job->Steps = steps(refused ? row.Refuse : std::string());
            job->Prepare = [job, refused, &templ, &row] {
                CopyInstallation(templ, job->Folder);
                if (refused && row.Damage) row.Damage(job->Folder);
            };
            jobs.push_back(job);
        }
        pairs.push_back(std::move(p));
    }
    TRunMode mode;
    mode.WithoutReadRights = row.WithoutReadRights;
    RunJobs(jobs, mode);

    std::ostringstream summary;
    bool failed = false;
    for (const auto& p : pairs) {
        const TOutcome a = OutcomeOf(p->A, row.Files);
        const TOutcome b = OutcomeOf(p->B, row.Files);
        ASSERT_TRUE(a.Run.Reported && a.Run.Marked && (a.Run.End == "shown" || a.Run.End == "main form gone"))
            << row.Program << " did not run the steps without the refusal (" << a.Run.End << "), " << p->Follow->Name;
        std::vector<std::string> d = b.Run.Reported ? Differences(row, a, b)
                                                    : std::vector<std::string>{"no report: the program hung or crashed"};
        // At start there is no good state yet: a chart of nothing that names no pillar passes too.
        if (!d.empty() && row.NoGoodStateYet && b.Run.Reported && b.Run.Marked &&
            (row.SaysNone.empty() ? NoPillars(b.Run) : SaysNone(row, *p->Follow, b.Run)))
            d.clear();
        // (a window that must say there is no chart says so, also where the chart of the run
        // without the refusal happens to look the same)
        if (!row.SaysNone.empty() && b.Run.Reported && b.Run.Marked && !SaysNone(row, *p->Follow, b.Run))
            d.push_back("the window does not say that there is no chart");
        if (b.Run.Reported && !Told(row, a.Run, b.Run)) d.insert(d.begin(), "the refusal was not told");
        summary << (d.empty() ? "ok   " : "FAIL ") << row.Name << " | " << p->Follow->Name << "\n";
        for (const auto& x : d) summary << "       " << x << "\n";
        if (d.empty()) continue;
        failed = true;
        std::string all;
        for (const auto& x : d) all += "\n    " + x;
        ADD_FAILURE() << row.Name << ", then " << p->Follow->Name << ":" << all;
        // The pictures and the reports for a person to look at.
        const fs::path dir = failures / p->Follow->Name;
        fs::create_directories(dir);
        std::error_code ec;
        for (const auto& [run, tag] : {std::pair{&a, "A"}, std::pair{&b, "B"}}) {
            const fs::path out = tag == std::string("A") ? p->A.Out : p->B.Out;
            fs::copy_file(out / "report.txt", dir / (std::string(tag) + ".txt"), ec);
            if (!run->Run.Picture.empty()) fs::copy_file(run->Run.Picture, dir / (std::string(tag) + ".png"), ec);
            for (size_t i = 0; i < run->Run.FormPictures.size(); ++i)
                fs::copy_file(run->Run.FormPictures[i], dir / (std::string(tag) + ".form" + std::to_string(i + 1) + ".png"), ec);
            for (size_t i = 0; i < run->Run.MessagePictures.size(); ++i)
                fs::copy_file(run->Run.MessagePictures[i],
                              dir / (std::string(tag) + ".message" + std::to_string(i + 1) + ".png"), ec);
            for (size_t i = 0; i < run->Run.MarkedModalPictures.size(); ++i)
                fs::copy_file(run->Run.MarkedModalPictures[i],
                              dir / (std::string(tag) + ".modal" + std::to_string(i + 1) + ".png"), ec);
            for (size_t i = 0; i < run->Pages.size(); ++i)
                fs::copy_file(run->Pages[i], dir / (std::string(tag) + ".page" + std::to_string(i + 1) + ".png"), ec);
        }
    }
    if (failed) std::ofstream(failures / "summary.txt", std::ios::binary) << summary.str();
    if (!std::getenv("REFUSAL_KEEP_CASES")) fs::remove_all(base);
    std::cout << summary.str();
}

INSTANTIATE_TEST_SUITE_P(Programs, Refusal, testing::ValuesIn(Rows),
                         [](const testing::TestParamInfo<TRow>& info) { return std::string(info.param.Name); });

}  // namespace
