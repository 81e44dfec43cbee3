// Properties of the whole-number reading on any bytes:
// - the throwing and the non-throwing reading agree;
// - an accepted text uses only blanks, a sign, a prefix and digits, and its value written
//   in decimal reads back to the same number;
// - a rejected text is quoted exactly in the error message.
#include <conversion/conversion.hpp>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void check(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

bool onlyNumberCharacters(std::string_view text)
{
    return text.find_first_not_of(" +-$xX0123456789abcdefABCDEF") == std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto value = conversion::tryStrToInt(text);
    try {
        const std::int32_t thrown = conversion::StrToInt(text);
        check(value.has_value() && *value == thrown);
    } catch (const conversion::ConversionError& error) {
        check(!value.has_value());
        check(error.what() == "'" + std::string(text) + "' is not a valid integer value");
    }
    if (value) {
        check(onlyNumberCharacters(text));
        check(conversion::tryStrToInt(std::to_string(*value)) == value);
    }
    return 0;
}
