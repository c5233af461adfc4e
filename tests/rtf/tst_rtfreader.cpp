/*
 * Runs RtfReader::read and loadRtfFile on small RTF inputs and checks the resulting QTextDocument:
 * raw text, character and block formats, footnotes and endnotes, symbol and East Asian fonts,
 * links, tables, pictures, cancellation, damaged input and size limits. The helpers in the
 * anonymous namespace turn an input into a document with readRtf, then into something easy to
 * compare: plain or raw text, the format at a word, the body and note sections, or the list of
 * anchors. Picture payloads are built at run time from solid-colour QImages, a hand-assembled
 * metafile and jpegClaiming, so the tests need no binary files. Most tests are data-driven: each
 * *_data slot adds rows of input and expected value, and the slot of the same name fetches and
 * checks them.
 */
#include "claimingjpeg.h"
#include "rtf/rtfnotes.h"
#include "rtf/rtfreader.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextTable>
#include <QtEndian>

using namespace quelvarium;

namespace {

// Reads the RTF from memory with the default options. On failure it logs the error and still
// returns whatever document the result holds, so each caller checks the pointer itself, as in
// QVERIFY(document).
std::unique_ptr<QTextDocument> readRtf(const QByteArray &rtf)
{
    RtfResult result = RtfReader::read(rtf);
    if (!result.ok())
        qWarning() << "not loaded:" << result.error;
    return std::move(result.document);
}

// Returns text through toPlainText, which turns no-break spaces into ordinary ones. The "<failed>"
// marker makes a read with no document show up as a plain mismatch in QCOMPARE instead of a null
// dereference.
QString plainText(const QByteArray &rtf)
{
    const auto document = readRtf(rtf);
    return document ? document->toPlainText() : QStringLiteral("<failed>");
}

// The text as stored: no-break spaces stay themselves.
QString rawText(const QByteArray &rtf)
{
    const auto document = readRtf(rtf);
    if (!document)
        return QStringLiteral("<failed>");
    QString text = document->toRawText();
    // toRawText keeps paragraph (U+2029) and line (U+2028) separators. Both become \n, so the rows
    // for \par and \line in plainText_data can be written with \n.
    text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    return text;
}

// Returns the format of the first character of the first occurrence of word, or a default format
// when the word is absent. The cursor goes to at + 1 because QTextCursor::charFormat gives the
// format of the character before the position. For "X" at index 3, position 4 yields X's own
// format.
QTextCharFormat formatOf(const QTextDocument &document, const QString &word)
{
    const int at = document.toPlainText().indexOf(word);
    if (at < 0)
        return {};
    // QTextCursor needs a non-const document; this function only reads through it.
    QTextCursor cursor(const_cast<QTextDocument *>(&document));
    cursor.setPosition(at + 1);
    return cursor.charFormat();
}

// The body's text, its paragraphs joined by line ends, and after it the notes: each note's paragraphs
// joined by "|", the notes of a section (footnotes, endnotes) by "|" too, the sections by " / ".
std::pair<QString, QString> bodyAndNotes(const QTextDocument &document)
{
    QStringList body;
    QStringList sections;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A block that carries RtfNotes::sectionProperty opens a new note section, and its own
        // text is not recorded. Every block before the first such block belongs to the body.
        if (block.blockFormat().hasProperty(RtfNotes::sectionProperty)) {
            sections.append(QString());
        } else if (sections.isEmpty()) {
            body.append(block.text());
        } else {
            // The first paragraph of a section goes in with no leading bar. For example, note
            // paragraphs "i x", "y" and "ii z" give "i x|y|ii z".
            sections.last() += (sections.last().isEmpty() ? QString() : QStringLiteral("|")) + block.text();
        }
    }
    return {body.join(u'\n'), sections.join(QStringLiteral(" / "))};
}

// One link fragment: its visible text, its target and its anchor names. The defaulted == lets
// whole lists be checked with one QCOMPARE.
struct Anchor
{
    QString text;
    QString href;
    QStringList names;
    bool operator==(const Anchor &) const = default;
};

// Collects each fragment whose format is an anchor, block by block and then fragment by fragment.
// The list is therefore in document order, with body marks before the back-links inside note
// sections.
QList<Anchor> anchorsOf(const QTextDocument &document)
{
    QList<Anchor> anchors;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (format.isAnchor())
                anchors.append({fragment.text(), format.anchorHref(), format.anchorNames()});
        }
    }
    return anchors;
}

