#include "platform/rtf/richtextbox.h"

#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

using namespace quelvarium;

class TestRichTextBox : public QObject
{
    Q_OBJECT

private slots:
    void loadShowsDocumentReadOnly();
    void failedLoadKeepsContentAndSaysWhy();
    void clearEmptiesTheBox();
    void doubleClickIsReported();
    void emptyBoxRendersOnePage();
    void noteMarkScrollsToItsNoteAndBack();

private:
    QString writeFile(const QString &name, const QByteArray &content);
    QTemporaryDir m_dir;
};

QString TestRichTextBox::writeFile(const QString &name, const QByteArray &content)
{
    QFile file(m_dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(content);
    return file.fileName();
}

void TestRichTextBox::loadShowsDocumentReadOnly()
{
    RichTextBox box;
    QString error;
    QVERIFY(box.load(writeFile("a.rtf", "{\\rtf1 Hello\\par world}"), &error));
    QCOMPARE(box.toPlainText(), "Hello\nworld");
    QCOMPARE(box.textLength(), 11);
    QVERIFY(box.isReadOnly());
    QCOMPARE(box.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(box.load(writeFile("b.rtf", "{\\rtf1 Next}")));
    QCOMPARE(box.toPlainText(), "Next");
}

void TestRichTextBox::failedLoadKeepsContentAndSaysWhy()
{
    RichTextBox box;
    QVERIFY(box.load(writeFile("c.rtf", "{\\rtf1 Kept}")));
    QString error;
    QVERIFY(!box.load(m_dir.filePath("missing.rtf"), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!box.load(writeFile("plain.txt", "plain text"), &error));
    QVERIFY(error.contains("not an RTF document"));
    QCOMPARE(box.toPlainText(), "Kept");
}

void TestRichTextBox::clearEmptiesTheBox()
{
    RichTextBox box;
    QVERIFY(box.load(writeFile("d.rtf", "{\\rtf1 Some text}")));
    box.clear();
    QCOMPARE(box.textLength(), 0);
}

void TestRichTextBox::doubleClickIsReported()
{
    RichTextBox box;
    box.resize(585, 409);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy spy(&box, &RichTextBox::doubleClicked);
    QTest::mouseDClick(box.viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(spy.count(), 1);
}

void TestRichTextBox::emptyBoxRendersOnePage()
{
    RichTextBox box;
    QImage page(816, 1056, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    const QRect pageTwips(0, 0, 12240, 15840);
    QCOMPARE(box.renderRange(painter, pageTwips.adjusted(1440, 1440, -1440, -1440), pageTwips, 0), 0);
    QCOMPARE(box.textLength(), 0);
}

void TestRichTextBox::noteMarkScrollsToItsNoteAndBack()
{
    QByteArray rtf("{\\rtf1 Start\\chftn{\\footnote\\pard{\\super\\chftn} The note.}\\par ");
    for (int i = 0; i < 80; ++i)
        rtf += "A paragraph of the body.\\par ";
    RichTextBox box;
    box.resize(300, 200);
    QVERIFY(box.load(writeFile("notes.rtf", rtf + "}")));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QScrollBar *scroll = box.verticalScrollBar();
    QCOMPARE(scroll->value(), 0);

    auto clickAt = [&box](int position) {
        QTextCursor cursor(box.document());
        cursor.setPosition(position);
        const QRect rect = box.cursorRect(cursor);
        const QPoint point(rect.right() + 2, rect.center().y()); // on the character after position
        QCOMPARE(box.anchorAt(point).isEmpty(), false);
        QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, point);
    };
    auto shown = [&box](int position) {
        QTextCursor cursor(box.document());
        cursor.setPosition(position);
        return box.viewport()->rect().contains(box.cursorRect(cursor).center());
    };
    const QString text = box.toPlainText();
    const int mark = int(text.indexOf(u"1"));
    const int note = int(text.lastIndexOf(u"1 The note."));
    QVERIFY(!shown(note));
    clickAt(mark);
    QVERIFY(scroll->value() > 0);
    QVERIFY(shown(note));
    QVERIFY(!shown(mark));

    clickAt(note);
    QVERIFY(shown(mark));
}

QTEST_MAIN(TestRichTextBox)
#include "tst_richtextbox.moc"
