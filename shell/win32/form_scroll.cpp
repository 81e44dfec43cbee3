/*
 * Keeps the form's scroll bars, its scroll position and the places of its controls in step.
 * Fitting the bars, user scrolling and resetting all change the position through scrollTo(), which
 * moves the window's contents and then tells the form. Both update() and onScroll() clamp to the
 * last useful position, the controls' reach less the client size. The position is in device
 * pixels.
 */
#include "form_scroll.hpp"

#include <algorithm>
#include <cstdlib>

#include "form_window.hpp"
#include "gdi.hpp"

namespace shell::win32 {

namespace {

constexpr int scrollLine = 16;  // pixels at 96 dpi

}  // namespace

// Showing one scroll bar narrows the client area and may call for the other, so this runs
// until nothing changes. When neither the client area, the controls' reach nor the
// position has changed since the last fit (the form's first showing, a label's new text
// within the reach), the bars and the controls stand as they should.
void FormScroll::update()
{
    HWND window = form_.handle();
    if (window == nullptr || IsIconic(window))
        return;
    // A call that arrives while the bars are being set fits nothing itself; it makes the running
    // loop take another pass with a fresh client area.
    if (fitting_) {
        changed_ = true;
        return;
    }
    if (current() == fitted_)
        return;
    fitting_ = true;
    // At most four passes, so bars that keep changing the client area cannot loop forever.
    for (int pass = 0; pass < 4; ++pass) {
        changed_ = false;
        RECT client;
        GetClientRect(window, &client);
        const SIZE reach = form_.controlsReach();
        fitBar(SB_HORZ, reach.cx, client.right, position_.x);
        fitBar(SB_VERT, reach.cy, client.bottom, position_.y);
        if (!changed_)
            break;
    }
    fitting_ = false;
    form_.scrolled();
    // Taken anew, since fitting may have changed the client area and pulled the position back.
    fitted_ = current();
}

FormScroll::Fit FormScroll::current() const
{
    RECT client;
    GetClientRect(form_.handle(), &client);
    return {{client.right, client.bottom}, form_.controlsReach(), position_};
}

void FormScroll::reset()
{
    scrollTo(SB_HORZ, 0);
    scrollTo(SB_VERT, 0);
}

void FormScroll::fitBar(int bar, int reach, int page, LONG& position)
{
    const int last = std::max(0, reach - page);
    // `position` refers to the member scrollTo() changes, so nPos below gets the clamped value.
    if (position > last)
        scrollTo(bar, last);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    // The range includes its end: reach 1000 and page 400 give nMax 999 and a last position of
    // 600. A maximum of 0 hides the bar.
    info.nMax = reach > page ? reach - 1 : 0;
    info.nPage = static_cast<UINT>(std::max(page, 0));
    info.nPos = position;
    SetScrollInfo(form_.handle(), bar, &info, TRUE);
}

void FormScroll::scrollTo(int bar, int position)
{
    LONG& current = bar == SB_HORZ ? position_.x : position_.y;
    const int delta = current - position;
    if (delta == 0)
        return;
    // Stored before the form is told, because controls place themselves from the form's scroll
    // position.
    current = position;
    ScrollWindowEx(form_.handle(), bar == SB_HORZ ? delta : 0, bar == SB_VERT ? delta : 0, nullptr, nullptr, nullptr,
                   nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    SetScrollPos(form_.handle(), bar, position, TRUE);
    form_.scrolled();
}

LRESULT FormScroll::onScroll(int bar, WORD request)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(form_.handle(), bar, &info);
    const int page = static_cast<int>(info.nPage);
    const int last = std::max(0, info.nMax - page + 1);
    const int line = scaled(scrollLine, form_.dpi());
    int position = info.nPos;
    switch (request) {
    case SB_LINEUP:
        position -= line;
        break;
    case SB_LINEDOWN:
        position += line;
        break;
    case SB_PAGEUP:
        position -= page;
        break;
    case SB_PAGEDOWN:
        position += page;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        // The full 32-bit position; the scroll message itself carries only 16 bits.
        position = info.nTrackPos;
        break;
    case SB_TOP:
        position = 0;
        break;
    case SB_BOTTOM:
        position = last;
        break;
    default:
        return 0;
    }
    scrollTo(bar, std::clamp(position, 0, last));
    return 0;
}

LRESULT FormScroll::onMouseWheel(short delta)
{
    if ((GetWindowLongW(form_.handle(), GWL_STYLE) & WS_VSCROLL) == 0)
        return 0;
    // One notch away from the user, 120, gives -3: three lines up.
    const int lines = -delta * 3 / WHEEL_DELTA;
    for (int i = 0; i < std::abs(lines); ++i)
        onScroll(SB_VERT, lines < 0 ? SB_LINEUP : SB_LINEDOWN);
    return 0;
}

}  // namespace shell::win32
