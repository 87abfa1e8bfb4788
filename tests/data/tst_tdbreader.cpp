/*
 * Checks the reading of the program's .tdb data files. splitItems breaks Windows-1251 bytes into
 * items at commas and line ends, and quotes keep commas and blanks inside an item. scanItems finds
 * a file named with backslashes under the folder given to data::setFolder, hands each item to a
 * callback and returns a ScanResult. scanProblemText turns that result into a message naming the
 * file. Other tests cover the code page round trip, files that are missing, locked, oversized or
 * not regular, and how dataPath maps a name onto a path on disk.
 */
#include "data/cp1251.h"
#include "data/datafolder.h"
#include "data/datafolder_p.h"
#include "data/tdbreader.h"
#include "dataitems.h"
#include "filerights.h"
#include "files.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using tarvel::testing::writeBytes;
using namespace tarvel;
using namespace tarvel::data;
using tarvel::testing::scanItems;
using tarvel::testing::splitItems;

namespace {

} // namespace

class TestTdbReader : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs cleanup after every test function, so a folder set by one test never reaches
    // the next.
    void cleanup() { data::setFolder(QString()); }

    void itemSyntax_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("items");

        QTest::newRow("empty file") << QByteArray() << QStringList{};
        QTest::newRow("one line with end") << QByteArray("a\r\n") << QStringList{"a"};
        QTest::newRow("last line without end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        // A line end before the end of the file starts one more line, so the trailing blank line
        // gives an empty item, while the empty file gives none.
        QTest::newRow("extra empty line at the end") << QByteArray("a\r\nb\r\n\r\n") << QStringList{"a", "b", ""};
        QTest::newRow("blank line in the middle") << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
        QTest::newRow("comma splits a line") << QByteArray("Москва, Тула\r\n") << QStringList{"Москва", "Тула"};
        QTest::newRow("quoted keeps comma") << QByteArray("\"Москва, Тула\"\r\n") << QStringList{"Москва, Тула"};
        QTest::newRow("quoted keeps blanks") << QByteArray("\"  a b  \",c") << QStringList{"  a b  ", "c"};
        // Text after a closing quote is dropped up to the next comma.
        QTest::newRow("after closing quote dropped") << QByteArray("\"a\"xyz,b\r\nc") << QStringList{"a", "b", "c"};
        QTest::newRow("blanks before item skipped") << QByteArray("   a,  b") << QStringList{"a", "b"};
        QTest::newRow("two commas") << QByteArray("a,,b") << QStringList{"a", "", "b"};
        QTest::newRow("comma before line end") << QByteArray("a,\r\nb") << QStringList{"a", "", "b"};
        // A comma at a line end opens an empty item, but a comma at the end of the file does not:
        // "a,\r\nb" gives three items, "a," only one.
        QTest::newRow("comma at end of file") << QByteArray("a,") << QStringList{"a"};
        // Leading blanks are skipped, so a line of blanks gives a single empty item.
        QTest::newRow("blank-only line") << QByteArray("a\r\n   \r\nb") << QStringList{"a", "", "b"};
        QTest::newRow("lone line feed ends a line") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("lone carriage return ends a line") << QByteArray("a\rb") << QStringList{"a", "b"};
        QTest::newRow("quoted empty") << QByteArray("\"\",x") << QStringList{"", "x"};
        QTest::newRow("hyphenated name") << QByteArray("Горно-Алтайск-38822\r\n") << QStringList{"Горно-Алтайск-38822"};
    }

    void itemSyntax()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, items);
        // Fixtures are written in UTF-8 here; the files themselves are Windows-1251.
        const QByteArray encoded = toCp1251(QString::fromUtf8(content));
        // open starts true, so the QVERIFY below proves that splitItems set it to false on every
        // row.
        bool open = true;
        QCOMPARE(splitItems(encoded, &open), items);
        QVERIFY(!open);
    }

    void unterminatedQuote()
    {
        // Here open starts false, so the QVERIFY below proves that splitItems set it.
        bool open = false;
        // The open quote still yields its partial text as a second item after "a".
        QCOMPARE(splitItems("a\r\n\"Москва, Ту", &open).size(), 2);
        QVERIFY(open);

        QTemporaryDir dir;
        QVERIFY(writeBytes(dir.filePath("bad.tdb"), "a\r\n\"b"));
        data::setFolder(dir.path());
        QStringList seen;
        const ScanResult r = scanItems(QStringLiteral("\\bad.tdb"), [&](const QString &s) { seen << s; });
        QCOMPARE(r.status, ScanResult::UnterminatedQuote);
        // The items up to and including the one with the open quote reach the callback before the
        // status reports the quote left open.
        QCOMPARE(seen, (QStringList{"a", "b"}));
        QVERIFY(scanProblemText(r).contains(QStringLiteral("bad.tdb")));
        QVERIFY(scanProblemText(r).contains(QStringLiteral("кавычка")));
    }

    void cp1251RoundTrip()
    {
        QString all;
        // U+0410 to U+044F are the 64 Cyrillic letters from А to я. With Ё, ё, № and ASCII added,
        // each character maps to one byte, so the byte and character counts match.
        for (char16_t c = 0x0410; c <= 0x044F; ++c)
            all += QChar(c);
        all += QStringLiteral("Ёё№ Abc-123");
        bool ok = false;
        const QByteArray bytes = toCp1251(all, &ok);
        QVERIFY(ok);
        QCOMPARE(bytes.size(), all.size());
        QCOMPARE(fromCp1251(bytes), all);
        QCOMPARE(toCp1251(u"А").at(0), char(0xC0));
        QCOMPARE(toCp1251(u"я").at(0), char(0xFF));
        QCOMPARE(toCp1251(u"Ё").at(0), char(0xA8));
        QCOMPARE(toCp1251(u"ё").at(0), char(0xB8));
        // A character outside the code page sets ok to false.
        toCp1251(u"日", &ok);
        QVERIFY(!ok);
    }

    void scanDecodesCp1251FromTheDataFolder()
    {
        QTemporaryDir dir;
        QVERIFY(writeBytes(dir.filePath("index.tdb"), toCp1251(u"Москва-101000\r\nТула-300000\r\n")));
        data::setFolder(dir.path());
        QStringList seen;
        const ScanResult r = scanItems(QStringLiteral("\\index.tdb"), [&](const QString &s) { seen << s; });
        QVERIFY(r.ok());
        QCOMPARE(seen, (QStringList{"Москва-101000", "Тула-300000"}));
    }

    void missingAndUnreadable()
    {
        QTemporaryDir dir;
        data::setFolder(dir.path());
        int calls = 0;
        // A missing file gives Missing and never calls the callback.
        ScanResult r = scanItems(QStringLiteral("\\nothere.tdb"), [&](const QString &) { ++calls; });
        QCOMPARE(r.status, ScanResult::Missing);
        QCOMPARE(calls, 0);
        QVERIFY(scanProblemText(r).contains(QStringLiteral("nothere.tdb")));

        // A folder standing under the data file's name counts as Unreadable, not Missing.
        QDir(dir.path()).mkdir(QStringLiteral("folder.tdb"));
        r = scanItems(QStringLiteral("\\folder.tdb"), [&](const QString &) { ++calls; });
        QCOMPARE(r.status, ScanResult::Unreadable);
        QCOMPARE(calls, 0);

        const QString locked = dir.filePath("locked.tdb");
        QVERIFY(writeBytes(locked, "a"));
        QFile::setPermissions(locked, QFileDevice::Permissions());
        // A process that can still open the file after every permission is taken away cannot test
        // this, so the rest is skipped.
        if (QFile(locked).open(QIODevice::ReadOnly))
            QSKIP("running with rights that read any file");
        r = scanItems(QStringLiteral("\\locked.tdb"), [&](const QString &) { ++calls; });
        QCOMPARE(r.status, ScanResult::Unreadable);
    }

    // A data file that may not be read, or that sits in a folder that may not be entered,
    // is not missing: reinstalling would not help. The message says what stands in the way.
    void unreadableDataFiles_data()
    {
        QTest::addColumn<QString>("locked"); // under the folder holding the data folder
        QTest::addColumn<int>("permissions");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text"); // %1: the data file, %2: the locked folder

        // The modes are octal POSIX modes: 0200 leaves the owner write permission only, with no
        // read.
        QTest::newRow("file without read permission")
            << "data/t1.tdb" << 0200 << int(ScanResult::Unreadable)
            << "Не удается прочитать файл данных %1: нет прав на чтение файла.";
        // 0600 on a folder takes away execute, so the folder cannot be entered and the message
        // names it as %2.
        QTest::newRow("data folder that may not be entered")
            << "data" << 0600 << int(ScanResult::Unreadable)
            << "Не удается прочитать файл данных %1: нет доступа к папке %2.";
        // An empty path locks the folder holding data itself.
        QTest::newRow("the folder above that may not be entered")
            << "" << 0600 << int(ScanResult::Unreadable)
            << "Не удается прочитать файл данных %1: нет доступа к папке %2.";
        // 0300 keeps execute but not read. The file opens by its name, the scan is Ok and no
        // message is expected.
        QTest::newRow("data folder that may be entered but not listed")
            << "data" << 0300 << int(ScanResult::Ok) << QString();
        // data/none does not exist, so the test removes t1.tdb instead, and the permissions value
        // goes unused.
        QTest::newRow("missing, in a folder that may be entered")
            << "data/none" << 0 << int(ScanResult::Missing) << "Не найден файл данных %1. Переустановите программу.";
    }

    void unreadableDataFiles()
    {
#ifndef Q_OS_UNIX
        QSKIP("access rights that let a folder be entered but not listed are POSIX rights");
#else
        QFETCH(QString, locked);
        QFETCH(int, permissions);
        QFETCH(int, status);
        QFETCH(QString, text);
        QTemporaryDir dir;
        const QString base = dir.filePath("above");
        QVERIFY(writeBytes(base + "/data/t1.tdb", "Тверь-4822"));
        const QString lockedPath = locked.isEmpty() ? base : base + u'/' + locked;
        const bool exists = QFileInfo::exists(lockedPath);
        // Only a path that exists gets its mode changed; a path that does not exist stands for the
        // case of a removed data file.
        if (exists)
            QVERIFY(::chmod(QFile::encodeName(lockedPath).constData(), mode_t(permissions)) == 0);
        else
            QVERIFY(QFile::remove(base + "/data/t1.tdb"));
        data::setFolder(base + "/data");
        ScanResult r;
        int items = 0;
        {
            // The scan runs inside the scope of asAUser, which ends before the modes are restored.
            testing::WithoutFileRights asAUser;
            r = scanItems(QStringLiteral("\\t1.tdb"), [&](const QString &) { ++items; });
        }
        // Full rights come back to the locked path before the QTemporaryDir is destroyed, so the
        // tree can be removed.
        if (exists)
            ::chmod(QFile::encodeName(lockedPath).constData(), 0700);
        QCOMPARE(int(r.status), status);
        // The file holds one item, so Ok hands over exactly one item and every other status hands
        // over none.
        QCOMPARE(items, status == int(ScanResult::Ok) ? 1 : 0);
        // r.path carries the data file's path and %2 gets lockedPath, both with native separators
        // as the message writes them.
        text.replace(QStringLiteral("%1"), QDir::toNativeSeparators(r.path));
        text.replace(QStringLiteral("%2"), QDir::toNativeSeparators(lockedPath));
        QCOMPARE(scanProblemText(r), text);
#endif
    }

    // Whatever stands under a data file's name, a scan ends soon, hands over at most the
    // allowed items, each within the allowed length, and says what was wrong.
    void hostileFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("items");
        QTest::addColumn<QString>("first");

        const QByteArray none;
        QTest::newRow("named pipe") << "fifo" << none << int(ScanResult::Unreadable) << 0 << QString();
        QTest::newRow("device") << "device" << none << int(ScanResult::Unreadable) << 0 << QString();
        QTest::newRow("directory") << "dir" << none << int(ScanResult::Unreadable) << 0 << QString();
        // A file of exactly maxDataFileBytes is read, not refused as too large. Its single item is
        // longer than maxItemLength, so it arrives cut to maxItemLength and the status is
        // ItemTooLong.
        QTest::newRow("file at the size limit") << "file" << QByteArray(maxDataFileBytes, 'a')
                                                << int(ScanResult::ItemTooLong) << 1 << QString(maxItemLength, u'a');
        // Past the size limit the status is TooLarge rather than TooManyItems, even though the
        // newlines still deliver maxDataFileItems items with "a" first.
        QTest::newRow("file beyond the size limit") << "file" << QByteArray("a,") + QByteArray(maxDataFileBytes, '\n')
                                                    << int(ScanResult::TooLarge) << int(maxDataFileItems) << "a";
        // N commas give N empty items, because each comma closes one item and the comma at the end
        // opens none. So exactly maxDataFileItems is still Ok.
        QTest::newRow("items at the count limit")
            << "file" << QByteArray(maxDataFileItems, ',') << int(ScanResult::Ok) << int(maxDataFileItems) << QString();
        // The "x" would be item N + 1: the status is TooManyItems and only N items reach the
        // callback.
        QTest::newRow("one item beyond the count limit")
            << "file" << QByteArray(maxDataFileItems, ',') + "x" << int(ScanResult::TooManyItems)
            << int(maxDataFileItems) << QString();
        // The count limit is reported ahead of the quote left open.
        QTest::newRow("quote left open beyond the count limit")
            << "file" << QByteArray(maxDataFileItems, ',') + "\"x" << int(ScanResult::TooManyItems)
            << int(maxDataFileItems) << QString();
        QTest::newRow("item at the length limit") << "file" << QByteArray(maxItemLength, 'b') + "\r\nc"
                                                  << int(ScanResult::Ok) << 2 << QString(maxItemLength, u'b');
        // With one character too many inside the quotes, the item arrives cut to maxItemLength and
        // the scan goes on to "c", so both items arrive.
        QTest::newRow("quoted item beyond the length limit")
            << "file"
            << "\"" + QByteArray(maxItemLength + 1, 'b') + "\"\r\nc" << int(ScanResult::ItemTooLong) << 2
            << QString(maxItemLength, u'b');
        // The mark is dropped and the rest is read as UTF-8.
        QTest::newRow("utf-8 with a byte-order mark")
            << "file" << QByteArray("\xEF\xBB\xBFPerm-614000\r\n") << int(ScanResult::Ok) << 1 << "Perm-614000";
        QTest::newRow("utf-8 without a mark") << "file" << QStringLiteral("Пермь-614000\r\nТула-300000").toUtf8()
                                              << int(ScanResult::Ok) << 2 << "Пермь-614000";
        // Characters that Windows-1251 cannot hold arrive as U+FFFD, while the rest of the UTF-8
        // text is kept.
        QTest::newRow("utf-8 beyond the code page")
            << "file" << QStringLiteral("Köln日-50667").toUtf8() << int(ScanResult::Ok) << 1 << "K\uFFFDln\uFFFD-50667";
        // Windows-1251 bytes that do not form UTF-8 are read in the code page.
        QTest::newRow("windows-1251 stays windows-1251")
            << "file" << toCp1251(u"Ёлкино-614000\r\nПермь") << int(ScanResult::Ok) << 2 << "Ёлкино-614000";
    }

    void hostileFiles()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QFETCH(int, status);
        QFETCH(int, items);
        QFETCH(QString, first);
        QTemporaryDir dir;
        const QString path = dir.filePath("x.tdb");
        if (kind == "fifo" || kind == "device") {
#ifdef Q_OS_UNIX
            if (kind == "fifo")
                QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
            else
                QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
#else
            QSKIP("Windows has no named pipes or devices among the files of a folder");
#endif
        } else if (kind == "dir") {
            QVERIFY(QDir(dir.path()).mkdir("x.tdb"));
        } else {
            QVERIFY(writeBytes(path, content));
        }
        data::setFolder(dir.path());

        QElapsedTimer clock;
        clock.start();
        QStringList seen;
        const ScanResult r = scanItems(QStringLiteral("\\x.tdb"), [&](const QString &s) { seen << s; });
        // The 2 s bound applies to every row, the fifo and the endless device among them.
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(int(r.status), status);
        QCOMPARE(seen.size(), items);
        if (items > 0)
            QCOMPARE(seen.first(), first);
        // Every failed scan must name the file in its message.
        if (!r.ok())
            QVERIFY(scanProblemText(r).contains(QStringLiteral("x.tdb")));
    }

    void dataPathMapping_data()
    {
        QTest::addColumn<QString>("onDisk");
        QTest::addColumn<QString>("asNamed");

        QTest::newRow("exact") << "index.tdb"
                               << "\\index.tdb";
        QTest::newRow("subfolder") << "FLAGI/Австрия.JPG"
                                   << "\\FLAGI\\Австрия.JPG";
        QTest::newRow("file case differs") << "iws/17.jpg"
                                           << "\\IWS\\17.JPG";
        QTest::newRow("cyrillic case differs") << "FLAGI/австрия.jpg"
                                               << "\\FLAGI\\Австрия.JPG";
        QTest::newRow("blank in name") << "FLAGI/Сан Марино.JPG"
                                       << "\\FLAGI\\Сан Марино.JPG";
    }

    void dataPathMapping()
    {
        QFETCH(QString, onDisk);
        QFETCH(QString, asNamed);
        QTemporaryDir dir;
        QVERIFY(writeBytes(dir.filePath(onDisk), "x"));
        data::setFolder(dir.path());
        // The same file, as the file system compares names: letter case counts on Linux,
        // not on Windows.
        const QString found = data::dataPath(asNamed);
        // The QFileInfo objects are compared instead of the strings, so a found path that differs
        // in letter case can still match where the file system ignores case.
        QVERIFY2(QFileInfo(found) == QFileInfo(dir.filePath(onDisk)), qPrintable(found));
    }

    void dataPathOfMissingFileIsAsWritten()
    {
        QTemporaryDir dir;
        data::setFolder(dir.path());
        // When no file matches, the name is joined to the folder as written: backslashes become
        // slashes and letter case stays.
        QCOMPARE(data::dataPath(QStringLiteral("\\UPZN\\9.jpg")), dir.path() + QStringLiteral("/UPZN/9.jpg"));
        // A data folder given with a trailing separator (a drive's root) still resolves.
        QVERIFY(writeBytes(dir.filePath("t3.tdb"), "x"));
        // A trailing separator on the folder must not keep a file directly under it from being
        // found.
        data::setFolder(dir.path() + u'/');
        QVERIFY(QFile::exists(data::dataPath(QStringLiteral("\\t3.tdb"))));
    }
};

#include "testmain.h"
TARVEL_TEST_GUILESS_MAIN(TestTdbReader)
#include "tst_tdbreader.moc"
