/*
 * Builds the booklet print panel as a raised frame whose children sit at fixed positions: four
 * check boxes, two year lists, a picture and three buttons. Print is enabled only while some box
 * is ticked, and clear() returns everything to that unticked start. printChosen reads the ticks
 * and list rows through choice(), turns them into a plan with planBooklet, and passes the plan to
 * PrintBooklet together with the hidden text area. Only a successful print renames the buttons to
 * "Print Again" and "Exit". Cancel hides the panel, re-enables the top-level window and emits
 * closed().
 */
#include "printing/ui/bookletpanel.h"

#include "catalog/catalogstate.h"
#include "platform/contentfiles.h"
#include "platform/controls/shrinktofit.h"
#include "printing/bookletprinter.h"
#include "views/picturefiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

namespace quelvarium {

namespace {
// Fixed pixel size; open() puts the panel's left edge at kPanelLeft and its top just below the
// given photo top.
constexpr QSize kPanelSize{417, 386};
constexpr int kPanelLeft = 192;
} // namespace

BookletPanel::BookletPanel(const BookletPanelContext &context, const QStringList &years,
                           QString highPerformanceKey, const RichTextAreaFactory &makeTextArea,
                           QWidget *mainWindow)
    : QFrame(mainWindow), m_context(context), m_highPerformanceKey(std::move(highPerformanceKey))
{
    setObjectName(QStringLiteral("pnlPrint"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    // A light dialog panel with dark text, not the main window's black stage.
    // Each role set on its own: the application's palette handed over whole counts as "not set" and the
    // black of the main window would show through.
    const QPalette standard = QApplication::palette();
    QPalette look = palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
                                     QPalette::Button, QPalette::ButtonText})
        look.setColor(role, standard.color(role));
    setPalette(look);
    setAccessibleName(QStringLiteral("Print Quelvane Booklet"));
    resize(kPanelSize);

    auto *heading = new QLabel(QStringLiteral("Print Quelvane Booklet"), this);
    heading->setObjectName(QStringLiteral("lblPrintHeading"));
    heading->setGeometry(8, 16, 393, 25);
    heading->setAlignment(Qt::AlignCenter);
    QFont headingFont(QStringLiteral("MS Sans Serif"));
    headingFont.setPointSizeF(13.5);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    heading->setStyleSheet(QStringLiteral("QLabel { color: #000080; }"));

    auto *instructions = new QLabel(QStringLiteral("Choose the information you would like to print.\n"
                                                   "Then select the years to include in the booklet.\n"),
                                    this);
    instructions->setObjectName(QStringLiteral("txtPrintInstructions"));
    instructions->setGeometry(48, 48, 329, 41);
    instructions->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont instructionFont(QStringLiteral("System"));
    instructionFont.setPointSizeF(9.75);
    instructionFont.setBold(true);
    instructions->setFont(instructionFont);
    // Runs after setGeometry, because the label's width passed here is the one set above.
    shrinkToFit(instructions, QStringLiteral("Then select the years to include in the booklet."),
                instructions->width());

    // Index order matters: 0 cover, 1 introduction, 2 description, 3 details; choice() and the
    // accessors read m_checks by these indexes.
    m_checks[0] = addCheck(this, QStringLiteral("Check1_0"), QStringLiteral(" Cover"), {48, 96});
    m_checks[1] = addCheck(this, QStringLiteral("Check1_1"), QStringLiteral(" Introduction"), {48, 120});
    auto *byYear = new QGroupBox(QStringLiteral(" By year "), this);
    byYear->setObjectName(QStringLiteral("fraByYear"));
    byYear->setGeometry(40, 152, 121, 81);
    // These two boxes are children of the group box, so their positions are relative to it, not to
    // the panel.
    m_checks[2] = addCheck(byYear, QStringLiteral("Check1_3"), QStringLiteral(" Description"), {8, 24});
    m_checks[3] = addCheck(byYear, QStringLiteral("Check1_4"), QStringLiteral(" Details"), {8, 48});

    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("picPrint"));
    m_picture->setGeometry(160, 104, 249, 144);
    m_picture->setScaledContents(true);
    m_picture->setAccessibleName(QStringLiteral("Quelvane booklet"));
    // When the picture cannot be resolved (empty path), the label stays without a picture.
    const QString picture = context.files.resolve(context.state.paths.ProgramFolder,
                                                  QStringLiteral("/graphics/bookletpanel.jpg"));
    if (!picture.isEmpty())
        m_picture->setPixmap(QPixmap::fromImage(readPicture(picture)));

