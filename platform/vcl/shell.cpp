/*
 * Starts programs, splits a parameter line into arguments, and opens documents with the desktop's
 * default handler. StartProgram checks the file before starting it, so its error text tells a
 * missing file apart from one that cannot be run.
 */
#include "platform/vcl/shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include "platform/vcl/qtglue.h"

namespace vcl {

bool StartProgram(const std::string& file, const std::vector<std::string>& args, const std::string& workingDir,
                  std::string* error)
{
    const QFileInfo fi(Q(file));
    if (!fi.exists()) {
        if (error) *error = "ファイルが見つかりません: " + file;
        return false;
    }
    if (!fi.isFile() || !fi.isExecutable()) {
        if (error) *error = "実行できるファイルではありません: " + file;
        return false;
    }
    QStringList list;
    for (const auto& a : args) list << Q(a);
    qint64 pid = 0;
    QProcess process;
    // Passed with its absolute path, so the file started is the one checked above, whatever
    // working directory is set.
    process.setProgram(fi.absoluteFilePath());
    process.setArguments(list);
    if (!workingDir.empty()) process.setWorkingDirectory(Q(workingDir));
    // Detached, so the program keeps running after the QProcess object goes out of scope at
    // return.
    if (!process.startDetached(&pid)) {
        if (error) *error = "起動できませんでした: " + file;
        return false;
    }
    return true;
}

std::vector<std::string> SplitParameters(const std::string& parameters)
{
    std::vector<std::string> out;
    std::string cur;
    bool quoted = false;
    bool have = false;
    // Quotes toggle whether blanks split and are themselves dropped, and a quoted empty pair still
    // gives an argument. Example: `a "b c" ""` gives "a", "b c" and an empty string.
    for (char c : parameters) {
        if (c == '"') {
            quoted = !quoted;
            have = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (have) out.push_back(cur);
            cur.clear();
            have = false;
        } else {
            cur += c;
            have = true;
        }
    }
    if (have) out.push_back(cur);
    return out;
}

bool OpenDocument(const std::string& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(Q(path)));
}

}  // namespace vcl
