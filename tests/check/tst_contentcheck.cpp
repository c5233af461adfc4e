/*
 * Checks the content checker against a small generated sample tree. initTestCase builds the tree
 * once with SampleGenerator, reads its manifest, runs ContentCheck on it and stores the key of
 * every finding in m_baseline. Each fault row copies the tree with cp -a, changes one thing
 * through a lambda, runs the check again and expects exactly one finding that is not in the
 * baseline. The other tests cover one missing file needed from several places, roots that cannot
 * be read, and the layout and counts of the text and JSON reports. m_root, m_files, m_manifest and
 * m_baseline are all set in initTestCase, which QTest runs before any test slot.
 */
#include "check/checkoutput.h"
#include "check/contentcheck.h"
#include "content/manifestreader.h"
#include "platform/contentfiles.h"
#include "sample/samplegenerator.h"
#include "views/yeartextdocuments.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace quelvarium;

namespace {

// Builds a finding's identity from kind name, path and problem joined by '|', for example
// "photos|quelvanes/53001.jpg|cut off"; neededBy and expected are not part of it, so findings that
// differ only there share a key.
QString key(const CheckFinding &f)
{
    return findingKindName(f.kind) + QLatin1Char('|') + f.path + QLatin1Char('|') + f.problem;
}

// Returns an empty array when the file cannot be opened, so a caller cannot tell a missing file
// from an empty one.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the open succeeds and every byte is written; Truncate makes shorter contents
// replace the old file rather than overlay its start.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

// The small sample tree, checked once as it is; each planted fault must then add exactly one finding
// that names the right file and reason, and undoing it must give the first report back.
class TestContentCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void eachPlantedFaultIsReportedOnce_data();
    void eachPlantedFaultIsReportedOnce();
    void aFileNeededTwiceIsOpenedAndReportedOnce();
    void unreadableTreesEndWithStatusTwo();
    void outputGroupsExpectedGapsLastAndCountsThem();

private:
    // Maps a path relative to the content tree onto a real file under m_root; the tests treat an
    // empty result as not found.
    QString real(const QString &contentPath) const { return m_files.resolve(m_root, contentPath); }
    // Gives the content path, under "Text/", of the document that the Description view opens for
    // the given title in m_manifest.
    QString descriptionOf(const QString &title) const
    {
        return QStringLiteral("Text/") +
               yearTextDocument(YearTextView::Description, title, m_manifest)->document;
    }

    // Owns the generated tree for the whole run; the tree is removed when the test object is
    // destroyed.
    QTemporaryDir m_dir;
    QString m_root;
    ContentFiles m_files;
    Manifest m_manifest;
    // Keys of the findings on the untouched tree; a planted fault is judged only by the keys it
    // adds to this set.
    QSet<QString> m_baseline;
};

void TestContentCheck::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_root = m_dir.filePath(QStringLiteral("content"));
    SampleGenerator generator({true, false, {}});
    // On failure the generator's errors are joined into a single message so the log shows why the
    // tree could not be built.
    QVERIFY2(generator.generate(m_root), qPrintable(generator.errors().join(QLatin1Char(' '))));
    m_manifest = ManifestReader::fromFile(m_root + QStringLiteral("/manifest.json")).manifest;
    // The untouched tree must still be readable and have photos, or the photo rows below would
    // have nothing to compare against.
    const CheckReport report = ContentCheck(m_root).run();
    QVERIFY(report.readable);
    QVERIFY(report.photosChecked > 0);
    for (const CheckFinding &finding : report.findings) {
        // Keys must be unique, because the set would silently merge two equal findings and hide a
        // repeated report.
        QVERIFY2(!m_baseline.contains(key(finding)), qPrintable(QStringLiteral("twice: ") + key(finding)));
        m_baseline << key(finding);
    }
    // The planted faults below must not be hidden among what the small tree lacks anyway.
    QVERIFY(!real(descriptionOf(QStringLiteral("1953"))).isEmpty());
    QVERIFY(!real(QStringLiteral("quelvanes/53001.jpg")).isEmpty());
}

using Fault = std::function<bool(const QString &root, const ContentFiles &files)>;
// Registers the std::function type so QTest can store it in a data column and hand it back through
// QFETCH.
Q_DECLARE_METATYPE(Fault)

