#pragma once

#include "walk/contentwalk.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quelvarium {

// One document a search found.
struct SearchHit
{
    QString key;
    WalkOpening opening; // the caption and place a person sees are opening.windowTitle and opening.place
    QString snippet;     // HTML: a passage of the text with the matched words in <b>
    QString text;        // the document's text as indexed
    // The words of the text that matched, to mark when it is opened: filled in when a hit is chosen
    // (Searcher::matchedWords), which is cheaper than for every hit of every keystroke.
    QStringList words;
};

struct SearchResults
{
    QList<SearchHit> hits; // best first
    QString suggestion;    // a spelling the index knows better, or empty
    bool indexAvailable = false;
};

} // namespace quelvarium
