/*
 * Builds the frameless About dialog from the manifest's about texts. It has a painted banner
 * across the top and a panel below with the product name, publication number, notices, a painted
 * logo, the maker's address and two buttons. The constructor fixes the size first, because
 * createBanner and createPanel place their children from width() and height(). It then centres the
 * box over the main window's frame. The web button opens the manifest's "maker" site through
 * OpenWebLink, and OK accepts the dialog.
 */
#include "library/ui/aboutbox.h"

#include "content/manifest.h"
#include "library/weblink.h"

#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadialGradient>

namespace quelvarium {

namespace {

// Banner height in pixels; the panel fills the rest of the box below it, inside the 1-pixel
// border.
constexpr int kBannerHeight = 232;
const QColor kInk(0x1b, 0x22, 0x30);
const QColor kPanel(0xe9, 0xe6, 0xdf);
const QColor kAccent(0xa8, 0x14, 0x1e);

// Paints the banner at the given size: a gradient sky, a dark road shape and a 6-pixel accent
// strip along the bottom. The product is drawn in large italic serif, with the edition in spaced
// gold letters beneath it.
QPixmap bannerPicture(QSize size, const QString &product, const QString &edition)
{
    QPixmap picture(size);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(0x0c, 0x14, 0x2a));
    sky.setColorAt(0.62, QColor(0x2a, 0x3f, 0x6b));
    sky.setColorAt(1, QColor(0x07, 0x09, 0x10));
    p.fillRect(picture.rect(), sky);

    // A road sweeping into the distance under the title.
    QPainterPath road;
    // The road's points are fractions of the size, so the shape scales with the banner. Its two
    // curves are the road's edges, and they meet the bottom at 38% and 58% of the width.
    road.moveTo(size.width() * 0.38, size.height());
    road.cubicTo(size.width() * 0.48, size.height() * 0.80, size.width() * 0.58, size.height() * 0.72,
                 size.width() * 0.92, size.height() * 0.66);
    road.lineTo(size.width() * 0.95, size.height() * 0.68);
    road.cubicTo(size.width() * 0.66, size.height() * 0.78, size.width() * 0.56, size.height() * 0.88,
                 size.width() * 0.58, size.height());
    road.closeSubpath();
    p.fillPath(road, QColor(0x11, 0x14, 0x1c));
    p.fillRect(QRect(0, size.height() - 6, size.width(), 6), kAccent);

    QFont title(QStringLiteral("DejaVu Serif"), 34, QFont::Bold, true);
    p.setFont(title);
    // The gradient spans y 40 to 110, the same band as the title's rectangle, so the shading runs
    // over the title's height.
    QLinearGradient chrome(0, 40, 0, 110);
    chrome.setColorAt(0, QColor(0xff, 0xff, 0xff));
    chrome.setColorAt(0.5, QColor(0xb8, 0xc2, 0xd0));
    chrome.setColorAt(1, QColor(0xf2, 0xf4, 0xf8));
    // drawText paints with the pen, so the gradient is given as the pen's brush.
    p.setPen(QPen(QBrush(chrome), 1));
    p.drawText(QRect(0, 40, size.width(), 70), Qt::AlignHCenter | Qt::AlignVCenter, product);
    QFont sub(QStringLiteral("DejaVu Sans"), 13, QFont::DemiBold);
    sub.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    p.setFont(sub);
    p.setPen(QColor(0xd9, 0xb8, 0x5a));
    p.drawText(QRect(0, 110, size.width(), 30), Qt::AlignHCenter | Qt::AlignVCenter, edition);
    return picture;
}

// Draws a red disc with a light rim and a white "Q". The disc sits 2 pixels in from each edge so
// that the 3-pixel pen is not cut off. The font is a third of side, so 64 gives point size 21.
QPixmap logoPicture(int side)
{
    QPixmap picture(side, side);
    // A transparent fill lets the corners outside the disc show the panel behind them.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient disc(side * 0.4, side * 0.35, side * 0.6);
    disc.setColorAt(0, QColor(0xe0, 0x3a, 0x3a));
    disc.setColorAt(1, QColor(0x7a, 0x0a, 0x12));
    p.setBrush(disc);
    p.setPen(QPen(QColor(0xc0, 0xc6, 0xd0), 3));
    p.drawEllipse(QRectF(2, 2, side - 4, side - 4));
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("DejaVu Serif"), side / 3, QFont::Bold, true));
    p.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("Q"));
    return picture;
}

// Makes a label that wraps and keeps to the top left, so long notices flow within the fixed
// geometry each caller sets.
QLabel *textLabel(const QString &text, QWidget *parent, int pointSize, bool bold = false)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

AboutBox::AboutBox(const Manifest &manifest, Desktop &desktop, QWidget *mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::FramelessWindowHint), m_manifest(manifest), m_desktop(desktop)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(manifest.about.productName);
    // The size is fixed before the children are made, because they are laid out from width() and
    // height().
    setFixedSize(BoxSize);
    // With no window frame, this stylesheet border is the box's only edge.
    setStyleSheet(
        QStringLiteral("QDialog#frmAbout { background: %1; border: 1px solid #0a0d14; }").arg(kPanel.name()));
    createBanner();
    createPanel();
    // Without a main window, the box keeps the placement Qt gives it.
    if (mainWindow)
        move(placement(mainWindow->frameGeometry(), BoxSize));
}

