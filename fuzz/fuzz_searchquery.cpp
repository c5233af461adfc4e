// Any bytes, typed as a search query over a small index: parsed, searched, every hit's snippet made and
// the words to mark in it found. Nothing may read outside its text, whatever case mapping does to the
// query's length; a snippet must be the document's text with the window's own marks as its only markup;
// and every word handed to the viewer to mark must be in the text as it stands.
#include "search/searcher.h"
#include "search/searchindex.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using namespace quelvarium;

// Words that change length when their case is mapped, words with markup of their own, and plain ones.
const char16_t *const kTexts[] = {
    u"The roadster was racing along the coast, gleaming chrome bumpers catching the light.",
    u"Through \u0130stanbul and along the Stra\u00dfe: a \ufb01ne finish, \u039f\u0394\u039f\u03a3 and "
    u"\u1f41\u03b4\u03cc\u03c2, FLO\u00dfE and \u0130\u0130\u0130.",
    u"Markup of its own: <b>bold</b> &amp; <img src=\"x.png\"> <a href=\"y\">z</a> 3 < 4 \"quoted\" 'single' "
    u"&#60; &lt;b&gt;.",
    u"1956 hardtop, 1957 convertible; wire wheels and a quokka mascot were offered.",
};

QByteArray rtfOf(const QString &text)
{
    QByteArray rtf("{\\rtf1\\ansi\\uc1 ");
    for (const QChar c : text) {
        if (c == u'\\' || c == u'{' || c == u'}')
            rtf += '\\' + QByteArray(1, char(c.unicode()));
        else if (c.unicode() < 0x80)
            rtf += char(c.unicode());
        else
            rtf += "\\u" + QByteArray::number(qint16(c.unicode())) + '?';
    }
    return rtf + "\\par}";
}

struct Fixture
{
    QTemporaryDir dir;
    std::unique_ptr<SearchIndex> index;
    std::unique_ptr<Searcher> searcher;
};

Fixture *fixture = nullptr;

[[noreturn]] void fail(const char *what, const QString &detail)
{
    std::fprintf(stderr, "%s: %s\n", what, qPrintable(detail));
    std::abort();
}

void checkSnippet(const QString &snippet)
{
    QString text = snippet;
    text.remove(QStringLiteral("<b>"));
    text.remove(QStringLiteral("</b>"));
    if (text.contains(QLatin1Char('<')) || text.contains(QLatin1Char('>')))
        fail("markup in a snippet", snippet);
    for (qsizetype at = text.indexOf(QLatin1Char('&')); at >= 0;
         at = text.indexOf(QLatin1Char('&'), at + 1)) {
        const QStringView rest = QStringView(text).sliced(at);
        if (!rest.startsWith(u"&amp;") && !rest.startsWith(u"&lt;") && !rest.startsWith(u"&gt;") &&
            !rest.startsWith(u"&quot;"))
            fail("an entity in a snippet that is not the window's", snippet);
    }
}

void checkWords(const QString &text, const QString &query)
{
    for (const QString &word : Searcher::matchedWords(text, query)) {
        if (word.isEmpty() || !text.contains(word))
            fail("a word to mark that is not in the text", word);
    }
}

} // namespace

// The documents need a GUI application to be read; the offscreen one needs no display. It gets only the
// program's name: the fuzzer's own options are not Qt's to take.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int qtArgc = 1;
    static char *qtArgv[] = {(*argv)[0], nullptr};
    static QGuiApplication application(qtArgc, qtArgv);

    fixture = new Fixture;
    const QString root = fixture->dir.filePath(QStringLiteral("tree"));
    QDir().mkpath(root + QStringLiteral("/Text"));
    QList<SearchEntry> entries;
    int number = 0;
    for (const char16_t *text : kTexts) {
        const QString relative = QStringLiteral("Text/document%1.rtf").arg(++number);
        QFile file(root + QLatin1Char('/') + relative);
        if (!file.open(QIODevice::WriteOnly) || file.write(rtfOf(QString::fromUtf16(text))) < 0)
            fail("cannot write the index's documents", file.fileName());
        file.close();
        const QFileInfo info(file.fileName());
        SearchEntry entry;
        entry.key = QStringLiteral("doc:") + relative;
        entry.realPath = info.filePath();
        entry.size = info.size();
        entry.modified = info.lastModified().toMSecsSinceEpoch();
        entry.opening.command.kind = OpenCommand::Kind::MenuEntry;
        entry.opening.windowTitle = QStringLiteral("Document %1 \u0130").arg(number);
        entry.opening.place = QStringLiteral("Literature");
        entries << entry;
    }
    fixture->index = std::make_unique<SearchIndex>(root, fixture->dir.filePath(QStringLiteral("cache")));
    const SearchIndexUpdate built = fixture->index->update(entries);
    if (!built.ok || !built.failed.isEmpty())
        fail("cannot build the index", built.error);
    fixture->searcher = std::make_unique<Searcher>(*fixture->index);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString query = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    // The first hit's snippet comes with the search, the others' as the list fills them in.
    const SearchResults results = fixture->searcher->search(query, Searcher::kMaxHits, 1);
    for (const SearchHit &hit : results.hits) {
        checkSnippet(hit.snippet.isEmpty() ? fixture->searcher->snippet(hit.text) : hit.snippet);
        checkWords(hit.text + QLatin1Char('\n') + hit.opening.windowTitle, query);
    }
    // The words are marked in whatever the person opens, found or not.
    checkWords(QString::fromUtf16(kTexts[1]), query);
    return 0;
}
