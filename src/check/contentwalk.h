#pragma once

#include "views/yeartextdocuments.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace quelvarium {

struct Manifest;

// How a person reaches a document in the program: the entry point that opens it.
struct WalkOpening
{
    enum class Via
    {
        None,      // only printed (the booklet), or no document at all
        YearView,  // a view button below the photo of a year or collection
        Details,   // the details box of a photo of a details collection
        Nostalgia, // the Nostalgia button of a year
        Menu,      // a document entry of the menus, hidden ones too (an advertising list tab when tab >= 0)
        Series,    // the biography button of the illustrated series
        Selection, // the year button or menu entry that selects a year or collection: no document
    };

    Via via = Via::None;
    QString title; // the year or collection selected in panYear
    YearTextView view = YearTextView::Description;
    QString photo;   // Details: the file name of the photo on show, which names it whatever the photos' root
    QString control; // Menu: the menu control and its index
    int index = -1;
    int tab = -1;        // Menu: the advertising list's tab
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
};

} // namespace quelvarium
