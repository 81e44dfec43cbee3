#include "input_dialog.hpp"

#include <QApplication>
#include <QBoxLayout>
#include <QDeadlineTimer>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "shell/inputbox.hpp"
#include "shell/qt/text.hpp"
#include "shell/rules.hpp"

namespace shell::qt {

namespace {

constexpr int fieldWidthInCharacters = 45;

// Puts the dialog's centre, frame included, on the centre of the owner's screen. Before
// the window manager has decorated the dialog its frame is unknown; the owner's frame is
// the best guess, as the dialog gets the same decoration.
void centreOnScreen(QDialog& dialog, const QWidget* owner)
{
    const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    QMargins frame;
    if (owner != nullptr && owner->isVisible()) {
        const QRect outer = owner->frameGeometry();
        const QRect inner = owner->geometry();
        frame = {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                 outer.bottom() - inner.bottom()};
    }
    const QSize outerSize = dialog.size().grownBy(frame);
    const QRect area = screen->geometry();
    dialog.move(area.left() + (area.width() - outerSize.width()) / 2,
                area.top() + (area.height() - outerSize.height()) / 2);
}

// Hands the activation back to the owner and waits, briefly, until the window system has
// done it, so that what the caller shows next (an error box) finds the owner active and
// returns to it. Input that arrives meanwhile waits for the event loop.
void reactivate(const QPointer<QWidget>& owner)
{
    if (owner == nullptr || !owner->isVisible() || QApplication::activeWindow() == owner)
        return;
    owner->activateWindow();
    const QDeadlineTimer deadline(500);
    QEventLoop wait;
    QTimer check;
    check.setInterval(5);
    QObject::connect(&check, &QTimer::timeout, &wait, [&] {
        if (owner == nullptr || QApplication::activeWindow() == owner || deadline.hasExpired())
            wait.quit();
    });
    check.start();
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

QString inputDialog(const QString& caption, const QString& prompt, const QString& defaultText)
{
    const QPointer<QWidget> owner = QApplication::activeWindow();
    // A fixed frame: title, system menu and close box, no maximise box.
    QDialog dialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                              Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog.setWindowTitle(caption);
    dialog.setFont(toQFont(msSansSerif(11)));
    dialog.setSizeGripEnabled(false);

    auto* label = new QLabel(&dialog);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setText(prompt);

    auto* field = new QLineEdit(&dialog);
    field->setMaxLength(shell::inputBoxMaxLength);
    field->setText(defaultText);
    field->selectAll();
    // Screen readers name the field by the prompt. The label is no buddy: a buddy would
    // take an "&" of the prompt for a mnemonic and hide it.
    field->setAccessibleName(prompt);
    field->setFocus();

    auto* ok = new QPushButton(toQString(shell::okCaption), &dialog);
    auto* cancel = new QPushButton(toQString(shell::cancelCaption), &dialog);
    // Enter presses "OK" unless "Cancel" has the focus (buttons in a dialog are auto-default);
    // Esc and the frame's close box reject the dialog.
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

    const int width = QFontMetrics(dialog.font()).averageCharWidth() * fieldWidthInCharacters;
    label->setFixedWidth(width);
    field->setFixedWidth(width);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* column = new QVBoxLayout(&dialog);
    column->setSizeConstraint(QLayout::SetFixedSize);  // not resizable
    column->addWidget(label);
    column->addWidget(field);
    column->addLayout(buttons);
    column->activate();

    centreOnScreen(dialog, owner);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    reactivate(owner);
    return accepted ? field->text() : defaultText;
}

}  // namespace shell::qt
