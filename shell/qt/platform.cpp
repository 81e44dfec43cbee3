/*
 * Runs the neutral shell on Qt: one object owns the QApplication and carries out the operations
 * the shell asks of its platform. startPlatform creates it, which must happen before any form or
 * dialog, since widgets need a living QApplication. Texts arrive and leave as UTF-8 and are
 * QString only inside these methods. The call to run blocks in the event loop until quit or Qt
 * itself ends it.
 */
#include <QApplication>
#include <QGuiApplication>
#include <QLocale>

#include <shell/qt/window_icon.hpp>

#include "backend.hpp"
#include "error_box.hpp"
#include "input_dialog.hpp"
#include "shell/qt/form_window.hpp"
#include "shell/qt/text.hpp"

namespace shell::qt {

namespace {

// Falls back to a writable empty string, static so that the pointer stays valid, when argv is
// empty or starts with a null pointer.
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
        // An empty name, as programName gives for a missing one, is replaced by the path Qt finds
        // for the executable.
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
        return std::make_unique<FormWindow>(description);
    }

    void run(backend::FormPeer& mainForm) override
    {
        FormWindow::alive().of(mainForm).show();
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
    // QApplication keeps references to argc_ and argv_, so both are declared before qt_: built
    // first, destroyed last. Starting at 1 shows Qt the program name and no command-line options.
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
