#include "shell/application.hpp"

#include "backend.hpp"
#include "shell/dialog_stand_in.hpp"
#include "shell/error.hpp"
#include "shell/rules.hpp"

TApplication* TApplication::instance_ = nullptr;

TApplication::TApplication(int argc, char* argv[]) : platform_(shell::backend::startPlatform(argc, argv))
{
    const shell::backend::Platform& platform = *platform_;
    title_ = shell::programTitle(platform.programFile(), platform.pathSeparators(),
                                 [&platform](std::string_view text) { return platform.lowerCase(text); });
    platform_->setProgramTitle(title_);
    instance_ = this;
}

TApplication::~TApplication()
{
    // The main form goes while the platform still lives, and instance_ stays set until then, so
    // code that runs during its destruction can still reach the application.
    mainForm_.reset();
    instance_ = nullptr;
}

void TApplication::Run()
{
    if (mainForm_ != nullptr)
        platform_->run(mainForm_->peer());
}

void TApplication::Terminate()
{
    platform_->quit();
}

void TApplication::HandleException(const std::exception_ptr& error)
{
    std::string message;
    // Rethrowing recovers the type of the stored exception; the pointer must not be null.
    try {
        std::rethrow_exception(error);
    } catch (const shell::Error& rejected) {
        // what() would end at a NUL character of the message.
        message = rejected.message();
    } catch (const std::exception& known) {
        message = known.what();
    } catch (...) {
        message = "Unknown error";
    }
    ShowException(message);
}

void TApplication::ShowException(std::string_view message)
{
    const std::string text = shell::errorBoxText(message);
    if (shell::DialogStandIn* standIn = shell::currentDialogStandIn()) {
        standIn->errorBox(title_, text);
        return;
    }
    platform_->showErrorBox(title_, shell::errorBoxExcerpt(text), shell::offersWholeText(text) ? text : std::string());
}

std::string TApplication::DecimalSeparator() const
{
    return shell::chooseDecimalSeparator(platform_->localeDecimalSeparator());
}

namespace shell {

std::string decimalSeparator()
{
    const TApplication* application = TApplication::instance();
    return application != nullptr ? application->DecimalSeparator() : ".";
}

namespace {

DialogStandIn* installedStandIn = nullptr;

}  // namespace

ScopedDialogStandIn::ScopedDialogStandIn(DialogStandIn& standIn) : previous_(installedStandIn)
{
    installedStandIn = &standIn;
}

ScopedDialogStandIn::~ScopedDialogStandIn()
{
    installedStandIn = previous_;
}

DialogStandIn* currentDialogStandIn()
{
    return installedStandIn;
}

}  // namespace shell
