#pragma once
// The one-wheel horoscope program's own files, without its window: the settings file
// "TEV64horon.ivm" (45 lines of "KEY:=" and blank-separated values, CR LF, code page) and the
// place file "NatHTemp.tmp" (longitude, latitude, place name, remark), and the start-up and
// closing reads and writes of both.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/text_file_check.h"
#include "horoscope_small/chart_state.h"
#include "platform/rtl/io_messages.h"

namespace TEV64horon001 {

inline constexpr const char* SettingsFileName = "TEV64horon.ivm";
inline constexpr const char* PlaceFileName = "NatHTemp.tmp";

/// Everything the settings file holds. The chart-state fields (ATT, OTT, THO, TBU, NOD, SIS, SYU)
/// are copies: the chart state is where the computation reads them (see SetteiToChartState).
struct THoronSettei {
    std::array<uint8_t, 24> PLT{};    // 0 = the point is drawn and listed
    std::array<uint8_t, 24> AST{};    // 1 = no aspect lines from the point
    AspectUseTable ATT{};             // 0 = the aspect is looked for
    std::array<int32_t, 26> CAW{};    // wide aspect colours (0x00BBGGRR)
    std::array<int32_t, 26> CAT{};    // tight aspect colours
    std::array<uint8_t, 26> CLW{};    // wide line styles: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none
    std::array<uint8_t, 26> CLT{};    // tight line styles
    OrbTable OTT{};                   // orbs
    uint8_t THO = 0;                  // house system 0..10
    uint8_t TBU = 2;                  // equinox mode (BUNTEN) 0..5
    int32_t CBA = 0xFFFFFF;           // background
    int32_t CLI = 0;                  // lines
    int32_t CPL = 0x800000;           // point glyphs
    int32_t CSI = 0x008000;           // sign glyphs
    int32_t CVA = 0xFF0000;           // values
    uint8_t NOD = 1;                  // node mode 0..2
    int64_t SYU = 0;                  // epoch of equinox mode 4 (ephemeris time)
    uint8_t DGT = 0;                  // 0 decimal degrees, 1 degrees and minutes
    uint8_t SIS = 0;                  // 1 topocentric Moon
    int32_t GOU = 0;                  // kept and saved, no effect
    int32_t CWX = 800;                // window width
    int32_t CWY = 500;                // window height
    uint8_t DOV = 0;                  // 0 two decimals, 1 four decimals
    uint8_t WSF = 0;                  // 1 the window was maximised

