// The Debian package made from this build: it must hold every file the program opens,
// where the installed program looks for it, pass the desktop validators and lintian, and
// start from its /usr/bin link. Builds the package with cpack from the existing build
// (nothing is compiled again) and unpacks it into a temporary root.
//
// With TARVEL_TEST_INSTALLED_PACKAGE=1 it checks the package installed on this system
// instead (the autopkgtest in debian/tests does), whichever route made it; lintian then
// has no package file to read.

#include "data/datafolder.h"
#include "data/datafolder_p.h"
#include "files.h"
#include "shippedfiles.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using tarvel::testing::readBytes;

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

// The version of the newest entry of debian/changelog, which both routes build.
QString changelogVersion()
{
    const QString head = QString::fromUtf8(readBytes(QStringLiteral(TARVEL_SOURCE_DIR "/debian/changelog")));
    return QRegularExpression(QStringLiteral("^tarvel \\(([^)]+)\\) ")).match(head).captured(1);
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
    void lintianFindsNoErrorOrWarning();
    void noTimeOrPathOfTheBuild();
    void startsThroughBinLink();

private:
    QTemporaryDir work;
    QString deb;        // empty when the installed package is checked
    QString root;       // the unpacked package; empty for the installed one
    QString dataFolder; // the folder of the executable /usr/bin/tarvel leads to
    // Lintian and the installed program take seconds; both start once the package is
    // unpacked and run while the quick checks do.
    QProcess lintian;
    QProcess program;
    QElapsedTimer programClock;

    void packAndUnpack(); // the package cpack makes of this build, into root
};

void TestPackage::initTestCase()
{
#ifdef Q_OS_WIN
    QSKIP("the Debian package is Linux's; the Windows installer is checked by packaging/windows/check-installer.sh");
#endif
    QVERIFY(work.isValid());
    if (qEnvironmentVariable("TARVEL_TEST_INSTALLED_PACKAGE") == QStringLiteral("1")) {
        dataFolder = QFileInfo(QFileInfo(QStringLiteral("/usr/bin/tarvel")).canonicalFilePath()).path();
        QVERIFY2(QFileInfo(QStringLiteral("/usr/bin/tarvel")).exists(), "the package is not installed");
    } else {
        packAndUnpack();
        if (QTest::currentTestFailed())
            return;
        start(lintian, QStringLiteral("lintian"), {QStringLiteral("--fail-on"), QStringLiteral("error,warning"), deb});
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    start(program, root + QStringLiteral("/usr/bin/tarvel"), {}, work.path()); // not the data folder
    programClock.start();
}

void TestPackage::packAndUnpack()
{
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
}

void TestPackage::control_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("Package") << "Package"
                             << "^tarvel$";
    const QString version = changelogVersion();
    QVERIFY(!version.isEmpty());
    QTest::newRow("Version") << "Version" << QStringLiteral("^%1$").arg(QRegularExpression::escape(version));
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
    // Qt's own texts in Russian; the native Wayland platform where there is no XWayland.
    QTest::newRow("Depends Qt translations") << "Depends"
                                             << "(^|, )qt6-translations-l10n($|,)";
    QTest::newRow("Recommends Wayland") << "Recommends"
                                        << "(^|, )qt6-wayland($|,)";
    QTest::newRow("Maintainer") << "Maintainer"
                                << "^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$";
}

void TestPackage::control()
{
    QFETCH(QString, field);
    QFETCH(QString, pattern);
    const Run f = deb.isEmpty()
                      ? run(QStringLiteral("dpkg-query"),
                            {QStringLiteral("-W"), QStringLiteral("-f=${%1}").arg(field), QStringLiteral("tarvel")})
                      : run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, field});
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
        QString path = tarvel::data::dataPath(name);
        tarvel::data::setFolder(QString());
        return path;
    };
    const QString installed = found(dataFolder);
    QVERIFY2(QFileInfo(installed).isFile(), qPrintable(installed + QStringLiteral(" is missing")));
    const QByteArray shipped = readBytes(installed);
    QVERIFY(!shipped.isEmpty());
    // A file the source package leaves out to make it in the build (the compiled help)
    // is compared with the one this build made.
    QString source = found(QStringLiteral(TARVEL_SOURCE_DIR "/data"));
    if (!QFileInfo::exists(source))
        source = found(QStringLiteral(TARVEL_BINARY_DIR));
    QCOMPARE(shipped, readBytes(source));
}

