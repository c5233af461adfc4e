#include "resizeforlowres.h"

#include "app/reducedlayout.h"
#include "app/ui/mainwindow.h"
#include "platform/controls/panel3d.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

namespace quelvarium {

void ResizeForLowRes(MainWindow &form, const QImage &emblem)
{
    using namespace reduced;

    // 1. The emblem fills the gap between the two groups of the column.
    QLabel *picture = form.lowResEmblem();
    if (!emblem.isNull()) {
        picture->setPixmap(QPixmap::fromImage(emblem));
        picture->resize(emblem.size());
    }
    picture->move(kEmblemPlace);
    picture->show();

    // 2. The smaller window, shown at once and lifted to the top edge of the screen.
    form.setOuterSize(kOuterSize);
    form.show();
    form.move(form.x(), 0);

    // 3. The first button of each row shows four digits in a wider button.
    YearButtonLayout rows = form.yearButtonLayout();
    rows.buttons[1].setWidth(kFirstYearButtonWidth);
    rows.buttons[32].setWidth(kFirstYearButtonWidth);
    form.layOutYearButtons(rows);

    // 4.-6. The button bar becomes the top of the column.
    std::array<QRect, 11> bar;
    for (int i = 0; i < 11; ++i)
        bar[i] = form.barButton(i)->geometry();
    bar = ReducedBarButtonPlaces(bar);
    for (int i : {0, 1, 2, 3, 4, 5, 10, 6, 7, 8, 9}) {
        form.barButton(i)->setGeometry(bar[i]);
        if (i == 10)
            form.barButton(i)->setText(QString::fromLatin1(kMakerCaption));
    }

    // 7. A fixed box that every photo is stretched to.
    form.photoStage()->setGeometry(kPhotoBox.adjusted(-1, -1, 1, 1));
    form.photo()->setGeometry(kPhotoBox);
    form.photo()->setScaledContents(true);

    // 8. The view buttons under the emblem.
    for (int i = 0; i < ViewButtonCount; ++i) {
        QAbstractButton *button = form.viewButton(ViewButton(i));
        button->setGeometry(reducedViewButtonPlace(i, button->geometry()));
    }

    // 9.-10. The file-name box and the step controls below them.
    QLineEdit *fileName = form.fileNameBox();
    fileName->move(fileName->x(), kFileNameTop);
    form.titlePanel()->setGeometry(kTitlePanel);
    QAbstractButton *advance = form.advanceButton();
    advance->move(advance->x(), kAdvanceTop);
    form.stepButton(1)->setGeometry(kStepBack);
    form.counterPanel()->setGeometry(kCounterPanel);
    form.stepButton(0)->setGeometry(kStepForward);

    // 11. The year rows move up, the second one right under the first.
    form.layOutYearButtons(reducedYearRows(form.yearButtonLayout()));
}

} // namespace quelvarium
