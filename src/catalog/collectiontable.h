#pragma once

#include "catalog/browserview.h"

#include <QString>
#include <optional>

namespace quelvarium {

struct Manifest;

// Where a collection is selected.
enum class CollectionSource
{
    YearButton,
    Specialty,
    Literature,
    Miscellaneous,
    SlideShow
};

// A set of view buttons or picture panels, one bit per enum value.
using ViewButtonSet = unsigned;
using PicturePanelSet = unsigned;
constexpr ViewButtonSet bit(ViewButton b)
{
    return 1u << unsigned(b);
}
constexpr PicturePanelSet bit(PicturePanel p)
{
    return 1u << unsigned(p);
}
inline constexpr ViewButtonSet AllViewButtons = (1u << ViewButtonCount) - 1;
inline constexpr PicturePanelSet AllPicturePanels = (1u << PicturePanelCount) - 1;

// One row of the collection table (and the two rows of the model years).
struct CollectionInfo
{
    const char *code;
    CollectionSource entry;
    int menuIndex;           // Specialty entry n or museum entry; -1 otherwise
    const char *statCaption; // caption of cmdStats after the selection
    const char *webFrom;     // code whose own web caption the collection shows; nullptr: the default
    ViewButtonSet views;     // view buttons enabled; all others disabled
    PicturePanelSet hidden;  // picture panels hidden
};

inline constexpr const char *DefaultWebCaption = "Quelvane Website";

// The row of a collection code; nothing for a code that is no collection.
const CollectionInfo *findCollection(const QString &code);
// The row of a model year, for 2014 and for all the others.
const CollectionInfo &yearRow(bool is2014);
// The collection of Specialty entry n (0..21); nullptr for a hidden entry.
const CollectionInfo *specialtyEntry(int n);
// The collection of museum entry n (1..3); nullptr for the entry that selects none.
const CollectionInfo *museumEntry(int n);

// Year code of the two characters taken from a year title: "05" -> "A5", "10" -> "AA", "14" -> "AE";
// "53".."99" and anything not made of two digits stay as they are.
QString yearCode(const QString &twoCharacters);
// Code of a title: the collection's code when the title is exactly a collection title, else the year
// code of its characters 3 and 4.
QString codeOfTitle(const QString &title, const Manifest &manifest);
// The table row that rules a title: its collection's, else the year row.
const CollectionInfo &rowOfTitle(const QString &title, const Manifest &manifest);
// Caption of the web-link button for a title: the collection's own where the table gives it one and the
// manifest names it, else the default.
QString webCaptionOfTitle(const QString &title, const Manifest &manifest);

} // namespace quelvarium
