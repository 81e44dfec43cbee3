// What the formula window does, through the neutral controls only, on whichever backend is
// built: "OK" shows the figure list, asks for a number in the input dialog and shows that
// figure's formula in Label4, yellow from the first whole number on; an answer that is not a
// whole number (a cancelled dialog included) shows the error box and leaves Label4 as it was.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <kazcalc/testing/rows.hpp>
#include <shell/application.hpp>
#include <shell/testing/dialog_recorder.hpp>

#include "formula_form.hpp"

namespace {

using kazcalc::testing::PrintTo;
using kazcalc::testing::rowName;
using shell::testing::DialogRecorder;
using shell::testing::ShownErrorBox;

const std::string triangle = "S=ah/2;   a-табаны;   h-биіктігі";
const std::string trapezoid = "S=(a+b)h/2;   a,b-табандары;   h-биіктігі";
const std::string circle = "S=Pi*r*r;   Pi=3.14;   r-радиус";
const std::vector<std::string> figures{"1.Ушбурыш ауданы", "2.Трапеция ауданы", "3.Шенбер ауданы"};
const std::optional<std::string> cancelled;  // the dialog closed without OK

std::vector<std::string> figureLabels(const TForm1& form)
{
    return {form.Label1->Caption(), form.Label2->Caption(), form.Label3->Caption()};
}

std::string rejection(std::string_view answer)
{
    return "'" + std::string(answer) + "' is not a valid integer value.";
}

TEST(FormulaWindow, StartsEmptyAndMaroon)
{
    TForm1 form;
    for (const TLabel* label : {form.Label1, form.Label2, form.Label3, form.Label4}) {
        EXPECT_EQ(label->Caption(), "");
        EXPECT_EQ(label->Color(), clMaroon);
    }
    EXPECT_EQ(form.Button1->Caption(), "OK");
    EXPECT_EQ(form.Button2->Caption(), "Close");
}

struct AnswerRow {
    const char* name;
    std::optional<std::string> answer;  // what the input dialog returns; none: cancelled
    std::string formula;                // Label4's text afterwards
    shell::Colour colour;               // Label4's colour afterwards
    std::string message;                // the error box's text; empty: no box
};

class Answer : public testing::TestWithParam<AnswerRow> {};

TEST_P(Answer, ShowsFormulaOrError)
{
    const AnswerRow& row = GetParam();
    DialogRecorder dialogs;
    TForm1 form;
    std::vector<std::string> listedWhileAsked;
    dialogs.onInputBox([&] { listedWhileAsked = figureLabels(form); });
    dialogs.answerInputBoxes({row.answer});
    form.Button1->Click();

    ASSERT_EQ(dialogs.inputBoxes().size(), 1U);
    EXPECT_EQ(dialogs.inputBoxes()[0].caption, "Формула");
    EXPECT_EQ(dialogs.inputBoxes()[0].prompt, "Номери-?");
    EXPECT_EQ(dialogs.inputBoxes()[0].defaultText, "");
    EXPECT_EQ(dialogs.unanswered(), 0);
    // The figure list is shown before the dialog asks.
    EXPECT_EQ(listedWhileAsked, figures);
    EXPECT_EQ(figureLabels(form), figures);
    for (const TLabel* label : {form.Label1, form.Label2, form.Label3})
        EXPECT_EQ(label->Color(), clMaroon);

    if (row.message.empty())
        EXPECT_TRUE(dialogs.errorBoxes().empty());
    else
        EXPECT_EQ(dialogs.errorBoxes(), (std::vector<ShownErrorBox>{{TApplication::instance()->Title(), row.message}}));
    EXPECT_EQ(form.Label4->Caption(), row.formula);
    EXPECT_EQ(form.Label4->Color(), row.colour);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(WholeNumbers, Answer, testing::Values(
    AnswerRow{"one_triangle", "1", triangle, clYellow, ""},
    AnswerRow{"two_trapezoid", "2", trapezoid, clYellow, ""},
    AnswerRow{"three_circle", "3", circle, clYellow, ""},
    AnswerRow{"four_no_formula", "4", "", clYellow, ""},
    AnswerRow{"zero_no_formula", "0", "", clYellow, ""},
    AnswerRow{"minus_one_no_formula", "-1", "", clYellow, ""},
    AnswerRow{"dollar_hexadecimal", "$2", trapezoid, clYellow, ""},
    AnswerRow{"x_hexadecimal", "x1", triangle, clYellow, ""},
    AnswerRow{"blank_before", " 3", circle, clYellow, ""},
    AnswerRow{"leading_zero", "01", triangle, clYellow, ""},
    AnswerRow{"plus_sign", "+2", trapezoid, clYellow, ""}),
    rowName<AnswerRow>);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rejected, Answer, testing::Values(
    AnswerRow{"trailing_blank", "3 ", "", clMaroon, rejection("3 ")},
    AnswerRow{"empty_ok", "", "", clMaroon, rejection("")},
    AnswerRow{"cancelled", cancelled, "", clMaroon, rejection("")},
    AnswerRow{"fraction", "1.5", "", clMaroon, rejection("1.5")},
    AnswerRow{"markup", "<b>2</b>", "", clMaroon, rejection("<b>2</b>")},
    AnswerRow{"cyrillic", "екі", "", clMaroon, rejection("екі")},
    AnswerRow{"out_of_range", "2147483648", "", clMaroon, rejection("2147483648")}),
    rowName<AnswerRow>);
// clang-format on

// Answers in turn: Label4 turns yellow at the first whole number and never back, keeps the last
// formula through numbers without one, and is left as it was by a rejected or cancelled answer.
struct Step {
    std::optional<std::string> answer;
    std::string formula;
    shell::Colour colour;
    bool rejected;
};

struct SequenceRow {
    const char* name;
    std::vector<Step> steps;
};

class LaterAnswers : public testing::TestWithParam<SequenceRow> {};

TEST_P(LaterAnswers, Label4FollowsEachAnswer)
{
    DialogRecorder dialogs;
    TForm1 form;
    std::size_t boxes = 0;
    int number = 0;
    for (const Step& step : GetParam().steps) {
        ++number;
        dialogs.answerInputBoxes({step.answer});
        form.Button1->Click();
        boxes += step.rejected ? 1 : 0;
        EXPECT_EQ(dialogs.errorBoxes().size(), boxes) << "step " << number;
        EXPECT_EQ(figureLabels(form), figures) << "step " << number;
        EXPECT_EQ(form.Label4->Caption(), step.formula) << "step " << number;
        EXPECT_EQ(form.Label4->Color(), step.colour) << "step " << number;
    }
    EXPECT_EQ(dialogs.inputBoxes().size(), GetParam().steps.size());
    EXPECT_EQ(dialogs.unanswered(), 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, LaterAnswers, testing::Values(
    SequenceRow{"no_formula_before_any",
                {{"4", "", clYellow, false}, {"0", "", clYellow, false}, {"-1", "", clYellow, false},
                 {"2", trapezoid, clYellow, false}}},
    SequenceRow{"no_formula_keeps_the_last",
                {{"3", circle, clYellow, false}, {"4", circle, clYellow, false}, {"0", circle, clYellow, false},
                 {"-1", circle, clYellow, false}, {"1", triangle, clYellow, false}}},
    SequenceRow{"rejected_first_stays_maroon",
                {{"3 ", "", clMaroon, true}, {cancelled, "", clMaroon, true}, {"4", "", clYellow, false}}},
    SequenceRow{"rejected_later_keeps_formula",
                {{"2", trapezoid, clYellow, false}, {"3 ", trapezoid, clYellow, true},
                 {cancelled, trapezoid, clYellow, true}, {"", trapezoid, clYellow, true},
                 {"x3", circle, clYellow, false}, {"$1", triangle, clYellow, false}}}),
    rowName<SequenceRow>);
// clang-format on

}  // namespace
