/*
 * Tests the in-memory edits of the loaded table. These move one record, delete by line, copy lines
 * into the store BornDataT counted by TempNumber, paste the store back and append. The tables and
 * counts are globals shared by every test, so tests that change TempNumber or maxnatnumber reset
 * them before ending.
 */
#include <gtest/gtest.h>

#include "dialogs/birthdata/birthdata.h"

namespace {

using TEV64vmqxcommA1::NatalDataRecord;
using TEV64vmqxcommC1::BornDataS;
using TEV64vmqxcommC1::BornDataT;
using namespace TEV64vmqxcommC2;

// Each record differs only in its one-letter name, so Order() spells the table's sequence.
void Load(const std::vector<const char*>& names)
{
    maxnatnumber = 0;
    for (const char* n : names)
        BornDataS[maxnatnumber++] = NatalDataRecord{19700101, 0, 0, 0, n, "", "", 0, false};
}

std::string Order()
{
    std::string s;
    for (int32_t i = 0; i < maxnatnumber; ++i)
        s += BornDataS[i].Dnam;
    return s;
}

TEST(NatalDataMoveRecord, DropsPutTheRecordAtTheTarget)
{
    struct TMoveCase { const char* Name; int32_t From; int32_t Target; const char* Want; int32_t At; };
    const TMoveCase cases[] = {
        {"third onto the first line", 2, 0, "cabd", 0},
        {"first onto the third line", 0, 2, "bcad", 2},
        {"below the last line", 1, 99, "acdb", 3},
        {"onto itself", 1, 1, "abcd", 1},
        {"no such record", 4, 0, "abcd", -1},
    };
    for (const TMoveCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Load({"a", "b", "c", "d"});
        EXPECT_EQ(NatalDataMoveRecord(c.From, c.Target), c.At);
        EXPECT_EQ(Order(), c.Want);
    }
}

TEST(NatalDataDeleteLines, RemovesByLineWhateverTheRecordsHold)
{
    Load({"a", "b", "c", "d", "e"});
    BornDataS[1].Dymd = -100000000;  // a real date that a mark by date would confuse
    // Lines may come in any order. A repeated line counts once and a line past the end is ignored,
    // so {3, 0, 3, 9} removes d and a and returns 2.
    EXPECT_EQ(NatalDataDeleteLines({3, 0, 3, 9}), 2);
    EXPECT_EQ(Order(), "bce");
    EXPECT_EQ(BornDataS[0].Dymd, -100000000);
    EXPECT_EQ(NatalDataDeleteLines({0, 1, 2}), 3);
    EXPECT_EQ(maxnatnumber, 0);
}

TEST(NatalStore, CopyStopsAtAThousandAndPasteAppendsEachTime)
{
    Load({"a", "b", "c", "d", "e"});
    TempNumber = 998;
    // Lines are copied in ascending order whatever order they are given in. From 998, a and b fill
    // the store to 1000 and the rest are left out.
    EXPECT_EQ(NatalStoreCopy({4, 0, 2, 1, 3}), 1000);
    EXPECT_EQ(BornDataT[998].Dnam, "a");
    EXPECT_EQ(BornDataT[999].Dnam, "b");
    EXPECT_EQ(NatalStoreCopy({2}), 1000);

    TempNumber = 0;
    NatalStoreCopy({1, 3});
    // Pasting appends the whole store without emptying it, so two pastes of b and d give "abcde"
    // plus "bd" twice.
    ASSERT_TRUE(NatalStorePaste());
    ASSERT_TRUE(NatalStorePaste());
    EXPECT_EQ(Order(), "abcdebdbd");
    EXPECT_EQ(TempNumber, 2);
    TempNumber = 0;
}

TEST(NatalStore, NothingGoesBeyondTenThousandRecords)
{
    Load({"a"});
    maxnatnumber = 9999;
    TempNumber = 2;
    // 9999 plus a store of 2 would exceed 10000, so the paste is refused and the count stays. A
    // single append still fits, up to 10000 exactly.
    EXPECT_FALSE(NatalStorePaste());
    EXPECT_EQ(maxnatnumber, 9999);
    EXPECT_TRUE(NatalDataAppend(NatalDataRecord{}));
    EXPECT_EQ(maxnatnumber, 10000);
    EXPECT_FALSE(NatalDataAppend(NatalDataRecord{}));
    EXPECT_EQ(maxnatnumber, 10000);
    TempNumber = 0;
    maxnatnumber = 0;
}

}  // namespace
