/*
 * Draws a push button itself. Each paint gathers a Look of everything the drawing depends on, and
 * the cached pixmap is redrawn only when that Look differs from the one last drawn. A face is a
 * frame (rounded body, gradient, rim, focus ring) with the caption drawn over it. Frames ignore
 * text, font and caption colour, so they are keyed by frameKey and shared: through QPixmapCache
 * for facePixmap, or through a caller's hash of images for faceImage on a worker. After
 * setFaceAhead, the first redraw takes the face a ColorButtonFaces worker drew, and draws its own
 * when that face comes back null.
 */
#include "colorbutton.h"

#include "colorbuttonfaces.h"
#include "shadowedtext.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

#include <utility>

namespace quelvarium {

ColorButton::ColorButton(QWidget *parent) : ColorButton(QString(), parent) {}

ColorButton::ColorButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    // Hover tracking makes Qt repaint when the mouse enters or leaves, which the Look's hover flag
    // needs.
    setAttribute(Qt::WA_Hover);
    setFontSize(8);
}

// Each setter only schedules a paint; the new value changes the Look, so that paint redraws the
// face.
void ColorButton::setForeColor(const QColor &color)
{
    m_foreColor = color;
    update();
}

void ColorButton::setBackColor(const QColor &color)
{
    m_backColor = color;
    update();
}

void ColorButton::setFontSize(int points)
{
    QFont f = font();
    // Sizes below 1 point become 1, so setFontSize(0) gives a 1-point font.
    f.setPointSize(std::max(1, points));
    setFont(f);
    // The size hints are measured from the font, so layouts must ask for them again.
    updateGeometry();
}

void ColorButton::setStyleValue(int value)
{
    m_styleValue = value;
    update();
}

QSize ColorButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    // The caption's width plus 16 and the line height plus 8: a 60 px caption with 14 px lines
    // gives 76x22.
    return {metrics.horizontalAdvance(text()) + 16, metrics.height() + 8};
}

QSize ColorButton::minimumSizeHint() const
{
    return {16, QFontMetrics(font()).height() + 2};
}

ColorButton::Look ColorButton::currentLook() const
{
    // Checked draws like pressed, and hover counts only while enabled.
    return {size(),
            devicePixelRatioF(),
            text(),
            font(),
            m_foreColor,
            m_backColor,
            m_styleValue,
            isDown() || isChecked(),
            underMouse() && isEnabled(),
            isEnabled(),
            hasFocus()};
}

void ColorButton::setFaceAhead(std::shared_ptr<ColorButtonFaces> faces, int index)
{
    // The shared pointer keeps the faces and their worker alive until this button's first redraw
    // lets go of it.
    m_faceAhead = std::move(faces);
    m_faceAheadIndex = index;
}

void ColorButton::paintEvent(QPaintEvent *)
{
    const Look look = currentLook();
    // A button is drawn again only when its Look changed, so repeated paints of an unchanged
    // button only copy m_drawn.
    if (m_drawn.isNull() || !(look == m_drawnLook)) {
        QImage ahead;
        // std::exchange clears m_faceAhead, so take is called at most once per button and only on
        // the first redraw.
        if (m_faceAhead)
            ahead = std::exchange(m_faceAhead, {})->take(m_faceAheadIndex, look);
        // A null image (not drawn, or drawn for another look) falls back to drawing here.
        m_drawn = ahead.isNull() ? facePixmap(look) : QPixmap::fromImage(std::move(ahead));
        m_drawnLook = look;
    }
    QPainter(this).drawPixmap(0, 0, m_drawn);
}

QPixmap ColorButton::facePixmap(const Look &look)
{
    // Sized in device pixels: 80x24 at ratio 2 is 160x48, and the pixel ratio keeps painting in
    // logical units.
    QPixmap face(look.size * look.ratio);
    face.setDevicePixelRatio(look.ratio);
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.drawPixmap(0, 0, frameOf(look));
    paintCaption(painter, look);
    return face;
}

QImage ColorButton::faceImage(const Look &look, QHash<QString, QImage> &frames)
{
    const QString key = frameKey(look);
    auto frame = frames.constFind(key);
    if (frame == frames.cend()) {
        QImage drawn(look.size * look.ratio, QImage::Format_ARGB32_Premultiplied);
        drawn.setDevicePixelRatio(look.ratio);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        paintFrame(painter, look);
        // The painter is ended before the image is copied into the hash.
        painter.end();
        // insert returns the iterator that is drawn from below.
        frame = frames.insert(key, drawn);
    }
    QImage face(look.size * look.ratio, QImage::Format_ARGB32_Premultiplied);
    face.setDevicePixelRatio(look.ratio);
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.drawImage(0, 0, *frame);
    paintCaption(painter, look);
    return face;
}

