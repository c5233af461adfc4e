#pragma once

#include "search/searchentry.h"

#include <QList>
#include <QString>
#include <atomic>
#include <functional>

namespace quelvarium {

// What an update did.
struct SearchIndexUpdate
{
    bool ok = false;
    bool rebuilt = false; // no usable index was there: it was built afresh
    int added = 0;        // new or changed entries (re)indexed
    int removed = 0;
    int unchanged = 0;
    QString error;
};

// The full-text index of one content tree, kept in a folder of the per-user cache. The content tree is
// only read. A new index is built beside the folder and renamed into place once complete, so a build that
// is cut short leaves the old index (or none) and never a half one; an index that is damaged or of another
// version is thrown away and built again.
class SearchIndex
{
public:
    // Called as documents are indexed: done of total.
    using Progress = std::function<void(int done, int total)>;

    // cacheFolder: the per-user cache; the index gets a folder there named after a hash of the canonical
    // root, so every content tree has its own.
    SearchIndex(const QString &root, const QString &cacheFolder);

    QString folder() const { return m_folder; }
    // Where a first build writes until it is complete; searches read it meanwhile.
    QString buildingFolder() const { return m_folder + QStringLiteral(".building"); }

    // Brings the index up to date with entries: documents that changed or appeared are read, those gone
    // are dropped. cancel (when given) stops a build between documents; the old index stays as it was.
    SearchIndexUpdate update(const QList<SearchEntry> &entries, const Progress &progress = {},
                             const std::atomic_bool *cancel = nullptr);

    // True when the folder holds a complete index of this version whose files are as they were written.
    bool isUsable() const;

    // The text the viewer would show of a document, as indexed.
    static QString documentText(const QString &realPath);

    static constexpr int kVersion = 1;

private:
    SearchIndexUpdate build(const QList<SearchEntry> &entries, const Progress &progress,
                            const std::atomic_bool *cancel);
    SearchIndexUpdate refresh(const QList<SearchEntry> &entries, const Progress &progress,
                              const std::atomic_bool *cancel);
    // Records the sizes of the index's files after it was closed, so a truncated or cut file shows.
    void writeSeal(const QString &folder) const;
    bool sealHolds(const QString &folder) const;

    QString m_root;
    QString m_folder;
};

} // namespace quelvarium
