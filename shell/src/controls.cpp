/*
 * Gives forms named labels, edits and buttons that pass their calls on to backend peers. Texts are
 * not cached here but read from the peer each time.
 */
#include "shell/controls.hpp"

#include "backend.hpp"

TControl::TControl(std::string_view name, shell::backend::ControlPeer& peer) : name_(name), peer_(peer)
{
}

TControl::~TControl() = default;

shell::Bounds TControl::BoundsRect() const
{
    return peer_.bounds();
}

// The base is initialised before the members, so *peer is read before the pointer is moved from;
// it must not be null. The move leaves the peer where it is, so the base's reference stays valid.
TLabel::TLabel(std::string_view name, std::unique_ptr<shell::backend::LabelPeer> peer, shell::Colour color)
    : TControl(name, *peer),
      peer_(std::move(peer)),
      color_(color)
{
}

TLabel::~TLabel() = default;

std::string TLabel::Caption() const
{
    return peer_->text();
}

void TLabel::SetCaption(std::string_view caption)
{
    peer_->setText(caption);
}

void TLabel::SetColor(shell::Colour background)
{
    // Kept here as well because a label peer cannot be asked for its background.
    color_ = background;
    peer_->setBackground(background);
}

TEdit::TEdit(std::string_view name, std::unique_ptr<shell::backend::EditPeer> peer)
    : TControl(name, *peer),
      peer_(std::move(peer))
{
}

TEdit::~TEdit() = default;

std::string TEdit::Text() const
{
    return peer_->text();
}

void TEdit::SetText(std::string_view text)
{
    peer_->setText(text);
}

TButton::TButton(std::string_view name, std::unique_ptr<shell::backend::ButtonPeer> peer)
    : TControl(name, *peer),
      peer_(std::move(peer))
{
}

TButton::~TButton() = default;

std::string TButton::Caption() const
{
    return peer_->text();
}

void TButton::Click()
{
    peer_->click();
}
