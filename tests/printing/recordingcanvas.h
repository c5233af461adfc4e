#pragma once

#include "printing/pagecanvas.h"

#include <QList>
#include <QStringList>

namespace quelvarium {

// Records what a job puts on its pages.
class RecordingCanvas : public PageCanvas
{
public:
    struct Picture
    {
        QSize size;  // of the picture drawn
        QRect place; // stretched into this rectangle; only its top-left for a picture at natural size
        bool stretched = false;
    };

    void printLine(const QString &text) override { lines << text; }
    void drawPicture(const QImage &picture, QPoint topLeft) override
    {
        pictures << Picture{picture.size(), QRect(topLeft, QSize()), false};
    }
    void drawPicture(const QImage &picture, const QRect &target) override
    {
        pictures << Picture{picture.size(), target, true};
    }
    void newPage() override { ++newPages; }

    QStringList lines;
    QList<Picture> pictures;
    int newPages = 0;
};

} // namespace quelvarium
