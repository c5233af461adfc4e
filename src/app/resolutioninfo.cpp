/*
 * Builds the texts about the operating system and the screen: a Windows version name from a
 * version record, the line naming the system, the resolution as text, and the address of the
 * instructions document on the maker's host.
 */
#include "resolutioninfo.h"

#include <QOperatingSystemVersion>
#include <QUrl>

#include <algorithm>

namespace quelvarium {

QString WindowsVersionName(const OsVersionRecord &record)
{
    if (!record.queried)
        return QStringLiteral("Unable to identify your version of Windows.");
    switch (record.platformId) {
    case 0:
        return QStringLiteral("Win32s on Windows 3.1");
    case 1:
        if (record.minorVersion == 0)
            return QStringLiteral("Windows 95");
        // Any minor version other than 0 and 90 is named Windows 98.
        return record.minorVersion == 90 ? QStringLiteral("Windows Me") : QStringLiteral("Windows 98");
    case 2:
        switch (record.majorVersion) {
        case 3:
            return QStringLiteral("Windows NT 3.5");
        case 4:
            return QStringLiteral("Windows NT 4.0");
        case 5:
            switch (record.minorVersion) {
            case 0:
                return QStringLiteral("Windows 2000");
            case 1:
                return QStringLiteral("Windows XP");
            case 2:
                return QStringLiteral("Windows Server 2003");
            }
            // An unlisted minor of 5 or 6, such as 5.3, falls through to the generic name below.
            break;
        case 6:
            switch (record.minorVersion) {
            case 0:
                return QStringLiteral("Windows Vista/Server 2008");
            case 1:
                return QStringLiteral("Windows 7/Server 2008 R2");
            }
            break;
        }
        // Everything newer than the table, Windows 8 and 10 included.
        return QStringLiteral("Windows NT");
    // An unknown platform id gives an empty name.
    default:
        return QString();
    }
}

std::optional<OsVersionRecord> currentWindowsVersion()
{
    const QOperatingSystemVersion current = QOperatingSystemVersion::current();
    if (current.type() != QOperatingSystemVersion::Windows)
        return std::nullopt;
    OsVersionRecord record;
    // A negative major version counts as not identified; minor and build are clamped to 0. For
    // example, a reported 6.1 names Windows 7/Server 2008 R2.
    record.queried = current.majorVersion() >= 0;
    record.platformId = 2; // every Windows that runs this program is of the NT line
    record.majorVersion = current.majorVersion();
    record.minorVersion = std::max(current.minorVersion(), 0);
    record.buildNumber = std::max(current.microVersion(), 0);
    return record;
}

QString operatingSystemLine(const std::optional<OsVersionRecord> &windows, const QString &prettyName)
{
    if (windows)
        return QStringLiteral("Microsoft ") + WindowsVersionName(*windows);
    // A name that is empty after trimming gives the fallback text.
    const QString name = prettyName.trimmed();
    return name.isEmpty() ? QStringLiteral("Unable to identify your operating system.") : name;
}

QString resolutionText(QSize screen)
{
    // QSize(1280, 800) gives "1280 x 800".
    return QStringLiteral("%1 x %2").arg(screen.width()).arg(screen.height());
}

QString instructionsAddress(const QString &makerSite)
{
    if (makerSite.isEmpty())
        return QString();
    const QUrl site(makerSite);
    if (!site.isValid() || site.host().isEmpty())
        return QString();
    // The document lies at a fixed path on the maker's host, whatever page the site's address names.
    const QUrl document = site.resolved(
        QUrl(QStringLiteral("/Miscellaneous/How%20to%20change%20your%20screen%20resolution.pdf")));
    // The absolute path replaced the site's whole path and dropped its query and fragment, keeping
    // scheme and host; FullyEncoded keeps the %20 escapes as written.
    return document.toString(QUrl::FullyEncoded);
}

} // namespace quelvarium
