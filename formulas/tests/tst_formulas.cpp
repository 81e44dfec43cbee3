// The formula window on the offscreen platform: its table, the answers typed into the real
// input dialog, the four labels after each, the error box, the keyboard and closing.
#include <QAccessible>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <shell/application.hpp>
#include <shell/qt/form_window.hpp>
#include <shell/qt/testing/main.hpp>
#include <shell/qt/testing/modal.hpp>
#include <shell/qt/widgets.hpp>

#include "formula_form.hpp"

namespace {

// Grabbed pixels are compared with these for equality, so even a slightly different shade fails.
const QColor maroon(128, 0, 0);
const QColor yellow(255, 255, 0);
const QString triangle = QStringLiteral("S=ah/2;   a-табаны;   h-биіктігі");
const QString trapezoid = QStringLiteral("S=(a+b)h/2;   a,b-табандары;   h-биіктігі");
const QString circle = QStringLiteral("S=Pi*r*r;   Pi=3.14;   r-радиус");

// How answerDialog ends the input dialog after typing. The last three ways discard the typed text,
// so the tests expect the same error as for an empty answer.
enum class Closing { Enter, OkButton, CancelButton, Escape, Frame };

// The window, shown, with its widgets.
struct ShownForm {
    ShownForm()
        : window(shell::qt::window(form)),
          Label1(&shell::qt::label(form, "Label1")),
          Label2(&shell::qt::label(form, "Label2")),
          Label3(&shell::qt::label(form, "Label3")),
          Label4(&shell::qt::label(form, "Label4")),
          Button1(&shell::qt::button(form, "Button1")),
          Button2(&shell::qt::button(form, "Button2"))
    {
        // Showing does not wait for the window system, so each test waits for exposure or
        // activation before it clicks or reads pixels.
        window.show();
    }
    // Declared first because members are built in declaration order and the window reference and
    // widget pointers below are looked up in it.
    TForm1 form;
    shell::qt::FormWindow& window;
    QLabel* const Label1;
    QLabel* const Label2;
    QLabel* const Label3;
    QLabel* const Label4;
    QPushButton* const Button1;
    QPushButton* const Button2;
};

// Answers the modal windows that one click opens, in turn: the input dialog by typing into
// its field and closing it, each error box with its OK button. Records what they showed.
class ModalAnswers {
public:
    // Create this before the click or key press: the modal windows open and close inside that
    // call, and the two callbacks have to be in place by then.
    ModalAnswers(const ShownForm& form, QString typed, Closing closing)
        : form_(form),
          typed_(std::move(typed)),
          closing_(closing),
          answerer_({[this](QMessageBox& box) { answerBox(box); }, [this](QDialog& dialog) { answerDialog(dialog); }})
    {
    }

    // Counts input dialogs apart from error boxes: a rejected answer still gives 1 here and adds
    // one entry to boxTexts.
    int dialogs() const { return answerer_.dialogs(); }
    bool leftOpen() const { return answerer_.leftOpen(); }
    // A further dialog would overwrite these, while the box lists below grow, so they describe a
    // single dialog and are read together with a check that dialogs() is 1.
    QString caption, prompt, startText;
    QStringList figuresAtDialog;  // Label1 to Label3 while the dialog is shown
    bool fieldFocused = false;
    QStringList boxTexts, boxCaptions;

private:
    void answerBox(QMessageBox& box)
    {
        boxTexts << box.text();
        boxCaptions << box.windowTitle();
        shell::qt::testing::pressOk(box);
    }

    void answerDialog(QDialog& dialog)
    {
        // The dialog must contain a line edit and a label, as both are used straight after the
        // lookup.
        auto* field = dialog.findChild<QLineEdit*>();
        // What the dialog shows is recorded before typing, because typing changes the field and
        // closing ends the dialog. Reading the figure labels at this point shows that Button1Click
        // fills them before it asks.
        caption = dialog.windowTitle();
        prompt = dialog.findChild<QLabel*>()->text();
        startText = field->text();
        fieldFocused = QApplication::focusWidget() == field;
        figuresAtDialog = QStringList{form_.Label1->text(), form_.Label2->text(), form_.Label3->text()};
        // Key events pass through the field's own input handling, including the length limit that
        // the 255-character row depends on.
        QTest::keyClicks(field, typed_);
        switch (closing_) {
        case Closing::Enter:
            QTest::keyClick(field, Qt::Key_Return);
            break;
        case Closing::Escape:
            QTest::keyClick(field, Qt::Key_Escape);
            break;
        case Closing::OkButton:
        case Closing::CancelButton:
            // Buttons are matched by their caption, so a changed or translated text would click
            // nothing.
            for (QPushButton* button : dialog.findChildren<QPushButton*>())
                if (button->text() == QLatin1String(closing_ == Closing::OkButton ? "OK" : "Cancel"))
                    QTest::mouseClick(button, Qt::LeftButton);
            break;
        case Closing::Frame:
            // QDialog treats a close event as a rejection, which is what the frame's close box
            // causes.
            dialog.close();
            break;
        }
    }