void ColorButton::paintCaption(QPainter &painter, const Look &look)
{
    const bool down = look.down;
    // The half-pixel inset puts 1 px lines on pixel centres.
    const QRectF frame = QRectF(QPointF(0, 0), QSizeF(look.size)).adjusted(0.5, 0.5, -0.5, -0.5);
    // A pressed caption moves one pixel right and down with the sunken body.
    const QRectF textRect = frame.adjusted(2, 0, -2, 0).translated(down ? 1 : 0, down ? 1 : 0);
    const QColor shadow(0, 0, 0, 140);
    QColor fore = look.fore;
    if (!look.enabled)
        fore = QColor(0x8a, 0x8f, 0x98);
    // Mnemonics and line breaks (drawn as spaces on one line) take Qt's own text drawing.
    if (look.text.contains(QLatin1Char('&')) || look.text.contains(QLatin1Char('\n'))) {
        // TextSingleLine draws line breaks as spaces, and TextShowMnemonic hides the '&' and
        // underlines the letter after it.
        const int flags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine;
        painter.setFont(look.font);
        painter.setPen(shadow);
        painter.drawText(textRect.translated(0, 1), flags, look.text);
        painter.setPen(fore);
        painter.drawText(textRect, flags, look.text);
    } else {
        // drawShadowedLine draws '&' as it is, so it is used only for captions without mnemonics
        // or line breaks.
        drawShadowedLine(painter, textRect, Qt::AlignCenter, look.text, look.font, shadow, fore);
    }
}

QString ColorButton::frameKey(const Look &look)
{
    // The key holds every Look field paintFrame reads and nothing else, so buttons that differ
    // only in caption share one frame; the four flags run together, as in "0101".
    return QStringLiteral("ColorButton %1x%2@%3 %4 %5 %6%7%8%9")
        .arg(look.size.width())
        .arg(look.size.height())
        .arg(look.ratio)
        .arg(look.back.rgba(), 0, 16)
        .arg(look.style)
        .arg(int(look.down))
        .arg(int(look.hover))
        .arg(int(look.enabled))
        .arg(int(look.focus));
}

QPixmap ColorButton::frameOf(const Look &look)
{
    // The year buttons share a handful of looks: each is drawn once for all of them.
    const QString key = frameKey(look);
    QPixmap pixmap;
    // QPixmapCache may have evicted the frame; it is then drawn and inserted again.
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QPixmap(look.size * look.ratio);
    pixmap.setDevicePixelRatio(look.ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintFrame(painter, look);
    painter.end();
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void ColorButton::paintFrame(QPainter &painter, const Look &look)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // Only RaisedStyle draws raised; every other value draws flat.
    const bool raised = look.style == RaisedStyle;
    const bool down = look.down;
    const bool hover = look.hover;

    const QRectF frame = QRectF(QPointF(0, 0), QSizeF(look.size)).adjusted(0.5, 0.5, -0.5, -0.5);
    // 6 px raised or 4 px flat, but at most a quarter of the height: a 16 px button (frame 15)
    // gets 3.75.
    const qreal radius = std::min<qreal>(raised ? 6.0 : 4.0, frame.height() / 4.0);
    QPainterPath shape;
    shape.addRoundedRect(frame, radius, radius);

    // The changes stack: raised lightens, hover lightens further, and disabled darkens the result.
    QColor back = look.back;
    if (raised)
        back = back.lighter(112);
    if (hover)
        back = back.lighter(118);
    if (!look.enabled)
        back = back.darker(130);

    QLinearGradient body(frame.topLeft(), frame.bottomLeft());
    // Pressed is checked first, so a pressed raised button gets the same sunken gradient as a flat
    // one.
    if (down) {
        body.setColorAt(0, back.darker(140));
        body.setColorAt(1, back.darker(105));
    } else if (raised) {
        body.setColorAt(0, back.lighter(135));
        body.setColorAt(0.5, back);
        body.setColorAt(1, back.darker(135));
    } else {
        body.setColorAt(0, back.lighter(112));
        body.setColorAt(1, back.darker(108));
    }
    painter.fillPath(shape, body);

    // A raised button gets a sheen on its upper half and a bright rim; a flat one a quiet outline.
    if (raised && !down) {
        QPainterPath sheen;
        // The sheen covers the top 45 % of the frame, inset 1 px.
        const QRectF upper(frame.left() + 1, frame.top() + 1, frame.width() - 2, frame.height() * 0.45);
        sheen.addRoundedRect(upper, radius - 1, radius - 1);
        QLinearGradient gloss(upper.topLeft(), upper.bottomLeft());
        gloss.setColorAt(0, QColor(255, 255, 255, 45));
        gloss.setColorAt(1, QColor(255, 255, 255, 5));
        painter.fillPath(sheen, gloss);
        painter.setPen(QPen(QColor(255, 255, 255, 190), 1.4));
    } else {
        // The outline dims while pressed.
        painter.setPen(QPen(QColor(255, 255, 255, down ? 30 : 55), 1.0));
    }
    painter.drawPath(shape);
    if (!raised) {
        painter.setPen(QPen(QColor(0, 0, 0, 120), 1.0));
        // The dark bottom line stops at the corner arcs.
        painter.drawLine(QPointF(frame.left() + radius, frame.bottom()),
                         QPointF(frame.right() - radius, frame.bottom()));
    }

    if (look.focus) {
        QPainterPath ring;
        // The ring sits 1.5 px inside the frame, and its radius is shrunk to match but never below
        // 0.
        ring.addRoundedRect(frame.adjusted(1.5, 1.5, -1.5, -1.5), std::max<qreal>(0, radius - 1.5),
                            std::max<qreal>(0, radius - 1.5));
        painter.setPen(QPen(QColor(0x6c, 0xb4, 0xff, 200), 1.0));
        painter.drawPath(ring);
    }
}

} // namespace quelvarium
