/*
 * Tests the path layer. It covers separator normalization, case-insensitive lookup of files and
 * folders that already exist, current-folder changes in checked and unchecked modes, the copy,
 * move, delete and folder helpers, and whole-file atomic writes. ResolverTest builds a small tree
 * in a fresh TTempDir before each test, including two files whose names differ only in case, so
 * lookups meet both a real exact match and a real case variant. Paths are built as Dir.Path plus a
 * relative name, and Dir.Path already ends in a slash.
 */
#include "platform/rtl/paths.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/textfile.h"

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "temp_dir.h"

namespace {

TEST(Paths, BackslashesBecomeSlashesAndFoldersEndInOne)
{
    EXPECT_EQ(rtl::NormalizePath("sysTEV64\\langu\\TEV64common.jpn"), "sysTEV64/langu/TEV64common.jpn");
    EXPECT_EQ(rtl::IncludeTrailingSlash("nat"), "nat/");
    EXPECT_EQ(rtl::IncludeTrailingSlash("nat\\"), "nat/");
    EXPECT_EQ(rtl::IncludeTrailingSlash("nat/"), "nat/");
    // The slash is appended to an empty folder as well, so "" becomes "/", the root.
    EXPECT_EQ(rtl::IncludeTrailingSlash(""), "/");
    EXPECT_EQ(rtl::ExtractFilePath("a\\b/c.txt"), "a/b/");
    // A bare file name has no folder part, so the result is empty.
    EXPECT_EQ(rtl::ExtractFilePath("c.txt"), "");
    EXPECT_EQ(rtl::ExtractFileName("a/b\\c.txt"), "c.txt");
}

class ResolverTest : public ::testing::Test {
protected:
    // VMSQ%b.dat is written with a lower-case b, and both Exact.txt and exact.txt exist, so the
    // cases can tell an exact hit from a case-folded one.
    void SetUp() override
    {
        Dir.WriteBytes("sysTEV64/VMSQ%b.dat", "30");
        Dir.WriteBytes("sysTEV64/langu/TEV64common.jpn", "x");
        Dir.WriteBytes("Exact.txt", "upper");
        Dir.WriteBytes("exact.txt", "lower");
    }
    TTempDir Dir;
};

TEST_F(ResolverTest, FindsFilesWithoutRegardToCase)
{
    struct TCase { const char* Name; std::string Asked; std::string Want; };
    // When only case variants match, the first in byte order wins: for EXACT.TXT, Exact.txt is
    // chosen because 'E' (0x45) sorts before 'e' (0x65).
    const std::vector<TCase> cases{
        {"exact name", "sysTEV64/VMSQ%b.dat", "sysTEV64/VMSQ%b.dat"},
        {"upper-case name of the date dialogs", "sysTEV64/VMSQ%B.DAT", "sysTEV64/VMSQ%b.dat"},
        {"every component", "SYSTEV64\\LANGU\\tev64COMMON.JPN", "sysTEV64/langu/TEV64common.jpn"},
        {"exact match wins over a case variant", "exact.txt", "exact.txt"},
        {"other variant exact too", "Exact.txt", "Exact.txt"},
        {"first match in name order", "EXACT.TXT", "Exact.txt"},
        {"folder with trailing separator", "SYSTEV64/", "sysTEV64/"},
        {"missing stays as asked", "sysTEV64/none.DAT", "sysTEV64/none.DAT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(rtl::ResolvePath(Dir.Path + c.Asked), Dir.Path + c.Want);
    }
    EXPECT_TRUE(rtl::FileExists(Dir.Path + "SYSTEV64/vmsq%B.dat"));
    // FileExists answers false for a folder even when the name matches one.
    EXPECT_FALSE(rtl::FileExists(Dir.Path + "sysTEV64"));
    EXPECT_TRUE(rtl::DirectoryExists(Dir.Path + "SysTev64\\Langu"));
    // The existing folder part is resolved to its spelling on disk, and the new file's name is
    // kept as asked.
    EXPECT_EQ(rtl::ResolvePathForWrite(Dir.Path + "SYSTEV64/new.txt"), Dir.Path + "sysTEV64/new.txt");
}

TEST_F(ResolverTest, RelativePathsResolveAgainstTheCurrentFolder)
{
    // The current folder belongs to the whole process, so it is saved here and restored at the
    // end; otherwise later tests would run from inside a removed temp folder.
    const std::string before = rtl::GetCurrentDir();
    ASSERT_TRUE(rtl::SetCurrentDir(Dir.Path));
    // A relative path is resolved against the current folder and comes back still relative.
    EXPECT_EQ(rtl::ResolvePath("SYSTEV64\\vmsq%B.DAT"), "sysTEV64/VMSQ%b.dat");
    EXPECT_TRUE(rtl::FileExists("sysTEV64/VMSQ%B.DAT"));
    ASSERT_TRUE(rtl::SetCurrentDir(before));
}

TEST_F(ResolverTest, FolderChangesAreCheckedOrNot)
{
    const std::string before = rtl::GetCurrentDir();
    rtl::ChDir(Dir.Path + "SYSTEV64");
    // GetCurrentDir gives no trailing slash, hence the added one, and it reports the on-disk
    // spelling sysTEV64.
    EXPECT_EQ(rtl::GetCurrentDir() + "/", Dir.Path + "sysTEV64/");
    try {
        rtl::ChDir(Dir.Path + "nothing");
        ADD_FAILURE() << "no exception";
    } catch (const rtl::EInOutError& e) {
        EXPECT_EQ(e.ErrorCode, rtl::ioerr::PathNotFound);
    }
    // Unchecked, the failure does not throw; the code waits for IOResult instead, and
    // SetCurrentDir reports the same failure as false.
    rtl::ChDir(Dir.Path + "nothing", rtl::TIoMode::Unchecked);
    EXPECT_EQ(rtl::IOResult(), rtl::ioerr::PathNotFound);
    EXPECT_FALSE(rtl::SetCurrentDir(Dir.Path + "nothing"));
    ASSERT_TRUE(rtl::SetCurrentDir(before));
}

TEST_F(ResolverTest, FileHelpers)
{
    // With the third argument true, the copy is refused when the target exists; the source
    // EXACT.TXT resolves to Exact.txt, which holds "upper".
    EXPECT_TRUE(rtl::CopyFile(Dir.Path + "EXACT.TXT", Dir.Path + "copy.txt", true));
    EXPECT_EQ(Dir.ReadBytes("copy.txt"), "upper");
    EXPECT_FALSE(rtl::CopyFile(Dir.Path + "exact.txt", Dir.Path + "copy.txt", true));
    // With false, an existing target is overwritten, and COPY.TXT resolves to the copy.txt made
    // above.
    EXPECT_TRUE(rtl::CopyFile(Dir.Path + "exact.txt", Dir.Path + "COPY.TXT", false));  // overwrites copy.txt
    EXPECT_EQ(Dir.ReadBytes("copy.txt"), "lower");
    EXPECT_FALSE(rtl::MoveFile(Dir.Path + "copy.txt", Dir.Path + "exact.txt"));  // target exists
    EXPECT_TRUE(rtl::MoveFile(Dir.Path + "COPY.txt", Dir.Path + "moved.txt"));
    EXPECT_FALSE(rtl::FileExists(Dir.Path + "copy.txt"));
    EXPECT_TRUE(rtl::DeleteFile(Dir.Path + "MOVED.TXT"));
    EXPECT_FALSE(rtl::DeleteFile(Dir.Path + "moved.txt"));
    EXPECT_FALSE(rtl::CopyFile(Dir.Path + "none", Dir.Path + "x", false));

    // The whole chain of folders is created in one call, written with backslashes and a trailing
    // one.
    EXPECT_TRUE(rtl::ForceDirectories(Dir.Path + "a\\b\\c\\"));
    EXPECT_TRUE(rtl::DirectoryExists(Dir.Path + "a/b/c"));
    // CreateDir fails when the folder already exists and when its parent is missing, as with x/y.
    EXPECT_FALSE(rtl::CreateDir(Dir.Path + "a/b/c"));
    EXPECT_TRUE(rtl::CreateDir(Dir.Path + "a/b/d"));
    EXPECT_FALSE(rtl::CreateDir(Dir.Path + "x/y"));
    EXPECT_TRUE(rtl::RemoveDir(Dir.Path + "A/B/D"));
}

TEST_F(ResolverTest, AtomicWriteReplacesTheFileWhole)
{
    // 0 means success and anything else is an ioerr code. Both case variants exist here, and the
    // write lands in Exact.txt, the first in byte order, as in the lookup test.
    EXPECT_EQ(rtl::WriteFileAtomic(Dir.Path + "EXACT.txt", "new"), 0);  // exact name exists: that one
    EXPECT_EQ(Dir.ReadBytes("Exact.txt"), "new");
    EXPECT_EQ(rtl::WriteFileAtomic(Dir.Path + "fresh.txt", "abc"), 0);
    EXPECT_EQ(Dir.ReadBytes("fresh.txt"), "abc");
    EXPECT_EQ(rtl::WriteFileAtomic(Dir.Path + "nofolder/x.txt", "abc"), rtl::ioerr::PathNotFound);
    // A rewrite keeps the permissions of the file it replaces.
    ASSERT_EQ(::chmod((Dir.Path + "fresh.txt").c_str(), 0640), 0);
    EXPECT_EQ(rtl::WriteFileAtomic(Dir.Path + "fresh.txt", "def"), 0);
    struct stat st {};
    ASSERT_EQ(::stat((Dir.Path + "fresh.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// A save that would change nothing writes nothing: the file stays the same file (its inode, its
// time), so that a folder or a file the user may not write is no failure of it; a device is
// written all the same, and a file that differs in any byte or in its length is replaced.
TEST_F(ResolverTest, AtomicWritesLeaveAFileThatHoldsTheBytesAlone)
{
    // Each writer wraps one save routine together with its own success check, so the same sequence
    // runs through all four.
    struct TWriter {
        const char* Name;
        std::function<void(const std::string& path, const std::string& text)> Write;
    };
    const TWriter writers[] = {
        {"WriteFileAtomic", [](const std::string& p, const std::string& t) { EXPECT_EQ(rtl::WriteFileAtomic(p, rtl::ToAnsi(t) + "\r\n"), 0); }},
        {"WriteAllLinesAtomic",
         [](const std::string& p, const std::string& t) {
             EXPECT_EQ(rtl::WriteAllLinesAtomic(p, {t}), rtl::TUnwritable::None);
         }},
        {"SaveLines", [](const std::string& p, const std::string& t) { EXPECT_EQ(rtl::SaveLines(p, {t}), rtl::TUnwritable::None); }},
        {"SaveText", [](const std::string& p, const std::string& t) { EXPECT_EQ(rtl::SaveText(p, t + "\r\n"), rtl::TUnwritable::None); }},
    };
    // Gives 0 when stat fails, so a missing file compares unequal to any real inode.
    const auto inode = [](const std::string& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_ino : ino_t{0};
    };
    for (const TWriter& w : writers) {
        SCOPED_TRACE(w.Name);
        // (the text in the code page: the comparison is of the bytes the file would hold)
        const std::string path = Dir.WriteBytes("same.txt", "\x8e\x52\x93\x63\r\n");
        // An unchanged inode shows that the same file was kept rather than replaced by a new one.
        const ino_t before = inode(path);
        w.Write(Dir.Path + "SAME.txt", "山田");  // (letter case resolved as every write does)
        EXPECT_EQ(inode(path), before) << "the file was written anew";
        EXPECT_EQ(Dir.ReadBytes("same.txt"), "\x8e\x52\x93\x63\r\n");
        // Each variant differs from the stored text in a different way: another character, a
        // trailing blank that adds a byte, and a shorter text.
        for (const char* other : {"山本", "山田 ", "山"}) {
            const ino_t was = inode(path);
            w.Write(path, other);
            // A new inode shows the file was replaced; the original text is then written back so
            // the next variant is compared against it.
            EXPECT_NE(inode(path), was) << other;
            w.Write(path, "山田");
        }
        EXPECT_EQ(Dir.ReadBytes("same.txt"), "\x8e\x52\x93\x63\r\n");
    }
    // a device holds nothing of what was written to it: it is written
    EXPECT_FALSE(rtl::FileHolds("/dev/null", ""));
    EXPECT_FALSE(rtl::FileHolds(Dir.Path + "sysTEV64", ""));
    EXPECT_FALSE(rtl::FileHolds(Dir.Path + "none.txt", ""));
}

TEST(Paths, ProgramFolderHoldsTheRunningExecutable)
{
    // The program folder has to be absolute and end in a slash, so that appending the test
    // binary's name rtl_tests finds it.
    const std::string folder = rtl::ProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_EQ(folder.front(), '/');
    EXPECT_TRUE(rtl::FileExists(folder + "rtl_tests"));
}

}  // namespace
