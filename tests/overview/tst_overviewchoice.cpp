#include "app/appcontext.h"
#include "app/ui/appshell.h"
#include "app/ui/mainwindow.h"
#include "fakeplatform.h"
#include "library/ui/mainmenus.h"
#include "overview/overviewmodel.h"
#include "overview/ui/overviewgrid.h"
#include "overview/ui/photooverview.h"
#include "platform/controls/panel3d.h"
#include "shellrun.h"

#include <QAbstractButton>
#include <QAction>
#include <QDirIterator>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

using namespace quelvarium;

namespace {

QStringList photosOf1953()
{
    QStringList names;
    for (int i = 1; i <= 6; ++i)
        names << QStringLiteral("5300%1.jpg").arg(i);
    return names << QStringLiteral("54001.jpg");
}

// One run of the program on a fixture tree with a scripted platform.
struct Run : ShellRun
{
    Run() : ShellRun(photosOf1953()) {}

    // What a person sees of the current photo, and where the next steps go on from.
    QStringList onShow() const
    {
        const BrowserState &b = context.catalog.browser;
        return {form().counterPanel()->caption(),
                form().titlePanel()->caption(),
                form().fileNameBox()->text(),
                form().fileNameBox()->toolTip().replace(content.root(), QStringLiteral("<root>")),
                QString(b.CurrentPhotoPath).replace(content.root(), QStringLiteral("<root>")),
                QString::number(b.CurrentPhotoIndex),
                QString::number(b.ShownPhotoIndex),
                QStringLiteral("%1 %2 %3").arg(b.AtFirstPhoto).arg(b.LastStepForward).arg(b.LastStepBack),
                QString::number(b.CurrentYearButton)};
    }
};

} // namespace

class OverviewChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void menuEntry();
    void choiceIsAStepOntoThePhoto_data();
    void choiceIsAStepOntoThePhoto();
    void secondOpeningReadsTheCache();

private:
    QTemporaryDir m_cache;
};

void OverviewChoiceTest::initTestCase()
{
    // The person's thumbnail cache, kept out of the real one.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache.path()));
}

void OverviewChoiceTest::menuEntry()
{
    Run run;
    QVERIFY(run.start());
    QAction *entry = run.shell->menus()->action(QStringLiteral("mnuOverview"));
    QVERIFY(entry);
    QCOMPARE(entry->text(), QStringLiteral("Photo &Overview"));
    QVERIFY(entry->isVisible());
    QVERIFY(entry->isEnabled());
    entry->trigger();
    QPointer<PhotoOverview> overview = run.shell->photoOverview();
    QVERIFY(overview);
    QVERIFY(overview->isVisible());
    QCOMPARE(overview->windowModality(), Qt::ApplicationModal);
    // 1953's six photos, the first on show.
    QCOMPARE(overview->grid()->model()->rowCount(), 6);
    QCOMPARE(overview->grid()->currentIndex().row(), 0);
    // A second press brings the same window forward.
    entry->trigger();
    QCOMPARE(run.shell->photoOverview(), overview.data());
    overview->close();
    QTRY_VERIFY(!overview);
}

void OverviewChoiceTest::choiceIsAStepOntoThePhoto_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<bool>("fileNames");
    QTest::newRow("fourth") << 4 << false;
    QTest::newRow("fourth, file names shown") << 4 << true;
    QTest::newRow("first") << 1 << false;
    QTest::newRow("last") << 6 << false;
}

void OverviewChoiceTest::choiceIsAStepOntoThePhoto()
{
    QFETCH(int, place);
    QFETCH(bool, fileNames);

    // The overview's way: Right to the photo, Enter.
    Run chosen;
    QVERIFY(chosen.start());
    if (fileNames)
        chosen.form().showFileNamesAction()->trigger();
    chosen.shell->menus()->action(QStringLiteral("mnuOverview"))->trigger();
    QPointer<PhotoOverview> overview = chosen.shell->photoOverview();
    QVERIFY(overview);
    OverviewGrid *grid = overview->grid();
    for (int i = 1; i < place; ++i)
        QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Return);
    QTRY_VERIFY(!overview);

    // The browser's way: "+1" until the photo is on show.
    Run stepped;
    QVERIFY(stepped.start());
    if (fileNames)
        stepped.form().showFileNamesAction()->trigger();
    // The first photo is on show after the selection; stepping onto it means going round once.
    for (int i = 0; i < (place == 1 ? 6 : place - 1); ++i)
        stepped.form().stepButton(0)->click();

    QCOMPARE(chosen.onShow(), stepped.onShow());
    QVERIFY(chosen.form().counterPanel()->caption().startsWith(QStringLiteral("%1 of ").arg(place)));
    QCOMPARE(chosen.platform.messages.count(), 0);

    // The next steps go on from the photo chosen, in either direction.
    chosen.form().stepButton(0)->click();
    stepped.form().stepButton(0)->click();
    QCOMPARE(chosen.onShow(), stepped.onShow());
    chosen.form().stepButton(1)->click();
    stepped.form().stepButton(1)->click();
    QCOMPARE(chosen.onShow(), stepped.onShow());
}

void OverviewChoiceTest::secondOpeningReadsTheCache()
{
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    Run run;
    QVERIFY(run.start());
    QAction *entry = run.shell->menus()->action(QStringLiteral("mnuOverview"));
    entry->trigger();
    QPointer<PhotoOverview> overview = run.shell->photoOverview();
    for (int row = 0; row < 6; ++row)
        QTRY_COMPARE(overview->model()->tile(row), OverviewModel::Tile::Picture);
    overview->close();
    QTRY_VERIFY(!overview);

    const QString normal = cache.path() + QStringLiteral("/thumbnails/normal");
    QStringList made;
    for (QDirIterator it(normal, QDir::Files); it.hasNext();)
        made << it.next();
    QCOMPARE(made.size(), 6);
    // Marked so that a thumbnail made again would show: the second opening shows the marks.
    for (const QString &path : made) {
        QImage image(path);
        image.setText(QStringLiteral("Thumb::URI"), image.text(QStringLiteral("Thumb::URI")));
        image.fill(Qt::magenta);
        QVERIFY(image.save(path, "PNG"));
    }
    entry->trigger();
    overview = run.shell->photoOverview();
    QTRY_COMPARE(overview->model()->tile(5), OverviewModel::Tile::Picture);
    const QImage tile = overview->model()->index(5).data(Qt::DecorationRole).value<QPixmap>().toImage();
    QCOMPARE(tile.pixelColor(tile.rect().center()), QColor(Qt::magenta));
    overview->close();
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache.path()));
}

QTEST_MAIN(OverviewChoiceTest)
#include "tst_overviewchoice.moc"
