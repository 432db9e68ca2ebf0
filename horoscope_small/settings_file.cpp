#include "horoscope_small/settings_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "core/coordinates.h"
#include "core/hand_over_file.h"
#include "core/missing_file_texts.h"
#include "core/text_file_check.h"
#include "core/timescale.h"
#include "horoscope/chart/damaged_files.h"
#include "horoscope/settings/color_presets.h"
#include "horoscope_small/chart_calc.h"
#include "platform/rtl/io_messages.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/move_aside.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/textfile.h"

namespace TEV64horon001 {

THoronSettei HoronSettei;

namespace {

// The colour of the aspects drawn in blue by default (0x00BBGGRR); 0 for the conjunction and the
// parallels, red for the rest.
constexpr int32_t Blue = 0xFF0000;
constexpr int32_t Red = 0x0000FF;
constexpr bool IsBlueAspect(std::size_t i) noexcept
{
    return i == 3 || i == 7 || i == 9 || i == 11 || i == 12 || i == 13 || i == 15 || i == 17 || i == 21;
}

constexpr int64_t MaxColour = 0xFFFFFF;
constexpr int64_t MaxLineStyle = 5;
constexpr double MaxOrb = 180;
constexpr int64_t MaxWindowSide = 32767;

std::vector<std::string_view> Tokens(std::string_view text)
{
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r')) ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') ++i;
        if (i > start) out.push_back(text.substr(start, i - start));
    }
    return out;
}

// Reads exactly N whole numbers within [lo, hi] into out; out is untouched unless all are good.
template <typename T, std::size_t N>
bool ReadInts(const std::vector<std::string_view>& tokens, std::array<T, N>& out, int64_t lo, int64_t hi)
{
    if (tokens.size() != N) return false;
    std::array<T, N> v{};
    for (std::size_t i = 0; i < N; ++i) {
        int64_t x = 0;
        if (!rtl::TryStrToInt64(tokens[i], x) || x < lo || x > hi) return false;
        v[i] = static_cast<T>(x);
    }
    out = v;
    return true;
}

template <typename T>
bool ReadInt(const std::vector<std::string_view>& tokens, T& out, int64_t lo, int64_t hi)
{
    std::array<T, 1> one{};
    if (!ReadInts(tokens, one, lo, hi)) return false;
    out = one[0];
    return true;
}

bool ReadOrbs(const std::vector<std::string_view>& tokens, OrbTable& out)
{
    if (tokens.size() != out.size()) return false;
    OrbTable v{};
    for (std::size_t i = 0; i < v.size(); ++i)
        if (!rtl::TryStrToFloat(tokens[i], v[i]) || !std::isfinite(v[i]) || v[i] < 0 || v[i] > MaxOrb) return false;
    out = v;
    return true;
}

// The epoch: a 64-bit whole number, or a real number with no fraction (the first block writes it
// in the general real form), of a moment the calendars can show.
bool ReadEpoch(const std::vector<std::string_view>& tokens, int64_t& out)
{
    if (tokens.size() != 1) return false;
    int64_t x = 0;
    if (rtl::TryStrToInt64(tokens[0], x)) {
        if (!TEV64vmqxcommA1::IsCalendarMoment(x)) return false;
        out = x;
        return true;
    }
    double d = 0;
    if (!rtl::TryStrToFloat(tokens[0], d) || !std::isfinite(d) || d != std::trunc(d) ||
        d < static_cast<double>(TEV64vmqxcommA1::FirstCalendarMoment) ||
        d > static_cast<double>(TEV64vmqxcommA1::LastCalendarMoment))
        return false;
    out = static_cast<int64_t>(d);
    return true;
}

