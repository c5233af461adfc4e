/*
 * Tests the details box with a fake text area made by the factory it is given. The tests cover
 * where place() puts the box and that placing keeps it hidden. They also check that load finds a
 * file whatever its letter case and fails on a missing one, and that a click on the text area
 * emits clicked.
 */
#include "fakerichtextarea.h"
#include "platform/contentfiles.h"
#include "views/controls/detailsbox.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace quelvarium;

class DetailsBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void placedBelowTheMenuButtonsAndStaysHidden();
    void loadsWithoutRegardToCase();
    void clickIsReported();
};

void DetailsBoxTest::placedBelowTheMenuButtonsAndStaysHidden()
{
    QWidget main;
    ContentFiles files;
    DetailsBox box([](QWidget *parent) { return std::make_unique<FakeRichTextArea>(parent); }, files, &main);
    QVERIFY(box.isHidden());
    // cmdDesc at left 8, the button bar's buttons at top 1 and 23 high.
    box.place(8, 24);
    // place(8, 24) yields left 16 and top 32, a box 329 by 106, with the text area filling it from
    // its own origin.
    QCOMPARE(box.geometry(), QRect(16, 32, 329, 106));
    QCOMPARE(box.textArea().widget()->geometry(), QRect(0, 0, 329, 106));
    QVERIFY(box.isHidden());
}

void DetailsBoxTest::loadsWithoutRegardToCase()
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("TEXT/EMBLEMS")));
    QFile file(dir.filePath(QStringLiteral("TEXT/EMBLEMS/EM57F.RTF")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{\\rtf1 emblem}");
    file.close();

    QWidget main;
    ContentFiles files;
    QStringList loads;
    DetailsBox box([&](QWidget *parent) { return std::make_unique<FakeRichTextArea>(parent, &loads); }, files,
                   &main);
    // The path differs from the file on disk only in letter case; the fake logs the resolved
    // on-disk name, which the next line compares.
    QVERIFY(box.load(dir.path(), QStringLiteral("Text/Emblems/EM57f.rtf")));
    QCOMPARE(loads, QStringList{file.fileName()});
    QVERIFY(!box.load(dir.path(), QStringLiteral("Text/Emblems/EM58f.rtf")));
}

void DetailsBoxTest::clickIsReported()
{
    QWidget main;
    main.resize(400, 200);
    ContentFiles files;
    DetailsBox box([](QWidget *parent) { return std::make_unique<FakeRichTextArea>(parent); }, files, &main);
    box.place(8, 24);
    box.show();
    main.show();
    QSignalSpy clicked(&box, &DetailsBox::clicked);
    QTest::mouseClick(box.textArea().widget(), Qt::LeftButton);
    QTRY_COMPARE(clicked.count(), 1);
}

QTEST_MAIN(DetailsBoxTest)
#include "tst_detailsbox.moc"
