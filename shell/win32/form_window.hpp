// The form: a top-level window of class TForm1 whose client area holds the controls. Its
// scrolling (form_scroll) and its keyboard and focus rules (form_keyboard) each have a
// class of their own; this one creates the window, makes the controls and routes messages.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "backend.hpp"
#include "form_keyboard.hpp"
#include "form_scroll.hpp"
#include "gdi.hpp"
#include "roster.hpp"

namespace shell::win32 {

class Button;
class Control;
class Label;

class FormWindow : public backend::FormPeer {
public:
    // `owner` carries the program's name on the task bar.
    FormWindow(const FormDescription& description, HWND owner);
    ~FormWindow() override;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    std::unique_ptr<backend::LabelPeer> addLabel(const ControlDescription& row) override;
    std::unique_ptr<backend::EditPeer> addEdit(const ControlDescription& row) override;
    std::unique_ptr<backend::ButtonPeer> addButton(const ControlDescription& row,
                                                   std::function<void()> onClick) override;
    void finish(std::span<backend::ControlPeer* const> tabOrder,
                std::span<const std::pair<backend::LabelPeer*, backend::EditPeer*>> promptsForFields) override;
    void close() override;

    HWND handle() const { return window_; }
    const FormDescription& description() const { return description_; }
    UINT dpi() const { return dpi_; }
    HFONT windowFont() const { return windowFont_.get(); }
    POINT scrollPosition() const { return scroll_.position(); }

    // Closing this window ends the event loop.
    void endProgramOnDestroy() { endsProgram_ = true; }
    // Called when the system broadcasts a change of its settings.
    void onSettingChange(std::function<void()> callback) { settingChanged_ = std::move(callback); }

    // Handles what the window's keyboard rules need before the dialog manager sees a message;
    // true when the message is done with.
    bool preTranslate(const MSG& message) { return keyboard_.preTranslate(message); }

    // The window of one of the form's controls, found by the peer the form made for it.
    HWND handleOf(const backend::ControlPeer& peer) const;
    // The form's button of that window, or nullptr (a label, the form itself, another window).
    Button* buttonOf(HWND window) const;

    // For the controls, as each is made and destroyed. Labels and buttons are kept by kind
    // as well, for the messages only they answer: a label's colours, a button's click.
    void adopt(Control& control);
    void release(Control& control);
    backend::Roster<Label>& labels() { return labels_; }
    backend::Roster<Button>& buttons() { return buttons_; }
    void controlResized() { scroll_.update(); }

    // For the scrolling: the controls' reach from the unscrolled origin, and the news that
    // the client area has scrolled or changed.
    SIZE controlsReach() const;
    void scrolled();

    static void registerClass(HICON icon, HICON smallIcon);
    // The forms alive, each added as it is made: how the platform finds the window of a form
    // peer.
    static const backend::Roster<FormWindow>& alive();

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam);

    LRESULT onCommand(WPARAM wParam, LPARAM lParam);
    LRESULT onControlColour(HDC dc, HWND control);
    LRESULT onDpiChanged(UINT dpi, const RECT& suggested);
    LRESULT onEraseBackground(HDC dc);
    LRESULT onDestroy();

    const FormDescription& description_;
    HWND window_ = nullptr;
    UINT dpi_;
    Brush background_;
    Font windowFont_;
    backend::Roster<Control> controls_;
    backend::Roster<Label> labels_;
    backend::Roster<Button> buttons_;
    FormScroll scroll_{*this};
    FormKeyboard keyboard_{*this};
    bool endsProgram_ = false;
    std::function<void()> settingChanged_;
};

}  // namespace shell::win32
