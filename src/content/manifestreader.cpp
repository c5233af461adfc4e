/*
 * Reads a content manifest from JSON into a Manifest. Each value that passes its checks is kept,
 * and each refused or unknown value is reported as a ManifestProblem, so one bad value does not
 * fail the whole read. ManifestReader::fromFile checks the file, reads it with a size cap and
 * passes the bytes to fromJson. fromJson strips a byte-order mark, parses the JSON and runs
 * ManifestParser over the root object. ManifestParser reads the sections in a fixed order through
 * one Validator, which keeps the problem count and does the checks for texts, file names,
 * patterns, booleans and row indices. A refused value is left empty or its row is dropped, which
 * later readers see as not given.
 */
#include "content/manifestreader.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>

namespace quelvarium {

namespace {

// These limits count QChar units, as QString::size does, not bytes in the file.
constexpr qsizetype MaxCaptionLength = 256;
constexpr qsizetype MaxNoticeLength = 4096;
constexpr qsizetype MaxFileNameLength = 255;
constexpr qsizetype MaxAddressLength = 2048;
// A hostile or broken file could otherwise make millions of rows or reports, and the duplicate checks of
// the keyed sections are linear per row.
constexpr qsizetype MaxKeyedRows = 256;
// At most this many problems are listed; finish then adds one line with the count of the rest.
constexpr qsizetype MaxProblems = 200;

// Captions must stay on one line and keep to MaxCaptionLength. Notices may contain line breaks and
// may reach MaxNoticeLength.
enum class TextKind
{
    Caption,
    Notice
};

// Used only inside messages, for example "expected a text, found a number"; Undefined falls
// through to "nothing".
QString typeName(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return QStringLiteral("a boolean");
    case QJsonValue::Double:
        return QStringLiteral("a number");
    case QJsonValue::String:
        return QStringLiteral("a text");
    case QJsonValue::Array:
        return QStringLiteral("an array");
    case QJsonValue::Object:
        return QStringLiteral("an object");
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("nothing");
}

// Flags C0 controls and DEL. allowLineBreaks lets through only \n and \r, so "a\tb" is flagged
// either way.
bool hasControlCharacter(const QString &s, bool allowLineBreaks)
{
    for (const QChar c : s) {
        if (allowLineBreaks && (c == u'\n' || c == u'\r'))
            continue;
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    return false;
}

// Why a content file name is refused, or an empty text when it is safe: it must stay below its folder,
// whatever the platform makes of drive letters, backslashes or climbing components.
QString fileNameFault(const QString &name)
{
    // Reached only for an explicit "" value, because fileName returns early when the key is
    // absent.
    if (name.isEmpty())
        return QStringLiteral("empty file name");
    if (name.size() > MaxFileNameLength)
        return QStringLiteral("file name longer than %1 characters").arg(MaxFileNameLength);
    if (hasControlCharacter(name, false))
        return QStringLiteral("file name contains a control character");
    if (name.contains(u'\\'))
        return QStringLiteral("file name contains a backslash; use / between folders");
    if (name.contains(u':'))
        return QStringLiteral("file name contains ':' (drive letter or scheme)");
    if (name.startsWith(u'/'))
        return QStringLiteral("absolute path; the name must be relative to its folder");
    // Splitting on '/' catches escapes at any depth: "a/../b" gives "..", while "a//b" and "a/"
    // both give an empty part and are refused.
    const QStringList parts = name.split(u'/');
    for (const QString &part : parts) {
        if (part.isEmpty())
            return QStringLiteral("file name has an empty folder component");
        if (part == u"." || part == u"..")
            return QStringLiteral("file name leaves its folder ('%1')").arg(part);
    }
    return {};
}

QString addressFault(const QString &address)
{
    // Length and blanks are checked before QUrl sees the text, so QUrl never parses oversized or
    // blank-filled input.
    if (address.size() > MaxAddressLength)
        return QStringLiteral("web address longer than %1 characters").arg(MaxAddressLength);
    if (hasControlCharacter(address, false) || address.contains(u' '))
        return QStringLiteral("web address contains blanks or control characters");
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (scheme != u"http" && scheme != u"https")
        return QStringLiteral("not an http or https address; refused");
    if (!url.isValid() || url.host().isEmpty())
        return QStringLiteral("not a valid web address");
    return {};
}

bool isYearCode(const QString &code)
{
    // "A0".."A9" and "AA".."AE" name the model years 2000 to 2014.
    return code.size() == 2 && code[0] == u'A' && (code[1].isDigit() || (code[1] >= u'A' && code[1] <= u'E'));
}

using IndexSet = QSet<int>;

// A set, so two ranges can be joined with QSet's union: range(1, 8) + range(10, 13) leaves out 9.
IndexSet range(int first, int last)
{
    IndexSet s;
    for (int i = first; i <= last; ++i)
        s.insert(i);
    return s;
}

// Turns a set into sorted runs for messages: {0..21} gives "0 to 21", the magazine set gives "1 to
// 8, 10 to 13", and {5} gives "5".
QString describe(const IndexSet &allowed)
{
    QList<int> sorted(allowed.cbegin(), allowed.cend());
    std::sort(sorted.begin(), sorted.end());
    if (sorted.isEmpty())
        return QStringLiteral("none");
    QStringList runs;
    qsizetype i = 0;
    while (i < sorted.size()) {
        // Moves j forward while the next value is exactly one more, so sorted[i]..sorted[j] is one
        // run of consecutive values.
        qsizetype j = i;
        while (j + 1 < sorted.size() && sorted[j + 1] == sorted[j] + 1)
            ++j;
        runs << (i == j ? QString::number(sorted[i])
                        : QStringLiteral("%1 to %2").arg(sorted[i]).arg(sorted[j]));
        i = j + 1;
    }
    return runs.join(QLatin1String(", "));
}

// Walks the JSON tree, keeps what is sound and reports everything else.
class Validator
{
public:
    // Reports go straight into the caller's list, which must outlive the validator.
    Validator(const QString &fileName, QList<ManifestProblem> &problems)
        : m_file(fileName), m_problems(problems)
    {
    }

    // Past MaxProblems, problems are only counted, so even a file with thousands of faults gives a
    // list of bounded size.
    void report(const QString &path, const QString &message)
    {
        if (m_problems.size() < MaxProblems)
            m_problems.append({m_file, path, message});
        else
            ++m_unreported;
    }

    // Call this once, after every section. For example, 250 problems give 200 entries and then "50
    // further problems not listed" with an empty path.
    void finish()
    {
        if (m_unreported > 0)
            m_problems.append(
                {m_file, QString(), QStringLiteral("%1 further problems not listed").arg(m_unreported)});
    }

    // Rows of the sections keyed by code or id beyond the first MaxKeyedRows are not read.
    qsizetype keyedRowCount(const QJsonArray &rows, const QString &path)
    {
        // For example, 300 collection rows give one report, and only positions 0 to 255 are read.
        if (rows.size() <= MaxKeyedRows)
            return rows.size();
        report(path, QStringLiteral("more than %1 rows; the rest are ignored").arg(MaxKeyedRows));
        return MaxKeyedRows;
    }

    // The root path is empty, so join("", "about") gives "about" and join("about", "edition")
    // gives "about.edition".
    static QString join(const QString &path, const QString &key)
    {
        return path.isEmpty() ? key : path + u'.' + key;
    }
    // at("videos", 3) gives "videos[3]". This is the position in the array, not the row's "index"
    // value.
    static QString at(const QString &path, qsizetype position)
    {
        return path + u'[' + QString::number(position) + u']';
    }

    // Unknown keys are only reported and then skipped. A misspelt "captoin" therefore gives one
    // report and leaves the caption empty.
    void checkKeys(const QJsonObject &o, const QString &path, std::initializer_list<QLatin1String> known)
    {
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (std::find(known.begin(), known.end(), it.key()) == known.end())
                report(join(path, it.key()), QStringLiteral("unknown key, ignored"));
        }
    }

    // An absent key gives no report; a value of the wrong type is reported. In both cases the
    // caller skips the section.
    std::optional<QJsonObject> object(const QJsonObject &parent, QLatin1String key, const QString &path)
    {
        const QJsonValue v = parent.value(key);
        if (v.isUndefined())
            return std::nullopt;
        if (!v.isObject()) {
            report(join(path, key), QStringLiteral("expected an object, found %1").arg(typeName(v)));
            return std::nullopt;
        }
        return v.toObject();
    }

    std::optional<QJsonArray> array(const QJsonObject &parent, QLatin1String key, const QString &path)
    {
        const QJsonValue v = parent.value(key);
        if (v.isUndefined())
            return std::nullopt;
        if (!v.isArray()) {
            report(join(path, key), QStringLiteral("expected an array, found %1").arg(typeName(v)));
            return std::nullopt;
        }
        return v.toArray();
    }

    // A text value, or nullopt (reported) when present but unusable. Missing keys give an empty text.
    std::optional<QString> rawText(const QJsonObject &o, QLatin1String key, const QString &path,
                                   bool required)
    {
        const QJsonValue v = o.value(key);
        if (v.isUndefined()) {
            if (required)
                report(join(path, key), QStringLiteral("missing required key"));
            // A missing optional key gives an empty text with no report. A missing required key is
            // reported and gives nullopt, so callers can tell "allowed to be absent" from
            // "refused".
            return required ? std::nullopt : std::optional<QString>(QString());
        }
        if (!v.isString()) {
            report(join(path, key), QStringLiteral("expected a text, found %1").arg(typeName(v)));
            return std::nullopt;
        }
        return v.toString();
    }

    // Never passes a failure on to the caller: every refusal, already reported, becomes an empty
    // text, which the entries treat as not given.
    QString text(const QJsonObject &o, QLatin1String key, const QString &path,
                 TextKind kind = TextKind::Caption)
    {
        return checkedText(o, key, path, kind, false).value_or(QString());
    }

    std::optional<QString> checkedText(const QJsonObject &o, QLatin1String key, const QString &path,
                                       TextKind kind, bool required)
    {
        const std::optional<QString> s = rawText(o, key, path, required);
        if (!s)
            return s;
        // For example, a 300-character caption is refused, while a 300-character notice is kept.
        const qsizetype limit = kind == TextKind::Notice ? MaxNoticeLength : MaxCaptionLength;
        if (s->size() > limit) {
            report(join(path, key), QStringLiteral("text longer than %1 characters").arg(limit));
            return std::nullopt;
        }
        if (hasControlCharacter(*s, kind == TextKind::Notice)) {
            report(join(path, key), QStringLiteral("text contains a control character"));
            return std::nullopt;
        }
        return s;
    }

    QString fileName(const QJsonObject &o, QLatin1String key, const QString &path)
    {
        // An absent name gives no report and stays empty; only a name that is present gets
        // checked.
        if (!o.contains(key))
            return {};
        const std::optional<QString> s = rawText(o, key, path, false);
        if (!s)
            return {};
        // The fault is reported under the key's path and the name is left empty; the row itself is
        // kept.
        if (const QString fault = fileNameFault(*s); !fault.isEmpty()) {
            report(join(path, key), fault);
            return {};
        }
        return *s;
    }

    // Matches a text against a pattern; `what` describes the expected form in the report.
    QString patterned(const QJsonObject &o, QLatin1String key, const QString &path,
                      const QRegularExpression &pattern, const QString &what, bool required = false)
    {
        // Optional and absent: empty, with no report. Required and absent: rawText reports the
        // missing key.
        if (!o.contains(key) && !required)
            return {};
        const std::optional<QString> s = rawText(o, key, path, required);
        if (!s)
            return {};
        if (!pattern.match(*s).hasMatch()) {
            // Quotes only the first 40 characters, so a long wrong value cannot flood the message.
            report(join(path, key), QStringLiteral("'%1' is not %2").arg(s->left(40), what));
            return {};
        }
        return *s;
    }

    // An absent value and a wrong-typed value both read as false, but only the wrong type is
    // reported.
    bool boolean(const QJsonObject &o, QLatin1String key, const QString &path)
    {
        const QJsonValue v = o.value(key);
        if (v.isUndefined())
            return false;
        if (!v.isBool()) {
            report(join(path, key), QStringLiteral("expected a boolean, found %1").arg(typeName(v)));
            return false;
        }
        return v.toBool();
    }

    // The "index" of a row: required, a whole number among `allowed`, not seen before in the section.
    std::optional<int> index(const QJsonObject &o, const QString &path, const IndexSet &allowed,
                             IndexSet &seen)
    {
        const QString where = join(path, QLatin1String("index"));
        const QJsonValue v = o.value(QLatin1String("index"));
        if (v.isUndefined()) {
            report(where, QStringLiteral("missing required key; row dropped"));
            return std::nullopt;
        }
        // A non-number becomes NaN and fails the checks below. For example, 3.0 is kept as 3, 2.5
        // and "3" are refused, and 1e9 is refused by the bound before the int conversion could
        // overflow.
        const double d = v.toDouble(std::nan(""));
        if (!v.isDouble() || d != std::floor(d) || std::abs(d) > 1e6) {
            report(where, QStringLiteral("expected a whole number, found %1; row dropped").arg(typeName(v)));
            return std::nullopt;
        }
        const int i = int(d);
        // The range is checked before the duplicate check, so an out-of-range index never goes
        // into `seen`.
        if (!allowed.contains(i)) {
            report(where,
                   QStringLiteral("index %1 out of range (%2); row dropped").arg(i).arg(describe(allowed)));
            return std::nullopt;
        }
        if (seen.contains(i)) {
            report(where, QStringLiteral("duplicate index %1; row dropped").arg(i));
            return std::nullopt;
        }
        // Only accepted indices are recorded. When two rows share an index, the earlier one is
        // kept and the later one is dropped.
        seen.insert(i);
        return i;
    }

    // Visits each row object of an indexed section; `read` fills a row from the object.
    template <typename Row>
    QList<Row> rows(const QJsonObject &parent, QLatin1String key, const QString &path,
                    const IndexSet &allowed,
                    const std::function<void(const QJsonObject &, const QString &, Row &)> &read)
    {
        // An absent section, or one of the wrong type, gives an empty list.
        QList<Row> result;
        const std::optional<QJsonArray> a = array(parent, key, path);
        if (!a)
            return result;
        // `seen` is local to this call, so each section, each menu included, has its own duplicate
        // checks.
        IndexSet seen;
        const QString base = join(path, key);
        // Every element is visited without MaxKeyedRows. Since each kept row needs a distinct
        // allowed index, the result still holds at most allowed.size() rows.
        for (qsizetype p = 0; p < a->size(); ++p) {
            const QString rowPath = at(base, p);
            const QJsonValue v = a->at(p);
            if (!v.isObject()) {
                report(rowPath, QStringLiteral("expected an object, found %1; row dropped").arg(typeName(v)));
                continue;
            }
            const QJsonObject o = v.toObject();
            const std::optional<int> i = index(o, rowPath, allowed, seen);
            if (!i)
                continue;
            // The index is set before `read` runs, because the document and sound readers look at
            // row.index to decide whether a file name is allowed.
            Row row;
            row.index = *i;
            read(o, rowPath, row);
            result.append(row);
        }
        return result;
    }

    // A file name the program fixes for this row: report it and keep the program's own.
    void refuseFixedFile(QString &file, bool contentRow, const QString &path)
    {
        // When contentRow is true, the manifest's name is kept. Otherwise a given name is reported
        // and cleared; press release 3 with a file is one such case.
        if (!file.isEmpty() && !contentRow) {
            report(join(path, QLatin1String("file")),
                   QStringLiteral("the program fixes this row's file name; ignored"));
            file.clear();
        }
    }

private:
    QString m_file;
    QList<ManifestProblem> &m_problems;
    qsizetype m_unreported = 0;
};

class ManifestParser
{
public:
    // One Validator serves the whole parse and writes into the caller's list, so every section
    // shares one problem count.
    ManifestParser(const QString &fileName, QList<ManifestProblem> &problems) : v(fileName, problems) {}

