#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QDeadlineTimer>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

#include <utility>

#include <shell/qt/window_icon.hpp>

#include "backend.hpp"
#include "peers.hpp"
#include "shell/inputbox.hpp"
#include "shell/qt/widgets.hpp"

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

// Puts the whole message into the box's details when the user first opens them: laying
// out a million characters there costs a good part of a second, which only a user who
// asked for them should wait.
class WholeMessageInDetails : public QObject {
public:
    WholeMessageInDetails(QMessageBox& box, QString message)
        : QObject(&box),
          details_(box.findChild<QTextEdit*>()),
          message_(std::move(message))
    {
        if (details_ == nullptr)
            return;
        // Breaks the one long word anywhere, so that its layout takes one pass.
        details_->setWordWrapMode(QTextOption::WrapAnywhere);
        for (QAbstractButton* button : box.buttons())
            if (box.buttonRole(button) == QMessageBox::ActionRole)
                connect(button, &QAbstractButton::clicked, this, &WholeMessageInDetails::fill);
    }

private:
    void fill()
    {
        if (!filled_)
            details_->setPlainText(message_);
        filled_ = true;
    }

    QTextEdit* details_;
    QString message_;
    bool filled_ = false;
};

}  // namespace

static QString inputDialog(const QString& caption, const QString& prompt, const QString& defaultText)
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

    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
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

static void errorBox(QWidget* owner, const QString& title, const QString& shown, const QString& text)
{
    const QPointer<QWidget> active = QApplication::activeWindow();
    const QPointer<QWidget> focused = QApplication::focusWidget();

    QMessageBox box(QMessageBox::Critical, title, shown, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    if (shown.size() != text.size()) {
        box.setDetailedText(shown);
        new WholeMessageInDetails(box, text);
    }
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();

    if (active != nullptr)
        active->activateWindow();
    if (focused != nullptr)
        focused->setFocus(Qt::ActiveWindowFocusReason);
}

namespace {

char* programName(int argc, char* argv[])
{
    static char unnamed[] = "";
    return argc > 0 && argv[0] != nullptr ? argv[0] : unnamed;
}

class Platform : public backend::Platform {
public:
    Platform(int argc, char* argv[]) : argv_{programName(argc, argv), nullptr}, qt_(argc_, argv_) {}

    std::string programFile() const override
    {
        const QString file =
            argv_[0][0] != '\0' ? QString::fromLocal8Bit(argv_[0]) : QCoreApplication::applicationFilePath();
        return toUtf8(file);
    }

    std::string_view pathSeparators() const override { return "/"; }

    std::string lowerCase(std::string_view text) const override { return toUtf8(toQString(text).toLower()); }

    void setProgramTitle(const std::string& title) override
    {
        // Names the program to the desktop (window class, task-bar entry) and ties its
        // windows to the installed menu entry and icon; the display name stays unset, since
        // Qt would append it to the window caption.
        const QString name = toQString(title);
        QCoreApplication::setApplicationName(name);
        QGuiApplication::setDesktopFileName(QStringLiteral("kz.kazcalc.") + name.toLower());
        QGuiApplication::setWindowIcon(shell::qt::windowIcon());
    }

    std::string localeDecimalSeparator() const override { return toUtf8(QLocale::system().decimalPoint()); }

    std::unique_ptr<backend::FormPeer> createForm(const FormDescription& description) override
    {
        return std::make_unique<FormPeer>(description);
    }

    void run(backend::FormPeer& mainForm) override
    {
        static_cast<FormPeer&>(mainForm).window().show();
        QApplication::exec();
    }

    void quit() override { QCoreApplication::quit(); }

    void showErrorBox(const std::string& caption, const std::string& shown, const std::string& whole) override
    {
        errorBox(QApplication::activeWindow(), toQString(caption), toQString(shown), toQString(whole));
    }

    std::string inputBox(const std::string& caption, const std::string& prompt, const std::string& defaultText) override
    {
        return toUtf8(inputDialog(toQString(caption), toQString(prompt), toQString(defaultText)));
    }

private:
    int argc_ = 1;
    char* argv_[2];
    QApplication qt_;
};

}  // namespace

}  // namespace shell::qt

namespace shell::backend {

std::unique_ptr<Platform> startPlatform(int argc, char* argv[])
{
    return std::make_unique<qt::Platform>(argc, argv);
}

}  // namespace shell::backend
