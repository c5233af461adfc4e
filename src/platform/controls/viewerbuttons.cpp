/*
 * Builds the viewer windows' shared controls: command buttons, a print button and caption panels,
 * all on one light background colour, with one bold font wherever text shows. The print button has
 * no caption; a private subclass paints a printer icon over the normal button face.
 */
#include "platform/controls/viewerbuttons.h"

#include "platform/controls/colorbutton.h"
#include "platform/controls/panel3d.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace quelvarium {

namespace {

const QColor kButtonBack(0xd9, 0xdc, 0xe2);

// A small printer drawn over the button's face: paper feeding out of a grey body.
class PrintButton : public ColorButton
{
public:
    explicit PrintButton(QWidget *parent) : ColorButton(QString(), parent) {}

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ColorButton::paintEvent(event);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Scales a 25-unit drawing to the shorter side, centred: on a 50 x 40 button s is 1.6, so
        // the icon spans 40 pixels with 5 pixels left and right.
        const qreal s = std::min(width(), height()) / 25.0;
        // Moves the icon one pixel down and right while the button is held down, so it follows the
        // pressed face.
        p.translate((width() - 25 * s) / 2 + (isDown() ? 1 : 0),
                    (height() - 25 * s) / 2 + (isDown() ? 1 : 0));
        p.scale(s, s);
        const QColor ink = isEnabled() ? QColor(40, 44, 52) : QColor(140, 144, 150);
        p.setPen(QPen(ink, 1.0));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8, 4, 9, 6));
        p.setBrush(isEnabled() ? QColor(120, 126, 138) : QColor(170, 174, 180));
        QPainterPath body;
        body.addRoundedRect(QRectF(4.5, 9.5, 16, 8), 1.5, 1.5);
        p.drawPath(body);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8, 14, 9, 7));
        p.setPen(QPen(ink, 0.7));
        p.drawLine(QPointF(9.5, 16.5), QPointF(15.5, 16.5));
        p.drawLine(QPointF(9.5, 18.5), QPointF(15.5, 18.5));
        if (isEnabled()) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(60, 190, 90));
            p.drawEllipse(QPointF(18, 12), 0.9, 0.9);
        }
    }
};

} // namespace

QFont viewerFont()
{
    QFont font;
    // Families are tried in order, so a later one is used only where the earlier ones are not
    // installed.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    font.setPointSizeF(9.75);
    font.setBold(true);
    return font;
}

ColorButton *makeCommandButton(const QString &caption, QWidget *parent)
{
    auto *button = new ColorButton(caption, parent);
    button->setFont(viewerFont());
    button->setBackColor(kButtonBack);
    button->setForeColor(Qt::black);
    return button;
}

ColorButton *makePrintButton(QWidget *parent)
{
    // With no caption, the tooltip and accessible name are what label this button.
    ColorButton *button = new PrintButton(parent);
    button->setBackColor(kButtonBack);
    button->setToolTip(QStringLiteral("Print"));
    button->setAccessibleName(QStringLiteral("Print"));
    return button;
}

Panel3D *makeCaptionPanel(const QString &caption, QWidget *parent)
{
    auto *panel = new Panel3D(caption, parent);
    panel->setFont(viewerFont());
    panel->setBackColor(kButtonBack);
    panel->setForeColor(Qt::black);
    return panel;
}

} // namespace quelvarium
