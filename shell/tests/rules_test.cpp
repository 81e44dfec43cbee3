// The rules every backend follows, with no toolkit: the program title, the error box's text
// and excerpt, and the choice of the decimal separator.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include <kazcalc/testing/rows.hpp>
#include <shell/rules.hpp>

namespace {

using kazcalc::testing::PrintTo;
using kazcalc::testing::rowName;

std::string repeated(std::string_view piece, std::size_t times)
{
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

// ASCII letters only: enough for the rows below, and plainly not the platform's lower case.
std::string asciiLower(std::string_view text)
{
    std::string lowered(text);
    for (char& c : lowered)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lowered;
}

// --- Program title -----------------------------------------------------------------------------

struct TitleRow {
    const char* name;
    std::string_view file;
    std::string_view separators;
    std::string_view title;
};

class ProgramTitle : public testing::TestWithParam<TitleRow> {};

TEST_P(ProgramTitle, FromFileName)
{
    const TitleRow& row = GetParam();
    EXPECT_EQ(shell::programTitle(row.file, row.separators, asciiLower), row.title);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(PosixPaths, ProgramTitle, testing::Values(
    TitleRow{"exe", "SpeedCalc.exe", "/", "Speedcalc"},
    TitleRow{"lower_case_kept", "/usr/bin/speedcalc", "/", "speedcalc"},
    TitleRow{"upper_case", "./build/MASSCALC", "/", "Masscalc"},
    TitleRow{"first_dot_cuts", "/opt/My.Prog.exe", "/", "My"},
    TitleRow{"dot_in_folder", "dir.d/AreaFormulas", "/", "Areaformulas"},
    TitleRow{"only_extension", ".hidden", "/", ""},
    TitleRow{"ends_in_separator", "/usr/bin/", "/", ""},
    TitleRow{"empty", "", "/", ""},
    // "\" is an ordinary character of a file name on Linux.
    TitleRow{"backslash_is_a_name_character", "/opt/Old\\SpeedCalc", "/", "Old\\speedcalc"}),
    rowName<TitleRow>);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(WindowsPaths, ProgramTitle, testing::Values(
    TitleRow{"drive_and_folders", "C:\\Program Files\\Kazcalc\\SpeedCalc.exe", "\\/", "Speedcalc"},
    TitleRow{"forward_slashes_too", "C:/Kazcalc/MASSCALC.EXE", "\\/", "Masscalc"},
    TitleRow{"mixed", "D:\\tools/bin\\AreaFormulas.exe", "\\/", "Areaformulas"},
    TitleRow{"dot_in_folder", "C:\\My.Tools\\SpeedCalc.exe", "\\/", "Speedcalc"},
    TitleRow{"unc_share", "\\\\server\\share\\MassCalc.exe", "\\/", "Masscalc"}),
    rowName<TitleRow>);
// clang-format on

// The platform's lower case gets exactly what follows the first character, however many bytes
// that character takes, and its result is taken as it is.
struct LowerCaseRow {
    const char* name;
    std::string_view file;
    std::string_view given;  // what the lower-case function is given
    std::string_view title;  // with that function marking what it was given
};

class TitleLowerCase : public testing::TestWithParam<LowerCaseRow> {};

TEST_P(TitleLowerCase, OnlyAfterTheFirstCharacter)
{
    const LowerCaseRow& row = GetParam();
    std::vector<std::string> calls;
    const auto marking = [&calls](std::string_view text) {
        calls.emplace_back(text);
        return "<" + std::string(text) + ">";
    };
    EXPECT_EQ(shell::programTitle(row.file, "/", marking), row.title);
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_EQ(calls.front(), row.given);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, TitleLowerCase, testing::Values(
    LowerCaseRow{"ascii", "/usr/bin/SpeedCalc.exe", "peedCalc", "S<peedCalc>"},
    LowerCaseRow{"cyrillic_two_bytes", "ЕСЕП.exe", "СЕП", "Е<СЕП>"},
    LowerCaseRow{"three_byte_first", "€UR", "UR", "€<UR>"},
    LowerCaseRow{"outside_bmp_first", "\U0001D400BC", "BC", "\U0001D400<BC>"},
    LowerCaseRow{"one_character", "/bin/X", "", "X<>"}),
    rowName<LowerCaseRow>);
// clang-format on

TEST(ProgramTitleLowerCase, NotCalledForAnEmptyName)
{
    int calls = 0;
    const auto counting = [&calls](std::string_view text) {
        ++calls;
        return std::string(text);
    };
    EXPECT_EQ(shell::programTitle(".hidden", "/", counting), "");
    EXPECT_EQ(calls, 0);
}

// --- Error box text: the full-stop rule --------------------------------------------------------

struct MessageRow {
    const char* name;
    std::string_view message;
    std::string_view shown;
};

class ErrorBoxText : public testing::TestWithParam<MessageRow> {};

TEST_P(ErrorBoxText, FullStopAfterCharactersThatSortAfterIt)
{
    EXPECT_EQ(shell::errorBoxText(GetParam().message), GetParam().shown);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, ErrorBoxText, testing::Values(
    MessageRow{"letter", "'' is not a valid integer value", "'' is not a valid integer value."},
    MessageRow{"cyrillic_letter", "қате", "қате."},
    MessageRow{"outside_bmp", "x\U0001F600", "x\U0001F600."},
    MessageRow{"digit", "code 5", "code 5."},
    MessageRow{"slash_sorts_after_dot", "a/", "a/."},
    MessageRow{"full_stop", "done.", "done."},
    MessageRow{"hyphen_sorts_before_dot", "a-", "a-"},
    MessageRow{"exclamation", "stop!", "stop!"},
    MessageRow{"blank", "a ", "a "},
    MessageRow{"empty", "", ""}),
    rowName<MessageRow>);
// clang-format on

// --- Error box excerpt and the whole text offered beside it, counted in characters ----------------

struct ExcerptRow {
    const char* name;
    std::string text;
    std::string excerpt;
    bool wholeOffered;
};

class ErrorBoxExcerpt : public testing::TestWithParam<ExcerptRow> {};

TEST_P(ErrorBoxExcerpt, WholeOrFirstAndLastCharacters)
{
    EXPECT_EQ(shell::errorBoxExcerpt(GetParam().text), GetParam().excerpt);
}

TEST_P(ErrorBoxExcerpt, WholeTextOfferedExactlyWhenCut)
{
    EXPECT_EQ(shell::offersWholeText(GetParam().text), GetParam().wholeOffered);
}

const std::string head(60, 'a');
const std::string tail(60, 'z');
const std::string emoji = "\U0001F600";  // 4 bytes, 2 UTF-16 units, 1 character
const std::string cyrillic = "қ";        // 2 bytes, 1 character
const std::string cut = "\n…\n";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, ErrorBoxExcerpt, testing::Values(
    ExcerptRow{"empty", "", "", false},
    ExcerptRow{"4000_whole", std::string(4000, 'x'), std::string(4000, 'x'), false},
    ExcerptRow{"4001_cut", head + std::string(3881, 'x') + tail, head + cut + tail, true},
    ExcerptRow{"million_cut", head + std::string(1000000, 'x') + tail, head + cut + tail, true},
    // 8000 bytes, 4000 characters: whole.
    ExcerptRow{"4000_cyrillic_whole", repeated(cyrillic, 4000), repeated(cyrillic, 4000), false},
    ExcerptRow{"4001_cyrillic_cut", repeated(cyrillic, 4001),
               repeated(cyrillic, 60) + cut + repeated(cyrillic, 60), true},
    // 8000 UTF-16 units but 4000 characters: whole.
    ExcerptRow{"4000_outside_bmp_whole", repeated(emoji, 4000), repeated(emoji, 4000), false},
    ExcerptRow{"4001_outside_bmp_cut", repeated(emoji, 4001), repeated(emoji, 60) + cut + repeated(emoji, 60), true},
    // A character outside the BMP as the 60th of the head and the 60th from the end is kept
    // whole in both parts...
    ExcerptRow{"outside_bmp_at_the_cuts", head.substr(1) + emoji + std::string(5000, 'x') + emoji + tail.substr(1),
               head.substr(1) + emoji + cut + emoji + tail.substr(1), true},
    // ... and the one just beyond either part is left out whole.
    ExcerptRow{"outside_bmp_beyond_the_cuts", head + emoji + std::string(5000, 'x') + emoji + tail,
               head + cut + tail, true}),
    rowName<ExcerptRow>);
// clang-format on

TEST(ErrorBoxExcerptLimit, IsCountedInCharacters)
{
    EXPECT_EQ(shell::characterCount(""), 0U);
    EXPECT_EQ(shell::characterCount("abc"), 3U);
    EXPECT_EQ(shell::characterCount("қате"), 4U);
    EXPECT_EQ(shell::characterCount("…" + emoji), 2U);
}

// --- Decimal separator -------------------------------------------------------------------------

struct SeparatorRow {
    const char* name;
    std::string_view setting;
    std::string_view separator;
};

class ChooseDecimalSeparator : public testing::TestWithParam<SeparatorRow> {};

TEST_P(ChooseDecimalSeparator, OneCharacterElseFullStop)
{
    EXPECT_EQ(shell::chooseDecimalSeparator(GetParam().setting), GetParam().separator);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, ChooseDecimalSeparator, testing::Values(
    SeparatorRow{"point", ".", "."},
    SeparatorRow{"comma", ",", ","},
    SeparatorRow{"arabic", "\u066B", "\u066B"},
    SeparatorRow{"outside_bmp", "\U0001D7D9", "\U0001D7D9"},
    SeparatorRow{"two_characters", ",,", "."},
    SeparatorRow{"comma_and_combining_mark", ",\u0301", "."},
    SeparatorRow{"empty", "", "."}),
    rowName<SeparatorRow>);
// clang-format on

}  // namespace
