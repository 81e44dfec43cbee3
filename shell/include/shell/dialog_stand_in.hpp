// Answers for the modal dialogs in place of showing them, so that a window's behaviour can
// be checked the same way on every platform. Installed by tests only.
#pragma once

#include <string>
#include <string_view>

namespace shell {

class DialogStandIn {
public:
    virtual ~DialogStandIn() = default;
    // Called with what the error box would show: its caption and its whole text.
    virtual void errorBox(std::string_view caption, std::string_view text) = 0;
    // Returns what the input dialog would return.
    virtual std::string inputBox(std::string_view caption, std::string_view prompt, std::string_view defaultText) = 0;
};

// Installs `standIn` until the returned guard is destroyed; nullptr shows the real dialogs.
class ScopedDialogStandIn {
public:
    explicit ScopedDialogStandIn(DialogStandIn& standIn);
    ~ScopedDialogStandIn();
    ScopedDialogStandIn(const ScopedDialogStandIn&) = delete;
    ScopedDialogStandIn& operator=(const ScopedDialogStandIn&) = delete;

private:
    DialogStandIn* previous_;
};

DialogStandIn* currentDialogStandIn();

}  // namespace shell
