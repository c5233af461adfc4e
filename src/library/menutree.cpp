/*
 * Builds the button bar's menus as one flat list of lines, in display order. mainMenuTree runs a
 * TreeBuilder through the File, Literature, Miscellaneous, Specialty and Help menus in turn. Each
 * menu function appends entries, separators and submenus, and a submenu's children name the
 * submenu's path as their menu. Document entries come from documentMenuEntries(), made once per
 * builder. Specialty, museum, series and web-link captions come from the manifest and the
 * collection tables. menuEntrySelecting searches the finished list by collection code, and
 * barButtonMenu maps a bar button to a top-level menu name.
 */
#include "library/menutree.h"

#include "catalog/collectiontable.h"
#include "content/manifest.h"
#include "library/documentmenu.h"
#include "platform/escapeampersands.h"

#include <algorithm>

namespace quelvarium {

namespace {

// Top-level menu names, where '&' marks the menu key. They also start every submenu path and are
// what barButtonMenu returns.
const QString kFile = QStringLiteral("&File");
const QString kLiterature = QStringLiteral("&Literature");
const QString kMisc = QStringLiteral("Mis&cellaneous");
const QString kSpecial = QStringLiteral("S&pecialty");
const QString kHelp = QStringLiteral("&Help");

// Collects MenuItem lines in the order its methods are called, so the call order of the menu
// functions is the menu order.
class TreeBuilder
{
public:
    // The document entries are made once here, and each documents() call only filters them.
    explicit TreeBuilder(const Manifest &manifest)
        : m_manifest(manifest), m_documents(documentMenuEntries(manifest))
    {
    }

    // Appends a plain entry with a fixed Latin-1 caption. A hidden entry is still listed, with
    // hidden set.
    void entry(const QString &menu, const char *name, const char *caption, bool hidden = false,
               int index = -1)
    {
        MenuItem item;
        item.menu = menu;
        item.name = QString::fromLatin1(name);
        item.index = index;
        item.caption = QString::fromLatin1(caption);
        item.hidden = hidden;
        m_items << item;
    }

    // An entry whose command selects the collection of code.
    void selection(const QString &menu, const char *name, const char *caption, const char *code)
    {
        entry(menu, name, caption);
        // entry() has just appended the item, so last() is that item.
        m_items.last().selects = QString::fromLatin1(code);
    }

    void separator(const QString &menu)
    {
        MenuItem item;
        item.kind = MenuItem::Kind::Separator;
        item.menu = menu;
        m_items << item;
    }

    // Opens a submenu; returns the path of its entries.
    QString submenu(const QString &menu, const char *name, const QString &caption, bool hidden = false)
    {
        MenuItem item;
        item.kind = MenuItem::Kind::Submenu;
        item.menu = menu;
        item.name = QString::fromLatin1(name);
        item.caption = caption;
        item.hidden = hidden;
        m_items << item;
        // Example: menu "&Literature" with caption "Press Releases" returns "&Literature/Press
        // Releases", the menu its children must be given.
        return item.submenuPath();
    }

    // Every index of a document control, in index order, into menu.
    void documents(const QString &menu, const char *name)
    {
        // Scans all entries on each call and keeps their order. An index with an empty caption is
        // left out entirely rather than listed as hidden.
        for (const MenuDocument &document : m_documents) {
            if (document.control != QLatin1String(name) || document.caption.isEmpty())
                continue;
            MenuItem item;
            item.menu = menu;
            item.name = document.control;
            item.index = document.index;
            item.caption = document.caption;
            // The first magazine's name holds an ampersand of its own, not the mark of a menu key.
            if (item.name == QLatin1String("mnuMag") && item.index == 1)
                item.caption = EscapeAmpersands(item.caption);
            // A document that is not shown stays in the list as a hidden item.
            item.hidden = !document.shown;
            m_items << item;
        }
    }

    void webLink(const QString &menu, const char *name, const QString &siteId,
                 const QString &fixedCaption = {})
    {
        // site is null when the manifest has no site with this id.
        const WebSite *site = m_manifest.webSite(siteId);
        MenuItem item;
        item.menu = menu;
        item.name = QString::fromLatin1(name);
        item.webSite = siteId;
        // A fixed caption wins over the site's caption; with neither, the caption is empty.
        item.caption = !fixedCaption.isEmpty() ? fixedCaption : site ? site->caption : QString();
        // Hidden when the site is missing, even if a fixed caption was given, and also when no
        // caption results.
        item.hidden = !site || item.caption.isEmpty();
        m_items << item;
    }

