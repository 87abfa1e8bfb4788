// The directory files the program ships: they must read cleanly with the program's own
// reader, hold what the searches expect, and match what data/src regenerates.

#include "data/cp1251.h"
#include "data/tdbreader.h"
#include "dataitems.h"
#include "files.h"
#include "lists/collation.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using tarvel::testing::kDataDir;
using tarvel::testing::readBytes;

namespace {

QStringList itemsOf(const QString &name)
{
    return tarvel::testing::splitItems(readBytes(kDataDir + u'/' + name));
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
    void everyZoneHasATown();
    void regionalListsAgreeWithTelcod_data();
    void regionalListsAgreeWithTelcod();
    void sameNamesAreToldApart();
    void generatorRefusesFaultySources_data();
    void generatorRefusesFaultySources();
    void generatorNamesPostOffices_data();
    void generatorNamesPostOffices();
    void regeneratingGivesTheSameBytes();
};

void ShippedData::fileFormat_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("minItems");
    // Every regular and main post office of the country.
    QTest::newRow("index") << "index.tdb" << 40000;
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
    const QStringList items = tarvel::testing::splitItems(bytes, &unterminated);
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
    QTest::newRow("index") << "index.tdb"
                           << R"(^\S.*\S-\d{6}$)";
    QTest::newRow("telcod") << "telcod.tdb"
                            << R"(^\S.*\S-\d{3,5}$)";
    for (int n = 1; n <= 7; ++n)
        QTest::newRow(qPrintable(QStringLiteral("t%1").arg(n)))
            << QStringLiteral("t%1.tdb").arg(n) << R"(^\S.*\S-\d{3,5}$)";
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
    for (const char *item : {"Москва-101000", "Москва-119019", "Санкт-Петербург-190000", "Новосибирск-630000",
                             "Екатеринбург-620000", "Казань-420000", "Нижний Новгород-603000", "Ростов-на-Дону-344000",
                             "Уфа-450000", "Красноярск-660000", "Владивосток-690000", "Тверь-170000", "Тула-300000",
                             "Горно-Алтайск-649000", "Петропавловск-Камчатский-683000", "Якутск-677000",
                             // one name, several places: district and region tell them apart
                             "Киров (Кировская обл.)-610000", "Киров (Кировский р-н; Калужская обл.)-249440",
                             "Андреевка (Баганский р-н; Новосибирская обл.)-632791",
                             // district centres and villages
                             "Кошехабль-385400", "Кош-Агач-649780", "Верхняя Тойма-165500", "Погар-243550",
                             // Crimea and Sevastopol
                             "Симферополь-295000", "Ялта-298600", "Севастополь-299011"})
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
    QTest::newRow("Moscow") << "telcod.tdb"
                            << "Москва-495";
    QTest::newRow("St Petersburg") << "telcod.tdb"
                                   << "Санкт-Петербург-812";
    QTest::newRow("Novosibirsk") << "telcod.tdb"
                                 << "Новосибирск-383";
    QTest::newRow("Abakan") << "telcod.tdb"
                            << "Абакан-3902";
    QTest::newRow("Gorno-Altaysk") << "telcod.tdb"
                                   << "Горно-Алтайск-38822";
    QTest::newRow("Vyborg") << "t1.tdb"
                            << "Выборг-81378";
    QTest::newRow("Gatchina") << "t1.tdb"
                              << "Гатчина-81371";
    QTest::newRow("Klin") << "t2.tdb"
                          << "Клин-49624";
    QTest::newRow("Arzamas") << "t3.tdb"
                             << "Арзамас-83147";
    QTest::newRow("Tolyatti") << "t4.tdb"
                              << "Тольятти-8482";
    QTest::newRow("Nizhny Tagil") << "t5.tdb"
                                  << "Нижний Тагил-3435";
    QTest::newRow("Engels") << "t6.tdb"
                            << "Энгельс-8453";
    QTest::newRow("Taganrog") << "t7.tdb"
                              << "Таганрог-8634";
    // The zones of Crimea, Sevastopol and Baikonur.
    QTest::newRow("Simferopol") << "telcod.tdb"
                                << "Симферополь-3652";
    QTest::newRow("Kerch") << "telcod.tdb"
                           << "Керчь-36561";
    QTest::newRow("Sevastopol") << "telcod.tdb"
                                << "Севастополь-8692";
    QTest::newRow("Baikonur") << "telcod.tdb"
                              << "Байконур-33622";
    // District centres of Amur oblast and of Crimea; 41633 is a number block of one operator
    // in Райчихинск, not the town's code.
    QTest::newRow("Raychikhinsk") << "telcod.tdb"
                                  << "Райчихинск-41647";
    QTest::newRow("Belogorsk, Amur") << "telcod.tdb"
                                     << "Белогорск (Амурская обл.)-41641";
    QTest::newRow("Tynda") << "telcod.tdb"
                           << "Тында-41656";
    QTest::newRow("Belogorsk, Crimea") << "telcod.tdb"
                                       << "Белогорск (Респ. Крым)-36559";
    QTest::newRow("Bakhchysarai") << "telcod.tdb"
                                  << "Бахчисарай-36554";
    QTest::newRow("Alushta") << "telcod.tdb"
                             << "Алушта-36560";
    // A town within St Petersburg dials the city's code; 81376 is the rural district's.
    QTest::newRow("Lomonosov") << "telcod.tdb"
                               << "Ломоносов-812";
    QTest::newRow("Bolshaya Izhora") << "telcod.tdb"
                                     << "Большая Ижора-81376";
}

