/*
 * Splits a paragraph into sentence spans by walking Qt's Unicode sentence boundaries forward, and
 * skips a boundary whenever the stretch before it ends in a listed abbreviation or a single
 * capital initial. endsWithAbbreviation looks back from each candidate end to make that choice.
 * Spans are then trimmed and filtered by hasWord.
 */
#include "reading/sentences.h"

#include <QSet>
#include <QTextBoundaryFinder>

namespace quelvarium {

namespace {

// Abbreviations that end in a full stop without ending the sentence.
bool endsWithAbbreviation(const QString &text, int start, int end)
{
    static const QSet<QString> abbreviations = {
        QStringLiteral("mr"),   QStringLiteral("mrs"), QStringLiteral("ms"),     QStringLiteral("dr"),
        QStringLiteral("st"),   QStringLiteral("jr"),  QStringLiteral("sr"),     QStringLiteral("no"),
        QStringLiteral("nos"),  QStringLiteral("vs"),  QStringLiteral("approx"), QStringLiteral("ca"),
        QStringLiteral("e.g"),  QStringLiteral("i.e"), QStringLiteral("fig"),    QStringLiteral("vol"),
        QStringLiteral("prof"), QStringLiteral("mt"),  QStringLiteral("inc"),    QStringLiteral("co"),
    };
    // Trailing blanks are skipped first, because a boundary can fall after the spaces that follow
    // a full stop.
    int last = end;
    while (last > start && text.at(last - 1).isSpace())
        --last;
    if (last <= start || text.at(last - 1) != u'.')
        return false;
    int first = last - 1;
    // Runs back over letters and inner stops, so "e.g. " yields "e.g" (the final stop is left
    // out).
    while (first > start && (text.at(first - 1).isLetter() || text.at(first - 1) == u'.'))
        --first;
    const QString word = text.mid(first, last - 1 - first);
    if (word.isEmpty())
        return false;
    // An initial: "J. Smith".
    if (word.size() == 1 && word.at(0).isUpper())
        return true;
    // Lower-cased, so "Dr." and "DR." both match.
    return abbreviations.contains(word.toLower());
}

bool hasWord(const QString &text, int start, int end)
{
    for (int i = start; i < end; ++i) {
        if (text.at(i).isLetterOrNumber())
            return true;
    }
    return false;
}

} // namespace

QList<TextSpan> splitSentences(const QString &text)
{
    QList<TextSpan> spans;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Sentence, text);
    int start = 0;
    while (start < text.size()) {
        qsizetype end = finder.toNextBoundary();
        if (end < 0)
            end = text.size();
        // Join across a break that follows an abbreviation, unless the text ends there.
        while (end < text.size() && endsWithAbbreviation(text, start, int(end))) {
            const qsizetype next = finder.toNextBoundary();
            // With no later boundary, the current end stands.
            if (next < 0)
                break;
            end = next;
        }
        int first = start;
        int last = int(end);
        while (first < last && text.at(first).isSpace())
            ++first;
        while (last > first && text.at(last - 1).isSpace())
            --last;
        if (hasWord(text, first, last))
            spans.append({first, last});
        // The next span starts at the untrimmed end; its own trim drops the blanks between
        // sentences.
        start = int(end);
    }
    return spans;
}

} // namespace quelvarium
