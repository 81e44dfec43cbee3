// What the converter windows do, through the neutral controls only, on whichever backend is
// built: an entry and a click on "есептеу" give a sentence in Label3, or an error box (caption:
// the program title) that leaves Label3 as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <kazcalc/testing/rows.hpp>
#include <shell/application.hpp>
#include <shell/testing/dialog_recorder.hpp>

#include "converter_form.hpp"
#include "sentence_separator.hpp"

namespace {

using kazcalc::testing::PrintTo;
using kazcalc::testing::rowName;
using shell::testing::DialogRecorder;
using shell::testing::ShownErrorBox;

// The separator this run expects: KAZCALC_EXPECTED_SEPARATOR when set, which pins the
// locale's reading too; else what the application read.
std::string expectedSeparator()
{
    const char* pinned = std::getenv("KAZCALC_EXPECTED_SEPARATOR");
    return pinned != nullptr ? std::string(pinned) : shell::decimalSeparator();
}

// An entry and a click on "есептеу".
void calculate(TForm1& form, std::string_view entry)
{
    form.Edit1->SetText(entry);
    form.Button1->Click();
}

struct CalculationRow {
    const char* name;
    const ConverterWindow* window;
    std::string_view entry;
    std::string_view sentence;  // with "." as the separator
};

class Calculation : public testing::TestWithParam<CalculationRow> {};

TEST_P(Calculation, EntryGivesSentence)
{
    const CalculationRow& row = GetParam();
    const DialogRecorder dialogs;
    TForm1 form(*row.window);
    calculate(form, row.entry);
    EXPECT_EQ(form.Label3->Caption(), withSeparator(std::string(row.sentence), expectedSeparator()));
    EXPECT_EQ(form.Edit1->Text(), row.entry);
    EXPECT_TRUE(dialogs.errorBoxes().empty());

    // A second result replaces the first.
    calculate(form, "0");
    EXPECT_EQ(form.Label3->Caption(), row.window == &speedWindow ? "0 км/ч – это 0 м/с" : "0 т – это 0 кг");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Speed, Calculation, testing::Values(
    CalculationRow{"hundred", &speedWindow, "100", "100 км/ч – это 27.7777777777778 м/с"},
    CalculationRow{"whole_result", &speedWindow, "36", "36 км/ч – это 10 м/с"},
    CalculationRow{"one", &speedWindow, "1", "1 км/ч – это 0.277777777777778 м/с"},
    CalculationRow{"zero", &speedWindow, "0", "0 км/ч – это 0 м/с"},
    CalculationRow{"negative", &speedWindow, "-36", "-36 км/ч – это -10 м/с"},
    CalculationRow{"blanks_before", &speedWindow, "  18", "  18 км/ч – это 5 м/с"},
    CalculationRow{"plus_sign", &speedWindow, "+72", "+72 км/ч – это 20 м/с"},
    CalculationRow{"hexadecimal", &speedWindow, "$24", "$24 км/ч – это 10 м/с"},
    CalculationRow{"leading_zeros", &speedWindow, "00036", "00036 км/ч – это 10 м/с"}),
    rowName<CalculationRow>);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Mass, Calculation, testing::Values(
    CalculationRow{"five_after_blank", &massWindow, " 5", " 5 т – это 5000 кг"},
    CalculationRow{"smallest", &massWindow, "-2147483648", "-2147483648 т – это -2147483648000 кг"},
    CalculationRow{"largest", &massWindow, "2147483647", "2147483647 т – это 2147483647000 кг"},
    CalculationRow{"hexadecimal_wraps", &massWindow, "$FFFFFFFF", "$FFFFFFFF т – это -1000 кг"},
    CalculationRow{"x_hexadecimal", &massWindow, "x10", "x10 т – это 16000 кг"}),
    rowName<CalculationRow>);
// clang-format on

struct RejectedRow {
    const char* name;
    const ConverterWindow* window;
    std::string_view entry;
    std::string_view message;
};

class RejectedEntry : public testing::TestWithParam<RejectedRow> {};