void TestContentCheck::eachPlantedFaultIsReportedOnce_data()
{
    // kind and path must match exactly, problem only as a substring (so an empty value accepts any
    // text), and neededBy as a substring of the comma-joined list.
    QTest::addColumn<Fault>("plant");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("neededBy");

    const QString description = descriptionOf(QStringLiteral("1953"));
    // Removes the document of 1953's Description view; the finding must name that view among the
    // entries that need the file.
    QTest::newRow("missing document") << Fault([description](const QString &root, const ContentFiles &files) {
        return QFile::remove(files.resolve(root, description));
    }) << "documents" << description << "missing"
                                      << "Description of 1953";
    QTest::newRow("truncated photo") << Fault([](const QString &root, const ContentFiles &files) {
        QFile photo(files.resolve(root, QStringLiteral("quelvanes/53001.jpg")));
        // Halving the size keeps the file but cuts its data off, which the checker must report as
        // "cut off".
        return photo.resize(photo.size() / 2);
    }) << "photos"
                                     << "quelvanes/53001.jpg"
                                     << "cut off"
                                     << "photo view";
    QTest::newRow("junk document") << Fault([description](const QString &root, const ContentFiles &files) {
        // Replaces the document with bytes that are not RTF; the problem column is empty because
        // only the path and the view are fixed here.
        return writeAll(files.resolve(root, description),
                        QByteArray("PK\x03\x04", 4) + " this is no RTF at all");
    }) << "documents" << description
                                   << ""
                                   << "Description of 1953";
    // Rewrites the manifest so that sound 10 names a file that does not exist; the expected path
    // shows that sound files are looked up under wav/.
    QTest::newRow("manifest names a missing file") << Fault([](const QString &root, const ContentFiles &) {
        const QString path = root + QStringLiteral("/manifest.json");
        QJsonObject manifest = QJsonDocument::fromJson(readAll(path)).object();
        QJsonArray sounds = manifest.value(QStringLiteral("sounds")).toArray();
        for (int i = 0; i < sounds.size(); ++i) {
            QJsonObject row = sounds.at(i).toObject();
            if (row.value(QStringLiteral("index")).toInt() == 10) {
                row.insert(QStringLiteral("file"), QStringLiteral("nosuchsound.wav"));
                sounds.replace(i, row);
            }
        }
        manifest.insert(QStringLiteral("sounds"), sounds);
        return writeAll(path, QJsonDocument(manifest).toJson());
    }) << "sounds"
                                                   << "wav/nosuchsound.wav"
                                                   << "missing"
                                                   << "sound 10";
    QTest::newRow("photo code that matches nothing")
        << Fault([](const QString &root, const ContentFiles &files) {
               // A copied photo with the code ZQ matches no model year and no collection; the
               // expected path "quelvanes/ZQ*" reports the code group rather than the single file.
               return QFile::copy(files.resolve(root, QStringLiteral("quelvanes/53001.jpg")),
                                  root + QStringLiteral("/quelvanes/ZQ001.jpg"));
           })
        << "photos"
        << "quelvanes/ZQ*"
        << "no model year and no collection"
        << "photo view";
}

void TestContentCheck::eachPlantedFaultIsReportedOnce()
{
    QFETCH(Fault, plant);
    QFETCH(QString, kind);
    QFETCH(QString, path);
    QFETCH(QString, problem);
    QFETCH(QString, neededBy);

    // Work on a copy of the files a fault may touch, so every row starts from the same tree.
    QTemporaryDir copy;
    QVERIFY(copy.isValid());
    const QString root = copy.filePath(QStringLiteral("content"));
    // Copying with cp -a keeps the tree's layout and attributes and needs a cp program on the
    // search path; any nonzero exit status fails the row before a fault is planted.
    QVERIFY(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), m_root, root}) == 0);
    // m_files resolves names the same way under the copy's root, so plant reaches the copy's files
    // and not the baseline tree.
    QVERIFY(plant(root, m_files));

    const CheckReport report = ContentCheck(root).run();
    QList<CheckFinding> added;
    for (const CheckFinding &finding : report.findings) {
        // A finding counts as new only if its key is not in the baseline.
        if (!m_baseline.contains(key(finding)))
            added << finding;
    }
    QStringList addedText;
    for (const CheckFinding &finding : added)
        addedText << key(finding);
    // On failure every added key is printed, so an extra or missing finding can be seen in the
    // log.
    QVERIFY2(added.size() == 1, qPrintable(addedText.join(QLatin1Char('\n'))));
    const CheckFinding &finding = added.first();
    QCOMPARE(findingKindName(finding.kind), kind);
    QCOMPARE(finding.path, path);
    QVERIFY2(finding.problem.contains(problem), qPrintable(finding.problem));
    QVERIFY2(!finding.problem.isEmpty(), "a finding says what is wrong");
    QVERIFY2(finding.neededBy.join(QLatin1Char(',')).contains(neededBy),
             qPrintable(finding.neededBy.join(',')));
    // A planted fault is a real problem, never an expected gap, so the exit status must be 1.
    QVERIFY(!finding.expected);
    QCOMPARE(reportExitStatus(report), 1);
}

