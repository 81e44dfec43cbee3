// The backend's controls: one thin class per kind over its widget (shell/qt/widgets.hpp),
// which the window's canvas owns.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <string>
#include <string_view>

#include "backend.hpp"
#include "shell/qt/text.hpp"
#include "shell/qt/widgets.hpp"

namespace shell::qt {

class FormWindow;

// What the three kinds share: the widget and its place. Each control is on its form's
// roster while it lives.
class Control : public virtual backend::ControlPeer {
public:
    ~Control() override;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Bounds bounds() const override;

    QWidget& widget() const { return *widget_; }

protected:
    Control(FormWindow& form, QWidget& widget);

    FormWindow& form() const { return form_; }

private:
    FormWindow& form_;
    QPointer<QWidget> widget_;
};

// A kind's peer over its widget, whose text is the widget's own.
template <class Widget, class Peer>
class WidgetControl : public Control, public Peer {
public:
    std::string text() const override { return toUtf8(widget_->text()); }
    void setText(std::string_view text) override { widget_->setText(toQString(text)); }

    // The widget as its own kind.
    Widget& typed() const { return *widget_; }

protected:
    WidgetControl(FormWindow& form, Widget& widget) : Control(form, widget), widget_(&widget) {}

private:
    QPointer<Widget> widget_;
};

class Label final : public WidgetControl<LabelWidget, backend::LabelPeer> {
public:
    Label(FormWindow& form, LabelWidget& widget);
    ~Label() override;

    // Sizes the label to the text at once.
    void setText(std::string_view text) override { typed().setCaption(toQString(text)); }
    void setBackground(Colour colour) override { typed().setColor(colour); }

    // Screen readers name `field` by this label.
    void prompt(QWidget& field) { typed().setBuddy(&field); }
};

class Edit final : public WidgetControl<EditWidget, backend::EditPeer> {
public:
    Edit(FormWindow& form, EditWidget& widget);
    ~Edit() override;
};

class Button final : public WidgetControl<ButtonWidget, backend::ButtonPeer> {
public:
    Button(FormWindow& form, ButtonWidget& widget);
    ~Button() override;

    // Clicks the widget, which runs the handler it is connected to.
    void click() override { typed().click(); }
};

}  // namespace shell::qt
