#include "app/message_box.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "app/anchored_box.h"
#include "app/shell_texts.h"
#include "app/ui_font.h"

namespace vm::app {

namespace {

QString fromUtf16(std::u16string_view s) { return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

MessageAnswer OwnerlessMessageBox::ask(const std::u16string& text, const std::u16string& caption,
                                       MessageButtons buttons)
{
    // Lines are joined by CR LF; the label wants plain line feeds.
    QString body = fromUtf16(text);
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));

    AnchoredMessageBox box(anchor_);  // no parent widget: not modal, not owned
    box.setObjectName(QStringLiteral("OwnerlessMessageBox"));
    box.setWindowModality(Qt::NonModal);  // QMessageBox is application-modal by default
    box.setWindowTitle(fromUtf16(caption));
    box.setIcon(QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText);
    box.setText(body);
    // Screen readers hear the text as the box's description, once: Orca 48
    // reads a box's loose labels only when they have three words or more,
    // which Chinese, written without spaces, never has, and Orca 43 reads
    // them and the description both. The label that shows the text is said
    // to be the box's label, so neither takes it for a loose one.
    box.setAccessibleDescription(body);
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        label->setBuddy(&box);
    box.setFont(uiFont(12));

    // Labels set here, not from a translation file: Chinese whatever the locale.
    QPushButton* first = nullptr;
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
    QPushButton* ok = nullptr;
    if (buttons == MessageButtons::YesNo) {
        yes = box.addButton(fromUtf16(kYesButtonText), QMessageBox::YesRole);
        no = box.addButton(fromUtf16(kNoButtonText), QMessageBox::NoRole);
        yes->setObjectName(QStringLiteral("Yes"));
        no->setObjectName(QStringLiteral("No"));
        first = yes;
    } else {
        ok = box.addButton(fromUtf16(kOkButtonText), QMessageBox::AcceptRole);
        ok->setObjectName(QStringLiteral("OK"));
        first = ok;
    }
    box.setDefaultButton(first);

    QEventLoop wait;
    QObject::connect(&box, &QMessageBox::finished, &wait, &QEventLoop::quit);
    QObject::connect(&box, &QObject::destroyed, &wait, &QEventLoop::quit);
    box.show();
    box.activateWindow();  // the box takes the focus, so its text is read out
    // Returns at once (-1) when the program is already ending.
    wait.exec();

    const QAbstractButton* clicked = box.clickedButton();
    box.hide();
    if (clicked == nullptr)
        return MessageAnswer::Cancelled;
    if (clicked == yes)
        return MessageAnswer::Yes;
    if (clicked == no)
        return MessageAnswer::No;
    if (clicked == ok)
        return MessageAnswer::Ok;
    return MessageAnswer::Cancelled;
}

}  // namespace vm::app
