#include "platform/rtl/errors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <ios>
#include <new>
#include <unistd.h>

#include "platform/rtl/io_messages.h"
#include "platform/rtl/move_aside.h"
#include "platform/rtl/recordfile.h"
#include "platform/rtl/textfile.h"
#include "tests/english_words.h"
#include "tests/rtl/temp_dir.h"

namespace {

TEST(EInOutError, CarriesCodeAndMessage)
{
    try {
        throw rtl::EInOutError(2, "File not found");
    } catch (const std::exception& e) {
        const auto* io = dynamic_cast<const rtl::EInOutError*>(&e);
        ASSERT_NE(io, nullptr);
        EXPECT_EQ(io->ErrorCode, 2);
        EXPECT_STREQ(e.what(), "File not found");
    }
}

// Every code a file step can raise, and one without a text of its own.
constexpr int32_t Codes[] = {rtl::ioerr::FileNotFound,   rtl::ioerr::PathNotFound,    rtl::ioerr::TooManyOpenFiles,
                             rtl::ioerr::AccessDenied,   rtl::ioerr::WriteFault,      rtl::ioerr::ReadFault,
                             rtl::ioerr::ReadBeyondEnd,  rtl::ioerr::DiskWriteError,  rtl::ioerr::FileNotOpen,
                             rtl::ioerr::NotOpenForInput, rtl::ioerr::NotOpenForOutput, rtl::ioerr::InvalidNumber,
                             999};

TEST(IoErrorMessage, IsJapaneseNamesTheFileAndSaysWhatToDo)
{
    const std::string path = "/home/user/TEV64/nat/Sample File.dat";
    for (const int32_t code : Codes) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(testtext::EnglishWords(rtl::IoErrorText(code)).empty()) << rtl::IoErrorText(code);
        try {
            rtl::RaiseIoError(rtl::TIoMode::Checked, code, path);
            ADD_FAILURE() << "a checked step raises";
        } catch (const rtl::EInOutError& e) {
            const std::string text = e.what();
            EXPECT_EQ(e.ErrorCode, code);
            EXPECT_NE(text.find(path), std::string::npos) << text;
            EXPECT_NE(text.find(std::to_string(code)), std::string::npos) << text;
            EXPECT_NE(text.find(rtl::IoErrorText(code)), std::string::npos) << text;
            EXPECT_NE(text.find(rtl::IoErrorAdvice(code)), std::string::npos) << text;
            const auto english = testtext::EnglishWords(text, {path});
            EXPECT_TRUE(english.empty()) << testtext::Joined(english) << "\n" << text;
        }
    }
    // Without a file the message has no empty line where the file would stand.
    const std::string bare = rtl::IoErrorMessage(rtl::ioerr::AccessDenied, "");
    EXPECT_EQ(bare.find("\n\n"), std::string::npos) << bare;
}

TEST(IoErrorMessage, AMissingFileReadCheckedSaysSoInJapanese)
{
    TTempDir dir;
    const std::string path = dir.Path + "missing.dat";
    try {
        (void)rtl::ReadAllLines(path, rtl::TIoMode::Checked);
        FAIL() << "reading a missing file raises";
    } catch (const rtl::EInOutError& e) {
        EXPECT_EQ(e.ErrorCode, rtl::ioerr::FileNotFound);
        const std::string text = e.what();
        EXPECT_NE(text.find(path), std::string::npos) << text;
        EXPECT_NE(text.find("ファイルが見つかりません"), std::string::npos) << text;
        EXPECT_TRUE(testtext::EnglishWords(text, {path}).empty()) << text;
    }
}

// A folder under a file's name opened for reading and then gave the stream library's English
// error or nothing at all; a checked open refuses it as the original platform did (code 5), and
// the message names it, says it is a folder and what to do, in Japanese.
TEST(IoErrorMessage, AFolderInPlaceOfAFileIsRefusedAtTheOpenAndNamedAsAFolder)
{
    TTempDir dir;
    const std::string path = dir.Path + "Sichuc0.ivm";
    std::filesystem::create_directories(path);
    try {
        (void)rtl::ReadAllLines(path, rtl::TIoMode::Checked);
        ADD_FAILURE() << "reading a folder raises";
    } catch (const rtl::EInOutError& e) {
        EXPECT_EQ(e.ErrorCode, rtl::ioerr::AccessDenied);
        const std::string text = e.what();
        EXPECT_NE(text.find(path), std::string::npos) << text;
        EXPECT_NE(text.find("ファイルではなくフォルダです"), std::string::npos) << text;
        EXPECT_NE(text.find(rtl::UnreadableAdvice(rtl::TUnreadable::Folder)), std::string::npos) << text;
        EXPECT_TRUE(testtext::EnglishWords(text, {path}).empty()) << text;
    }
    (void)rtl::ReadAllLines(path, rtl::TIoMode::Unchecked);
    EXPECT_EQ(rtl::IOResult(), rtl::ioerr::AccessDenied);
    rtl::TRecordFile records(4);
    records.AssignFile(path);
    EXPECT_THROW(records.Reset(true), rtl::EInOutError);
    EXPECT_EQ(rtl::UnreadableAt(path), rtl::TUnreadable::Folder);
    EXPECT_EQ(rtl::UnreadableAt(dir.Path + "none"), rtl::TUnreadable::None);
    EXPECT_EQ(rtl::UnreadableAt(dir.WriteBytes("plain.txt", "a\r\n")), rtl::TUnreadable::None);
}

