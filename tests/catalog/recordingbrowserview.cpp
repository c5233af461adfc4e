#include "recordingbrowserview.h"

#include "catalog/photocatalog.h"

namespace quelvarium {

bool RecordingBrowserView::showPhoto(const QString &path)
{
    if (unloadable.contains(photoFileName(path)))
        return false;
    photo = path;
    shown << path;
    return true;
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

bool RecordingBrowserView::reloadDetailsBox(const QString &documentPath)
{
    detailsDocuments << documentPath;
    return !detailsLoadFails;
}

QString RecordingBrowserView::enabledViews() const
{
    static const char *const names[] = {"Desc", "Opt",  "Stat", "Col",  "Scr", "Rear",
                                        "Side", "Nose", "Clip", "Broc", "Nost"};
    QStringList on;
    for (int i = 0; i < ViewButtonCount; ++i) {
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
