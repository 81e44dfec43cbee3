// Properties of the two conversions on any entry text, checked without the library's own
// number display:
// - a rejected entry gives the error that quotes it byte for byte, and only a rejected one;
// - the sentence begins with the entry text, then the middle text, a number, the unit text;
// - mass: the number is n * 1000 in plain decimal digits;
// - speed: the number has at most 15 significant digits, no trailing zero after the
//   separator, and lies within half a unit of its 15th digit of the exact value 5n / 18.
#include <conversion/conversion.hpp>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

__extension__ typedef __int128 int128;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

int128 pow10(int exponent)
{
    int128 result = 1;
    while (exponent-- > 0)
        result *= 10;
    return result;
}

bool allDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// "[-]digits[<separator>digits]" with no superfluous zeros, within half a unit in the 15th
// significant digit of numerator / 18.
void checkSpeedNumber(std::string_view number, std::int64_t numerator, std::string_view separator)
{
    if (numerator == 0) {
        check(number == "0");
        return;
    }
    const bool negative = number.starts_with('-');
    check(negative == (numerator < 0));
    if (negative)
        number.remove_prefix(1);
    const std::size_t cut = number.find(separator);
    const std::string_view whole = number.substr(0, cut);
    const std::string_view fraction =
        cut == std::string_view::npos ? std::string_view{} : number.substr(cut + separator.size());
    check(allDigits(whole) && (whole == "0" || whole.front() != '0'));
    check(cut == std::string_view::npos || (allDigits(fraction) && fraction.back() != '0'));

    // E: the digits before the point, or minus the zeros right after "0.".
    const std::string digits = std::string(whole) + std::string(fraction);
    const std::size_t firstSignificant = digits.find_first_not_of('0');
    check(firstSignificant != std::string::npos);
    check(digits.size() - firstSignificant <= 15);
    const int exponent =
        whole != "0" ? static_cast<int>(whole.size()) : -static_cast<int>(fraction.find_first_not_of('0'));
    const int places = 15 - exponent;  // decimal places of the 15th significant digit
    const int shown = static_cast<int>(fraction.size());
    check(shown <= places);

    // |shown value - numerator / 18| * 10^places <= 1/2, a tie only away from zero.
    int128 mantissa = 0;
    for (char c : digits)
        mantissa = mantissa * 10 + (c - '0');
    const int128 exact = static_cast<int128>(numerator < 0 ? -numerator : numerator) * pow10(places);
    const int128 difference = mantissa * pow10(places - shown) * 18 - exact;
    check(difference <= 9 && difference >= -9 && difference != -9);
}

void checkVariant(const conversion::ConversionVariant& variant, bool speed, std::string_view entry,
                  std::string_view separator)
{
    const auto value = conversion::tryStrToInt(entry);
    std::string sentence;
    try {
        sentence = conversion::convert(variant, entry, separator);
    } catch (const conversion::ConversionError& error) {
        check(!value.has_value());
        check(error.message() == "'" + std::string(entry) + "' is not a valid integer value");
        return;
    }
    check(value.has_value());
    std::string_view rest = sentence;
    check(rest.starts_with(entry));
    rest.remove_prefix(entry.size());
    check(rest.starts_with(variant.middleText) && rest.ends_with(variant.unitText));
    rest.remove_prefix(variant.middleText.size());
    rest.remove_suffix(variant.unitText.size());
    if (speed)
        checkSpeedNumber(rest, std::int64_t{*value} * 5, separator);
    else
        check(rest == std::to_string(std::int64_t{*value} * 1000));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view entry(reinterpret_cast<const char*>(data), size);
    // The length picks the separator, so that one- and two-byte separators are exercised.
    static constexpr std::string_view separators[] = {".", ",", "\u066B"};
    const std::string_view separator = separators[size % 3];
    checkVariant(conversion::speedVariant, true, entry, separator);
    checkVariant(conversion::massVariant, false, entry, separator);
    return 0;
}
