/*
 * Checks the rtl number routines against tables of hand-worked cases. It covers general and
 * pattern-driven float formatting, strict readers that accept a whole text or nothing, lenient
 * readers that take a leading number, and rounding helpers that saturate instead of overflowing.
 * Each table is walked in a loop, and SCOPED_TRACE names the row so that a failing expectation
 * shows which case broke. Strict readers get a sentinel of -99 beforehand, so the tests can show
 * that a refused text leaves the output untouched.
 */
#include "platform/rtl/numbers.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace {

// One row of the FloatToStr table: Name labels the row in failure output, Value is formatted, and
// Want is the exact text expected.
struct TFloatTextCase {
    const char* Name;
    double Value;
    const char* Want;
};

// Shortest general form with up to 15 significant digits; fixed notation from 1E-5 up to 15
// integer digits, scientific outside.
constexpr TFloatTextCase FloatToStrCases[] = {
    {"one", 1.0, "1"},
    {"half", 0.5, "0.5"},
    {"negative", -2.25, "-2.25"},
    {"zero", 0.0, "0"},
    {"negative zero", -0.0, "0"},
    {"binary noise is rounded away", 0.1 + 0.2, "0.3"},
    {"fifteen digits kept", 123456789.012345, "123456789.012345"},
    {"sixteenth digit rounded", 0.1234567890123456, "0.123456789012346"},
    {"one third", 1.0 / 3.0, "0.333333333333333"},
    {"largest fixed", 999999999999999.0, "999999999999999"},
    {"fifteen integer digits round up into scientific", 9999999999999999.0, "1E16"},
    {"1E15 is scientific", 1e15, "1E15"},
    {"smallest fixed", 0.00001, "0.00001"},
    {"below is scientific", 0.000001, "1E-6"},
    {"scientific with a fraction", -1.5e-7, "-1.5E-7"},
    {"huge", 1e300, "1E300"},
    // 15 digits of the largest double ("1.79769313486232E308") would lie beyond it: all its digits.
    {"largest double", 1.7976931348623157e308, "1.7976931348623157E308"},
    {"largest negative double", -1.7976931348623157e308, "-1.7976931348623157E308"},
    {"day number", 51544.5, "51544.5"},
};

TEST(FloatToStr, GivesTheShortestGeneralForm)
{
    for (const auto& c : FloatToStrCases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(rtl::FloatToStr(c.Value), c.Want);
    }
    // Non-finite values come out as upper-case words and are checked outside the table; negative
    // infinity keeps its minus, although negative zero in the table loses its sign.
    EXPECT_EQ(rtl::FloatToStr(std::numeric_limits<double>::quiet_NaN()), "NAN");
    EXPECT_EQ(rtl::FloatToStr(-std::numeric_limits<double>::infinity()), "-INF");
}

// One row of the FormatFloat table: Pattern is the format text, Value is formatted with it, and
// Want is the exact result.
struct TPatternCase {
    const char* Name;
    const char* Pattern;
    double Value;
    const char* Want;
};

