// The application object: start-up, the main window, the event loop and error reporting.
#pragma once

#include <QApplication>
#include <QString>
#include <QWidget>

#include <exception>
#include <memory>
#include <utility>

class TApplication {
public:
    // Qt sees only the program's name: no argument, Qt's own options included, changes
    // anything. QT_QPA_PLATFORM and the other environment settings still apply.
    TApplication(int argc, char* argv[]);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    static TApplication* instance() { return instance_; }

    // No start-up hook is installed, so there is nothing to do.
    void Initialize() {}

    // Builds the main window; the application owns it until the program ends.
    template <class Form, class... Arguments>
    void CreateForm(Form*& reference, Arguments&&... arguments)
    {
        auto form = std::make_unique<Form>(std::forward<Arguments>(arguments)...);
        reference = form.get();
        mainForm_ = std::move(form);
    }

    // Shows the main window and runs the event loop until it is closed.
    void Run();
    void Terminate();

    // The default error handling of click handlers: reports the error in the error box.
    void HandleException(const std::exception_ptr& error);
    void ShowException(const QString& message);

    const QString& Title() const { return title_; }
    QWidget* MainForm() const { return mainForm_.get(); }

private:
    static TApplication* instance_;

    int argc_ = 1;
    char* argv_[2];
    QApplication qt_;
    QString title_;
    std::unique_ptr<QWidget> mainForm_;  // declared after qt_: destroyed before it
};
