#include "shell/application.hpp"

#include <QGuiApplication>

#include <conversion/conversion.hpp>
#include <kazcalc/app_icon.hpp>

#include "shell/desktop.hpp"

TApplication* TApplication::instance_ = nullptr;

namespace {

char* programName(int argc, char* argv[])
{
    static char unnamed[] = "";
    return argc > 0 && argv[0] != nullptr ? argv[0] : unnamed;
}

}  // namespace

TApplication::TApplication(int argc, char* argv[])
    : argv_{programName(argc, argv), nullptr}, qt_(argc_, argv_)
{
    const QString file = argv_[0][0] != '\0' ? QString::fromLocal8Bit(argv_[0])
                                            : QCoreApplication::applicationFilePath();
    title_ = shell::programTitle(file);
    // Names the program to the desktop (window class, task-bar entry) and ties its windows
    // to the installed menu entry and icon; the display name stays unset, since Qt would
    // append it to the window caption.
    QCoreApplication::setApplicationName(title_);
    QGuiApplication::setDesktopFileName(QStringLiteral("kz.kazcalc.") + title_.toLower());
    QGuiApplication::setWindowIcon(kazcalc::appIcon());
    instance_ = this;
}

TApplication::~TApplication()
{
    mainForm_.reset();
    instance_ = nullptr;
}

void TApplication::Run()
{
    if (mainForm_ != nullptr)
        mainForm_->show();
    QApplication::exec();
}

void TApplication::Terminate()
{
    QCoreApplication::quit();
}

void TApplication::HandleException(const std::exception_ptr& error)
{
    QString message;
    try {
        std::rethrow_exception(error);
    } catch (const conversion::ConversionError& rejected) {
        // what() would end at a NUL character of the quoted entry.
        const std::string& text = rejected.message();
        message = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    } catch (const std::exception& known) {
        message = QString::fromUtf8(known.what());
    } catch (...) {
        message = QStringLiteral("Unknown error");
    }
    ShowException(message);
}

void TApplication::ShowException(const QString& message)
{
    shell::showErrorBox(QApplication::activeWindow(), title_, message);
}
