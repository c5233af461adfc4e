/*
 * Paints a panel itself, with a rounded, bevelled frame and a caption, and as a gauge with a fill
 * from the left. Painting goes through two caches: m_drawn holds the whole panel until redraw()
 * clears it or the size, pixel ratio, font or enabled state changes; inside it m_frame holds the
 * frame alone, keyed by FrameLook, so a new caption redraws only the text. Setters return early on
 * an unchanged value and call redraw otherwise; a caption change also tells screen readers and
 * emits captionChanged. Each constructor installs an accessibility factory that presents the panel
 * as a static text, or as a gauge as a progress bar valued 0 to 100.
 */
#include "panel3d.h"

#include "shadowedtext.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace quelvarium {

namespace {

// Tells screen readers what the panel is: its caption, and as a gauge also its value.
class Panel3DAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit Panel3DAccessible(Panel3D *panel) : QAccessibleWidget(panel) {}

    // The wrapped widget is the Panel3D handed to the constructor by the factory.
    Panel3D *panel() const { return static_cast<Panel3D *>(widget()); }

    QAccessible::Role role() const override
    {
        // Asked again on each query, so the role follows setGauge.
        return panel()->isGauge() ? QAccessible::ProgressBar : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            // A static text is heard by its name alone: a name given to say what the value is ("Photo
            // delay") must carry the value too, or the value is never heard. A gauge's value goes apart.
            const QString name = panel()->accessibleName();
            // The trimmed caption only tests for blank text; the caption is returned as it is, so
            // "Photo delay" with "3 s" reads "Photo delay: 3 s".
            const QString caption = panel()->caption().trimmed();
            if (name.isEmpty())
                return panel()->caption();
            if (panel()->isGauge() || caption.isEmpty())
                return name;
            return name + QStringLiteral(": ") + caption;
        }
        // A gauge's value text is its "N%" caption.
        if (t == QAccessible::Value && panel()->isGauge())
            return panel()->caption();
        return QAccessibleWidget::text(t);
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Only gauges expose the value interface; a static text gets the base class's answer.
        if (type == QAccessible::ValueInterface && panel()->isGauge())
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return panel()->floodPercent(); }
    // Writes are ignored: screen readers can read the value but not set it.
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};

QAccessibleInterface *panel3DAccessibleFactory(const QString &className, QObject *object)
{
    // Anything else gets null, so Qt goes on to its other factories.
    if (className == QLatin1String("quelvarium::Panel3D") && object && object->isWidgetType())
        return new Panel3DAccessible(static_cast<Panel3D *>(object));
    return nullptr;
}

} // namespace

Panel3D::Panel3D(QWidget *parent) : Panel3D(QString(), parent) {}

Panel3D::Panel3D(const QString &caption, QWidget *parent) : QWidget(parent), m_caption(caption)
{
    // Qt keeps one list of factories and adds a factory only once.
    QAccessible::installFactory(panel3DAccessibleFactory);
    // The rounded corners are left transparent, so Qt must paint the parent's background under
    // them.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void Panel3D::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    captionUpdated();
}

// Redrawn first, then screen readers are told the name changed, since the name carries the
// caption, then the signal goes out.
void Panel3D::captionUpdated()
{
    redraw();
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    emit captionChanged(m_caption);
}

void Panel3D::setAlignment(Qt::Alignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    redraw();
}

void Panel3D::setBevel(Bevel bevel)
{
    if (bevel == m_bevel)
        return;
    m_bevel = bevel;
    redraw();
}

void Panel3D::setForeColor(const QColor &color)
{
    if (color == m_foreColor)
        return;
    m_foreColor = color;
    redraw();
}

void Panel3D::setBackColor(const QColor &color)
{
    if (color == m_backColor)
        return;
    m_backColor = color;
    redraw();
}

void Panel3D::setFillColor(const QColor &color)
{
    if (color == m_fillColor)
        return;
    m_fillColor = color;
    redraw();
}

void Panel3D::setGauge(bool gauge)
{
    if (gauge == m_gauge)
        return;
    m_gauge = gauge;
    // Turning the gauge on sets the caption to the current value, such as "0%"; turning it off
    // leaves that caption.
    if (m_gauge)
        setCaption(QStringLiteral("%1%").arg(m_floodPercent));
    redraw();
}

void Panel3D::setFloodPercent(double percent)
{
    // Copy progress can be computed past either end (and as NaN from an empty total); the gauge never is.
    const int value = std::isnan(percent) ? 0 : int(std::clamp(percent, 0.0, 100.0));
    const bool changed = value != m_floodPercent;
    m_floodPercent = value;
    // Rewritten on every call; setCaption returns early when the text is the same.
    if (m_gauge)
        setCaption(QStringLiteral("%1%").arg(m_floodPercent));
    // Screen readers hear of a value change only for a gauge, matching the value interface.
    if (changed && m_gauge) {
        QAccessibleValueChangeEvent event(this, m_floodPercent);
        QAccessible::updateAccessibility(&event);
    }
    if (changed)
        redraw();
}

QSize Panel3D::sizeHint() const
{
    const QFontMetrics metrics(font());
    // The caption's width plus 20 and the line height plus 10.
    return {metrics.horizontalAdvance(m_caption) + 20, metrics.height() + 10};
}

