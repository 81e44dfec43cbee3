// The input dialog on the offscreen platform: what it returns for each way of closing it,
// its field, its fixed frame and place, and what screen readers get.
#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <functional>

#include <shell/inputbox.hpp>
#include <shell/qt/testing/main.hpp>
#include <shell/qt/testing/modal.hpp>
#include <shell/qt/text.hpp>

namespace {

// The pointers are good only while the dialog runs, since inputDialog keeps the dialog on its
// stack. Tests copy what they need inside the answer; afterwards the pointers may be compared but
// not followed.
struct DialogParts {
    QDialog* dialog = nullptr;
    QLabel* prompt = nullptr;
    QLineEdit* field = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};

DialogParts partsOf(QDialog* dialog)
{
    // The dialog has a single label and a single line edit, so a search by type finds them. The
    // two buttons share a type and are told apart by their text; one that is not found stays null.
    DialogParts parts{dialog, dialog->findChild<QLabel*>(), dialog->findChild<QLineEdit*>(), nullptr, nullptr};
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == QLatin1String("OK"))
            parts.ok = button;
        else if (button->text() == QLatin1String("Cancel"))
            parts.cancel = button;
    }
    return parts;
}

// Calls InputBox and runs `answer` on its dialog once that is shown and active. `answer`
// must close the dialog; if it does not, the dialog is closed for it and `leftOpen` is set,
// so that a broken dialog fails the test instead of hanging it.
QString runInputBox(const QString& caption, const QString& prompt, const QString& defaultText,
                    const std::function<void(const DialogParts&)>& answer, bool* leftOpen = nullptr)
{
    // Has to exist before InputBox is called, because that call blocks in the dialog's own event
    // loop, where the answerer's timer then fires. With the first answer empty, a message box
    // would be closed by its OK button.
    const shell::qt::testing::ModalAnswerer answerer({{}, [&](QDialog& dialog) { answer(partsOf(&dialog)); }});
    const std::string returned =
        InputBox(shell::qt::toUtf8(caption), shell::qt::toUtf8(prompt), shell::qt::toUtf8(defaultText));
    // A test that passes no pointer gets no report of a dialog left open, so its answer should end
    // by closing the dialog itself.
    if (leftOpen != nullptr)
        *leftOpen = answerer.leftOpen();
    return QString::fromStdString(returned);
}

}  // namespace

// Qt Test runs init and cleanup around each test function and, where a _data function supplies
// rows, around each row. Every run therefore starts with a fresh owner window.
class InputBoxTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void result_data();
    void result();
    void startsWithDefaultSelectedAndFocused();
    void fixedFrameCentredOnScreen();
    void promptIsPlainWrappedText_data();
    void promptIsPlainWrappedText();
    void screenReadersNameTheField();

private:
    QWidget* owner_ = nullptr;
};

// An active main window far from the screen's centre owns every dialog.
void InputBoxTest::init()
{
    owner_ = new QWidget;
    owner_->setWindowTitle(QStringLiteral("Form1"));
    // The window's centre lies near (110, 60), so a dialog centred on its owner instead of on the
    // screen would be noticed.
    owner_->setGeometry(10, 10, 200, 100);
    owner_->show();
    // inputDialog takes the active window as its owner, so the test must not go on before the
    // activation has arrived.
    QVERIFY(QTest::qWaitForWindowActive(owner_));
}

void InputBoxTest::cleanup()
{
    delete owner_;
    owner_ = nullptr;
}

// clang-format off
void InputBoxTest::result_data()
{
    QTest::addColumn<QString>("defaultText");
    QTest::addColumn<QString>("typed");
    // Either "ok", "cancel" or "frame", or a list of keys separated by blanks, pressed in order.
    QTest::addColumn<QString>("how");  // the keys or the button that close the dialog
    QTest::addColumn<QString>("result");
    const QString longText(300, QLatin1Char('7'));
    QTest::newRow("Enter in field") << "" << "12" << "enter" << "12";
    // The default starts out selected, so the first typed character replaces it: "abc" and "x"
    // give "x", not "abcx".
    QTest::newRow("typing replaces default") << "abc" << "x" << "enter" << "x";
    QTest::newRow("Enter keeps default") << "abc" << "" << "enter" << "abc";
    QTest::newRow("blanks kept as typed") << "" << "  5 " << "enter" << "  5 ";
    QTest::newRow("markup kept as typed") << "" << "<b>1</b>" << "enter" << "<b>1</b>";
    // The field stops taking characters at its limit: of 300 typed sevens the first 255 come back.
    QTest::newRow("at most 255 characters") << "" << longText << "enter" << longText.left(255);
    QTest::newRow("OK clicked") << "abc" << "9" << "ok" << "9";
    QTest::newRow("Tab, Enter on OK") << "abc" << "9" << "tab enter" << "9";
    QTest::newRow("Tab, Space on OK") << "abc" << "9" << "tab space" << "9";
    // From here on the dialog is rejected after "9" was typed, and the result must be the default,
    // not the field's text.
    QTest::newRow("Cancel clicked") << "abc" << "9" << "cancel" << "abc";
    QTest::newRow("Esc") << "abc" << "9" << "escape" << "abc";
    // The first Tab moves from the field to OK, the second to Cancel. Enter then presses the
    // focused button, although OK was set as the default.
    QTest::newRow("Enter on Cancel") << "abc" << "9" << "tab tab enter" << "abc";
    QTest::newRow("closed by frame") << "abc" << "9" << "frame" << "abc";
    QTest::newRow("Cancel with empty default") << "" << "9" << "cancel" << "";
}
// clang-format on

