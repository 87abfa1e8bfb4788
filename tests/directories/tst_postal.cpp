// The postal-code search over "\index.tdb": which item ends in the typed code.
#include "data/cp1251.h"
#include "data/datafolder.h"
#include "data/datafolder_p.h"
#include "data/tdbreader.h"
#include "directories/postal.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <random>

using namespace tarvel;
using namespace tarvel::data;
using namespace tarvel::directories;

namespace {

// The definition the fast search must agree with: every item in turn, the last whose
// last six characters equal the typed text.
std::optional<QByteArray> lastByDefinition(QByteArrayView content, QByteArrayView typed)
{
    std::optional<QByteArray> last;
    // The splitter fills the item view on each call and returns false once the content is used up.
    ItemSplitter items(content);
    for (QByteArrayView item; items.next(item);) {
        // An item shorter than six characters is compared whole, so "12345" matches only when all
        // five characters are typed. An empty item against empty text compares two empty views and
        // matches.
        const qsizetype n = qMin<qsizetype>(item.size(), 6);
        // A later match overwrites an earlier one, so the last matching item in the content wins.
        if (item.last(n) == typed)
            last = item.toByteArray();
    }
    return last;
}

// Wraps the fast search and copies its item view into an owning array, so its result compares byte
// for byte with lastByDefinition.
std::optional<QByteArray> fastLast(QByteArrayView content, QByteArrayView typed)
{
    const PostalMatch m = lastItemEndingIn(content, typed);
    if (!m.item)
        return std::nullopt;
    return m.item->toByteArray();
}

// Opening write-only truncates the file, so each call replaces the earlier content. The QFile
// destructor closes and flushes the file when the helper returns, before the caller searches. A
// failed QVERIFY returns only from this helper.
void writeIndex(const QString &dir, const QString &content)
{
    QFile f(dir + QStringLiteral("/index.tdb"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(toCp1251(content));
}

} // namespace

class TestPostal : public QObject
{
    Q_OBJECT
private slots:
    void opensListInsteadOfSearching_data();
    void opensListInsteadOfSearching();
    void itemEndsInCode_data();
    void itemEndsInCode();
    void lastMatchInContent_data();
    void lastMatchInContent();
    void fastSearchAgreesWithItemWalk();
    void searchReadsTheFile_data();
    void searchReadsTheFile();
    void searchReportsFileProblems();
    void resultLines_data();
    void resultLines();
};

// By these rows, input whose leading numeric value is zero opens the list instead of searching.
// That covers empty or blank input, a word, a decimal zero and "&H0". Input with leading digits
// searches, even after a blank or before letters or a comma.
void TestPostal::opensListInsteadOfSearching_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("opensList");
    QTest::newRow("empty") << "" << true;
    QTest::newRow("single zero") << "0" << true;
    QTest::newRow("six zeros") << "000000" << true;
    QTest::newRow("word") << "Пермь" << true;
    QTest::newRow("blanks only") << "   " << true;
    QTest::newRow("zero with decimals") << "0.000" << true;
    QTest::newRow("hex zero") << "&H0" << true;
    QTest::newRow("code") << "614000" << false;
    QTest::newRow("code after a blank") << " 614000" << false;
    QTest::newRow("digits then letters") << "614abc" << false;
    QTest::newRow("comma reads only the first digits") << "1,5" << false;
}

void TestPostal::opensListInsteadOfSearching()
{
    QFETCH(QString, input);
    QFETCH(bool, opensList);
    QCOMPARE(postalOpensList(input), opensList);
}

// The typed text must equal the item's last six characters exactly, or the whole item when it is
// shorter. Text that is longer or shorter than that span never matches.
void TestPostal::itemEndsInCode_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("matches");
    QTest::newRow("six-digit code") << "Пермь-614000"
                                    << "614000" << true;
    QTest::newRow("other code") << "Пермь-614000"
                                << "614001" << false;
    QTest::newRow("five digits typed") << "Пермь-614000"
                                       << "14000" << false;
    QTest::newRow("seven characters typed") << "Пермь-614000"
                                            << "-614000" << false;
    QTest::newRow("blank typed before the code") << "Пермь 614000"
                                                 << " 614000" << false;
    // The last six characters of an item with a five-digit code include its separator.
    QTest::newRow("blank and five digits") << "Пермь 14000"
                                           << " 14000" << true;
    QTest::newRow("short item, whole item typed") << "12345"
                                                  << "12345" << true;
    QTest::newRow("short item, its end typed") << "12345"
                                               << "2345" << false;
    // Six characters are typed, but the item has only five, so they cannot be equal.
    QTest::newRow("short item, longer text typed") << "12345"
                                                   << "612345" << false;
    QTest::newRow("empty item, empty text") << ""
                                            << "" << true;
    // The comparison is case-sensitive, byte for byte.
    QTest::newRow("letter case counts") << "Пермь-61400a"
                                        << "61400A" << false;
}

