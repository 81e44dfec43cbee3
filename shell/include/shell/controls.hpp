// The three control kinds of the windows: label, entry field and push button.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

#include "shell/description.hpp"

// One line of plain text that sizes itself to its text in its own font, at once.
// A text of many thousand characters is measured once and drawn only where it is exposed,
// in pieces, so that a million characters neither freeze the window nor stop being drawn
// where one text layout runs out of range (about 8.4 million pixels).
class TLabel : public QLabel {
public:
    explicit TLabel(QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption);
    void setColor(shell::Colour background);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // A long text cut into pieces of a few hundred characters, each with its left edge.
    struct Pieces {
        QString text;
        QFont font;
        std::vector<qsizetype> starts;
        std::vector<int> lefts;
        int width = 0;
    };
    static bool isLong(const QString& text);
    const Pieces& pieces() const;

    mutable Pieces pieces_;
};

// Single-line entry with no length limit; all text selected when reached by the keyboard.
class TEdit : public QLineEdit {
public:
    explicit TEdit(QWidget* parent = nullptr);
};

// Push button that clicks on the mouse, and on Space or Enter with no Shift, Ctrl or Alt.
class TButton : public QPushButton {
public:
    explicit TButton(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

namespace shell {

QColor toQColor(Colour colour, const QPalette& palette);
QFont toQFont(const FontDescription& font);

}  // namespace shell
