// The paint colour table, its two keys per row, and the shipped paint list it colours.

#include "data/cp1251.h"
#include "data/tdbreader.h"
#include "dataitems.h"
#include "files.h"
#include "vehicles/paintcolours.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using tarvel::testing::kDataDir;
using tarvel::testing::readBytes;

using namespace tarvel::vehicles;

// Registers std::optional<int> with the meta-type system so that colourFor_data can put it in a
// QTest column and colourFor can fetch it; an empty optional stands for a text that matches no
// preview key.
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// Collects the name-first key of each row of paintColours() in table order. table, previewRows and
// shippedListHoldsEveryKey use it as the reference list of stored keys.
QStringList nameFirstKeys()
{
    QStringList keys;
    for (const PaintColour &row : paintColours())
        keys << QString::fromUtf16(row.key);
    return keys;
}

// The colour of the first row whose key equals the text, as the window's preview finds it.
std::optional<int> colourFor(const QString &text)
{
    // The comparison is exact and case-sensitive and keeps blanks. The rows of colourFor_data that
    // expect no colour, such as a missing trailing blank or lower case, depend on that.
    for (const tarvel::lists::PreviewRow &row : paintPreviewRows())
        if (text == QStringView(row.key))
            return row.colour;
    return std::nullopt;
}

} // namespace

class TestPaintColours : public QObject
{
    Q_OBJECT
private slots:
    void table();
    void codeFirstKey_data();
    void codeFirstKey();
    void previewRows();
    void colourFor_data();
    void colourFor();
    void shippedListHoldsEveryKey();
    void generatorKeepsTrailingBlanks();
    void generatorRefusesFaultyItems_data();
    void generatorRefusesFaultyItems();
};

void TestPaintColours::table()
{
    // The table must have 209 rows. Of these, 60 have colour 0,0,0, and 5 keys end in a blank.
    const QStringList keys = nameFirstKeys();
    QCOMPARE(keys.size(), 209);
    int black = 0;
    // Each comparison gives a bool, so it adds 0 or 1 to the count.
    for (const PaintColour &row : paintColours())
        black += row.colour == Rgb{0, 0, 0};
    QCOMPARE(black, 60);
    QSet<QString> all(keys.cbegin(), keys.cend());
    for (const QString &k : keys)
        all.insert(tarvel::vehicles::codeFirstKey(k));
    // The 209 name-first keys plus their 209 code-first forms give 418 entries only if no two keys
    // collide, whether they have the same form or different forms.
    QCOMPARE(all.size(), 2 * 209); // no key, of either form, occurs twice
    // Trailing blanks are part of the stored key, and colourFor relies on that: a key that ends in
    // blanks is found only with its blanks.
    int trailing = 0;
    for (const QString &k : keys)
        trailing += k.endsWith(u' ');
    QCOMPARE(trailing, 5);
}

void TestPaintColours::codeFirstKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("codeFirst");
    // codeFirstKey splits at the last dash and swaps the halves. For example, the name "Абрикос:
    // серебристо-абрикосовый" and the code "102: M" become "102: M-" followed by the name. Dashes
    // inside the name stay.
    QTest::newRow("metallic") << "Абрикос: серебристо-абрикосовый-102: M"
                              << "102: M-Абрикос: серебристо-абрикосовый";
    QTest::newRow("hyphen in the name") << "Валюта-1: серебристо-светло-зеленый-300"
                                        << "300-Валюта-1: серебристо-светло-зеленый";
    QTest::newRow("N/A in the key") << "Калина-104: N/A"
                                    << "104: N/A-Калина";
    // Trailing blanks are cut from the code part before it moves to the front, so "351   " becomes
    // "351".
    QTest::newRow("trailing blanks dropped") << "Вереск: серо-зеленый-351   "
                                             << "351-Вереск: серо-зеленый";
    QTest::newRow("blanks after the mark") << "Темно-синий-471: M  "
                                           << "471: M-Темно-синий";
    QTest::newRow("double blank inside kept") << "Валюта-2: серебристо-зеленый-310:  M"
                                              << "310:  M-Валюта-2: серебристо-зеленый";
    // When nothing follows the last dash, the code part is empty, so "Имя-" becomes the empty
    // code, the dash, then "Имя".
    QTest::newRow("dash last") << "Имя-"
                               << "-Имя";
    // When nothing precedes the only dash, "-123" becomes "123", the dash, then an empty name.
    QTest::newRow("dash first") << "-123"
                                << "123-";
}