// After an accepted calculation, a rejected entry shows one error box and changes nothing else.
TEST_P(RejectedEntry, ErrorBoxLeavesLabel3AsItWas)
{
    const RejectedRow& row = GetParam();
    const DialogRecorder dialogs;
    TForm1 form(*row.window);
    calculate(form, "36");
    const std::string earlier = form.Label3->Caption();
    const shell::Bounds earlierBounds = form.Label3->BoundsRect();
    ASSERT_FALSE(earlier.empty());
    ASSERT_TRUE(dialogs.errorBoxes().empty());
    // A Windows entry field ends its text at a NUL character: no user can type one there, and the
    // field holds what comes before it.
    form.Edit1->SetText(row.entry);
    if (const auto nul = row.entry.find('\0'); form.Edit1->Text() != row.entry && nul != std::string_view::npos) {
        EXPECT_EQ(form.Edit1->Text(), row.entry.substr(0, nul)) << "the field holds the text up to its NUL";
        EXPECT_TRUE(dialogs.errorBoxes().empty());
        return;
    }

    calculate(form, row.entry);
    const std::string title = TApplication::instance()->Title();
    EXPECT_FALSE(title.empty());
    EXPECT_EQ(dialogs.errorBoxes(), (std::vector<ShownErrorBox>{{title, std::string(row.message)}}));
    EXPECT_EQ(form.Label3->Caption(), earlier);
    EXPECT_EQ(form.Label3->BoundsRect(), earlierBounds);
    EXPECT_EQ(form.Edit1->Text(), row.entry);

    // The same click again: the same box again.
    form.Button1->Click();
    EXPECT_EQ(dialogs.errorBoxes().size(), 2U);
    EXPECT_EQ(form.Label3->Caption(), earlier);
}

using namespace std::string_view_literals;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, RejectedEntry, testing::Values(
    RejectedRow{"empty", &speedWindow, "", "'' is not a valid integer value."},
    RejectedRow{"fraction", &speedWindow, "1.5", "'1.5' is not a valid integer value."},
    RejectedRow{"comma_fraction", &massWindow, "1,5", "'1,5' is not a valid integer value."},
    RejectedRow{"trailing_blank", &speedWindow, "5 ", "'5 ' is not a valid integer value."},
    RejectedRow{"out_of_range", &massWindow, "2147483648", "'2147483648' is not a valid integer value."},
    RejectedRow{"markup", &speedWindow, "<b>5</b>", "'<b>5</b>' is not a valid integer value."},
    RejectedRow{"cyrillic", &massWindow, "бес", "'бес' is not a valid integer value."},
    RejectedRow{"outside_bmp", &speedWindow, "5\U0001F600", "'5\U0001F600' is not a valid integer value."},
    // A pasted text may hold a NUL character; the message still quotes all of it.
    RejectedRow{"nul_inside", &speedWindow, "5\0" "5"sv, "'5\0" "5' is not a valid integer value."sv}),
    rowName<RejectedRow>);
// clang-format on

// The window's texts before any calculation.
TEST(ConverterWindow, StartsWithItsTable)
{
    for (const ConverterWindow* window : {&speedWindow, &massWindow}) {
        TForm1 form(*window);
        for (const shell::ControlDescription& row : window->form.controls) {
            const TControl& control = form.control<TControl>(row.name);
            EXPECT_EQ(control.Name(), row.name);
            if (row.kind == shell::ControlKind::Label)
                EXPECT_EQ(form.control<TLabel>(row.name).Caption(), row.text) << row.name;
            else if (row.kind == shell::ControlKind::Edit)
                EXPECT_EQ(form.control<TEdit>(row.name).Text(), row.text) << row.name;
            else
                EXPECT_EQ(form.control<TButton>(row.name).Caption(), row.text) << row.name;
            EXPECT_EQ(control.BoundsRect().left, row.left) << row.name;
            EXPECT_EQ(control.BoundsRect().top, row.top) << row.name;
        }
        EXPECT_EQ(form.Button1->Caption(), "есептеу");
        EXPECT_EQ(form.Button2->Caption(), "жабу");
        EXPECT_EQ(form.Label3->Caption(), "");
    }
}

}  // namespace
