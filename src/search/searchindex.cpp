// Xapian's headers use the words Qt's keywords macros take: they come first.
#include <xapian.h>

#include "search/searchindex.h"

#include "rtf/rtfreader.h"
#include "search/searchdocumentdata.h"
#include "search/searchfacets.h"
#include "search/searchfold.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSet>
#include <QTextDocument>

#include <algorithm>

namespace quelvarium {

namespace {

const QString kSealName = QStringLiteral("quelvarium.seal");
const QString kLockName = QStringLiteral("flintlock");
const std::string kFailedMetadata = "quelvarium.failed";
const QString kCancelled = QStringLiteral("cancelled");
constexpr Xapian::valueno kKeySlot = kSearchKeySlot;
constexpr Xapian::valueno kSignatureSlot = kSearchSignatureSlot;
// Searches during a first build see what has been committed; a commit every so many documents keeps
// them current without slowing the build much.
constexpr int kCommitEvery = 64;
// Xapian refuses a longer term, and with it every document added since the last commit.
constexpr std::size_t kMaxTermBytes = 245;
// What is indexed of a document, and kept for its snippets: far more than any document of the reference
// holds, and little enough that indexing one, or dropping it at a cancel, takes moments and not seconds.
constexpr qsizetype kMaxIndexedText = 1024 * 1024;
// A long document's text goes to the term generator this much at a time, so a cancel is seen inside it.
constexpr qsizetype kTextSlice = 256 * 1024;
// A refresh that changes at least this share of the documents (one in n) is followed by a compaction.
constexpr int kCompactAfterOneIn = 8;
// What is copied at a time when the index is copied for a refresh.
constexpr qint64 kCopyChunk = 4 * 1024 * 1024;
// The index holds the documents' full text: its folders are the owner's alone.
constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

using Failures = QHash<QString, std::pair<QString, QString>>; // key -> (signature, reason)

std::string utf8(const QString &text)
{
    return text.toStdString();
}

bool isCancelled(const std::atomic_bool *cancel)
{
    return cancel && cancel->load(std::memory_order_relaxed);
}

std::string uniqueTerm(const QString &key)
{
    return searchUniqueTerm(key);
}

// What the index keeps of a signature to tell a changed entry: its hash, a fifth of its size, as every
// document has one.
std::string signatureHash(const QString &signature)
{
    return QCryptographicHash::hash(signature.toUtf8(), QCryptographicHash::Md5).toStdString();
}

// The words that describe a document: its caption without the program's name, and where it lives.
QString headingOf(const SearchEntry &entry)
{
    QString caption = entry.opening.windowTitle;
    const QString program = QStringLiteral("The Quelvarium");
    if (caption.startsWith(program))
        caption = caption.mid(program.size()).trimmed();
    return caption + QLatin1Char('\n') + entry.opening.place;
}

bool removeFolder(const QString &folder)
{
    QDir dir(folder);
    return !dir.exists() || dir.removeRecursively();
}

// Makes folder (and what leads to it) unless it is there; the last step is made for the owner alone.
bool makeOwnerFolder(const QString &folder)
{
    if (QFileInfo(folder).isDir())
        return true;
    QDir().mkpath(QFileInfo(folder).absolutePath());
    QDir().mkdir(folder, kOwnerOnly);
    return QFileInfo(folder).isDir();
}

QString describe(const Xapian::Error &error)
{
    return QString::fromStdString(error.get_description());
}

// Copies the index's files; an error text (naming what failed), kCancelled, or empty when done.
QString copyFolder(const QString &from, const QString &to, const std::atomic_bool *cancel)
{
    if (!removeFolder(to) || !QDir().mkdir(to, kOwnerOnly))
        return QStringLiteral("%1: cannot be made").arg(to);
    const QDir source(from);
    for (const QFileInfo &file : source.entryInfoList(QDir::Files | QDir::Hidden)) {
        if (file.fileName() == kSealName || file.fileName() == kLockName)
            continue;
        QFile in(file.filePath());
        QFile out(to + QLatin1Char('/') + file.fileName());
        if (!in.open(QIODevice::ReadOnly))
            return QStringLiteral("%1: cannot be read: %2").arg(in.fileName(), in.errorString());
        // Unbuffered: a write that finds the disk full says so at once, not at a later flush.
        if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return QStringLiteral("%1: cannot be written: %2").arg(out.fileName(), out.errorString());
        while (!in.atEnd()) {
            if (isCancelled(cancel))
                return kCancelled;
            const QByteArray chunk = in.read(kCopyChunk);
            if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
                return QStringLiteral("%1: cannot be read: %2").arg(in.fileName(), in.errorString());
            if (out.write(chunk) != chunk.size())
                return QStringLiteral("%1: cannot be written: %2").arg(out.fileName(), out.errorString());
        }
        out.close();
        if (out.error() != QFileDevice::NoError)
            return QStringLiteral("%1: cannot be written: %2").arg(out.fileName(), out.errorString());
    }
    return {};
}

// Rewrites the closed index in folder with its blocks full, which nearly halves it: a build adds documents
// in an order that leaves its blocks part empty. An error text, or empty when done.
QString compact(const QString &folder)
{
    const QString out = folder + QStringLiteral(".compact");
    if (!removeFolder(out) || !QDir().mkdir(out, kOwnerOnly))
        return QStringLiteral("%1: cannot be made").arg(out);
    try {
        Xapian::Database(utf8(folder)).compact(utf8(out), Xapian::Compactor::FULLER);
    } catch (const Xapian::Error &error) {
        removeFolder(out);
        return QStringLiteral("%1: cannot be compacted: %2").arg(folder, describe(error));
    }
    if (!removeFolder(folder) || !QDir().rename(out, folder)) {
        removeFolder(out);
        return QStringLiteral("%1: the compacted index cannot be put in place").arg(folder);
    }
    return {};
}

Failures readFailures(const Xapian::Database &db)
{
    Failures failures;
    const QJsonObject object =
        QJsonDocument::fromJson(QByteArray::fromStdString(db.get_metadata(kFailedMetadata))).object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QJsonObject failure = it.value().toObject();
        failures.insert(it.key(), {failure.value(QStringLiteral("signature")).toString(),
                                   failure.value(QStringLiteral("reason")).toString()});
    }
    return failures;
}

QList<SearchIndexFailure> listOf(const Failures &failures)
{
    QList<SearchIndexFailure> list;
    for (auto it = failures.constBegin(); it != failures.constEnd(); ++it)
        list << SearchIndexFailure{it.key(), it.value().second};
    std::sort(list.begin(), list.end(),
              [](const SearchIndexFailure &a, const SearchIndexFailure &b) { return a.key < b.key; });
    return list;
}

enum class Outcome
{
    Indexed,
    Failed,
    Cancelled,
};

// Reads one entry into a document of the index. Whatever is wrong with the entry itself fails it alone
// before the index is touched: once Xapian refuses a document it drops everything added since the last
// commit. An error the index raises on adding is the index's, and goes to the caller.
Outcome indexEntry(Xapian::WritableDatabase &db, Xapian::TermGenerator &terms, const SearchEntry &entry,
                   const std::atomic_bool *cancel, QString *reason)
{
    QString text;
    if (entry.isTitle()) {
        text = entry.opening.command.title.trimmed();
    } else {
        reason->clear();
        text = SearchIndex::documentText(entry.realPath, cancel, reason);
        if (isCancelled(cancel))
            return Outcome::Cancelled;
        if (!reason->isEmpty())
            return Outcome::Failed;
        text.truncate(kMaxIndexedText);
    }
    Xapian::Document document;
    try {
        terms.set_document(document);
        // Heading words count several times over, so a document about a thing outranks one that
        // mentions it.
        // Without positions: they would be more than half the index. A phrase is checked in the text
        // the index keeps for the snippets (Searcher).
        terms.index_text_without_positions(utf8(foldAccents(headingOf(entry))), 5);
        for (qsizetype at = 0; at < text.size();) {
            if (isCancelled(cancel))
                return Outcome::Cancelled;
            qsizetype end = std::min(text.size(), at + kTextSlice);
            // A slice ends after a space where it can, so no word is cut in two.
            if (end < text.size()) {
                const qsizetype space = text.lastIndexOf(QLatin1Char(' '), end - 1);
                if (space > at)
                    end = space + 1;
            }
            // Accents folded, so that a query with or without them finds the word either way.
            terms.index_text_without_positions(utf8(foldAccents(text.mid(at, end - at))));
            at = end;
        }
        document.add_boolean_term(uniqueTerm(entry.key));
        const SearchEntryFacets facets = facetsOf(entry.opening);
        for (const SearchFacet facet : {SearchFacet::Kind, SearchFacet::Year, SearchFacet::Decade,
                                        SearchFacet::Generation, SearchFacet::Collection}) {
            const QString value = facets.value(facet);
            if (value.isEmpty())
                continue;
            document.add_boolean_term(facetTerm(facet, value));
            if (const int slot = facetSlot(facet); slot >= 0)
                document.add_value(Xapian::valueno(slot), utf8(value));
        }
        document.add_value(kKeySlot, utf8(entry.key));
        document.add_value(kSignatureSlot, signatureHash(entry.signature()));
        document.add_value(kSearchOpeningSlot, encodeSearchDocument(entry.opening).toStdString());
        document.set_data(utf8(text));
        for (auto term = document.termlist_begin(); term != document.termlist_end(); ++term) {
            if ((*term).size() > kMaxTermBytes) {
                *reason = QStringLiteral("it holds a term too long for the index");
                return Outcome::Failed;
            }
        }
    } catch (const Xapian::Error &error) {
        *reason = describe(error);
        return Outcome::Failed;
    } catch (const std::bad_alloc &) {
        *reason = QStringLiteral("not enough memory to index it");
        return Outcome::Failed;
    }
    db.replace_document(uniqueTerm(entry.key), document);
    return Outcome::Indexed;
}

Xapian::TermGenerator termGenerator(Xapian::WritableDatabase &db)
{
    Xapian::TermGenerator terms;
    terms.set_stemmer(Xapian::Stem("english"));
    terms.set_stemming_strategy(Xapian::TermGenerator::STEM_SOME);
    terms.set_database(db);
    terms.set_flags(Xapian::TermGenerator::FLAG_SPELLING);
    return terms;
}

void markComplete(Xapian::WritableDatabase &db, const QString &root, const Failures &failures)
{
    QJsonObject failed;
    for (auto it = failures.constBegin(); it != failures.constEnd(); ++it) {
        failed.insert(it.key(), QJsonObject{{QStringLiteral("signature"), it.value().first},
                                            {QStringLiteral("reason"), it.value().second}});
    }
    db.set_metadata(kFailedMetadata, QJsonDocument(failed).toJson(QJsonDocument::Compact).toStdString());
    db.set_metadata("quelvarium.version", std::to_string(SearchIndex::kVersion));
    db.set_metadata("quelvarium.root", utf8(root));
    db.set_metadata("quelvarium.complete", "1");
}

} // namespace

