/*
 * Converts between the shell's neutral values (UTF-8 text, colours, font descriptions) and their
 * Qt counterparts. The functions share no state; toQFont alone first makes sure that the font
 * substitutes are registered.
 */
#include "shell/qt/text.hpp"

namespace shell::qt {

namespace {

// Metric-compatible free faces for the window tables' Windows faces, used when the face
// itself is not installed.
void registerFontSubstitutes()
{
    // The static's initializer runs on the first call only, however many fonts are made.
    static const bool registered = [] {
        QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
        return true;
    }();
    (void)registered;
}

}  // namespace

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string toUtf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QColor toQColor(Colour colour, const QPalette& palette)
{
    // A system colour comes from the caller's palette; red, green and blue are ignored then.
    if (colour.systemWindowText)
        return palette.color(QPalette::Active, QPalette::WindowText);
    return {colour.red, colour.green, colour.blue};
}

QFont toQFont(const FontDescription& font)
{
    registerFontSubstitutes();
    QFont result(QString::fromUtf8(font.face.data(), static_cast<qsizetype>(font.face.size())));
    result.setPixelSize(font.height);
    return result;
}

}  // namespace shell::qt