// Encodes the image with QImage::save into an in-memory buffer and returns the bytes, which serve
// as picture payloads.
QByteArray imageBytes(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A solid fill makes every pixel the same colour, including the centre pixel that pictures()
// samples.
QImage testImage(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Drops the 14-byte BITMAPFILEHEADER from a BMP. What remains is the device-independent bitmap
// (info header, then pixels) that \dibitmap and a StretchDIBits record carry.
QByteArray dibOf(const QImage &image)
{
    return imageBytes(image, "BMP").mid(14);
}

// A metafile with one StretchDIBits record drawing the bitmap over a 100 x 50 window.
QByteArray wmfWithBitmap(const QByteArray &dib)
{
    QByteArray wmf;
    auto u16 = [&wmf](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        wmf.append(b, 2);
    };
    auto u32 = [&wmf](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        wmf.append(b, 4);
    };
    // Record size in 16-bit words. It is 3 for the size and function fields, then 11 for the
    // parameters (a 32-bit raster operation, one 16-bit word and eight 16-bit coordinates), then
    // the bitmap rounded up to whole words. For example, a 361-byte bitmap gives 3 + 11 + 181 =
    // 195.
    const quint32 recordWords = 3 + 11 + quint32(dib.size() + 1) / 2;
    // Nine-word header. Its 32-bit size field counts the whole file in words: the header, two
    // five-word window records, the bitmap record and the three-word end record. The second 32-bit
    // field is the largest record, which is the bitmap record.
    u16(1), u16(9), u16(0x300), u32(9 + 5 + 5 + recordWords + 3), u16(0), u32(recordWords), u16(0);
    u32(5), u16(0x020B), u16(0), u16(0);    // SetWindowOrg 0,0
    u32(5), u16(0x020C), u16(50), u16(100); // SetWindowExt 100 x 50
    // Bitmap record: its size and function, then the raster operation and one zero word before the
    // coordinates.
    u32(recordWords), u16(0x0F43), u32(0x00CC0020), u16(0);
    u16(10), u16(10), u16(0), u16(0);  // source height, width, y, x
    u16(50), u16(100), u16(0), u16(0); // destination height, width, y, x
    wmf.append(dib);
    // Records are whole 16-bit words, so an odd-length bitmap gets one pad byte. This matches the
    // rounding up in recordWords.
    if (dib.size() % 2)
        wmf.append('\0');
    // End record: three words with function 0.
    u32(3), u16(0);
    return wmf;
}

// Puts data as hex in a \pict group between the letters a and b, so a good read gives "a", one
// object character, then "b". kind is the picture type word without its backslash, and extra holds
// size words. For example, kind "pngblip" with extra "\picw40" gives {\rtf1
// a{\pict\pngblip\picw40, then a space, the hex, and }b}. Data passed as text, such as "0102", is
// hex-encoded again as its characters.
QByteArray pictureRtf(const QByteArray &kind, const QByteArray &data, const QByteArray &extra = {})
{
    return "{\\rtf1 a{\\pict\\" + kind + extra + " " + data.toHex() + "}b}";
}

} // namespace

// QtTest runs these private slots in declaration order. Each *_data slot supplies rows to the slot
// that follows it.
class TestRtfReader : public QObject
{
    Q_OBJECT

private slots:
    void plainText_data();
    void plainText();
    void codePages_data();
    void codePages();
    void characterFormats_data();
    void characterFormats();
    void paragraphFormats_data();
    void paragraphFormats();
    void pageBreakStartsNewBlock();
    void notes_data();
    void notes();
    void noteMarksLinkBothWays();
    void symbolFonts_data();
    void symbolFonts();
    void eastAsianFont_data();
    void eastAsianFont();
    void hyperlinkFieldGivesLink();
    void tableStructure();
    void mergedCellsKeepTextOrder();
    void textAfterTableLeavesIt();
    void pictures_data();
    void pictures();
    void pictureOfShapeShownOnce();
    void readersOfTheTextDecodeNoPicture_data();
    void readersOfTheTextDecodeNoPicture();
    void aCancelledReadGivesNoDocument();
    void badInputEnds_data();
    void badInputEnds();
    void hugeDocumentLoads();
    void floodsAreCutOff_data();
    void floodsAreCutOff();
    void loadFileFailures();
};

// Rows of RTF and the raw text expected from it. They cover control-word syntax, escapes, Unicode
// with fallback characters, skipped destinations, fields, list numbers and a nested table.
void TestRtfReader::plainText_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");

    QTest::newRow("text") << QByteArray("{\\rtf1 Hello world}") << "Hello world";
    // A control word eats the one space that ends it. The second space after \b0 is text, giving
    // "bold x".
    QTest::newRow("space ends a control word") << QByteArray("{\\rtf1 \\b bold\\b0  x}") << "bold x";
    // CR and LF bytes in RTF are not content, so the two words join.
    QTest::newRow("line ends are not text") << QByteArray("{\\rtf1 one\r\ntwo}") << "onetwo";
    QTest::newRow("par") << QByteArray("{\\rtf1 a\\par b}") << "a\nb";
    QTest::newRow("backslash newline is par") << QByteArray("{\\rtf1 a\\\nb}") << "a\nb";
    QTest::newRow("sect and page end paragraphs") << QByteArray("{\\rtf1 a\\sect b\\page c}") << "a\nb\nc";
    QTest::newRow("tab and line") << QByteArray("{\\rtf1 a\\tab b\\line c}") << "a\tb\nc";
    QTest::newRow("escaped braces") << QByteArray("{\\rtf1 \\{x\\}\\\\}") << "{x}\\";
    // \~ is a no-break space (U+00A0), \- an optional hyphen (U+00AD) and \_ a non-breaking hyphen
    // (U+2011). rawText keeps all three as they are.
    QTest::newRow("special characters")
        << QByteArray("{\\rtf1 \\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote\\~\\-\\_}")
        << QString::fromUtf8("—–•‘’“”\u00A0\u00AD\u2011");
    QTest::newRow("unicode with fallback") << QByteArray("{\\rtf1 \\u8364?x}") << QString::fromUtf8("€x");
    QTest::newRow("unicode skips hex fallback")
        << QByteArray("{\\rtf1 \\u8364\\'80x}") << QString::fromUtf8("€x");
    QTest::newRow("uc2") << QByteArray("{\\rtf1\\uc2\\u8364??x}") << QString::fromUtf8("€x");
    QTest::newRow("uc0") << QByteArray("{\\rtf1\\uc0\\u8364 x}") << QString::fromUtf8("€x");
    QTest::newRow("uc kept per group")
        << QByteArray("{\\rtf1{\\uc2\\u8364 ab}\\u8364?c}") << QString::fromUtf8("€€c");
    QTest::newRow("negative unicode, surrogate pair")
        << QByteArray("{\\rtf1 \\u-10179?\\u-8704?}") << QString::fromUtf8("😀");
    QTest::newRow("group end stops the skip")
        << QByteArray("{\\rtf1{\\uc3\\u8364}xy}") << QString::fromUtf8("€xy");
    QTest::newRow("ignorable destination") << QByteArray("{\\rtf1 a{\\*\\unknown b{c}}d}") << "ad";
    QTest::newRow("unknown word ignored") << QByteArray("{\\rtf1 a\\unknownword12 b}") << "ab";
    // \bin4 takes the next four bytes, "{}\}", as data whatever they are. Their braces therefore
    // do not change the group depth, and b still follows.
    QTest::newRow("bin skipped by length") << QByteArray("{\\rtf1 a{\\*\\blob\\bin4 {}\\}}b}") << "ab";
    // \v hides text until \v0 or the group end, so "hidden" and "c" drop out.
    QTest::newRow("hidden text") << QByteArray("{\\rtf1 a{\\v hidden}b\\v c\\v0 d}") << "abd";
    QTest::newRow("tables of the header")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
                      "{\\stylesheet{\\s0 Normal;}{\\s1\\b heading 1;}}{\\info{\\title T}}{\\header H}text}")
        << "text";
    // Only the field result shows; the instruction PAGE is not text.
    QTest::newRow("field result") << QByteArray("{\\rtf1{\\field{\\*\\fldinst PAGE}{\\fldrslt 3}}}") << "3";
    QTest::newRow("list numbers")
        << QByteArray("{\\rtf1{\\pntext 1.\\tab}item\\par{\\listtext\\pard\\plain \\bullet\\tab}two}")
        << QString::fromUtf8("1.\titem\n•\ttwo");
    // A \pn bullet level with no \pntext still puts a bullet and a tab before the paragraph.
    QTest::newRow("legacy bullet without its list text")
        << QByteArray("{\\rtf1{\\*\\pn\\pnlvlblt{\\pntxtb X}}a}") << QString::fromUtf8("•\ta");
    QTest::newRow("unicode alternative") << QByteArray("{\\rtf1{\\upr{ansi}{\\*\\ud{uni}}}}") << "uni";
    // Level 0 counts in decimal from 3, and level 1 (\levelnfc4) shows the level-0 number followed
    // by its own letter, as in "3.a)". The \listtext "9." gives way to the computed number. Going
    // back to level 0 continues with 4, and \pard ends the list before e.
    QTest::newRow("numbers from the list table")
        << QByteArray(
               "{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc0\\levelstartat3{\\leveltext\\'02\\'00.;}}"
               "{\\listlevel\\levelnfc4{\\leveltext\\'04\\'00.\\'01);}}\\listid7}}"
               "{\\*\\listoverridetable{\\listoverride\\listid7\\ls1}}"
               "{\\listtext 9.\\tab}\\ls1 a\\par\\ilvl1 b\\par\\ilvl1 c\\par\\ilvl0 d\\par\\pard e}")
        << "3.\ta\n3.a)\tb\n3.b)\tc\n4.\td\ne";
    // \levelnfc23 levels are bullets, and the three levels each give their own bullet. After
    // \pard, \ls9 has no override, so d gets no number and its \listtext "1." is dropped too.
    QTest::newRow("bullets of the list table by level")
        << QByteArray("{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc23{\\leveltext\\'01\\u-3913 ?;}}"
                      "{\\listlevel\\levelnfc23{\\leveltext\\'01o;}}{\\listlevel\\levelnfc23{\\leveltext\\'"
                      "01\\u-3929 ?;}}"
                      "\\listid1}}{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}"
                      "\\ls1 a\\par\\ilvl1 b\\par\\ilvl2 c\\par\\pard\\ls9{\\listtext 1.\\tab}d}")
        << QString::fromUtf8("•\ta\n◦\tb\n▪\tc\nd");
    // Two \pndec body paragraphs count on: the second has no \pnstart and still becomes 2. The
    // \pnlvlblt bullet in the symbol font f1 comes out as an ordinary bullet.
    QTest::newRow("legacy list numbering")
        << QByteArray("{\\rtf1{\\fonttbl{\\f1\\fcharset2 Symbol;}}"
                      "{\\*\\pn\\pnlvlbody\\pndec\\pnstart1{\\pntxta "
                      ".}}a\\par{\\*\\pn\\pnlvlbody\\pndec{\\pntxta .}}b\\par"
                      "\\pard{\\*\\pn\\pnlvlblt\\pnf1{\\pntxtb\\'b7}}c\\par}")
        << QString::fromUtf8("1.\ta\n2.\tb\n•\tc\n");
    // Both characters after \' are consumed even when the second is not a hex digit. So "3?"
    // yields code 3 and y stays text.
    QTest::newRow("hex escape takes two characters") << QByteArray("{\\rtf1 x\\'3?y}") << "x\x03y";
    // The inner field sits inside the outer instruction, so its result 9 is never shown; only the
    // outer result 8 is.
    QTest::newRow("field nested in an instruction")
        << QByteArray("{\\rtf1{\\field{\\*\\fldinst{= {\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 9}} - "
                      "1}}{\\fldrslt 8}}}")
        << "8";
    // \itap2 marks the cells of a table nested inside the outer cell. Their text lands in the
    // single table, x and y as paragraphs, then an empty one, then z. The whole table is bracketed
    // by the frame marks that raw text holds around a table.
    QTest::newRow("nested table laid out flat")
        << QByteArray("{\\rtf1\\trowd\\cellx4000\\pard\\intbl\\itap2 x\\nestcell "
                      "y\\nestcell{\\*\\nesttableprops\\trowd"
                      "\\cellx1000\\cellx2000\\nestrow}\\itap1 z\\cell\\row\\pard}")
        << QChar(0xFDD0) + QString("x\ny\n\nz") + QChar(0xFDD1);
}