    auto *range = new QLabel(QStringLiteral("Choose print range:"), this);
    range->setGeometry(24, 256, 200, 20);
    auto *fromLabel = new QLabel(QStringLiteral("From"), this);
    fromLabel->setGeometry(32, 280, 44, 20);
    auto *toLabel = new QLabel(QStringLiteral("To"), this);
    toLabel->setGeometry(160, 280, 30, 20);
    // Both lists hold the same years in the same order, so a row index names the same year in
    // either list.
    m_lists[0] = addList(QStringLiteral("List1_0"), years, {80, 280, 73, 84});
    m_lists[1] = addList(QStringLiteral("List1_1"), years, {192, 280, 81, 84});
    fromLabel->setBuddy(m_lists[0]);
    toLabel->setBuddy(m_lists[1]);

    m_print = new QPushButton(QStringLiteral("Print"), this);
    m_print->setObjectName(QStringLiteral("cmdPrint"));
    m_print->setGeometry(288, 280, 97, 25);
    m_clear = new QPushButton(QStringLiteral("Clear"), this);
    m_clear->setObjectName(QStringLiteral("SSCommand9"));
    m_clear->setGeometry(288, 304, 97, 25);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cmdOK"));
    m_cancel->setGeometry(288, 328, 97, 25);

    connect(m_print, &QPushButton::clicked, this, &BookletPanel::printChosen);
    connect(m_clear, &QPushButton::clicked, this, &BookletPanel::clear);
    // Re-enables the top-level window and then emits closed(), after the panel is already hidden.
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        hide();
        window()->setEnabled(true);
        emit closed();
    });

    // The text area is only a print source and is never shown.
    m_text = makeTextArea(this);
    m_text->widget()->hide();
    clear();
    hide();
}

BookletPanel::~BookletPanel() = default;

QCheckBox *BookletPanel::addCheck(QWidget *parent, const QString &name, const QString &caption, QPoint at)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->move(at);
    box->adjustSize();
    // clicked fires only on user clicks, not on setChecked, so clear() must disable Print itself.
    connect(box, &QCheckBox::clicked, this, &BookletPanel::updatePrintButton);
    return box;
}

QListWidget *BookletPanel::addList(const QString &name, const QStringList &years, const QRect &place)
{
    auto *list = new QListWidget(this);
    list->setObjectName(name);
    list->setGeometry(place);
    list->addItems(years);
    // With single selection, choice() can take the first selected item as the only one.
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

void BookletPanel::updatePrintButton()
{
    // Enabled while at least one of the four boxes is ticked, whatever the year lists hold.
    m_print->setEnabled(
        std::any_of(m_checks.begin(), m_checks.end(), [](QCheckBox *box) { return box->isChecked(); }));
}

void BookletPanel::open(int photoTop)
{
    // For example, photoTop 100 puts the panel at (192, 105), 417 by 386 pixels.
    setGeometry(QRect(QPoint(kPanelLeft, photoTop + 5), kPanelSize));
    raise();
    // Each opening starts from no choices, so earlier ticks and rows do not carry over.
    clear();
    show();
    m_cancel->setFocus();
}

void BookletPanel::clear()
{
    for (QCheckBox *box : m_checks)
        box->setChecked(false);
    for (QListWidget *list : m_lists) {
        list->clearSelection();
        // Clearing the current row as well keeps keyboard navigation from starting at the old
        // year.
        list->setCurrentRow(-1);
    }
    m_print->setEnabled(false);
    m_print->setText(QStringLiteral("Print"));
    m_cancel->setText(QStringLiteral("Cancel"));
}

BookletChoice BookletPanel::choice() const
{
    const auto selectedRow = [](const QListWidget *list) {
        const QList<QListWidgetItem *> selected = list->selectedItems();
        // -1 means no year chosen; if the third year is selected, this gives 2.
        return selected.isEmpty() ? -1 : list->row(selected.constFirst());
    };
    BookletChoice choice;
    choice.cover = m_checks[0]->isChecked();
    choice.introduction = m_checks[1]->isChecked();
    choice.description = m_checks[2]->isChecked();
    choice.details = m_checks[3]->isChecked();
    choice.fromRow = selectedRow(m_lists[0]);
    choice.toRow = selectedRow(m_lists[1]);
    return choice;
}

void BookletPanel::printChosen()
{
    const BookletPlan plan = planBooklet(choice(), m_highPerformanceKey);
    // On failure the captions stay as they were, so Print is not relabelled "Print Again".
    if (!PrintBooklet(
            plan, *m_text,
            {m_context.state, m_context.files, m_context.printers, m_context.messages, m_context.reporter}))
        return;
    m_print->setText(QStringLiteral("Print Again"));
    m_cancel->setText(QStringLiteral("Exit"));
}

} // namespace quelvarium
