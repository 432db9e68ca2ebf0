#include "platform/rtl/textfile.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/rtl/io_messages.h"
#include "platform/rtl/recordfile.h"
#include "temp_dir.h"

namespace {

class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override { (void)rtl::IOResult(); }  // no stale code from another test
    void TearDown() override { EXPECT_EQ(rtl::IOResult(), 0) << "a test left an unchecked error unread"; }
    TTempDir Dir;
};

TEST_F(TextFileTest, ReadsCrLfAndLfLinesFromTheCodePage)
{
    // CP932 bytes: 漢字 on CR LF, an LF-only line, an empty line, a lone CR kept, no final line end.
    const std::string path = Dir.WriteBytes("in.txt", "\x8A\xBF\x8E\x9A\r\nsecond\n\r\nx\ry\r\nlast");
    rtl::TTextFile f(path);
    f.Reset();
    std::vector<std::string> lines;
    while (!f.Eof())
        lines.push_back(f.ReadLn());
    f.CloseFile();
    const std::vector<std::string> want{"\xE6\xBC\xA2\xE5\xAD\x97", "second", "", "x\ry", "last"};
    EXPECT_EQ(lines, want);
}

TEST_F(TextFileTest, ReadingPastTheEndGivesEmptyLinesWithoutError)
{
    const std::string path = Dir.WriteBytes("one.txt", "a\r\n");
    rtl::TTextFile f(path);
    f.Reset();
    EXPECT_EQ(f.ReadLn(), "a");
    EXPECT_TRUE(f.Eof());
    std::string line = "old";
    EXPECT_FALSE(f.ReadLn(line));
    EXPECT_EQ(line, "");
    f.CloseFile();
}

TEST_F(TextFileTest, LongLinesCrossTheReadBuffer)
{
    // The longest line taken, after a short one so that it crosses the end of the read buffer.
    const std::string longLine(rtl::MaxLineBytes, 'z');
    const std::string path = Dir.WriteBytes("long.txt", "a\r\n" + longLine + "\r\nend\r\n");
    rtl::TTextFile f(path);
    f.Reset();
    EXPECT_EQ(f.ReadLn(), "a");
    EXPECT_EQ(f.ReadLn(), longLine);
    EXPECT_EQ(f.ReadLn(), "end");
    EXPECT_TRUE(f.Eof());
    f.CloseFile();
}

TEST_F(TextFileTest, WritesCodePageWithCrLf)
{
    rtl::TTextFile f(Dir.Path + "out.txt");
    f.Rewrite();
    f.Write("SYS=");
    f.WriteLn("\xE3\x81\x82\xEE\x80\x80");  // あ and the first symbol glyph
    f.WriteLn();
    f.CloseFile();
    EXPECT_EQ(Dir.ReadBytes("out.txt"), "SYS=\x82\xA0\xF0\x40\r\n\r\n");

    f.Append();
    f.WriteLn("more");
    f.CloseFile();
    EXPECT_EQ(Dir.ReadBytes("out.txt"), "SYS=\x82\xA0\xF0\x40\r\n\r\nmore\r\n");
}

TEST_F(TextFileTest, ReadsNumbersAcrossLines)
{
    const std::string path = Dir.WriteBytes("nums.txt", "30 29\r\n  0\r\n30\r\n1.25\r\n");
    rtl::TTextFile f(path);
    f.Reset();
    EXPECT_EQ(f.ReadInt(), 30);
    EXPECT_EQ(f.ReadInt(), 29);
    EXPECT_EQ(f.ReadInt(), 0);
    EXPECT_EQ(f.ReadInt(), 30);
    EXPECT_DOUBLE_EQ(f.ReadFloat(), 1.25);
    EXPECT_EQ(f.ReadInt(), 0);  // at the end: 0, no error
    f.CloseFile();
}

