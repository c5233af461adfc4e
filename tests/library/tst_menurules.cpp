/*
 * Checks the menu rules that need no window: which web address a collection title leads to, which
 * addresses OpenWebLink refuses or hands to the desktop, how a raw registry value becomes text,
 * and which program the system-information command starts or what message it shows instead. Each
 * check builds its own FakePlatform. Its desktop records opened URLs and started or waited
 * programs, and its messages record what was shown, so the assertions read those records after the
 * call. Each data-driven slot has a _data slot whose columns QFETCH reads by name.
 */
#include "content/manifest.h"
#include "fakeplatform.h"
#include "library/registryvalue.h"
#include "library/systeminfocommand.h"
#include "library/weblink.h"

#include <QTest>

using namespace quelvarium;

// The web links, the system-information command and the registry read, without windows.
class MenuRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void webSiteForTitle_data();
    void webSiteForTitle();
    void refusesAddressesThatAreNotWebAddresses_data();
    void refusesAddressesThatAreNotWebAddresses();
    void opensWebAddressesWithoutWaiting();
    void registryStringIsCutAtItsFirstZero_data();
    void registryStringIsCutAtItsFirstZero();
    void systemInfoStartsTheFirstInstalledProgram();
    void systemInfoUnavailable_data();
    void systemInfoUnavailable();

private:
    static Manifest linkManifest();
};

// Builds the manifest the title lookups search: three sites keyed official, boats and club, and
// four collections. Two of the titles end in a blank. The official site has an empty caption, and
// the fallback rows expect its address.
Manifest MenuRulesTest::linkManifest()
{
    Manifest m;
    m.webSites = {{QStringLiteral("official"), QString(), QStringLiteral("https://quelvane.example/")},
                  {QStringLiteral("boats"), QStringLiteral("Ski Boat Website"),
                   QStringLiteral("https://boats.example/")},
                  {QStringLiteral("club"), QStringLiteral("Club"), QStringLiteral("http://club.example/")}};
    CollectionEntry es;
    es.code = QStringLiteral("ES");
    es.title = QStringLiteral("1997 Ski Boat ");
    es.webSite = QStringLiteral("boats");
    // Copying es keeps its boats site, so two different titles lead to one address.
    CollectionEntry fs = es;
    fs.code = QStringLiteral("FS");
    fs.title = QStringLiteral("2008 Ski Boat ");
    // cv names no site, so its title has to fall back to the official address.
    CollectionEntry cv;
    cv.code = QStringLiteral("CV");
    cv.title = QStringLiteral("Custom Quelvanes");
    CollectionEntry tc;
    tc.code = QStringLiteral("TC");
    tc.title = QStringLiteral("Cardboard Models");
    tc.webSite = QStringLiteral("club");
    m.collections = {es, fs, cv, tc};
    return m;
}

// Years, panYear and the collection without a site all expect the official address. Only exact
// titles of collections that name a site get their own address. The last two rows drop or add one
// trailing blank and fall back too, so the whole title is matched, blanks included.
void MenuRulesTest::webSiteForTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("address");
    const QString official = QStringLiteral("https://quelvane.example/");
    QTest::newRow("first model year") << QStringLiteral("1953") << official;
    QTest::newRow("a 2000s year") << QStringLiteral("2005") << official;
    QTest::newRow("last model year") << QStringLiteral("2014") << official;
    QTest::newRow("before any selection") << QStringLiteral("panYear") << official;
    QTest::newRow("listed collection")
        << QStringLiteral("1997 Ski Boat ") << QStringLiteral("https://boats.example/");
    QTest::newRow("second title, same site")
        << QStringLiteral("2008 Ski Boat ") << QStringLiteral("https://boats.example/");
    QTest::newRow("http site") << QStringLiteral("Cardboard Models")
                               << QStringLiteral("http://club.example/");
    QTest::newRow("collection without a site") << QStringLiteral("Custom Quelvanes") << official;
    QTest::newRow("title one blank short") << QStringLiteral("1997 Ski Boat") << official;
    QTest::newRow("title one blank long") << QStringLiteral("Custom Quelvanes ") << official;
}

void MenuRulesTest::webSiteForTitle()
{
    QFETCH(QString, title);
    QFETCH(QString, address);
    const Manifest manifest = linkManifest();
    QCOMPARE(webAddressForTitle(manifest, title), address);

    // The address that was found is then opened, and the fake desktop must hold exactly that one
    // URL. So every address the lookup returns must also pass OpenWebLink's checks.
    FakePlatform platform;
    QVERIFY(OpenWebLink(platform.desktop, webAddressForTitle(manifest, title)));
    QCOMPARE(platform.desktop.openedUrls(), QList<QUrl>{QUrl(address)});
}

// No row here is an http or https address with a host; they range from an empty string to a bare
// path naming a program.
void MenuRulesTest::refusesAddressesThatAreNotWebAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("empty") << QString();
    QTest::newRow("script") << QStringLiteral("javascript:alert(1)");
    QTest::newRow("local file") << QStringLiteral("file:///etc/passwd");
    QTest::newRow("mail") << QStringLiteral("mailto:someone@example.com");
    QTest::newRow("ftp") << QStringLiteral("ftp://files.example/");
    QTest::newRow("no host") << QStringLiteral("https://");
    QTest::newRow("relative") << QStringLiteral("www.example.com");
    QTest::newRow("program path") << QStringLiteral("/usr/bin/xterm");
}

void MenuRulesTest::refusesAddressesThatAreNotWebAddresses()
{
    QFETCH(QString, address);
    FakePlatform platform;
    // Each refusal logs a warning that starts with Refused to open. ignoreMessage keeps it out of
    // the output, and the row fails if that warning is not logged.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Refused to open ")));
    QVERIFY(!OpenWebLink(platform.desktop, address));
    // Nothing may reach the desktop in any form, neither as a URL nor as a started program.
    QVERIFY(platform.desktop.openedUrls().isEmpty());
    QVERIFY(platform.desktop.startedPrograms().isEmpty());
}

