// The converter tests' sentences are written with "." as the decimal separator.
#pragma once

#include <string>
#include <string_view>

// The sentence with `separator` for its decimal separator: the first full stop after
// " – это " is the separator.
inline std::string withSeparator(std::string sentence, std::string_view separator)
{
    const std::size_t middle = sentence.find(" – это ");
    const std::size_t point = middle == std::string::npos ? middle : sentence.find('.', middle);
    if (point != std::string::npos)
        sentence.replace(point, 1, separator);
    return sentence;
}
