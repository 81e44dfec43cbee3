// What a backend implements for the neutral shell: the platform (program file, locale,
// event loop, dialogs), the windows and their controls. Texts are UTF-8 here; each backend
// converts them at its own edge.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "shell/controls.hpp"
#include "shell/description.hpp"

namespace shell::backend {

// What every kind of control has. The kinds below add their own operations; a backend's
// control classes share one implementation of these, hence the virtual base.
class ControlPeer {
public:
    virtual ~ControlPeer() = default;
    virtual std::string text() const = 0;
    virtual void setText(std::string_view text) = 0;
    virtual Bounds bounds() const = 0;
};

// A label sizes itself to a new text and is repainted at once.
class LabelPeer : public virtual ControlPeer {
public:
    // The colour painted behind the text.
    virtual void setBackground(Colour colour) = 0;
};

class EditPeer : public virtual ControlPeer {};

class ButtonPeer : public virtual ControlPeer {
public:
    // Runs the click as the user's click does.
    virtual void click() = 0;
};

class FormPeer {
public:
    virtual ~FormPeer() = default;
    // Each makes one control of its kind with the row's place, font and text. A button's
    // `onClick` runs its handler through the shell's dispatch point and throws nothing.
    virtual std::unique_ptr<LabelPeer> addLabel(const ControlDescription& row) = 0;
    virtual std::unique_ptr<EditPeer> addEdit(const ControlDescription& row) = 0;
    virtual std::unique_ptr<ButtonPeer> addButton(const ControlDescription& row, std::function<void()> onClick) = 0;
    // Called once, after every control: the controls that take the focus, in tab order
    // (the first gets the focus at start), and the labels that name entry fields.
    virtual void finish(std::span<ControlPeer* const> tabOrder,
                        std::span<const std::pair<LabelPeer*, EditPeer*>> promptsForFields) = 0;
    virtual void close() = 0;
};

class Platform {
public:
    virtual ~Platform() = default;

    // The program's own file as the platform names it, and the characters that separate
    // folders in such a name.
    virtual std::string programFile() const = 0;
    virtual std::string_view pathSeparators() const = 0;
    // The platform's lower case of a text.
    virtual std::string lowerCase(std::string_view text) const = 0;
    // Called once the title is known: the name the desktop shows for the program.
    virtual void setProgramTitle(const std::string& title) = 0;

    // The locale's decimal separator as set, "" when it cannot be read.
    virtual std::string localeDecimalSeparator() const = 0;

    virtual std::unique_ptr<FormPeer> createForm(const FormDescription& description) = 0;
    // Shows the main window and runs the event loop until it is closed or `quit` is called.
    virtual void run(FormPeer& mainForm) = 0;
    virtual void quit() = 0;

    // The modal error box with the program title as `caption`: `shown` as its text, and
    // `whole` offered in its details unless it is empty (shell::offersWholeText decides). The
    // focus returns where it was.
    virtual void showErrorBox(const std::string& caption, const std::string& shown, const std::string& whole) = 0;
    // The modal input dialog; returns the field's text, or `defaultText` when cancelled.
    virtual std::string inputBox(const std::string& caption, const std::string& prompt,
                                 const std::string& defaultText) = 0;
};

// The last guard of every callback of a platform's event loop: reports the exception being
// handled through the application's error handling, or on the standard error stream when
// there is no application, and throws nothing. Call only inside a catch block.
void reportEscapedError() noexcept;

// Implemented by the backend: the platform of this program, started with the program's
// name only.
std::unique_ptr<Platform> startPlatform(int argc, char* argv[]);

}  // namespace shell::backend
