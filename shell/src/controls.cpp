#include "shell/controls.hpp"

#include "backend.hpp"

TControl::TControl(std::string_view name, std::unique_ptr<shell::backend::ControlPeer> peer)
    : name_(name),
      peer_(std::move(peer))
{
}

TControl::~TControl() = default;

shell::Bounds TControl::BoundsRect() const
{
    return peer_->bounds();
}

TLabel::TLabel(std::string_view name, std::unique_ptr<shell::backend::ControlPeer> peer, shell::Colour color)
    : TControl(name, std::move(peer)),
      color_(color)
{
}

std::string TLabel::Caption() const
{
    return peer().text();
}

void TLabel::SetCaption(std::string_view caption)
{
    peer().setText(caption);
}

void TLabel::SetColor(shell::Colour background)
{
    color_ = background;
    peer().setBackground(background);
}

TEdit::TEdit(std::string_view name, std::unique_ptr<shell::backend::ControlPeer> peer) : TControl(name, std::move(peer))
{
}

std::string TEdit::Text() const
{
    return peer().text();
}

void TEdit::SetText(std::string_view text)
{
    peer().setText(text);
}

TButton::TButton(std::string_view name, std::unique_ptr<shell::backend::ControlPeer> peer)
    : TControl(name, std::move(peer))
{
}

std::string TButton::Caption() const
{
    return peer().text();
}

void TButton::Click()
{
    peer().click();
}
