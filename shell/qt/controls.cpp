/*
 * Each control enters itself on two rosters of its form, the general one and its kind's, and
 * leaves both when destroyed, so the form can find a peer's widget.
 */
#include "controls.hpp"

#include "shell/qt/form_window.hpp"

namespace shell::qt {

Control::Control(FormWindow& form, QWidget& widget) : form_(form), widget_(&widget)
{
    form_.controls().add(*this);
}

Control::~Control()
{
    // The form must outlive its controls; TForm declares peer_ before controls_ and so destroys it
    // after them.
    form_.controls().remove(*this);
}

Bounds Control::bounds() const
{
    const QRect place = widget_->geometry();
    return {place.x(), place.y(), place.width(), place.height()};
}

Label::Label(FormWindow& form, LabelWidget& widget) : WidgetControl(form, widget)
{
    form.labels().add(*this);
}

Label::~Label()
{
    form().labels().remove(*this);
}

Edit::Edit(FormWindow& form, EditWidget& widget) : WidgetControl(form, widget)
{
    form.edits().add(*this);
}

Edit::~Edit()
{
    form().edits().remove(*this);
}

Button::Button(FormWindow& form, ButtonWidget& widget) : WidgetControl(form, widget)
{
    form.buttons().add(*this);
}

Button::~Button()
{
    form().buttons().remove(*this);
}

}  // namespace shell::qt
