#include "dialogs/settings/settings_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "platform/rtl/errors.h"
#include "platform/rtl/move_aside.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/textfile.h"

namespace TEV64vmqxcommB1 {
namespace {

/// A text value as it is, up to a line break: a CR or LF inside it would start a line of its
/// own, which the reader could take for another key.
std::string TextValue(const char* key, const std::string& value)
{
    const size_t end = value.find_first_of("\r\n");
    return std::string(key) + value.substr(0, end);
}

std::string ColourValue(const char* key, int32_t colour)
{
    char field[16];
    std::snprintf(field, sizeof field, "%12d", static_cast<int>(colour));
    return std::string(key) + field;
}

/// True when the file opens for reading; it is closed again at once.
bool CanOpen(const std::string& path)
{
    // (without waiting: a pipe under the name would wait for a writer)
    const int fd = ::open(rtl::ResolvePath(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

}  // namespace

std::vector<std::string> SetteiLines(const UvmqxBaseSettei& s)
{
    return {
        TextValue("SYS=", s.SYSTEMDAT),   TextValue("NAT=", s.NATALDATA),
        TextValue("EPH=", s.EPHEMERIS),   TextValue("OUT=", s.OUTPUTDAT),
        ColourValue("SXM=", s.SEXCOLORm), ColourValue("STM=", s.SEXCOLORmt),
        ColourValue("SXF=", s.SEXCOLORf), ColourValue("STF=", s.SEXCOLORft),
        ColourValue("SXN=", s.SEXCOLORn), ColourValue("STN=", s.SEXCOLORnt),
        ColourValue("SXC=", s.SEXCOLORc), ColourValue("STC=", s.SEXCOLORct),
        TextValue("EQX=", s.EQUINOXST),   TextValue("ZNE=", s.DTIMEZOME),
        TextValue("ZNN=", s.DTIMENAME),   TextValue("MEM=", s.NATALMEMR),
        TextValue("LAG=", s.LANGUAGES),   TextValue("COP=", s.GCODEPAGE),
    };
}

std::string UnsavableSettingsText(const UvmqxBaseSettei& s)
{
    std::string keys;
    for (const std::string& line : SetteiLines(s)) {
        if (TEV64vmqxcommA1::BaseSettingValueReadable(line.substr(0, 4), line.substr(4)))
            continue;
        if (!keys.empty())
            keys += "、";
        keys += line.substr(0, 4) + (line.size() > 4 ? line.substr(4, 60) : std::string("（空）"));
    }
    if (keys.empty())
        return {};
    return "基本設定を保存しませんでした。次の値がないか、読めない値です：" + keys +
           "。天文暦ファイル、フォルダ、言語、地方時を選び直すか、「全初期化」でインストール時の値にしてから保存してください。";
}

int32_t SetteiWriteTo(const std::string& folder, const UvmqxBaseSettei& s)
{
    // Unchecked steps: a failure is noted and the remaining steps pass by, so the temporary file
    // is dropped and the old settings stay.
    (void)rtl::IOResult();
    const std::string path = rtl::IncludeTrailingSlash(folder) + TEV64vmqxcommA1::BaseSettingsFileName;
    // A file that could not be read is the user's to look into: it is kept beside the new one.
    UvmqxBaseSettei probe;
    const TEV64vmqxcommA1::TBaseSettingsFault fault = TEV64vmqxcommA1::ReadBaseSettingsFile(path, probe).Fault;
    // (a device under the name, a link to one among them, is no file to keep: it is written in place)
    if ((fault == TEV64vmqxcommA1::TBaseSettingsFault::Damaged ||
         fault == TEV64vmqxcommA1::TBaseSettingsFault::Unreadable) &&
        !rtl::IsDeviceAt(rtl::ResolvePath(path)))
        (void)rtl::MoveAside(rtl::ResolvePath(path));
    (void)rtl::WriteAllLinesAtomic(path, SetteiLines(s), rtl::TIoMode::Unchecked);
    return rtl::IOResult();
}

void SetteiWrite()
{
    ProgramFolderCurrent();
    if (SetteiWriteTo(CurrentDirP, Use92BaseSettei) != 0) {
        const std::string path = rtl::IncludeTrailingSlash(CurrentDirP) + TEV64vmqxcommA1::BaseSettingsFileName;
        ShowMessage("\"" + CurrentDirP + "\" " + LanguageDataStr[39] + "\n" +
                    rtl::UnwritableDetail(path, rtl::FailedWriteOf(path)));
    }
    ProgramFolderCurrent();
}

void SetteiKakunin()
{
    UvmqxBaseSettei& s = Use92BaseSettei;
    if (!CanOpen(rtl::IncludeTrailingSlash(s.SYSTEMDAT) + "Natalpo.dat")) {
        if (CurrentDirP.empty())
            SetProgramFolder();
        s.SYSTEMDAT = CurrentDirP + "sys/";
        ShowMessage("\"" + s.SYSTEMDAT + "\" " + LanguageDataStr[40]);
    }
    if (!CanOpen(s.EPHEMERIS))
        ShowMessage("\"" + s.EPHEMERIS + "\" " + LanguageDataStr[38]);
    ProgramFolderCurrent();
}

}  // namespace TEV64vmqxcommB1