    Manifest parse(const QJsonObject &root)
    {
        Manifest m;
        v.checkKeys(root, QString(),
                    {QLatin1String("format"), QLatin1String("about"), QLatin1String("webSites"),
                     QLatin1String("collections"), QLatin1String("menus"), QLatin1String("insignia"),
                     QLatin1String("booklet"), QLatin1String("advertisingTabs"),
                     QLatin1String("pressReleases"), QLatin1String("articles"), QLatin1String("interviews"),
                     QLatin1String("magazines"), QLatin1String("videos"), QLatin1String("sounds"),
                     QLatin1String("series")});
        // The order matters. readWebSites must run before readCollections, because each
        // collection's webSite is checked against the sites already kept.
        readFormat(root);
        readAbout(root, m);
        readWebSites(root, m);
        readCollections(root, m);
        readMenus(root, m);
        readInsignia(root, m);
        readBooklet(root, m);
        readAdvertising(root, m);
        readDocuments(root, m);
        readMedia(root, m);
        readSeries(root, m);
        // Runs after every section, so the summary of unlisted problems comes last.
        v.finish();
        return m;
    }

private:
    void readFormat(const QJsonObject &root)
    {
        // The format only leads to a report; the rest of the file is read the same way in either
        // case.
        const QJsonValue f = root.value(QLatin1String("format"));
        if (f.isUndefined())
            v.report(QStringLiteral("format"), QStringLiteral("missing required key; read as format 1"));
        else if (!f.isDouble() || f.toDouble() != Manifest::FormatVersion)
            v.report(QStringLiteral("format"),
                     QStringLiteral("unsupported format (expected 1); read as format 1"));
    }

