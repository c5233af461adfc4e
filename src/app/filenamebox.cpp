/*
 * Works out what the file-name box and its menu caption should show after the Show/Hide File Names
 * command, using BrowserState. toggleShowFileNames does nothing while the title is panYear and
 * hides the box when names are already shown. Otherwise it shows the part of CurrentPhotoPath
 * after /quelvanes/ and stores where that folder starts in PhotoFolderPos, so later photos can
 * reuse the position instead of searching again.
 */
#include "filenamebox.h"

#include "catalog/browserstate.h"

namespace quelvarium {

namespace {

const QString kPhotoFolder = QStringLiteral("/quelvanes/");

QString fileNameAfterPhotoFolder(BrowserState &state)
{
    const QString &path = state.CurrentPhotoPath;
    // The stored position is reused only while the path still has /quelvanes/ there, ignoring
    // case. In "C:/x/Quelvanes/a.jpg" it is 4, and mid(4 + 11) gives "a.jpg".
    const bool known = state.PhotoFolderPos >= 0 && QStringView(path)
                                                            .mid(state.PhotoFolderPos, kPhotoFolder.size())
                                                            .compare(kPhotoFolder, Qt::CaseInsensitive) == 0;
    if (state.CurrentPhotoIndex == 0 || !known)
        state.PhotoFolderPos = int(path.indexOf(kPhotoFolder, 0, Qt::CaseInsensitive));
    if (state.PhotoFolderPos < 0) // a photo from outside the photo folder: its bare name all the same
        return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    return path.mid(state.PhotoFolderPos + kPhotoFolder.size());
}

} // namespace

FileNameBoxChange toggleShowFileNames(BrowserState &state)
{
    if (state.Title == QLatin1String("panYear"))
        return {};
    if (state.ShowFileNames)
        return hideFileNames(state);
    state.ShowFileNames = true;
    FileNameBoxChange change;
    change.changed = true;
    change.visible = true;
    change.commandCaption = QStringLiteral("Hide File &Names");
    change.text = fileNameAfterPhotoFolder(state);
    change.toolTip = state.CurrentPhotoPath;
    return change;
}

FileNameBoxChange hideFileNames(BrowserState &state)
{
    state.ShowFileNames = false;
    FileNameBoxChange change;
    change.changed = true;
    change.commandCaption = QStringLiteral("Show File &Names");
    return change;
}

} // namespace quelvarium
