#include "core/settings.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <string_view>

#include "core/missing_file_texts.h"
#include "core/text.h"
#include "core/text_file_check.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/textfile.h"

namespace TEV64vmqxcommA1 {
namespace {

/// Longest value of a settings line: 255 characters or bytes from position 5.
constexpr int32_t MaxValue = 255;

std::string FolderValue(const std::string& value)
{
    return rtl::IncludeTrailingSlash(value);
}

/// One key of the file: how its value is read whole, stored, and taken from the installation.
struct TKey {
    const char* Name;   // with its "="
    const char* Label;  // what it is, for the messages
    bool (*Readable)(const std::string& line);
    void (*Store)(const std::string& line, UvmqxBaseSettei& s);
    void (*FromInstallation)(const UvmqxBaseSettei& installation, UvmqxBaseSettei& s);
    std::string (*Shown)(const UvmqxBaseSettei& s);
};

std::string ValueOf(const std::string& line) { return line.substr(4); }

/// A blank or a tab at the end of a value: no writer of the suite leaves one, and in a folder, a
/// file name, a language code or a number it would be taken as part of the value ("sysTEV64/ "
/// the folder "sysTEV64/ /").
bool BlankAfter(std::string_view value)
{
    return !value.empty() && (value.back() == ' ' || value.back() == '\t');
}

/// A text value read whole: no CR left of the line end nor a blank after it (where the value
/// names something to be found: blankKept for a name that is only shown), not longer than the
/// reader takes (bytes of the code page; characters for the system folder), and not empty when
/// it must not be.
bool TextWhole(const std::string& line, bool chars, bool mayBeEmpty, bool blankKept = false)
{
    const std::string value = ValueOf(line);
    if (value.find('\r') != std::string::npos || (!mayBeEmpty && value.empty()) || (!blankKept && BlankAfter(value)))
        return false;
    if (value.size() <= static_cast<size_t>(MaxValue))
        return true;  // fewer bytes than the limit: nothing is cut
    return (chars ? CopyChars(line, 5, MaxValue) : copys(line, 5, MaxValue)) == value;
}

bool WholeNumber(const std::string& text, int32_t& v)
{
    return text.find('\r') == std::string::npos && !BlankAfter(text) && rtl::TryStrToInt(text, v);
}

/// A zone as the settings dialog writes it: a sign ("+", "-" or a blank), hh ":" mm, under a day.
bool ZoneReadable(const std::string& line)
{
    const std::string z = ValueOf(line);
    const auto digit = [&](size_t i) { return z[i] >= '0' && z[i] <= '9'; };
    if (z.size() != 6 || (z[0] != '+' && z[0] != '-' && z[0] != ' ') || !digit(1) || !digit(2) || z[3] != ':' ||
        !digit(4) || !digit(5))
        return false;
    const int hours = (z[1] - '0') * 10 + (z[2] - '0');
    const int minutes = (z[4] - '0') * 10 + (z[5] - '0');
    return hours <= 23 && minutes <= 59;
}

void StoreZone(const std::string& line, UvmqxBaseSettei& s)
{
    const std::string z = ValueOf(line);
    const int hours = (z[1] - '0') * 10 + (z[2] - '0');
    const int minutes = (z[4] - '0') * 10 + (z[5] - '0');
    s.DTIMEZOME = z;
    s.ddu = (hours + minutes / 60.0) / 24.0;
    // Only a "-" in the sign column means west; "+" or a blank mean east.
    if (z[0] == '-')
        s.ddu = 0.0 - s.ddu;
}

/// A colour as the writer stores it: right-aligned in 12 characters, so that columns 5-8 are
/// blank and the number lies whole from column 9, where the reader takes it from.
bool ColourReadable(const std::string& line)
{
    int32_t v = 0;
    return line.size() > 8 && line.compare(4, 4, "    ") == 0 && WholeNumber(line.substr(8), v);
}
int32_t Colour(const std::string& line) { return StringToIntegerN(line.substr(8)); }

bool EquinoxReadable(const std::string& line)
{
    int32_t v = 0;
    return WholeNumber(ValueOf(line), v) && v >= -5 && v <= 5;
}

bool CodePageReadable(const std::string& line)
{
    int32_t v = 0;
    return WholeNumber(ValueOf(line), v) && v >= 1 && v <= 65535;
}

bool MemoryReadable(const std::string& line)
{
    int32_t v = 0;
    return WholeNumber(ValueOf(line), v);
}

#define COLOUR_KEY(NAME, FIELD)                                                                     \
    TKey{NAME, "出生データの色", &ColourReadable,                                                   \
         [](const std::string& l, UvmqxBaseSettei& s) { s.FIELD = Colour(l); },                    \
         [](const UvmqxBaseSettei& i, UvmqxBaseSettei& s) { s.FIELD = i.FIELD; },                  \
         [](const UvmqxBaseSettei& s) { return std::to_string(s.FIELD); }}

const TKey Keys[] = {
    {"SYS=", "システムデータのフォルダ", [](const std::string& l) { return TextWhole(l, true, false); },
     [](const std::string& l, UvmqxBaseSettei& s) { s.SYSTEMDAT = FolderValue(ValueOf(l)); },
     [](const UvmqxBaseSettei& i, UvmqxBaseSettei& s) { s.SYSTEMDAT = i.SYSTEMDAT; },
     [](const UvmqxBaseSettei& s) { return s.SYSTEMDAT; }},
    {"NAT=", "出生データのフォルダ", [](const std::string& l) { return TextWhole(l, false, false); },
     [](const std::string& l, UvmqxBaseSettei& s) { s.NATALDATA = FolderValue(ValueOf(l)); },
     [](const UvmqxBaseSettei& i, UvmqxBaseSettei& s) { s.NATALDATA = i.NATALDATA; },
     [](const UvmqxBaseSettei& s) { return s.NATALDATA; }},
    {"EPH=", "天文暦ファイル", [](const std::string& l) { return TextWhole(l, false, false); },
     [](const std::string& l, UvmqxBaseSettei& s) { s.EPHEMERIS = rtl::NormalizePath(ValueOf(l)); },
     [](const UvmqxBaseSettei& i, UvmqxBaseSettei& s) { s.EPHEMERIS = i.EPHEMERIS; },
     [](const UvmqxBaseSettei& s) { return s.EPHEMERIS; }},
    {"OUT=", "出力のフォルダ", [](const std::string& l) { return TextWhole(l, false, false); },
     [](const std::string& l, UvmqxBaseSettei& s) { s.OUTPUTDAT = FolderValue(ValueOf(l)); },
     [](const UvmqxBaseSettei& i, UvmqxBaseSettei& s) { s.OUTPUTDAT = i.OUTPUTDAT; },
     [](const UvmqxBaseSettei& s) { return s.OUTPUTDAT; }},
    {"LAG=", "言語", [](const std::string& l) { return TextWhole(l, false, false); },
     [](const std::string& l, UvmqxBaseSettei& s) { s.LANGUAGES = ValueOf(l); },
     [](const UvmqxBaseSettei& i, UvmqxBaseSettei& s) { s.LANGUAGES = i.LANGUAGES; },
     [](const UvmqxBaseSettei& s) { return s.LANGUAGES; }},
    {"COP=", "コードページ", &CodePageReadable,
     [](const std::string& l, UvmqxBaseSettei& s) { s.GCODEPAGE = ValueOf(l); },
     [](const UvmqxBaseSettei& i, UvmqxBaseSettei& s) { s.GCODEPAGE = i.GCODEPAGE; },
     [](const UvmqxBaseSettei& s) { return s.GCODEPAGE; }},
    // The dialog stores no name for most zones: an empty name is a name. The name is only shown,
    // as typed in the dialog: a blank after it is kept.
    {"ZNN=", "地方時の名前", [](const std::string& l) { return TextWhole(l, false, true, true); },
     [](const std::string& l, UvmqxBaseSettei& s) { s.DTIMENAME = ValueOf(l); },
     // (the installation's name belongs to the installation's zone: under another zone no name
     // stands in, so that no moment shows under the name of another zone)
     [](const UvmqxBaseSettei& i, UvmqxBaseSettei& s) {
         s.DTIMENAME = s.DTIMEZOME == i.DTIMEZOME ? i.DTIMENAME : std::string();
     },
     [](const UvmqxBaseSettei& s) { return s.DTIMENAME; }},
    {"MEM=", "記憶", &MemoryReadable,
     [](const std::string& l, UvmqxBaseSettei& s) {
         s.NATALMEMR = ValueOf(l);
         s.NATALMEMRint = static_cast<uint8_t>(StringToIntegerN(s.NATALMEMR) & 0xFF);
     },
     [](const UvmqxBaseSettei& i, UvmqxBaseSettei& s) {
         s.NATALMEMR = i.NATALMEMR;
         s.NATALMEMRint = i.NATALMEMRint;
     },
     [](const UvmqxBaseSettei& s) { return s.NATALMEMR; }},
    // The mode is the absolute value: "-3" is mode 3.
    {"EQX=", "分点", &EquinoxReadable,
     [](const std::string& l, UvmqxBaseSettei& s) {
         s.EQUINOXST = ValueOf(l);
         s.BUNTEN = static_cast<uint8_t>(std::abs(StringToIntegerN(s.EQUINOXST)));
     },
     [](const UvmqxBaseSettei& i, UvmqxBaseSettei& s) {
         s.EQUINOXST = i.EQUINOXST;
         s.BUNTEN = i.BUNTEN;
     },
     [](const UvmqxBaseSettei& s) { return s.EQUINOXST; }},
    // A zone and its name go together: the installation's zone comes with its name, so that no
    // moment shows under the name of another zone.
    {"ZNE=", "地方時", &ZoneReadable, &StoreZone,
     [](const UvmqxBaseSettei& i, UvmqxBaseSettei& s) {
         s.DTIMEZOME = i.DTIMEZOME;
         s.DTIMENAME = i.DTIMENAME;
         s.ddu = i.ddu;
     },
     [](const UvmqxBaseSettei& s) { return s.DTIMEZOME + " " + s.DTIMENAME; }},
    COLOUR_KEY("SXM=", SEXCOLORm),
    COLOUR_KEY("STM=", SEXCOLORmt),
    COLOUR_KEY("SXF=", SEXCOLORf),
    COLOUR_KEY("STF=", SEXCOLORft),
    COLOUR_KEY("SXN=", SEXCOLORn),
    COLOUR_KEY("STN=", SEXCOLORnt),
    COLOUR_KEY("SXC=", SEXCOLORc),
    COLOUR_KEY("STC=", SEXCOLORct),
};
#undef COLOUR_KEY

const TKey* KeyOf(std::string_view keyWithEquals)
{
    for (const TKey& k : Keys) {
        if (keyWithEquals == k.Name)
            return &k;
    }
    return nullptr;
}

enum class TLineKind : uint8_t { NoKey, Key, BadValue };

// Applies one line and tells what it was; a value that cannot be read leaves the record alone.
TLineKind ApplyKeyLine(const std::string& line, UvmqxBaseSettei& s)
{
    if (line.size() < 4)
        return TLineKind::NoKey;
    const TKey* key = KeyOf(std::string_view(line.data(), 4));
    if (key == nullptr)
        return TLineKind::NoKey;
    if (!key->Readable(line))
        return TLineKind::BadValue;
    key->Store(line, s);
    return TLineKind::Key;
}

/// A value as a message shows it: a CR and the blanks after the value named, a long value cut
/// with its length.
std::string ShownValue(const std::string& value)
{
    if (value.empty())
        return "（空）";
    constexpr size_t shown = 60;
    std::string cut = value.size() > shown ? CopyChars(value, 1, shown) : value;
    size_t blanksFrom = cut.size();
    while (blanksFrom > 0 && (cut[blanksFrom - 1] == ' ' || cut[blanksFrom - 1] == '\t'))
        --blanksFrom;
    std::string out;
    for (size_t i = 0; i < cut.size(); ++i) {
        const char c = cut[i];
        if (c == '\r')
            out += "<CR>";
        else if (i >= blanksFrom)
            out += c == '\t' ? "<TAB>" : "<空白>";
        else
            out += c;
    }
    if (cut.size() < value.size())
        out += "…（" + std::to_string(value.size()) + " バイト）";
    return out;
}

}  // namespace

bool BaseSettingValueReadable(const std::string& keyWithEquals, const std::string& value)
{
    const TKey* key = KeyOf(keyWithEquals);
    return key != nullptr && key->Readable(keyWithEquals + value);
}

void ApplySetteiLine(const std::string& line, UvmqxBaseSettei& s)
{
    (void)ApplyKeyLine(line, s);
}

TBaseSettingsRead ReadBaseSettings(UvmqxBaseSettei& Settei)
{
    return ReadBaseSettingsFile(BaseSettingsFileName, Settei);
}

TBaseSettingsRead ReadBaseSettingsFile(const std::string& path, UvmqxBaseSettei& Settei)
{
    TBaseSettingsRead r;
    r.Path = InstalledPath(path);
    std::string bytes;
    // A file of no text, or one cut short (its last value with it), holds nothing to go on: its
    // keys read before the damage would mix with fields of nothing after it.
    switch (TextFileState(path, bytes)) {
    case TTextFileState::Sound:
        break;
    case TTextFileState::Missing:
        r.Fault = TBaseSettingsFault::Missing;
        return r;
    case TTextFileState::Unreadable:
        r.Fault = TBaseSettingsFault::Unreadable;
        return r;
    case TTextFileState::Garbled:
    case TTextFileState::CutShort:
        r.Fault = TBaseSettingsFault::Damaged;
        return r;
    }
    UvmqxBaseSettei read = Settei;
    bool anySetting = false;
    constexpr size_t KeyCount = std::size(Keys);
    std::array<int32_t, KeyCount> lines{};      // the lines of each key
    std::array<std::string, KeyCount> last{};  // the value of its last line
    try {
        rtl::TTextFile f(path);
        f.Reset();
        std::string line;
        while (!f.Eof()) {
            f.ReadLn(line);
            const TLineKind kind = ApplyKeyLine(line, read);
            anySetting = anySetting || kind != TLineKind::NoKey;
            if (kind == TLineKind::NoKey)
                continue;
            // The last line of a key wins, a bad one before it included.
            const std::string key = line.substr(0, 3);
            const size_t index = static_cast<size_t>(KeyOf(line.substr(0, 4)) - Keys);
            ++lines[index];
            last[index] = ValueOf(line);
            std::erase_if(r.BadValues, [&](const TBadSetting& b) { return b.Key == key; });
            if (kind == TLineKind::BadValue)
                r.BadValues.push_back({key, ValueOf(line), TSettingFault::BadValue, 1, {}});
        }
        f.CloseFile();
    } catch (const rtl::EInOutError&) {
        r.BadValues.clear();
        r.Fault = TBaseSettingsFault::Unreadable;
        return r;
    }
    // An empty file, or one of no key lines at all (garbage, another file under this name),
    // holds no settings: the record stays as it was.
    if (!anySetting) {
        r.BadValues.clear();
        r.Fault = TBaseSettingsFault::Damaged;
        return r;
    }
    // A key the file lacks had left its field as it was: without ZNE= the programs computed the
    // present moment in universal time under the name JST, without SYS= they looked for their
    // texts and tables in the program folder and blamed those files. A key given twice is a file
    // that no writer of the suite wrote; its last line is taken, as ever, and the read says so.
    for (size_t k = 0; k < KeyCount; ++k) {
        const std::string key = std::string(Keys[k].Name, 3);
        if (lines[k] == 0)
            r.BadValues.push_back({key, std::string(), TSettingFault::Missing, 0, std::string()});
        else if (lines[k] > 1)
            r.BadValues.push_back({key, last[k], TSettingFault::Repeated, lines[k], std::string()});
    }
    if (!r.BadValues.empty()) {
        // A value of nothing would pass for one: a zone for universal time under the file's zone
        // name, a folder with a CR in its name, mode 2 for a mode of letters. The installation's
        // value stands in, and the read tells which. The zone name comes last: the name that
        // stands in depends on the zone.
        const UvmqxBaseSettei installation = InstallationBaseSettei(rtl::ExtractFilePath(r.Path));
        const auto standsIn = [](const TBadSetting& b) { return b.Fault != TSettingFault::Repeated; };
        for (const TBadSetting& b : r.BadValues)
            if (standsIn(b) && b.Key != "ZNN") KeyOf(b.Key + "=")->FromInstallation(installation, read);
        for (const TBadSetting& b : r.BadValues)
            if (standsIn(b) && b.Key == "ZNN") KeyOf(b.Key + "=")->FromInstallation(installation, read);
        for (TBadSetting& b : r.BadValues)
            if (standsIn(b)) b.StandIn = KeyOf(b.Key + "=")->Shown(read);
        r.Fault = TBaseSettingsFault::BadValues;
    }
    Settei = std::move(read);
    return r;
}

TBaseSettingsRead UseBaseSettings(UvmqxBaseSettei& Settei)
{
    TBaseSettingsRead r = ReadBaseSettings(Settei);
    if (r.Fault == TBaseSettingsFault::Missing || r.Fault == TBaseSettingsFault::Unreadable ||
        r.Fault == TBaseSettingsFault::Damaged)
        Settei = InstallationBaseSettei(rtl::ExtractFilePath(r.Path));
    return r;
}

int32_t VMQXsettei(UvmqxBaseSettei& Settei)
{
    const TBaseSettingsFault fault = ReadBaseSettings(Settei).Fault;
    return fault == TBaseSettingsFault::None || fault == TBaseSettingsFault::BadValues ? 0 : 1;
}

void TakeInstallationZone(UvmqxBaseSettei& Settei)
{
    Settei.DTIMEZOME = InstallationZoneText;
    Settei.DTIMENAME = InstallationZoneName;
    Settei.ddu = InstallationZoneDays;
}

std::string InstallationEphemeris(const std::string& folder)
{
    const std::string p = folder.empty() ? folder : rtl::IncludeTrailingSlash(folder);
    // The installation ships its ephemeris as eph/TEV64eph.dat; the older names come first.
    for (const char* name : {"eph/vmqxephemeris.dat", "eph/vmqxephemerisW.dat", "eph/vmqxephemerisK.dat",
                             "eph/TEV64eph.dat"}) {
        if (rtl::FileExists(p + name))
            return p + name;
    }
    return p + "eph/vmqxephemeris.dat";
}

UvmqxBaseSettei InstallationBaseSettei(const std::string& folder)
{
    const std::string p = folder.empty() ? folder : rtl::IncludeTrailingSlash(folder);
    UvmqxBaseSettei s;
    s.SYSTEMDAT = p + "sysTEV64/";
    s.NATALDATA = p + "nat/";
    s.EPHEMERIS = InstallationEphemeris(p);
    s.OUTPUTDAT = p + "out/";
    s.NATALMEMR = "0";
    s.NATALMEMRint = 0;
    TakeInstallationZone(s);
    s.EQUINOXST = "2";
    s.BUNTEN = 2;
    s.LANGUAGES = "jpn";
    s.GCODEPAGE = "932";
    // The colours of the birth-data lists as the installation ships them.
    s.SEXCOLORm = 16771288;
    s.SEXCOLORmt = 8388608;
    s.SEXCOLORf = 15259903;
    s.SEXCOLORft = 128;
    s.SEXCOLORn = 15790320;
    s.SEXCOLORnt = 0;
    s.SEXCOLORc = 14120960;
    s.SEXCOLORct = 16777215;
    return s;
}

std::string BaseSettingsFaultText(const TBaseSettingsRead& read, TBaseSettingsAdvice advice)
{
    const bool dialog = advice == TBaseSettingsAdvice::HasDialog;
    const std::string file = "基本設定ファイル " + read.Path;
    const std::string setAgain = dialog ? "基本設定の画面で設定し直してください。"
                                        : "このプログラムには基本設定の画面がありません。メニュー（TEV64vmqx）"
                                          "の「基本設定」で設定し直してください。";
    const std::string goOn = dialog ? std::string() : "それまではインストール時の設定で動作します。";
    switch (read.Fault) {
    case TBaseSettingsFault::None:
        return {};
    case TBaseSettingsFault::Missing:
        return file + " がありません。" + setAgain + goOn;
    case TBaseSettingsFault::Unreadable:
        return file + " を開けません。ファイルの読み取りの権限を確かめてください。" + goOn;
    case TBaseSettingsFault::Damaged:
        return file + " を読めません（空のファイルか、途中で切れているか、壊れているか、文字コードの違うファイルです）。" +
               setAgain + (dialog ? "元のファイルは保存の時に " + std::string(BaseSettingsFileName) +
                                        ".unreadable の名前で残します。"
                                  : goOn);
    case TBaseSettingsFault::BadValues: {
        // One sentence for each kind of fault, the keys of that kind listed in it.
        std::string values, missing, repeated, standIns;
        const auto add = [](std::string& list, const std::string& item) {
            if (!list.empty())
                list += "、";
            list += item;
        };
        for (const TBadSetting& b : read.BadValues) {
            const TKey* key = KeyOf(b.Key + "=");
            if (key == nullptr)
                continue;
            const std::string named = std::string(key->Label) + " " + b.Key + "=";
            switch (b.Fault) {
            case TSettingFault::BadValue:
                add(values, named + ShownValue(b.Value));
                break;
            case TSettingFault::Missing:
                add(missing, named);
                break;
            case TSettingFault::Repeated:
                add(repeated, named + " の行が " + std::to_string(b.Lines) + " 行あり、最後の行の " + b.Key + "=" +
                                  ShownValue(b.Value));
                break;
            }
            if (b.Fault != TSettingFault::Repeated)
                add(standIns, std::string(key->Label) + " " + (b.StandIn.empty() ? "（空）" : b.StandIn));
        }
        std::string text = file;
        const auto sentence = [&](const std::string& particle, const std::string& body) {
            text += (text == file ? " " + particle : "。同じファイル" + particle) + body;
        };
        if (!values.empty())
            sentence("の", values + " はありえない値です");
        if (!missing.empty())
            sentence("に", missing + " の行がありません");
        if (!repeated.empty())
            sentence("に", repeated + " で動作します");
        text += "。";
        if (!standIns.empty())
            text += "インストール時の" + standIns + " で動作します。";
        const bool zoneOnly = std::all_of(read.BadValues.begin(), read.BadValues.end(),
                                          [](const TBadSetting& b) { return b.Key == "ZNE"; });
        return text + (zoneOnly ? (dialog ? "基本設定の画面で地方時を選び直してください。"
                                          : "メニュー（TEV64vmqx）の「基本設定」で地方時を選び直してください。")
                                : setAgain);
    }
    }
    return {};
}

std::string VMQXvarsion(UvmqxBaseSettei Settei)
{
    // A damaged file has no version line to show: the version commands name it instead.
    const std::string path = Settei.SYSTEMDAT + "vmver.txt";
    const std::string named = "（版のファイル " + InstalledPath(path);
    const std::string putBack = "インストールしたときのファイルに入れ直すか、スイートを入れ直してください）";
    std::string bytes;
    const TTextFileState state = TextFileState(path, bytes);
    if (state == TTextFileState::Missing) return "unknown";
    // A folder under its name or a file without read permission: there, and not to be read.
    if (state == TTextFileState::Unreadable) return named + CannotOpenText(path) + CannotOpenAdvice(path) + "）";
    if (const std::string cause = TextDamageCause(bytes); !cause.empty())
        return named + " を読めません（" + cause + "）。" + putBack;
    // The first line is the version: a line of no version's length (a CR left in it, a megabyte of
    // text) is no version to show.
    const size_t end = bytes.find('\n');
    std::string_view line = std::string_view(bytes).substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (IsBadShortLine(line)) return named + " を読めません（1 行目が版の行ではありません）。" + putBack;
    try {
        rtl::TTextFile f(path);
        f.Reset();
        std::string first = f.ReadLn();
        f.CloseFile();
        return first;
    } catch (const rtl::EInOutError&) {
        return "unknown";
    }
}

}  // namespace TEV64vmqxcommA1