void TestRtfReader::plainText()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    // Comparing raw text checks no-break spaces and the U+2011 hyphen exactly.
    QCOMPARE(rawText(rtf), expected);
}

// Each row has a header fragment placed after \ansi, body bytes, and the text they should decode
// to. The rows cover Windows ANSI pages, \pc, \pca and \mac, double-byte East Asian pages, and
// charsets or code pages set on fonts.
void TestRtfReader::codePages_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");

    // Converts the literal arguments so each row fits on one line.
    const auto row = [](const char *name, const char *header, const char *bytes, const char *expected) {
        QTest::newRow(name) << QByteArray(header) << QByteArray(bytes) << QString::fromUtf8(expected);
    };
    row("1250", "\\ansicpg1250", "\\'8a", "Š");
    row("1251", "\\ansicpg1251", "\\'cf\\'f0\\'e8", "При");
    row("1252", "\\ansicpg1252", "caf\\'e9 \\'80", "café €");
    row("1253", "\\ansicpg1253", "\\'c1", "Α");
    row("1254", "\\ansicpg1254", "\\'d0", "Ğ");
    row("1255", "\\ansicpg1255", "\\'e0", "א");
    row("1256", "\\ansicpg1256", "\\'c7", "ا");
    row("1257", "\\ansicpg1257", "\\'c0", "Ą");
    row("1258", "\\ansicpg1258", "\\'c3", "Ă");
    row("437", "\\pc", "\\'82", "é");
    row("850", "\\pca", "\\'d0", "ð");
    row("10000", "\\mac", "\\'8e", "é");
    row("932", "\\ansicpg932", "\\'82\\'a0", "あ");
    row("936", "\\ansicpg936", "\\'c4\\'e3", "你");
    row("949", "\\ansicpg949", "\\'c7\\'d1", "한");
    row("950", "\\ansicpg950", "\\'a4\\'a4", "中");
    // The trailing space ends \ansicpg1251, so the bytes after it are raw 8-bit text decoded with
    // that page rather than hex escapes.
    row("raw 8-bit bytes", "\\ansicpg1251 ", "\xcf\xf0\xe8", "При");
    // While f1 is current, its \fcharset204 overrides the document page 1252. Switching back to f0
    // returns to 1252 for the second byte.
    row("font charset over document code page",
        "\\ansicpg1252{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset204 Arial Cyr;}}", "\\f1 \\'cf\\f0 \\'e9", "Пé");
    row("font code page", "\\ansicpg1252{\\fonttbl{\\f1\\cpg1253 Greek;}}", "\\f1 \\'c1", "Α");
    // The body names no font, so \deff1 makes f1 current, and its charset decodes the byte.
    row("default font's charset", "\\ansicpg1252\\deff1{\\fonttbl{\\f1\\fcharset238 Arial CE;}}", "\\'8a",
        "Š");
}

void TestRtfReader::codePages()
{
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    // The :: prefix calls the helper in the anonymous namespace, not this slot's namesake member
    // function.
    QCOMPARE(::plainText("{\\rtf1\\ansi" + header + bytes + "}"), expected);
}

// Each row holds a body that ends in X, the QTextFormat property read at X, and the expected
// value. An invalid QVariant means the property should be absent, or, for weight, normal. Fonts f0
// and f1 and colours 1 (red) and 2 (blue) come from the header that characterFormats puts before
// the body.
void TestRtfReader::characterFormats_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("property");
    QTest::addColumn<QVariant>("expected");

    const QVariant single = int(QTextCharFormat::SingleUnderline);
    QTest::newRow("bold") << QByteArray("\\b X") << int(QTextFormat::FontWeight)
                          << QVariant(int(QFont::Bold));
    QTest::newRow("italic") << QByteArray("\\i X") << int(QTextFormat::FontItalic) << QVariant(true);
    QTest::newRow("underline") << QByteArray("\\ul X") << int(QTextFormat::TextUnderlineStyle) << single;
    QTest::newRow("dotted underline") << QByteArray("\\uld X") << int(QTextFormat::TextUnderlineStyle)
                                      << QVariant(int(QTextCharFormat::DotLine));
    QTest::newRow("ulnone") << QByteArray("\\ul a\\ulnone X") << int(QTextFormat::TextUnderlineStyle)
                            << QVariant();
    QTest::newRow("ul0") << QByteArray("\\ul a\\ul0 X") << int(QTextFormat::TextUnderlineStyle) << QVariant();
    QTest::newRow("strike") << QByteArray("\\strike X") << int(QTextFormat::FontStrikeOut) << QVariant(true);
    QTest::newRow("small caps") << QByteArray("\\scaps X") << int(QTextFormat::FontCapitalization)
                                << QVariant(int(QFont::SmallCaps));
    QTest::newRow("caps") << QByteArray("\\caps X") << int(QTextFormat::FontCapitalization)
                          << QVariant(int(QFont::AllUppercase));
    QTest::newRow("super") << QByteArray("\\super X") << int(QTextFormat::TextVerticalAlignment)
                           << QVariant(int(QTextCharFormat::AlignSuperScript));
    QTest::newRow("sub") << QByteArray("\\sub X") << int(QTextFormat::TextVerticalAlignment)
                         << QVariant(int(QTextCharFormat::AlignSubScript));
    QTest::newRow("nosupersub") << QByteArray("\\super a\\nosupersub X")
                                << int(QTextFormat::TextVerticalAlignment) << QVariant();
    // \fs counts half-points, so 36 gives 18 pt. With no \fs at all, the size is 12 pt.
    QTest::newRow("size") << QByteArray("\\fs36 X") << int(QTextFormat::FontPointSize) << QVariant(18.0);
    QTest::newRow("default size") << QByteArray("X") << int(QTextFormat::FontPointSize) << QVariant(12.0);
    QTest::newRow("font") << QByteArray("\\f1 X") << int(QTextFormat::FontFamilies)
                          << QVariant(QStringList{"Courier New"});
    QTest::newRow("default font") << QByteArray("X") << int(QTextFormat::FontFamilies)
                                  << QVariant(QStringList{"Arial"});
    // \cf1 picks the second colortbl entry, red, because entry 0 is empty and means the automatic
    // colour. \cf0 returns to it and leaves no foreground brush.
    QTest::newRow("colour") << QByteArray("\\cf1 X") << int(QTextFormat::ForegroundBrush)
                            << QVariant(QBrush(QColor(255, 0, 0)));
    QTest::newRow("auto colour") << QByteArray("\\cf1 a\\cf0 X") << int(QTextFormat::ForegroundBrush)
                                 << QVariant();
    QTest::newRow("background") << QByteArray("\\cb2 X") << int(QTextFormat::BackgroundBrush)
                                << QVariant(QBrush(QColor(0, 0, 255)));
    QTest::newRow("highlight") << QByteArray("\\highlight2 X") << int(QTextFormat::BackgroundBrush)
                               << QVariant(QBrush(QColor(0, 0, 255)));
    // \plain, the end of a group and \b0 each end bold. Each case passes if the weight is absent
    // or normal.
    QTest::newRow("plain resets") << QByteArray("\\b\\i a\\plain X") << int(QTextFormat::FontWeight)
                                  << QVariant();
    QTest::newRow("group end restores")
        << QByteArray("{\\b a}X") << int(QTextFormat::FontWeight) << QVariant();
    QTest::newRow("b0") << QByteArray("\\b a\\b0 X") << int(QTextFormat::FontWeight) << QVariant();
}

