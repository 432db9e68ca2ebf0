/*
 * Defines every chart-state variable with its load-time value, the fixed midpoint, pen-style and
 * ruler tables, and ChartStateReset, which puts them all back. The initializers and the
 * assignments in ChartStateReset repeat the same literals, such as 640 by 460, guruguruHz 5 and
 * the three file names. A changed default must therefore be changed in both places, or a reset
 * state differs from a freshly loaded one. The K-prefixed variables are working copies of the
 * display and aspect settings and are reset with the originals. ClearTab empties a tab in place,
 * and the reset also calls the failure and drawing-geometry resets.
 */
#include "horoscope/chart/chart_state.h"

#include "horoscope/chart/aspect_lines.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/chart/drawing_geometry.h"

namespace TEV64nptKZ001chartnpt {

// Indexed -1..100 through TRangeArray, which subtracts Lo: ChartV[-1] is Items[0] and ChartV[100]
// is Items[101].
TRangeArray<ChartVal, -1, 100> ChartV;
TRangeArray<ChartVal, -1, 100> KChartV;
// One tab in use at load, with tab 0 current.
int32_t ChartTabCount = 1;
int32_t ChartTabNumber = 0;
int32_t ChartTabSource = 0;

int32_t DosuHikaku = 0;
int32_t ZasouSenMode = 0;
// -1 means no single-aspect restriction.
int32_t ZasouGentei = -1;
int32_t ChartWindoeX = 640;
int32_t ChartWindoeY = 460;
int32_t DATAdiscover = 0;
int32_t DATAoutview = 0;
double guruguruHMS = 0;
double guruguruDays = 1.0;
int32_t DreamSpellView = 0;
double MPorbIn = 0.5;
double MPorbOut = 1.0;
int32_t KanjutenProgress = 0;
int32_t FastChartType = 0;
double TenmonHMS = 0;
double TenmonDays = 1.0;
int32_t PopupPointNumber = -1;
int32_t MousePointNumber = -1;
uint8_t ResizeRedraw = 0;
int32_t GamenBunkatu = 0;
int32_t GouseiMenuFlag = -1;
int32_t GouseiSettei = 0;
int32_t guruguruTarget = 0;
int32_t guruguruKind = 0;
int32_t guruguruStopAspect = 0;
int32_t guruguruHz = 5;
double guruguruStopOrb = 0;
int32_t guruguruStopPoint1 = 0;
int32_t guruguruStopRing1 = 2;
int32_t guruguruStopPoint2 = 1;
int32_t guruguruStopRing2 = 2;
int32_t guruguruT2Step = 0;
int32_t HintKind = 0;
int32_t FixedStarSort = 0;
int32_t MapPageRow = 0;
int32_t MapPageNumber = 0;
int32_t PrintMargin = 0;
double HarfSumHarmonic = 8.0;
int32_t HarfSumAxisMode = 0;
uint8_t nodemode = 0;
int32_t Dhoro3nptInsNumber = 0;
uint8_t PrintingNow = 0;
int32_t PrintDotPerMM = 300;
int32_t AspectLineWidth = 1;
int32_t SabianDegree = -1;
int32_t HiddenClickCount = 0;
uint8_t sisa = 0;
int32_t HairetuRing = 0;
int32_t HairetuCount = 0;
int32_t TabNameAuto = 0;
int32_t ZahyoMode = 0;
int32_t ShortcutMax = 176;
// The same three names are assigned again in ChartStateReset.
std::string ShortcutFileName = "TEV64horoKZshortcut.ivm";
std::string StartupFileName = "TEV64startupKZ.hD";
std::string ProgramPrefix = "TEV64horoKZ";

// The 40 midpoint axes of the midpoint window, as pairs of chart points.
const std::array<int32_t, 40> mp40p1 = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4,
                                        4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 9, 10};
// Axis k pairs mp40p1[k] with mp40p2[k]: axis 7 is point 1 with point 3, and axis 39 is point 10
// with point 11.
const std::array<int32_t, 40> mp40p2 = {3, 5, 8, 9, 15, 10, 11, 3, 7, 8, 3, 5, 9, 15, 4, 7, 8, 9, 11, 5,
                                        6, 7, 8, 9, 6, 7, 8, 9, 15, 11, 7, 8, 9, 8, 9, 10, 9, 15, 11, 11};
// Indexed by the line-style codes of caline in the order of the TPenStyle values, so code 5 is
// Clear.
const std::array<TPenStyle, 6> LineStyleTable = {TPenStyle::Solid, TPenStyle::Dash, TPenStyle::Dot,
                                                 TPenStyle::DashDot, TPenStyle::DashDotDot, TPenStyle::Clear};
// Traditional rulers, Aries to Pisces, with the modern rulers of Scorpio, Aquarius and Pisces.
const std::array<int32_t, 12> SignRuler = {4, 3, 2, 1, 0, 2, 3, 9, 5, 6, 7, 8};

