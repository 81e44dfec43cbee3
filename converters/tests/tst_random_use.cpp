// Both converter windows driven by thousands of random keys, characters and mouse clicks,
// error boxes closed in every way; after each step Label3 holds exactly the sentence of the
// entry at the last accepted calculation (or is empty), sized to it, and every rejected
// calculation showed one error box.
#include <QScrollBar>
#include <QtTest>

#include <shell/application.hpp>
#include <shell/qt/form_window.hpp>
#include <shell/qt/testing/main.hpp>
#include <shell/qt/testing/random_input.hpp>
#include <shell/qt/text.hpp>
#include <shell/qt/widgets.hpp>

#include "converter_form.hpp"

class RandomUseTest : public QObject {
    Q_OBJECT

private slots:
    void randomUse_data();
    void randomUse();
};

// clang-format off
void RandomUseTest::randomUse_data()
{
    QTest::addColumn<bool>("speed");
    QTest::newRow("speedcalc") << true;
    QTest::newRow("masscalc") << false;
}
// clang-format on

void RandomUseTest::randomUse()
{
    QFETCH(bool, speed);
    const ConverterWindow& window = speed ? speedWindow : massWindow;
    randomuse::RandomInput random(randomuse::seed() + (speed ? 0 : 1));
    randomuse::ModalCloser closer(random);
    TForm1 form(window);
    shell::qt::FormWindow& shown = shell::qt::window(form);
    auto* const edit = &shell::qt::edit(form, "Edit1");
    auto* const calculate = &shell::qt::button(form, "Button1");
    auto* const result = &shell::qt::label(form, "Label3");
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));

    // Every click of "есептеу", by mouse or key, as the conversion judges the entry then.
    QString expected;
    int rejected = 0;
    const std::string separator = shell::decimalSeparator();
    QObject::connect(calculate, &QAbstractButton::clicked, &shown, [&] {
        try {
            expected =
                QString::fromStdString(conversion::convert(window.variant, shell::qt::toUtf8(edit->text()), separator));
        } catch (const conversion::ConversionError&) {
            ++rejected;
        }
    });

    const int steps = randomuse::steps(2500);
    for (int step = 0; step < steps; ++step) {
        QWidget* focused = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &shown;
        switch (random.below(10)) {
        case 0:
        case 1:
            randomuse::type(focused, random.character());
            break;
        case 2:
        case 3:
            random.key(focused);
            break;
        case 4:  // a new entry, typed or pasted
            edit->selectAll();
            if (random.chance(50))
                randomuse::type(edit, random.entry());
            else
                edit->insert(random.entry());
            break;
        case 5:
        case 6:
            QTest::mouseClick(calculate, Qt::LeftButton);
            break;
        case 7:
            randomuse::clickSomewhere(form, random);
            break;
        case 8:
            shown.horizontalScrollBar()->setValue(random.below(shown.horizontalScrollBar()->maximum() + 1));
            break;
        default:  // "жабу" or the frame's close box; the window is shown again to go on
            QVERIFY2(randomuse::closeAndShowAgain(form, *form.Button2, random),
                     qPrintable(QStringLiteral("step %1").arg(step)));
            break;
        }
        const QString where = QStringLiteral("step %1, entry '%2'").arg(step).arg(edit->text().left(80));
        QVERIFY2(QApplication::activeModalWidget() == nullptr, qPrintable(where));
        QVERIFY2(result->text() == expected,
                 qPrintable(where + QStringLiteral(", Label3 '%1'").arg(result->text().left(80))));
        QVERIFY2(result->size() == result->sizeHint(), qPrintable(where));
        QVERIFY2(
            closer.errorBoxes() == rejected,
            qPrintable(where + QStringLiteral(", %1 boxes for %2 rejected").arg(closer.errorBoxes()).arg(rejected)));
    }
    std::printf("random use: %d steps, %d error boxes, last result '%s'\n", steps, rejected,
                qPrintable(expected.left(60)));
    QVERIFY(rejected > 0);
    QVERIFY(!expected.isEmpty());
}

KAZCALC_QTEST_MAIN(RandomUseTest)

#include "tst_random_use.moc"
