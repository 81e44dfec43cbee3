#include "conversion/conversion.hpp"

#include <array>
#include <charconv>

namespace conversion {

namespace {

constexpr bool isBlank(char c)
{
    return c == ' ';
}

constexpr int decimalDigit(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

constexpr int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

constexpr std::array<std::uint64_t, 20> powersOfTen = [] {
    std::array<std::uint64_t, 20> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

// Number of decimal digits of v > 0.
int digitCount(std::uint64_t v)
{
    int count = 1;
    while (count < 20 && v >= powersOfTen[static_cast<std::size_t>(count)])
        ++count;
    return count;
}

// floor(numerator * 10^shift / denominator), exact, for a denominator of at most 2^32 and a
// result below 2^64. Long division in steps of up to nine decimal places: the remainder stays
// below the denominator, so remainder * 10^9 < 2^32 * 10^9 < 2^64, and no step needs more than
// 64 bits (the same code on 32- and 64-bit targets, none of which needs a 128-bit type).
std::uint64_t scaledQuotient(std::uint64_t numerator, int shift, std::uint64_t denominator)
{
    std::uint64_t quotient = numerator / denominator;
    std::uint64_t remainder = numerator % denominator;
    while (shift > 0) {
        const int step = shift < 9 ? shift : 9;
        const std::uint64_t scale = powersOfTen[static_cast<std::size_t>(step)];
        const std::uint64_t widened = remainder * scale;
        quotient = quotient * scale + widened / denominator;
        remainder = widened % denominator;
        shift -= step;
    }
    return quotient;
}

std::string quoteMessage(std::string_view text)
{
    static constexpr std::string_view tail = "' is not a valid integer value";
    std::string message;
    message.reserve(text.size() + tail.size() + 1);
    message += '\'';
    message += text;
    message += tail;
    return message;
}

}  // namespace

ConversionError::ConversionError(std::string_view text)
    : message_(std::make_shared<const std::string>(quoteMessage(text)))
{
}

std::optional<std::int32_t> tryStrToInt(std::string_view text) noexcept
{
    std::size_t i = 0;
    const std::size_t size = text.size();
    while (i < size && isBlank(text[i]))
        ++i;

    bool negative = false;
    if (i < size && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    bool hex = false;
    if (i < size && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < size && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }

    // Covers the empty text and texts of only blanks, a sign or a prefix.
    if (i == size)
        return std::nullopt;

    std::uint32_t magnitude = 0;
    if (hex) {
        for (; i < size; ++i) {
            const int digit = hexDigit(text[i]);
            if (digit < 0 || magnitude > 0x0FFFFFFFu)
                return std::nullopt;
            magnitude = magnitude * 16u + static_cast<std::uint32_t>(digit);
        }
        // The 32 bits are a two's-complement value; "-" negates it modulo 2^32.
        if (negative)
            magnitude = 0u - magnitude;
        return static_cast<std::int32_t>(magnitude);
    }

    for (; i < size; ++i) {
        const int digit = decimalDigit(text[i]);
        if (digit < 0 || magnitude > 214748364u)
            return std::nullopt;
        magnitude = magnitude * 10u + static_cast<std::uint32_t>(digit);
    }
    if (negative) {
        if (magnitude > 2147483648u)
            return std::nullopt;
        return static_cast<std::int32_t>(0u - magnitude);
    }
    if (magnitude > 2147483647u)
        return std::nullopt;
    return static_cast<std::int32_t>(magnitude);
}

std::int32_t StrToInt(std::string_view text)
{
    if (const auto value = tryStrToInt(text))
        return *value;
    throw ConversionError(text);
}

namespace {

// The number display, appended to `text` so that a sentence is built in one buffer.
void appendFixed(std::string& text, Quotient value, std::string_view decimalSeparator)
{
    if (value.denominator < 1 || value.denominator > (std::int64_t{1} << 32))
        throw std::invalid_argument("FloatToStr: denominator out of range");
    if (value.numerator == 0) {
        text += '0';
        return;
    }

    const bool negative = value.numerator < 0;
    const std::uint64_t numerator =
        negative ? 0u - static_cast<std::uint64_t>(value.numerator) : static_cast<std::uint64_t>(value.numerator);
    const auto denominator = static_cast<std::uint64_t>(value.denominator);

    // exponent: digits before the decimal point of the exact value (0 or less below 1).
    int exponent;
    if (const std::uint64_t whole = numerator / denominator; whole != 0) {
        exponent = digitCount(whole);
    } else {
        // Here numerator < denominator <= 2^32, so scaling by ten stays far below 2^64.
        std::uint64_t scaled = numerator * 10;
        exponent = 0;
        while (scaled < denominator) {
            scaled *= 10;
            --exponent;
        }
    }

    // The first 19 significant digits of the exact quotient, truncated: below 10^19 < 2^64.
    const std::uint64_t digits19 = scaledQuotient(numerator, 19 - exponent, denominator);

    // Round to 18 digits by the 19th, then cut to 15 by the 16th; each step may carry into
    // a new leading digit.
    std::uint64_t digits = digits19 / 10 + (digits19 % 10 >= 5 ? 1 : 0);
    if (digits == powersOfTen[18]) {
        digits = powersOfTen[17];
        ++exponent;
    }
    digits = digits / 1000 + (digits / 100 % 10 >= 5 ? 1 : 0);
    if (digits == powersOfTen[15]) {
        digits = powersOfTen[14];
        ++exponent;
    }
    if (exponent < -3 || exponent > 15)
        throw std::domain_error("FloatToStr: value has no fixed form of 15 digits");

    while (digits % 10 == 0)
        digits /= 10;
    char buffer[16];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, digits).ptr;
    const std::string_view kept(buffer, static_cast<std::size_t>(end - buffer));

    if (negative)
        text += '-';
    if (exponent > 0) {
        const auto whole = static_cast<std::size_t>(exponent);
        if (kept.size() <= whole) {
            text += kept;
            text.append(whole - kept.size(), '0');
        } else {
            text += kept.substr(0, whole);
            text += decimalSeparator;
            text += kept.substr(whole);
        }
    } else {
        text += '0';
        text += decimalSeparator;
        text.append(static_cast<std::size_t>(-exponent), '0');
        text += kept;
    }
}

}  // namespace

std::string FloatToStr(Quotient value, std::string_view decimalSeparator)
{
    std::string text;
    appendFixed(text, value, decimalSeparator);
    return text;
}

std::string convert(const ConversionVariant& variant, std::string_view entryText, std::string_view decimalSeparator)
{
    const std::int32_t n = StrToInt(entryText);

    // The number takes at most 20 bytes besides the separator ("-0.000" and 15 digits).
    std::string sentence;
    sentence.reserve(entryText.size() + variant.middleText.size() + 20 + decimalSeparator.size() +
                     variant.unitText.size());
    sentence += entryText;
    sentence += variant.middleText;
    appendFixed(sentence, Quotient{std::int64_t{n} * variant.multiplier, variant.divisor}, decimalSeparator);
    sentence += variant.unitText;
    return sentence;
}

}  // namespace conversion
