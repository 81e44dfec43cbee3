// The neutral layer's texts (UTF-8), colours and fonts meet Qt's types here and nowhere else.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

#include <string>
#include <string_view>

#include "shell/description.hpp"

namespace shell::qt {

QString toQString(std::string_view text);
std::string toUtf8(const QString& text);

QColor toQColor(Colour colour, const QPalette& palette);
QFont toQFont(const FontDescription& font);

}  // namespace shell::qt
