// The directory files the program ships: they must read cleanly with the program's own
// reader, hold what the searches expect, and match what data/src regenerates.

#include "data/cp1251.h"
#include "data/tdbreader.h"
#include "lists/collation.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kDataDir = QStringLiteral(TARVEL_SOURCE_DIR "/data");

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QStringList itemsOf(const QString &name)
{
    return tarvel::data::splitItems(readBytes(kDataDir + u'/' + name));
}

// Items end "-digits"; the name is everything before the last "-".
QString nameOf(const QString &item)
{
    return item.left(item.lastIndexOf(u'-'));
}

} // namespace

class ShippedData : public QObject
{
    Q_OBJECT

private slots:
    void fileFormat_data();
    void fileFormat();
    void codes_data();
    void codes();
    void wellKnownPostalCodes_data();
    void wellKnownPostalCodes();
    void wellKnownTelephoneCodes_data();
    void wellKnownTelephoneCodes();
    void sameNamesAreToldApart();
    void generatorRefusesFaultySources_data();
    void generatorRefusesFaultySources();
    void regeneratingGivesTheSameBytes();
};

void ShippedData::fileFormat_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("minItems");
    QTest::newRow("index") << "index.tdb" << 1000;
    QTest::newRow("telcod") << "telcod.tdb" << 1000;
    for (int n = 1; n <= 7; ++n)
        QTest::newRow(qPrintable(QStringLiteral("t%1").arg(n))) << QStringLiteral("t%1.tdb").arg(n) << 30;
}

// CP1251, CR LF, one item a line, no item split by a comma or quote, no repeats, sorted.
void ShippedData::fileFormat()
{
    QFETCH(QString, file);
    QFETCH(int, minItems);
    const QByteArray bytes = readBytes(kDataDir + u'/' + file);
    QVERIFY2(!bytes.isEmpty(), qPrintable(file + " is missing or empty"));

    // Every LF is part of a CR LF and the file ends with one; no UTF-8 slipped in.
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    QCOMPARE(bytes.count('\r'), bytes.count("\r\n"));
    QVERIFY2(!bytes.contains("\xD0\x90") && !bytes.contains("\xD0\xBE"), "looks like UTF-8, not Windows-1251");
    QVERIFY(!bytes.contains(',') && !bytes.contains('"') && !bytes.contains('\t'));

    // The program's own reader sees exactly one item a line.
    bool unterminated = true;
    const QStringList items = tarvel::data::splitItems(bytes, &unterminated);
    QVERIFY(!unterminated);
    const QList<QByteArray> lines = QByteArray(bytes).replace("\r\n", "\n").chopped(1).split('\n');
    QCOMPARE(items.size(), lines.size());
    QVERIFY2(items.size() >= minItems, qPrintable(QStringLiteral("%1 items").arg(items.size())));

    // Round trip through the code page: nothing was lost to '?'.
    for (qsizetype i = 0; i < items.size(); ++i) {
        bool ok = false;
        QCOMPARE(tarvel::data::toCp1251(items[i], &ok), lines[i]);
        QVERIFY(ok);
        QVERIFY2(!items[i].isEmpty() && items[i] == items[i].trimmed(), qPrintable(items[i]));
    }

    QSet<QString> seen;
    for (const QString &item : items) {
        QVERIFY2(!seen.contains(item), qPrintable("repeated: " + item));
        seen.insert(item);
    }

    for (qsizetype i = 1; i < items.size(); ++i)
        QVERIFY2(tarvel::lists::collationCompare(items[i - 1], items[i]) < 0,
                 qPrintable(items[i - 1] + " comes before " + items[i]));
}

void ShippedData::codes_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("index") << "index.tdb" << R"(^\S.*\S-\d{6}$)";
    QTest::newRow("telcod") << "telcod.tdb" << R"(^\S.*\S-\d{3,5}$)";
    for (int n = 1; n <= 7; ++n)
        QTest::newRow(qPrintable(QStringLiteral("t%1").arg(n))) << QStringLiteral("t%1.tdb").arg(n) << R"(^\S.*\S-\d{3,5}$)";
}

