// Number display: 18-digit rounding, 15-digit cut, fixed form, the caller's separator.
#include "conversion/conversion.hpp"

#include <kazcalc/testing/rows.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace conversion_tests {

using kazcalc::testing::PrintTo;
using kazcalc::testing::rowName;

using conversion::FloatToStr;
using conversion::Quotient;

// The largest denominator FloatToStr takes. The shift works on a 64-bit one because 1 << 32 does
// not fit a 32-bit int.
constexpr std::int64_t twoTo32 = std::int64_t{1} << 32;

struct Shown {
    const char* name;
    // Numerator, then denominator: {100000, 3600} is 100 km/h as metres over seconds, 27.777...
    Quotient value;
    // A string and not a char, as the Arabic separator in the rows takes two bytes. A whole result
    // holds no separator: {36000, 3600} with a comma still gives "10".
    std::string separator;
    std::string text;
};

class Display : public testing::TestWithParam<Shown> {};

TEST_P(Display, ShowsFifteenDigitsInFixedForm)
{
    const Shown& row = GetParam();
    // The texts must match exactly, so a leftover trailing zero fails the row. The fifteen digits
    // count from the first one that is not zero: 1000 / 3600 gives 0.277777777777778, with fifteen
    // after the point, and 100000 / 3600 gives 27.7777777777778, with thirteen.
    EXPECT_EQ(FloatToStr(row.value, row.separator), row.text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(SpeedValues, Display, testing::Values(
    Shown{"zero", {0, 3600}, ".", "0"},
    Shown{"repeating_sevens", {100000, 3600}, ".", "27.7777777777778"},
    // A double quotient of 29495 / 3.6 ends in ...555 and would round down.
    Shown{"needs_more_than_double", {29495000, 3600}, ".", "8193.05555555556"},
    Shown{"below_one", {1000, 3600}, ".", "0.277777777777778"},
    Shown{"below_one_negative", {-1000, 3600}, ".", "-0.277777777777778"},
    Shown{"whole", {36000, 3600}, ".", "10"},
    Shown{"whole_negative", {-18000, 3600}, ".", "-5"},
    Shown{"half", {9000, 3600}, ".", "2.5"},
    Shown{"largest_input", {2147483647000, 3600}, ".", "596523235.277778"},
    Shown{"smallest_input", {-2147483648000, 3600}, ".", "-596523235.555556"}),
    rowName<Shown>);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(MassValues, Display, testing::Values(
    Shown{"thousand", {1000, 1}, ".", "1000"},
    Shown{"largest_input", {2147483647000, 1}, ".", "2147483647000"},
    Shown{"smallest_input", {-2147483648000, 1}, ".", "-2147483648000"}),
    rowName<Shown>);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Separators, Display, testing::Values(
    Shown{"comma", {100000, 3600}, ",", "27,7777777777778"},
    Shown{"comma_below_one", {1000, 3600}, ",", "0,277777777777778"},
    Shown{"arabic_decimal_separator", {9000, 3600}, "\xD9\xAB", "2\xD9\xAB" "5"},
    Shown{"unused_by_whole_value", {36000, 3600}, ",", "10"}),
    rowName<Shown>);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rounding, Display, testing::Values(
    Shown{"half_rounds_up", {246913578024691, 2}, ".", "123456789012346"},
    Shown{"half_rounds_away_from_zero", {-246913578024691, 2}, ".", "-123456789012346"},
    Shown{"below_half_rounds_down", {1234567890123454, 10}, ".", "123456789012345"},
    // 123456789012345.4999: digits 16 to 19 are 4999, rounded to 18 digits they give
    // ...5500, and the cut to 15 then rounds up.
    Shown{"eighteen_digits_first", {1234567890123454999, 10000}, ".", "123456789012346"},
    Shown{"carry_adds_a_digit", {9999999999999995, 10000}, ".", "1000000000000"},
    Shown{"carry_through_nines", {19999999999999995, 10000}, ".", "2000000000000"},
    Shown{"trailing_zeros_removed", {12500, 1000}, ".", "12.5"},
    Shown{"exact_binary_fraction", {1, 1024}, ".", "0.0009765625"},
    Shown{"nearly_one", {twoTo32 - 1, twoTo32}, ".", "0.999999999767169"},
    Shown{"one_from_largest_denominator", {twoTo32, twoTo32}, ".", "1"}),
    rowName<Shown>);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(FixedFormLimits, Display, testing::Values(
    Shown{"fifteen_digits_before_the_point", {999999999999999, 1}, ".", "999999999999999"},
    Shown{"whole_padded_with_zeros", {100000000000000, 1}, ".", "100000000000000"},
    Shown{"three_zeros_after_the_point", {1, 10000}, ".", "0.0001"},
    Shown{"smallest_negative", {-1, 10000}, ".", "-0.0001"}),
    rowName<Shown>);
// clang-format on

struct Unshowable {
    const char* name;
    // Out of range at one end or the other: sixteen digits before the point, or four or more zeros
    // after it. The limit applies to the rounded value: 1999999999999999 / 2 is 999999999999999.5,
    // which rounds up to 1000000000000000 and so gains the sixteenth digit.
    Quotient value;
};

class DisplayErrors : public testing::TestWithParam<Unshowable> {};

TEST_P(DisplayErrors, ValuesWithoutFixedFormAreRefused)
{
    // The quotient itself is valid here and only its fixed form is out of reach. A bad denominator
    // gives std::invalid_argument instead; neither class derives from the other, so confusing the
    // two fails the test.
    EXPECT_THROW(FloatToStr(GetParam().value, "."), std::domain_error);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(OutOfFixedRange, DisplayErrors, testing::Values(
    Unshowable{"sixteen_digits", {1000000000000000, 1}},
    Unshowable{"rounds_up_to_sixteen_digits", {1999999999999999, 2}},
    Unshowable{"largest_numerator", {INT64_MAX, 1}},
    Unshowable{"smallest_numerator", {INT64_MIN, 1}},
    Unshowable{"four_zeros_after_the_point", {1, 100000}},
    Unshowable{"smallest_step", {1, twoTo32}}),
    rowName<Unshowable>);
// clang-format on

TEST(DisplayDenominator, OutsideOneToTwoTo32IsRefused)
{
    // Each value is a std::int64_t because the braced list must deduce a single element type.
    for (const std::int64_t denominator : {std::int64_t{0}, std::int64_t{-1}, twoTo32 + 1}) {
        // 1 / -1 could be shown as -1, and 1 / (2^32 + 1) is too small to show, so
        // std::invalid_argument for both means that the denominator is judged before the range. A
        // failure does not end the loop; the streamed value tells which denominator it was.
        EXPECT_THROW(FloatToStr({1, denominator}, "."), std::invalid_argument) << denominator;
    }
}

}  // namespace conversion_tests
