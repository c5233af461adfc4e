#include "views/textmatchscan.h"

#include <QElapsedTimer>
#include <QTextBlock>

#include <algorithm>

namespace quelvarium {

void TextMatchScan::start(const QTextDocument *document, const QRegularExpression &pattern)
{
    m_document = document;
    m_pattern = pattern;
    m_matches.clear();
    m_next = 0;
    m_atEnd = !document || !pattern.isValid() || pattern.pattern().isEmpty();
}

bool TextMatchScan::searchFor(std::chrono::milliseconds budget)
{
    if (m_atEnd)
        return true;
    if (!m_document) {
        m_atEnd = true;
        return true;
    }
    QElapsedTimer clock;
    clock.start();
    QTextBlock block = m_document->findBlock(m_next);
    do {
        if (!block.isValid()) {
            m_atEnd = true;
            break;
        }
        searchBlock(block.text(), block.position());
        m_next = block.position() + block.length();
        block = block.next();
    } while (clock.elapsed() < budget.count());
    return m_atEnd;
}

void TextMatchScan::searchBlock(const QString &text, int blockStart)
{
    QRegularExpressionMatchIterator found = m_pattern.globalMatch(text);
    while (found.hasNext()) {
        const QRegularExpressionMatch match = found.next();
        if (match.capturedLength() > 0)
            m_matches.push_back({blockStart + int(match.capturedStart()), int(match.capturedLength())});
    }
}

int TextMatchScan::firstFrom(int position) const
{
    const auto found = std::lower_bound(m_matches.begin(), m_matches.end(), position,
                                        [](const TextMatch &match, int at) { return match.start < at; });
    return found == m_matches.end() ? -1 : int(found - m_matches.begin());
}

std::pair<int, int> TextMatchScan::overlapping(int from, int to) const
{
    // Matches do not overlap one another, so their ends are in order as well.
    const auto first =
        std::upper_bound(m_matches.begin(), m_matches.end(), from,
                         [](int at, const TextMatch &match) { return at < match.start + match.length; });
    const auto last = std::lower_bound(first, m_matches.end(), to,
                                       [](const TextMatch &match, int at) { return match.start < at; });
    return {int(first - m_matches.begin()), int(last - m_matches.begin())};
}

} // namespace quelvarium
