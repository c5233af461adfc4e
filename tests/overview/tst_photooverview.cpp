#include "overview/overviewlist.h"
#include "overview/overviewmodel.h"
#include "overview/thumbnailstore.h"
#include "overview/ui/overviewgrid.h"
#include "overview/ui/photooverview.h"
#include "thumbnailfixture.h"

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

using namespace quelvarium;

namespace {

// A year of `count` photos, one of them (row `brokenRow`) cut off; the others are a few files used over
// and over, since only their rows matter.
OverviewList yearOf(const ThumbnailFixture &fixture, int count, int brokenRow = -1)
{
    QStringList files;
    for (int i = 0; i < 4; ++i)
        files << fixture.writePhoto(QStringLiteral("5700%1.jpg").arg(i + 1), QSize(960, 584),
                                    QColor(40 + 40 * i, 60, 90));
    const QString broken = fixture.writeCutOffPhoto(QStringLiteral("57099.jpg"));
    OverviewList list;
    list.title = QStringLiteral("1957");
    for (int row = 0; row < count; ++row) {
        const QString file = row == brokenRow ? broken : files.at(row % files.size());
        list.items.append(
            {100 + row, QStringLiteral("/c/quelvanes/57%1.JPG").arg(row + 1, 3, 10, QChar('0')), file});
    }
    return list;
}

struct Opened
{
    QPointer<PhotoOverview> window;
    QList<int> chosen;
};

void open(Opened &opened, const ThumbnailFixture &fixture, OverviewList list, bool fileNames = false)
{
    opened.window = new PhotoOverview(std::move(list), fileNames,
                                      ThumbnailStore(fixture.cacheBase(), QStringLiteral("quelvarium-test")),
                                      [&opened](int index) { opened.chosen << index; });
    opened.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(opened.window));
}

} // namespace

class PhotoOverviewTest : public QObject
{
    Q_OBJECT

private slots:
    void opensOnThePhotoOnShow();
    void brokenPhotoShowsItsTile();
    void captionsAndAccessibleNames();
    void keysMoveAndChoose_data();
    void keysMoveAndChoose();
    void escapeClosesWithNothingChosen();
    void mouseChoosesTheSelectedOnly();
    void doubleClickChooses();
    void picturesKeptForTheVisiblePagesOnly();
};

void PhotoOverviewTest::opensOnThePhotoOnShow()
{
    ThumbnailFixture fixture;
    OverviewList list = yearOf(fixture, 60);
    list.currentRow = 45;
    Opened opened;
    open(opened, fixture, std::move(list));
    PhotoOverview *window = opened.window;
    QCOMPARE(window->windowTitle(), QStringLiteral("Photo Overview"));
    OverviewGrid *grid = window->grid();
    QCOMPARE(grid->model()->rowCount(), 60);
    QCOMPARE(grid->currentIndex().row(), 45);
    QVERIFY(grid->selectionModel()->isSelected(grid->currentIndex()));
    // Scrolled so that the photo on show is in view, its thumbnail among the first made.
    QTRY_VERIFY(window->model()->visibleRowsDone());
    const auto [first, last] = grid->visibleRows();
    QVERIFY2(first <= 45 && 45 <= last, qPrintable(QStringLiteral("%1..%2").arg(first).arg(last)));
    QVERIFY(grid->viewport()->rect().intersects(grid->visualRect(grid->currentIndex())));
    QCOMPARE(window->model()->tile(45), OverviewModel::Tile::Picture);
    QCOMPARE(window->model()->tile(first), OverviewModel::Tile::Picture);
    delete window;
}

void PhotoOverviewTest::brokenPhotoShowsItsTile()
{
    ThumbnailFixture fixture;
    OverviewList list = yearOf(fixture, 6, 2);
    list.items[4].filePath.clear(); // not found by the resolver
    Opened opened;
    open(opened, fixture, std::move(list));
    OverviewModel *model = opened.window->model();
    QTRY_VERIFY(model->visibleRowsDone());
    QCOMPARE(model->tile(0), OverviewModel::Tile::Picture);
    QCOMPARE(model->tile(2), OverviewModel::Tile::Missing);
    QCOMPARE(model->tile(4), OverviewModel::Tile::Missing);
    // The missing tile is drawn like any other: same size, no message box on the way.
    const QPixmap tile = model->index(2).data(Qt::DecorationRole).value<QPixmap>();
    QCOMPARE(tile.deviceIndependentSize().toSize(), QSize(128, 128));
    QCOMPARE(QApplication::topLevelWidgets().size(), 1);
    QVERIFY(QFileInfo::exists(fixture.cacheBase() + QStringLiteral("/fail/quelvarium-test")));
    delete opened.window;
}

