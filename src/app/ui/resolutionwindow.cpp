#include "resolutionwindow.h"

#include "app/resolutioninfo.h"
#include "library/weblink.h"
#include "platform/controls/colorbutton.h"
#include "platform/controls/shrinktofit.h"
#include "platform/controls/viewerbuttons.h"
#include "platform/systeminfo.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPalette>

namespace quelvarium {

namespace {

// The window system's frame around the client area: a thin border and the caption bar.
constexpr QSize kFrame{8, 25};

const QColor kBackground(0, 0, 64);
const QColor kHeadingColour(128, 128, 255);
const QColor kValueColour(192, 255, 255);

enum class Style
{
    Heading,
    Value,
    Small
};

QLabel *makeLabel(const char *name, const QString &text, const QRect &place, Style style, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(style == Style::Heading ? 13.5 : style == Style::Value ? 12 : 9.75);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, style == Style::Heading ? kHeadingColour : kValueColour);
    label->setPalette(palette);
    // A place two lines high wraps its text; a one-line place keeps it on its line.
    if (place.height() >= 2 * QFontMetrics(font).height())
        label->setWordWrap(true);
    else
        shrinkToFit(label, text, place.width());
    return label;
}

} // namespace

ResolutionWindow::ResolutionWindow(const SystemInfo &system, Desktop &desktop, const QString &makerSite,
                                   QWidget *mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint |
                              Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_desktop(desktop), m_makerSite(makerSite)
{
    setObjectName(QStringLiteral("frmResolution"));
    setWindowTitle(QStringLiteral("Screen Resolution and Operating System"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(OuterSize - kFrame);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kBackground);
    setPalette(palette);
    setAutoFillBackground(true);

    makeLabel("Label1", QStringLiteral("Your operating system is: "), {32, 24, 217, 25}, Style::Heading,
              this);
    m_system = makeLabel("lblSystem", operatingSystemLine(currentWindowsVersion(), system.osName()),
                         {56, 48, 489, 25}, Style::Value, this);
    makeLabel("Label2", QStringLiteral("Your screen resolution is set at:"), {32, 80, 273, 25},
              Style::Heading, this);
    m_resolution = makeLabel("lblResolution", resolutionText(system.screenSize()), {56, 104, 481, 25},
                             Style::Value, this);
    makeLabel("Label5", QStringLiteral("The minimum setting required for the Quelvarium is:"),
              {32, 136, 497, 49}, Style::Heading, this);
    makeLabel("Label4", QStringLiteral("1366 x 768"), {56, 168, 481, 25}, Style::Value, this);
    makeLabel(
        "Label3",
        QStringLiteral("If the size of the screen of this Orlemby Software title is too large to fit on your "
                       "monitor, you may need to adjust the resolution of your monitor to its native "
                       "(recommended) settings. Click the button below to view pdf file containing detailed "
                       "instructions on how to accomplish this."),
        {32, 216, 513, 73}, Style::Small, this);

    auto *instructions = makeCommandButton(
        QStringLiteral(
            "View instructions on how to set your monitor to it's native (recommended) resolution."),
        this);
    instructions->setObjectName(QStringLiteral("Button2"));
    instructions->setGeometry(32, 288, 513, 25);
    shrinkToFit(instructions, instructions->text(), instructions->width() - 12);
    connect(instructions, &QAbstractButton::clicked, this, &ResolutionWindow::openInstructions);
    m_instructions = instructions;

    auto *close = makeCommandButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("Button1"));
    close->setGeometry(184, 328, 209, 25);
    connect(close, &QAbstractButton::clicked, this, &QDialog::accept);
    close->setDefault(true);
    m_close = close;

    if (mainWindow)
        move(placement(mainWindow->frameGeometry()));
}

QPoint ResolutionWindow::placement(const QRect &mainFrame)
{
    return mainFrame.topLeft() +
           QPoint((mainFrame.width() - OuterSize.width()) / 2, (mainFrame.height() - OuterSize.height()) / 2);
}

void ResolutionWindow::openInstructions()
{
    // Without a browser nothing is said; the window stays open either way.
    const QString address = instructionsAddress(m_makerSite);
    if (!address.isEmpty())
        OpenWebLink(m_desktop, address);
}

} // namespace quelvarium