void TestPaintColours::codeFirstKey()
{
    QFETCH(QString, key);
    QFETCH(QString, codeFirst);
    QCOMPARE(tarvel::vehicles::codeFirstKey(key), codeFirst);
}

// Both keys of every row, and nothing else; no key twice, so no row hides another.
void TestPaintColours::previewRows()
{
    // The first 209 rows are the name-first keys in table order, and rows 209 to 417 are their
    // code-first forms in the same order. So rows i and 209+i come from the same table row.
    const auto rows = paintPreviewRows();
    QCOMPARE(rows.size(), std::size_t(2 * 209));
    QSet<QString> keys;
    for (const auto &row : rows)
        keys.insert(QString::fromUtf16(row.key));
    QCOMPARE(keys.size(), 2 * 209);
    for (size_t i = 0; i < 209; ++i) {
        const PaintColour &c = paintColours()[i];
        QCOMPARE(QString::fromUtf16(rows[i].key), QString::fromUtf16(c.key));
        QCOMPARE(QString::fromUtf16(rows[209 + i].key), tarvel::vehicles::codeFirstKey(QString::fromUtf16(c.key)));
        // Packs the three channels as 0xRRGGBB. For example, red 0xCC, green 0x66 and blue 0x33
        // give 0xCC6633, the value that colourFor_data expects for the "Абрикос" key.
        const int rgb = (c.colour.red << 16) | (c.colour.green << 8) | c.colour.blue;
        QCOMPARE(rows[i].colour, rgb);
        QCOMPARE(rows[209 + i].colour, rgb);
        // Only the name-first half is checked for an absent picture and text.
        QVERIFY(!rows[i].picture && !rows[i].text);
    }
}

void TestPaintColours::colourFor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<int>>("colour");
    const std::optional<int> none;
    QTest::newRow("name first") << "Абрикос: серебристо-абрикосовый-102: M" << std::optional(0xCC6633);
    QTest::newRow("code first") << "102: M-Абрикос: серебристо-абрикосовый" << std::optional(0xCC6633);
    // A row whose colour is black yields the value 0. That differs from an empty optional, which
    // means no key matched.
    QTest::newRow("no sample colour") << "Аквамарин: зеленый металлик-461" << std::optional(0);
    QTest::newRow("Черный-601 is not black") << "Черный-601" << std::optional(0x040001);
    QTest::newRow("N/A in the key, real colour") << "Калина-104: N/A" << std::optional(0x9C3523);
    QTest::newRow("key with its blanks") << "Вереск: серо-зеленый-351   " << std::optional(0);
    // Without its three trailing blanks, the name-first key matches nothing.
    QTest::newRow("key without its blanks") << "Вереск: серо-зеленый-351" << none;
    // The code-first form drops those trailing blanks, so there the key without blanks is the one
    // that matches.
    QTest::newRow("code-first without blanks") << "351-Вереск: серо-зеленый" << std::optional(0);
    QTest::newRow("blank added") << "Белый-201 " << none;
    QTest::newRow("letter case") << "белый-201" << none;
    QTest::newRow("prefix of a key") << "Белый-20" << none;
    QTest::newRow("swapped twice") << "Белый-201-201" << none;
    QTest::newRow("empty") << "" << none;
    QTest::newRow("last row") << "Яшма: темно-вишневый-140" << std::optional(0x401F24);
    // A code-first key with a four-digit code is still found, because matching is by whole text
    // and does not depend on a code width.
    QTest::newRow("four-digit code") << "1021-Лотос" << std::optional(0);
}

void TestPaintColours::colourFor()
{
    QFETCH(QString, text);
    QFETCH(std::optional<int>, colour);
    QCOMPARE(::colourFor(text), colour);
}

