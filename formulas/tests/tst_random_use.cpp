// The formula window driven by thousands of random keys, characters and mouse clicks; the
// input dialog gets random answers and is closed by OK, Enter, Cancel, Esc or its frame, and
// error boxes are closed in every way. After each step: the figure list is shown from the
// first "OK" on; Label4 is an empty maroon block until the first whole-number answer, then
// yellow, holding the formula of the last answer 1, 2 or 3 (or nothing before one).
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <optional>

#include <conversion/conversion.hpp>
#include <shell/application.hpp>
#include <shell/qt/form_window.hpp>
#include <shell/qt/testing/main.hpp>
#include <shell/qt/testing/random_input.hpp>
#include <shell/qt/text.hpp>
#include <shell/qt/widgets.hpp>

#include "formula_form.hpp"

namespace {

using shell::qt::toQString;

QPushButton* buttonNamed(QDialog& dialog, const QString& text)
{
    const auto buttons = dialog.findChildren<QPushButton*>();
    const auto found = std::find_if(buttons.begin(), buttons.end(), [&](QPushButton* b) { return b->text() == text; });
    return found != buttons.end() ? *found : nullptr;
}

}  // namespace

class RandomUseTest : public QObject {
    Q_OBJECT

private slots:
    void randomUse();
};

void RandomUseTest::randomUse()
{
    randomuse::RandomInput random(randomuse::seed());

    // The dialog's answer as InputBox returns it: the field's text when confirmed, else "".
    std::optional<QString> answer;
    randomuse::ModalCloser closer(random, [&](QDialog& dialog) {
        auto* field = dialog.findChild<QLineEdit*>();
        QPushButton* ok = buttonNamed(dialog, QStringLiteral("OK"));
        QPushButton* cancel = buttonNamed(dialog, QStringLiteral("Cancel"));
        QVERIFY(field != nullptr && ok != nullptr && cancel != nullptr);
        for (int keys = random.below(4); keys > 0; --keys) {
            if (random.chance(60))
                randomuse::type(field, random.chance(50) ? random.entry().left(8) : random.character());
            else
                QTest::keyClick(field, random.chance(50) ? Qt::Key_Backspace : Qt::Key_Home);
        }
        const QString typed = field->text();
        switch (random.below(5)) {
        case 0:
            QTest::mouseClick(ok, Qt::LeftButton);
            answer = typed;
            break;
        case 1:
            QTest::keyClick(field, Qt::Key_Return);
            answer = typed;
            break;
        case 2:
            QTest::mouseClick(cancel, Qt::LeftButton);
            answer = QString();
            break;
        case 3:
            QTest::keyClick(field, Qt::Key_Escape);
            answer = QString();
            break;
        default:
            dialog.close();
            answer = QString();
            break;
        }
    });

    TForm1 form;
    shell::qt::FormWindow& shown = shell::qt::window(form);
    auto* const ok = &shell::qt::button(form, "Button1");
    auto* const label4 = &shell::qt::label(form, "Label4");
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));

    // Every click of "OK", by mouse or key, as the whole-number reading judges the answer.
    bool listed = false, yellow = false;
    QString formula;
    int rejected = 0, answered = 0;
    QObject::connect(ok, &QAbstractButton::clicked, &shown, [&] {
        QVERIFY(answer.has_value());
        listed = true;
        const std::string bytes = shell::qt::toUtf8(*answer);
        answer.reset();
        const auto number = conversion::tryStrToInt(bytes);
        if (!number) {
            ++rejected;
            return;
        }
        ++answered;
        yellow = true;
        for (const FormulaRow& row : formulaTable)
            if (row.number == *number)
                formula = toQString(row.text);
    });

    const int steps = randomuse::steps(5000);
    for (int step = 0; step < steps; ++step) {
        QWidget* focused = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &shown;
        switch (random.below(8)) {
        case 0:
            randomuse::type(focused, random.character());
            break;
        case 1:
        case 2:
            random.key(focused);
            break;
        case 3:
        case 4:
            QTest::mouseClick(ok, Qt::LeftButton);
            break;
        case 5:
            randomuse::clickSomewhere(form, random);
            break;
        case 6:
            ok->setFocus(Qt::TabFocusReason);
            break;
        default:  // "Close" or the frame's close box; the window is shown again to go on
            QVERIFY2(randomuse::closeAndShowAgain(form, *form.Button2, random),
                     qPrintable(QStringLiteral("step %1").arg(step)));
            break;
        }
        if (QTest::currentTestFailed())
            return;
        const QString where = QStringLiteral("step %1").arg(step);
        QVERIFY2(QApplication::activeModalWidget() == nullptr, qPrintable(where));
        for (const FigureRow& figure : figureList)
            QVERIFY2(shell::qt::label(form, figure.label).text() == (listed ? toQString(figure.text) : QString()),
                     qPrintable(where));
        QVERIFY2(label4->text() == formula, qPrintable(where + QStringLiteral(", Label4 '%1'").arg(label4->text())));
        QVERIFY2(label4->palette().color(QPalette::Window) == (yellow ? QColor(255, 255, 0) : QColor(128, 0, 0)),
                 qPrintable(where));
        QVERIFY2(label4->size() == label4->sizeHint(), qPrintable(where));
        QVERIFY2(
            closer.errorBoxes() == rejected,
            qPrintable(where + QStringLiteral(", %1 boxes for %2 rejected").arg(closer.errorBoxes()).arg(rejected)));
    }
    std::printf("random use: %d steps, %d answers read, %d rejected, Label4 '%s'\n", steps, answered, rejected,
                qPrintable(formula));
    QVERIFY(rejected > 0);
    QVERIFY(answered > 0);
}

KAZCALC_QTEST_MAIN(RandomUseTest)

#include "tst_random_use.moc"
