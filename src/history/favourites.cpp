/*
 * Reads and writes the favourites as one versioned JSON document in a per-user folder, and keeps
 * the in-memory list newest first with one entry per item. load never discards a file it cannot
 * use: it moves the file aside under a fresh name and reports that path, so the next save starts a
 * new file beside it. save goes through QSaveFile, so a failed write leaves the previous file in
 * place. favouriteToJson and favouriteFromJson are the one mapping between a Favourite and its
 * JSON object, used by both directions.
 */
#include "history/favourites.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

namespace quelvarium {

namespace {

const QString kFileName = QStringLiteral("favourites.json");

// The file moved aside under a name that is free, so an earlier one kept aside is never replaced.
QString keepAside(const QString &path, const QString &why)
{
    // The stamp is UTC to the second, so two moves of the same kind within one second collide and
    // the loop appends -2, -3 and so on until a name is free.
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString target = path + QLatin1Char('.') + why + QLatin1Char('-') + stamp;
    for (int n = 2; QFile::exists(target); ++n)
        target =
            path + QLatin1Char('.') + why + QLatin1Char('-') + stamp + QLatin1Char('-') + QString::number(n);
    // An empty result means the rename failed; load hands this on as keptAsideAs, and the file
    // then stays where it was.
    return QFile::rename(path, target) ? target : QString();
}

} // namespace

FavouriteStore::FavouriteStore(QString folder) : m_folder(std::move(folder)) {}

QString FavouriteStore::filePath() const
{
    return QDir(m_folder).filePath(kFileName);
}

QJsonObject favouriteToJson(const Favourite &favourite)
{
    QJsonObject object;
    object.insert(QStringLiteral("command"), openCommandToJson(favourite.command));
    object.insert(QStringLiteral("code"), favourite.code);
    object.insert(QStringLiteral("caption"), favourite.caption);
    object.insert(QStringLiteral("place"), favourite.place);
    object.insert(QStringLiteral("note"), favourite.note);
    object.insert(QStringLiteral("added"), favourite.added.toUTC().toString(Qt::ISODate));
    return object;
}

Favourite favouriteFromJson(const QJsonObject &object)
{
    Favourite favourite;
    favourite.command = openCommandFromJson(object.value(QStringLiteral("command")).toObject());
    favourite.code = object.value(QStringLiteral("code")).toString();
    favourite.caption = object.value(QStringLiteral("caption")).toString();
    favourite.place = object.value(QStringLiteral("place")).toString();
    favourite.note = object.value(QStringLiteral("note")).toString();
    // A missing or malformed "added" value gives an invalid QDateTime, not an error.
    favourite.added = QDateTime::fromString(object.value(QStringLiteral("added")).toString(), Qt::ISODate);
    return favourite;
}

FavouriteStore::Loaded FavouriteStore::load() const
{
    Loaded loaded;
    const QString path = filePath();
    QFile file(path);
    // No file at all is the normal first run: an empty list and no aside path.
    if (!file.exists())
        return loaded;
    if (!file.open(QIODevice::ReadOnly)) {
        loaded.keptAsideAs = keepAside(path, QStringLiteral("unreadable"));
        return loaded;
    }
    // A few hundred bytes a favourite: a file far larger is no list this program wrote, and is not read
    // into memory whole.
    constexpr qint64 kLargestFile = 16 * 1024 * 1024;
    // 16 MiB is checked before readAll, so an oversized file is moved aside without being loaded.
    if (file.size() > kLargestFile) {
        file.close();
        loaded.keptAsideAs = keepAside(path, QStringLiteral("damaged"));
        return loaded;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    file.close();
    const QJsonObject root = document.object();
    // toInt(0) turns a missing or non-numeric version into 0, which the check below rejects.
    // object() on a non-object document gives an empty object, so this lookup is harmless before
    // the check.
    const int version = root.value(QStringLiteral("version")).toInt(0);
    if (error.error != QJsonParseError::NoError || !document.isObject() || version < 1 ||
        !root.value(QStringLiteral("favourites")).isArray()) {
        loaded.keptAsideAs = keepAside(path, QStringLiteral("damaged"));
        return loaded;
    }
    if (version > FormatVersion) {
        // Written by a later program: kept for it, never rewritten in a form it would not expect.
        loaded.keptAsideAs = keepAside(path, QStringLiteral("version") + QString::number(version));
        return loaded;
    }
    for (const QJsonValue &value : root.value(QStringLiteral("favourites")).toArray()) {
        const Favourite favourite = favouriteFromJson(value.toObject());
        // An element whose command decodes to kind None is dropped alone; the rest of the list
        // still loads.
        if (favourite.command.kind != OpenCommand::Kind::None)
            loaded.favourites.append(favourite);
    }
    return loaded;
}

bool FavouriteStore::save(const QList<Favourite> &favourites) const
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(m_folder))
        return false;
    QJsonArray list;
    for (const Favourite &favourite : favourites)
        list.append(favouriteToJson(favourite));
    QJsonObject root;
    root.insert(QStringLiteral("version"), FormatVersion);
    root.insert(QStringLiteral("favourites"), list);
    QSaveFile file(filePath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(root).toJson());
    // commit is what replaces the real file, and it returns false when the write failed, so
    // nothing half-written appears.
    return file.commit();
}

void addFavourite(QList<Favourite> &favourites, const Favourite &favourite)
{
    Favourite added = favourite;
    for (qsizetype i = 0; i < favourites.size(); ++i) {
        if (favourites.at(i).sameItem(favourite)) {
            if (added.note.isEmpty())
                added.note = favourites.at(i).note;
            favourites.removeAt(i);
            break;
        }
    }
    favourites.prepend(added);
}

} // namespace quelvarium
