#include "platform/rtf/richtextbox.h"

#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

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

QTEST_MAIN(TestRichTextBox)
#include "tst_richtextbox.moc"
