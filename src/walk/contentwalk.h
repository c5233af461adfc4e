#pragma once

#include "library/menutree.h"
#include "walk/opencommand.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace quelvarium {

struct Manifest;

// How a person reaches a document in the program: the command that opens it, and what the opening shows.
struct WalkOpening
{
    OpenCommand command;
    int tab = -1;        // an advertising list's tab, for a menu entry that opens the list
    QString windowTitle; // what the viewer's caption shows
    QString place;       // where it lives, for a person: "1957 / Description", "Literature / Press Releases"

    bool operator==(const WalkOpening &) const = default;
};

// One file the program opens, and what opens it.
struct WalkNeed
{
    enum class Kind
    {
        Picture,
        Document,
        Video,
        Sound,
    };

    Kind kind = Kind::Document;
    QString path;     // relative to the root, in the content's own spelling; empty: the content names none
    QString neededBy; // "Description of 1953", "menu Literature/Press Releases: ..."
    bool missingIsExpected = false;
    WalkOpening opening;
};

// Everything the program can open in a content tree, by the program's own rules (the functions the
// windows call to name their files): the content checker opens each of these files, the search index
// reads each document.
class ContentWalk
{
public:
    using Sink = std::function<void(const WalkNeed &)>;

    // photosByCode: the catalogue's photo paths by collection code (the details documents follow them).
    ContentWalk(const Manifest &manifest, QHash<QString, QStringList> photosByCode);

    // The year buttons' titles, then the collections' titles that are no year.
    QStringList titles() const;
    // "collection XX "Title"", or the year.
    QString titleLabel(const QString &title) const;
    // The command that selects title: its year button, or the menu entry that selects the collection.
    OpenCommand selecting(const QString &title) const;

    void title(const QString &title, const Sink &sink) const;
    void menus(const Sink &sink) const;
    void booklet(const Sink &sink) const;
    void series(const Sink &sink) const;
    void media(const Sink &sink) const;
    // root: the tree's folder, which the graphics' paths are made from.
    void graphics(const QString &root, const Sink &sink) const;

private:
    const Manifest &m_manifest;
    QHash<QString, QStringList> m_photosByCode;
    QList<MenuItem> m_menuTree; // what the menus' entries select
};

} // namespace quelvarium
