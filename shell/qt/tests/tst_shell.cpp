// The Qt backend on the offscreen platform: controls, window building, error box, keyboard,
// scrolling, accessibility, and what the application object reads from the platform (program
// title, decimal separator).
#include <QAccessible>
#include <QMessageBox>
#include <QProcess>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <cstring>
#include <functional>
#include <stdexcept>

#include <shell/application.hpp>
#include <shell/form.hpp>
#include <shell/qt/form_window.hpp>
#include <shell/qt/testing/modal.hpp>
#include <shell/qt/text.hpp>
#include <shell/qt/widgets.hpp>
#include <shell/rules.hpp>

using enum shell::ControlKind;
using shell::qt::LabelWidget;
using shell::qt::testing::ModalAnswerer;

namespace {

// clang-format off
const shell::ControlDescription testControls[] = {
    {.kind = Label, .name = "Label1", .left = 10, .top = 10, .width = 60, .height = 21, .text = "Тақырып", .background = clYellow, .font = timesNewRoman(19)},
    {.kind = Label, .name = "Label2", .left = 10, .top = 50, .width = 7, .height = 31, .text = "", .background = clMaroon, .font = timesNewRoman(27), .promptFor = "Edit1"},
    {.kind = Edit, .name = "Edit1", .left = 100, .top = 50, .width = 121, .height = 21, .text = "", .tabOrder = 0},
    {.kind = Button, .name = "Button2", .left = 220, .top = 120, .width = 75, .height = 25, .text = "жабу", .tabOrder = 2, .onClick = "Button2Click"},
    {.kind = Button, .name = "Button1", .left = 100, .top = 120, .width = 75, .height = 25, .text = "есептеу", .tabOrder = 1, .onClick = "Button1Click"},
};
// Button2's row stands before Button1's although its tab order is higher. A window that took its
// Tab chain from the rows would go Edit1, Button2, Button1, and windowFromDescription would
// notice.
const shell::FormDescription testForm{.caption = "Form1", .left = 192, .top = 109, .width = 400, .height = 300, .background = clGreen, .windowFont = msSansSerif(11), .controls = testControls};
// clang-format on

// Button1 counts its clicks, or throws what the test asks for; Button2 closes the window.
class TestForm : public TForm {
public:
    // The handlers are found by the names in the onClick fields. The base is built before the
    // members below, so the lambdas may only keep `this` at that point; calling one during
    // construction would use `failure` and `clicks` before they exist.
    TestForm() : TForm(testForm, {{"Button1Click", [this] { Button1Click(); }}, {"Button2Click", [this] { Close(); }}})
    {
    }
    // An exception from `failure` leaves before the count goes up, so `clicks` counts only the
    // handlers that ran to their end.
    void Button1Click()
    {
        if (failure)
            failure();
        ++clicks;
    }
    // Empty by default, which means a plain counted click. What it throws passes through
    // Button1Click to whoever called the handler.
    std::function<void()> failure;
    int clicks = 0;

    // These accessors lead from the neutral form to the Qt objects behind it, so a test can act
    // through one side and check the result on the other.
    shell::qt::FormWindow& window() const { return shell::qt::window(*this); }
    QWidget* widget(std::string_view name) const { return &shell::qt::widget(*this, name); }
    LabelWidget* label(std::string_view name) const { return &shell::qt::label(*this, name); }
    QLineEdit* edit() const { return &shell::qt::edit(*this, "Edit1"); }
    QPushButton* button(std::string_view name) const { return &shell::qt::button(*this, name); }
};

// The exact advance of one character, as it adds up in a long run of it.
double advance(const QFont& font, QChar character)
{
    // Measuring a run of 1000 and dividing spreads any rounding of the total: half a pixel in the
    // run is only 0.0005 a character. The callers multiply the result by up to a million, so an
    // error in a single measured character would grow with it.
    return QFontMetricsF(font).horizontalAdvance(QString(1000, character)) / 1000;
}

}  // namespace

// QTest runs the private slots in the order declared here, and a slot ending in _data only fills
// the rows for the test of the same name. A new test has to be declared here to run at all. Each
// window test builds its own TestForm, so clicks, captions and focus don't carry over; the
// application object from main() is shared by all of them.
class ShellTest : public QObject {
    Q_OBJECT

private slots:
    void titleFromProgramFile_data();
    void titleFromProgramFile();
    void separatorFromEnvironment_data();
    void separatorFromEnvironment();
    void argumentsChangeNothing();
    void applicationNamesTheProgram();

    void windowFromDescription();
    void windowPlacedWithOuterSize();
    void labelSizesItselfToText_data();
    void labelSizesItselfToText();
    void labelShowsPlainTextOnItsBackground();
    void longLabelDrawsLikeShortOne();
    void longLabelReachesItsEnd();
    void longLabelFollowsTextAndFont();
    void editHasNoLengthLimit();
    void editSelectsAllOnKeyboardFocusOnly_data();
    void editSelectsAllOnKeyboardFocusOnly();
    void buttonKeys_data();
    void buttonKeys();
    void enterAndEscapeInEditDoNothing();
    void errorBox_data();
    void errorBox();
    void errorBoxRestoresFocus();
    void longErrorBoxKeepsWholeMessage_data();
    void longErrorBoxKeepsWholeMessage();
    void scrollBarsReachControls();
    void accessibleNames();
    void unknownHandlerIsRejected();
    void runEndsWhenMainWindowCloses();
};

