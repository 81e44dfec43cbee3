#include "controls.hpp"

#include "shell/qt/text.hpp"

namespace shell::qt {

Bounds Control::bounds() const
{
    const QRect place = widget_->geometry();
    return {place.x(), place.y(), place.width(), place.height()};
}

std::string Label::text() const
{
    return toUtf8(label_->text());
}

void Label::setText(std::string_view text)
{
    label_->setCaption(toQString(text));
}

void Label::setBackground(Colour colour)
{
    label_->setColor(colour);
}

std::string Edit::text() const
{
    return toUtf8(edit_->text());
}

void Edit::setText(std::string_view text)
{
    edit_->setText(toQString(text));
}

std::string Button::text() const
{
    return toUtf8(button_->text());
}

void Button::setText(std::string_view text)
{
    button_->setText(toQString(text));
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