TPointRingBytes Vbyte{};
TPointRingBytes Vbyte2{};
std::array<aspectuse025, 8> at{};
std::array<ORBs, 8> orb{};
// Both this and caline have 27 entries, -1..25, each holding two values.
TRangeArray<std::array<int32_t, 2>, -1, 25> cacolor;
TRangeArray<std::array<uint8_t, 2>, -1, 25> caline;
std::array<uint8_t, 5> UserPointT{};
std::array<double, 5> UserPoint{};
std::array<double, 5> UserPointB{};
UChartColor ChartColor;
int32_t dg = 0;
// The averaged-positions composite passes this to LpDcToRaBp and LPBPTORADC.
int64_t SyunbuntenTime = 0;
ORBs ChartOrb{};
aspectuse025 aspectuse{};
aspectuse025 aspectusetemp{};
double TokOrbW = 0;
double TokOrbT = 0;
double TpkOrbW = 0;
double TpkOrbT = 0;

// Working copies for the settings window; ChartStateReset clears them together with the originals.
std::array<ORBs, 8> Korb{};
TPointRingBytes KVbyte{};
TPointRingBytes KVbyte2{};
std::array<aspectuse025, 8> Kat{};
TRangeArray<std::array<int32_t, 2>, -1, 25> Kcacolor;
TRangeArray<std::array<uint8_t, 2>, -1, 25> Kcaline;
std::array<uint8_t, 5> KUserPointT{};
std::array<double, 5> KUserPoint{};
std::array<double, 5> KUserPointB{};
UChartColor KChartColor;
int32_t kChartWindoeX = 0;
int32_t kChartWindoeY = 0;
int32_t KDATAdiscover = 0;
int32_t KDATAoutview = 0;
int32_t Kdg = 0;
int32_t kFastChartType = 0;
int32_t kGamenBunkatu = 0;
int32_t KGouseitype = 0;
uint8_t KBUNTEN = 0;
uint8_t Knodemode = 0;
uint8_t Ksisa = 0;
int64_t KSyunbuntenTime = 0;

UvmqxBaseSettei BaseSettei;
LanguageDataString LanguageDataStr;
LanguageDataString LanguageDataStr2;
std::array<std::string, 10> TPROG;
std::array<std::string, 10> TTRAN;
std::array<std::string, 12> THOUSE;
std::array<std::string, 20> APC;
std::array<std::string, 20> apsTR;
std::array<std::string, 24> mpPointName;
std::array<std::string, 40> mp40s;
std::array<std::string, 3> Tinode;
std::array<std::string, 360> sabiantxt;
std::array<std::string, 16> nptInsCaption;
std::array<std::string, 101> form999str;
std::array<int32_t, 101> form999col{};
std::array<std::string, 177> menuitemsTi;
std::array<uint16_t, 177> menuitemsSh{};

std::string CurrentDirStr;
double MFS = 0;
int32_t cxint = 0;
int32_t cyint = 0;
std::array<char16_t, 257> Ch{};
std::array<char16_t, 257> Chz{};
// 0 selects the Gregorian calendar for every date conversion, including MomentOf in the chart
// computation.
int32_t EPT = 0;

// Per-command scratch; the averaged-positions composite also writes its searched day number into
// JD.
double YY = 0, MM = 0, DD = 0, HH = 0, MS = 0, SC = 0, YYMMDD = 0, HHMMSS = 0, JD = 0;
int64_t ET = 0;
int32_t CheckBox1mode = 0;
int32_t gikiNamber = -1;
int32_t TypeNT = 0;
std::array<int32_t, 6> FplanetNumber{};
double FDataYYMMDD = 0;
double FDataHHMMSS = 0;
int64_t F70FET = 0;
// 8640 seconds, a tenth of a day, per movement-diagram step.
int64_t F70DET = 8640;

namespace {

// Field by field: a ChartVal holds two sets of 1001 records, too large for a temporary.
void ClearTab(ChartVal& c)
{
    c.Vgamen = 0;
    c.VgamenMem = 0;
    for (auto& r : c.NData1) r = NatalDataRecord{};
    for (auto& r : c.NData2) r = NatalDataRecord{};
    c.TData = NatalDataRecord{};
    c.TIHOUSE = c.TIPROG = c.TITRAN = 0;
    // dhp 0 selects divided-harmonic point 0, since only 24 means none. A zero HMN, hnp or hnt
    // skips that harmonic, which needs a value above 1.
    c.dhp = 0;
    c.HMN = c.hnp = c.hnt = 0;
    // Gousei 0 makes CulculatePoint build a plain chart.
    c.HMNT = c.chartnumber = c.Gouseitype = c.Gouseitype2 = c.Gousei = c.Gousei2 = 0;
    c.TabName.clear();
    c.Hogo = false;
}

}  // namespace

