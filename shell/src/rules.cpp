#include "shell/rules.hpp"

namespace shell {

namespace {

bool isContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The byte index of the character that `index` falls in.
std::size_t startOfCharacter(std::string_view text, std::size_t index)
{
    while (index > 0 && index < text.size() && isContinuationByte(text[index]))
        --index;
    return index;
}

// The byte index where the character after `count` characters begins.
std::size_t afterCharacters(std::string_view text, std::size_t count)
{
    std::size_t index = 0;
    for (; index < text.size(); ++index)
        if (!isContinuationByte(text[index]) && count-- == 0)
            break;
    return index;
}

}  // namespace

std::size_t characterCount(std::string_view text)
{
    std::size_t count = 0;
    for (const char byte : text)
        count += isContinuationByte(byte) ? 0U : 1U;
    return count;
}

std::string programTitle(std::string_view programFile, std::string_view pathSeparators, const LowerCase& lower)
{
    const std::size_t lastSeparator = programFile.find_last_of(pathSeparators);
    std::string_view name =
        lastSeparator == std::string_view::npos ? programFile : programFile.substr(lastSeparator + 1);
    name = name.substr(0, name.find('.'));
    if (name.empty())
        return {};
    // The first character keeps its case, however many bytes it takes.
    const std::size_t first = afterCharacters(name, 1);
    return std::string(name.substr(0, first)) + lower(name.substr(first));
}

std::string chooseDecimalSeparator(std::string_view localeSeparator)
{
    if (characterCount(localeSeparator) == 1)
        return std::string(localeSeparator);
    return ".";
}

std::string errorBoxText(std::string_view message)
{
    // A character beyond ASCII sorts after "." too; its last byte is a continuation byte.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return std::string(message) + '.';
    return std::string(message);
}

bool offersWholeText(std::string_view text)
{
    return characterCount(text) > wholeMessageLimit;
}

std::string errorBoxExcerpt(std::string_view text)
{
    if (!offersWholeText(text))
        return std::string(text);
    const std::size_t count = characterCount(text);
    const std::size_t headEnd = afterCharacters(text, excerptLength);
    const std::size_t tailStart = startOfCharacter(text, afterCharacters(text, count - excerptLength));
    return std::string(text.substr(0, headEnd)) + "\n…\n" + std::string(text.substr(tailStart));
}

}  // namespace shell