    friend bool operator==(const THoronSettei&, const THoronSettei&) = default;
};

/// Moment of 0:00 local time of the first day of the month of a packed date (yyyymmdd) at the
/// zone (days east): the epoch the program starts with unless the fixed epoch is chosen.
[[nodiscard]] int64_t MonthStartTime(double packedDate, double zone) noexcept;

/// Sets every setting but WSF to its default; the orbs as OrbDefault gives them and SYU to
/// monthStart.
void ChartSetteiDefault(THoronSettei& settei, int64_t monthStart);
/// The default settings (WSF 0).
[[nodiscard]] THoronSettei DefaultHoronSettei(int64_t monthStart);

/// The 45 lines of the settings file (UTF-8, without line ends).
[[nodiscard]] std::vector<std::string> HoronSetteiLines(const THoronSettei& settei);

/// What reading the settings file found.
struct TSetteiReadResult {
    bool Found = false;             // the file was there and readable
    bool Unreadable = false;        // the file was there but nothing of it could be read (empty,
                                    // bytes of no text of the code page, another encoding, no
                                    // line of a key): not a settings file
    bool CutShort = false;          // read, but cut short: its last line has no line end
    rtl::TUnreadable CannotOpen = rtl::TUnreadable::None;  // Unreadable for that: a folder under its
                                                           // name, no read permission
    std::vector<int32_t> BadLines;  // 1-based numbers of lines whose values were not taken
    std::string Message;            // empty, or one text naming the file and the bad lines
    /// Of a file that was read: the keys its writer writes that it lacks, or gives more often
    /// than the writer does.
    TEV64vmqxcommA1::TKeyFaults Keys;
};

/// Reads the settings file into settei. A missing file sets the defaults (WSF kept), and so does
/// a file of no text (IsGarbledText: zeros, random bytes, UTF-16) or of which no line starts with
/// a key (Unreadable). Otherwise each line whose first five characters are a known key (FCT is
/// not one) sets that key's values, a later line of a key overriding an earlier one; unknown keys
/// and keys missing from the file leave their settings as they were. A line whose values are
/// malformed, too few, too many or out of range sets nothing and is named in the result's
/// message; nothing else changes. A file cut short is read as it stands and told (CutShort): the
/// settings writer ends every line, so nothing else leaves a file so. A key that the writer writes
/// and the file lacks takes the defaults' values (DefaultHoronSettei), and is told in Keys with
/// the keys given more often than the writer writes them (the last line taken).
/// When TBU is not 4 afterwards, SYU becomes monthStart.
TSetteiReadResult ReadStartupHoroscopeData(const std::string& path, THoronSettei& settei, int64_t monthStart);

/// Reads a colour preset file ("TEV64horoKZColorWhite.ivm", "…Black.ivm") into the aspect colours
/// and line styles (CAW, CAT, CLW, CLT) and the chart colours (CBA, CLI, CPL, CSI, CVA) of settei,
/// through the full horoscope's preset reader (ReadColorFile), which also judges the file; the
/// point colours (CPS), which the one wheel has not, and other keys are skipped. A value no colour
/// or line style of the wheel takes is damage too. A file that is missing, cannot be read or is
/// damaged changes nothing; Found is then false and Message names the file with its path and the
/// cause (PresetDamagedMessage), Unreadable true for a file that is there. A file that lacks a
/// key of the ten or gives one twice is taken as it stands (the colours of a missing key stay, a
/// repeated key takes its last line), and Keys tells which (PresetKeysMessage names them).
TSetteiReadResult ReadColor(const std::string& path, THoronSettei& settei);
/// Names of the two colour presets in the system-data folder.
inline constexpr const char* WhiteColourPreset = "TEV64horoKZColorWhite.ivm";
inline constexpr const char* BlackColourPreset = "TEV64horoKZColorBlack.ivm";

/// Writes the settings file through a temporary file renamed over it, so a failed write keeps
/// the old file whole. @return 0 written; otherwise the input/output error code
[[nodiscard]] int32_t WriteStartupHoroscopeData(const std::string& path, const THoronSettei& settei);

/// Reads the place file into the chart record: longitude, latitude, place name (Dnat), remark
/// (Dnay). A missing or unreadable file, a coordinate that is no number, not finite or outside
/// -180..180 / -90..90 leaves the record as it was. Missing text lines read as empty.
/// @return true when the place was taken
bool NatHTempRead(const std::string& path, NatalDataRecord& record);
/// Writes the place file (numbers in the shortest text that reads back to the same value)
/// through a temporary file and a rename. @return 0 written; otherwise the input/output error code
[[nodiscard]] int32_t NatHTempWrite(const std::string& path, const NatalDataRecord& record);

/// The message for a failed write of one of the program's files, naming the path.
[[nodiscard]] std::string FileWriteFailedMessage(const std::string& path, int32_t errorCode);

/// The program's settings as the window keeps them (the chart-state copies are refreshed by
/// SetteiFromChartState before a write).
extern THoronSettei HoronSettei;

/// Copies the chart-state fields of settei into the chart state (AspectUse, Orbs, THO,
/// BaseSettei.BUNTEN, NOD, SIS, SyunbuntenTime).
void SetteiToChartState(const THoronSettei& settei);
/// Copies the chart state into the chart-state fields of settei.
void SetteiFromChartState(THoronSettei& settei);

/// The message for a damaged settings file at path, which the start-up did not take: what was
/// wrong with it (read: Unreadable, CutShort or BadLines), that the program runs on the defaults,
/// where the file was moved (aside; empty: it could not be moved and is kept as it is) and what
/// to do.
[[nodiscard]] std::string DamagedSettingsMessage(const std::string& path, const TSetteiReadResult& read,
                                                 const std::string& aside);
/// The message for a settings file at path that was read but lacks keys or gives one too often
/// (keys): the keys, what stood in, where the file was moved (aside; empty: it could not be moved
/// and is kept as it is), that the closing saves the settings anew, and what to do.
[[nodiscard]] std::string SettingsKeysMessage(const std::string& path, const TEV64vmqxcommA1::TKeyFaults& keys,
                                              const std::string& aside);
/// The message of a settings file at path (shown as given) that cannot be opened: a folder under
/// its name or no read permission, with the cause and what to do; the defaults stand in and the
/// file is not written over.
[[nodiscard]] std::string CannotOpenSettingsMessage(const std::string& shown, const std::string& path);
/// DamagedSettingsMessage of a file that could not be read at all.
[[nodiscard]] std::string UnreadableSettingsMessage(const std::string& path, const std::string& aside);

/// True after a start-up that found a damaged settings file and could not move it aside: the
/// closing write and the settings window's save then leave that file alone.
extern bool SettingsFileHeldBack;

/// Start-up: reads the place file of the program folder into ChartData and the settings file of
/// the system-data folder into HoronSettei and the chart state; SyunbuntenTime becomes the start
/// of the month of today unless the fixed epoch (mode 4) was read. A damaged settings file (not
/// readable at all, cut short, or a line of impossible values) gives nothing: the program runs on
/// the defaults (WSF kept), the file is renamed aside (MoveAside) before anything writes it again,
/// and one message names it (DamagedSettingsMessage). A place file that is there but cannot be
/// taken (CheckHandOverFile) leaves ChartData's place as it was and is named in a message. A
/// settings file read that lacks a key or gives one too often (Keys) is taken as read, named
/// (SettingsKeysMessage) and renamed aside as a damaged one, so that the closing write keeps its
/// bytes.
/// Messages go to ShowChartMessage.
/// @return true when the settings file was there and taken (so it holds the window size of an
///         earlier run)
bool StartupFilesRead(const std::string& programFolder, const std::string& systemFolder, double today);
/// The lines the closing write puts into the settings file for settei, the chart state taken in.
[[nodiscard]] std::vector<std::string> ClosingSetteiLines(THoronSettei settei);
/// Closing: writes both files (the settings file not while SettingsFileHeldBack, nor when
/// settingsChanged is false: settings unchanged since the start are no save, also where there is
/// no file yet; a place file there that cannot be taken is first moved aside, and kept unwritten
/// when it cannot be); a failed write is reported through ShowChartMessage with its path.
/// @return true when both were written
bool ClosingFilesWrite(const std::string& programFolder, const std::string& systemFolder, bool settingsChanged = true);

}  // namespace TEV64horon001