void TestRtfReader::characterFormats()
{
    QFETCH(QByteArray, body);
    QFETCH(int, property);
    QFETCH(QVariant, expected);
    const auto document = readRtf("{\\rtf1\\deff0{\\fonttbl{\\f0 Arial;}{\\f1\\fmodern Courier New;}}"
                                  "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}" +
                                  body + "}");
    QVERIFY(document);
    const QTextCharFormat format = formatOf(*document, "X");
    const QVariant actual = format.property(property);
    // Turning bold off may either drop the weight or store Normal, and both pass.
    if (property == QTextFormat::FontWeight && !expected.isValid())
        QVERIFY(!actual.isValid() || actual.toInt() == QFont::Normal);
    else if (expected.typeId() == QMetaType::Int || !expected.isValid())
        QCOMPARE(actual.isValid() ? QVariant(actual.toInt()) : QVariant(), expected);
    else
        QCOMPARE(actual, expected);
}

// Lengths are twips at 15 per pixel: \li720 is 48, \ri1440 is 96 and \fi-360 is -24.
// \sl360\slmult1 is a 150% line height, 360 over a single line of 240. With \slmult0, a negative
// \sl means an exact height and a positive one a minimum.
void TestRtfReader::paragraphFormats_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("property");
    QTest::addColumn<QVariant>("expected");

    // \pard after the centred paragraph resets alignment, and \ql then sets left explicitly.
    QTest::newRow("left") << QByteArray("\\qc a\\par\\pard\\ql X") << int(QTextFormat::BlockAlignment)
                          << QVariant(int(Qt::AlignLeft));
    QTest::newRow("centre") << QByteArray("\\qc X") << int(QTextFormat::BlockAlignment)
                            << QVariant(int(Qt::AlignHCenter));
    QTest::newRow("right") << QByteArray("\\qr X") << int(QTextFormat::BlockAlignment)
                           << QVariant(int(Qt::AlignRight));
    QTest::newRow("justify") << QByteArray("\\qj X") << int(QTextFormat::BlockAlignment)
                             << QVariant(int(Qt::AlignJustify));
    QTest::newRow("left indent") << QByteArray("\\li720 X") << int(QTextFormat::BlockLeftMargin)
                                 << QVariant(48.0);
    QTest::newRow("right indent") << QByteArray("\\ri1440 X") << int(QTextFormat::BlockRightMargin)
                                  << QVariant(96.0);
    QTest::newRow("first line") << QByteArray("\\fi-360 X") << int(QTextFormat::TextIndent)
                                << QVariant(-24.0);
    QTest::newRow("space before") << QByteArray("\\sb240 X") << int(QTextFormat::BlockTopMargin)
                                  << QVariant(16.0);
    QTest::newRow("space after") << QByteArray("\\sa120 X") << int(QTextFormat::BlockBottomMargin)
                                 << QVariant(8.0);
    QTest::newRow("line multiple") << QByteArray("\\sl360\\slmult1 X") << int(QTextFormat::LineHeight)
                                   << QVariant(150.0);
    QTest::newRow("line exact") << QByteArray("\\sl-300\\slmult0 X") << int(QTextFormat::LineHeightType)
                                << QVariant(int(QTextBlockFormat::FixedHeight));
    QTest::newRow("line at least") << QByteArray("\\sl300\\slmult0 X") << int(QTextFormat::LineHeightType)
                                   << QVariant(int(QTextBlockFormat::MinimumHeight));
    QTest::newRow("pard resets") << QByteArray("\\li720\\qc a\\par\\pard X")
                                 << int(QTextFormat::BlockLeftMargin) << QVariant(0.0);
    // \par keeps paragraph properties and only \pard resets them, so X stays right-aligned.
    QTest::newRow("format kept to the next par")
        << QByteArray("\\qr a\\par X") << int(QTextFormat::BlockAlignment) << QVariant(int(Qt::AlignRight));
}

void TestRtfReader::paragraphFormats()
{
    QFETCH(QByteArray, body);
    QFETCH(int, property);
    QFETCH(QVariant, expected);
    // The trailing \par closes X's paragraph.
    const auto document = readRtf("{\\rtf1 " + body + "\\par}");
    QVERIFY(document);
    // The block that holds the first X; every body uses X only as this marker.
    const QTextBlock block = document->findBlock(document->toPlainText().indexOf("X"));
    const QVariant actual = block.blockFormat().property(property);
    // Int properties compare exactly and the others as doubles. A margin that is not set reads as
    // 0.0 and passes the \pard row.
    if (expected.typeId() == QMetaType::Int)
        QCOMPARE(actual.toInt(), expected.toInt());
    else
        QCOMPARE(actual.toDouble(), expected.toDouble());
}

// Each row holds RTF with the body and notes expected in the form bodyAndNotes produces.
void TestRtfReader::notes_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("notes");

    // \chftn prints the automatic number. The copy of the mark inside the note, followed by a
    // space, gives "1 The note.".
    QTest::newRow("footnote as Word writes it")
        << QByteArray("{\\rtf1 Text{\\cs15\\super\\chftn{\\footnote\\pard\\plain\\s16{\\cs15\\super\\chftn} "
                      "The note.}} goes on.\\par}")
        << "Text1 goes on.\n"
        << "1 The note.";
    // The note has no \chftn of its own, so its number is put before its text.
    QTest::newRow("note without its own mark starts with its number")
        << QByteArray("{\\rtf1 a\\chftn{\\footnote x}b}") << "a1b"
        << "1 x";
    // \ftnnrlc numbers footnotes in lowercase Roman: i, then ii. A \par inside a note starts a
    // second paragraph, joined with |.
    QTest::newRow("roman numbers, two paragraphs in a note")
        << QByteArray("{\\rtf1\\ftnnrlc a\\chftn{\\footnote\\chftn  x\\par y}b\\chftn{\\footnote\\chftn  z}}")
        << "aibii"
        << "i x|y|ii z";
    // \ftnalt turns a note into an endnote. Footnotes use arabic numbers (\ftnnar) and endnotes
    // lowercase letters (\aftnnalc), each counted separately. The body marks read a, 1, b, and the
    // footnote section precedes the endnote one. The field result z stays in its note.
    QTest::newRow("endnotes after footnotes, numbered apart")
        << QByteArray("{\\rtf1\\ftnnar\\aftnnalc a\\chftn{\\footnote\\ftnalt x}b\\chftn{\\footnote "
                      "y{\\field{\\*\\fldinst X}{\\fldrslt z}}}c\\chftn{\\footnote\\ftnalt w}}")
        << "aab1cb"
        << "1 yz / a x|b w";
    // With no \chftn, the literal * in the body and in the note stays as written, and no number is
    // added.
    QTest::newRow("the writer's own mark") << QByteArray("{\\rtf1 a*{\\footnote * note}b}") << "a*b"
                                           << "* note";
    // The \pard inside the note does not leave the table, so b, c and the row end still land in
    // its cells.
    QTest::newRow("note in a table cell leaves the table whole")
        << QByteArray("{\\rtf1\\trowd\\cellx2000\\cellx4000\\pard\\intbl a\\chftn{\\footnote\\pard "
                      "x}b\\cell c\\cell\\row\\pard after}")
        << "\na1b\nc\nafter"
        << "1 x";
    // The input stops inside the note, and what was read still forms the note.
    QTest::newRow("note at the end of a truncated file")
        << QByteArray("{\\rtf1 a\\chftn{\\footnote x") << "a1"
        << "1 x";
    // A hidden mark shows no number in the body, and the note then has none either.
    QTest::newRow("hidden note mark") << QByteArray("{\\rtf1 a{\\v\\chftn}{\\footnote x}}") << "a"
                                      << "x";
}