SearchIndex::SearchIndex(const QString &root, const QString &cacheFolder) : m_root(QDir::cleanPath(root))
{
    if (cacheFolder.isEmpty())
        return;
    m_cacheFolder = QDir::cleanPath(cacheFolder);
    const QString canonical = QFileInfo(m_root).canonicalFilePath();
    const QByteArray hash = QCryptographicHash::hash((canonical.isEmpty() ? m_root : canonical).toUtf8(),
                                                     QCryptographicHash::Sha1)
                                .toHex()
                                .left(16);
    m_folder = m_cacheFolder + QStringLiteral("/search-") + QString::fromLatin1(hash);
}

QString SearchIndex::buildingFolder() const
{
    return m_folder.isEmpty() ? QString() : m_folder + QStringLiteral(".building");
}

QString SearchIndex::documentText(const QString &realPath, const std::atomic_bool *cancel, QString *error)
{
    if (error)
        error->clear();
    QString why;
    const std::optional<QByteArray> data = readRtfFile(realPath, &why);
    if (data) {
        const RtfResult result = RtfReader::read(*data, RtfReadOptions{false, cancel});
        if (result.ok())
            return result.document->toPlainText();
        why = result.error;
    }
    if (error)
        *error = why;
    return {};
}

bool SearchIndex::writeSeal(const QString &folder) const
{
    QStringList lines{QStringLiteral("version %1").arg(kVersion)};
    const QDir dir(folder);
    for (const QFileInfo &file : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (file.fileName() != kSealName && file.fileName() != kLockName)
            lines << QStringLiteral("%1 %2").arg(file.size()).arg(file.fileName());
    }
    QFile seal(folder + QLatin1Char('/') + kSealName);
    const QByteArray bytes = lines.join(QLatin1Char('\n')).toUtf8();
    if (!seal.open(QIODevice::WriteOnly | QIODevice::Truncate) || seal.write(bytes) != bytes.size())
        return false;
    seal.close();
    return seal.error() == QFileDevice::NoError;
}

