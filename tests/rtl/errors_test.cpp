#include "platform/rtl/errors.h"

#include <gtest/gtest.h>

#include "platform/rtl/io_messages.h"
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

}  // namespace