// Every geographic dialling zone of Russia has at least one town in the list, so a code
// typed from any part of the country finds its place.
void ShippedData::everyZoneHasATown()
{
    const QStringList zones =
        QStringLiteral("301 302 336 341 342 343 345 346 347 349 351 352 353 365 381 382 383 384 385 388 390 "
                       "391 394 395 401 411 413 415 416 421 423 424 426 427 471 472 473 474 475 481 482 483 "
                       "484 485 486 487 491 492 493 494 495 496 498 499 811 812 813 814 815 816 817 818 820 "
                       "821 831 833 834 835 836 841 842 843 844 845 846 847 848 851 855 861 862 863 865 866 "
                       "867 869 871 872 873 877 878 879")
            .split(u' ');
    QCOMPARE(zones.size(), 92);
    QSet<QString> covered;
    for (const QString &item : itemsOf(QStringLiteral("telcod.tdb")))
        covered.insert(item.mid(item.lastIndexOf(u'-') + 1).left(3));
    QStringList missing;
    for (const QString &zone : zones)
        if (!covered.contains(zone))
            missing << zone;
    QVERIFY2(missing.isEmpty(), qPrintable("zones without a town: " + missing.join(u' ')));
}

void ShippedData::regionalListsAgreeWithTelcod_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("zones");
    QTest::newRow("t1") << "t1.tdb"
                        << "Ленинградская обл." << QStringList{"813"};
    QTest::newRow("t2") << "t2.tdb"
                        << "Московская обл." << QStringList{"495", "496", "498"};
    QTest::newRow("t3") << "t3.tdb"
                        << "Нижегородская обл." << QStringList{"831"};
    QTest::newRow("t4") << "t4.tdb"
                        << "Самарская обл." << QStringList{"846", "848"};
    QTest::newRow("t5") << "t5.tdb"
                        << "Свердловская обл." << QStringList{"343"};
    QTest::newRow("t6") << "t6.tdb"
                        << "Саратовская обл." << QStringList{"845"};
    QTest::newRow("t7") << "t7.tdb"
                        << "Ростовская обл." << QStringList{"863"};
}

