/*
 * Checks the pure rules of the slide show against tables of cases: stepping photo and insignia
 * positions by one and by twenty with wrap-around, where the quarter, middle and three-quarter
 * photos fall, the ring of slide delays and their captions, how random draws in [0, 1) become
 * photo positions and insignia years, which photo the main window gets back, titles and clip-art
 * captions from file names, the file names of each year's insignia parts, and the status clock's
 * texts. Each data function adds rows, and its partner fetches one row and compares a single
 * call's result with it. No widgets are built, so the test runs without a GUI.
 */
#include "content/manifest.h"
#include "slideshow/slidesteps.h"
#include "slideshow/slidetitles.h"
#include "slideshow/statusclock.h"

#include <QtTest>

using namespace quelvarium;

class TestSlideRules : public QObject
{
    Q_OBJECT

private slots:
    void photoSteps_data();
    void photoSteps();
    void insigniaSteps_data();
    void insigniaSteps();
    void fractions_data();
    void fractions();
    void delayRing();
    void randomPositions();
    void randomInsigniaYears();
    void handBackPositionCases_data();
    void handBackPositionCases();
    void titles_data();
    void titles();
    void clipArtCaptions_data();
    void clipArtCaptions();
    void insigniaFiles_data();
    void insigniaFiles();
    void statusClock_data();
    void statusClock();
};

namespace {

// Six collections, each titled "Title" plus its code with a trailing space; the expected titles
// and captions keep that space, so the functions under test must hand a title back unchanged.
Manifest titles()
{
    Manifest manifest;
    for (const char *code : {"AI", "B0", "ES", "CC", "AZ", "BA"}) {
        CollectionEntry entry;
        entry.code = QLatin1String(code);
        entry.title = QStringLiteral("Title %1 ").arg(entry.code);
        manifest.collections << entry;
    }
    return manifest;
}

} // namespace

// Positions run 1 to n, and 0 means before the first. Forward twenty: from 29 of 50 gives 49, but
// from 30, which would land on 50, goes back to 1. Back twenty: from 21 gives 1, from 20 wraps to
// 50. With one picture every step stays on 1.
void TestSlideRules::photoSteps_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("to");
    QTest::newRow("+1 inside") << "+1" << 5 << 50 << 6;
    QTest::newRow("+1 from N wraps") << "+1" << 50 << 50 << 1;
    QTest::newRow("-1 inside") << "-1" << 5 << 50 << 4;
    QTest::newRow("-1 from 1 wraps") << "-1" << 1 << 50 << 50;
    QTest::newRow("-1 before the first") << "-1" << 0 << 50 << 50;
    QTest::newRow("+20 inside") << "+20" << 10 << 50 << 30;
    QTest::newRow("+20 from N-21") << "+20" << 29 << 50 << 49;
    QTest::newRow("+20 from N-20 lands on N: back to 1") << "+20" << 30 << 50 << 1;
    QTest::newRow("+20 from N") << "+20" << 50 << 50 << 1;
    QTest::newRow("-20 inside") << "-20" << 30 << 50 << 10;
    QTest::newRow("-20 from 21") << "-20" << 21 << 50 << 1;
    QTest::newRow("-20 from 20 wraps to N") << "-20" << 20 << 50 << 50;
    QTest::newRow("-20 from 1") << "-20" << 1 << 50 << 50;
    QTest::newRow("+1 one picture") << "+1" << 1 << 1 << 1;
    QTest::newRow("-1 one picture") << "-1" << 1 << 1 << 1;
    QTest::newRow("+20 one picture") << "+20" << 1 << 1 << 1;
}

void TestSlideRules::photoSteps()
{
    QFETCH(QString, step);
    QFETCH(int, from);
    QFETCH(int, n);
    QFETCH(int, to);
    // Any step text other than the first three picks the back-twenty rule.
    const int got = step == "+1"    ? stepForwardOnePosition(from, n)
                    : step == "-1"  ? stepBackOnePosition(from, n)
                    : step == "+20" ? stepForwardTwentyPosition(from, n)
                                    : stepBackTwentyPosition(from, n);
    QCOMPARE(got, to);
}

