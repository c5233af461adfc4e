/*
 * Holds a fixed table of collection rows and the lookups that map codes, menu entries and photo
 * titles onto them. Each row gives where the collection is selected, its menu place, the cmdStats
 * caption, whose web caption it borrows, the view buttons it enables and the picture panels it
 * hides. A title is resolved through the manifest first; a title that names no collection falls
 * back to one of two year rows, picked by whether the title is exactly "2014". All lookups are
 * linear scans or index picks over constexpr arrays, so returned pointers and references stay
 * valid for the whole run.
 */
#include "catalog/collectiontable.h"

#include "content/manifest.h"

#include <array>

namespace quelvarium {

namespace {

// One-bit masks per view button, joined with | in the rows below to list the buttons a collection
// enables.
constexpr ViewButtonSet Desc = bit(ViewButton::Desc);
constexpr ViewButtonSet Opt = bit(ViewButton::Options);
constexpr ViewButtonSet Stat = bit(ViewButton::Stats);
constexpr ViewButtonSet Col = bit(ViewButton::Colors);
constexpr ViewButtonSet Scr = bit(ViewButton::Script);
constexpr ViewButtonSet Rear = bit(ViewButton::EmbRear);
constexpr ViewButtonSet Side = bit(ViewButton::EmbSide);
constexpr ViewButtonSet Nose = bit(ViewButton::Emblem);
constexpr ViewButtonSet Broc = bit(ViewButton::Brochure);
constexpr ViewButtonSet Nost = bit(ViewButton::Nostalgia);
constexpr ViewButtonSet NoViews = 0;
// AllButBroc clears only the Brochure bit; AllButBrocNost also clears Nostalgia, as used by the
// 2014 year row and "CC".
constexpr ViewButtonSet AllButBroc = AllViewButtons & ~Broc;
constexpr ViewButtonSet AllButBrocNost = AllViewButtons & ~(Broc | Nost);

// Masks for the hidden field: a set bit hides that panel, so NoPanels shows every panel and AllP
// hides them all.
constexpr PicturePanelSet ClipP = bit(PicturePanel::ClipArt);
constexpr PicturePanelSet ScriptP = bit(PicturePanel::Script);
constexpr PicturePanelSet NoseP = bit(PicturePanel::Nose);
constexpr PicturePanelSet RearP = bit(PicturePanel::Rear);
constexpr PicturePanelSet SideP = bit(PicturePanel::Side);
constexpr PicturePanelSet NoPanels = 0;
constexpr PicturePanelSet AllP = AllPicturePanels;

// Shared caption texts that rows store as their statCaption.
constexpr const char *Statistics = "Statistics";
constexpr const char *Details = "Details";
constexpr const char *Features = "Features";

using E = CollectionSource;

// Index 0 rules every year except 2014 and enables all view buttons; index 1 ("AE") is the 2014
// row. Their codes sit outside Collections, so findCollection never returns them.
constexpr CollectionInfo YearRows[] = {
    {"", E::YearButton, -1, Statistics, nullptr, AllViewButtons, NoPanels},
    {"AE", E::YearButton, -1, Statistics, nullptr, AllButBrocNost, NoPanels},
};

// menuIndex only counts together with the entry kind, so one number can appear under two kinds (BC
// is Specialty 1, MN is museum 1). webFrom may name another row's code: FS shows ES's caption, TR
// shows TD's.
constexpr std::array Collections = {
    CollectionInfo{"BB", E::Specialty, 0, Statistics, "BB", Desc | Scr | Rear | Side | Nose, ClipP},
    CollectionInfo{"BC", E::Specialty, 1, Statistics, "BC", Desc | Stat | Scr | Rear | Side | Nose, ClipP},
    CollectionInfo{"CC", E::Specialty, 2, Statistics, "CC", AllButBrocNost, NoPanels},
    CollectionInfo{"CV", E::Specialty, 3, Details, nullptr, NoViews, AllP},
    CollectionInfo{"DM", E::SlideShow, -1, Statistics, "DM", Desc | Side, ClipP | ScriptP | NoseP | RearP},
    CollectionInfo{"GG", E::Specialty, 5, Statistics, "GG", Desc, AllP},
    CollectionInfo{"GS", E::SlideShow, -1, Statistics, "GS", Desc | Opt | Stat | Col | Scr,
                   ClipP | NoseP | RearP | SideP},
    CollectionInfo{"GU", E::SlideShow, -1, Statistics, "GU", Desc | Scr | Rear | Side | Nose,
                   ClipP | NoseP | RearP | SideP},
    CollectionInfo{"FL", E::Specialty, 8, Statistics, "FL", Desc | Scr | Rear | Side | Nose,
                   ClipP | NoseP | RearP | SideP},
    CollectionInfo{"FM", E::Specialty, 9, Features, "FM", Desc | Stat | Scr | Rear | Side | Nose, ClipP},
    CollectionInfo{"ES", E::Specialty, 10, Statistics, "ES", AllButBrocNost, NoPanels},
    CollectionInfo{"FS", E::Specialty, 11, Statistics, "ES", Desc | Opt | Stat | Col, AllP},
    CollectionInfo{"DP", E::Specialty, 12, Details, nullptr, NoViews, AllP},
    CollectionInfo{"DR", E::Specialty, 13, Statistics, nullptr, Scr | Nose, ClipP | RearP | SideP},
    CollectionInfo{"GT", E::Specialty, 14, Details, nullptr, Desc, AllP},
    CollectionInfo{"AZ", E::Specialty, 15, Statistics, nullptr, AllButBrocNost, NoPanels},
    CollectionInfo{"BA", E::Specialty, 16, Statistics, nullptr, AllButBrocNost, NoPanels},
    CollectionInfo{"AR", E::Specialty, 17, Statistics, nullptr, Desc, AllP},
    CollectionInfo{"AI", E::Specialty, 18, Statistics, nullptr, Desc, AllP},
    CollectionInfo{"AY", E::Specialty, 19, Statistics, nullptr, Desc, AllP},
    CollectionInfo{"B0", E::Specialty, 20, Statistics, nullptr, Desc, AllP},
    CollectionInfo{"B1", E::Specialty, 21, Statistics, nullptr, Desc, AllP},
    CollectionInfo{"TT", E::Literature, -1, Statistics, nullptr, Desc, AllP},
    CollectionInfo{"EM", E::Miscellaneous, -1, Details, nullptr, NoViews, AllP},
    CollectionInfo{"MS", E::Miscellaneous, -1, Statistics, nullptr, NoViews, AllP},
    CollectionInfo{"MN", E::Miscellaneous, 1, Details, "MN", Desc, AllP},
    CollectionInfo{"MA", E::Miscellaneous, 3, Details, nullptr, Desc | Stat, AllP},
    CollectionInfo{"PV", E::SlideShow, -1, Statistics, nullptr, Desc, AllP},
    CollectionInfo{"ZZ", E::Miscellaneous, -1, Details, nullptr, Desc, AllP},
    CollectionInfo{"TC", E::SlideShow, -1, Statistics, "TC", Desc, AllP},
    CollectionInfo{"TX", E::SlideShow, -1, Statistics, "TX", AllButBroc, AllP},
    CollectionInfo{"US", E::SlideShow, -1, Statistics, "US", Desc, AllP},
    CollectionInfo{"TD", E::SlideShow, -1, Statistics, "TD", AllButBroc, AllP},
    CollectionInfo{"TR", E::SlideShow, -1, Statistics, "TD", AllButBroc, AllP},
    CollectionInfo{"TE", E::SlideShow, -1, Statistics, "TE", Desc, AllP},
    CollectionInfo{"TF", E::SlideShow, -1, Statistics, "TE", AllButBroc, AllP},
    CollectionInfo{"TI", E::SlideShow, -1, Statistics, "TE", AllButBroc, AllP},
    CollectionInfo{"TW", E::SlideShow, -1, Statistics, "TE", AllButBroc, AllP},
    CollectionInfo{"TP", E::SlideShow, -1, Statistics, "TE", Desc, AllP},
    CollectionInfo{"VM", E::SlideShow, -1, Statistics, "VM", AllButBroc, AllP},
    CollectionInfo{"XP", E::SlideShow, -1, Statistics, nullptr, Desc, AllP},
    CollectionInfo{"ZY", E::SlideShow, -1, Details, nullptr, Desc, AllP},
    CollectionInfo{"ZW", E::SlideShow, -1, Details, nullptr, Desc, AllP},
    CollectionInfo{"ZX", E::SlideShow, -1, Details, nullptr, NoViews, AllP},
    CollectionInfo{"ZV", E::SlideShow, -1, Details, nullptr, NoViews, AllP},
    CollectionInfo{"GB", E::SlideShow, -1, Details, "GB", AllButBroc, AllP},
    CollectionInfo{"GD", E::SlideShow, -1, Details, nullptr, AllButBroc, NoPanels},
    CollectionInfo{"GH", E::SlideShow, -1, Details, "GH", Desc, AllP},
    CollectionInfo{"GL", E::SlideShow, -1, Details, nullptr, AllButBroc, AllP},
    CollectionInfo{"VR", E::SlideShow, -1, Details, "VR", AllButBroc, AllP},
    CollectionInfo{"CA", E::SlideShow, -1, Details, nullptr, NoViews, AllP},
};

// Only ASCII '0'..'9', so toInt below never meets digits of other scripts.
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

// First row whose code matches exactly, in table order; an empty code matches nothing, since the
// only empty code is in YearRows.
const CollectionInfo *findCollection(const QString &code)
{
    for (const CollectionInfo &info : Collections) {
        if (code == QLatin1String(info.code))
            return &info;
    }
    return nullptr;
}

const CollectionInfo &yearRow(bool is2014)
{
    return YearRows[is2014 ? 1 : 0];
}

// Specialty numbers with no row, such as 4, 6 or 7, give nullptr, as does any n of a non-Specialty
// row.
const CollectionInfo *specialtyEntry(int n)
{
    for (const CollectionInfo &info : Collections) {
        if (info.entry == CollectionSource::Specialty && info.menuIndex == n)
            return &info;
    }
    return nullptr;
}

// Only MN (1) and MA (3) carry a museum number, so museumEntry(2) gives nullptr.
const CollectionInfo *museumEntry(int n)
{
    for (const CollectionInfo &info : Collections) {
        if (info.entry == CollectionSource::Miscellaneous && info.menuIndex == n)
            return &info;
    }
    return nullptr;
}

QString yearCode(const QString &twoCharacters)
{
    // Anything not exactly two ASCII digits comes back unchanged.
    if (twoCharacters.size() != 2 || !isDigit(twoCharacters[0]) || !isDigit(twoCharacters[1]))
        return twoCharacters;
    const int number = twoCharacters.toInt();
    // Single digits keep the digit: "07" gives 'A' + "7" = "A7".
    if (number < 10)
        return QLatin1Char('A') + twoCharacters.right(1);
    // Tens to 52 use the last digit as a letter offset: "14" gives 14 % 10 = 4, 'A' + 4 = 'E', so
    // "AE"; "52" gives "AC".
    if (number <= 52)
        return QStringLiteral("A") + QChar(u'A' + (number % 10));
    // 53 to 99 come back unchanged.
    return twoCharacters;
}

QString codeOfTitle(const QString &title, const Manifest &manifest)
{
    // A collection title wins over any year reading of its characters.
    const QString code = manifest.codeForTitle(title);
    if (!code.isEmpty())
        return code;
    // Characters 3 and 4 of a year title: "2014" gives "14", then "AE". A shorter title yields
    // fewer characters, which come back unchanged.
    return yearCode(title.mid(2, 2));
}

const CollectionInfo &rowOfTitle(const QString &title, const Manifest &manifest)
{
    // A manifest code with no row in Collections falls through to the year row.
    if (const CollectionInfo *info = findCollection(manifest.codeForTitle(title)))
        return *info;
    // Exact comparison: "2014 " with a trailing blank gets row 0.
    return yearRow(title == QLatin1String("2014"));
}

QString webCaptionOfTitle(const QString &title, const Manifest &manifest)
{
    const CollectionInfo &row = rowOfTitle(title, manifest);
    // Each step must succeed: the row names an owner, the manifest has that owner, the owner names
    // a site, and the site has a non-empty caption. Otherwise the default caption is used.
    if (row.webFrom) {
        const CollectionEntry *owner = manifest.collection(QString::fromLatin1(row.webFrom));
        const WebSite *site = owner && !owner->webSite.isEmpty() ? manifest.webSite(owner->webSite) : nullptr;
        if (site && !site->caption.isEmpty())
            return site->caption;
    }
    return QLatin1String(DefaultWebCaption);
}

} // namespace quelvarium