// A town of an oblast that both lists name has the same code in both: a code corrected
// in one list only would leave the other wrong.
void ShippedData::regionalListsAgreeWithTelcod()
{
    QFETCH(QString, file);
    QFETCH(QString, label);
    QFETCH(QStringList, zones);
    QHash<QString, QString> telcod;
    for (const QString &item : itemsOf(QStringLiteral("telcod.tdb")))
        telcod.insert(nameOf(item), item.mid(item.lastIndexOf(u'-') + 1));
    const auto inZone = [&](const QString &code) {
        return std::any_of(zones.cbegin(), zones.cend(), [&](const QString &z) { return code.startsWith(z); });
    };
    int shared = 0;
    for (const QString &item : itemsOf(file)) {
        const QString name = nameOf(item);
        const QString code = item.mid(item.lastIndexOf(u'-') + 1);
        QString other = telcod.value(name + QStringLiteral(" (") + label + u')');
        if (other.isEmpty() && inZone(telcod.value(name)))
            other = telcod.value(name);
        if (other.isEmpty())
            continue;
        ++shared;
        QVERIFY2(other == code, qPrintable(QStringLiteral("%1: %2, telcod.tdb: %3").arg(file, item, other)));
    }
    QVERIFY2(shared >= 20, qPrintable(QStringLiteral("only %1 towns in both lists").arg(shared)));
}

void ShippedData::wellKnownTelephoneCodes()
{
    QFETCH(QString, file);
    QFETCH(QString, item);
    QVERIFY2(itemsOf(file).contains(item), qPrintable(file + ": " + item));
}

// Two localities of one name must not both show up as the same bare "Name": the user
// could not tell which code is whose. In the postal list a town with many offices has
// one item per office under the one name, so there a name told apart by "(district;
// region)" must not also stand bare.
void ShippedData::sameNamesAreToldApart()
{
    for (const char *file : {"telcod.tdb", "t1.tdb", "t2.tdb", "t3.tdb", "t4.tdb", "t5.tdb", "t6.tdb", "t7.tdb"}) {
        QHash<QString, QString> byName;
        for (const QString &item : itemsOf(QString::fromLatin1(file))) {
            const QString name = nameOf(item);
            QVERIFY2(!byName.contains(name),
                     qPrintable(QStringLiteral("%1: %2 and %3").arg(file, byName.value(name), item)));
            byName.insert(name, item);
        }
    }

    const QStringList postal = itemsOf(QStringLiteral("index.tdb"));
    QHash<QString, QString> bare;
    for (const QString &item : postal)
        bare.insert(item.left(item.size() - 7), item);
    static const QRegularExpression toldApart(
        QStringLiteral(R"(^(.+) \([^()]+(?:р-н|улус|обл\.|край|Респ\.|Респ\. \S+|АО)\)$)"));
    int qualified = 0;
    for (const QString &item : postal) {
        const auto m = toldApart.match(item.left(item.size() - 7));
        if (!m.hasMatch())
            continue;
        ++qualified;
        QVERIFY2(!bare.contains(m.captured(1)), qPrintable(item + " and " + bare.value(m.captured(1))));
    }
    QVERIFY2(qualified > 1000, qPrintable(QString::number(qualified)));
}

namespace {

// Runs the generator over the repository's sources with one of them replaced.
struct GeneratorRun
{
    int exitCode = -1;
    QString errors;
    QTemporaryDir out;
};

void runGenerator(const QString &file, const QByteArray &source, GeneratorRun &run)
{
    QTemporaryDir src;
    QVERIFY(src.isValid() && run.out.isValid());
    for (const QFileInfo &fi : QDir(kDataDir + QStringLiteral("/src")).entryInfoList({QStringLiteral("*.txt")}))
        QVERIFY(QFile::copy(fi.absoluteFilePath(), src.filePath(fi.fileName())));
    QFile f(src.filePath(file));
    QVERIFY(f.remove() && f.open(QIODevice::WriteOnly));
    f.write(source);
    f.close();

    QProcess gen;
    gen.start(QStringLiteral(TARVEL_BINARY_DIR "/tarvel-gendata"), {src.path(), run.out.path()});
    QVERIFY(gen.waitForFinished(60000));
    QCOMPARE(gen.exitStatus(), QProcess::NormalExit);
    run.exitCode = gen.exitCode();
    run.errors = QString::fromUtf8(gen.readAllStandardError());
}

const QByteArray kExtractHead = "# test extract\n[Тульская область]\n";

} // namespace

