/*
 * Turns a Manifest struct into JSON, either as an object, as indented bytes or as a file.
 * manifestToJsonObject builds the root one section at a time. putText, putObject and putArray add
 * a key only when its value is non-empty. rowsJson turns each list of indexed rows into an array
 * of objects, and a fill function per row kind adds that kind's keys. manifestToJson serialises
 * the object, and writeManifest hands those bytes to a QSaveFile.
 */
#include "content/manifestwriter.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

namespace quelvarium {

namespace {

// Keys with empty texts are left out, so a written manifest reads back to the same structs.
void putText(QJsonObject &o, const char *key, const QString &value)
{
    if (!value.isEmpty())
        o.insert(QLatin1String(key), value);
}

// putObject and putArray apply the same emptiness rule to whole sections, so a section whose texts
// are all empty leaves no "documents", "pictures", "menus" or "booklet" key behind.
void putObject(QJsonObject &o, const char *key, const QJsonObject &value)
{
    if (!value.isEmpty())
        o.insert(QLatin1String(key), value);
}

void putArray(QJsonObject &o, const char *key, const QJsonArray &value)
{
    if (!value.isEmpty())
        o.insert(QLatin1String(key), value);
}

// Address lines are written as one array of strings in list order, and an empty list drops the
// key.
QJsonObject aboutJson(const AboutInfo &a)
{
    QJsonObject o;
    putText(o, "productName", a.productName);
    putText(o, "edition", a.edition);
    putText(o, "publicationNumber", a.publicationNumber);
    putText(o, "rightsNotice", a.rightsNotice);
    putText(o, "trademarkNotice", a.trademarkNotice);
    putText(o, "makerName", a.makerName);
    if (!a.makerAddress.isEmpty())
        o.insert(QLatin1String("makerAddress"), QJsonArray::fromStringList(a.makerAddress));
    return o;
}

QJsonObject collectionJson(const CollectionEntry &c)
{
    QJsonObject o;
    // Unlike the optional fields below, code and title are inserted even when empty, so every
    // collection object carries both keys.
    o.insert(QLatin1String("code"), c.code);
    o.insert(QLatin1String("title"), c.title);
    putText(o, "webSite", c.webSite);
    putText(o, "descriptionCaption", c.descriptionCaption);
    QJsonObject docs;
    putText(docs, "description", c.documents.description);
    putText(docs, "options", c.documents.options);
    putText(docs, "statistics", c.documents.statistics);
    putText(docs, "colors", c.documents.colors);
    putObject(o, "documents", docs);
    QJsonObject pics;
    putText(pics, "script", c.pictures.script);
    putText(pics, "noseEmblem", c.pictures.noseEmblem);
    putText(pics, "rearEmblem", c.pictures.rearEmblem);
    putText(pics, "sideEmblem", c.pictures.sideEmblem);
    putText(pics, "clipArt", c.pictures.clipArt);
    putObject(o, "pictures", pics);
    return o;
}

// Every row gets its "index" before fill adds the kind's own keys, so a row whose texts are all
// empty still yields {"index": n}. An empty list gives an empty array, which putArray then leaves
// out.
template <typename Row, typename Fill> QJsonArray rowsJson(const QList<Row> &rows, Fill fill)
{
    QJsonArray a;
    for (const Row &r : rows) {
        QJsonObject o;
        o.insert(QLatin1String("index"), r.index);
        fill(o, r);
        a.append(o);
    }
    return a;
}

void menuFill(QJsonObject &o, const MenuEntry &m)
{
    putText(o, "caption", m.caption);
    // hidden is written only when true, so an absent key stands for a visible row.
    if (m.hidden)
        o.insert(QLatin1String("hidden"), true);
}

void documentFill(QJsonObject &o, const DocumentEntry &d)
{
    putText(o, "caption", d.caption);
    putText(o, "title", d.title);
    putText(o, "file", d.file);
}

} // namespace

QJsonObject manifestToJsonObject(const Manifest &m)
{
    QJsonObject root;
    // "format" is written unconditionally, so even an empty Manifest gives a root with that one
    // key.
    root.insert(QLatin1String("format"), Manifest::FormatVersion);
    putObject(root, "about", aboutJson(m.about));

    QJsonArray sites;
    for (const WebSite &w : m.webSites) {
        QJsonObject o;
        // id and address are inserted even when empty; only the caption is optional.
        o.insert(QLatin1String("id"), w.id);
        putText(o, "caption", w.caption);
        o.insert(QLatin1String("address"), w.address);
        sites.append(o);
    }
    putArray(root, "webSites", sites);

    QJsonArray collections;
    for (const CollectionEntry &c : m.collections)
        collections.append(collectionJson(c));
    putArray(root, "collections", collections);

    QJsonObject menus;
    putArray(menus, "specialty", rowsJson(m.specialtyMenu, menuFill));
    putArray(menus, "museums", rowsJson(m.museumMenu, menuFill));
    putObject(root, "menus", menus);

    // The insignia section holds a single key and is left out entirely when the tag is empty.
    if (!m.insigniaTag.isEmpty())
        root.insert(QLatin1String("insignia"), QJsonObject{{QLatin1String("specialSetTag"), m.insigniaTag}});
    QJsonObject booklet;
    putText(booklet, "caption", m.booklet.caption);
    putText(booklet, "key", m.booklet.key);
    putObject(root, "booklet", booklet);

    putArray(root, "advertisingTabs",
             rowsJson(m.advertisingTabs, [](QJsonObject &o, const AdvertisingTab &t) {
                 putText(o, "name", t.name);
                 putText(o, "document", t.document);
             }));
    putArray(root, "pressReleases", rowsJson(m.pressReleases, documentFill));
    putArray(root, "articles", rowsJson(m.articles, documentFill));
    putArray(root, "interviews", rowsJson(m.interviews, documentFill));
    // A magazine's window title is fixed ("Magazines"), so its rows carry no title.
    putArray(root, "magazines", rowsJson(m.magazines, [](QJsonObject &o, const DocumentEntry &d) {
                 putText(o, "caption", d.caption);
                 putText(o, "file", d.file);
             }));
    putArray(root, "videos", rowsJson(m.videos, [](QJsonObject &o, const VideoEntry &v) {
                 putText(o, "caption", v.caption);
                 putText(o, "file", v.file);
                 putText(o, "kind", v.kind);
             }));
    putArray(root, "sounds", rowsJson(m.sounds, [](QJsonObject &o, const SoundEntry &s) {
                 putText(o, "caption", s.caption);
                 putText(o, "file", s.file);
             }));

    QJsonObject series;
    putText(series, "name", m.series.name);
    putText(series, "creditLine", m.series.creditLine);
    putText(series, "illustrator", m.series.illustrator);
    putArray(series, "drawings", rowsJson(m.series.drawings, [](QJsonObject &o, const DrawingEntry &d) {
                 putText(o, "caption", d.caption);
             }));
    // The series section survives when any of its three texts is set or any drawing exists, since
    // each drawing row carries at least its index.
    putObject(root, "series", series);
    return root;
}

QByteArray manifestToJson(const Manifest &manifest)
{
    return QJsonDocument(manifestToJsonObject(manifest)).toJson(QJsonDocument::Indented);
}

bool writeManifest(const Manifest &manifest, const QString &path, QString *error)
{
    QSaveFile file(path);
    // Each step runs only if the one before it succeeded, and write reports an error as -1.
    // Without commit, QSaveFile discards its temporary file, so a failure leaves the target
    // untouched.
    if (file.open(QIODevice::WriteOnly) && file.write(manifestToJson(manifest)) >= 0 && file.commit())
        return true;
    // error may be null; the message is then lost, but the false result still reports the failure.
    if (error)
        *error = file.errorString();
    return false;
}

} // namespace quelvarium