    void readAbout(const QJsonObject &root, Manifest &m)
    {
        const QString path = QStringLiteral("about");
        const std::optional<QJsonObject> o = v.object(root, QLatin1String("about"), QString());
        if (!o)
            return;
        v.checkKeys(*o, path,
                    {QLatin1String("productName"), QLatin1String("edition"),
                     QLatin1String("publicationNumber"), QLatin1String("rightsNotice"),
                     QLatin1String("trademarkNotice"), QLatin1String("makerName"),
                     QLatin1String("makerAddress")});
        AboutInfo &a = m.about;
        a.productName = v.text(*o, QLatin1String("productName"), path);
        a.edition = v.text(*o, QLatin1String("edition"), path);
        a.publicationNumber = v.text(*o, QLatin1String("publicationNumber"), path);
        a.rightsNotice = v.text(*o, QLatin1String("rightsNotice"), path, TextKind::Notice);
        a.trademarkNotice = v.text(*o, QLatin1String("trademarkNotice"), path, TextKind::Notice);
        a.makerName = v.text(*o, QLatin1String("makerName"), path);
        const std::optional<QJsonArray> lines = v.array(*o, QLatin1String("makerAddress"), path);
        if (!lines)
            return;
        const QString linesPath = path + QLatin1String(".makerAddress");
        // A wrong line count drops the whole address, and makerAddress stays empty.
        if (lines->size() != 3) {
            v.report(linesPath, QStringLiteral("expected 3 lines, found %1").arg(lines->size()));
            return;
        }
        QStringList address;
        // All or nothing: the first bad line is reported and the method returns, so no partial
        // address is ever stored.
        for (qsizetype i = 0; i < lines->size(); ++i) {
            const QJsonValue line = lines->at(i);
            const QString where = Validator::at(linesPath, i);
            if (!line.isString()) {
                v.report(where, QStringLiteral("expected a text, found %1").arg(typeName(line)));
                return;
            }
            if (line.toString().size() > MaxCaptionLength || hasControlCharacter(line.toString(), false)) {
                v.report(where, QStringLiteral("longer than %1 characters or contains a control character")
                                    .arg(MaxCaptionLength));
                return;
            }
            address << line.toString();
        }
        a.makerAddress = address;
    }

