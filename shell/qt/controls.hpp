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

// What the three kinds share: the widget and its place.
class Control : public virtual backend::ControlPeer {
public:
    Bounds bounds() const override;

    QWidget& widget() const { return *widget_; }

protected:
    explicit Control(QWidget& widget) : widget_(&widget) {}

private:
    QPointer<QWidget> widget_;
};

// A kind's peer over its widget, whose text is the widget's own.
template <class Widget, class Peer>
class WidgetControl : public Control, public Peer {
public:
    std::string text() const override { return toUtf8(widget_->text()); }
    void setText(std::string_view text) override { widget_->setText(toQString(text)); }

protected:
    explicit WidgetControl(Widget& widget) : Control(widget), widget_(&widget) {}

    Widget& typed() const { return *widget_; }

private:
    QPointer<Widget> widget_;
};

class Label final : public WidgetControl<LabelWidget, backend::LabelPeer> {
public:
    explicit Label(LabelWidget& widget) : WidgetControl(widget) {}

    // Sizes the label to the text at once.
    void setText(std::string_view text) override { typed().setCaption(toQString(text)); }
    void setBackground(Colour colour) override { typed().setColor(colour); }

    // Screen readers name `field` by this label.
    void prompt(QWidget& field) { typed().setBuddy(&field); }
};

class Edit final : public WidgetControl<EditWidget, backend::EditPeer> {
public:
    explicit Edit(EditWidget& widget) : WidgetControl(widget) {}
};

class Button final : public WidgetControl<ButtonWidget, backend::ButtonPeer> {
public:
    explicit Button(ButtonWidget& widget) : WidgetControl(widget) {}

    // Clicks the widget, which runs the handler it is connected to.
    void click() override { typed().click(); }
};

// The widget of one of this backend's controls.
QWidget& widgetOf(const backend::ControlPeer& peer);

}  // namespace shell::qt
