#pragma once
// The settings slots of the full horoscope program: 16 text files of keyed lines in the
// system-data folder ("TEV64horoKZ00.ivm" .. "TEV64horoKZ15.ivm"), the caption file of the 16
// slots ("TEV64horoKZc.ivm", read from "horo3tc.ini" when it is missing) and the factory defaults
// that stand in for a missing or unreadable slot.
//
// Slot file: CR LF lines in the ANSI code page, each "KEY:=" followed by its values, each after
// one blank; integers as signed decimal text, reals as the general float text (FloatToStr). The
// 51 lines in writing order (p point, r ring 0 natal 1 progressed 2 transit, k aspect kind 0..25):
//   PLN PLP PLT      Vbyte[p][0], [p][1] for p 0..47; [p][2] 25 values written, 24 read back
//   ASN ASP AST      Vbyte2 likewise
//   ANN ANP ANT APP APT ATT   at[0..5][k], 26 each
//   CAW CAT          cacolor[k][0], [k][1];  CLW CLT  caline[k][0], [k][1]
//   ONN ONP ONT OPP OPT OTT   orb[0..5], 10 reals each
//   UPN UPP UPT      flag, longitude, latitude of user points 0-1, 2-3, 4
//   THO TPR TTR      TIHOUSE, TIPROG, TITRAN of the current tab;  TBU  BaseSettei.BUNTEN
//   CBA CLI CPL CSI CVA   ChartColor.Back, Line, Plan, Sign, Val
//   NOD SYU DGT SIS GOU FCT CWX CWY DOV DDC GAB   nodemode, SyunbuntenTime (written as a real,
//                    read as a 64-bit integer), dg, sisa, GouseiSettei, FastChartType,
//                    ChartWindoeX, ChartWindoeY, DATAoutview, DATAdiscover, GamenBunkatu
//   CPS              ChartColor.Plans: ring 0 p 0..47, ring 1 p 0..47, ring 2 p 0..23
//   TOW TOT TPW TPT  TokOrbW, TokOrbT, TpkOrbW, TpkOrbT;  TBA  TabNameAuto
// Readers take the first five characters of a line as the key and compare it exactly; lines of
// other keys are skipped, keys that do not occur leave their values, a repeated key takes its
// last line, and a value read into a Byte keeps its low 8 bits.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/text_file_check.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/damaged_files.h"