// The patterns the suite's windows and files use, with the values worked out by hand.
constexpr TPatternCase FormatFloatCases[] = {
    {"leading zeros and two decimals", "000.00", 5.5, "005.50"},
    {"three sections, negative", "+00.00;-00.00;+00.00", -3.25, "-03.25"},
    {"three sections, zero", "+00.00;-00.00;+00.00", 0.0, "+00.00"},
    {"three sections, positive", "+00.00;-00.00;+00.00", 7.0, "+07.00"},
    {"zero section with a blank sign", "+00.00;-00.00; 00.00", 0.0, " 00.00"},
    {"negative rounding to zero takes the zero section", "+00.00;-00.00; 00.00", -0.001, " 00.00"},
    {"one section puts the minus in front", "00.00", -3.25, "-03.25"},
    {"negative rounding to zero has no sign", "0.0", -0.04, "0.0"},
    {"two digits", "00", 7.0, "07"},
    {"more digits than placeholders", "00", 123.0, "123"},
    {"half away from zero", "00", 2.5, "03"},
    {"half away from zero, negative", "0", -2.5, "-3"},
    {"decimal half that binary misses", "0.00", 2.675, "2.68"},
    {"rounding carries into a new digit", "00.0", 99.96, "100.0"},
    {"degree mark literal", "000\xEF\xBE\x9F", 45.0, "045\xEF\xBE\x9F"},
    {"hour letter literal", "00h", 9.0, "09h"},
    {"seconds with decimal", "00.0s", 5.25, "05.3s"},
    {"leading blank literal", " 00000000;-00000000", 20240101.0, " 20240101"},
    {"negative section drops the sign", " 00000000;-00000000", -5000101.0, "-05000101"},
    {"two leading blanks", "  00000000; -00000000", -5000101.0, " -05000101"},
    {"trailing slash literal", "00000000/", 19990101.0, "19990101/"},
    {"trailing blank in the positive section", "000.00 ;-000.00", 12.345, "012.35 "},
    {"negative section with fewer digits", "000.00;-00.00", -1.5, "-01.50"},
    {"optional digits", "##0", 0.0, "0"},
    {"optional digits keep significant ones", "##0", 1234.0, "1234"},
    {"optional decimals drop trailing zeros", "0.##", 2.5, "2.5"},
    {"optional decimals and point vanish", "0.##", 2.0, "2"},
    {"grouping", "#,##0.00", 1234567.891, "1,234,567.89"},
    {"quoted text", "0\"\xE5\xBA\xA6\";'-'0", -4.0, "-4"},
    {"quoted text in the positive section", "0'deg'", 4.0, "4deg"},
    {"four decimals", "00.0000", 3.14159265, "03.1416"},
    {"large whole number", "000000", 1234567.0, "1234567"},
    {"empty pattern is the general form", "", 0.5, "0.5"},
};

// Sections split by ';' are taken as positive;negative;zero, and the zero section also catches a
// negative value that rounds to zero at the section's decimals, as -0.001 does at two. Rounding
// goes half away from zero in decimal: 2.675 is held in binary just below 2.675 yet gives 2.68,
// and 99.96 under '00.0' carries into a third integer digit, giving 100.0.
TEST(FormatFloat, FollowsThePatternRules)
{
    for (const auto& c : FormatFloatCases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(rtl::FormatFloat(c.Pattern, c.Value), c.Want);
    }
}

TEST(StrictReaders, AcceptOnlyWholeNumbers)
{
    // Ok says whether the whole text must be accepted; Want is checked only when it is.
    struct TCase { const char* Text; bool Ok; double Want; };
    constexpr TCase floatCases[] = {
        {"1.5", true, 1.5},   {" -2.25 ", true, -2.25}, {"+3", true, 3},     {".5", true, 0.5},
        {"5.", true, 5},      {"1e3", true, 1000},      {"1.5E-3", true, 0.0015},
        {"1,5", false, 0},    {"", false, 0},           {"abc", false, 0},   {"1.5x", false, 0},
        {"inf", false, 0},    {"nan", false, 0},        {"0x10", false, 0},  {".", false, 0},
        {"1e", false, 0},     {"--1", false, 0},
    };
    for (const auto& c : floatCases) {
        SCOPED_TRACE(c.Text);
        // -99 is a sentinel: when a text is refused, v must still hold it, so a strict reader
        // writes nothing on failure.
        double v = -99;
        EXPECT_EQ(rtl::TryStrToFloat(c.Text, v), c.Ok);
        if (c.Ok)
            EXPECT_DOUBLE_EQ(v, c.Want);
        else
            EXPECT_EQ(v, -99);
    }
    // -2147483648 is the int32 minimum and is taken with blanks around it; 2147483648 is one past
    // the int32 maximum and is refused rather than wrapped.
    int32_t i = 0;
    EXPECT_TRUE(rtl::TryStrToInt(" -2147483648 ", i));
    EXPECT_EQ(i, std::numeric_limits<int32_t>::min());
    EXPECT_FALSE(rtl::TryStrToInt("2147483648", i));
    EXPECT_FALSE(rtl::TryStrToInt("12.0", i));
    EXPECT_FALSE(rtl::TryStrToInt("+-1", i));
    EXPECT_FALSE(rtl::TryStrToInt("", i));
    // The Def readers return the given default for unreadable text, and 1e999 counts as unreadable
    // because it lies beyond the double range.
    EXPECT_EQ(rtl::StrToIntDef("x", 7), 7);
    EXPECT_EQ(rtl::StrToFloatDef("1e999", 7), 7) << "beyond the double range is no number";
}