// Applies one line; false when its key is known and its values cannot be taken.
bool ApplyLine(std::string_view line, THoronSettei& s)
{
    if (line.size() < 5 || line.substr(3, 2) != ":=") return true;
    const std::string_view key = line.substr(0, 3);
    const std::vector<std::string_view> t = Tokens(line.substr(5));
    if (key == "PLT") return ReadInts(t, s.PLT, 0, 255);
    if (key == "AST") return ReadInts(t, s.AST, 0, 255);
    if (key == "ATT") return ReadInts(t, s.ATT, 0, 255);
    if (key == "CAW") return ReadInts(t, s.CAW, 0, MaxColour);
    if (key == "CAT") return ReadInts(t, s.CAT, 0, MaxColour);
    if (key == "CLW") return ReadInts(t, s.CLW, 0, MaxLineStyle);
    if (key == "CLT") return ReadInts(t, s.CLT, 0, MaxLineStyle);
    if (key == "OTT") return ReadOrbs(t, s.OTT);
    if (key == "THO") return ReadInt(t, s.THO, 0, 10);
    if (key == "TBU") return ReadInt(t, s.TBU, 0, 5);
    if (key == "CBA") return ReadInt(t, s.CBA, 0, MaxColour);
    if (key == "CLI") return ReadInt(t, s.CLI, 0, MaxColour);
    if (key == "CPL") return ReadInt(t, s.CPL, 0, MaxColour);
    if (key == "CSI") return ReadInt(t, s.CSI, 0, MaxColour);
    if (key == "CVA") return ReadInt(t, s.CVA, 0, MaxColour);
    if (key == "NOD") return ReadInt(t, s.NOD, 0, 2);
    if (key == "SYU") return ReadEpoch(t, s.SYU);
    if (key == "DGT") return ReadInt(t, s.DGT, 0, 1);
    if (key == "SIS") return ReadInt(t, s.SIS, 0, 1);
    if (key == "GOU") return ReadInt(t, s.GOU, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    if (key == "CWX") return ReadInt(t, s.CWX, 1, MaxWindowSide);
    if (key == "CWY") return ReadInt(t, s.CWY, 1, MaxWindowSide);
    if (key == "DOV") return ReadInt(t, s.DOV, 0, 1);
    if (key == "WSF") return ReadInt(t, s.WSF, 0, 1);
    return true;  // FCT and unknown keys are skipped whole
}

template <typename T, std::size_t N>
std::string IntsLine(const char* key, const std::array<T, N>& values)
{
    std::string s = std::string(key) + ":=";
    for (const T v : values) s += " " + rtl::IntToStr(static_cast<int64_t>(v));
    return s;
}

std::string IntLine(const char* key, int64_t value) { return std::string(key) + ":= " + rtl::IntToStr(value); }

// The shortest text that reads back to the same double ("." in every locale).
std::string ExactReal(double value)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

int32_t WriteLines(const std::string& path, const std::vector<std::string>& lines)
{
    try {
        rtl::WriteAllLinesAtomic(path, lines);
    } catch (const rtl::EInOutError& e) {
        return e.ErrorCode != 0 ? e.ErrorCode : rtl::ioerr::DiskWriteError;
    }
    return 0;
}

void Show(const std::string& text)
{
    if (!text.empty() && ShowChartMessage != nullptr) ShowChartMessage(text);
}

}  // namespace

int64_t MonthStartTime(double packedDate, double zone) noexcept
{
    const double first = std::trunc(packedDate / 100) * 100 + (packedDate < 0 ? -1 : 1);
    return TEV64vmqxcommA1::DYDTtoEphmerisTime(first, 0, zone, 0);
}

void ChartSetteiDefault(THoronSettei& s, int64_t monthStart)
{
    const uint8_t wsf = s.WSF;
    s = THoronSettei{};
    s.WSF = wsf;
    for (std::size_t i = 0; i < s.PLT.size(); ++i) s.PLT[i] = (i <= 11 || i == 15) ? 0 : 1;
    s.AST = s.PLT;
    for (std::size_t i = 0; i < s.ATT.size(); ++i) {
        s.ATT[i] = AspectClass[i] == 2 ? 1 : 0;
        s.CAW[i] = (i == 0 || i == 24 || i == 25) ? 0 : IsBlueAspect(i) ? Blue : Red;
        s.CLW[i] = i < 24 ? 2 : static_cast<uint8_t>(i == 24 ? 3 : 4);
        s.CLT[i] = i < 24 ? 0 : static_cast<uint8_t>(i == 24 ? 3 : 4);
    }
    s.CAT = s.CAW;
    // The orb defaults have one home; the chart's own orbs stay as they are.
    const OrbTable kept = Orbs;
    OrbDefault();
    s.OTT = Orbs;
    Orbs = kept;
    s.SYU = monthStart;
}

