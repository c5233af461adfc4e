/*
 * Draws every sample picture from a name's seed and a few strings, with only Qt's painting
 * classes, so reruns give the same pixels. The anonymous helpers give fonts by pixel size, opaque
 * canvases, shadowed text, the car outlines per generation, wheels and a seed mixer. carPath and
 * paint are the shared building blocks: each picture method scales the unit silhouette into its
 * own box and picks its body colour from the twelve-entry palette. Each public method opens its
 * own QPainter on a fresh image and ends it before returning the image.
 */
#include "samplepainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QTransform>
#include <array>
#include <cmath>

namespace quelvarium {

namespace {

// Sizes are set in pixels, not points, so the text size in a picture does not depend on the
// screen's resolution.
QFont font(const char *family, int pixelSize, bool bold = false, bool italic = false)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont sans(int pixelSize, bool bold = false)
{
    return font("DejaVu Sans", pixelSize, bold);
}
QFont serif(int pixelSize, bool bold = false, bool italic = false)
{
    return font("DejaVu Serif", pixelSize, bold, italic);
}

// Format_RGB32 has no alpha channel, so every picture is opaque, and the fill gives each pixel a
// defined colour before anything is drawn.
QImage canvas(QSize size, const QColor &fill)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// Text with a soft dark shadow so it reads on any background.
void shadowText(QPainter &p, const QRectF &rect, int flags, const QString &text, const QColor &colour)
{
    // The shadow goes first, 3 pixels down and right, so the real text lands on top. The pen is
    // left set to the text colour afterwards.
    p.setPen(QColor(0, 0, 0, 150));
    p.drawText(rect.translated(3, 3), flags, text);
    p.setPen(colour);
    p.drawText(rect, flags, text);
}

// The side outline of one car generation, in unit coordinates that carPath scales into a box.
struct CarShape
{
    // hoodEnd, roofStart, roofEnd and deckStart are fractions of the width, left to right.
    // roofTop, belt, tail and nose are fractions of the height, so a smaller roofTop means a
    // higher roof.
    double hoodEnd, roofStart, roofEnd, deckStart, roofTop, belt, tail, nose;
};

// Takes the numbers from generationOf, from 1 to 7.
CarShape shapeOf(int generation)
{
    switch (generation) {
    case 1:
        return {0.42, 0.50, 0.60, 0.70, 0.30, 0.52, 0.50, 0.58}; // round roadster
    case 2:
        return {0.40, 0.48, 0.58, 0.86, 0.26, 0.50, 0.52, 0.56}; // fastback
    case 3:
        return {0.46, 0.54, 0.64, 0.76, 0.28, 0.50, 0.50, 0.60}; // long nose, flared
    case 4:
        return {0.38, 0.48, 0.64, 0.82, 0.27, 0.50, 0.46, 0.62}; // wedge
    case 5:
        return {0.38, 0.47, 0.62, 0.80, 0.25, 0.49, 0.47, 0.60};
    case 6:
        return {0.37, 0.46, 0.62, 0.80, 0.24, 0.48, 0.46, 0.60};
    // Covers 7 and also any value outside 1 to 6, including zero or a negative number.
    default:
        return {0.36, 0.45, 0.61, 0.79, 0.23, 0.47, 0.45, 0.61}; // sharp
    }
}

// 0.78 lies just above the sill at 0.80 that carPath draws, so the wheels stick out below the
// body.
constexpr double wheelCentreY = 0.78;
constexpr double wheelRadius = 0.075; // of the car's width
// Centres as fractions of the width. The right wheel comes first because carPath walks the bottom
// edge from right to left and cuts the arches in this order.
constexpr double wheelCentres[] = {0.78, 0.20};

// Both radii come from the box width, so wheels stay round in pixels whatever the box height. The
// rim is 0.55 of the tyre radius. The pen is left set as given.
void drawWheels(QPainter &p, const QRectF &box, const QBrush &tyre, const QBrush &rim,
                const QPen &pen = Qt::NoPen)
{
    p.setPen(pen);
    for (const double cx : wheelCentres) {
        const QPointF centre(box.left() + box.width() * cx, box.top() + box.height() * wheelCentreY);
        const double r = box.width() * wheelRadius;
        p.setBrush(tyre);
        p.drawEllipse(centre, r, r);
        p.setBrush(rim);
        p.drawEllipse(centre, r * 0.55, r * 0.55);
    }
}

// Derives a second seed from one seed and a salt, so each use of a name's seed, such as each photo
// number, gets its own value that is still the same on every run.
std::uint32_t mix(std::uint32_t seed, std::uint32_t salt)
{
    return seed * 2654435761u ^ (salt + 0x9e3779b9u);
}

} // namespace

// Years map to ranges by upper bound, and anything up to 1962 counts as 1. For example 1963 gives
// 2, 1970 gives 3 and 2020 gives 7.
int SamplePainter::generationOf(int year)
{
    if (year <= 1962)
        return 1;
    if (year <= 1967)
        return 2;
    if (year <= 1982)
        return 3;
    if (year <= 1996)
        return 4;
    if (year <= 2004)
        return 5;
    if (year <= 2013)
        return 6;
    return 7;
}

QColor SamplePainter::paint(std::uint32_t seed)
{
    // The colour is picked by seed modulo 12, so seed 29 gives entry 5. colourChart relies on this
    // order matching its names array index for index.
    static constexpr std::array<QRgb, 12> paints = {0xb0161f, 0xd8d8d0, 0x1c3f8c, 0x101418,
                                                    0xe2b31a, 0x236b3a, 0xc85a13, 0x6b1a4e,
                                                    0x7f8a93, 0x2a8fbd, 0xf2efe6, 0x8c1010};
    return QColor::fromRgb(paints[seed % paints.size()]);
}

// Builds the outline in a unit square and maps it into the box at the end. The control points put
// the nose on the left and the tail on the right. Boxes used by callers are about 0.36 as high as
// wide.
QPainterPath SamplePainter::carPath(const QRectF &box, int generation)
{
    const CarShape s = shapeOf(generation);
    QPainterPath path;
    // The box is about 0.36 as high as wide, so a round arch is taller than wide in unit coordinates.
    const double ax = wheelRadius * 1.18, ay = ax * box.width() / box.height();
    // The outline starts at the bottom left, runs over the hood, roof and deck, and comes back
    // down on the right.
    path.moveTo(0.03, 0.80);
    path.cubicTo(0.0, 0.76, 0.0, s.nose + 0.04, 0.04, s.nose);
    path.cubicTo(0.12, s.belt + 0.02, s.hoodEnd - 0.1, s.belt, s.hoodEnd, s.belt - 0.02);
    path.cubicTo(s.roofStart - 0.04, s.roofTop + 0.08, s.roofStart - 0.02, s.roofTop, s.roofStart, s.roofTop);
    path.cubicTo(s.roofStart + 0.06, s.roofTop - 0.02, s.roofEnd - 0.04, s.roofTop - 0.01, s.roofEnd,
                 s.roofTop + 0.02);
    path.cubicTo(s.roofEnd + 0.06, s.roofTop + 0.08, s.deckStart - 0.04, s.belt - 0.02, s.deckStart, s.belt);
    path.cubicTo(0.92, s.belt + 0.01, 0.97, s.tail, 0.985, s.tail + 0.04);
    path.cubicTo(1.0, 0.66, 1.0, 0.76, 0.97, 0.80);
    // Rear wheel arch, sill, front wheel arch.
    for (const double cx : wheelCentres) {
        // For 0.78 this is the line in from the tail. For 0.20 it is the sill between the arches.
        // Each arc then runs over the top of a wheel from its right edge to its left edge.
        path.lineTo(cx + ax, 0.80);
        path.arcTo(QRectF(cx - ax, wheelCentreY - ay, 2 * ax, 2 * ay), 0, 180);
    }
    path.closeSubpath();
    // Translating and then scaling maps a unit point (x, y) to (left + width·x, top + height·y).
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(box.width(), box.height());
    return t.map(path);
}

QImage SamplePainter::photo(const QString &heading, const QString &subtitle, int number, int count,
                            QSize size, std::uint32_t seed, int generation)
{
    // All random choices in this photo come from one stream seeded by name and number, so photo 2
    // differs from photo 3, yet both repeat exactly. Adding or reordering generateDouble or
    // bounded calls below changes every existing photo.
    QRandomGenerator random(mix(seed, std::uint32_t(number)));
    QImage image = canvas(size, Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    // The horizon falls between 55 and 63 percent of the height. Sky, sun and hills are drawn
    // above it, the road below.
    const double horizon = h * (0.55 + 0.08 * random.generateDouble());

    // Sky: a different hour of the day for each photo.
    const int hue = int(random.bounded(360));
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, QColor::fromHsv(hue, 140, 90));
    sky.setColorAt(0.7, QColor::fromHsv((hue + 30) % 360, 90, 200));
    sky.setColorAt(1, QColor::fromHsv((hue + 50) % 360, 60, 245));
    p.fillRect(QRectF(0, 0, w, horizon), sky);

    QRadialGradient sun(QPointF(w * (0.2 + 0.6 * random.generateDouble()), horizon * 0.45), h * 0.18);
    sun.setColorAt(0, QColor(255, 250, 220, 230));
    sun.setColorAt(0.25, QColor(255, 235, 180, 160));
    sun.setColorAt(1, QColor(255, 220, 160, 0));
    p.fillRect(QRectF(0, 0, w, horizon), sun);

    // Hills along the horizon.
    QPainterPath hills;
    hills.moveTo(0, horizon);
    for (int i = 0; i <= 6; ++i)
        hills.quadTo(w * (i + 0.5) / 6, horizon - h * (0.05 + 0.12 * random.generateDouble()),
                     w * (i + 1) / 6, horizon);
    hills.closeSubpath();
    p.fillPath(hills, QColor::fromHsv((hue + 180) % 360, 60, 90, 200));

    QLinearGradient ground(0, horizon, 0, h);
    ground.setColorAt(0, QColor(70, 74, 80));
    ground.setColorAt(1, QColor(25, 26, 30));
    p.fillRect(QRectF(0, horizon, w, h - horizon), ground);
    p.setPen(QPen(QColor(230, 220, 170, 160), h * 0.008, Qt::DashLine));
    p.drawLine(QPointF(0, horizon + (h - horizon) * 0.7), QPointF(w, horizon + (h - horizon) * 0.7));

    // The car, sitting on the road.
    const double carW = w * (0.66 + 0.08 * random.generateDouble());
    const double carH = carW * 0.36;
    // The top is chosen so the sill (0.80 of the car's height) lands 62 percent of the way down
    // the ground. The car is shifted sideways by up to 5 percent of the width either way.
    const QRectF carBox(w * 0.5 - carW / 2 + w * 0.1 * (random.generateDouble() - 0.5),
                        horizon + (h - horizon) * 0.62 - carH * 0.8, carW, carH);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawEllipse(QRectF(carBox.left() + carW * 0.02, carBox.top() + carH * 0.78, carW * 0.96, carH * 0.14));

    // The body colour uses its own mix of seed and number, not the random stream, so it does not
    // depend on how many random draws came before.
    const QColor body = paint(mix(seed, std::uint32_t(number) * 7u));
    QLinearGradient shine(carBox.topLeft(), carBox.bottomLeft());
    shine.setColorAt(0, body.lighter(170));
    shine.setColorAt(0.45, body);
    shine.setColorAt(1, body.darker(220));
    const QPainterPath car = carPath(carBox, generation);
    p.setBrush(shine);
    p.setPen(QPen(body.darker(300), 2));
    p.drawPath(car);

    // Side glass.
    const CarShape s = shapeOf(generation);
    // The window follows the generation's hood, roof and deck points, moved slightly inward so it
    // stays inside the body outline.
    QPainterPath glass;
    glass.moveTo(carBox.left() + carW * (s.hoodEnd + 0.05), carBox.top() + carH * (s.belt - 0.03));
    glass.lineTo(carBox.left() + carW * (s.roofStart + 0.01), carBox.top() + carH * (s.roofTop + 0.04));
    glass.lineTo(carBox.left() + carW * (s.roofEnd - 0.01), carBox.top() + carH * (s.roofTop + 0.05));
    glass.lineTo(carBox.left() + carW * (s.deckStart - 0.08), carBox.top() + carH * (s.belt - 0.03));
    glass.closeSubpath();
    QLinearGradient glassShade(carBox.topLeft(), carBox.bottomRight());
    glassShade.setColorAt(0, QColor(200, 225, 240));
    glassShade.setColorAt(1, QColor(40, 60, 80));
    p.setBrush(glassShade);
    p.setPen(QPen(QColor(220, 220, 220), 2));
    p.drawPath(glass);

    // Wheels.
    {
        // One radial gradient centred on the car is shared by both rims, so they shade slightly
        // differently depending on where they sit.
        const QPointF hub(carBox.left() + carW * 0.5, carBox.top() + carH * 0.7);
        QRadialGradient rim(hub, carW * 0.6);
        rim.setColorAt(0, QColor(240, 240, 240));
        rim.setColorAt(1, QColor(130, 130, 135));
        drawWheels(p, carBox, QColor(18, 18, 18), rim);
    }
    // Highlight along the shoulder.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 120), 3));
    p.drawLine(QPointF(carBox.left() + carW * 0.08, carBox.top() + carH * (s.belt + 0.06)),
               QPointF(carBox.left() + carW * 0.92, carBox.top() + carH * (s.belt + 0.07)));

    // Texts: the year or collection in large type, then the subtitle and the counter.
    const double margin = w * 0.035;
    // Years are short; collection titles shrink until they fit the width.
    QFont headingFont = serif(int(h * 0.17), true);
    // A long heading is scaled down in proportion to its measured width, with a floor of 12
    // pixels. For example, with w = 800 and h = 600 the margin is 28, so 744 pixels are free and
    // the font starts at 102 pixels. A heading measuring 1000 pixels shrinks to int(102 × 744 /
    // 1000) = 75.
    const double headingWidth = QFontMetricsF(headingFont).horizontalAdvance(heading);
    if (headingWidth > w - 2 * margin)
        headingFont.setPixelSize(
            std::max(12, int(headingFont.pixelSize() * (w - 2 * margin) / headingWidth)));
    p.setFont(headingFont);
    shadowText(p, QRectF(margin, margin * 0.6, w - 2 * margin, h * 0.22), Qt::AlignLeft | Qt::AlignVCenter,
               heading, Qt::white);
    QFont subtitleFont = sans(int(h * 0.042), true);
    const double subtitleWidth = QFontMetricsF(subtitleFont).horizontalAdvance(subtitle);
    if (subtitleWidth > w - 2 * margin)
        subtitleFont.setPixelSize(
            std::max(9, int(subtitleFont.pixelSize() * (w - 2 * margin) / subtitleWidth)));
    p.setFont(subtitleFont);
    shadowText(p, QRectF(margin, margin * 0.6 + h * 0.21, w - 2 * margin, h * 0.07),
               Qt::AlignLeft | Qt::AlignTop, subtitle, QColor(255, 240, 200));
    // The counter goes in the bottom right corner, above the bottom margin.
    p.setFont(sans(int(h * 0.045), true));
    shadowText(p, QRectF(margin, h - margin - h * 0.06, w - 2 * margin, h * 0.06),
               Qt::AlignRight | Qt::AlignBottom, QStringLiteral("photo %1 of %2").arg(number).arg(count),
               Qt::white);
    p.end();
    return image;
}

// The badge shape follows kind: 'f' is an ellipse, 'r' a rounded rectangle, and any other
// character gets the shield. Metal hue and enamel colour both come from the same seed.
QImage SamplePainter::emblem(const QString &label, const QString &caption, char kind, std::uint32_t seed)
{
    // The badge, with a strip for the caption underneath.
    const QSize badgeSize = kind == 'f' ? QSize(190, 170) : kind == 'r' ? QSize(240, 120) : QSize(170, 120);
    // An 18-pixel strip is added below the badge for the caption. For example 'f' gives a 190 by
    // 188 image.
    const QSize size = badgeSize + QSize(0, 18);
    QImage image = canvas(size, QColor(12, 12, 16));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor metal = QColor::fromHsv(int(seed % 360), 60, 210);
    const QColor enamel = paint(seed);
    // The badge is inset from the image edges, 8 pixels on each side and 6 at the top.
    const QRectF r = QRectF(QPointF(0, 0), QSizeF(badgeSize)).adjusted(8, 6, -8, -4);

    QPainterPath badge;
    if (kind == 'f') {
        badge.addEllipse(r);
    } else if (kind == 'r') {
        badge.addRoundedRect(r, 30, 30);
    } else {
        badge.moveTo(r.left(), r.top());
        badge.lineTo(r.right(), r.top());
        badge.lineTo(r.right(), r.center().y());
        badge.quadTo(r.right(), r.bottom(), r.center().x(), r.bottom());
        badge.quadTo(r.left(), r.bottom(), r.left(), r.center().y());
        badge.closeSubpath();
    }
    QLinearGradient chrome(r.topLeft(), r.bottomRight());
    chrome.setColorAt(0, metal.lighter(150));
    chrome.setColorAt(0.5, metal.darker(140));
    chrome.setColorAt(1, metal.lighter(120));
    p.fillPath(badge, chrome);
    // The enamel is the badge outline shrunk about its own centre, 82 percent wide and 78 percent
    // high, so an even rim of chrome shows around it.
    const QPainterPath inner = QTransform()
                                   .translate(r.center().x(), r.center().y())
                                   .scale(0.82, 0.78)
                                   .translate(-r.center().x(), -r.center().y())
                                   .map(badge);
    QLinearGradient glaze(r.topLeft(), r.bottomLeft());
    glaze.setColorAt(0, enamel.lighter(140));
    glaze.setColorAt(1, enamel.darker(160));
    p.fillPath(inner, glaze);

    // Two crossed pennants, the line's mark.
    p.setPen(QPen(QColor(250, 250, 250), 3));
    // The pennants are centred slightly above the badge centre, leaving the lower half free for
    // the label drawn below.
    const QPointF c = r.center() - QPointF(0, r.height() * 0.14);
    const double a = r.height() * 0.2;
    p.drawLine(c + QPointF(-a, a * 0.8), c + QPointF(a * 0.6, -a));
    p.drawLine(c + QPointF(a, a * 0.8), c + QPointF(-a * 0.6, -a));
    p.setBrush(QColor(240, 240, 240));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF(
        {c + QPointF(a * 0.6, -a), c + QPointF(a * 1.2, -a * 0.75), c + QPointF(a * 0.45, -a * 0.5)}));
    p.setBrush(QColor(200, 20, 30));
    p.drawPolygon(QPolygonF(
        {c + QPointF(-a * 0.6, -a), c + QPointF(-a * 1.2, -a * 0.75), c + QPointF(-a * 0.45, -a * 0.5)}));

