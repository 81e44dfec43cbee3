// The two converter windows on the offscreen platform: their tables, calculations by mouse
// and keyboard, rejected entries, scrolling and closing.
#include <QAccessible>
#include <QMessageBox>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <shell/application.hpp>
#include <shell/qt/form_window.hpp>
#include <shell/qt/testing/main.hpp>
#include <shell/qt/testing/modal.hpp>
#include <shell/qt/widgets.hpp>

#include "converter_form.hpp"
#include "sentence_separator.hpp"

namespace {

// Any name other than "speed" gives the mass window, so the data rows must spell the name exactly.
// The result refers to a global table, which outlives the forms built from it.
const ConverterWindow& windowNamed(const QString& name)
{
    return name == QLatin1String("speed") ? speedWindow : massWindow;
}

// The separator the test's locale gives; results below are written with ".".
QString withSeparator(const QString& sentence)
{
    // Without the variable the tests expect a full stop, whatever the application read from the
    // locale; a run under a locale with another separator has to set it.
    const QString separator = qEnvironmentVariable("KAZCALC_EXPECTED_SEPARATOR", QStringLiteral("."));
    // The leading :: is needed: an unqualified call would find only this function, which hides the
    // global one of the same name. The text passes through UTF-8 because the global function works
    // on std::string.
    return QString::fromStdString(::withSeparator(sentence.toStdString(), separator.toStdString()));
}

// The window, shown, with its widgets.
struct ShownForm {
    // Members are initialised in the order of their declaration, so form has to stay first: the
    // window and the widgets are looked up in it.
    explicit ShownForm(const QString& name)
        : form(windowNamed(name)),
          window(shell::qt::window(form)),
          Edit1(&shell::qt::edit(form, "Edit1")),
          Button1(&shell::qt::button(form, "Button1")),
          Button2(&shell::qt::button(form, "Button2")),
          Label2(&shell::qt::label(form, "Label2")),
          Label3(&shell::qt::label(form, "Label3"))
    {
        // show() does not wait for the window system. A test that needs the window painted or
        // focused waits for exposure or activation itself.
        window.show();
    }
    // The widgets below are borrowed from this form. As the first member it is destroyed last,
    // after the pointers are gone.
    TForm1 form;
    shell::qt::FormWindow& window;
    // The Qt widget behind the control; form.Edit1 inside TForm1 is the neutral control of the
    // same name.
    QLineEdit* const Edit1;
    QPushButton* const Button1;
    QPushButton* const Button2;
    QLabel* const Label2;
    QLabel* const Label3;
};

}  // namespace

// QtTest runs each private slot as a test. A slot ending in _data is not a test: it fills the
// table for the slot without that ending, which then runs once for each row.
class ConvertersTest : public QObject {
    Q_OBJECT

private slots:
    void windowFromTable_data();
    void windowFromTable();
    void startState_data();
    void startState();
    void calculation_data();
    void calculation();
    void rejectedEntry_data();
    void rejectedEntry();
    void enterInEntryFieldDoesNotCalculate();
    void longResultScrolls();
    void closesOnZhabu();
};

// clang-format off
void ConvertersTest::windowFromTable_data()
{
    // QFETCH finds a column by its name and type, so both must match the variables in
    // windowFromTable. The rows stream their values in the order of these calls.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("background");  // invalid: the window's green shows through
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<QColor>("fontColour");  // invalid: the system's window text colour
    // A default-constructed QColor is invalid, which the test reads as "no colour of its own".
    const QColor none;
    const QColor red(255, 0, 0), aqua(0, 255, 255), olive(128, 128, 0), skyBlue(166, 202, 240);
    // The rows repeat the numbers and texts of the window tables by hand, so a change in a table
    // needs the same change here.
    QTest::newRow("speed Label1") << "speed" << "Label1" << QRect(16, 40, 447, 27)
                                  << "Км/саг-ты м/с-ка айналдыратын программа" << red << 24 << none;
    QTest::newRow("speed Label2") << "speed" << "Label2" << QRect(0, 104, 265, 21)
                                  << "Жылдамдыкты енгизиниз км/саг" << none << 19 << aqua;
    // An empty label still has a width of 5 in the table. The tolerance is then the minimum of 5
    // pixels, so anything from 0 to 10 passes.
    QTest::newRow("speed Label3") << "speed" << "Label3" << QRect(59, 176, 5, 21) << "" << olive << 19 << none;
    QTest::newRow("speed Edit1") << "speed" << "Edit1" << QRect(288, 104, 121, 21) << "" << none << 11 << none;
    // The table gives buttons and entry fields no font of their own; 11 pixels is the window font.
    QTest::newRow("speed Button1") << "speed" << "Button1" << QRect(56, 240, 75, 25) << "есептеу" << none << 11 << none;
    QTest::newRow("speed Button2") << "speed" << "Button2" << QRect(312, 240, 75, 25) << "жабу" << none << 11 << none;
    QTest::newRow("mass Label1") << "mass" << "Label1" << QRect(48, 16, 505, 23)
                                 << "Тоннамен берілген салмакты кг-га аударатын программа " << aqua << 21 << none;
    QTest::newRow("mass Label2") << "mass" << "Label2" << QRect(32, 88, 198, 19)
                                 << "Салмакты тоннамен бериниз" << none << 16 << none;
    QTest::newRow("mass Label3") << "mass" << "Label3" << QRect(96, 144, 5, 23) << "" << skyBlue << 21 << none;
    QTest::newRow("mass Edit1") << "mass" << "Edit1" << QRect(256, 88, 121, 21) << "" << none << 11 << none;
    QTest::newRow("mass Button1") << "mass" << "Button1" << QRect(80, 200, 75, 25) << "есептеу" << none << 11 << none;
    QTest::newRow("mass Button2") << "mass" << "Button2" << QRect(304, 200, 75, 25) << "жабу" << none << 11 << none;
}
// clang-format on