// Only decimal numbers within the double range are numbers: the C library's words and
// hexadecimal forms, and texts whose value overflows (which from_chars or strtod would give as
// infinity), are refused by the strict readers and read as no number (0) by the lenient ones.
TEST(Readers, TakeFiniteDecimalNumbersOnly)
{
    // digits400 is about 1e400, past the largest double of about 1.8e308, and tiny is 1e-401,
    // below the smallest positive double; so one row tests overflow refused and the other tests
    // underflow read as zero.
    const std::string digits400(400, '9');
    const std::string tiny = "0." + std::string(400, '0') + "1";
    // Strict is the value the strict reader writes when Ok is true; Lenient is what ValFloat
    // gives, 0 for any refused text.
    struct TCase { std::string Text; bool Ok; double Strict; double Lenient; };
    const TCase cases[] = {
        {"1e22", true, 1e22, 1e22},  // a number, if no coordinate; the coordinate checks refuse it
        {"-1e22", true, -1e22, -1e22},
        {"inf", false, 0, 0},
        {"-inf", false, 0, 0},
        {"Infinity", false, 0, 0},
        {"nan", false, 0, 0},
        {"NAN", false, 0, 0},
        {"nan(1)", false, 0, 0},
        {"0x1p3", false, 0, 0},
        {"0x1.8p1", false, 0, 0},
        {"0X10", false, 0, 0},
        {digits400, false, 0, 0},
        {"-" + digits400, false, 0, 0},
        {digits400 + ".5", false, 0, 0},
        {"1e999", false, 0, 0},
        {"-1.5E400", false, 0, 0},
        {"1e99999999999999999999", false, 0, 0},
        {"0.001e400", false, 0, 0},  // the first digit's place decides with the exponent
        {"1000e-400", true, 0, 0},   // too small to hold: zero
        {"1e-999", true, 0, 0},
        {tiny, true, 0, 0},
        {"0." + digits400, true, 1, 1},     // rounds to 1, inside the range
        {"1.7976931348623157e308", true, 1.7976931348623157e308, 1.7976931348623157e308},
        {"1.79769313486232E308", false, 0, 0},  // just past the largest double
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text.substr(0, 40));
        double v = -99;
        EXPECT_EQ(rtl::TryStrToFloat(c.Text, v), c.Ok);
        // A refused text must leave the sentinel in place; an accepted one must write exactly
        // Strict.
        EXPECT_EQ(v, c.Ok ? c.Strict : -99);
        EXPECT_EQ(rtl::ValFloat(c.Text), c.Lenient);
        // StrToFloatDef with default 0 has to give a finite value for every row, whether it reads
        // the text or falls back.
        EXPECT_TRUE(std::isfinite(rtl::StrToFloatDef(c.Text, 0)));
    }
    // The lenient reader still takes a number that text follows, but never an overflowing one.
    EXPECT_EQ(rtl::ValFloat(digits400 + "kg"), 0);
    // A leading number that overflows gives 0 even when text follows it, as digits400 followed by
    // kg shows; in "12inf" the 12 is taken because the word is not part of a number.
    EXPECT_EQ(rtl::ValFloat("12inf"), 12);
}

// What FloatToStr writes reads back: exactly for the largest doubles (where 15 digits would
// overflow), within 15 significant digits for the rest of the top of the range.
TEST(FloatToStr, LargestDoublesReadBack)
{
    // Walks 64 consecutive doubles down from each end of the range, stepping with nextafter toward
    // zero, once for each sign.
    for (const double sign : {1.0, -1.0}) {
        double x = sign * std::numeric_limits<double>::max();
        for (int i = 0; i < 64; ++i, x = std::nextafter(x, 0.0)) {
            SCOPED_TRACE(rtl::FloatToStr(x));
            double back = 0;
            // ASSERT stops the walk at the first output the strict reader refuses, since back
            // would then still be 0 and every later comparison would be noise.
            ASSERT_TRUE(rtl::TryStrToFloat(rtl::FloatToStr(x), back));
            // The four doubles nearest the maximum must read back exactly. Further down, keeping
            // 15 significant digits errs by at most half a unit in the fifteenth digit, which is
            // at most 5e-15 of the value.
            if (i < 4)
                EXPECT_EQ(back, x);
            else
                EXPECT_NEAR(back / x, 1.0, 5e-15);
        }
    }
}