TEST_F(TextFileTest, CheckedStepsThrowWithTheCode)
{
    struct TCase { const char* Name; int32_t Code; std::function<void()> Step; };
    const std::string missingFolder = Dir.Path + "nofolder/x.txt";
    const std::string bad = Dir.WriteBytes("bad.txt", "12 x4\r\n");
    const std::vector<TCase> cases{
        {"missing file", rtl::ioerr::FileNotFound, [&] { rtl::TTextFile f(Dir.Path + "none.txt"); f.Reset(); }},
        {"missing folder", rtl::ioerr::PathNotFound, [&] { rtl::TTextFile f(missingFolder); f.Reset(); }},
        {"write into a missing folder", rtl::ioerr::PathNotFound, [&] { rtl::TTextFile f(missingFolder); f.Rewrite(); }},
        {"read unopened", rtl::ioerr::FileNotOpen, [&] { rtl::TTextFile f(bad); (void)f.ReadLn(); }},
        {"close unopened", rtl::ioerr::FileNotOpen, [&] { rtl::TTextFile f(bad); f.CloseFile(); }},
        {"write to an input file", rtl::ioerr::NotOpenForOutput, [&] { rtl::TTextFile f(bad); f.Reset(); f.WriteLn("x"); }},
        {"read an output file", rtl::ioerr::NotOpenForInput,
         [&] { rtl::TTextFile f(Dir.Path + "o.txt"); f.Rewrite(); (void)f.ReadLn(); }},
        {"malformed number", rtl::ioerr::InvalidNumber,
         [&] { rtl::TTextFile f(bad); f.Reset(); (void)f.ReadInt(); (void)f.ReadInt(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            c.Step();
            ADD_FAILURE() << "no exception";
        } catch (const rtl::EInOutError& e) {
            EXPECT_EQ(e.ErrorCode, c.Code);
        }
        EXPECT_EQ(rtl::IOResult(), 0);  // checked steps leave nothing behind
    }
}

TEST_F(TextFileTest, UncheckedFailureIsRememberedAndLaterStepsAreSkipped)
{
    const std::string good = Dir.WriteBytes("good.txt", "line\r\n");
    rtl::TTextFile missing(Dir.Path + "none.txt", rtl::TIoMode::Unchecked);
    missing.Reset();
    EXPECT_TRUE(rtl::IoErrorPending());

    // While the code waits, a second unchecked file does nothing, and keeps the first code.
    rtl::TTextFile other(good, rtl::TIoMode::Unchecked);
    other.Reset();
    EXPECT_FALSE(other.IsOpen());
    rtl::TTextFile unopened(good, rtl::TIoMode::Unchecked);
    unopened.CloseFile();

    EXPECT_EQ(rtl::IOResult(), rtl::ioerr::FileNotFound);
    EXPECT_EQ(rtl::IOResult(), 0);  // reading clears it

    other.Reset();
    ASSERT_TRUE(other.IsOpen());
    EXPECT_EQ(other.ReadLn(), "line");
    other.CloseFile();
    EXPECT_EQ(rtl::IOResult(), 0);
}

TEST_F(TextFileTest, CheckedStepsIgnoreAPendingUncheckedCode)
{
    const std::string good = Dir.WriteBytes("good.txt", "line\r\n");
    rtl::TTextFile missing(Dir.Path + "none.txt", rtl::TIoMode::Unchecked);
    missing.Reset();
    rtl::TTextFile checked(good);
    checked.Reset();
    EXPECT_EQ(checked.ReadLn(), "line");
    checked.CloseFile();
    EXPECT_EQ(rtl::IOResult(), rtl::ioerr::FileNotFound);
}

TEST_F(TextFileTest, ModeCanChangeBetweenSteps)
{
    rtl::TTextFile f(Dir.Path + "none.txt", rtl::TIoMode::Unchecked);
    f.Reset();
    EXPECT_EQ(rtl::IOResult(), rtl::ioerr::FileNotFound);
    f.SetMode(rtl::TIoMode::Checked);
    EXPECT_THROW(f.Reset(), rtl::EInOutError);
}

// A save through a link replaces the file the link names and keeps the link (a settings file
// linked from a shared folder stays shared); a device under the name is written in place, so a
// full disk (/dev/full) is told as such; a folder under the name is told with the path and cause.
TEST_F(TextFileTest, SavesFollowLinksWriteDevicesInPlaceAndTellWhatStoodInTheWay)
{
    const std::string real = Dir.WriteBytes("real.txt", "old\r\n");
    const std::string link = Dir.Path + "/link.txt";
    std::filesystem::create_symlink(real, link);
    EXPECT_EQ(rtl::SaveLines(link, {"new"}), rtl::TUnwritable::None);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(Dir.ReadBytes("real.txt"), "new\r\n");

    const std::string full = Dir.Path + "/full.txt";
    std::filesystem::create_symlink("/dev/full", full);
    EXPECT_EQ(rtl::SaveLines(full, {"x"}), rtl::TUnwritable::DiskFull);
    EXPECT_EQ(rtl::WriteFileAtomic(full, "x"), rtl::ioerr::DiskWriteError);
    EXPECT_TRUE(std::filesystem::is_symlink(full));

    const std::string folder = Dir.Path + "/folder.txt";
    std::filesystem::create_directory(folder);
    try {
        rtl::WriteAllLinesAtomic(folder, {"x"});
        ADD_FAILURE() << "a folder was written over";
    } catch (const rtl::EInOutError& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find(folder), std::string::npos) << m;
        EXPECT_NE(m.find("ファイルではなくフォルダです"), std::string::npos) << m;
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(TextFileTest, AtomicRewriteReplacesOnlyWhenComplete)
{
    const std::string path = Dir.WriteBytes("data.txt", "old\r\n");
    {
        rtl::TTextFile f(path);
        f.RewriteAtomic();
        f.WriteLn("new");
        EXPECT_EQ(Dir.ReadBytes("data.txt"), "old\r\n");  // untouched until the close
        f.CloseFile();
    }
    EXPECT_EQ(Dir.ReadBytes("data.txt"), "new\r\n");
    {
        // Abandoned without a close (an exception on the way): the old file stands, no temp remains.
        rtl::TTextFile f(path);
        f.RewriteAtomic();
        f.WriteLn("half");
    }
    EXPECT_EQ(Dir.ReadBytes("data.txt"), "new\r\n");
    rtl::WriteAllLinesAtomic(path, {"a", "\xE3\x81\x82"});
    EXPECT_EQ(Dir.ReadBytes("data.txt"), "a\r\n\x82\xA0\r\n");
    EXPECT_EQ(rtl::ReadAllLines(path), (std::vector<std::string>{"a", "\xE3\x81\x82"}));
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(Dir.Path))
        ++entries;
    EXPECT_EQ(entries, 1);
}

TEST_F(TextFileTest, ReadAllLinesUncheckedLeavesTheCode)
{
    EXPECT_TRUE(rtl::ReadAllLines(Dir.Path + "none.txt", rtl::TIoMode::Unchecked).empty());
    EXPECT_EQ(rtl::IOResult(), rtl::ioerr::FileNotFound);
}

// A line of no sensible length (longer than any line of a text file of the suite) refuses the file
// as soon as its bytes pass the bound: nothing after it is read, and the memory a reader takes is
// bounded, whatever follows (a file of zeros without a line end, a device giving bytes without
// end). A device or a pipe in place of a file is refused at the open, as a folder is, and a file
// larger than any text file before its bytes are read. The full horoscope had read a start-up
// file linked to /dev/zero until the system ended it.
TEST_F(TextFileTest, ALineOfNoSensibleLengthRefusesTheFileWithoutReadingTheRest)
{
    const std::string tooLong(rtl::MaxLineBytes + 1, 'x');
    // sparse files: a gigabyte of zeros without a line end would take no room
    const auto sparse = [&](const std::string& name, uint64_t size) {
        const std::string path = Dir.WriteBytes(name, "first\r\n");
        std::filesystem::resize_file(path, size);
        return path;
    };
    const std::string fifo = Dir.Path + "fifo.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string zero = Dir.Path + "zero.txt";
    std::filesystem::create_symlink("/dev/zero", zero);
    struct TCase {
        const char* Name;
        std::string Path;
        int32_t Code;
        size_t LinesBefore;  // lines read before the failure
        const char* Cause;   // in the checked step's message
    };
    const std::vector<TCase> cases{
        {"a line one byte too long", Dir.WriteBytes("long.txt", "a\r\n" + tooLong + "\r\nafter\r\n"),
         rtl::ioerr::NoSensibleLength, 1, rtl::NoSensibleLengthCause},
        {"a last line too long, without its line end", Dir.WriteBytes("last.txt", "a\n" + tooLong),
         rtl::ioerr::NoSensibleLength, 1, rtl::NoSensibleLengthCause},
        {"zeros up to the largest text file, without a line end", sparse("zeros.txt", rtl::MaxTextFileBytes),
         rtl::ioerr::NoSensibleLength, 1, rtl::NoSensibleLengthCause},
        {"a file larger than any text file", sparse("huge.txt", uint64_t{rtl::MaxTextFileBytes} + 1), rtl::ioerr::NoSensibleSize, 0,
         rtl::NoSensibleSizeCause},
        {"a link to /dev/zero", zero, rtl::ioerr::AccessDenied, 0, "読み込めません"},
        {"a pipe without a writer", fifo, rtl::ioerr::AccessDenied, 0, "読み込めません"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // checked: the exception names the file and the cause; the lines before it were read
        {
            rtl::TTextFile f(c.Path);
            size_t lines = 0;
            try {
                f.Reset();
                std::string line;
                while (!f.Eof() && f.ReadLn(line)) ++lines;
                ADD_FAILURE() << "read to its end";
            } catch (const rtl::EInOutError& e) {
                EXPECT_EQ(e.ErrorCode, c.Code);
                const std::string m = e.what();
                EXPECT_NE(m.find(c.Path), std::string::npos) << m;
                EXPECT_NE(m.find(c.Cause), std::string::npos) << m;
            }
            EXPECT_EQ(lines, c.LinesBefore);
            if (f.IsOpen()) {
                EXPECT_TRUE(f.Eof()) << "the rest of the file is read after the failure";
            }
        }
        // unchecked: the lines before it, the code for IOResult, and the file ends there
        const std::vector<std::string> lines = rtl::ReadAllLines(c.Path, rtl::TIoMode::Unchecked);
        EXPECT_EQ(rtl::IOResult(), c.Code);
        EXPECT_EQ(lines.size(), c.LinesBefore);
        // numbers: a token without end is refused alike
        rtl::TTextFile numbers(c.Path, rtl::TIoMode::Unchecked);
        numbers.Reset();
        for (int i = 0; i < 4 && !numbers.Eof(); ++i) (void)numbers.ReadInt();
        EXPECT_NE(rtl::IOResult(), 0);
    }
    EXPECT_EQ(rtl::UnreadableAt(Dir.Path + "huge.txt"), rtl::TUnreadable::TooLarge);
    EXPECT_EQ(rtl::UnreadableAt(zero), rtl::TUnreadable::Other);
}

class RecordFileTest : public TextFileTest {};

TEST_F(RecordFileTest, SeeksReadsAndCountsRecords)
{
    std::string bytes(3 * 1024 + 100, '\0');  // three whole blocks and a partial one
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i / 1024 + 1);
    const std::string path = Dir.WriteBytes("eph.dat", bytes);
    rtl::TRecordFile f(1024);
    f.AssignFile(path);
    f.Reset();
    EXPECT_EQ(f.FileSize(), 3);
    std::array<std::byte, 1024> block{};
    f.Seek(2);
    ASSERT_TRUE(f.Read(block));
    EXPECT_EQ(block[0], std::byte{3});
    EXPECT_EQ(block[1023], std::byte{3});
    EXPECT_EQ(f.FilePos(), 3);
    try {
        f.Read(block);  // only the partial block is left
        ADD_FAILURE() << "no exception";
    } catch (const rtl::EInOutError& e) {
        EXPECT_EQ(e.ErrorCode, rtl::ioerr::ReadBeyondEnd);
    }
    EXPECT_EQ(f.FilePos(), 3);
    f.Seek(0);
    ASSERT_TRUE(f.Read(block));
    EXPECT_EQ(block[0], std::byte{1});
    f.CloseFile();
}

TEST_F(RecordFileTest, UncheckedModeReportsThroughIOResult)
{
    rtl::TRecordFile f(1024, rtl::TIoMode::Unchecked);
    f.AssignFile(Dir.Path + "missing.dat");
    f.Reset();
    std::array<std::byte, 1024> block{};
    EXPECT_FALSE(f.Read(block));  // skipped while the code waits
    EXPECT_EQ(rtl::IOResult(), rtl::ioerr::FileNotFound);
    EXPECT_FALSE(f.Read(block));
    EXPECT_EQ(rtl::IOResult(), rtl::ioerr::FileNotOpen);
}

TEST_F(RecordFileTest, WritesRecordsThatReadBack)
{
    rtl::TRecordFile f(8);
    f.AssignFile(Dir.Path + "r.dat");
    f.Rewrite();
    const std::array<std::byte, 8> a{std::byte{1}, std::byte{2}};
    const std::array<std::byte, 8> b{std::byte{9}};
    f.Write(a);
    f.Write(b);
    EXPECT_EQ(f.FileSize(), 2);
    f.Seek(1);
    std::array<std::byte, 8> got{};
    ASSERT_TRUE(f.Read(got));
    EXPECT_EQ(got, b);
    f.CloseFile();
}

}  // namespace
