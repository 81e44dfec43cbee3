/*
 * Records copies of what both boxes would show and answers input dialogs from a queue, oldest
 * answer first.
 */
#include "shell/testing/dialog_recorder.hpp"

namespace shell::testing {

void DialogRecorder::answerInputBoxes(std::initializer_list<std::optional<std::string>> answers)
{
    answers_.insert(answers_.end(), answers.begin(), answers.end());
}

void DialogRecorder::errorBox(std::string_view caption, std::string_view text)
{
    errorBoxes_.push_back({std::string(caption), std::string(text)});
}

std::string DialogRecorder::inputBox(std::string_view caption, std::string_view prompt, std::string_view defaultText)
{
    inputBoxes_.push_back({std::string(caption), std::string(prompt), std::string(defaultText)});
    // Runs after recording and before the queue is read, so the callback can still supply this
    // dialog's answer.
    if (whileShown_)
        whileShown_();
    if (answers_.empty()) {
        ++unanswered_;
        return std::string(defaultText);
    }
    std::optional<std::string> answer = std::move(answers_.front());
    answers_.pop_front();
    // A queued nullopt is used up yet leaves unanswered_ alone.
    return answer.has_value() ? *std::move(answer) : std::string(defaultText);
}

}  // namespace shell::testing
