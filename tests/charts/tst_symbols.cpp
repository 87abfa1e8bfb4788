/*
 * Checks the laundry and packaging symbol tables as plain data, with no windows. Three things are
 * checked: how many preview rows each table has, that the list entries equal the rows' keys in the
 * same order, and that the picture file names cover a fixed numbered set with no number repeated.
 * The refresh tests feed lists::findPreviewRow texts that differ from a key only in letter case, a
 * final or doubled blank, a missing mark, or a Latin letter where a Cyrillic one is (or the
 * reverse), and expect no row. An exact key must yield its row with the expected pictures and
 * explanation.
 */
#include "charts/symbols.h"
#include "lists/collation.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace tarvel;
using namespace tarvel::charts;

class TestSymbols : public QObject
{
    Q_OBJECT
private slots:
    // Checks the laundry table's row count, unique keys, list order and the numbers used by its
    // picture names.
    void laundryPictures();
    // Checks the packaging table's row count, list order and picture numbers, and that the table
    // is already in sorted order.
    void packagingPicturesAndOrder();
    void laundryRefresh_data();
    void laundryRefresh();
    void packagingRefresh_data();
    void packagingRefresh();
};

namespace {

// Numbers of the pictures named name-pattern, each used once.
QSet<int> pictureNumbers(const QStringList &names, const QString &pattern)
{
    // The pattern must capture the picture's number as group 1, since only captured(1) is read
    // below.
    const QRegularExpression re(pattern);
    QSet<int> numbers;
    for (const QString &name : names) {
        const auto m = re.match(name);
        // A name that does not fit the pattern stops the whole run with qFatal rather than failing
        // one check.
        if (!m.hasMatch())
            qFatal("unexpected picture name %s", qPrintable(name));
        // For example "\IWS\17.JPG" against the laundry pattern captures "17", so 17 goes into the
        // set.
        const int n = m.captured(1).toInt();
        // A repeated number is fatal as well, so when this returns, the set holds exactly one
        // number per name.
        if (numbers.contains(n))
            qFatal("picture %s used twice", qPrintable(name));
        numbers.insert(n);
    }
    return numbers;
}

// Both ends are included. For example, range(1, 42, {25, 35}) gives the 40 numbers 1 to 42 without
// 25 and 35.
QSet<int> range(int from, int to, const QSet<int> &without)
{
    QSet<int> s;
    for (int n = from; n <= to; ++n)
        if (!without.contains(n))
            s.insert(n);
    return s;
}

} // namespace

void TestSymbols::laundryPictures()
{
    // The laundry table has 36 preview rows.
    QCOMPARE(laundryPreview().size(), std::size_t(36));
    // The set of numbers compared below has 40 members and each name adds one, so there must be 40
    // names: 36 first pictures plus four second ones.
    QStringList names, keys;
    for (const lists::PreviewRow &row : laundryPreview()) {
        names << QString::fromUtf16(row.picture);
        // A null secondPicture marks a row with one picture, so only rows that have a second
        // picture add a second name.
        if (row.secondPicture)
            names << QString::fromUtf16(row.secondPicture);
        keys << QString::fromUtf16(row.key);
    }
    // A set as large as the row count proves that no two rows share a key.
    QCOMPARE(QSet<QString>(keys.cbegin(), keys.cend()).size(), 36);
    // The list shows the preview's keys, in the same order.
    QCOMPARE(laundryEntries(), keys);
    // Every picture of the folder is shown by exactly one entry.
    QCOMPARE(pictureNumbers(names, QStringLiteral(R"(^\\IWS\\(\d+)\.JPG$)")), range(1, 42, {25, 35}));
}

