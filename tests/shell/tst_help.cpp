#include "shell/help.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tarvel::shell::help;

class TestHelp : public QObject
{
    Q_OBJECT
private slots:
    void outcomes_data();
    void outcomes();
    void failureNamesTheFile();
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
    const Opener opener = [&](const QUrl &url) {
        offered << url.fileName();
        const bool isCompiled = url.fileName().endsWith(".chm");
        return isCompiled ? compiledOpens : htmlOpens;
    };
    QCOMPARE(int(open(opener, chm, html)), outcome);
    QCOMPARE(offered, asked);
}

void TestHelp::failureNamesTheFile()
{
    const QString text = failureText(QStringLiteral("/opt/tarvel/spravka.chm"));
    QVERIFY2(text.contains(QDir::toNativeSeparators("/opt/tarvel/spravka.chm")), qPrintable(text));
}

#include "testmain.h"
TARVEL_TEST_APPLESS_MAIN(TestHelp)
#include "tst_help.moc"
