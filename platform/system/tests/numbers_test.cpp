/*
 * Tests the number helpers. val reads a leading number from text, formatGeneral prints with a
 * decimal comma and no trailing zeros, and toInt16 and roundToWhole round halves to even, with
 * toInt16 refusing what does not fit. readBoolean maps stored values to true, false or nothing.
 */
#include "platform/system/numbers.h"

#include <gtest/gtest.h>

using namespace platform::system;

TEST(Numbers, ValReadsTheLeadingNumber)
{
    struct Row {
        const char *text;
        double expected;
    };
    // Spaces are skipped even inside the digits ("1 2" gives 12), reading stops at the first
    // character that cannot continue a number, and only a period is a decimal point ("3,5" gives
    // 3). Text with no leading number gives 0, and a bare exponent letter as in "7e" is dropped.
    const Row rows[] = {
        { "5", 5 },
        { "5x", 5 },
        { " 12 ", 12 },
        { "1 2", 12 },
        { ".5", 0.5 },
        { "x5", 0 },
        { "", 0 },
        { "0", 0 },
        { "-3", -3 },
        { "2.5e1", 25 },
        { "7e", 7 },
        { "3,5", 3 },
        { "+", 0 },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_DOUBLE_EQ(val(QString::fromUtf8(r.text)), r.expected);
    }
}

TEST(Numbers, GeneralFormatUsesDecimalCommaAndNoTrailingZeros)
{
    struct Row {
        float value;
        const char *expected;
    };
    // 0.1f prints as 0,1, not with the extra digits its double widening would show, so the value
    // is formatted at float precision.
    const Row rows[] = {
        { 450.f, "450" },
        { 0.5f, "0,5" },
        { 0.1f, "0,1" },
        { 0.01f, "0,01" },
        { 1230.f, "1230" },
        { 2.2f, "2,2" },
        { 0.f, "0" },
        { -1.f, "-1" },
        { 12.f, "12" },
        { 0.12f, "0,12" },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.expected);
        EXPECT_EQ(formatGeneral(r.value), QString::fromUtf8(r.expected));
    }
    // A double keeps 15 significant digits, so one third prints as a comma followed by fifteen
    // threes.
    EXPECT_EQ(formatGeneral(1.0 / 3.0), QStringLiteral("0,333333333333333"));
}

TEST(Numbers, WholeNumbersRoundHalvesToEvenAndOverflowFails)
{
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Values past
    // 32767 and NaN give nullopt.
    EXPECT_EQ(toInt16(2.5), 2);
    EXPECT_EQ(toInt16(3.5), 4);
    EXPECT_EQ(toInt16(-2.5), -2);
    EXPECT_EQ(toInt16(32767.4), 32767);
    EXPECT_FALSE(toInt16(32768.0).has_value());
    EXPECT_FALSE(toInt16(std::nan("")).has_value());
}

TEST(Numbers, WholeNumbersFromDecimalsRoundHalvesToEven)
{
    struct Row {
        const char *name;
        double value;
        long long expected;
    };
    // Ties go to the even neighbour for both signs, while anything off the tie rounds normally:
    // 2.4999 gives 2 and 2.5001 gives 3.
    const Row rows[] = {
        { "HalfDownToEvenZero", 0.5, 0 },
        { "HalfUpToEvenTwo", 1.5, 2 },
        { "HalfDownToEvenTwo", 2.5, 2 },
        { "HalfUpToEvenFour", 3.5, 4 },
        { "NegativeHalfToEvenZero", -0.5, 0 },
        { "NegativeHalfToEvenMinusTwo", -1.5, -2 },
        { "NegativeHalfToEvenMinusTwoFromAbove", -2.5, -2 },
        { "BelowHalfDown", 2.4999, 2 },
        { "AboveHalfUp", 2.5001, 3 },
        { "WholeStays", 7.0, 7 },
        { "TwipsHalfPixel", 112.5, 112 },
        { "LargeHalf", 1234567.5, 1234568 },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // The default result type is int, and the same rows must hold for long long.
        EXPECT_EQ(roundToWhole(r.value), int(r.expected));
        EXPECT_EQ(roundToWhole<long long>(r.value), r.expected);
    }
    // A wider type keeps what an int cannot hold.
    EXPECT_EQ(roundToWhole<long long>(4294967296.5), 4294967296LL);
}

TEST(Numbers, StoredValuesAsBooleans)
{
    struct Row {
        const char *name;
        QVariant value;
        std::optional<bool> expected;
    };
    // A number is true unless it is zero, fractions included. Text is trimmed, then compared with
    // true and false in any case or read as a number. Null, unrecognised text and empty text give
    // nullopt.
    const Row rows[] = {
        { "one", 1, true },
        { "minus one", -1, true },
        { "zero", 0, false },
        { "a fraction", 2.5, true },
        { "a Boolean", false, false },
        { "True in any case", QStringLiteral(" tRUE "), true },
        { "false", QStringLiteral("false"), false },
        { "numeric text", QStringLiteral("-1"), true },
        { "zero as text", QStringLiteral("0"), false },
        { "Null", QVariant(), std::nullopt },
        { "other text", QStringLiteral("ano"), std::nullopt },
        { "empty text", QString(""), std::nullopt },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(readBoolean(r.value), r.expected);
    }
}
