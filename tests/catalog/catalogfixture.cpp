/*
 * Lays out a throwaway content tree for catalogue tests and supplies a matching manifest. The
 * constructor points every catalogue path at one temporary folder. addFiles fills subfolders of
 * that folder with empty files. collectionManifest builds the collections and web sites that the
 * browser rules look up.
 */
#include "catalogfixture.h"

#include <QDir>
#include <QFile>

namespace quelvarium {

CatalogFixture::CatalogFixture()
{
    // With all four roots on the same folder, any path the catalogue code builds from them lands
    // inside the fixture.
    state.paths.StartFolder = root();
    state.paths.ProgramFolder = root();
    state.paths.ContentRoot = root();
    state.paths.DiscRoot = root();
}

void CatalogFixture::addFiles(const QString &folder, const QStringList &names) const
{
    const QString dir = root() + QLatin1Char('/') + folder;
    QDir().mkpath(dir);
    for (const QString &name : names) {
        QFile file(dir + QLatin1Char('/') + name);
        // Opening for writing is enough to create an empty file, and the file is closed as the
        // QFile leaves scope on each pass.
        file.open(QIODevice::WriteOnly);
    }
}

QStringList CatalogFixture::photoNames(const QString &code, int count)
{
    QStringList names;
    // Counters are three digits, zero-padded: code "53" with count 2 gives 53001.jpg and
    // 53002.jpg, and a count below 1 gives an empty list.
    for (int i = 1; i <= count; ++i)
        names << code + QStringLiteral("%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
    return names;
}

QString collectionTitle(const QString &code)
{
    return QStringLiteral("Title %1 ").arg(code);
}

Manifest collectionManifest()
{
    static const char *const codes[] = {
        "BB", "BC", "CC", "CV", "DM", "GG", "GS", "GU", "FL", "FM", "ES", "FS", "DP", "DR", "GT", "AZ", "BA",
        "AR", "AI", "AY", "B0", "B1", "TT", "EM", "MS", "MN", "MA", "PV", "ZZ", "TC", "TX", "US", "TD", "TR",
        "TE", "TF", "TI", "TW", "TP", "VM", "XP", "ZY", "ZW", "ZX", "ZV", "GB", "GD", "GH", "GL", "VR", "CA"};
    Manifest manifest;
    manifest.webSites = {{QStringLiteral("official"), QStringLiteral("Quelvane Website"),
                          QStringLiteral("https://www.quelvane.example/")},
                         {QStringLiteral("boats"), QStringLiteral("Ski Boat Website"),
                          QStringLiteral("https://boats.example/")},
                         {QStringLiteral("tuner1"), QStringLiteral("Tuner Website"),
                          QStringLiteral("https://tuner.example/")}};
    for (const char *code : codes) {
        CollectionEntry entry;
        entry.code = QLatin1String(code);
        entry.title = collectionTitle(entry.code);
        // Only ES, FS, BB and AZ get a site; every other entry leaves webSite empty.
        if (entry.code == QLatin1String("ES") || entry.code == QLatin1String("FS"))
            entry.webSite = QStringLiteral("boats");
        // Its site is opened, but the row has no caption of its own.
        if (entry.code == QLatin1String("BB") || entry.code == QLatin1String("AZ"))
            entry.webSite = QStringLiteral("tuner1");
        manifest.collections << entry;
    }
    return manifest;
}

} // namespace quelvarium