    // Held by reference, so the form has to outlive this object; the tests declare the form first.
    const ShownForm& form_;
    QString typed_;
    Closing closing_;
    // Declared last so that it is built after, and destroyed before, the members its callbacks
    // reach through this object.
    shell::qt::testing::ModalAnswerer answerer_;
};

// Renders the label and reads its top-left pixel, so the check covers what is painted and not just
// a palette setting. It relies on no glyph covering that corner.
QColor backgroundOf(QLabel* label)
{
    return label->grab().toImage().pixelColor(0, 0);
}

// The label shows `text` on `colour`, sized to the text (one blank when empty).
void checkLabel(QLabel* label, const QString& text, const QColor& colour)
{
    // A failing QCOMPARE returns from this helper only: the test is marked as failed, but the
    // calling slot carries on with its next statement.
    QCOMPARE(label->text(), text);
    QCOMPARE(backgroundOf(label), colour);
    const QFontMetrics metrics(label->font());
    // The expected size comes from the label's own font, so it follows the text: after a formula
    // replaces the empty caption, the label must have grown to that formula's width.
    QCOMPARE(label->size(),
             QSize(metrics.horizontalAdvance(text.isEmpty() ? QStringLiteral(" ") : text), metrics.height()));
}

// Holds after accepted and rejected answers alike, because Button1Click sets these captions before
// it asks and recolours Label4 alone.
void checkFigureList(const ShownForm& form)
{
    QCOMPARE(form.Label1->text(), QStringLiteral("1.Ушбурыш ауданы"));
    QCOMPARE(form.Label2->text(), QStringLiteral("2.Трапеция ауданы"));
    QCOMPARE(form.Label3->text(), QStringLiteral("3.Шенбер ауданы"));
    for (QLabel* label : {form.Label1, form.Label2, form.Label3})
        QCOMPARE(backgroundOf(label), maroon);
}

}  // namespace

// Each test slot run builds its own ShownForm, so no answer carries over between rows; a _data
// slot feeds the slot whose name it extends. Q_OBJECT in a .cpp file is why the .moc file is
// included at the end.
class FormulasTest : public QObject {
    Q_OBJECT

private slots:
    void windowFromTable_data();
    void windowFromTable();
    void startState();
    void answer_data();
    void answer();
    void laterAnswers();
    void keyboardOpensDialog_data();
    void keyboardOpensDialog();
    void closesOnClose();
};

// clang-format off
void FormulasTest::windowFromTable_data()
{
    // These rows repeat the positions, sizes, texts and font sizes of formulaControls by hand, so
    // a change to that table has to be made here too.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fontPixels");
    QTest::newRow("Label1") << "Label1" << QRect(123, 40, 7, 31) << "" << 27;
    QTest::newRow("Label2") << "Label2" << QRect(120, 80, 7, 31) << "" << 27;
    QTest::newRow("Label3") << "Label3" << QRect(120, 128, 7, 31) << "" << 27;
    QTest::newRow("Label4") << "Label4" << QRect(120, 176, 7, 31) << "" << 27;
    QTest::newRow("Button1") << "Button1" << QRect(120, 264, 75, 25) << "OK" << 11;
    QTest::newRow("Button2") << "Button2" << QRect(264, 264, 75, 25) << "Close" << 11;
}
// clang-format on

void FormulasTest::windowFromTable()
{
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, fontPixels);
    ShownForm form;
    QVERIFY(QTest::qWaitForWindowExposed(&form.window));
    QCOMPARE(form.window.windowTitle(), QStringLiteral("Form1"));

    auto* widget = &shell::qt::widget(form.form, control.toStdString());
    // The position must match exactly; only the size gets a tolerance, since it depends on the
    // font.
    QCOMPARE(widget->pos(), geometry.topLeft());
    // An empty label is one blank of the metric-compatible face: within a few pixels.
    QVERIFY2(qAbs(widget->width() - geometry.width()) <= 2, qPrintable(QString::number(widget->width())));
    // A 31-pixel label passes from 29 to 33, a 25-pixel button from 23 to 27.
    QVERIFY2(qAbs(widget->height() - geometry.height()) <= 2, qPrintable(QString::number(widget->height())));
    // QFontInfo reports the font actually used, not the one requested, so a missing face or a
    // substituted size shows up here.
    QCOMPARE(QFontInfo(widget->font()).pixelSize(), fontPixels);
    // The pixel size also selects the expected face: 11 stands for the buttons' sans serif, and a
    // row with another size is expected in the serif face.
    QCOMPARE(QFontInfo(widget->font()).family(),
             fontPixels == 11 ? QStringLiteral("Liberation Sans") : QStringLiteral("Liberation Serif"));
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        QCOMPARE(label->text(), text);
        QCOMPARE(backgroundOf(label), maroon);
    } else {
        QCOMPARE(qobject_cast<QPushButton*>(widget)->text(), text);
    }
}

