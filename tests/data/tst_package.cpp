// The Debian package made from this build: it must hold every file the program opens,
// where the installed program looks for it, pass the desktop validators and lintian, and
// start from its /usr/bin link. Builds the package with cpack from the existing build
// (nothing is compiled again) and unpacks it into a temporary root.

#include "data/datafolder.h"
#include "shippedfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

struct Run
{
    bool ok = false;
    int exitCode = -1;
    QString output; // standard output and error together
};

void start(QProcess &p, const QString &program, const QStringList &args, const QString &workingDir = QString())
{
    p.setProcessChannelMode(QProcess::MergedChannels);
    if (!workingDir.isEmpty())
        p.setWorkingDirectory(workingDir);
    p.start(program, args);
}

// Waits for a process made by start() and collects what it wrote.
Run finish(QProcess &p, const QString &program, int timeoutMs = 300000)
{
    Run r;
    if (!p.waitForStarted()) {
        r.output = program + QStringLiteral(" did not start: ") + p.errorString();
        return r;
    }
    const bool finished = p.waitForFinished(timeoutMs);
    r.output = QString::fromUtf8(p.readAll());
    if (!finished) {
        p.kill();
        p.waitForFinished();
        r.output.prepend(program + QStringLiteral(" timed out\n"));
        return r;
    }
    r.exitCode = p.exitCode();
    r.ok = p.exitStatus() == QProcess::NormalExit && r.exitCode == 0;
    return r;
}

Run run(const QString &program, const QStringList &args, int timeoutMs = 300000, const QString &workingDir = QString())
{
    QProcess p;
    start(p, program, args, workingDir);
    return finish(p, program, timeoutMs);
}

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestPackage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void control_data();
    void control();
    void layout();
    void shippedFilesInstalled_data();
    void shippedFilesInstalled();
    void desktopEntryAndMetadata();
    void themeIcons_data();
    void themeIcons();
    void lintianFindsNoError();
    void startsThroughBinLink();

private:
    QTemporaryDir work;
    QString deb;
    QString root;       // the unpacked package
    QString dataFolder; // the folder of the executable /usr/bin/tarvel leads to
    // Lintian and the installed program take seconds; both start once the package is
    // unpacked and run while the quick checks do.
    QProcess lintian;
    QProcess program;
    QElapsedTimer programClock;
};

void TestPackage::initTestCase()
{
    QVERIFY(work.isValid());
    const Run cpack = run(QStringLiteral(TARVEL_CPACK),
                          {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), work.path(),
                           QStringLiteral("--config"), QStringLiteral(TARVEL_BINARY_DIR "/CPackConfig.cmake")},
                          300000, QStringLiteral(TARVEL_BINARY_DIR));
    QVERIFY2(cpack.ok, qPrintable(cpack.output));
    const QStringList debs = QDir(work.path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
    QCOMPARE(debs.size(), 1);
    deb = work.filePath(debs.first());

    root = work.filePath(QStringLiteral("root"));
    const Run unpack = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb, root});
    QVERIFY2(unpack.ok, qPrintable(unpack.output));
    dataFolder = QFileInfo(QFileInfo(root + QStringLiteral("/usr/bin/tarvel")).canonicalFilePath()).path();
    qInfo("package %s: %lld bytes", qPrintable(debs.first()), QFileInfo(deb).size());

    start(lintian, QStringLiteral("lintian"), {QStringLiteral("--fail-on"), QStringLiteral("error"), deb});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    start(program, root + QStringLiteral("/usr/bin/tarvel"), {}, work.path()); // not the data folder
    programClock.start();
}

void TestPackage::control_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("Package") << "Package"
                             << "^tarvel$";
    // The library dependencies are computed from the executable, so each carries the
    // version the build was linked against.
    QTest::newRow("Depends Qt Widgets") << "Depends"
                                        << "(^|, )libqt6widgets6 \\(>= [0-9.]+\\)";
    QTest::newRow("Depends Qt Gui") << "Depends"
                                    << "(^|, )libqt6gui6 \\(>= [0-9.]+\\)";
    QTest::newRow("Depends Qt Core") << "Depends"
                                     << "(^|, )libqt6core6 \\(>= [0-9.]+\\)";
    QTest::newRow("Depends C library") << "Depends"
                                       << "(^|, )libc6 \\(>= [0-9.]+\\)";
    QTest::newRow("Recommends") << "Recommends"
                                << "(^|, )xchm($|,)";
    QTest::newRow("Maintainer") << "Maintainer"
                                << "^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$";
}

void TestPackage::control()
{
    QFETCH(QString, field);
    QFETCH(QString, pattern);
    const Run f = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, field});
    QVERIFY2(f.ok, qPrintable(f.output));
    const QString value = f.output.trimmed();
    QVERIFY2(QRegularExpression(pattern).match(value).hasMatch(), qPrintable(field + QStringLiteral(": ") + value));
}

void TestPackage::layout()
{
    // The executable with its data folder in /usr/lib/tarvel, reached through a link in
    // /usr/bin; the data themselves in /usr/share/tarvel.
    const QFileInfo bin(root + QStringLiteral("/usr/bin/tarvel"));
    QVERIFY(bin.isSymLink());
    QVERIFY2(!bin.symLinkTarget().isEmpty() && QFileInfo(bin.symLinkTarget()).isExecutable(),
             qPrintable(bin.symLinkTarget()));
    QCOMPARE(dataFolder, QDir(root + QStringLiteral("/usr/lib/tarvel")).canonicalPath());
    QString first = tarvel::shippedFiles().value(0);
    first.replace(u'\\', u'/');
    QVERIFY(first.startsWith(u'/'));
    QCOMPARE(QFileInfo(dataFolder + first).canonicalFilePath(),
             QDir(root + QStringLiteral("/usr/share/tarvel")).canonicalPath() + first);
}