void InputBoxTest::result()
{
    QFETCH(QString, defaultText);
    QFETCH(QString, typed);
    QFETCH(QString, how);
    bool leftOpen = false;
    const QString returned = runInputBox(
        QStringLiteral("Формула"), QStringLiteral("Номери-?"), defaultText,
        [&](const DialogParts& parts) {
            // Real key events, unlike setText, replace the selection and meet the length limit as
            // a user's typing does.
            QTest::keyClicks(parts.field, typed);
            if (how == QLatin1String("ok")) {
                QTest::mouseClick(parts.ok, Qt::LeftButton);
            } else if (how == QLatin1String("cancel")) {
                QTest::mouseClick(parts.cancel, Qt::LeftButton);
            } else if (how == QLatin1String("frame")) {
                parts.dialog->close();
            } else {
                const QStringList keys = how.split(QLatin1Char(' '));
                for (const QString& key : keys) {
                    // A word other than tab, space or enter becomes Esc, so a misspelt key in a
                    // row would cancel the dialog.
                    const Qt::Key code = key == QLatin1String("tab")     ? Qt::Key_Tab
                                         : key == QLatin1String("space") ? Qt::Key_Space
                                         : key == QLatin1String("enter") ? Qt::Key_Return
                                                                         : Qt::Key_Escape;
                    // The focus is looked up anew for each key, because a Tab moves it and the
                    // next key must go to the widget it reached.
                    QTest::keyClick(QApplication::focusWidget(), code);
                }
            }
        },
        &leftOpen);
    // Checked before the result, since a dialog closed by the answerer also returns the default
    // and could look like a proper cancel.
    QVERIFY(!leftOpen);
    QTEST(returned, "result");
    // The owner is active again when InputBox returns, with no window manager to do it.
    QVERIFY(owner_->isActiveWindow());
}

void InputBoxTest::startsWithDefaultSelectedAndFocused()
{
    // The answer only records, and the checks follow once InputBox has returned. A failing
    // QCOMPARE inside the lambda would return from the lambda alone and leave the dialog open.
    QString selected;
    QWidget* focused = nullptr;
    QLineEdit* field = nullptr;
    bool okIsDefault = false;
    int maxLength = 0;
    runInputBox(QStringLiteral("Формула"), QStringLiteral("Номери-?"), QStringLiteral("42"),
                [&](const DialogParts& parts) {
                    field = parts.field;
                    selected = parts.field->selectedText();
                    focused = QApplication::focusWidget();
                    // Read while the field has the focus: an auto-default button that gets the
                    // focus becomes the default in place of OK.
                    okIsDefault = parts.ok->isDefault() && !parts.cancel->isDefault();
                    maxLength = parts.field->maxLength();
                    parts.dialog->reject();
                });
    QCOMPARE(selected, QStringLiteral("42"));
    // Compares addresses; both widgets are gone by now.
    QCOMPARE(focused, field);
    QVERIFY(okIsDefault);
    QCOMPARE(maxLength, 255);
}

