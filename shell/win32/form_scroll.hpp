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
    struct Fit {
        SIZE client{-1, -1};
        SIZE reach{-1, -1};
        POINT position{0, 0};
        bool operator==(const Fit& other) const
        {
            return client.cx == other.client.cx && client.cy == other.client.cy && reach.cx == other.reach.cx &&
                   reach.cy == other.reach.cy && position.x == other.position.x && position.y == other.position.y;
        }
    };
    Fit current() const;
    void fitBar(int bar, int reach, int page, LONG& position);
    void scrollTo(int bar, int position);

    FormWindow& form_;
    POINT position_{0, 0};
    Fit fitted_;  // what the last fit left: the same again needs no new fit
    bool fitting_ = false;
    bool changed_ = false;
};

}  // namespace shell::win32
