// The compiled help the program ships: it must open, hold the current pages of
// data/src/help, and carry the time of the newest changelog entry rather than the time
// it was compiled, so that compiling it again gives the same bytes. tarvel-chmstamp is
// what pins that time after chmcmd; the file is read back with chmlib's extract_chmLib,
// which knows nothing of that tool. The file checked is the one in the build's data
// folder: data/spravka.chm, or the one compiled with TARVEL_COMPILE_HELP.

#include "files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using tarvel::testing::readBytes;
using tarvel::testing::writeBytes;

namespace {

const QString kShipped = QStringLiteral(TARVEL_BINARY_DIR "/spravka.chm");
const QString kSources = QStringLiteral(TARVEL_SOURCE_DIR "/data/src/help");

struct Ran
{
    int exitCode = -1;
    QString output;
};

Ran runTool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    Ran r;
    if (!p.waitForStarted()) {
        r.output = program + QStringLiteral(" did not start: ") + p.errorString();
        return r;
    }
    p.waitForFinished(60000);
    r.output = QString::fromUtf8(p.readAll());
    if (p.exitStatus() == QProcess::NormalExit)
        r.exitCode = p.exitCode();
    return r;
}

Ran stamp(const QString &epoch, const QString &file)
{
    return runTool(QStringLiteral(TARVEL_BINARY_DIR "/tarvel-chmstamp"), {epoch, file});
}

// The newest entry's time in debian/changelog, as dpkg-parsechangelog gives it.
qint64 changelogTime()
{
    const QString log = QString::fromUtf8(readBytes(QStringLiteral(TARVEL_SOURCE_DIR "/debian/changelog")));
    const QString date =
        QRegularExpression(QStringLiteral("^ -- [^\\n]*>  ([^\\n]+)$"), QRegularExpression::MultilineOption)
            .match(log)
            .captured(1);
    const QDateTime time = QDateTime::fromString(date, Qt::RFC2822Date);
    return time.isValid() ? time.toSecsSinceEpoch() : -1;
}

quint32 bigEndianAt(const QByteArray &b, qsizetype at)
{
    return quint32(quint8(b[at])) << 24 | quint32(quint8(b[at + 1])) << 16 | quint32(quint8(b[at + 2])) << 8
           | quint32(quint8(b[at + 3]));
}

quint32 littleEndianAt(const QByteArray &b, qsizetype at)
{
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16
           | quint32(quint8(b[at + 3])) << 24;
}

// Where the compile-time stamp of #SYSTEM (entry 10) lies in the file, found from the
// #SYSTEM chmlib extracts: it is stored uncompressed, so its bytes appear as they are.
qsizetype systemStampIn(const QByteArray &chm, const QString &extracted)
{
    const QByteArray system = readBytes(extracted + QStringLiteral("/#SYSTEM"));
    const qsizetype start = chm.indexOf(system);
    if (system.size() < 4 || start < 0)
        return -1;
    for (qsizetype e = 4; e + 4 <= system.size();) {
        const int code = quint8(system[e]) | quint8(system[e + 1]) << 8;
        const int size = quint8(system[e + 2]) | quint8(system[e + 3]) << 8;
        if (code == 10 && size == 4)
            return start + e + 4;
        e += 4 + size;
    }
    return -1;
}

} // namespace

class TestCompiledHelp : public QObject
{
    Q_OBJECT

private slots:
    void opensWithTheCurrentPages();
    void pagesHaveNoVeryLongLine();
    void carriesTheChangelogTime();
    void stampsSetTheTimeOfDay_data();
    void stampsSetTheTimeOfDay();
    void refusesWhatItCannotStamp_data();
    void refusesWhatItCannotStamp();
};

void TestCompiledHelp::opensWithTheCurrentPages()
{
#ifdef Q_OS_WIN
    QSKIP("reads the help back with chmlib's extract_chmLib, a tool of the Linux build machine");
#endif
    QTemporaryDir out;
    QVERIFY(out.isValid());
    const Ran x = runTool(QStringLiteral("extract_chmLib"), {kShipped, out.path()});
    QVERIFY2(x.exitCode == 0, qPrintable(x.output));
    const QStringList pages = QDir(kSources).entryList({QStringLiteral("*.html"), QStringLiteral("style.css"),
                                                        QStringLiteral("spravka.hhc"), QStringLiteral("spravka.hhk")},
                                                       QDir::Files);
    QVERIFY(pages.size() > 10);
    for (const QString &page : pages) {
        const QByteArray source = readBytes(kSources + u'/' + page);
        QVERIFY2(readBytes(out.filePath(page)) == source,
                 qPrintable(page
                            + QStringLiteral(" in spravka.chm is not the one in data/src/help: "
                                             "run sh data/src/help/render.sh")));
        if (page.endsWith(QStringLiteral(".html")) || page == QStringLiteral("style.css"))
            QVERIFY2(readBytes(QStringLiteral(TARVEL_SOURCE_DIR "/data/spravka/") + page) == source,
                     qPrintable(page + QStringLiteral(" in data/spravka is not the one in data/src/help")));
    }
}

