// Answers the modal windows a test opens (error boxes and dialogs), so that their exec()
// returns inside the test: a timer looks for the active modal window on every turn of the
// event loop and hands it to the test's answer.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <utility>

namespace shell::qt::testing {

inline void pressOk(QMessageBox& box)
{
    box.button(QMessageBox::Ok)->click();
}

// Each modal window, once it is shown and active, goes to `errorBox` (a QMessageBox; when
// none is given, closed with its OK button) or to `dialog` (any other QDialog; by default left as it
// is). A window that its answer left open is closed and recorded (`leftOpen()`), so that a
// broken window fails the test instead of hanging it; with `answerAgain` it is answered again
// instead, maybe in another way.
class ModalAnswerer {
public:
    struct Answers {
        std::function<void(QMessageBox&)> errorBox = pressOk;
        std::function<void(QDialog&)> dialog;
    };
    enum class LeftOpen { CloseAndRecord, AnswerAgain };

    explicit ModalAnswerer(Answers answers, LeftOpen leftOpen = LeftOpen::CloseAndRecord)
        : answers_(std::move(answers)),
          leftOpenPolicy_(leftOpen)
    {
        poll_.setInterval(0);
        QObject::connect(&poll_, &QTimer::timeout, [this] { answer(); });
        poll_.start();
    }

    // Error boxes only; other dialogs are left as they are.
    explicit ModalAnswerer(std::function<void(QMessageBox&)> errorBox) : ModalAnswerer(Answers{std::move(errorBox), {}})
    {
    }

    // How many different error boxes and dialogs were answered.
    int errorBoxes() const { return errorBoxes_; }
    int dialogs() const { return dialogs_; }
    bool leftOpen() const { return leftOpen_; }

private:
    void answer()
    {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (busy_ || modal == nullptr || !modal->isActiveWindow())
            return;
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr && !answers_.dialog)
            return;
        busy_ = true;
        if (modal != last_) {
            ++(box != nullptr ? errorBoxes_ : dialogs_);
            last_ = modal;
        }
        if (box != nullptr && answers_.errorBox)
            answers_.errorBox(*box);
        else if (box != nullptr)
            pressOk(*box);
        else
            answers_.dialog(*modal);
        if (modal->isVisible() && leftOpenPolicy_ == LeftOpen::CloseAndRecord) {
            leftOpen_ = true;
            modal->done(QDialog::Rejected);
        }
        busy_ = false;
    }

    Answers answers_;
    LeftOpen leftOpenPolicy_;
    QTimer poll_;
    QPointer<QDialog> last_;
    bool busy_ = false;
    int errorBoxes_ = 0;
    int dialogs_ = 0;
    bool leftOpen_ = false;
};

}  // namespace shell::qt::testing