    p.setFont(sans(int(r.height() * 0.2), true));
    shadowText(p, r.adjusted(0, r.height() * 0.52, 0, 0), Qt::AlignHCenter | Qt::AlignTop, label, Qt::white);
    p.setFont(sans(11));
    p.setPen(QColor(220, 220, 220));
    // The caption is drawn into the strip below badgeSize, outside the badge rectangle.
    p.drawText(QRectF(0, badgeSize.height(), size.width(), 17), Qt::AlignCenter, caption);
    p.end();
    return image;
}

// The word is turned into a path, so it can be scaled to fit and filled with a chrome gradient
// with an outline.
QImage SamplePainter::script(const QString &word, const QString &caption, std::uint32_t seed)
{
    const QSize size(360, 100);
    QImage image = canvas(size, QColor(8, 8, 10));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = serif(54, true, true);
    QPainterPath text;
    text.addText(0, 0, f, word);
    const QRectF bounds = text.boundingRect();
    // Fits the text into 336 by 62 pixels while keeping its proportions. For example, bounds of
    // 500 by 60 give min(0.672, 1.033) = 0.672.
    const double scale = std::min((size.width() - 24) / bounds.width(), 62.0 / bounds.height());
    QTransform t;
    t.translate(size.width() / 2.0, 66);
    t.scale(scale, scale);
    // Centres the text horizontally and puts the point a fifth of its height above the bottom of
    // its bounds at y = 66. The caption starts at y = 76.
    t.translate(-bounds.center().x(), -bounds.bottom() + bounds.height() * 0.2);
    const QPainterPath placed = t.map(text);
    const QColor metal = QColor::fromHsv(int(seed % 360), 30, 235);
    QLinearGradient chrome(0, 10, 0, 80);
    chrome.setColorAt(0, metal.lighter(130));
    chrome.setColorAt(0.5, metal.darker(160));
    chrome.setColorAt(1, metal);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.2));
    p.setBrush(chrome);
    p.drawPath(placed);
    p.setFont(sans(14, true));
    p.setPen(QColor(230, 200, 120));
    p.drawText(QRectF(0, 76, size.width(), 22), Qt::AlignCenter, caption);
    p.end();
    return image;
}

