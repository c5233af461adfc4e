#include "app/appcontext.h"
#include "app/ui/appshell.h"
#include "app/ui/buttonbar.h"
#include "app/ui/mainwindow.h"
#include "catalog/photocatalog.h"
#include "catalog/yearbuttons.h"
#include "fakeplatform.h"
#include "library/menutree.h"
#include "library/ui/mainmenus.h"
#include "platform/controls/colorbutton.h"
#include "sample/samplegenerator.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

using namespace quelvarium;

// The running shell on the small sample: every menu entry and bar button a person can see reaches a
// command, and every command the shell lends is asked for under the name it is lent by.
class TestMenuCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyShownEntryAndButtonHasACommand();

private:
    // Walks the shown entries of menu and its shown submenus; returns the entries that reach nothing.
    static QStringList entriesWithoutCommand(const QMenu *menu, const QString &path, int &entries);

    QTemporaryDir m_dir;
    QString m_root;
};

void TestMenuCommands::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_root = m_dir.filePath(QStringLiteral("content"));
    SampleGenerator generator({true, false, {}});
    QVERIFY2(generator.generate(m_root), qPrintable(generator.errors().join(u'\n')));
}

QStringList TestMenuCommands::entriesWithoutCommand(const QMenu *menu, const QString &path, int &entries)
{
    QStringList missing;
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QString place = path + QLatin1Char('/') + action->text();
        if (const QMenu *submenu = action->menu()) {
            missing << entriesWithoutCommand(submenu, place, entries);
            continue;
        }
        ++entries;
        if (!action->isEnabled())
            missing << place;
    }
    return missing;
}

void TestMenuCommands::everyShownEntryAndButtonHasACommand()
{
    FakePlatform platform;
    platform.system.setScreenSize(QSize(1600, 1000));
    AppContext context;
    AppShell shell(platform.services(), context);
    QVERIFY(shell.start({m_root, m_dir.filePath(QStringLiteral("user")), {QStringLiteral("quelvarium")}}));
    QCOMPARE(platform.messages.count(), 0);
    MainMenus &menus = *shell.menus();
    MainWindow &form = *shell.mainWindow();
    // Back and Forward are shown disabled while there is nowhere to go: two more years and Back give both
    // somewhere.
    const PhotoCatalog &photos = context.catalog.catalog;
    QList<int> years;
    for (int i = 1; i <= photos.PhotoCount() && years.size() < 2; ++i) {
        bool year = false;
        const int code = photoCode(photos.photo(i)).toInt(&year);
        if (year && 1900 + code != 1953 && !years.contains(buttonOfYear(1900 + code)))
            years << buttonOfYear(1900 + code);
    }
    QCOMPARE(years.size(), 2);
    for (int button : years) {
        QCoreApplication::processEvents();
        form.yearButton(button)->click();
    }
    QCoreApplication::processEvents();
    shell.goBack();

    // A misspelt name on either side of the table is named here, not only shown as a disabled entry.
    const QStringList problems = menus.commandProblems();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));

    QStringList missing;
    for (int index : ButtonBar::shownOrder()) {
        const QAbstractButton *button = form.barButton(index);
        QVERIFY2(button->isVisible(), qPrintable(button->text()));
        if (!button->isEnabled() || !menus.barButtonHasCommand(index))
            missing << button->text();
        const QString menuName = barButtonMenu(index);
        if (menuName.isEmpty())
            continue;
        const QMenu *menu = menus.menu(menuName);
        QVERIFY2(menu, qPrintable(menuName));
        int entries = 0;
        missing << entriesWithoutCommand(menu, menuName, entries);
        // A menu that shows nothing would pass the walk without proving anything.
        QVERIFY2(entries > 0, qPrintable(menuName));
    }
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("no command: ") + missing.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestMenuCommands)
#include "tst_menucommands.moc"
