#include "qtmessageboxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace quelvarium {

namespace {

QMessageBox::Icon toQt(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonSet
{
    QMessageBox::StandardButton first;
    QMessageBox::StandardButton second; // NoButton for a single button
};

ButtonSet toQt(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel:
        return {QMessageBox::Ok, QMessageBox::Cancel};
    case MessageButtons::YesNo:
        return {QMessageBox::Yes, QMessageBox::No};
    case MessageButtons::RetryCancel:
        return {QMessageBox::Retry, QMessageBox::Cancel};
    case MessageButtons::Ok:
        break;
    }
    return {QMessageBox::Ok, QMessageBox::NoButton};
}

MessageAnswer fromQt(int button)
{
    switch (button) {
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Retry:
        return MessageAnswer::Retry;
    default:
        return MessageAnswer::Ok;
    }
}

} // namespace

QtMessageBoxes::QtMessageBoxes(QString applicationTitle) : m_applicationTitle(std::move(applicationTitle)) {}

MessageAnswer QtMessageBoxes::show(const MessageRequest &request)
{
    // The box lies over the active window, and a window can go while the box waits (the screen-saver help
    // closes itself when it loses the focus to the box; a copy's window can be closed from outside). The
    // box goes with it, so it is held by QPointer, never on the stack, which its parent would delete.
    QPointer<QMessageBox> box = new QMessageBox(QApplication::activeWindow());
    box->setWindowTitle(request.title.isEmpty() ? m_applicationTitle : request.title);
    // The texts are shown as they are: never as rich text, and with the old CR LF breaks as plain ones.
    box->setTextFormat(Qt::PlainText);
    QString text = request.text;
    box->setText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    box->setIcon(toQt(request.icon));
    const ButtonSet buttons = toQt(request.buttons);
    box->setStandardButtons(buttons.first | buttons.second);
    box->setDefaultButton(buttons.first);
    // Escape and the window's close button give the second answer, the one that backs out.
    const QMessageBox::StandardButton escape =
        buttons.second == QMessageBox::NoButton ? buttons.first : buttons.second;
    box->setEscapeButton(escape);
    box->exec();
    // A box gone with its window backs out, as its close button would.
    if (!box)
        return fromQt(escape);
    const MessageAnswer answer = fromQt(box->standardButton(box->clickedButton()));
    delete box.data();
    return answer;
}

} // namespace quelvarium
