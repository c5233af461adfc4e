#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <cstdint>

namespace quelvarium {

// Draws the sample pictures. Everything is drawn from a seed, so the same name always gives the same
// picture; the texts on a picture say what it is, so a person sees at a glance which one is on screen.
class SamplePainter
{
public:
    // Car generation of a model year (1 for 1953-1962 ... 7 for 2014); shapes the silhouette.
    static int generationOf(int year);

    // A photo: heading in large type ("1957"), a subtitle, "photo 3 of 5", a car in a landscape.
    static QImage photo(const QString &heading, const QString &subtitle, int number, int count, QSize size,
                        std::uint32_t seed, int generation);
    // An emblem badge; kind 'f' (nose, round), 'r' (rear, wide) or 's' (side, small shield).
    static QImage emblem(const QString &label, const QString &caption, char kind, std::uint32_t seed);
    // The lettering of the car's name for one year or collection.
    static QImage script(const QString &word, const QString &caption, std::uint32_t seed);
    // A line drawing of the car on white, with a caption.
    static QImage clipArt(const QString &caption, std::uint32_t seed, int generation);
    // A brochure cover in portrait format.
    static QImage brochure(const QString &year, const QString &subtitle, std::uint32_t seed, int generation);
    // A grid of named paint swatches.
    static QImage colourChart(const QString &title, std::uint32_t seed);
    // A drawing of the illustrated series; some are wider or taller than a screen.
    static QImage drawing(int number, const QString &title, std::uint32_t seed);
    // A plain titled picture for the graphics folder (logos, covers, decorations).
    static QImage banner(const QString &title, const QString &subtitle, QSize size, std::uint32_t seed);
    // The stand-in shown when a year has no such emblem.
    static QImage missing(const QString &text, QSize size);

    static QPainterPath carPath(const QRectF &box, int generation);
    static QColor paint(std::uint32_t seed);
};

} // namespace quelvarium
