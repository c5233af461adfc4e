/*
 * Drives BookletPanel through its check boxes, its From/To year lists and its Print, Clear and
 * Cancel buttons. Each test checks which year texts the panel loads, the pages printed, the
 * messages shown and the error codes reported. init builds a content folder with four cover
 * pictures and a few texts, a year list of 1953 to 2014 without 1983 plus Q-Max, and a rich-text
 * factory whose FakeRichTextArea records every loaded path into m_loads. The panel lives inside a
 * plain window, so resetting the window deletes it. cleanup also fails any test that scripted a
 * message answer it never used.
 */
#include "../views/fakerichtextarea.h"
#include "fakeplatform.h"
#include "platform/contentfiles.h"
#include "printing/ui/bookletpanel.h"
#include "saverfixture.h"

#include <QCheckBox>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace quelvarium;

// The booklet panel on a content folder with the cover pictures and a few year texts.
class TestBookletPanel : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_saver = std::make_unique<SaverWindowFixture>();
        const QString root = m_saver->fixture.state.paths.ProgramFolder;
        QDir().mkpath(root + QStringLiteral("/Text"));
        // Each cover picture is a small solid JPEG; only its presence matters to these tests.
        for (const char *name : {"logoant2.jpg", "95white.jpg", "BKLETTXT.JPG", "orlemb3.jpg"}) {
            QImage picture(40, 20, QImage::Format_RGB32);
            picture.fill(Qt::blue);
            QVERIFY(picture.save(root + QStringLiteral("/graphics/") + QLatin1String(name), "JPG"));
        }
        // There is no 61.rtf, which the missing-document test relies on.
        for (const char *name : {"intro.rtf", "60desc.rtf", "60.rtf", "61desc.rtf", "a5DESC.rtf"})
            SaverFixture::write(root + QStringLiteral("/Text/") + QLatin1String(name), QByteArray(150, 't'));
        // QTest reuses one test object, so loads from the previous test are cleared.
        m_loads.clear();
        m_window = std::make_unique<QWidget>();
        m_window->resize(1000, 700);
        QStringList years;
        // 1953 to 2014 is 62 years. Dropping 1983 and adding Q-Max keeps the lists at 62 entries,
        // with Q-Max at index 61.
        for (int year = 1953; year <= 2014; ++year) {
            if (year != 1983)
                years << QString::number(year);
        }
        years << QStringLiteral("Q-Max");
        // The panel is owned by the window, so m_panel dangles after cleanup until the next init.
        m_panel = new BookletPanel(
            BookletPanelContext{m_saver->fixture.state, m_saver->files, m_saver->platform.printers,
                                m_saver->platform.messages, m_saver->reporter},
            years, QStringLiteral("ZR"),
            [this](QWidget *parent) { return std::make_unique<FakeRichTextArea>(parent, &m_loads); },
            m_window.get());
        m_window->show();
    }
    void cleanup()
    {
        // The window goes first, taking the panel with it, before the answers are checked.
        m_window.reset();
        QCOMPARE(m_saver->platform.messages.unusedAnswers(), 0);
    }

    void openingClearsTheChoices();
    void printAgainExitAndClear();
    void coverOnlyIsOnePage();
    void rangeErrorsComeAfterCoverAndIntroduction_data();
    void rangeErrorsComeAfterCoverAndIntroduction();
    void aMissingDocumentStopsTheBooklet();
    void noPrinterIsER040();

private:
    void choose(const QString &from, const QString &to)
    {
        // An empty or unknown text selects nothing, which is how a row leaves To unchosen.
        const auto select = [](QListWidget *list, const QString &text) {
            const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
            if (!found.isEmpty())
                found.first()->setSelected(true);
        };
        select(m_panel->fromList(), from);
        select(m_panel->toList(), to);
    }
    QStringList loadedNames() const
    {
        QStringList names;
        for (const QString &path : m_loads)
            names << QFileInfo(path).fileName();
        return names;
    }

    std::unique_ptr<SaverWindowFixture> m_saver;
    std::unique_ptr<QWidget> m_window;
    BookletPanel *m_panel = nullptr;
    QStringList m_loads;
};

void TestBookletPanel::openingClearsTheChoices()
{
    QCOMPARE(m_panel->fromList()->count(), 62);
    QCOMPARE(m_panel->toList()->item(61)->text(), QStringLiteral("Q-Max"));
    m_panel->coverBox()->click();
    choose(QStringLiteral("1960"), QStringLiteral("1961"));
    // Opening resets whatever was chosen before.
    m_panel->open(100);
    QVERIFY(m_panel->isVisible());
    QCOMPARE(m_panel->geometry(), QRect(192, 105, 417, 386));
    QVERIFY(!m_panel->coverBox()->isChecked());
    QVERIFY(m_panel->fromList()->selectedItems().isEmpty());
    QVERIFY(m_panel->toList()->selectedItems().isEmpty());
    QVERIFY(!m_panel->printButton()->isEnabled());
    QCOMPARE(m_panel->cancelButton()->text(), QStringLiteral("Cancel"));

    // Print follows the check boxes, any of the four.
    for (QCheckBox *box : {m_panel->coverBox(), m_panel->introductionBox(), m_panel->descriptionBox(),
                           m_panel->detailsBox()}) {
        box->click();
        QVERIFY(m_panel->printButton()->isEnabled());
        box->click();
        QVERIFY(!m_panel->printButton()->isEnabled());
    }
    QSignalSpy closed(m_panel, &BookletPanel::closed);
    m_panel->cancelButton()->click();
    QVERIFY(!m_panel->isVisible());
    QCOMPARE(closed.size(), 1);
}