void ConvertersTest::windowFromTable()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QColor, background);
    QFETCH(int, fontPixels);
    QFETCH(QColor, fontColour);
    ShownForm form(window);
    // The position, size and picture are read only after the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&form.window));
    QCOMPARE(form.window.windowTitle(), QStringLiteral("Form1"));

    auto* widget = &shell::qt::widget(form.form, control.toStdString());
    // The position is relative to the parent widget, as the table gives it, so the window's place
    // on the screen does not matter.
    QCOMPARE(widget->pos(), geometry.topLeft());
    // Labels size themselves; the faces are metric-compatible, so within a few pixels
    // (2 % of a long text, for the hinting of each glyph).
    QVERIFY2(qAbs(widget->width() - geometry.width()) <= qMax(5, geometry.width() / 50),
             qPrintable(QString::number(widget->width())));
    // Height gets a fixed tolerance, since it does not grow with the length of the text.
    QVERIFY2(qAbs(widget->height() - geometry.height()) <= 2, qPrintable(QString::number(widget->height())));
    // QFontInfo describes the font that was really matched, not the one requested, so a missing
    // font shows up here and in the family below.
    QCOMPARE(QFontInfo(widget->font()).pixelSize(), fontPixels);
    // The size is enough to tell the faces apart: in these rows only the window font has 11
    // pixels, and all the labels have a larger Times face.
    QCOMPARE(QFontInfo(widget->font()).family(),
             fontPixels == 11 ? QStringLiteral("Liberation Sans") : QStringLiteral("Liberation Serif"));

    const QImage picture = widget->grab().toImage();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        QCOMPARE(label->text(), text);
        // The corner pixel shows the background. A label without a colour must let the window's
        // green, (0, 128, 0), through.
        QCOMPARE(picture.pixelColor(0, 0), background.isValid() ? background : QColor(0, 128, 0));
        QCOMPARE(label->palette().color(QPalette::WindowText),
                 fontColour.isValid() ? fontColour : QApplication::palette().color(QPalette::WindowText));
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        QCOMPARE(edit->text(), text);
    } else {
        // The tables hold labels, entry fields and buttons, so what is left must be a button.
        // Another kind of control would need its own branch, as the cast would give null.
        QCOMPARE(qobject_cast<QPushButton*>(widget)->text(), text);
    }
}

// clang-format off
void ConvertersTest::startState_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("outerSize");
    // The sizes are those of the window with its frame, the width and height in the form's table.
    QTest::newRow("speed") << "speed" << QSize(518, 399);
    QTest::newRow("mass") << "mass" << QSize(622, 480);
}
// clang-format on

void ConvertersTest::startState()
{
    QFETCH(QString, window);
    QFETCH(QSize, outerSize);
    ShownForm form(window);
    // Activation, not just exposure: without an active window there is no focus widget to compare.
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    // Retried, because the window system may settle the frame after the window is active.
    QTRY_COMPARE(form.window.frameGeometry(), QRect(QPoint(192, 109), outerSize));
    QCOMPARE(QApplication::focusWidget(), form.Edit1);
    // Ten pixels in from the bottom right corner lies clear of the controls in both tables, so the
    // window's own background is seen.
    QCOMPARE(form.window.grab().toImage().pixelColor(form.window.width() - 10, form.window.height() - 10),
             QColor(0, 128, 0));
    // The entry field has tab order 0 and starts with the focus, so three Tabs visit 1 and 2 and
    // wrap round to it.
    const char* order[] = {"Button1", "Button2", "Edit1"};
    for (const char* next : order) {
        // The key goes to whichever widget has the focus at that moment, which changes with each
        // pass.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &shell::qt::widget(form.form, next));
    }
    // The entry field is announced with its prompt.
    QCOMPARE(QAccessible::queryAccessibleInterface(form.Edit1)->text(QAccessible::Name), form.Label2->text());
}

