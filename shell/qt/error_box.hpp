// The modal error box: the program title, a critical icon, the message and "OK".
#pragma once

#include <QString>

class QWidget;

namespace shell::qt {

// Shows `shown` as the box's text and the whole `text` in its details unless it is empty; the
// activation and the focus return where they were.
void errorBox(QWidget* owner, const QString& title, const QString& shown, const QString& text);

}  // namespace shell::qt