namespace {

// Runs this test program again with `environment` (or the current one) under `program` and
// `argument`, and returns what it printed; empty when it failed.
QString runAgain(const QString& program, const QString& argument, const QProcessEnvironment& environment)
{
    // The child is this same executable, and the argument makes main() print one value and return
    // before any test starts, so the tests don't run recursively.
    QProcess child;
    child.setProcessEnvironment(environment);
    // Program and argument are handed over separately with no shell between them, so a link name
    // with a backslash or letters outside ASCII arrives unchanged.
    child.start(program, {argument});
    // A child that doesn't start, takes over ten seconds, crashes or returns non-zero gives a text
    // in parentheses with its error output. No row expects such a text, so the caller's comparison
    // fails and shows the reason.
    if (!child.waitForFinished(10000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return QStringLiteral("(failed: %1)").arg(QString::fromUtf8(child.readAllStandardError()));
    return QString::fromUtf8(child.readAllStandardOutput());
}

}  // namespace

// clang-format off
void ShellTest::titleFromProgramFile_data()
{
    // The rows expect the .exe ending gone and everything after the first character in lower case.
    // The first character keeps its case: applicationNamesTheProgram expects "tst_shell", not
    // "Tst_shell". In the last row the S after the backslash is lowered too, because the backslash
    // doesn't start a new file name.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::newRow("exe") << "SpeedCalc.exe" << "Speedcalc";
    QTest::newRow("cyrillic") << "ЕСЕП.exe" << "Есеп";
    QTest::newRow("latin accents") << "ÅNGSTRÖM" << "Ångström";
    QTest::newRow("backslash is a name character") << "Old\\SpeedCalc" << "Old\\speedcalc";
}
// clang-format on

// The title comes from the program's file name as the platform names it, lower-cased by Qt:
// this test program is run again under each name, through a link.
void ShellTest::titleFromProgramFile()
{
    QFETCH(QString, file);
    // The folder and the link in it are removed when this goes out of scope, so it has to outlive
    // the child; runAgain waits for the child before it returns.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString link = folder.filePath(file);
    QVERIFY(QFile::link(QCoreApplication::applicationFilePath(), link));
    // QTEST compares with the row's "title" column itself, so that column needs no QFETCH.
    QTEST(runAgain(link, QStringLiteral("--print-title"), QProcessEnvironment::systemEnvironment()), "title");
}

// clang-format off
void ShellTest::separatorFromEnvironment_data()
{
    // An empty cell means the variable is not set at all. Where several are set, the winning one
    // gives a different separator from the one it beats: with LC_NUMERIC ru_RU over LANG en_US the
    // comma is expected, and reading LANG first would give a point.
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcNumeric");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("separator");
    QTest::newRow("C") << "C.UTF-8" << "" << "" << ".";
    QTest::newRow("LANG kk") << "" << "" << "kk_KZ.UTF-8" << ",";
    QTest::newRow("LC_NUMERIC beats LANG") << "" << "ru_RU.UTF-8" << "en_US.UTF-8" << ",";
    QTest::newRow("LC_ALL beats LC_NUMERIC") << "en_US.UTF-8" << "de_DE.UTF-8" << "" << ".";
    QTest::newRow("LC_ALL comma") << "de_DE.UTF-8" << "en_US.UTF-8" << "en_US.UTF-8" << ",";
}
// clang-format on

// The locale is read once per process, so each row runs this test program again with the
// row's environment and asks it only for the separator.
void ShellTest::separatorFromEnvironment()
{
    QFETCH(QString, lcAll);
    QFETCH(QString, lcNumeric);
    QFETCH(QString, lang);
    // The child gets the whole current environment, so settings it needs to start, such as the Qt
    // platform or library paths, stay in place. Only the three locale variables are replaced.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const std::pair<const char*, QString> settings[] = {{"LC_ALL", lcAll}, {"LC_NUMERIC", lcNumeric}, {"LANG", lang}};
    for (const auto& [name, value] : settings) {
        // Removed even when the row leaves it empty. Otherwise an LC_ALL from the shell that
        // started the tests would win over the LANG of the "LANG kk" row.
        environment.remove(QString::fromLatin1(name));
        if (!value.isEmpty())
            environment.insert(QString::fromLatin1(name), value);
    }
    QTEST(runAgain(QCoreApplication::applicationFilePath(), QStringLiteral("--print-decimal-separator"), environment),
          "separator");
}

// main() started the application with -reverse, -style windows and -platform xcb.
void ShellTest::argumentsChangeNothing()
{
    // Six arguments went to TApplication, and only the program name may be left for Qt. With
    // -reverse let through, the direction below would be right to left.
    QCOMPARE(QCoreApplication::arguments().size(), 1);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    // A -platform option that reached Qt would take precedence over QT_QPA_PLATFORM and ask for
    // xcb.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    QVERIFY(QApplication::style()->name().compare(QStringLiteral("windows"), Qt::CaseInsensitive) != 0);
}

void ShellTest::applicationNamesTheProgram()
{
    const QString title = QString::fromStdString(TApplication::instance()->Title());
    QCOMPARE(title, QStringLiteral("tst_shell"));
    QCOMPARE(QCoreApplication::applicationName(), title);
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("kz.kazcalc.") + title.toLower());

    // Qt falls back to the application name when no display name is set, hence the two accepted
    // values. A different display name could be appended to window titles, and the caption must
    // stay exactly "Form1", as checked below.
    QVERIFY(QGuiApplication::applicationDisplayName() == title || QGuiApplication::applicationDisplayName().isEmpty());
    TestForm form;
    form.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&form.window()));
    // Read from the native window rather than the widget, since this is the title the platform
    // receives. The handle exists only once the window has been created, so show() has to come
    // first.
    QCOMPARE(form.window().windowHandle()->title(), QStringLiteral("Form1"));
    // Once painted, the window shows the programs' shared icon in the theme's sizes.
    QTRY_VERIFY(form.window().windowIcon().availableSizes().contains(QSize(16, 16)));
    // No second wait is needed here: the check above has already waited until the icon was in
    // place.
    QVERIFY(form.window().windowIcon().availableSizes().contains(QSize(48, 48)));
}

