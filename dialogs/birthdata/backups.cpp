#include "dialogs/birthdata/backups.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include <unistd.h>

#include "core/TEV64vmqxcommA1.h"
#include "core/text_file_check.h"
#include "platform/rtl/io_messages.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/textfile.h"

namespace TEV64vmqxcommC2 {

std::string TempNatalDataDir;
std::string TempDataDirFile;
int32_t TempDataFileNumber = 0;

namespace {

namespace fs = std::filesystem;

constexpr int32_t MaxBackups = 10000;

// The backups taken in this opening of the window: backup name and the path it came from. The
// restore trusts only these, never a line it did not write itself.
std::vector<std::pair<std::string, std::string>> Taken;

bool ProcessAlive(const std::string& name)
{
    int32_t pid = 0;
    if (!rtl::TryStrToInt(name, pid) || pid <= 0)
        return false;
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

void DeleteFilesIn(const std::string& folder)
{
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec))
        if (!e.is_directory(ec))
            fs::remove(e.path(), ec);
}

std::string BackupName(size_t number)
{
    return rtl::IntToStr(static_cast<int64_t>(number) + 10000).substr(1);
}

}  // namespace

void NatalDataTempPrepare(const std::string& systemDat)
{
    const std::string root = rtl::IncludeTrailingSlash(systemDat) + "ntemp/";
    TempNatalDataDir = root + rtl::IntToStr(::getpid()) + "/";
    TempDataDirFile = TempNatalDataDir + "File_$$._$$";
    TempDataFileNumber = 0;
    Taken.clear();
    std::error_code ec;
    fs::create_directories(TempNatalDataDir, ec);
    // Leftovers: loose files of the shared layout, and folders of programs that have ended.
    for (const fs::directory_entry& e : fs::directory_iterator(root, ec)) {
        const std::string name = e.path().filename().string();
        if (!e.is_directory(ec))
            fs::remove(e.path(), ec);
        else if (name != rtl::IntToStr(::getpid()) && !ProcessAlive(name))
            fs::remove_all(e.path(), ec);
    }
    DeleteFilesIn(TempNatalDataDir);
    (void)rtl::WriteFileAtomic(TempDataDirFile, "");
}

void NatalDataTempCeck(const std::string& FileName)
{
    // A write outside an opened window still gets its backup, never one in the current folder.
    if (TempNatalDataDir.empty())
        NatalDataTempPrepare(TEV64vmqxcommA1::vmqxBaseSettei.SYSTEMDAT);
    for (const auto& [name, path] : Taken)
        if (path == FileName)
            return;
    if (Taken.size() >= static_cast<size_t>(MaxBackups))
        rtl::RaiseIoError(rtl::TIoMode::Checked, rtl::ioerr::WriteFault, TempNatalDataDir);
    if (!rtl::FileExists(FileName))
        rtl::RaiseIoError(rtl::TIoMode::Checked, rtl::ioerr::FileNotFound, FileName);
    const std::string name = BackupName(Taken.size());
    const std::string backup = TempNatalDataDir + name;
    // (the folder of the backups is made again where it has gone since the window opened)
    if (!rtl::DirectoryExists(TempNatalDataDir))
        (void)rtl::ForceDirectories(TempNatalDataDir);
    if (!rtl::CopyFile(FileName, backup, false)) {
        const int error = errno;
        // A file that cannot be read is its own fault; otherwise the copy could not be made, and
        // the file is not changed without the copy that cancel puts back.
        if (rtl::UnreadableAt(FileName) != rtl::TUnreadable::None)
            rtl::RaiseIoError(rtl::TIoMode::Checked, rtl::ioerr::AccessDenied, FileName);
        // A folder of the backups that could not be made is named with the folder above it that
        // stands in the way (a system folder the user may not write), not as a missing folder.
        std::string where;
        const rtl::TUnwritable unmade = rtl::UnmadeFolderOf(TempNatalDataDir, where);
        const rtl::TUnwritable why = unmade != rtl::TUnwritable::None ? unmade : rtl::UnwritableOf(error, backup);
        throw rtl::EInOutError(rtl::IoCodeOf(why), "出生データファイル " + TEV64vmqxcommA1::InstalledPath(FileName) +
                                                       " は書き換えませんでした（前のままです）。中止で元に戻すための"
                                                       "控えを作れません。\n" +
                                                       (unmade != rtl::TUnwritable::None
                                                            ? rtl::UnmadeFolderDetail(TempNatalDataDir)
                                                            : rtl::UnwritableDetail(backup, why)));
    }
    rtl::TTextFile index(TempDataDirFile, rtl::TIoMode::Checked);
    index.Append();
    index.WriteLn(name + FileName);
    index.CloseFile();
    Taken.emplace_back(name, FileName);
}

std::string NatalDataRestore()
{
    std::string failed;
    // Restores exactly the backups this process took, in the order of the first changes; the
    // index file is the record for a person looking into the folder, not read back here.
    for (const auto& [name, path] : Taken) {
        if (!rtl::FileExists(TempNatalDataDir + name))
            continue;
        std::string bytes;
        if (!rtl::ReadFileBytes(TempNatalDataDir + name, bytes))
            continue;
        rtl::TUnwritable why = rtl::TUnwritable::None;
        if (rtl::WriteFileAtomic(path, bytes, &why) != 0)
            failed += (failed.empty() ? "" : "\n\n") + rtl::UnwritableDetail(path, why);
    }
    return failed;
}

void NatalDataTempDelete()
{
    if (!TempNatalDataDir.empty())
        DeleteFilesIn(TempNatalDataDir);
    Taken.clear();
}

void NatalDataTempEnd()
{
    std::error_code ec;
    if (!TempNatalDataDir.empty())
        fs::remove_all(TempNatalDataDir, ec);
    TempNatalDataDir.clear();
    TempDataDirFile.clear();
    Taken.clear();
}

}  // namespace TEV64vmqxcommC2
