#pragma once

#include "reading/sentences.h"

#include <QList>
#include <QString>

class QTextDocument;

namespace quelvarium {

// A sentence to say: its place in the document (to mark it while it is said) and its words.
struct SpokenSentence
{
    TextSpan span; // document positions
    QString text;
};

// The document's sentences in reading order: the body, then its notes as they stand. A table cell is a
// paragraph of its own. The body's note marks are left out of what is said (they stay in the span), and
// so are pictures.
QList<SpokenSentence> spokenSentences(const QTextDocument &document);

// The sentence to start reading at for a cursor at position: the one holding it, else the next one;
// 0 when it is past the last.
int sentenceAt(const QList<SpokenSentence> &sentences, int position);

} // namespace quelvarium