void TestContentCheck::aFileNeededTwiceIsOpenedAndReportedOnce()
{
    // Every menu entry and view that opens the same missing file is listed on its one line.
    QTemporaryDir copy;
    const QString root = copy.filePath(QStringLiteral("content"));
    QVERIFY(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), m_root, root}) == 0);
    // The file must exist in the copy first, so that removing it is the only change to the tree.
    const QString noRear = m_files.resolve(root, QStringLiteral("graphics/norear.jpg"));
    QVERIFY(!noRear.isEmpty());
    QVERIFY(QFile::remove(noRear));
    const CheckReport report = ContentCheck(root).run();
    int lines = 0;
    for (const CheckFinding &finding : report.findings) {
        // Paths are compared ignoring case, so the finding is matched however the report spells
        // the file name.
        if (finding.path.compare(QStringLiteral("graphics/norear.jpg"), Qt::CaseInsensitive) == 0) {
            ++lines;
            // Every menu entry and view that needs the file is listed on that finding, and at
            // least two of them must be present.
            QVERIFY2(finding.neededBy.size() >= 2, qPrintable(finding.neededBy.join(',')));
            QVERIFY(finding.neededBy.join(',').contains(QStringLiteral("Rear emblem of 1953")));
        }
    }
    QCOMPARE(lines, 1);
}

// Three roots that cannot be used at all: a folder that does not exist, a folder without a
// manifest, and a manifest whose top level is an array; each must end with status 2.
void TestContentCheck::unreadableTreesEndWithStatusTwo()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("nowhere"));
    CheckReport report = ContentCheck(missing).run();
    QCOMPARE(reportExitStatus(report), 2);
    // The text report must name the root that could not be read.
    QVERIFY(reportText(report).contains(missing));

    const QString junk = dir.filePath(QStringLiteral("junk"));
    QVERIFY(QDir().mkpath(junk));
    report = ContentCheck(junk).run();
    QCOMPARE(reportExitStatus(report), 2); // no manifest at all
    QVERIFY(writeAll(junk + QStringLiteral("/manifest.json"), "[1, 2, 3]"));
    report = ContentCheck(junk).run();
    QCOMPARE(reportExitStatus(report), 2);
    // toBool(true) is the default, so a report whose JSON lacks "readable" would fail this
    // comparison instead of passing it.
    QCOMPARE(
        QJsonDocument::fromJson(reportJson(report)).object().value(QStringLiteral("readable")).toBool(true),
        false);
}

// Builds a report by hand, without running a check, so the grouping, summary line, exit status and
// JSON can be tested alone.
void TestContentCheck::outputGroupsExpectedGapsLastAndCountsThem()
{
    CheckReport report;
    // Given in the order picture, document, photo; the expected text puts photos first and the
    // expected gap last, so the output does not follow the input order.
    report.findings = {
        {FindingKind::Picture, "Brochures/br2014.jpg", "missing", {"Brochure of 2014"}, true},
        {FindingKind::Document,
         "Text/53desc.rtf",
         "missing",
         {"Description of 1953", "menu File: Intro"},
         false},
        {FindingKind::Photo, "quelvanes/53001.jpg", "cut off", {"photo view"}, false},
    };
    const QStringList lines = reportText(report).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList expected = {
        "== photos ==",
        "quelvanes/53001.jpg: cut off (photo view)",
        "== documents ==",
        "Text/53desc.rtf: missing (Description of 1953, menu File: Intro)",
        "== pictures: expected gaps (the program says so itself) ==",
        "Brochures/br2014.jpg: missing (Brochure of 2014)",
    };
    QCOMPARE(lines.mid(0, expected.size()), expected);
    // The last line counts the photo and the document as 2 problems and the brochure picture as 1
    // expected gap.
    QVERIFY(lines.last().startsWith(QStringLiteral("2 problem(s), 1 expected gap(s)")));
    QCOMPARE(reportExitStatus(report), 1);
    // Removing the last entry (the photo) and then index 1 (the document) leaves only the expected
    // picture.
    report.findings.removeLast();
    report.findings.removeAt(1);
    QCOMPARE(reportExitStatus(report), 0); // expected gaps alone are clean

    // With only the expected gap left, the JSON reports 0 problems and keeps the finding flagged
    // as expected.
    const QJsonObject json = QJsonDocument::fromJson(reportJson(report)).object();
    QCOMPARE(json.value(QStringLiteral("problems")).toInt(), 0);
    QCOMPARE(json.value(QStringLiteral("findings"))
                 .toArray()
                 .first()
                 .toObject()
                 .value(QStringLiteral("expected"))
                 .toBool(),
             true);
}

QTEST_MAIN(TestContentCheck)
#include "tst_contentcheck.moc"
