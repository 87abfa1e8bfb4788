// Checking the typed Russian size and converting it for each kind of garment.

#include "converters/clothing.h"

#include <QLocale>
#include <QTest>

using namespace tarvel::converters;

// Every test here is data-driven: QtTest first calls the slot's _data twin to build a table of
// named rows, then runs the slot once per row, and QFETCH pulls that row's columns by name and
// type.
class TestClothingSizes : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all slots. The expected texts below use this locale's decimal comma, as in
    // "США 15,5" for a US shirt size of 15.5.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void sizeCheck_data();
    void sizeCheck();
    void resultLines_data();
    void resultLines();
    void shirtTable_data();
    void shirtTable();
    void letterSizes_data();
    void letterSizes();
};

void TestClothingSizes::sizeCheck_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("message");

    // Both messages are taken from the converter and also pinned to their exact Russian wording
    // here. A change of wording then fails this one check instead of every row.
    const QString empty = emptySizeMessage();
    const QString invalid = invalidSizeMessage();
    QCOMPARE(empty, QString("Введите значение размера"));
    QCOMPARE(invalid, QString("Неверно введен размер"));

    // Only a truly empty field gets the empty-field message. A field of blanks only gets the
    // invalid-size message.
    QTest::newRow("empty") << "" << false << 0 << empty;
    QTest::newRow("blanks only") << "   " << false << 0 << invalid;
    QTest::newRow("letters") << "abc" << false << 0 << invalid;
    QTest::newRow("zero") << "0" << false << 0 << invalid;
    QTest::newRow("32") << "32" << false << 0 << invalid;
    QTest::newRow("56") << "56" << false << 0 << invalid;
    QTest::newRow("33") << "33" << true << 33 << QString();
    QTest::newRow("55") << "55" << true << 55 << QString();
    QTest::newRow("44.5 to even") << "44.5" << true << 44 << QString();
    QTest::newRow("45.5 to even") << "45.5" << true << 46 << QString();
    QTest::newRow("55.4") << "55.4" << true << 55 << QString();
    QTest::newRow("55.5 rounds out") << "55.5" << false << 0 << invalid;
    QTest::newRow("32.5 rounds down out") << "32.5" << false << 0 << invalid;
    QTest::newRow("32.6 rounds in") << "32.6" << true << 33 << QString();
    QTest::newRow("negative") << "-44" << false << 0 << invalid;
    // 4294967340 is 2^32 + 44, so a check that wrapped the number to 32 bits would see 44 and
    // accept it.
    QTest::newRow("beyond 32 bits") << "4294967340" << false << 0 << invalid;
    // 1e400 overflows a double and must be refused, not carried on as infinity.
    QTest::newRow("beyond double") << "1e400" << false << 0 << invalid;
    QTest::newRow("leading blank") << " 48" << true << 48 << QString();
    QTest::newRow("text after number") << "48 размер" << true << 48 << QString();
}

// The size is compared only for accepted input, so a refused result may carry any size. The
// message is always compared, and it must be an empty QString when the size is accepted.
void TestClothingSizes::sizeCheck()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(int, size);
    QFETCH(QString, message);

    const SizeCheck c = checkSize(typed);
    QCOMPARE(c.accepted, accepted);
    if (accepted)
        QCOMPARE(c.size, size);
    QCOMPARE(c.message, message);
}

// Each row is named after the garment its kind number is cast to. The three lines are Europe, USA
// and UK. Letter sizes, when the size has any, follow the UK figure after "; Международные
// размеры". For a shirt size outside the 36..52 table, the USA line keeps only its label and the
// UK figure is 0. The European figure depends on the garment: 42 men's shoes give 43, 37 women's
// shoes give 39, a 44 dress gives 38 and a 33 blouse gives 27.
void TestClothingSizes::resultLines_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("m1");
    QTest::addColumn<QString>("m2");
    QTest::addColumn<QString>("m3");

    QTest::newRow("48 outer") << 48 << 1 << "Европа 48"
                              << "США 38"
                              << "Великобритания 38; Международные размеры M 46-48, L 48-50";
    QTest::newRow("40 shirt") << 40 << 2 << "Европа 40"
                              << "США 15,5"
                              << "Великобритания 16";
    QTest::newRow("36 shirt") << 36 << 2 << "Европа 36"
                              << "США 13,5"
                              << "Великобритания 14";
    QTest::newRow("38 shirt") << 38 << 2 << "Европа 38"
                              << "США 14,5"
                              << "Великобритания 14";
    QTest::newRow("54 shirt off table") << 54 << 2 << "Европа 54"
                                        << "США "
                                        << "Великобритания 0; Международные размеры XL 52-54, XXL 54-56";
    QTest::newRow("35 shirt off table") << 35 << 2 << "Европа 35"
                                        << "США "
                                        << "Великобритания 0";
    QTest::newRow("42 men shoes") << 42 << 3 << "Европа 43"
                                  << "США 10"
                                  << "Великобритания 9";
    QTest::newRow("44 dress") << 44 << 4 << "Европа 38"
                              << "США 12"
                              << "Великобритания 12; Международные размеры S 42-44, M 44-46";
    QTest::newRow("33 blouse") << 33 << 5 << "Европа 27"
                               << "США -1"
                               << "Великобритания 21";
    QTest::newRow("37 women shoes") << 37 << 6 << "Европа 39"
                                    << "США 7,5"
                                    << "Великобритания 6";
    QTest::newRow("38 women shoes") << 38 << 6 << "Европа 40"
                                    << "США 8,5"
                                    << "Великобритания 7";
    // Shoes never carry letter sizes, even for sizes that the garment tables list.
    QTest::newRow("44 men shoes") << 44 << 3 << "Европа 45"
                                  << "США 12"
                                  << "Великобритания 11";
    QTest::newRow("44 women shoes") << 44 << 6 << "Европа 46"
                                    << "США 14,5"
                                    << "Великобритания 13";
    // Men's and women's tables are not mixed up.
    QTest::newRow("41 outer") << 41 << 1 << "Европа 41"
                              << "США 31"
                              << "Великобритания 31";
    QTest::newRow("55 blouse") << 55 << 5 << "Европа 49"
                               << "США 21"
                               << "Великобритания 43";
}

