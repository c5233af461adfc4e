#pragma once

#include "catalog/browserview.h"

#include <QObject>
#include <QPointer>

#include <array>

class QWidget;

namespace quelvarium {

class ContentFiles;
class Desktop;
class ErrorReporter;
class MessageBoxes;
class PictureBox;
class YearPictureHost;
struct CatalogState;
struct Manifest;

// What the picture views read and report through.
struct YearPictureContext
{
    CatalogState &state;
    const Manifest &manifest;
    const ContentFiles &files;
    MessageBoxes &messages;
    Desktop &desktop;
    ErrorReporter &reporter;
};

// The script, the nose, rear and side emblems and the clip art of the current title: five pictures laid
// over the main window, each toggled by its button, hidden by a left click, copied on a right click.
class YearPictureViews : public QObject
{
    Q_OBJECT

public:
    // The pictures are created hidden as children of window.
    YearPictureViews(QWidget *window, const YearPictureContext &context, YearPictureHost &host);
    ~YearPictureViews() override;

    // The panel's button: cmdScript, cmdEmblem, cmdEmbRear, cmdEmbSide, cmdClipArt.
    void press(PicturePanel panel);

    // LoadScriptPicture, LoadNoseEmblem, LoadRearEmblem, LoadSideEmblem.
    void load(PicturePanel panel);
    void showYearClipArt();
    void RefreshClipArt();
    // Reloads every shown picture for the new selection.
    void reloadVisible();

    void hide(PicturePanel panel);
    bool isShown(PicturePanel panel) const;
    PictureBox *box(PicturePanel panel) const;

    void CopyPictureToClipboard(PicturePanel panel);

private:
    // Loads the title's picture into the box; reports the pending code and returns false when it cannot.
    bool loadInto(PicturePanel panel);
    void place(PicturePanel panel);
    void clicked(PicturePanel panel);

    YearPictureContext m_context;
    YearPictureHost &m_host;
    std::array<QPointer<PictureBox>, PicturePanelCount> m_boxes;
};

} // namespace quelvarium
