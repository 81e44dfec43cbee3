// The rules the programs follow on every platform: the program title, the decimal
// separator, the error box's text and what it offers, the dialogs' captions. Texts are UTF-8.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace shell {

using LowerCase = std::function<std::string(std::string_view)>;

// The program file's name without its folders (cut at any of `pathSeparators`), cut at its
// first ".", every character after the first in lower case by the platform's `lower`:
// "/opt/SpeedCalc.exe" gives "Speedcalc".
std::string programTitle(std::string_view programFile, std::string_view pathSeparators, const LowerCase& lower);

// The locale's decimal separator when it is exactly one character, else ".".
std::string chooseDecimalSeparator(std::string_view localeSeparator);

// The message with a full stop appended when its last character sorts after ".".
std::string errorBoxText(std::string_view message);

// Up to this many characters the error box shows its text whole; a longer one is shown as
// its excerpt, and whole in the box's details.
inline constexpr std::size_t wholeMessageLimit = 4000;
inline constexpr std::size_t excerptLength = 60;

// The text whole up to `wholeMessageLimit` characters, else its first and last
// `excerptLength` characters on lines of their own, with "…" between them.
std::string errorBoxExcerpt(std::string_view text);

// Whether the error box offers the whole of `text` beside what it shows: when it shows only
// an excerpt (more than `wholeMessageLimit` characters).
bool offersWholeText(std::string_view text);

// The dialogs' button captions: the error box's and the input dialog's "OK", the input
// dialog's "Cancel".
inline constexpr std::string_view okCaption = "OK";
inline constexpr std::string_view cancelCaption = "Cancel";

// The number of characters (code points) of a UTF-8 text.
std::size_t characterCount(std::string_view text);

}  // namespace shell