void ShellTest::windowFromDescription()
{
    TestForm form;
    form.window().show();
    // Exposed would not be enough: QApplication::focusWidget() is null until one of the
    // application's windows is active, and the focus checks at the end rely on it.
    QVERIFY(QTest::qWaitForWindowActive(&form.window()));

    for (const shell::ControlDescription& row : testControls) {
        QWidget* widget = form.widget(row.name);
        QCOMPARE(widget->pos(), QPoint(row.left, row.top));
        // Labels take their size from text and font, so the width and height in their rows are not
        // compared here; labelSizesItselfToText covers them.
        if (row.kind != Label)
            QCOMPARE(widget->size(), QSize(row.width, row.height));
        // Compares two conditions: a control without a tab order must refuse the focus, and one
        // with a tab order must accept it.
        QCOMPARE(widget->focusPolicy() == Qt::NoFocus, !row.tabOrder.has_value());
        // The neutral control reports the widget's place.
        const shell::Bounds bounds = form.control<TControl>(row.name).BoundsRect();
        QCOMPARE(QRect(bounds.left, bounds.top, bounds.width, bounds.height), widget->geometry());
    }
    // Fonts resolve to the metric-compatible faces.
    LabelWidget* label = form.label("Label1");
    // QFontInfo tells which font was really found, while QFont would only repeat the requested
    // name. The test therefore needs the Liberation fonts installed.
    QCOMPARE(QFontInfo(label->font()).family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(QFontInfo(label->font()).pixelSize(), 19);
    QPushButton* button = form.button("Button1");
    QCOMPARE(QFontInfo(button->font()).family(), QStringLiteral("Liberation Sans"));
    // The button rows name no font, so the 11 pixels come from the form's windowFont.
    QCOMPARE(QFontInfo(button->font()).pixelSize(), 11);
    QCOMPARE(button->text(), QStringLiteral("есептеу"));
    QCOMPARE(form.control<TButton>("Button1").Caption(), "есептеу");

    // The window's colour, the entry field in the system's base colour.
    const QImage picture = form.window().grab().toImage();
    // This point is bare window: the leftmost control starts at x 10 and the lowest ends at y 145.
    QCOMPARE(picture.pixelColor(5, 290), QColor(0, 128, 0));
    QCOMPARE(form.edit()->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));

    // Focus starts on the lowest tab order and Tab follows the tab order, not the rows.
    QCOMPARE(QApplication::focusWidget(), form.widget("Edit1"));
    // Edit1 has the focus first, so three Tabs visit both buttons and wrap round to the start.
    // Each key goes to whatever has the focus at that moment, so one wrong step also shows in the
    // steps after it.
    const char* chain[] = {"Button1", "Button2", "Edit1"};
    for (const char* next : chain) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.widget(next));
    }
}

void ShellTest::windowPlacedWithOuterSize()
{
    TestForm form;
    form.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&form.window()));
    // The description's 400 by 300 includes the window frame, so frameGeometry() is compared and
    // not geometry(), which leaves the frame out. The comparison is retried because the frame may
    // be known only some time after the window is shown.
    QTRY_COMPARE(form.window().frameGeometry(), QRect(192, 109, 400, 300));
}

// clang-format off
void ShellTest::labelSizesItselfToText_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("expected");  // within a few pixels: Liberation Serif is metric-compatible
    // An empty label still has a size: one line high and a few pixels wide. The 27 pixel row
    // expects the same 7 by 31 that Label2's description gives.
    QTest::newRow("empty 19") << 19 << "" << QSize(5, 21);
    QTest::newRow("empty 27") << 27 << "" << QSize(7, 31);
    QTest::newRow("text 19") << 19 << "Жылдамдыкты енгизиниз км/саг" << QSize(265, 21);
    QTest::newRow("text 24") << 24 << "Км/саг-ты м/с-ка айналдыратын программа" << QSize(447, 27);
}
// clang-format on

