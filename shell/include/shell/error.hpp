// The error a handler throws to have the error box show a message whole.
#pragma once

#include <exception>
#include <memory>
#include <string>

namespace shell {

// The application's error handling shows message(), all of it; for any other exception it
// shows what(), which ends at a NUL character (an entry pasted with one is quoted whole
// only through this type).
class Error : public std::exception {
public:
    explicit Error(std::string message) : message_(std::make_shared<const std::string>(std::move(message))) {}

    const std::string& message() const noexcept { return *message_; }
    const char* what() const noexcept override { return message_->c_str(); }

private:
    // Shared, so that copying the error while it is thrown cannot fail.
    std::shared_ptr<const std::string> message_;
};

}  // namespace shell