QSize Panel3D::minimumSizeHint() const
{
    return {10, QFontMetrics(font()).height() + 4};
}

void Panel3D::drawFrame(QPainter &painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // At most 6 px and a quarter of the shorter side: a 20 px tall panel (frame 19) gets 4.75.
    const qreal radius = std::min<qreal>(6.0, std::min(frame.width(), frame.height()) / 4.0);
    QPainterPath shape;
    shape.addRoundedRect(frame, radius, radius);

    QColor back = m_backColor;
    if (!isEnabled())
        back = back.darker(120);
    QLinearGradient body(frame.topLeft(), frame.bottomLeft());
    // A gauge always has the sunken body, whatever its bevel.
    if (m_bevel == Bevel::Sunken || m_gauge) {
        body.setColorAt(0, back.darker(135));
        body.setColorAt(1, back.darker(105));
    } else {
        body.setColorAt(0, back.lighter(125));
        body.setColorAt(1, back.darker(110));
    }
    painter.fillPath(shape, body);

    if (m_gauge && m_floodPercent > 0) {
        const QRectF track = frame.adjusted(2, 2, -2, -2);
        QRectF fill = track;
        // The fill's width is the percentage of the track: a 100 px track at 37 gives 37 px.
        fill.setWidth(track.width() * m_floodPercent / 100.0);
        QPainterPath fillShape;
        const qreal fillRadius = std::max<qreal>(0, radius - 2);
        fillShape.addRoundedRect(fill, fillRadius, fillRadius);
        QLinearGradient fillGradient(fill.topLeft(), fill.bottomLeft());
        fillGradient.setColorAt(0, m_fillColor.lighter(135));
        fillGradient.setColorAt(0.5, m_fillColor);
        fillGradient.setColorAt(1, m_fillColor.darker(125));
        // Clipping to the outer shape keeps the fill inside the rounded corners; restore drops the
        // clip before the edge is drawn.
        painter.save();
        painter.setClipPath(shape);
        painter.fillPath(fillShape, fillGradient);
        painter.restore();
    }

    if (m_bevel != Bevel::None) {
        // Light from above: a raised edge is bright on top and dark below, a sunken one the other way.
        const bool raised = m_bevel == Bevel::Raised && !m_gauge;
        QLinearGradient edge(frame.topLeft(), frame.bottomLeft());
        const QColor light(255, 255, 255, 70);
        const QColor dark(0, 0, 0, 150);
        edge.setColorAt(0, raised ? light : dark);
        edge.setColorAt(1, raised ? dark : light);
        // A gradient pen lets the outline's colour change from top to bottom.
        painter.setPen(QPen(QBrush(edge), 1.0));
        painter.drawPath(shape);
    }
}

void Panel3D::redraw()
{
    // Only the whole-panel cache is cleared; the frame is kept until its FrameLook differs.
    m_drawn = QPixmap();
    update();
}

void Panel3D::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    // No setter reports size, pixel ratio, font or enabled changes, so they are compared here.
    if (m_drawn.isNull() || m_drawn.size() != size() * ratio || m_drawnFont != font() ||
        m_drawnEnabled != isEnabled()) {
        m_drawn = QPixmap(size() * ratio);
        m_drawn.setDevicePixelRatio(ratio);
        m_drawn.fill(Qt::transparent);
        QPainter painter(&m_drawn);
        draw(painter);
        m_drawnFont = font();
        m_drawnEnabled = isEnabled();
    }
    QPainter(this).drawPixmap(0, 0, m_drawn);
}

void Panel3D::draw(QPainter &painter) const
{
    // The frame stays while the caption changes (the photo counter, at every step): drawn once for it.
    const FrameLook look{size(),  devicePixelRatioF(), m_backColor, m_fillColor, m_bevel,
                         m_gauge, m_floodPercent,      isEnabled()};
    // The frame is redrawn only when a field that drawFrame reads changed.
    if (m_frame.isNull() || !(look == m_frameLook)) {
        m_frame = QPixmap(size() * look.ratio);
        m_frame.setDevicePixelRatio(look.ratio);
        m_frame.fill(Qt::transparent);
        QPainter framePainter(&m_frame);
        drawFrame(framePainter);
        m_frameLook = look;
    }
    painter.drawPixmap(0, 0, m_frame);
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (!m_caption.isEmpty()) {
        // The caption keeps 6 px from the sides and 1 px from top and bottom.
        const QRectF textRect = frame.adjusted(6, 1, -6, -1);
        const QColor shadow(0, 0, 0, 110);
        QColor fore = m_foreColor;
        // Disabled text is faded through its alpha, keeping its colour.
        if (!isEnabled())
            fore.setAlpha(120);
        painter.setFont(font());
        // drawShadowedLine lays out one line only, so multi-line captions use Qt's drawText with
        // the alignment flags.
        if (m_caption.contains(QLatin1Char('\n'))) {
            const int flags = int(m_alignment);
            painter.setPen(shadow);
            painter.drawText(textRect.translated(0, 1), flags, m_caption);
            painter.setPen(fore);
            painter.drawText(textRect, flags, m_caption);
        } else {
            drawShadowedLine(painter, textRect, m_alignment, m_caption, font(), shadow, fore);
        }
    }
}

void Panel3D::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs the left button released inside the panel; releasing after dragging out emits
    // nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

} // namespace quelvarium