void ShippedData::generatorRefusesFaultySources_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("complaint");
    // The hand-kept lists: region lines with the code prefixes of the region.
    QTest::newRow("code outside its region")
        << "telcod.txt" << QByteArray("[Тульская обл.: 487]\nТула\t4912\n") << "outside";
    QTest::newRow("two-digit code") << "telcod.txt" << QByteArray("[Тульская обл.: 487]\nТула\t48\n") << "digits";
    QTest::newRow("comma in a name") << "telcod.txt" << QByteArray("[Тульская обл.: 487]\nТула, город\t4872\n")
                                     << "comma";
    QTest::newRow("twice in a region") << "telcod.txt" << QByteArray("[Тульская обл.: 487]\nТула\t4872\nТула\t4873\n")
                                       << "twice";
    QTest::newRow("no region") << "telcod.txt" << QByteArray("Тула\t4872\n") << "region";
    QTest::newRow("letter outside the code page")
        << "telcod.txt" << QByteArray("[Тульская обл.: 487]\nTu\xC5\x82\x61\t4872\n") << "1251";
    // The post-office extract: one office a line.
    QTest::newRow("five-digit postal code") << "index.txt" << kExtractHead + "30000\tО\t\tТула\t\t\n"
                                            << "6 digits";
    QTest::newRow("code twice") << "index.txt" << kExtractHead + "300000\tО\t\tТула\t\t\n300000\tО\t\tТула\t\t\n"
                                << "already on line";
    QTest::newRow("office before a region") << "index.txt" << QByteArray("300000\tО\t\tТула\t\t\n") << "region";
    QTest::newRow("missing field") << "index.txt" << kExtractHead + "300000\tО\tТула\t\t\n"
                                   << "six tab-separated";
    QTest::newRow("no name at all") << "index.txt" << kExtractHead + "300000\tО\t\t\t\t\n"
                                    << "no locality";
    QTest::newRow("letter with no stand-in") << "index.txt" << kExtractHead + "300000\tО\t\tTu\xC5\x82\x61\t\t\n"
                                             << "1251";
}

// A faulty source line must stop the run and leave the output alone, naming the line.
void ShippedData::generatorRefusesFaultySources()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, source);
    QFETCH(QString, complaint);
    GeneratorRun run;
    runGenerator(file, source, run);
    QVERIFY(run.exitCode != 0);
    QVERIFY2(run.errors.contains(file + u':') && run.errors.contains(complaint), qPrintable(run.errors));
    QVERIFY2(QDir(run.out.path()).entryList(QDir::Files).isEmpty(), "a faulty run wrote files");
}