void TestSymbols::packagingPicturesAndOrder()
{
    // The packaging table has 25 preview rows.
    QCOMPARE(packagingPreview().size(), std::size_t(25));
    // Only the first picture is collected, because packagingRefresh checks that packaging rows
    // have no second picture.
    QStringList names, entries;
    for (const lists::PreviewRow &row : packagingPreview()) {
        names << QString::fromUtf16(row.picture);
        entries << QString::fromUtf16(row.key);
    }
    // The list's entries must be the preview keys in table order.
    QCOMPARE(packagingEntries(), entries);
    // range(1, 26, {12}) has 25 numbers, one for each of the 25 rows' single pictures.
    QCOMPARE(pictureNumbers(names, QStringLiteral(R"(^\\UPZN\\(\d+)\.jpg$)")), range(1, 26, {12}));
    // Kept in the order the sorted list shows them.
    QStringList sorted = entries;
    // sortEntries reorders the copy in place; equality with the unsorted keys means the table
    // already stands in that order.
    lists::sortEntries(sorted);
    QCOMPARE(entries, sorted);
}

// In each row an empty first, second or explanation stands for a null pointer in the preview row.
// Rows with matches false leave them empty, and those values are never fetched.
void TestSymbols::laundryRefresh_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matches");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("explanation");

    QTest::newRow("two symbols, no explanation") << "Нельзя отжимать" << true << "\\IWS\\17.JPG"
                                                 << "\\IWS\\40.JPG"
                                                 << "";
    QTest::newRow("one symbol, explanation")
        << "Стирка изделий с кипячением" << true << "\\IWS\\1.JPG"
        << ""
        << "Изделия из хлопка и льна, белое или цветное, но стойкое к кипячению белье";
    // The explanation is one blank. It counts as present, because the null check below uses
    // isEmpty, and " " is not empty.
    QTest::newRow("single blank explanation") << "Можно стирать" << true << "\\IWS\\10.JPG"
                                              << ""
                                              << " ";
    // This key itself ends with a blank. The next row, without that blank, finds nothing, so
    // matching does no trimming.
    QTest::newRow("entry with final blank") << "Щадящие отжим и сушка " << true << "\\IWS\\21.JPG"
                                            << ""
                                            << "";
    QTest::newRow("final blank left off") << "Щадящие отжим и сушка" << false << ""
                                          << ""
                                          << "";
    QTest::newRow("typed exactly") << "Не стирать" << true << "\\IWS\\9.JPG"
                                   << ""
                                   << "Такие изделия следует подвергать химической чистке";
    // Matching is case-sensitive: a lower-case first letter finds no row.
    QTest::newRow("small first letter") << "не стирать" << false << ""
                                        << ""
                                        << "";
    // This key and the next differ only by a doubled blank, yet they are separate rows with
    // pictures 30 and 32.
    QTest::newRow("gentle cleaning, one blank")
        << "Щадящая чистка с использованием тех же средств" << true << "\\IWS\\30.JPG"
        << ""
        << "";
    QTest::newRow("gentle cleaning, double blank")
        << "Щадящая чистка с использованием тех  же средств" << true << "\\IWS\\32.JPG"
        << ""
        << "";
    // This key is stored with a Latin C at its start, so typing the Cyrillic letter in the next
    // row finds nothing.
    QTest::newRow("dry cleaning with Latin C") << "Cухая чистка (химчистка)" << true << "\\IWS\\26.JPG"
                                               << ""
                                               << "";
    QTest::newRow("dry cleaning with Cyrillic С") << "Сухая чистка (химчистка)" << false << ""
                                                  << ""
                                                  << "";
    // Here the key ends in a Cyrillic С; this row has two pictures and an explanation that ends
    // with a blank.
    QTest::newRow("washing, Cyrillic С") << "Стирка изделий в горячей воде при 60°С" << true << "\\IWS\\2.JPG"
                                         << "\\IWS\\3.JPG"
                                         << "Изделия, не стойкие к кипячению, например, тонкое белье из хлопка или "
                                            "полиэстровых тканей ";
    QTest::newRow("washing, Latin C") << "Стирка изделий в горячей воде при 60°C" << false << ""
                                      << ""
                                      << "";
    // In the ironing entry the key holds a Latin C, which is the reverse of the washing entry
    // above.
    QTest::newRow("ironing, Latin C") << "Можно гладить при температуре до 110 C" << true << "\\IWS\\39.JPG"
                                      << ""
                                      << "";
    QTest::newRow("ironing, Cyrillic С") << "Можно гладить при температуре до 110 С" << false << ""
                                         << ""
                                         << "";
    QTest::newRow("hand wash, Latin C in explanation")
        << "Допускается только ручная стирка" << true << "\\IWS\\8.JPG"
        << ""
        << "Нельзя ни тереть такую вещь, ни отжимать. Чаще всего эти текстильные изделия не подлежат стирке в "
           "стиральной машине. Лучшая температура стирки - 30°C- 40°C, в зависимости от изделия";
    // The last table row carries picture 42, the top of the numbered range.
    QTest::newRow("last entry") << "Можно гладить, но нельзя отпаривать" << true << "\\IWS\\42.JPG"
                                << ""
                                << "";
    QTest::newRow("empty") << "" << false << ""
                           << ""
                           << "";
    // A prefix of a key is not a match; only the whole text counts.
    QTest::newRow("part of an entry") << "Нельзя" << false << ""
                                      << ""
                                      << "";
}