// vazcolor.tdb, read with the program's reader, lists exactly the colour table's keys.
void TestPaintColours::shippedListHoldsEveryKey()
{
    const QByteArray bytes = readBytes(kDataDir + QStringLiteral("/vazcolor.tdb"));
    QVERIFY(!bytes.isEmpty());
    // The file must end in CRLF. The next check also requires that every line feed is part of a
    // CRLF pair.
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    // As the message says, these UTF-8 byte pairs must not occur, because the file has to be
    // Windows-1251.
    QVERIFY2(!bytes.contains("\xD0\x90") && !bytes.contains("\xD0\xBE"), "looks like UTF-8, not Windows-1251");
    // Starts as true, so a splitItems that never clears the flag makes the test fail.
    bool unterminated = true;
    QStringList items = tarvel::testing::splitItems(bytes, &unterminated);
    QVERIFY(!unterminated);
    QCOMPARE(items.size(), 209);
    QStringList keys = nameFirstKeys();
    // Both lists are sorted, so only the set of items, with any duplicates, is compared and not
    // the order in the file.
    items.sort();
    keys.sort();
    QCOMPARE(items, keys);
}

void TestPaintColours::generatorKeepsTrailingBlanks()
{
    QTemporaryDir out;
    QVERIFY(out.isValid());
    QProcess gen;
    // Runs the generator on the shipped sources and writes into a fresh temporary directory,
    // waiting up to 60 seconds.
    gen.start(QStringLiteral(TARVEL_BINARY_DIR "/tarvel-gendata"), {kDataDir + QStringLiteral("/src"), out.path()});
    QVERIFY(gen.waitForFinished(60000));
    QVERIFY2(gen.exitStatus() == QProcess::NormalExit && gen.exitCode() == 0, gen.readAllStandardError().constData());
    const QByteArray made = readBytes(out.filePath(QStringLiteral("vazcolor.tdb")));
    // The regenerated file must match the shipped one byte for byte.
    QCOMPARE(made, readBytes(kDataDir + QStringLiteral("/vazcolor.tdb")));
    // A key with two trailing blanks is written in quotes on its own CRLF line, in Windows-1251,
    // so the blanks survive.
    QVERIFY(made.contains(tarvel::data::toCp1251(u"\r\n\"Черный-603  \"\r\n")));
}

void TestPaintColours::generatorRefusesFaultyItems_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("complaint");
    QTest::newRow("comma") << QByteArray("Белый, матовый-201") << "comma";
    QTest::newRow("no dash") << QByteArray("Белый 201") << "\"-\"";
    QTest::newRow("leading blank") << QByteArray("\" Белый-201\"") << "begin with a blank";
    // Appends an item that is already in the list, so the generator must report the duplicate.
    QTest::newRow("twice") << QByteArray("Белый-201") << "already on line";
    QTest::newRow("outside the code page") << QByteArray("Белый-201 ✓") << "Windows-1251";
}

void TestPaintColours::generatorRefusesFaultyItems()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, complaint);
    QTemporaryDir src;
    QTemporaryDir out;
    QVERIFY(src.isValid() && out.isValid());
    // Copies every .txt source so the generator sees a complete set, with only vazcolor.txt
    // changed.
    for (const QFileInfo &fi : QDir(kDataDir + QStringLiteral("/src")).entryInfoList({QStringLiteral("*.txt")}))
        QVERIFY(QFile::copy(fi.absoluteFilePath(), src.filePath(fi.fileName())));
    QFile list(src.filePath(QStringLiteral("vazcolor.txt")));
    // The copy may keep the source file's permissions, so the owner is given write access before
    // appending.
    QVERIFY(list.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(list.open(QIODevice::Append));
    list.write(line + '\n');
    list.close();
    QProcess gen;
    gen.start(QStringLiteral(TARVEL_BINARY_DIR "/tarvel-gendata"), {src.path(), out.path()});
    QVERIFY(gen.waitForFinished(60000));
    QVERIFY(gen.exitCode() != 0);
    const QString err = QString::fromUtf8(gen.readAllStandardError());
    // The error must name the source file, followed by a colon, and contain the complaint text of
    // the row.
    QVERIFY2(err.contains(u"vazcolor.txt:") && err.contains(complaint), qPrintable(err));
    // A refused run must leave the output directory without files, so there is no partial output.
    QVERIFY2(QDir(out.path()).entryList(QDir::Files).isEmpty(), "a faulty run wrote files");
}

#include "testmain.h"
TARVEL_TEST_APPLESS_MAIN(TestPaintColours)
#include "tst_paintcolours.moc"