void TestPostal::itemEndsInCode()
{
    QFETCH(QString, item);
    QFETCH(QString, typed);
    QFETCH(bool, matches);
    // Both sides are converted to the code page first, so each Cyrillic letter is one byte and
    // counts as one of the six characters.
    QCOMPARE(endsInPostalCode(toCp1251(item), toCp1251(typed)), matches);
}

// Items are split at CR LF, at lone LF and at commas. Leading blanks are skipped. A quoted item
// keeps its commas and drops any text after the closing quote. An empty line is an empty item.
void TestPostal::lastMatchInContent_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected"); // "<none>" for no match
    const QString none = QStringLiteral("<none>");
    // Two items end in 614000, and the later one is expected.
    QTest::newRow("last of several wins") << "Пермь-614000\r\nКунгур-617470\r\nПермь 2-614000\r\nОса-618120\r\n"
                                          << "614000"
                                          << "Пермь 2-614000";
    QTest::newRow("no line end after the last item") << "Оса-618120\r\nПермь-614000"
                                                     << "614000"
                                                     << "Пермь-614000";
    QTest::newRow("code inside an item is no match") << "Пермь-614000 (центр)\r\n"
                                                     << "614000" << none;
    QTest::newRow("items split at commas") << "Оса-618120,Пермь-614000,Кунгур-617470"
                                           << "614000"
                                           << "Пермь-614000";
    QTest::newRow("lone line feeds") << "Пермь-614000\nОса-618120\n"
                                     << "618120"
                                     << "Оса-618120";
    QTest::newRow("leading blanks are not part of the item") << "   12345\r\n"
                                                             << "12345"
                                                             << "12345";
    // The item is "12345" once its blanks are skipped, and six typed characters cannot equal five.
    QTest::newRow("skipped blanks cannot be typed") << "   12345\r\n"
                                                    << " 12345" << none;
    QTest::newRow("blank inside the last six") << "Кудымкар 19000\r\n"
                                               << " 19000"
                                               << "Кудымкар 19000";
    // "Ы-12" ends in "Ы-12", not "12", so only the bare item "12" matches.
    QTest::newRow("short item must be typed whole") << "Ы-12\r\n12\r\n"
                                                    << "12"
                                                    << "12";
    QTest::newRow("quoted item keeps its comma") << "\"Ростов, Дон-344000\"\r\nОса-618120\r\n"
                                                 << "344000"
                                                 << "Ростов, Дон-344000";
    QTest::newRow("text after a closing quote is dropped") << "\"Оса-618120\"xyz\r\n"
                                                           << "618120"
                                                           << "Оса-618120";
    // A comma splits items, so no item can hold it and such text never matches.
    QTest::newRow("typed text holding a separator") << "Оса,18120\r\n"
                                                    << "а,1812" << none;
    QTest::newRow("empty text matches an empty item") << "Оса-618120\r\n\r\nПермь-614000\r\n"
                                                      << ""
                                                      << "";
    QTest::newRow("empty file") << ""
                                << "614000" << none;
}

