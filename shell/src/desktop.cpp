#include "shell/desktop.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>

#include <utility>

namespace shell {

QString programTitle(const QString& programFile)
{
    QString name = programFile.mid(programFile.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    if (name.isEmpty())
        return name;
    // The first character may take two UTF-16 units.
    const qsizetype first = name.at(0).isHighSurrogate() && name.size() > 1 ? 2 : 1;
    return name.left(first) + name.mid(first).toLower();
}

QString chooseDecimalSeparator(const QString& localeSeparator)
{
    if (localeSeparator.toUcs4().size() == 1)
        return localeSeparator;
    return QStringLiteral(".");
}

QString decimalSeparator()
{
    return chooseDecimalSeparator(QLocale::system().decimalPoint());
}

QString errorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

namespace {

// Up to this many UTF-16 units the box shows the message whole; a word-wrapped label of a
// much longer text takes seconds to lay out, freezing the program.
constexpr qsizetype wholeMessageLimit = 4000;
// A longer message shows this many units of its start and of its end, the whole of it in
// the box's details.
constexpr qsizetype excerptLength = 60;

// Cut points move off the middle of a surrogate pair.
qsizetype startOfCharacter(const QString& text, qsizetype index)
{
    return index > 0 && index < text.size() && text.at(index).isLowSurrogate() ? index - 1 : index;
}

// Puts the whole message into the box's details when the user first opens them: laying
// out a million characters there costs a good part of a second, which only a user who
// asked for them should wait.
class WholeMessageInDetails : public QObject {
public:
    WholeMessageInDetails(QMessageBox& box, QString message)
        : QObject(&box), details_(box.findChild<QTextEdit*>()), message_(std::move(message))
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

QString errorBoxExcerpt(const QString& text)
{
    if (text.size() <= wholeMessageLimit)
        return text;
    const qsizetype headEnd = startOfCharacter(text, excerptLength);
    const qsizetype tailStart = startOfCharacter(text, text.size() - excerptLength);
    return text.left(headEnd) + QStringLiteral("\n…\n") + text.mid(tailStart);
}

void showErrorBox(QWidget* owner, const QString& title, const QString& message)
{
    const QPointer<QWidget> active = QApplication::activeWindow();
    const QPointer<QWidget> focused = QApplication::focusWidget();

    const QString text = errorBoxText(message);
    const QString shown = errorBoxExcerpt(text);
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

}  // namespace shell