void TestSymbols::laundryRefresh()
{
    QFETCH(QString, text);
    QFETCH(bool, matches);
    // The window's preview row of the entry: no second picture or explanation empties
    // its box, a single blank is shown as it is.
    const lists::PreviewRow *row = lists::findPreviewRow(laundryPreview(), text);
    // A row is found exactly when the data row says the text matches.
    QCOMPARE(row != nullptr, matches);
    // The test returns before fetching the other columns, because no-match rows leave them empty.
    if (!row)
        return;
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, explanation);
    QCOMPARE(QStringView(row->key), text);
    QCOMPARE(QString::fromUtf16(row->picture), first);
    // A null secondPicture must go with an empty expected second, and a non-null one with a named
    // second.
    QCOMPARE(row->secondPicture == nullptr, second.isEmpty());
    if (row->secondPicture)
        QCOMPARE(QString::fromUtf16(row->secondPicture), second);
    // The same pairing applies to the explanation, so a single-blank explanation must be stored as
    // text and not as null.
    QCOMPARE(row->text == nullptr, explanation.isEmpty());
    if (row->text)
        QCOMPARE(QString::fromUtf16(row->text), explanation);
}

// The picture column is the only expectation; an empty picture means the text must match no row.
void TestSymbols::packagingRefresh_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("picture"); // empty: no match

    QTest::newRow("PETE") << "Полиэтилентерфталат PETE"
                          << "\\UPZN\\17.jpg";
    QTest::newRow("other plastics") << "Другие виды пластика"
                                    << "\\UPZN\\23.jpg";
    QTest::newRow("GOST R") << "Знак ГОСТ Р (Ростест)"
                            << "\\UPZN\\25.jpg";
    QTest::newRow("European standard") << "Стандарт Европейского сообщества"
                                       << "\\UPZN\\26.jpg";
    QTest::newRow("first") << "Беречь от влаги"
                           << "\\UPZN\\1.jpg";
    QTest::newRow("last") << "Центр тяжести"
                          << "\\UPZN\\16.jpg";
    // The row name says the key's letters are Latin, so typing the look-alike Cyrillic letters
    // finds nothing.
    QTest::newRow("Latin letters typed as Cyrillic") << "Полипропилен РР"
                                                     << "";
    // The row name says the stored key carries an exclamation mark, so the text without it is no
    // match.
    QTest::newRow("no exclamation mark") << "Огнеопасно"
                                         << "";
    QTest::newRow("capital letters") << "ВЕРХ"
                                     << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestSymbols::packagingRefresh()
{
    QFETCH(QString, text);
    QFETCH(QString, picture);
    const lists::PreviewRow *row = lists::findPreviewRow(packagingPreview(), text);
    // A row is found exactly when an expected picture is given.
    QCOMPARE(row != nullptr, !picture.isEmpty());
    if (row) {
        QCOMPARE(QString::fromUtf16(row->picture), picture);
        // Every matched packaging row tested here has neither a second picture nor an explanation.
        QVERIFY(!row->secondPicture && !row->text);
    }
}

#include "testmain.h"
TARVEL_TEST_APPLESS_MAIN(TestSymbols)
#include "tst_symbols.moc"