void ShellTest::labelSizesItselfToText()
{
    QFETCH(int, pixels);
    QFETCH(QString, text);
    QFETCH(QSize, expected);
    TestForm form;
    LabelWidget* label = form.label("Label1");
    // The font is set first, so the caption below is measured with the row's font and not with the
    // label's original 19 pixels.
    label->setFont(shell::qt::toQFont(timesNewRoman(pixels)));
    // Through the neutral control, as the programs set a caption.
    form.control<TLabel>("Label1").SetCaption(text.toStdString());
    QCOMPARE(label->text(), text);
    // The width may differ by 5 pixels and the height by 2: for the 265 by 21 row, 260 to 270 and
    // 19 to 23 pass.
    QVERIFY2(qAbs(label->width() - expected.width()) <= 5, qPrintable(QString::number(label->width())));
    QVERIFY2(qAbs(label->height() - expected.height()) <= 2, qPrintable(QString::number(label->height())));
    // The label grows to the right and downwards; its top left corner stays where the description
    // put it.
    QCOMPARE(label->pos(), QPoint(10, 10));

    // A font change resizes it at once too.
    const QSize before = label->size();
    // No events are processed between this call and the checks, so the label has to resize inside
    // setFont() and not at a later layout or paint.
    label->setFont(shell::qt::toQFont(timesNewRoman(pixels * 2)));
    QVERIFY(label->width() > before.width());
    QVERIFY(label->height() > before.height());
}

void ShellTest::labelShowsPlainTextOnItsBackground()
{
    TestForm form;
    form.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&form.window()));
    LabelWidget* empty = form.label("Label2");
    // The middle of a 7 by 31 label. With no text to draw, the background colour must still fill
    // it.
    QCOMPARE(empty->grab().toImage().pixelColor(3, 15), QColor(128, 0, 0));

    TLabel& control = form.control<TLabel>("Label1");
    LabelWidget* label = form.label("Label1");
    // Read as rich text this would show only "5 &". The caption, the text and the width below must
    // all be those of the raw characters.
    const QString markup = QStringLiteral("<b>5</b> &amp;");
    control.SetCaption(markup.toStdString());
    QCOMPARE(control.Caption(), markup.toStdString());
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->text(), markup);
    QCOMPARE(label->width(), QFontMetrics(label->font()).horizontalAdvance(markup));
    const QImage picture = label->grab().toImage();
    QCOMPARE(picture.pixelColor(0, 0), QColor(255, 255, 0));
    QCOMPARE(picture.pixelColor(label->width() - 1, label->height() - 1), QColor(255, 255, 0));
    QVERIFY(control.Color() == clYellow);
    control.SetColor(clSkyBlue);
    QVERIFY(control.Color() == clSkyBlue);
    // The colour set through the neutral control must show in the next picture as well as in
    // Color().
    QCOMPARE(label->grab().toImage().pixelColor(0, 0), QColor(166, 202, 240));
}

// A long text is drawn in pieces; where it starts it looks as the same characters drawn whole.
void ShellTest::longLabelDrawsLikeShortOne()
{
    TestForm form;
    LabelWidget* label = form.label("Label1");
    LabelWidget* reference = form.label("Label2");
    // Same font and background as the long label, so a difference in the pictures can only come
    // from how the text is drawn.
    reference->setFont(label->font());
    reference->setColor(clYellow);
    QString text;
    // Each round adds 27 characters, so the loop stops at 6021. Digits, Cyrillic, Latin, signs and
    // spaces are mixed so that a change in spacing or shaping would show.
    while (text.size() < 6000)
        text += QStringLiteral("'-12 345 Қазақ x$0AF қате' ");
    label->setCaption(text);
    reference->setCaption(text.left(200));
    QCOMPARE(label->text(), text);
    // As wide as the 200 reference characters, so both pictures cover the same part of the text
    // and the rest of the long label is left out.
    const QRect start(0, 0, reference->width(), label->height());
    QCOMPARE(label->grab(start).toImage(), reference->grab(start).toImage());
}

// A million characters: the label is as wide as they are, past the range of one text
// layout, and its last characters are drawn.
void ShellTest::longLabelReachesItsEnd()
{
    TestForm form;
    LabelWidget* label = form.label("Label1");
    const qsizetype length = 1000000;
    form.control<TLabel>("Label1").SetCaption(std::string(static_cast<std::size_t>(length), '0') + "W");
    const QFontMetrics metrics(label->font());
    // The final W is left out because the tolerance of a thousandth swallows it: at 9.5 pixels a
    // digit the width would be 9500000 and the allowed difference 9500, far more than one glyph.
    const double expected = static_cast<double>(length) * advance(label->font(), QLatin1Char('0'));
    QVERIFY2(qAbs(label->width() - expected) < expected / 1000, qPrintable(QString::number(label->width())));
    // The check above is relative and would also pass with a narrow font. This fixed floor makes
    // sure the label is really long enough for the case under test.
    QVERIFY(label->width() > 8400000);

    // The last glyph is drawn in the text colour on the yellow background.
    const int glyph = metrics.horizontalAdvance(QLatin1Char('W'));
    // Only a strip one glyph wide at the right end is drawn; a picture of the full width would be
    // millions of pixels across.
    const QImage end = label->grab(QRect(label->width() - glyph, 0, glyph, label->height())).toImage();
    int inked = 0;
    for (int y = 0; y < end.height(); ++y)
        for (int x = 0; x < end.width(); ++x)
            inked += end.pixelColor(x, y) != QColor(255, 255, 0) ? 1 : 0;
    // Counts every pixel that is not pure yellow, softened edges included. Asking for more than
    // ten keeps a stray pixel from passing as a letter.
    QVERIFY2(inked > 10, qPrintable(QString::number(inked)));
}