void ChartStateReset()
{
    // The loops run over Items, so element -1 of each tab array is cleared too.
    for (auto& c : ChartV.Items) ClearTab(c);
    for (auto& c : KChartV.Items) ClearTab(c);
    ChartTabCount = 1;
    ChartTabNumber = 0;
    ChartTabSource = 0;
    // The same call CulculatePoint makes after a computation without read failures.
    ChartToldFailuresForget();

    DosuHikaku = 0;
    ZasouSenMode = 0;
    ZasouGentei = -1;
    ChartWindoeX = 640;
    ChartWindoeY = 460;
    DATAdiscover = 0;
    DATAoutview = 0;
    guruguruHMS = 0;
    guruguruDays = 1.0;
    DreamSpellView = 0;
    MPorbIn = 0.5;
    MPorbOut = 1.0;
    // mpRingPair goes back to its load-time pairs here as well.
    mpRingPair = {0, 0, 0, 1, 1, 1, 1, 1, 1};
    KanjutenProgress = 0;
    FastChartType = 0;
    TenmonHMS = 0;
    TenmonDays = 1.0;
    PopupPointNumber = -1;
    MousePointNumber = -1;
    ResizeRedraw = 0;
    GamenBunkatu = 0;
    GouseiMenuFlag = -1;
    GouseiSettei = 0;
    guruguruTarget = 0;
    guruguruKind = 0;
    guruguruStopAspect = 0;
    guruguruHz = 5;
    guruguruStopOrb = 0;
    guruguruStopPoint1 = 0;
    guruguruStopRing1 = 2;
    guruguruStopPoint2 = 1;
    guruguruStopRing2 = 2;
    guruguruT2Step = 0;
    HintKind = 0;
    FixedStarSort = 0;
    MapPageRow = 0;
    MapPageNumber = 0;
    PrintMargin = 0;
    HarfSumHarmonic = 8.0;
    HarfSumAxisMode = 0;
    nodemode = 0;
    Dhoro3nptInsNumber = 0;
    PrintingNow = 0;
    PrintDotPerMM = 300;
    AspectLineWidth = 1;
    SabianDegree = -1;
    HiddenClickCount = 0;
    sisa = 0;
    HairetuRing = 0;
    HairetuCount = 0;
    TabNameAuto = 0;
    ZahyoMode = 0;
    ShortcutMax = 176;
    ShortcutFileName = "TEV64horoKZshortcut.ivm";
    StartupFileName = "TEV64startupKZ.hD";
    ProgramPrefix = "TEV64horoKZ";

    // Assigning {} zero-fills each array or aggregate.
    Vbyte = {};
    Vbyte2 = {};
    at = {};
    orb = {};
    cacolor = {};
    caline = {};
    UserPointT = {};
    UserPoint = {};
    UserPointB = {};
    ChartColor = {};
    dg = 0;
    SyunbuntenTime = 0;
    ChartOrb = {};
    aspectuse = {};
    aspectusetemp = {};
    TokOrbW = TokOrbT = TpkOrbW = TpkOrbT = 0;

    Korb = {};
    KVbyte = {};
    KVbyte2 = {};
    Kat = {};
    Kcacolor = {};
    Kcaline = {};
    KUserPointT = {};
    KUserPoint = {};
    KUserPointB = {};
    KChartColor = {};
    kChartWindoeX = kChartWindoeY = 0;
    KDATAdiscover = KDATAoutview = 0;
    Kdg = kFastChartType = kGamenBunkatu = KGouseitype = 0;
    KBUNTEN = Knodemode = Ksisa = 0;
    KSyunbuntenTime = 0;

    BaseSettei = UvmqxBaseSettei{};
    for (auto& s : LanguageDataStr) s.clear();
    for (auto& s : LanguageDataStr2) s.clear();
    TPROG = {};
    TTRAN = {};
    THOUSE = {};
    APC = {};
    apsTR = {};
    mpPointName = {};
    mp40s = {};
    Tinode = {};
    // Strings are emptied in place; the arrays keep their element counts.
    for (auto& s : sabiantxt) s.clear();
    nptInsCaption = {};
    for (auto& s : form999str) s.clear();
    form999col = {};
    for (auto& s : menuitemsTi) s.clear();
    menuitemsSh = {};

    CurrentDirStr.clear();
    MFS = 0;
    cxint = cyint = 0;
    // Drawing geometry has its own reset, called here among the module variables.
    DrawingGeometryReset();
    Ch = {};
    Chz = {};
    EPT = 0;
    YY = MM = DD = HH = MS = SC = YYMMDD = HHMMSS = JD = 0;
    ET = 0;
    CheckBox1mode = 0;
    // -1, as at load, not 0.
    gikiNamber = -1;
    TypeNT = 0;
    FplanetNumber = {};
    FDataYYMMDD = 0;
    FDataHHMMSS = 0;
    F70FET = 0;
    F70DET = 8640;
}

}  // namespace TEV64nptKZ001chartnpt
