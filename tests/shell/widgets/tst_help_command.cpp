/*
 * Tests the help command against the shipped help and against the desktop that opens it. `shipped`
 * checks that the compiled help starts with its format's signature and that every link in the HTML
 * copy resolves to a file in the data folder. `outcomes` replaces the desktop opener with a lambda
 * that accepts or refuses each file by its extension, triggers the action named S1, and checks
 * which files were offered and in what order, and whether one message appears. `desktopTools` puts
 * a scripted xdg-mime first on PATH, so the real opening path runs against a tool that answers,
 * stays silent, hangs or floods its output. Every test reads files through the data folder set in
 * `initTestCase`.
 */
#include "data/datafolder.h"
#include "data/datafolder_p.h"
#include "shell/help.h"
#include "shell/widgets/desktop.h"
#include "shell/widgets/desktop_p.h"
#include "testutil.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace tarvel;
using namespace tarvel::base;
using namespace tarvel::shell;

class TestHelpCommand : public QObject
{
    Q_OBJECT
private slots:
    // The program's data folder as the build lays it out beside the executable.
    void initTestCase() { data::setFolder(QStringLiteral(TARVEL_BINARY_DIR)); }
    void shipped();
    void outcomes_data();
    void outcomes();
    void desktopTools_data();
    void desktopTools();
};

void TestHelpCommand::shipped()
{
    // The compiled help and its HTML copy lie in the data folder, and every link of the
    // HTML copy leads to a page that is there.
    const QString chm = data::dataPath(help::compiledHelpName());
    QFile f(chm);
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(chm));
    QCOMPARE(f.read(4), QByteArray("ITSF"));
    const QDir html(QFileInfo(data::dataPath(help::htmlHelpName())).absolutePath());
    QVERIFY(html.exists("index.html"));
    const QStringList pages = html.entryList({"*.html"});
    // A floor on the page count, so an almost empty HTML copy fails here rather than passing the
    // link check.
    QVERIFY(pages.size() > 40);
    // The capture stops at a quote or '#', so "page.html#part" is checked as "page.html", and a
    // link that is only a fragment does not match at all.
    const QRegularExpression link(QStringLiteral("href=\"([^\"#]+)\""));
    for (const QString &page : pages) {
        QFile p(html.filePath(page));
        QVERIFY(p.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(p.readAll());
        // Pages are decoded as UTF-8, so each must declare that charset.
        QVERIFY2(text.contains("charset=utf-8"), qPrintable(page));
        for (const auto &m : link.globalMatch(text))
            QVERIFY2(html.exists(m.captured(1)), qPrintable(page + " -> " + m.captured(1)));
    }
}

void TestHelpCommand::outcomes_data()
{
    QTest::addColumn<bool>("viewer");  // the desktop opens compiled help
    QTest::addColumn<bool>("browser"); // the desktop opens HTML pages
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<bool>("message");

    // With the viewer accepting, the .chm is the only request. With it refusing, index.html is
    // asked next. With both refusing, both are asked and exactly one message follows.
    QTest::newRow("compiled help viewer") << true << true << QStringList{"spravka.chm"} << false;
    QTest::newRow("browser only") << false << true << QStringList{"spravka.chm", "index.html"} << false;
    QTest::newRow("nothing opens it") << false << false << QStringList{"spravka.chm", "index.html"} << true;
}

