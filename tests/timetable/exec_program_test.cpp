/*
 * Checks that ExecProgram starts a program file directly and reports what cannot start. A
 * recording program is written under a temporary folder, and menutest::RecordedRun reads back what
 * it saw: the working folder first, then each argument. TDialogScript collects every dialog the
 * call asks for. Successful starts must ask none, and each failed start must ask exactly one error
 * box.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "menu/recording_program.h"
#include "menu/scripted_dialogs.h"
#include "rtl/temp_dir.h"
#include "timetable/exec_program.h"

namespace {

using TEV64timeout::ExecProgram;
using TEV64timeout::ProgramFileState;
using TEV64timeout::TProgramFileState;

TEST(ExecProgram, StartsTheFileDirectlyWithItsArguments)
{
    TTempDir dir;
    // The recording program is placed in a subfolder, so the working folder it reports can differ
    // from where it lies.
    const std::string prog = menutest::WriteRecordingProgram(dir.Path + "bin/record");
    menutest::TDialogScript dialogs;
    // quotes keep blanks inside one argument; no shell sees the text, so $HOME and ; stay as typed
    ASSERT_TRUE(ExecProgram(prog, " 20240315 120000 \"a b\" $HOME;x", dir.Path, 5));
    const auto rec = menutest::RecordedRun(prog);
    // One folder entry plus four arguments: the leading blank produces no empty argument, and the
    // quoted "a b" counts as one.
    ASSERT_EQ(rec.size(), 5u);
    // The recorded folder comes back without the final slash that dir.Path carries.
    EXPECT_EQ(rec[0] + "/", dir.Path);  // the given working folder
    EXPECT_EQ(rec[1], "20240315");
    EXPECT_EQ(rec[2], "120000");
    EXPECT_EQ(rec[3], "a b");
    EXPECT_EQ(rec[4], "$HOME;x");
    EXPECT_TRUE(dialogs->Requests.empty());
}

TEST(ExecProgram, TakesLongPathsWholeAndResolvesLetterCase)
{
    TTempDir dir;
    // far beyond the 79 characters of the original buffers, with blanks and Japanese names
    const std::string folder = dir.Path + std::string(90, 'x') + " 長い フォルダー名/" + std::string(60, 'y') + "/";
    const std::string prog = menutest::WriteRecordingProgram(folder + "TEV64horoKZ");
    menutest::TDialogScript dialogs;
    // The file was written as TEV64horoKZ, but the call names it in lower case, so the run
    // succeeds only if the letter case is matched to the file on disk.
    ASSERT_TRUE(ExecProgram(folder + "tev64horokz", "", "", 5));
    const auto rec = menutest::RecordedRun(prog);
    ASSERT_EQ(rec.size(), 1u) << "the program did not run";
    EXPECT_TRUE(dialogs->Requests.empty());
}

TEST(ExecProgram, TakesARelativeNameInTheGivenFolder)
{
    TTempDir dir;
    const std::string prog = menutest::WriteRecordingProgram(dir.Path + "sub/Record");
    menutest::TDialogScript dialogs;
    // A bare name is looked up in the given folder, which here has no final slash.
    ASSERT_TRUE(ExecProgram("Record", "one", dir.Path + "sub", 5));
    const auto rec = menutest::RecordedRun(prog);
    ASSERT_EQ(rec.size(), 2u);
    EXPECT_EQ(rec[1], "one");
}

TEST(ExecProgram, ReportsWhatCannotStart)
{
    TTempDir dir;
    const std::string text = dir.WriteBytes("notes.txt", "a document, not a program\n");
    std::filesystem::create_directories(dir.Path + "folder");
    // an executable file that the system cannot run: neither a binary nor a script
    const std::string junk = dir.WriteBytes("junk", std::string("\x01\x02\x03\x04", 4));
    ::chmod(junk.c_str(), 0755);

    // ProgramFileState alone cannot predict failure: the junk file reads as Ready yet still fails
    // when started.
    struct TCase { const char* Name; std::string Path; TProgramFileState State; const char* Message; };
    const TCase cases[] = {
        {"missing file", dir.Path + "TEV64nothing", TProgramFileState::Missing, "プログラムが見つかりません。"},
        {"document is not opened", text, TProgramFileState::NotExecutable, "実行できるプログラムではありません。"},
        {"folder", dir.Path + "folder", TProgramFileState::NotExecutable, "実行できるプログラムではありません。"},
        {"failed start", junk, TProgramFileState::Ready, "プログラムを起動できませんでした。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ProgramFileState(c.Path), c.State);
        menutest::TDialogScript dialogs;
        // Answers OK to the single error box each failing case shows.
        dialogs->Then(vcl::mrOk);
        EXPECT_FALSE(ExecProgram(c.Path, "", "", 5));
        ASSERT_EQ(dialogs->Requests.size(), 1u);
        EXPECT_EQ(dialogs->Requests[0].MsgType, vcl::mtError);
        // rfind at position 0 checks only that the message begins with the expected text.
        EXPECT_EQ(dialogs->Requests[0].Text.rfind(c.Message, 0), 0u) << dialogs->Requests[0].Text;
        EXPECT_NE(dialogs->Requests[0].Text.find(c.Path), std::string::npos) << "the message names the file";
    }
}

}  // namespace
