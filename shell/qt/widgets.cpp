#include "shell/qt/widgets.hpp"

#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <limits>

#include "shell/qt/text.hpp"

namespace shell::qt {

LabelWidget::LabelWidget(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
}

void LabelWidget::setCaption(const QString& caption)
{
    setText(caption);
    adjustSize();
}

void LabelWidget::setColor(Colour background)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, toQColor(background, colours));
    setPalette(colours);
    setAutoFillBackground(true);
}

// The text's advance by the font's line height; an empty label keeps the size of one blank.
QSize LabelWidget::sizeHint() const
{
    const QFontMetrics metrics(font());
    if (isLong(text()))
        return {pieces().width, metrics.height()};
    const QString shown = text().isEmpty() ? QStringLiteral(" ") : text();
    return {metrics.horizontalAdvance(shown), metrics.height()};
}

// Up to here a text is measured and drawn whole, as QLabel does.
bool LabelWidget::isLong(const QString& text)
{
    return text.size() > 4000;
}

const LabelWidget::Pieces& LabelWidget::pieces() const
{
    const QString current = text();
    // The label's text is shared with the copy kept here while it is unchanged.
    if (current.constData() == pieces_.text.constData() && current.size() == pieces_.text.size() &&
        font() == pieces_.font)
        return pieces_;

    constexpr qsizetype pieceLength = 256;
    const QFontMetrics metrics(font());
    Pieces pieces{current, font(), {}, {}, 0};
    QHash<QString, int> advances;  // long entries repeat themselves: 0000…
    qint64 left = 0;
    for (qsizetype start = 0; start < current.size();) {
        qsizetype end = std::min(start + pieceLength, current.size());
        // A piece ends before a character, not inside a surrogate pair or before a mark.
        while (end < current.size() && (current.at(end).isLowSurrogate() || current.at(end).isMark()))
            ++end;
        const QString piece = current.mid(start, end - start);
        auto advance = advances.constFind(piece);
        if (advance == advances.cend())
            advance = advances.insert(piece, metrics.horizontalAdvance(piece));
        pieces.starts.push_back(start);
        pieces.lefts.push_back(static_cast<int>(std::min<qint64>(left, QWIDGETSIZE_MAX)));
        left += *advance;
        start = end;
    }
    pieces.starts.push_back(current.size());
    pieces.lefts.push_back(static_cast<int>(std::min<qint64>(left, QWIDGETSIZE_MAX)));
    pieces.width = pieces.lefts.back();
    pieces_ = std::move(pieces);
    return pieces_;
}

void LabelWidget::paintEvent(QPaintEvent* event)
{
    if (!isLong(text())) {
        QLabel::paintEvent(event);
        return;
    }
    const Pieces& all = pieces();
    const QRect exposed = event->rect();
    QPainter painter(this);
    // The last piece that begins at or left of the exposed area, then on to its right edge.
    auto first = std::upper_bound(all.lefts.begin(), all.lefts.end() - 1, exposed.left());
    if (first != all.lefts.begin())
        --first;
    for (auto i = static_cast<std::size_t>(first - all.lefts.begin());
         i + 1 < all.lefts.size() && all.lefts[i] <= exposed.right(); ++i) {
        const QRect place(all.lefts[i], 0, all.lefts[i + 1] - all.lefts[i], height());
        style()->drawItemText(&painter, place, Qt::AlignLeft | Qt::AlignTop, palette(), isEnabled(),
                              all.text.mid(all.starts[i], all.starts[i + 1] - all.starts[i]), foregroundRole());
    }
}

QSize LabelWidget::minimumSizeHint() const
{
    return sizeHint();
}

void LabelWidget::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        adjustSize();
}

EditWidget::EditWidget(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
}

ButtonWidget::ButtonWidget(QWidget* parent) : QPushButton(parent)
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

void ButtonWidget::keyPressEvent(QKeyEvent* event)
{
    if (isClickKey(event) && hasBlockingModifier(event)) {
        event->ignore();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void ButtonWidget::keyReleaseEvent(QKeyEvent* event)
{
    // A Space released with a modifier still ends a press that began without one.
    if (isClickKey(event) && hasBlockingModifier(event) && !isDown()) {
        event->ignore();
        return;
    }
    QPushButton::keyReleaseEvent(event);
}

}  // namespace shell::qt
