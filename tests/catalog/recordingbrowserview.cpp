/*
 * Fakes the browser's outputs for tests. RecordingPhotoSource hands out tiny pictures tagged with
 * their catalogue path, and RecordingBrowserView reads that tag back when a photo is drawn. The
 * view stores every other call in public fields, while RecordingBrowserWindows counts or lists
 * what was asked of the side windows.
 */
#include "recordingbrowserview.h"

#include "catalog/photocatalog.h"

namespace quelvarium {

namespace {

const QString PathKey = QStringLiteral("catalogue path");

} // namespace

QImage RecordingPhotoSource::read(const QString &path)
{
    // A null image stands for a failed read, whether the path is empty or its file name is listed
    // as unloadable.
    if (path.isEmpty() || unloadable.contains(photoFileName(path)))
        return {};
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::darkGray);
    picture.setText(PathKey, path);
    return picture;
}

void RecordingBrowserView::drawPhoto(QImage picture)
{
    // A picture without the tag, such as a null one from a failed read, yields an empty path here,
    // and that empty path is still appended to shown.
    photo = picture.text(PathKey);
    shown << photo;
}

void RecordingBrowserView::setShown(MainControl control, bool on)
{
    switch (control) {
    case MainControl::Photo:
        photoVisible = on;
        break;
    case MainControl::AdvanceButton:
        advanceVisible = on;
        break;
    case MainControl::StepControls:
        stepControlsVisible = on;
        break;
    case MainControl::KillPhotoButtons:
        killVisible = on;
        break;
    }
}

void RecordingBrowserView::setCaption(MainCaption caption, const QString &text)
{
    switch (caption) {
    case MainCaption::Title:
        title = text;
        break;
    case MainCaption::Counter:
        counter = text;
        break;
    case MainCaption::WebLink:
        webCaption = text;
        break;
    }
}

void RecordingBrowserView::setFileName(const QString &text, const QString &toolTip)
{
    fileName = text;
    fileNameToolTip = toolTip;
}

void RecordingBrowserView::setYearButtonMarked(int index, bool on)
{
    if (on)
        marked.insert(index);
    else
        marked.remove(index);
}

bool RecordingBrowserWindows::reloadDetailsBox(const QString &documentPath)
{
    // The path is recorded even when the load is set to fail.
    detailsDocuments << documentPath;
    return !detailsLoadFails;
}

QString RecordingBrowserView::enabledViews() const
{
    // Index i names ViewButton(i), so this order must follow that enumeration.
    static const char *const names[] = {"Desc", "Opt",  "Stat", "Col",  "Scr", "Rear",
                                        "Side", "Nose", "Clip", "Broc", "Nost"};
    QStringList on;
    for (int i = 0; i < ViewButtonCount; ++i) {
        // Buttons never set read as disabled, since value() returns false for a missing key.
        if (viewEnabled.value(ViewButton(i)))
            on << QLatin1String(names[i]);
    }
    return on.join(QLatin1Char(' '));
}

QStringList RecordingBrowserView::shownNames() const
{
    QStringList names;
    for (const QString &path : shown)
        names << photoFileName(path);
    return names;
}

} // namespace quelvarium
