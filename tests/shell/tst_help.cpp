#include "shell/help.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace tarvel::shell::help;

class TestHelp : public QObject
{
    Q_OBJECT
private slots:
    void outcomes_data();
    void outcomes();
    void unsureOrFailingDesktop_data();
    void unsureOrFailingDesktop();
    void answersThatComeLater();
    void failureNamesTheFile();
    void failureSaysWhatIsMissing_data();
    void failureSaysWhatIsMissing();
};

void TestHelp::outcomes_data()
{
    QTest::addColumn<bool>("compiledThere");
    QTest::addColumn<bool>("htmlThere");
    QTest::addColumn<bool>("compiledOpens"); // the desktop has a viewer for compiled help
    QTest::addColumn<bool>("htmlOpens");     // the desktop has a browser
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QStringList>("asked"); // files offered to the desktop, in order

    const int compiled = int(Outcome::Compiled), html = int(Outcome::Html), failed = int(Outcome::Failed);
    QTest::newRow("viewer for compiled help") << true << true << true << true << compiled << QStringList{"spravka.chm"};
    QTest::newRow("no viewer: browser") << true << true << false << true << html
                                        << QStringList{"spravka.chm", "index.html"};
    QTest::newRow("nothing opens either")
        << true << true << false << false << failed << QStringList{"spravka.chm", "index.html"};
    QTest::newRow("compiled file missing") << false << true << true << true << html << QStringList{"index.html"};
    QTest::newRow("both missing") << false << false << true << true << failed << QStringList{};
}

void TestHelp::outcomes()
{
    QFETCH(bool, compiledThere);
    QFETCH(bool, htmlThere);
    QFETCH(bool, compiledOpens);
    QFETCH(bool, htmlOpens);
    QFETCH(int, outcome);
    QFETCH(QStringList, asked);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString chm = dir.filePath("spravka.chm");
    const QString html = dir.filePath("spravka/index.html");
    QVERIFY(QDir(dir.path()).mkpath("spravka"));
    for (auto [path, there] : {std::pair{chm, compiledThere}, std::pair{html, htmlThere}}) {
        if (there) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
    }
    QStringList offered;
    Desktop desktop;
    desktop.ask = [&](const QString &path, const std::function<void(Viewer)> &answer) {
        offered << QFileInfo(path).fileName();
        const bool isCompiled = path.endsWith(".chm");
        answer((isCompiled ? compiledOpens : htmlOpens) ? Viewer::Present : Viewer::Absent);
    };
    desktop.open = [](const QUrl &) { return true; };
    int got = -1;
    open(desktop, chm, html, [&](Outcome o) { got = int(o); });
    QCOMPARE(got, outcome);
    QCOMPARE(offered, asked);
}

namespace {

// The two help files in a scratch folder.
struct HelpFiles
{
    QTemporaryDir dir;
    QString chm = dir.filePath("spravka.chm");
    QString html = dir.filePath("spravka/index.html");
    HelpFiles()
    {
        QDir(dir.path()).mkpath("spravka");
        for (const QString &path : {chm, html}) {
            QFile f(path);
            if (f.open(QIODevice::WriteOnly))
                f.write("x");
        }
    }
};

} // namespace

void TestHelp::unsureOrFailingDesktop_data()
{
    QTest::addColumn<int>("compiledViewer");
    QTest::addColumn<int>("htmlViewer");
    QTest::addColumn<bool>("compiledStarts"); // something starts for the file handed over
    QTest::addColumn<bool>("htmlStarts");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("handed");

    const int present = int(Viewer::Present), absent = int(Viewer::Absent), unknown = int(Viewer::Unknown);
    const int compiled = int(Outcome::Compiled), html = int(Outcome::Html), failed = int(Outcome::Failed);
    const QStringList both{"spravka.chm", "index.html"};
    // Tools that cannot tell about one file are not asked about the next: the pages go
    // to the browser at once.
    QTest::newRow("no answer about compiled help")
        << unknown << present << true << true << html << QStringList{"spravka.chm"} << QStringList{"index.html"};
    QTest::newRow("no answer about pages")
        << absent << unknown << true << true << html << both << QStringList{"index.html"};
    QTest::newRow("no answer about pages, nothing starts")
        << absent << unknown << true << false << failed << both << QStringList{"index.html"};
    QTest::newRow("viewer known but does not start") << present << present << false << true << html << both << both;
    QTest::newRow("viewer known and starts")
        << present << absent << true << true << compiled << QStringList{"spravka.chm"} << QStringList{"spravka.chm"};
    QTest::newRow("browser known but does not start")
        << absent << present << true << false << failed << both << QStringList{"index.html"};
}

