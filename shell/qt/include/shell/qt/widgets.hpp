// The Qt backend's widgets behind the neutral controls and forms, and the way from a neutral
// control or form to its widget, for this backend and its tests.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

#include "shell/controls.hpp"
#include "shell/description.hpp"
#include "shell/form.hpp"

namespace shell::qt {

QString toQString(std::string_view text);
std::string toUtf8(const QString& text);

QColor toQColor(Colour colour, const QPalette& palette);
QFont toQFont(const FontDescription& font);

// One line of plain text that sizes itself to its text in its own font, at once.
// A text of many thousand characters is measured once and drawn only where it is exposed,
// in pieces, so that a million characters neither freeze the window nor stop being drawn
// where one text layout runs out of range (about 8.4 million pixels).
class Label : public QLabel {
public:
    explicit Label(QWidget* parent = nullptr);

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
class Edit : public QLineEdit {
public:
    explicit Edit(QWidget* parent = nullptr);
};

// Push button that clicks on the mouse, and on Space or Enter with no Shift, Ctrl or Alt.
class Button : public QPushButton {
public:
    explicit Button(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

// The window: a scroll area whose canvas, the client area, holds the controls.
class FormWindow : public QScrollArea {
public:
    explicit FormWindow(const FormDescription& description);

    QWidget* canvas() const { return canvas_; }
    void watch(QWidget* control);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitCanvas();
    void fitOuterSize();

    QWidget* canvas_;
    QSize outerSize_;
    bool outerSizeFitted_ = false;
};

// The widget of a neutral control or form.
QWidget& widget(const TControl& control);
FormWindow& window(const TForm& form);

template <class Widget>
Widget* widget(const TForm& form, std::string_view name)
{
    return dynamic_cast<Widget*>(&widget(form.control<TControl>(name)));
}

}  // namespace shell::qt
