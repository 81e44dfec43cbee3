// The Qt widgets behind the neutral controls, and the way from a neutral control to its
// widget, for this backend and its tests.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <string_view>
#include <vector>

#include "shell/controls.hpp"
#include "shell/description.hpp"
#include "shell/form.hpp"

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

// The widget of a neutral control.
QWidget& widget(const TControl& control);

template <class Widget>
Widget* widget(const TForm& form, std::string_view name)
{
    return dynamic_cast<Widget*>(&widget(form.control<TControl>(name)));
}

}  // namespace shell::qt