void TestClothingSizes::resultLines()
{
    QFETCH(int, size);
    QFETCH(int, kind);
    QFETCH(QString, m1);
    QFETCH(QString, m2);
    QFETCH(QString, m3);

    // The name is qualified because this slot is itself called resultLines, and inside the class
    // the slot would hide the free function.
    const QStringList lines = tarvel::converters::resultLines(size, Garment(kind));
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], m1);
    QCOMPARE(lines[1], m2);
    QCOMPARE(lines[2], m3);
}

// There is one row per shirt size from 36 to 52, and r - 36 indexes the two arrays. Both arrays
// hold 17 entries, which is 52 - 36 + 1. The US figure climbs by 0.5 per size, so 40 gives 15.5,
// while the UK figure moves in steps, giving 16 for 40.
void TestClothingSizes::shirtTable_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<double>("usa");
    QTest::addColumn<int>("uk");

    const double usa[] = {13.5, 14, 14.5, 15, 15.5, 16, 16.5, 17, 17.5, 18, 18.5, 19, 19.5, 20, 20.5, 21, 21.5};
    const int uk[] = {14, 14, 14, 15, 16, 16, 16, 17, 18, 18, 18, 19, 20, 20, 20, 21, 22};
    for (int r = 36; r <= 52; ++r)
        QTest::addRow("%d", r) << r << usa[r - 36] << uk[r - 36];
}

void TestClothingSizes::shirtTable()
{
    QFETCH(int, size);
    QFETCH(double, usa);
    QFETCH(int, uk);

    // For shirts the European figure is the typed size itself. The US figure is optional but must
    // be present for every size in the table.
    const ForeignSizes s = foreignSizes(size, Garment::MenShirt);
    QCOMPARE(s.europe, double(size));
    QVERIFY(s.usa.has_value());
    QCOMPARE(*s.usa, usa);
    QCOMPARE(s.uk, uk);
}

// A size that falls where two letter ranges meet lists both, so men's 46 gives "S 44-46, M 46-48".
// The women's list runs from 40 to 50 and the men's from 44 to 55. An empty QString stands for no
// letter size.
void TestClothingSizes::letterSizes_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("men");
    QTest::addColumn<QString>("women");

    const QString none;
    QTest::newRow("33") << 33 << none << none;
    QTest::newRow("39") << 39 << none << none;
    QTest::newRow("40") << 40 << none << "XS 40-42";
    QTest::newRow("41") << 41 << none << "XS 40-42";
    QTest::newRow("42") << 42 << none << "XS 40-42, S 42-44";
    QTest::newRow("43") << 43 << none << "S 42-44";
    QTest::newRow("44") << 44 << "S 44-46"
                        << "S 42-44, M 44-46";
    QTest::newRow("45") << 45 << "S 44-46"
                        << "M 44-46";
    QTest::newRow("46") << 46 << "S 44-46, M 46-48"
                        << "M 44-46, L 46-48";
    QTest::newRow("47") << 47 << "M 46-48"
                        << "L 46-48";
    QTest::newRow("48") << 48 << "M 46-48, L 48-50"
                        << "L 46-48, XL 48-50";
    QTest::newRow("49") << 49 << "L 48-50"
                        << "XL 48-50";
    QTest::newRow("50") << 50 << "L 48-50"
                        << "XL 48-50";
    QTest::newRow("51") << 51 << "L 48-50, XL 52-54" << none;
    QTest::newRow("52") << 52 << "XL 52-54" << none;
    QTest::newRow("53") << 53 << "XL 52-54" << none;
    QTest::newRow("54") << 54 << "XL 52-54, XXL 54-56" << none;
    QTest::newRow("55") << 55 << "XXL 54-56" << none;
}

void TestClothingSizes::letterSizes()
{
    QFETCH(int, size);
    QFETCH(QString, men);
    QFETCH(QString, women);

    // Both men's garments must give the same letters, and both women's garments must give the same
    // letters. Shoes must give none at any size.
    for (Garment g : {Garment::MenOuter, Garment::MenShirt})
        QCOMPARE(foreignSizes(size, g).letters, men);
    for (Garment g : {Garment::WomenDress, Garment::WomenBlouse})
        QCOMPARE(foreignSizes(size, g).letters, women);
    for (Garment g : {Garment::MenShoes, Garment::WomenShoes})
        QCOMPARE(foreignSizes(size, g).letters, QString());
}

#include "testmain.h"
TARVEL_TEST_GUILESS_MAIN(TestClothingSizes)
#include "tst_clothingsizes.moc"
