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

// Stand-ins from Unicode's private use area, which no text of the program uses: the snippet's marks, and
// the characters that mean something in HTML. The document's text reaches the snippet maker with nothing
// that HTML would read as markup, so the only markup of the result is what is added here.
constexpr char16_t kMarkStart = 0xE000;
constexpr char16_t kMarkEnd = 0xE001;
constexpr char16_t kAmpersand = 0xE002;
constexpr char16_t kLessThan = 0xE003;
constexpr char16_t kGreaterThan = 0xE004;

// A word as the index keeps it: Xapian lower-cases one character at a time, so "İ" stays one letter.
QString indexedForm(const QString &word)
{
    return QString::fromStdString(Xapian::Unicode::tolower(word.toStdString()));
}

bool hasUnknownWord(const Xapian::Database &db, const Xapian::Stem &stemmer, const QString &query)
{
    // Positions are the query's own: a lower-cased copy can be longer than the query ("İ").
    QRegularExpressionMatchIterator words = wordPattern().globalMatch(query);
    while (words.hasNext()) {
        const QRegularExpressionMatch match = words.next();
        if (match.capturedEnd() == query.size())
            continue; // still being typed
        const std::string word = indexedForm(match.captured()).toStdString();
        if (db.get_termfreq(word) == 0 && db.get_termfreq("Z" + stemmer(word)) == 0)
            return true;
    }
    return false;
}

// Undoes the escaping Xapian gives its snippets. The text it was given had no '&', so every entity in
// the snippet is Xapian's.
QString unescaped(const QString &snippet)
{
    static const QRegularExpression entity(
        QStringLiteral("&(#[0-9]+|#[xX][0-9a-fA-F]+|amp|lt|gt|quot|apos);"));
    QString plain;
    qsizetype from = 0;
    QRegularExpressionMatchIterator it = entity.globalMatch(snippet);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        plain += QStringView(snippet).sliced(from, match.capturedStart() - from);
        from = match.capturedEnd();
        const QString name = match.captured(1);
        char32_t code = 0;
        if (name == QLatin1String("amp"))
            code = '&';
        else if (name == QLatin1String("lt"))
            code = '<';
        else if (name == QLatin1String("gt"))
            code = '>';
        else if (name == QLatin1String("quot"))
            code = '"';
        else if (name == QLatin1String("apos"))
            code = '\'';
        else if (name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive))
            code = name.mid(2).toUInt(nullptr, 16);
        else
            code = name.mid(1).toUInt();
        if (code == 0 || code > 0x10FFFF || QChar::isSurrogate(code))
            code = QChar::ReplacementCharacter;
        plain += QString::fromUcs4(&code, 1);
    }
    plain += QStringView(snippet).sliced(from);
    return plain;
}

// A passage of text around what the latest search matched, as HTML for the results list: the text as
// text, whatever it holds, and the matched words in <b>.
QString snippetHtml(const Xapian::MSet &matches, const QString &text, const Xapian::Stem &stemmer)
{
    QString guarded = text;
    for (QChar &c : guarded) {
        switch (c.unicode()) {
        case kMarkStart:
        case kMarkEnd:
        case kAmpersand:
        case kLessThan:
        case kGreaterThan:
            c = QLatin1Char(' ');
            break;
        case u'&':
            c = QChar(kAmpersand);
            break;
        case u'<':
            c = QChar(kLessThan);
            break;
        case u'>':
            c = QChar(kGreaterThan);
            break;
        default:
            break;
        }
    }
    const std::string raw = matches.snippet(guarded.toStdString(), kSnippetBytes, stemmer, 0,
                                            QString(QChar(kMarkStart)).toStdString(),
                                            QString(QChar(kMarkEnd)).toStdString(), "...");
    QString html = unescaped(QString::fromStdString(raw)).toHtmlEscaped();
    html.replace(QChar(kAmpersand), QLatin1String("&amp;"));
    html.replace(QChar(kLessThan), QLatin1String("&lt;"));
    html.replace(QChar(kGreaterThan), QLatin1String("&gt;"));
    html.replace(QChar(kMarkStart), QLatin1String("<b>"));
    html.replace(QChar(kMarkEnd), QLatin1String("</b>"));
    return html;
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
            if (path.isEmpty() || !QFileInfo(path).isDir())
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
    const auto stem = [&stemmer](const QString &word) {
        return QString::fromStdString(stemmer(word.toStdString()));
    };
    QSet<QString> stems;
    QString partial;
    // Words are found in the query itself and lower-cased one at a time: a lower-cased copy of the whole
    // query can be longer than the query ("İ" becomes two units), and its positions would not be the
    // query's.
    QRegularExpressionMatchIterator words = wordPattern().globalMatch(query);
    while (words.hasNext()) {
        const QRegularExpressionMatch match = words.next();
        const QString word = indexedForm(match.captured());
        stems.insert(stem(word));
        // The word being typed, or one ending in '*', also matches the words it begins.
        const qsizetype end = match.capturedEnd();
        if (end == query.size() || query.at(end) == QLatin1Char('*'))
            partial = word;
    }
    // The words are given as the text spells them, so that the viewer finds them whatever their case
    // mapping does.
    QStringList found;
    QSet<QString> seen;
    QRegularExpressionMatchIterator candidates = wordPattern().globalMatch(text);
    while (candidates.hasNext()) {
        const QString word = candidates.next().captured();
        if (seen.contains(word))
            continue;
        seen.insert(word);
        const QString indexed = indexedForm(word);
        if (stems.contains(stem(indexed)) || (!partial.isEmpty() && indexed.startsWith(partial)))
            found << word;
    }
    return found;
}

QString Searcher::snippet(const QString &text) const
{
    try {
        return snippetHtml(d->last, text, d->stemmer);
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
                    hit.snippet = snippetHtml(matches, data.text, d->stemmer);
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