void TestHelpCommand::outcomes()
{
    QFETCH(bool, viewer);
    QFETCH(bool, browser);
    QFETCH(QStringList, offered);
    QFETCH(bool, message);

    QStringList asked;
    QList<QUrl> urls;
    DesktopOverride desktop([&](const QUrl &url) {
        asked << url.fileName();
        urls << url;
        // The returned value is what the desktop reports for the open; .chm files follow the
        // viewer column, every other file follows the browser column.
        return url.fileName().endsWith(".chm") ? viewer : browser;
    });
    testing::MessageCatcher messages;
    testing::ProgramWindow main;
    main.show();
    main.findChild<QAction *>(QStringLiteral("S1"))->trigger();
    // The files must be asked for in the row's order, not just the same set.
    QCOMPARE(asked, offered);
    for (const QUrl &url : urls) {
        QVERIFY(url.isLocalFile());
        QVERIFY2(QFileInfo(url.toLocalFile()).isFile(), qPrintable(url.toString()));
    }
    if (message) {
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY2(messages.messages[0].contains(QDir::toNativeSeparators(data::dataPath("\\spravka.chm"))),
                 qPrintable(messages.messages[0]));
        // The help is there: what is missing is a program to read it.
        QVERIFY2(messages.messages[0].contains(QStringLiteral("не найдена программа")),
                 qPrintable(messages.messages[0]));
        // The message also must not use the wording for an absent file.
        QVERIFY2(!messages.messages[0].contains(QStringLiteral("отсутствует")), qPrintable(messages.messages[0]));
    } else {
        QVERIFY(messages.messages.isEmpty());
    }
}

// The desktop as it is, with a stand-in for its tool first on PATH: the help reaches
// the desktop, or the message the user, while the main window goes on taking input.
void TestHelpCommand::desktopTools_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("handed"); // empty: nothing handed over, a message instead

    QTest::newRow("viewer for compiled help") << QByteArray("echo viewer.desktop") << "spravka.chm";
    QTest::newRow("browser only") << QByteArray("[ \"$3\" = text/html ] && echo browser.desktop; exit 0")
                                  << "index.html";
    QTest::newRow("nothing for either") << QByteArray("exit 0") << "";
    // The last two rows still expect index.html, so a tool that never answers or never stops
    // writing must not block the fallback to the HTML copy within the wait below.
    QTest::newRow("tool never answers") << QByteArray("exec sleep 60") << "index.html";
    QTest::newRow("tool floods its output") << QByteArray("exec yes viewer.desktop") << "index.html";
}

void TestHelpCommand::desktopTools()
{
#ifdef Q_OS_WIN
    QSKIP("stands in for xdg-mime, the Linux desktop's tool; Windows opens documents through its shell");
#endif
    QFETCH(QByteArray, script);
    QFETCH(QString, handed);
    QTemporaryDir bin;
    {
        QFile f(bin.filePath("xdg-mime"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n" + script + '\n');
        f.close();
        // Without the owner's execute bit, the PATH lookup would not run the script.
        QVERIFY(f.setPermissions(f.permissions() | QFileDevice::ExeOwner));
    }
    const QByteArray path = qgetenv("PATH");
    // Prepended with ':', the POSIX separator, so this script shadows any system xdg-mime.
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
    testing::UrlSink sink;
    testing::MessageCatcher messages;
    testing::ProgramWindow main;
    main.show();
    QElapsedTimer clock;
    clock.start();
    main.findChild<QAction *>(QStringLiteral("S1"))->trigger();
    // Only the first trigger is timed; the 300 ms limit holds even when the tool sleeps for 60
    // seconds.
    const qint64 held = clock.elapsed();
    // The later checks demand exactly one handed URL or one message, so this second press must not
    // add a second one.
    main.findChild<QAction *>(QStringLiteral("S1"))->trigger(); // a second press while the first is on its way
    QTRY_VERIFY_WITH_TIMEOUT(!sink.opened.isEmpty() || !messages.messages.isEmpty(), 10000);
    // Restored once the wait succeeds, before the remaining checks run.
    qputenv("PATH", path);
    QVERIFY2(held < 300, qPrintable(QString::number(held)));
    if (handed.isEmpty()) {
        QVERIFY(sink.opened.isEmpty());
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY2(messages.messages[0].contains(QDir::toNativeSeparators(data::dataPath("\\spravka.chm"))),
                 qPrintable(messages.messages[0]));
        return;
    }
    QVERIFY(messages.messages.isEmpty());
    QCOMPARE(sink.opened.size(), 1);
    QCOMPARE(sink.opened[0].fileName(), handed);
    QVERIFY2(QFileInfo(sink.opened[0].toLocalFile()).isFile(), qPrintable(sink.opened[0].toString()));
}

#include "testmain.h"
TARVEL_TEST_MAIN(TestHelpCommand)
#include "tst_help_command.moc"
