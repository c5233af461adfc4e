/*
 * Checks how text is cut into sentences for reading aloud: splitSentences on plain strings,
 * spokenSentences on a QTextDocument with a table and note marks, and sentenceAt, which picks
 * where reading starts from a cursor position. Splits are checked through the returned spans, each
 * cut out of the text, so outer blanks and punctuation-only runs must fall outside every span.
 */
#include "reading/sentences.h"
#include "reading/spokentext.h"

#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

using namespace quelvarium;

class SentencesTest : public QObject
{
    Q_OBJECT

private slots:
    void splitsAsAReaderWould_data();
    void splitsAsAReaderWould();
    void aTableCellIsASentenceOfItsOwn();
    void bodyNoteMarksAreNotSaidAndNotesAreReadAfterTheBody();
    void readingStartsAtTheSentenceHoldingTheCursor();
};

void SentencesTest::splitsAsAReaderWould_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("sentences");

    QTest::newRow("two sentences") << "The car won. It was 1957."
                                   << QStringList{"The car won.", "It was 1957."};
    // A full stop after a title such as Mr. or Dr. does not end a sentence.
    QTest::newRow("title before a name") << "Mr. Smith drove it. Dr. Jones did not."
                                         << QStringList{"Mr. Smith drove it.", "Dr. Jones did not."};
    // No. before a number is not an end, even though the next word starts with a capital.
    QTest::newRow("number abbreviation")
        << "No. 5 Was the first. It led." << QStringList{"No. 5 Was the first.", "It led."};
    // A point between digits is a decimal point, not an end.
    QTest::newRow("decimal") << "The engine grew to 3.5 litres. Then 4.2 followed."
                             << QStringList{"The engine grew to 3.5 litres.", "Then 4.2 followed."};
    // A single capital followed by a point is taken as an initial.
    QTest::newRow("initial") << "J. Smith wrote it. Nobody read it."
                             << QStringList{"J. Smith wrote it.", "Nobody read it."};
    // A closing quote after the stop stays with its sentence.
    QTest::newRow("closing quote") << "He said \"Stop.\" Then it rained."
                                   << QStringList{"He said \"Stop.\"", "Then it rained."};
    QTest::newRow("question and exclamation") << "Fast? Very! Yes." << QStringList{"Fast?", "Very!", "Yes."};
    // Text without end punctuation is one sentence, trimmed of its outer blanks.
    QTest::newRow("no full stop") << "  A heading without a stop  "
                                  << QStringList{"A heading without a stop"};
    // Runs with no words give no sentences, and so does empty text.
    QTest::newRow("punctuation only") << " ... " << QStringList{};
    QTest::newRow("empty") << "" << QStringList{};
}

void SentencesTest::splitsAsAReaderWould()
{
    QFETCH(QString, text);
    QFETCH(QStringList, sentences);
    QStringList found;
    // Spans are half-open, so end - start is the length.
    for (const TextSpan &span : splitSentences(text))
        found << text.mid(span.start, span.end - span.start);
    QCOMPARE(found, sentences);
}

void SentencesTest::aTableCellIsASentenceOfItsOwn()
{
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("Prices."));
    // The table is inserted after Prices., so that text and each cell stand apart.
    QTextTable *table = cursor.insertTable(1, 2);
    table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("Coupe"));
    table->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("$3,500"));
    QStringList said;
    for (const SpokenSentence &sentence : spokenSentences(document))
        said << sentence.text;
    // Each cell is spoken as its own sentence, even though neither ends with punctuation.
    QCOMPARE(said, (QStringList{"Prices.", "Coupe", "$3,500"}));
}

void SentencesTest::bodyNoteMarksAreNotSaidAndNotesAreReadAfterTheBody()
{
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("The car won"));
    // The mark is a superscript anchor that links to the note.
    QTextCharFormat mark;
    mark.setAnchor(true);
    mark.setAnchorHref(QStringLiteral("#footnote-1"));
    mark.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    cursor.insertText(QStringLiteral("1"), mark);
    cursor.insertText(QStringLiteral(" at Le Mans."), QTextCharFormat());
    cursor.insertBlock();
    // The note opens with an anchor back to the mark; that number is spoken, as the second
    // sentence shows.
    QTextCharFormat back;
    back.setAnchor(true);
    back.setAnchorHref(QStringLiteral("#footnote-1-mark"));
    cursor.insertText(QStringLiteral("1"), back);
    cursor.insertText(QStringLiteral(" In 1957."), QTextCharFormat());

    const QList<SpokenSentence> sentences = spokenSentences(document);
    QCOMPARE(sentences.size(), 2);
    // The body mark's 1 is dropped from the spoken text.
    QCOMPARE(sentences.at(0).text, QStringLiteral("The car won at Le Mans."));
    // The span still covers the mark, so the marked sentence is the one on screen.
    QCOMPARE(document.toPlainText().mid(sentences.at(0).span.start,
                                        sentences.at(0).span.end - sentences.at(0).span.start),
             QStringLiteral("The car won1 at Le Mans."));
    QCOMPARE(sentences.at(1).text, QStringLiteral("1 In 1957."));
}

void SentencesTest::readingStartsAtTheSentenceHoldingTheCursor()
{
    QTextDocument document(QStringLiteral("One. Two. Three."));
    const QList<SpokenSentence> sentences = spokenSentences(document);
    // The spans are One. 0-4, Two. 5-9 and Three. 10-16; a position in a gap belongs to the
    // sentence after it, and a position beyond every sentence falls back to 0.
    QCOMPARE(sentenceAt(sentences, 0), 0);
    QCOMPARE(sentenceAt(sentences, 6), 1);  // inside "Two."
    QCOMPARE(sentenceAt(sentences, 9), 2);  // the blank before "Three."
    QCOMPARE(sentenceAt(sentences, 99), 0); // past the end: from the top
}

QTEST_GUILESS_MAIN(SentencesTest)
#include "tst_sentences.moc"
