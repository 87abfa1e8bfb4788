// Asking the desktop's tools whether an application opens a file, without being held up
// by them: stand-ins for xdg-mime, first on PATH, name an application, name none, fail,
// never answer, or never stop answering.
#include <QtGlobal>
#if defined(Q_OS_LINUX)

#include "platform/linux.h"
#include "procstatus.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tarvel::platform;
using tarvel::testing::statusMegabytes;

namespace {

constexpr int kTimeoutMs = 1500;

} // namespace

class TestDefaultApplication : public QObject
{
    Q_OBJECT

    QTemporaryDir bin;
    QTemporaryDir files;
    QByteArray path;

    void useStandIn(const QByteArray &script)
    {
        QFile f(bin.filePath(QStringLiteral("xdg-mime")));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("#!/bin/sh\n" + script + '\n');
        f.close();
        QVERIFY(f.setPermissions(f.permissions() | QFileDevice::ExeOwner));
    }

    struct Asked
    {
        bool answered = false;
        bool answeredWithinTheCall = false;
        Viewer viewer = Viewer::Present;
        qint64 returnedMs = 0;
        qint64 answeredMs = 0;
    };

    // Asks about a file of the given name; waits (in the event loop) for the answer.
    Asked ask(const QString &name)
    {
        Asked a;
        QElapsedTimer clock;
        clock.start();
        askDefaultApplication(
            files.filePath(name),
            [&](Viewer v) {
                a.answered = true;
                a.viewer = v;
                a.answeredMs = clock.elapsed();
            },
            kTimeoutMs);
        a.returnedMs = clock.elapsed();
        a.answeredWithinTheCall = a.answered;
        (void)QTest::qWaitFor([&] { return a.answered; }, 4 * kTimeoutMs);
        return a;
    }

private slots:
    void initTestCase()
    {
#ifdef Q_OS_WIN
        QSKIP("asks xdg-mime, the Linux desktop's tool; Windows opens documents through its shell");
#endif
        path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
    }

    void cleanupTestCase()
    {
        qputenv("PATH", path);
    }

    void answers_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<int>("viewer");
        QTest::addColumn<bool>("waitsForTheTimeout");

        const int present = int(Viewer::Present), absent = int(Viewer::Absent), unknown = int(Viewer::Unknown);
        QTest::newRow("names an application") << QByteArray("echo viewer.desktop") << present << false;
        QTest::newRow("names none") << QByteArray("exit 0") << absent << false;
        QTest::newRow("fails") << QByteArray("echo 'no method' >&2; exit 3") << unknown << false;
        QTest::newRow("waits for input that never comes") << QByteArray("read line; echo \"$line\"") << absent << false;
        QTest::newRow("never answers") << QByteArray("exec sleep 60") << unknown << true;
        QTest::newRow("floods its output") << QByteArray("exec yes viewer.desktop") << unknown << false;
        QTest::newRow("floods its errors, never ends") << QByteArray("exec yes error >&2") << unknown << true;
        QTest::newRow("answers at length, then ends")
            << QByteArray("head -c 100000 /dev/zero | tr '\\0' x; echo") << unknown << false;
    }

    void answers()
    {
        QFETCH(QByteArray, script);
        QFETCH(int, viewer);
        QFETCH(bool, waitsForTheTimeout);
        useStandIn(script);
        tarvel::testing::resetPeak();
        const double before = statusMegabytes("VmRSS:");
        const Asked a = ask(QStringLiteral("spravka.chm"));
        QVERIFY(!a.answeredWithinTheCall);
        QVERIFY(a.returnedMs < 200); // the program goes on at once
        QVERIFY(a.answered);
        QCOMPARE(int(a.viewer), viewer);
        if (waitsForTheTimeout)
            QVERIFY2(a.answeredMs >= kTimeoutMs && a.answeredMs < 2 * qint64(kTimeoutMs),
                     qPrintable(QString::number(a.answeredMs)));
        else
            QVERIFY2(a.answeredMs < kTimeoutMs, qPrintable(QString::number(a.answeredMs)));
        // What the tool writes is read only as far as an answer can go.
        QVERIFY(statusMegabytes("VmHWM:") - before < 32);
    }

    // A tool stopped for taking too long is stopped with whatever it started.
    void stopsWhatTheToolStarted()
    {
        const QString pidFile = files.filePath(QStringLiteral("child.pid"));
        useStandIn("sleep 60 & echo $! > '" + QFile::encodeName(pidFile) + "'; wait");
        const Asked a = ask(QStringLiteral("spravka.chm"));
        QCOMPARE(int(a.viewer), int(Viewer::Unknown));
        QFile f(pidFile);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray pid = f.readAll().trimmed();
        QVERIFY(!pid.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(QStringLiteral("/proc/") + QString::fromLatin1(pid)), 5000);
    }

    void toolMissing()
    {
        qputenv("PATH", QFile::encodeName(files.path()));
        const Asked a = ask(QStringLiteral("spravka.chm"));
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
        QVERIFY(a.answered);
        QCOMPARE(int(a.viewer), int(Viewer::Unknown));
        QVERIFY(a.answeredMs < kTimeoutMs);
    }

    void asksForTheFileType()
    {
        const QString argsFile = files.filePath(QStringLiteral("args"));
        useStandIn("echo \"$@\" > '" + QFile::encodeName(argsFile) + "'; echo browser.desktop");
        QCOMPARE(int(ask(QStringLiteral("index.html")).viewer), int(Viewer::Present));
        QFile f(argsFile);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll().trimmed(), QByteArray("query default text/html"));
    }
};

#include "testmain.h"
TARVEL_TEST_GUILESS_MAIN(TestDefaultApplication)
#else

#include <QTest>

class TestDefaultApplication : public QObject
{
    Q_OBJECT
private slots:
    void elsewhere() { QSKIP("xdg-mime is asked on freedesktop systems only"); }
};

#include "testmain.h"
TARVEL_TEST_APPLESS_MAIN(TestDefaultApplication)

#endif

#include "tst_defaultapplication.moc"