// clang-format off
void ConvertersTest::calculation_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("entry");
    // "mouse" and "space" are named in the test; any other word means the Return key.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("result");
    QTest::newRow("speed 100 mouse") << "speed" << "100" << "mouse" << "100 км/ч – это 27.7777777777778 м/с";
    QTest::newRow("speed 36 Space") << "speed" << "36" << "space" << "36 км/ч – это 10 м/с";
    QTest::newRow("speed 1 Enter") << "speed" << "1" << "enter" << "1 км/ч – это 0.277777777777778 м/с";
    QTest::newRow("mass blank 5 mouse") << "mass" << " 5" << "mouse" << " 5 т – это 5000 кг";
    QTest::newRow("mass -2147483648 Space") << "mass" << "-2147483648" << "space" << "-2147483648 т – это -2147483648000 кг";
    // The entry reads as -1, since its 32 bits are all ones, and -1 tonne is -1000 kg. The
    // sentence still quotes the entry as typed.
    QTest::newRow("mass $FFFFFFFF Enter") << "mass" << "$FFFFFFFF" << "enter" << "$FFFFFFFF т – это -1000 кг";
}
// clang-format on

void ConvertersTest::calculation()
{
    QFETCH(QString, window);
    QFETCH(QString, entry);
    QFETCH(QString, how);
    QFETCH(QString, result);
    ShownForm form(window);
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    QTest::keyClicks(form.Edit1, entry);
    if (how == QLatin1String("mouse")) {
        // The click also has to move the focus to the button, which is checked below for the mouse
        // and the keys alike.
        QTest::mouseClick(form.Button1, Qt::LeftButton);
    } else {
        // Tab leaves the entry field first, because Return pressed inside it must not calculate.
        QTest::keyClick(form.Edit1, Qt::Key_Tab);
        QTest::keyClick(form.Button1, how == QLatin1String("space") ? Qt::Key_Space : Qt::Key_Return);
    }
    const QString sentence = withSeparator(result);
    QCOMPARE(form.Label3->text(), sentence);
    // The label fits its text exactly: its width is the advance of the whole sentence, with no
    // margin added.
    QCOMPARE(form.Label3->width(), QFontMetrics(form.Label3->font()).horizontalAdvance(sentence));
    QCOMPARE(form.Edit1->text(), entry);
    QCOMPARE(QApplication::focusWidget(), form.Button1);

    // A second result replaces the first; the label narrows to it.
    const int wide = form.Label3->width();
    // setText replaces the entry, while keyClicks would add to what is there. click() runs the
    // handler before it returns, so the label can be read at once.
    form.Edit1->setText(QStringLiteral("0"));
    form.Button1->click();
    QVERIFY(form.Label3->text().startsWith(QStringLiteral("0 ")));
    // "0" gives a shorter sentence than any row above, so a label that only ever grew would fail
    // here.
    QVERIFY(form.Label3->width() < wide);
}

// clang-format off
void ConvertersTest::rejectedEntry_data()
{
    // The window is not a column: all the rows run on the speed window.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << "" << "'' is not a valid integer value.";
    QTest::newRow("fraction") << "1.5" << "'1.5' is not a valid integer value.";
    QTest::newRow("trailing blank") << "5 " << "'5 ' is not a valid integer value.";
    QTest::newRow("out of range") << "2147483648" << "'2147483648' is not a valid integer value.";
    QTest::newRow("markup") << "<b>5</b>" << "'<b>5</b>' is not a valid integer value.";
    QTest::newRow("cyrillic") << "бес" << "'бес' is not a valid integer value.";
    // A pasted text may hold a NUL character; the message still quotes all of it.
    const QString withNul = QStringLiteral("5") + QChar(0) + QStringLiteral("5");
    QTest::newRow("NUL inside") << withNul << QStringLiteral("'") + withNul + QStringLiteral("' is not a valid integer value.");
}
// clang-format on

