#pragma once

#include <QPointer>
#include <QRegularExpression>
#include <QTextDocument>

#include <chrono>
#include <utility>
#include <vector>

namespace quelvarium {

// One place a pattern was found, in the document's own positions.
struct TextMatch
{
    int start = 0;
    int length = 0;

    bool operator==(const TextMatch &) const = default;
};

// Finds a pattern in a document a slice of time at a time, block by block from the top, so that a large
// document is searched from the event loop while a person types. The matches found so far are in order
// and final: a slice only adds those after them.
//
// Each block's own text is matched (case-insensitively when the pattern says so), never a case-mapped
// copy: letters whose case mapping changes the length ("İ" lower-cases to two units, "ß" upper-cases to
// "SS", the ligature "ﬁ") would move every position after them.
class TextMatchScan
{
public:
    // Starts over on document. No document or a pattern that is empty or invalid finds nothing.
    void start(const QTextDocument *document, const QRegularExpression &pattern);
    // Searches on for about budget (at least one block); true once the whole document is searched. A
    // document deleted meanwhile ends the search.
    bool searchFor(std::chrono::milliseconds budget);
    bool atEnd() const { return m_atEnd; }

    const QTextDocument *document() const { return m_document; }
    const std::vector<TextMatch> &matches() const { return m_matches; }
    // The first match found that starts at or after position; -1 when none has been found (yet).
    int firstFrom(int position) const;
    // The matches found that overlap the positions [from, to), as a range of indices [first, last).
    std::pair<int, int> overlapping(int from, int to) const;

private:
    void searchBlock(const QString &text, int blockStart);

    QPointer<const QTextDocument> m_document;
    QRegularExpression m_pattern;
    std::vector<TextMatch> m_matches;
    int m_next = 0; // the position of the first block not searched yet
    bool m_atEnd = true;
};

} // namespace quelvarium
