// The speed and mass conversions: entry text in, the whole sentence or the conversion error out.
#include "conversion/conversion.hpp"

#include <kazcalc/testing/rows.hpp>

#include <gtest/gtest.h>

#include <string>

namespace conversion_tests {

using kazcalc::testing::PrintTo;
using kazcalc::testing::rowName;

using conversion::ConversionError;
using conversion::ConversionVariant;
using conversion::convert;
using conversion::massVariant;
using conversion::speedVariant;

// Runs tables of entry texts through convert for both variants and compares whole sentences or
// whole error messages. Accepted rows carry their own variant, separator and expected sentence,
// while refused rows carry only an entry, which is tried with both variants. Separate tests pin
// the fixed texts as raw bytes and check how the error treats an empty entry and one with a NUL
// inside.
struct Sentence {
    const char* name;
    const ConversionVariant* variant;
    std::string entry;
    std::string separator;
    std::string sentence;
};

class Conversion : public testing::TestWithParam<Sentence> {};

// The entry is echoed as typed while the number comes from its parsed value: "$FFFFFFFF" reads as
// -1 and shows -1000, with the prefix still in the sentence. For 100 the quotient 100000 / 3600 is
// rounded to 18 digits, then to 15, giving 27.7777777777778.
TEST_P(Conversion, BuildsTheSentenceByteForByte)
{
    const Sentence& row = GetParam();
    EXPECT_EQ(convert(*row.variant, row.entry, row.separator), row.sentence);
}

// The examples of the accepted entries, each with its sentence.
// clang-format off
INSTANTIATE_TEST_SUITE_P(EdgeCases, Conversion, testing::Values(
    Sentence{"speed_100", &speedVariant, "100", ".",
             "100 км/ч – это 27.7777777777778 м/с"},
    Sentence{"speed_36_whole", &speedVariant, "36", ".", "36 км/ч – это 10 м/с"},
    Sentence{"speed_1_below_one", &speedVariant, "1", ".", "1 км/ч – это 0.277777777777778 м/с"},
    Sentence{"speed_minus_18", &speedVariant, "-18", ".", "-18 км/ч – это -5 м/с"},
    Sentence{"speed_29495", &speedVariant, "29495", ".",
             "29495 км/ч – это 8193.05555555556 м/с"},
    Sentence{"speed_largest", &speedVariant, "2147483647", ".",
             "2147483647 км/ч – это 596523235.277778 м/с"},
    Sentence{"mass_smallest", &massVariant, "-2147483648", ".",
             "-2147483648 т – это -2147483648000 кг"},
    Sentence{"mass_leading_blank_kept", &massVariant, " 5", ".", " 5 т – это 5000 кг"},
    Sentence{"mass_hex_all_ones", &massVariant, "$FFFFFFFF", ".", "$FFFFFFFF т – это -1000 кг"},
    Sentence{"mass_x_prefix", &massVariant, "x1A", ".", "x1A т – это 26000 кг"},
    Sentence{"speed_0", &speedVariant, "0", ".", "0 км/ч – это 0 м/с"}),
    rowName<Sentence>);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Separators, Conversion, testing::Values(
    Sentence{"speed_comma", &speedVariant, "100", ",", "100 км/ч – это 27,7777777777778 м/с"},
    Sentence{"speed_arabic_separator", &speedVariant, "9", "\xD9\xAB",
             "9 км/ч – это 2\xD9\xAB" "5 м/с"},
    Sentence{"mass_comma_unused", &massVariant, "-7", ",", "-7 т – это -7000 кг"},
    Sentence{"speed_entry_kept_as_typed", &speedVariant, "  +0x0024", ",",
             "  +0x0024 км/ч – это 10 м/с"}),
    rowName<Sentence>);
// clang-format on

