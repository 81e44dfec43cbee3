// A stand-in for the error box and the input dialog for the time it lives: it records what
// they would show and answers the input dialog from a list, in turn.
#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <shell/dialog_stand_in.hpp>

namespace shell::testing {

struct ShownErrorBox {
    std::string caption;
    std::string text;
    friend bool operator==(const ShownErrorBox&, const ShownErrorBox&) = default;
    friend std::ostream& operator<<(std::ostream& out, const ShownErrorBox& box)
    {
        return out << '[' << box.caption << "] " << box.text;
    }
};

struct ShownInputBox {
    std::string caption;
    std::string prompt;
    std::string defaultText;
};

class DialogRecorder : public DialogStandIn {
public:
    DialogRecorder() : installed_(*this) {}

    // What the next input dialogs return; std::nullopt: cancelled (the default text).
    void answerInputBoxes(std::initializer_list<std::optional<std::string>> answers);
    // Called whenever the input dialog is shown, before it returns.
    void onInputBox(std::function<void()> whileShown) { whileShown_ = std::move(whileShown); }

    const std::vector<ShownErrorBox>& errorBoxes() const { return errorBoxes_; }
    const std::vector<ShownInputBox>& inputBoxes() const { return inputBoxes_; }
    // Input dialogs shown with no answer left for them.
    int unanswered() const { return unanswered_; }

    void errorBox(std::string_view caption, std::string_view text) override;
    std::string inputBox(std::string_view caption, std::string_view prompt, std::string_view defaultText) override;

private:
    ScopedDialogStandIn installed_;
    std::deque<std::optional<std::string>> answers_;
    std::function<void()> whileShown_;
    std::vector<ShownErrorBox> errorBoxes_;
    std::vector<ShownInputBox> inputBoxes_;
    int unanswered_ = 0;
};

}  // namespace shell::testing