    void readWebSites(const QJsonObject &root, Manifest &m)
    {
        // An id starts with a letter and has 1 to 32 characters: "tuner1" passes and "1tuner" does
        // not.
        static const QRegularExpression idPattern(QStringLiteral("^[A-Za-z][A-Za-z0-9_-]{0,31}$"));
        const std::optional<QJsonArray> a = v.array(root, QLatin1String("webSites"), QString());
        if (!a)
            return;
        QSet<QString> seen;
        const qsizetype count = v.keyedRowCount(*a, QStringLiteral("webSites"));
        for (qsizetype p = 0; p < count; ++p) {
            const QString path = Validator::at(QStringLiteral("webSites"), p);
            if (!a->at(p).isObject()) {
                v.report(path,
                         QStringLiteral("expected an object, found %1; row dropped").arg(typeName(a->at(p))));
                continue;
            }
            const QJsonObject o = a->at(p).toObject();
            v.checkKeys(o, path, {QLatin1String("id"), QLatin1String("caption"), QLatin1String("address")});
            WebSite site;
            site.id = v.patterned(o, QLatin1String("id"), path, idPattern,
                                  QStringLiteral("a site id (letters, digits, - and _, up to 32)"), true);
            // patterned has already reported why the id is empty, so the row is dropped with no
            // further report.
            if (site.id.isEmpty())
                continue;
            // An id goes into `seen` only once its row is kept. If an earlier row with the same id
            // was dropped for a bad address, a later row with that id is accepted.
            if (seen.contains(site.id)) {
                v.report(Validator::join(path, QLatin1String("id")),
                         QStringLiteral("duplicate site id '%1'; row dropped").arg(site.id));
                continue;
            }
            site.caption = v.text(o, QLatin1String("caption"), path);
            // The address is required, so a missing one drops the row; the caption, by contrast,
            // may be absent.
            const std::optional<QString> address = v.rawText(o, QLatin1String("address"), path, true);
            if (!address)
                continue;
            if (const QString fault = addressFault(*address); !fault.isEmpty()) {
                v.report(Validator::join(path, QLatin1String("address")), fault);
                continue;
            }
            site.address = *address;
            seen.insert(site.id);
            m.webSites.append(site);
        }
    }

