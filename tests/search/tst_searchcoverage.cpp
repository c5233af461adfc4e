/*
 * Checks that the search index of a generated sample covers every document a user can open.
 * initTestCase builds the sample once in a temporary folder, reads its search content and collects
 * the key of every corpus entry. Each data row then names a source, either a top-level menu, the
 * year buttons or the collections; menuDocuments or viewDocuments derives the documents that
 * source opens by the commands' own rules, and the test resolves each one in the tree and looks
 * for its key among the indexed ones.
 */
#include "catalog/collectiontable.h"
#include "catalog/photocatalog.h"
#include "catalog/yearbuttons.h"
#include "library/documentmenu.h"
#include "library/menutree.h"
#include "library/seriesrules.h"
#include "platform/contentfiles.h"
#include "sample/samplegenerator.h"
#include "search/searchcorpus.h"
#include "views/viewerrules.h"
#include "views/yearmaterial.h"
#include "views/yeartextdocuments.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace quelvarium;

namespace {

// A document a command would open, and the command.
struct Opened
{
    QString path; // relative to the root, in the content's own spelling
    // How a person reaches the document, given only in failure messages.
    QString by;
};

// Pairs a text view with the button that must be enabled on the row, plus a label for messages.
struct TextView
{
    YearTextView view;
    ViewButton button;
    const char *name;
};
// Nostalgia is not listed here; viewDocuments checks it separately.
constexpr TextView kTextViews[] = {
    {YearTextView::Description, ViewButton::Desc, "Description"},
    {YearTextView::Options, ViewButton::Options, "Options"},
    {YearTextView::Statistics, ViewButton::Stats, "Statistics"},
    {YearTextView::Colors, ViewButton::Colors, "Colors"},
};

} // namespace

// Every document a person can open, found from the menu tree and the view buttons by the rules the
// commands themselves follow (not from the walk the index is made from), is in the index of the sample.
// Nothing is opened.
class TestSearchCoverage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyDocumentACommandOpensIsIndexed_data();
    void everyDocumentACommandOpensIsIndexed();

private:
    // The documents of the entries of a menu and its submenus, hidden entries too: the search reaches them.
    QList<Opened> menuDocuments(const QString &menu) const;
    // The documents of the view buttons of the titles, each photo's details for a details collection.
    QList<Opened> viewDocuments(const QStringList &titles) const;

    // The folder is removed when the test object is destroyed, so the sample lives for the whole
    // run.
    QTemporaryDir m_dir;
    QString m_root;
    ContentFiles m_files;
    SearchContent m_content;
    // Keys of every corpus entry, filled once in initTestCase and read by every row.
    QSet<QString> m_indexed;
};

void TestSearchCoverage::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_root = m_dir.filePath(QStringLiteral("content"));
    SampleGenerator generator({true, false, {}});
    // On failure the generator's errors are printed, joined by spaces.
    QVERIFY2(generator.generate(m_root), qPrintable(generator.errors().join(QLatin1Char(' '))));
    m_content = readSearchContent(m_root);
    QVERIFY(m_content.readable);
    for (const SearchEntry &entry : searchCorpus(m_content, m_files))
        m_indexed << entry.key;
}

QList<Opened> TestSearchCoverage::menuDocuments(const QString &menu) const
{
    const Manifest &manifest = m_content.manifest;
    const QList<MenuDocument> documents = documentMenuEntries(manifest);
    QList<Opened> opened;
    for (const MenuItem &item : mainMenuTree(manifest)) {
        // Submenus and other items that are not entries are skipped, as are entries of other
        // menus; the menu path's first section, "&Literature" for "&Literature/Press Releases", is
        // compared with the row's source.
        if (item.kind != MenuItem::Kind::Entry || item.menu.section(QLatin1Char('/'), 0, 0) != menu)
            continue;
        const QString by = item.menu + QLatin1Char('/') + item.caption;
        // This entry is taken care of before the document lookup, since it opens the series
        // credits document.
        if (item.name == QLatin1String("mnuMarrick")) {
            opened.append({seriesCreditsDocument(), by + QStringLiteral(", its biography")});
            continue;
        }
        const std::optional<MenuDocument> document = documentMenuEntry(item.name, item.index, documents);
        // Entries that open no document contribute nothing.
        if (!document)
            continue;
        // An advertising list opens one document per tab; tabs without a document are skipped.
        if (document->kind == MenuDocument::Kind::AdvertisingList) {
            for (int tab = 0; tab < kAdvertisingTabCount; ++tab) {
                const QString path = advertisingTabDocument(tab, manifest);
                if (!path.isEmpty())
                    opened.append({path, by + QStringLiteral(", tab %1").arg(tab)});
            }
        } else if (!document->file.isEmpty()) {
            // Menu documents are named relative to the Text folder, so the prefix makes the path
            // relative to the root.
            opened.append({QStringLiteral("Text/") + document->file, by});
        }
    }
    return opened;
}

