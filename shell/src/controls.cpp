#include "shell/controls.hpp"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>

#include <limits>

TLabel::TLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
}

void TLabel::setCaption(const QString& caption)
{
    setText(caption);
    adjustSize();
}

void TLabel::setColor(shell::Colour background)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, shell::toQColor(background, colours));
    setPalette(colours);
    setAutoFillBackground(true);
}

// The text's advance by the font's line height; an empty label keeps the size of one blank.
QSize TLabel::sizeHint() const
{
    const QFontMetrics metrics(font());
    const QString shown = text().isEmpty() ? QStringLiteral(" ") : text();
    return {metrics.horizontalAdvance(shown), metrics.height()};
}

QSize TLabel::minimumSizeHint() const
{
    return sizeHint();
}

void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        adjustSize();
}

TEdit::TEdit(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
}

TButton::TButton(QWidget* parent) : QPushButton(parent)
{
    // Makes Enter click the focused button and draws it as the default one while it has
    // the focus; no button is the window's default button.
    setAutoDefault(true);
}

namespace {

bool isClickKey(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}

bool hasBlockingModifier(const QKeyEvent* event)
{
    return (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0;
}

}  // namespace

void TButton::keyPressEvent(QKeyEvent* event)
{
    if (isClickKey(event) && hasBlockingModifier(event)) {
        event->ignore();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TButton::keyReleaseEvent(QKeyEvent* event)
{
    // A Space released with a modifier still ends a press that began without one.
    if (isClickKey(event) && hasBlockingModifier(event) && !isDown()) {
        event->ignore();
        return;
    }
    QPushButton::keyReleaseEvent(event);
}

namespace shell {

QColor toQColor(Colour colour, const QPalette& palette)
{
    if (colour.systemWindowText)
        return palette.color(QPalette::Active, QPalette::WindowText);
    return {colour.red, colour.green, colour.blue};
}

namespace {

// Metric-compatible free faces for the window tables' Windows faces, used when the face
// itself is not installed.
void registerFontSubstitutes()
{
    static const bool registered = [] {
        QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
        return true;
    }();
    (void)registered;
}

}  // namespace

QFont toQFont(const FontDescription& font)
{
    registerFontSubstitutes();
    QFont result(QString::fromUtf8(font.face.data(), static_cast<qsizetype>(font.face.size())));
    result.setPixelSize(font.height);
    return result;
}

}  // namespace shell
