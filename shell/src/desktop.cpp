#include "shell/desktop.hpp"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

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

void showErrorBox(QWidget* owner, const QString& title, const QString& message)
{
    const QPointer<QWidget> active = QApplication::activeWindow();
    const QPointer<QWidget> focused = QApplication::focusWidget();

    QMessageBox box(QMessageBox::Critical, title, errorBoxText(message), QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();

    if (active != nullptr)
        active->activateWindow();
    if (focused != nullptr)
        focused->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace shell