void TestRtfReader::notes()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, body);
    QFETCH(QString, notes);
    const auto document = readRtf(rtf);
    QVERIFY(document);
    const auto [readBody, readNotes] = bodyAndNotes(*document);
    QCOMPARE(readBody, body);
    QCOMPARE(readNotes, notes);
}

void TestRtfReader::noteMarksLinkBothWays()
{
    // The footnote's mark is superscript in both places, and its text holds bold and a link. The
    // second note is an endnote marked in plain text.
    const auto document =
        readRtf("{\\rtf1 a{\\super\\chftn}{\\footnote\\pard\\plain{\\super\\chftn} x {\\b bold} "
                "{\\field{\\*\\fldinst HYPERLINK \"http://example.com/\"}{\\fldrslt site}}}b\\par "
                "c\\chftn{\\footnote\\ftnalt y}}");
    QVERIFY(document);
    // Each body mark links to its note, for example #footnote-1, and is named footnote-1-mark. The
    // note's own mark links back by that name. In document order both body marks come first, and
    // the link sits inside the footnote before the endnote section.
    const QList<Anchor> expected = {
        {"1", "#footnote-1", {"footnote-1-mark"}}, {"1", "#endnote-1", {"endnote-1-mark"}},
        {"1", "#footnote-1-mark", {"footnote-1"}}, {"site", "http://example.com/", {}},
        {"1", "#endnote-1-mark", {"endnote-1"}},
    };
    QCOMPARE(anchorsOf(*document), expected);
    // The note keeps its own formatting; its mark is set like the one in the text.
    QCOMPARE(formatOf(*document, "bold").fontWeight(), int(QFont::Bold));
    QCOMPARE(formatOf(*document, "x").fontWeight(), int(QFont::Normal));
    // The note paragraph starts with its mark, as in "1 x". Its first fragment must be superscript
    // like the mark in the body.
    const QTextBlock note = document->findBlock(document->toPlainText().indexOf(u"1 x"));
    QCOMPARE(note.begin().fragment().charFormat().verticalAlignment(), QTextCharFormat::AlignSuperScript);
}

// Fonts with \fcharset2 map their 8-bit codes to Unicode, and codes with no clear match become □.
// f5 is Wingdings without a charset. For f4 the expected output has no match for any letter.
void TestRtfReader::symbolFonts_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");

    const QByteArray fonts = "{\\fonttbl{\\f0 Times New Roman;}{\\f1\\fcharset2 Symbol;}{\\f2\\fcharset2 "
                             "Wingdings;}{\\f3\\fcharset2 Webdings;}{\\f4\\fcharset2 Marlett;}{\\f5 "
                             "Wingdings;}{\\f6\\fcharset2 Zapf Dingbats;}}";
    // Puts the shared font table in front of each body.
    auto rtf = [&fonts](const char *body) { return "{\\rtf1" + fonts + body + "}"; };

    QTest::newRow("Symbol: Greek, mathematics, arrows, bullet")
        << rtf("{\\f1 abgp\\'b6\\'a5\\'b9\\'ae\\'db\\'b7\\'d6}") << QString::fromUtf8("αβγπ∂∞≠→⇔•√");
    QTest::newRow("Symbol glyph with no character") << rtf("{\\f1\\'f0}x") << QString::fromUtf8("□x");
    QTest::newRow("Wingdings: bullets, ticks, arrows, boxes")
        << rtf("{\\f2\\'a7\\'76\\'d8\\'fc\\'fb\\'e8\\'6f\\'fe\\'6c}") << QString::fromUtf8("▪❖➢✔✘➔□☑●");
    QTest::newRow("Webdings where clear, a square elsewhere")
        << rtf("{\\f3 a4\\'b0}") << QString::fromUtf8("✔▶□");
    QTest::newRow("Zapf Dingbats") << rtf("{\\f6 A4\\'a8\\'ac\\'d5}") << QString::fromUtf8("✡✔♣①→");
    QTest::newRow("unknown symbol font") << rtf("{\\f4 a b}") << QString::fromUtf8("□ □");
    QTest::newRow("symbol font named without its character set")
        << rtf("{\\f5\\'fc}") << QString::fromUtf8("✔");
    QTest::newRow("glyph codes as unicode")
        << rtf("{\\f1\\u-3999?\\u-3913\\'b7}{\\f2\\u61692 ?}") << QString::fromUtf8("α•✔");
    // Outside a symbol font, a glyph code like 0xF0B7 is still mapped, as Symbol would map it.
    QTest::newRow("glyph code outside a symbol font reads as Symbol's")
        << rtf("\\u-3913?") << QString::fromUtf8("•");
    QTest::newRow("text around keeps its font") << rtf("x{\\f1 a}\\u945?") << QString::fromUtf8("xαα");
    QTest::newRow("list text in Wingdings and Symbol")
        << rtf("{\\pntext\\f1\\'b7\\tab}a\\par{\\listtext\\f2\\u-3929 ?\\tab}b\\par{\\listtext "
               "\\'b7\\tab}c")
        << QString::fromUtf8("•\ta\n▪\tb\n•\tc");
    // \pnf2 puts the \pn bullet text in Wingdings, so \'fc becomes a tick.
    QTest::newRow("legacy bullet text in Wingdings")
        << rtf("{\\*\\pn\\pnlvlblt\\pnf2{\\pntxtb\\'fc}}a") << QString::fromUtf8("✔\ta");
    QTest::newRow("list bullets drawn from symbol fonts")
        << rtf("{\\*\\listtable{\\list{\\listlevel\\levelnfc23{\\leveltext\\'01\\u-3844 ?;}\\f2}"
               "{\\listlevel\\levelnfc23{\\leveltext\\'01\\u-3913 ?;}\\f1}"
               "{\\listlevel\\levelnfc23{\\leveltext\\'01\\u-3856 ?;}\\f1}\\listid1}}"
               "{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}"
               "\\ls1 a\\par\\ilvl1 b\\par\\ilvl2 c")
        << QString::fromUtf8("✔\ta\n•\tb\n▪\tc");
}

void TestRtfReader::symbolFonts()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    const auto document = readRtf(rtf);
    QVERIFY(document);
    QString text = document->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    QCOMPARE(text, expected);
    // Checks each character against the private-use range U+E000–U+F8FF, so no glyph code such as
    // 0xF0B7 is left as it was read.
    for (QChar c : text)
        QVERIFY2(c.unicode() < 0xE000 || c.unicode() > 0xF8FF, "a private-use character is left");
}