bool SearchIndex::sealHolds(const QString &folder) const
{
    QFile seal(folder + QLatin1Char('/') + kSealName);
    if (!seal.open(QIODevice::ReadOnly))
        return false;
    const QStringList lines = QString::fromUtf8(seal.readAll()).split(QLatin1Char('\n'));
    if (lines.isEmpty() || lines.first() != QStringLiteral("version %1").arg(kVersion))
        return false;
    int files = 0;
    for (const QString &line : lines.mid(1)) {
        const qsizetype blank = line.indexOf(QLatin1Char(' '));
        if (blank <= 0)
            return false;
        const QFileInfo file(folder + QLatin1Char('/') + line.mid(blank + 1));
        if (!file.isFile() || QString::number(file.size()) != line.left(blank))
            return false;
        ++files;
    }
    return files > 0;
}

bool SearchIndex::isUsable() const
{
    if (m_folder.isEmpty() || !sealHolds(m_folder))
        return false;
    try {
        const Xapian::Database db(utf8(m_folder));
        return db.get_metadata("quelvarium.complete") == "1" &&
               db.get_metadata("quelvarium.version") == std::to_string(kVersion);
    } catch (const Xapian::Error &) {
        return false;
    }
}

bool SearchIndex::putInPlace(const QString &building) const
{
    const QString old = m_folder + QStringLiteral(".old");
    const bool hadOne = QFileInfo::exists(m_folder);
    if (hadOne && !QDir().rename(m_folder, old))
        return false;
    if (!QDir().rename(building, m_folder)) {
        if (hadOne)
            QDir().rename(old, m_folder);
        return false;
    }
    removeFolder(old);
    return true;
}

