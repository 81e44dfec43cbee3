// The program's window (the FormPeer): the page's own when the page was made with it, else
// made from the description; its controls are the elements of the rows' names.
#pragma once

#include "backend.hpp"

namespace shell::web {

class FormWindow final : public backend::FormPeer {
public:
    explicit FormWindow(const FormDescription& description);
    ~FormWindow() override;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    std::unique_ptr<backend::LabelPeer> addLabel(const ControlDescription& row) override;
    std::unique_ptr<backend::EditPeer> addEdit(const ControlDescription& row) override;
    std::unique_ptr<backend::ButtonPeer> addButton(const ControlDescription& row,
                                                   std::function<void()> onClick) override;
    void finish(std::span<backend::ControlPeer* const> tabOrder,
                std::span<const std::pair<backend::LabelPeer*, backend::EditPeer*>> promptsForFields) override;
    void close() override;
};

}  // namespace shell::web