// Centres box on the frame. Example: a frame at (100, 50), 1024×768, with a 640×480 box gives
// (100+192, 50+144) = (292, 194). A box larger than the frame gives a negative offset.
QPoint AboutBox::placement(const QRect &mainFrame, QSize box)
{
    return mainFrame.topLeft() +
           QPoint((mainFrame.width() - box.width()) / 2, (mainFrame.height() - box.height()) / 2);
}

void AboutBox::createBanner()
{
    const AboutInfo &about = m_manifest.about;
    auto *banner = new QLabel(this);
    banner->setObjectName(QStringLiteral("Image1"));
    // Inset 1 pixel on each side so the dialog's 1-pixel border stays visible.
    banner->setGeometry(1, 1, width() - 2, kBannerHeight);
    banner->setScaledContents(true);
    // The picture is painted at the label's own size, so the scaling leaves it unchanged unless
    // the label is resized.
    banner->setPixmap(bannerPicture(banner->size(), about.productName, about.edition));
    banner->setAccessibleName(about.productName);
}

void AboutBox::createPanel()
{
    const AboutInfo &about = m_manifest.about;
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("panAbout"));
    // Example: a box 250 pixels high gives a panel 250-232-2 = 16 pixels high, starting just under
    // the banner.
    panel->setGeometry(1, kBannerHeight + 1, width() - 2, height() - kBannerHeight - 2);
    panel->setStyleSheet(QStringLiteral("QFrame#panAbout { background: %1; } QLabel { color: %2; }")
                             .arg(kPanel.name(), kInk.name()));

    QLabel *name = textLabel(about.productName + QLatin1Char(' ') + about.edition, panel, 15, true);
    name->setObjectName(QStringLiteral("lblProduct"));
    name->setGeometry(20, 14, 380, 28);
    QLabel *number = textLabel(about.publicationNumber, panel, 9);
    number->setObjectName(QStringLiteral("lblPublication"));
    number->setGeometry(20, 44, 380, 18);
    QLabel *rights = textLabel(about.rightsNotice, panel, 8);
    rights->setObjectName(QStringLiteral("lblRights"));
    rights->setGeometry(20, 72, 380, 44);
    QLabel *trademark = textLabel(about.trademarkNotice, panel, 8);
    trademark->setObjectName(QStringLiteral("lblTrademark"));
    trademark->setGeometry(20, 118, 380, 44);

    auto *logo = new QLabel(panel);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setPixmap(logoPicture(64));
    // Right-aligned in the panel's width (width()-2), with a 20-pixel margin.
    logo->setGeometry(width() - 2 - 20 - 64, 14, 64, 64);
    logo->setAccessibleName(QStringLiteral("Logo"));

    auto *maker = new QFrame(panel);
    maker->setObjectName(QStringLiteral("panOrlemb"));
    maker->setGeometry(414, 86, 188, 78);
    maker->setFrameShape(QFrame::StyledPanel);
    maker->setStyleSheet(QStringLiteral("QFrame#panOrlemb { background: #f7f5f0; border: 1px solid #a9a497;"
                                        " border-radius: 3px; }"));
    // The maker's name is the first line, followed by each address line.
    QStringList lines{about.makerName};
    lines << about.makerAddress;
    QLabel *address = textLabel(lines.join(QLatin1Char('\n')), maker, 8);
    address->setObjectName(QStringLiteral("lblMaker"));
    address->setGeometry(8, 6, 172, 66);
    address->setStyleSheet(QStringLiteral("border: none; background: transparent;"));

    const WebSite *site = m_manifest.webSite(u"maker");
    auto *web = new QPushButton(site ? site->caption : QString(), panel);
    web->setObjectName(QStringLiteral("Button1"));
    web->setGeometry(20, 196, 260, 30);
    // Disabled when the manifest has no "maker" site or the site has no address; without a site,
    // the caption is empty too.
    web->setEnabled(site && !site->address.isEmpty());
    web->setCursor(Qt::PointingHandCursor);
    const QString address1 = site ? site->address : QString();
    // The address is captured by value, so a click uses the address read when the box was built.
    connect(web, &QPushButton::clicked, this, [this, address1] { OpenWebLink(m_desktop, address1); });

    auto *ok = new QPushButton(QStringLiteral("OK"), panel);
    ok->setObjectName(QStringLiteral("SSCommand1"));
    ok->setGeometry(width() - 2 - 20 - 110, 196, 110, 30);
    // As the default button, OK is pressed by Enter.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // One style serves both buttons; its disabled rule greys out the web button when no address is
    // set.
    const QString buttonStyle = QStringLiteral(
        "QPushButton { color: white; font-weight: bold; border: 1px solid #0a0d14; border-radius: 3px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3c4f78, stop:1 #1b2438); }"
        "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4d6396, stop:1 "
        "#243050); }"
        "QPushButton:pressed { background: #141b2a; }"
        "QPushButton:disabled { color: #8a8f99; background: #c9c6bf; }");
    web->setStyleSheet(buttonStyle);
    ok->setStyleSheet(buttonStyle);
}

} // namespace quelvarium
