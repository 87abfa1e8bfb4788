// What every system's side of the seam must do: find the program's folder when its name
// is Cyrillic or its path longer than 260 characters (a copy of this test program is run
// from such folders and says what it found), read the program's path as Windows gives
// it, read files and tell them apart, and answer a question about a viewer later.
#include "data/datafolder.h"
#include "data/filestamp.h"
#include "data/regularfile.h"
#include "platform/programfolder.h"
#include "platform/system.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <cstring>

using namespace tarvel;

namespace {

const QString kProbeText = QStringLiteral("Проба: папка найдена");

// A folder below base whose path is longer than Windows' old limit of 260 characters,
// each name well within the 255 a name may have.
QString deepFolder(const QString &base)
{
    QString path = base;
    while (path.size() <= 300)
        path += QStringLiteral("/Справочник-каталог-%1").arg(path.size());
    return path;
}

// Run as a copy of the test program from the folder under test.
int reportFolder(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    QByteArray bytes;
    const data::FileRead read = data::readRegularFile(data::dataPath(QStringLiteral("\\probe.txt")), 4096, bytes);
    out << "problem=" << data::folderProblem() << '\n';
    out << "folder=" << data::folder() << '\n';
    out << "read=" << (read == data::FileRead::Whole ? QString::fromUtf8(bytes) : QStringLiteral("(not read)")) << '\n';
    out << "stamped=" << (data::fileStamp(data::folder()).exists ? "yes" : "no") << '\n';
    return 0;
}

} // namespace

class TestSystem : public QObject
{
    Q_OBJECT
private slots:
    void runningProgram_data();
    void runningProgram();
    void moduleFolder_data();
    void moduleFolder();
    void regularFiles();
    void filesAreToldApart();
    void viewerAnswersLater();
};

void TestSystem::runningProgram_data()
{
    QTest::addColumn<QString>("below"); // the folder, below a scratch folder
    QTest::newRow("named in Cyrillic") << "/Тарвел 4.2";
    QTest::newRow("longer than 260 characters") << deepFolder(QStringLiteral("/Тарвел"));
}

void TestSystem::runningProgram()
{
    QFETCH(QString, below);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString folder = scratch.path() + below;
    QVERIFY(folder.size() > below.size());
    QVERIFY2(QDir().mkpath(folder), qPrintable(folder));
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), folder + u'/' + program));
    QFile text(folder + QStringLiteral("/probe.txt"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write(kProbeText.toUtf8());
    text.close();

    QProcess p;
    // The copy finds the libraries it needs where this program found them.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PATH"), QDir::toNativeSeparators(QCoreApplication::applicationDirPath())
                                           + QDir::listSeparator() + env.value(QStringLiteral("PATH")));
    p.setProcessEnvironment(env);
    // The test program holds many tests: this one's name first.
    p.start(folder + u'/' + program, {QStringLiteral("tst_system"), QStringLiteral("--probe")});
#ifdef Q_OS_WIN
    // CreateProcess (Wine's, and Windows' without the long-path opt-in) refuses a program
    // whose path is longer than MAX_PATH, with or without the long-path prefix; a
    // program started otherwise from such a folder (by Explorer, or by wine64 itself)
    // finds it.
    if (p.error() == QProcess::FailedToStart && folder.size() >= 260)
        QSKIP("this system starts no program from a path longer than MAX_PATH");
#endif
    QVERIFY2(p.waitForFinished(60000), qPrintable(p.errorString()));
    QCOMPARE(p.exitCode(), 0);
    QMap<QString, QString> said;
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        said.insert(line.section(u'=', 0, 0), line.section(u'=', 1).trimmed());
    QCOMPARE(said.value("problem"), QString());
    QCOMPARE(said.value("read"), kProbeText);
    QCOMPARE(said.value("stamped"), QStringLiteral("yes"));
    // The folder itself, however the system leads there.
    const QString found = said.value("folder");
    QVERIFY2(!found.isEmpty(), qPrintable(found));
    QVERIFY2(QFileInfo(found + QStringLiteral("/probe.txt")).isFile(), qPrintable(found));
}

void TestSystem::moduleFolder_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("folder"); // as Qt writes it; empty: no folder at all

    QTest::newRow("plain") << "C:\\Program Files\\Тарвел\\tarvel.exe"
                           << "C:/Program Files/Тарвел";
    QTest::newRow("long-path prefix") << "\\\\?\\C:\\Тарвел\\tarvel.exe"
                                      << "C:/Тарвел";
    QTest::newRow("network share with prefix") << "\\\\?\\UNC\\server\\share\\Тарвел\\tarvel.exe"
                                               << "//server/share/Тарвел";
    QTest::newRow("network share") << "\\\\server\\share\\tarvel.exe"
                                   << "//server/share/";
    QTest::newRow("root of a drive") << "Q:\\tarvel.exe"
                                     << "Q:/";
    QTest::newRow("prefix, root of a drive") << "\\\\?\\Q:\\tarvel.exe"
                                             << "Q:/";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("bare name") << "tarvel.exe"
                               << "";
    QTest::newRow("relative") << "Тарвел\\tarvel.exe"
                              << "";
    QTest::newRow("relative to a drive") << "C:tarvel.exe"
                                         << "";
    QTest::newRow("share without a folder") << "\\\\server\\tarvel.exe"
                                            << "";
    QTest::newRow("a folder, not a program") << "C:\\Тарвел\\"
                                             << "";
}

