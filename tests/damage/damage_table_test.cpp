// Every file of the installation that a program reads, damaged in several ways, in every program
// that reads it: the program must either say which file (its path as installed) is damaged and
// what to do, keep the file's bytes and still show its window (not a blank one), or show exactly
// what it shows with the intact file (the damage touched nothing it read). Anything else -- a
// blank window, a chart of other values without a word, a message about another file, a file
// written over -- fails.
//
// Each row makes an installation of its own under the build tree: a copy of the program folder
// (build/suite) in which the probe is linked under every program's name (the program then takes
// that folder as its program folder), the large read-only files linked to the originals. The
// probe runs the program offscreen at a fixed present moment, in a home folder of its own (no
// font, settings or font cache of the user's desktop stands in), answers every message with OK
// (or the button that declines), cancels every modal form and file dialog, and writes a report
// and a picture of the main window (damage_probe, probe.cpp). A message is a message box, a modal
// form, an exception, or a text written into a window (drawn, or a label's) that names the file
// and that the intact run did not show. A row read at a command runs it (a click on a menu item,
// steps in the dialog it opens) in the intact and in every damaged run. Pictures of failing
// cases are kept in build/tests/damage_failures/<row>/.
//
// Besides damaged bytes, a case may put an empty folder in place of the file (which must still
// be there afterwards, or moved aside as the bytes are), or leave the bytes with no permission to
// read them: under root the probe then runs without root's right to read any file, for every
// run of the table (DropReadRights).
#include <gtest/gtest.h>

#include <QImage>

#include <cstring>
#include <iconv.h>
#include <memory>
#include <random>
#include <set>

#include "tests/damage/probe_runs.h"