THoronSettei DefaultHoronSettei(int64_t monthStart)
{
    THoronSettei s;
    ChartSetteiDefault(s, monthStart);
    return s;
}

std::vector<std::string> HoronSetteiLines(const THoronSettei& s)
{
    std::vector<std::string> lines;
    auto firstSeven = [&] {
        lines.push_back(IntsLine("PLT", s.PLT));
        lines.push_back(IntsLine("AST", s.AST));
        lines.push_back(IntsLine("ATT", s.ATT));
        lines.push_back(IntsLine("CAW", s.CAW));
        lines.push_back(IntsLine("CAT", s.CAT));
        lines.push_back(IntsLine("CLW", s.CLW));
        lines.push_back(IntsLine("CLT", s.CLT));
    };
    auto eight = [&] {
        lines.push_back(IntLine("THO", s.THO));
        lines.push_back(IntLine("TBU", s.TBU));
        lines.push_back(IntLine("CBA", s.CBA));
        lines.push_back(IntLine("CLI", s.CLI));
        lines.push_back(IntLine("CPL", s.CPL));
        lines.push_back(IntLine("CSI", s.CSI));
        lines.push_back(IntLine("CVA", s.CVA));
        lines.push_back(IntLine("NOD", s.NOD));
    };
    firstSeven();
    std::string orbs = "OTT:=";
    for (const double o : s.OTT) orbs += " " + rtl::FloatToStr(o);
    lines.push_back(orbs);
    eight();
    lines.push_back("SYU:= " + rtl::FloatToStr(static_cast<double>(s.SYU)));
    lines.push_back(IntLine("DGT", s.DGT));
    lines.push_back(IntLine("SIS", s.SIS));
    lines.push_back(IntLine("GOU", s.GOU));
    lines.push_back(IntLine("FCT", 0));
    lines.push_back(IntLine("CWX", s.CWX));
    lines.push_back(IntLine("CWY", s.CWY));
    lines.push_back(IntLine("DOV", s.DOV));
    firstSeven();
    eight();
    lines.push_back(IntLine("SYU", s.SYU));
    lines.push_back(IntLine("DGT", s.DGT));
    lines.push_back(IntLine("SIS", s.SIS));
    lines.push_back(IntLine("CWX", s.CWX));
    lines.push_back(IntLine("CWY", s.CWY));
    lines.push_back(IntLine("WSF", s.WSF));
    return lines;
}