// Each run mixes Latin text with two CJK characters under \loch, \hich, \dbch and associated-font
// (\af) words. The expected families refer to the table in eastAsianFont: f1 is the Latin font, f5
// has \fcharset128, and f6 has \fcharset177.
void TestRtfReader::eastAsianFont_data()
{
    QTest::addColumn<QByteArray>("run");
    QTest::addColumn<QString>("latinFont");
    QTest::addColumn<QString>("eastAsianFont");

    QTest::newRow("dbch with af")
        << QByteArray("\\loch\\f1\\hich\\af1\\dbch\\af5\\loch\\f1 Abc \\u28450?\\u23383? def") << "Arial"
        << "MS Mincho";
    QTest::newRow("Word J: double-byte run in its own font")
        << QByteArray("\\loch\\af1\\hich\\af1\\dbch\\f5 Abc \\'8a\\'bf\\'8e\\'9a def") << "Arial"
        << "MS Mincho";
    // With no East Asian font named, the CJK characters take the Latin font.
    QTest::newRow("no East Asian font named") << QByteArray("\\f1 Abc \\u28450?\\u23383? def") << "Arial"
                                              << "Arial";
    // \rtlch\af6 sets the right-to-left font, which must not replace the Latin font f1.
    QTest::newRow("right-to-left font is not the Latin one")
        << QByteArray("\\rtlch\\af6\\ltrch\\f1\\dbch\\af5 Abc \\u28450?\\u23383? def") << "Arial"
        << "MS Mincho";
}

void TestRtfReader::eastAsianFont()
{
    QFETCH(QByteArray, run);
    QFETCH(QString, latinFont);
    QFETCH(QString, eastAsianFont);
    const auto document =
        readRtf("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}{\\f1 Arial;}{\\f5\\fcharset128 MS "
                "Mincho;}{\\f6\\fcharset177 David;}}{" +
                run + "}}");
    QVERIFY(document);
    // All rows must give the same text. Only the font assignment differs, and it is read at the
    // first character of each word.
    QCOMPARE(document->toPlainText(), QString::fromUtf8("Abc 漢字 def"));
    QCOMPARE(formatOf(*document, "Abc").fontFamilies().toStringList(), QStringList{latinFont});
    QCOMPARE(formatOf(*document, QString::fromUtf8("漢字")).fontFamilies().toStringList(),
             QStringList{eastAsianFont});
    QCOMPARE(formatOf(*document, "def").fontFamilies().toStringList(), QStringList{latinFont});
}

// \page splits the text into two blocks and marks the second one to break before. The tab stops
// set before a belong to the first block. \tx720 lands at 48 px, and \tqr makes the next stop, at
// 2880, right-aligned.
void TestRtfReader::pageBreakStartsNewBlock()
{
    const auto document = readRtf("{\\rtf1\\tx720\\tqr\\tx2880 a\\page b}");
    QVERIFY(document);
    QCOMPARE(document->blockCount(), 2);
    QCOMPARE(document->lastBlock().text(), "b");
    QCOMPARE(document->lastBlock().blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
    const QList<QTextOption::Tab> tabs = document->firstBlock().blockFormat().tabPositions();
    QCOMPARE(tabs.size(), 2);
    QCOMPARE(tabs.at(0).position, 48.0);
    QCOMPARE(tabs.at(1).type, QTextOption::RightTab);
}

// The quoted target of HYPERLINK, including its space, becomes the href of the result text, and
// the \o switch with its tip stays out of it. Text after the field is not a link.
void TestRtfReader::hyperlinkFieldGivesLink()
{
    const auto document =
        readRtf("{\\rtf1 see {\\field{\\*\\fldinst{HYPERLINK \"http://example.org/a b\" \\\\o \"tip\"}}"
                "{\\fldrslt{\\ul link}}} after}");
    QVERIFY(document);
    QCOMPARE(document->toPlainText(), "see link after");
    const QTextCharFormat link = formatOf(*document, "link");
    QVERIFY(link.isAnchor());
    QCOMPARE(link.anchorHref(), "http://example.org/a b");
    QVERIFY(!formatOf(*document, "after").isAnchor());
}

void TestRtfReader::tableStructure()
{
    const auto document =
        readRtf("{\\rtf1 before\\par"
                "\\trowd\\cellx1000\\cellx2000\\pard\\intbl a\\cell b\\cell\\row"
                "\\trowd\\cellx1000\\cellx2000\\cellx3000\\pard\\intbl c\\cell\\cell e\\par f\\cell\\row"
                "\\pard after}");
    QVERIFY(document);
    QTextTable *table = nullptr;
    // Takes the first child frame that is a table.
    for (QTextFrame *frame : document->rootFrame()->childFrames())
        table = table ? table : qobject_cast<QTextTable *>(frame);
    QVERIFY(table);
    QCOMPARE(table->rows(), 2);
    // The rows have different cell counts, and the three \cellx words of the second row give the
    // table three columns.
    QCOMPARE(table->columns(), 3);
    // Selects from the cell's first to its last position. An empty cell gives an empty string, and
    // a \par inside a cell shows as U+2029 in selectedText.
    const auto cellText = [&](int row, int column) {
        QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
        cursor.setPosition(table->cellAt(row, column).lastPosition(), QTextCursor::KeepAnchor);
        return cursor.selectedText();
    };
    QCOMPARE(cellText(0, 0), "a");
    QCOMPARE(cellText(0, 1), "b");
    QCOMPARE(cellText(1, 0), "c");
    QCOMPARE(cellText(1, 1), "");
    QCOMPARE(cellText(1, 2), QString("e") + QChar::ParagraphSeparator + "f");
    // simplified() folds the separators around and inside the table, so only the order of the
    // words is checked.
    QCOMPARE(document->toPlainText().simplified(), "before a b c e f after");
}

void TestRtfReader::mergedCellsKeepTextOrder()
{
    // Row 0 merges its first two cells horizontally (\clmgf, \clmrg). Rows 1 to 3 mark the first
    // column as a vertical merge start followed by continuations, and the last continuation still
    // holds j.
    const auto document = readRtf(
        "{\\rtf1\\trowd\\clmgf\\cellx1000\\clmrg\\cellx2000\\cellx3000\\intbl a\\cell b\\cell c\\cell\\row"
        "\\trowd\\clvmgf\\cellx1000\\cellx2000\\cellx3000\\intbl d\\cell e\\cell f\\cell\\row"
        "\\trowd\\clvmrg\\cellx1000\\cellx2000\\cellx3000\\intbl\\cell h\\cell i\\cell\\row"
        "\\trowd\\clvmrg\\cellx1000\\cellx2000\\cellx3000\\intbl j\\cell k\\cell l\\cell\\row\\pard}");
    QVERIFY(document);
    // No text is lost or moved by the merges.
    QCOMPARE(document->toPlainText().simplified(), "a b c d e f h i j k l");
    QTextTable *table = qobject_cast<QTextTable *>(document->rootFrame()->childFrames().value(0));
    QVERIFY(table);
    // The spans are read at the first cell of each merge: 2 columns in row 0 and 2 rows from row
    // 1.
    QCOMPARE(table->cellAt(0, 0).columnSpan(), 2);
    QCOMPARE(table->cellAt(1, 0).rowSpan(), 2);
}

void TestRtfReader::textAfterTableLeavesIt()
{
    // Text after \pard that follows \row lies outside the table. So the second table makes a
    // second frame, and d ends the document.
    const auto document = readRtf("{\\rtf1\\trowd\\cellx1000\\intbl a\\cell\\row\\pard b\\par"
                                  "\\trowd\\cellx1000\\intbl c\\cell\\row\\pard d}");
    QVERIFY(document);
    QCOMPARE(document->rootFrame()->childFrames().size(), 2);
    QCOMPARE(document->toPlainText().simplified(), "a b c d");
    QCOMPARE(document->lastBlock().text(), "d");
}

void TestRtfReader::pictures_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QSize>("displaySize");
    QTest::addColumn<QColor>("centre"); // invalid: an empty frame

    const QImage red = testImage(QSize(40, 20), Qt::red);
    // Goal sizes are twips at 15 per pixel, so 1500 x 750 gives 100 x 50.
    QTest::newRow("png at goal size")
        << pictureRtf("pngblip", imageBytes(red, "PNG"), "\\picw40\\pich20\\picwgoal1500\\pichgoal750")
        << QSize(100, 50) << QColor(Qt::red);
    // \picscalex and \picscaley are percentages of the goal size, so 100 x 50 at 50% and 200%
    // becomes 50 x 100.
    QTest::newRow("jpeg scaled") << pictureRtf("jpegblip", imageBytes(red, "JPEG"),
                                               "\\picwgoal1500\\pichgoal750\\picscalex50\\picscaley200")
                                 << QSize(50, 100) << QColor(Qt::red);
    // With no goal size, the \picw and \pich size, 40 x 20, is used.
    QTest::newRow("png at source size") << pictureRtf("pngblip", imageBytes(red, "PNG"), "\\picw40\\pich20")
                                        << QSize(40, 20) << QColor(Qt::red);
    // A goal of 120 twips is 8 pixels, the bitmap's own size.
    QTest::newRow("dib") << pictureRtf("dibitmap0", dibOf(testImage(QSize(8, 8), Qt::blue)),
                                       "\\picwgoal120\\pichgoal120")
                         << QSize(8, 8) << QColor(Qt::blue);
    // The metafile's bitmap record targets a 100 x 50 window, and the picture is shown at the 100
    // x 50 goal size.
    QTest::newRow("wmf with bitmap") << pictureRtf("wmetafile8",
                                                   wmfWithBitmap(dibOf(testImage(QSize(10, 10), Qt::green))),
                                                   "\\picw2646\\pich1323\\picwgoal1500\\pichgoal750")
                                     << QSize(100, 50) << QColor(Qt::green);
    // An EMF payload yields an image at the goal size whose centre is transparent.
    QTest::newRow("emf gives a frame")
        << pictureRtf("emfblip", "0102", "\\picwgoal1500\\pichgoal750") << QSize(100, 50) << QColor();
    QTest::newRow("corrupt png gives a frame")
        << pictureRtf("pngblip", "not a picture", "\\picwgoal1500\\pichgoal750") << QSize(100, 50)
        << QColor();
    // 100 MB of pixels, and libjpeg's coefficients for them held whole (150 MB): over the limit.
    QTest::newRow("progressive jpeg over the limit gives a frame")
        << pictureRtf("jpegblip", jpegClaiming(QSize(5000, 5000), JpegScans::Progressive, true),
                      "\\picwgoal1500\\pichgoal750")
        << QSize(100, 50) << QColor();
    // Truncated data with an odd number of hex digits still yields a frame at the 300-twip (20
    // pixel) goal.
    QTest::newRow("odd hex digits")
        << QByteArray("{\\rtf1 a{\\pict\\pngblip\\picwgoal300\\pichgoal300 89504e47abc}b}") << QSize(20, 20)
        << QColor();
    // \bin with the exact byte count carries the PNG raw instead of as hex.
    QTest::newRow("binary data") << "{\\rtf1 a{\\pict\\pngblip\\picwgoal1500\\pichgoal750\\bin" +
                                        QByteArray::number(imageBytes(red, "PNG").size()) + " " +
                                        imageBytes(red, "PNG") + "}b}"
                                 << QSize(100, 50) << QColor(Qt::red);
}

