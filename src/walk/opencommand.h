#pragma once

#include "catalog/browserview.h"

#include <QJsonObject>
#include <QString>

namespace quelvarium {

// A command of the program that opens something, named as a person gives it: the year button or menu
// entry that selects a year or collection, then the view button, photo or menu entry that opens the
// document. A plain value, so that what found it (the search) need not know how to run it, and a result
// kept for later opens the same way.
struct OpenCommand
{
    enum class Kind
    {
        None,          // nothing opens it (only printed, or no document at all)
        Select,        // selects the year or collection, then steps to photo when it names one
        ViewButton,    // selects it, then presses a view button below its photo
        Details,       // selects it, steps to a photo and shows the photo's details box
        MenuEntry,     // chooses a menu entry, hidden ones too
        SeriesCredits, // the biography button of the illustrated series
        Videos,        // the Videos button: the video window and its films
    };

    Kind kind = Kind::None;
    // Select, ViewButton, Details: the year or collection as panYear shows it.
    QString title;
    // What selects the title: its year button (1 .. YearButtonCount), else the menu entry in entry; with
    // neither, a collection only the menus' tour reaches.
    int yearButton = 0;
    // MenuEntry: the entry chosen; Select, ViewButton, Details: the entry that selects the title.
    QString entry;
    int entryIndex = -1;                  // the entry's index in its control array
    ViewButton button = ViewButton::Desc; // ViewButton
    // Details, and Select when it names one: the photo's file name, which names it whatever the photos'
    // root (Back and the favourites come back to a photo).
    QString photo;

    bool operator==(const OpenCommand &) const = default;
};

// Kept beside what it opens (the search index's documents): a command read back runs as it was written.
QJsonObject openCommandToJson(const OpenCommand &command);
OpenCommand openCommandFromJson(const QJsonObject &object);

} // namespace quelvarium