    // An entry of the Specialty menu or the museums: the collection of the table's row, when it has one.
    void fromMenuEntry(const QString &menu, const char *name, int index, const MenuEntry *row,
                       const CollectionInfo *collection)
    {
        MenuItem item;
        item.menu = menu;
        item.name = QString::fromLatin1(name);
        item.index = index;
        item.caption = row ? row->caption : QString();
        // Shown only when the row exists and is not hidden, a collection exists, and the caption
        // is not empty.
        item.hidden = !row || row->hidden || !collection || item.caption.isEmpty();
        // selects is set even for a hidden item, so menuEntrySelecting still finds it.
        if (collection)
            item.selects = QString::fromLatin1(collection->code);
        m_items << item;
    }

    // The series entry: a caption from the manifest, no collection.
    void seriesEntry(const QString &menu, const char *name, const QString &caption)
    {
        MenuItem item;
        item.menu = menu;
        item.name = QString::fromLatin1(name);
        item.caption = caption;
        // An empty series name from the manifest hides the entry.
        item.hidden = caption.isEmpty();
        m_items << item;
    }

    const Manifest &manifest() const { return m_manifest; }
    // Returns a copy of the collected list.
    QList<MenuItem> items() const { return m_items; }

private:
    const Manifest &m_manifest;
    QList<MenuDocument> m_documents;
    QList<MenuItem> m_items;
};

void fileMenu(TreeBuilder &t)
{
    // The File menu opens with the captioned indexes of the wallpaper control, if there are any.
    t.documents(kFile, "mnuWallPaper");
    t.entry(kFile, "mnuBack", "Bac&k\tAlt+Left");
    t.entry(kFile, "mnuForward", "&Forward\tAlt+Right");
    t.entry(kFile, "mnuAddFavourite", "A&dd to Favourites\tCtrl+D");
    t.entry(kFile, "mnuFavourites", "F&avourites...\tCtrl+B");
    t.separator(kFile);
    t.entry(kFile, "mnuCopyPrint", "Copy/Print Photo");
    t.entry(kFile, "mnuOverview", "Photo &Overview");
    t.separator(kFile);
    t.entry(kFile, "mnuCopyPhotos", "&Copy CD-ROM photos to hard drive", true);
    t.entry(kFile, "mnuRemovePhotos", "&Remove photos from hard drive", true);
    t.entry(kFile, "mnuCopyMovies", "&Copy CD-ROM movies to hard drive", true);
    t.entry(kFile, "mnuRemoveMovies", "&Remove movies from hard drive", true);
    t.entry(kFile, "mnuSSaver", "&Install Screen saver");
    t.entry(kFile, "mnuIndeo", "Install Intel &Video Software", true);
    t.separator(kFile);
    t.entry(kFile, "mnuPrintPhoto", "Print &Photo", true);
    t.entry(kFile, "mnuBooklet", "Print &Booklet");
    t.entry(kFile, "mnuPrintSetup", "Print &Setup");
    t.separator(kFile);
    t.entry(kFile, "mnuCheckRes", "Check Screen Resolution Setting", true);
    t.entry(kFile, "mnuNames", "Show File &Names");
    t.separator(kFile);
    t.entry(kFile, "mnuExit", "E&xit");
}

void literatureMenu(TreeBuilder &t)
{
    t.seriesEntry(kLiterature, "mnuMarrick", t.manifest().series.name);
    t.separator(kLiterature);
    // Press releases go under the returned submenu path, not directly into the Literature menu.
    const QString press = t.submenu(kLiterature, "mnuPressReleases", QStringLiteral("Press Releases"));
    t.documents(press, "mnuPress");
    t.documents(kLiterature, "mnuPeople");
    t.selection(kLiterature, "mnuTopTen", "Top Ten Quelvane &People", "TT");
    t.separator(kLiterature);
    t.documents(kLiterature, "mnuInterview1");
    t.documents(kLiterature, "mnuInterview2");
    // The submenu is hidden, but its children are still listed under its path.
    const QString articles = t.submenu(kLiterature, "mnuArticle", QStringLiteral("Quelvane &Articles"), true);
    t.documents(articles, "mnuArticles");
    t.documents(kLiterature, "mnuBooks");
    t.documents(kLiterature, "mnuCatalogs");
    const QString magazines =
        t.submenu(kLiterature, "mnuMagazines", QStringLiteral("Quelvane &Magazines"), true);
    t.documents(magazines, "mnuMag");
}

void miscMenu(TreeBuilder &t)
{
    t.entry(kMisc, "mnuClipArt", "Additional &Clip Art", true);
    t.documents(kMisc, "mnuFirstEmblem");
    t.documents(kMisc, "mnuADs");
    t.documents(kMisc, "mnuEngines");
    t.separator(kMisc);
    t.selection(kMisc, "mnuEmblems", "Quelvane Em&blems", "EM");
    t.documents(kMisc, "mnuGlossary");
    t.selection(kMisc, "mnuMiscellany", "&Miscellany", "MS");
    const QString museums = t.submenu(kMisc, "mnuMuseums", QStringLiteral("Quelvane M&useums"), true);
    // Museums 1 to 3 each pair the manifest's row with the collection of the same number. A
    // missing one of either hides that entry.
    for (int i = 1; i <= 3; ++i)
        t.fromMenuEntry(museums, "mnuMus", i, t.manifest().museumEntry(i), museumEntry(i));
    t.separator(kMisc);
    t.documents(kMisc, "mnuFacts");
    t.documents(kMisc, "MnuIDBrint");
    t.selection(kMisc, "mnuStamps", "Quelvane Philatel&y", "ZZ");
    t.documents(kMisc, "mnuTimeLine");
}

void specialtyMenu(TreeBuilder &t)
{
    // Indexes 0 to 21, giving 22 entries, each taking its caption from the manifest row and its
    // collection from the table.
    for (int i = 0; i <= 21; ++i)
        t.fromMenuEntry(kSpecial, "mnuSpecialty", i, t.manifest().specialtyEntry(i), specialtyEntry(i));
}

void helpMenu(TreeBuilder &t)
{
    t.entry(kHelp, "mnuSearch", "&Search...");
    t.entry(kHelp, "mnuResolution", "Screen Resolution");
    t.entry(kHelp, "mnuContents", "&Contents", true);
    t.separator(kHelp);
    t.webLink(kHelp, "mnuMuseum", QStringLiteral("museum"));
    t.webLink(kHelp, "mnuracing", QStringLiteral("racingTeam"));
    for (int i = 1; i <= 7; ++i) {
        // Builds names mnuTuner1 to mnuTuner7, with site ids tuner1 to tuner7. name outlives the
        // call, so constData() stays valid while webLink copies it.
        const QByteArray name = "mnuTuner" + QByteArray::number(i);
        t.webLink(kHelp, name.constData(), QStringLiteral("tuner%1").arg(i));
    }
    // The caption is fixed here, but the entry is still hidden when the manifest has no "maker"
    // site.
    t.webLink(kHelp, "mnuOrlembySoftware", QStringLiteral("maker"),
              QStringLiteral("Orlemby Software Website"));
    t.separator(kHelp);
    t.documents(kHelp, "mnuWhatsNew");
    t.documents(kHelp, "mnuIntro");
    t.documents(kHelp, "mnuNotice");
    t.documents(kHelp, "mnuCredits");
    t.documents(kHelp, "mnuContrib");
    t.separator(kHelp);
    t.entry(kHelp, "mnuSysInfo", "&System Info", true);
    t.entry(kHelp, "mnuAbout", "&About");
}

} // namespace

QList<MenuItem> mainMenuTree(const Manifest &manifest)
{
    TreeBuilder tree(manifest);
    fileMenu(tree);
    literatureMenu(tree);
    miscMenu(tree);
    specialtyMenu(tree);
    helpMenu(tree);
    return tree.items();
}

std::optional<MenuItem> menuEntrySelecting(const QList<MenuItem> &tree, const QString &code)
{
    // An empty code would match every entry that selects nothing, so it gives no result instead.
    if (code.isEmpty())
        return std::nullopt;
    const auto it = std::find_if(tree.cbegin(), tree.cend(), [&](const MenuItem &item) {
        // Only entries count, not separators or submenus, and the first match in menu order wins.
        return item.kind == MenuItem::Kind::Entry && item.selects == code;
    });
    if (it == tree.cend())
        return std::nullopt;
    return *it;
}

QString barButtonMenu(int index)
{
    // Indexes 1, 5, 6 and 7 and any other value fall to the default and give an empty name.
    switch (index) {
    case 0:
        return kFile;
    case 2:
        return kLiterature;
    case 3:
        return kMisc;
    case 4:
        return kSpecial;
    case 8:
        return kHelp;
    default:
        return {};
    }
}

} // namespace quelvarium
