// The program is built in layers that only look down: the operating system's seam, then
// data files, then the base every window stands on, then the list helpers, then the
// subsystems, then the application's shell, then the program's top (src/*.h, main.cpp),
// which gathers the subsystems. A file of src/<folder>/ or src/<folder>/widgets/ includes
// headers of its own folder and of lower layers only; a core file (src/<folder>/*) no
// window header at all, and a window file (src/<folder>/widgets/*) the core and the
// windows of its own folder and of lower layers.
// Only the seam (src/platform) speaks to the operating system: no other file of src/
// includes a system's header or asks which system it is built for.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Printed as the layer of an included folder that layerOf gives -1, so such a message reads as
// looking up to the top, one above the shell's 5.
constexpr int kTop = 6;

// The layer of a folder of src/, or -1 for a folder that has none yet.
int layerOf(const QString &folder)
{
    // A file may include only folders whose number is lower than its own. All six subsystems share
    // 4, so one subsystem including another is reported as looking sideways.
    if (folder == u"platform")
        return 0;
    if (folder == u"data")
        return 1;
    if (folder == u"base")
        return 2;
    if (folder == u"lists")
        return 3;
    for (const char *subsystem : {"lookups", "directories", "vehicles", "countries", "converters", "charts"})
        if (folder == QLatin1String(subsystem))
            return 4;
    if (folder == u"shell")
        return 5;
    // A real folder that gets -1 fails everyFolderHasALayer, and wrongIncludes reports every
    // include of such a folder.
    return -1;
}