void InputBoxTest::fixedFrameCentredOnScreen()
{
    DialogParts seen;
    QString caption;
    QRect frame, screen;
    QSize minimum, maximum;
    Qt::WindowFlags flags;
    // Modality and size grip start with the values that fail the checks below, so an answer that
    // never ran cannot pass for a good dialog.
    Qt::WindowModality modality = Qt::NonModal;
    bool sizeGrip = true;
    QFont font;
    runInputBox(QStringLiteral("Формула"), QStringLiteral("Номери-?"), QString(), [&](const DialogParts& parts) {
        seen = parts;
        caption = parts.dialog->windowTitle();
        // Halving whole pixels can shift the centre by one, hence the tolerance below. On a screen
        // 801 pixels wide a frame of 300 starts at 250 and has its centre at 399, while the
        // screen's is 400.
        frame = parts.dialog->frameGeometry();
        screen = parts.dialog->screen()->geometry();
        minimum = parts.dialog->minimumSize();
        maximum = parts.dialog->maximumSize();
        flags = parts.dialog->windowFlags();
        modality = parts.dialog->windowModality();
        sizeGrip = parts.dialog->isSizeGripEnabled();
        // Taken from the field rather than the dialog, which also shows that the dialog's font
        // reaches its children.
        font = parts.field->font();
        parts.dialog->reject();
    });
    QCOMPARE(caption, QStringLiteral("Формула"));
    QVERIFY(seen.prompt != nullptr && seen.field != nullptr && seen.ok != nullptr && seen.cancel != nullptr);
    QCOMPARE(modality, Qt::ApplicationModal);

    // Fixed size, no size grip, no maximise box.
    QCOMPARE(minimum, maximum);
    QVERIFY(!sizeGrip);
    QVERIFY(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));

    // Centred on the screen, frame included, not over its owner.
    QVERIFY2(
        qAbs(frame.center().x() - screen.center().x()) <= 1 && qAbs(frame.center().y() - screen.center().y()) <= 1,
        qPrintable(
            QStringLiteral("frame %1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));

    // The windows' own dialog face at 11 pixels.
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    // QFontInfo reports the font the system matched, not the one asked for, so a substitute would
    // show up here.
    QCOMPARE(QFontInfo(font).pixelSize(), 11);
}

// clang-format off
void InputBoxTest::promptIsPlainWrappedText_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::newRow("short") << "Номери-?";
    // Under the label's default, Qt::AutoText, this would be drawn as bold text with its tags
    // gone.
    QTest::newRow("markup") << "<b>Номери</b>-?";
    QTest::newRow("ampersand") << "Сан & &Номер";
    // The sentence has 28 characters, so the prompt has 224. The label is 45 average characters
    // wide, which forces several lines.
    QTest::newRow("long") << QStringLiteral("Фигураның нөмірін енгізіңіз ").repeated(8);
}
// clang-format on

void InputBoxTest::promptIsPlainWrappedText()
{
    QFETCH(QString, prompt);
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    bool wraps = false, fits = false, aboveField = false;
    runInputBox(QStringLiteral("Формула"), prompt, QString(), [&](const DialogParts& parts) {
        shown = parts.prompt->text();
        // text() returns the string as it was set even when it is drawn as markup, so the format
        // needs its own check.
        format = parts.prompt->textFormat();
        wraps = parts.prompt->wordWrap();
        // The whole wrapped prompt is shown, and within the dialog's width.
        fits = parts.prompt->height() >= parts.prompt->heightForWidth(parts.prompt->width()) &&
               parts.prompt->geometry().right() < parts.dialog->width();
        // Both rectangles are in the dialog's coordinates, and bottom() is the label's last row of
        // pixels, so "less than" means no overlap.
        aboveField = parts.prompt->geometry().bottom() < parts.field->geometry().top();
        parts.dialog->reject();
    });
    QCOMPARE(shown, prompt);
    QCOMPARE(format, Qt::PlainText);
    QVERIFY(wraps);
    QVERIFY(fits);
    QVERIFY(aboveField);
}

void InputBoxTest::screenReadersNameTheField()
{
    // The "&" matters: were the label the field's buddy, it would be taken for a mnemonic and be
    // lost from the name.
    const QString prompt = QStringLiteral("Сан & номер-?");
    QString fieldName, promptName, dialogName;
    QAccessible::Role fieldRole = QAccessible::NoRole;
    runInputBox(QStringLiteral("Формула"), prompt, QString(), [&](const DialogParts& parts) {
        // The interfaces are queried while the widgets live; only the copied strings and the role
        // outlast the dialog.
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(parts.field);
        fieldName = field->text(QAccessible::Name);
        fieldRole = field->role();
        promptName = QAccessible::queryAccessibleInterface(parts.prompt)->text(QAccessible::Name);
        dialogName = QAccessible::queryAccessibleInterface(parts.dialog)->text(QAccessible::Name);
        parts.dialog->reject();
    });
    QCOMPARE(fieldName, prompt);
    QCOMPARE(fieldRole, QAccessible::EditableText);
    QCOMPARE(promptName, prompt);
    QCOMPARE(dialogName, QStringLiteral("Формула"));
}

// The generated main builds the application object before the test object, so init can create
// widgets.
KAZCALC_QTEST_MAIN(InputBoxTest)

#include "tst_inputbox.moc"
