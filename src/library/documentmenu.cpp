/*
 * Builds the list of every menu entry that opens a document. Each entry carries a control name, a
 * menu path, an optional control-array index, a caption, a file, a subject for the window title,
 * an error code and whether it is shown. Some file names are fixed here; the others, along with
 * captions and subjects of content entries, come from manifest rows, which may be absent.
 * documentMenuEntry returns the first entry whose control matches and whose index is negative or
 * equal to the one asked for, so the order of the list decides between overlapping entries.
 */
#include "library/documentmenu.h"

#include "content/manifest.h"

#include <algorithm>
#include <array>

namespace quelvarium {

namespace {

const QString kLiterature = QStringLiteral("&Literature");
const QString kMiscellaneous = QStringLiteral("Mis&cellaneous");

// Press releases whose file names the program fixes; 0, 4 and 5 come from the content.
QString fixedPressReleaseFile(int index)
{
    // at() throws for an index past 26; documentMenuEntries only passes 0 to 26. A null slot
    // leaves the file to the manifest.
    static constexpr std::array<const char *, 27> files = {
        nullptr,
        "Quelvane_Technology.rtf",
        "04Commem.rtf",
        "04Performance.rtf",
        nullptr,
        nullptr,
        "Commemorative_Edition.rtf",
        "PR_2005_01_01.rtf",
        "PR_2005_01_01_Chassis.rtf",
        "PR_2005_01_01_Interior.rtf",
        "PR_2005_01_01_PowerTrain.rtf",
        "PR_2006-07-18.rtf",
        "PR_2006-07-23.rtf",
        "PR_2007-12-20.rtf",
        "PR_2008-06-17.rtf",
        "PR_2009-04-24.rtf",
        "PR_2009-06-17.rtf",
        "PR_2010-03-10.rtf",
        "PR_2010-04-30.rtf",
        "PR_2010-05-7.rtf",
        "PR_2011-04-07.rtf",
        "PR_2011-05-04.rtf",
        "PR_2011-11-15.rtf",
        "PR_2012-01-21.rtf",
        "PR_2012-06-29.rtf",
        "PR_2012-10-24.rtf",
        "PR_2013-01-13.rtf",
    };
    const char *file = files.at(std::size_t(index));
    return file ? QString::fromLatin1(file) : QString();
}

QString fixedArticleFile(int index)
{
    // Indexes 2 and 7 and any other index return empty, so their file comes from the manifest.
    switch (index) {
    case 1:
        return QStringLiteral("wave.rtf");
    case 3:
        return QStringLiteral("theking.rtf");
    case 4:
        return QStringLiteral("savewave.rtf");
    case 5:
        return QStringLiteral("10second.rtf");
    case 6:
        return QStringLiteral("moment.rtf");
    default:
        return {};
    }
}

// Entries whose file, caption and subject are all fixed here; index and kind keep MenuDocument's
// defaults.
MenuDocument entry(const char *control, const QString &menu, const char *caption, const char *file,
                   const char *subject, const char *errorCode, bool shown = true)
{
    MenuDocument d;
    d.control = QString::fromLatin1(control);
    d.menu = menu;
    d.caption = QString::fromLatin1(caption);
    d.shown = shown;
    d.file = QString::fromLatin1(file);
    d.subject = QString::fromLatin1(subject);
    d.errorCode = QString::fromLatin1(errorCode);
    return d;
}

// Caption and subject come from the manifest row when there is one and stay empty without it.
// Every such entry gets the same error code.
MenuDocument contentEntry(const char *control, const QString &menu, int index, const DocumentEntry *row,
                          const QString &file, bool shown)
{
    MenuDocument d;
    d.control = QString::fromLatin1(control);
    d.menu = menu;
    d.index = index;
    d.shown = shown;
    d.file = file;
    d.errorCode = QStringLiteral("ER008");
    if (row) {
        d.caption = row->caption;
        d.subject = row->title;
    }
    return d;
}

// interview 1 is the control array mnuInterview1 (index 0 only), interview 2 the single mnuInterview2.
MenuDocument interviewEntry(const char *control, int interview, int menuIndex, const Manifest &manifest)
{
    // A missing interview row leaves the entry with an empty file, caption and subject.
    const DocumentEntry *row = manifest.interview(interview);
    return contentEntry(control, kLiterature, menuIndex, row, row ? row->file : QString(), true);
}

} // namespace

QString MenuDocument::windowTitle() const
{
    // The subject follows a fixed prefix unchanged, including the trailing space some subjects
    // have.
    return QStringLiteral("The Quelvarium     ") + subject;
}

QList<MenuDocument> documentMenuEntries(const Manifest &manifest)
{
    QList<MenuDocument> entries;

    const QString pressMenu = kLiterature + QStringLiteral("/Press Releases");
    // One entry for each index from 0 to 26, even when neither the table nor the manifest gives a
    // file; the file is then empty.
    for (int i = 0; i <= 26; ++i) {
        const DocumentEntry *row = manifest.pressRelease(i);
        QString file = fixedPressReleaseFile(i);
        if (file.isEmpty() && row)
            file = row->file;
        // The folder prefix goes only on a non-empty name: "PR_2007-12-20.rtf" becomes "Press
        // Releases/PR_2007-12-20.rtf".
        if (!file.isEmpty())
            file.prepend(QStringLiteral("Press Releases/"));
        entries.append(contentEntry("mnuPress", pressMenu, i, row, file, true));
    }
    entries.append(entry("mnuPeople", kLiterature, "Quelvane People", "Quelvane_People.rtf",
                         "Quelvane People", "ER008"));
    entries.append(interviewEntry("mnuInterview1", 1, 0, manifest));
    // Index -1 makes this entry match mnuInterview2 whatever index is asked for.
    entries.append(interviewEntry("mnuInterview2", 2, -1, manifest));

    const QString articlesMenu = kLiterature + QStringLiteral("/Quelvane &Articles");
    {
        // Index 0 has no entry of its own: it opens the first interview.
        MenuDocument first = interviewEntry("mnuArticles", 1, 0, manifest);
        first.menu = articlesMenu;
        first.caption.clear();
        first.shown = false;
        entries.append(first);
    }
    // Indexes 1 to 7, all hidden. Unlike press releases, article files get no folder prefix.
    for (int i = 1; i <= 7; ++i) {
        const DocumentEntry *row = manifest.article(i);
        QString file = fixedArticleFile(i);
        if (file.isEmpty() && row)
            file = row->file;
        entries.append(contentEntry("mnuArticles", articlesMenu, i, row, file, false));
    }
    entries.append(entry("mnuBooks", kLiterature, "Quelvane &Books", "books.rtf", "Books", "ER004", false));
    entries.append(
        entry("mnuCatalogs", kLiterature, "Quelvane &Catalogs", "catalogs.rtf", "Catalogs", "ER005", false));

    const QString magazinesMenu = kLiterature + QStringLiteral("/Quelvane &Magazines");
    for (int i = 1; i <= 13; ++i) {
        // Index 9 has no entry, so looking up mnuMag with index 9 gives nullopt.
        if (i == 9)
            continue;
        const DocumentEntry *row = manifest.magazine(i);
        MenuDocument magazine =
            contentEntry("mnuMag", magazinesMenu, i, row, row ? row->file : QString(), false);
        // Every magazine shares this subject, so all of them open under the same window title.
        magazine.subject = QStringLiteral("Magazines");
        entries.append(magazine);
    }

    entries.append(entry("mnuFirstEmblem", kMiscellaneous, "First Quelvane Emblem", "FirstEmblem.rtf",
                         "First Quelvane Emblem ", "ER004"));
    entries.append(
        entry("mnuEngines", kMiscellaneous, "Quelvane &Engines", "ENGINES.rtf", "Quelvane Engines", "ER006"));
    entries.append(entry("mnuGlossary", kMiscellaneous, "Quelvane &Glossary", "glossary.rtf",
                         "Quelvane Glossary", "ER051"));
    entries.append(entry("mnuFacts", kMiscellaneous, "Quelvane Fun Facts", "FunFacts.rtf",
                         "Quelvane Fun Facts", "ER043"));
    entries.append(entry("MnuIDBrint", kMiscellaneous, "Quelvane &Identification Guide", "idbrint.rtf",
                         "Identification Guide", "ER050"));
    entries.append(entry("mnuTimeLine", kMiscellaneous, "Quelvane &Timeline", "timeline.rtf",
                         "Quelvane Timeline", "ER043"));
    MenuDocument ads = entry("mnuADs", kMiscellaneous, "Quelvane &Advertising Checklist", "QuelvaneAlone.rtf",
                             "Quelvane Advertising Checklist ", "ER004");
    // The kind marks this one entry apart from the plain documents.
    ads.kind = MenuDocument::Kind::AdvertisingList;
    entries.append(ads);

    entries.append(entry("mnuWallPaper", QStringLiteral("&File"), "Create &Wallpaper Instructions",
                         "WallPaper Instructions.rtf", "Wallpaper Instructions", "ER008"));

    const QString help = QStringLiteral("&Help");
    entries.append(entry("mnuIntro", help, "&Introduction", "intro.rtf", "Introduction", "ER007"));
    entries.append(entry("mnuNotice", help, "&Notice", "notice.rtf", "Notice", "ER025"));
    entries.append(entry("mnuCredits", help, "C&redits", "credits.rtf", "Credits", "ER010"));
    entries.append(entry("mnuWhatsNew", help, "&What's New", "whatsnew.rtf", "What's New", "ER056", false));
    entries.append(
        entry("mnuContrib", help, "Contri&butions", "contrib.rtf", "Contributions", "ER053", false));
    return entries;
}

std::optional<MenuDocument> documentMenuEntry(QStringView control, int index, const Manifest &manifest)
{
    // The whole list is rebuilt from the manifest on each call.
    return documentMenuEntry(control, index, documentMenuEntries(manifest));
}

std::optional<MenuDocument> documentMenuEntry(QStringView control, int index,
                                              const QList<MenuDocument> &entries)
{
    const auto it = std::find_if(entries.cbegin(), entries.cend(), [&](const MenuDocument &d) {
        // An entry with a negative index matches any index asked for; otherwise the indexes must
        // be equal.
        return d.control == control && (d.index < 0 || d.index == index);
    });
    if (it == entries.cend())
        return std::nullopt;
    return *it;
}

} // namespace quelvarium
