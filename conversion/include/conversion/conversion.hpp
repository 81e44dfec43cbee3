// Whole-number reading, 15-digit number display and the speed and mass conversions.
// Pure C++: no Qt, no user interface. Texts are UTF-8 bytes and pass through unchanged.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace conversion {

// The one failure: an entry text that is not a whole number.
// message() is "'<text>' is not a valid integer value", the text quoted byte for byte;
// what() is the same text, cut at the first NUL byte if the entry holds one.
class ConversionError : public std::exception {
public:
    explicit ConversionError(std::string_view text);
    const std::string& message() const noexcept { return *message_; }
    const char* what() const noexcept override { return message_->c_str(); }

private:
    // Shared, so that copying the error while it is thrown cannot fail.
    std::shared_ptr<const std::string> message_;
};

// Reads a signed 32-bit whole number: leading spaces, one sign, then decimal digits or
// "$", "x", "X", "0x", "0X" and hexadecimal digits, nothing after. Returns nothing on failure.
std::optional<std::int32_t> tryStrToInt(std::string_view text) noexcept;

// As tryStrToInt, but throws ConversionError for a text that does not read.
std::int32_t StrToInt(std::string_view text);

// An exact real value numerator / denominator (denominator from 1 to 2^32).
struct Quotient {
    std::int64_t numerator;
    std::int64_t denominator;
};

// The value to 15 significant digits in fixed notation: rounded to 18 digits, then cut to
// 15 with halves away from zero, trailing zeros removed, the given decimal separator
// (one character as UTF-8, for instance ".", "," or "٫").
// Throws std::domain_error for a value that has no fixed form (1e15 and above, below 1e-4)
// and std::invalid_argument for a denominator outside 1 to 2^32.
std::string FloatToStr(Quotient value, std::string_view decimalSeparator);

// One converter: value = n * multiplier / divisor, shown between two fixed texts.
struct ConversionVariant {
    std::int64_t multiplier;
    std::int64_t divisor;
    std::string_view middleText;
    std::string_view unitText;
};

inline constexpr ConversionVariant speedVariant{1000, 3600, " км/ч – это ", " м/с"};
inline constexpr ConversionVariant massVariant{1000, 1, " т – это ", " кг"};

// Entry text -> "<entry><middle><number><unit>", or ConversionError for the entry.
std::string convert(const ConversionVariant& variant, std::string_view entryText, std::string_view decimalSeparator);

}  // namespace conversion
