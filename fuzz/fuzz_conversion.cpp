// Properties of the two conversions on any entry text: the sentence is the entry text,
// the middle text, the number display of the exact value and the unit text; a rejected
// entry gives the error that quotes it exactly, and only then.
#include <conversion/conversion.hpp>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void check(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

void checkVariant(const conversion::ConversionVariant& variant, std::string_view entry,
                  std::string_view separator)
{
    const auto value = conversion::tryStrToInt(entry);
    try {
        const std::string sentence = conversion::convert(variant, entry, separator);
        check(value.has_value());
        const std::string number = conversion::FloatToStr(
            {*value * variant.multiplier, variant.divisor}, separator);
        check(sentence == std::string(entry) + std::string(variant.middleText) + number +
                              std::string(variant.unitText));
    } catch (const conversion::ConversionError& error) {
        check(!value.has_value());
        check(error.what() == "'" + std::string(entry) + "' is not a valid integer value");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view entry(reinterpret_cast<const char*>(data), size);
    // The length picks the separator, so that both are exercised.
    const std::string_view separator = (size % 2 == 0) ? "." : ",";
    checkVariant(conversion::speedVariant, entry, separator);
    checkVariant(conversion::massVariant, entry, separator);
    return 0;
}
