// Finding the program's folder from the real path of its executable: a folder whose name
// is not UTF-8 or whose path is longer than the system takes at once is still read, and
// one that cannot be had is said so, with nothing read from "/" or the current folder.
// The last cases run a copy of this test program from such folders and ask it what it
// found (--probe).
#include <QtGlobal>
#if defined(Q_OS_LINUX)

#include "data/cp1251.h"
#include "data/datafolder.h"
#include "data/tdbreader.h"
#include "platform/linux.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <cstring>
#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace tarvel::data;
using namespace tarvel::platform;

namespace {

// "Тарвел" in the Windows code page: not UTF-8.
const QByteArray kCp1251Name("\xD2\xE0\xF0\xE2\xE5\xEB");
// 25 names of 200 characters: over 5,000 bytes, beyond the 4,096 a path may have.
QByteArray longTail()
{
    QByteArray tail;
    for (int i = 0; i < 25; ++i)
        tail += '/' + QByteArray::number(i).rightJustified(200, 'x');
    return tail;
}

#ifdef Q_OS_UNIX
// Makes the folders of an absolute path one name at a time (a path too long for the
// system at once included); returns a descriptor of the last, or -1.
int makeFolders(const QByteArray &path)
{
    int fd = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    for (const QByteArray &part : path.split('/')) {
        if (part.isEmpty() || fd < 0)
            continue;
        ::mkdirat(fd, part.constData(), 0700);
        const int next = ::openat(fd, part.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        fd = next;
    }
    return fd;
}

bool writeAt(int dirFd, const char *name, const QByteArray &content, mode_t mode = 0644)
{
    const int fd = ::openat(dirFd, name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, content.constData(), size_t(content.size())) == content.size();
    ::close(fd);
    return ok;
}

// Removes a tree below a folder descriptor, however deep (QDir cannot past 4,096 bytes).
void removeBelow(int dirFd)
{
    const int listFd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *d = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
    if (!d)
        return;
    while (dirent *e = ::readdir(d)) {
        if (!std::strcmp(e->d_name, ".") || !std::strcmp(e->d_name, ".."))
            continue;
        if (::unlinkat(dirFd, e->d_name, 0) == 0)
            continue;
        const int sub = ::openat(dirFd, e->d_name, O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (sub >= 0) {
            removeBelow(sub);
            ::close(sub);
        }
        ::unlinkat(dirFd, e->d_name, AT_REMOVEDIR);
    }
    ::closedir(d);
}

// A temporary folder that also goes when it holds paths too long for QDir.
struct Scratch
{
    QTemporaryDir dir;
    ~Scratch()
    {
        const int fd = ::open(QFile::encodeName(dir.path()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            removeBelow(fd);
            ::close(fd);
        }
    }
    QByteArray path() const { return QFile::encodeName(dir.path()); }
};
#endif

// Folders named by their bytes, descriptors and /proc are Linux's; Windows hands the
// program its folder in UTF-16 instead.
[[maybe_unused]] const char kPosixOnly[] = "reaches folders by the bytes of their names, as on Linux";

const QString kItem = QStringLiteral("Проба-123456");

#ifdef Q_OS_UNIX
// Run as a copy of the test program from the folder under test.
int probe(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 2) {
        // "Removed while running": the program's files and folder go before it looks.
        ::unlink("probe");
        ::unlink("index.tdb");
        const int parent = ::open("..", O_PATH | O_DIRECTORY | O_CLOEXEC);
        ::unlinkat(parent, QByteArray::fromHex(argv[2]).constData(), AT_REMOVEDIR);
    }
    QTextStream out(stdout);
    QString first;
    const ScanResult r = scanRawItems(QStringLiteral("\\index.tdb"), [&](QByteArrayView item) {
        if (first.isEmpty())
            first = fromCp1251(item);
    });
    out << "problem=" << folderProblem() << '\n';
    out << "path=" << dataPath(QStringLiteral("\\index.tdb")) << '\n';
    out << "item=" << first << '\n';
    out << "message=" << scanProblemText(r) << '\n';
    return 0;
}
#endif

} // namespace

class TestProgramFolder : public QObject
{
    Q_OBJECT
private slots:
    void folderOfExecutable_data()
    {
        QTest::addColumn<QByteArray>("folder"); // below a scratch folder
        QTest::addColumn<bool>("made");         // false: the folder is not there
        QTest::addColumn<bool>("throughDescriptor");
        QTest::addColumn<QString>("shownPart");

        QTest::newRow("Cyrillic in UTF-8") << QByteArray("/Тарвел 4.2") << true << false << "/Тарвел 4.2";
        QTest::newRow("Windows-1251 name") << "/" + kCp1251Name << true << true << "/\\xD2\\xE0\\xF0\\xE2\\xE5\\xEB";
        QTest::newRow("over-long path") << longTail() << true << true << QString(QChar(0x2026));
        QTest::newRow("folder not there") << QByteArray("/gone") << false << false << "/gone";
        QTest::newRow("Windows-1251 name, not there") << "/" + kCp1251Name << false << false << "\\xD2";
    }

    void folderOfExecutable()
    {
#ifndef Q_OS_UNIX
        QSKIP(kPosixOnly);
#else
        QFETCH(QByteArray, folder);
        QFETCH(bool, made);
        QFETCH(bool, throughDescriptor);
        QFETCH(QString, shownPart);
        Scratch scratch;
        const QByteArray dir = scratch.path() + folder;
        if (made) {
            const int fd = makeFolders(dir);
            QVERIFY(fd >= 0);
            QVERIFY(writeAt(fd, "index.tdb", toCp1251(kItem)));
            ::close(fd);
        }
        const ProgramFolder f = tarvel::platform::folderOfExecutable(dir + "/tarvel");
        QVERIFY2(f.shown.contains(shownPart), qPrintable(f.shown));
        QVERIFY(f.shown.size() < 300);
        if (!made) {
            QVERIFY(f.path.isEmpty());
            QVERIFY2(f.problem.contains(f.shown), qPrintable(f.problem));
            return;
        }
        QVERIFY2(f.problem.isEmpty(), qPrintable(f.problem));
        QCOMPARE(f.path.startsWith(QStringLiteral("/proc/")), throughDescriptor);
        if (!throughDescriptor)
            QCOMPARE(f.path, QFile::decodeName(dir));
        QFile file(f.path + QStringLiteral("/index.tdb"));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(f.path));
        QCOMPARE(fromCp1251(file.readAll()), kItem);
#endif
    }

    void notAnAbsolutePath_data()
    {
        QTest::addColumn<QByteArray>("exe");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("bare name") << QByteArray("tarvel");
        QTest::newRow("relative") << QByteArray("bin/tarvel");
    }

    void notAnAbsolutePath()
    {
        QFETCH(QByteArray, exe);
        const ProgramFolder f = tarvel::platform::folderOfExecutable(exe);
        QVERIFY(f.path.isEmpty()); // never the current folder
        QVERIFY(!f.problem.isEmpty());
    }

    void executableMustBeThere()
    {
#ifndef Q_OS_UNIX
        QSKIP(kPosixOnly);
#else
        Scratch scratch;
        const QByteArray dir = scratch.path() + "/bin";
        const int fd = makeFolders(dir);
        QVERIFY(writeAt(fd, "tarvel", "x"));
        QVERIFY(writeAt(fd, "other", "y"));
        struct stat st;
        QVERIFY(::fstatat(fd, "tarvel", &st, 0) == 0);
        ::close(fd);
        const FileIdentity exe{quint64(st.st_dev), quint64(st.st_ino)};
        QVERIFY(tarvel::platform::folderOfExecutable(dir + "/tarvel", exe).problem.isEmpty());
        // A path that leads to another file is no lead to the program's folder.
        const ProgramFolder wrong = tarvel::platform::folderOfExecutable(dir + "/other", exe);
        QVERIFY(wrong.path.isEmpty());
        QVERIFY(!wrong.problem.isEmpty());
#endif
    }

    void readablePath_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("UTF-8") << QByteArray("/opt/Тарвел") << "/opt/Тарвел";
        QTest::newRow("Windows-1251") << "/opt/" + kCp1251Name << "/opt/\\xD2\\xE0\\xF0\\xE2\\xE5\\xEB";
        QTest::newRow("cut UTF-8 sequence") << QByteArray("/a\xD0") << "/a\\xD0";
        QTest::newRow("overlong encoding of '/'") << QByteArray("/a\xC0\xAF") << "/a\\xC0\\xAF";
    }