    void readCollections(const QJsonObject &root, Manifest &m)
    {
        // A code is two characters, an upper-case letter then an upper-case letter or a digit; the
        // year codes are refused below even though they match.
        static const QRegularExpression codePattern(QStringLiteral("^[A-Z][A-Z0-9]$"));
        static const QRegularExpression yearTitle(QStringLiteral("^[0-9]{4}$"));
        const std::optional<QJsonArray> a = v.array(root, QLatin1String("collections"), QString());
        if (!a)
            return;
        const qsizetype count = v.keyedRowCount(*a, QStringLiteral("collections"));
        for (qsizetype p = 0; p < count; ++p) {
            const QString path = Validator::at(QStringLiteral("collections"), p);
            if (!a->at(p).isObject()) {
                v.report(path,
                         QStringLiteral("expected an object, found %1; row dropped").arg(typeName(a->at(p))));
                continue;
            }
            const QJsonObject o = a->at(p).toObject();
            v.checkKeys(o, path,
                        {QLatin1String("code"), QLatin1String("title"), QLatin1String("webSite"),
                         QLatin1String("descriptionCaption"), QLatin1String("documents"),
                         QLatin1String("pictures")});
            CollectionEntry c;
            c.code = v.patterned(o, QLatin1String("code"), path, codePattern,
                                 QStringLiteral("a collection code (an upper-case letter, then an upper-case "
                                                "letter or a digit)"),
                                 true);
            // A missing or malformed code has already been reported by patterned; this adds the
            // report that the row is dropped.
            if (c.code.isEmpty()) {
                v.report(path, QStringLiteral("collection without a usable code; row dropped"));
                continue;
            }
            if (isYearCode(c.code)) {
                v.report(Validator::join(path, QLatin1String("code")),
                         QStringLiteral("'%1' is a model-year code; row dropped").arg(c.code));
                continue;
            }
            // A duplicate code keeps the first row; the lookup runs over collections already kept,
            // and there are at most MaxKeyedRows of them.
            if (m.collection(c.code)) {
                v.report(Validator::join(path, QLatin1String("code")),
                         QStringLiteral("duplicate code '%1'; row dropped").arg(c.code));
                continue;
            }
            // The title is required, so a missing or refused title drops the row with two reports:
            // why the title was refused, and that the row was dropped.
            const std::optional<QString> title =
                v.checkedText(o, QLatin1String("title"), path, TextKind::Caption, true);
            if (!title) {
                v.report(path,
                         QStringLiteral("collection '%1' without a usable title; row dropped").arg(c.code));
                continue;
            }
            const QString titlePath = Validator::join(path, QLatin1String("title"));
            // An anchored pattern: "2003" is refused, and so are "" and "panYear", while "2003 "
            // with a trailing blank does not match and is kept.
            if (title->isEmpty() || *title == u"panYear" || yearTitle.match(*title).hasMatch()) {
                v.report(titlePath,
                         QStringLiteral("'%1' cannot be a collection title; row dropped").arg(*title));
                continue;
            }
            // A title already held by a kept collection drops this row; the earlier row keeps the
            // title.
            if (const CollectionEntry *other = m.collectionByTitle(*title)) {
                v.report(titlePath, QStringLiteral("title '%1' already belongs to '%2'; row dropped")
                                        .arg(*title, other->code));
                continue;
            }
            c.title = *title;
            c.webSite = v.text(o, QLatin1String("webSite"), path);
            // An id not among the kept sites is reported and cleared. The collection is kept with
            // an empty webSite, which means the official site.
            if (!c.webSite.isEmpty() && !m.webSite(c.webSite)) {
                v.report(Validator::join(path, QLatin1String("webSite")),
                         QStringLiteral("no web site '%1' in webSites; ignored").arg(c.webSite));
                c.webSite.clear();
            }
            c.descriptionCaption = v.text(o, QLatin1String("descriptionCaption"), path);
            // documents and pictures are optional objects. Each name inside must pass
            // fileNameFault, or it is reported and left empty.
            if (const std::optional<QJsonObject> docs = v.object(o, QLatin1String("documents"), path)) {
                const QString dp = Validator::join(path, QLatin1String("documents"));
                v.checkKeys(*docs, dp,
                            {QLatin1String("description"), QLatin1String("options"),
                             QLatin1String("statistics"), QLatin1String("colors")});
                c.documents.description = v.fileName(*docs, QLatin1String("description"), dp);
                c.documents.options = v.fileName(*docs, QLatin1String("options"), dp);
                c.documents.statistics = v.fileName(*docs, QLatin1String("statistics"), dp);
                c.documents.colors = v.fileName(*docs, QLatin1String("colors"), dp);
            }
            if (const std::optional<QJsonObject> pics = v.object(o, QLatin1String("pictures"), path)) {
                const QString pp = Validator::join(path, QLatin1String("pictures"));
                v.checkKeys(*pics, pp,
                            {QLatin1String("script"), QLatin1String("noseEmblem"),
                             QLatin1String("rearEmblem"), QLatin1String("sideEmblem"),
                             QLatin1String("clipArt")});
                c.pictures.script = v.fileName(*pics, QLatin1String("script"), pp);
                c.pictures.noseEmblem = v.fileName(*pics, QLatin1String("noseEmblem"), pp);
                c.pictures.rearEmblem = v.fileName(*pics, QLatin1String("rearEmblem"), pp);
                c.pictures.sideEmblem = v.fileName(*pics, QLatin1String("sideEmblem"), pp);
                c.pictures.clipArt = v.fileName(*pics, QLatin1String("clipArt"), pp);
            }
            m.collections.append(c);
        }
    }

