#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <string>
#include <unordered_map>
#include <vector>

namespace quelvarium {

// Opens content written with any letter case and either separator on a file system that minds case:
// "\scripts\scri57.jpg" finds "SCRIPTS/SCRI57.JPG". Each component is looked up exactly first, then
// without regard to case in a cached listing of its folder.
//
// A content path is relative to a root; a leading separator means the root itself (the content's own
// form is root + "\sub\path"). A path that could climb out of the root ("..", a drive letter, a NUL) is
// refused and found nowhere. Names that are not valid UTF-8 cannot be named by the program and are
// ignored. Symbolic links are followed: a link to a file counts as a file. Links already inside the tree
// are trusted, only names coming from the content are checked.
class ContentFiles
{
public:
    // The existing file or folder at root/path, with its real letter case; empty when there is none or
    // the path is refused.
    QString resolve(const QString &root, const QString &path) const;
    bool exists(const QString &root, const QString &path) const { return !resolve(root, path).isEmpty(); }

    // Names of the plain files (no folders) in root/folder that match a wildcard pattern ('*', '?'),
    // without regard to case, sorted byte-wise. "*.*" matches every name, with a dot or without. A
    // missing folder, a refused folder or a pattern holding a separator lists nothing. Always read
    // fresh from the disk.
    QStringList list(const QString &root, const QString &folder, const QString &pattern) const;

    // Where to write root/path: the folders and the name that already exist in another letter case are
    // reused, the rest is kept as given. The folder's cached listing is dropped, since the write is about
    // to change it. Empty when the path is refused.
    QString pathForWriting(const QString &root, const QString &path);

    // Takes a listing of the plain files of folder (a real path) that the caller has just read, so that
    // looking up names there needs no second listing. A name it does not hold is looked up in a full
    // listing read then.
    void adoptListing(const QString &folder, const std::vector<std::string> &names) const;

    // Forgets the cached listing of a folder (after the program wrote or deleted there); all of them.
    void invalidate(const QString &folder);
    void invalidateAll() { m_listings.clear(); }

    // True for a path that stays below its root: no "..", no drive letter, no NUL.
    static bool isSafeRelativePath(const QString &path);
    // True for a single file name read from the content: not empty, no separator, not "." or "..".
    static bool isPlainName(const QString &name);
    // The path's components, with either separator and "." dropped.
    static QStringList components(const QString &path);
    static bool matchesPattern(const QString &name, const QString &pattern);
    static QRegularExpression patternExpression(const QString &pattern);

private:
    struct Listing
    {
        // The case-folded name (UTF-8) to the name as stored; of names that fold alike, the first in
        // byte order, so that the same one is always found.
        std::unordered_map<std::string, std::string> byFolded;
        // False for an adopted listing of plain files only: a name it lacks may still be a folder.
        bool complete = true;
    };

    const Listing &listing(const std::string &folder) const;
    static void addName(Listing &listing, std::string native);
    // The real name of component in folder, or an empty string when there is none.
    std::string findComponent(const std::string &folder, const QString &component) const;
    std::string resolveNative(const QString &root, const QStringList &parts, int count) const;

    mutable std::unordered_map<std::string, Listing> m_listings;
};

} // namespace quelvarium
