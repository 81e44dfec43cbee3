// Whole-number reading: accepted forms with their values, rejected forms with their message.
#include "conversion/conversion.hpp"

#include <kazcalc/testing/rows.hpp>

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace conversion_tests {

using kazcalc::testing::PrintTo;
using kazcalc::testing::rowName;

using conversion::ConversionError;
using conversion::StrToInt;
using conversion::tryStrToInt;

// For an integer type min() is the most negative value, here -2147483648, one further from zero
// than the largest.
constexpr std::int32_t smallest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t largest = std::numeric_limits<std::int32_t>::max();

struct Accepted {
    const char* name;
    std::string text;
    // Decimal text must lie in the signed 32-bit range, while hexadecimal text gives up to 32 bits
    // as a pattern, so $FFFFFFFF reads as -1. A minus sign negates that pattern modulo 2^32:
    // -0x80000001 turns -2147483647 into 2147483647, and -$80000000 comes back to -2147483648.
    std::int32_t value;
};

// Blanks are skipped only at the start, and only the ASCII space counts: " 5" reads as 5, but "5
// ", "- 5" and a tab before the 5 are refused. At least one digit must follow the sign and prefix.
struct Rejected {
    const char* name;
    // A std::string because two rows hold a NUL character and are built with an explicit length of
    // 2; taken from a plain literal, the text would end at the NUL.
    std::string text;
};

class ReadingAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(ReadingAccepts, GivesTheValue)
{
    const Accepted& row = GetParam();
    // The result is an optional, and an empty one equals no value, so a refusal fails here without
    // a check of its own.
    EXPECT_EQ(tryStrToInt(row.text), row.value);
    // The throwing reader must agree with the optional one. An exception here is reported by gtest
    // as a failure of the row.
    EXPECT_EQ(StrToInt(row.text), row.value);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Decimal, ReadingAccepts, testing::Values(
    Accepted{"zero", "0", 0},
    Accepted{"plain", "100", 100},
    Accepted{"plus_sign", "+5", 5},
    Accepted{"minus_sign", "-18", -18},
    Accepted{"minus_zero", "-0", 0},
    Accepted{"leading_zeros", "007", 7},
    Accepted{"two_zeros", "00", 0},
    Accepted{"many_leading_zeros_before_max", "000000000002147483647", largest},
    Accepted{"leading_blank", " 5", 5},
    Accepted{"blanks_then_sign", "   -5", -5},
    Accepted{"largest", "2147483647", largest},
    Accepted{"smallest", "-2147483648", smallest},
    Accepted{"pre_check_limit_then_small_digit", "2147483640", 2147483640}),
    rowName<Accepted>);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Hexadecimal, ReadingAccepts, testing::Values(
    Accepted{"dollar", "$FF", 255},
    Accepted{"dollar_lower_case", "$ff", 255},
    Accepted{"x_prefix", "x1A", 26},
    Accepted{"capital_x_prefix", "X1a", 26},
    Accepted{"zero_x_prefix", "0x10", 16},
    Accepted{"zero_capital_x_prefix", "0X10", 16},
    Accepted{"zero", "$0", 0},
    Accepted{"blanks_sign_and_prefix", "  +0x7fffffff", largest},
    Accepted{"all_ones_is_minus_one", "$FFFFFFFF", -1},
    Accepted{"top_bit_is_smallest", "$80000000", smallest},
    Accepted{"negated_smallest_wraps", "-$80000000", smallest},
    Accepted{"negated_minus_one", "-$FFFFFFFF", 1},
    Accepted{"negated_one", "-x1", -1},
    Accepted{"negated_above_top_bit", "-0x80000001", largest},
    Accepted{"leading_zeros_beyond_eight_digits", "$000000000FFFFFFFF", -1}),
    rowName<Accepted>);
// clang-format on

class ReadingRejects : public testing::TestWithParam<Rejected> {};