// What stands in the way follows from the folder or the errno of the failed open, so that a
// message tells a folder from a file without read permission (tested by errno: root reads any).
TEST(Unreadable, TheCauseFollowsWhatStandsThere)
{
    struct TCase {
        bool Folder;
        int Errno;
        rtl::TUnreadable Kind;
    };
    for (const TCase c : {TCase{true, 0, rtl::TUnreadable::Folder}, TCase{false, EISDIR, rtl::TUnreadable::Folder},
                          TCase{false, EACCES, rtl::TUnreadable::NoPermission},
                          TCase{false, EPERM, rtl::TUnreadable::NoPermission}, TCase{false, EIO, rtl::TUnreadable::Other},
                          TCase{false, 0, rtl::TUnreadable::None}}) {
        SCOPED_TRACE(c.Errno);
        EXPECT_EQ(rtl::UnreadableOf(c.Folder, c.Errno), c.Kind);
    }
    EXPECT_STREQ(rtl::UnreadableCause(rtl::TUnreadable::NoPermission), "読み取りの権限がありません");
    EXPECT_STREQ(rtl::UnreadableAdvice(rtl::TUnreadable::NoPermission), "ファイルの読み取りの権限を確かめてください。");
    EXPECT_STRNE(rtl::UnreadableAdvice(rtl::TUnreadable::Folder), rtl::UnreadableAdvice(rtl::TUnreadable::NoPermission));
    EXPECT_STREQ(rtl::UnreadableCause(rtl::TUnreadable::None), "");
}

TEST(Unreadable, AFileWithoutReadPermissionIsSaidSo)
{
    if (::geteuid() == 0) GTEST_SKIP() << "root reads a file whatever its permission bits say";
    TTempDir dir;
    const std::string path = dir.WriteBytes("tabs.hD", "1\r\n");
    std::filesystem::permissions(path, std::filesystem::perms::none);
    EXPECT_EQ(rtl::UnreadableAt(path), rtl::TUnreadable::NoPermission);
    try {
        (void)rtl::ReadAllLines(path, rtl::TIoMode::Checked);
        ADD_FAILURE() << "reading a file without permission raises";
    } catch (const rtl::EInOutError& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find(path), std::string::npos) << text;
        EXPECT_NE(text.find("読み取りの権限がありません"), std::string::npos) << text;
    }
}

// The message box of an escaped exception showed the library's English text ("basic_filebuf::
// underflow error reading the file: Is a directory"); the library's errors are put in Japanese,
// with the file where the error names one, and the suite's own texts stay as they are.
TEST(ExceptionText, TheLibrarysEnglishBecomesJapanese)
{
    const std::string folder = "/opt/TEV64/sysTEV64/Sichuc0.ivm";
    const std::ios_base::failure stream("basic_filebuf::underflow error reading the file",
                                        std::error_code(EISDIR, std::system_category()));
    const std::filesystem::filesystem_error fs("cannot open", folder, std::error_code(EACCES, std::generic_category()));
    const std::bad_alloc memory;
    const std::runtime_error english("vector::_M_range_check: __n (which is 3) >= this->size() (which is 2)");
    struct TCase {
        const std::exception* E;
        const char* Holds;
    };
    for (const TCase c : {TCase{&stream, "フォルダです"}, TCase{&fs, "読み取りの権限がありません"}, TCase{&memory, "メモリ"},
                          TCase{&english, "操作をやり直してください"}}) {
        const std::string text = rtl::ExceptionText(*c.E);
        SCOPED_TRACE(text);
        EXPECT_NE(text.find(c.Holds), std::string::npos);
        EXPECT_TRUE(testtext::EnglishWords(text, {folder}).empty()) << testtext::Joined(testtext::EnglishWords(text, {folder}));
    }
    EXPECT_NE(rtl::ExceptionText(fs).find(folder), std::string::npos);
    // The suite's own texts, of an EInOutError or any other exception, are shown as they are.
    const rtl::EInOutError io(2, rtl::IoErrorMessage(2, folder));
    EXPECT_EQ(rtl::ExceptionText(io), io.what());
    const std::runtime_error own("天文暦ファイルを読めません。");
    EXPECT_EQ(rtl::ExceptionText(own), own.what());
}

// Asides of earlier failures never stop the next: the renaming once gave up after a hundred
// names and the caller then silently wrote nothing.
TEST(MoveAside, FindsAFreeNameWhateverLiesBeside)
{
    TTempDir dir;
    const std::string path = dir.WriteBytes("NatDmen.tmp", "damaged");
    dir.WriteBytes("NatDmen.tmp.unreadable", "first");
    for (int n = 2; n <= 150; ++n) dir.WriteBytes("NatDmen.tmp.unreadable" + std::to_string(n), "older");
    std::filesystem::create_directories(path + ".unreadable151");  // a folder takes a name too
    EXPECT_EQ(rtl::MoveAside(path), path + ".unreadable152");
    EXPECT_EQ(dir.ReadBytes("NatDmen.tmp.unreadable152"), "damaged");
    EXPECT_EQ(dir.ReadBytes("NatDmen.tmp.unreadable"), "first");
    EXPECT_FALSE(std::filesystem::exists(path));
    // Nothing there: nothing moved; a folder is never moved.
    EXPECT_EQ(rtl::MoveAside(path), "");
    std::filesystem::create_directories(path);
    EXPECT_EQ(rtl::MoveAside(path), "");
    EXPECT_TRUE(std::filesystem::is_directory(path));
    // A name too long for a longer one: the file stays.
    const std::string longName = dir.WriteBytes(std::string(250, 'x'), "kept");
    EXPECT_EQ(rtl::MoveAside(longName), "");
    EXPECT_EQ(dir.ReadBytes(std::string(250, 'x')), "kept");
}

}  // namespace