void TestPackage::desktopEntryAndMetadata()
{
    // The menu entry and the AppStream component are named after the program's
    // reverse-domain id.
    const QString id = QStringLiteral(TARVEL_APP_ID);
    const QString desktop = root + QStringLiteral("/usr/share/applications/%1.desktop").arg(id);
    const Run d = run(QStringLiteral("desktop-file-validate"), {desktop});
    QVERIFY2(d.ok && !d.output.contains(QStringLiteral("error")), qPrintable(d.output));

    const QString metainfo = root + QStringLiteral("/usr/share/metainfo/%1.metainfo.xml").arg(id);
    const QString component = QString::fromUtf8(readBytes(metainfo));
    QVERIFY2(component.contains(QStringLiteral("<id>%1</id>").arg(id)), qPrintable(component));
    QVERIFY2(component.contains(QStringLiteral("<launchable type=\"desktop-id\">%1.desktop</launchable>").arg(id)),
             qPrintable(component));

    // No warning allowed, and no error: appstreamcli ends with 0 only then. The tree holds
    // the two files alone, so that its check that the launchable entry exists looks at
    // this package's entry and at nothing else installed on the system.
    QTemporaryDir tree;
    QVERIFY(tree.isValid());
    for (const QString &file : {desktop, metainfo}) {
        const QString copy = tree.path() + file.mid(root.size());
        QVERIFY(QDir().mkpath(QFileInfo(copy).path()));
        QVERIFY2(QFile::copy(file, copy), qPrintable(file));
    }
    const Run a =
        run(QStringLiteral("appstreamcli"), {QStringLiteral("validate-tree"), QStringLiteral("--no-net"), tree.path()});
    QVERIFY2(a.ok, qPrintable(a.output));
    QVERIFY2(!a.output.contains(QRegularExpression(QStringLiteral("^ *[EW]:"), QRegularExpression::MultilineOption)),
             qPrintable(a.output));
    QVERIFY2(a.output.contains(QStringLiteral("Validation was successful")), qPrintable(a.output));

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
    // The copyright file in the machine-readable format, and the notice of where the data
    // come from beside it.
    const QByteArray copyright = readBytes(root + QStringLiteral("/usr/share/doc/tarvel/copyright"));
    QVERIFY2(copyright.startsWith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"),
             copyright.left(200).constData());
    QCOMPARE(readBytes(root + QStringLiteral("/usr/share/doc/tarvel/NOTICE")),
             readBytes(QStringLiteral(TARVEL_SOURCE_DIR "/NOTICE")));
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

void TestPackage::lintianFindsNoErrorOrWarning()
{
    if (deb.isEmpty())
        QSKIP("the installed package is checked: there is no package file for lintian");
    const Run l = finish(lintian, QStringLiteral("lintian"));
    QVERIFY2(l.ok, qPrintable(l.output));
    QVERIFY2(!l.output.contains(QRegularExpression(QStringLiteral("^[EW]: "), QRegularExpression::MultilineOption)),
             qPrintable(l.output));
}

// What makes two builds of one commit give different packages: the times of the build
// (the parts of the .deb and every entry of its archives carry the newest changelog
// entry's instead), and the folder it was built in.
void TestPackage::noTimeOrPathOfTheBuild()
{
    if (deb.isEmpty())
        QSKIP("the installed package is checked: it was built elsewhere and its archives are gone");
    const Run parsed = run(QStringLiteral("dpkg-parsechangelog"),
                           {QStringLiteral("-l"), QStringLiteral(TARVEL_SOURCE_DIR "/debian/changelog"),
                            QStringLiteral("-S"), QStringLiteral("Timestamp")});
    QVERIFY2(parsed.ok, qPrintable(parsed.output));
    const qint64 time = parsed.output.trimmed().toLongLong();
    QVERIFY(time > 0);

    // The ar members: a 60-byte header each, its time in decimal at 16, its size at 48.
    const QByteArray bytes = readBytes(deb);
    QVERIFY(bytes.startsWith("!<arch>\n"));
    int members = 0;
    for (qsizetype at = 8; at + 60 <= bytes.size(); ++members) {
        const QByteArray name = bytes.mid(at, 16).trimmed();
        QCOMPARE(bytes.mid(at + 16, 12).trimmed().toLongLong(), time);
        const qsizetype size = bytes.mid(at + 48, 10).trimmed().toLongLong();
        QVERIFY2(size > 0, name.constData());
        at += 60 + size + size % 2;
    }
    QCOMPARE(members, 3);

    // Every entry of the control and the data archives.
    const QString stamp = QDateTime::fromSecsSinceEpoch(time, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    for (const QString &part : {QStringLiteral("--ctrl-tarfile"), QStringLiteral("--fsys-tarfile")}) {
        QProcess unpack, list;
        unpack.setStandardOutputProcess(&list);
        list.setProcessChannelMode(QProcess::MergedChannels);
        unpack.start(QStringLiteral("dpkg-deb"), {part, deb});
        list.start(QStringLiteral("tar"), {QStringLiteral("--list"), QStringLiteral("--verbose"),
                                           QStringLiteral("--utc"), QStringLiteral("--file=-")});
        // tar first: waiting on it drains its listing, which for the whole package is more
        // than a pipe holds; waiting on dpkg-deb first would leave tar stuck writing.
        QVERIFY(list.waitForFinished(60000) && unpack.waitForFinished(60000));
        QCOMPARE(unpack.exitCode(), 0);
        QCOMPARE(list.exitCode(), 0);
        const QStringList entries = QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY2(entries.size() >= 2, qPrintable(part)); // control and md5sums at least
        for (const QString &entry : entries)
            QVERIFY2(entry.contains(stamp.left(16)), qPrintable(entry + QStringLiteral(" (expected ") + stamp + u')'));
    }

    // No path of the build in the program (file names of sources, of generated files).
    const QByteArray program = readBytes(dataFolder + QStringLiteral("/tarvel"));
    QVERIFY(program.size() > 100000);
#ifdef TARVEL_SANITIZED_BUILD
    QSKIP("a sanitized build names its sources in the sanitizers' reports and is never shipped");
#endif
    QVERIFY(!program.contains(TARVEL_SOURCE_DIR));
    QVERIFY(!program.contains(TARVEL_BINARY_DIR));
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
