#include "dialogs/birthdata_fixture.h"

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

TEST_F(GeometryTest, ShortOrBrokenFileKeepsWhatWasReadBefore)
{
    Dir.WriteBytes("sys/" + std::string(SelectionGeometryFileName), "700\r\n450\r\nxx\r\n");
    TWindowGeometry g{1, 2, 3, 4, 5, 6, 7};
    EXPECT_FALSE(GeometryFileRead(Path(), g));
    EXPECT_EQ(g, (TWindowGeometry{700, 450, 3, 4, 5, 6, 7}));
    TWindowGeometry missing{1, 2, 3, 4, 5, 6, 7};
    EXPECT_FALSE(GeometryFileRead(Dir.Path + "sys/none.ivm", missing));
    EXPECT_EQ(missing, (TWindowGeometry{1, 2, 3, 4, 5, 6, 7}));
}

}  // namespace