// Black outline on white with a lightened body colour, in the style of clip art.
QImage SamplePainter::clipArt(const QString &caption, std::uint32_t seed, int generation)
{
    // The size varies with the seed so the clip art files differ in size. For example, seed 13
    // gives 420 + 1·20 = 440 by 260 + ((13 >> 3) % 3)·20 = 280.
    const QSize size(420 + int(seed % 4) * 20, 260 + int((seed >> 3) % 3) * 20);
    QImage image = canvas(size, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The height is 0.36 of the width, like the other car boxes, so the silhouette keeps its
    // proportions.
    const QRectF box(size.width() * 0.08, size.height() * 0.22, size.width() * 0.84,
                     size.width() * 0.84 * 0.36);
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(paint(seed).lighter(160));
    p.drawPath(carPath(box, generation));
    drawWheels(p, box, Qt::white, Qt::white, QPen(Qt::black, 3));
    p.setPen(Qt::black);
    p.setFont(serif(30, true));
    p.drawText(QRectF(0, size.height() - 56, size.width(), 48), Qt::AlignCenter, caption);
    p.end();
    return image;
}

// Fixed portrait size 620 by 860. The seed only picks the background hue and the body colour. The
// lettering below the year and the bottom line are fixed strings.
QImage SamplePainter::brochure(const QString &year, const QString &subtitle, std::uint32_t seed,
                               int generation)
{
    const QSize size(620, 860);
    QImage image = canvas(size, Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const int hue = int(seed % 360);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor::fromHsv(hue, 170, 70));
    g.setColorAt(0.6, QColor::fromHsv((hue + 20) % 360, 120, 160));
    g.setColorAt(1, QColor::fromHsv((hue + 40) % 360, 60, 235));
    p.fillRect(image.rect(), g);
    p.setPen(QPen(QColor(255, 255, 255, 180), 4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(18, 18, size.width() - 36, size.height() - 36));
    p.setFont(serif(120, true));
    shadowText(p, QRectF(0, 70, size.width(), 150), Qt::AlignCenter, year, Qt::white);
    p.setFont(serif(44, false, true));
    shadowText(p, QRectF(0, 220, size.width(), 60), Qt::AlignCenter, QStringLiteral("Quelvane"),
               QColor(255, 235, 190));
    // 500 by 180 keeps the usual 0.36 height-to-width ratio of the car.
    const QRectF box(60, 430, 500, 180);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(paint(seed));
    p.drawPath(carPath(box, generation));
    drawWheels(p, box, QColor(20, 20, 20), QColor(200, 200, 200));
    p.setFont(sans(24, true));
    shadowText(p, QRectF(0, 700, size.width(), 40), Qt::AlignCenter, subtitle, Qt::white);
    p.setFont(sans(16));
    shadowText(p, QRectF(0, 760, size.width(), 30), Qt::AlignCenter,
               QStringLiteral("Marketing Brochure Cover"), QColor(240, 240, 240));
    p.end();
    return image;
}

// Names and paints share an index, so each label goes with its swatch.
QImage SamplePainter::colourChart(const QString &title, std::uint32_t seed)
{
    static const char *const names[] = {"Venetian Red", "Polar White",  "Harbour Blue",  "Tuxedo Black",
                                        "Saffron",      "Racing Green", "Sunset Copper", "Royal Plum",
                                        "Silver Mist",  "Lagoon Blue",  "Ivory",         "Crimson Flame"};
    const QSize size(480, 380);
    QImage image = canvas(size, QColor(245, 242, 235));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.setFont(serif(22, true));
    p.drawText(QRectF(0, 8, size.width(), 34), Qt::AlignCenter, title);
    const int columns = 4, rows = 3;
    // With 480 by 380 pixels this gives cells 110 wide and about 103 high, before the 10-pixel
    // gap.
    const double cw = (size.width() - 40) / double(columns), ch = (size.height() - 70) / double(rows);
    for (int i = 0; i < columns * rows; ++i) {
        // Because 5 and 12 share no factor, the twelve cells pick twelve different palette
        // entries. For example, seed 0 gives 0, 5, 10, 3, 8, 1, 6, 11, 4, 9, 2, 7.
        const std::uint32_t s = seed + std::uint32_t(i) * 5u;
        const QRectF cell(20 + (i % columns) * cw, 52 + (i / columns) * ch, cw - 10, ch - 10);
        const QColor colour = paint(s);
        QLinearGradient g(cell.topLeft(), cell.bottomRight());
        g.setColorAt(0, colour.lighter(140));
        g.setColorAt(1, colour.darker(130));
        p.setBrush(g);
        p.setPen(QPen(Qt::black, 1));
        // The swatch leaves the bottom 22 pixels of its cell for the name.
        p.drawRoundedRect(cell.adjusted(0, 0, 0, -22), 6, 6);
        p.setFont(sans(11, true));
        p.drawText(cell.adjusted(0, cell.height() - 20, 0, 0), Qt::AlignCenter,
                   QString::fromLatin1(names[s % std::size(names)]));
    }
    p.end();
    return image;
}

// The number chooses the size and the car generation, and the seed chooses the paper marks and the
// wash colour.
QImage SamplePainter::drawing(int number, const QString &title, std::uint32_t seed)
{
    // Every seventh drawing is wider than a screen and every eleventh taller, so the picture window scrolls.
    QSize size(1000, 700);
    // The check for 7 comes first, so 77 becomes wide. 14 gives 2200 by 820 and 22 gives 900 by
    // 1500.
    if (number % 7 == 0)
        size = QSize(2200, 820);
    else if (number % 11 == 0)
        size = QSize(900, 1500);
    QImage image = canvas(size, QColor(246, 240, 226));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The 120 paper strokes come from the seed alone, so drawings with equal seeds share their
    // paper texture.
    QRandomGenerator random(seed);
    // Pencil hatching for the paper.
    p.setPen(QPen(QColor(200, 190, 170, 90), 1));
    for (int i = 0; i < 120; ++i) {
        const double x = random.bounded(size.width()), y = random.bounded(size.height());
        p.drawLine(QPointF(x, y), QPointF(x + 40, y - 20));
    }
    // The car is capped at 900 pixels, so on the 2200-wide drawing it stays 900 wide and centred.
    const double carW = std::min(size.width() * 0.7, 900.0);
    const QRectF box((size.width() - carW) / 2, size.height() * 0.45, carW, carW * 0.36);
    const QColor wash = QColor::fromHsv(int(seed % 360), 90, 200, 170);
    p.setPen(QPen(QColor(40, 40, 40), 3));
    p.setBrush(wash);
    // Cycles through generations 1 to 7 by number. For example, 14 gives 1 and 15 gives 2.
    p.drawPath(carPath(box, 1 + number % 7));
    drawWheels(p, box, QColor(40, 40, 40, 200), wash, QPen(QColor(40, 40, 40), 3));
    p.setPen(QColor(50, 40, 30));
    p.setFont(serif(64, true, true));
    p.drawText(QRectF(40, 30, size.width() - 80, 90), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("No. %1").arg(number));
    p.setFont(serif(32, false, true));
    p.drawText(QRectF(40, 120, size.width() - 80, 50), Qt::AlignLeft | Qt::AlignVCenter, title);
    p.setFont(serif(20, false, true));
    p.drawText(QRectF(40, size.height() - 60, size.width() - 80, 40), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("S. Marrick"));
    p.end();
    return image;
}

// The caller chooses the size. The seed picks the gradient hue and the generation of the faint car
// outline.
QImage SamplePainter::banner(const QString &title, const QString &subtitle, QSize size, std::uint32_t seed)
{
    QImage image = canvas(size, Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const int hue = int(seed % 360);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor::fromHsv(hue, 160, 60));
    g.setColorAt(1, QColor::fromHsv((hue + 40) % 360, 140, 170));
    p.fillRect(image.rect(), g);
    // Pictures lower than 120 pixels get no car, leaving the space to the text.
    if (size.height() >= 120) {
        const double carW = size.width() * 0.5;
        const QRectF box(size.width() * 0.45, size.height() * 0.5, carW,
                         std::min(carW * 0.36, size.height() * 0.45));
        p.setPen(QPen(QColor(255, 255, 255, 60), 2));
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawPath(carPath(box, 1 + int(seed % 7)));
    }
    // Title size comes from the width per character, at least 6 characters, times 1.5. It is
    // capped at a quarter of the height and at least 10. For example, 400 by 100 with a
    // 20-character title gives min(25, int(20 × 1.5)) = 25. The subtitle then gets max(9, 8) = 9.
    const int titleSize =
        std::max(10, std::min(size.height() / 4, int(size.width() / std::max(6, int(title.size())) * 1.5)));
    p.setFont(serif(titleSize, true));
    shadowText(p, QRectF(10, 4, size.width() - 20, size.height() * 0.6), Qt::AlignCenter | Qt::TextWordWrap,
               title, Qt::white);
    p.setFont(sans(std::max(9, titleSize / 3)));
    shadowText(p, QRectF(10, size.height() * 0.6, size.width() - 20, size.height() * 0.38),
               Qt::AlignCenter | Qt::TextWordWrap, subtitle, QColor(255, 235, 190));
    p.end();
    return image;
}

// The seed is not used, so equal text and size always give the same placeholder.
QImage SamplePainter::missing(const QString &text, QSize size)
{
    QImage image = canvas(size, QColor(30, 30, 34));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(160, 160, 160), 2, Qt::DashLine));
    p.drawRoundedRect(QRectF(4, 4, size.width() - 8, size.height() - 8), 10, 10);
    p.setPen(QColor(220, 220, 220));
    p.setFont(sans(14, true));
    p.drawText(QRectF(8, 8, size.width() - 16, size.height() - 16), Qt::AlignCenter | Qt::TextWordWrap, text);
    p.end();
    return image;
}

} // namespace quelvarium
