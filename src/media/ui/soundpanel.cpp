/*
 * Builds the sound-effects frame as a child of the main window: a play button and buddy label per
 * row, a drawn wave picture, Stop and Close, all at fixed pixel positions. Each play button calls
 * the panel's own SoundEffects with its row, and Stop closes the device. Close re-enables the
 * top-level window and hides the frame. The panel is built hidden; only open moves it into place
 * and shows it.
 */
#include "media/ui/soundpanel.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QtMath>

namespace quelvarium {

namespace {

constexpr int Margin = 10;
constexpr int LineHeight = 26;
constexpr int ButtonSize = 20;
// Three equal columns across the 543-pixel panel less both margins: (543 − 20) / 3 = 174 with
// integer division.
constexpr int ColumnWidth = (543 - 2 * Margin) / 3;
// Top of Stop and Close; the wave picture ends 10 pixels above it.
constexpr int FootTop = 362;

// Picture5: a few sound waves, drawn rather than loaded, as nothing else shows it.
QPixmap wavesPicture(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(QColor(0x10, 0x10, 0x18));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colours[] = {QColor(0xD0, 0x20, 0x20), QColor(0xE0, 0xA0, 0x20), QColor(0x30, 0xA0, 0xE0)};
    for (int wave = 0; wave < 3; ++wave) {
        QPainterPath path;
        const double middle = size.height() / 2.0;
        // Each further wave is smaller and faster: amplitudes of 0.38, 0.28 and 0.18 of the
        // height, with 6, 9 and 12 half-periods. The second sine pulls all three to the middle
        // line at both ends.
        const double amplitude = size.height() * (0.38 - 0.1 * wave);
        for (int x = 0; x <= size.width(); x += 2) {
            const double t = double(x) / size.width();
            const double y = middle + amplitude * std::sin(t * (6 + 3 * wave) * M_PI) * std::sin(t * M_PI);
            if (x == 0)
                path.moveTo(x, y);
            else
                path.lineTo(x, y);
        }
        painter.setPen(QPen(colours[wave], 2.0));
        painter.drawPath(path);
    }
    return pixmap;
}

} // namespace

SoundPanel::SoundPanel(QList<SoundRow> rows, WaveAudio &audio, const MediaContext &context,
                       QWidget *mainWindow)
    : QFrame(mainWindow), m_effects(std::move(rows), audio, context)
{
    setObjectName(QStringLiteral("pnlSound"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    setAccessibleName(tr("Sound Effects"));

    const QIcon playIcon = style()->standardIcon(QStyle::SP_MediaPlay);
    for (int row = 0; row < SoundRowCount; ++row) {
        const QString caption = m_effects.rows().at(row).caption;
        auto *button = new QToolButton(this);
        button->setObjectName(QStringLiteral("SSCommand2_%1").arg(row));
        button->setIcon(playIcon);
        // Rows without a caption still get a readable accessible name, numbered from 1.
        button->setAccessibleName(caption.isEmpty() ? tr("Play sound %1").arg(row + 1)
                                                    : tr("Play %1").arg(caption));
        // The row is captured by value, so each button plays its own row. The result is dropped
        // because play reports its failures itself.
        connect(button, &QToolButton::clicked, this, [this, row] { m_effects.play(row); });
        m_playButtons.append(button);

        auto *label = new QLabel(caption, this);
        label->setObjectName(QStringLiteral("lblSound_%1").arg(row));
        label->setBuddy(button);
        m_labels.append(label);
    }
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("Picture5"));
    m_picture->setAccessibleName(tr("Sound waves"));

    m_stop = new QPushButton(tr("Stop"), this);
    m_stop->setObjectName(QStringLiteral("SSCommand3"));
    connect(m_stop, &QAbstractButton::clicked, this, [this] { m_effects.stop(); });
    m_close = new QPushButton(tr("Close"), this);
    m_close->setObjectName(QStringLiteral("SSCommand1"));
    // window() is the top-level window holding the panel. It is re-enabled before the panel hides,
    // and closed is emitted last, so listeners see the panel already hidden.
    connect(m_close, &QAbstractButton::clicked, this, [this] {
        window()->setEnabled(true);
        hide();
        emit closed();
    });

    layOut();
    hide();
}

void SoundPanel::layOut()
{
    // The same size as soundPanelGeometry gives, so the setGeometry in open only moves the panel.
    resize(543, 401);
    for (int row = 0; row < SoundRowCount; ++row) {
        const int left = Margin + soundColumn(row) * ColumnWidth;
        const int top = Margin + 2 + soundLine(row) * LineHeight;
        m_playButtons.at(row)->setGeometry(left, top, ButtonSize, ButtonSize);
        m_labels.at(row)->setGeometry(left + ButtonSize + 6, top, ColumnWidth - ButtonSize - 10, ButtonSize);
    }
    // Under the two short columns.
    const int pictureTop = Margin + 2 + 8 * LineHeight + 6;
    // Columns 1 and 2 hold 8 rows each, so the picture starts at 12 + 208 + 6 = 226. It is 2 × 174
    // − 10 = 338 wide and 362 − 10 − 226 = 126 high.
    const QRect picture(Margin + ColumnWidth, pictureTop, 2 * ColumnWidth - Margin,
                        FootTop - 10 - pictureTop);
    m_picture->setGeometry(picture);
    // The pixmap is drawn at the label's exact size, so it fits without scaling.
    m_picture->setPixmap(wavesPicture(picture.size()));
    m_stop->setGeometry(Margin + ColumnWidth, FootTop, 120, 28);
    // Close's right edge sits one margin in from the panel's right edge: 543 − 10 − 120 = 413.
    m_close->setGeometry(543 - Margin - 120, FootTop, 120, 28);
}

void SoundPanel::open(int photoTop, int screenWidthPixels)
{
    setGeometry(soundPanelGeometry(photoTop, screenWidthPixels));
    // raise puts the frame above its sibling widgets in the main window, such as the photo it
    // covers.
    raise();
    show();
    m_close->setFocus();
}

} // namespace quelvarium