SearchIndexUpdate SearchIndex::update(const QList<SearchEntry> &entries, const Progress &progress,
                                      const std::atomic_bool *cancel)
{
    SearchIndexUpdate result;
    if (m_folder.isEmpty()) {
        result.error = QStringLiteral("There is no cache folder to keep the index in.");
        return result;
    }
    if (!makeOwnerFolder(m_cacheFolder)) {
        result.error = QStringLiteral("%1: the cache folder cannot be made").arg(m_cacheFolder);
        return result;
    }
    // A second copy of the program running on the same tree leaves the index to the first.
    QLockFile lock(m_folder + QStringLiteral(".lock"));
    if (!lock.tryLock(0)) {
        result.error =
            QStringLiteral("%1: another run of the program is bringing the index up to date").arg(m_folder);
        return result;
    }
    // A swap cut short between its two renames leaves the old index beside the place: put it back.
    const QString old = m_folder + QStringLiteral(".old");
    if (!QFileInfo::exists(m_folder) && QFileInfo::exists(old))
        QDir().rename(old, m_folder);
    removeFolder(old);
    if (isUsable()) {
        bool unreadable = false;
        result = refresh(entries, progress, cancel, &unreadable);
        // A refresh that could not write keeps the index it has: a new build would need more room still.
        if (result.ok || isCancelled(cancel) || !unreadable)
            return result;
    }
    // Damaged, of another version, unreadable or missing: built afresh beside it.
    return build(entries, progress, cancel);
}

