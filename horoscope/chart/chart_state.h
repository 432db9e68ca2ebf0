#pragma once
// The chart state of the full horoscope program: the chart tabs, the chart options, the display,
// orb and aspect-use tables with their working copies, the base settings, the text tables and the
// scratch variables of the commands. Every part of the program reads and writes these by name.
#include <array>
#include <cstdint>
#include <string>

#include "core/language.h"
#include "core/natal_record.h"
#include "core/settings.h"

namespace TEV64nptKZ001chartnpt {

using TEV64vmqxcommA1::LanguageDataString;
using TEV64vmqxcommA1::NatalDataRecord;
using TEV64vmqxcommA1::NatalDataRecordSet1000;
using TEV64vmqxcommA1::UvmqxBaseSettei;

/// A fixed array indexed Lo..Hi (Lo may be negative), as the chart tables are declared.
template <typename T, int Lo, int Hi>
struct TRangeArray {
    static_assert(Lo <= Hi);
    static constexpr int Low = Lo;
    static constexpr int High = Hi;
    std::array<T, static_cast<std::size_t>(Hi - Lo + 1)> Items{};
    T& operator[](int i) noexcept { return Items[static_cast<std::size_t>(i - Lo)]; }
    const T& operator[](int i) const noexcept { return Items[static_cast<std::size_t>(i - Lo)]; }
};

/// One chart tab.
struct ChartVal {
    int32_t Vgamen = 0;     // view: 0 triple, 2 natal, 3 progressed, 4 transit, 5 natal+transit,
                            // 6 natal+progressed, 7 progressed+transit, 8 list
    int32_t VgamenMem = 0;  // aspects drawn for two persons: 1 first, 2 second, other both
    NatalDataRecordSet1000 NData1;  // first person (points 0..23); entries 0..Gousei composite members
    NatalDataRecordSet1000 NData2;  // second person (points 24..47); members 0..Gousei2
    NatalDataRecord TData;          // transit moment (local time at ddu), place and title
    uint8_t TIHOUSE = 0;    // house system 0..10
    uint8_t TIPROG = 0;     // progression method 0..9
    uint8_t TITRAN = 0;     // 0 transit, 1 solar, 2 progressed solar, 3 lunar, 4 progressed lunar
                            // return; 5..9 the same kinds mirrored about the natal moment
    int32_t dhp = 0;        // divided-harmonic point 0..23; 24 none
    double HMN = 0;         // harmonic number of the natal ring; 1 none
    double hnp = 0;         // harmonic number of the progressed ring
    double hnt = 0;         // harmonic number of the transit ring
    int32_t HMNT = 0;       // 0 K harmonic, 1 Addey harmonic, 2 Evertin harmonic (dial)
    int32_t chartnumber = 0;
    int32_t Gouseitype = 0;   // composite method of NData1: 0 position vectors, 1 middle moment
    int32_t Gouseitype2 = 0;  // the same for NData2
    int32_t Gousei = 0;       // index of the last composite member of NData1; 0 plain chart
    int32_t Gousei2 = 0;
    std::string TabName;
    bool Hogo = false;        // tab protected
};

/// Aspect use set: entry i (0..23) the aspect of index i, 24 parallel, 25 contra-parallel; 0 used.
using aspectuse025 = std::array<uint8_t, 26>;
/// Orb set in degrees: [0],[1] conjunction and major orbs applying/separating, [2],[3] their tight
/// limits, [4],[5] minor orbs, [6],[7] their tight limits, [8] parallel orb, [9] its tight limit.
using ORBs = std::array<double, 10>;
/// Per point (0..47) and ring (0 natal, 1 progressed, 2 transit): 0 shown, other hidden.
using TPointRingBytes = std::array<std::array<uint8_t, 3>, 48>;

/// Colours of the chart, colour values BBGGRR.
struct UChartColor {
    int32_t Back = 0;
    int32_t Line = 0;
    int32_t Plan = 0;
    int32_t Sign = 0;
    int32_t Val = 0;
    std::array<std::array<int32_t, 3>, 48> Plans{};  // colour of each point per ring
};

/// Pen styles selected by the line-style codes of caline.
enum class TPenStyle : uint8_t { Solid, Dash, Dot, DashDot, DashDotDot, Clear };

// ---- Tabs ----
/// The chart tabs; 0..ChartTabCount-1 in use; element -1 is the scratch tab of the reordering.
extern TRangeArray<ChartVal, -1, 100> ChartV;
/// Working copy of the tabs for the settings window and the harmonic dialogs.
extern TRangeArray<ChartVal, -1, 100> KChartV;
/// Highest number of tabs (indices 0..100).
inline constexpr int32_t ChartTabMax = 101;
extern int32_t ChartTabCount;   // 1..101, initial 1
extern int32_t ChartTabNumber;  // current tab; -1 none under the mouse
extern int32_t ChartTabSource;  // tab the add-tab operation copies

// ---- Chart options ----
extern int32_t DosuHikaku;        // 0 exact angles, 1 whole-degree comparison (sets 7)
extern int32_t ZasouSenMode;      // 0 none, 1 aspect lines, 2 midpoint aspect lines
extern int32_t ZasouGentei;       // -1 none, else single aspect 0..12 (sets 6)
extern int32_t ChartWindoeX;      // 640; 0 maximised
extern int32_t ChartWindoeY;      // 460
extern int32_t DATAdiscover;      // 1 hides bodies not yet discovered at the chart date
extern int32_t DATAoutview;       // 0 normal, 1 finer values
extern double guruguruHMS;        // animation step hhmmss
extern double guruguruDays;       // animation step days, 1.0
extern int32_t DreamSpellView;    // 1 shows the 13-moon data
extern double MPorbIn;            // 0.5
extern double MPorbOut;           // 1.0
extern int32_t KanjutenProgress;
extern int32_t FastChartType;
extern double TenmonHMS;
extern double TenmonDays;         // 1.0
extern int32_t PopupPointNumber;  // -1
extern int32_t MousePointNumber;  // -1
extern uint8_t ResizeRedraw;
extern int32_t GamenBunkatu;      // 0 one pane, 1 four, 2 top and bottom, 3 left and right
extern int32_t GouseiMenuFlag;    // -1, never assigned
extern int32_t GouseiSettei;      // composite method for new composites
extern int32_t guruguruTarget;
extern int32_t guruguruKind;
extern int32_t guruguruStopAspect;
extern int32_t guruguruHz;        // 5
extern double guruguruStopOrb;
extern int32_t guruguruStopPoint1;
extern int32_t guruguruStopRing1;  // 2
extern int32_t guruguruStopPoint2;  // 1
extern int32_t guruguruStopRing2;  // 2
extern int32_t guruguruT2Step;
extern int32_t HintKind;
extern int32_t FixedStarSort;
extern int32_t MapPageRow;
extern int32_t MapPageNumber;
extern int32_t PrintMargin;
extern double HarfSumHarmonic;    // 8.0
extern int32_t HarfSumAxisMode;
extern uint8_t nodemode;          // 0 true-mean, 1 true, 2 mean
extern int32_t Dhoro3nptInsNumber;
extern uint8_t PrintingNow;
extern int32_t PrintDotPerMM;     // 300
extern int32_t AspectLineWidth;   // 1
extern int32_t SabianDegree;      // -1
extern int32_t HiddenClickCount;
extern uint8_t sisa;              // Moon parallax 0/1
extern int32_t HairetuRing;
extern int32_t HairetuCount;
extern int32_t TabNameAuto;
extern int32_t ZahyoMode;         // 0 ecliptic, 2 equatorial, 4 house space
extern int32_t ShortcutMax;       // 176
extern std::string ShortcutFileName;
extern std::string StartupFileName;
extern std::string ProgramPrefix;

// ---- Fixed tables ----
extern const std::array<int32_t, 40> mp40p1;
extern const std::array<int32_t, 40> mp40p2;
extern const std::array<TPenStyle, 6> LineStyleTable;
extern const std::array<int32_t, 12> SignRuler;

// ---- Display and aspect settings ----
extern TPointRingBytes Vbyte;
extern TPointRingBytes Vbyte2;
extern std::array<aspectuse025, 8> at;
extern std::array<ORBs, 8> orb;
extern TRangeArray<std::array<int32_t, 2>, -1, 25> cacolor;
extern TRangeArray<std::array<uint8_t, 2>, -1, 25> caline;
extern std::array<uint8_t, 5> UserPointT;
extern std::array<double, 5> UserPoint;
extern std::array<double, 5> UserPointB;
extern UChartColor ChartColor;
extern int32_t dg;
extern int64_t SyunbuntenTime;
extern ORBs ChartOrb;
extern aspectuse025 aspectuse;
extern aspectuse025 aspectusetemp;
extern double TokOrbW;
extern double TokOrbT;
extern double TpkOrbW;
extern double TpkOrbT;

// ---- Working copies (settings window) ----
extern std::array<ORBs, 8> Korb;
extern TPointRingBytes KVbyte;
extern TPointRingBytes KVbyte2;
extern std::array<aspectuse025, 8> Kat;
extern TRangeArray<std::array<int32_t, 2>, -1, 25> Kcacolor;
extern TRangeArray<std::array<uint8_t, 2>, -1, 25> Kcaline;
extern std::array<uint8_t, 5> KUserPointT;
extern std::array<double, 5> KUserPoint;
extern std::array<double, 5> KUserPointB;
extern UChartColor KChartColor;
extern int32_t kChartWindoeX;
extern int32_t kChartWindoeY;
extern int32_t KDATAdiscover;
extern int32_t KDATAoutview;
extern int32_t Kdg;
extern int32_t kFastChartType;
extern int32_t kGamenBunkatu;
extern int32_t KGouseitype;
extern uint8_t KBUNTEN;
extern uint8_t Knodemode;
extern uint8_t Ksisa;
extern int64_t KSyunbuntenTime;

// ---- Base settings and texts ----
extern UvmqxBaseSettei BaseSettei;
extern LanguageDataString LanguageDataStr;   // the program's own texts
extern LanguageDataString LanguageDataStr2;  // the suite's common texts
extern std::array<std::string, 10> TPROG;
extern std::array<std::string, 10> TTRAN;
extern std::array<std::string, 12> THOUSE;
extern std::array<std::string, 20> APC;
extern std::array<std::string, 20> apsTR;
extern std::array<std::string, 24> mpPointName;
extern std::array<std::string, 40> mp40s;
extern std::array<std::string, 3> Tinode;
extern std::array<std::string, 360> sabiantxt;
extern std::array<std::string, 16> nptInsCaption;
extern std::array<std::string, 101> form999str;
extern std::array<int32_t, 101> form999col;
extern std::array<std::string, 177> menuitemsTi;
extern std::array<uint16_t, 177> menuitemsSh;

// ---- Further module variables ----
extern std::string CurrentDirStr;  // program folder with a trailing separator
extern double MFS;                 // drawing unit of the chart picture
extern int32_t cxint;              // wheel centre
extern int32_t cyint;
extern std::array<char16_t, 257> Ch;
extern std::array<char16_t, 257> Chz;
extern int32_t EPT;                // calendar flag of every date conversion: 0 Gregorian

// ---- Scratch of one command (hold nothing between commands) ----
extern double YY, MM, DD, HH, MS, SC, YYMMDD, HHMMSS, JD;
extern int64_t ET;
extern int32_t CheckBox1mode;

// ---- Exchanged with the tool windows ----
extern int32_t gikiNamber;                   // time-table reader: -1 another file, -2 stop, else the line
extern int32_t TypeNT;                       // time-table reader's load target: 1 transit, 2 natal
extern std::array<int32_t, 6> FplanetNumber;  // ephemeris table's points, -1 none
extern double FDataYYMMDD;                   // ephemeris table's start date and time
extern double FDataHHMMSS;
extern int64_t F70FET;                       // movement diagram: start (ephemeris seconds)
extern int64_t F70DET;                       // movement diagram: step in seconds

/// Puts every variable of the chart state back to its load-time value (tab 0 current, all zero).
/// The program does this once by loading; tests call it to start from a known state.
void ChartStateReset();

}  // namespace TEV64nptKZ001chartnpt
