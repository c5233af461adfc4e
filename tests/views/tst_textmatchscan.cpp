/*
 * Tests a search that finds a regular expression in a QTextDocument's text in time-limited slices.
 * start() binds a document and a pattern. Each searchFor() call works within its budget and
 * returns true once the scan is over. matches() then holds start and length pairs in document
 * positions. overlapping() and firstFrom() pick matches for a stretch of text.
 */
#include "views/textmatchscan.h"

#include <QTest>
#include <QTextDocument>

using namespace quelvarium;

namespace {

// "start:length" of each match, in order.
QString describe(const std::vector<TextMatch> &matches)
{
    QStringList parts;
    for (const TextMatch &match : matches)
        parts << QStringLiteral("%1:%2").arg(match.start).arg(match.length);
    // Pairs are joined with single blanks, so a scan with no matches describes as the empty string
    // that the no-match rows expect.
    return parts.join(u' ');
}

// Escaping makes every character, regex metacharacters included, match literally, and letter case
// is ignored.
QRegularExpression typed(const QString &text)
{
    return QRegularExpression(QRegularExpression::escape(text), QRegularExpression::CaseInsensitiveOption);
}

} // namespace

// Finding in a document's own text, a slice at a time.
class TextMatchScanTest : public QObject
{
    Q_OBJECT

private slots:
    void matchesAreAtTheDocumentsOwnPositions_data();
    void matchesAreAtTheDocumentsOwnPositions();
    void slicesFindWhatOnePieceFinds();
    void aDeletedDocumentEndsTheSearch();
    void matchesOnAStretchOfText_data();
    void matchesOnAStretchOfText();
};

void TextMatchScanTest::matchesAreAtTheDocumentsOwnPositions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRegularExpression>("pattern");
    QTest::addColumn<QString>("expected");
    // Letters whose case mapping changes the length stand before the match: a position taken from a
    // case-mapped copy would be off by as many units as they add.
    QTest::newRow("capital dotted I") << QStringLiteral("İstanbul hardtop") << typed("HARDTOP") << "9:7";
    // Each İ is a single UTF-16 unit, so after eight of them, a blank, "OR" and a blank, "1956"
    // starts at unit 12.
    QTest::newRow("a row of dotted capitals")
        << QStringLiteral("İİİİİİİİ OR 1956") << typed("1956") << "12:4";
    // The test expects both spellings to match, at 0 and 7, six units each.
    QTest::newRow("sharp s in both cases") << QStringLiteral("STRAẞE straße") << typed("straße") << "0:6 7:6";
    // The ligature is one unit and is not itself matched, so the only hit is the plain "fine" at
    // 4.
    QTest::newRow("ligature before") << QStringLiteral("ﬁne fine") << typed("fine") << "4:4";
    QTest::newRow("final sigma") << QStringLiteral("ΟΔΟΣ οδος οδοσ") << typed("οδος") << "0:4 5:4 10:4";
    // The word boundaries keep the 1956 inside x19567 out, leaving the free-standing numbers at 5
    // and 17.
    QTest::newRow("whole words after dotted capitals")
        << QStringLiteral("İİİİ 1956 x19567 1956")
        << QRegularExpression(QStringLiteral("\\b(?:1956)\\b"),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::UseUnicodePropertiesOption)
        << "5:4 17:4";
    // Each line becomes a block and the break counts as one position, so the lone match at 9 shows
    // that "hard" and "top" are never joined.
    QTest::newRow("never across paragraphs")
        << QStringLiteral("hard\ntop hardtop") << typed("hardtop") << "9:7";
    QTest::newRow("none") << QStringLiteral("coupe") << typed("roadster") << "";
    // Neither an empty pattern nor one that fails to parse gives matches, and both still let the
    // scan finish in one call.
    QTest::newRow("empty pattern") << QStringLiteral("coupe") << QRegularExpression() << "";
    QTest::newRow("invalid pattern") << QStringLiteral("coupe") << QRegularExpression(QStringLiteral("("))
                                     << "";
}