QList<Opened> TestSearchCoverage::viewDocuments(const QStringList &titles) const
{
    const Manifest &manifest = m_content.manifest;
    QList<Opened> opened;
    for (const QString &title : titles) {
        const CollectionInfo &row = rowOfTitle(title, manifest);
        for (const TextView &text : kTextViews) {
            // Only the buttons enabled in the row's bitmask are followed.
            if (!(row.views & bit(text.button)))
                continue;
            const QString by = title.trimmed() + QStringLiteral(" / ") + QLatin1String(text.name);
            // For a details collection, the Statistics button opens the details of each photo
            // whose code is the collection's, instead of a year text.
            if (text.view == YearTextView::Statistics && isDetailsCollection(title, manifest)) {
                const QString code = codeOfTitle(title, manifest);
                for (const QString &photo : m_content.photos) {
                    if (photoCode(photo) == code)
                        opened.append({detailsDocument(code, photo),
                                       by + QStringLiteral(", details of ") + photoFileName(photo)});
                }
                continue;
            }
            const std::optional<YearTextDocument> document = yearTextDocument(text.view, title, manifest);
            // A view with no text document, or an empty document name, opens nothing.
            if (document && !document->document.isEmpty())
                opened.append({QStringLiteral("Text/") + document->document, by});
        }
        if (row.views & bit(ViewButton::Nostalgia))
            opened.append({nostalgiaDocument(title), title.trimmed() + QStringLiteral(" / Nostalgia")});
    }
    return opened;
}

void TestSearchCoverage::everyDocumentACommandOpensIsIndexed_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("among");
    // The last column names a few that were once left out, so the sweep cannot pass by finding nothing.
    QTest::newRow("File menu") << "&File" << QStringList{"Text/WallPaper Instructions.rtf"};
    QTest::newRow("Literature menu") << "&Literature" << QStringList{"Text/wave.rtf",     "Text/theking.rtf",
                                                                     "Text/savewave.rtf", "Text/10second.rtf",
                                                                     "Text/moment.rtf",   "Text/books.rtf",
                                                                     "Text/catalogs.rtf", "Text/aero.rtf",
                                                                     "Text/magSS.rtf"};
    QTest::newRow("Miscellaneous menu") << "Mis&cellaneous" << QStringList{"Text/glossary.rtf"};
    QTest::newRow("Help menu") << "&Help" << QStringList{"Text/whatsnew.rtf", "Text/contrib.rtf"};
    QTest::newRow("model years") << "years" << QStringList{};
    QTest::newRow("collections") << "collections" << QStringList{};
}

void TestSearchCoverage::everyDocumentACommandOpensIsIndexed()
{
    QFETCH(QString, source);
    QFETCH(QStringList, among);
    QList<Opened> opened;
    if (source == QLatin1String("years")) {
        QStringList titles;
        // Year buttons are numbered from 1 to YearButtonCount.
        for (int i = 1; i <= YearButtonCount; ++i)
            titles << yearButtonTitle(i);
        opened = viewDocuments(titles);
    } else if (source == QLatin1String("collections")) {
        QStringList titles;
        for (const CollectionEntry &collection : m_content.manifest.collections)
            titles << collection.title;
        opened = viewDocuments(titles);
    } else {
        opened = menuDocuments(source);
    }
    // An empty list would let the sweep pass without checking anything.
    QVERIFY(!opened.isEmpty());

    QStringList paths;
    QStringList missing;
    int inTree = 0;
    for (const Opened &document : opened) {
        paths << document.path;
        // A file the tree lacks has nothing to index; the content checker reports it.
        const QString real = m_files.resolve(m_root, document.path);
        if (real.isEmpty())
            continue;
        ++inTree;
        // The key is "doc:" plus the resolved file's path relative to the root, so it uses the
        // spelling on disk rather than the content's.
        if (!m_indexed.contains(QStringLiteral("doc:") + QDir(m_root).relativeFilePath(real)))
            missing << document.path + QStringLiteral(" (") + document.by + QLatin1Char(')');
    }
    QVERIFY2(inTree > 0, "the sample holds documents of every source");
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("not indexed: ") + missing.join(QStringLiteral("; "))));
    // Every path is collected before it is resolved, so a named document must be derived even when
    // it is not in the tree.
    for (const QString &path : among)
        QVERIFY2(paths.contains(path), qPrintable(path));
}

// QTEST_MAIN creates a QApplication for the test.
QTEST_MAIN(TestSearchCoverage)
#include "tst_searchcoverage.moc"
