#include "horoscope/settings/slot_files.h"

#include <cmath>
#include <functional>
#include <string_view>

#include "core/coordinates.h"
#include "core/missing_file_texts.h"
#include "core/present_moment.h"
#include "core/text_file_check.h"
#include "core/timescale.h"
#include "horoscope/chart/aspects.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/chart/value_ranges.h"
#include "horoscope/settings/color_presets.h"
#include "horoscope/settings/keyed_lines.h"
#include "horoscope/settings/working_copies.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/io_messages.h"
#include "platform/rtl/move_aside.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/textfile.h"

namespace TEV64nptKZ701settei {

namespace cs = TEV64nptKZ001chartnpt;

namespace {

std::string Int(int64_t v) { return std::to_string(v); }
std::string Real(double v) { return rtl::FloatToStr(v); }

// The key literals of the slot file, as the reader compares them (five characters).
constexpr std::string_view UseKeys[6] = {"ANN:=", "ANP:=", "ANT:=", "APP:=", "APT:=", "ATT:="};
constexpr std::string_view OrbKeys[6] = {"ONN:=", "ONP:=", "ONT:=", "OPP:=", "OPT:=", "OTT:="};
constexpr std::string_view UserKeys[3] = {"UPN:=", "UPP:=", "UPT:="};
// User points of each user-point line: natal 0-1, progressed 2-3, transit 4.
constexpr int UserFirst[3] = {0, 2, 4};
constexpr int UserCount[3] = {2, 2, 1};

// Point rows: 48 values, or 25 written of which 24 are read (the transit ring).
std::vector<std::string> PointRow(const TPointRingBytes& t, int ring, int written)
{
    std::vector<std::string> v;
    for (int p = 0; p < written; ++p) v.push_back(Int(t[static_cast<size_t>(p)][static_cast<size_t>(ring)]));
    return v;
}

bool ReadPointRow(TKeyedReader& r, TPointRingBytes& t, int ring, int count)
{
    for (int p = 0; p < count; ++p) {
        if (!r.ReadByte(t[static_cast<size_t>(p)][static_cast<size_t>(ring)])) return false;
    }
    return true;
}

// Planet colours in file order: ring 0 and ring 1 for all 48 points, ring 2 for the first 24.
constexpr int PlansCount(int ring) { return ring < 2 ? 48 : 24; }

}  // namespace

void FillOrbSet(ORBs& set, double wide, double tight) noexcept
{
    for (size_t e : {0u, 1u, 4u, 5u, 8u}) set[e] = wide;
    for (size_t e : {2u, 3u, 6u, 7u, 9u}) set[e] = tight;
}

TSlotSettings CaptureSlot()
{
    TSlotSettings s;
    s.Vbyte = cs::Vbyte;
    s.Vbyte2 = cs::Vbyte2;
    s.At = cs::at;
    s.Cacolor = cs::cacolor;
    s.Caline = cs::caline;
    s.Orb = cs::orb;
    s.UserPointT = cs::UserPointT;
    s.UserPoint = cs::UserPoint;
    s.UserPointB = cs::UserPointB;
    const cs::ChartVal& tab = cs::ChartV[cs::ChartTabNumber];
    s.TIHOUSE = tab.TIHOUSE;
    s.TIPROG = tab.TIPROG;
    s.TITRAN = tab.TITRAN;
    s.BUNTEN = cs::BaseSettei.BUNTEN;
    s.ChartColor = cs::ChartColor;
    s.nodemode = cs::nodemode;
    s.SyunbuntenTime = cs::SyunbuntenTime;
    s.dg = cs::dg;
    s.sisa = cs::sisa;
    s.GouseiSettei = cs::GouseiSettei;
    s.FastChartType = cs::FastChartType;
    s.ChartWindoeX = cs::ChartWindoeX;
    s.ChartWindoeY = cs::ChartWindoeY;
    s.DATAoutview = cs::DATAoutview;
    s.DATAdiscover = cs::DATAdiscover;
    s.GamenBunkatu = cs::GamenBunkatu;
    s.TokOrbW = cs::TokOrbW;
    s.TokOrbT = cs::TokOrbT;
    s.TpkOrbW = cs::TpkOrbW;
    s.TpkOrbT = cs::TpkOrbT;
    s.TabNameAuto = cs::TabNameAuto;
    return s;
}

void ApplySlot(const TSlotSettings& s)
{
    cs::Vbyte = s.Vbyte;
    cs::Vbyte2 = s.Vbyte2;
    cs::at = s.At;
    cs::cacolor = s.Cacolor;
    cs::caline = s.Caline;
    cs::orb = s.Orb;
    cs::UserPointT = s.UserPointT;
    cs::UserPoint = s.UserPoint;
    cs::UserPointB = s.UserPointB;
    cs::ChartVal& tab = cs::ChartV[cs::ChartTabNumber];
    tab.TIHOUSE = s.TIHOUSE;
    tab.TIPROG = s.TIPROG;
    tab.TITRAN = s.TITRAN;
    cs::BaseSettei.BUNTEN = s.BUNTEN;
    cs::ChartColor = s.ChartColor;
    cs::nodemode = s.nodemode;
    cs::SyunbuntenTime = s.SyunbuntenTime;
    cs::dg = s.dg;
    cs::sisa = s.sisa;
    cs::GouseiSettei = s.GouseiSettei;
    cs::FastChartType = s.FastChartType;
    cs::ChartWindoeX = s.ChartWindoeX;
    cs::ChartWindoeY = s.ChartWindoeY;
    cs::DATAoutview = s.DATAoutview;
    cs::DATAdiscover = s.DATAdiscover;
    cs::GamenBunkatu = s.GamenBunkatu;
    cs::TokOrbW = s.TokOrbW;
    cs::TokOrbT = s.TokOrbT;
    cs::TpkOrbW = s.TpkOrbW;
    cs::TpkOrbT = s.TpkOrbT;
    cs::TabNameAuto = s.TabNameAuto;
}

std::vector<std::string> SlotLines(const TSlotSettings& s)
{
    std::vector<std::string> lines;
    lines.reserve(51);
    lines.push_back(KeyedLine("PLN:=", PointRow(s.Vbyte, 0, 48)));
    lines.push_back(KeyedLine("PLP:=", PointRow(s.Vbyte, 1, 48)));
    lines.push_back(KeyedLine("PLT:=", PointRow(s.Vbyte, 2, 25)));
    lines.push_back(KeyedLine("ASN:=", PointRow(s.Vbyte2, 0, 48)));
    lines.push_back(KeyedLine("ASP:=", PointRow(s.Vbyte2, 1, 48)));
    lines.push_back(KeyedLine("AST:=", PointRow(s.Vbyte2, 2, 25)));
    for (size_t set = 0; set < 6; ++set) {
        std::vector<std::string> v;
        for (uint8_t u : s.At[set]) v.push_back(Int(u));
        lines.push_back(KeyedLine(UseKeys[set], v));
    }
    for (int w = 0; w < 2; ++w) {
        std::vector<std::string> v;
        for (int k = 0; k <= 25; ++k) v.push_back(Int(s.Cacolor[k][static_cast<size_t>(w)]));
        lines.push_back(KeyedLine(w == 0 ? "CAW:=" : "CAT:=", v));
    }
    for (int w = 0; w < 2; ++w) {
        std::vector<std::string> v;
        for (int k = 0; k <= 25; ++k) v.push_back(Int(s.Caline[k][static_cast<size_t>(w)]));
        lines.push_back(KeyedLine(w == 0 ? "CLW:=" : "CLT:=", v));
    }
    for (size_t set = 0; set < 6; ++set) {
        std::vector<std::string> v;
        for (double o : s.Orb[set]) v.push_back(Real(o));
        lines.push_back(KeyedLine(OrbKeys[set], v));
    }
    for (int u = 0; u < 3; ++u) {
        std::vector<std::string> v;
        for (int i = UserFirst[u]; i < UserFirst[u] + UserCount[u]; ++i) {
            const auto k = static_cast<size_t>(i);
            v.push_back(Int(s.UserPointT[k]));
            v.push_back(Real(s.UserPoint[k]));
            v.push_back(Real(s.UserPointB[k]));
        }
        lines.push_back(KeyedLine(UserKeys[u], v));
    }
    lines.push_back(KeyedLine("THO:=", {Int(s.TIHOUSE)}));
    lines.push_back(KeyedLine("TPR:=", {Int(s.TIPROG)}));
    lines.push_back(KeyedLine("TTR:=", {Int(s.TITRAN)}));
    lines.push_back(KeyedLine("TBU:=", {Int(s.BUNTEN)}));
    lines.push_back(KeyedLine("CBA:=", {Int(s.ChartColor.Back)}));
    lines.push_back(KeyedLine("CLI:=", {Int(s.ChartColor.Line)}));
    lines.push_back(KeyedLine("CPL:=", {Int(s.ChartColor.Plan)}));
    lines.push_back(KeyedLine("CSI:=", {Int(s.ChartColor.Sign)}));
    lines.push_back(KeyedLine("CVA:=", {Int(s.ChartColor.Val)}));
    lines.push_back(KeyedLine("NOD:=", {Int(s.nodemode)}));
    lines.push_back(KeyedLine("SYU:=", {Real(static_cast<double>(s.SyunbuntenTime))}));
    lines.push_back(KeyedLine("DGT:=", {Int(s.dg)}));
    lines.push_back(KeyedLine("SIS:=", {Int(s.sisa)}));
    lines.push_back(KeyedLine("GOU:=", {Int(s.GouseiSettei)}));
    lines.push_back(KeyedLine("FCT:=", {Int(s.FastChartType)}));
    lines.push_back(KeyedLine("CWX:=", {Int(s.ChartWindoeX)}));
    lines.push_back(KeyedLine("CWY:=", {Int(s.ChartWindoeY)}));
    lines.push_back(KeyedLine("DOV:=", {Int(s.DATAoutview)}));
    lines.push_back(KeyedLine("DDC:=", {Int(s.DATAdiscover)}));
    lines.push_back(KeyedLine("GAB:=", {Int(s.GamenBunkatu)}));
    {
        std::vector<std::string> v;
        for (int r = 0; r < 3; ++r) {
            for (int p = 0; p < PlansCount(r); ++p) v.push_back(Int(s.ChartColor.Plans[static_cast<size_t>(p)][static_cast<size_t>(r)]));
        }
        lines.push_back(KeyedLine("CPS:=", v));
    }
    lines.push_back(KeyedLine("TOW:=", {Real(s.TokOrbW)}));
    lines.push_back(KeyedLine("TOT:=", {Real(s.TokOrbT)}));
    lines.push_back(KeyedLine("TPW:=", {Real(s.TpkOrbW)}));
    lines.push_back(KeyedLine("TPT:=", {Real(s.TpkOrbT)}));
    lines.push_back(KeyedLine("TBA:=", {Real(static_cast<double>(s.TabNameAuto))}));
    return lines;
}

namespace {

// A number written as a real but kept as a whole number (SYU, TBA): a whole-number text is read
// exactly; a real text (another writer's) is taken to the nearest whole number.
bool ReadWholeFromReal(TKeyedReader& r, int64_t& value)
{
    TKeyedReader probe = r;
    if (probe.ReadInt64(value)) {
        r = std::move(probe);
        return true;
    }
    double x = 0;
    if (!r.ReadReal(x)) return false;
    value = rtl::Round(x);
    return true;
}

// Reads the values of one known key; false when the key is none of the table's or a value fails.
bool ReadSlotKey(TKeyedReader& r, const std::string& key, TSlotSettings& s, bool& known)
{
    known = true;
    if (key == "PLN:=") return ReadPointRow(r, s.Vbyte, 0, 48);
    if (key == "PLP:=") return ReadPointRow(r, s.Vbyte, 1, 48);
    if (key == "PLT:=") return ReadPointRow(r, s.Vbyte, 2, 24);
    if (key == "ASN:=") return ReadPointRow(r, s.Vbyte2, 0, 48);
    if (key == "ASP:=") return ReadPointRow(r, s.Vbyte2, 1, 48);
    if (key == "AST:=") return ReadPointRow(r, s.Vbyte2, 2, 24);
    for (size_t set = 0; set < 6; ++set) {
        if (key == UseKeys[set]) {
            for (uint8_t& u : s.At[set]) {
                if (!r.ReadByte(u)) return false;
            }
            return true;
        }
        if (key == OrbKeys[set]) {
            for (double& o : s.Orb[set]) {
                if (!r.ReadReal(o)) return false;
            }
            return true;
        }
    }
    for (int w = 0; w < 2; ++w) {
        if (key == (w == 0 ? "CAW:=" : "CAT:=")) {
            for (int k = 0; k <= 25; ++k) {
                if (!r.ReadInt32(s.Cacolor[k][static_cast<size_t>(w)])) return false;
            }
            return true;
        }
        if (key == (w == 0 ? "CLW:=" : "CLT:=")) {
            for (int k = 0; k <= 25; ++k) {
                if (!r.ReadByte(s.Caline[k][static_cast<size_t>(w)])) return false;
            }
            return true;
        }
    }
    for (int u = 0; u < 3; ++u) {
        if (key == UserKeys[u]) {
            for (int i = UserFirst[u]; i < UserFirst[u] + UserCount[u]; ++i) {
                const auto k = static_cast<size_t>(i);
                if (!r.ReadByte(s.UserPointT[k]) || !r.ReadReal(s.UserPoint[k]) || !r.ReadReal(s.UserPointB[k])) return false;
            }
            return true;
        }
    }
    if (key == "THO:=") return r.ReadByte(s.TIHOUSE);
    if (key == "TPR:=") return r.ReadByte(s.TIPROG);
    if (key == "TTR:=") return r.ReadByte(s.TITRAN);
    if (key == "TBU:=") return r.ReadByte(s.BUNTEN);
    if (key == "CBA:=") return r.ReadInt32(s.ChartColor.Back);
    if (key == "CLI:=") return r.ReadInt32(s.ChartColor.Line);
    if (key == "CPL:=") return r.ReadInt32(s.ChartColor.Plan);
    if (key == "CSI:=") return r.ReadInt32(s.ChartColor.Sign);
    if (key == "CVA:=") return r.ReadInt32(s.ChartColor.Val);
    if (key == "NOD:=") return r.ReadByte(s.nodemode);
    if (key == "SYU:=") {
        if (!ReadWholeFromReal(r, s.SyunbuntenTime)) return false;
        // An epoch no calendar date stands for is a damaged value, as a text that is no number.
        if (!TEV64vmqxcommA1::IsCalendarMoment(s.SyunbuntenTime)) {
            r.Error = rtl::ioerr::InvalidNumber;
            return false;
        }
        return true;
    }
    if (key == "DGT:=") return r.ReadInt32(s.dg);
    if (key == "SIS:=") return r.ReadByte(s.sisa);
    if (key == "GOU:=") return r.ReadInt32(s.GouseiSettei);
    if (key == "FCT:=") return r.ReadInt32(s.FastChartType);
    if (key == "CWX:=") return r.ReadInt32(s.ChartWindoeX);
    if (key == "CWY:=") return r.ReadInt32(s.ChartWindoeY);
    if (key == "DOV:=") return r.ReadInt32(s.DATAoutview);
    if (key == "DDC:=") return r.ReadInt32(s.DATAdiscover);
    if (key == "GAB:=") return r.ReadInt32(s.GamenBunkatu);
    if (key == "CPS:=") {
        for (int ring = 0; ring < 3; ++ring) {
            for (int p = 0; p < PlansCount(ring); ++p) {
                if (!r.ReadInt32(s.ChartColor.Plans[static_cast<size_t>(p)][static_cast<size_t>(ring)])) return false;
            }
        }
        return true;
    }
    if (key == "TOW:=") return r.ReadReal(s.TokOrbW);
    if (key == "TOT:=") return r.ReadReal(s.TokOrbT);
    if (key == "TPW:=") return r.ReadReal(s.TpkOrbW);
    if (key == "TPT:=") return r.ReadReal(s.TpkOrbT);
    if (key == "TBA:=") {
        int64_t v = 0;
        if (!ReadWholeFromReal(r, v)) return false;
        s.TabNameAuto = static_cast<int32_t>(v);
        return true;
    }
    known = false;
    return true;
}

// The factory orbs of sets 0..5 (setOrb): set 0 (natal-natal) is wider for the major aspects.
constexpr ORBs FactoryOrbSet{1.5, 1.5, 1, 1, 1.5, 1.5, 1, 1, 0, 0};
constexpr ORBs FactoryNatalOrbSet{6, 6, 1, 1, 3, 3, 1, 1, 0, 0};

bool IsOrb(double degrees) noexcept { return degrees >= 0 && degrees <= MaxOrb; }

// What lies outside its range takes the factory value (InsFastSet), or the initial value where
// the factory defaults leave the option alone.
template <typename T, typename U>
void KeepIn(T& value, bool inRange, U fallback)
{
    if (!inRange) value = static_cast<T>(fallback);
}

void KeepSlotInRanges(TSlotSettings& s)
{
    using namespace TEV64nptKZ001chartnpt;
    for (size_t set = 0; set < 6; ++set) {
        for (size_t e = 0; e < s.Orb[set].size(); ++e)
            KeepIn(s.Orb[set][e], IsOrb(s.Orb[set][e]), (set == 0 ? FactoryNatalOrbSet : FactoryOrbSet)[e]);
    }
    for (size_t i = 0; i < s.UserPointT.size(); ++i) {
        KeepIn(s.UserPointT[i], s.UserPointT[i] <= UserPointModeMax, 0);
        KeepIn(s.UserPoint[i], std::fabs(s.UserPoint[i]) <= 360, 0);  // NaN fails too
        KeepIn(s.UserPointB[i], std::fabs(s.UserPointB[i]) <= 90, 0);
    }
    KeepIn(s.TIHOUSE, s.TIHOUSE <= 10, 0);
    KeepIn(s.TIPROG, s.TIPROG <= 9, 0);
    KeepIn(s.TITRAN, s.TITRAN <= 9, 0);
    KeepIn(s.BUNTEN, s.BUNTEN <= BuntenMax, 2);
    KeepIn(s.nodemode, s.nodemode <= nodemodeMax, 1);
    KeepIn(s.dg, InOptionRange(s.dg, dgMax), 0);
    KeepIn(s.sisa, s.sisa <= sisaMax, 0);
    KeepIn(s.GouseiSettei, InOptionRange(s.GouseiSettei, GouseiSetteiMax), 0);
    KeepIn(s.FastChartType, InOptionRange(s.FastChartType, FastChartTypeMax), 0);
    // 0 is the maximised window; a size is never wider or taller than the largest screens.
    KeepIn(s.ChartWindoeX, InOptionRange(s.ChartWindoeX, MaxChartWindowWidth), 640);
    KeepIn(s.ChartWindoeY, InOptionRange(s.ChartWindoeY, MaxChartWindowHeight), 480);
    KeepIn(s.DATAoutview, InOptionRange(s.DATAoutview, DATAoutviewMax), 0);
    KeepIn(s.DATAdiscover, InOptionRange(s.DATAdiscover, DATAdiscoverMax), 0);
    KeepIn(s.GamenBunkatu, InOptionRange(s.GamenBunkatu, GamenBunkatuMax), 0);
    KeepIn(s.TokOrbW, IsOrb(s.TokOrbW), 3);
    KeepIn(s.TokOrbT, IsOrb(s.TokOrbT), 1);
    KeepIn(s.TpkOrbW, IsOrb(s.TpkOrbW), 3);
    KeepIn(s.TpkOrbT, IsOrb(s.TpkOrbT), 1);
    KeepIn(s.TabNameAuto, InOptionRange(s.TabNameAuto, TabNameAutoMax), 0);
    FillOrbSet(s.Orb[6], s.TokOrbW, s.TokOrbT);
    FillOrbSet(s.Orb[7], s.TpkOrbW, s.TpkOrbT);
}

}  // namespace

namespace {

// ParseSlot, counting the lines whose key is one of the slot table's.
int32_t ParseSlotLines(const std::string& bytes, TSlotSettings& s, int32_t& keyLines)
{
    keyLines = 0;
    TKeyedReader r(bytes);
    while (!r.Eof()) {
        const std::string key = r.ReadKey();
        bool known = false;
        // A false without an error is a short line: its missing values stay as they were.
        const bool read = ReadSlotKey(r, key, s, known);
        keyLines += known ? 1 : 0;
        if (!read && r.Error != 0) break;
        // The whole-degree orbs are never left at 0; sets 6 and 7 follow the special orbs.
        if (s.TpkOrbW == 0) s.TpkOrbW = 3;
        if (s.TpkOrbT == 0) s.TpkOrbT = 1;
        FillOrbSet(s.Orb[6], s.TokOrbW, s.TokOrbT);
        FillOrbSet(s.Orb[7], s.TpkOrbW, s.TpkOrbT);
        r.SkipLine();
    }
    if (r.Error == 0) KeepSlotInRanges(s);
    return r.Error;
}

}  // namespace

int32_t ParseSlot(const std::string& bytes, TSlotSettings& s)
{
    int32_t keyLines = 0;
    return ParseSlotLines(bytes, s, keyLines);
}

cs::TTextDamage ReadSlotBytes(const std::string& bytes, TSlotSettings& s)
{
    TEV64vmqxcommA1::TKeyFaults faults;
    return ReadSlotBytes(bytes, s, faults);
}

const std::vector<TEV64vmqxcommA1::TLineKey>& SlotKeys()
{
    static const std::vector<TEV64vmqxcommA1::TLineKey> keys =
        TEV64vmqxcommA1::KeysWrittenIn(SlotLines(TSlotSettings{}), KeyedKeyLength);
    return keys;
}

cs::TTextDamage ReadSlotBytes(const std::string& bytes, TSlotSettings& s, TEV64vmqxcommA1::TKeyFaults& faults)
{
    faults = {};
    const cs::TTextDamage damage = cs::TextDamage(bytes);
    if (damage != cs::TTextDamage::None) return damage;
    TSlotSettings read = s;
    int32_t keyLines = 0;
    if (ParseSlotLines(bytes, read, keyLines) != 0) return cs::TTextDamage::BadValue;
    if (keyLines == 0) return cs::TTextDamage::Format;
    namespace A1 = TEV64vmqxcommA1;
    faults = A1::KeyFaults(A1::LineKeys(A1::TextLines(bytes), KeyedKeyLength), SlotKeys());
    s = read;
    return cs::TTextDamage::None;
}

void TakeSlotKeys(const TSlotSettings& from, const std::vector<std::string>& keys, TSlotSettings& s)
{
    // The lines the writer would write for those values, read as a slot file would be.
    std::string bytes;
    for (const std::string& line : SlotLines(from))
        for (const std::string& key : keys)
            if (line.starts_with(key)) bytes += line + "\r\n";
    int32_t keyLines = 0;
    (void)ParseSlotLines(bytes, s, keyLines);
}

std::string SlotKeysMessage(const std::string& path, const TEV64vmqxcommA1::TKeyFaults& faults)
{
    return "設定ファイル " + TEV64vmqxcommA1::InstalledPath(path) + " " +
           TEV64vmqxcommA1::KeyFaultsText(faults, "初期値のある設定は初期値にしました") +
           "。設定画面で確かめて、記憶し直してください。";
}

namespace {

// What follows a slot's path when it was not read: program language text SlotReadErrorText.
std::string SlotNotReadText()
{
    const std::string& told = cs::LanguageDataStr[SlotReadErrorText];
    return told.empty() ? std::string(" を読めなかったので初期値に戻しました") : told;
}

}  // namespace

std::string SlotDamagedMessage(const std::string& path, cs::TTextDamage damage, const std::string& aside)
{
    return path + SlotNotReadText() + "（" + cs::TextDamageReason(damage) + "）。" + cs::KeptAsideText(aside) +
           "設定画面で設定し直して、記憶してください。";
}

std::string SlotUnopenableMessage(const std::string& path)
{
    const rtl::TUnreadable found = rtl::UnreadableAt(path);
    const rtl::TUnreadable kind = found == rtl::TUnreadable::None ? rtl::TUnreadable::Other : found;
    return path + SlotNotReadText() + "（" + rtl::UnreadableCause(kind) + "）。" + rtl::UnreadableAdvice(kind);
}

std::string Dhoro3nptInsFilename(int32_t n)
{
    // The two digits are characters 2 and 3 of the text of n + 100.
    const std::string digits = std::to_string(n + 100);
    return cs::ProgramPrefix + digits.substr(1, 2) + ".ivm";
}

int32_t Dhoro3nptInsWrite(int32_t n)
{
    const std::string path = cs::BaseSettei.SYSTEMDAT + Dhoro3nptInsFilename(n);
    (void)rtl::IOResult();
    (void)rtl::WriteAllLinesAtomic(path, SlotLines(CaptureSlot()), rtl::TIoMode::Unchecked);
    const int32_t code = rtl::IOResult();
    if (code != 0 && cs::ChartMessage != nullptr)
        cs::ChartMessage(path + cs::LanguageDataStr[432] + "\n" + rtl::UnwritableDetail(path, rtl::FailedWriteOf(path)));
    return code;
}

int32_t Dhoro3nptInsRead(int32_t n)
{
    const std::string path = cs::BaseSettei.SYSTEMDAT + Dhoro3nptInsFilename(n);
    int32_t result = SlotRead;
    std::string bytes;
    const int32_t code = ReadFileBytes(path, bytes);
    if (code == rtl::ioerr::FileNotFound) {
        if (!cs::LanguageDataStr[430].empty() && cs::ChartMessage != nullptr) cs::ChartMessage(cs::LanguageDataStr[430]);
        InsFactoryDefaults();
        result = SlotMissing;
    } else if (code != 0) {
        // An unopenable slot is reported by name, with the cause and what to do, and the defaults
        // stand in; what stands under its name is left as it is.
        if (cs::ChartMessage != nullptr) cs::ChartMessage(SlotUnopenableMessage(path));
        InsFactoryDefaults();
        result = SlotUnreadable;
    } else {
        TSlotSettings s = CaptureSlot();
        TEV64vmqxcommA1::TKeyFaults faults;
        const cs::TTextDamage damage = ReadSlotBytes(bytes, s, faults);
        if (damage == cs::TTextDamage::None) {
            // A key the slot lacks had left its values as they were, at start-up nothing (a black
            // chart): the factory defaults stand in for it, as for a slot not read at all.
            if (!faults.Missing.empty()) {
                InsFactoryDefaults();
                TakeSlotKeys(CaptureSlot(), faults.Missing, s);
            }
            ApplySlot(s);
            if (faults.Any() && cs::ChartMessage != nullptr) cs::ChartMessage(SlotKeysMessage(path, faults));
        } else {
            // A damaged slot is not mixed into whatever the chart held (at start-up nothing: a
            // black chart): the defaults stand in, and the file is kept under another name, since
            // storing the slot would write over it.
            const std::string aside = rtl::MoveAside(path);
            if (cs::ChartMessage != nullptr) cs::ChartMessage(SlotDamagedMessage(path, damage, aside));
            InsFactoryDefaults();
            result = SlotUnreadable;
        }
    }

    if (cs::BaseSettei.BUNTEN != 4) {
        double date = 0, time = 0;
        TEV64vmqxcommA1::PresentZoneMoment(cs::BaseSettei.ddu, date, time);
        cs::SyunbuntenTime = TEV64vmqxcommA1::DYDTtoEphmerisTime(date, time, cs::BaseSettei.ddu, cs::EPT);
    }
    if (cs::TokOrbW == 0) cs::TokOrbW = 3;
    if (cs::TokOrbT == 0) cs::TokOrbT = 1;
    if (cs::TpkOrbW == 0) cs::TpkOrbW = 3;
    if (cs::TpkOrbT == 0) cs::TpkOrbT = 1;
    FillOrbSet(cs::orb[6], cs::TokOrbW, cs::TokOrbT);
    FillOrbSet(cs::orb[7], cs::TpkOrbW, cs::TpkOrbT);
    BaseSetteiBakup();
    return result;
}

namespace {

// The numbered captions' stem: program language text 127, "設定" without it.
std::string CaptionStem()
{
    const std::string& text = cs::LanguageDataStr[127];
    return text.empty() ? std::string("設定") : text;
}

}  // namespace

std::string Dhoro3nptInsCaptionFilename() { return cs::ProgramPrefix + "c.ivm"; }

int32_t Dhoro3nptInsCaptionRead()
{
    std::string path = cs::BaseSettei.SYSTEMDAT + Dhoro3nptInsCaptionFilename();
    // A folder under our file's name or a file that may not be read is named as a damaged one
    // is (the slots numbered), and stays where it is.
    if (rtl::UnreadableAt(path) != rtl::TUnreadable::None) {
        for (size_t i = 0; i < cs::nptInsCaption.size(); ++i)
            cs::nptInsCaption[i] = CaptionStem() + std::to_string(i + 100).substr(1, 2);
        if (cs::ChartMessage != nullptr)
            cs::ChartMessage("設定の名前のファイル " + path + TEV64vmqxcommA1::CannotOpenText(path) + "名前は " + CaptionStem() +
                             "00～" + CaptionStem() + "15 にしました。" + TEV64vmqxcommA1::CannotOpenAdvice(path));
        return rtl::ioerr::AccessDenied;
    }
    const bool ours = rtl::FileExists(path);
    if (!ours) path = cs::BaseSettei.SYSTEMDAT + CaptionFallbackFileName;
    std::string bytes;
    int32_t code = cs::ReadWholeFile(path, bytes);
    cs::TTextDamage damage = code == 0 ? cs::TextDamage(bytes) : cs::TTextDamage::None;
    std::vector<std::string> lines;
    if (code == 0 && damage == cs::TTextDamage::None) {
        (void)rtl::IOResult();
        lines = rtl::ReadAllLines(path, rtl::TIoMode::Unchecked);
        code = rtl::IOResult();
    }
    // The captions are taken by their line: one repeated or lost would name every later slot
    // with the caption of another.
    if (ours && code == 0 && damage == cs::TTextDamage::None && lines.size() != cs::nptInsCaption.size())
        damage = cs::TTextDamage::WrongCount;
    const bool numbered = code != 0 || damage != cs::TTextDamage::None;
    for (size_t i = 0; i < cs::nptInsCaption.size(); ++i) {
        if (numbered) {
            const std::string digits = std::to_string(i + 100).substr(1, 2);
            cs::nptInsCaption[i] = CaptionStem() + digits;
        } else {
            cs::nptInsCaption[i] = i < lines.size() ? lines[i] : std::string();
        }
    }
    if (damage != cs::TTextDamage::None) {
        // Storing a slot writes our caption file again: it is kept under another name first. The
        // older file is never written, and stays where it is.
        const std::string aside = ours ? rtl::MoveAside(path) : std::string();
        if (cs::ChartMessage != nullptr) cs::ChartMessage(CaptionsDamagedMessage(path, damage, aside, ours, lines.size()));
        return rtl::ioerr::InvalidNumber;
    }
    return code;
}

std::string CaptionsDamagedMessage(const std::string& path, cs::TTextDamage damage, const std::string& aside,
                                   bool movedAside, size_t linesFound)
{
    // (a file of another count is named with both counts)
    const std::string cause =
        damage == cs::TTextDamage::WrongCount && linesFound > 0
            ? TEV64vmqxcommA1::CountCause(linesFound, cs::nptInsCaption.size(), TEV64vmqxcommA1::TCounted::Lines)
            : cs::TextDamageReason(damage);
    return "設定の名前のファイル " + path + " を読めませんでした（" + cause + "）。名前は " +
           CaptionStem() + "00～" + CaptionStem() + "15 にしました。" + (movedAside ? cs::KeptAsideText(aside) : std::string()) +
           "設定画面で名前を付け直して、記憶してください。";
}

int32_t Dhoro3nptInsCaptionWrite()
{
    const std::string path = cs::BaseSettei.SYSTEMDAT + Dhoro3nptInsCaptionFilename();
    (void)rtl::IOResult();
    std::vector<std::string> lines(cs::nptInsCaption.begin(), cs::nptInsCaption.end());
    // One line each, and no control character that would make the file read as no text.
    for (std::string& line : lines)
        for (char& c : line)
            if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F) c = ' ';
    (void)rtl::WriteAllLinesAtomic(path, lines, rtl::TIoMode::Unchecked);
    const int32_t code = rtl::IOResult();
    if (code != 0 && cs::ChartMessage != nullptr)
        cs::ChartMessage(path + cs::LanguageDataStr[432] + "\n" + rtl::UnwritableDetail(path, rtl::FailedWriteOf(path)));
    return code;
}