void MenuRulesTest::opensWebAddressesWithoutWaiting()
{
    FakePlatform platform;
    // An upper-case scheme and host are accepted. QUrl keeps the host in lower case, and the host
    // check below reads that.
    QVERIFY(OpenWebLink(platform.desktop, QStringLiteral("HTTPS://Museum.example/visit?x=1")));
    // The link is opened as a URL, not through a program the desktop waits on.
    QVERIFY(platform.desktop.waitedPrograms().isEmpty());
    QCOMPARE(platform.desktop.openedUrls().size(), 1);
    QCOMPARE(platform.desktop.openedUrls().constFirst().host(), QStringLiteral("museum.example"));
    // The platform may fail to open it; that is its own business and nothing is reported.
    platform.desktop.setOpenUrlResult(false);
    QVERIFY(!OpenWebLink(platform.desktop, QStringLiteral("https://museum.example/")));
    QVERIFY(platform.messages.shown().isEmpty());
}

// The columns are: whether a value was read at all, its type, its raw bytes, and the found flag
// and text GetRegistryValue must return.
void MenuRulesTest::registryStringIsCutAtItsFirstZero_data()
{
    QTest::addColumn<bool>("read");
    QTest::addColumn<quint32>("type");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("text");
    QTest::newRow("key or value not read") << false << quint32(1) << QByteArray() << false << QString();
    // These are 18 bytes: the 9 of C:\MSINFO, a zero, then 8 more that must be dropped.
    QTest::newRow("text after a zero") << true << quint32(1) << QByteArray("C:\\MSINFO\0old\\path", 18)
                                       << true << QStringLiteral("C:\\MSINFO");
    QTest::newRow("terminated") << true << quint32(1) << QByteArray("PATH\0", 5) << true
                                << QStringLiteral("PATH");
    QTest::newRow("no terminator") << true << quint32(1) << QByteArray("PATH") << true
                                   << QStringLiteral("PATH");
    // A leading zero leaves empty text, but the value still counts as found.
    QTest::newRow("zero first") << true << quint32(1) << QByteArray("\0PATH", 5) << true << QString();
    // 1030 bytes with no zero come back as 1024 characters, so the text is capped at 1024.
    QTest::newRow("whole buffer") << true << quint32(1) << QByteArray(1030, 'x') << true
                                  << QString(1024, u'x');
    // A value of type 4 is found but gives no text.
    QTest::newRow("number value") << true << quint32(4) << QByteArray("\x01\0\0\0", 4) << true << QString();
}

void MenuRulesTest::registryStringIsCutAtItsFirstZero()
{
    QFETCH(bool, read);
    QFETCH(quint32, type);
    QFETCH(QByteArray, data);
    QFETCH(bool, found);
    QFETCH(QString, text);
    // nullopt is a key or value that could not be read; it must give found false and empty text.
    const std::optional<RawRegistryValue> raw =
        read ? std::optional<RawRegistryValue>(RawRegistryValue{type, data}) : std::nullopt;
    QCOMPARE(GetRegistryValue(raw), (RegistryValue{found, text}));
}

void MenuRulesTest::systemInfoStartsTheFirstInstalledProgram()
{
    // Both programs are installed and xfce4-taskmanager is added first, yet only kinfocenter is
    // started and no message is shown. The order of addProgram calls therefore does not pick the
    // program.
    FakePlatform platform;
    platform.desktop.addProgram(QStringLiteral("xfce4-taskmanager"),
                                QStringLiteral("/usr/bin/xfce4-taskmanager"));
    platform.desktop.addProgram(QStringLiteral("kinfocenter"), QStringLiteral("/usr/bin/kinfocenter"));
    SystemInfoCommand(platform.desktop, platform.messages).StartSystemInfo();
    QCOMPARE(platform.desktop.startedPrograms().size(), 1);
    QCOMPARE(platform.desktop.startedPrograms().constFirst().program, QStringLiteral("/usr/bin/kinfocenter"));
    QVERIFY(platform.messages.shown().isEmpty());
}

void MenuRulesTest::systemInfoUnavailable_data()
{
    QTest::addColumn<bool>("installed");
    QTest::newRow("none installed") << false;
    QTest::newRow("installed but will not start") << true;
}

void MenuRulesTest::systemInfoUnavailable()
{
    QFETCH(bool, installed);
    FakePlatform platform;
    // When the program is installed, setStartProgramResult(false) makes starting it fail, so both
    // rows end in the same message.
    if (installed)
        platform.desktop.addProgram(QStringLiteral("gnome-system-monitor"),
                                    QStringLiteral("/usr/bin/gnome-system-monitor"));
    platform.desktop.setStartProgramResult(false);
    // The message box gets an Ok answer so the command's call can return.
    platform.messages.answer(MessageAnswer::Ok);
    SystemInfoCommand(platform.desktop, platform.messages).StartSystemInfo();
    QCOMPARE(platform.messages.shown().size(), 1);
    const MessageRequest shown = platform.messages.shown().constFirst();
    QCOMPARE(shown.text, QStringLiteral("System Information Is Unavailable At This Time"));
    QCOMPARE(shown.title, QStringLiteral("The Quelvarium"));
    QCOMPARE(shown.buttons, MessageButtons::Ok);
}

// GUILESS_MAIN runs these slots under a QCoreApplication, since none of them creates a widget.
QTEST_GUILESS_MAIN(MenuRulesTest)
#include "tst_menurules.moc"