SearchIndexUpdate SearchIndex::build(const QList<SearchEntry> &entries, const Progress &progress,
                                     const std::atomic_bool *cancel)
{
    SearchIndexUpdate result;
    result.rebuilt = true;
    const QString building = buildingFolder();
    // What an earlier build left when it was cut short is of no use: its last documents are unknown.
    removeFolder(building);
    if (!QDir().mkdir(building, kOwnerOnly)) {
        result.error = QStringLiteral("%1: cannot be made").arg(building);
        return result;
    }
    const auto fail = [&](const QString &error) {
        result.error = error;
        removeFolder(building);
        return result;
    };
    Failures failures;
    try {
        Xapian::WritableDatabase db(utf8(building), Xapian::DB_CREATE_OR_OVERWRITE);
        Xapian::TermGenerator terms = termGenerator(db);
        // What is added since the last commit is kept in a transaction, so that a cancel throws it away:
        // closing a database, or letting it go, commits what it holds, which can take seconds.
        db.begin_transaction();
        const int total = int(entries.size());
        for (int i = 0; i < total; ++i) {
            const SearchEntry &entry = entries.at(i);
            QString reason;
            const Outcome outcome =
                isCancelled(cancel) ? Outcome::Cancelled : indexEntry(db, terms, entry, cancel, &reason);
            if (outcome == Outcome::Cancelled) {
                db.cancel_transaction();
                db.close();
                return fail(kCancelled);
            }
            if (outcome == Outcome::Failed)
                failures.insert(entry.key, {entry.signature(), reason});
            else
                ++result.added;
            if ((i + 1) % kCommitEvery == 0) {
                db.commit_transaction();
                db.begin_transaction();
                if (progress)
                    progress(i + 1, total);
            }
        }
        markComplete(db, m_root, failures);
        db.commit_transaction();
        db.close();
    } catch (const Xapian::Error &error) {
        return fail(QStringLiteral("%1: %2").arg(building, describe(error)));
    }
    if (isCancelled(cancel))
        return fail(kCancelled);
    if (const QString error = compact(building); !error.isEmpty())
        return fail(error);
    if (!writeSeal(building))
        return fail(QStringLiteral("%1: the index's seal cannot be written").arg(building));
    if (!putInPlace(building))
        return fail(QStringLiteral("%1: cannot be put in place").arg(m_folder));
    if (progress)
        progress(int(entries.size()), int(entries.size()));
    result.failed = listOf(failures);
    result.ok = true;
    return result;
}