void setOrb()
{
    for (size_t set = 0; set < 6; ++set) cs::Korb[set] = set == 0 ? FactoryNatalOrbSet : FactoryOrbSet;
    cs::TokOrbW = 3;
    cs::TokOrbT = 1;
    cs::TpkOrbW = 3;
    cs::TpkOrbT = 1;
}

void InsFastSet()
{
    cs::ChartVal& tab = cs::ChartV[cs::ChartTabNumber];
    tab.TIHOUSE = 0;
    tab.TIPROG = 0;
    tab.TITRAN = 0;
    cs::BaseSettei.BUNTEN = 2;

    // Conjunction and major aspects in use; minor aspects and the parallels not.
    for (size_t set = 0; set < 6; ++set) {
        for (size_t k = 0; k < 26; ++k) cs::at[set][k] = TEV64nptKZ001chartnpt::AspectClass[k] == 2 ? 1 : 0;
    }

    setOrb();
    cs::orb = cs::Korb;
    // Sets 6 and 7 would otherwise keep whatever the working copy held (zeros at start-up, which
    // let whole-degree comparison find no aspect at all).
    FillOrbSet(cs::orb[6], cs::TokOrbW, cs::TokOrbT);
    FillOrbSet(cs::orb[7], cs::TpkOrbW, cs::TpkOrbT);

    for (size_t r = 0; r < 3; ++r) {
        for (size_t p = 0; p < 24; ++p) cs::Vbyte[p][r] = p < 12 ? 0 : 1;
        cs::Vbyte[15][r] = 0;  // the lunar node stays in view
        for (size_t p = 0; p < 24; ++p) cs::Vbyte2[p][r] = cs::Vbyte[p][r];
    }

    cs::ChartColor.Back = 0xFFFFFF;
    cs::ChartColor.Line = 0;
    cs::ChartColor.Plan = 0x800000;
    cs::ChartColor.Sign = 0;
    cs::ChartColor.Val = 0xFF0000;

    for (int k = 0; k <= 25; ++k) {
        int32_t colour = 0;
        if (k >= 1 && k <= 23) colour = HardAspectFlag[static_cast<size_t>(k)] != 0 ? 0xFF0000 : 0x0000FF;
        cs::cacolor[k] = {colour, colour};
        if (k < 24) {
            cs::caline[k] = {2, 0};
        } else {
            const auto style = static_cast<uint8_t>(k == 24 ? 3 : 4);
            cs::caline[k] = {style, style};
        }
    }

    setOrb();
    for (size_t i = 0; i < 3; ++i) {
        cs::UserPoint[i] = 0;
        cs::UserPointT[i] = 0;
    }
    cs::nodemode = 1;
    // The fixed epoch 0228-01-01 00:00 at the base zone.
    cs::SyunbuntenTime = TEV64vmqxcommA1::DYDTtoEphmerisTime(FactoryEpochDate, 0, cs::BaseSettei.ddu, cs::EPT);
    cs::GouseiSettei = 0;
    cs::dg = 0;
    cs::sisa = 0;
    cs::FastChartType = 0;
    cs::ChartWindoeX = 640;
    cs::ChartWindoeY = 480;
    for (size_t i = 0; i < 3; ++i) cs::UserPointB[i] = 0;
    cs::DATAoutview = 0;
}

void InsFactoryDefaults()
{
    InsFastSet();
    const std::string path = cs::BaseSettei.SYSTEMDAT + ColorWhiteFileName();
    const TPresetRead r = ReadColorFile(path, cs::cacolor, cs::caline, cs::ChartColor);
    if (r.Code == 0 && r.Damage != cs::TTextDamage::None && cs::ChartMessage != nullptr)
        cs::ChartMessage(PresetDamagedMessage(path, r.Damage, "初期値の配色を使います。"));
    if (r.Code == 0 && r.Damage == cs::TTextDamage::None && r.Keys.Any() && cs::ChartMessage != nullptr)
        cs::ChartMessage(PresetKeysMessage(path, r.Keys));
}

}  // namespace TEV64nptKZ701settei