namespace TEV64nptKZ701settei {

using TEV64nptKZ001chartnpt::aspectuse025;
using TEV64nptKZ001chartnpt::ORBs;
using TEV64nptKZ001chartnpt::TPointRingBytes;
using TEV64nptKZ001chartnpt::TRangeArray;
using TEV64nptKZ001chartnpt::UChartColor;

/// Everything one settings slot carries, gathered from the chart state so that a slot is read
/// whole into a copy and applied only when the file was read to its end without a failure.
struct TSlotSettings {
    TPointRingBytes Vbyte{};
    TPointRingBytes Vbyte2{};
    std::array<aspectuse025, 8> At{};
    TRangeArray<std::array<int32_t, 2>, -1, 25> Cacolor{};
    TRangeArray<std::array<uint8_t, 2>, -1, 25> Caline{};
    std::array<ORBs, 8> Orb{};
    std::array<uint8_t, 5> UserPointT{};
    std::array<double, 5> UserPoint{};   // degrees
    std::array<double, 5> UserPointB{};  // degrees
    uint8_t TIHOUSE = 0;                 // of the current tab
    uint8_t TIPROG = 0;
    uint8_t TITRAN = 0;
    uint8_t BUNTEN = 0;                  // BaseSettei.BUNTEN
    UChartColor ChartColor{};
    uint8_t nodemode = 0;
    int64_t SyunbuntenTime = 0;          // ephemeris seconds
    int32_t dg = 0;
    uint8_t sisa = 0;
    int32_t GouseiSettei = 0;
    int32_t FastChartType = 0;
    int32_t ChartWindoeX = 0;
    int32_t ChartWindoeY = 0;
    int32_t DATAoutview = 0;
    int32_t DATAdiscover = 0;
    int32_t GamenBunkatu = 0;
    double TokOrbW = 0;
    double TokOrbT = 0;
    double TpkOrbW = 0;
    double TpkOrbT = 0;
    int32_t TabNameAuto = 0;
};

/// Largest orb in degrees a slot holds (orb sets and the special orbs): half the circle.
inline constexpr double MaxOrb = 180;
/// Largest chart window a slot holds (CWX, CWY), the size of the largest screens in use; 0 is
/// the maximised window.
inline constexpr int32_t MaxChartWindowWidth = 7680;
inline constexpr int32_t MaxChartWindowHeight = 4320;
/// Highest user-point mode: 0 off, 1 given position, 2..4 opposite the Ascendant, node, Vertex.
inline constexpr uint8_t UserPointModeMax = 4;

/// The slot settings as the live chart state holds them now.
[[nodiscard]] TSlotSettings CaptureSlot();
/// Puts slot settings into the live chart state (the current tab for THO, TPR, TTR).
void ApplySlot(const TSlotSettings& s);

/// The 51 lines of a slot file, in writing order.
[[nodiscard]] std::vector<std::string> SlotLines(const TSlotSettings& s);
/// Reads the keyed lines of a slot file's bytes into s; lines may come in any order. After every
/// line a TpkOrbW or TpkOrbT of exactly 0 becomes 3 or 1 and orb sets 6 and 7 are filled from the
/// special orbs. A file read to its end has every value put within its range: a value outside
/// (a house system past 10, an orb not in 0..MaxOrb, a window past MaxChartWindowWidth or
/// MaxChartWindowHeight, a precision flag not 0 or 1, a user point off the circle or the poles,
/// ...) takes its factory value (InsFastSet, or the option's initial value where the factory
/// defaults leave it alone). Colours take any value.
/// @return 0 read to the end; else the input/output code of the first failure (s then holds a
///         part of the file and is not to be used)
[[nodiscard]] int32_t ParseSlot(const std::string& bytes, TSlotSettings& s);

/// Judges and reads a slot file's bytes into s: the damage of the bytes (TextDamage), BadValue
/// when ParseSlot fails, Format when no line holds a key of the slot table (an empty file, a text
/// of something else). s changes only when the result is None.
[[nodiscard]] TEV64nptKZ001chartnpt::TTextDamage ReadSlotBytes(const std::string& bytes, TSlotSettings& s);
/// The keys of a slot file as SlotLines writes them, each once.
[[nodiscard]] const std::vector<TEV64vmqxcommA1::TLineKey>& SlotKeys();
/// ReadSlotBytes that also tells which keys of SlotKeys the file lacks or gives more than once
/// (faults; set when the result is None). A key given twice takes its last line; a key missing
/// leaves its values as they were in s.
[[nodiscard]] TEV64nptKZ001chartnpt::TTextDamage ReadSlotBytes(const std::string& bytes, TSlotSettings& s,
                                                             TEV64vmqxcommA1::TKeyFaults& faults);
/// Puts the values of the given keys of from into s, as their lines of SlotLines(from) read.
void TakeSlotKeys(const TSlotSettings& from, const std::vector<std::string>& keys, TSlotSettings& s);
/// The message for a slot file that was read but lacks keys or gives one more than once: its path,
/// the keys (the missing ones took the factory defaults where there are any, a repeated one its
/// last line) and that the slot is to be stored again.
[[nodiscard]] std::string SlotKeysMessage(const std::string& path, const TEV64vmqxcommA1::TKeyFaults& faults);
/// The message for a damaged slot file: its path followed by program language text
/// SlotReadErrorText (a fixed text when that is empty), the cause, where the file went (aside,
/// empty when it could not be renamed) and what to do.
[[nodiscard]] std::string SlotDamagedMessage(const std::string& path, TEV64nptKZ001chartnpt::TTextDamage damage,
                                             const std::string& aside);

/// The message for a slot file that is there but cannot be opened (a folder under its name, no
/// read permission): its path followed by program language text SlotReadErrorText (a fixed text
/// when that is empty), the cause and what to do (rtl::UnreadableAt, UnreadableCause,
/// UnreadableAdvice).
[[nodiscard]] std::string SlotUnopenableMessage(const std::string& path);

/// Fills an orb set from a wide and a tight orb: elements 0, 1, 4, 5, 8 wide; 2, 3, 6, 7, 9 tight.
void FillOrbSet(ORBs& set, double wide, double tight) noexcept;

/// The slot file name without folder: ProgramPrefix + two digits + ".ivm" ("TEV64horoKZ07.ivm").
[[nodiscard]] std::string Dhoro3nptInsFilename(int32_t n);

/// Writes slot n from the live chart state to SYSTEMDAT + Dhoro3nptInsFilename(n), replacing the
/// file whole (a temporary file renamed over it). On failure shows the path followed by program
/// language text 432 through ChartMessage; the old file then stays as it was.
/// @return 0 written; else the input/output code
int32_t Dhoro3nptInsWrite(int32_t n);

/// Results of Dhoro3nptInsRead.
inline constexpr int32_t SlotRead = 0;          // the slot was read
inline constexpr int32_t SlotMissing = 1;       // no such file: factory defaults
inline constexpr int32_t SlotUnreadable = 2;    // present but unreadable or damaged: factory defaults

/// The program language text shown after the path of a slot that cannot be opened or read.
inline constexpr int32_t SlotReadErrorText = 431;

/// Loads slot n into the live chart state. A missing file (after program language text 430, when
/// not empty), a file that cannot be opened (after SlotUnopenableMessage)
/// and a damaged file (ReadSlotBytes; after SlotDamagedMessage, the file renamed aside with
/// rtl::MoveAside) give the factory defaults with the white colour preset (InsFactoryDefaults),
/// never a partly read slot. A line with fewer values than its key takes leaves the missing ones
/// as they were. A slot that lacks a key of SlotKeys is read all the same, the values of that key
/// taken from the factory defaults (InsFactoryDefaults; where they set none, as they were); a key
/// given twice takes its last line. Both are named through ChartMessage (SlotKeysMessage), and
/// the file stays where it is.
/// Then on every path: unless BaseSettei.BUNTEN is 4 (fixed epoch, the moment of the SYU line
/// stays) SyunbuntenTime := the present moment; special orbs of 0 become 3 (wide) and 1 (tight);
/// orb sets 6 and 7 are filled from them; and BaseSetteiBakup copies everything to the working
/// copies.
/// @return SlotRead, SlotMissing or SlotUnreadable
int32_t Dhoro3nptInsRead(int32_t n);

/// The caption file without folder: ProgramPrefix + "c.ivm".
[[nodiscard]] std::string Dhoro3nptInsCaptionFilename();
/// The caption file read when ours is missing.
inline constexpr const char* CaptionFallbackFileName = "horo3tc.ini";
/// Fills nptInsCaption[0..15] from the caption file (or "horo3tc.ini" when it does not exist), one
/// line each; missing lines leave empty captions. When neither file can be read, or the one read
/// is damaged (TextDamage: empty, no text, cut inside a line), every caption is program language
/// text 127 ("設定" when that is empty) followed by the slot's two digits; a damaged file is
/// named through ChartMessage (CaptionsDamagedMessage), and our own caption file, which storing a
/// slot writes again, is renamed aside first (rtl::MoveAside).
/// @return 0 read; 106 damaged; else the input/output code
int32_t Dhoro3nptInsCaptionRead();
/// The message for a damaged caption file at path: the cause, the numbered captions that stand
/// in, where the file went when it was renamed aside (movedAside; aside empty when that failed)
/// and what to do; a file of another count than the captions' (WrongCount) is named with the
/// lines it holds (linesFound) and the lines it should hold.
[[nodiscard]] std::string CaptionsDamagedMessage(const std::string& path, TEV64nptKZ001chartnpt::TTextDamage damage,
                                                 const std::string& aside, bool movedAside, size_t linesFound = 0);
/// Writes nptInsCaption[0..15] to the caption file, replacing it whole (a temporary file renamed
/// over it), control characters other than tab written as blanks. On failure shows the path followed by program language text 432 through
/// ChartMessage; the old file then stays as it was.
/// @return 0 written; else the input/output code
int32_t Dhoro3nptInsCaptionWrite();

/// Writes the default orbs into Korb sets 0..5 (1.5, 1.5, 1, 1, 1.5, 1.5, 1, 1, 0, 0; set 0 has
/// 6 for elements 0 and 1, 3 for 4 and 5) and sets the special orbs to 3, 1, 3, 1.
void setOrb();

/// Sets the live chart state to the factory defaults: house, progression and transit method 0,
/// equinox mode 2, the major aspects in use, default orbs, points 0..11 and the lunar node shown,
/// the aspect colours and line styles, user points 0..2 cleared, node mode 1, the epoch 0228-01-01
/// 00:00 at the base zone (FactoryEpochDate),
/// window 640 x 480 and the remaining options 0. Orb sets 6 and 7 are filled from the special
/// orbs. DATAdiscover, GamenBunkatu, TabNameAuto, the point colours (Plans) and the captions stay.
void InsFastSet();
/// The packed date (yyyymmdd) of the factory epoch.
inline constexpr double FactoryEpochDate = 2280101;
/// The factory defaults as the settings dialog's reset gives them: InsFastSet, then the white
/// colour preset of the system-data folder into the live colours (so that the point glyphs are
/// coloured); a missing preset leaves the colours of InsFastSet, and so does a damaged one, which
/// is named through ChartMessage (PresetDamagedMessage).
void InsFactoryDefaults();

}  // namespace TEV64nptKZ701settei
