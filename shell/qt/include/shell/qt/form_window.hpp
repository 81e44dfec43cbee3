// The window: a scroll area whose canvas, the client area, holds the controls. It is the
// neutral form's peer: it makes the controls and arranges the tab order.
#pragma once

#include <QScrollArea>

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <utility>

#include "backend.hpp"
#include "roster.hpp"
#include "shell/description.hpp"
#include "shell/form.hpp"

namespace shell::qt {

class Button;
class ButtonWidget;
class Control;
class Edit;
class EditWidget;
class Label;
class LabelWidget;

class FormWindow : public QScrollArea, public backend::FormPeer {
public:
    explicit FormWindow(const FormDescription& description);
    ~FormWindow() override;

    std::unique_ptr<backend::LabelPeer> addLabel(const ControlDescription& row) override;
    std::unique_ptr<backend::EditPeer> addEdit(const ControlDescription& row) override;
    std::unique_ptr<backend::ButtonPeer> addButton(const ControlDescription& row,
                                                   std::function<void()> onClick) override;
    void finish(std::span<backend::ControlPeer* const> tabOrder,
                std::span<const std::pair<backend::LabelPeer*, backend::EditPeer*>> promptsForFields) override;
    // Closes the window as its close box does.
    void close() override;

    QWidget* canvas() const { return canvas_; }

    // The forms alive, each added as it is made: how the platform and the tests find the
    // window of a form peer.
    static const backend::Roster<FormWindow>& alive();

    // The widget of one of the form's controls, found by the peer the form made for it;
    // std::logic_error for another form's.
    QWidget& widgetOf(const backend::ControlPeer& peer) const;
    LabelWidget& widgetOf(const backend::LabelPeer& peer) const;
    EditWidget& widgetOf(const backend::EditPeer& peer) const;
    ButtonWidget& widgetOf(const backend::ButtonPeer& peer) const;

    // For the controls, as each is made and destroyed.
    backend::Roster<Control>& controls() { return controls_; }
    backend::Roster<Label>& labels() { return labels_; }
    backend::Roster<Edit>& edits() { return edits_; }
    backend::Roster<Button>& buttons() { return buttons_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The row's name, font and place on the canvas.
    void describe(QWidget& control, const ControlDescription& row) const;
    // The control's focus and its part of the canvas's size.
    void adopt(QWidget& control, const ControlDescription& row);
    void fitCanvas();
    void fitOuterSize();

    QWidget* canvas_;
    backend::Roster<Control> controls_;
    backend::Roster<Label> labels_;
    backend::Roster<Edit> edits_;
    backend::Roster<Button> buttons_;
    QSize outerSize_;
    bool outerSizeFitted_ = false;
};

// The window of a neutral form, and the widgets of its controls by name and kind.
FormWindow& window(const TForm& form);
QWidget& widget(const TForm& form, std::string_view name);
LabelWidget& label(const TForm& form, std::string_view name);
EditWidget& edit(const TForm& form, std::string_view name);
ButtonWidget& button(const TForm& form, std::string_view name);

}  // namespace shell::qt
