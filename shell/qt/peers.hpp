// The Qt backend's handles on its widgets, as the neutral shell sees them.
#pragma once

#include <QPointer>
#include <QWidget>

#include "backend.hpp"
#include "shell/qt/widgets.hpp"

namespace shell::qt {

// Holds one widget without owning it: the peer may be destroyed before or after the widget.
class ControlPeer : public backend::ControlPeer {
public:
    explicit ControlPeer(QWidget* widget);

    std::string text() const override;
    void setText(std::string_view text) override;
    void setBackground(Colour colour) override;
    void click() override;
    Bounds bounds() const override;

    QWidget* widget() const { return widget_; }

private:
    // A QPointer turns null by itself when its widget is destroyed, so widget() then returns null
    // instead of a dangling address. Callers that may outlive the window must check for that.
    QPointer<QWidget> widget_;  // owned by the window's canvas
};

class FormPeer : public backend::FormPeer {
public:
    explicit FormPeer(const FormDescription& description);
    ~FormPeer() override;
    // The handle refers to its window by a raw pointer, so a copy would leave two handles on one
    // window_.
    FormPeer(const FormPeer&) = delete;
    FormPeer& operator=(const FormPeer&) = delete;

    std::unique_ptr<backend::ControlPeer> addControl(const ControlDescription& row,
                                                     std::function<void()> onClick) override;
    void finish(std::span<backend::ControlPeer* const> tabOrder,
                std::span<const std::pair<backend::ControlPeer*, backend::ControlPeer*>> promptsForFields) override;
    void close() override;

    // Dereferences window_ unchecked, so it must point to a live window at every call.
    FormWindow& window() const { return *window_; }

private:
    FormWindow* window_;
};

QWidget& widgetOf(backend::ControlPeer& peer);

}  // namespace shell::qt
