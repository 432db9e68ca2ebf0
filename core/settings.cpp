#include "core/settings.h"

#include <cstdlib>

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

/// The equinox mode of an EQX text: its absolute value when it is a whole number up to 5, else
/// the default mode 2 (a malformed text included, so a damaged file does not pick mode 0).
void SetEquinox(const std::string& text, UvmqxBaseSettei& s)
{
    int32_t v = 0;
    const bool ok = rtl::TryStrToInt(text, v);
    const int64_t mode = std::llabs(static_cast<int64_t>(v));
    if (!ok || mode > 5) {
        s.EQUINOXST.assign(1, '2');  // not = "2": GCC 12 gives a false -Wrestrict there
        s.BUNTEN = 2;
        return;
    }
    s.EQUINOXST = text;
    s.BUNTEN = static_cast<uint8_t>(mode);
}

enum class TLineKind : uint8_t { NoKey, Key, ImpossibleZone };

// Applies one line and tells what it was.
TLineKind ApplyKeyLine(const std::string& line, UvmqxBaseSettei& s)
{
    if (line.size() < 4)
        return TLineKind::NoKey;
    const std::string_view key(line.data(), 4);
    const auto bytesValue = [&] { return copys(line, 5, MaxValue); };
    const auto charsValue = [&] { return CopyChars(line, 5, MaxValue); };
    const auto colourValue = [&] { return StringToIntegerN(copys(line, 9, MaxValue)); };

    if (key == "SYS=") {
        s.SYSTEMDAT = FolderValue(charsValue());
    } else if (key == "NAT=") {
        s.NATALDATA = FolderValue(bytesValue());
    } else if (key == "OUT=") {
        s.OUTPUTDAT = FolderValue(bytesValue());
    } else if (key == "EPH=") {
        s.EPHEMERIS = rtl::NormalizePath(bytesValue());
    } else if (key == "LAG=") {
        s.LANGUAGES = bytesValue();
    } else if (key == "COP=") {
        s.GCODEPAGE = bytesValue();
    } else if (key == "ZNN=") {
        s.DTIMENAME = bytesValue();
    } else if (key == "MEM=") {
        s.NATALMEMR = bytesValue();
        s.NATALMEMRint = static_cast<uint8_t>(StringToIntegerN(s.NATALMEMR) & 0xFF);
    } else if (key == "EQX=") {
        SetEquinox(bytesValue(), s);
    } else if (key == "ZNE=") {
        s.DTIMEZOME = charsValue();
        int32_t hours = StringToIntegerN(copys(line, 6, 2));
        int32_t minutes = StringToIntegerN(copys(line, 9, 2));
        // A zone is less than a day: hours 0-23 and minutes 0-59, as the settings dialog writes
        // them. Anything else ("+99:99", four days) reads as a malformed number does: zone 0, and
        // its text says so; the file reader then puts the installation's zone in its place and
        // tells it (ReadBaseSettings).
        const bool impossible = hours < 0 || hours > 23 || minutes < 0 || minutes > 59;
        if (impossible) {
            hours = 0;
            minutes = 0;
            s.DTIMEZOME = " 00:00";
        }
        s.ddu = (hours + minutes / 60.0) / 24.0;
        // Only a "-" in the sign column means west; "+" or a blank mean east.
        if (line.size() > 4 && line[4] == '-')
            s.ddu = 0.0 - s.ddu;
        if (impossible)
            return TLineKind::ImpossibleZone;
    } else if (key == "SXM=") {
        s.SEXCOLORm = colourValue();
    } else if (key == "STM=") {
        s.SEXCOLORmt = colourValue();
    } else if (key == "SXF=") {
        s.SEXCOLORf = colourValue();
    } else if (key == "STF=") {
        s.SEXCOLORft = colourValue();
    } else if (key == "SXN=") {
        s.SEXCOLORn = colourValue();
    } else if (key == "STN=") {
        s.SEXCOLORnt = colourValue();
    } else if (key == "SXC=") {
        s.SEXCOLORc = colourValue();
    } else if (key == "STC=") {
        s.SEXCOLORct = colourValue();
    } else {
        return TLineKind::NoKey;
    }
    return TLineKind::Key;
}

}  // namespace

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
    bool zoneImpossible = false;
    try {
        rtl::TTextFile f(path);
        f.Reset();
        std::string line;
        while (!f.Eof()) {
            f.ReadLn(line);
            const TLineKind kind = ApplyKeyLine(line, read);
            anySetting = anySetting || kind != TLineKind::NoKey;
            if (kind == TLineKind::ImpossibleZone) {
                zoneImpossible = true;
                r.ZoneValue = CopyChars(line, 5, MaxValue);
            } else if (kind == TLineKind::Key && line.starts_with("ZNE=")) {
                zoneImpossible = false;  // the last line of a key wins
            }
        }
        f.CloseFile();
    } catch (const rtl::EInOutError&) {
        r.Fault = TBaseSettingsFault::Unreadable;
        return r;
    }
    // An empty file, or one of no key lines at all (garbage, another file under this name),
    // holds no settings: the record stays as it was.
    if (!anySetting) {
        r.Fault = TBaseSettingsFault::Damaged;
        return r;
    }
    if (zoneImpossible) {
        // Zone 0 would pass for universal time under the zone name of the file ("JST"): every
        // moment would be off by the real zone without a word. The installation's zone stands in.
        TakeInstallationZone(read);
        r.Fault = TBaseSettingsFault::ImpossibleZone;
    } else {
        r.ZoneValue.clear();
    }
    Settei = std::move(read);
    return r;
}

int32_t VMQXsettei(UvmqxBaseSettei& Settei)
{
    const TBaseSettingsFault fault = ReadBaseSettings(Settei).Fault;
    return fault == TBaseSettingsFault::None || fault == TBaseSettingsFault::ImpossibleZone ? 0 : 1;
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
    case TBaseSettingsFault::ImpossibleZone:
        return file + " の地方時 ZNE=" + read.ZoneValue + " はありえない値です。インストール時の地方時 " +
               InstallationZoneText + " " + InstallationZoneName + " で動作します。" +
               (dialog ? "基本設定の画面で地方時を選び直してください。"
                       : "メニュー（TEV64vmqx）の「基本設定」で地方時を選び直してください。");
    }
    return {};
}

std::string VMQXvarsion(UvmqxBaseSettei Settei)
{
    // A damaged file has no version line to show: the version commands name it instead.
    const std::string path = Settei.SYSTEMDAT + "vmver.txt";
    std::string bytes;
    if (const TTextFileState state = TextFileState(path, bytes);
        state != TTextFileState::Missing && state != TTextFileState::Unreadable) {
        if (const std::string cause = TextDamageCause(bytes); !cause.empty())
            return "（版のファイル " + InstalledPath(path) + " を読めません（" + cause +
                   "）。インストールしたときのファイルに入れ直すか、スイートを入れ直してください）";
    }
    try {
        rtl::TTextFile f(Settei.SYSTEMDAT + "vmver.txt");
        f.Reset();
        std::string line = f.ReadLn();
        f.CloseFile();
        return line;
    } catch (const rtl::EInOutError&) {
        return "unknown";
    }
}

}  // namespace TEV64vmqxcommA1
