#pragma once

#include "catalog/browseroutputs.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace quelvarium {

// A main window that only remembers what the browser rules did to it.
class RecordingBrowserView : public BrowserView
{
public:
    // Records the catalogue path a RecordingPhotoSource wrote into the picture.
    void drawPhoto(QImage photo) override;
    void setShown(MainControl control, bool shown) override;
    void setCaption(MainCaption caption, const QString &text) override;
    void setFileName(const QString &text, const QString &toolTip) override;

    void setYearButtonColour(int index, const QColor &colour) override { yearColours[index] = colour; }
    void setYearButtonMarked(int index, bool marked) override;
    void setYearButtonToolTip(int index, const QString &toolTip) override { yearToolTips[index] = toolTip; }
    void setYearButtonEnabled(int index, bool enabled) override { yearEnabled[index] = enabled; }
    void focusYearButton(int index) override { focus = index; }

    void setViewButtonEnabled(ViewButton button, bool enabled) override { viewEnabled[button] = enabled; }
    void setViewButtonCaption(ViewButton button, const QString &caption) override
    {
        captions[button] = caption;
    }
    void setShowFileNamesEnabled(bool enabled) override { showFileNamesEnabled = enabled; }
    void setMainWindowEnabled(bool enabled) override { mainWindowEnabled = enabled; }
    void setBusy(bool on) override { busy = on; }

    // The view buttons that are enabled, as "Desc Opt ..." in row order.
    QString enabledViews() const;
    // File names of the photos shown, in order.
    QStringList shownNames() const;

    QStringList shown;
    QString photo;
    bool photoVisible = true;
    QString counter;
    QString title;
    QString fileName;
    QString fileNameToolTip;
    QHash<int, QColor> yearColours;
    QSet<int> marked;
    QHash<int, QString> yearToolTips;
    QHash<int, bool> yearEnabled;
    int focus = -1;
    bool advanceVisible = false;
    bool stepControlsVisible = false;
    bool killVisible = false;
    QHash<ViewButton, bool> viewEnabled;
    QHash<ViewButton, QString> captions;
    QString webCaption;
    bool showFileNamesEnabled = false;
    bool mainWindowEnabled = false;
    bool busy = false;
};

// The windows beside the main window, remembering what the browser rules asked of them.
class RecordingBrowserWindows : public BrowserWindows
{
public:
    bool isDetailsBoxVisible() const override { return detailsVisible; }
    void hideDetailsBox() override { detailsVisible = false; }
    bool reloadDetailsBox(const QString &documentPath) override;

    void hidePicturePanel(PicturePanel panel) override { hiddenPanels.insert(panel); }
    void reloadVisiblePicturePanels() override { ++panelReloads; }
    void closeSlideShow() override { ++slideShowCloses; }
    void loadPhotoToolsPreview(const QString &path) override { preview = path; }
    void updateSaverButtons() override { ++saverUpdates; }
    void openPhotoTools(const QString &currentPhotoPath) override
    {
        photoToolsOpenedWith << currentPhotoPath;
    }

    // A details document that fails.
    bool detailsLoadFails = false;

    bool detailsVisible = false;
    QStringList detailsDocuments;
    QSet<PicturePanel> hiddenPanels;
    int panelReloads = 0;
    int slideShowCloses = 0;
    QString preview;
    int saverUpdates = 0;
    QStringList photoToolsOpenedWith;
};

// Photos without files: each reads as a small picture that carries its catalogue path, except those
// named unloadable.
class RecordingPhotoSource : public PhotoSource
{
public:
    QImage read(const QString &path) override;
    void readAhead(const QStringList &photoPaths) override { ahead = photoPaths; }

    // Photos (by file name) that fail to load.
    QSet<QString> unloadable;
    // What the last step named to be read ahead.
    QStringList ahead;
};

} // namespace quelvarium
