#pragma once

// Rows of the content manifest (docs/manifest.md). Plain aggregates: the reader fills them, the sample
// generator builds them, the subsystems read them. An empty text means "not given".

#include <QString>
#include <QStringList>

namespace quelvarium {

// A web address with the caption of whatever opens it. `id` is "official", "maker", "museum",
// "racingTeam", "tuner1".."tuner7", "series", "illustratorStudio", "illustratorArtSales" or a collection's
// own site.
struct WebSite
{
    QString id;
    QString caption;
    QString address; // http or https only

    bool operator==(const WebSite &) const = default;
};

// Document names below Text/.
struct CollectionDocuments
{
    QString description;
    QString options;
    QString statistics;
    QString colors;

    bool operator==(const CollectionDocuments &) const = default;
};

// Picture names, each below its kind's folder (scripts/, embfront/, embrear/, embside/, ClipArt/).
struct CollectionPictures
{
    QString script;
    QString noseEmblem;
    QString rearEmblem;
    QString sideEmblem;
    QString clipArt;

    bool operator==(const CollectionPictures &) const = default;
};

struct CollectionEntry
{
    QString code;    // "BB", "B0", ...
    QString title;   // compared exactly, trailing blanks included
    QString webSite; // id of a WebSite; empty: the official site
    QString descriptionCaption;
    CollectionDocuments documents;
    CollectionPictures pictures;

    bool operator==(const CollectionEntry &) const = default;
};

struct MenuEntry
{
    int index = 0;
    QString caption;
    bool hidden = false;

    bool operator==(const MenuEntry &) const = default;
};

// Press releases, articles, interviews and magazines: the menu caption, the window title after
// "The Quelvarium" and five blanks, and the document name (only where the program fixes none).
struct DocumentEntry
{
    int index = 0;
    QString caption;
    QString title;
    QString file;

    bool operator==(const DocumentEntry &) const = default;
};

struct AdvertisingTab
{
    int index = 0; // 1 to 3
    QString name;  // the tab reads "with " + name
    QString document;

    bool operator==(const AdvertisingTab &) const = default;
};

struct VideoEntry
{
    int index = 0; // 0 to 71
    QString caption;
    QString file; // below the video folder
    QString kind; // free description

    bool operator==(const VideoEntry &) const = default;
};

struct SoundEntry
{
    int index = 0; // 0 to 28
    QString caption;
    QString file; // below wav/, only for the rows whose name the program does not fix

    bool operator==(const SoundEntry &) const = default;
};

struct DrawingEntry
{
    int index = 0; // 0 to 224
    QString caption;

    bool operator==(const DrawingEntry &) const = default;
};

struct SeriesInfo
{
    QString name;
    QString creditLine;
    QString illustrator;
    QList<DrawingEntry> drawings;

    bool operator==(const SeriesInfo &) const = default;
};

struct AboutInfo
{
    QString productName;
    QString edition;
    QString publicationNumber;
    QString rightsNotice;
    QString trademarkNotice;
    QString makerName;
    QStringList makerAddress; // three lines

    bool operator==(const AboutInfo &) const = default;
};

struct BookletEntry
{
    QString caption; // last entry of the year lists
    QString key;     // two characters naming its documents

    bool operator==(const BookletEntry &) const = default;
};

} // namespace quelvarium