void TestSystem::moduleFolder()
{
    QFETCH(QString, module);
    QFETCH(QString, folder);
    const platform::ProgramFolder f = platform::folderOfModule(module);
    if (folder.isEmpty()) {
        QVERIFY(f.path.isEmpty()); // never the current folder
        QCOMPARE(f.problem, platform::folderNotFoundText());
        return;
    }
    QCOMPARE(f.shown, QDir::toNativeSeparators(folder));
    // Such folders are not there on this machine: said so, naming the folder.
    QVERIFY(f.path.isEmpty());
    QCOMPARE(f.problem, platform::folderUnusableText(f.shown));
}

void TestSystem::regularFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("файл.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("12345");
    file.close();

    struct Case
    {
        QString path;
        platform::RegularOpen expected;
    };
    for (const Case &c : {Case{file.fileName(), platform::RegularOpen::Opened},
                          Case{dir.filePath(QStringLiteral("нет.txt")), platform::RegularOpen::Unreadable},
                          Case{dir.path(), platform::RegularOpen::NotRegular}}) {
        QFile opened;
        qint64 size = -1;
        QCOMPARE(int(platform::openRegularFile(c.path, opened, size)), int(c.expected));
        QCOMPARE(opened.isOpen(), c.expected == platform::RegularOpen::Opened);
        if (opened.isOpen()) {
            QCOMPARE(size, 5);
            QCOMPARE(opened.readAll(), QByteArray("12345"));
        }
    }
}

// A file put in the place of another under the same name, with the same size and time,
// is still another file.
void TestSystem::filesAreToldApart()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString first = dir.filePath(QStringLiteral("первый.tdb"));
    const QString second = dir.filePath(QStringLiteral("второй.tdb"));
    for (const QString &name : {first, second}) {
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("same");
    }
    const QDateTime when = QDateTime::currentDateTimeUtc().addSecs(-3600);
    for (const QString &name : {first, second}) {
        QFile f(name);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
    }
    const std::optional<platform::FileFacts> a = platform::fileFacts(first);
    const std::optional<platform::FileFacts> b = platform::fileFacts(second);
    QVERIFY(a && b);
    QCOMPARE(a->size, 4);
    QCOMPARE(a->modifiedNs, b->modifiedNs);
    QCOMPARE(a->modifiedNs / 1'000'000, when.toMSecsSinceEpoch());
    QVERIFY(a->device != 0 || a->inode != 0);
    QVERIFY(a->device != b->device || a->inode != b->inode);
    QVERIFY(platform::fileFacts(first)->inode == a->inode);

    QVERIFY(QFile::remove(first));
    QVERIFY(QFile::rename(second, first));
    const std::optional<platform::FileFacts> moved = platform::fileFacts(first);
    QVERIFY(moved);
    QCOMPARE(moved->inode, b->inode);
    QVERIFY(!platform::fileFacts(second));
    QVERIFY(platform::fileFacts(dir.path()));
}

// Whatever the system says about a type nobody has, it says it after the question and
// once.
void TestSystem::viewerAnswersLater()
{
    int answers = 0;
    platform::Viewer said = platform::Viewer::Present;
    platform::askViewer(QStringLiteral("справка.тип-которого-нет"), [&](platform::Viewer v) {
        ++answers;
        said = v;
    });
    QCOMPARE(answers, 0);
    QTRY_COMPARE_WITH_TIMEOUT(answers, 1, 10000);
#ifdef Q_OS_WIN
    // Windows reads its own table of types (a freedesktop system asks about the
    // type it guesses, which may have an application of its own).
    QCOMPARE(int(said), int(platform::Viewer::Absent));
#else
    Q_UNUSED(said);
#endif
    QTest::qWait(100);
    QCOMPARE(answers, 1);
}

#include "testmain.h"

namespace {

// A copy of the test program started with --probe reports what it found instead.
int runSystemTests(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--probe") == 0)
        return reportFolder(argc, argv);
    return tarvel::testing::runTestObject<TestSystem, QCoreApplication>(argc, argv, __FILE__);
}

[[maybe_unused]] const bool systemTestsRegistered = tarvel::testing::registerTest(__FILE__, runSystemTests);

} // namespace

#include "tst_system.moc"