TEST(LenientReaders, TakeTheLongestNumberAtTheStart)
{
    EXPECT_DOUBLE_EQ(rtl::ValFloat("  12.5kg"), 12.5);
    EXPECT_DOUBLE_EQ(rtl::ValFloat("-3.5e2x"), -350);
    // An 'e' with no exponent digits is left unread, so "7e" gives 7; a comma is not a decimal
    // point, so "1,5" gives 1.
    EXPECT_DOUBLE_EQ(rtl::ValFloat("7e"), 7);
    EXPECT_DOUBLE_EQ(rtl::ValFloat("1,5"), 1);
    EXPECT_EQ(rtl::ValFloat("abc"), 0);
    EXPECT_EQ(rtl::ValFloat(""), 0);
    EXPECT_EQ(rtl::ValInt(" 12\xE6\x99\x82"), 12);  // 12時
    EXPECT_EQ(rtl::ValInt("12.9"), 12);
    EXPECT_EQ(rtl::ValInt("-"), 0);
    // ValInt clamps to the int32 range instead of failing: 23 nines give the int32 maximum, and
    // -5000000000 gives the minimum.
    EXPECT_EQ(rtl::ValInt("99999999999999999999999"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(rtl::ValInt("-5000000000"), std::numeric_limits<int32_t>::min());
}

// Round settles halves on the even neighbour (2.5 gives 2, 3.5 gives 4, -2.5 gives -2), unlike
// FormatFloat's half away from zero. Int and Trunc cut toward zero, while Floor32 goes toward
// minus infinity, so -2.5 gives -2 and -3 respectively.
TEST(Rounding, IntTruncRoundAndFloor)
{
    // Int is the whole part kept as a double; Trunc and Round give int64; Floor32 gives int32.
    struct TCase { double X; double Int; int64_t Trunc; int64_t Round; int32_t Floor; };
    // 0.49999999999999994 is the largest double below 0.5; adding 0.5 and flooring would give 1 in
    // double arithmetic, so Round has to give 0 another way. 1e15 + 0.5 is exact, rounds to the
    // even 1e15, and saturates Floor32.
    constexpr TCase cases[] = {
        {2.5, 2, 2, 2, 2},      {3.5, 3, 3, 4, 3},      {-2.5, -2, -2, -2, -3},  {-3.5, -3, -3, -4, -4},
        {2.7, 2, 2, 3, 2},      {-2.7, -2, -2, -3, -3}, {0.49999999999999994, 0, 0, 0, 0},
        {-0.5, -0.0, 0, 0, -1}, {1e15 + 0.5, 1e15, 1000000000000000, 1000000000000000, 2147483647},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.X);
        EXPECT_EQ(rtl::Int(c.X), c.Int);
        EXPECT_EQ(rtl::Trunc(c.X), c.Trunc);
        EXPECT_EQ(rtl::Round(c.X), c.Round);
        EXPECT_EQ(rtl::Floor32(c.X), c.Floor);
    }
    // Frac keeps the sign of its argument: -2.75 minus its whole part, -2, is -0.75.
    EXPECT_DOUBLE_EQ(rtl::Frac(-2.75), -0.75);
}

// Out-of-range inputs clamp to the nearer end of the target type, and NaN gives 0. 2147483648.0 is
// one past the int32 maximum, and -2147483647.5 floors to exactly the int32 minimum.
TEST(Rounding, SaturatesInsteadOfOverflowing)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr int32_t i32max = std::numeric_limits<int32_t>::max();
    constexpr int32_t i32min = std::numeric_limits<int32_t>::min();
    EXPECT_EQ(rtl::Floor32(2147483647.9), i32max);
    EXPECT_EQ(rtl::Floor32(2147483648.0), i32max);
    EXPECT_EQ(rtl::Floor32(-2147483648.0), i32min);
    EXPECT_EQ(rtl::Floor32(-2147483648.5), i32min);
    EXPECT_EQ(rtl::Floor32(-2147483647.5), i32min);
    EXPECT_EQ(rtl::Floor32(1e300), i32max);
    EXPECT_EQ(rtl::Floor32(-inf), i32min);
    EXPECT_EQ(rtl::Floor32(nan), 0);
    EXPECT_EQ(rtl::Trunc(1e19), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(rtl::Round(-inf), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(rtl::Round(nan), 0);
    EXPECT_EQ(rtl::Trunc(nan), 0);
}

}  // namespace
