// Xapian's headers use the words Qt's keywords macros take: they come first.
#include <xapian.h>

#include "search/searcher.h"

#include "search/searchdocumentdata.h"
#include "search/searchindex.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace quelvarium {

namespace {

const QRegularExpression &wordPattern()
{
    static const QRegularExpression pattern(QStringLiteral("[\\w']+"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

constexpr Xapian::termcount kMaxExpansion = 64;
// About two lines of the results list.
constexpr size_t kSnippetBytes = 200;

bool hasUnknownWord(const Xapian::Database &db, const Xapian::Stem &stemmer, const QString &query)
{
    QRegularExpressionMatchIterator words = wordPattern().globalMatch(query.toLower());
    while (words.hasNext()) {
        const QRegularExpressionMatch match = words.next();
        if (match.capturedEnd() == query.size())
            continue; // still being typed
        const std::string word = match.captured().toStdString();
        if (db.get_termfreq(word) == 0 && db.get_termfreq("Z" + stemmer(word)) == 0)
            return true;
    }
    return false;
}

QString htmlOf(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

struct Searcher::Private
{
    QString folder;
    QString building;
    std::unique_ptr<Xapian::Database> db;
    Xapian::Stem stemmer{"english"};
    Xapian::MSet last; // the latest search's matches, which the later snippets mark

    bool open()
    {
        db.reset();
        for (const QString &path : {folder, building}) {
            if (!QFileInfo(path).isDir())
                continue;
            try {
                db = std::make_unique<Xapian::Database>(path.toStdString());
                return true;
            } catch (const Xapian::Error &) {
                db.reset();
            }
        }
        return false;
    }
};

Searcher::Searcher(const SearchIndex &index) : d(std::make_unique<Private>())
{
    d->folder = index.folder();
    d->building = index.buildingFolder();
}

Searcher::~Searcher() = default;

void Searcher::reopen()
{
    d->db.reset();
}

QStringList Searcher::matchedWords(const QString &text, const QString &query)
{
    Xapian::Stem stemmer("english");
    QSet<QString> stems;
    QString partial;
    QRegularExpressionMatchIterator words = wordPattern().globalMatch(query.toLower());
    while (words.hasNext()) {
        const QRegularExpressionMatch match = words.next();
        const QString word = match.captured();
        stems.insert(QString::fromStdString(stemmer(word.toStdString())));
        // The word being typed, or one ending in '*', also matches the words it begins.
        const qsizetype end = match.capturedEnd();
        if (end == query.size() || query.at(end) == QLatin1Char('*'))
            partial = word;
    }
    QStringList found;
    QSet<QString> seen;
    QRegularExpressionMatchIterator candidates = wordPattern().globalMatch(text);
    while (candidates.hasNext()) {
        const QString word = candidates.next().captured().toLower();
        if (seen.contains(word))
            continue;
        seen.insert(word);
        if (stems.contains(QString::fromStdString(stemmer(word.toStdString()))) ||
            (!partial.isEmpty() && word.startsWith(partial)))
            found << word;
    }
    return found;
}

QString Searcher::snippet(const QString &text) const
{
    try {
        return htmlOf(d->last.snippet(text.toStdString(), kSnippetBytes, d->stemmer, 0));
    } catch (const Xapian::Error &) {
        return {};
    }
}

SearchResults Searcher::search(const QString &query, int limit, int snippets)
{
    d->last = Xapian::MSet();
    SearchResults results;
    if (!d->db && !d->open())
        return results;
    results.indexAvailable = true;
    if (query.trimmed().isEmpty())
        return results;
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            d->db->reopen(); // a first build commits as it goes
            Xapian::QueryParser parser;
            parser.set_stemmer(d->stemmer);
            parser.set_stemming_strategy(Xapian::QueryParser::STEM_SOME);
            parser.set_database(*d->db);
            parser.set_default_op(Xapian::Query::OP_AND);
            // A short prefix ("c") would otherwise stand for every word it begins.
            parser.set_max_expansion(kMaxExpansion, Xapian::Query::WILDCARD_LIMIT_MOST_FREQUENT,
                                     Xapian::QueryParser::FLAG_PARTIAL | Xapian::QueryParser::FLAG_WILDCARD);
            const unsigned flags = Xapian::QueryParser::FLAG_DEFAULT | Xapian::QueryParser::FLAG_PARTIAL |
                                   Xapian::QueryParser::FLAG_WILDCARD |
                                   Xapian::QueryParser::FLAG_SPELLING_CORRECTION;
            const std::string text = query.toStdString();
            Xapian::Query parsed;
            try {
                parsed = parser.parse_query(text, flags);
            } catch (const Xapian::QueryParserError &) {
                // Half-typed syntax ("\"fin", "a AND"): the words alone.
                parsed = parser.parse_query(text, Xapian::QueryParser::FLAG_PARTIAL);
            }
            const QString suggestion = QString::fromStdString(parser.get_corrected_query_string());
            Xapian::Enquire enquire(*d->db);
            enquire.set_query(parsed);
            enquire.set_weighting_scheme(Xapian::BM25Weight());
            d->last = enquire.get_mset(0, Xapian::doccount(std::max(0, limit)));
            const Xapian::MSet &matches = d->last;
            for (auto it = matches.begin(); it != matches.end(); ++it) {
                const SearchDocumentData data =
                    decodeSearchDocument(QByteArray::fromStdString(it.get_document().get_data()));
                SearchHit hit;
                hit.key = data.key;
                hit.opening = data.opening;
                if (results.hits.size() < snippets)
                    hit.snippet =
                        htmlOf(matches.snippet(data.text.toStdString(), kSnippetBytes, d->stemmer, 0));
                hit.text = data.text;
                results.hits << hit;
            }
            // A spelling is offered when nothing was found, or when a finished word of the query is in
            // no document at all; not to trade a word the index knows for a more frequent one.
            if (!suggestion.isEmpty() &&
                (results.hits.isEmpty() || hasUnknownWord(*d->db, d->stemmer, query)))
                results.suggestion = suggestion;
            return results;
        } catch (const Xapian::DatabaseModifiedError &) {
            results.hits.clear();
            d->last = Xapian::MSet();
            d->open();
        } catch (const Xapian::Error &) {
            // Damaged under our feet: nothing found; the next start rebuilds it.
            results.hits.clear();
            d->last = Xapian::MSet();
            d->db.reset();
            results.indexAvailable = false;
            return results;
        }
        if (!d->db)
            break;
    }
    return results;
}

} // namespace quelvarium
