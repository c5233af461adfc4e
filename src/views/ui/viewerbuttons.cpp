#include "views/ui/viewerbuttons.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>

namespace quelvarium {

namespace {

const char *const kButtonStyle = "QPushButton { background: #d4d0c8; color: %1; border: 2px outset #f4f2ee;"
                                 " padding: 0px; }"
                                 "QPushButton:pressed { border-style: inset; }"
                                 "QPushButton:focus { outline: 1px dotted black; }"
                                 "QPushButton:disabled { color: #808080; }";

// A small printer: paper feeding out of a grey body.
QIcon printerIcon()
{
    QPixmap pixmap(40, 40);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(11, 4, 18, 14));
    p.setBrush(QColor(150, 150, 155));
    QPainterPath body;
    body.addRoundedRect(QRectF(4, 16, 32, 14), 3, 3);
    p.drawPath(body);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(11, 25, 18, 11));
    p.setPen(QPen(QColor(90, 90, 90), 1));
    for (int y : {29, 32})
        p.drawLine(QPointF(14, y), QPointF(26, y));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 170, 60));
    p.drawEllipse(QPointF(31, 20.5), 1.6, 1.6);
    return QIcon(pixmap);
}

} // namespace

QFont viewerFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    font.setPointSizeF(9.75);
    font.setBold(true);
    return font;
}

QPushButton *makeCommandButton(const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setFont(viewerFont());
    setCaptionColour(button, Qt::black);
    return button;
}

void setCaptionColour(QPushButton *button, const QColor &colour)
{
    button->setStyleSheet(QString::fromLatin1(kButtonStyle).arg(colour.name()));
    button->setProperty("captionColour", colour);
}

QPushButton *makePrintButton(QWidget *parent)
{
    auto *button = makeCommandButton(QString(), parent);
    button->setIcon(printerIcon());
    button->setIconSize(QSize(19, 19));
    button->setToolTip(QStringLiteral("Print"));
    button->setAccessibleName(QStringLiteral("Print"));
    button->setFixedSize(25, 25);
    return button;
}

} // namespace quelvarium
