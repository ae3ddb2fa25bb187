/*
 * Shows an error in a modal box: the title is cut from the program's own path, the message gets
 * its closing full stop, and a nested event loop holds the caller until the box closes.
 */
#include "app/error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

#include "app/anchored_box.h"
#include "app/shell_texts.h"
#include "app/ui_font.h"

namespace vm::app {

std::u16string applicationTitle(std::u16string_view programPath)
{
    QString name = QString::fromUtf16(programPath.data(), static_cast<qsizetype>(programPath.size()));
    // Either kind of slash counts, whichever comes last; with neither, both searches give -1 and
    // mid(0) keeps the whole name.
    name = name.mid(std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\')) + 1);
    if (const qsizetype dot = name.indexOf(u'.'); dot >= 0)
        name.truncate(dot);
    return (name.left(1) + name.mid(1).toLower()).toStdU16String();
}

std::u16string withFullStop(std::u16string message)
{
    // "failed" gains a stop, but "failed!" does not, as ! (0x21) lies below the stop (0x2E); an
    // empty message stays empty.
    if (!message.empty() && message.back() > u'.')
        message.push_back(u'.');
    return message;
}

void ErrorBox::showError(const Error& error)
{
    const std::u16string title = applicationTitle(QCoreApplication::applicationFilePath().toStdU16String());
    const std::u16string text = withFullStop(QString::fromStdString(error.message).toStdU16String());
    AnchoredMessageBox box(anchor_);
    box.setIcon(QMessageBox::Critical);
    box.setWindowTitle(QString::fromStdU16String(title));
    box.setText(QString::fromStdU16String(text));
    box.setWindowModality(Qt::ApplicationModal);
    box.setObjectName(QStringLiteral("ErrorBox"));
    // Keeps a message that contains markup characters from being shown as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setFont(uiFont(12));
    const QString ok = QString::fromUtf16(kOkButtonText.data(), static_cast<qsizetype>(kOkButtonText.size()));
    box.addButton(ok, QMessageBox::AcceptRole)->setObjectName(QStringLiteral("OK"));
    box.exec();
}

}  // namespace vm::app
