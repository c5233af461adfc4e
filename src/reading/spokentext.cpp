#include "reading/spokentext.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>

namespace quelvarium {

namespace {

// A note's mark in the body links to the note ("#footnote-3"); the note's own mark links back
// ("#footnote-3-mark") and is read with the note.
bool isBodyNoteMark(const QTextCharFormat &format)
{
    static const QRegularExpression noteLink(QStringLiteral("^#(footnote|endnote)-\\d+$"));
    return format.isAnchor() && noteLink.match(format.anchorHref()).hasMatch();
}

} // namespace

QList<SpokenSentence> spokenSentences(const QTextDocument &document)
{
    QList<SpokenSentence> sentences;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // What is said, and for each of its characters the document position it came from.
        QString said;
        QList<int> positions;
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            if (!piece.isValid() || isBodyNoteMark(piece.charFormat()))
                continue;
            const QString text = piece.text();
            for (int i = 0; i < text.size(); ++i) {
                QChar c = text.at(i);
                if (c == QChar::ObjectReplacementCharacter)
                    continue;
                if (c == QChar::LineSeparator || c == QChar::Nbsp || c == u'\t')
                    c = u' ';
                said.append(c);
                positions.append(piece.position() + i);
            }
        }
        for (const TextSpan &span : splitSentences(said)) {
            sentences.append({{positions.at(span.start), positions.at(span.end - 1) + 1},
                              said.mid(span.start, span.end - span.start).simplified()});
        }
    }
    return sentences;
}

int sentenceAt(const QList<SpokenSentence> &sentences, int position)
{
    for (int i = 0; i < sentences.size(); ++i) {
        if (sentences.at(i).span.end > position)
            return i;
    }
    return 0;
}

} // namespace quelvarium