SearchIndexUpdate SearchIndex::refresh(const QList<SearchEntry> &entries, const Progress &progress,
                                       const std::atomic_bool *cancel, bool *unreadable)
{
    SearchIndexUpdate result;
    QHash<QString, std::string> indexed; // key -> signatureHash
    Failures failures;
    try {
        const Xapian::Database db(utf8(m_folder));
        QHash<Xapian::docid, QString> keys;
        for (auto it = db.valuestream_begin(kKeySlot); it != db.valuestream_end(kKeySlot); ++it)
            keys.insert(it.get_docid(), QString::fromStdString(*it));
        for (auto it = db.valuestream_begin(kSignatureSlot); it != db.valuestream_end(kSignatureSlot); ++it)
            indexed.insert(keys.value(it.get_docid()), *it);
        failures = readFailures(db);
    } catch (const Xapian::Error &error) {
        *unreadable = true;
        result.error = QStringLiteral("%1: %2").arg(m_folder, describe(error));
        return result;
    }

    QList<const SearchEntry *> changed;
    QSet<QString> present;
    for (const SearchEntry &entry : entries) {
        present.insert(entry.key);
        const auto known = indexed.constFind(entry.key);
        const auto failed = failures.constFind(entry.key);
        // A document that failed is tried again only once it has changed.
        if ((known != indexed.constEnd() && *known == signatureHash(entry.signature())) ||
            (failed != failures.constEnd() && failed->first == entry.signature()))
            ++result.unchanged;
        else
            changed << &entry;
    }
    QStringList gone;
    for (auto it = indexed.constBegin(); it != indexed.constEnd(); ++it) {
        if (!present.contains(it.key()))
            gone << it.key();
    }
    const qsizetype failuresBefore = failures.size();
    failures.removeIf([&present](Failures::iterator failure) { return !present.contains(failure.key()); });
    if (changed.isEmpty() && gone.isEmpty() && failures.size() == failuresBefore) {
        result.failed = listOf(failures);
        result.ok = true;
        return result;
    }

    // Changes go into a copy that replaces the index once complete: searches read the old one meanwhile,
    // and a run that fails or is cut short leaves it as it was.
    const QString building = buildingFolder();
    const auto fail = [&](const QString &error) {
        result.error = error;
        removeFolder(building);
        return result;
    };
    const QString copyError = copyFolder(m_folder, building, cancel);
    if (!copyError.isEmpty())
        return fail(copyError == kCancelled
                        ? kCancelled
                        : QStringLiteral("%1: cannot be copied: %2").arg(m_folder, copyError));
    try {
        Xapian::WritableDatabase db(utf8(building), Xapian::DB_OPEN);
        Xapian::TermGenerator terms = termGenerator(db);
        // In a transaction, as a build's batches are: a cancel throws the changes away unwritten.
        db.begin_transaction();
        for (const QString &key : gone) {
            db.delete_document(uniqueTerm(key));
            ++result.removed;
        }
        const int total = int(changed.size());
        for (int i = 0; i < total; ++i) {
            const SearchEntry &entry = *changed.at(i);
            QString reason;
            const Outcome outcome =
                isCancelled(cancel) ? Outcome::Cancelled : indexEntry(db, terms, entry, cancel, &reason);
            if (outcome == Outcome::Cancelled) {
                db.cancel_transaction();
                db.close();
                return fail(kCancelled);
            }
            if (outcome == Outcome::Failed) {
                // What was indexed of it before is out of date.
                db.delete_document(uniqueTerm(entry.key));
                failures.insert(entry.key, {entry.signature(), reason});
            } else {
                failures.remove(entry.key);
                ++result.added;
            }
            if ((i + 1) % kCommitEvery == 0) {
                db.commit_transaction();
                db.begin_transaction();
                if (progress)
                    progress(i + 1, total);
            }
        }
        markComplete(db, m_root, failures);
        db.commit_transaction();
        db.close();
    } catch (const Xapian::Error &error) {
        return fail(QStringLiteral("%1: %2").arg(building, describe(error)));
    }
    // Small updates leave the index as compact as it was, nearly; large ones are compacted again.
    if ((changed.size() + gone.size()) * kCompactAfterOneIn >= entries.size()) {
        if (isCancelled(cancel))
            return fail(kCancelled);
        if (const QString error = compact(building); !error.isEmpty())
            return fail(error);
    }
    if (!writeSeal(building))
        return fail(QStringLiteral("%1: the index's seal cannot be written").arg(building));
    if (!putInPlace(building))
        return fail(QStringLiteral("%1: cannot be put in place").arg(m_folder));
    if (progress)
        progress(int(changed.size()), int(changed.size()));
    result.failed = listOf(failures);
    result.ok = true;
    return result;
}

} // namespace quelvarium
