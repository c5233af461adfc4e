#pragma once

#include <QList>
#include <QString>

namespace quelvarium {

struct CatalogState;
class ContentFiles;

// One photo of the overview.
struct OverviewItem
{
    int catalogIndex = 0; // 1-based index into the catalogue's Photos
    QString photoPath;    // as the catalogue keeps it (upper-cased name)
    QString filePath;     // the file on disk whatever the case of its name; empty when there is none
};

// The photos of the year or collection in panYear, in catalogue order, with the captions the overview
// shows for them.
struct OverviewList
{
    // Built from the browser's current code; filePath is resolved through the content resolver.
    static OverviewList ofSelection(const CatalogState &state, const ContentFiles &files);

    int count() const { return int(items.size()); }
    // "3 of 41", and the photo's file name on a second line when withFileName.
    QString caption(int row, bool withFileName) const;
    // What a screen reader says for the photo: "Photo of 1957, 3 of 41".
    QString accessibleName(int row) const;
    // The row of a catalogue index; -1 when the photo is not in the list.
    int rowOf(int catalogIndex) const;

    QString title; // the year or collection title, without surrounding blanks
    QList<OverviewItem> items;
    int currentRow = -1; // the photo on show in the main window; -1 when none of these is
};

} // namespace quelvarium
