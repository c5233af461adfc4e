/*
 * Builds a small photo catalogue on disk and steps a YearBrowser through it. The constructor
 * writes empty photo files into the fixture's quelvanes folder and only then loads the catalogue,
 * so loading finds them. run feeds single-character steps to the browser and collects what the
 * recording view shows after each one.
 */
#include "browserharness.h"

#include "catalog/photocatalog.h"

namespace quelvarium {

BrowserHarness::BrowserHarness()
{
    QStringList names;
    names << CatalogFixture::photoNames("53", 5) << CatalogFixture::photoNames("54", 3)
          << CatalogFixture::photoNames("55", 1) << CatalogFixture::photoNames("84", 2)
          << CatalogFixture::photoNames("AD", 2) << CatalogFixture::photoNames("AE", 5);
    for (const CollectionEntry &entry : manifest.collections)
        names << CatalogFixture::photoNames(entry.code, 2);
    fixture.addFiles("quelvanes", names);
    LoadPhotoCatalog(fixture.state, files, reporter);
}

QString BrowserHarness::onShow() const
{
    return photoFileName(view.photo) + QLatin1Char(' ') + view.counter;
}

QStringList BrowserHarness::run(const QString &steps)
{
    QStringList seen;
    for (QChar step : steps) {
        if (step == QLatin1Char('+'))
            browser.NextPhoto();
        else if (step == QLatin1Char('-'))
            browser.PreviousPhoto();
        else if (step == QLatin1Char('1'))
            browser.showFirstPhoto();
        else if (step == QLatin1Char('T'))
            browser.advanceTenPhotos();
        else
            continue;
        // Characters other than the four steps make no browser call and add no entry, so the
        // result has one line per recognised step.
        seen << onShow();
    }
    return seen;
}

} // namespace quelvarium