// Positions are the year less 1900, with 115 for the special set; 52 is before the first. One step
// forward or back skips 83, and from 115 forward wraps to 53; forward twenty from 63 does land on
// 83, from 99 gives 119 and from 100 goes back to 53. Back twenty moves five years, 70 to 65,
// skipping 83, and from 62 goes to 115.
void TestSlideRules::insigniaSteps_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("+1 from before the first shows 1953") << "+1" << 52 << 53;
    QTest::newRow("+1 from 1982 skips 1983") << "+1" << 82 << 84;
    QTest::newRow("+1 from 1999 to 2000") << "+1" << 99 << 100;
    QTest::newRow("+1 from 2014 to the special set") << "+1" << 114 << 115;
    QTest::newRow("+1 from the special set to 1953") << "+1" << 115 << 53;
    QTest::newRow("-1 from 1984 skips 1983") << "-1" << 84 << 82;
    QTest::newRow("-1 from 1953 to the special set") << "-1" << 53 << 115;
    QTest::newRow("-1 from the special set to 2014") << "-1" << 115 << 114;
    QTest::newRow("+20 from 1978 to 1999") << "+20" << 78 << 99;
    QTest::newRow("+20 from 1963 to the empty 1983") << "+20" << 63 << 83;
    QTest::newRow("+20 from 1995 past 2014") << "+20" << 95 << 115;
    QTest::newRow("+20 from 1999 beyond the special set") << "+20" << 99 << 119;
    QTest::newRow("+20 from 2000 to 1953") << "+20" << 100 << 53;
    QTest::newRow("-20 moves five years") << "-20" << 70 << 65;
    QTest::newRow("-20 from 1988 skips 1983") << "-20" << 88 << 82;
    QTest::newRow("-20 from 1963") << "-20" << 63 << 58;
    QTest::newRow("-20 from 1962 to the special set") << "-20" << 62 << 115;
}

void TestSlideRules::insigniaSteps()
{
    QFETCH(QString, step);
    QFETCH(int, from);
    QFETCH(int, to);
    const int got = step == "+1"    ? insigniaForwardOne(from)
                    : step == "-1"  ? insigniaBackOne(from)
                    : step == "+20" ? insigniaForwardTwenty(from)
                                    : insigniaBackTwenty(from);
    QCOMPARE(got, to);
}

void TestSlideRules::fractions_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<int>>("quarterMiddleThreeQuarters");
    QTest::newRow("7 photos") << 7 << QList<int>{2, 4, 5};
    QTest::newRow("10 photos: 2.5 to 2, 7.5 to 8") << 10 << QList<int>{2, 5, 8};
    QTest::newRow("6 photos: 1.5 to 2, 4.5 to 4") << 6 << QList<int>{2, 3, 4};
    QTest::newRow("one photo stays on it") << 1 << QList<int>{1, 1, 1};
    QTest::newRow("two photos: 0.5 would be no photo") << 2 << QList<int>{1, 1, 2};
    QTest::newRow("no photos") << 0 << QList<int>{0, 0, 0};
}

void TestSlideRules::fractions()
{
    QFETCH(int, n);
    QFETCH(QList<int>, quarterMiddleThreeQuarters);
    // All three fractions are compared as one list, so a failure shows them together.
    QCOMPARE((QList<int>{fractionPosition(n, 1), fractionPosition(n, 2), fractionPosition(n, 3)}),
             quarterMiddleThreeQuarters);
}

void TestSlideRules::delayRing()
{
    // Sixteen delays in milliseconds; longer from the last wraps to the first and shorter from the
    // first wraps to the last.
    const QList<int> ring{1000,  2000,  3000,  4000,  5000,  10000, 15000, 20000,
                          25000, 30000, 35000, 40000, 45000, 50000, 55000, 60000};
    for (int i = 0; i < ring.size(); ++i) {
        QCOMPARE(longerSlideDelay(ring[i]), ring[(i + 1) % ring.size()]);
        // Adding the ring's size before the modulo keeps the index non-negative when i is 0.
        QCOMPARE(shorterSlideDelay(ring[i]), ring[(i + ring.size() - 1) % ring.size()]);
    }
    // The opening caption has a leading space and the singular, unlike slideDelayCaption for the
    // same second.
    QCOMPARE(openingSlideDelayCaption(), QString(" 1 second"));
    QCOMPARE(slideDelayCaption(longerSlideDelay(OpeningSlideDelay)), QString("2 seconds"));
    QCOMPARE(slideDelayCaption(1000), QString("1 seconds"));
    // The opening delay sits at the 1000 slot, so one step shorter wraps to 60 seconds.
    QCOMPARE(slideDelayCaption(shorterSlideDelay(OpeningSlideDelay)), QString("60 seconds"));
}

