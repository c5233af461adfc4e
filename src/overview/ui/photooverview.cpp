#include "overview/ui/photooverview.h"

#include "overview/overviewmodel.h"
#include "overview/thumbnailloader.h"
#include "overview/ui/overviewgrid.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace quelvarium {

namespace {

constexpr int kColumns = 7;
constexpr int kLines = 4;

} // namespace

PhotoOverview::PhotoOverview(OverviewList list, bool showFileNames, const ThumbnailStore &store,
                             std::function<void(int catalogIndex)> choose, QWidget *parent)
    : QDialog(parent), m_choose(std::move(choose))
{
    setWindowTitle(QStringLiteral("Photo Overview"));
    setAccessibleName(QStringLiteral("Photo Overview"));
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(true);

    // A high-density screen draws the tiles from the large cache's pixels.
    const qreal ratio = parent ? parent->devicePixelRatioF() : qApp->devicePixelRatio();
    const ThumbnailFlavour flavour = ratio > 1.0 ? ThumbnailFlavour::Large : ThumbnailFlavour::Normal;
    const int currentRow = list.currentRow;
    const int count = list.count();
    const QString title = list.title;
    m_model =
        new OverviewModel(std::move(list), showFileNames, new ThumbnailLoader(store, flavour), ratio, this);

    m_heading = new QLabel(count == 0 ? QStringLiteral("%1 has no photos.").arg(title)
                                      : QStringLiteral("%1: %2 photos").arg(title).arg(count),
                           this);
    QFont headingFont = m_heading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.2);
    m_heading->setFont(headingFont);

    m_grid = new OverviewGrid(this);
    m_grid->setAccessibleName(QStringLiteral("Photos of %1").arg(title));
    m_grid->setTileSize(m_model->tileEdge(), showFileNames ? 2 : 1);
    m_grid->setModel(m_model);
    if (count > 0)
        m_grid->setCurrentIndex(m_model->index(currentRow >= 0 ? currentRow : 0));
    connect(m_grid, &OverviewGrid::visibleRowsChanged, m_model, &OverviewModel::setVisibleRows);
    connect(m_grid, &OverviewGrid::chosen, this, &PhotoOverview::choose);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_grid, 1);

    const QSize cell = m_grid->gridSize();
    const int frame = 2 * m_grid->frameWidth() + m_grid->verticalScrollBar()->sizeHint().width() + 4;
    QSize wanted(kColumns * cell.width() + frame,
                 kLines * cell.height() + frame + m_heading->sizeHint().height());
    wanted += QSize(layout->contentsMargins().left() + layout->contentsMargins().right(),
                    layout->contentsMargins().top() + layout->contentsMargins().bottom() + layout->spacing());
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        wanted = wanted.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(wanted);
}

PhotoOverview::~PhotoOverview() = default;

void PhotoOverview::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_placed)
        return;
    m_placed = true;
    if (QWidget *owner = parentWidget())
        move(owner->frameGeometry().center() - rect().center());
    m_grid->setFocus();
    // After the first layout, so the grid knows where the photo on show lies.
    QTimer::singleShot(0, this, &PhotoOverview::bringCurrentIntoView);
}

void PhotoOverview::bringCurrentIntoView()
{
    const QModelIndex current = m_grid->currentIndex();
    if (current.isValid())
        m_grid->scrollTo(current, QAbstractItemView::PositionAtCenter);
    const auto [first, last] = m_grid->visibleRows();
    m_model->setVisibleRows(first, last);
}

void PhotoOverview::choose(const QModelIndex &index)
{
    if (!m_choose || !index.isValid())
        return;
    const int catalogIndex = index.data(OverviewModel::CatalogIndexRole).toInt();
    // Once only: a click on the selected photo may also activate it, on desktops that activate with one
    // click. The window is closed before the main window moves, which may report an error in a message
    // box of its own.
    const std::function<void(int)> chooseNow = std::move(m_choose);
    m_choose = nullptr;
    close();
    chooseNow(catalogIndex);
}

} // namespace quelvarium
