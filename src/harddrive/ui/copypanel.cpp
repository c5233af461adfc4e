/*
 * Builds the fixed-size progress panel and lays out each child at an absolute position inside
 * kWidth by kHeight: the title, the read-only field for the file name, two sunken Panel3D gauges,
 * a drawn picture, and the Copy and Cancel buttons. The panel starts hidden; HardDriveCopy places
 * it, shows it, sets its caption and title, and drives the gauges through the accessors and
 * setters, which only pass values on to the child widgets.
 */
#include "harddrive/ui/copypanel.h"

#include "platform/controls/colorbutton.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/viewerbuttons.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace quelvarium {

namespace {

// The decorative picture between the gauges: a hard disk with a disc over it, drawn, since the content
// has no picture for it.
QPixmap drivePicture(QSize size)
{
    // The pixmap is filled transparent first so that only the drawn shapes appear over the panel's
    // background.
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const int h = size.height();
    // The disc is a square of side h minus 8 with a 4-pixel margin; with the 449 by 90 size used
    // here, its left edge is 224.5 minus 144, which is 80.5, and its side is 82.
    const QRectF disc(size.width() / 2.0 - h * 1.6, 4, h - 8, h - 8);
    p.setPen(QPen(QColor(90, 96, 110), 1.5));
    p.setBrush(QColor(200, 206, 216));
    p.drawEllipse(disc);
    p.setBrush(QColor(120, 126, 138));
    // The hub's radius is h/10, which is 9 pixels at height 90.
    p.drawEllipse(disc.center(), h / 10.0, h / 10.0);
    p.setPen(QPen(QColor(60, 130, 200), 3, Qt::SolidLine, Qt::RoundCap));
    // The arrow starts 10 pixels right of the disc at mid-height; its shaft is 0.9h long, and its
    // two head strokes run back 0.3h and up or down by h/5.
    const QPointF from(disc.right() + 10, h / 2.0);
    p.drawLine(from, from + QPointF(h * 0.9, 0));
    p.drawLine(from + QPointF(h * 0.9, 0), from + QPointF(h * 0.6, -h / 5.0));
    p.drawLine(from + QPointF(h * 0.9, 0), from + QPointF(h * 0.6, h / 5.0));
    // The drive box begins 0.2h past the arrow's tip, is 1.4h wide and spans 0.25h to 0.75h, which
    // centres it vertically.
    const QRectF drive(from.x() + h * 1.1, h * 0.25, h * 1.4, h * 0.5);
    p.setPen(QPen(QColor(90, 96, 110), 1.5));
    p.setBrush(QColor(160, 166, 178));
    p.drawRoundedRect(drive, 4, 4);
    p.setBrush(QColor(60, 190, 90));
    p.setPen(Qt::NoPen);
    // A small dot of radius 3 sits 10 pixels in from the box's right edge and 8 up from its
    // bottom.
    p.drawEllipse(QPointF(drive.right() - 10, drive.bottom() - 8), 3, 3);
    return picture;
}

Panel3D *makeGauge(const QString &name, const QString &accessibleName, QWidget *parent)
{
    // The parent owns the gauge, so no one deletes it explicitly.
    auto *gauge = new Panel3D(parent);
    gauge->setObjectName(name);
    gauge->setGauge(true);
    gauge->setBevel(Panel3D::Bevel::Sunken);
    gauge->setAccessibleName(accessibleName);
    return gauge;
}

} // namespace

// Members are initialised in declaration order, which matches this list; each child is parented to
// the panel. The Copy caption is only an initial one, since ShowCopyPanel sets the caption for
// each kind.
CopyPanel::CopyPanel(QWidget *parent)
    : QFrame(parent), m_title(new QLabel(this)), m_file(new QLineEdit(this)),
      m_fileGauge(makeGauge(QStringLiteral("ProgressGuage"), QStringLiteral("Progress of this file"), this)),
      m_picture(new QLabel(this)),
      m_overallGauge(
          makeGauge(QStringLiteral("ProgressGuage2"), QStringLiteral("Progress of the whole copy"), this)),
      m_copy(makeCommandButton(QStringLiteral("Copy Photos"), this)),
      m_cancel(makeCommandButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("pnlProgress"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, QColor(0xd9, 0xdc, 0xe2));
    look.setColor(QPalette::WindowText, Qt::black);
    setPalette(look);
    setFont(viewerFont());
    // The size is fixed, and every geometry below is computed from kWidth.
    resize(kWidth, kHeight);

    m_title->setObjectName(QStringLiteral("Label2"));
    // The title spans the width with a 12-pixel margin on each side.
    m_title->setGeometry(12, 14, kWidth - 24, 28);
    m_title->setAlignment(Qt::AlignCenter);
    QFont titleFont = viewerFont();
    titleFont.setPointSize(12);
    m_title->setFont(titleFont);

    auto *fileLabel = new QLabel(QStringLiteral("Copying file:"), this);
    fileLabel->setObjectName(QStringLiteral("Label1"));
    fileLabel->setGeometry(16, 58, 110, 24);
    m_file->setObjectName(QStringLiteral("Text1"));
    // The file field runs from x 128 to 16 pixels short of the right edge, matching the gauges'
    // margin.
    m_file->setGeometry(128, 58, kWidth - 144, 24);
    m_file->setReadOnly(true);
    m_file->setFocusPolicy(Qt::NoFocus);
    m_file->setAccessibleName(QStringLiteral("Copying file"));
    fileLabel->setBuddy(m_file);

    m_fileGauge->setGeometry(16, 96, kWidth - 32, 26);
    m_picture->setObjectName(QStringLiteral("Image1"));
    m_picture->setGeometry(16, 134, kWidth - 32, 90);
    m_picture->setAlignment(Qt::AlignCenter);
    // The picture is drawn at exactly the label's area, so no scaling takes place.
    m_picture->setPixmap(drivePicture(QSize(kWidth - 32, 90)));
    m_picture->setAccessibleName(QStringLiteral("From the disc to the hard drive"));
    m_overallGauge->setGeometry(16, 236, kWidth - 32, 26);

    m_copy->setObjectName(QStringLiteral("cmdCopy"));
    // Each button is 160 wide, with a 20-pixel gap centred on kWidth/2 (240 by integer division):
    // Copy spans 70 to 230 and Cancel spans 250 to 410.
    m_copy->setGeometry(kWidth / 2 - 170, 284, 160, 36);
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cancel->setGeometry(kWidth / 2 + 10, 284, 160, 36);
    // The panel stays hidden until HardDriveCopy shows it after its space check.
    hide();
}

void CopyPanel::setTitle(const QString &title)
{
    m_title->setText(title);
}

void CopyPanel::setFileText(const QString &text)
{
    m_file->setText(text);
}

void CopyPanel::setButtonsEnabled(bool enabled)
{
    m_copy->setEnabled(enabled);
    m_cancel->setEnabled(enabled);
}

void CopyPanel::resetGauges()
{
    m_fileGauge->setFloodPercent(0);
    m_overallGauge->setFloodPercent(0);
}

} // namespace quelvarium
