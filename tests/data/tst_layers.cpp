// The core library is built in layers that only look down: data files, then the list
// helpers and the base every window stands on, then the subsystems, then the
// application's shell, then the program's top (src/*.h), which gathers the subsystems. A
// core file (src/<folder>/*.cpp, *.h) includes headers of its own folder and of lower
// layers only, and no window header at all.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int kTop = 4;

// The layer of a folder of src/, or -1 for a folder that has none yet.
int layerOf(const QString &folder)
{
    if (folder == u"data")
        return 0;
    if (folder == u"lists" || folder == u"base")
        return 1;
    for (const char *subsystem : {"lookups", "directories", "vehicles", "countries", "converters", "charts"})
        if (folder == QLatin1String(subsystem))
            return 2;
    if (folder == u"shell")
        return 3;
    return -1;
}

QStringList coreFolders(const QString &srcRoot)
{
    return QDir(srcRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// Every core file, as "folder/name".
QStringList coreFiles(const QString &srcRoot)
{
    QStringList files;
    for (const QString &folder : coreFolders(srcRoot))
        for (const QString &name : QDir(srcRoot + u'/' + folder).entryList({"*.cpp", "*.h"}, QDir::Files, QDir::Name))
            files << folder + u'/' + name;
    return files;
}

// The includes of a core file that look sideways or up, one line each.
QStringList wrongIncludes(const QString &srcRoot, const QString &file)
{
    QFile f(srcRoot + u'/' + file);
    if (!f.open(QIODevice::ReadOnly))
        return {file + QStringLiteral(": cannot be read")};
    const QString folder = file.section(u'/', 0, 0);
    const int own = layerOf(folder);
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*[\"<]([^\">]+)[\">]"));
    QStringList wrong;
    int lineNumber = 0;
    for (const QByteArray &line : f.readAll().split('\n')) {
        ++lineNumber;
        const QRegularExpressionMatch m = include.match(QString::fromUtf8(line));
        if (!m.hasMatch())
            continue;
        const QString header = m.captured(1);
        const QString where = file + u':' + QString::number(lineNumber) + QStringLiteral(" includes ") + header;
        if (header.contains(QStringLiteral("/widgets/"))) {
            wrong << where + QStringLiteral(": a window header in the core");
            continue;
        }
        if (!header.contains(u'/')) {
            // A name without a folder is the file's neighbour, else one of the top's.
            if (!QFile::exists(srcRoot + u'/' + folder + u'/' + header) && QFile::exists(srcRoot + u'/' + header))
                wrong << where + QStringLiteral(": the program's top");
            continue;
        }
        const QString other = header.section(u'/', 0, 0);
        if (other == folder || !QFile::exists(srcRoot + u'/' + other))
            continue; // its own folder, or no folder of src/ (a Qt or system header)
        const int layer = layerOf(other);
        if (layer < 0 || layer >= own)
            wrong << where + QStringLiteral(": layer %1 from layer %2").arg(layer < 0 ? kTop : layer).arg(own);
    }
    return wrong;
}

} // namespace

class TestLayers : public QObject
{
    Q_OBJECT

private slots:
    void everyFolderHasALayer();
    void coreIncludesLookDown_data();
    void coreIncludesLookDown();
    void wrongIncludesAreFound_data();
    void wrongIncludesAreFound();
};

void TestLayers::everyFolderHasALayer()
{
    const QStringList folders = coreFolders(QStringLiteral(TARVEL_SOURCE_DIR "/src"));
    QVERIFY(folders.contains(QStringLiteral("data")));
    for (const QString &folder : folders)
        QVERIFY2(layerOf(folder) >= 0, qPrintable(folder + QStringLiteral(" has no layer")));
}

void TestLayers::coreIncludesLookDown_data()
{
    QTest::addColumn<QString>("file");
    const QStringList files = coreFiles(QStringLiteral(TARVEL_SOURCE_DIR "/src"));
    QVERIFY(files.contains(QStringLiteral("data/tdbreader.cpp")));
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << file;
}

void TestLayers::coreIncludesLookDown()
{
    QFETCH(QString, file);
    const QStringList wrong = wrongIncludes(QStringLiteral(TARVEL_SOURCE_DIR "/src"), file);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
}

// The check on a small tree: it must find what it is there for.
void TestLayers::wrongIncludesAreFound_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("wrong");

    QTest::newRow("data looks up to a subsystem") << "data/files.cpp"
                                                  << "#include \"data/files.h\"\n#include \"vehicles/plates.h\"\n"
                                                  << 1;
    QTest::newRow("data looks up with angle brackets") << "data/files.cpp"
                                                       << "#include <countries/countries.h>\n"
                                                       << 1;
    QTest::newRow("lists looks sideways to base") << "lists/order.cpp"
                                                  << "#include \"base/answer.h\"\n"
                                                  << 1;
    QTest::newRow("subsystem looks sideways") << "vehicles/plates.cpp"
                                              << "#include \"countries/countries.h\"\n"
                                              << 1;
    QTest::newRow("subsystem looks up to the top") << "vehicles/plates.cpp"
                                                   << "#include \"program.h\"\n"
                                                   << 1;
    QTest::newRow("core includes a window") << "vehicles/plates.cpp"
                                            << "#include \"vehicles/widgets/platewindow.h\"\n"
                                            << 1;
    QTest::newRow("folder without a layer") << "vehicles/plates.cpp"
                                            << "#include \"extras/more.h\"\n"
                                            << 1;
    QTest::newRow("subsystem looks down")
        << "vehicles/plates.cpp"
        << "#include \"vehicles/plates.h\"\n#include \"base/answer.h\"\n#include \"lists/order.h\"\n"
           "#include \"data/files.h\"\n#include <QString>\n#include <span>\n"
        << 0;
    QTest::newRow("neighbour without folder") << "vehicles/plates.cpp"
                                              << "#include \"plates.h\"\n"
                                              << 0;
    QTest::newRow("written off in a comment") << "data/files.cpp"
                                              << "// #include \"vehicles/plates.h\"\n"
                                              << 0;
}

void TestLayers::wrongIncludesAreFound()
{
    QFETCH(QString, file);
    QFETCH(QString, content);
    QFETCH(int, wrong);
    QTemporaryDir src;
    QVERIFY(src.isValid());
    for (const char *folder : {"data", "lists", "base", "shell", "vehicles", "countries", "extras"})
        QVERIFY(QDir(src.path()).mkdir(QLatin1String(folder)));
    for (const char *name : {"program.h", "vehicles/plates.h"}) {
        QFile header(src.filePath(QLatin1String(name)));
        QVERIFY(header.open(QIODevice::WriteOnly));
    }
    QFile f(src.filePath(file));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content.toUtf8());
    f.close();
    const QStringList found = wrongIncludes(src.path(), file);
    QVERIFY2(found.size() == wrong, qPrintable(found.join(u'\n')));
}

#include "testmain.h"
TARVEL_TEST_APPLESS_MAIN(TestLayers)
#include "tst_layers.moc"
