/*
 * Builds the texts of the hard-drive copy messages; every line break is CR LF. formatByteFigure
 * and CountedFreeBytes supply the figures for shortageMessage. The remaining functions return
 * fixed or lightly filled text for the copy-again question, the incomplete and stopped notices,
 * and the removal questions and confirmations.
 */
#include "copymessages.h"

#include <QDir>
#include <QStringList>

namespace quelvarium {

QString formatByteFigure(qint64 bytes)
{
    // Zero or a negative count gives an empty string instead of a figure.
    if (bytes <= 0)
        return {};
    QString digits = QString::number(bytes);
    // Commas are inserted from the right, so the positions still to come stay valid; for 471000000
    // (9 digits), commas go in at 6 and then at 3, giving "471,000,000".
    for (qsizetype comma = digits.size() - 3; comma > 0; comma -= 3)
        digits.insert(comma, QLatin1Char(','));
    return digits;
}

qint64 CountedFreeBytes(qint64 bytesAvailable)
{
    // A negative amount, meaning the free space is unknown, counts as no free space.
    if (bytesAvailable < 0)
        return 0;
    // The division comes first and truncates, so 2,047 available bytes count as 1 unit, which is
    // 1,000 bytes.
    return bytesAvailable / 1024 * 1000;
}

QString shortageMessage(qint64 freeBytes, qint64 neededBytes)
{
    // The "You need" figure is needed minus free; when that difference is not positive,
    // formatByteFigure leaves the figure blank.
    const QStringList lines{QStringLiteral("Not enough available hard disk space to perform copy."),
                            QString(),
                            QStringLiteral("Free some up and try again."),
                            QString(),
                            QStringLiteral("You have:  ") + formatByteFigure(freeBytes) +
                                QStringLiteral(" bytes"),
                            QString(),
                            QStringLiteral("You need:   ") + formatByteFigure(neededBytes - freeBytes) +
                                QStringLiteral(" bytes more"),
                            QString(),
                            QStringLiteral("For a total of:   ") + formatByteFigure(neededBytes) +
                                QStringLiteral(" bytes free.")};
    QString text;
    // Each entry, including the last and the empty ones that form blank lines, is ended with CR
    // LF.
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

QString copyAgainQuestion()
{
    return QStringLiteral("These files have already been copied\r\nto your hard drive.\r\n\r\n"
                          "Would you like to copy them again?");
}

QString photoCopyIncompleteMessage()
{
    return QStringLiteral("Not all photos could be copied to your hard drive.\r\n\r\n"
                          "The Quelvarium goes on showing the photos from the disc.\r\n"
                          "You can copy them again later.");
}

QString videoCopyIncompleteMessage()
{
    return QStringLiteral("Not all videos could be copied to your hard drive.\r\n\r\n"
                          "You can copy them again later.");
}

QString copyStoppedMessage(CopyKind kind, LastingCopyFailure cause, const QString &folder)
{
    const bool photos = kind == CopyKind::Photos;
    // NotWritable names the folder with native separators; any other cause gives the no-space
    // text, naming photos or videos.
    QString text =
        cause == LastingCopyFailure::NotWritable
            ? QStringLiteral("The folder %1 can not be written to, so the copy has stopped.\r\n\r\n"
                             "Make sure the hard disk is not read-only and try again.")
                  .arg(QDir::toNativeSeparators(folder))
            : QStringLiteral("The hard disk has no more space for the %1, so the copy has stopped.\r\n\r\n"
                             "Free some up and try again.")
                  .arg(photos ? QStringLiteral("photos") : QStringLiteral("videos"));
    // Only photo copies add the line saying the photos are still read from the disc.
    if (photos)
        text += QStringLiteral("\r\nThe Quelvarium goes on showing the photos from the disc.");
    return text;
}

QString removePhotosQuestion()
{
    return QStringLiteral("Would you like to remove all Quelvarium photos from your hard drive?");
}

QString photosRemovedMessage()
{
    return QStringLiteral("All Photos Successfully Removed!\r\n\r\n"
                          "You must now exit and re-enter the Quelvarium to allow \r\n"
                          "the software to find the photos on the disk drive.\r\n\r\n"
                          "You must also re-install the Quelvarium Screen Saver \r\n"
                          "if you have previously installed it.");
}

QString removeVideosQuestion()
{
    return QStringLiteral("Would you like to remove all Quelvarium movies from your hard drive?");
}

QString videosRemovedMessage()
{
    return QStringLiteral("All movies successfully removed!");
}

} // namespace quelvarium
