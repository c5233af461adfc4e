#include "placemainwindow.h"

#include "mainwindow.h"
#include "resizeforlowres.h"

#include "app/reducedlayout.h"
#include "app/windowgeometry.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

namespace quelvarium {

void PlaceMainWindow(MainWindow &form, bool lowResMode, const QPoint &savedPositionTwips,
                     const QImage &lowResEmblem)
{
    const QPoint saved(pixelsFromTwips(savedPositionTwips.x()), pixelsFromTwips(savedPositionTwips.y()));
    form.setLowResMode(lowResMode);
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens << screen->geometry();
    const QScreen *primary = QGuiApplication::primaryScreen();
    form.move(mendedWindowPosition(saved, lowResMode ? reduced::kOuterSize : kMainWindowOuterSize, screens,
                                   primary ? primary->geometry() : QRect()));

    if (lowResMode)
        ResizeForLowRes(form, lowResEmblem);
    else
        form.setOuterSize(kMainWindowOuterSize);
    YearButtonLayout rows = form.yearButtonLayout();
    rows.chain();
    form.layOutYearButtons(rows);
    if (lowResMode)
        form.move(form.x(), 0);
    form.show();
    // The window system may place a window anew when it first shows it.
    if (lowResMode)
        form.move(form.x(), 0);
}

} // namespace quelvarium
