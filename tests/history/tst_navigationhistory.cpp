/*
 * Tests NavigationHistory through a small step language: play turns strings into photoShown,
 * arrive, back or forward, and settle calls, and describe prints the entries with the current one
 * starred. The rows cover when a shown photo updates the current entry and when it adds one, that
 * a new arrival after going back drops the entries ahead, that a repeated document merges, and
 * that Back and Forward stop at the ends. A second test fills the history past
 * NavigationHistory::Limit to show that the oldest entries drop.
 */
#include "history/navigationhistory.h"

#include <QTest>

using namespace quelvarium;

namespace {

// A selection command with no photo; play passes the photo to photoShown separately.
OpenCommand select(const QString &title)
{
    OpenCommand command;
    command.kind = OpenCommand::Kind::Select;
    command.title = title;
    return command;
}

// A view-button command for the selection, using the description button by default.
OpenCommand view(const QString &title, ViewButton button = ViewButton::Desc)
{
    OpenCommand command = select(title);
    command.kind = OpenCommand::Kind::ViewButton;
    command.button = button;
    return command;
}

// "1957:57003" shows that photo of the selection; "+1957/desc" opens its description; "<" and ">" go back
// and forward, running the entry (settle) as the shell does.
void play(NavigationHistory &history, const QStringList &steps)
{
    for (const QString &step : steps) {
        // Back and forward return the entry to run, or nothing at an end; settle is called only
        // when one is returned.
        if (step == QLatin1String("<") || step == QLatin1String(">")) {
            const std::optional<OpenCommand> entry =
                step == QLatin1String("<") ? history.back() : history.forward();
            if (entry)
                history.settle(entry->title, entry->photo);
        } else if (step.startsWith(QLatin1Char('+'))) {
            // "+1957/desc" arrives at the view of "1957"; the part after "/" is not read, so the
            // button is always the default.
            history.arrive(view(step.mid(1).section(QLatin1Char('/'), 0, 0)));
        } else {
            // "1957:57003" shows selection "1957" at photo "57003".
            history.photoShown(select(step.section(QLatin1Char(':'), 0, 0)),
                               step.section(QLatin1Char(':'), 1));
        }
    }
}

// The entries as "1957:57003" for a selection and "+1957" for a document, the current one marked "*".
QStringList describe(const NavigationHistory &history)
{
    QStringList out;
    for (int i = 0; i < history.entries().size(); ++i) {
        const OpenCommand &entry = history.entries().at(i);
        QString text = entry.kind == OpenCommand::Kind::Select ? entry.title + QLatin1Char(':') + entry.photo
                                                               : QLatin1Char('+') + entry.title;
        if (i == history.currentIndex())
            text.prepend(QLatin1Char('*'));
        out << text;
    }
    return out;
}

} // namespace

class TestNavigationHistory : public QObject
{
    Q_OBJECT

private slots:
    void keepsWhereAPersonArrived_data();
    void keepsWhereAPersonArrived();
    void keepsTheLatestHundred();
};

void TestNavigationHistory::keepsWhereAPersonArrived_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("steps move the selection's photo")
        << QStringList{"1957:1", "1957:2", "1957:3"} << QStringList{"*1957:3"};
    QTest::newRow("a new selection and a document add")
        << QStringList{"1957:1", "1957:3", "TT:1", "+TT"} << QStringList{"1957:3", "TT:1", "*+TT"};
    QTest::newRow("back returns to the photo left, forward to the document")
        << QStringList{"1957:1", "1957:3", "TT:1", "+TT", "<", "<"} << QStringList{"*1957:3", "TT:1", "+TT"};
    QTest::newRow("a step after going back moves that entry's photo, keeping the way ahead")
        << QStringList{"1957:1", "TT:1", "<", "1957:2"} << QStringList{"*1957:2", "TT:1"};
    QTest::newRow("a new arrival after going back drops the way ahead")
        << QStringList{"1957:1", "TT:1", "+TT", "<", "<", "+1957"} << QStringList{"1957:1", "*+1957"};
    QTest::newRow("a step below a document is a place of its own")
        << QStringList{"1957:1", "+1957", "1957:2", "1957:3"} << QStringList{"1957:1", "+1957", "*1957:3"};
    QTest::newRow("the same document twice is one entry")
        << QStringList{"1957:1", "+1957", "+1957"} << QStringList{"1957:1", "*+1957"};
    QTest::newRow("the photo a document left on show is no new place")
        << QStringList{"1954:1", "+1954", "1954:1"} << QStringList{"1954:1", "*+1954"};
    QTest::newRow("nothing before the first or after the last")
        << QStringList{"<", "1957:1", "<", ">", "TT:1", ">"} << QStringList{"1957:1", "*TT:1"};
}

void TestNavigationHistory::keepsWhereAPersonArrived()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, entries);
    NavigationHistory history;
    play(history, steps);
    QCOMPARE(describe(history), entries);
    // Whether Back and Forward are possible follows from the current index alone.
    QCOMPARE(history.canGoBack(), history.currentIndex() > 0);
    QCOMPARE(history.canGoForward(), history.currentIndex() + 1 < history.entries().size());
}

// The oldest go first; Back still reaches the hundredth before the current.
void TestNavigationHistory::keepsTheLatestHundred()
{
    NavigationHistory history;
    // Titles run from 1901 to 1900 + Limit + 5; the five oldest drop, so the list runs from 1906
    // to 2005, which holds for a Limit of 100.
    for (int i = 1; i <= NavigationHistory::Limit + 5; ++i)
        history.photoShown(select(QString::number(1900 + i)), QStringLiteral("1"));
    QCOMPARE(history.entries().size(), NavigationHistory::Limit);
    QCOMPARE(history.entries().first().title, QStringLiteral("1906"));
    QCOMPARE(history.entries().last().title, QStringLiteral("2005"));
    int backs = 0;
    while (history.back())
        ++backs;
    // From the last of Limit entries, Back succeeds Limit - 1 times and then returns nothing at
    // the first.
    QCOMPARE(backs, NavigationHistory::Limit - 1);
}

QTEST_GUILESS_MAIN(TestNavigationHistory)
#include "tst_navigationhistory.moc"
