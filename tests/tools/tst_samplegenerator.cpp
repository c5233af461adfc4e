#include "content/manifestreader.h"
#include "platform/contentfiles.h"
#include "rtf/rtfreader.h"
#include "sample/samplegenerator.h"
#include "sample/videomaker.h"

#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QtEndian>

using namespace quelvarium;

// Generates the small sample tree once and checks it the way the program reads it: paths in the
// program's own form (backslashes, mixed letter case) through the case-insensitive resolver.
class TestSampleGenerator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void namedFilesExist_data();
    void namedFilesExist();
    void intendedGapsAreAbsent_data();
    void intendedGapsAreAbsent();
    void photosFollowTheNamingAndSizeRules();
    void manifestReadsCleanlyAndNamesExistingFiles();
    void documentsAreWellFormedRtf();
    void documentsKeepTheirFormattingInTheReader();
    void soundsAreSixteenBitPcm();
    void toolWritesTheSameBytesEveryRun();
    void videoTitlesWithFilterSyntaxStillRender();

private:
    QTemporaryDir m_dir;
    QString m_root;
    ContentFiles m_files;
};

void TestSampleGenerator::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_root = m_dir.filePath(QStringLiteral("content"));
    SampleGenerator generator({true, false, {}});
    QVERIFY2(generator.generate(m_root), qPrintable(generator.errors().join(QLatin1Char(' '))));
}

void TestSampleGenerator::namedFilesExist_data()
{
    QTest::addColumn<QString>("path");
    const char *const paths[] = {
        // photos: years, a lettered year code, collections
        "\\quelvanes\\53001.jpg", "\\quelvanes\\A5003.jpg", "\\quelvanes\\AE001.jpg",
        "\\quelvanes\\EM002.jpg",
        // year text views by their naming rules, and the introduction
        "\\Text\\53desc.rtf", "\\Text\\2005 Description.rtf", "\\Text\\2013 Description.rtf",
        "\\Text\\a5OPTS.rtf", "\\Text\\adOPTS.rtf", "\\Text\\a5stats.rtf", "\\Text\\adstats.rtf",
        "\\Text\\63colors.rtf", "\\Text\\a5colors.rtf", "\\Text\\intro.rtf",
        // booklet documents by year key, including the high-performance model's key
        "\\Text\\84desc.rtf", "\\Text\\A5desc.rtf", "\\Text\\A5.rtf", "\\Text\\AD.rtf", "\\Text\\ZRdesc.rtf",
        "\\Text\\ZR.rtf",
        // collection documents with fixed names, details per photo, emblem details by five characters
        "\\Text\\msdesc.rtf", "\\Text\\Quelvane Americana.rtf", "\\Text\\skdesc.rtf", "\\Text\\skopts.rtf",
        "\\Text\\skstats.rtf", "\\Text\\skcolors.rtf", "\\Text\\MS001.rtf", "\\Text\\TX003.rtf",
        "\\Text\\MA002.rtf", "\\Text\\Emblems\\EM003.rtf",
        // nostalgia of years (two digits, also for the 2000s)
        "\\nostalgia\\nostalgia53.rtf", "\\nostalgia\\nostalgia05.rtf", "\\nostalgia\\nostalgia13.rtf",
        // menu documents, checklists, help, biography
        "\\Text\\Press Releases\\PR_2010-05-7.rtf", "\\Text\\Press Releases\\PR_2005_01_01_PowerTrain.rtf",
        "\\Text\\Press Releases\\04Commem.rtf", "\\Text\\Quelvane_People.rtf", "\\Text\\ENGINES.rtf",
        "\\Text\\WallPaper Instructions.rtf", "\\Text\\FirstEmblem.rtf", "\\Text\\theking.rtf",
        "\\Text\\10second.rtf", "\\Text\\books.rtf", "\\Text\\catalogs.rtf", "\\Text\\contrib.rtf",
        "\\Text\\QuelvaneAlone.rtf", "\\Text\\sshelp.rtf", "\\Text\\txtSSHelp.rtf", "\\Text\\marrick.rtf",
        // emblems and scripts, written in both letter cases of their folders
        "\\embfront\\emb53f.jpg", "\\embrear\\emb56r.jpg", "\\embside\\emb93s.jpg", "\\embside\\emb91s.jpg",
        "\\scripts\\scri05.jpg", "\\SCRIPTS\\scri14.jpg", "\\SCRIPTS\\SCRIsk.jpg", "\\SCRIPTS\\SCRIcw.jpg",
        "\\embfront\\EMB96f.jpg", "\\embfront\\EMBcwf.jpg", "\\embrear\\emb96r.jpg", "\\embrear\\embcwr.jpg",
        // clip art by year (both folder spellings), brochures, colour charts of years and collections
        "\\ClipArt\\2005.jpg", "\\clipart\\1953.jpg", "\\clipart\\2014.jpg", "\\Brochures\\br1963.jpg",
        "\\Brochures\\br2013.jpg", "\\ColorCharts\\63chart.jpg", "\\ColorCharts\\A5chart.jpg",
        "\\ColorCharts\\ESchart.jpg",
        // the graphics the windows and the booklet cover load by name
        "\\graphics\\Opening.bmp", "\\graphics\\53tile.jpg", "\\graphics\\insignia.jpg",
        "\\graphics\\nonose.jpg", "\\graphics\\norear.jpg", "\\graphics\\noside.jpg",
        "\\graphics\\logoant2.jpg", "\\graphics\\95white.jpg", "\\graphics\\bklettxt.jpg",
        "\\graphics\\orlemb3.jpg",
        // drawings with three-digit numbers, fixed sound names
        "\\SMarrick\\st001.jpg", "\\SMarrick\\st150.jpg", "\\SMarrick\\st224.jpg", "\\wav\\backfrng.wav",
        "\\wav\\Track2.wav", "\\wav\\goingby.wav"};
    for (const char *path : paths)
        QTest::newRow(path) << QString::fromLatin1(path);
}

