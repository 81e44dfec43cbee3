// Times a huge entry in the speed converter's window on the running platform: from the click
// on "есептеу" until the error box or the result label has been drawn, and a redraw of the
// window scrolled to the end of the result. Entries of 10^3, 10^5 and 10^6 characters, or the
// lengths given as arguments.
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QScrollBar>
#include <QtTest>

#include <cstdio>

#include <shell/application.hpp>
#include <shell/qt/form_window.hpp>
#include <shell/qt/testing/modal.hpp>
#include <shell/qt/widgets.hpp>

#include "converter_form.hpp"

namespace {

// The speed window's widgets.
struct Window {
    explicit Window(const TForm1& form)
        : window(shell::qt::window(form)),
          Edit1(&shell::qt::edit(form, "Edit1")),
          Button1(&shell::qt::button(form, "Button1")),
          Label3(&shell::qt::label(form, "Label3"))
    {
    }
    shell::qt::FormWindow& window;
    QLineEdit* Edit1;
    QPushButton* Button1;
    QLabel* Label3;
};

double milliseconds(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// A valid entry: leading zeros before "36".
void timeResult(Window& form, qsizetype length)
{
    form.Edit1->setText(QString(length - 2, QLatin1Char('0')) + QStringLiteral("36"));
    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    (void)form.window.grab();  // the window drawn as the user sees it
    const double shown = milliseconds(timer);

    form.window.horizontalScrollBar()->setValue(form.window.horizontalScrollBar()->maximum());
    QCoreApplication::processEvents();
    timer.restart();
    (void)form.window.grab();
    const double redraw = milliseconds(timer);
    const bool reached =
        form.Label3->mapTo(&form.window, QPoint(form.Label3->width(), 0)).x() <= form.window.viewport()->width();
    std::printf("%9lld  result label  %8.1f ms   redraw at its end %7.1f ms   label width %d px%s\n",
                static_cast<long long>(length), shown, redraw, form.Label3->width(),
                reached ? "" : "   END NOT REACHABLE");
    form.window.horizontalScrollBar()->setValue(0);
}

// A rejected entry: letters.
void timeErrorBox(Window& form, qsizetype length)
{
    form.Edit1->setText(QString(length, QLatin1Char('a')));
    QElapsedTimer timer;
    double shown = -1;
    double details = -1;
    const shell::qt::testing::ModalAnswerer answerer([&](QMessageBox& box) {
        (void)box.grab();  // the box drawn with its text
        shown = milliseconds(timer);
        // Opening the details, where a long message is shown whole.
        for (QAbstractButton* button : box.buttons()) {
            if (box.buttonRole(button) == QMessageBox::ActionRole) {
                QElapsedTimer opening;
                opening.start();
                button->click();
                (void)box.grab();
                details = milliseconds(opening);
            }
        }
        shell::qt::testing::pressOk(box);
    });
    timer.start();
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    std::printf("%9lld  error box     %8.1f ms   details opened   ", static_cast<long long>(length), shown);
    if (details < 0)
        std::printf("  (none: shown whole)\n");
    else
        std::printf("%8.1f ms\n", details);

    // One more character typed at the end of the entry.
    form.Edit1->setFocus();
    form.Edit1->end(false);
    timer.restart();
    QTest::keyClick(form.Edit1, Qt::Key_5);
    (void)form.window.grab();
    std::printf("%9lld  key typed     %8.1f ms\n", static_cast<long long>(length), milliseconds(timer));
}

}  // namespace

int main(int argc, char* argv[])
{
    QList<qsizetype> lengths;
    for (int i = 1; i < argc; ++i)
        lengths.append(QByteArray(argv[i]).toLongLong());
    if (lengths.isEmpty())
        lengths = {1000, 100000, 1000000};
    int noArguments = 1;
    TApplication application(noArguments, argv);
    TForm1 speed(speedWindow);
    Window form(speed);
    form.window.show();
    if (!QTest::qWaitForWindowExposed(&form.window))
        return 1;
    std::printf("  characters  what           click to drawn\n");
    for (qsizetype length : lengths) {
        timeResult(form, length);
        timeErrorBox(form, length);
    }
    return 0;
}
