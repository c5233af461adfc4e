/*
 * Table-driven checks of the catalogue's lookup rules: title to collection code and row, web-site
 * captions, the specialty index, year-button layout and photo centring. Each data function lists
 * inputs with their expected results. The matching test fetches one row at a time and compares the
 * library's answers against it, using collectionManifest wherever collection titles are needed.
 */
#include "catalog/collectiontable.h"
#include "catalog/photogeometry.h"
#include "catalog/yearbuttons.h"
#include "catalogfixture.h"

#include <QtTest>

using namespace quelvarium;

class TestCollections : public QObject
{
    Q_OBJECT

private slots:
    void codeOfTitleCases_data();
    void codeOfTitleCases();
    void webCaption_data();
    void webCaption();
    void specialtyEntries();
    void yearButtons_data();
    void yearButtons();
    void centrePhoto_data();
    void centrePhoto();
};

void TestCollections::codeOfTitleCases_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("statCaption");

    QTest::newRow("1953") << "1953"
                          << "53"
                          << "Statistics";
    QTest::newRow("1999") << "1999"
                          << "99"
                          << "Statistics";
    // From 2000 the code starts with A and the second character counts on past 9 into letters, so
    // 2010 is AA and 2014 is AE.
    QTest::newRow("2000") << "2000"
                          << "A0"
                          << "Statistics";
    QTest::newRow("2005") << "2005"
                          << "A5"
                          << "Statistics";
    QTest::newRow("2010") << "2010"
                          << "AA"
                          << "Statistics";
    QTest::newRow("2014") << "2014"
                          << "AE"
                          << "Statistics";
    // CV and FM rows carry their own statistics captions, while B0, though a collection, keeps the
    // plain Statistics caption.
    QTest::newRow("collection title") << collectionTitle("CV") << "CV"
                                      << "Details";
    QTest::newRow("B0 is a collection, not a year") << collectionTitle("B0") << "B0"
                                                    << "Statistics";
    QTest::newRow("coachbuilder") << collectionTitle("FM") << "FM"
                                  << "Features";
    // One trailing blank short: no collection, so its characters 3 and 4 are taken as a year's.
    QTest::newRow("title one blank short") << collectionTitle("CV").chopped(1) << "tl"
                                           << "Statistics";
}

void TestCollections::codeOfTitleCases()
{
    QFETCH(QString, title);
    QFETCH(QString, code);
    QFETCH(QString, statCaption);
    const Manifest manifest = collectionManifest();
    QCOMPARE(codeOfTitle(title, manifest), code);
    QCOMPARE(QString::fromLatin1(rowOfTitle(title, manifest).statCaption), statCaption);
}

void TestCollections::webCaption_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("caption");
    QTest::newRow("year") << "1977"
                          << "Quelvane Website";
    QTest::newRow("own caption") << collectionTitle("ES") << "Ski Boat Website";
    QTest::newRow("own caption borrowed from ES") << collectionTitle("FS") << "Ski Boat Website";
    QTest::newRow("own caption of a tuner") << collectionTitle("BB") << "Tuner Website";
    QTest::newRow("site without a caption of its own") << collectionTitle("AZ") << "Quelvane Website";
    // GG has no webSite in the manifest, so it falls back to the official site's caption as years
    // do; AZ does too even though its site is set.
    QTest::newRow("own, but the manifest names no site") << collectionTitle("GG") << "Quelvane Website";
}

void TestCollections::webCaption()
{
    QFETCH(QString, title);
    QFETCH(QString, caption);
    QCOMPARE(webCaptionOfTitle(title, collectionManifest()), caption);
}

void TestCollections::specialtyEntries()
{
    QStringList codes;
    // Indices 0 to 21 follow the manifest's first codes in order, with 4, 6 and 7 empty where the
    // manifest has DM, GS and GU.
    for (int n = 0; n <= 21; ++n) {
        const CollectionInfo *info = specialtyEntry(n);
        codes << (info ? QString::fromLatin1(info->code) : QString("-"));
    }
    QCOMPARE(codes.join(' '), QString("BB BC CC CV - GG - - FL FM ES FS DP DR GT AZ BA AR AI AY B0 B1"));
}

void TestCollections::yearButtons_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("colour");

    // Buttons run from index 1 for 1953 upward a year at a time; the leading button of each row
    // shows the full year and the rest show two digits.
    QTest::newRow("1") << 1 << 1953 << "1953" << QColor(0, 0, 128);
    QTest::newRow("10") << 10 << 1962 << "62" << QColor(0, 0, 128);
    QTest::newRow("11") << 11 << 1963 << "63" << QColor(255, 0, 0);
    QTest::newRow("16") << 16 << 1968 << "68" << QColor(0, 128, 0);
    QTest::newRow("30") << 30 << 1982 << "82" << QColor(0, 128, 0);
    // 1983 has no button, so from index 31 on the year is the index plus 1953, and
    // buttonOfYear(1983) returns 0 below.
    QTest::newRow("31 skips 1983") << 31 << 1984 << "84" << QColor(128, 0, 128);
    QTest::newRow("32 starts the second row") << 32 << 1985 << "1985" << QColor(128, 0, 128);
    QTest::newRow("44") << 44 << 1997 << "97" << QColor(0, 0, 0);
    // 2000 is captioned 00, its last two digits, not the catalogue code A0.
    QTest::newRow("47") << 47 << 2000 << "00" << QColor(0, 0, 0);
    QTest::newRow("52") << 52 << 2005 << "05" << QColor(128, 0, 0);
    QTest::newRow("61") << 61 << 2014 << "14" << QColor(128, 0, 0);
}

void TestCollections::yearButtons()
{
    QFETCH(int, index);
    QFETCH(int, year);
    QFETCH(QString, caption);
    QFETCH(QColor, colour);
    QCOMPARE(yearOfButton(index), year);
    QCOMPARE(buttonOfYear(year), index);
    QCOMPARE(yearButtonTitle(index), QString::number(year));
    QCOMPARE(yearButtonCaption(index), caption);
    QCOMPARE(yearButtonColour(index), colour);
    QCOMPARE(buttonOfYear(1983), 0);
    // Stepping past the last button, 61, wraps to 1, and stepping from 0, which is no button, also
    // goes to 1.
    QCOMPARE(NextYearButton(61), 1);
    QCOMPARE(NextYearButton(0), 1);
}

void TestCollections::centrePhoto_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("topLeft");
    // The expected corners fit an area of 1200 by 730 at (8, 26) with half the size difference
    // added. So 800 by 600 gives 8 + 200 and 26 + 65, and a larger photo gets negative offsets.
    QTest::newRow("fills the area") << QSize(1200, 730) << QPoint(8, 26);
    QTest::newRow("smaller") << QSize(800, 600) << QPoint(208, 91);
    QTest::newRow("larger overlaps the edges") << QSize(1600, 1000) << QPoint(-192, -109);
}

void TestCollections::centrePhoto()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, topLeft);
    QCOMPARE(CentrePhoto(size), topLeft);
}

QTEST_GUILESS_MAIN(TestCollections)
#include "tst_collections.moc"