// The postal search compares the last six characters with what was typed and drops
// the one before them; the telephone lists split at the last "-".
void ShippedData::codes()
{
    QFETCH(QString, file);
    QFETCH(QString, pattern);
    const QRegularExpression shape(pattern);
    const QStringList items = itemsOf(file);
    QVERIFY(!items.isEmpty());
    for (const QString &item : items) {
        QVERIFY2(shape.match(item).hasMatch(), qPrintable(file + ": " + item));
        if (file == u"index.tdb") {
            QCOMPARE(item.at(item.size() - 7), u'-');
            // Russian postal codes begin with 1 to 6.
            const QChar first = item.at(item.size() - 6);
            QVERIFY2(first >= u'1' && first <= u'6', qPrintable(item));
        }
    }
}

void ShippedData::wellKnownPostalCodes_data()
{
    QTest::addColumn<QString>("item");
    for (const char *item : {"Москва-101000", "Санкт-Петербург-190000", "Новосибирск-630000", "Екатеринбург-620000",
                             "Казань-420000", "Нижний Новгород-603000", "Самара-443000", "Ростов-на-Дону-344000",
                             "Уфа-450000", "Красноярск-660000", "Владивосток-690000", "Тверь-170000", "Тула-300000",
                             "Горно-Алтайск-649000", "Киров (Калужская обл.)-249440", "Киров (Кировская обл.)-610000",
                             // district centres, which are not towns
                             "Кошехабль-385400", "Кош-Агач-649780", "Верхняя Тойма-165500", "Погар-243550"})
        QTest::newRow(item) << QString::fromUtf8(item);
}

void ShippedData::wellKnownPostalCodes()
{
    QFETCH(QString, item);
    QVERIFY2(itemsOf(QStringLiteral("index.tdb")).contains(item), qPrintable(item));
}

void ShippedData::wellKnownTelephoneCodes_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("item");
    QTest::newRow("Moscow") << "telcod.tdb" << "Москва-495";
    QTest::newRow("St Petersburg") << "telcod.tdb" << "Санкт-Петербург-812";
    QTest::newRow("Novosibirsk") << "telcod.tdb" << "Новосибирск-383";
    QTest::newRow("Abakan") << "telcod.tdb" << "Абакан-3902";
    QTest::newRow("Gorno-Altaysk") << "telcod.tdb" << "Горно-Алтайск-38822";
    QTest::newRow("Vyborg") << "t1.tdb" << "Выборг-81378";
    QTest::newRow("Gatchina") << "t1.tdb" << "Гатчина-81371";
    QTest::newRow("Klin") << "t2.tdb" << "Клин-49624";
    QTest::newRow("Arzamas") << "t3.tdb" << "Арзамас-83147";
    QTest::newRow("Tolyatti") << "t4.tdb" << "Тольятти-8482";
    QTest::newRow("Nizhny Tagil") << "t5.tdb" << "Нижний Тагил-3435";
    QTest::newRow("Engels") << "t6.tdb" << "Энгельс-8453";
    QTest::newRow("Taganrog") << "t7.tdb" << "Таганрог-8634";
}

void ShippedData::wellKnownTelephoneCodes()
{
    QFETCH(QString, file);
    QFETCH(QString, item);
    QVERIFY2(itemsOf(file).contains(item), qPrintable(file + ": " + item));
}

// Two localities of one name must not both show up as a bare "Name": the user could not
// tell which code is whose.
void ShippedData::sameNamesAreToldApart()
{
    for (const char *file : {"index.tdb", "telcod.tdb", "t1.tdb", "t2.tdb", "t3.tdb", "t4.tdb", "t5.tdb", "t6.tdb", "t7.tdb"}) {
        QHash<QString, QString> byName;
        for (const QString &item : itemsOf(QString::fromLatin1(file))) {
            const QString name = nameOf(item);
            QVERIFY2(!byName.contains(name), qPrintable(QStringLiteral("%1: %2 and %3").arg(file, byName.value(name), item)));
            byName.insert(name, item);
        }
    }
}

