// A top-level window built from its description, with click handlers bound by name.
#pragma once

#include <QScrollArea>

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "shell/controls.hpp"
#include "shell/description.hpp"

class TForm : public QScrollArea {
public:
    using Handler = std::function<void()>;
    struct HandlerBinding {
        std::string_view name;
        Handler handler;
    };

    // Builds the window and its controls; every handler a control names must be in
    // `handlers` (std::logic_error otherwise).
    TForm(const shell::FormDescription& description, std::initializer_list<HandlerBinding> handlers);

    // The control of that name and kind; std::logic_error when the description has none.
    template <class Control>
    Control* control(std::string_view name) const
    {
        auto* found = canvas_->findChild<Control*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
                                                   Qt::FindDirectChildrenOnly);
        if (found == nullptr)
            throw std::logic_error("the window has no control named " + std::string(name));
        return found;
    }

    // The client area that holds the controls; it scrolls inside the window.
    QWidget* canvas() const { return canvas_; }

    void Close() { close(); }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void addControl(const shell::ControlDescription& row, std::initializer_list<HandlerBinding> handlers);
    void fitCanvas();
    void fitOuterSize();

    QWidget* canvas_;
    QSize outerSize_;
    bool outerSizeFitted_ = false;
};