void TestBookletPanel::printAgainExitAndClear()
{
    m_panel->open(100);
    m_panel->descriptionBox()->click();
    m_panel->detailsBox()->click();
    choose(QStringLiteral("1960"), QStringLiteral("1960"));
    m_saver->platform.messages.answer(MessageAnswer::Ok);
    m_panel->printButton()->click();
    // The description is loaded before the details for the same year.
    QCOMPARE(loadedNames(), (QStringList{"60desc.rtf", "60.rtf"}));
    QCOMPARE(m_saver->platform.messages.last().text, QStringLiteral("Booklet printed!\r\n"));
    QCOMPARE(m_saver->platform.messages.last().icon, MessageIcon::Exclamation);
    // A successful print relabels the buttons and keeps the panel open.
    QCOMPARE(m_panel->printButton()->text(), QStringLiteral("Print Again"));
    QCOMPARE(m_panel->cancelButton()->text(), QStringLiteral("Exit"));
    QVERIFY(m_panel->isVisible());

    // The choices stay for Print Again.
    m_saver->platform.messages.answer(MessageAnswer::Ok);
    m_panel->printButton()->click();
    // The same two texts load again, making four loads.
    QCOMPARE(m_loads.size(), 4);

    // Clear undoes both the choices and the relabelling.
    m_panel->clearButton()->click();
    QCOMPARE(m_panel->printButton()->text(), QStringLiteral("Print"));
    QCOMPARE(m_panel->cancelButton()->text(), QStringLiteral("Cancel"));
    QVERIFY(!m_panel->printButton()->isEnabled());
    QVERIFY(!m_panel->descriptionBox()->isChecked());
    QVERIFY(m_panel->fromList()->selectedItems().isEmpty());
    QVERIFY(m_saver->reporter.codes.isEmpty());
}

// The cover is one job of one page: the new page after the pictures puts out no empty sheet.
void TestBookletPanel::coverOnlyIsOnePage()
{
    m_panel->open(100);
    m_panel->coverBox()->click();
    m_saver->platform.messages.answer(MessageAnswer::Ok);
    m_panel->printChosen();
    QVERIFY(m_saver->reporter.codes.isEmpty());
    // The cover loads no text and makes exactly one page.
    QCOMPARE(m_saver->platform.printers.pageCount(), 1);
    QVERIFY(m_loads.isEmpty());
}

void TestBookletPanel::rangeErrorsComeAfterCoverAndIntroduction_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("code");
    // ER036 for a To year before From, and ER059 when no To is chosen.
    QTest::newRow("To before From") << "1970"
                                    << "1960"
                                    << "ER036";
    QTest::newRow("no To") << "1970"
                           << ""
                           << "ER059";
}

void TestBookletPanel::rangeErrorsComeAfterCoverAndIntroduction()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, code);
    m_panel->open(100);
    m_panel->coverBox()->click();
    m_panel->introductionBox()->click();
    m_panel->descriptionBox()->click();
    choose(from, to);
    m_panel->printChosen();
    // Only intro.rtf was loaded: cover and introduction print before the range is checked, and the
    // description is never reached.
    QCOMPARE(loadedNames(), QStringList{QStringLiteral("intro.rtf")});
    QCOMPARE(m_saver->reporter.codes, QStringList{code});
    // A failed print keeps the Print and Cancel labels.
    QCOMPARE(m_panel->printButton()->text(), QStringLiteral("Print"));
    QCOMPARE(m_panel->cancelButton()->text(), QStringLiteral("Cancel"));
}

void TestBookletPanel::aMissingDocumentStopsTheBooklet()
{
    m_panel->open(100);
    m_panel->detailsBox()->click();
    choose(QStringLiteral("1960"), QStringLiteral("1962"));
    m_panel->printChosen();
    QCOMPARE(loadedNames(), QStringList{QStringLiteral("60.rtf")}); // 61.rtf is missing; 62 never tried
    // One missing text reports ER040 and ends the booklet without the success message.
    QCOMPARE(m_saver->reporter.codes, QStringList{QStringLiteral("ER040")});
    QCOMPARE(m_saver->platform.messages.count(), 0);
    QCOMPARE(m_panel->printButton()->text(), QStringLiteral("Print"));

    // A missing cover picture stops before anything prints.
    QFile::remove(m_saver->fixture.state.paths.ProgramFolder + QStringLiteral("/graphics/95white.jpg"));
    // Clear, a fresh load list and emptied printer output make the second run's results its own.
    m_panel->clear();
    m_panel->coverBox()->click();
    m_panel->introductionBox()->click();
    m_loads.clear();
    m_saver->platform.printers.clearOutput();
    m_panel->printChosen();
    // Nothing is loaded and no page is made: the missing picture stops the cover and the
    // introduction after it. That adds one code, making two.
    QVERIFY(m_loads.isEmpty());
    QCOMPARE(m_saver->platform.printers.pageCount(), 0);
    QCOMPARE(m_saver->reporter.codes.size(), 2);
}

void TestBookletPanel::noPrinterIsER040()
{
    m_saver->platform.printers.setHasPrinter(false);
    m_panel->open(100);
    m_panel->descriptionBox()->click();
    choose(QStringLiteral("2005"), QStringLiteral("2005"));
    m_panel->printChosen();
    // The text is loaded before the missing printer is reported as ER040.
    QCOMPARE(loadedNames(), QStringList{QStringLiteral("a5DESC.rtf")});
    QCOMPARE(m_saver->reporter.codes, QStringList{QStringLiteral("ER040")});
}

QTEST_MAIN(TestBookletPanel)
#include "tst_bookletpanel.moc"