void TestRtfReader::pictures()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QSize, displaySize);
    QFETCH(QColor, centre);
    const auto document = readRtf(rtf);
    QVERIFY(document);
    // Position 2 is just after the object character at index 1, so charFormat there is the
    // picture's.
    QCOMPARE(document->toPlainText(), QString("a") + QChar::ObjectReplacementCharacter + "b");
    QTextCursor cursor(document.get());
    cursor.setPosition(2);
    const QTextImageFormat format = cursor.charFormat().toImageFormat();
    QVERIFY(format.isValid());
    QCOMPARE(QSizeF(format.width(), format.height()).toSize(), displaySize);
    // The image is looked up as a document resource under the format's name.
    const QImage image =
        document->resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
    QVERIFY(!image.isNull());
    if (centre.isValid()) {
        const QColor actual = image.pixelColor(image.width() / 2, image.height() / 2);
        // A tolerance of 16 per channel allows for JPEG loss.
        QVERIFY2(qAbs(actual.red() - centre.red()) < 16 && qAbs(actual.green() - centre.green()) < 16 &&
                     qAbs(actual.blue() - centre.blue()) < 16,
                 qPrintable(actual.name()));
    } else {
        // An empty frame has a transparent centre.
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2).alpha(), 0);
    }
}

void TestRtfReader::pictureOfShapeShownOnce()
{
    const QByteArray png = imageBytes(testImage(QSize(4, 4), Qt::red), "PNG").toHex();
    // \shppict and \nonshppict carry the same picture twice. Only one object character may result,
    // and its image name starts with rtfimage:.
    const auto document = readRtf("{\\rtf1 a{\\*\\shppict{\\pict\\pngblip " + png +
                                  "}}{\\nonshppict{\\pict\\wmetafile8 " + png + "}}b}");
    QVERIFY(document);
    QCOMPARE(document->toPlainText(), QString("a") + QChar::ObjectReplacementCharacter + "b");
    QTextCursor cursor(document.get());
    cursor.setPosition(2);
    QVERIFY(cursor.charFormat().toImageFormat().name().startsWith("rtfimage:"));

    // A shape picture that cannot be drawn gives way to the stand-in the writer put beside it.
    const QByteArray wmf = wmfWithBitmap(dibOf(testImage(QSize(10, 10), Qt::green))).toHex();
    const auto withStandIn =
        readRtf("{\\rtf1 a{\\*\\shppict{\\pict\\emfblip\\picwgoal1500\\pichgoal750 0102}}"
                "{\\nonshppict{\\pict\\wmetafile8\\picwgoal1500\\pichgoal750 " +
                wmf + "}}b}");
    QVERIFY(withStandIn);
    QCOMPARE(withStandIn->toPlainText(), QString("a") + QChar::ObjectReplacementCharacter + "b");
    cursor = QTextCursor(withStandIn.get());
    cursor.setPosition(2);
    const QString name = cursor.charFormat().toImageFormat().name();
    QVERIFY2(name.startsWith("rtfimage:"), qPrintable(name));
}

// Inputs with a picture in hex, in \bin form, and as an undrawable shape picture beside a PNG.
void TestRtfReader::readersOfTheTextDecodeNoPicture_data()
{
    QTest::addColumn<QByteArray>("rtf");
    const QByteArray png = imageBytes(testImage(QSize(40, 20), Qt::red), "PNG");
    QTest::newRow("png") << pictureRtf("pngblip", png, "\\picwgoal1500\\pichgoal750");
    QTest::newRow("binary data") << "{\\rtf1 a{\\pict\\pngblip\\bin" + QByteArray::number(png.size()) + " " +
                                        png + "}b}";
    QTest::newRow("shape picture and its stand-in")
        << "{\\rtf1 a{\\*\\shppict{\\pict\\emfblip 0102}}{\\nonshppict{\\pict\\pngblip " + png.toHex() +
               "}}b}";
}

void TestRtfReader::readersOfTheTextDecodeNoPicture()
{
    QFETCH(QByteArray, rtf);
    // With the first option false, the text reads just "ab", with no object character, and no
    // rtfimage:1 resource exists.
    const RtfResult result = RtfReader::read(rtf, RtfReadOptions{false, nullptr});
    QVERIFY(result.ok());
    QCOMPARE(result.document->toPlainText(), QStringLiteral("ab"));
    QVERIFY(
        result.document->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("rtfimage:1"))).isNull());
}

