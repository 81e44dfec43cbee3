// Properties of the whole-number reading on any bytes:
// - it agrees with a plain reference reading written straight from the rules (blanks, one
//   sign, a hexadecimal prefix or decimal digits, the 32-bit limits), so a wrong accept and
//   a wrong reject are both caught;
// - the throwing and the non-throwing reading agree;
// - an accepted value written in decimal reads back to the same number;
// - a rejected text is quoted byte for byte in the error message, NUL bytes included.
#include <conversion/conversion.hpp>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

int digitValue(char c, bool hex)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (hex && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The reading as the rules state it, with a saturating 64-bit magnitude: accepting a
// magnitude up to the limit is the same as the digit-by-digit overflow checks.
std::optional<std::int32_t> referenceReading(std::string_view text)
{
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos)
        return std::nullopt;
    const bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+')
        ++i;
    bool hex = false;
    if (text.substr(i, 2) == "0x" || text.substr(i, 2) == "0X") {
        hex = true;
        i += 2;
    } else if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hex = true;
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    std::uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = digitValue(text[i], hex);
        if (digit < 0)
            return std::nullopt;
        magnitude = std::min<std::uint64_t>(magnitude * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit),
                                            std::uint64_t{1} << 40);
    }
    if (hex) {
        if (magnitude > 0xFFFFFFFFu)
            return std::nullopt;
        // The 32 bits as a signed number; "-" negates with wrap-around.
        const auto bits = static_cast<std::uint32_t>(magnitude);
        return static_cast<std::int32_t>(negative ? 0u - bits : bits);
    }
    if (magnitude > (negative ? 2147483648u : 2147483647u))
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                              : static_cast<std::int64_t>(magnitude));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto value = conversion::tryStrToInt(text);
    check(value == referenceReading(text));
    try {
        const std::int32_t thrown = conversion::StrToInt(text);
        check(value.has_value() && *value == thrown);
    } catch (const conversion::ConversionError& error) {
        check(!value.has_value());
        const std::string expected = "'" + std::string(text) + "' is not a valid integer value";
        check(error.message() == expected);
        // what() is a C string: the same message up to its first NUL byte.
        check(std::string_view(error.what()) == std::string_view(expected.c_str()));
    }
    if (value)
        check(conversion::tryStrToInt(std::to_string(*value)) == value);
    return 0;
}