void TestSlideRules::randomPositions()
{
    // Every position of 1..n, none outside, at the edges of [0, 1) too.
    const int n = 7;
    QCOMPARE(randomPosition(n, 0.0f), 1);
    // The largest float below 1 must give n, even at 40000 positions, where float precision is
    // tight.
    QCOMPARE(randomPosition(n, std::nextafter(1.0f, 0.0f)), n);
    QCOMPARE(randomPosition(40000, std::nextafter(1.0f, 0.0f)), 40000);
    // One slot more than n, so a result of 0 would be counted in slot 0.
    QList<int> hits(n + 1, 0);
    for (int i = 0; i < 7000; ++i)
        ++hits[randomPosition(n, float(i) / 7000)];
    QCOMPARE(hits[0], 0);
    for (int p = 1; p <= n; ++p)
        QCOMPARE(hits[p], 1000);
}

void TestSlideRules::randomInsigniaYears()
{
    // Draws below 1953 and on 1983 are drawn again; the range ends at 2006.
    QList<float> draws{0.0f, 0.3f, 82.5f / 106, 0.5f};
    QCOMPARE(randomInsigniaYear([&draws] { return draws.takeFirst(); }), 54);
    // All four draws must have been consumed.
    QVERIFY(draws.isEmpty());
    QList<int> seen;
    // Only draws that map to an allowed year are tried, because a draw that returns the same
    // rejected value every time would be drawn again forever.
    for (int i = 0; i < 1060; ++i) {
        const float r = float(i) / 1060;
        const int y = int(106 * r) + 1;
        if (y >= 53 && y != 83)
            seen << randomInsigniaYear([r] { return r; });
    }
    QCOMPARE(*std::min_element(seen.begin(), seen.end()), 53);
    // The range runs from 53 to 106, and 83 never comes out.
    QCOMPARE(*std::max_element(seen.begin(), seen.end()), 106);
    QVERIFY(!seen.contains(83));
}

void TestSlideRules::handBackPositionCases_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<int>("photo");
    // Stopped, the position itself goes back, with 0 lifted to 1; playing, the rows give one less
    // than the position, as with 6 to 5 and 11 to 10, except that 1 stays 1.
    QTest::newRow("stopped on photo 5") << 5 << true << 5;
    QTest::newRow("stopped before any photo") << 0 << true << 1;
    QTest::newRow("playing, photo 5 on screen") << 6 << false << 5;
    QTest::newRow("playing, the last photo on screen") << 11 << false << 10;
    QTest::newRow("playing, just wrapped") << 1 << false << 1;
}

void TestSlideRules::handBackPositionCases()
{
    QFETCH(int, position);
    QFETCH(bool, stopped);
    QFETCH(int, photo);
    QCOMPARE(handBackPosition(position, stopped), photo);
}

void TestSlideRules::titles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    // Only the first characters of the file name decide the title, so the longer name still gives
    // 2014; two-character collection codes give their manifest title, and a code the manifest
    // lacks gives an empty title.
    QTest::newRow("2005") << "/c/quelvanes/A5003.JPG"
                          << "2005";
    QTest::newRow("1999") << "/c/quelvanes/99001.JPG"
                          << "1999";
    QTest::newRow("2012") << "/c/quelvanes/AC002.JPG"
                          << "2012";
    QTest::newRow("2000") << "/c/quelvanes/A0001.JPG"
                          << "2000";
    QTest::newRow("1953") << "/c/quelvanes/53001.JPG"
                          << "1953";
    QTest::newRow("letter and digit collection") << "/c/quelvanes/B0001.JPG"
                                                 << "Title B0 ";
    QTest::newRow("two-letter collection") << "/c/quelvanes/AI004.JPG"
                                           << "Title AI ";
    QTest::newRow("longer file name") << "/c/quelvanes/AE0012345.JPG"
                                      << "2014";
    QTest::newRow("collection the manifest lacks") << "/c/quelvanes/QQ001.JPG" << QString();
}

void TestSlideRules::titles()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(SlideTitleForPhoto(path, ::titles()), title);
}

void TestSlideRules::clipArtCaptions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // A year picture gives its year; lower- and mixed-case names still match their collections,
    // and any other name falls back to its first four characters.
    QTest::newRow("year picture") << "1953.jpg"
                                  << "1953";
    QTest::newRow("boat") << "sk1.jpg"
                          << "Title ES ";
    QTest::newRow("twin turbo") << "CW2.jpg"
                                << "Title CC ";
    QTest::newRow("high-performance model") << "Zr1990.jpg"
                                            << "Title AZ ";
    QTest::newRow("right-hand drive") << "BA1991.jpg"
                                      << "Title BA ";
    QTest::newRow("other") << "BB1991.jpg"
                           << "BB19";
}