void TestHelp::unsureOrFailingDesktop()
{
    QFETCH(int, compiledViewer);
    QFETCH(int, htmlViewer);
    QFETCH(bool, compiledStarts);
    QFETCH(bool, htmlStarts);
    QFETCH(int, outcome);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, handed);
    HelpFiles files;
    QStringList askedAbout, handedOver;
    Desktop desktop;
    desktop.ask = [&](const QString &path, const std::function<void(Viewer)> &answer) {
        askedAbout << QFileInfo(path).fileName();
        answer(Viewer(path.endsWith(".chm") ? compiledViewer : htmlViewer));
    };
    desktop.open = [&](const QUrl &url) {
        handedOver << (url.isLocalFile() ? url.fileName() : url.toString());
        return url.fileName().endsWith(".chm") ? compiledStarts : htmlStarts;
    };
    int got = -1;
    int calls = 0;
    open(desktop, files.chm, files.html, [&](Outcome o) {
        got = int(o);
        ++calls;
    });
    QCOMPARE(calls, 1);
    QCOMPARE(got, outcome);
    QCOMPARE(askedAbout, asked);
    QCOMPARE(handedOver, handed);
}

void TestHelp::answersThatComeLater()
{
    HelpFiles files;
    QList<std::function<void(Viewer)>> pending;
    QStringList handed;
    Desktop desktop;
    desktop.ask = [&](const QString &, const std::function<void(Viewer)> &answer) { pending << answer; };
    desktop.open = [&](const QUrl &url) {
        handed << url.fileName();
        return true;
    };
    int got = -1;
    open(desktop, files.chm, files.html, [&](Outcome o) { got = int(o); });
    QCOMPARE(got, -1); // nothing decided while the desktop has not answered
    QCOMPARE(pending.size(), 1);
    pending.takeFirst()(Viewer::Absent);
    QCOMPARE(got, -1);
    QCOMPARE(pending.size(), 1);
    pending.takeFirst()(Viewer::Present);
    QCOMPARE(got, int(Outcome::Html));
    QCOMPARE(handed, QStringList{"index.html"});
}

void TestHelp::failureNamesTheFile()
{
    const QString text = failureText(QStringLiteral("/opt/tarvel/spravka.chm"));
    QVERIFY2(text.contains(QDir::toNativeSeparators("/opt/tarvel/spravka.chm")), qPrintable(text));
}

void TestHelp::failureSaysWhatIsMissing_data()
{
    QTest::addColumn<int>("why");
    QTest::addColumn<QStringList>("says");
    QTest::addColumn<QStringList>("never");
    QTest::newRow("no viewer") << int(Failure::NoViewer)
                               << QStringList{"не найдена программа", "Установите", "xchm", "/opt/tarvel/spravka.chm"}
                               << QStringList{"отсутствует", "не найден."};
    QTest::newRow("no file") << int(Failure::NoFile) << QStringList{"не найден", "/opt/tarvel/spravka.chm"}
                             << QStringList{"программ", "Установите"};
}

void TestHelp::failureSaysWhatIsMissing()
{
    QFETCH(int, why);
    QFETCH(QStringList, says);
    QFETCH(QStringList, never);
    const QString text = failureText(QStringLiteral("/opt/tarvel/spravka.chm"), Failure(why));
    for (const QString &s : says)
        QVERIFY2(text.contains(QDir::toNativeSeparators(s)), qPrintable(s + QStringLiteral(": ") + text));
    for (const QString &s : never)
        QVERIFY2(!text.contains(s), qPrintable(s + QStringLiteral(": ") + text));
}

#include "testmain.h"
TARVEL_TEST_APPLESS_MAIN(TestHelp)
#include "tst_help.moc"
