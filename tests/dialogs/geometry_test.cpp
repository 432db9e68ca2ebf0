#include "dialogs/birthdata_fixture.h"

#include <filesystem>

namespace {

using namespace TEV64vmqxcommC1;

class GeometryTest : public TBirthDataTest {
protected:
    std::string Path() const { return Dir.Path + "sys/" + SelectionGeometryFileName; }
};

TEST_F(GeometryTest, MaximisedCloseKeepsTheLastNormalGeometry)
{
    ASSERT_TRUE(GeometryFileClose(Path(), {800, 500, 10, 20, 200, 300, 0}));
    EXPECT_EQ(Dir.ReadBytes("sys/" + std::string(SelectionGeometryFileName)), "800\r\n500\r\n10\r\n20\r\n200\r\n300\r\n0\r\n");
    ASSERT_TRUE(GeometryFileClose(Path(), {1920, 1080, 0, 0, 250, 900, 2}));
    TWindowGeometry g{};
    ASSERT_TRUE(GeometryFileRead(Path(), g));
    EXPECT_EQ(g, (TWindowGeometry{800, 500, 10, 20, 200, 300, 2}));
}

TEST_F(GeometryTest, BrokenFileKeepsWhatWasReadBefore)
{
    Dir.WriteBytes("sys/" + std::string(SelectionGeometryFileName), "700\r\n450\r\nxx\r\n4\r\n5\r\n6\r\n7\r\n");
    TWindowGeometry g{1, 2, 3, 4, 5, 6, 7};
    EXPECT_FALSE(GeometryFileRead(Path(), g));
    EXPECT_EQ(g, (TWindowGeometry{700, 450, 3, 4, 5, 6, 7}));
    TWindowGeometry missing{1, 2, 3, 4, 5, 6, 7};
    EXPECT_FALSE(GeometryFileRead(Dir.Path + "sys/none.ivm", missing));
    EXPECT_EQ(missing, (TWindowGeometry{1, 2, 3, 4, 5, 6, 7}));
}

// The values are taken by their line: with one line repeated or lost every later value would
// stand in the place of another (the width as the height, the top as the left). A file of another
// count than the writer's seven lines is not taken at all.
TEST_F(GeometryTest, AFileOfAnotherCountIsNotTaken)
{
    const std::string name = "sys/" + std::string(SelectionGeometryFileName);
    const struct {
        const char* Case;
        const char* Bytes;
    } cases[] = {
        {"a line repeated", "800\r\n800\r\n500\r\n10\r\n20\r\n200\r\n300\r\n0\r\n"},
        {"a line lost", "800\r\n10\r\n20\r\n200\r\n300\r\n0\r\n"},
        {"cut short", "700\r\n450\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        Dir.WriteBytes(name, c.Bytes);
        TWindowGeometry g{1, 2, 3, 4, 5, 6, 7};
        EXPECT_FALSE(GeometryFileRead(Path(), g));
        EXPECT_EQ(g, (TWindowGeometry{1, 2, 3, 4, 5, 6, 7}));
    }
    Dir.WriteBytes(name, "800\r\n500\r\n10\r\n20\r\n200\r\n300\r\n2\r\n");
    TWindowGeometry whole{};
    EXPECT_TRUE(GeometryFileRead(Path(), whole));
    EXPECT_EQ(whole, (TWindowGeometry{800, 500, 10, 20, 200, 300, 2}));
}

// The windows write their geometry file at every close; a failed write had been dropped without
// a word. It is told with the file, the cause and what to do the first time in a run for each
// file, and no more for that file while the program runs; the file as it was stays.
TEST_F(GeometryTest, AFailedWriteIsToldOnceARunForEachFile)
{
    const std::string selection = Path();
    const std::string maintenance = Dir.Path + "sys/" + MaintenanceGeometryFileName;
    std::filesystem::create_directory(selection);
    std::filesystem::create_directory(maintenance);
    const TWindowGeometry g{800, 500, 10, 20, 200, 300, 0};
    for (const std::string& path : {selection, maintenance}) {
        SCOPED_TRACE(path);
        const std::string told = GeometryFileCloseText(path, g);
        EXPECT_NE(told.find(path), std::string::npos) << told;
        EXPECT_NE(told.find(std::string("ファイルを書き込めません（") + rtl::UnwritableCause(rtl::TUnwritable::Folder) + "）"),
                  std::string::npos) << told;
        EXPECT_NE(told.find(rtl::UnwritableAdvice(rtl::TUnwritable::Folder)), std::string::npos) << told;
        EXPECT_EQ(GeometryFileCloseText(path, g), "") << "a second failure of the file is not told";
        EXPECT_EQ(GeometryFileCloseText(path, {1, 2, 3, 4, 5, 6, 2}), "");
        EXPECT_TRUE(std::filesystem::is_directory(path)) << "the folder stays";
    }
    // once the way is clear the file is written, without a word
    std::filesystem::remove(selection);
    EXPECT_EQ(GeometryFileCloseText(selection, g), "");
    TWindowGeometry back{};
    ASSERT_TRUE(GeometryFileRead(selection, back));
    EXPECT_EQ(back, g);
    // another file is told on its own, also a file of a folder that is not there
    const std::string elsewhere = Dir.Path + "gone/" + SelectionGeometryFileName;
    EXPECT_NE(GeometryFileCloseText(elsewhere, g).find(rtl::UnwritableCause(rtl::TUnwritable::NoFolder)), std::string::npos);
}

}  // namespace