void TestPackage::shippedFilesInstalled_data()
{
    QTest::addColumn<QString>("name");
    const QStringList names = tarvel::shippedFiles();
    QVERIFY(!names.isEmpty());
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void TestPackage::shippedFilesInstalled()
{
    QFETCH(QString, name);
    // Found the way the installed program finds it, with the same bytes as in data/.
    const auto found = [&name](const QString &folder) {
        tarvel::data::setFolder(folder);
        const QString path = tarvel::data::dataPath(name);
        tarvel::data::setFolder(QString());
        return path;
    };
    const QString installed = found(dataFolder);
    QVERIFY2(QFileInfo(installed).isFile(), qPrintable(installed + QStringLiteral(" is missing")));
    const QByteArray shipped = readBytes(installed);
    QVERIFY(!shipped.isEmpty());
    QCOMPARE(shipped, readBytes(found(QStringLiteral(TARVEL_SOURCE_DIR "/data"))));
}

void TestPackage::desktopEntryAndMetadata()
{
    const QString desktop = root + QStringLiteral("/usr/share/applications/tarvel.desktop");
    const Run d = run(QStringLiteral("desktop-file-validate"), {desktop});
    QVERIFY2(d.ok && !d.output.contains(QStringLiteral("error")), qPrintable(d.output));

    // Warnings are allowed (the component id is not a reverse domain name), errors not.
    const QString metainfo = root + QStringLiteral("/usr/share/metainfo/tarvel.metainfo.xml");
    const Run a =
        run(QStringLiteral("appstreamcli"), {QStringLiteral("validate"), QStringLiteral("--no-net"), metainfo});
    QVERIFY2(a.exitCode >= 0, qPrintable(a.output));
    QVERIFY2(!a.output.contains(QRegularExpression(QStringLiteral("^E:"), QRegularExpression::MultilineOption)),
             qPrintable(a.output));
    QVERIFY2(a.output.contains(QStringLiteral("Validation")), qPrintable(a.output));

    // The icon the entry names, in the theme as a scalable picture and at the usual sizes.
    const QString entry = QString::fromUtf8(readBytes(desktop));
    QVERIFY(entry.contains(QStringLiteral("\nIcon=tarvel\n")));
    QVERIFY(entry.contains(QStringLiteral("\nExec=tarvel\n")));
    QVERIFY(entry.contains(QStringLiteral("\nName[ru]=Тарвел\n")));
    const QString theme = root + QStringLiteral("/usr/share/icons/hicolor/");
    QVERIFY(QFileInfo(theme + QStringLiteral("scalable/apps/tarvel.svg")).isFile());
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString png = theme + QStringLiteral("%1x%1/apps/tarvel.png").arg(size);
        QVERIFY2(QFileInfo(png).isFile(), qPrintable(png));
    }
    QVERIFY(QFileInfo(root + QStringLiteral("/usr/share/doc/tarvel/copyright")).isFile());
}

void TestPackage::themeIcons_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("pixels");
    // Every size of the hicolor theme, and each at twice the pixels for screens of
    // higher scale.
    for (int size : {16, 22, 24, 32, 36, 48, 64, 72, 96, 128, 192, 256, 512}) {
        const QString name = QStringLiteral("%1x%1").arg(size);
        QTest::newRow(qPrintable(name)) << name << size;
        QTest::newRow(qPrintable(name + QStringLiteral("@2"))) << name + QStringLiteral("@2") << 2 * size;
    }
}

void TestPackage::themeIcons()
{
    QFETCH(QString, folder);
    QFETCH(int, pixels);
    const QString png = root + QStringLiteral("/usr/share/icons/hicolor/%1/apps/tarvel.png").arg(folder);
    const QByteArray bytes = readBytes(png);
    // A PNG's size stands in its header, big-endian, right after the signature.
    QVERIFY2(bytes.startsWith("\x89PNG\r\n\x1A\n") && bytes.mid(12, 4) == "IHDR", qPrintable(png));
    QCOMPARE(qFromBigEndian<quint32>(bytes.constData() + 16), quint32(pixels));
    QCOMPARE(qFromBigEndian<quint32>(bytes.constData() + 20), quint32(pixels));
}

void TestPackage::lintianFindsNoError()
{
    const Run l = finish(lintian, QStringLiteral("lintian"));
    QVERIFY2(l.ok, qPrintable(l.output));
    QVERIFY2(!l.output.contains(QRegularExpression(QStringLiteral("^E: "), QRegularExpression::MultilineOption)),
             qPrintable(l.output));
}

void TestPackage::startsThroughBinLink()
{
    // Started at the end of initTestCase.
    if (program.state() == QProcess::Starting)
        program.waitForStarted();
    QVERIFY2(program.error() != QProcess::FailedToStart, qPrintable(program.errorString()));
    // It takes no command line and runs until its window is closed: still running three
    // seconds after its start means it came up.
    const qint64 left = 3000 - programClock.elapsed();
    if (left > 0)
        program.waitForFinished(int(left));
    const bool ended = program.state() == QProcess::NotRunning;
    const QString output = QString::fromUtf8(program.readAll());
    QVERIFY2(!ended, qPrintable(QStringLiteral("ended with %1: %2").arg(program.exitCode()).arg(output)));
    program.terminate();
    QVERIFY(program.waitForFinished(5000));
}

#include "testmain.h"
TARVEL_TEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