void ShippedData::generatorNamesPostOffices_data()
{
    QTest::addColumn<QByteArray>("extract");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("locality within a town first, then the town")
        << QByteArray("[Московская область]\n140125\tО\tРаменский район\tРаменское\tИм. Тельмана\t\n"
                      "140100\tП\tРаменский район\tРаменское\t\t\n")
        << QStringList{"Им. Тельмана-140125", "Раменское-140100"};
    QTest::newRow("a town with many offices is one place")
        << QByteArray("[Тульская область]\n300000\tП\t\tТула\t\t\n300001\tО\t\tТула\t\t\n")
        << QStringList{"Тула-300000", "Тула-300001"};
    QTest::newRow("office name without its number; a city that is a region")
        << QByteArray("[Санкт-Петербург]\n196653\tО\t\t\t\tКолпино 3\n192075\tО\t\t\t\tСанкт-Петербург 75 ППС\n"
                      "[Москва]\n102001\tО\t\t\t\tМосква-Казанский Вокзал ПЖДП-1\n")
        << QStringList{"Колпино-196653", "Москва-102001", "Санкт-Петербург-192075"};
    QTest::newRow("one name in several places")
        << QByteArray("[Новосибирская область]\n632791\tО\tБаганский район\tАндреевка\t\t\n"
                      "[Татарстан Республика]\n423003\tО\tНурлатский район\tАндреевка\t\t\n"
                      "[Удмуртская Республика]\n427000\tО\tЗавьяловский район\tАндреевка\t\t\n"
                      "[Саха (Якутия) Республика]\n678600\tО\tАмгинский Улус\tАндреевка\t\t\n"
                      "[Еврейская автономная область]\n679000\tО\t\tАндреевка\t\t\n"
                      "[Ханты-Мансийский-Югра автономный округ]\n628000\tО\t\tАндреевка\t\t\n")
        << QStringList{"Андреевка (Амгинский улус; Респ. Саха)-678600",
                       "Андреевка (Баганский р-н; Новосибирская обл.)-632791",
                       "Андреевка (Еврейская АО)-679000",
                       "Андреевка (Завьяловский р-н; Удмуртская Респ.)-427000",
                       "Андреевка (Нурлатский р-н; Респ. Татарстан)-423003",
                       "Андреевка (Ханты-Мансийский АО)-628000"};
    QTest::newRow("quotes, commas and capitals as written")
        << QByteArray("[Челябинская область]\n456050\tО\t\tУсть-Катав\tМинка, Железнодорожная Станция\t\n"
                      "440525\tО\tКузнецкий район\tЦентральная Усадьба Свх. \" Серп И Молот\"\t\t\n"
                      "344000\tП\t\tРостов-На-Дону\t\t\n396314\tО\t\t1-Го Отделения Совхоза\t\t\n")
        << QStringList{"1-го Отделения Совхоза-396314", "Минка — Железнодорожная Станция-456050",
                       "Ростов-на-Дону-344000", "Центральная Усадьба Свх. «Серп и Молот»-440525"};
    // The office's own name against its address: fragments, spellings, towns and villages.
    QTest::newRow("a number for a locality")
        << QByteArray("[Москва]\n109440\tО\tВнуково район\t63\t\tМосква 440\n"
                      "111970\tП\tВнуково район\t63\t\tМосква Мсп-3\n101000\tО\t\t\t\tМосква\n")
        << QStringList{"Москва-101000", "Москва-109440", "Москва-111970"};
    QTest::newRow("a numeral ending for a locality")
        << QByteArray("[Кемеровская область]\n652279\tО\tЧебулинский район\t1-Й\t\tМихайловка\n"
                      "652280\tО\tЧебулинский район\t1-Й\t\tОрлово-Розово\n")
        << QStringList{"Михайловка-652279", "Орлово-Розово-652280"};
    QTest::newRow("an industrial zone: the town, where its other offices are")
        << QByteArray("[Белгородская область]\n309191\tО\tГубкинский район\tПромзона Промплощадка Лгока\t\t"
                      "Губкин 11\n309180\tО\t\tГубкин\t\tГубкин\n")
        << QStringList{"Губкин-309180", "Губкин-309191"};
    QTest::newRow("the district's town for an office in a village")
        << QByteArray("[Тамбовская область]\n393906\tО\t\tМоршанск\t\tМало-Моршевка\n"
                      "393950\tО\t\tМоршанск\t\tМоршанск\n617705\tО\tКуединский район\tКуеда\t\tТапья\n")
        << QStringList{"Мало-Моршевка-393906", "Моршанск-393950", "Тапья-617705"};
    QTest::newRow("one name spelt two ways: the address's spelling")
        << QByteArray("[Московская область]\n140533\tО\t\tЛуховицы\tНижне-Маслово\tНижнемаслово\n"
                      "403328\tО\tМихайловский район\tИльменский 2-Й\t\tИльменский-Второй\n"
                      "413142\tО\tЭнгельсский район\tИмени Карла Маркса\t\tИм. Карла Маркса\n"
                      "461516\tО\tСоль-Илецкий район\tАщебутак\t\tАщибутак\n"
                      "172786\tО\t\tПено\tСерёдка\tСередка\n")
        << QStringList{"Ащебутак-461516", "Ильменский 2-й-403328", "Имени Карла Маркса-413142", "Нижне-Маслово-140533",
                       "Серёдка-172786"};
    QTest::newRow("short names a letter apart are two places")
        << QByteArray("[Кемеровская область]\n652100\tО\tЯйский район\tУя\t\tУяр\n") << QStringList{"Уяр-652100"};
    QTest::newRow("the address where the office name says less")
        << QByteArray("[Оренбургская область]\n460049\tО\tОренбургский район\tАэропорт\t\tОренбург 49\n"
                      "[Москва]\n124575\tО\t\tЗеленоград\t\tМосква 575\n"
                      "108818\tО\t\tТроицк\t\tВатутинки\n"
                      "[Московская область]\n143129\tО\t\tРуза\tПалашкино\tСанаторий Русь\n"
                      "142015\tО\t\tДомодедово\t\tДомодедово-Аэропорт\n"
                      "140125\tО\tРаменский район\tРаменское\tИм. Тельмана\tРаменское 5\n"
                      "[Вологодская область]\n160020\tО\tШекснинский район\tВологда 20\t\tВологда 20\n")
        << QStringList{"Аэропорт-460049",     "Вологда 20-160020", "Домодедово-142015", "Зеленоград-124575",
                       "Им. Тельмана-140125", "Палашкино-143129",  "Троицк-108818"};
    QTest::newRow("letters Windows-1251 lacks")
        << QByteArray("[Тульская область]\n300000\tО\t\tĀbele\t\t\n") << QStringList{"Abele-300000"};

    // Faults of earlier rounds of the rule, each with the records that showed it.
    QTest::newRow("a town whose offices lie in one of its parts keeps its name")
        << QByteArray("[Тульская область]\n301760\tО\t\tДонской\tЦентральный\tДонской\n"
                      "301761\tО\t\tДонской\tЦентральный\tДонской 1\n"
                      "301764\tО\t\tДонской\tЦентральный\tДонской 4\n"
                      "301770\tО\t\tДонской\tНовоугольный\tНовоугольный\n"
                      "301790\tО\t\tДонской\tСеверо-Задонск\tСеверо-Задонск\n"
                      "301792\tО\t\tДонской\tСеверо-Задонск\tСеверо-Задонск 2\n")
        << QStringList{"Донской-301760",      "Донской-301761",        "Донской-301764",
                       "Новоугольный-301770", "Северо-Задонск-301790", "Северо-Задонск-301792"};
    QTest::newRow("a housing estate or a kilometre names no place")
        << QByteArray("[Московская область]\n140016\tО\tЛюберцы\tЗенино Жк Самолёт\t\tЛюберцы 16\n"
                      "140000\tП\tЛюберцы\tЛюберцы\t\tЛюберцы\n"
                      "[Мурманская область]\n184512\tО\t\tМончегорск\t27 Км Железной Дороги Мончегорск-Оленья\t"
                      "Мончегорск 12\n184511\tО\t\tМончегорск\t\tМончегорск 11\n")
        << QStringList{"Люберцы-140000", "Люберцы-140016", "Мончегорск-184511", "Мончегорск-184512"};
    QTest::newRow("another number is another place")
        << QByteArray("[Псковская область]\n180502\tО\tПсковский район\tНеелово-1\t\tНеелово-Второе\n"
                      "[Смоленская область]\n216563\tО\tРославльский район\tЕпишево-2\t\tЕпишево-Первое\n"
                      "216548\tО\tРославльский район\tКрапивенский-1\t\tКрапивенский-Второй\n")
        << QStringList{"Епишево-Первое-216563", "Крапивенский-Второй-216548", "Неелово-Второе-180502"};
    QTest::newRow("the address's number tells which place of the office's name")
        << QByteArray("[Башкортостан Республика]\n452155\tО\tЧишминский район\tАлкино-2\t\tАлкино\n"
                      "[Белгородская область]\n309380\tО\tГрайворонский район\tНовостроевка-Первая\t\t"
                      "Новостроевка\n")
        << QStringList{"Алкино-2-452155", "Новостроевка-Первая-309380"};
    QTest::newRow("one number written two ways")
        << QByteArray("[Удмуртская Республика]\n427565\tО\tКезский район\tСыга Ii\t\tСыга-2\n"
                      "[Пермский край]\n618961\tО\t\tЛысьва\tОбманка Ii\tОбманка-Вторая\n")
        << QStringList{"Обманка II-618961", "Сыга II-427565"};
    QTest::newRow("initials, abbreviations and words after a dot in capitals")
        << QByteArray("[Ульяновская область]\n433734\tО\tБарышский район\tИм. В.и. Ленина\t\tИм. В. И. Ленина\n"
                      "[Саратовская область]\n413866\tО\t\tБалаково\tБалаковская Аэс\tБалаково 26\n"
                      "413840\tП\t\tБалаково\t\tБалаково\n"
                      "[Воронежская область]\n396347\tО\tКаширский район\tИм.дзержинского\t\tИм.дзержинского\n"
                      "[Новосибирская область]\n658076\tО\t\tЗато Сибирский\t\tЗато Сибирский\n")
        << QStringList{"Балаково-413840", "Балаковская АЭС-413866", "ЗАТО Сибирский-658076", "Им. В.И. Ленина-433734",
                       "Им.Дзержинского-396347"};
    QTest::newRow("a unit in capitals after the town's name")
        << QByteArray("[Татарстан Республика]\n420301\tО\tЛаишевский район\tАэропорт\t\tКазань ЛПЦ\n"
                      "[Новосибирская область]\n630301\tО\t\tОбь\t\tНовосибирск ЛПЦ\n")
        << QStringList{"Аэропорт-420301", "Обь-630301"};
    QTest::newRow("a town lies in no other town")
        << QByteArray("[Нижегородская область]\n607650\tО\tНижний Новгород\tКстово\t\tКстово\n"
                      "607651\tО\tНижний Новгород\tКстово\t\tКстово 1\n"
                      "[Ярославская область]\n152980\tО\tРыбинский район\tКстово\t\tКстово\n")
        << QStringList{"Кстово (Нижегородская обл.)-607650", "Кстово (Нижегородская обл.)-607651",
                       "Кстово (Рыбинский р-н; Ярославская обл.)-152980"};
    QTest::newRow("two villages of one name in the districts of two towns")
        << QByteArray("[Московская область]\n140476\tО\tКоломна\tЧеркизово\t\tЧеркизово\n"
                      "141221\tО\tПушкино\tЧеркизово\t\tЧеркизово 1\n")
        << QStringList{"Черкизово (Коломна; Московская обл.)-140476", "Черкизово (Пушкино; Московская обл.)-141221"};
}