// The measured pieces follow a new text of the same length and a new font.
void ShellTest::longLabelFollowsTextAndFont()
{
    TestForm form;
    LabelWidget* label = form.label("Label1");
    // Reads the label's font at each call, so after setFont() below the same lambda gives the
    // width expected in the new font.
    const auto widthOf = [&](QChar character) { return 5000 * advance(label->font(), character); };
    label->setCaption(QString(5000, QLatin1Char('i')));
    QVERIFY(qAbs(label->width() - widthOf(QLatin1Char('i'))) < 10);
    // As long as the text before but much wider: measurements kept because the length is unchanged
    // would leave the label at the width of the narrow letters.
    label->setCaption(QString(5000, QLatin1Char('W')));
    QVERIFY(qAbs(label->width() - widthOf(QLatin1Char('W'))) < 10);
    // Here the text stays and only the font changes, so the old measurements must be dropped for
    // that reason too.
    label->setFont(shell::qt::toQFont(timesNewRoman(38)));
    QVERIFY(qAbs(label->width() - widthOf(QLatin1Char('W'))) < 10);
    // Back to a single character, where the width must match exactly; nothing of the long text's
    // measurements may remain.
    label->setCaption(QStringLiteral("W"));
    QCOMPARE(label->width(), QFontMetrics(label->font()).horizontalAdvance(QLatin1Char('W')));
}

void ShellTest::editHasNoLengthLimit()
{
    TestForm form;
    QLineEdit* edit = form.edit();
    // More than the 32767 characters a QLineEdit accepts by default, so an edit left at that
    // default would cut the text.
    const std::string longText(40000, '7');
    form.control<TEdit>("Edit1").SetText(longText);
    QCOMPARE(edit->text().size(), qsizetype(longText.size()));
    // Puts the cursor behind the last character without selecting, so the typed digits are added
    // at the end. Typing is checked as well as SetText() because the length limit applies to both.
    edit->end(false);
    QTest::keyClicks(edit, QStringLiteral("12"));
    QCOMPARE(form.control<TEdit>("Edit1").Text(), longText + "12");
}

// clang-format off
void ShellTest::editSelectsAllOnKeyboardFocusOnly_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");  // 0: a mouse click on the entry field
    QTest::addColumn<bool>("selected");
    // Button2 has the highest tab order, so Tab from it wraps to Edit1. Button1 comes right after
    // Edit1, so one step back reaches it as well.
    QTest::newRow("Tab wraps round") << "Button2" << int(Qt::Key_Tab) << true;
    QTest::newRow("Shift+Tab") << "Button1" << int(Qt::Key_Backtab) << true;
    QTest::newRow("mouse") << "Button1" << 0 << false;
}
// clang-format on

void ShellTest::editSelectsAllOnKeyboardFocusOnly()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(bool, selected);
    TestForm form;
    form.window().show();
    QVERIFY(QTest::qWaitForWindowActive(&form.window()));
    QLineEdit* edit = form.edit();
    edit->setText(QStringLiteral("123"));
    // Clears any selection left from the window's first focus, so what is selected at the end
    // comes from this row's key or click.
    edit->deselect();
    // The edit has the focus from the start; without moving it away first, the key or click below
    // would not bring it a new focus event.
    form.widget(from.toStdString())->setFocus();
    if (key != 0)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    else
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(60, 10));
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->selectedText(), selected ? QStringLiteral("123") : QString());
}

// clang-format off
void ShellTest::buttonKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("clicks");
    QTest::newRow("Space") << int(Qt::Key_Space) << 0 << 1;
    QTest::newRow("Return") << int(Qt::Key_Return) << 0 << 1;
    // Qt marks keys of the numeric keypad with KeypadModifier, so this is a plain key press. The
    // rows with Shift, Ctrl or Alt held expect no click.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
    QTest::newRow("Shift+Return") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << 0;
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier) << 0;
    QTest::newRow("Alt+Return") << int(Qt::Key_Return) << int(Qt::AltModifier) << 0;
    QTest::newRow("Ctrl+Space") << int(Qt::Key_Space) << int(Qt::ControlModifier) << 0;
    QTest::newRow("Shift+Space") << int(Qt::Key_Space) << int(Qt::ShiftModifier) << 0;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << 0;
}
// clang-format on