    void readMenus(const QJsonObject &root, Manifest &m)
    {
        const std::optional<QJsonObject> menus = v.object(root, QLatin1String("menus"), QString());
        if (!menus)
            return;
        const QString path = QStringLiteral("menus");
        v.checkKeys(*menus, path, {QLatin1String("specialty"), QLatin1String("museums")});
        // One reader serves both menus. hidden is false unless the value is explicitly true.
        const auto read = [this](const QJsonObject &o, const QString &rowPath, MenuEntry &e) {
            v.checkKeys(o, rowPath,
                        {QLatin1String("index"), QLatin1String("caption"), QLatin1String("hidden")});
            e.caption = v.text(o, QLatin1String("caption"), rowPath);
            e.hidden = v.boolean(o, QLatin1String("hidden"), rowPath);
        };
        // Both menus sit under "menus", so paths read like "menus.specialty[2].index". Specialty
        // takes indices 0 to 21 and museums 1 to 3.
        m.specialtyMenu = v.rows<MenuEntry>(*menus, QLatin1String("specialty"), path, range(0, 21), read);
        m.museumMenu = v.rows<MenuEntry>(*menus, QLatin1String("museums"), path, range(1, 3), read);
    }

    void readInsignia(const QJsonObject &root, Manifest &m)
    {
        static const QRegularExpression tagPattern(QStringLiteral("^[A-Za-z0-9]{3}$"));
        const std::optional<QJsonObject> o = v.object(root, QLatin1String("insignia"), QString());
        if (!o)
            return;
        const QString path = QStringLiteral("insignia");
        v.checkKeys(*o, path, {QLatin1String("specialSetTag")});
        // Optional: an absent tag gives an empty text. "AB1" passes, while "AB" or "A-1" is
        // reported and left empty.
        m.insigniaTag = v.patterned(*o, QLatin1String("specialSetTag"), path, tagPattern,
                                    QStringLiteral("three letters or digits"));
    }

