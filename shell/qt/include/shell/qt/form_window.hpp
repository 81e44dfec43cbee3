// The window: a scroll area whose canvas, the client area, holds the controls. It is the
// neutral form's peer: it makes the controls and arranges the tab order.
#pragma once

#include <QScrollArea>

#include <functional>
#include <memory>
#include <span>
#include <utility>

#include "backend.hpp"
#include "shell/description.hpp"
#include "shell/form.hpp"

namespace shell::qt {

class FormWindow : public QScrollArea, public backend::FormPeer {
public:
    explicit FormWindow(const FormDescription& description);

    std::unique_ptr<backend::LabelPeer> addLabel(const ControlDescription& row) override;
    std::unique_ptr<backend::EditPeer> addEdit(const ControlDescription& row) override;
    std::unique_ptr<backend::ButtonPeer> addButton(const ControlDescription& row,
                                                   std::function<void()> onClick) override;
    void finish(std::span<backend::ControlPeer* const> tabOrder,
                std::span<const std::pair<backend::LabelPeer*, backend::EditPeer*>> promptsForFields) override;
    // Closes the window as its close box does.
    void close() override;

    QWidget* canvas() const { return canvas_; }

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
    QSize outerSize_;
    bool outerSizeFitted_ = false;
};

// The window of a neutral form.
FormWindow& window(const TForm& form);

}  // namespace shell::qt
