// The backend's controls: one thin class per kind over its widget (shell/qt/widgets.hpp),
// which the window's canvas owns.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <string>
#include <string_view>

#include "backend.hpp"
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

class Label final : public Control, public backend::LabelPeer {
public:
    explicit Label(LabelWidget& widget) : Control(widget), label_(&widget) {}

    std::string text() const override;
    void setText(std::string_view text) override;
    void setBackground(Colour colour) override;

    // Screen readers name `field` by this label.
    void prompt(QWidget& field) { label_->setBuddy(&field); }

private:
    QPointer<LabelWidget> label_;
};

class Edit final : public Control, public backend::EditPeer {
public:
    explicit Edit(EditWidget& widget) : Control(widget), edit_(&widget) {}

    std::string text() const override;
    void setText(std::string_view text) override;

private:
    QPointer<EditWidget> edit_;
};

class Button final : public Control, public backend::ButtonPeer {
public:
    explicit Button(ButtonWidget& widget) : Control(widget), button_(&widget) {}

    std::string text() const override;
    void setText(std::string_view text) override;
    // Clicks the widget, which runs the handler it is connected to.
    void click() override { button_->click(); }

private:
    QPointer<ButtonWidget> button_;
};

// The widget of one of this backend's controls.
QWidget& widgetOf(const backend::ControlPeer& peer);

}  // namespace shell::qt
