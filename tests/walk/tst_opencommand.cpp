/*
 * Checks that an OpenCommand survives a round trip through openCommandToJson and
 * openCommandFromJson, and that out-of-range values read back as defaults. It also checks that
 * ContentWalk turns a year button's title into a Select command for that button. The data rows
 * cover each command kind the tests build, plus a default command.
 */
#include "catalog/yearbuttons.h"
#include "content/manifest.h"
#include "walk/contentwalk.h"
#include "walk/opencommand.h"

#include <QJsonObject>
#include <QTest>

using namespace quelvarium;

// Lets QTest hold OpenCommand in a data column and lets QFETCH read it back.
Q_DECLARE_METATYPE(quelvarium::OpenCommand)

class TestOpenCommand : public QObject
{
    Q_OBJECT

private slots:
    void readsBackAsWritten_data();
    void readsBackAsWritten();
    void unknownValuesOpenNothingElse();
    void aYearIsSelectedByItsButton();
};

void TestOpenCommand::readsBackAsWritten_data()
{
    QTest::addColumn<OpenCommand>("command");
    OpenCommand view;
    view.kind = OpenCommand::Kind::ViewButton;
    view.title = QStringLiteral("1957");
    view.yearButton = 5;
    view.button = ViewButton::Nostalgia;
    QTest::newRow("view button of a year") << view;
    OpenCommand details;
    details.kind = OpenCommand::Kind::Details;
    details.title = QStringLiteral("Miscellany ");
    details.entry = QStringLiteral("mnuMiscellany");
    details.photo = QStringLiteral("MS001.jpg");
    QTest::newRow("details of a photo of a collection a menu selects") << details;
    OpenCommand menu;
    menu.kind = OpenCommand::Kind::MenuEntry;
    menu.entry = QStringLiteral("mnuLit");
    menu.entryIndex = 3;
    QTest::newRow("menu entry of a control array") << menu;
    OpenCommand photo;
    photo.kind = OpenCommand::Kind::Select;
    photo.title = QStringLiteral("1957");
    photo.yearButton = 5;
    photo.photo = QStringLiteral("57003.jpg");
    QTest::newRow("a selection with its photo") << photo;
    OpenCommand videos;
    videos.kind = OpenCommand::Kind::Videos;
    QTest::newRow("the video window") << videos;
    QTest::newRow("nothing") << OpenCommand{};
}

// The search index keeps the command beside each document: a field lost on the way opens something else.
void TestOpenCommand::readsBackAsWritten()
{
    QFETCH(OpenCommand, command);
    // Relies on OpenCommand's equality, so every field it compares must survive the conversion
    // both ways.
    QCOMPARE(openCommandFromJson(openCommandToJson(command)), command);
}

// A kind, button and year button of 99 fall back to None, Desc and 0, and an empty object reads as
// a default command.
void TestOpenCommand::unknownValuesOpenNothingElse()
{
    OpenCommand viewButton;
    viewButton.kind = OpenCommand::Kind::ViewButton;
    QJsonObject object = openCommandToJson(viewButton);
    object.insert(QStringLiteral("kind"), 99);
    object.insert(QStringLiteral("button"), 99);
    object.insert(QStringLiteral("yearButton"), 99);
    const OpenCommand read = openCommandFromJson(object);
    QCOMPARE(int(read.kind), int(OpenCommand::Kind::None));
    QCOMPARE(int(read.button), int(ViewButton::Desc));
    QCOMPARE(read.yearButton, 0);
    QCOMPARE(openCommandFromJson({}), OpenCommand{});
}

// Even with an empty manifest, the walk maps yearButtonTitle of the first, fifth and last button
// (YearButtonCount) to a Select of that button with no menu entry.
void TestOpenCommand::aYearIsSelectedByItsButton()
{
    const Manifest manifest;
    const ContentWalk walk(manifest, {});
    for (const int button : {1, 5, YearButtonCount}) {
        const OpenCommand select = walk.selecting(yearButtonTitle(button));
        QCOMPARE(int(select.kind), int(OpenCommand::Kind::Select));
        QCOMPARE(select.yearButton, button);
        QVERIFY(select.entry.isEmpty());
    }
}

QTEST_GUILESS_MAIN(TestOpenCommand)
#include "tst_opencommand.moc"
