#pragma once

#include <QSize>
#include <QString>

#include <optional>

namespace quelvarium {

// The operating system's version record as the old version query fills it in.
struct OsVersionRecord
{
    bool queried = false; // the query reported success
    int platformId = 0;   // 0 Win32s, 1 the Windows 95 line, 2 the NT line
    int majorVersion = 0;
    int minorVersion = 0;
    int buildNumber = 0;
    QString servicePack;
};

// The name of a Windows version from its record; "Unable to identify your version of Windows." when the
// query failed, the empty text for a platform the table does not know.
QString WindowsVersionName(const OsVersionRecord &record);

// The record of the running system where the platform has one (Windows), none elsewhere.
std::optional<OsVersionRecord> currentWindowsVersion();

// The operating-system line of the resolution window: "Microsoft " and the version name on Windows, the
// distribution's own name elsewhere.
QString operatingSystemLine(const std::optional<OsVersionRecord> &windows, const QString &prettyName);

// "1366 x 768": width and height in pixels as plain numbers.
QString resolutionText(QSize screen);

// The maker's instructions on changing the screen resolution, on the maker's site; empty without a site.
QString instructionsAddress(const QString &makerSite);

} // namespace quelvarium