TEST(ConversionTexts, VariantsCarryTheFixedTexts)
{
    // U+2013 en dash, not a hyphen; one blank on each side.
    EXPECT_EQ(speedVariant.middleText, " \xD0\xBA\xD0\xBC/\xD1\x87 \xE2\x80\x93 \xD1\x8D\xD1\x82\xD0\xBE ");
    // The texts are spelled as UTF-8 bytes so that the check does not depend on how this source
    // file is encoded or on letters that look alike.
    EXPECT_EQ(speedVariant.unitText, " \xD0\xBC/\xD1\x81");
    EXPECT_EQ(massVariant.middleText, " \xD1\x82 \xE2\x80\x93 \xD1\x8D\xD1\x82\xD0\xBE ");
    EXPECT_EQ(massVariant.unitText, " \xD0\xBA\xD0\xB3");
}

// An entry that must not read as a whole number. The expected message is built from the entry in
// the test, so a row needs no text of its own for it.
struct Refused {
    const char* name;
    std::string entry;
};

class ConversionErrors : public testing::TestWithParam<Refused> {};

// Refusal happens in StrToInt before the multiplier or divisor is used, so both variants must give
// the same message. "2147483648" passes the digit loop and fails the final limit check, while the
// 100000 sevens are refused at the tenth digit, before the 32-bit magnitude can wrap.
TEST_P(ConversionErrors, BothVariantsRaiseTheErrorQuotingTheEntry)
{
    const std::string& entry = GetParam().entry;
    const std::string message = "'" + entry + "' is not a valid integer value";
    for (const ConversionVariant* variant : {&speedVariant, &massVariant}) {
        try {
            const std::string sentence = convert(*variant, entry, ".");
            // ADD_FAILURE does not end the test, so the second variant is still tried after the
            // first one fails.
            ADD_FAILURE() << "produced " << sentence;
        } catch (const ConversionError& error) {
            // message() holds the full text, whereas comparing what() as a C string would stop at
            // the first NUL.
            EXPECT_EQ(error.message(), message);
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EdgeCases, ConversionErrors, testing::Values(
    Refused{"empty", ""},
    Refused{"trailing_blank", "5 "},
    Refused{"tab_before", "\t5"},
    Refused{"blank_after_minus", "- 5"},
    Refused{"decimal_point", "1.5"},
    Refused{"decimal_comma", "1,5"},
    Refused{"one_above_largest", "2147483648"},
    Refused{"two_minus_signs", "--5"},
    Refused{"plus_then_minus", "+-5"},
    Refused{"only_dollar", "$"},
    Refused{"only_zero_x", "0x"},
    Refused{"only_minus", "-"},
    Refused{"only_blanks", "    "},
    Refused{"cyrillic_letters", "\xD0\xB1\xD0\xB5\xD1\x81"},
    Refused{"markup", "<b>5</b>"},
    Refused{"printf_directive", "%s%n"},
    Refused{"long_digits", std::string(100000, '7')},
    Refused{"long_letters", std::string(100000, 'a')}),
    rowName<Refused>);
// clang-format on

TEST(ConversionErrorMessage, EmptyEntryGivesTwoApostrophes)
{
    const ConversionError error("");
    EXPECT_EQ(error.message(), "'' is not a valid integer value");
    EXPECT_STREQ(error.what(), "'' is not a valid integer value");
}

TEST(ConversionErrorMessage, KeepsEveryByteOfTheEntry)
{
    // The explicit length 7 keeps the bytes after the NUL, which a plain C string constructor
    // would drop. The literal is split because "\02" would be read as one octal escape. The last
    // byte, FF, is never valid in UTF-8, so the message must carry it through unchecked.
    const std::string entry("1\0"
                            "2 \xD0\xB1\xFF",
                            7);
    try {
        convert(speedVariant, entry, ".");
        ADD_FAILURE() << "converted an entry with a NUL byte";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.message(), "'" + entry + "' is not a valid integer value");
        // what() is a C string and ends at the NUL.
        EXPECT_STREQ(error.what(), "'1");
    }
}

}  // namespace conversion_tests
