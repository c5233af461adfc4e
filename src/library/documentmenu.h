#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

namespace quelvarium {

struct Manifest;

// One entry of the Literature, Miscellaneous, File and Help menus that opens a reference document, or one
// index of such a menu control array.
struct MenuDocument
{
    enum class Kind
    {
        Document,        // shown in the document viewer
        AdvertisingList, // opens the advertising checklist window instead
    };

    QString control; // "mnuPress", "MnuIDBrint", ...
    QString menu;    // parent menu, submenus after a '/': "&Literature/Press Releases"
    QString caption; // the entry's menu caption; empty for an index without an entry
    int index = -1;  // -1 for an entry that is no control array
    bool shown = true;
    QString file;    // below the start folder's "Text/"; empty when the content names none
    QString subject; // the window title after "The Quelvarium" and five blanks
    QString errorCode;
    Kind kind = Kind::Document;

    QString windowTitle() const;
    bool operator==(const MenuDocument &) const = default;
};

// Every entry, in menu order; press releases, articles and magazines take their captions, headlines and
// the file names the program leaves open from the manifest.
QList<MenuDocument> documentMenuEntries(const Manifest &manifest);

// The entry of a control (and index, for the control arrays); nothing for an unknown one.
std::optional<MenuDocument> documentMenuEntry(QStringView control, int index, const Manifest &manifest);
// The same among entries made once by documentMenuEntries(), for a caller that looks up many.
std::optional<MenuDocument> documentMenuEntry(QStringView control, int index,
                                              const QList<MenuDocument> &entries);

} // namespace quelvarium