namespace {

// The keys of the settings file, every one of them written by the settings writer.
constexpr std::string_view SettingsKeys[] = {"PLT", "AST", "ATT", "CAW", "CAT", "CLW", "CLT", "OTT", "THO",
                                             "TBU", "CBA", "CLI", "CPL", "CSI", "CVA", "NOD", "SYU", "DGT",
                                             "SIS", "GOU", "FCT", "CWX", "CWY", "DOV", "WSF"};

// The index in SettingsKeys of the key a line starts with ("PLT:=", ..., "WSF:="); -1 for none.
int KeyIndex(std::string_view line)
{
    if (line.size() < 5 || line.substr(3, 2) != ":=") return -1;
    for (std::size_t k = 0; k < std::size(SettingsKeys); ++k)
        if (line.substr(0, 3) == SettingsKeys[k]) return static_cast<int>(k);
    return -1;
}

// The keys of the settings file whose lines the writer writes, with the number of each (the
// writer writes most of them twice); FCT, a line of no setting, is left out.
const std::vector<TEV64vmqxcommA1::TLineKey>& SettingsFileKeys()
{
    static const std::vector<TEV64vmqxcommA1::TLineKey> keys = [] {
        std::vector<TEV64vmqxcommA1::TLineKey> written =
            TEV64vmqxcommA1::KeysWrittenIn(HoronSetteiLines(THoronSettei{}), 5);
        std::erase_if(written, [](const TEV64vmqxcommA1::TLineKey& k) { return k.Key == "FCT:="; });
        return written;
    }();
    return keys;
}

// Reads the lines of the settings file into settei; Found stays false when the file is missing or
// unreadable (settei untouched then).
TSetteiReadResult ReadKeyedFile(const std::string& path, THoronSettei& settei)
{
    using TEV64vmqxcommA1::TTextFileState;
    TSetteiReadResult result;
    std::vector<std::string> lines;
    TTextFileState state = TTextFileState::Sound;
    // A folder under the name or a file that may not be read is no missing file: it is named.
    if (const rtl::TUnreadable kind = rtl::UnreadableAt(path); kind != rtl::TUnreadable::None) {
        result.Unreadable = true;
        result.CannotOpen = kind;
        return result;
    }
    if (rtl::FileExists(path)) {
        std::string bytes;
        state = TEV64vmqxcommA1::TextFileState(path, bytes);
        if (state == TTextFileState::Sound || state == TTextFileState::CutShort) {
            lines = rtl::ReadAllLines(path, rtl::TIoMode::Unchecked);
            result.Found = rtl::IOResult() == 0 || !lines.empty();
        }
        result.Unreadable = !result.Found;
    }
    if (!result.Found) return result;
    std::array<bool, std::size(SettingsKeys)> seen{};
    for (const std::string& l : lines)
        if (const int k = KeyIndex(l); k >= 0) seen[static_cast<std::size_t>(k)] = true;
    if (std::none_of(seen.begin(), seen.end(), [](bool b) { return b; })) {
        // Empty, or text with nothing of a settings file in it: nothing of it is taken.
        result.Found = false;
        result.Unreadable = true;
        return result;
    }
    // The settings writer ends every line: a file whose last line has no end was cut. A key it
    // lacks or gives more often than the writer is named (WrittenKeys), and read as it stands.
    result.CutShort = state == TTextFileState::CutShort;
    namespace A1 = TEV64vmqxcommA1;
    result.Keys = A1::KeyFaults(A1::LineKeys(lines, 5), SettingsFileKeys());
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!ApplyLine(lines[i], settei)) result.BadLines.push_back(static_cast<int32_t>(i + 1));
    if (!result.BadLines.empty()) {
        std::string numbers;
        for (const int32_t n : result.BadLines) numbers += (numbers.empty() ? "" : ", ") + rtl::IntToStr(n);
        result.Message = "設定ファイル " + path + " の " + numbers + " 行目の値が正しくないため、その行を読み飛ばしました。";
    }
    return result;
}

// The colours of a preset as the small wheel holds them: a value outside its colours or line
// styles is one no setting takes.
bool TakePresetColours(const TEV64nptKZ701settei::TColorPreset& p, THoronSettei& s)
{
    const auto colour = [](int64_t c) { return c >= 0 && c <= MaxColour; };
    THoronSettei read = s;
    for (std::size_t k = 0; k < read.CAW.size(); ++k) {
        const int32_t i = static_cast<int32_t>(k);
        if (!colour(p.Cacolor[i][0]) || !colour(p.Cacolor[i][1]) || p.Caline[i][0] > MaxLineStyle ||
            p.Caline[i][1] > MaxLineStyle)
            return false;
        read.CAW[k] = p.Cacolor[i][0];
        read.CAT[k] = p.Cacolor[i][1];
        read.CLW[k] = p.Caline[i][0];
        read.CLT[k] = p.Caline[i][1];
    }
    const TEV64nptKZ001chartnpt::UChartColor& c = p.ChartColor;
    if (!colour(c.Back) || !colour(c.Line) || !colour(c.Plan) || !colour(c.Sign) || !colour(c.Val)) return false;
    read.CBA = c.Back;
    read.CLI = c.Line;
    read.CPL = c.Plan;
    read.CSI = c.Sign;
    read.CVA = c.Val;
    s = read;
    return true;
}

}  // namespace