    void readBooklet(const QJsonObject &root, Manifest &m)
    {
        static const QRegularExpression keyPattern(QStringLiteral("^[A-Za-z0-9]{2}$"));
        const std::optional<QJsonObject> o = v.object(root, QLatin1String("booklet"), QString());
        if (!o)
            return;
        const QString path = QStringLiteral("booklet");
        v.checkKeys(*o, path, {QLatin1String("caption"), QLatin1String("key")});
        m.booklet.caption = v.text(*o, QLatin1String("caption"), path);
        m.booklet.key =
            v.patterned(*o, QLatin1String("key"), path, keyPattern, QStringLiteral("two letters or digits"));
    }

    void readAdvertising(const QJsonObject &root, Manifest &m)
    {
        // Tabs 1 to 3 are read from the root, so their paths begin "advertisingTabs[0]".
        m.advertisingTabs = v.rows<AdvertisingTab>(
            root, QLatin1String("advertisingTabs"), QString(), range(1, 3),
            [this](const QJsonObject &o, const QString &path, AdvertisingTab &t) {
                v.checkKeys(o, path,
                            {QLatin1String("index"), QLatin1String("name"), QLatin1String("document")});
                t.name = v.text(o, QLatin1String("name"), path);
                t.document = v.fileName(o, QLatin1String("document"), path);
            });
    }

    // `contentFiles`: the rows whose file name comes from the manifest; the program names the others.
    std::function<void(const QJsonObject &, const QString &, DocumentEntry &)>
    documentRow(IndexSet contentFiles, bool withTitle)
    {
        // Holds its own copies of the set and the flag, so each section's closure stays valid
        // after documentRow returns; `this` is used only while parse runs.
        return [this, contentFiles, withTitle](const QJsonObject &o, const QString &path, DocumentEntry &d) {
            // Without titles, a "title" key is reported as unknown and ignored.
            if (withTitle)
                v.checkKeys(o, path,
                            {QLatin1String("index"), QLatin1String("caption"), QLatin1String("title"),
                             QLatin1String("file")});
            else
                v.checkKeys(o, path,
                            {QLatin1String("index"), QLatin1String("caption"), QLatin1String("file")});
            d.caption = v.text(o, QLatin1String("caption"), path);
            if (withTitle)
                d.title = v.text(o, QLatin1String("title"), path);
            // The name is checked first. A bad name on a fixed row is then already empty, so
            // refuseFixedFile adds no second report.
            d.file = v.fileName(o, QLatin1String("file"), path);
            v.refuseFixedFile(d.file, contentFiles.contains(d.index), path);
        };
    }

    void readDocuments(const QJsonObject &root, Manifest &m)
    {
        m.pressReleases = v.rows<DocumentEntry>(root, QLatin1String("pressReleases"), QString(), range(0, 26),
                                                documentRow({0, 4, 5}, true));
        m.articles = v.rows<DocumentEntry>(root, QLatin1String("articles"), QString(), range(1, 7),
                                           documentRow({2, 7}, true));
        m.interviews = v.rows<DocumentEntry>(root, QLatin1String("interviews"), QString(), range(1, 2),
                                             documentRow({1, 2}, true));
        // Magazine indices leave out 9. contentFiles covers 1 to 13, so every allowed magazine
        // keeps its file name.
        m.magazines = v.rows<DocumentEntry>(root, QLatin1String("magazines"), QString(),
                                            range(1, 8) + range(10, 13), documentRow(range(1, 13), false));
    }

