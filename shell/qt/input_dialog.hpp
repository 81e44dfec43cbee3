// The modal input dialog: a prompt, a field of at most shell::inputBoxMaxLength characters,
// "OK" and "Cancel".
#pragma once

#include <QString>

namespace shell::qt {

// The field's text, or `defaultText` when the dialog is cancelled. The activation returns to
// the window that had it.
QString inputDialog(const QString& caption, const QString& prompt, const QString& defaultText);

}  // namespace shell::qt
