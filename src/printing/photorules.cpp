#include "printing/photorules.h"

#include "catalog/browserstate.h"
#include "catalog/contentpaths.h"
#include "catalog/openingpicture.h"
#include "catalog/photocatalog.h"
#include "printing/pagecanvas.h"

#include <QDir>
#include <QFileInfo>

namespace quelvarium {

namespace {

const QString kOpeningCaption = QStringLiteral("2005 Quelvane Emblem");
const QString kTwelveBlanks = QString(12, QLatin1Char(' '));

// The forms of a path worth comparing: as written, made absolute and clean, and with links followed
// where it exists.
QStringList spellingsOf(const QString &path)
{
    QStringList forms{QDir::cleanPath(QFileInfo(path).absoluteFilePath())};
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (!canonical.isEmpty())
        forms << canonical;
    return forms;
}

bool sameIgnoringCase(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

PhotoCopySource photoCopySource(const BrowserState &browser, const ContentPaths &paths)
{
    if (browser.CurrentPhotoPath.isEmpty())
        return {openingPicturePath(paths), QStringLiteral("Opening.bmp")};
    return {browser.CurrentPhotoPath, photoFileName(browser.CurrentPhotoPath)};
}

CopyRefusal copyRefusal(const QString &target, const QStringList &sources, const QString &photoFolder)
{
    const QStringList targets = spellingsOf(target);
    for (const QString &source : sources) {
        for (const QString &a : spellingsOf(source)) {
            for (const QString &b : targets) {
                if (sameIgnoringCase(a, b))
                    return CopyRefusal::SameAsSource;
            }
        }
    }
    // The target's folder against the photo folder, both spelt out, so a link or "x/../" cannot hide it.
    QStringList folders = spellingsOf(photoFolder);
    const QString targetFolder = QFileInfo(target).absolutePath();
    QStringList targetFolders = spellingsOf(targetFolder);
    for (const QString &folder : folders) {
        const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
        for (const QString &candidate : targetFolders) {
            if ((candidate + QLatin1Char('/')).startsWith(prefix, Qt::CaseInsensitive))
                return CopyRefusal::InsidePhotoFolder;
        }
    }
    return CopyRefusal::None;
}

QString copyRefusalMessage(CopyRefusal refusal)
{
    switch (refusal) {
    case CopyRefusal::SameAsSource:
        return QStringLiteral("The target file name and location can not be the same as the source file name "
                              "and location!\r\n\r\nPlease choose a different location and/or filename for "
                              "this photo.");
    case CopyRefusal::InsidePhotoFolder:
        return QStringLiteral("The target file directory location can not be the same as the Quelvarium "
                              "photos!\r\n\r\nPlease choose a different location for this photo.");
    case CopyRefusal::None:
        break;
    }
    return {};
}

QString photoCopiedMessage(const QString &target)
{
    return QStringLiteral("Photo copied to: \r\n\r\n") + QDir::toNativeSeparators(target);
}

QString photoNotCopiedMessage(const QString &target)
{
    return QStringLiteral("The photo was not copied to: \r\n\r\n") + QDir::toNativeSeparators(target) +
           QStringLiteral("\r\n\r\nIts window was closed before the copy was finished, so nothing was "
                          "written there.");
}

QString folderOfTarget(const QString &target)
{
    const qsizetype slash = target.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : target.left(slash + 1);
}

bool printsOpeningPicture(const BrowserState &browser)
{
    return browser.Title == QLatin1String("panYear");
}

QString printedPhotoCaption(const BrowserState &browser)
{
    return printsOpeningPicture(browser) ? kOpeningCaption : browser.Title;
}

QStringList photoPageLines(const QString &caption)
{
    const QString blank = QStringLiteral(" ");
    QStringList lines(8, blank);
    lines << kTwelveBlanks + QStringLiteral("The Quelvarium") << blank << kTwelveBlanks + caption << blank;
    return lines;
}

void printPhotoPage(PageCanvas &canvas, const QString &caption, const QImage &picture)
{
    for (const QString &line : photoPageLines(caption))
        canvas.printLine(line);
    canvas.drawPicture(picture, kPrintedPhotoTwips);
}

} // namespace quelvarium
