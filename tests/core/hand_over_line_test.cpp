// The four numbers at the start of a hand-over line.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/hand_over_line.h"

namespace {

using TEV64vmqxcommA1::HandOverNumbers;

TEST(HandOverNumbers, FieldsEndAtBlanksAndQuotes)
{
    struct Case {
        const char* Line;
        std::array<double, 4> Want;
        std::size_t RestAt;  // where the texts begin
    };
    const Case cases[] = {
        {"19650312 143000 139.75 35.68 \"Tokyo\",\"A\",\"\",1", {19650312, 143000, 139.75, 35.68}, 28},
        // Several blanks between fields; the quote ends the last field without a blank.
        {"  20000101   0  -0.5 51.5\"London\"", {20000101, 0, -0.5, 51.5}, 25},
        // A field that is no number reads as 0; its leading digits still count.
        {"abc 12x 1e2 4", {0, 12, 100, 4}, 13},
        // Too few fields: the missing ones are 0 and the position stays at the end.
        {"20240229", {20240229, 0, 0, 0}, 8},
        {"", {0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        std::size_t pos = 0;
        EXPECT_EQ(HandOverNumbers(c.Line, pos), c.Want) << c.Line;
        EXPECT_EQ(pos, c.RestAt) << c.Line;
    }
}

TEST(HandOverNumbers, TabStaysInsideAField)
{
    // Only spaces separate the fields: a tab stays in the field and stops its number there.
    std::size_t pos = 0;
    const auto v = HandOverNumbers("1\t2 3 4 5", pos);
    EXPECT_EQ(v, (std::array<double, 4>{1, 3, 4, 5}));
}

}  // namespace