// Each row is checked against its expected item and also against the slow definition, so every row
// tests that the two searches agree.
void TestPostal::lastMatchInContent()
{
    QFETCH(QString, content);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    const QByteArray bytes = toCp1251(content);
    const std::optional<QByteArray> found = fastLast(bytes, toCp1251(typed));
    if (expected == QStringLiteral("<none>")) {
        QVERIFY2(!found, qPrintable(found ? fromCp1251(*found) : QString()));
    } else {
        QVERIFY(found);
        QCOMPARE(fromCp1251(*found), expected);
    }
    // Both results must be absent, or both present with equal bytes.
    QCOMPARE(found, lastByDefinition(bytes, toCp1251(typed)));
}

void TestPostal::fastSearchAgreesWithItemWalk()
{
    // Small alphabets make separators, blanks and short items collide often, and long
    // contents cross the 16-byte blocks of the search at every offset. A Cyrillic letter
    // (a byte above 127 in the code page) checks that no signed-byte comparison creeps in.
    std::mt19937 random(20240611);
    // The byte 0xCF lies above 127, so a signed-char comparison would treat it differently. The
    // typed alphabet has no CR or LF, so typed text can only be split at a comma.
    const char contentBytes[] = {'1', '2', '1', '2', ' ', ',', '\r', '\n', 'a', '1', '2', '\xCF'};
    const char typedBytes[] = {'1', '2', '1', ' ', ',', 'a', '\xCF'};
    // The seed is fixed, so every run draws the same 4000 cases and a failure can be reproduced.
    // Content runs from 0 to 119 bytes and typed text from 0 to 7, so text longer than six bytes
    // is covered too.
    for (int round = 0; round < 4000; ++round) {
        QByteArray content;
        const int length = int(random() % 120);
        for (int i = 0; i < length; ++i)
            content += contentBytes[random() % sizeof(contentBytes)];
        QByteArray typed;
        const int typedLength = int(random() % 8);
        for (int i = 0; i < typedLength; ++i)
            typed += typedBytes[random() % sizeof(typedBytes)];
        const auto expected = lastByDefinition(content, typed);
        const auto actual = fastLast(content, typed);
        // Percent-encoding makes separators, line ends and high bytes readable in the failure
        // message.
        if (actual != expected) {
            QFAIL(qPrintable(QStringLiteral("content \"%1\" typed \"%2\": got %3, expected %4")
                                 .arg(QString::fromLatin1(content.toPercentEncoding()),
                                      QString::fromLatin1(typed.toPercentEncoding()),
                                      actual ? QString::fromLatin1(*actual) : QStringLiteral("none"),
                                      expected ? QString::fromLatin1(*expected) : QStringLiteral("none"))));
        }
    }
}

void TestPostal::searchReadsTheFile_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("found") << "617470"
                           << "Кунгур-617470";
    QTest::newRow("last of two") << "614000"
                                 << "Пермь, Дзержинский р-н-614000";
    // The typed text is seven characters, longer than the six-character span, so it finds nothing.
    QTest::newRow("blank before the code") << " 617470"
                                           << "<none>";
    QTest::newRow("digits then letters") << "617470а"
                                         << "<none>";
    // "?" stands in the file; a character the code page lacks must not turn into it.
    QTest::newRow("character outside the code page") << QStringLiteral("6140\u263A0") << "<none>";
}

// The last item holds a literal "?", so a typed character that is converted to "?" would wrongly
// match it.
void TestPostal::searchReadsTheFile()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    const QString content = QStringLiteral("Пермь-614000\r\nКунгур-617470\r\n\"Пермь, Дзержинский р-н-614000\"\r\n"
                                           "Странное-6140?0\r\n");
    // The same answers from the file saved as UTF-8 by a text editor, with and without a mark.
    for (const QByteArray &bytes : {toCp1251(content), content.toUtf8(), "\xEF\xBB\xBF" + content.toUtf8()}) {
        // A fresh directory is made for each encoding and removed when it goes out of scope at the
        // end of the iteration.
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("index.tdb")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        data::setFolder(dir.path());
        const PostalSearch result = searchPostalCode(typed);
        // The folder is reset before the checks, because a failed QVERIFY or QCOMPARE returns at
        // once and would otherwise leave later tests pointing at a removed directory.
        data::setFolder(QString());
        QVERIFY(result.scan.ok());
        QCOMPARE(result.match.value_or(QStringLiteral("<none>")), expected);
    }
}

