/*
 * Builds the texts of the screen-saver install dialogs and finds the content's photo folder as the
 * saver program has to spell it. Both messages are joined with CR LF breaks. The folder lookup
 * goes through ContentFiles and falls back to the path from discPhotoFolder.
 */
#include "saverinstallrules.h"

#include "catalog/contentpaths.h"
#include "platform/contentfiles.h"
#include "screensaver/saverrules.h"

#include <QStringList>

namespace quelvarium {

QString copyBeforeInstallQuestion()
{
    // The empty string becomes a blank line between the explanation and the question once the
    // lines are joined with CR LF.
    return QStringList{QStringLiteral("To improve performance, the Quelvane photos may be copied from"),
                       QStringLiteral("the Quelvarium disk to your hard drive before you install"),
                       QStringLiteral("the Quelvarium Screen Saver."), QString(),
                       QStringLiteral("Would you like to copy the photos now?")}
        .join(QStringLiteral("\r\n"));
}

QString saverInstalledMessage()
{
    // The steps keep their padding, which lines them up in the message box as in the old program's.
    return QStringList{
        QStringLiteral("The Quelvarium Screen Saver has been installed!"),
        QString(),
        QStringLiteral("If you have not already done so, you must now activate "),
        QStringLiteral("the Quelvarium Screen Saver."),
        QString(),
        QStringLiteral("To do this follow these steps:"),
        QStringLiteral("    1) Install xscreensaver if your desktop does not have it   "),
        QStringLiteral("    2) Run xscreensaver-settings once and close it again       "),
        QStringLiteral("    3) Open the file .xscreensaver in your home folder         "),
        QStringLiteral("    4) Find the list that starts with programs:                "),
        QStringLiteral("    5) Add the line   \"Quelvarium\"  quelvarium-saver -root  \\n\\"),
        QStringLiteral("    6) Save the file and run xscreensaver-settings again       "),
        QStringLiteral("    7) Select Quelvarium in the list of display modes           "),
        QStringLiteral("    8) Close the settings window                "),
    }
        .join(QStringLiteral("\r\n"));
}

QString discPhotoFolderFound(const ContentFiles &files, const ContentPaths &paths)
{
    // An empty program folder is searched from the file-system root.
    const QString root = paths.ProgramFolder.isEmpty() ? QStringLiteral("/") : paths.ProgramFolder;
    // An empty result means the folder was not found; discPhotoFolder's path is then used as
    // built, since it already ends in a separator, while a found folder gets one appended.
    const QString found = files.resolve(root, QStringLiteral("/quelvanes"));
    return found.isEmpty() ? discPhotoFolder(paths) : found + QLatin1Char('/');
}

} // namespace quelvarium