void TestRtfReader::aCancelledReadGivesNoDocument()
{
    // The flag is set before the read starts.
    const std::atomic_bool cancel{true};
    // Ten thousand bold groups give the reader work to cancel.
    const QByteArray rtf = "{\\rtf1 " + QByteArray("{\\b a}").repeated(10000) + "}";
    // The same input reads fine without a flag, so the failure below comes from the flag alone. A
    // cancelled read must also carry an error message.
    QVERIFY(RtfReader::read(rtf, RtfReadOptions{true, nullptr}).ok());
    const RtfResult cancelled = RtfReader::read(rtf, RtfReadOptions{true, &cancel});
    QVERIFY(!cancelled.ok());
    QVERIFY(!cancelled.error.isEmpty());
}

void TestRtfReader::badInputEnds_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");

    QTest::newRow("truncated") << QByteArray("{\\rtf1 abc{\\b de") << "abcde";
    // A lone backslash at the end reads as nothing.
    QTest::newRow("truncated in a control word") << QByteArray("{\\rtf1 abc\\") << "abc";
    // An incomplete hex escape still yields its one digit, code 4.
    QTest::newRow("truncated in hex") << QByteArray("{\\rtf1 abc\\'4") << "abc\x04";
    // Text after the brace that closes the document is ignored.
    QTest::newRow("stray closing braces") << QByteArray("{\\rtf1 abc}}}def") << "abc";
    // \bin asking for more bytes than remain consumes the rest, so only abc is read.
    QTest::newRow("bin larger than the file") << QByteArray("{\\rtf1 abc\\bin999999999 xyz}") << "abc";
    // A negative \bin reads no bytes, so xyz stays text.
    QTest::newRow("negative bin") << QByteArray("{\\rtf1 abc\\bin-5 xyz}") << "abcxyz";
    QTest::newRow("huge parameter") << QByteArray(
                                           "{\\rtf1 \\fs99999999999999999999 abc\\uc999999999\\u8364 x}")
                                    << QString::fromUtf8("abc€");
    // One hundred thousand levels of nesting open and close around b without failing the read.
    QTest::newRow("nested groups") << QByteArray("{\\rtf1 a") + QByteArray(100000, '{') + "b" +
                                          QByteArray(100000, '}') + "c}"
                                   << "abc";
    QTest::newRow("nested open at end") << QByteArray("{\\rtf1 a") + QByteArray(100000, '{') + "b"
                                        << "ab";
    // \'zz has no hex digits, and 500000 of them add nothing.
    QTest::newRow("a flood of empty escapes")
        << QByteArray("{\\rtf1 a") + QByteArray("\\'zz").repeated(500000) + "b}"
        << "ab";
    // A picture still open at the end of input still gives its object character.
    QTest::newRow("picture in unclosed group")
        << QByteArray("{\\rtf1 a{\\pict\\pngblip 8950") << QString("a") + QChar::ObjectReplacementCharacter;
    // Cells and rows with no table definition around them still come out as separate paragraphs.
    QTest::newRow("table never ended") << QByteArray("{\\rtf1\\trowd\\cellx100\\intbl a\\cell b") << "\na\nb";
    QTest::newRow("cell without table") << QByteArray("{\\rtf1 a\\cell\\row\\cell b}") << "\na\n\nb";
}

void TestRtfReader::badInputEnds()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    // Both sides are simplified, so table and paragraph breaks count only as spaces.
    QCOMPARE(::plainText(rtf).simplified(), expected.simplified());
}

void TestRtfReader::hugeDocumentLoads()
{
    // 50 MB of binary junk behind an RTF header: it loads what it can, in bounded time and memory.
    QByteArray junk("{\\rtf1 ");
    junk.reserve(50 * 1024 * 1024 + 16);
    quint32 seed = 12345;
    // A linear congruential generator with a fixed seed makes the same junk on every run, and the
    // top byte of each state becomes one character.
    while (junk.size() < 50 * 1024 * 1024) {
        seed = seed * 1103515245u + 12345u;
        const char c = char(seed >> 24);
        junk.append(c == '}' ? '{' : c); // no closing brace, so nothing ends the document early
    }
    const RtfResult result = RtfReader::read(junk);
    // Only success is checked; the time and memory bounds rest on the test run finishing.
    QVERIFY(result.ok());
}

// Each row repeats unit count times and gives upper bounds for the document's block and character
// counts. For example, 300000 \par words ask for 300000 blocks, but at most 200001 may result.
void TestRtfReader::floodsAreCutOff_data()
{
    QTest::addColumn<QByteArray>("unit");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("maxBlocks");
    QTest::addColumn<int>("maxCharacters");

    QTest::newRow("empty paragraphs") << QByteArray("\\par ") << 300000 << 200001 << 200002;
    QTest::newRow("table rows") << QByteArray("\\trowd\\cellx100\\intbl x\\cell\\row ") << 120000 << 200001
                                << 500000;
    // 30000 pictures would need 30001 characters with the final separator, so the bound of 20002
    // holds only if pictures past some count are left out.
    QTest::newRow("pictures") << QByteArray("{\\pict\\pngblip\\picwgoal30\\pichgoal30 00}") << 30000 << 1
                              << 20002;
    // 600000 pairs would be 1.2 million characters, above the bound of 1000002.
    QTest::newRow("format changes") << QByteArray("{\\b x}{\\i y}") << 600000 << 1 << 1000002;
    QTest::newRow("notes") << QByteArray("\\chftn{\\footnote\\par}") << 300000 << 200005 << 3000000;
}

void TestRtfReader::floodsAreCutOff()
{
    QFETCH(QByteArray, unit);
    QFETCH(int, count);
    QFETCH(int, maxBlocks);
    QFETCH(int, maxCharacters);
    // A document must still come back: floods are cut short, not rejected.
    const auto document = readRtf("{\\rtf1 " + unit.repeated(count) + "}");
    QVERIFY(document);
    QVERIFY2(document->blockCount() <= maxBlocks, qPrintable(QString::number(document->blockCount())));
    QVERIFY2(document->characterCount() <= maxCharacters,
             qPrintable(QString::number(document->characterCount())));
}

void TestRtfReader::loadFileFailures()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString good = dir.filePath("good.rtf");
    const QString text = dir.filePath("text.rtf");
    {
        QFile file(good);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\\rtf1 fine}");
        QFile plain(text);
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.write("just text");
    }
    QVERIFY(loadRtfFile(good).ok());
    QCOMPARE(loadRtfFile(good).document->toPlainText(), "fine");

    // Each failure is told apart by its error text: a file that does not exist, a folder, and
    // content that is not RTF.
    const RtfResult missing = loadRtfFile(dir.filePath("missing.rtf"));
    QVERIFY(!missing.ok());
    QVERIFY2(missing.error.contains("does not exist"), qPrintable(missing.error));
    const RtfResult folder = loadRtfFile(dir.path());
    QVERIFY(!folder.ok());
    QVERIFY(!folder.error.isEmpty());
    const RtfResult notRtf = loadRtfFile(text);
    QVERIFY(!notRtf.ok());
    QVERIFY2(notRtf.error.contains("not an RTF document"), qPrintable(notRtf.error));

    // Clearing all permissions makes the file unreadable for an ordinary user. If the probe still
    // opens it, the process can read any file, and the last check is skipped.
    QFile::setPermissions(good, QFileDevice::Permissions());
    QFile probe(good);
    if (probe.open(QIODevice::ReadOnly))
        QSKIP("running with rights that read any file");
    const RtfResult unreadable = loadRtfFile(good);
    QVERIFY(!unreadable.ok());
    QVERIFY2(unreadable.error.contains("cannot be read"), qPrintable(unreadable.error));
}

// QTEST_MAIN generates main(), which runs every slot of TestRtfReader. The moc include supplies
// the Q_OBJECT code for a class declared in a .cpp file.
QTEST_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"