// A file problem is reported in the scan status alongside whatever match was found before it.
void TestPostal::searchReportsFileProblems()
{
    QTemporaryDir dir;
    data::setFolder(dir.path());
    // The folder is empty, so index.tdb is missing: the status says Missing and there is no match.
    const PostalSearch missing = searchPostalCode(QStringLiteral("614000"));
    QCOMPARE(missing.scan.status, ScanResult::Missing);
    QVERIFY(!missing.match);

    // The quote opened before "Оса" never closes, so the scan reports it, yet the item before the
    // quote is still returned.
    writeIndex(dir.path(), QStringLiteral("Пермь-614000\r\n\"Оса-618120\r\n"));
    const PostalSearch open = searchPostalCode(QStringLiteral("614000"));
    QCOMPARE(open.scan.status, ScanResult::UnterminatedQuote);

    QCOMPARE(open.match.value_or(QString()), QStringLiteral("Пермь-614000"));
    // The typed text cannot be encoded in the code page, yet the file's problem is still reported.
    const PostalSearch openUnencodable = searchPostalCode(QStringLiteral("6140\u263A0"));
    QCOMPARE(openUnencodable.scan.status, ScanResult::UnterminatedQuote);

    // A matching item far longer than any entry is cut before it reaches the result lines.
    writeIndex(dir.path(), QString(100000, u'ж') + QStringLiteral("-614000\r\n"));
    const PostalSearch longItem = searchPostalCode(QStringLiteral("614000"));
    QCOMPARE(longItem.scan.status, ScanResult::ItemTooLong);
    QCOMPARE(longItem.match, QString(maxItemLength, u'ж'));
    data::setFolder(QString());
}

// Up to 47 characters fit on line one. A longer match puts its first 47 characters plus "-" on
// line one, and "-" plus the rest on line two. For the 48-character name, that gives 41 "Ж" and
// "-61400-" on line one, then "-0" on line two.
void TestPostal::resultLines_data()
{
    QTest::addColumn<QString>("match"); // "<none>" for no match
    QTest::addColumn<QString>("m1");
    QTest::addColumn<QString>("m2");
    const QString name47 = QString(40, u'Ж') + QStringLiteral("-614000");
    const QString name48 = QString(41, u'Ж') + QStringLiteral("-614000");
    const QString name60 = QString(53, u'Ж') + QStringLiteral("-614000");
    QTest::newRow("none") << "<none>"
                          << "НЕ НАЙДЕН!"
                          << "";
    QTest::newRow("short") << "Пермь-614000"
                           << "Пермь-614000"
                           << "";
    QTest::newRow("47 characters stay on one line") << name47 << name47 << "";
    QTest::newRow("48 characters") << name48 << name48.left(47) + u'-' << QStringLiteral("-0");
    // Here 53 "Ж" and "-614000" make 60 characters. Line one is 47 "Ж" plus "-", and line two is
    // "-" plus 6 "Ж" and "-614000".
    QTest::newRow("60 characters") << name60 << name60.left(47) + u'-' << u'-' + name60.mid(47);
}

void TestPostal::resultLines()
{
    QFETCH(QString, match);
    QFETCH(QString, m1);
    QFETCH(QString, m2);
    const std::optional<QString> found = match == QStringLiteral("<none>") ? std::nullopt : std::optional(match);
    const tarvel::shell::Answer a = postalResultLines(found);
    QCOMPARE(a.lines[0], std::optional<QString>(m1));
    QCOMPARE(a.lines[1], std::optional<QString>(m2));
    // Line three must always be present and empty, whatever the match length.
    QCOMPARE(a.lines[2], std::optional<QString>(QString()));
}

#include "testmain.h"
TARVEL_TEST_APPLESS_MAIN(TestPostal)
#include "tst_postal.moc"
