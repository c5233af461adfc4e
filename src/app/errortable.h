#pragma once

#include "platform/messageboxes.h"

#include <QString>

namespace quelvarium {

// How one error code is reported: the composed message box and what happens to the main window after it.
struct ErrorReport
{
    QString title;
    QString text;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::Critical;
    // Retry/Cancel codes leave the main window alone: Retry hands control straight back to the caller.
    bool tidiesMainWindow = true;
    // Failure in progress: the interrupted operation left the hourglass up, so the pointer is reset and the
    // focus stays where it is. Otherwise the focus moves on to focusYearButton.
    bool restoresPointer = false;
    int focusYearButton = 0;
};

// The line break of every composed message; the message box shows the text exactly as composed.
inline constexpr QLatin1StringView kErrorLineBreak{"\r\n"};

// The message of the first table row that matches code, byte-wise ranges included; empty when none does.
// ER032 appends the failed sound path from its sixth character on.
QString errorMessageText(const QString &code, const QString &pendingSoundPath = {});

// Every code gets the disc hint except the five that have nothing to do with the disc.
bool errorHasDiscHint(const QString &code);

// The three disc codes that let the person retry the failed step or end the program.
bool errorOffersRetry(const QString &code);

// "Error number: " + code, a blank line, the message and, for most codes, the disc hint.
QString composeErrorMessage(const QString &code, const QString &pendingSoundPath = {});

// Everything ShowErrorByCode does for one code, decided without touching a window.
ErrorReport composeErrorReport(const QString &code, bool failureInProgress, int currentYearButton,
                               const QString &pendingSoundPath = {});

} // namespace quelvarium
