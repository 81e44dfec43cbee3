// Both converter windows driven by thousands of random keys, characters and mouse clicks,
// error boxes closed in every way; after each step Label3 holds exactly the sentence of the
// entry at the last accepted calculation (or is empty), sized to it, and every rejected
// calculation showed one error box.
#include <QScrollBar>
#include <QtTest>

#include <shell/application.hpp>
#include <shell/desktop.hpp>

#include "converter_form.hpp"
#include "random_input.hpp"

class RandomUseTest : public QObject {
    Q_OBJECT

private slots:
    void randomUse_data();
    void randomUse();
};

void RandomUseTest::randomUse_data()
{
    QTest::addColumn<bool>("speed");
    QTest::newRow("speedcalc") << true;
    QTest::newRow("masscalc") << false;
}

void RandomUseTest::randomUse()
{
    QFETCH(bool, speed);
    const ConverterWindow& window = speed ? speedWindow : massWindow;
    randomuse::RandomInput random(randomuse::seed() + (speed ? 0 : 1));
    randomuse::ModalCloser closer(random);
    TForm1 form(window);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // Every click of "есептеу", by mouse or key, as the conversion judges the entry then.
    QString expected;
    int rejected = 0;
    const QByteArray separator = shell::decimalSeparator().toUtf8();
    QObject::connect(form.Button1, &QAbstractButton::clicked, &form, [&] {
        const QByteArray entry = form.Edit1->text().toUtf8();
        try {
            const std::string sentence = conversion::convert(
                window.variant, {entry.constData(), static_cast<std::size_t>(entry.size())},
                {separator.constData(), static_cast<std::size_t>(separator.size())});
            expected = QString::fromStdString(sentence);
        } catch (const conversion::ConversionError&) {
            ++rejected;
        }
    });

    const int steps = randomuse::steps(2500);
    for (int step = 0; step < steps; ++step) {
        QWidget* focused = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &form;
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
            form.Edit1->selectAll();
            if (random.chance(50))
                randomuse::type(form.Edit1, random.entry());
            else
                form.Edit1->insert(random.entry());
            break;
        case 5:
        case 6:
            QTest::mouseClick(form.Button1, Qt::LeftButton);
            break;
        case 7:
            randomuse::clickSomewhere(form, random);
            break;
        case 8:
            form.horizontalScrollBar()->setValue(random.below(form.horizontalScrollBar()->maximum() + 1));
            break;
        default:  // "жабу" or the frame's close box; the window is shown again to go on
            QVERIFY2(randomuse::closeAndShowAgain(form, form.Button2, random), qPrintable(QStringLiteral("step %1").arg(step)));
            break;
        }
        const QString where = QStringLiteral("step %1, entry '%2'").arg(step).arg(form.Edit1->text().left(80));
        QVERIFY2(QApplication::activeModalWidget() == nullptr, qPrintable(where));
        QVERIFY2(form.Label3->text() == expected, qPrintable(where + QStringLiteral(", Label3 '%1'").arg(form.Label3->text().left(80))));
        QVERIFY2(form.Label3->size() == form.Label3->sizeHint(), qPrintable(where));
        QVERIFY2(closer.errorBoxes() == rejected, qPrintable(where + QStringLiteral(", %1 boxes for %2 rejected").arg(closer.errorBoxes()).arg(rejected)));
    }
    std::printf("random use: %d steps, %d error boxes, last result '%s'\n", steps, rejected,
                qPrintable(expected.left(60)));
    QVERIFY(rejected > 0);
    QVERIFY(!expected.isEmpty());
}

int main(int argc, char* argv[])
{
    TApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    RandomUseTest tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_random_use.moc"