void TestCompiledHelp::pagesHaveNoVeryLongLine()
{
    // lintian takes a web page with a line over 512 bytes for generated code whose source
    // is missing, an error that keeps the source package out of Debian.
    const QStringList pages = QDir(kSources).entryList({QStringLiteral("*.html")}, QDir::Files);
    QVERIFY(!pages.isEmpty());
    for (const QString &page : pages) {
        const QList<QByteArray> lines = readBytes(kSources + u'/' + page).split('\n');
        for (qsizetype i = 0; i < lines.size(); ++i)
            QVERIFY2(lines[i].size() <= 512,
                     qPrintable(QStringLiteral("%1:%2 has %3 bytes").arg(page).arg(i + 1).arg(lines[i].size())));
    }
}

void TestCompiledHelp::carriesTheChangelogTime()
{
    // Stamping the shipped file with the changelog's time changes nothing: it was
    // compiled for that time, and its bytes do not depend on when that happened.
    const qint64 time = changelogTime();
    QVERIFY(time > 0);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString copy = work.filePath(QStringLiteral("spravka.chm"));
    QVERIFY(QFile::copy(kShipped, copy));
    const Ran s = stamp(QString::number(time), copy);
    QVERIFY2(s.exitCode == 0, qPrintable(s.output));
    QVERIFY2(readBytes(copy) == readBytes(kShipped), "spravka.chm carries another time than debian/changelog's newest "
                                                     "entry: run sh data/src/help/render.sh");
}

void TestCompiledHelp::stampsSetTheTimeOfDay_data()
{
    QTest::addColumn<QString>("epoch");
    QTest::addColumn<quint32>("millisecondsOfDay");
    QTest::newRow("1970 midnight") << "0" << quint32(0);
    QTest::newRow("last second of a day") << "86399" << quint32(86399000);
    QTest::newRow("a later day") << "1797116400" << quint32(82800000); // 12 Dec 2026 23:00:00 UTC
    QTest::newRow("past 2038") << "4102444799" << quint32(86399000);   // 31 Dec 2099 23:59:59 UTC
}

void TestCompiledHelp::stampsSetTheTimeOfDay()
{
#ifdef Q_OS_WIN
    QSKIP("reads the help back with chmlib's extract_chmLib, a tool of the Linux build machine");
#endif
    QFETCH(QString, epoch);
    QFETCH(quint32, millisecondsOfDay);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString copy = work.filePath(QStringLiteral("spravka.chm"));
    QVERIFY(QFile::copy(kShipped, copy));
    QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner));
    const QByteArray before = readBytes(copy);

    const Ran s = stamp(epoch, copy);
    QVERIFY2(s.exitCode == 0, qPrintable(s.output));
    const QByteArray after = readBytes(copy);
    QCOMPARE(after.size(), before.size());

    const QString extracted = work.filePath(QStringLiteral("x"));
    const Ran x = runTool(QStringLiteral("extract_chmLib"), {copy, extracted});
    QVERIFY2(x.exitCode == 0, qPrintable(x.output));
    QCOMPARE(readBytes(extracted + QStringLiteral("/index.html")), readBytes(kSources + QStringLiteral("/index.html")));

    const qsizetype system = systemStampIn(after, extracted);
    QVERIFY(system > 20);
    QCOMPARE(bigEndianAt(after, 16), millisecondsOfDay);
    QCOMPARE(littleEndianAt(after, system), millisecondsOfDay);
    // Nothing else moved.
    for (qsizetype i = 0; i < after.size(); ++i) {
        if ((i >= 16 && i < 20) || (i >= system && i < system + 4))
            continue;
        QVERIFY2(after[i] == before[i], qPrintable(QStringLiteral("byte %1 changed").arg(i)));
    }
}

void TestCompiledHelp::refusesWhatItCannotStamp_data()
{
    QTest::addColumn<QString>("epoch");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("why"); // part of the message

    const QByteArray chm = readBytes(kShipped);
    QVERIFY(chm.size() > 0x1000);
    QTest::newRow("a web page") << "0" << readBytes(kSources + QStringLiteral("/index.html")) << "not a compiled help";
    QTest::newRow("header only") << "0" << chm.left(0x60) << "directory is damaged";
    QTest::newRow("cut in the directory") << "0" << chm.left(0x400) << "directory is damaged";
    QByteArray noDirectory = chm;
    noDirectory.replace(0x78, 4, "XXXX"); // the directory header's signature
    QTest::newRow("directory signature") << "0" << noDirectory << "directory is damaged";
    QByteArray renamed = chm;
    renamed.replace("/#SYSTEM", "/#SYSTEX");
    QTest::newRow("no #SYSTEM") << "0" << renamed << "no #SYSTEM";
    QTest::newRow("negative time") << "-1" << chm << "usage";
    QTest::newRow("not a number") << "noon" << chm << "usage";
}

void TestCompiledHelp::refusesWhatItCannotStamp()
{
    QFETCH(QString, epoch);
    QFETCH(QByteArray, content);
    QFETCH(QString, why);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString file = work.filePath(QStringLiteral("f.chm"));
    QVERIFY(writeBytes(file, content));
    const Ran s = stamp(epoch, file);
    QVERIFY2(s.exitCode > 0, qPrintable(s.output));
    QVERIFY2(s.output.contains(why), qPrintable(s.output));
    QCOMPARE(readBytes(file), content);
}

#include "testmain.h"
TARVEL_TEST_GUILESS_MAIN(TestCompiledHelp)
#include "tst_compiledhelp.moc"