void TestSampleGenerator::namedFilesExist()
{
    QFETCH(QString, path);
    QVERIFY2(m_files.exists(m_root, path), qPrintable(path));
}

void TestSampleGenerator::intendedGapsAreAbsent_data()
{
    QTest::addColumn<QString>("path");
    const char *const paths[] = {
        // no rear emblem for 1953-1955 and 1974, no side emblem for 1981 (the stand-ins are shown)
        "\\embrear\\emb53r.jpg", "\\embrear\\emb74r.jpg", "\\embside\\emb81s.jpg",
        // 1992, 1994 and 1995 share the side emblem of 1991
        "\\embside\\emb92s.jpg",
        // no 2014 brochure, nostalgia page or text views (the program says so instead)
        "\\Brochures\\br2014.jpg", "\\nostalgia\\nostalgia14.rtf", "\\Text\\2014 Description.rtf",
        "\\Text\\aeOPTS.rtf", "\\Text\\aestats.rtf", "\\Text\\aecolors.rtf",
        // there is no model year 1983
        "\\quelvanes\\83001.jpg", "\\embfront\\emb83f.jpg", "\\SCRIPTS\\scri83.jpg",
        // the small tree has no videos
        "\\Videos\\The Quelvane Story.wmv"};
    for (const char *path : paths)
        QTest::newRow(path) << QString::fromLatin1(path);
}

void TestSampleGenerator::intendedGapsAreAbsent()
{
    QFETCH(QString, path);
    QVERIFY2(!m_files.exists(m_root, path), qPrintable(path));
}

void TestSampleGenerator::photosFollowTheNamingAndSizeRules()
{
    const QStringList photos = m_files.list(m_root, QStringLiteral("quelvanes"), QStringLiteral("*.*"));
    QVERIFY(photos.size() > 50);
    QMap<QString, int> perCode;
    for (const QString &name : photos) {
        QCOMPARE(name.size(), 9); // code, three digits, ".jpg": sorts like numbers
        QVERIFY2(name.endsWith(QLatin1String(".jpg")), qPrintable(name));
        const QSize size = QImageReader(m_root + "/quelvanes/" + name).size();
        QVERIFY2(size.isValid() && size.width() <= 1200 && size.height() <= 730, qPrintable(name));
        ++perCode[name.left(2).toUpper()];
    }
    for (auto it = perCode.cbegin(); it != perCode.cend(); ++it)
        QVERIFY2(it.value() >= 3 && it.value() <= 8, qPrintable(it.key()));
}