void FormulasTest::startState()
{
    ShownForm form;
    // Focus is checked below, so the window has to be active; being exposed is not enough.
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    // The table's numbers describe the outer frame, not the client area. The comparison is retried
    // because the geometry may settle only after further events.
    QTRY_COMPARE(form.window.frameGeometry(), QRect(192, 109, 659, 480));
    // The sampled point lies ten pixels in from the bottom right corner, clear of the controls:
    // the rightmost and lowest edges belong to Button2, at 264+75=339 and 264+25=289.
    QCOMPARE(form.window.grab().toImage().pixelColor(form.window.width() - 10, form.window.height() - 10),
             QColor(0, 128, 0));
    QCOMPARE(QApplication::focusWidget(), form.Button1);
    // Tab goes to whichever widget has the focus at that moment, so the loop follows tabOrder from
    // 0 to 1 and then checks that it wraps round to Button1.
    for (const char* next : {"Button2", "Button1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &shell::qt::widget(form.form, next));
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(form.Button1)->text(QAccessible::Name), QStringLiteral("OK"));
}

// clang-format off
void FormulasTest::answer_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Closing>("closing");
    QTest::addColumn<QString>("formula");  // Label4's text afterwards
    QTest::addColumn<QColor>("colour");    // Label4's background afterwards
    QTest::addColumn<QString>("message");  // the error box's text; empty: no box

    QTest::newRow("1 triangle") << "1" << Closing::Enter << triangle << yellow << "";
    QTest::newRow("2 trapezoid") << "2" << Closing::Enter << trapezoid << yellow << "";
    QTest::newRow("3 circle") << "3" << Closing::Enter << circle << yellow << "";
    QTest::newRow("3 by OK button") << "3" << Closing::OkButton << circle << yellow << "";
    // Numbers without a formula still turn the label yellow, because Button1Click sets the colour
    // before it searches the table.
    QTest::newRow("4 no formula") << "4" << Closing::Enter << "" << yellow << "";
    QTest::newRow("0 no formula") << "0" << Closing::Enter << "" << yellow << "";
    QTest::newRow("-1 no formula") << "-1" << Closing::Enter << "" << yellow << "";
    QTest::newRow("$2 hexadecimal") << "$2" << Closing::Enter << trapezoid << yellow << "";
    QTest::newRow("x1 hexadecimal") << "x1" << Closing::Enter << triangle << yellow << "";
    QTest::newRow("blank 3") << " 3" << Closing::Enter << circle << yellow << "";
    QTest::newRow("01 leading zero") << "01" << Closing::Enter << triangle << yellow << "";
    // The field keeps 255 characters: the 2 typed after them is lost, 0...01 reads as 1.
    QTest::newRow("255-character limit") << QString(254, QLatin1Char('0')) + QStringLiteral("12") << Closing::Enter
                                         << triangle << yellow << "";

    // The cancelled rows type 2 and still expect empty quotes, which shows that the typed text is
    // dropped and the empty default is what gets converted.
    const QString rejectedEmpty = QStringLiteral("'' is not a valid integer value.");
    // A blank after the number is rejected although one before it is accepted, so the answer must
    // not be trimmed on its way to the conversion.
    QTest::newRow("3 trailing blank") << "3 " << Closing::Enter << "" << maroon << "'3 ' is not a valid integer value.";
    QTest::newRow("empty OK") << "" << Closing::Enter << "" << maroon << rejectedEmpty;
    QTest::newRow("fraction") << "1.5" << Closing::Enter << "" << maroon << "'1.5' is not a valid integer value.";
    // The tags must reach the box text exactly as typed, neither stripped nor escaped.
    QTest::newRow("markup") << "<b>2</b>" << Closing::Enter << "" << maroon << "'<b>2</b>' is not a valid integer value.";
    QTest::newRow("cancel button") << "2" << Closing::CancelButton << "" << maroon << rejectedEmpty;
    QTest::newRow("Esc") << "2" << Closing::Escape << "" << maroon << rejectedEmpty;
    QTest::newRow("closed by frame") << "2" << Closing::Frame << "" << maroon << rejectedEmpty;
}
// clang-format on

