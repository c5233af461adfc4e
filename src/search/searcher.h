#pragma once

#include "search/searchhit.h"

#include <QString>
#include <memory>

namespace quelvarium {

class SearchIndex;

// Answers queries from a content tree's index: English stems, phrases in quotes, a word being typed as a
// prefix, words joined by AND unless the query says otherwise; ranked by BM25. Reads the complete index, or
// while the first one is built, what has been committed of it.
class Searcher
{
public:
    explicit Searcher(const SearchIndex &index);
    ~Searcher();

    SearchResults search(const QString &query, int limit = kMaxHits);
    // Reads the index again from disk (after an update was put in place).
    void reopen();

    // The words of text that a query's words match: the same stem, or the start of the last word.
    static QStringList matchedWords(const QString &text, const QString &query);

    static constexpr int kMaxHits = 100;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace quelvarium
