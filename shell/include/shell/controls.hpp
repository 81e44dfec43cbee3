// The three control kinds of the windows: label, entry field and push button.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "shell/description.hpp"

// One line of plain text that sizes itself to its text in its own font, at once.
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