void ShellTest::buttonKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    TestForm form;
    form.window().show();
    QVERIFY(QTest::qWaitForWindowActive(&form.window()));
    QPushButton* button = form.button("Button1");
    button->setFocus(Qt::TabFocusReason);
    QVERIFY(button->hasFocus());
    // Presses and releases the key. Both halves matter: a Qt button clicks on the release of
    // Space.
    QTest::keyClick(button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTEST(form.clicks, "clicks");
    // Matters most for Escape, which must neither click the button nor close the window.
    QVERIFY(form.window().isVisible());
}

void ShellTest::enterAndEscapeInEditDoNothing()
{
    TestForm form;
    form.window().show();
    QVERIFY(QTest::qWaitForWindowActive(&form.window()));
    QLineEdit* edit = form.edit();
    QVERIFY(edit->hasFocus());
    // Enter in an entry field would press a default button if the window acted on one, so Button1
    // must not be one.
    QVERIFY(!form.button("Button1")->isDefault());
    QTest::keyClicks(edit, QStringLiteral("12"));
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(edit, key);
    QCOMPARE(form.clicks, 0);
    QVERIFY(form.window().isVisible());
    QCOMPARE(edit->text(), QStringLiteral("12"));
}

// clang-format off
void ShellTest::errorBox_data()
{
    QTest::addColumn<bool>("standard");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // The box adds a full stop to the exception's text. In the last row an int is thrown, so there
    // is no text to show and `message` stays unused.
    QTest::newRow("conversion error") << true << "'1.5' is not a valid integer value" << "'1.5' is not a valid integer value.";
    QTest::newRow("markup stays text") << true << "'<b>5</b>' is not a valid integer value" << "'<b>5</b>' is not a valid integer value.";
    QTest::newRow("cyrillic") << true << "'қ' is not a valid integer value" << "'қ' is not a valid integer value.";
    QTest::newRow("not a std::exception") << false << "" << "Unknown error.";
}
// clang-format on

void ShellTest::errorBox()
{
    QFETCH(bool, standard);
    QFETCH(QString, message);
    QFETCH(QString, shown);
    TestForm form;
    form.window().show();
    QVERIFY(QTest::qWaitForWindowActive(&form.window()));
    const std::string what = message.toStdString();
    // Captures copies, so the handler throws the same error each time and doesn't depend on the
    // row's variables.
    form.failure = [standard, what] {
        if (standard)
            throw std::runtime_error(what);
        throw 42;
    };

    // The same click shows the same box again, and the window goes on working after each.
    for (int round = 0; round < 2; ++round) {
        // Has to exist before the click: the box is modal, and the click is expected to return
        // only once the box is closed. A new answerer in each round makes the count start again.
        const ModalAnswerer answerer([&](QMessageBox& box) {
            QCOMPARE(box.text(), shown);
            QCOMPARE(box.windowTitle(), QStringLiteral("tst_shell"));
            QCOMPARE(box.icon(), QMessageBox::Critical);
            QCOMPARE(box.standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
            QCOMPARE(box.buttons().size(), 1);
            QCOMPARE(box.textFormat(), Qt::PlainText);
            QCOMPARE(box.windowModality(), Qt::ApplicationModal);
            // Waits until the box has taken over from the window, since activation may arrive
            // after the box is created.
            QTRY_VERIFY(!form.window().isActiveWindow());
            shell::qt::testing::pressOk(box);
        });
        QTest::mouseClick(form.button("Button1"), Qt::LeftButton);
        QCOMPARE(answerer.errorBoxes(), 1);
        QVERIFY(!answerer.leftOpen());
        QCOMPARE(form.clicks, 0);  // the handler stopped at the error
        QVERIFY(form.window().isVisible());
    }
    // With the failure gone the same button works normally, and the count of exactly 1 shows that
    // neither failed click was counted.
    form.failure = nullptr;
    QTest::mouseClick(form.button("Button1"), Qt::LeftButton);
    QCOMPARE(form.clicks, 1);
}

void ShellTest::errorBoxRestoresFocus()
{
    TestForm form;
    form.window().show();
    QVERIFY(QTest::qWaitForWindowActive(&form.window()));
    QLineEdit* edit = form.edit();
    QVERIFY(edit->hasFocus());
    form.failure = [] { throw std::runtime_error("x"); };
    const ModalAnswerer answerer([&](QMessageBox& box) {
        // The focus must first have moved into the box; otherwise finding it on the edit
        // afterwards would prove nothing.
        QTRY_COMPARE(QApplication::focusWidget()->window(), static_cast<QWidget*>(&box));
        shell::qt::testing::pressOk(box);
    });
    form.control<TButton>("Button1").Click();  // clicked without taking the focus
    QCOMPARE(answerer.errorBoxes(), 1);
    // The window may become active again only after some events, so this is retried; the focus is
    // compared once it is active.
    QTRY_VERIFY(form.window().isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), edit);
}

// clang-format off
void ShellTest::longErrorBoxKeepsWholeMessage_data()
{
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<bool>("whole");
    // The limit applies to the text with its full stop: 3999 + 1 = 4000 is still whole, 4000 + 1 =
    // 4001 is cut.
    QTest::newRow("3999 shown whole") << qsizetype(3999) << true;
    QTest::newRow("4000 cut") << qsizetype(4000) << false;  // 4001 with the full stop
    QTest::newRow("million cut") << qsizetype(1000000) << false;
    // 3999 characters of 7999 UTF-16 units: shown whole.
    QTest::newRow("3999 with pairs shown whole") << qsizetype(-3999) << true;
}
// clang-format on

