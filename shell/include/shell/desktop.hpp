// What the programs take from the desktop and show on it besides their window:
// the program title, the decimal separator and the error box.
#pragma once

#include <QString>

class QWidget;

namespace shell {

// The program file's name without its folders, cut at its first ".", every character
// after the first in lower case: "/opt/SpeedCalc.exe" gives "Speedcalc".
QString programTitle(const QString& programFile);

// The locale's decimal separator when it is exactly one character, else ".".
QString chooseDecimalSeparator(const QString& localeSeparator);

// The separator of the user's number locale (LC_ALL, then LC_NUMERIC, then LANG).
QString decimalSeparator();

// The message with a full stop appended when its last character sorts after ".".
QString errorBoxText(const QString& message);

// What the error box shows of its text: the text whole up to a few thousand characters,
// else its start and its end on lines of their own, with "…" between them.
QString errorBoxExcerpt(const QString& text);

// The modal error box: text as plain text, the title as caption, error icon, one OK
// button. A text too long to show whole is shown as its excerpt, and whole in the box's
// details. Afterwards the focus is back on the control that had it.
void showErrorBox(QWidget* owner, const QString& title, const QString& message);

}  // namespace shell