    void readablePath()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        QCOMPARE(tarvel::platform::readablePath(bytes), shown);
    }

    // A copy of this program started from the folder: what it finds by itself.
    void runningProgram_data()
    {
        QTest::addColumn<QByteArray>("folder");
        QTest::addColumn<bool>("removed"); // the folder goes while the program runs
        QTest::newRow("Windows-1251 name") << "/" + kCp1251Name << false;
        QTest::newRow("over-long path") << longTail() << false;
        QTest::newRow("removed while running") << "/" + kCp1251Name << true;
    }

    void runningProgram()
    {
#ifndef Q_OS_UNIX
        QSKIP(kPosixOnly);
#else
        QFETCH(QByteArray, folder);
        QFETCH(bool, removed);
        Scratch scratch;
        const QByteArray dir = scratch.path() + folder;
        const int fd = makeFolders(dir);
        QVERIFY(fd >= 0);
        QFile self(QCoreApplication::applicationFilePath());
        QVERIFY(self.open(QIODevice::ReadOnly));
        QVERIFY(writeAt(fd, "probe", self.readAll(), 0755));
        QVERIFY(writeAt(fd, "index.tdb", toCp1251(kItem + QStringLiteral("\r\n"))));

        QProcess p;
        // Started as "./probe" from inside the folder: no path to it would be accepted.
        p.setChildProcessModifier([fd] { (void)::fchdir(fd); });
        // The test program holds many tests: this one's name first.
        QStringList args{QStringLiteral("tst_programfolder"), QStringLiteral("--probe")};
        if (removed)
            args << QString::fromLatin1(folder.mid(folder.lastIndexOf('/') + 1).toHex());
        p.start(QStringLiteral("./probe"), args);
        QVERIFY2(p.waitForFinished(30000), qPrintable(p.errorString()));
        ::close(fd);
        QCOMPARE(p.exitCode(), 0);
        QMap<QString, QString> said;
        for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
            said.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
        const QString shown = tarvel::platform::readablePath(dir);
        if (!removed) {
            QCOMPARE(said.value("problem"), QString());
            QCOMPARE(said.value("item"), kItem);
            QCOMPARE(said.value("message"), QString());
            return;
        }
        // Said once in plain words, and every file is then missing under its own name.
        QVERIFY2(said.value("problem").contains(shown), qPrintable(said.value("problem")));
        QCOMPARE(said.value("path"), QString());
        QCOMPARE(said.value("item"), QString());
        QVERIFY2(said.value("message").contains(shown + QStringLiteral("/index.tdb")),
                 qPrintable(said.value("message")));
#endif
    }
};

#include "testmain.h"

namespace {

// A copy of the test program started with --probe reports what it found instead.
int runProgramFolderTests(int argc, char **argv)
{
#ifdef Q_OS_UNIX
    if (argc > 1 && std::strcmp(argv[1], "--probe") == 0)
        return probe(argc, argv);
#endif
    return tarvel::testing::runTestObject<TestProgramFolder, QCoreApplication>(argc, argv, __FILE__);
}

[[maybe_unused]] const bool programFolderTestsRegistered =
    tarvel::testing::registerTest(__FILE__, runProgramFolderTests);

} // namespace

#else

#include <QTest>

class TestProgramFolder : public QObject
{
    Q_OBJECT
private slots:
    void elsewhere()
    {
        QSKIP("the Linux side finds its folder through /proc; tst_system runs the checks every system shares");
    }
};

#include "testmain.h"
TARVEL_TEST_APPLESS_MAIN(TestProgramFolder)

#endif

#include "tst_programfolder.moc"