// How an office's record becomes the item the user reads.
void ShippedData::generatorNamesPostOffices()
{
    QFETCH(QByteArray, extract);
    QFETCH(QStringList, items);
    GeneratorRun run;
    runGenerator(QStringLiteral("index.txt"), extract, run);
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    QFile f(run.out.filePath(QStringLiteral("index.tdb")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(tarvel::testing::splitItems(f.readAll()), items);
}

void ShippedData::regeneratingGivesTheSameBytes()
{
    QTemporaryDir out;
    QVERIFY(out.isValid());
    QProcess gen;
    gen.start(QStringLiteral(TARVEL_BINARY_DIR "/tarvel-gendata"), {kDataDir + QStringLiteral("/src"), out.path()});
    QVERIFY(gen.waitForFinished(60000));
    QVERIFY2(gen.exitStatus() == QProcess::NormalExit && gen.exitCode() == 0, gen.readAllStandardError().constData());
    QStringList names = {QStringLiteral("index.tdb"), QStringLiteral("telcod.tdb"), QStringLiteral("vazcolor.tdb")};
    for (int n = 1; n <= 7; ++n)
        names << QStringLiteral("t%1.tdb").arg(n);
    QStringList expected = names;
    expected.sort();
    QCOMPARE(QDir(out.path()).entryList(QDir::Files, QDir::Name), expected);
    for (const QString &name : names)
        QVERIFY2(readBytes(out.filePath(name)) == readBytes(kDataDir + u'/' + name),
                 qPrintable(name + " differs from what data/src gives; rerun tarvel-gendata"));
}

#include "testmain.h"
TARVEL_TEST_GUILESS_MAIN(ShippedData)
#include "tst_shipped_data.moc"
