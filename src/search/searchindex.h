#pragma once

#include "search/searchentry.h"

#include <QList>
#include <QString>
#include <atomic>
#include <functional>

namespace quelvarium {

// A document the index had to leave out, and why.
struct SearchIndexFailure
{
    QString key;
    QString reason;

    // How a person knows the document: its path in the tree, or the title.
    QString name() const { return key.section(QLatin1Char(':'), 1); }
};

// What an update did.
struct SearchIndexUpdate
{
    bool ok = false;      // the index in the folder is current (the failed documents aside)
    bool rebuilt = false; // no usable index was there: it was built afresh
    int added = 0;        // new or changed entries (re)indexed
    int removed = 0;
    int unchanged = 0;
    // Documents that could not be indexed: each is left out alone, and tried again once it changes.
    QList<SearchIndexFailure> failed;
    QString error; // why the index is not current; it names the folder
};

// The full-text index of one content tree, kept in a folder of the per-user cache. The content tree is
// only read. Every change is made in a copy beside the folder and renamed into place once complete, so
// an update that fails or is cut short leaves the old index in service (or none) and never a half one;
// an index that is damaged or of another version is replaced by a new build.
class SearchIndex
{
public:
    // Called as documents are indexed: done of total.
    using Progress = std::function<void(int done, int total)>;

    // cacheFolder: the per-user cache; the index gets a folder there named after a hash of the canonical
    // root, so every content tree has its own. Without a cache folder there is no index, and nothing is
    // written anywhere.
    SearchIndex(const QString &root, const QString &cacheFolder);

    // Empty without a cache folder.
    QString folder() const { return m_folder; }
    // Where a build or a refresh writes until it is complete; searches read it meanwhile when there is
    // no complete index.
    QString buildingFolder() const;

    // Brings the index up to date with entries: documents that changed or appeared are read (their first
    // million characters), those gone are dropped. cancel (when given) stops the work within moments,
    // wherever it is; the old index stays as it was.
    SearchIndexUpdate update(const QList<SearchEntry> &entries, const Progress &progress = {},
                             const std::atomic_bool *cancel = nullptr);

    // True when the folder holds a complete index of this version whose files are as they were written.
    bool isUsable() const;

    // The text of a document as indexed: what the viewer shows, less its pictures. Nothing when it cannot
    // be read or the reading was cancelled; error then says why, and is cleared otherwise.
    static QString documentText(const QString &realPath, const std::atomic_bool *cancel = nullptr,
                                QString *error = nullptr);

    // 4: accents folded, the facets' terms and values.
    static constexpr int kVersion = 5;

private:
    SearchIndexUpdate build(const QList<SearchEntry> &entries, const Progress &progress,
                            const std::atomic_bool *cancel);
    // unreadable: set when the old index could not be read, which a new build may cure.
    SearchIndexUpdate refresh(const QList<SearchEntry> &entries, const Progress &progress,
                              const std::atomic_bool *cancel, bool *unreadable);
    // Puts a complete index from the building folder in place of the old one; false leaves the old.
    bool putInPlace(const QString &building) const;
    // Records the sizes of the index's files after it was closed, so a truncated or cut file shows.
    bool writeSeal(const QString &folder) const;
    bool sealHolds(const QString &folder) const;

    QString m_root;
    QString m_cacheFolder;
    QString m_folder;
};

} // namespace quelvarium
