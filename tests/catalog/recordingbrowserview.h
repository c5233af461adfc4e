#pragma once

#include "catalog/browserview.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace quelvarium {

// A main window that only remembers what the browser rules did to it.
class RecordingBrowserView : public BrowserView
{
public:
    bool showPhoto(const QString &path) override;
    void setPhotoVisible(bool visible) override { photoVisible = visible; }
    void setCounterText(const QString &text) override { counter = text; }
    void setTitle(const QString &text) override { title = text; }
    void setFileName(const QString &text, const QString &toolTip) override;

    void setYearButtonColour(int index, const QColor &colour) override { yearColours[index] = colour; }
    void setYearButtonMarked(int index, bool marked) override;
    void setYearButtonToolTip(int index, const QString &toolTip) override { yearToolTips[index] = toolTip; }
    void setYearButtonEnabled(int index, bool enabled) override { yearEnabled[index] = enabled; }
    void focusYearButton(int index) override { focus = index; }

    void setAdvanceButtonVisible(bool visible) override { advanceVisible = visible; }
    void setStepControlsVisible(bool visible) override { stepControlsVisible = visible; }
    void setKillPhotoButtonsVisible(bool visible) override { killVisible = visible; }
    void setViewButtonEnabled(ViewButton button, bool enabled) override { viewEnabled[button] = enabled; }
    void setViewButtonCaption(ViewButton button, const QString &caption) override
    {
        captions[button] = caption;
    }
    void setWebCaption(const QString &caption) override { webCaption = caption; }
    void setShowFileNamesEnabled(bool enabled) override { showFileNamesEnabled = enabled; }
    void setMainWindowEnabled(bool enabled) override { mainWindowEnabled = enabled; }
    void setBusy(bool on) override { busy = on; }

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

    // The view buttons that are enabled, as "Desc Opt ..." in row order.
    QString enabledViews() const;
    // File names of the photos shown, in order.
    QStringList shownNames() const;

    // Photos (by file name) that fail to load; a details document that fails.
    QSet<QString> unloadable;
    bool detailsLoadFails = false;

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
    bool detailsVisible = false;
    QStringList detailsDocuments;
    QSet<PicturePanel> hiddenPanels;
    int panelReloads = 0;
    int slideShowCloses = 0;
    QString preview;
    int saverUpdates = 0;
    QStringList photoToolsOpenedWith;
};

} // namespace quelvarium