TSetteiReadResult ReadStartupHoroscopeData(const std::string& path, THoronSettei& settei, int64_t monthStart)
{
    TSetteiReadResult result = ReadKeyedFile(path, settei);
    if (!result.Found) ChartSetteiDefault(settei, monthStart);
    // A key the file lacks takes the defaults' values, as a file not there does.
    if (result.Found && !result.Keys.Missing.empty())
        for (const std::string& line : HoronSetteiLines(DefaultHoronSettei(monthStart)))
            for (const std::string& key : result.Keys.Missing)
                if (line.starts_with(key)) (void)ApplyLine(line, settei);
    if (settei.TBU != 4) settei.SYU = monthStart;
    return result;
}

TSetteiReadResult ReadColor(const std::string& path, THoronSettei& settei)
{
    namespace kz = TEV64nptKZ701settei;
    namespace cs = TEV64nptKZ001chartnpt;
    constexpr const char* Unchanged = "配色は変わりません。";
    TSetteiReadResult result;
    // The full horoscope's reader of the same files: what it does not name stays as it was.
    kz::TColorPreset preset;
    for (std::size_t k = 0; k < settei.CAW.size(); ++k) {
        const int32_t i = static_cast<int32_t>(k);
        preset.Cacolor[i] = {settei.CAW[k], settei.CAT[k]};
        preset.Caline[i] = {settei.CLW[k], settei.CLT[k]};
    }
    preset.ChartColor.Back = settei.CBA;
    preset.ChartColor.Line = settei.CLI;
    preset.ChartColor.Plan = settei.CPL;
    preset.ChartColor.Sign = settei.CSI;
    preset.ChartColor.Val = settei.CVA;
    kz::TPresetRead read = kz::ReadColorFile(path, preset.Cacolor, preset.Caline, preset.ChartColor);
    const std::string shown = TEV64vmqxcommA1::InstalledPath(path);
    if (read.Code == rtl::ioerr::FileNotFound) {
        result.Message = "配色ファイル " + shown + " が見つかりません。" + Unchanged + cs::ReinstallAdvice;
        return result;
    }
    if (read.Code != 0) {
        result.Unreadable = true;
        result.Message = "配色ファイル " + shown + TEV64vmqxcommA1::CannotOpenText(path) + Unchanged +
                         TEV64vmqxcommA1::CannotOpenAdvice(path);
        return result;
    }
    if (read.Damage == cs::TTextDamage::None && !TakePresetColours(preset, settei))
        read.Damage = cs::TTextDamage::BadValue;
    if (read.Damage != cs::TTextDamage::None) {
        result.Unreadable = true;
        result.Message = kz::PresetDamagedMessage(shown, read.Damage, Unchanged);
        return result;
    }
    // A preset that lacks a key or gives one twice is taken as it stands.
    result.Keys = read.Keys;
    result.Found = true;
    return result;
}

int32_t WriteStartupHoroscopeData(const std::string& path, const THoronSettei& settei)
{
    return WriteLines(path, HoronSetteiLines(settei));
}

bool NatHTempRead(const std::string& path, NatalDataRecord& record)
{
    if (!rtl::FileExists(path)) return false;
    const std::vector<std::string> lines = rtl::ReadAllLines(path, rtl::TIoMode::Unchecked);
    if (rtl::IOResult() != 0 || lines.size() < 2) return false;
    double lon = 0;
    double lat = 0;
    if (!rtl::TryStrToFloat(lines[0], lon) || !rtl::TryStrToFloat(lines[1], lat)) return false;
    if (!std::isfinite(lon) || !std::isfinite(lat) || !TEV64vmqxcommA1::IsLongitude(lon) ||
        !TEV64vmqxcommA1::IsLatitude(lat))
        return false;
    record.Dlon = lon;
    record.Dlat = lat;
    record.Dnat = lines.size() > 2 ? lines[2] : std::string();
    record.Dnay = lines.size() > 3 ? lines[3] : std::string();
    return true;
}