void TestSampleGenerator::manifestReadsCleanlyAndNamesExistingFiles()
{
    const ManifestLoad load = loadManifest(m_root + "/manifest.json");
    QVERIFY(load.usable);
    QStringList problems;
    for (const ManifestProblem &p : load.problems)
        problems << p.text();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));

    const Manifest &m = load.manifest;
    QCOMPARE(m.collections.size(), 51);
    QCOMPARE(m.videos.size(), 72);
    QCOMPARE(m.sounds.size(), 29);
    QCOMPARE(m.pressReleases.size(), 27);
    QCOMPARE(m.series.drawings.size(), 224);
    QCOMPARE(m.titleForCode(u"CV"), QStringLiteral("Custom Quelvanes"));
    QCOMPARE(m.titleForCode(u"DP"), QStringLiteral("Prototypes "));
    QVERIFY(m.titleForCode(u"BA").startsWith(QLatin1String("1991"))); // falls into the 1991-1992 side rule

    // Every file the manifest names for a collection of the small tree exists in its folder.
    int checked = 0;
    for (const CollectionEntry &c : m.collections) {
        if (m_files.list(m_root, QStringLiteral("quelvanes"), c.code + "*").isEmpty())
            continue;
        const QList<std::pair<const char *, QString>> named = {
            {"Text", c.documents.description},  {"Text", c.documents.options},
            {"Text", c.documents.statistics},   {"Text", c.documents.colors},
            {"scripts", c.pictures.script},     {"embfront", c.pictures.noseEmblem},
            {"embrear", c.pictures.rearEmblem}, {"embside", c.pictures.sideEmblem},
            {"ClipArt", c.pictures.clipArt}};
        for (const auto &[folder, file] : named) {
            if (file.isEmpty())
                continue;
            const QString path = QString::fromLatin1(folder) + "/" + file;
            QVERIFY2(m_files.exists(m_root, path), qPrintable(c.code + ": " + path));
            ++checked;
        }
    }
    QVERIFY(checked > 10);
    for (const SoundEntry &s : m.sounds)
        if (!s.file.isEmpty())
            QVERIFY2(m_files.exists(m_root, "wav/" + s.file), qPrintable(s.file));
    for (const DocumentEntry *d :
         {m.interview(1), m.interview(2), m.magazine(1), m.article(2), m.pressRelease(0)})
        QVERIFY(d && !d->file.isEmpty());
    QVERIFY(m_files.exists(m_root, "Text/" + m.interview(1)->file));
    QVERIFY(m_files.exists(m_root, "Text/" + m.magazine(13)->file));
    QVERIFY(m_files.exists(m_root, "Text/Press Releases/" + m.pressRelease(0)->file));
    QVERIFY(m_files.exists(m_root, "Text/" + m.booklet.key + "desc.rtf"));
    for (const QString &kind : {QStringLiteral("embrear/emb%1r.jpg"), QStringLiteral("embside/emb%1s.jpg"),
                                QStringLiteral("embfront/emb%1f.jpg"), QStringLiteral("scripts/scri%1.jpg")})
        QVERIFY(m_files.exists(m_root, kind.arg(m.insigniaTag)));
}

