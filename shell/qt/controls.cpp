#include "controls.hpp"

namespace shell::qt {

Bounds Control::bounds() const
{
    const QRect place = widget_->geometry();
    return {place.x(), place.y(), place.width(), place.height()};
}

QWidget& widgetOf(const backend::ControlPeer& peer)
{
    return dynamic_cast<const Control&>(peer).widget();
}

QWidget& widget(const TControl& control)
{
    return widgetOf(control.peer());
}

}  // namespace shell::qt