void ShippedData::generatorRefusesFaultySources_data()
{
    QTest::addColumn<QByteArray>("indexSource");
    QTest::addColumn<QString>("complaint");
    QTest::newRow("code outside its region") << QByteArray("[Тульская обл.: 300-301]\nТула\t170000\n") << "outside";
    QTest::newRow("five-digit postal code") << QByteArray("[Тульская обл.: 300-301]\nТула\t30000\n") << "digits";
    QTest::newRow("comma in a name") << QByteArray("[Тульская обл.: 300-301]\nТула, город\t300000\n") << "comma";
    QTest::newRow("twice in a region") << QByteArray("[Тульская обл.: 300-301]\nТула\t300000\nТула\t300001\n") << "twice";
    QTest::newRow("no region") << QByteArray("Тула\t300000\n") << "region";
    QTest::newRow("letter outside the code page") << QByteArray("[Тульская обл.: 300-301]\nTu\xC5\x82\x61\t300000\n") << "1251";
}

// A faulty source line must stop the run and leave the output alone, naming the line.
void ShippedData::generatorRefusesFaultySources()
{
    QFETCH(QByteArray, indexSource);
    QFETCH(QString, complaint);
    QTemporaryDir src;
    QTemporaryDir out;
    QVERIFY(src.isValid() && out.isValid());
    // The other sources come from the repository, so only index.txt is at fault.
    for (const QFileInfo &fi : QDir(kDataDir + QStringLiteral("/src")).entryInfoList({QStringLiteral("*.txt")}))
        QVERIFY(QFile::copy(fi.absoluteFilePath(), src.filePath(fi.fileName())));
    QFile index(src.filePath(QStringLiteral("index.txt")));
    QVERIFY(index.remove() && index.open(QIODevice::WriteOnly));
    index.write(indexSource);
    index.close();

    QProcess gen;
    gen.start(QStringLiteral(TARVEL_BINARY_DIR "/tarvel-gendata"), {src.path(), out.path()});
    QVERIFY(gen.waitForFinished(60000));
    QCOMPARE(gen.exitStatus(), QProcess::NormalExit);
    QVERIFY(gen.exitCode() != 0);
    const QString err = QString::fromUtf8(gen.readAllStandardError());
    QVERIFY2(err.contains(u"index.txt:") && err.contains(complaint), qPrintable(err));
    QVERIFY2(QDir(out.path()).entryList(QDir::Files).isEmpty(), "a faulty run wrote files");
}

void ShippedData::regeneratingGivesTheSameBytes()
{
    QTemporaryDir out;
    QVERIFY(out.isValid());
    QProcess gen;
    gen.start(QStringLiteral(TARVEL_BINARY_DIR "/tarvel-gendata"), {kDataDir + QStringLiteral("/src"), out.path()});
    QVERIFY(gen.waitForFinished(60000));
    QVERIFY2(gen.exitStatus() == QProcess::NormalExit && gen.exitCode() == 0, gen.readAllStandardError().constData());
    QStringList names = {QStringLiteral("index.tdb"), QStringLiteral("telcod.tdb")};
    for (int n = 1; n <= 7; ++n)
        names << QStringLiteral("t%1.tdb").arg(n);
    QStringList expected = names;
    expected.sort();
    QCOMPARE(QDir(out.path()).entryList(QDir::Files, QDir::Name), expected);
    for (const QString &name : names)
        QVERIFY2(readBytes(out.filePath(name)) == readBytes(kDataDir + u'/' + name),
                 qPrintable(name + " differs from what data/src gives; rerun tarvel-gendata"));
}

QTEST_GUILESS_MAIN(ShippedData)
#include "tst_shipped_data.moc"
