// Xapian's headers use the words Qt's keywords macros take: they come first.
#include <xapian.h>

#include "search/searcher.h"

#include "search/searchdocumentdata.h"
#include "search/searchfold.h"
#include "search/searchindex.h"
#include "search/searchquery.h"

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
constexpr char16_t kOmitted = 0xE005;

// A word in fewer documents than this may be a slip for a better spelling; a commoner one is taken as
// typed, which spares the spelling look-up on most keystrokes.
constexpr Xapian::doccount kRareWord = 3;
// The corrected spelling replaces the query's when it finds this many times as much.
constexpr Xapian::doccount kCorrectionGain = 5;

// A word as the index keeps it: Xapian lower-cases one character at a time, so "İ" stays one letter.
QString indexedForm(const QString &word)
{
    return QString::fromStdString(Xapian::Unicode::tolower(foldAccents(word).toStdString()));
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
    // Xapian marks the words in the folded text; the passages it keeps are put back as the text spells
    // them, the folded text being the text's length, character for character.
    const QString folded = foldAccents(guarded);
    const QString marked = unescaped(QString::fromStdString(matches.snippet(
        folded.toStdString(), kSnippetBytes, stemmer, 0, QString(QChar(kMarkStart)).toStdString(),
        QString(QChar(kMarkEnd)).toStdString(), QString(QChar(kOmitted)).toStdString())));
    QString raw;
    qsizetype from = 0;
    for (qsizetype i = 0; i < marked.size();) {
        const char16_t c = marked.at(i).unicode();
        if (c == kMarkStart || c == kMarkEnd || c == kOmitted) {
            raw += c == kOmitted ? QStringLiteral("...") : QString(marked.at(i));
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < marked.size() && marked.at(end) != QChar(kMarkStart) &&
               marked.at(end) != QChar(kMarkEnd) && marked.at(end) != QChar(kOmitted))
            ++end;
        const QStringView passage = QStringView(marked).sliced(i, end - i);
        const qsizetype at = folded.indexOf(passage, from);
        if (at >= 0) {
            raw += QStringView(guarded).sliced(at, passage.size());
            from = at + passage.size();
        } else {
            raw += passage;
        }
        i = end;
    }
    QString html = raw.toHtmlEscaped();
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
    // The typed filters are no words of the text.
    const QString wordsOfQuery = parseSearchQuery(query).words;
    QRegularExpressionMatchIterator words = wordPattern().globalMatch(wordsOfQuery);
    while (words.hasNext()) {
        const QRegularExpressionMatch match = words.next();
        const QString word = indexedForm(match.captured());
        stems.insert(stem(word));
        // The word being typed, or one ending in '*', also matches the words it begins.
        const qsizetype end = match.capturedEnd();
        if (end == wordsOfQuery.size() || wordsOfQuery.at(end) == QLatin1Char('*'))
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

QString Searcher::text(const QString &key) const
{
    if (!d->db)
        return {};
    try {
        const std::string term = searchUniqueTerm(key);
        const auto posting = d->db->postlist_begin(term);
        if (posting == d->db->postlist_end(term))
            return {};
        return QString::fromStdString(d->db->get_document(*posting).get_data());
    } catch (const Xapian::Error &) {
        return {};
    }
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
    SearchRequest request;
    request.query = query;
    request.limit = limit;
    request.snippets = snippets;
    return search(request);
}

namespace {

// The index keeps no positions: a phrase matches as its words would, and this keeps the documents whose
// text has the words one after the other, as the index spells them (accents folded, any case), with no
// more than blanks and punctuation between them.
class PhraseCheck : public Xapian::MatchDecider
{
public:
    explicit PhraseCheck(const QString &words)
    {
        // A phrase in quotes; the closing quote may still be being typed.
        static const QRegularExpression quoted(QStringLiteral("\"([^\"]*)\"?"));
        QRegularExpressionMatchIterator it = quoted.globalMatch(words);
        while (it.hasNext()) {
            QStringList parts;
            QRegularExpressionMatchIterator inside = wordPattern().globalMatch(it.next().captured(1));
            while (inside.hasNext())
                parts << QRegularExpression::escape(indexedForm(inside.next().captured()));
            if (parts.size() < 2)
                continue;
            m_phrases.emplace_back(QStringLiteral("(?<![\\w'])") + parts.join(QStringLiteral("[^\\w']+")) +
                                       QStringLiteral("(?![\\w'])"),
                                   QRegularExpression::CaseInsensitiveOption |
                                       QRegularExpression::UseUnicodePropertiesOption);
        }
    }

    bool empty() const { return m_phrases.empty(); }

    bool operator()(const Xapian::Document &document) const override
    {
        const QString text = foldAccents(QString::fromStdString(document.get_data()));
        for (const QRegularExpression &phrase : m_phrases) {
            if (!phrase.match(text).hasMatch())
                return false;
        }
        return true;
    }

private:
    std::vector<QRegularExpression> m_phrases;
};

// Every chosen value of a facet may hold (OR), and every facet must (AND).
Xapian::Query filterQuery(const QList<SearchFilter> &filters)
{
    std::vector<Xapian::Query> facets;
    for (const SearchFacet facet : {SearchFacet::Kind, SearchFacet::Year, SearchFacet::Decade,
                                    SearchFacet::Generation, SearchFacet::Collection}) {
        std::vector<Xapian::Query> values;
        for (const SearchFilter &filter : filters) {
            if (filter.facet == facet)
                values.emplace_back(facetTerm(facet, filter.value));
        }
        if (!values.empty())
            facets.emplace_back(Xapian::Query::OP_OR, values.begin(), values.end());
    }
    return facets.empty() ? Xapian::Query()
                          : Xapian::Query(Xapian::Query::OP_AND, facets.begin(), facets.end());
}

// A filter's value that no entry has: said so, rather than finding nothing without a word.
QString unknownValue(const Xapian::Database &db, const SearchFilter &filter)
{
    if (filter.facet != SearchFacet::Kind && filter.facet != SearchFacet::Collection)
        return {};
    if (db.term_exists(facetTerm(filter.facet, filter.value)))
        return {};
    if (filter.facet == SearchFacet::Collection)
        return QStringLiteral("No collection is called \"%1\"").arg(filter.value);
    QStringList kinds;
    const std::string prefix = facetTerm(SearchFacet::Kind, QString());
    for (auto it = db.allterms_begin(prefix); it != db.allterms_end(prefix); ++it)
        kinds << QString::fromStdString((*it).substr(prefix.size()));
    return QStringLiteral("kind:%1 is no kind of entry: %2")
        .arg(filter.value, kinds.join(QStringLiteral(", ")));
}

// The words of the query the index would spell otherwise, each in place (the folded query is the query's
// length, so the places are the typed query's); empty when none would. The word being typed is spelt
// otherwise only when no word of the index begins with it.
QString correctedSpelling(const Xapian::Database &db, const QString &typed, const QString &words)
{
    QString corrected = typed;
    bool changed = false;
    qsizetype shift = 0;
    QRegularExpressionMatchIterator it = wordPattern().globalMatch(words);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const std::string word = indexedForm(match.captured()).toStdString();
        if (match.capturedEnd() == words.size()) {
            auto begins = db.allterms_begin(word);
            if (begins != db.allterms_end(word) && *begins != word)
                continue;
        }
        if (db.get_termfreq(word) >= kRareWord)
            continue;
        const std::string better = db.get_spelling_suggestion(word);
        if (better.empty() || better == word)
            continue;
        const QString replacement = QString::fromStdString(better);
        corrected.replace(match.capturedStart() + shift, match.capturedLength(), replacement);
        shift += replacement.size() - match.capturedLength();
        changed = true;
    }
    return changed ? corrected : QString();
}

} // namespace

SearchResults Searcher::search(const SearchRequest &request)
{
    d->last = Xapian::MSet();
    SearchResults results;
    if (!d->db && !d->open())
        return results;
    results.indexAvailable = true;
    const ParsedSearchQuery parsed = parseSearchQuery(request.query);
    results.problems = parsed.problems;
    const QList<SearchFilter> filters = parsed.filters + request.filters;
    if (parsed.words.trimmed().isEmpty() && filters.isEmpty())
        return results;
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            d->db->reopen(); // a first build commits as it goes
            for (const SearchFilter &filter : filters) {
                if (const QString problem = unknownValue(*d->db, filter); !problem.isEmpty())
                    results.problems << problem;
            }
            if (!results.problems.isEmpty())
                return results;
            Xapian::QueryParser parser;
            parser.set_stemmer(d->stemmer);
            parser.set_stemming_strategy(Xapian::QueryParser::STEM_SOME);
            parser.set_database(*d->db);
            parser.set_default_op(Xapian::Query::OP_AND);
            // A short prefix ("c") would otherwise stand for every word it begins.
            parser.set_max_expansion(kMaxExpansion, Xapian::Query::WILDCARD_LIMIT_MOST_FREQUENT,
                                     Xapian::QueryParser::FLAG_PARTIAL | Xapian::QueryParser::FLAG_WILDCARD);
            const Xapian::Query narrowing = filterQuery(filters);
            const auto queryOf = [&](const QString &words) {
                const unsigned flags = Xapian::QueryParser::FLAG_DEFAULT | Xapian::QueryParser::FLAG_PARTIAL |
                                       Xapian::QueryParser::FLAG_WILDCARD;
                const std::string text = foldAccents(words).toStdString();
                Xapian::Query parsedWords;
                try {
                    parsedWords = parser.parse_query(text, flags);
                } catch (const Xapian::QueryParserError &) {
                    // Half-typed syntax ("\"fin", "a AND"): the words alone.
                    parsedWords = parser.parse_query(text, Xapian::QueryParser::FLAG_PARTIAL);
                }
                if (words.trimmed().isEmpty())
                    parsedWords = Xapian::Query::MatchAll;
                return narrowing.empty() ? parsedWords
                                         : Xapian::Query(Xapian::Query::OP_FILTER, parsedWords, narrowing);
            };
            Xapian::Enquire enquire(*d->db);
            enquire.set_weighting_scheme(Xapian::BM25Weight());
            enquire.set_query(queryOf(parsed.words));
            const PhraseCheck phrases(parsed.words);
            const Xapian::MatchDecider *decider = phrases.empty() ? nullptr : &phrases;
            // Every match is looked at, so that the counts are exact and not estimates.
            const Xapian::doccount all = d->db->get_doccount();
            std::vector<std::unique_ptr<Xapian::ValueCountMatchSpy>> spies;
            for (const SearchFacet facet : kCountedFacets) {
                spies.push_back(
                    std::make_unique<Xapian::ValueCountMatchSpy>(Xapian::valueno(facetSlot(facet))));
                enquire.add_matchspy(spies.back().get());
            }
            const Xapian::doccount limit = Xapian::doccount(std::max(0, request.limit));
            d->last = enquire.get_mset(0, limit, all, nullptr, decider);

            // Few or no matches, where a better spelling of the words finds many more: its matches.
            if (request.correct && !parsed.words.trimmed().isEmpty()) {
                const QString better = correctedSpelling(*d->db, request.query, parsed.words);
                if (!better.isEmpty()) {
                    const ParsedSearchQuery betterParsed = parseSearchQuery(better);
                    Xapian::Enquire other(*d->db);
                    other.set_weighting_scheme(Xapian::BM25Weight());
                    other.set_query(queryOf(betterParsed.words));
                    const PhraseCheck betterPhrases(betterParsed.words);
                    const Xapian::MatchDecider *betterDecider =
                        betterPhrases.empty() ? nullptr : &betterPhrases;
                    const Xapian::doccount found = d->last.get_matches_estimated();
                    const Xapian::MSet count = other.get_mset(0, 0, all, nullptr, betterDecider);
                    if (count.get_matches_estimated() > 0 &&
                        count.get_matches_estimated() >= kCorrectionGain * found) {
                        for (std::size_t i = 0; i < spies.size(); ++i) {
                            spies[i] = std::make_unique<Xapian::ValueCountMatchSpy>(
                                Xapian::valueno(facetSlot(kCountedFacets[i])));
                            other.add_matchspy(spies[i].get());
                        }
                        d->last = other.get_mset(0, limit, all, nullptr, betterDecider);
                        results.corrected = better;
                    }
                }
            }
            const Xapian::MSet &matches = d->last;
            results.matches = int(matches.get_matches_estimated());
            for (std::size_t i = 0; i < spies.size(); ++i) {
                for (auto it = spies[i]->values_begin(); it != spies[i]->values_end(); ++it)
                    results.facets << SearchFacetCount{kCountedFacets[i], QString::fromStdString(*it),
                                                       int(it.get_termfreq())};
            }
            for (auto it = matches.begin(); it != matches.end(); ++it) {
                // The text is read for the hits that get their snippets now; the others' when they do.
                const Xapian::Document document = it.get_document();
                const SearchDocumentData data =
                    decodeSearchDocument(QByteArray::fromStdString(document.get_value(kSearchOpeningSlot)),
                                         QString::fromStdString(document.get_value(kSearchKeySlot)));
                SearchHit hit;
                hit.key = data.key;
                hit.opening = data.opening;
                if (results.hits.size() < request.snippets) {
                    hit.text = QString::fromStdString(document.get_data());
                    hit.snippet = snippetHtml(matches, hit.text, d->stemmer);
                }
                results.hits << hit;
            }
            return results;
        } catch (const Xapian::DatabaseModifiedError &) {
            results.hits.clear();
            results.facets.clear();
            d->last = Xapian::MSet();
            d->open();
        } catch (const Xapian::Error &) {
            // Damaged under our feet: nothing found; the next start rebuilds it.
            results.hits.clear();
            results.facets.clear();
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
