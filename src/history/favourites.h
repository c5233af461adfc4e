#pragma once

#include "walk/opencommand.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace quelvarium {

// One favourite: the command that opens it, as the program itself runs it. A photo is a Select command
// naming the photo's file name; a document is the command of its entry on the content walk. Neither names
// a folder, so a favourite outlives a moved content tree and the switch to the hard-drive copy.
struct Favourite
{
    OpenCommand command;
    QString code;    // the photo's collection code; empty for a document
    QString caption; // what the list shows: the photo's file name, the document's caption
    QString place;   // where it lives, for a person: "1957", "Literature / Press Releases"
    QString note;    // the person's own words
    QDateTime added;

    bool isPhoto() const { return command.kind == OpenCommand::Kind::Select && !command.photo.isEmpty(); }
    // The same item, whatever its note or when it was added.
    bool sameItem(const Favourite &other) const { return command == other.command; }
    bool operator==(const Favourite &) const = default;
};

// The favourites of the person, kept in favourites.json of the per-user data folder.
class FavouriteStore
{
public:
    static constexpr int FormatVersion = 1;

    explicit FavouriteStore(QString folder);

    QString filePath() const;

    struct Loaded
    {
        QList<Favourite> favourites; // newest first
        // A file this run cannot read (damaged, or written by a newer program) was moved aside to this
        // path, so that saving never overwrites what the person had; empty when the file was read or absent.
        QString keptAsideAs;
    };
    Loaded load() const;
    // Written whole or not at all: the last good file stays until the new one is complete.
    bool save(const QList<Favourite> &favourites) const;

private:
    QString m_folder;
};

QJsonObject favouriteToJson(const Favourite &favourite);
Favourite favouriteFromJson(const QJsonObject &object);

// Adds favourite in front, newest first; an item already kept moves to the front with its note.
void addFavourite(QList<Favourite> &favourites, const Favourite &favourite);

} // namespace quelvarium