namespace {

using namespace probe_runs;

// ---- the table ----------------------------------------------------------------------------------

/// Text: a text file. Binary: a file of bytes, damaged inside in its middle. Ephemeris: the
/// ephemeris file, damaged inside in the blocks that the charts of the probe's start read (the
/// present moment's and the sample persons' births).
enum TKind { Text, Binary, Ephemeris };

/// A number replaced by one that no value of the file can take: the first number after Marker
/// (the first of the file when Marker is empty).
struct TNumber {
    const char* Marker;
};

/// Puts into a fresh installation what a row needs before the intact run: a file that a program
/// writes at its first start is made by starting that program once; a hand-over file that another
/// program would write is written here.
enum TPrepare { NoPrepare, FirstStart, HandOverFile };

/// A command run once the main window is up: the menu item or button clicked (probe.cpp,
/// "click:<Name>"), and the file the open or save dialog is answered with.
struct TCommand {
    const char* Click;
    const char* Answer;
};

/// The smaller horoscope's settings window closed with 閉じる, which writes the settings file.
constexpr const char* SmallSettingsChanged = "click:設定;modal:Button38";

struct TRow {
    TRow(const char* name, const char* file, std::vector<const char*> programs, TKind kind,
         std::optional<TNumber> number = std::nullopt, TPrepare prepare = NoPrepare,
         std::optional<TCommand> command = std::nullopt, std::optional<TCommand> prepareCommand = std::nullopt)
        : Name(name), File(file), Programs(std::move(programs)), Kind(kind), Number(number), Prepare(prepare),
          Command(command), PrepareCommand(prepareCommand)
    {
    }
    const char* Name;                   // the test's name
    const char* File;                   // the damaged file, relative to the program folder
    std::vector<const char*> Programs;  // every program that reads it
    TKind Kind = Text;
    std::optional<TNumber> Number;      // the impossible-number case, where the file holds numbers
    TPrepare Prepare = NoPrepare;
    std::optional<TCommand> Command;    // read at a command, not at start
    std::optional<TCommand> PrepareCommand;  // run by the first start (FirstStart) that makes the file
    /// Files put into the installation before anything runs (path from the program folder, bytes).
    std::vector<std::pair<std::string, std::string>> Written;
    /// Every run in an installation at one and the same path, one run at a time: for a row whose
    /// windows show the installation's folder (the folder tree of the selection dialog), which
    /// would else differ between the intact and the damaged run for that alone.
    bool OnePath = false;
    /// The row's file holds an access code ("PAS:= <code>"): the code of the intact file is
    /// typed where the command asks for one (probe.cpp, PROBE_INPUT), and no message nor window
    /// text of any run may show it.
    bool TypesAccessCode = false;
    /// Only the kinds that damage the row's number (TDamage::OfNumber): for a second number of a
    /// file whose other kinds another row has.
    bool NumberKindsOnly = false;
    /// The file is read by the same code as the file of the row before (the same reader of core
    /// or of the program): the kinds that only the reading meets (TDamage::OfReading) are that
    /// row's.
    bool ReadingAsAbove = false;
    /// Every program of the row reads the file through one and the same reader of core, which
    /// takes the values before any program sees them: the kinds that only the reading of a number
    /// or a line meets (TDamage::OfReading and OfNumber) are the first program's; in the others
    /// they would only run that reader again on the same bytes. The impossible number, the folder
    /// in place, the unreadable file and every other kind run in every program, as each program
    /// goes its own way once the reader has refused.
    bool ReadingShared = false;
    /// The key of a file of keyed lines ("ZNE=" at the start of a line) that the kinds of a
    /// missing and of a repeated key take (TDamage::OfKey), and the line given after the key's
    /// own as its repetition (another value the key may take; none: no repeated kind).
    const char* Key = nullptr;
    const char* RepeatedLine = nullptr;
    /// Only the kinds of the key (TDamage::OfKey): for a key of a file whose other kinds another
    /// row has.
    bool KeyKindsOnly = false;
};

/// The row with the kinds of the reading left to the row before (TRow::ReadingAsAbove).
TRow ReadAsAbove(TRow row)
{
    row.ReadingAsAbove = true;
    return row;
}

/// The row whose programs share one reader of the file (TRow::ReadingShared).
TRow SharingTheReading(TRow row)
{
    row.ReadingShared = true;
    return row;
}

/// The row with only the kinds of its number (TRow::NumberKindsOnly).
TRow OnlyNumberKinds(TRow row)
{
    row.NumberKindsOnly = true;
    return row;
}

/// The row with only the kinds of its key, the line that starts with `key` left out or followed
/// by `repeated` (TRow::Key, TRow::KeyKindsOnly).
TRow OnlyKeyKinds(TRow row, const char* key, const char* repeated)
{
    row.Key = key;
    row.RepeatedLine = repeated;
    row.KeyKindsOnly = true;
    return row;
}

/// A file of the installation (path from the program folder) with a line of it, the one that
/// starts with `start`, replaced by `line` (empty when the file cannot be read: the row then
/// fails as its file is empty).
std::string InstalledWith(const char* file, const std::string& start, const std::string& line)
{
    std::ifstream in(fs::path(SUITE_DIR) / file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    std::string bytes = all.str();
    size_t at = bytes.compare(0, start.size(), start) == 0 ? 0 : bytes.find("\n" + start);
    if (bytes.empty() || at == std::string::npos) return std::string();
    if (bytes[at] == '\n') ++at;
    const size_t end = bytes.find_first_of("\r\n", at);
    return bytes.substr(0, at) + line + bytes.substr(end == std::string::npos ? bytes.size() : end);
}

/// A file of the installation (path from the program folder) with a line put before its first.
std::string InstalledAfter(const char* file, const std::string& line)
{
    std::ifstream in(fs::path(SUITE_DIR) / file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str().empty() ? std::string() : line + all.str();
}

/// The row with every run at one path (TRow::OnePath).
TRow AtOnePath(TRow row)
{
    row.OnePath = true;
    return row;
}

/// The row that types the access code of its file (TRow::TypesAccessCode).
TRow TypingAccessCode(TRow row)
{
    row.TypesAccessCode = true;
    return row;
}

/// The row with a file put into its installation first.
TRow With(TRow row, const char* file, std::string bytes)
{
    row.Written.emplace_back(file, std::move(bytes));
    return row;
}

/// The selection dialog's last choice (NatCTemp.tmp): the file `name` of the installation's
/// birth-data folder nat/, its first record.
std::string LastChoice(const char* name) { return std::string("nat\r\n") + name + "\r\n0\r\n"; }

/// A record line of the sample birth data, as the hand-over and history files hold them.
const char* const HandOverRecord = "19800101 033000  139.767  035.681 \"\x93\x8c\x8b\x9e\",\"\x8e\x52\x93\x63\",\"\",0";

/// A history file of the selection dialog as it writes them: twelve lines, the first one given.
std::string History(const std::string& first)
{
    std::string bytes = first + "\r\n";
    for (int i = 1; i < 12; ++i) bytes += "\r\n";
    return bytes;
}

/// A time-table file (.asp) as the aspect time table writes it, in the code page with CR LF: the
/// banner with the zone in hours from byte 30, the kind of chart, lines of events.
const char* const TimeTableFile =
    "[Aspect Time] by VesmirothTEV9    JST  2026/12/01\015\012"
    "  Transit\015\012"
    "2026\224N12\214\21603\223\37210\216\23620\225\252  \360@t \360_\360An \015\012"
    "2026\224N12\214\21615\223\37222\216\23621\225\252  \360At \360_\360Bn \015\012";

void PrintTo(const TRow& row, std::ostream* os) { *os << row.File; }

/// The files the programs read at start (found by tracing each program's file opens at its first
/// and second start), and which program reads which.
const std::vector<TRow> Rows{
    // the base settings with the other equinox mode (so that a value read as the factory one
    // shows another picture); the zone, a second number, in a row of the number's kinds. Every
    // program takes them from core's ReadBaseSettings (the launcher and the horoscopes, the time
    // table and the compatibility program through StartUpSettei, the East Asian programs through
    // StartUpBaseSettings), and none reads a value of the file on its own.
    SharingTheReading(With({"BaseSettings", "VmqxTEV64.dat", AllPrograms, Text, TNumber{"EQX="}}, "VmqxTEV64.dat",
                           InstalledWith("VmqxTEV64.dat", "EQX=", "EQX=1"))),
    SharingTheReading(OnlyNumberKinds({"BaseSettingsZone", "VmqxTEV64.dat", AllPrograms, Text, TNumber{"ZNE="}})),
    {"MenuList", "VmqxTEV64MENU.dat", {"TEV64vmqx"}, Text},
    {"SymbolFont", "vmqxeudc.tte", AllPrograms, Binary},
    // read by every program through core's LanguageDataRead
    SharingTheReading({"CommonTexts", "sysTEV64/langu/TEV64common.jpn",
                       {"TEV64horoKZ", "TEV64horo", "TEV64timeasp", "TEV64aisyou", "TEV64vmqx"}, Text}),
    {"HoroscopeTexts", "sysTEV64/langu/TEV64horoKZ.jpn", {"TEV64horoKZ"}, Text},
    {"TimeTableTexts", "sysTEV64/langu/TEV64timeasp.jpn", {"TEV64timeasp"}, Text},
    {"CompatibilityTexts", "sysTEV64/langu/TEV64aisyou.jpn", {"TEV64aisyou"}, Text},
    {"MenuTexts", "sysTEV64/langu/TEV64vmqx.jpn", {"TEV64vmqx"}, Text},
    {"Ephemeris", "eph/TEV64eph.dat", {"TEV64horoKZ", "TEV64horo", "TEV64aisyou", "TEV64sichu", "TEV64sangen"}, Ephemeris},
    {"HoroscopeSlot", "sysTEV64/TEV64horoKZ00.ivm", {"TEV64horoKZ"}, Text, TNumber{""}},
    {"HoroscopeSlotNames", "sysTEV64/TEV64horoKZc.ivm", {"TEV64horoKZ"}, Text},
    {"HoroscopeShortcuts", "sysTEV64/TEV64horoKZshortcut.ivm", {"TEV64horoKZ"}, Text, TNumber{""}},
    // the start-up tabs as スタートアップ登録 writes them, of a chart a year after the present one
    // (出生 +1y), so that a start that ignores the file shows another chart
    {"HoroscopeStartupTabs", "sysTEV64/TEV64startupKZ.hD", {"TEV64horoKZ"}, Text, TNumber{"\n"}, FirstStart,
     std::nullopt, TCommand{"click:N276;click:N011", ""}},
    {"SmallHandOver", "NatHTemp.tmp", {"TEV64horo"}, Text, TNumber{""}},
    // (a first start writes no settings file at close where nothing changed: its settings
    // window writes it)
    {"SmallSettings", "sysTEV64/TEV64horon.ivm", {"TEV64horo"}, Text, TNumber{""}, FirstStart, std::nullopt,
     TCommand{SmallSettingsChanged, ""}},
    {"TimeTablePlace", "NatPTemp.tmp", {"TEV64timeasp"}, Text, TNumber{""}},
    {"TimeTableSettings", "sysTEV64/TEV64TimeAspect.ivm", {"TEV64timeasp"}, Text, TNumber{""}, FirstStart, std::nullopt,
     TCommand{"click:設定保存", ""}},
    {"CompatibilitySlot", "sysTEV64/aisyou00.ivm", {"TEV64aisyou"}, Text, TNumber{""}},
    {"CompatibilitySlotNames", "sysTEV64/aisyouc.ivm", {"TEV64aisyou"}, Text},
    {"FourPillarsTexts", "sysTEV64/四柱.dat", {"TEV64sichu"}, Text, TNumber{""}},
    {"LunarMonths", "sysTEV64/VMSQ%B.DAT", {"TEV64syuku"}, Text, TNumber{""}},
    {"LunarMonthsZiwei", "sysTEV64/VMSsmq%b.dat", {"TEV64sibi"}, Text, TNumber{""}},
    {"SolarTerms", "sysTEV64/sichuJD.dat", {"TEV64sibi"}, Text, TNumber{""}},
    // The East Asian programs' own settings and colour files, as their writers write them, with
    // values other than the factory ones (so that a start that ignores the file shows another
    // picture): Nine Star at Osaka on the white board, mode and rule 1; Zi Wei blue on light
    // yellow; Sukuyō navy on light yellow, 28 mansions by equal division; Four Pillars' first
    // colour set (six numbers without a line end) and the names of the five sets.
    With({"NineStarSettings", "sysTEV64/TEV64Sangen.ivm", {"TEV64sangen"}, Text, TNumber{""}},
         "sysTEV64/TEV64Sangen.ivm",
         "135.500000\r\n     1\r\n\x91\xe5\x8d\xe3\r\n 1\r\n 1\r\n\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e\r\n"),
    With({"ZiweiColours", "sysTEV64/sibiiro.ivm", {"TEV64sibi"}, Text, TNumber{""}}, "sysTEV64/sibiiro.ivm",
         "  16711680\r\n  14745599\r\n"),
    With({"SukuyoSettings", "sysTEV64/TEV64Syuku.ivm", {"TEV64syuku"}, Text, TNumber{""}}, "sysTEV64/TEV64Syuku.ivm",
         "    14745599\r\n     8388608\r\n 28\r\n 1\r\n"),
    With({"FourPillarsColours", "sysTEV64/Sichuc0.ivm", {"TEV64sichu"}, Text, TNumber{""}}, "sysTEV64/Sichuc0.ivm",
         "       128   8388736     32768  16711680  15794175   8388608"),
    With({"FourPillarsColourNames", "sysTEV64/Sichucc.ivm", {"TEV64sichu"}, Text}, "sysTEV64/Sichucc.ivm",
         "\x90\xd4\x8c\x6e\r\n\x90\xc2\x8c\x6e\r\n\x90\xdd\x92\xe8\x82\x52\r\n\x90\xdd\x92\xe8\x82\x53\r\n"
         "\x90\xdd\x92\xe8\x82\x54\r\n"),
    {"HandOver", "NatDTemp.tmp", {"TEV64timeasp", "TEV64aisyou", "TEV64sichu", "TEV64sangen", "TEV64syuku", "TEV64sibi"}, Text,
     TNumber{""}, HandOverFile},
    // The compatibility program's person files: read by NatDTempRead (CheckHandOverFile, then the
    // program's own line reader), the code that reads the hand-over file in that program above
    // when no person file is there.
    ReadAsAbove({"CompatibilityPersonA", "NatDTemp1.tmp", {"TEV64aisyou"}, Text, TNumber{""}, HandOverFile}),
    ReadAsAbove({"CompatibilityPersonB", "NatDTemp2.tmp", {"TEV64aisyou"}, Text, TNumber{""}, HandOverFile}),
    // Read at a command.
    // タブ情報読み出し of a tab set that タブ情報保存 wrote
    {"HoroscopeTabSetLoad", "out/tabs.hD", {"TEV64horoKZ"}, Text, TNumber{"\n"}, FirstStart,
     TCommand{"click:N001", "out/tabs.hD"}, TCommand{"click:N002", "out/tabs.hD"}},
    // 出生data読込 (the full horoscope) and the smaller horoscope's person choice: the selection
    // dialog opens on the last choice, a file of sample persons, and lists its records
    AtOnePath(With({"BirthData", "nat/sample.dat", {"TEV64horoKZ"}, Text, TNumber{"\n"}, NoPrepare,
                    TCommand{"click:N202", ""}},
                   "NatCTemp.tmp", LastChoice("sample.dat"))),
    // (both commands open the one selection dialog of the suite, CoisNatalData, which reads the
    // file and names it; the program only learns that nothing was chosen)
    AtOnePath(ReadAsAbove(With({"BirthDataSmall", "nat/sample.dat", {"TEV64horo"}, Text, TNumber{"\n"}, NoPrepare,
                                TCommand{"click:出生データ読込", ""}},
                               "NatCTemp.tmp", LastChoice("sample.dat")))),
    AtOnePath(With({"BirthDataCsv", "nat/sample.csv", {"TEV64horoKZ"}, Text, TNumber{""}, NoPrepare,
                    TCommand{"click:N202", ""}},
                   "NatCTemp.tmp", LastChoice("sample.csv"))),
    // the last choice itself, which the dialog reads as it opens
    AtOnePath(With({"BirthDataLastChoice", "NatCTemp.tmp", {"TEV64horoKZ"}, Text, TNumber{"\n"}, NoPrepare,
                    TCommand{"click:N202", ""}},
                   "NatCTemp.tmp", LastChoice("sample.dat"))),
    // the dialog's history lists, which it reads as it opens: the birth-data files last used (a
    // list of paths: no number in it) and the persons last chosen (the number: the first date)
    AtOnePath(With(With({"BirthDataFileHistory", "NatCmen.tmp", {"TEV64horoKZ"}, Text, std::nullopt, NoPrepare,
                         TCommand{"click:N202", ""}},
                        "NatCTemp.tmp", LastChoice("sample.dat")),
                   "NatCmen.tmp", History("nat/sample.dat"))),
    AtOnePath(With(With(With({"BirthDataRecordHistory", "NatDmen.tmp", {"TEV64horoKZ"}, Text, TNumber{""}, NoPrepare,
                              TCommand{"click:N202", ""}},
                             "NatCTemp.tmp", LastChoice("sample.dat")),
                        "NatCmen.tmp", History("nat/sample.dat")),
                   "NatDmen.tmp", History(HandOverRecord))),
    // サビアン: the Sabian degrees of the chart's points
    {"SabianTexts", "sysTEV64/sabian.jpn", {"TEV64horoKZ"}, Text, std::nullopt, NoPrepare, TCommand{"click:N209", ""}},
    // 出生地変更: the place dialog lists the top place list (the number: Tokyo's longitude)
    {"PlaceList", "sysTEV64/NATALPO.dat", {"TEV64horoKZ"}, Text, TNumber{"natworld"}, NoPrepare,
     TCommand{"click:N206", ""}},
    // 恒星: the fixed-star window of the chart
    {"FixedStars", "sysTEV64/fixdstar.txt", {"TEV64horoKZ"}, Text, TNumber{""}, NoPrepare, TCommand{"click:N507", ""}},
    // the colour presets 白, 紺 and 黒 on the colour page of 設定: the three buttons read their
    // file by one and the same ApplyPreset (ReadColor)
    {"ColourPresetWhite", "sysTEV64/TEV64horoKZColorWhite.ivm", {"TEV64horoKZ"}, Text, TNumber{""}, NoPrepare,
     TCommand{"click:N701;modal:TabSheet3;modal:Button21", ""}},
    ReadAsAbove({"ColourPresetBlue", "sysTEV64/TEV64horoKZColorBlue.ivm", {"TEV64horoKZ"}, Text, TNumber{""}, NoPrepare,
                 TCommand{"click:N701;modal:TabSheet3;modal:Button22", ""}}),
    ReadAsAbove({"ColourPresetBlack", "sysTEV64/TEV64horoKZColorBlack.ivm", {"TEV64horoKZ"}, Text, TNumber{""},
                 NoPrepare, TCommand{"click:N701;modal:TabSheet3;modal:Button23", ""}}),
    // 時期表読込: a time-table file chosen in the open dialog, its lines listed in the time-table
    // window (the number: the year of the first event)
    With({"TimeTableFile", "out/Timeasp.asp", {"TEV64horoKZ"}, Text, TNumber{"Transit"}, NoPrepare,
          TCommand{"click:N203", "out/Timeasp.asp"}},
         "out/Timeasp.asp", TimeTableFile),
    // (the smaller horoscope reads it by the same ReadTimeTableFile; what it does with a refusal,
    // its own, every kind that the reader refuses still shows)
    ReadAsAbove(With({"TimeTableFileSmall", "out/Timeasp.asp", {"TEV64horo"}, Text, TNumber{"Transit"}, NoPrepare,
                      TCommand{"click:時期表読込", "out/Timeasp.asp"}},
                     "out/Timeasp.asp", TimeTableFile)),
    // the hints of the chart's pop-up menu: 人物 (PLANETS), ハウス状況 (P_IN_H), ハウス意味
    // (houses), 座相 (aspects); the files hold texts only. The first three are checked by one
    // HintFileProblem and read by one ReadHintBlock, and a refusal ends the command alike; the
    // aspect list opens all the same after a refusal and reads its file again (ReadAspectTexts),
    // so it has every kind.
    {"HintPlanets", "sysTEV64/PLANETS.jpn", {"TEV64horoKZ"}, Text, std::nullopt, NoPrepare, TCommand{"click:N1011", ""}},
    ReadAsAbove({"HintPointInHouse", "sysTEV64/P_IN_H.jpn", {"TEV64horoKZ"}, Text, std::nullopt, NoPrepare,
                 TCommand{"click:N1020", ""}}),
    ReadAsAbove({"HintHouses", "sysTEV64/houses.jpn", {"TEV64horoKZ"}, Text, std::nullopt, NoPrepare,
                 TCommand{"click:N1030", ""}}),
    {"HintAspects", "sysTEV64/aspects.jpn", {"TEV64horoKZ"}, Text, std::nullopt, NoPrepare, TCommand{"click:N1000", ""}},
    // the access code of the hidden expert mode, typed after six clicks with Shift, Ctrl and Alt
    // held on the page 表示 of 設定
    TypingAccessCode({"ExpertCode", "sysTEV64/TEV64horoKZexpert.ivm", {"TEV64horoKZ"}, Text, std::nullopt, NoPrepare,
                      TCommand{"click:N701;modal:TabSheet4;modal:TabSheet4@sca;modal:TabSheet4@sca;modal:TabSheet4@sca;"
                               "modal:TabSheet4@sca;modal:TabSheet4@sca;modal:TabSheet4@sca",
                               ""}}),
    // the same code in the aspect time table: typed at the sixth click with Shift, Ctrl and Alt
    // held on the window's free area
    TypingAccessCode({"ExpertCodeTimeTable", "sysTEV64/TEV64horoKZexpert.ivm", {"TEV64timeasp"}, Text, std::nullopt,
                      NoPrepare,
                      TCommand{"click:@sca;modal:type;modal:OK;click:@sca;click:@sca;click:@sca;click:@sca;click:@sca", ""}}),
    // the factory shortcuts: read at start when the shortcut file is damaged (not when it is not
    // there: the window then goes without shortcuts), and by 初期値に戻す of the shortcut editor
    {"HoroscopeShortcutsFactory", "sysTEV64/TEV64horoKZshortcut.ivmbk", {"TEV64horoKZ"}, Text, TNumber{""}, NoPrepare,
     TCommand{"click:N702;modal:初期値に戻す", ""}},
    // the suite's version, shown by every program's version command (a menu item, or the title
    // text of the window, found by its caption; a text: no number is read); one reader of core
    // for all, so that the kinds of the reading are the first row's
    {"VersionHoroscope", "sysTEV64/vmver.txt", {"TEV64horoKZ"}, Text, std::nullopt, NoPrepare, TCommand{"click:N800", ""}},
    ReadAsAbove({"VersionSmall", "sysTEV64/vmver.txt", {"TEV64horo"}, Text, std::nullopt, NoPrepare,
                 TCommand{"click:バージョン", ""}}),
    ReadAsAbove({"VersionTimeTable", "sysTEV64/vmver.txt", {"TEV64timeasp"}, Text, std::nullopt, NoPrepare,
                 TCommand{"click:Ｖesmiroth QJ 進行経過時期表", ""}}),
    ReadAsAbove({"VersionCompatibility", "sysTEV64/vmver.txt", {"TEV64aisyou"}, Text, std::nullopt, NoPrepare,
                 TCommand{"click:Ｖesmiroth QJ 相性座相", ""}}),
    ReadAsAbove({"VersionFourPillars", "sysTEV64/vmver.txt", {"TEV64sichu"}, Text, std::nullopt, NoPrepare,
                 TCommand{"click:ﾊﾞｰｼﾞｮﾝ", ""}}),
    ReadAsAbove({"VersionNineStar", "sysTEV64/vmver.txt", {"TEV64sangen"}, Text, std::nullopt, NoPrepare,
                 TCommand{"click:ﾊﾞｰｼﾞｮﾝ", ""}}),
    ReadAsAbove({"VersionSukuyo", "sysTEV64/vmver.txt", {"TEV64syuku"}, Text, std::nullopt, NoPrepare,
                 TCommand{"click:Vesiroth      QJ     宿曜", ""}}),
    ReadAsAbove({"VersionZiwei", "sysTEV64/vmver.txt", {"TEV64sibi"}, Text, std::nullopt, NoPrepare,
                 TCommand{"click:Vesmirot      QJ    紫微斗数", ""}}),
    ReadAsAbove({"VersionMenu", "sysTEV64/vmver.txt", {"TEV64vmqx"}, Text, std::nullopt, NoPrepare,
                 TCommand{"click:StaticText1", ""}}),
    // 出生地変更, then the entry [日本の都道府県庁所在地] of the top list: its sub-list (the number:
    // the first longitude)
    {"PlaceSubList", "sysTEV64/p/natjp.dat", {"TEV64horoKZ"}, Text, TNumber{""}, NoPrepare,
     TCommand{"click:N206;modal:ListBox1=1", ""}},
    // 基本設定 of the launcher: the basic settings dialog offers the languages of language.dat
    // (the number: the code page of the first language) and shows the regions of the chosen zone
    // from the zone file (texts only: the zones' offsets are the dialog's own)
    {"SettingsLanguages", "sysTEV64/language.dat", {"TEV64vmqx"}, Text, TNumber{""}, NoPrepare,
     TCommand{"click:Button41", ""}},
    {"SettingsZoneRegions", "sysTEV64/langu/TEV64timezone.jpn", {"TEV64vmqx"}, Text, std::nullopt, NoPrepare,
     TCommand{"click:Button41", ""}},
    // Keys of the keyed files missing or given twice: the base settings without their zone (the
    // programs had computed in universal time under the name JST) or with a second zone after
    // it, without their system folder (they had blamed their language files and tables); the
    // compatibility program's settings set with its wide orb twice or without it.
    OnlyKeyKinds({"BaseSettingsKeyZone", "VmqxTEV64.dat", AllPrograms, Text}, "ZNE=", "ZNE=+05:30"),
    OnlyKeyKinds({"BaseSettingsKeySystem", "VmqxTEV64.dat", AllPrograms, Text}, "SYS=", nullptr),
    OnlyKeyKinds({"CompatibilitySlotKey", "sysTEV64/aisyou00.ivm", {"TEV64aisyou"}, Text}, "OOA:=", "OOA:= 2.00"),
    // the full horoscope's slot read at start without its background or with a black one after it
    OnlyKeyKinds({"HoroscopeSlotKey", "sysTEV64/TEV64horoKZ00.ivm", {"TEV64horoKZ"}, Text}, "CBA:=", "CBA:= 0"),
    // the colour presets of 設定, their background likewise
    OnlyKeyKinds({"ColourPresetWhiteKey", "sysTEV64/TEV64horoKZColorWhite.ivm", {"TEV64horoKZ"}, Text, std::nullopt,
                  NoPrepare, TCommand{"click:N701;modal:TabSheet3;modal:Button21", ""}},
                 "CBA:=", "CBA:= 0"),
    OnlyKeyKinds({"ColourPresetBlueKey", "sysTEV64/TEV64horoKZColorBlue.ivm", {"TEV64horoKZ"}, Text, std::nullopt,
                  NoPrepare, TCommand{"click:N701;modal:TabSheet3;modal:Button22", ""}},
                 "CBA:=", "CBA:= 255"),
    OnlyKeyKinds({"ColourPresetBlackKey", "sysTEV64/TEV64horoKZColorBlack.ivm", {"TEV64horoKZ"}, Text, std::nullopt,
                  NoPrepare, TCommand{"click:N701;modal:TabSheet3;modal:Button23", ""}},
                 "CBA:=", "CBA:= 16777215"),
    // the access code without its line (a line of another key before it, so that the file is not
    // emptied) or with a second code after it, in both programs that ask for it
    OnlyKeyKinds(With(TypingAccessCode({"ExpertCodeKey", "sysTEV64/TEV64horoKZexpert.ivm", {"TEV64horoKZ"}, Text,
                                        std::nullopt, NoPrepare,
                                        TCommand{"click:N701;modal:TabSheet4;modal:TabSheet4@sca;modal:TabSheet4@sca;"
                                                 "modal:TabSheet4@sca;modal:TabSheet4@sca;modal:TabSheet4@sca;"
                                                 "modal:TabSheet4@sca",
                                                 ""}}),
                      "sysTEV64/TEV64horoKZexpert.ivm", InstalledAfter("sysTEV64/TEV64horoKZexpert.ivm", "TOW:= 3\r\n")),
                 "PAS:=", "PAS:= Wv3Lp8b"),
    OnlyKeyKinds(With(TypingAccessCode({"ExpertCodeTimeTableKey", "sysTEV64/TEV64horoKZexpert.ivm", {"TEV64timeasp"}, Text,
                                        std::nullopt, NoPrepare,
                                        TCommand{"click:@sca;modal:type;modal:OK;click:@sca;click:@sca;click:@sca;"
                                                 "click:@sca;click:@sca",
                                                 ""}}),
                      "sysTEV64/TEV64horoKZexpert.ivm", InstalledAfter("sysTEV64/TEV64horoKZexpert.ivm", "TOW:= 3\r\n")),
                 "PAS:=", "PAS:= Wv3Lp8b"),
    // the shortcuts read at start without the key of 黄道系表示 (N101) or with another after it, and
    // the factory keys that 初期値に戻す of the shortcut editor reads
    OnlyKeyKinds({"HoroscopeShortcutsKey", "sysTEV64/TEV64horoKZshortcut.ivm", {"TEV64horoKZ"}, Text}, "N101 ", "N101  F2"),
    OnlyKeyKinds({"HoroscopeShortcutsFactoryKey", "sysTEV64/TEV64horoKZshortcut.ivmbk", {"TEV64horoKZ"}, Text,
                  std::nullopt, NoPrepare, TCommand{"click:N702;modal:初期値に戻す", ""}},
                 "N101 ", "N101  F2"),
    // the smaller horoscope's settings as its first start wrote them, without their orbs or with
    // other orbs after them
    OnlyKeyKinds({"SmallSettingsKey", "sysTEV64/TEV64horon.ivm", {"TEV64horo"}, Text, std::nullopt, FirstStart,
                  std::nullopt, TCommand{SmallSettingsChanged, ""}},
                 "OTT:=",
                 "OTT:= 1 1 1 1 1 1 1 1 1 1"),
};

/// The rows of files whose values are taken by the position of their line (a fixed number of
/// lines or values): they also get the kinds of a line repeated and a line lost.
const std::set<std::string> ReadByPosition{
    "TimeTableSettings", "FourPillarsTexts", "LunarMonths", "LunarMonthsZiwei", "SolarTerms", "NineStarSettings",
    "ZiweiColours", "SukuyoSettings", "FourPillarsColours", "FourPillarsColourNames", "HoroscopeSlotNames",
    "CompatibilitySlotNames", "SmallHandOver", "TimeTablePlace", "SabianTexts", "FixedStars", "HintPlanets",
    "HintPointInHouse", "HintHouses", "HintAspects", "SettingsZoneRegions",
    "HoroscopeStartupTabs", "HoroscopeTabSetLoad", "BirthDataLastChoice",
    "MenuList",
};

bool IsReadByPosition(const TRow& row) { return ReadByPosition.count(row.Name) > 0; }

// ---- the damage kinds (the columns) ---------------------------------------------------------------

std::optional<TBytes> Utf16(const TBytes& bytes)
{
    iconv_t cd = iconv_open("UTF-16LE", "CP932");
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string out(bytes.size() * 4 + 4, '\0');
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    char* o = out.data();
    size_t outLeft = out.size();
    const size_t r = iconv(cd, &in, &inLeft, &o, &outLeft);
    iconv_close(cd);
    if (r == static_cast<size_t>(-1)) return std::nullopt;
    out.resize(out.size() - outLeft);
    return std::string("\xFF\xFE", 2) + out;
}

/// Where the number of a row's file is: the first number after Marker (the first of the file
/// when Marker is empty), its sign included, as [start, end).
std::optional<std::pair<size_t, size_t>> NumberAt(const TBytes& bytes, const TNumber& n)
{
    size_t from = 0;
    if (*n.Marker) {
        from = bytes.find(n.Marker);
        if (from == std::string::npos) return std::nullopt;
        from += std::string(n.Marker).size();
    }
    size_t start = bytes.find_first_of("0123456789", from);
    if (start == std::string::npos) return std::nullopt;
    while (start > 0 && (bytes[start - 1] == '-' || bytes[start - 1] == '+')) --start;
    size_t end = bytes.find_first_not_of("+-0123456789.", start);
    if (end == std::string::npos) end = bytes.size();
    return std::make_pair(start, end);
}

/// The number of the row's file replaced by the text.
std::optional<TBytes> NumberReplaced(const TRow& row, const TBytes& bytes, const std::string& text)
{
    const auto at = row.Number ? NumberAt(bytes, *row.Number) : std::nullopt;
    if (!at) return std::nullopt;
    return bytes.substr(0, at->first) + text + bytes.substr(at->second);
}

/// The number of the row's file followed by the text, the rest of its line as it was.
std::optional<TBytes> AfterNumber(const TRow& row, const TBytes& bytes, const std::string& text)
{
    const auto at = row.Number ? NumberAt(bytes, *row.Number) : std::nullopt;
    if (!at) return std::nullopt;
    return bytes.substr(0, at->second) + text + bytes.substr(at->second);
}

/// A text file whose line of the number (the first line, where the row has no number) goes on for
/// 1 MiB more of a letter before its line end.
std::optional<TBytes> LongLine(const TRow& row, const TBytes& bytes)
{
    if (row.Kind != Text) return std::nullopt;
    size_t from = 0;
    if (row.Number) {
        const auto at = NumberAt(bytes, *row.Number);
        if (!at) return std::nullopt;
        from = at->second;
    }
    size_t end = bytes.find_first_of("\r\n", from);
    if (end == std::string::npos) end = bytes.size();
    return bytes.substr(0, end) + std::string(size_t{1} << 20, 'x') + bytes.substr(end);
}

/// The days whose positions the charts of the probe's start need: the present moment of the probe
/// (2026-12-15, probe.cpp) and the births of the sample persons of nat/sample.dat.
std::vector<int64_t> ChartDays()
{
    std::vector<int64_t> days{ModifiedJulianDay(2026, 12, 15)};
    std::ifstream in(fs::path(SUITE_DIR) / "nat/sample.dat", std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        // a record begins with its date, yyyymmdd, a minus sign before years BC
        const bool minus = !line.empty() && line[0] == '-';
        const std::string date = line.substr(minus ? 1 : 0, line.find(' '));
        if (date.size() < 8 || date.find_first_not_of("0123456789") != std::string::npos) continue;
        const int64_t packed = std::stoll(date);
        const int64_t year = (minus ? -1 : 1) * (packed / 10000);
        days.push_back(ModifiedJulianDay(year, packed / 100 % 100, packed % 100));
    }
    return days;
}

/// A run of bytes damaged inside a file that still has its size and its first and last bytes:
/// for the ephemeris file, the first 512 bytes (a disk sector) of each block that a chart of
/// the probe's start reads, which holds the Sun's and the Moon's samples and leaves the block's
/// own date in place (see core/ephemeris.h for the layout); for another binary file 4096 bytes
/// (at most a third of it) in its middle. Text files are not damaged this way.
std::optional<TBytes> Inside(const TRow& row, const TBytes& b, const std::function<char(size_t)>& byte)
{
    if (row.Kind == Text) return std::nullopt;
    TBytes d = b;
    if (row.Kind == Binary) {
        const size_t run = std::min<size_t>(4096, d.size() / 3);
        const size_t from = d.size() / 2 - run / 2;
        for (size_t i = from; i < from + run; ++i) d[i] = byte(i);
        return d;
    }
    constexpr size_t BlockBytes = 1024, Sector = 512;
    if (d.size() < BlockBytes) return std::nullopt;
    int32_t firstDay = 0;  // integer 255 of block 0: its day number
    std::memcpy(&firstDay, d.data() + 255 * 4, 4);
    bool any = false;
    for (const int64_t day : ChartDays()) {
        if (day < firstDay) continue;
        const size_t block = static_cast<size_t>((day - firstDay) / 10);
        if ((block + 1) * BlockBytes > d.size()) continue;
        for (size_t i = block * BlockBytes; i < block * BlockBytes + Sector; ++i) d[i] = byte(i);
        any = true;
    }
    return any ? std::optional<TBytes>(d) : std::nullopt;
}

/// The first line of a file read by position written twice (a last line without its line end
/// gets one in between).
std::optional<TBytes> LineRepeated(const TRow& row, const TBytes& b)
{
    if (!IsReadByPosition(row) || b.empty()) return std::nullopt;
    const size_t end = b.find('\n');
    if (end == std::string::npos) return b + "\r\n" + b;
    return b.substr(0, end + 1) + b;
}

/// A file read by position without its second line (without its first where it has one line).
std::optional<TBytes> LineLost(const TRow& row, const TBytes& b)
{
    if (!IsReadByPosition(row)) return std::nullopt;
    const size_t first = b.find('\n');
    if (first == std::string::npos || first + 1 >= b.size()) return std::nullopt;
    const size_t second = b.find('\n', first + 1);
    return b.substr(0, first + 1) + (second == std::string::npos ? TBytes() : b.substr(second + 1));
}

/// How a case puts the damaged file in place: its bytes written, an empty folder of its name in
/// place of the file, its bytes that the program may not read (mode 000; the probe then runs
/// without the right to read them, see DropReadRights), or a link to /dev/zero under its name (a
/// file of one endless line of zeros: a reader that reads on until a line end never ends).
enum TForm { AsBytes, AsFolder, AsUnreadable, AsEndlessLine };

struct TDamage {
    const char* Name;
    /// The damaged bytes, or nothing where the kind does not apply to the row.
    std::function<std::optional<TBytes>(const TRow&, const TBytes&)> Apply;
    TForm Form = AsBytes;
    bool OfNumber = false;  // a kind that damages the row's number (or its line)
    /// A kind that only the reading of the file meets (how it is opened, where a number or a
    /// line ends): a second row of the same reader need not run it again.
    bool OfReading = false;
};

/// What the link of the kind AsEndlessLine names.
const fs::path EndlessFile = "/dev/zero";

const std::vector<TDamage> Damages{
    {"emptied", [](const TRow&, const TBytes&) { return std::optional<TBytes>(TBytes()); }},
    {"cut to 10 bytes",
     [](const TRow&, const TBytes& b) { return b.size() > 10 ? std::optional<TBytes>(b.substr(0, 10)) : std::nullopt; }},
    {"cut to half", [](const TRow&, const TBytes& b) { return std::optional<TBytes>(b.substr(0, b.size() / 2)); }},
    {"zeros", [](const TRow&, const TBytes& b) { return std::optional<TBytes>(TBytes(b.size(), '\0')); }},
    {"zero run inside", [](const TRow& row, const TBytes& b) { return Inside(row, b, [](size_t) { return '\0'; }); }},
    {"bytes overwritten inside",
     [](const TRow& row, const TBytes& b) {
         std::mt19937 gen(20261216);
         return Inside(row, b, [&gen](size_t) { return static_cast<char>(gen() & 0xFF); });
     }},
    {"random bytes",
     [](const TRow&, const TBytes& b) {
         std::mt19937 gen(20261215);
         TBytes d(b.size(), '\0');
         for (char& c : d) c = static_cast<char>(gen() & 0xFF);
         return std::optional<TBytes>(d);
     }},
    {"UTF-16", [](const TRow& row, const TBytes& b) { return row.Kind == Text ? Utf16(b) : std::nullopt; }},
    {"impossible number",
     [](const TRow& row, const TBytes& b) { return NumberReplaced(row, b, "99999999999"); }, AsBytes, true},
    {"NaN", [](const TRow& row, const TBytes& b) { return NumberReplaced(row, b, "NaN"); }, AsBytes, true, true},
    {"1e400", [](const TRow& row, const TBytes& b) { return NumberReplaced(row, b, "1e400"); }, AsBytes, true, true},
    // one character more after the number: a CR (the file saved with CR CR LF where the number
    // ends its line), a letter
    {"CR after a number",
     [](const TRow& row, const TBytes& b) { return AfterNumber(row, b, "\r"); }, AsBytes, true, true},
    {"a letter after a number",
     [](const TRow& row, const TBytes& b) { return AfterNumber(row, b, "x"); }, AsBytes, true, true},
    {"1 MiB line", [](const TRow& row, const TBytes& b) { return LongLine(row, b); }, AsBytes, true, true},
    {"folder in place", [](const TRow&, const TBytes&) { return std::optional<TBytes>(TBytes()); }, AsFolder, false, true},
    {"no read permission", [](const TRow&, const TBytes& b) { return std::optional<TBytes>(b); }, AsUnreadable, false, true},
    {"link to /dev/zero", [](const TRow&, const TBytes&) { return std::optional<TBytes>(TBytes()); }, AsEndlessLine, false,
     true},
    // a line written twice or lost, in a file read by position: every value after it would be
    // taken in the place of another
    {"a repeated line", [](const TRow& row, const TBytes& b) { return LineRepeated(row, b); }},
    {"a missing line", [](const TRow& row, const TBytes& b) { return LineLost(row, b); }},
};

/// The row's file with the line of its key (TRow::Key) taken out, or followed by the repeated line.
std::optional<TBytes> KeyLine(const TRow& row, const TBytes& bytes, bool repeat)
{
    if (row.Key == nullptr || (repeat && row.RepeatedLine == nullptr)) return std::nullopt;
    const std::string key = row.Key;
    size_t at = bytes.compare(0, key.size(), key) == 0 ? 0 : bytes.find("\n" + key);
    if (at == std::string::npos) return std::nullopt;
    if (bytes[at] == '\n') ++at;
    size_t end = bytes.find('\n', at);
    end = end == std::string::npos ? bytes.size() : end + 1;
    if (!repeat) return bytes.substr(0, at) + bytes.substr(end);
    return bytes.substr(0, end) + row.RepeatedLine + "\r\n" + bytes.substr(end);
}

/// The kinds of a keyed file's key (TRow::Key): its line missing, and given twice.
const std::vector<TDamage> KeyDamages{
    {"key missing", [](const TRow& row, const TBytes& b) { return KeyLine(row, b, false); }},
    {"key repeated", [](const TRow& row, const TBytes& b) { return KeyLine(row, b, true); }},
};

// ---- installations and probe runs ---------------------------------------------------------------

/// Puts the damaged file of a case in place (TForm).
void PutDamaged(const fs::path& p, const TBytes& b, TForm form)
{
    if (form == AsFolder) {
        fs::remove(p);
        fs::create_directory(p);
        return;
    }
    if (form == AsEndlessLine) {
        fs::remove(p);
        fs::create_symlink(EndlessFile, p);
        return;
    }
    WriteBytes(p, b);
    if (form == AsUnreadable) fs::permissions(p, fs::perms::none);
}

const fs::path Cases = CASES_DIR;
const fs::path Failures = FAILURES_DIR;

/// true when the probe could open the file for reading (a child process tries, with the rights
/// of the probe).
bool ProbeCanRead(const fs::path& file)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (!DropReadRights()) ::_exit(2);
        const int fd = ::open(file.c_str(), O_RDONLY);
        ::_exit(fd >= 0 ? 0 : 1);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return true;
    return WEXITSTATUS(status) != 1;
}

/// Every run of the table goes so: under root without root's right to read any file (so that a
/// file of mode 000 is one the probe cannot read, for the intact and every damaged run alike),
/// and one at a time where the row's runs share one installation folder (TRow::OnePath).
void RunAll(const std::vector<TJob*>& jobs, bool oneAtATime = false)
{
    RunJobs(jobs, TRunMode{oneAtATime, true});
}

/// The probe's steps of a run: the row's command, and the text typed where it asks for one.
TRunSteps StepsOf(const std::optional<TCommand>& command, const std::string& input)
{
    TRunSteps steps;
    if (command) {
        steps.Commands = command->Click;
        steps.Answer = command->Answer;
    }
    steps.Input = input;
    return steps;
}

// ---- judging a case -------------------------------------------------------------------------------

/// The ways a message may name the file: its full path, or its path from the program folder.
std::vector<std::string> NamesOf(const fs::path& folder, const std::string& rel)
{
    return {(folder / rel).string(), "./" + rel, rel};
}

bool Names(const std::string& text, const fs::path& folder, const std::string& rel)
{
    for (const auto& n : NamesOf(folder, rel))
        if (text.find(n) != std::string::npos) return true;
    return false;
}

/// The installation's files (paths from the program folder) that a message names besides `rel`.
std::vector<std::string> OtherFilesNamed(const std::string& text, const fs::path& folder, const std::string& rel,
                                         const std::vector<std::string>& files)
{
    std::string rest = text;
    for (const auto& n : NamesOf(folder, rel)) {
        for (size_t at = rest.find(n); at != std::string::npos; at = rest.find(n, at)) rest.replace(at, n.size(), "\x01");
    }
    // A file named by its name alone counts too (a message that puts it in the wrong folder
    // still blames it).
    const std::string own = fs::path(rel).filename().string();
    for (size_t at = rest.find(own); at != std::string::npos; at = rest.find(own, at)) rest.replace(at, own.size(), "\x01");
    std::vector<std::string> others;
    for (const auto& f : files) {
        if (f == rel) continue;
        const std::string name = fs::path(f).filename().string();
        if (rest.find(f) != std::string::npos || (name != own && rest.find(name) != std::string::npos)) others.push_back(f);
    }
    return others;
}

std::vector<std::string> InstalledFiles(const fs::path& folder)
{
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        if (e.is_symlink() && e.path().filename() == "g") continue;
        if (!e.is_regular_file() && !e.is_symlink()) continue;
        const std::string rel = fs::relative(e.path(), folder).generic_string();
        if (IsProgram(rel)) continue;
        files.push_back(rel);
    }
    return files;
}

/// true when the damaged bytes are still there: the file unchanged, or moved aside beside it as
/// "<name>.unreadable..." with exactly those bytes; for a folder in place of the file, that folder
/// (there or moved aside so), for a link, that link.
bool BytesKept(const fs::path& folder, const std::string& rel, const TBytes& damaged, TForm form)
{
    const auto same = [&](const fs::path& p) {
        if (form == AsFolder) return fs::is_directory(fs::symlink_status(p));
        if (form == AsEndlessLine) return fs::is_symlink(p) && fs::read_symlink(p) == EndlessFile;
        if (!fs::is_regular_file(fs::symlink_status(p))) return false;
        // (a file the program could not read is read here all the same)
        std::error_code ec;
        if (form == AsUnreadable) fs::permissions(p, fs::perms::owner_read, fs::perm_options::add, ec);
        return ReadBytes(p) == damaged;
    };
    const fs::path file = folder / rel;
    if (same(file)) return true;
    const std::string prefix = file.filename().string() + ".unreadable";
    for (const auto& e : fs::directory_iterator(file.parent_path()))
        if (e.path().filename().string().rfind(prefix, 0) == 0 && same(e.path())) return true;
    return false;
}

struct TVerdict {
    bool Pass = false;
    std::string Seen;  // what was seen, for the failure report
};

TVerdict Judge(const TRun& intact, const TRun& damaged, const std::string& rel, const TBytes& bytes, TForm form)
{
    std::ostringstream seen;
    if (!damaged.Reported) {
        seen << "no report: the program hung or crashed (see output.txt)";
        return {false, seen.str()};
    }
    std::vector<std::string> added = NewTexts(intact.Messages, intact.Folder, damaged.Messages, damaged.Folder, FullPathsKept);
    const QImage picture(QString::fromStdString(damaged.Picture.string()));
    const QImage intactPicture(QString::fromStdString(intact.Picture.string()));
    const bool shown = damaged.End == "shown" && !picture.isNull();
    const bool samePicture = shown && intact.End == "shown" && picture == intactPicture &&
                             SameImages(damaged.ModalPictures, intact.ModalPictures) &&
                             SameImages(damaged.FormPictures, intact.FormPictures);
    const bool kept = BytesKept(damaged.Folder, rel, bytes, form);

    // (B) nothing read was touched: no new message, the same window. (A folder in place of the
    // file or a file that may not be read is no missing file: whatever the window shows, it is
    // named like a damaged file.)
    if (added.empty() && samePicture && form == AsBytes) return {true, "same as intact"};

    // A text that a window shows (drawn into it, or a label's) is the message when it names the
    // file and the intact run did not show it.
    for (const auto& t : NewTexts(intact.WindowTexts, intact.Folder, damaged.WindowTexts, damaged.Folder, FullPathsKept))
        if (Names(t, damaged.Folder, rel)) added.push_back("window text: " + t);

    // (A) a message names the file as installed and nothing else of the installation.
    const std::vector<std::string> files = InstalledFiles(damaged.Folder);
    bool named = false;
    std::vector<std::string> blamed;
    for (const auto& m : added) {
        if (Names(m, damaged.Folder, rel)) named = true;
        for (const auto& f : OtherFilesNamed(m, damaged.Folder, rel, files)) blamed.push_back(f);
    }
    const bool blank = !shown || SingleColour(picture);
    // (one damage, one message: the same message twice tells the user nothing more)
    std::vector<std::string> twice;
    for (size_t i = 0; i < damaged.Messages.size(); ++i)
        if (std::count(damaged.Messages.begin(), damaged.Messages.begin() + static_cast<std::ptrdiff_t>(i), damaged.Messages[i]) == 1 &&
            std::count(intact.Messages.begin(), intact.Messages.end(), damaged.Messages[i]) < 2)
            twice.push_back(damaged.Messages[i]);
    if (named && blamed.empty() && kept && !blank && twice.empty()) return {true, "told"};
    for (const auto& m : twice) seen << "told twice: " << m.substr(0, 300) << ", ";

    if (added.empty())
        seen << "no message, ";
    else if (!named)
        seen << "no new message names " << rel << ", ";
    if (!blamed.empty()) {
        seen << "a message names another file (";
        for (const auto& b : blamed) seen << b << " ";
        seen << "), ";
    }
    if (!kept) seen << "damaged bytes lost, ";
    if (!shown)
        seen << "no main window (" << damaged.End << "), ";
    else if (SingleColour(picture))
        seen << "blank window, ";
    else if (!samePicture)
        seen << "window differs from intact, ";
    std::string s = seen.str();
    if (s.size() >= 2) s.resize(s.size() - 2);
    for (const auto& m : added) {
        // (a message that quotes a line of 1 MiB is cut)
        std::string one = m.size() > 400 ? m.substr(0, 400) + "... (" + std::to_string(m.size()) + " bytes)" : m;
        for (char& c : one)
            if (c == '\r' || c == '\n') c = ' ';
        s += "\n      new " + one;
    }
    return {false, s};
}

// ---- the test -----------------------------------------------------------------------------------

/// The access code of an access-code file: the text after "PAS:=" of its last such line, without
/// the blanks around it.
std::string AccessCodeOf(const TBytes& bytes)
{
    std::string code;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("PAS:=", 0) != 0) continue;
        const size_t first = line.find_first_not_of(" \t\r", 5);
        const size_t last = line.find_last_not_of(" \t\r");
        code = first == std::string::npos ? std::string() : line.substr(first, last - first + 1);
    }
    return code;
}

