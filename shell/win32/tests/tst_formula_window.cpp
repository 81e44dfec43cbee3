// areaformulas in its real window: the input dialog, the answers and what the labels show,
// rejected answers in the error box.
#include <gtest/gtest.h>

#include "formula_window.hpp"
#include "program_fixture.hpp"

using namespace driver;
using namespace std::chrono_literals;

namespace {

class Formulas {
public:
    Formulas() : program(programPath("areaformulas")), ok(control("Button1")), formula(control("Label4")) {}

    HWND control(std::string_view name) const { return program.control(idOf(formulaWindow, name)); }

    // "OK" by the way given, and the input dialog it opens.
    HWND openDialog(bool byKeyboard = false)
    {
        if (byKeyboard)
            program.key(VK_RETURN);
        else
            program.click(ok);
        HWND dialog = program.waitForWindow(L"#32770");
        if (dialog != nullptr)
            program.settle();
        return dialog;
    }

    COLORREF formulaColour() const
    {
        const Place place = placeOf(formula);
        const POINT inside = onScreen(formula, 1, place.height - 2);
        return screenPixel(inside.x, inside.y);
    }

    Program program;
    HWND ok;
    HWND formula;
};

std::wstring formulaText(int number)
{
    for (const FormulaRow& row : formulaTable)
        if (row.number == number)
            return widen(row.text);
    return {};
}

// The dialog: its caption, the prompt, a field of at most 255 characters with the focus,
// "OK" and "Cancel", a fixed frame, centred on the screen.
TEST(FormulaWindow, InputDialog)
{
    Formulas formulas;
    HWND dialog = formulas.openDialog(true);  // "OK" has the focus at start: Enter opens it
    ASSERT_NE(dialog, nullptr);
    Program& program = formulas.program;
    EXPECT_EQ(textOf(dialog), L"Формула");
    EXPECT_EQ(childTexts(dialog, L"Static"), std::vector<std::wstring>{L"Номери-?"});
    EXPECT_EQ(childTexts(dialog, L"Button"), (std::vector<std::wstring>{L"OK", L"Cancel"}));
    const auto style = GetWindowLongPtrW(dialog, GWL_STYLE);
    EXPECT_EQ(style & WS_THICKFRAME, 0) << "fixed frame";
    EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU), WS_CAPTION | WS_SYSMENU);
    EXPECT_EQ(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0);
    RECT rect{};
    GetWindowRect(dialog, &rect);
    EXPECT_NEAR((rect.left + rect.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
    EXPECT_NEAR((rect.top + rect.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
    EXPECT_FALSE(IsWindowEnabled(program.window())) << "modal";

    HWND field = program.focus();
    ASSERT_EQ(_wcsicmp(classOf(field).c_str(), L"Edit"), 0) << "the field has the focus";
    EXPECT_EQ(GetParent(field), dialog);
    EXPECT_EQ(SendMessageW(field, EM_GETLIMITTEXT, 0, 0), 255);
    EXPECT_EQ(accessibleName(field), L"Номери-?") << "screen readers name the field by the prompt";
    program.type(std::wstring(300, L'7'));
    EXPECT_EQ(textOf(field).size(), 255U);
    EXPECT_TRUE(screenshot(dialog, artifact("areaformulas-win32-dialog")));
    program.key(VK_ESCAPE);
    const auto box = currentErrorBox(program);
    ASSERT_TRUE(box.has_value());
    EXPECT_TRUE(closeErrorBox(program, *box));
}

// The field starts with the default text all selected: the default here is empty, so what
// is typed is the whole answer; Enter confirms it like "OK".
struct AnswerCase {
    const char* name;
    std::vector<const wchar_t*> answers;  // one dialog each; nullptr: cancelled by Esc
    int formula;                          // the formula shown at the end, 0: none
    bool yellow;
    const wchar_t* lastError;  // the error box of the last answer, if any
};

const AnswerCase answerCases[] = {
    {"two", {L"2"}, 2, true, nullptr},
    {"three_after_blank", {L" 3"}, 3, true, nullptr},
    {"dollar_two", {L"$2"}, 2, true, nullptr},
    {"x_one", {L"x1"}, 1, true, nullptr},
    {"leading_zero", {L"01"}, 1, true, nullptr},
    {"four_first", {L"4"}, 0, true, nullptr},
    {"zero_first", {L"0"}, 0, true, nullptr},
    {"minus_one_after_formula", {L"3", L"-1"}, 3, true, nullptr},
    {"trailing_blank", {L"3 "}, 0, false, L"'3 ' is not a valid integer value."},
    {"rejected_after_formula", {L"1", L"1.0"}, 1, true, L"'1.0' is not a valid integer value."},
    {"cancelled", {nullptr}, 0, false, L"'' is not a valid integer value."},
};

class Answer : public testing::TestWithParam<AnswerCase> {};

INSTANTIATE_TEST_SUITE_P(Answers, Answer, testing::ValuesIn(answerCases), rowName<AnswerCase>);

TEST_P(Answer, ShowsTheFormula)
{
    const AnswerCase& row = GetParam();
    Formulas formulas;
    Program& program = formulas.program;
    const Place empty = placeOf(formulas.formula);
    std::optional<ErrorBox> box;
    for (const wchar_t* answer : row.answers) {
        ASSERT_NE(formulas.openDialog(), nullptr);
        if (answer == nullptr) {
            program.key(VK_ESCAPE);
        } else {
            program.type(answer);
            program.key(VK_RETURN);
        }
        box = currentErrorBox(program, 500ms);
        if (box.has_value() && answer != row.answers.back())
            FAIL() << "an error box for an earlier answer";
        if (box.has_value()) {
            EXPECT_EQ(box->caption, L"areaformulas") << "the program title";
            EXPECT_EQ(box->message, row.lastError);
            ASSERT_TRUE(closeErrorBox(program, *box));
        }
    }
    EXPECT_EQ(box.has_value(), row.lastError != nullptr);

    // The figure list is shown from the first click on, whatever the answer.
    for (const FigureRow& figure : figureList)
        EXPECT_EQ(textOf(formulas.control(figure.label)), widen(figure.text));
    EXPECT_EQ(textOf(formulas.formula), formulaText(row.formula));
    EXPECT_EQ(formulas.formulaColour(), colourOf(row.yellow ? clYellow : clMaroon));
    if (row.formula == 0) {
        EXPECT_EQ(placeOf(formulas.formula), empty) << "an empty label stays one blank wide";
    } else {
        EXPECT_GT(placeOf(formulas.formula).width, empty.width * 20);
    }
    if (row.formula == 2) {
        EXPECT_TRUE(screenshot(program.window(), artifact("areaformulas-win32-formula")));
    }
}

// "Cancel" gives the default text, which is rejected; the close box of the dialog too.
TEST(FormulaWindow, CancelAndCloseBoxGiveTheDefault)
{
    Formulas formulas;
    Program& program = formulas.program;
    for (const bool byCloseBox : {false, true}) {
        HWND dialog = formulas.openDialog();
        ASSERT_NE(dialog, nullptr);
        program.type(L"2");
        if (byCloseBox) {
            PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
        } else {
            HWND cancel = nullptr;
            for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
                if (textOf(child) == L"Cancel")
                    cancel = child;
            ASSERT_NE(cancel, nullptr);
            program.click(cancel);
        }
        const auto box = currentErrorBox(program);
        ASSERT_TRUE(box.has_value()) << (byCloseBox ? "close box" : "Cancel");
        EXPECT_EQ(box->message, L"'' is not a valid integer value.");
        EXPECT_TRUE(screenshot(box->window, artifact("areaformulas-win32-error")));
        ASSERT_TRUE(closeErrorBox(program, *box));
        EXPECT_EQ(textOf(formulas.formula), L"");
        EXPECT_EQ(program.focus(), formulas.ok) << "the focus is back on OK";
    }
}

}  // namespace
