// Xapian's headers use the words Qt's keywords macros take: they come first.
#include <xapian.h>

#include "search/searchindex.h"

#include "platform/rtf/rtfreader.h"
#include "search/searchdocumentdata.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QTextDocument>

namespace quelvarium {

namespace {

const QString kSealName = QStringLiteral("quelvarium.seal");
const QString kLockName = QStringLiteral("flintlock");
constexpr Xapian::valueno kKeySlot = 0;
constexpr Xapian::valueno kSignatureSlot = 1;
// Searches during a first build see what has been committed; a commit every so many documents keeps
// them current without slowing the build much.
constexpr int kCommitEvery = 64;

std::string utf8(const QString &text)
{
    return text.toStdString();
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

bool copyFolder(const QString &from, const QString &to)
{
    if (!removeFolder(to) || !QDir().mkpath(to))
        return false;
    const QDir source(from);
    for (const QFileInfo &file : source.entryInfoList(QDir::Files | QDir::Hidden)) {
        if (file.fileName() == kSealName || file.fileName() == kLockName)
            continue;
        if (!QFile::copy(file.filePath(), to + QLatin1Char('/') + file.fileName()))
            return false;
    }
    return true;
}

} // namespace

SearchIndex::SearchIndex(const QString &root, const QString &cacheFolder) : m_root(QDir::cleanPath(root))
{
    const QString canonical = QFileInfo(m_root).canonicalFilePath();
    const QByteArray hash = QCryptographicHash::hash((canonical.isEmpty() ? m_root : canonical).toUtf8(),
                                                     QCryptographicHash::Sha1)
                                .toHex()
                                .left(16);
    m_folder = QDir::cleanPath(cacheFolder) + QStringLiteral("/search-") + QString::fromLatin1(hash);
}

QString SearchIndex::documentText(const QString &realPath)
{
    const RtfResult result = loadRtfFile(realPath);
    if (!result.ok())
        return {};
    return result.document->toPlainText();
}

void SearchIndex::writeSeal(const QString &folder) const
{
    QStringList lines{QStringLiteral("version %1").arg(kVersion)};
    const QDir dir(folder);
    for (const QFileInfo &file : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (file.fileName() != kSealName && file.fileName() != kLockName)
            lines << QStringLiteral("%1 %2").arg(file.size()).arg(file.fileName());
    }
    QFile seal(folder + QLatin1Char('/') + kSealName);
    if (seal.open(QIODevice::WriteOnly | QIODevice::Truncate))
        seal.write(lines.join(QLatin1Char('\n')).toUtf8());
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
    if (!sealHolds(m_folder))
        return false;
    try {
        const Xapian::Database db(utf8(m_folder));
        return db.get_metadata("quelvarium.complete") == "1" &&
               db.get_metadata("quelvarium.version") == std::to_string(kVersion);
    } catch (const Xapian::Error &) {
        return false;
    }
}

SearchIndexUpdate SearchIndex::update(const QList<SearchEntry> &entries, const Progress &progress,
                                      const std::atomic_bool *cancel)
{
    // A second copy of the program running on the same tree leaves the index to the first.
    QDir().mkpath(QFileInfo(m_folder).path());
    QLockFile lock(m_folder + QStringLiteral(".lock"));
    if (!lock.tryLock(0)) {
        SearchIndexUpdate busy;
        busy.error =
            QStringLiteral("%1: another run of the program is bringing the index up to date").arg(m_folder);
        return busy;
    }
    // A swap cut short between its two renames leaves the old index beside the place: put it back.
    const QString old = m_folder + QStringLiteral(".old");
    if (!QFileInfo::exists(m_folder) && QFileInfo::exists(old))
        QDir().rename(old, m_folder);
    removeFolder(old);
    if (isUsable()) {
        SearchIndexUpdate result = refresh(entries, progress, cancel);
        if (result.ok || (cancel && *cancel))
            return result;
    }
    // Damaged, of another version, or unreadable: never trusted.
    removeFolder(m_folder);
    return build(entries, progress, cancel);
}

namespace {

void indexEntry(Xapian::WritableDatabase &db, Xapian::TermGenerator &terms, const SearchEntry &entry)
{
    const QString text =
        entry.isTitle() ? entry.opening.title.trimmed() : SearchIndex::documentText(entry.realPath);
    Xapian::Document document;
    terms.set_document(document);
    // Heading words count several times over, so a document about a thing outranks one that mentions it.
    terms.index_text(utf8(headingOf(entry)), 5);
    terms.increase_termpos();
    terms.index_text(utf8(text));
    const std::string unique = "Q" + utf8(entry.key);
    document.add_boolean_term(unique);
    document.add_value(kKeySlot, utf8(entry.key));
    document.add_value(kSignatureSlot, utf8(entry.signature()));
    document.set_data(encodeSearchDocument(entry.opening, entry.key, text).toStdString());
    db.replace_document(unique, document);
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

void markComplete(Xapian::WritableDatabase &db, const QString &root)
{
    db.set_metadata("quelvarium.version", std::to_string(SearchIndex::kVersion));
    db.set_metadata("quelvarium.root", utf8(root));
    db.set_metadata("quelvarium.complete", "1");
}

} // namespace

SearchIndexUpdate SearchIndex::build(const QList<SearchEntry> &entries, const Progress &progress,
                                     const std::atomic_bool *cancel)
{
    SearchIndexUpdate result;
    result.rebuilt = true;
    const QString building = buildingFolder();
    // What an earlier build left when it was cut short is of no use: its last documents are unknown.
    removeFolder(building);
    if (!QDir().mkpath(QFileInfo(building).path())) {
        result.error = QStringLiteral("%1: the cache folder cannot be made").arg(QFileInfo(building).path());
        return result;
    }
    try {
        Xapian::WritableDatabase db(utf8(building), Xapian::DB_CREATE_OR_OVERWRITE);
        Xapian::TermGenerator terms = termGenerator(db);
        const int total = int(entries.size());
        for (int i = 0; i < total; ++i) {
            if (cancel && *cancel) {
                db.close();
                removeFolder(building);
                result.error = QStringLiteral("cancelled");
                return result;
            }
            indexEntry(db, terms, entries.at(i));
            ++result.added;
            if ((i + 1) % kCommitEvery == 0) {
                db.commit();
                if (progress)
                    progress(i + 1, total);
            }
        }
        markComplete(db, m_root);
        db.commit();
        db.close();
    } catch (const Xapian::Error &error) {
        result.error = QString::fromStdString(error.get_description());
        removeFolder(building);
        return result;
    }
    writeSeal(building);
    if (!QDir().rename(building, m_folder)) {
        result.error = QStringLiteral("%1: cannot be put in place").arg(m_folder);
        removeFolder(building);
        return result;
    }
    if (progress)
        progress(int(entries.size()), int(entries.size()));
    result.ok = true;
    return result;
}

SearchIndexUpdate SearchIndex::refresh(const QList<SearchEntry> &entries, const Progress &progress,
                                       const std::atomic_bool *cancel)
{
    SearchIndexUpdate result;
    QHash<QString, QString> indexed; // key -> signature
    try {
        const Xapian::Database db(utf8(m_folder));
        QHash<Xapian::docid, QString> keys;
        for (auto it = db.valuestream_begin(kKeySlot); it != db.valuestream_end(kKeySlot); ++it)
            keys.insert(it.get_docid(), QString::fromStdString(*it));
        for (auto it = db.valuestream_begin(kSignatureSlot); it != db.valuestream_end(kSignatureSlot); ++it)
            indexed.insert(keys.value(it.get_docid()), QString::fromStdString(*it));
    } catch (const Xapian::Error &error) {
        result.error = QString::fromStdString(error.get_description());
        return result;
    }

    QList<const SearchEntry *> changed;
    QSet<QString> present;
    for (const SearchEntry &entry : entries) {
        present.insert(entry.key);
        const auto known = indexed.constFind(entry.key);
        if (known == indexed.constEnd() || *known != entry.signature())
            changed << &entry;
        else
            ++result.unchanged;
    }
    QStringList gone;
    for (auto it = indexed.constBegin(); it != indexed.constEnd(); ++it) {
        if (!present.contains(it.key()))
            gone << it.key();
    }
    if (changed.isEmpty() && gone.isEmpty()) {
        result.ok = true;
        return result;
    }

    // Changes go into a copy that replaces the index once complete: searches read the old one meanwhile,
    // and a run cut short leaves it as it was.
    const QString building = buildingFolder();
    if (!copyFolder(m_folder, building)) {
        result.error = QStringLiteral("%1: cannot be copied").arg(m_folder);
        removeFolder(building);
        return result;
    }
    try {
        Xapian::WritableDatabase db(utf8(building), Xapian::DB_OPEN);
        Xapian::TermGenerator terms = termGenerator(db);
        for (const QString &key : gone) {
            db.delete_document("Q" + utf8(key));
            ++result.removed;
        }
        const int total = int(changed.size());
        for (int i = 0; i < total; ++i) {
            if (cancel && *cancel) {
                db.close();
                removeFolder(building);
                result.error = QStringLiteral("cancelled");
                return result;
            }
            indexEntry(db, terms, *changed.at(i));
            ++result.added;
            if (progress && (i + 1) % kCommitEvery == 0)
                progress(i + 1, total);
        }
        markComplete(db, m_root);
        db.commit();
        db.close();
    } catch (const Xapian::Error &error) {
        result.error = QString::fromStdString(error.get_description());
        removeFolder(building);
        return result;
    }
    writeSeal(building);
    const QString old = m_folder + QStringLiteral(".old");
    if (!QDir().rename(m_folder, old) || !QDir().rename(building, m_folder)) {
        result.error = QStringLiteral("%1: cannot be put in place").arg(m_folder);
        return result;
    }
    removeFolder(old);
    if (progress)
        progress(int(changed.size()), int(changed.size()));
    result.ok = true;
    return result;
}

} // namespace quelvarium
