/*
 * Starts a program file directly, without a shell. ProgramPathOf turns the given name and folder
 * into an absolute path with its letter case resolved. ProgramFileState checks that this path is
 * an existing regular file this process may execute. ExecProgram reports a missing file, a
 * non-executable file or a failed start in an error box and then returns false. The overload that
 * takes one parameter text splits it into separate arguments and passes them to the overload that
 * takes a list.
 */
#include "timetable/exec_program.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/rtl/paths.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/shell.h"

namespace TEV64timeout {

TProgramFileState ProgramFileState(const std::string& path)
{
    const std::string resolved = rtl::ResolvePath(path);
    struct stat st {};
    // An empty resolved path and a failed stat both count as Missing, and the file mode is read
    // only after stat succeeds.
    if (resolved.empty() || ::stat(resolved.c_str(), &st) != 0)
        return TProgramFileState::Missing;
    // A directory, or a regular file without execute permission for this process, gives
    // NotExecutable.
    if (!S_ISREG(st.st_mode) || ::access(resolved.c_str(), X_OK) != 0)
        return TProgramFileState::NotExecutable;
    return TProgramFileState::Ready;
}

std::string ProgramPathOf(const std::string& FileName, const std::string& Directory)
{
    std::string path = rtl::NormalizePath(FileName);
    // Only a relative name is joined to the folder, so an absolute FileName ignores Directory:
    // "tool" in "/opt/app" gives "/opt/app/tool".
    if (!path.empty() && path.front() != '/') {
        const std::string base = Directory.empty() ? rtl::GetCurrentDir() : rtl::NormalizePath(Directory);
        if (!base.empty()) path = rtl::IncludeTrailingSlash(base) + path;
    }
    return rtl::ResolvePath(path);
}

bool ExecProgram(const std::string& FileName, const std::string& Parameters, const std::string& Directory,
                 int32_t ShowCommand)
{
    return ExecProgram(FileName, vcl::SplitParameters(Parameters), Directory, ShowCommand);
}

bool ExecProgram(const std::string& FileName, const std::vector<std::string>& Arguments,
                 const std::string& Directory, int32_t /*ShowCommand*/)
{
    const std::string path = ProgramPathOf(FileName, Directory);
    switch (ProgramFileState(path)) {
    case TProgramFileState::Missing:
        vcl::MessageDlg("プログラムが見つかりません。\n" + path, vcl::mtError, vcl::mbOK);
        return false;
    case TProgramFileState::NotExecutable:
        vcl::MessageDlg("実行できるプログラムではありません。\n" + path, vcl::mtError, vcl::mbOK);
        return false;
    case TProgramFileState::Ready:
        break;
    }
    std::string why;
    // The working folder goes through the same normalising and resolving as the program path; an
    // empty Directory passes an empty folder on.
    const std::string folder = Directory.empty() ? std::string() : rtl::ResolvePath(rtl::NormalizePath(Directory));
    if (!vcl::StartProgram(path, Arguments, folder, &why)) {
        vcl::MessageDlg("プログラムを起動できませんでした。\n" + path + "\n" + why, vcl::mtError, vcl::mbOK);
        return false;
    }
    return true;
}

}  // namespace TEV64timeout