int32_t NatHTempWrite(const std::string& path, const NatalDataRecord& record)
{
    return WriteLines(path, {ExactReal(record.Dlon), ExactReal(record.Dlat), record.Dnat, record.Dnay});
}

std::string FileWriteFailedMessage(const std::string& path, int32_t errorCode)
{
    (void)errorCode;  // (the step noted what stood in the way)
    return rtl::UnwritableMessage(path, rtl::FailedWriteOf(path));
}

void SetteiToChartState(const THoronSettei& s)
{
    AspectUse = s.ATT;
    Orbs = s.OTT;
    THO = s.THO;
    BaseSettei.BUNTEN = s.TBU;
    NOD = s.NOD;
    SIS = s.SIS;
    SyunbuntenTime = s.SYU;
}

void SetteiFromChartState(THoronSettei& s)
{
    s.ATT = AspectUse;
    s.OTT = Orbs;
    s.THO = THO;
    s.TBU = BaseSettei.BUNTEN;
    s.NOD = NOD;
    s.SIS = SIS;
    s.SYU = SyunbuntenTime;
}

std::string DamagedSettingsMessage(const std::string& path, const TSetteiReadResult& read, const std::string& aside)
{
    std::string what;
    if (read.Unreadable) {
        what = " を読めませんでした（空のファイルか、壊れているか、文字コードの違うファイルです）。";
    } else if (read.CutShort) {
        what = " は途中で切れています。";
    } else {
        std::string numbers;
        for (const int32_t n : read.BadLines) numbers += (numbers.empty() ? "" : ", ") + rtl::IntToStr(n);
        what = " の " + numbers + " 行目の値が正しくありません。";
    }
    return "設定ファイル " + path + what + "既定の設定で動作します。" +
           (aside.empty() ? std::string("元のファイルはそのまま残し、終了時や設定の保存でも書き換えません。")
                          : "元のファイルは " + aside + " に名前を変えて残しました。") +
           "「設定」で設定し直してください。";
}

std::string SettingsKeysMessage(const std::string& path, const TEV64vmqxcommA1::TKeyFaults& keys,
                                const std::string& aside)
{
    return "設定ファイル " + path + " " + TEV64vmqxcommA1::KeyFaultsText(keys, "その設定は既定の値にしました") + "。" +
           (aside.empty() ? std::string("元のファイルはそのまま残し、終了時や設定の保存でも書き換えません。")
                          : "元のファイルは " + aside + " に名前を変えて残し、終了するときに今の設定で保存し直します。") +
           "「設定」で確かめてください。";
}

std::string CannotOpenSettingsMessage(const std::string& shown, const std::string& path)
{
    return "設定ファイル " + shown + TEV64vmqxcommA1::CannotOpenText(path) +
           "既定の設定で動作します。元のファイルはそのまま残し、終了時や設定の保存でも書き換えません。" +
           TEV64vmqxcommA1::CannotOpenAdvice(path);
}

std::string UnreadableSettingsMessage(const std::string& path, const std::string& aside)
{
    TSetteiReadResult unreadable;
    unreadable.Unreadable = true;
    return DamagedSettingsMessage(path, unreadable, aside);
}

bool SettingsFileHeldBack = false;

