// The Qt widgets behind the neutral controls.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <vector>

#include "shell/description.hpp"

namespace shell::qt {

// One line of plain text that sizes itself to its text in its own font, at once.
// A text of many thousand characters is measured once and drawn only where it is exposed,
// in pieces, so that a million characters neither freeze the window nor stop being drawn
// where one text layout runs out of range (about 8.4 million pixels).
class LabelWidget : public QLabel {
public:
    explicit LabelWidget(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    void setColor(Colour background);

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
class EditWidget : public QLineEdit {
public:
    explicit EditWidget(QWidget* parent = nullptr);
};

// Push button that clicks on the mouse, and on Space or Enter with no Shift, Ctrl or Alt.
class ButtonWidget : public QPushButton {
public:
    explicit ButtonWidget(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

}  // namespace shell::qt
