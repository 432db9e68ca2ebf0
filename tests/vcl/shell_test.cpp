/*
 * Checks StartProgram, which starts a program detached with a list of arguments and a working
 * folder, and checks how SplitParameters cuts a command-line text into arguments. A small shell
 * script records its working folder and its arguments, and the test reads that record back.
 * Failure cases must return false and write a Japanese reason into the error text.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileDevice>
#include <QThread>
#include <chrono>
#include <fstream>

#include "platform/vcl/qtglue.h"
#include "platform/vcl/shell.h"
#include "tests/vcl/harness.h"

namespace {

using namespace vcl;

/// A program that writes its folder and each argument on a line of its own, then "end".
std::string WriteRecorder(const std::string& dir)
{
    // The record is written to a ".tmp" file and then moved into place, so WaitForLines never
    // reads a record that is only half written.
    const std::string script = dir + "record.sh";
    std::ofstream f(script);
    f << "#!/bin/sh\n"
         "out=\"$0.out\"\n"
         "pwd > \"$out.tmp\"\n"
         "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out.tmp\"; done\n"
         "echo end >> \"$out.tmp\"\n"
         "mv \"$out.tmp\" \"$out\"\n";
    f.close();
    // Only the owner may run the script, but that is enough for StartProgram here.
    QFile::setPermissions(Q(script), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return script;
}

QStringList WaitForLines(const std::string& file)
{
    // the program runs detached; wait for its record (no timing is checked)
    for (int i = 0; i < 500 && !QFile::exists(Q(file)); ++i) QThread::msleep(20);
    QFile f(Q(file));
    if (!f.open(QIODevice::ReadOnly)) return {};
    // SkipEmptyParts drops the blank line printed for the empty argument.
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

TEST(StartProgram, PassesEveryArgumentUntouchedAndNeverThroughAShell)
{
    const std::string dir = vcltest::TempDir("shell");
    const std::string work = vcltest::TempDir("shell_work");
    const std::string script = WriteRecorder(dir);
    // A shell would expand "$HOME" and "*" and run "; rm -rf x"; each must arrive as written.
    const std::vector<std::string> args = {"20240101", "120000", "two words", "日本語のタイトル", "$HOME", "; rm -rf x", "*", ""};
    std::string error;
    ASSERT_TRUE(StartProgram(script, args, work, &error)) << error;
    const QStringList lines = WaitForLines(script + ".out");
    ASSERT_EQ(lines.size(), 1 + 7 + 1);  // folder, the arguments (the empty one prints an empty line, skipped), end
    // pwd prints the folder without a trailing slash, and TempDir's path ends with one.
    EXPECT_EQ(lines[0].toStdString() + "/", work);
    // The empty last argument was skipped on reading, so the loop stops one short.
    for (size_t i = 0; i + 1 < args.size(); ++i) EXPECT_EQ(lines[static_cast<int>(i) + 1].toStdString(), args[i]);
    EXPECT_EQ(lines.back(), "end");
}

TEST(StartProgram, ReportsWhatCannotStart)
{
    const std::string dir = vcltest::TempDir("shell_fail");
    std::string error;
    EXPECT_FALSE(StartProgram(dir + "missing", {}, "", &error));
    EXPECT_NE(error.find("見つかりません"), std::string::npos) << error;
    std::ofstream(dir + "plain.txt") << "text\n";
    error.clear();
    EXPECT_FALSE(StartProgram(dir + "plain.txt", {}, "", &error));
    EXPECT_NE(error.find("実行できるファイルではありません"), std::string::npos) << error;
    // A folder cannot be started either; the error text is not checked here.
    EXPECT_FALSE(StartProgram(dir, {}, "", &error));  // a folder
}

TEST(SplitParameters, BlanksSeparateAndQuotesGroup)
{
    struct TCase {
        const char* Text;
        std::vector<std::string> Want;
    };
    const TCase cases[] = {
        {"", {}},
        {"20240101 120000", {"20240101", "120000"}},
        {"  a   b  ", {"a", "b"}},
        {"a \"b c\" d", {"a", "b c", "d"}},
        {"\"\" x", {"", "x"}},
        {"日本 語", {"日本", "語"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(SplitParameters(c.Text), c.Want);
    }
}

}  // namespace