// Both readers get the same text. The out-of-range rows include 4294967296, which would become 0
// if cut to 32 bits, and $100000000, the same number in hexadecimal: overflow has to be noticed,
// not wrapped.
TEST_P(ReadingRejects, RaisesTheConversionErrorQuotingTheText)
{
    const Rejected& row = GetParam();
    EXPECT_EQ(tryStrToInt(row.text), std::nullopt);
    // A try block rather than EXPECT_THROW, because the message is compared too. An exception of
    // another type passes this handler and fails the test in gtest.
    try {
        StrToInt(row.text);
        // Reached only when StrToInt returned; which value it gave does not matter.
        ADD_FAILURE() << "read a value";
    } catch (const ConversionError& error) {
        // The text is quoted unchanged, with its blanks and sign. The comparison goes by length,
        // so a NUL inside the text has to come back as well. There is no full stop at the end
        // here, although the error boxes of the converter windows show one.
        EXPECT_EQ(error.message(), "'" + row.text + "' is not a valid integer value");
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Incomplete, ReadingRejects, testing::Values(
    Rejected{"empty", ""},
    Rejected{"only_blanks", "   "},
    Rejected{"only_minus", "-"},
    Rejected{"only_plus", "+"},
    Rejected{"only_dollar", "$"},
    Rejected{"only_zero_x", "0x"},
    Rejected{"only_x", "x"},
    Rejected{"sign_and_prefix", " -$"},
    Rejected{"blank_sign_zero_capital_x", " +0X"}),
    rowName<Rejected>);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(BadForm, ReadingRejects, testing::Values(
    Rejected{"two_minus_signs", "--5"},
    Rejected{"plus_then_minus", "+-5"},
    Rejected{"minus_then_plus", "-+5"},
    Rejected{"blank_after_sign", "- 5"},
    Rejected{"blank_after_prefix", "$ 5"},
    Rejected{"trailing_blank", "5 "},
    Rejected{"decimal_point", "1.5"},
    Rejected{"decimal_comma", "1,5"},
    Rejected{"exponent", "1e3"},
    Rejected{"trailing_sign", "5-"},
    Rejected{"trailing_letter", "12a"},
    Rejected{"hex_digit_without_prefix", "FF"},
    Rejected{"zero_x_after_a_zero", "00x5"},
    Rejected{"sign_after_prefix", "$-5"},
    Rejected{"second_prefix", "0x0x5"},
    Rejected{"nul_after_digit", std::string("5\0", 2)},
    Rejected{"nul_before_digit", std::string("\0" "5", 2)}),
    rowName<Rejected>);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(OtherWhiteSpace, ReadingRejects, testing::Values(
    Rejected{"tab_before", "\t5"},
    Rejected{"tab_after", "5\t"},
    Rejected{"newline_before", "\n5"},
    Rejected{"carriage_return_before", "\r5"},
    Rejected{"vertical_tab_before", "\v5"},
    Rejected{"form_feed_before", "\f5"},
    Rejected{"no_break_space_before", "\xC2\xA0" "5"},
    Rejected{"ideographic_space_before", "\xE3\x80\x80" "5"}),
    rowName<Rejected>);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(NonAsciiDigitsAndSigns, ReadingRejects, testing::Values(
    Rejected{"fullwidth_digits", "\xEF\xBC\x91\xEF\xBC\x92"},
    Rejected{"arabic_indic_digits", "\xD9\xA1\xD9\xA2"},
    Rejected{"ascii_digit_then_arabic_indic", "1\xD9\xA2"},
    Rejected{"unicode_minus", "\xE2\x88\x92" "5"},
    Rejected{"lone_high_byte", "5\xFF"}),
    rowName<Rejected>);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(OutOfRange, ReadingRejects, testing::Values(
    Rejected{"one_above_largest", "2147483648"},
    Rejected{"one_below_smallest", "-2147483649"},
    Rejected{"largest_plus_two", "2147483649"},
    Rejected{"two_to_the_32", "4294967296"},
    Rejected{"eleven_digits", "21474836470"},
    Rejected{"many_digits", "99999999999999999999999"},
    Rejected{"hex_nine_digits", "$100000000"},
    Rejected{"negated_hex_nine_digits", "-$100000000"},
    Rejected{"hex_all_ones_then_zero", "0xFFFFFFFF0"}),
    rowName<Rejected>);
// clang-format on

}  // namespace conversion_tests