void TestSampleGenerator::documentsAreWellFormedRtf()
{
    int count = 0;
    QDirIterator it(m_root, {QStringLiteral("*.rtf")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray rtf = file.readAll();
        QVERIFY2(rtf.startsWith("{\\rtf1"), qPrintable(file.fileName()));
        // Braces balance outside escapes: a title with "{" must not break the document.
        int depth = 0;
        for (qsizetype i = 0; i < rtf.size(); ++i) {
            if (rtf[i] == '\\')
                ++i;
            else if (rtf[i] == '{')
                ++depth;
            else if (rtf[i] == '}')
                --depth;
            QVERIFY2(depth >= 0, qPrintable(file.fileName()));
        }
        QVERIFY2(depth == 0, qPrintable(file.fileName()));
        const RtfResult read = loadRtfFile(file.fileName());
        QVERIFY2(read.ok() && !read.document->toPlainText().trimmed().isEmpty(), qPrintable(file.fileName()));
        ++count;
    }
    QVERIFY(count > 100);
}

void TestSampleGenerator::documentsKeepTheirFormattingInTheReader()
{
    // The colours view: a bold coloured heading and a table whose first column holds the paint swatches.
    const RtfResult read = loadRtfFile(m_files.resolve(m_root, QStringLiteral("\\Text\\63colors.rtf")));
    QVERIFY(read.ok());
    const QTextBlock heading = read.document->firstBlock();
    QCOMPARE(heading.text(), QStringLiteral("1963 Quelvane Colors"));
    QVERIFY(heading.charFormat().fontWeight() >= QFont::Bold ||
            heading.begin().fragment().charFormat().fontWeight() >= QFont::Bold);
    QTextTable *table = nullptr;
    for (QTextFrame *frame : read.document->rootFrame()->childFrames())
        if (auto *t = qobject_cast<QTextTable *>(frame))
            table = t;
    QVERIFY(table);
    QCOMPARE(table->columns(), 3);
    QCOMPARE(table->rows(), 7);
    QCOMPARE(table->cellAt(0, 1).firstCursorPosition().block().text(), QStringLiteral("Paint"));
    // The swatch shows its paint as coloured text, whether or not the reader shades the cell.
    const QTextBlock swatch = table->cellAt(1, 0).firstCursorPosition().block();
    QVERIFY(swatch.text().startsWith(QString(4, QChar(0x2588))));
    const QColor paint = swatch.begin().fragment().charFormat().foreground().color();
    QVERIFY2(paint != Qt::black && paint.isValid(), qPrintable(paint.name()));
}

void TestSampleGenerator::soundsAreSixteenBitPcm()
{
    const QStringList sounds = m_files.list(m_root, QStringLiteral("wav"), QStringLiteral("*.wav"));
    QCOMPARE(sounds.size(), 29);
    for (const QString &name : sounds) {
        QFile file(m_root + "/wav/" + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray wav = file.readAll();
        QVERIFY2(wav.size() > 44 && wav.startsWith("RIFF") && wav.mid(8, 8) == "WAVEfmt ", qPrintable(name));
        QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 20), quint16(1));  // PCM
        QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 34), quint16(16)); // bits per sample
        QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 40), quint32(wav.size() - 44));
    }
}

void TestSampleGenerator::toolWritesTheSameBytesEveryRun()
{
    // A fresh process, like every run of the tool: its tree must equal the one generated above, byte for
    // byte (a second generation inside one process may differ in glyph anti-aliasing, from Qt's font caches).
    const QString second = m_dir.filePath(QStringLiteral("again"));
    QProcess tool;
    tool.start(QStringLiteral(QUELVARIUM_SAMPLE_TOOL), {second, QStringLiteral("--small")});
    QVERIFY(tool.waitForFinished(120000));
    QCOMPARE(tool.exitCode(), 0);
    QDirIterator it(m_root, QDir::Files, QDirIterator::Subdirectories);
    int compared = 0;
    QStringList differing;
    while (it.hasNext()) {
        const QString path = it.next();
        QFile a(path), b(second + path.mid(m_root.size()));
        QVERIFY(a.open(QIODevice::ReadOnly));
        QVERIFY2(b.open(QIODevice::ReadOnly), qPrintable(b.fileName()));
        if (a.readAll() != b.readAll())
            differing << path.mid(m_root.size());
        ++compared;
    }
    QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QLatin1Char(' '))));
    QDirIterator again(second, QDir::Files, QDirIterator::Subdirectories);
    int written = 0;
    for (; again.hasNext(); again.next())
        ++written;
    QCOMPARE(written, compared);
}

void TestSampleGenerator::videoTitlesWithFilterSyntaxStillRender()
{
    const VideoMaker maker(VideoMaker::findFfmpeg());
    if (!maker.available())
        QSKIP("ffmpeg is not on PATH");
    // Titles come from the content; colons, quotes, commas and percent signs are filter-graph syntax.
    const QString title = QStringLiteral("Le Mans: 'Night, 100% Rain' [C:\\x] a=b; end");
    const QList<VideoMaker::Job> jobs = {{m_dir.filePath("a.wmv"), title, 0x336699, 440},
                                         {m_dir.filePath("b.AVI"), title, 0x993333, 330}};
    QCOMPARE(maker.run(jobs, [](const QString &line) { qWarning("%s", qPrintable(line)); }), QStringList());
    for (const VideoMaker::Job &job : jobs) {
        QFile file(job.path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray head = file.read(16);
        if (job.path.endsWith(QLatin1String(".AVI")))
            QVERIFY(head.startsWith("RIFF") && head.mid(8, 4) == "AVI ");
        else // ASF header object GUID
            QVERIFY(head.startsWith(QByteArray::fromHex("3026b2758e66cf11")));
    }
}

QTEST_MAIN(TestSampleGenerator)
#include "tst_samplegenerator.moc"