/// true when a message or window text of the run holds the text.
bool Shows(const TRun& run, const std::string& text)
{
    for (const auto* texts : {&run.Messages, &run.WindowTexts})
        for (const auto& t : *texts)
            if (t.find(text) != std::string::npos) return true;
    return false;
}

/// true when a message or window text of the run names the file as one of another count of lines
/// or values without saying how many it holds and should hold.
bool NamesCountWithoutNumbers(const TRun& run, const std::string& rel)
{
    // (core's CountCause without the counts: "行の数が書かれたときと違います", "値の数が...")
    for (const auto* texts : {&run.Messages, &run.WindowTexts})
        for (const auto& t : *texts)
            if (Names(t, run.Folder, rel) && t.find("の数が書かれたときと違います") != std::string::npos) return true;
    return false;
}

class DamagedFile : public testing::TestWithParam<TRow> {};

/// A record line of the sample birth data, as the hand-over files hold them.
const std::string HandOverLine = std::string(HandOverRecord) + "\r\n";

TEST_P(DamagedFile, IsToldOrTouchesNothing)
{
    const TRow& row = GetParam();
    const std::string rel = row.File;
    const fs::path base = Cases / row.Name;
    fs::remove_all(base);
    const fs::path failures = Failures / row.Name;
    fs::remove_all(failures);

    // The installation of the row, with what the row needs before the first run.
    const fs::path templ = base / "template";
    MakeInstallation(templ, WithOutputFiles);
    for (const auto& [file, bytes] : row.Written) WriteBytes(templ / file, bytes);
    if (row.Prepare == HandOverFile) WriteBytes(templ / rel, HandOverLine);
    if (row.Prepare == FirstStart) {
        TJob first;
        first.Folder = templ;
        first.Program = row.Programs.front();
        first.Out = base / "first";
        first.Steps = StepsOf(row.PrepareCommand, "");
        RunAll({&first});
        ASSERT_TRUE(first.Result.Reported) << row.Programs.front() << " did not start in the intact installation";
    }
    ASSERT_TRUE(fs::exists(templ / rel)) << rel << " is not in the installation";
    {
        // A file of mode 000 must be one that the probe cannot read (not so for root).
        const fs::path trial = base / "unreadable-trial";
        PutDamaged(trial, "x", AsUnreadable);
        ASSERT_FALSE(ProbeCanRead(trial))
            << "the probe can read a file of mode 000 (user " << ::geteuid()
            << "): the case \"no read permission\" would not be one; run the test as a user without the right to "
               "read any file, or as root with the right to change its capabilities (CAP_SETPCAP)";
        fs::remove(trial);
    }
    const TBytes original = ReadBytes(templ / rel);
    ASSERT_FALSE(original.empty()) << rel << " is empty in the installation";
    const std::string code = row.TypesAccessCode ? AccessCodeOf(original) : std::string();
    if (row.TypesAccessCode) {
        ASSERT_FALSE(code.empty()) << rel << " holds no access code";
    }

    // The intact runs first, then every damaged case, each in an installation of its own.
    std::map<std::string, std::unique_ptr<TJob>> intact;
    std::vector<TJob*> jobs;
    for (const char* program : row.Programs) {
        auto job = std::make_unique<TJob>();
        job->Program = program;
        job->Steps = StepsOf(row.Command, code);
        job->Folder = row.OnePath ? base / "run" : base / (std::string("intact-") + program) / "inst";
        job->Out = base / (std::string("intact-") + program) / "out";
        TJob* j = job.get();
        job->Prepare = [j, &templ] { CopyInstallation(templ, j->Folder); };
        jobs.push_back(j);
        intact[program] = std::move(job);
    }
    RunAll(jobs, row.OnePath);
    for (const char* program : row.Programs) {
        const TRun& run = intact[program]->Result;
        ASSERT_TRUE(run.Reported && run.End == "shown")
            << program << " does not start in the intact installation ("
            << (run.Reported ? run.End : "no report; output: " + ReadBytes(intact[program]->Out / "output.txt").substr(0, 500))
            << ")";
    }

    std::ostringstream summary;
    int failed = 0;
    std::vector<std::unique_ptr<TJob>> damaged;
    jobs.clear();
    int number = 0;
    std::vector<const TDamage*> kinds;
    for (const TDamage& damage : Damages) kinds.push_back(row.KeyKindsOnly ? nullptr : &damage);
    for (const TDamage& damage : KeyDamages) kinds.push_back(&damage);
    for (const TDamage* kind : kinds) {
        ++number;
        if (kind == nullptr) continue;
        const TDamage& damage = *kind;
        if ((row.NumberKindsOnly && !damage.OfNumber) || (row.ReadingAsAbove && damage.OfReading)) continue;
        const std::optional<TBytes> bytes = damage.Apply(row, original);
        if (!bytes) continue;
        for (const char* program : row.Programs) {
            if (row.ReadingShared && damage.OfReading && damage.OfNumber && program != row.Programs.front()) continue;
            auto job = std::make_unique<TJob>();
            TJob* j = job.get();
            j->Program = program;
            j->Steps = StepsOf(row.Command, code);
            const fs::path dir = base / (std::to_string(number) + "-" + program);
            j->Folder = row.OnePath ? base / "run" : dir / "inst";
            j->Out = dir / "out";
            j->Prepare = [j, &templ, &rel, bytes, &damage] {
                CopyInstallation(templ, j->Folder);
                PutDamaged(j->Folder / rel, *bytes, damage.Form);
            };
            j->Finish = [j, &intact, &rel, bytes, &damage, &row, &summary, &failed, &failures, dir, &code] {
                const TRun& before = intact[j->Program]->Result;
                TVerdict v = Judge(before, j->Result, rel, *bytes, damage.Form);
                // A file of another count of lines is named with the count it has and the count it
                // should have (core's CountCause), not only as a file of another count.
                if (v.Pass && v.Seen == "told" && NamesCountWithoutNumbers(j->Result, rel)) {
                    v.Pass = false;
                    v.Seen = "the message does not name the count the file has and the count it should have";
                }
                if (!code.empty() && (Shows(j->Result, code) || Shows(before, code))) {
                    v.Pass = false;
                    v.Seen = "a message or window text shows the access code; " + v.Seen;
                }
                summary << (v.Pass ? "ok   " : "FAIL ") << row.Name << " | " << rel << " | " << damage.Name << " | "
                        << j->Program << " | " << v.Seen << "\n";
                if (!v.Pass) {
                    ++failed;
                    ADD_FAILURE() << rel << ", " << damage.Name << ", " << j->Program << ": " << v.Seen;
                    // The pictures and the report for a person to look at.
                    const std::string stem = std::string(damage.Name) + " - " + j->Program;
                    fs::create_directories(failures);
                    std::error_code ec;
                    if (!j->Result.Picture.empty()) fs::copy_file(j->Result.Picture, failures / (stem + ".png"), ec);
                    for (size_t i = 0; i < j->Result.ModalPictures.size(); ++i)
                        fs::copy_file(j->Result.ModalPictures[i], failures / (stem + ".modal" + std::to_string(i + 1) + ".png"), ec);
                    for (size_t i = 0; i < j->Result.FormPictures.size(); ++i)
                        fs::copy_file(j->Result.FormPictures[i], failures / (stem + ".form" + std::to_string(i + 1) + ".png"), ec);
                    fs::copy_file(j->Out / "report.txt", failures / (stem + ".txt"), ec);
                    fs::copy_file(before.Picture, failures / (std::string("intact - ") + j->Program + ".png"),
                                  fs::copy_options::overwrite_existing, ec);
                    for (size_t i = 0; i < before.ModalPictures.size(); ++i)
                        fs::copy_file(before.ModalPictures[i],
                                      failures / (std::string("intact - ") + j->Program + ".modal" + std::to_string(i + 1) + ".png"),
                                      fs::copy_options::overwrite_existing, ec);
                }
                fs::remove_all(dir);
            };
            jobs.push_back(j);
            damaged.push_back(std::move(job));
        }
    }
    RunAll(jobs, row.OnePath);
    if (failed > 0) std::ofstream(failures / "summary.txt", std::ios::binary) << summary.str();
    fs::remove_all(base);
    std::cout << summary.str();
}

INSTANTIATE_TEST_SUITE_P(Installation, DamagedFile, testing::ValuesIn(Rows),
                         [](const testing::TestParamInfo<TRow>& info) { return std::string(info.param.Name); });

}  // namespace
