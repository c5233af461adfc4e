// The controls of the main window, made once when it is built; mainwindow.cpp shows what the rules
// decide on them.

#include "mainwindow.h"

#include "app/ui/buttonbar.h"
#include "app/ui/mainwindowlayout.h"
#include "app/ui/shelllook.h"
#include "catalog/yearbuttons.h"
#include "platform/controls/colorbutton.h"
#include "platform/controls/panel3d.h"

namespace quelvarium {

namespace {

// Captions in the order of the ViewButton values: entry i belongs to ViewButton(i), so this array,
// kViewNames and the enum must list the same buttons in the same order, ViewButtonCount of each.
const char *const kViewCaptions[ViewButtonCount]{
    "Description", "Options",     "Statistics", "Colors",         "Script",   "Rear Emblem",
    "Side Emblem", "Nose Emblem", "ClipArt ",   "Brochure Cover", "Nostalgia"};
// Object names, one for each caption above at the same index.
const char *const kViewNames[ViewButtonCount]{"cmdDesc",    "cmdOptions",  "cmdStats",    "cmdColors",
                                              "cmdScript",  "cmdEmbRear",  "cmdEmbSide",  "cmdEmblem",
                                              "cmdClipArt", "cmdBrochure", "cmdNostalgia"};

} // namespace

// Builds the row of view buttons under the photo area, left to right in ViewButton order.
void MainWindow::createViewButtons()
{
    for (int i = 0; i < ViewButtonCount; ++i) {
        auto *button = new ColorButton(QString::fromLatin1(kViewCaptions[i]), this);
        button->setObjectName(QString::fromLatin1(kViewNames[i]));
        // Each button starts one pixel before the previous one ends: button 0 sits at x 8, button
        // 1 at 8 + 109 = 117, and button 10 at 8 + 1090 = 1098, so the row ends at 1208, where the
        // 1200-pixel bar that starts at 8 ends.
        button->setGeometry(mainLayout::kViewButtonLeft + i * (mainLayout::kViewButtonWidth - 1),
                            mainLayout::kViewButtonTop, mainLayout::kViewButtonWidth,
                            mainLayout::kViewButtonHeight);
        // Unlike the year buttons, which take StrongFocus, a view button never takes the keyboard
        // focus when clicked.
        button->setFocusPolicy(Qt::NoFocus);
        ShellLook::styleViewButton(button);
        const auto view = ViewButton(i);
        // The index is captured by value, so each button reports its own ViewButton.
        connect(button, &ColorButton::clicked, this, [this, view] { emit viewButtonPressed(view); });
        m_viewButtons[i] = button;
    }
}

void MainWindow::createStepControls()
{
    // Title and counter are clickable panels, built hidden so that neither appears until something
    // shows it.
    auto makePanel = [this](const char *name, const QString &text, const QString &toolTip, QRect place) {
        auto *panel = new Panel3D(text, this);
        panel->setObjectName(QString::fromLatin1(name));
        panel->setToolTip(toolTip);
        panel->setGeometry(place);
        panel->setCursor(Qt::PointingHandCursor);
        ShellLook::stylePanel(panel);
        panel->hide();
        return panel;
    };
    m_title = makePanel("panYear", QStringLiteral("panYear"), QStringLiteral("Click to advance 10 photos."),
                        mainLayout::kTitlePanel);
    m_counter = makePanel("panPhoto", QString(), QStringLiteral("Click to show photo #1."),
                          mainLayout::kCounterPanel);
    connect(m_title, &Panel3D::clicked, this, &MainWindow::titleClicked);
    connect(m_counter, &Panel3D::clicked, this, &MainWindow::counterClicked);

    // The step buttons are built hidden and without focus, like the view buttons.
    auto makeButton = [this](const char *name, const QString &caption, QRect place) {
        auto *button = new ColorButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(place);
        button->setFocusPolicy(Qt::NoFocus);
        ShellLook::styleStepButton(button);
        button->hide();
        return button;
    };
    // Slot 0 steps forward ("+1", at x 310, right of the counter) and slot 1 steps back ("-1", at
    // x 188, left of it), as stepButton() documents.
    m_stepButtons[0] = makeButton("ButtonSpin0", QStringLiteral("+1"), mainLayout::kStepForward);
    m_stepButtons[1] = makeButton("ButtonSpin1", QStringLiteral("-1"), mainLayout::kStepBack);
    m_advance = makeButton("Button22", QStringLiteral("Advance Year"), mainLayout::kAdvanceButton);
    connect(m_stepButtons[0], &QAbstractButton::clicked, this, &MainWindow::nextPhotoRequested);
    connect(m_stepButtons[1], &QAbstractButton::clicked, this, &MainWindow::previousPhotoRequested);
    connect(m_advance, &QAbstractButton::clicked, this, &MainWindow::advanceRequested);
}

void MainWindow::createYearButtons()
{
    // The loop runs up to kYearButtonCount inclusive, so index i is the year button's own number.
    // Slot 0 is made but hidden, with no caption, filter, colour or connection.
    for (int i = 0; i <= kYearButtonCount; ++i) {
        auto *button = new ColorButton(this);
        button->setObjectName(QStringLiteral("cmdYR%1").arg(i));
        m_yearButtons[i] = button;
        if (i == 0) {
            button->hide();
            continue;
        }
        button->setText(yearButtonCaption(i));
        button->setAccessibleName(QString::number(yearOfButton(i)));
        button->setFocusPolicy(Qt::StrongFocus);
        // Routes the button's events through this window's eventFilter as well.
        button->installEventFilter(this);
        // The colour is kept in m_yearColours, then applyYearButtonLook(i) is called on the same
        // index.
        m_yearColours[i] = yearButtonColour(i);
        applyYearButtonLook(i);
        connect(button, &ColorButton::clicked, this, [this, i] { emit yearButtonPressed(i); });
    }
    // Only button 1 gets a tooltip here.
    m_yearButtons[1]->setToolTip(QStringLiteral("First Time"));

    // Exit sits outside the year array, with the year buttons' font size and style but a fixed
    // dark red. Its click goes to QWidget::close, so it ends in closeEvent like any other way of
    // closing.
    auto *exit = new ColorButton(QStringLiteral("Exit"), this);
    exit->setObjectName(QStringLiteral("cmdExit"));
    exit->setFocusPolicy(Qt::StrongFocus);
    ShellLook::styleYearButton(exit, QColor(128, 0, 0), mainLayout::kYearButtonFontSize,
                               mainLayout::kYearButtonStyle);
    connect(exit, &ColorButton::clicked, this, &QWidget::close);
    m_exit = exit;

    // Nothing above gives the year buttons or Exit a place; the design layout places them once all
    // of them exist.
    layOutYearButtons(YearButtonLayout::design());
}

void MainWindow::createMaintenanceButtons()
{
    // In Qt button text a single & marks a mnemonic, so && shows one literal ampersand.
    const QString captions[2]{QStringLiteral("Kill photo && Reload"), QStringLiteral("Kill photo")};
    for (int k = 0; k < 2; ++k) {
        auto *button = new ColorButton(captions[k], this);
        button->setObjectName(QStringLiteral("KillPhoto%1").arg(k));
        button->setGeometry(mainLayout::kKillPhoto[k]);
        ShellLook::styleMaintenanceButton(button);
        button->hide();
        // k is passed on unchanged: 0 for the kill-and-reload button, 1 for kill only.
        connect(button, &ColorButton::clicked, this, [this, k] { emit killPhotoRequested(k); });
        m_killPhoto[k] = button;
    }
}

} // namespace quelvarium
