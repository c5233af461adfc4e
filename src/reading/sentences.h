#pragma once

#include <QList>
#include <QString>

namespace quelvarium {

// A stretch of a text: [start, end).
struct TextSpan
{
    int start = 0;
    int end = 0;
    bool operator==(const TextSpan &) const = default;
};

// The sentences of a paragraph, as a reader would say them: Unicode's sentence boundaries, without the
// breaks after the abbreviations the documents use ("Mr.", "No. 5", an initial); each span trimmed of
// blanks, and nothing for a stretch with no letter or digit.
QList<TextSpan> splitSentences(const QString &text);

} // namespace quelvarium