// A message too long for the box: its start and end in the box, all of it in the details;
// shorter ones whole, exactly as ever, with OK the only button. A negative length quotes
// characters outside the BMP, each two UTF-16 units.
void ShellTest::longErrorBoxKeepsWholeMessage()
{
    QFETCH(qsizetype, length);
    QFETCH(bool, whole);
    TestForm form;
    form.window().show();
    QVERIFY(QTest::qWaitForWindowActive(&form.window()));
    // The fixed words and the two quotes take 31 characters, and the quoted part fills the rest.
    // Both 3999 and -3999 give 3968 quoted characters; in the negative row each takes two UTF-16
    // units, so a limit counted in units would cut that message.
    const QString quoted =
        length > 0 ? QString(length - 31, QLatin1Char('7')) : QString::fromUcs4(U"\U0001F600").repeated(-length - 31);
    const QString message = QStringLiteral("'") + quoted + QStringLiteral("' is not a valid integer value");
    // Counts whole characters, not UTF-16 units, and so catches a wrong 31 above if the fixed
    // words are ever changed.
    QCOMPARE(message.toUcs4().size(), qAbs(length));
    const std::string what = message.toStdString();
    form.failure = [what] { throw std::runtime_error(what); };
    const QString text = message + QLatin1Char('.');
    const ModalAnswerer answerer([&](QMessageBox& box) {
        // A failed QCOMPARE returns from this lambda only, and the `whole` branch returns early.
        // The guard presses OK on every way out, so the modal box is not left open with the click
        // waiting behind it.
        const auto close = qScopeGuard([&box] { shell::qt::testing::pressOk(box); });
        QCOMPARE(box.windowTitle(), QStringLiteral("tst_shell"));
        QCOMPARE(box.icon(), QMessageBox::Critical);
        QCOMPARE(box.textFormat(), Qt::PlainText);
        QCOMPARE(box.standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        if (whole) {
            QCOMPARE(box.text(), text);
            QCOMPARE(box.detailedText(), QString());
            QCOMPARE(box.buttons().size(), 1);
            return;
        }
        // The expected text comes from the shared rule itself, so the two checks after it compare
        // the first and last 60 characters with the message independently.
        QCOMPARE(box.text(), QString::fromStdString(shell::errorBoxExcerpt(text.toStdString())));
        QVERIFY(box.text().startsWith(text.left(60)));
        QVERIFY(box.text().endsWith(text.right(60)));

        // The details, once opened, hold the whole message, to read or to copy.
        QAbstractButton* details = nullptr;
        // QMessageBox adds the details button by itself, with the action role. It is missing from
        // standardButtons(), which is why that check above still sees only OK.
        for (QAbstractButton* button : box.buttons())
            if (box.buttonRole(button) == QMessageBox::ActionRole)
                details = button;
        QVERIFY(details != nullptr);
        // Opens the details. Their text is compared only after this, so the test doesn't depend on
        // whether it is filled in before the opening or during it.
        details->click();
        QCOMPARE(box.detailedText(), text);
        auto* shownDetails = box.findChild<QTextEdit*>();
        QVERIFY(shownDetails != nullptr && shownDetails->isVisible());
        // Read-only text can still be selected and copied, but not altered.
        QVERIFY(shownDetails->isReadOnly());
    });
    form.control<TButton>("Button1").Click();
    QCOMPARE(answerer.errorBoxes(), 1);
    QVERIFY(!answerer.leftOpen());
    QCOMPARE(form.clicks, 0);
}

void ShellTest::scrollBarsReachControls()
{
    TestForm form;
    shell::qt::FormWindow& window = form.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QSize windowSize = window.size();
    QVERIFY(!window.horizontalScrollBar()->isVisible());
    QVERIFY(!window.verticalScrollBar()->isVisible());

    // A label grown past the right edge: a horizontal scroll bar, the window as it was.
    LabelWidget* label = form.label("Label1");
    form.control<TLabel>("Label1").SetCaption(std::string(200, '0'));
    QTRY_VERIFY(window.horizontalScrollBar()->isVisible());
    QVERIFY(!window.verticalScrollBar()->isVisible());
    QCOMPARE(window.size(), windowSize);
    // QRect::right() is the last column inside the label, so 1 is added to get its far edge. For a
    // label at 10 that is 1900 wide in a viewport of 400, right() is 1909 and the bar's maximum
    // 1910 - 400 = 1510.
    QCOMPARE(window.horizontalScrollBar()->maximum(), label->geometry().right() + 1 - window.viewport()->width());

    // A window made smaller: scroll bars on both sides, no control moves.
    form.control<TLabel>("Label1").SetCaption("");
    // The controls reach 295 to the right (220 + 75) and 145 down (120 + 25), so a window of 150
    // by 100 needs both bars. The label was emptied before this, so it no longer sets the width.
    window.resize(150, 100);
    QTRY_VERIFY(window.verticalScrollBar()->isVisible());
    QVERIFY(window.horizontalScrollBar()->isVisible());
    QCOMPARE(form.widget("Button2")->geometry(), QRect(220, 120, 75, 25));
    // 145 is the lower edge of the buttons, the lowest controls of the form.
    QCOMPARE(window.verticalScrollBar()->maximum(), 145 - window.viewport()->height());

    // Large again: the scroll bars go.
    window.resize(windowSize);
    QTRY_VERIFY(!window.horizontalScrollBar()->isVisible());
    QVERIFY(!window.verticalScrollBar()->isVisible());
}

void ShellTest::accessibleNames()
{
    TestForm form;
    form.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&form.window()));
    // Asks the way a screen reader does, through the accessibility interface, so names that Qt
    // derives from a caption or from a linked label are included.
    const auto name = [&](const char* control) {
        return QAccessible::queryAccessibleInterface(form.widget(control))->text(QAccessible::Name);
    };
    QCOMPARE(name("Label1"), QStringLiteral("Тақырып"));
    QCOMPARE(name("Button1"), QStringLiteral("есептеу"));
    QCOMPARE(name("Button2"), QStringLiteral("жабу"));
    // Label2 is described with promptFor Edit1, so its caption serves as the name of the entry
    // field, which has none of its own. It is set only now to show that the name follows later
    // changes.
    form.control<TLabel>("Label2").SetCaption("Санды енгізіңіз");
    QCOMPARE(name("Edit1"), QStringLiteral("Санды енгізіңіз"));

    // A new caption is what screen readers read next (QLabel raises NameChanged for it;
    // the offscreen platform has no active accessibility to deliver that event to).
    form.control<TLabel>("Label1").SetCaption("жаңа");
    QCOMPARE(name("Label1"), QStringLiteral("жаңа"));
}

