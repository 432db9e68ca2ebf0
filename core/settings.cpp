#include "core/settings.h"

#include <cstdlib>

#include "core/text.h"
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

// Applies one line; false when it starts with no key of the file.
bool ApplyKeyLine(const std::string& line, UvmqxBaseSettei& s)
{
    if (line.size() < 4)
        return false;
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
        // its text says so.
        if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59) {
            hours = 0;
            minutes = 0;
            s.DTIMEZOME = " 00:00";
        }
        s.ddu = (hours + minutes / 60.0) / 24.0;
        // Only a "-" in the sign column means west; "+" or a blank mean east.
        if (line.size() > 4 && line[4] == '-')
            s.ddu = 0.0 - s.ddu;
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
        return false;
    }
    return true;
}

}  // namespace

void ApplySetteiLine(const std::string& line, UvmqxBaseSettei& s)
{
    (void)ApplyKeyLine(line, s);
}

int32_t VMQXsettei(UvmqxBaseSettei& Settei)
{
    if (!rtl::FileExists(BaseSettingsFileName))
        return 1;
    try {
        rtl::TTextFile f(BaseSettingsFileName);
        f.Reset();
        std::string line;
        bool anySetting = false;
        while (!f.Eof()) {
            f.ReadLn(line);
            anySetting = ApplyKeyLine(line, Settei) || anySetting;
        }
        f.CloseFile();
        // An empty file, or one of no key lines at all (garbage, another file under this name),
        // holds no settings: it is as good as missing, and the callers' first-start path
        // (the basic settings dialog) applies rather than folders and a language of nothing.
        return anySetting ? 0 : 1;
    } catch (const rtl::EInOutError&) {
        return 1;  // the callers offer the basic settings dialog on 1; nothing more to say here
    }
}

std::string VMQXvarsion(UvmqxBaseSettei Settei)
{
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