bool StartupFilesRead(const std::string& programFolder, const std::string& systemFolder, double today)
{
    // A place file that is there but cannot be taken is named; the chart keeps its place (the
    // home place at the start) and the file stays until closing writes it anew.
    namespace A1 = TEV64vmqxcommA1;
    const std::string placePath = rtl::IncludeTrailingSlash(programFolder) + PlaceFileName;
    const A1::THandOverCheck place = A1::CheckHandOverFile(placePath, A1::THandOverKind::Place, BaseSettei.ddu);
    if (A1::IsHandOverDamage(place.Fault))
        Show(A1::HandOverFaultText(place, A1::THandOverKind::Place,
                                   {"計算地は" + ChartData.Dnat + "（経度 " + rtl::FormatFloat("0.000", ChartData.Dlon) +
                                        "、緯度 " + rtl::FormatFloat("0.000", ChartData.Dlat) + "）で始めます。",
                                    "メニューの「表示」の「計算地」で場所を選び直してください。"}));
    else
        NatHTempRead(placePath, ChartData);
    const int64_t monthStart = MonthStartTime(today, BaseSettei.ddu);
    const std::string path = rtl::IncludeTrailingSlash(systemFolder) + SettingsFileName;
    THoronSettei read = HoronSettei;
    const TSetteiReadResult r = ReadStartupHoroscopeData(path, read, monthStart);
    SettingsFileHeldBack = false;
    const bool damaged = r.Unreadable || r.CutShort || !r.BadLines.empty();
    if (r.CannotOpen != rtl::TUnreadable::None) {
        // The folder or the file that may not be read is the user's: it stays, and is not
        // written over.
        ChartSetteiDefault(HoronSettei, monthStart);
        SettingsFileHeldBack = true;
        Show(CannotOpenSettingsMessage(TEV64vmqxcommA1::InstalledPath(path), path));
    } else if (damaged) {
        // Nothing of a damaged file is taken: settings read before the damage would meet defaults
        // after it (a dark background of the file under lines of the defaults' colour). The
        // user's bytes are not written over: moved aside, or (when they cannot be) left alone.
        ChartSetteiDefault(HoronSettei, monthStart);
        const std::string shown = TEV64vmqxcommA1::InstalledPath(path);
        const std::string aside = rtl::MoveAside(path);
        SettingsFileHeldBack = aside.empty();
        Show(DamagedSettingsMessage(shown, r, aside.empty() ? aside : TEV64vmqxcommA1::InstalledPath(aside)));
    } else {
        HoronSettei = read;
        if (r.Keys.Any()) {
            // Closing writes the file whole: the bytes the user finds named are kept aside first,
            // or (when they cannot be) left alone, as those of a damaged file.
            const std::string shown = TEV64vmqxcommA1::InstalledPath(path);
            const std::string aside = rtl::MoveAside(path);
            SettingsFileHeldBack = aside.empty();
            Show(SettingsKeysMessage(shown, r.Keys, aside.empty() ? aside : TEV64vmqxcommA1::InstalledPath(aside)));
        }
    }
    SetteiToChartState(HoronSettei);
    return r.Found && !damaged;
}

std::vector<std::string> ClosingSetteiLines(THoronSettei settei)
{
    SetteiFromChartState(settei);
    return HoronSetteiLines(settei);
}

bool ClosingFilesWrite(const std::string& programFolder, const std::string& systemFolder, bool settingsChanged)
{
    SetteiFromChartState(HoronSettei);
    const std::string settings = rtl::IncludeTrailingSlash(systemFolder) + SettingsFileName;
    const std::string place = rtl::IncludeTrailingSlash(programFolder) + PlaceFileName;
    const int32_t e1 = SettingsFileHeldBack || !settingsChanged ? 0 : WriteStartupHoroscopeData(settings, HoronSettei);
    if (e1 != 0) Show(FileWriteFailedMessage(settings, e1));
    // The place file is written anew: one that could not be read keeps its bytes aside.
    const bool placeFree =
        TEV64vmqxcommA1::SetDamagedHandOverAside(place, TEV64vmqxcommA1::THandOverKind::Place, BaseSettei.ddu);
    if (!placeFree) Show(TEV64vmqxcommA1::HandOverHeldBackText(place, TEV64vmqxcommA1::THandOverKind::Place));
    const int32_t e2 = placeFree ? NatHTempWrite(place, ChartData) : 0;
    if (e2 != 0) Show(FileWriteFailedMessage(place, e2));
    return e1 == 0 && e2 == 0 && placeFree;
}

}  // namespace TEV64horon001