void ShellTest::unknownHandlerIsRejected()
{
    // clang-format off
    const shell::ControlDescription controls[] = {
        {.kind = Button, .name = "Button1", .left = 0, .top = 0, .width = 75, .height = 25, .text = "OK", .tabOrder = 0, .onClick = "Button9Click"},
    };
    // The one button asks for Button9Click while the handlers passed below hold only Button1Click.
    // The error must come when the form is built, not at the first click.
    const shell::FormDescription description{.caption = "Form1", .left = 0, .top = 0, .width = 100, .height = 100, .background = clGreen, .windowFont = msSansSerif(11), .controls = controls};
    // clang-format on
    QVERIFY_THROWS_EXCEPTION(std::logic_error, TForm(description, {{"Button1Click", [] {}}}));
    TestForm form;
    // Edit1 exists but is not a label, while Label9 below doesn't exist at all; a wrong type and
    // an unknown name are both refused with an exception.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, form.control<TLabel>("Edit1"));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, form.control<TControl>("Label9"));
}

void ShellTest::runEndsWhenMainWindowCloses()
{
    // The object main() created; there is no second application for this test.
    TApplication& application = *TApplication::instance();
    TestForm* form = nullptr;
    application.Initialize();
    application.CreateForm(form);
    QVERIFY(form != nullptr);
    QCOMPARE(application.MainForm(), static_cast<TForm*>(form));
    bool shown = false;
    // With no delay the timer fires as soon as events are processed, which here happens inside
    // Run(). It therefore records whether Run() has shown the window before the click closes it.
    QTimer::singleShot(0, [&] {
        shown = form->window().isVisible();
        QTest::mouseClick(form->button("Button2"), Qt::LeftButton);
    });
    // Bounds the wait: if closing the window didn't end Run(), Terminate() is called after 20
    // seconds instead of the test hanging.
    QTimer failsafe;
    failsafe.callOnTimeout([&] { application.Terminate(); });
    failsafe.start(20000);
    application.Run();
    QVERIFY(failsafe.isActive());  // ended by the close button, not by the fail-safe
    QVERIFY(shown);
    // Reads the form after Run() has returned, so closing may hide the window but must not destroy
    // the form.
    QVERIFY(!form->window().isVisible());
}

// Serves as the test runner and as the child that runAgain starts. The real arguments go to QTest
// and to the two comparisons below, while TApplication receives the made-up ones.
int main(int argc, char* argv[])
{
    // Qt options that would change the platform, direction and style if Qt saw them.
    char reverse[] = "-reverse", style[] = "-style", windows[] = "windows", platform[] = "-platform", xcb[] = "xcb";
    // The program name and five option strings make the count of 6 passed below; the closing null
    // follows the rule for argv. The strings are writable arrays because argv takes char*, not
    // const char*.
    char* applicationArguments[] = {argv[0], reverse, style, windows, platform, xcb, nullptr};
    TApplication application(6, applicationArguments);
    // Printed without a line break, since the parent compares the whole output: "," and not ","
    // followed by a new line.
    if (argc == 2 && std::strcmp(argv[1], "--print-decimal-separator") == 0) {
        std::fputs(shell::decimalSeparator().c_str(), stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--print-title") == 0) {
        std::fputs(application.Title().c_str(), stdout);
        return 0;
    }
    // Arguments that match neither print option go on to QTest, so a single test can be chosen by
    // name. The result is the number of failed tests, zero when all pass.
    ShellTest tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_shell.moc"
