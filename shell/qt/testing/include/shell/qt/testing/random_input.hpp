// Random keyboard and mouse input for the random-use tests of the windows: a seeded source of
// characters, entries and keys, and a closer that answers every error box the way a user might.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <shell/form.hpp>
#include <shell/qt/form_window.hpp>
#include <shell/qt/testing/modal.hpp>
#include <shell/qt/widgets.hpp>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>

namespace randomuse {

// KAZCALC_RANDOM_SEED repeats a run; otherwise a fixed seed, so that CI runs are the same.
inline std::uint32_t seed()
{
    bool ok = false;
    const auto chosen = qEnvironmentVariable("KAZCALC_RANDOM_SEED").toUInt(&ok);
    const std::uint32_t value = ok ? chosen : 20261216u;
    std::printf("random use: seed %u (set KAZCALC_RANDOM_SEED to repeat or change it)\n", value);
    std::fflush(stdout);
    return value;
}

// KAZCALC_RANDOM_STEPS changes the number of steps of each run.
inline int steps(int fallback)
{
    bool ok = false;
    const int chosen = qEnvironmentVariableIntValue("KAZCALC_RANDOM_STEPS", &ok);
    return ok && chosen > 0 ? chosen : fallback;
}

class RandomInput {
public:
    explicit RandomInput(std::uint32_t seed) : engine_(seed) {}

    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(engine_); }
    bool chance(int percent) { return below(100) < percent; }

    // Any character a user may type or paste: the characters of whole numbers, blanks and
    // tabs, letters, Cyrillic, markup, a character outside the BMP, a combining mark, any
    // other BMP character.
    QString character()
    {
        static const QString common = QStringLiteral("0123456789 +-$xXabcdefABCDEF.,<>&'\"\tқӘіжШ");
        switch (below(10)) {
        case 0:
            return QString::fromUcs4(U"\U0001F600");
        case 1:
            return QString(QChar(0x0301));
        case 2: {
            char16_t unit = 0;
            do
                unit = static_cast<char16_t>(1 + below(0xFFFD));
            while (QChar::isSurrogate(unit));
            return QString(QChar(unit));
        }
        default:
            return QString(common.at(below(static_cast<int>(common.size()))));
        }
    }

    // An entry that is often a whole number: blanks, a sign, a decimal or hexadecimal form,
    // at times something after it, at times very long.
    QString entry()
    {
        QString text(below(3) == 0 ? below(3) : 0, QLatin1Char(' '));
        if (chance(30))
            text += chance(50) ? QLatin1Char('-') : QLatin1Char('+');
        if (chance(25)) {
            static const char* const prefixes[] = {"$", "x", "X", "0x", "0X"};
            text += QLatin1String(prefixes[below(5)]) + QString::number(engine_(), 16).left(1 + below(9));
        } else {
            if (chance(5))
                text += QString(below(6000), QLatin1Char('0'));
            text += QString::number(static_cast<qint64>(engine_()) - (chance(50) ? 2147483648 : 0)).left(1 + below(11));
        }
        if (chance(15))
            text += character();
        return text;
    }

    // A key of editing, moving the focus or pressing a button, with or without modifiers.
    void key(QWidget* target)
    {
        static const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
            {Qt::Key_Tab, {}},
            {Qt::Key_Backtab, Qt::ShiftModifier},
            {Qt::Key_Return, {}},
            {Qt::Key_Enter, Qt::KeypadModifier},
            {Qt::Key_Space, {}},
            {Qt::Key_Escape, {}},
            {Qt::Key_Backspace, {}},
            {Qt::Key_Delete, {}},
            {Qt::Key_Left, {}},
            {Qt::Key_Right, {}},
            {Qt::Key_Home, {}},
            {Qt::Key_End, Qt::ShiftModifier},
            {Qt::Key_A, Qt::ControlModifier},
            {Qt::Key_C, Qt::ControlModifier},
            {Qt::Key_V, Qt::ControlModifier},
            {Qt::Key_X, Qt::ControlModifier},
            {Qt::Key_Z, Qt::ControlModifier},
            {Qt::Key_Return, Qt::ShiftModifier},
            {Qt::Key_Space, Qt::ControlModifier},
        };
        const auto& [key, modifiers] = keys[below(static_cast<int>(std::size(keys)))];
        QTest::keyClick(target, key, modifiers);
    }

private:
    std::mt19937 engine_;
};

// Types the text into the widget one character at a time; characters QTest has no key for
// come as key events that carry only their text, as from an input method.
inline void type(QWidget* target, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QChar first = text.at(i);
        if (first.unicode() >= 0x20 && first.unicode() < 0x7F)
            QTest::keyClick(target, static_cast<char>(first.unicode()));
        else if (first == QLatin1Char('\t'))
            QTest::keyClick(target, Qt::Key_Tab);
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length - 1;
    }
}

namespace detail {

// A click where nothing may take it (a label, the window's canvas), without QTest's warning.
inline void clickUntaken(QWidget* target, QPoint position)
{
    const QPointF local(position), global(target->mapToGlobal(position));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

}  // namespace detail

// A click at a random point of the window's visible part: a control, a label or the canvas.
inline void clickSomewhere(const TForm& form, RandomInput& random)
{
    const shell::qt::FormWindow& window = shell::qt::window(form);
    QWidget* canvas = window.canvas();
    const QPoint point = canvas->mapFrom(
        window.viewport(), QPoint(random.below(window.viewport()->width()), random.below(window.viewport()->height())));
    QWidget* target = canvas->childAt(point);
    if (target == nullptr)
        detail::clickUntaken(canvas, point);
    else if (qobject_cast<QLabel*>(target) != nullptr)
        detail::clickUntaken(target, target->mapFrom(canvas, point));
    else
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(canvas, point));
}

// Closes the window by its close button or by its frame, as the user may; then shows it
// again so that the run goes on. False when it did not close.
inline bool closeAndShowAgain(const TForm& form, const TButton& closeButton, RandomInput& random)
{
    shell::qt::FormWindow& window = shell::qt::window(form);
    if (random.chance(50))
        QTest::mouseClick(&window.widgetOf(closeButton.peer()), Qt::LeftButton);
    else
        window.close();
    const bool closed = !window.isVisible();
    window.show();
    return closed;
}

// Answers every modal window as soon as it shows: an error box is closed by its OK button,
// Enter, Space, Esc or its frame; any other dialog goes to `otherDialog`. Whatever did not
// close it is answered again, maybe in another way, next time.
class ModalCloser {
public:
    explicit ModalCloser(RandomInput& random, std::function<void(QDialog&)> otherDialog = {})
        : answerer_({[&random](QMessageBox& box) { closeBox(box, random); }, std::move(otherDialog)},
                    shell::qt::testing::ModalAnswerer::LeftOpen::AnswerAgain)
    {
    }

    int errorBoxes() const { return answerer_.errorBoxes(); }

private:
    static void closeBox(QMessageBox& box, RandomInput& random)
    {
        QAbstractButton* ok = box.button(QMessageBox::Ok);
        switch (random.below(5)) {
        case 0:
            QTest::mouseClick(ok, Qt::LeftButton);
            break;
        case 1:
            QTest::keyClick(ok, Qt::Key_Return);
            break;
        case 2:
            QTest::keyClick(ok, Qt::Key_Space);
            break;
        case 3:
            QTest::keyClick(&box, Qt::Key_Escape);
            break;
        default:
            box.close();
            break;
        }
    }

    shell::qt::testing::ModalAnswerer answerer_;
};

}  // namespace randomuse