QStringList srcFolders(const QString &srcRoot)
{
    // Only the direct subfolders of src/, sorted by name. Files at its root, such as main.cpp, are
    // not folders and have no layer.
    return QDir(srcRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// Every source file of src/, as its path below src/ ("data/tdbreader.cpp",
// "data/widgets/picture.cpp", "main.cpp").
QStringList srcFiles(const QString &srcRoot)
{
    QStringList files;
    // Walks every subfolder, so window files and anything deeper are included. Paths come back
    // relative to src/ and sorted, which keeps the test rows in a stable order.
    QDirIterator it(srcRoot, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(srcRoot).relativeFilePath(it.next());
    files.sort();
    return files;
}

// The lines of a file outside the seam that speak to the operating system: a header of
// the system (a header ending in ".h" that is neither Qt's, nor the compiler's intrinsics,
// nor one of a library the program links, which is the same on every system) or a test of
// the system the program is built for.
QStringList systemUses(const QString &srcRoot, const QString &file)
{
    // Any path whose first part is platform, its widgets/ included, is the seam and is never read.
    if (file.section(u'/', 0, 0) == QStringLiteral("platform"))
        return {};
    QFile f(srcRoot + u'/' + file);
    if (!f.open(QIODevice::ReadOnly))
        return {file + QStringLiteral(": cannot be read")};
    static const QRegularExpression systemHeader(
        QStringLiteral("^\\s*#\\s*include\\s*<(?!Qt\\w*/|q\\w*\\.h>|\\w*intrin\\.h>|ZXing/|zxing/)([^>]+\\.h)>"));
    // Word boundaries keep these macro names from matching inside longer identifiers; any Q_OS_
    // name counts, for example Q_OS_UNIX or Q_OS_WIN.
    static const QRegularExpression systemTest(
        QStringLiteral("\\b(Q_OS_\\w+|_WIN32|_WIN64|__linux__|__unix__|__APPLE__|__MINGW\\w*|_MSC_VER)\\b"));
    QStringList uses;
    int lineNumber = 0;
    for (const QByteArray &bytes : f.readAll().split('\n')) {
        ++lineNumber;
        QString line = QString::fromUtf8(bytes);
        // Everything from the first // onward is dropped before matching, so a header or macro
        // named only in a comment is not reported.
        if (const qsizetype comment = line.indexOf(QStringLiteral("//")); comment >= 0)
            line.truncate(comment); // comments may name anything
        const QString where = file + u':' + QString::number(lineNumber);
        // The else makes each line count at most once: a system header is reported in preference
        // to a system test on the same line.
        if (const QRegularExpressionMatch m = systemHeader.match(line); m.hasMatch())
            uses << where + QStringLiteral(" includes <%1>: only src/platform speaks to the system").arg(m.captured(1));
        else if (const QRegularExpressionMatch t = systemTest.match(line); t.hasMatch())
            uses << where + QStringLiteral(" tests %1: only src/platform depends on the system").arg(t.captured(1));
    }
    return uses;
}

bool isWindowFile(const QString &path)
{
    // A window file lies directly inside its folder's widgets/, as in
    // vehicles/widgets/platewindow.cpp: exactly two slashes, with widgets as the second part.
    return path.section(u'/', 1, 1) == u"widgets" && path.count(u'/') == 2;
}

// The includes of a file of src/ that look sideways or up, one line each.
QStringList wrongIncludes(const QString &srcRoot, const QString &file)
{
    QFile f(srcRoot + u'/' + file);
    if (!f.open(QIODevice::ReadOnly))
        return {file + QStringLiteral(": cannot be read")};
    // The file is opened before this check, so an unreadable file at src/'s root is still
    // reported.
    if (!file.contains(u'/'))
        return {}; // the program's top gathers everything
    const QString folder = file.section(u'/', 0, 0);
    // The file's own directory, such as vehicles/widgets for a window file, is where a bare
    // include name is looked for first.
    const QString ownDir = file.section(u'/', 0, -2);
    const bool window = isWindowFile(file);
    const int own = layerOf(folder);
    // Both quoted and angle-bracket includes match. Comments are not stripped here, but the anchor
    // at the line's start already skips a line beginning with // #include.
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
        // Any path containing /widgets/ is a window header, whatever its folder, and a core file
        // may include none, not even its own folder's.
        const bool windowHeader = header.contains(QStringLiteral("/widgets/"));
        if (windowHeader && !window) {
            wrong << where + QStringLiteral(": a window header in the core");
            continue;
        }
        // For example, "plates.h" in vehicles/plates.cpp is found beside the file and passes.
        // "program.h" is absent there but present at src/'s root, so it is reported.
        if (!header.contains(u'/')) {
            // A name without a folder is the file's neighbour, else one of the top's.
            if (!QFile::exists(srcRoot + u'/' + ownDir + u'/' + header) && QFile::exists(srcRoot + u'/' + header))
                wrong << where + QStringLiteral(": the program's top");
            continue;
        }
        const QString other = header.section(u'/', 0, 0);
        // <QString> passes because src/QString does not exist. <countries/countries.h> from data
        // goes on to be ranked, since src/countries exists.
        if (other == folder || !QFile::exists(srcRoot + u'/' + other))
            continue; // its own folder, or no folder of src/ (a Qt or system header)
        const int layer = layerOf(other);
        // Equal layers fail too, so two subsystems, both 4, cannot include each other. For
        // example, vehicles including shell/answer.h is reported as layer 5 from layer 4.
        if (layer < 0 || layer >= own)
            wrong << where + QStringLiteral(": layer %1 from layer %2").arg(layer < 0 ? kTop : layer).arg(own);
    }
    return wrong;
}

} // namespace

// Two of the checks run over the real src/ tree, one row per file. The other two run wrongIncludes
// and systemUses on small trees written into a temporary folder and count what they report.
class TestLayers : public QObject
{
    Q_OBJECT

private slots:
    void everyFolderHasALayer();
    void includesLookDown_data();
    void includesLookDown();
    void wrongIncludesAreFound_data();
    void wrongIncludesAreFound();
    void onlyTheSeamSpeaksToTheSystem_data();
    void onlyTheSeamSpeaksToTheSystem();
    void systemUsesAreFound_data();
    void systemUsesAreFound();
};

// Without this, a new folder would silently get -1, and every include of it would be reported from
// includesLookDown instead.
void TestLayers::everyFolderHasALayer()
{
    const QStringList folders = srcFolders(QStringLiteral(TARVEL_SOURCE_DIR "/src"));
    QVERIFY(folders.contains(QStringLiteral("data")));
    for (const QString &folder : folders)
        QVERIFY2(layerOf(folder) >= 0, qPrintable(folder + QStringLiteral(" has no layer")));
}

void TestLayers::includesLookDown_data()
{
    QTest::addColumn<QString>("file");
    const QStringList files = srcFiles(QStringLiteral(TARVEL_SOURCE_DIR "/src"));
    // Rows for two known files make sure the walk really found the tree, so an empty or misplaced
    // src/ cannot pass with no rows.
    QVERIFY(files.contains(QStringLiteral("data/tdbreader.cpp")));
    QVERIFY(files.contains(QStringLiteral("data/widgets/picture.cpp")));
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << file;
}

void TestLayers::includesLookDown()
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

    // Each row writes one file with the given content and expects that many reports. Here data (1)
    // including vehicles (4) gives one, while data/files.h, of its own folder, gives none.
    QTest::newRow("data looks up to a subsystem") << "data/files.cpp"
                                                  << "#include \"data/files.h\"\n#include \"vehicles/plates.h\"\n"
                                                  << 1;
    QTest::newRow("data looks up with angle brackets") << "data/files.cpp"
                                                       << "#include <countries/countries.h>\n"
                                                       << 1;
    QTest::newRow("lists looks up to the shell") << "lists/order.cpp"
                                                 << "#include \"shell/answer.h\"\n"
                                                 << 1;
    QTest::newRow("base looks up to lists") << "base/answer.h"
                                            << "#include \"lists/order.h\"\n"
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
    // extras exists in the temporary tree but has no layer, so it is reported with kTop as its
    // layer.
    QTest::newRow("folder without a layer") << "vehicles/plates.cpp"
                                            << "#include \"extras/more.h\"\n"
                                            << 1;
    QTest::newRow("subsystem looks down")
        << "vehicles/plates.cpp"
        << "#include \"vehicles/plates.h\"\n#include \"base/answer.h\"\n#include \"lists/order.h\"\n"
           "#include \"data/files.h\"\n#include <QString>\n#include <span>\n"
        << 0;
    // plates.h is found next to the file, so the top's rule does not apply.
    QTest::newRow("neighbour without folder") << "vehicles/plates.cpp"
                                              << "#include \"plates.h\"\n"
                                              << 0;
    QTest::newRow("data window looks up to the base") << "data/widgets/picture.cpp"
                                                      << "#include \"base/widgets/messagebox.h\"\n"
                                                      << 1;
    QTest::newRow("base window looks up to lists") << "base/widgets/form.cpp"
                                                   << "#include \"lists/widgets/listwindow.h\"\n"
                                                   << 1;
    QTest::newRow("window looks sideways to a subsystem's window") << "vehicles/widgets/platewindow.cpp"
                                                                   << "#include \"countries/widgets/flagwindow.h\"\n"
                                                                   << 1;
    QTest::newRow("window looks up to the application") << "lists/widgets/listwindow.cpp"
                                                        << "#include \"shell/widgets/mainwindow.h\"\n"
                                                        << 1;
    QTest::newRow("window looks down")
        << "vehicles/widgets/platewindow.cpp"
        << "#include \"vehicles/widgets/platewindow.h\"\n#include \"vehicles/plates.h\"\n"
           "#include \"lists/widgets/listwindow.h\"\n#include \"base/widgets/form.h\"\n"
           "#include \"data/widgets/picture.h\"\n#include <QLabel>\n"
        << 0;
    QTest::newRow("window's neighbour without folder") << "vehicles/widgets/platewindow.cpp"
                                                       << "#include \"platewindow.h\"\n"
                                                       << 0;
    QTest::newRow("the top gathers everything") << "main.cpp"
                                                << "#include \"program.h\"\n#include \"shell/widgets/mainwindow.h\"\n"
                                                << 0;
    // Nothing is reported, because the include pattern needs # as the first non-blank character.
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
    // The folders rows refer to must exist, since wrongIncludes skips includes of folders missing
    // from src/. extras supplies a folder without a layer.
    for (const char *folder : {"data", "data/widgets", "lists", "lists/widgets", "base", "base/widgets", "shell",
                               "vehicles", "vehicles/widgets", "countries", "extras"})
        QVERIFY(QDir(src.path()).mkdir(QLatin1String(folder)));
    // Empty headers for the bare-name rows: program.h at the root makes "program.h" a top header,
    // and the two vehicles headers let the neighbour rows find their files.
    for (const char *name : {"program.h", "vehicles/plates.h", "vehicles/widgets/platewindow.h"}) {
        QFile header(src.filePath(QLatin1String(name)));
        QVERIFY(header.open(QIODevice::WriteOnly));
    }
    QFile f(src.filePath(file));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content.toUtf8());
    f.close();
    const QStringList found = wrongIncludes(src.path(), file);
    // Only the count is compared; the lines found appear in the failure message.
    QVERIFY2(found.size() == wrong, qPrintable(found.join(u'\n')));
}

