#include "media/videocodecinstaller.h"

#include "catalog/catalogstate.h"
#include "catalog/errorreporter.h"
#include "platform/messageboxes.h"

namespace quelvarium {

QString videoCodecQuestion()
{
    return QStringLiteral("If you are experiencing difficulties running the Quelvane movies,\r\n"
                          "you may need to install the Intel Indeo Video Software.\r\n\r\n"
                          "Would you like to install this software now?");
}

bool installVideoCodec(MessageBoxes &messages, CatalogState &state, ErrorReporter &reporter)
{
    const MessageAnswer answer = messages.show({QStringLiteral("The Quelvarium"), videoCodecQuestion(),
                                                MessageIcon::Question, MessageButtons::YesNo});
    if (answer != MessageAnswer::Yes)
        return false;
    // The installer on the disc is a program for another system: there is nothing it could start here.
    state.browser.PendingErrorCode = QStringLiteral("ER003");
    reporter.report(true);
    return true;
}

} // namespace quelvarium
