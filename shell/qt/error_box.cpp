#include "error_box.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTextEdit>

#include <utility>

#include "shell/qt/text.hpp"
#include "shell/rules.hpp"

namespace shell::qt {

namespace {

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

void errorBox(QWidget* owner, const QString& title, const QString& shown, const QString& text)
{
    const QPointer<QWidget> active = QApplication::activeWindow();
    const QPointer<QWidget> focused = QApplication::focusWidget();

    QMessageBox box(QMessageBox::Critical, title, shown, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(toQString(shell::okCaption));
    if (!text.isEmpty()) {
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

}  // namespace shell::qt