void TextMatchScanTest::matchesAreAtTheDocumentsOwnPositions()
{
    QFETCH(QString, text);
    QFETCH(QRegularExpression, pattern);
    QFETCH(QString, expected);
    QTextDocument document;
    document.setPlainText(text);
    TextMatchScan scan;
    scan.start(&document, pattern);
    QVERIFY(scan.searchFor(std::chrono::milliseconds(1000)));
    QCOMPARE(describe(scan.matches()), expected);
}

void TextMatchScanTest::slicesFindWhatOnePieceFinds()
{
    QStringList paragraphs;
    for (int i = 0; i < 300; ++i)
        paragraphs << QStringLiteral("Paint code %1, Quelvane %2").arg(i % 40).arg(1953 + i % 62);
    QTextDocument document;
    document.setPlainText(paragraphs.join(u'\n'));
    // An hour's budget lets one call do the whole scan and gives the reference: 47 matching years
    // in each of four full runs of 62, plus 47 in the last 52 paragraphs.
    TextMatchScan whole;
    whole.start(&document, typed("quelvane 19"));
    QVERIFY(whole.searchFor(std::chrono::hours(1)));
    QCOMPARE(int(whole.matches().size()), 235); // the years 1953 to 1999 of each run of 62

    TextMatchScan sliced;
    sliced.start(&document, typed("quelvane 19"));
    int slices = 0;
    // Each zero-budget call must still advance, or this loop would never end, and the partial list
    // must stay ordered by start after every slice.
    for (; !sliced.searchFor(std::chrono::milliseconds(0)); ++slices) {
        QVERIFY(std::is_sorted(sliced.matches().begin(), sliced.matches().end(),
                               [](const TextMatch &a, const TextMatch &b) { return a.start < b.start; }));
    }
    QVERIFY(slices > 100); // a block a slice at the least
    QCOMPARE(describe(sliced.matches()), describe(whole.matches()));
}

void TextMatchScanTest::aDeletedDocumentEndsTheSearch()
{
    auto document = std::make_unique<QTextDocument>();
    document->setPlainText(QStringLiteral("one\ntwo\nthree"));
    TextMatchScan scan;
    scan.start(document.get(), typed("t"));
    // With no budget, the first call leaves the three-paragraph scan unfinished, so a search is
    // pending when the document is deleted.
    QVERIFY(!scan.searchFor(std::chrono::milliseconds(0)));
    document.reset();
    QVERIFY(scan.searchFor(std::chrono::milliseconds(0)));
    QVERIFY(scan.atEnd());
}

void TextMatchScanTest::matchesOnAStretchOfText_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("firstFrom");
    // Matches on the characters 4-7, 13-16 and 22-25 of "the Quel and Quel and Quel".
    QTest::newRow("all") << 0 << 30 << 0 << 3 << 0;
    // The range's end is exclusive: 0 to 4 stops just before the match at 4 and gives the empty
    // pair 0, 0.
    QTest::newRow("before any") << 0 << 4 << 0 << 0 << 0;
    QTest::newRow("ends inside the first") << 0 << 5 << 0 << 1 << 0;
    // From 7 still touches the first match, which ends on 7. firstFrom(7) skips it and names the
    // second, at 13, because firstFrom takes the first match starting at or after from.
    QTest::newRow("from the last character of the first") << 7 << 14 << 0 << 2 << 1;
    // An empty result sits at its insertion index, here 1, and 13 being exclusive leaves the
    // second match out.
    QTest::newRow("between the first and the second") << 8 << 13 << 1 << 1 << 1;
    // Past every match, both ends of the pair equal the match count, 3, and firstFrom gives -1.
    QTest::newRow("after all") << 26 << 30 << 3 << 3 << -1;
}

void TextMatchScanTest::matchesOnAStretchOfText()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, first);
    QFETCH(int, end);
    QFETCH(int, firstFrom);
    QTextDocument document;
    document.setPlainText(QStringLiteral("the Quel and Quel and Quel"));
    TextMatchScan scan;
    scan.start(&document, typed("quel"));
    QVERIFY(scan.searchFor(std::chrono::milliseconds(1000)));
    QCOMPARE(scan.overlapping(from, to), std::make_pair(first, end));
    QCOMPARE(scan.firstFrom(from), firstFrom);
}

QTEST_MAIN(TextMatchScanTest)
#include "tst_textmatchscan.moc"