void ConvertersTest::rejectedEntry()
{
    QFETCH(QString, entry);
    QFETCH(QString, message);
    ShownForm form(QStringLiteral("speed"));
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    // An accepted entry comes first, so that Label3 holds a sentence that the rejected one could
    // spoil.
    form.Edit1->setText(QStringLiteral("36"));
    form.Button1->click();
    const QString earlier = form.Label3->text();
    const QSize earlierSize = form.Label3->size();
    QVERIFY(!earlier.isEmpty());

    form.Edit1->setText(entry);
    // click() does not move the focus as a mouse click would, so the entry field still has it when
    // the box opens and should get it back afterwards.
    form.Edit1->setFocus();
    // The answerer must exist before the click: the box is modal, so click() does not return until
    // something has closed it.
    const shell::qt::testing::ModalAnswerer answerer([&](QMessageBox& box) {
        // A failed QCOMPARE returns from the function it stands in, here the lambda, so the button
        // is pressed only after all four comparisons hold.
        QCOMPARE(box.text(), message);
        QCOMPARE(box.windowTitle(), QString::fromStdString(TApplication::instance()->Title()));
        QCOMPARE(box.icon(), QMessageBox::Critical);
        // Plain text keeps the markup row literal: the box has to show <b>5</b> as typed and not a
        // bold 5.
        QCOMPARE(box.textFormat(), Qt::PlainText);
        shell::qt::testing::pressOk(box);
    });
    form.Button1->click();
    // Exactly one box, so an error that is reported twice fails as well.
    QCOMPARE(answerer.errorBoxes(), 1);
    QVERIFY(!answerer.leftOpen());
    QCOMPARE(form.Label3->text(), earlier);
    QCOMPARE(form.Label3->size(), earlierSize);
    QCOMPARE(form.Edit1->text(), entry);
    // Retried, since the focus may return only after the box has closed and the window is active
    // again.
    QTRY_COMPARE(QApplication::focusWidget(), form.Edit1);
}

// No button acts as the default one: Return in the entry field does nothing, and Escape does not
// close the window.
void ConvertersTest::enterInEntryFieldDoesNotCalculate()
{
    ShownForm form(QStringLiteral("mass"));
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    QTest::keyClicks(form.Edit1, QStringLiteral("7"));
    QTest::keyClick(form.Edit1, Qt::Key_Return);
    QTest::keyClick(form.Edit1, Qt::Key_Escape);
    QCOMPARE(form.Label3->text(), QString());
    // The empty label keeps the size it asks for, which shows that no result was set and then
    // cleared at another size.
    QCOMPARE(form.Label3->size(), QSize(form.Label3->sizeHint()));
    QVERIFY(form.window.isVisible());
}

// A result wider than the window brings up a scroll bar; the window itself must not grow.
void ConvertersTest::longResultScrolls()
{
    ShownForm form(QStringLiteral("speed"));
    QVERIFY(QTest::qWaitForWindowExposed(&form.window));
    const QRect before = form.window.frameGeometry();
    QVERIFY(!form.window.horizontalScrollBar()->isVisible());
    // Leading zeros are accepted, so sixty of them and 36 read as 36, while the sentence quotes
    // all 62 characters and so becomes too long for the window.
    form.Edit1->setText(QString(60, QLatin1Char('0')) + QStringLiteral("36"));
    form.Button1->click();
    // The right edge of the label lies beyond the visible part, so there is something to scroll
    // to.
    QVERIFY(form.Label3->geometry().right() > form.window.viewport()->width());
    // Retried, because the scroll range may be updated only after control returns to the event
    // loop.
    QTRY_VERIFY(form.window.horizontalScrollBar()->isVisible());
    QCOMPARE(form.window.frameGeometry(), before);
    form.window.horizontalScrollBar()->setValue(form.window.horizontalScrollBar()->maximum());
    // At the far end of the scroll range the label's right edge, mapped to the window, must lie in
    // view; otherwise the end of the sentence could not be reached.
    QVERIFY(form.Label3->mapTo(&form.window, QPoint(form.Label3->width(), 0)).x() <= form.window.viewport()->width());
}

// A click on Button2 runs Button2Click, which calls Close().
void ConvertersTest::closesOnZhabu()
{
    ShownForm form(QStringLiteral("speed"));
    QVERIFY(QTest::qWaitForWindowExposed(&form.window));
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    // Checked without a retry: the window has to be hidden by the time the click returns.
    QVERIFY(!form.window.isVisible());
}

// The include after this line brings in moc's output for ConvertersTest, needed because a Q_OBJECT
// class is declared in a .cpp and not in a header.
KAZCALC_QTEST_MAIN(ConvertersTest)

#include "tst_converters.moc"
