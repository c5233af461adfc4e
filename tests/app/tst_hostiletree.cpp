// The program on a content tree built to break it: a manifest of wrong types, huge texts, deep nesting,
// duplicate codes and names that climb out of their folder; photos that are empty, cut off, a 30000 x 30000
// decompression bomb, a PNG in disguise, a folder, a symlink loop and a name that is not UTF-8; documents
// that are empty, binary or enormous. Every year and collection is selected, stepped and viewed. What
// must come out is the program's own error messages, never a crash, a hang or a runaway allocation.
#include "app/appcontext.h"
#include "app/appshell.h"
#include "app/ui/mainwindow.h"
#include "catalog/errorreporter.h"
#include "catalog/yearbuttons.h"
#include "fakeplatform.h"
#include "library/ui/mainmenus.h"
#include "slideshow/slideshow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

using namespace quelvarium;

namespace {

QByteArray jpeg(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(90, 120, 60));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

// A small JPEG whose frame header claims 30000 x 30000 pixels: 3.6 GB once decoded.
QByteArray decompressionBomb()
{
    QByteArray bytes = jpeg(QSize(64, 64));
    const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    if (frame < 0)
        return {};
    // Marker, length (2), precision (1), then height and width, big-endian.
    for (const qsizetype at : {frame + 5, frame + 7}) {
        bytes[at] = char(30000 >> 8);
        bytes[at + 1] = char(30000 & 0xff);
    }
    return bytes;
}

QByteArray png()
{
    QImage image(QSize(200, 100), QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray junk(qsizetype size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &c : bytes) {
        seed = seed * 1103515245u + 12345u;
        c = char(seed >> 24);
    }
    return bytes;
}

QByteArray nested(int depth)
{
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

QByteArray hostileManifest()
{
    const QByteArray huge = QByteArray(4 * 1024 * 1024, 'Q');
    return "{\n"
           "\"format\": \"1\",\n"
           "\"about\": {\"productName\": [\"x\"], \"edition\": 2014, \"rightsNotice\": \"" +
           huge +
           "\", \"makerAddress\": \"one line\"},\n"
           "\"webSites\": [{\"id\": \"official\", \"address\": \"javascript:alert(1)\"},"
           " {\"id\": \"maker\", \"address\": \"file:///etc/passwd\"}, 17],\n"
           "\"collections\": ["
           "{\"code\": \"MA\", \"title\": \"Americana \"},"
           "{\"code\": \"MA\", \"title\": \"Americana twice\"},"
           "{\"code\": \"DP\", \"title\": \"Americana \"},"
           "{\"code\": \"GG\", \"title\": \"" +
           huge.left(300000) +
           "\"},"
           "{\"code\": \"FL\", \"title\": \"Escapes\", \"documents\": {\"description\": "
           "\"../../../etc/passwd\","
           " \"options\": \"/etc/passwd\", \"statistics\": \"C:evil.rtf\", \"colors\": \"a\\\\..\\\\b.rtf\"},"
           " \"pictures\": {\"script\": \"../manifest.json\", \"front\": 5, \"clipArt\": \"\\u0000.jpg\"}},"
           "{\"code\": 12, \"title\": {}}, null],\n"
           "\"menus\": {\"museum\": [{\"index\": 3, \"caption\": \"&Americana\"}, {\"index\": 3, "
           "\"caption\": "
           "\"again\"}, {\"index\": 1e300}], \"specialty\": \"none\"},\n"
           "\"insignia\": [1, 2, 3],\n"
           "\"booklet\": {\"caption\": \"" +
           huge.left(5000) +
           "\", \"key\": \"AZ\"},\n"
           "\"videos\": [{\"index\": 0, \"title\": \"Climb\", \"file\": \"../../../../bin/sh\"}],\n"
           "\"sounds\": {\"index\": 0},\n"
           "\"deep\": " +
           nested(1000) + "\n}\n";
}

// The tree, in a temporary folder.
class HostileTree
{
public:
    HostileTree()
    {
        const QByteArray photo = jpeg(QSize(640, 400));
        write("quelvanes/53001.jpg", photo);
        write("quelvanes/53002.jpg", {});
        write("quelvanes/53003.jpg", photo.left(photo.size() / 2));
        write("quelvanes/53004.jpg", decompressionBomb());
        write("quelvanes/54001.jpg", png());
        write("quelvanes/54002.jpg", junk(100000, 7));
        QDir(root()).mkpath(QStringLiteral("quelvanes/54003.jpg"));
        QFile::link(QStringLiteral("54005.jpg"), path("quelvanes/54004.jpg"));
        QFile::link(QStringLiteral("54004.jpg"), path("quelvanes/54005.jpg"));
        QFile::link(QStringLiteral("."), path("quelvanes/54006.jpg"));
        writeRaw("quelvanes/55\xff\xfe"
                 "001.jpg",
                 photo);
        writeRaw("quelvanes/\xff\xfe"
                 "001.jpg",
                 photo);
        write("quelvanes/MA001.jpg", photo);
        write("quelvanes/A5001.jpg", photo);

        write("manifest.json", hostileManifest());

        write("Text/53desc.rtf", {});
        write("Text/53opts.rtf", junk(1024 * 1024, 11));
        write("Text/53colors.rtf", "{\\rtf1 " + junk(2 * 1024 * 1024, 13).replace('}', '{'));
        write("nostalgia/nostalgia53.rtf", "{\\rtf1 " + QByteArray("{\\b x\\par}").repeated(20000) + "}");
        // Larger than the reader takes, and sparse, so the test does not write it.
        QFile enormous(path("Text/53stats.rtf"));
        QVERIFY(enormous.open(QIODevice::WriteOnly));
        QVERIFY(enormous.resize(qint64(300) * 1024 * 1024));
        write("Text/MA001.rtf", QByteArray("\x00\x01\x02{\\rtf1", 9));
        QDir(root()).mkpath(QStringLiteral("Text/54desc.rtf"));
    }

    QString root() const { return m_dir.path(); }
    QString userFolder() const { return m_dir.filePath(QStringLiteral("user")); }

private:
    QString path(const char *relative) const { return m_dir.filePath(QString::fromUtf8(relative)); }
    void write(const char *relative, const QByteArray &data) const
    {
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile file(path(relative));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(data), data.size());
    }
    // A name that is not UTF-8 cannot pass through QString.
    void writeRaw(const QByteArray &relative, const QByteArray &data) const
    {
        const QByteArray name = QFile::encodeName(root()) + '/' + relative;
        std::FILE *file = std::fopen(name.constData(), "wb");
        QVERIFY(file);
        QCOMPARE(std::fwrite(data.constData(), 1, size_t(data.size()), file), size_t(data.size()));
        std::fclose(file);
    }

    QTemporaryDir m_dir;
};

// Closes every modal window that opens while it lives.
class ModalCloser
{
public:
    ModalCloser()
    {
        m_poll.setInterval(5);
        QObject::connect(&m_poll, &QTimer::timeout, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        m_poll.start();
    }

private:
    QTimer m_poll;
};

qint64 peakMemoryKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

class TestHostileTree : public QObject
{
    Q_OBJECT

private slots:
    void everyYearCollectionAndView();
};

void TestHostileTree::everyYearCollectionAndView()
{
    HostileTree tree;
    FakePlatform platform;
    platform.system.setScreenSize(QSize(1600, 1000));
    // Retry on a failed step moves on to the next photo; a loop that keeps asking is a hang, so
    // after a generous number of boxes every further one gets the answer that ends it.
    constexpr int kMessageLimit = 20000;
    platform.messages.setResponder([&platform](const MessageRequest &request) {
        if (platform.messages.count() > kMessageLimit)
            return ScriptedMessageBoxes::safeAnswer(request.buttons);
        return request.buttons == MessageButtons::RetryCancel
                   ? MessageAnswer::Retry
                   : ScriptedMessageBoxes::safeAnswer(request.buttons);
    });
    AppContext context;
    AppShell shell(platform.services(), context);
    QVERIFY(shell.start({tree.root(), tree.userFolder(), {QStringLiteral("quelvarium")}}));
    MainWindow &form = *shell.mainWindow();

    // The manifest's faults are told once, and what it had of use is kept.
    QVERIFY(platform.messages.count() >= 1);
    QVERIFY(platform.messages.shown().first().text.startsWith(
        QStringLiteral("Parts of the content manifest could not be read:")));
    QCOMPARE(context.manifest.titleForCode(QStringLiteral("MA")), QStringLiteral("Americana "));
    QVERIFY(context.manifest.collection(QStringLiteral("FL"))->documents.description.isEmpty());
    // The folder and the links are no photos; the names that are not UTF-8 are.
    QCOMPARE(context.catalog.catalog.PhotoCount(), 10);

    const auto step = [&form] {
        for (int i = 0; i < 6; ++i)
            form.stepButton(0)->click();
        for (int i = 0; i < 3; ++i)
            form.stepButton(1)->click();
    };
    const auto openViews = [&form] {
        ModalCloser closer;
        for (int v = 0; v < ViewButtonCount; ++v) {
            QAbstractButton *button = form.viewButton(ViewButton(v));
            if (button->isEnabled() && button->isVisible())
                button->click();
        }
    };

    for (int year = 1; year <= YearButtonCount; ++year) {
        form.yearButton(year)->click();
        step();
        openViews();
    }
    const QStringList collectionCommands{QStringLiteral("mnuSpecialty"), QStringLiteral("mnuTopTen"),
                                         QStringLiteral("mnuEmblems"),   QStringLiteral("mnuMiscellany"),
                                         QStringLiteral("mnuMus"),       QStringLiteral("mnuStamps")};
    for (const QString &name : collectionCommands) {
        for (int index = -1; index <= 21; ++index) {
            QAction *action = shell.menus()->action(name, index);
            if (!action || !action->isEnabled())
                continue;
            action->trigger();
            step();
            openViews();
        }
    }
    // The advance tour through the years and every collection, a step at each stop.
    for (int i = 0; i < 120; ++i) {
        form.advanceButton()->click();
        form.stepButton(0)->click();
    }

    // The slide show in each mode and order, a few hundred ticks each, over the same catalogue.
    struct CountingReporter : ErrorReporter
    {
        ErrorChoice report(bool) override
        {
            ++reports;
            return ErrorChoice::Ok;
        }
        int reports = 0;
    } slideReporter;
    struct NoView : SlideView
    {
        void refresh() override {}
        void closeWindow() override {}
    } slideView;
    SlideShowHooks hooks;
    hooks.mainWindow = QRect(0, 0, 19100, 14000);
    hooks.screen = QSize(24000, 15000);
    hooks.handBack = [](int) { return true; };
    hooks.refreshMainWindow = [] {};
    hooks.resetMainFileNames = [] {};
    QRandomGenerator random(7);
    hooks.random = [&random] { return float(random.generateDouble() * 0.999); };
    hooks.now = [] { return QDateTime(QDate(2026, 12, 13), QTime(10, 0)); };
    SlideShow show({context.catalog, context.manifest, context.files, slideReporter, platform.messages,
                    platform.desktop},
                   hooks, slideView);
    show.open();
    const std::pair<SlideMode, PlayTimer> modes[] = {{SlideMode::Photos, PlayTimer::Photos},
                                                     {SlideMode::ClipArt, PlayTimer::ClipArt},
                                                     {SlideMode::Insignias, PlayTimer::Insignias}};
    for (const auto &[mode, timer] : modes) {
        for (const PlayOrder order : {PlayOrder::Sequential, PlayOrder::Random}) {
            show.SetSlideMode(mode);
            show.SetPlayOrder(order);
            show.PlaySlideShow();
            for (int i = 0; i < 300; ++i)
                show.tick(timer);
            show.PauseSlideShow();
        }
    }
    QVERIFY(slideReporter.reports > 0); // the broken photos and missing pictures were told, not fatal

    QVERIFY(platform.messages.count() <= kMessageLimit);
    QVERIFY(!platform.desktop.processEnded());
    QVERIFY(form.isVisible() && form.isEnabled());
    QSet<QString> codes;
    for (const MessageRequest &message : platform.messages.shown().mid(1)) {
        // The error routine's boxes, and the nostalgia page's own apology.
        if (message.text.startsWith(QStringLiteral("Error number: ER")))
            codes.insert(message.text.mid(14, 5));
        else
            QVERIFY2(message.text.startsWith(QStringLiteral("Sorry!")), qPrintable(message.text));
    }
    // The photos that cannot be shown, on forward and backward steps, and the missing documents.
    for (const char *code : {"ER012", "ER011", "ER002"})
        QVERIFY2(codes.contains(QLatin1String(code)), code);

    // Not a limit the test enforces (sanitizer builds count their shadow memory too): the figure to watch.
    QStringList reported = codes.values();
    reported.sort();
    qInfo("peak memory: %lld MiB after %d messages (%s)", peakMemoryKiB() / 1024, platform.messages.count(),
          qPrintable(reported.join(u' ')));
}

QTEST_MAIN(TestHostileTree)
#include "tst_hostiletree.moc"