void PhotoOverviewTest::captionsAndAccessibleNames()
{
    ThumbnailFixture fixture;
    Opened opened;
    open(opened, fixture, yearOf(fixture, 41), true);
    OverviewModel *model = opened.window->model();
    QCOMPARE(model->index(2).data(Qt::DisplayRole).toString(), QStringLiteral("3 of 41\n57003.JPG"));
    QCOMPARE(model->index(2).data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Photo of 1957, 3 of 41"));
    // What the accessibility bus reads for the grid's items.
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(opened.window->grid());
    QVERIFY(grid);
    QAccessibleInterface *third = nullptr;
    for (int i = 0; i < grid->childCount() && !third; ++i) {
        QAccessibleInterface *child = grid->child(i);
        if (child && child->text(QAccessible::Name) == QStringLiteral("Photo of 1957, 3 of 41"))
            third = child;
    }
    QVERIFY(third);
    delete opened.window;

    OverviewList list = yearOf(fixture, 41);
    QCOMPARE(list.caption(40, false), QStringLiteral("41 of 41"));
}

void PhotoOverviewTest::keysMoveAndChoose_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("chosenRow");
    QTest::newRow("Enter") << QList<int>{Qt::Key_Enter} << 3;
    QTest::newRow("Return") << QList<int>{Qt::Key_Return} << 3;
    QTest::newRow("Right") << QList<int>{Qt::Key_Right, Qt::Key_Return} << 4;
    QTest::newRow("Left") << QList<int>{Qt::Key_Left, Qt::Key_Return} << 2;
    QTest::newRow("Home") << QList<int>{Qt::Key_Home, Qt::Key_Return} << 0;
    QTest::newRow("End") << QList<int>{Qt::Key_End, Qt::Key_Return} << 49;
    QTest::newRow("Page Down") << QList<int>{Qt::Key_PageDown, Qt::Key_Return} << -1;
}

void PhotoOverviewTest::keysMoveAndChoose()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, chosenRow);
    ThumbnailFixture fixture;
    OverviewList list = yearOf(fixture, 50);
    list.currentRow = 3;
    Opened opened;
    open(opened, fixture, std::move(list));
    OverviewGrid *grid = opened.window->grid();
    QTRY_VERIFY(grid->hasFocus());
    int before = grid->currentIndex().row();
    for (int key : keys) {
        before = grid->currentIndex().row();
        QTest::keyClick(grid, Qt::Key(key));
    }
    // Page Down moves a screen on: somewhere past the next line.
    if (chosenRow < 0) {
        QVERIFY(before > 10);
        chosenRow = before;
    }
    QTRY_VERIFY(!opened.window);
    QCOMPARE(opened.chosen, QList<int>{100 + chosenRow});
}

void PhotoOverviewTest::escapeClosesWithNothingChosen()
{
    ThumbnailFixture fixture;
    Opened opened;
    open(opened, fixture, yearOf(fixture, 5));
    QTest::keyClick(opened.window->grid(), Qt::Key_Escape);
    QTRY_VERIFY(!opened.window);
    QVERIFY(opened.chosen.isEmpty());
}

void PhotoOverviewTest::mouseChoosesTheSelectedOnly()
{
    ThumbnailFixture fixture;
    OverviewList list = yearOf(fixture, 8);
    list.currentRow = 0;
    Opened opened;
    open(opened, fixture, std::move(list));
    OverviewGrid *grid = opened.window->grid();
    auto centreOf = [&grid](int row) { return grid->visualRect(grid->model()->index(row, 0)).center(); };

    // A click on another photo selects it only...
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centreOf(2));
    QCOMPARE(grid->currentIndex().row(), 2);
    QVERIFY(opened.chosen.isEmpty());
    // ...a second click on it, once selected, chooses it.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centreOf(2));
    QCOMPARE(opened.chosen, QList<int>{102});
    QTRY_VERIFY(!opened.window);
}

void PhotoOverviewTest::doubleClickChooses()
{
    ThumbnailFixture fixture;
    Opened opened;
    open(opened, fixture, yearOf(fixture, 8));
    OverviewGrid *grid = opened.window->grid();
    // On a photo not selected: chosen, once.
    // As the window system hands a double click over: press, release, press, double click, release.
    const QPoint at = grid->visualRect(grid->model()->index(5, 0)).center();
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(grid->currentIndex().row(), 5);
    QVERIFY(opened.chosen.isEmpty());
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, at);
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &twice);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(opened.chosen, QList<int>{105});
    QTRY_VERIFY(!opened.window);
}

void PhotoOverviewTest::picturesKeptForTheVisiblePagesOnly()
{
    ThumbnailFixture fixture;
    Opened opened;
    open(opened, fixture, yearOf(fixture, 5000));
    OverviewGrid *grid = opened.window->grid();
    OverviewModel *model = opened.window->model();
    QTRY_VERIFY(model->visibleRowsDone());
    const auto [first, last] = grid->visibleRows();
    const int page = last - first + 1;
    QVERIFY(page > 0 && page < 100);
    QTRY_VERIFY(model->keptPictures() >= page);

    // Down the year in a few jumps, as a person dragging the scroll bar.
    QScrollBar *bar = grid->verticalScrollBar();
    for (int step = 1; step <= 4; ++step) {
        bar->setValue(bar->maximum() * step / 4);
        // Once the grid has said where it now is, and the tiles there have come.
        QTRY_VERIFY(model->visibleRowsDone() &&
                    model->tile(grid->visibleRows().second) != OverviewModel::Tile::Waiting);
        // A page is what the grid shows now: rows cut at the top and bottom can make it longer than the
        // first one, never twice as long in a window of the same size.
        const auto [nowFirst, nowLast] = grid->visibleRows();
        const int nowPage = nowLast - nowFirst + 1;
        QVERIFY(nowPage < 2 * page);
        QVERIFY2(model->keptPictures() <= 3 * nowPage,
                 qPrintable(
                     QStringLiteral("%1 pictures for pages of %2").arg(model->keptPictures()).arg(nowPage)));
    }
    const auto [endFirst, endLast] = grid->visibleRows();
    QCOMPARE(endLast, 4999);
    QCOMPARE(model->tile(4999), OverviewModel::Tile::Picture);
    QCOMPARE(model->tile(0), OverviewModel::Tile::Waiting); // let go; the cache has it
    Q_UNUSED(endFirst);
    delete opened.window;
}

QTEST_MAIN(PhotoOverviewTest)
#include "tst_photooverview.moc"