void TestLayers::onlyTheSeamSpeaksToTheSystem_data()
{
    QTest::addColumn<QString>("file");
    const QStringList files = srcFiles(QStringLiteral(TARVEL_SOURCE_DIR "/src"));
    QVERIFY(files.contains(QStringLiteral("main.cpp")));
    QVERIFY(files.contains(QStringLiteral("data/tdbreader.cpp")));
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << file;
}

void TestLayers::onlyTheSeamSpeaksToTheSystem()
{
    QFETCH(QString, file);
    const QStringList uses = systemUses(QStringLiteral(TARVEL_SOURCE_DIR "/src"), file);
    QVERIFY2(uses.isEmpty(), qPrintable(uses.join(u'\n')));
}

void TestLayers::systemUsesAreFound_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("uses");

    QTest::newRow("POSIX header") << "data/files.cpp"
                                  << "#include <unistd.h>\n"
                                  << 1;
    QTest::newRow("header in sys/") << "data/files.cpp"
                                    << "#  include <sys/stat.h>\n"
                                    << 1;
    QTest::newRow("Windows header in a window file") << "shell/widgets/window.cpp"
                                                     << "#include <windows.h>\n#include <shellapi.h>\n"
                                                     << 2;
    // Counts are per line: one match on the first line and one on the third, where two macros
    // share a line but count once.
    QTest::newRow("test of the system") << "data/files.cpp"
                                        << "#ifdef Q_OS_UNIX\n#endif\n#if defined(_WIN32) || defined(Q_OS_WIN)\n"
                                        << 2;
    QTest::newRow("test in the top") << "main.cpp"
                                     << "#if defined(__linux__)\n"
                                     << 1;
    QTest::newRow("the seam itself") << "platform/windows.cpp"
                                     << "#include <windows.h>\n#ifdef Q_OS_WIN\n"
                                     << 0;
    // The widgets folder under platform is part of the seam as well.
    QTest::newRow("the seam's windows") << "platform/widgets/linux.cpp"
                                        << "#include <unistd.h>\n"
                                        << 0;
    QTest::newRow("Qt, C++ and intrinsics")
        << "data/files.cpp"
        << "#include <QString>\n#include <QtCore/qglobal.h>\n#include <qnamespace.h>\n#include <cstdio>\n"
           "#include <emmintrin.h>\n#include \"data/files.h\"\n"
        << 0;
    QTest::newRow("a library the program links") << "lookups/symbolreader.cpp"
                                                 << "#include <ZXing/ReadBarcode.h>\n"
                                                 << 0;
    QTest::newRow("the ZXing port the Windows build links") << "lookups/symbolreader.cpp"
                                                            << "#include <zxing/common/HybridBinarizer.h>\n"
                                                            << 0;
    // Only Qt, intrinsics and ZXing are excluded, so X11/Xlib.h counts as the system's even though
    // it looks like a library's path.
    QTest::newRow("a system header that looks like a library's") << "lookups/symbolreader.cpp"
                                                                 << "#include <X11/Xlib.h>\n"
                                                                 << 1;
    QTest::newRow("named in a comment") << "data/files.cpp"
                                        << "// unlike <unistd.h>, Q_OS_LINUX is not asked here\n"
                                        << 0;
}

void TestLayers::systemUsesAreFound()
{
    QFETCH(QString, file);
    QFETCH(QString, content);
    QFETCH(int, uses);
    QTemporaryDir src;
    QVERIFY(src.isValid());
    // Creates the file's folder first, since the rows use several folders and systemUses opens the
    // path directly.
    QVERIFY(QDir(src.path()).mkpath(QFileInfo(src.filePath(file)).path()));
    QFile f(src.filePath(file));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content.toUtf8());
    f.close();
    const QStringList found = systemUses(src.path(), file);
    QVERIFY2(found.size() == uses, qPrintable(found.join(u'\n')));
}

#include "testmain.h"
TARVEL_TEST_APPLESS_MAIN(TestLayers)
#include "tst_layers.moc"