void TestSlideRules::clipArtCaptions()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QCOMPARE(ClipArtCaption(name, ::titles()), caption);
}

void TestSlideRules::insigniaFiles_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QStringList>("rearSideFrontScript");
    QTest::addColumn<QString>("caption");
    // Year positions as in insigniaSteps; each part is a path under its own folder, with the year
    // as two digits, so 105 uses 05.
    QTest::newRow("1956") << 56
                          << QStringList{"/embrear/emb56r.jpg", "/embside/emb56s.jpg", "/embfront/emb56f.jpg",
                                         "/scripts/scri56.jpg"}
                          << "1956 ";
    // These years have no rear emblem, shown as an empty path.
    for (int year : {53, 54, 55, 74})
        QTest::addRow("19%d without rear emblem", year)
            << year
            << QStringList{"", QStringLiteral("/embside/emb%1s.jpg").arg(year),
                           QStringLiteral("/embfront/emb%1f.jpg").arg(year),
                           QStringLiteral("/scripts/scri%1.jpg").arg(year)}
            << QStringLiteral("19%1 ").arg(year);
    QTest::newRow("1981 without side emblem")
        << 81 << QStringList{"/embrear/emb81r.jpg", "", "/embfront/emb81f.jpg", "/scripts/scri81.jpg"}
        << "1981 ";
    // These years all take their side emblem from 1991.
    for (int year : {91, 92, 94, 95})
        QTest::addRow("19%d with the side emblem of 1991", year)
            << year
            << QStringList{QStringLiteral("/embrear/emb%1r.jpg").arg(year), "/embside/emb91s.jpg",
                           QStringLiteral("/embfront/emb%1f.jpg").arg(year),
                           QStringLiteral("/scripts/scri%1.jpg").arg(year)}
            << QStringLiteral("19%1 ").arg(year);
    QTest::newRow("2005") << 105
                          << QStringList{"/embrear/emb05r.jpg", "/embside/emb05s.jpg", "/embfront/emb05f.jpg",
                                         "/scripts/scri05.jpg"}
                          << "2005 ";
    // The special set uses the insignia tag passed to insigniaFilesOf, and its row has no caption
    // to check.
    QTest::newRow("special set") << 115
                                 << QStringList{"/embrear/embzrsr.jpg", "/embside/embzrss.jpg",
                                                "/embfront/embzrsf.jpg", "/scripts/scrizrs.jpg"}
                                 << QString();
}

void TestSlideRules::insigniaFiles()
{
    QFETCH(int, year);
    QFETCH(QStringList, rearSideFrontScript);
    QFETCH(QString, caption);
    const InsigniaFiles files = insigniaFilesOf(year, QStringLiteral("zrs"));
    QCOMPARE((QStringList{files.rear, files.side, files.front, files.script}), rearSideFrontScript);
    // An empty expected caption means the caption is not checked.
    if (!caption.isEmpty())
        QCOMPARE(insigniaCaption(year), caption);
}

void TestSlideRules::statusClock_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("dayDateTime");
    QTest::newRow("afternoon") << QDateTime(QDate(2026, 12, 13), QTime(15, 4, 5)) << "en_US"
                               << QStringList{"Sunday", "12/13/26", "03:04:05 pm"};
    QTest::newRow("just after midnight") << QDateTime(QDate(2009, 1, 2), QTime(0, 0, 9)) << "en_US"
                                         << QStringList{"Friday", "01/02/09", "12:00:09 am"};
    QTest::newRow("noon") << QDateTime(QDate(2000, 7, 4), QTime(12, 30, 0)) << "en_US"
                          << QStringList{"Tuesday", "07/04/00", "12:30:00 pm"};
    QTest::newRow("German separator and day name")
        << QDateTime(QDate(2026, 12, 13), QTime(9, 0, 0)) << "de_DE"
        << QStringList{"Sonntag", "12.13.26", "09:00:00 am"};
}

void TestSlideRules::statusClock()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, locale);
    QFETCH(QStringList, dayDateTime);
    const StatusClockTexts texts = statusClockText(now, QLocale(locale));
    QCOMPARE((QStringList{texts.day, texts.date, texts.time}), dayDateTime);
}

QTEST_GUILESS_MAIN(TestSlideRules)
#include "tst_sliderules.moc"
