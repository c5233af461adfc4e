/*
 * Numbers, marks and gathers the footnotes and endnotes of a document, one counter, numbering
 * style and lazily created QTextDocument per kind, indexed by Kind. While the body is read, next
 * gives each note its number, mark turns that number into the text shown, and the note text is
 * written into document(kind). Once the body is done, appendTo copies both note documents after
 * it, footnotes first. noteAnchor and markAnchor build the paired names that link a note and its
 * mark.
 */
#include "rtf/rtfnotes.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLength>

#include <algorithm>

namespace quelvarium {

namespace {

// Builds a lower-case Roman numeral greedily from the largest step down; for example 1994 takes m,
// cm, xc and iv to give "mcmxciv". A value of zero or less gives an empty string.
QString romanNumber(int value)
{
    static const struct
    {
        int value;
        const char *digits;
    } steps[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
                 {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"}};
    QString text;
    for (const auto &step : steps) {
        for (; value >= step.value; value -= step.value)
            text += QLatin1String(step.digits);
    }
    return text;
}

} // namespace

RtfNotes::RtfNotes() = default;
RtfNotes::~RtfNotes() = default;

void RtfNotes::setStyle(Kind kind, const QString &style)
{
    m_styles[kind] = style;
}

int RtfNotes::next(Kind kind)
{
    return ++m_counts[kind];
}

// Never lets the count fall below zero, so a takeBack without an earlier next does nothing.
void RtfNotes::takeBack(Kind kind)
{
    if (m_counts[kind] > 0)
        --m_counts[kind];
}

// Any style other than the five named here, the empty default included, falls through to decimal.
QString RtfNotes::mark(Kind kind, int n) const
{
    const QString &style = m_styles[kind];
    if (style == u"alc" || style == u"auc") {
        QString letters;
        // Bijective base 26 with no zero digit: 26 gives "z", and 27 gives "a" then "a", that is
        // "aa".
        for (int v = n; v > 0; v = (v - 1) / 26)
            letters.prepend(QChar(u'a' + (v - 1) % 26));
        return style == u"auc" ? letters.toUpper() : letters;
    }
    if (style == u"rlc")
        return romanNumber(n);
    if (style == u"ruc")
        return romanNumber(n).toUpper();
    // One more asterisk per note, capped at 20 so that a long run of notes cannot grow the mark
    // without bound.
    if (style == u"chi")
        return QString(std::min(n, 20), u'*');
    return QString::number(n);
}

QString RtfNotes::noteAnchor(Kind kind, int n)
{
    return (kind == Footnote ? QStringLiteral("footnote-") : QStringLiteral("endnote-")) + QString::number(n);
}

QString RtfNotes::markAnchor(Kind kind, int n)
{
    return noteAnchor(kind, n) + QStringLiteral("-mark");
}

QTextDocument *RtfNotes::document(Kind kind)
{
    if (!m_documents[kind]) {
        m_documents[kind] = std::make_unique<QTextDocument>();
        m_documents[kind]->setUndoRedoEnabled(false);
    }
    return m_documents[kind].get();
}

bool RtfNotes::isEmpty(Kind kind) const
{
    // Reads the slot without creating a document, unlike document(), so this stays const.
    return !m_documents[kind] || m_documents[kind]->isEmpty();
}

int RtfNotes::blockCount() const
{
    int count = 0;
    for (const auto &document : m_documents)
        count += document ? document->blockCount() : 0;
    return count;
}

int RtfNotes::characterCount() const
{
    int count = 0;
    for (const auto &document : m_documents)
        count += document ? document->characterCount() : 0;
    return count;
}

void RtfNotes::appendTo(QTextCursor &cursor)
{
    for (Kind kind : {Footnote, Endnote}) {
        if (isEmpty(kind))
            continue;
        QTextDocument *notes = m_documents[kind].get();
        // Every note ends its paragraph; the empty one after the last is not wanted.
        QTextCursor last(notes);
        last.movePosition(QTextCursor::End);
        if (last.block().length() == 1 && last.block().previous().isValid())
            last.deletePreviousChar();

        // The opening block draws a rule a third of the page wide, 12 pixels below the text before
        // it, and sectionProperty on it records which kind of notes follows.
        QTextBlockFormat rule;
        rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                         QTextLength(QTextLength::PercentageLength, 33));
        rule.setProperty(sectionProperty, kind);
        rule.setTopMargin(12);
        cursor.insertBlock(rule, QTextCharFormat());
        // An empty block after the rule, so the fragment's first paragraph does not take on the
        // rule's block format.
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        cursor.insertFragment(QTextDocumentFragment(notes));
    }
}

} // namespace quelvarium
