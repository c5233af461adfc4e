#pragma once

#include "content/manifest.h"
#include "search/searchentry.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>

namespace quelvarium {

class ContentFiles;

// What is in a content tree for the search: its manifest and its photos (the details documents follow
// the photos).
struct SearchContent
{
    QString root;
    Manifest manifest;
    QStringList photos; // the catalogue's photo paths
    bool readable = false;
};

// Reads a tree's manifest and photo catalogue the way the program does at start.
SearchContent readSearchContent(const QString &root);

// Every document the program can open in the tree, once each however many entry points reach it (the
// first one names it), that is there to be read; and the titles of the years and collections. cancel
// (when given) ends the walk early, with what it had found.
QList<SearchEntry> searchCorpus(const SearchContent &content, ContentFiles &files,
                                const std::atomic_bool *cancel = nullptr);

} // namespace quelvarium
