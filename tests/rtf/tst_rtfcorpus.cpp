#include "rtf/richtextrenderer.h"
#include "rtf/rtfnotes.h"
#include "rtf/rtfreader.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace quelvarium;

namespace {

// Both texts folded the same way: runs of white space to one blank, and the characters the
// reference's writer leaves out (object stand-ins of pictures, soft hyphens) dropped.
QString folded(QString text)
{
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.remove(QChar::ObjectReplacementCharacter).remove(QChar(0x00AD));
    text.replace(QChar(0xF020), u' '); // a symbol font's space, as the reference's writer keeps it
    static const QRegularExpression blanks(QStringLiteral("\\s+"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    text.replace(blanks, QStringLiteral(" "));
    return text.trimmed();
}

// Prints the document on letter pages with one-inch margins, as the viewer's print loop does; false
// when a page makes no progress.
bool printsToTheEnd(const QTextDocument &document)
{
    const QRect page(0, 0, 12240, 15840);
    const QRect draw = page.adjusted(1440, 1440, -1440, -1440);
    QImage sheet(408, 528, QImage::Format_RGB32); // 48 dots per inch keeps it quick
    sheet.setDotsPerMeterX(1890);
    sheet.setDotsPerMeterY(1890);
    RichTextRenderer renderer;
    const int length = document.characterCount() - 1;
    for (int first = 0;;) {
        QPainter painter(&sheet);
        const int next = renderer.render(painter, draw, page, first, document);
        if (next >= length)
            return true;
        if (next <= first)
            return false;
        first = next;
    }
}

// The text before the footnotes and endnotes, which the reference's writer leaves out.
QString bodyText(const QTextDocument &document)
{
    const QString text = document.toPlainText();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().hasProperty(RtfNotes::sectionProperty))
            return text.left(block.position());
    }
    return text;
}

// The reference's writer keeps the glyphs of symbol fonts as the private-use code points U+F020-U+F0FF,
// where this reader gives the characters they show; not knowing the font, one of them in the reference
// stands for any one character of ours. Gives where the texts part (in ours and in the reference), or
// -1 when they are the same.
std::pair<qsizetype, qsizetype> whereTextsPart(const QString &ours, const QString &reference)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < ours.size() && j < reference.size()) {
        const ushort code = reference.at(j).unicode();
        if (code >= 0xF020 && code <= 0xF0FF) {
            i += ours.at(i).isHighSurrogate() && i + 1 < ours.size() ? 2 : 1;
            ++j;
        } else if (ours.at(i) == reference.at(j)) {
            ++i;
            ++j;
        } else {
            return {i, j};
        }
    }
    if (i == ours.size() && j == reference.size())
        return {-1, -1};
    return {i, j};
}

QString readUtf8(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString firstDifference(const QString &ours, const QString &reference)
{
    const auto [i, j] = whereTextsPart(ours, reference);
    return QStringLiteral("at %1 of %2/%3: ours \"%4\" reference \"%5\"")
        .arg(i)
        .arg(ours.size())
        .arg(reference.size())
        .arg(ours.mid(std::max<qsizetype>(i - 10, 0), 40), reference.mid(std::max<qsizetype>(j - 10, 0), 40));
}

} // namespace

// Documents written by word processors and by other readers' test suites, with the plain text another
// reader made of them. Every file must load and lay out; most must give the same text.
class TestRtfCorpus : public QObject
{
    Q_OBJECT

private slots:
    void corpusMatchesReference();
};

void TestRtfCorpus::corpusMatchesReference()
{
    const QString corpus =
        qEnvironmentVariable("QUELVARIUM_SOURCE_DIR") + QStringLiteral("/../shared/rtf-corpus");
    if (!QFileInfo::exists(corpus + QStringLiteral("/REF_RESULTS.tsv")))
        QSKIP("the RTF corpus is not beside the source folder");

    QHash<QString, QString> status;
    {
        const QStringList lines = readUtf8(corpus + QStringLiteral("/REF_RESULTS.tsv")).split(u'\n');
        for (const QString &line : lines.mid(1)) {
            const QStringList fields = line.split(u'\t');
            if (fields.size() >= 2)
                status.insert(fields.at(0), fields.at(1));
        }
    }

    int compared = 0;
    int matched = 0;
    QStringList failures;
    QDirIterator files(corpus + QStringLiteral("/files"), {QStringLiteral("*.rtf")}, QDir::Files,
                       QDirIterator::Subdirectories);
    QStringList paths;
    while (files.hasNext())
        paths.append(files.next());
    paths.sort();
    QVERIFY(!paths.isEmpty());

    for (const QString &path : std::as_const(paths)) {
        const QString name = QDir(corpus + QStringLiteral("/files")).relativeFilePath(path);
        QElapsedTimer timer;
        timer.start();
        const RtfResult result = loadRtfFile(path);
        if (result.ok()) {
            result.document->setTextWidth(585);
            result.document->documentLayout()->documentSize();
            QVERIFY2(printsToTheEnd(*result.document), qPrintable(name));
        }
        if (timer.elapsed() > 5000)
            qWarning("%s took %lld ms", qPrintable(name), timer.elapsed());
        if (status.value(name) != QStringLiteral("ok"))
            continue;

        ++compared;
        QString referencePath = corpus + QStringLiteral("/ref_lo/") + name;
        referencePath.replace(QRegularExpression(QStringLiteral("\\.rtf$")), QStringLiteral(".txt"));
        const QString reference = folded(readUtf8(referencePath));
        const QString ours = result.ok() ? folded(bodyText(*result.document)) : QString();
        if (whereTextsPart(ours, reference).first < 0)
            ++matched;
        else
            failures.append(name + QStringLiteral(": ") +
                            (result.ok() ? firstDifference(ours, reference) : result.error));
    }

    for (const QString &failure : std::as_const(failures))
        qInfo("differs: %s", qPrintable(failure));
    qInfo("%d of %d files match their reference (%.1f%%)", matched, compared, 100.0 * matched / compared);
    QVERIFY2(matched * 10 >= compared * 9, "fewer than 90% of the files match their reference");
}

QTEST_MAIN(TestRtfCorpus)
#include "tst_rtfcorpus.moc"
