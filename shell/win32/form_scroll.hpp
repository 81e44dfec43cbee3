// The form's scrolling: the scroll bars show on a side where a control reaches past the
// client area, and scrolling moves every control. The form holds the range itself, so a
// control may reach farther than a window may be wide.
#pragma once

#include <windows.h>

namespace shell::win32 {

class FormWindow;

class FormScroll {
public:
    explicit FormScroll(FormWindow& form) : form_(form) {}
    FormScroll(const FormScroll&) = delete;
    FormScroll& operator=(const FormScroll&) = delete;

    // How far the client area is scrolled from the unscrolled origin.
    POINT position() const { return position_; }

    // Fits the scroll bars to the controls' reach and the client area.
    void update();
    // Back to the origin.
    void reset();

    LRESULT onScroll(int bar, WORD request);
    LRESULT onMouseWheel(short delta);

private:
    void fitBar(int bar, int reach, int page, LONG& position);
    void scrollTo(int bar, int position);

    FormWindow& form_;
    POINT position_{0, 0};
    bool fitting_ = false;
    bool changed_ = false;
};

}  // namespace shell::win32
