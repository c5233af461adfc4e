#pragma once

#include "search/searchhit.h"

#include <QString>
#include <memory>

namespace quelvarium {

class SearchIndex;

// Answers queries from a content tree's index: English stems, phrases in quotes, a word being typed as a
// prefix, words joined by AND unless the query says otherwise, accents or none alike; ranked by BM25.
// Typed filters and chosen ones narrow the matches, which are counted per kind, generation and decade. Reads
// the complete index, or while the first one is built, what has been committed of it.
class Searcher
{
public:
    explicit Searcher(const SearchIndex &index);
    ~Searcher();

    // Snippets are made for the first few hits only; the others get theirs from snippet() when they are
    // about to be seen, which keeps a keystroke's answer quick.
    SearchResults search(const QString &query, int limit = kMaxHits, int snippets = kFirstSnippets);
    SearchResults search(const SearchRequest &request);
    // The snippet of a hit's text for the latest search.
    QString snippet(const QString &text) const;
    // The text of a hit as indexed (a hit without a snippet has none yet); empty when it is gone.
    QString text(const QString &key) const;
    // Reads the index again from disk (after an update was put in place).
    void reopen();

    // The words of text that a query's words match (the same stem, or the start of the last word), spelt
    // as in the text.
    static QStringList matchedWords(const QString &text, const QString &query);

    static constexpr int kMaxHits = 100;
    // About what the results list shows at once.
    static constexpr int kFirstSnippets = 8;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace quelvarium