    void readMedia(const QJsonObject &root, Manifest &m)
    {
        m.videos = v.rows<VideoEntry>(root, QLatin1String("videos"), QString(), range(0, 71),
                                      [this](const QJsonObject &o, const QString &path, VideoEntry &e) {
                                          v.checkKeys(o, path,
                                                      {QLatin1String("index"), QLatin1String("caption"),
                                                       QLatin1String("file"), QLatin1String("kind")});
                                          e.caption = v.text(o, QLatin1String("caption"), path);
                                          // Video file names always come from the manifest; only
                                          // the checks of fileNameFault apply.
                                          e.file = v.fileName(o, QLatin1String("file"), path);
                                          e.kind = v.text(o, QLatin1String("kind"), path);
                                      });
        // Only these seven sounds may name a file. Any other sound row that gives a file has it
        // reported and cleared.
        const IndexSet contentSounds{10, 12, 14, 17, 20, 24, 25};
        m.sounds = v.rows<SoundEntry>(
            root, QLatin1String("sounds"), QString(), range(0, 28),
            [this, contentSounds](const QJsonObject &o, const QString &path, SoundEntry &e) {
                v.checkKeys(o, path,
                            {QLatin1String("index"), QLatin1String("caption"), QLatin1String("file")});
                e.caption = v.text(o, QLatin1String("caption"), path);
                e.file = v.fileName(o, QLatin1String("file"), path);
                v.refuseFixedFile(e.file, contentSounds.contains(e.index), path);
            });
    }

    void readSeries(const QJsonObject &root, Manifest &m)
    {
        const std::optional<QJsonObject> o = v.object(root, QLatin1String("series"), QString());
        if (!o)
            return;
        const QString path = QStringLiteral("series");
        v.checkKeys(*o, path,
                    {QLatin1String("name"), QLatin1String("creditLine"), QLatin1String("illustrator"),
                     QLatin1String("drawings")});
        m.series.name = v.text(*o, QLatin1String("name"), path);
        m.series.creditLine = v.text(*o, QLatin1String("creditLine"), path);
        m.series.illustrator = v.text(*o, QLatin1String("illustrator"), path);
        // Drawings take indices 0 to 224, each with at most a caption.
        m.series.drawings = v.rows<DrawingEntry>(
            *o, QLatin1String("drawings"), path, range(0, 224),
            [this](const QJsonObject &d, const QString &rowPath, DrawingEntry &e) {
                v.checkKeys(d, rowPath, {QLatin1String("index"), QLatin1String("caption")});
                e.caption = v.text(d, QLatin1String("caption"), rowPath);
            });
    }

    Validator v;
};

// Returns a load that holds only this problem and an empty manifest; usable is set only on
// fromJson's success path.
ManifestLoad unusable(const QString &fileName, const QString &message)
{
    ManifestLoad load;
    load.problems.append({fileName, QString(), message});
    return load;
}

} // namespace

ManifestLoad ManifestReader::fromFile(const QString &path)
{
    const QFileInfo info(path);
    // Each failed check gives exactly one problem, and no parsing happens.
    if (!info.exists())
        return unusable(path, QStringLiteral("manifest not found"));
    if (!info.isFile())
        return unusable(path, QStringLiteral("not a file"));
    // The size comes from the file system first, so an oversized file is refused before it is
    // opened.
    if (info.size() > MaxFileSize)
        return unusable(path, QStringLiteral("larger than %1 bytes").arg(MaxFileSize));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return unusable(path, QStringLiteral("cannot be read: %1").arg(file.errorString()));
    // The size may change between the check and the read; never read more than the limit allows.
    const QByteArray bytes = file.read(MaxFileSize + 1);
    // Reading one byte past the limit shows whether the file grew beyond it after the size check.
    if (bytes.size() > MaxFileSize)
        return unusable(path, QStringLiteral("larger than %1 bytes").arg(MaxFileSize));
    return fromJson(bytes, path);
}

ManifestLoad ManifestReader::fromJson(const QByteArray &json, const QString &fileName)
{
    // Checked again for callers that pass bytes directly instead of going through fromFile.
    if (json.size() > MaxFileSize)
        return unusable(fileName, QStringLiteral("larger than %1 bytes").arg(MaxFileSize));
    // Editors on some systems start UTF-8 files with a byte-order mark, which the JSON parser refuses.
    const QByteArray bom("\xEF\xBB\xBF");
    // Only a mark at the very start is removed; the JSON itself is left untouched.
    const QByteArray body = json.startsWith(bom) ? json.mid(bom.size()) : json;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    // A null document means a parse error. The offset in the message counts from after any
    // stripped mark.
    if (doc.isNull())
        return unusable(
            fileName,
            QStringLiteral("not valid JSON at offset %1: %2").arg(error.offset).arg(error.errorString()));
    if (!doc.isObject())
        return unusable(fileName, QStringLiteral("the top level is not a JSON object"));
    ManifestLoad load;
    // The result is usable even when problems were reported, because refused values have already
    // been emptied or their rows dropped.
    load.manifest = ManifestParser(fileName, load.problems).parse(doc.object());
    load.usable = true;
    return load;
}

} // namespace quelvarium
