/*
 * Checks checkEphemeris against files of 1024-byte blocks whose 32-bit integers 254 and 255 carry
 * a date and a day number. On success it returns 0 and reports the first and last whole block's
 * values. A missing file returns 1, and a file shorter than one block throws EInOutError; both
 * leave the four outputs untouched. EphemerisRangeText is checked to join two dates around the
 * given separator.
 */
#include "dialogs/settings/ephemeris_range.h"

#include <gtest/gtest.h>

#include "platform/rtl/errors.h"
#include "tests/dialogs/settings/b1_fixture.h"

namespace {

namespace B1 = TEV64vmqxcommB1;

/// A block whose integers 254 and 255 hold a date and a day number, the rest a filler.
std::string Block(int32_t date, int32_t day)
{
    std::string b(1024, '\x55');
    // Writes v least significant byte first into bytes 4*index to 4*index+3. Day 51544 (0xC958) at
    // index 255 becomes 58 C9 00 00 at offset 1020, and a negative value is stored as its unsigned
    // two's-complement form.
    const auto put = [&](int index, int32_t v) {
        const auto u = static_cast<uint32_t>(v);
        for (int k = 0; k < 4; ++k)
            b[4 * index + k] = static_cast<char>((u >> (8 * k)) & 0xFF);
    };
    put(254, date);
    put(255, day);
    return b;
}

class EphemerisRangeTest : public b1test::TB1Test {
protected:
    // They start at -1 so a test can tell that a failing probe left them alone.
    double FirstDay = -1, LastDay = -1, FirstDate = -1, LastDate = -1;
    int32_t Probe(const std::string& name)
    {
        return B1::checkEphemeris(Dir.Path + name, FirstDay, LastDay, FirstDate, LastDate);
    }
};

TEST_F(EphemerisRangeTest, FirstAndLastBlock)
{
    // 1 January 2000 is MJD 51544; three blocks of ten days, and half a block that does not count.
    Dir.WriteBytes("eph.dat", Block(20000101, 51544) + Block(20000111, 51554) + Block(20000121, 51564) +
                                  std::string(512, '\0'));
    EXPECT_EQ(Probe("eph.dat"), 0);
    EXPECT_EQ(FirstDate, 20000101);
    EXPECT_EQ(FirstDay, 51544);
    EXPECT_EQ(LastDate, 20000121);
    EXPECT_EQ(LastDay, 51564);
    EXPECT_EQ(B1::EphemerisRangeText(FirstDate, LastDate, " ～ "), "20000101 ～ 20000121");
}

TEST_F(EphemerisRangeTest, OneBlockGivesTheSameDateTwice)
{
    Dir.WriteBytes("one.dat", Block(-1000315, -1073000));  // a date before year 0 keeps its sign
    EXPECT_EQ(Probe("one.dat"), 0);
    EXPECT_EQ(FirstDate, -1000315);
    EXPECT_EQ(LastDate, -1000315);
    EXPECT_EQ(FirstDay, LastDay);
    EXPECT_EQ(B1::EphemerisRangeText(18000101, 18000101, "～"), "18000101～18000101");
}

TEST_F(EphemerisRangeTest, MissingFileLeavesTheRangeAlone)
{
    EXPECT_EQ(Probe("none.dat"), 1);
    EXPECT_EQ(FirstDay, -1);
    EXPECT_EQ(LastDate, -1);
}

TEST_F(EphemerisRangeTest, FileShorterThanABlockRaisesAndLeavesTheRangeAlone)
{
    Dir.WriteBytes("short.dat", std::string(1000, '\0'));
    EXPECT_THROW(Probe("short.dat"), rtl::EInOutError);
    EXPECT_EQ(FirstDay, -1);
    EXPECT_EQ(FirstDate, -1);
}

}  // namespace
