// The form: a top-level window of class TForm1 whose client area holds the controls, with
// scroll bars to reach controls past its edges.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "backend.hpp"
#include "gdi.hpp"

namespace shell::win32 {

class Control;

class FormWindow : public backend::FormPeer {
public:
    // `owner` carries the program's name on the task bar.
    FormWindow(const FormDescription& description, HWND owner);
    ~FormWindow() override;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    std::unique_ptr<backend::ControlPeer> addControl(const ControlDescription& row,
                                                     std::function<void()> onClick) override;
    void finish(std::span<backend::ControlPeer* const> tabOrder,
                std::span<const std::pair<backend::ControlPeer*, backend::ControlPeer*>> promptsForFields) override;
    void close() override;

    HWND handle() const { return window_; }
    const FormDescription& description() const { return description_; }
    UINT dpi() const { return dpi_; }
    HFONT windowFont() const { return windowFont_.get(); }
    POINT scrollPosition() const { return scroll_; }

    // Closing this window ends the event loop.
    void endProgramOnDestroy() { endsProgram_ = true; }
    // Called when the system broadcasts a change of its settings.
    void onSettingChange(std::function<void()> callback) { settingChanged_ = std::move(callback); }

    // Handles what the window's keyboard rules need before the dialog manager sees a message;
    // true when the message is done with.
    bool preTranslate(const MSG& message);

    // For the controls.
    int nextControlId() { return nextId_++; }
    void adopt(Control& control);
    void release(Control& control);
    void controlResized();

    static void registerClass(HICON icon, HICON smallIcon);

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

    LRESULT onActivate(WPARAM wParam);
    LRESULT onCommand(WPARAM wParam, LPARAM lParam);
    LRESULT onControlColour(HDC dc, HWND control);
    LRESULT onDpiChanged(UINT dpi, const RECT& suggested);
    LRESULT onEraseBackground(HDC dc);
    LRESULT onNextDialogControl(WPARAM wParam, LPARAM lParam);
    LRESULT onScroll(int bar, WORD request);
    LRESULT onMouseWheel(short delta);
    LRESULT onDestroy();

    LRESULT defaultButton() const;
    void moveFocus(bool previous);
    bool isOurButton(HWND window) const;
    void updateScrollBars();
    void fitScrollBar(int bar, int reach, int page, LONG& position);
    void scrollTo(int bar, int position);
    SIZE controlsReach() const;

    const FormDescription& description_;
    HWND window_ = nullptr;
    UINT dpi_;
    Brush background_;
    Font windowFont_;
    std::vector<Control*> controls_;
    int nextId_ = 100;  // above IDOK and IDCANCEL, which the dialog manager sends for Enter and Esc
    HWND focus_ = nullptr;  // the control that gets the focus when the window is activated
    POINT scroll_{0, 0};
    bool fittingScrollBars_ = false;
    bool scrollBarsChanged_ = false;
    bool endsProgram_ = false;
    std::function<void()> settingChanged_;
};

}  // namespace shell::win32
