/*
 * Lists every file the program's content can ask for, handing each to a sink as one need. A need
 * holds its kind, its path below the start folder (empty when the content names none), what needs
 * it, whether its absence is expected, and optionally how to open it. The per-title needs reuse
 * the view-button, picture, brochure and nostalgia rules, so the list follows what a press would
 * open. The other methods cover the menus, the booklet, the series credits and drawings, videos
 * and sounds, and two fixed graphics. The command from selecting is the starting point of each
 * title's openings.
 */
#include "walk/contentwalk.h"

#include "catalog/collectiontable.h"
#include "catalog/contentpaths.h"
#include "catalog/openingpicture.h"
#include "catalog/photocatalog.h"
#include "catalog/yearbuttons.h"
#include "content/manifest.h"
#include "library/documentmenu.h"
#include "library/menutree.h"
#include "library/seriesrules.h"
#include "media/soundtable.h"
#include "media/videotitles.h"
#include "printing/bookletrules.h"
#include "views/picturefiles.h"
#include "views/viewerrules.h"
#include "views/yearmaterial.h"
#include "views/yeartextdocuments.h"

#include <array>

namespace quelvarium {

namespace {

// Ties each text view to the button whose bit in a collection row says the view exists, and to the
// name used in descriptions.
struct TextViewRow
{
    YearTextView view;
    ViewButton button;
    const char *name;
};
constexpr std::array<TextViewRow, 4> kTextViews = {{
    {YearTextView::Description, ViewButton::Desc, "Description"},
    {YearTextView::Options, ViewButton::Options, "Options"},
    {YearTextView::Statistics, ViewButton::Stats, "Statistics"},
    {YearTextView::Colors, ViewButton::Colors, "Colors"},
}};

// The same for picture panels; a panel is also skipped when its bit is set in the row's hidden
// mask.
struct PictureRow
{
    PicturePanel panel;
    ViewButton button;
    const char *name;
};
constexpr std::array<PictureRow, 5> kPictures = {{
    {PicturePanel::Script, ViewButton::Script, "Script picture"},
    {PicturePanel::Nose, ViewButton::Emblem, "Nose emblem"},
    {PicturePanel::Rear, ViewButton::EmbRear, "Rear emblem"},
    {PicturePanel::Side, ViewButton::EmbSide, "Side emblem"},
    {PicturePanel::ClipArt, ViewButton::ClipArt, "Clip art"},
}};

// Drops every '&', the mnemonic marker of Qt menu text, from text used in descriptions and places.
QString withoutAmpersands(QString text)
{
    text.remove(QLatin1Char('&'));
    return text;
}

} // namespace

// The menu tree is built once here from the manifest and kept for selecting; photosByCode is moved
// in.
ContentWalk::ContentWalk(const Manifest &manifest, QHash<QString, QStringList> photosByCode)
    : m_manifest(manifest), m_photosByCode(std::move(photosByCode)), m_menuTree(mainMenuTree(manifest))
{
}

OpenCommand ContentWalk::selecting(const QString &title) const
{
    OpenCommand command;
    command.kind = OpenCommand::Kind::Select;
    command.title = title;
    // Year buttons are numbered from 1. The first button whose title matches wins, and the menu is
    // not consulted.
    for (int i = 1; i <= YearButtonCount; ++i) {
        if (yearButtonTitle(i) == title) {
            command.yearButton = i;
            return command;
        }
    }
    // A collection no year button selects: the menu entry that does, as a person would choose it.
    if (const std::optional<MenuItem> entry =
            menuEntrySelecting(m_menuTree, codeOfTitle(title, m_manifest))) {
        command.entry = entry->name;
        command.entryIndex = entry->index;
    }
    // With neither a button nor a menu entry, only kind and title are set.
    return command;
}

QStringList ContentWalk::titles() const
{
    QStringList titles;
    for (int i = 1; i <= YearButtonCount; ++i)
        titles << yearButtonTitle(i);
    // Year-button titles come first. Then comes each non-empty collection title not already
    // listed, in manifest order.
    for (const CollectionEntry &entry : m_manifest.collections) {
        if (!entry.title.isEmpty() && !titles.contains(entry.title))
            titles << entry.title;
    }
    return titles;
}

QString ContentWalk::titleLabel(const QString &title) const
{
    // A title that names no collection is used as it is; a collection gets its code and trimmed
    // title.
    const QString code = m_manifest.codeForTitle(title);
    if (code.isEmpty())
        return title;
    return QStringLiteral("collection %1 \"%2\"").arg(code, title.trimmed());
}

void ContentWalk::title(const QString &title, const Sink &sink) const
{
    const CollectionInfo &row = rowOfTitle(title, m_manifest);
    const QString label = titleLabel(title);
    const QString code = codeOfTitle(title, m_manifest);
    const bool details = isDetailsCollection(title, m_manifest);
    const QStringList photos = m_photosByCode.value(code);
    const OpenCommand select = selecting(title);

    // Compared with the code of an ordinary year. Only a title with a different code, "2014" with
    // ER999 against ER002, marks its texts as expected to be missing.
    const bool textsExpectedMissing =
        yearTextFailureCode(title) != yearTextFailureCode(QStringLiteral("1953"));
    for (const TextViewRow &view : kTextViews) {
        if (!(row.views & bit(view.button)))
            continue;
        const QString neededBy = QString::fromLatin1(view.name) + QStringLiteral(" of ") + label;
        // Details collections need one details document per photo of their code instead of a
        // Statistics document; with no photos, Statistics lists nothing.
        if (view.view == YearTextView::Statistics && details) {
            for (const QString &photo : photos) {
                WalkOpening opening;
                opening.command = select;
                opening.command.kind = OpenCommand::Kind::Details;
                opening.command.photo = photoFileName(photo);
                opening.windowTitle = title.trimmed() + QStringLiteral(", ") + opening.command.photo;
                opening.place = title.trimmed() + QStringLiteral(" / Details");
                sink({WalkNeed::Kind::Document, detailsDocument(code, photo),
                      QStringLiteral("details box of ") + label + QStringLiteral(", photo ") +
                          photoFileName(photo),
                      textsExpectedMissing, opening});
            }
            continue;
        }
        const std::optional<YearTextDocument> document = yearTextDocument(view.view, title, m_manifest);
        // No document means the press opens nothing, so nothing is needed.
        if (!document)
            continue;
        WalkOpening opening;
        opening.command = select;
        opening.command.kind = OpenCommand::Kind::ViewButton;
        opening.command.button = view.button;
        opening.windowTitle = document->title;
        opening.place = title.trimmed() + QStringLiteral(" / ") + QString::fromLatin1(view.name);
        // An empty document name yields an empty path rather than the bare "Text/" folder.
        sink({WalkNeed::Kind::Document,
              document->document.isEmpty() ? QString() : QStringLiteral("Text/") + document->document,
              neededBy, textsExpectedMissing, opening});
        if (document->chart == ChartMode::Enabled)
            // Reached through the Colors document, so it is as expected to be missing as that one.
            sink({WalkNeed::Kind::Picture,
                  colorChartPicture(code),
                  QStringLiteral("colour chart of ") + label,
                  textsExpectedMissing,
                  {}});
    }

    for (const PictureRow &picture : kPictures) {
        // Pictures carry no opening and are never expected to be missing. A hidden panel is
        // skipped even when its button is there.
        if (!(row.views & bit(picture.button)) || (row.hidden & bit(picture.panel)))
            continue;
        sink({WalkNeed::Kind::Picture,
              pictureFile(picture.panel, title, m_manifest),
              QString::fromLatin1(picture.name) + QStringLiteral(" of ") + label,
              false,
              {}});
    }
    if (row.views & bit(ViewButton::Brochure)) {
        sink({WalkNeed::Kind::Picture,
              brochureFile(title),
              QStringLiteral("Brochure of ") + label,
              brochureMissingIsExpected(title),
              {}});
    }
    if (row.views & bit(ViewButton::Nostalgia)) {
        WalkOpening opening;
        opening.command = select;
        opening.command.kind = OpenCommand::Kind::ViewButton;
        opening.command.button = ViewButton::Nostalgia;
        opening.windowTitle = nostalgiaTitle(title);
        opening.place = title.trimmed() + QStringLiteral(" / Nostalgia");
        sink({WalkNeed::Kind::Document, nostalgiaDocument(title), QStringLiteral("Nostalgia of ") + label,
              textsExpectedMissing, opening});
    }
}

void ContentWalk::menus(const Sink &sink) const
{
    for (const MenuDocument &entry : documentMenuEntries(m_manifest)) {
        // An entry without a caption is left out of the menus; a hidden one is there, unseen, and what it
        // opens is read all the same: the search opens it through the entry's own command.
        if (entry.caption.isEmpty())
            continue;
        const QString menu = withoutAmpersands(entry.menu);
        const QString caption = withoutAmpersands(entry.caption);
        const QString hidden = entry.shown ? QString() : QStringLiteral(" (not shown in the menu)");
        const QString neededBy = QStringLiteral("menu %1: %2%3").arg(menu, caption, hidden);
        WalkOpening opening;
        opening.command.kind = OpenCommand::Kind::MenuEntry;
        opening.command.entry = entry.control;
        opening.command.entryIndex = entry.index;
        opening.windowTitle = entry.windowTitle();
        // The menu path's '/' separators become " / " to match the other places; a hidden entry is
        // marked in both place and description.
        opening.place = QString(menu).replace(QLatin1Char('/'), QStringLiteral(" / ")) +
                        QStringLiteral(" / ") + caption + hidden;
        if (entry.kind == MenuDocument::Kind::AdvertisingList) {
            for (int tab = 0; tab < kAdvertisingTabCount; ++tab) {
                // Tab 0 is always listed, later tabs only when the manifest has them. The
                // description numbers tabs from 1.
                if (tab > 0 && !m_manifest.advertisingTab(tab))
                    continue;
                WalkOpening tabOpening = opening;
                tabOpening.tab = tab;
                tabOpening.windowTitle = advertisingListTitle();
                tabOpening.place +=
                    QStringLiteral(" / ") + withoutAmpersands(advertisingTabCaption(tab, m_manifest));
                sink({WalkNeed::Kind::Document, advertisingTabDocument(tab, m_manifest),
                      neededBy + QStringLiteral(", tab %1").arg(tab + 1), false, tabOpening});
            }
            continue;
        }
        // Nobody can miss what no menu shows: a hidden entry's document may be absent.
        sink({WalkNeed::Kind::Document,
              entry.file.isEmpty() ? QString() : QStringLiteral("Text/") + entry.file, neededBy, !entry.shown,
              opening});
    }
}

void ContentWalk::booklet(const Sink &sink) const
{
    // Every piece a booklet of all years can print: the cover, the introduction, both documents of each year.
    BookletChoice all{true, true, true, true, 0, kBookletYearRows - 1};
    const QString neededBy = QStringLiteral("Print Booklet");
    for (const BookletJob &job : planBooklet(all, m_manifest.booklet.key).jobs) {
        // Only text jobs name documents; the cover pictures come from kCoverPictures below, once
        // each.
        if (job.kind == BookletJob::Kind::Text)
            sink({WalkNeed::Kind::Document, job.document, neededBy, false, {}});
    }
    for (const CoverPicture &picture : kCoverPictures)
        sink({WalkNeed::Kind::Picture,
              QString::fromLatin1(picture.path),
              QStringLiteral("cover of Print Booklet"),
              false,
              {}});
}

void ContentWalk::series(const Sink &sink) const
{
    // Without a series name the descriptions use a generic phrase, while the credits caption is
    // still built from the empty name.
    const QString series =
        m_manifest.series.name.isEmpty() ? QStringLiteral("the illustrated series") : m_manifest.series.name;
    WalkOpening opening;
    opening.command.kind = OpenCommand::Kind::SeriesCredits;
    opening.windowTitle = seriesCreditsTitle(m_manifest.series.name);
    opening.place = series + QStringLiteral(" / Biography");
    sink({WalkNeed::Kind::Document, seriesCreditsDocument(), QStringLiteral("biography of ") + series, false,
          opening});
    // Covers kFirstShownDrawing to kLastShownDrawing inclusive, keeping only the drawings
    // isShownDrawing accepts.
    for (int index = kFirstShownDrawing; index <= kLastShownDrawing; ++index) {
        if (isShownDrawing(index))
            sink({WalkNeed::Kind::Picture,
                  seriesPictureFile(index),
                  QStringLiteral("drawing %1 of %2").arg(index).arg(series),
                  false,
                  {}});
    }
}

void ContentWalk::media(const Sink &sink) const
{
    const QList<VideoTitle> videos = videoTitleTable(m_manifest.videos);
    // Video and sound numbers in the descriptions start at 0, as indexes into their tables.
    for (int i = 0; i < videos.size(); ++i) {
        const VideoTitle &title = videos.at(i);
        if (title.caption.isEmpty() && title.file.isEmpty())
            continue; // an unused button; the manifest check names the missing row
        sink({WalkNeed::Kind::Video,
              title.file.isEmpty() ? QString() : QStringLiteral("Videos/") + title.file,
              QStringLiteral("video %1 \"%2\"").arg(i).arg(title.caption),
              false,
              {}});
    }
    const QList<SoundRow> sounds = soundTable(m_manifest.sounds);
    for (int i = 0; i < sounds.size(); ++i) {
        const SoundRow &row = sounds.at(i);
        // Every sound row is listed, even one without a file, which then has an empty path.
        sink({WalkNeed::Kind::Sound,
              row.file.isEmpty() ? QString() : QStringLiteral("wav/") + row.file,
              QStringLiteral("sound %1 \"%2\"").arg(i).arg(row.caption),
              false,
              {}});
    }
}

void ContentWalk::graphics(const QString &root, const Sink &sink) const
{
    ContentPaths paths;
    paths.ProgramFolder = root;
    // The opening picture path is built for a program folder of root. Its first root.size()
    // characters are cut off, leaving the part below root; the low-resolution emblem is cut the
    // same way.
    const QString opening = openingPicturePath(paths).mid(root.size());
    sink({WalkNeed::Kind::Picture,
          opening,
          QStringLiteral("photo tools and screen saver, when no photo is chosen"),
          false,
          {}});
    sink({WalkNeed::Kind::Picture,
          paths.lowResEmblemPicture().mid(root.size()),
          QStringLiteral("main window on screens up to 800 pixels high"),
          false,
          {}});
}

} // namespace quelvarium
