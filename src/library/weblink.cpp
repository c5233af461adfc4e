/*
 * Screens addresses from the content before they reach the desktop's browser, and looks up the
 * manifest's web sites by title or by id, turning a site the manifest lacks into an empty string.
 */
#include "library/weblink.h"

#include "content/manifest.h"
#include "platform/desktop.h"

#include <QUrl>
#include <QtDebug>

namespace quelvarium {

bool isWebAddress(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

bool OpenWebLink(Desktop &desktop, const QString &address)
{
    if (!isWebAddress(address)) {
        // The content is not trusted to run programs or open local files through the browser.
        qWarning("Refused to open \"%s\": not an http or https address", qUtf8Printable(address));
        return false;
    }
    // Parsed in the same strict mode as the check, so the URL opened is the one that passed; the
    // result is openUrl's.
    return desktop.openUrl(QUrl(address, QUrl::StrictMode));
}

QString webAddressForTitle(const Manifest &manifest, QStringView title)
{
    const WebSite *site = manifest.webSiteForTitle(title);
    return site ? site->address : QString();
}

QString webAddress(const Manifest &manifest, QStringView id)
{
    const WebSite *site = manifest.webSite(id);
    return site ? site->address : QString();
}

} // namespace quelvarium