void FormulasTest::answer()
{
    QFETCH(QString, typed);
    QFETCH(Closing, closing);
    QFETCH(QString, formula);
    QFETCH(QColor, colour);
    QFETCH(QString, message);
    ShownForm form;
    QVERIFY(QTest::qWaitForWindowActive(&form.window));

    ModalAnswers answers(form, typed, closing);
    QTest::mouseClick(form.Button1, Qt::LeftButton);

    // The mouse click has returned by now, so the whole exchange is over and the recorded values
    // are final.
    QCOMPARE(answers.dialogs(), 1);
    QVERIFY(!answers.leftOpen());
    QCOMPARE(answers.caption, QStringLiteral("Формула"));
    QCOMPARE(answers.prompt, QStringLiteral("Номери-?"));
    QCOMPARE(answers.startText, QString());
    QVERIFY(answers.fieldFocused);
    QCOMPARE(answers.figuresAtDialog,
             (QStringList{QStringLiteral("1.Ушбурыш ауданы"), QStringLiteral("2.Трапеция ауданы"),
                          QStringLiteral("3.Шенбер ауданы")}));
    if (message.isEmpty()) {
        QCOMPARE(answers.boxTexts, QStringList());
    } else {
        QCOMPARE(answers.boxTexts, QStringList{message});
        // The box is titled with the application's title, not with the form's caption "Form1".
        QCOMPARE(answers.boxCaptions, QStringList{QString::fromStdString(TApplication::instance()->Title())});
    }
    checkFigureList(form);
    checkLabel(form.Label4, formula, colour);
    // Focus may come back to the button only after pending events are processed, hence the retry.
    QTRY_COMPARE(QApplication::focusWidget(), form.Button1);
}

// Label4 turns yellow at the first whole number, never back, and keeps the last formula.
void FormulasTest::laterAnswers()
{
    struct Step {
        const char* typed;
        Closing closing;
        QString formula;
        QColor colour;
        bool rejected;
    };
    // One form takes all the answers in order. "3 " leaves it maroon, 4 turns it yellow without
    // text, and 2 sets the trapezoid formula, which survives 4, "3 ", the escaped 1 and -1 until
    // x3 replaces it with the circle.
    const Step steps[] = {
        {"3 ", Closing::Enter, QString(), maroon, true},  {"4", Closing::Enter, QString(), yellow, false},
        {"2", Closing::Enter, trapezoid, yellow, false},  {"4", Closing::Enter, trapezoid, yellow, false},
        {"3 ", Closing::Enter, trapezoid, yellow, true},  {"1", Closing::Escape, trapezoid, yellow, true},
        {"-1", Closing::Enter, trapezoid, yellow, false}, {"x3", Closing::Enter, circle, yellow, false},
        {"$1", Closing::Enter, triangle, yellow, false},
    };
    ShownForm form;
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    int step = 0;
    for (const Step& s : steps) {
        ++step;
        // A fresh recorder for each step restarts the counts, so one dialog and at most one box
        // are expected every time.
        ModalAnswers answers(form, QString::fromUtf8(s.typed), s.closing);
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QVERIFY2(answers.dialogs() == 1 && !answers.leftOpen() && answers.boxTexts.size() == (s.rejected ? 1 : 0),
                 qPrintable(QStringLiteral("step %1").arg(step)));
        checkFigureList(form);
        checkLabel(form.Label4, s.formula, s.colour);
    }
}

// At start "OK" has the focus: Enter or Space there starts the same steps as a click.
// clang-format off
void FormulasTest::keyboardOpensDialog_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Enter") << Qt::Key_Return;
    QTest::newRow("Space") << Qt::Key_Space;
}
// clang-format on

void FormulasTest::keyboardOpensDialog()
{
    QFETCH(Qt::Key, key);
    ShownForm form;
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    QCOMPARE(QApplication::focusWidget(), form.Button1);
    ModalAnswers answers(form, QStringLiteral("2"), Closing::Enter);
    // The key goes to the button itself; the recorder then types 2 and presses Enter in the
    // dialog's field.
    QTest::keyClick(form.Button1, key);
    QCOMPARE(answers.dialogs(), 1);
    checkFigureList(form);
    checkLabel(form.Label4, trapezoid, yellow);
    // With Shift held, Enter does not click.
    QTest::keyClick(form.Button1, Qt::Key_Return, Qt::ShiftModifier);
    // The same recorder is still active, so a second dialog would have raised the count to 2.
    QCOMPARE(answers.dialogs(), 1);
}

void FormulasTest::closesOnClose()
{
    ShownForm form;
    QVERIFY(QTest::qWaitForWindowExposed(&form.window));
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    // ShownForm owns the form, so the window object still exists after Close() and its visibility
    // can be read.
    QVERIFY(!form.window.isVisible());
}

KAZCALC_QTEST_MAIN(FormulasTest)

#include "tst_formulas.moc"
