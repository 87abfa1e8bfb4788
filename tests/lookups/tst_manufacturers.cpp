/*
 * Tests the chip-maker prefix table and manufacturerLookup. manufacturerListEntries gives 326
 * "prefix - maker" strings over 257 prefixes, and makersOf gives each prefix's makers in a set
 * order. The lookup must put those makers on up to three lines, joining them with ", " on a line
 * only when there are more than three. Only an exact prefix matches. An empty field returns an
 * answer whose window calls the opener passed in.
 */
#include "answercheck.h"
#include "lists/collation.h"
#include "lookups/manufacturers.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <map>

using namespace tarvel::lookups;

namespace {

// Every prefix the list window shows, each once.
QStringList listedPrefixes()
{
    // The prefix is the text before the first " - "; removeDuplicates keeps first occurrences, so
    // the list order is kept.
    QStringList prefixes;
    for (const QString &e : manufacturerListEntries())
        prefixes << e.left(e.indexOf(QStringLiteral(" - ")));
    prefixes.removeDuplicates();
    return prefixes;
}

} // namespace

class TestManufacturers : public QObject
{
    Q_OBJECT
private slots:
    void tableShape();
    void crowdedLinesNameEveryMakerInOrder();
    void lookup_data();
    void lookup();
    void emptyFieldOpensTheList();
    void listEntries();
};

void TestManufacturers::tableShape()
{
    const QStringList prefixes = listedPrefixes();
    // 326 entries = 211*1 + 31*2 + 11*3 + 4 + 2*5 + 6, which agrees with the spread checked below.
    QCOMPARE(prefixes.size(), 257);
    QCOMPARE(manufacturerListEntries().size(), 326);

    // How many prefixes have 1, 2, ... makers.
    std::map<qsizetype, int> spread;
    // A prefix is one to six capital Latin letters.
    static const QRegularExpression shape(QStringLiteral("^[A-Z]{1,6}$"));
    for (const QString &p : prefixes) {
        QVERIFY2(shape.match(p).hasMatch(), qPrintable(p));
        const QStringList names = makersOf(p);
        // A prefix never lists the same maker twice.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
        ++spread[names.size()];
    }
    const std::map<qsizetype, int> expected{{1, 211}, {2, 31}, {3, 11}, {4, 1}, {5, 2}, {6, 1}};
    QCOMPARE(spread, expected);
    // These are the only prefixes with four or more makers, and so the only ones on shared lines.
    QCOMPARE(makersOf(QStringLiteral("SG")).size(), 4);
    QCOMPARE(makersOf(QStringLiteral("TBA")).size(), 5);
    QCOMPARE(makersOf(QStringLiteral("ULN")).size(), 5);
    QCOMPARE(makersOf(QStringLiteral("TDA")).size(), 6);
}

// The shared lines are kept as written; they must still list exactly the prefix's makers,
// and only a prefix with more makers than lines shares them.
void TestManufacturers::crowdedLinesNameEveryMakerInOrder()
{
    int crowded = 0;
    for (const QString &prefix : listedPrefixes()) {
        const tarvel::base::Answer a = manufacturerLookup(prefix, {});
        QStringList named;
        bool shared = false;
        // Lines that are unset or empty are skipped; the rest must each begin with the prefix and
        // " - ".
        for (const std::optional<QString> &shown : a.lines) {
            const QString line = shown.value_or(QString());
            if (line.isEmpty())
                continue;
            QVERIFY(line.startsWith(prefix + QStringLiteral(" - ")));
            // Dropping the prefix and the three characters " - " leaves the makers on that line.
            const QStringList onLine = line.mid(prefix.size() + 3).split(QStringLiteral(", "));
            shared = shared || onLine.size() > 1;
            named += onLine;
        }
        // Joined over the lines, the makers must come in the same order as makersOf gives them.
        QCOMPARE(named, makersOf(prefix));
        QCOMPARE(shared, makersOf(prefix).size() > 3);
        crowded += shared ? 1 : 0;
    }
    // Four prefixes share lines: SG, TBA, ULN and TDA.
    QCOMPARE(crowded, 4);
}

void TestManufacturers::lookup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    QTest::addColumn<QString>("line3");

    const QString nf = QStringLiteral("НЕ НАЙДЕН!");
    QTest::newRow("one maker") << "ZSM"
                               << "ZSM - Zetex Semiconductors"
                               << ""
                               << "";
    QTest::newRow("six letters") << "AMSREF"
                                 << "AMSREF - Advanced Monolithic Systems"
                                 << ""
                                 << "";
    // The maker's spelling is kept exactly as the table writes it.
    QTest::newRow("misspelt maker") << "LS"
                                    << "LS - LSI Computer Sytems"
                                    << "LS - STMicroelectronics"
                                    << "";
    QTest::newRow("UMC with blank") << "UM"
                                    << "UM - United Microelectronics (UMC)"
                                    << ""
                                    << "";
    // UM and UMC are separate prefixes whose maker texts differ by one blank.
    QTest::newRow("UMC without blank") << "UMC"
                                       << "UMC - United Microelectronics(UMC)"
                                       << ""
                                       << "";
    QTest::newRow("two") << "LM"
                         << "LM - National Semiconductor"
                         << "LM - STMicroelectronics"
                         << "";
    QTest::newRow("two, one letter") << "A"
                                     << "A - Advanced Micro Devices"
                                     << "A - Allegro Microsystems"
                                     << "";
    QTest::newRow("two, case-blind order") << "MX"
                                           << "MX - Macronix International"
                                           << "MX - Maxim"
                                           << "";
    QTest::newRow("three") << "SI"
                           << "SI - Maxim"
                           << "SI - Sanken"
                           << "SI - TEMIC";
    // Case-blind, "Sa" sorts before "ST"; a case-sensitive order would put capital T before a.
    QTest::newRow("three, case-blind order") << "L"
                                             << "L - Sanyo"
                                             << "L - STMicroelectronics"
                                             << "L - Unitrode";
    // Case-blind, "Tel" comes before "TEM" because l comes before m.
    QTest::newRow("three, Te before TE") << "U"
                                         << "U - Telefunken"
                                         << "U - TEMIC"
                                         << "U - Zentrum Mikroelektronik Dresden";
    // Four makers fill three lines as 1, 2 and 1; five below give 1, 2, 2, and six give 2, 2, 2.
    QTest::newRow("four") << "SG"
                          << "SG - Linfinity Microelectronics"
                          << "SG - Motorola, STMicroelectronics"
                          << "SG - Texas Instruments";
    QTest::newRow("five") << "TBA"
                          << "TBA - Infineon Technologies"
                          << "TBA - ITT Semiconductors, Philips Semiconductor"
                          << "TBA - STMicroelectronics, Telefunken";
    QTest::newRow("five, ULN") << "ULN"
                               << "ULN - Allegro Microsystems"
                               << "ULN - Motorola, STMicroelectronics"
                               << "ULN - Texas Instruments, USMikroChips";
    QTest::newRow("six") << "TDA"
                         << "TDA - Infineon Technologies, ITT Semiconductors"
                         << "TDA - Motorola, Philips Semiconductor"
                         << "TDA - STMicroelectronics, Telefunken";
    // Only an exact prefix matches; a part number does not match its leading letters.
    QTest::newRow("whole part number") << "LM317" << nf << ""
                                       << "";
    QTest::newRow("small letters") << "lm" << nf << ""
                                   << "";
    QTest::newRow("trailing blank") << "LM " << nf << ""
                                    << "";
    QTest::newRow("leading blank") << " LM" << nf << ""
                                   << "";
    QTest::newRow("only a blank") << " " << nf << ""
                                  << "";
    QTest::newRow("separator typed") << "," << nf << ""
                                     << "";
    QTest::newRow("whole entry") << "LM - National Semiconductor" << nf << ""
                                 << "";
    QTest::newRow("maker name") << "Motorola" << nf << ""
                                << "";
    // A prefix with a letter from another script does not match.
    QTest::newRow("Cyrillic look-alike") << "LМ" << nf << ""
                                         << ""; // М is Cyrillic
    QTest::newRow("very long text") << QString(100000, u'A') << nf << ""
                                    << "";
}

void TestManufacturers::lookup()
{
    QFETCH(QString, text);
    QFETCH(QString, line1);
    QFETCH(QString, line2);
    QFETCH(QString, line3);

    // A field with text never opens the list, whatever list it is offered.
    const tarvel::base::Opener list = [](QWidget *, const tarvel::base::AnswerSink &) {};
    tarvel::testing::checkLinesAnswer(manufacturerLookup(text, list), line1, line2, line3);
}

void TestManufacturers::emptyFieldOpensTheList()
{
    int listOpened = 0;
    // The opener counts its calls, so the test can see whether the answer's window reaches it.
    const tarvel::base::Answer a =
        manufacturerLookup(QString(), [&](QWidget *, const tarvel::base::AnswerSink &) { ++listOpened; });
    // The window the answer opens is the list it was given.
    QVERIFY(a.window);
    // Calling the window with no parent and an empty sink must call the given opener once.
    a.window(nullptr, {});
    QCOMPARE(listOpened, 1);
    QVERIFY(a.messagesAfter.isEmpty());
    // Each line must be set to an empty string, not left unset.
    for (const auto &line : a.lines)
        QCOMPARE(line, std::optional<QString>(QString()));
}

void TestManufacturers::listEntries()
{
    QStringList entries = manufacturerListEntries();
    // No entry may appear twice.
    QCOMPARE(QSet<QString>(entries.begin(), entries.end()).size(), entries.size());
    for (const char *e : {"LM - National Semiconductor", "LM - STMicroelectronics", "LS - LSI Computer Sytems",
                          "UM - United Microelectronics (UMC)", "UMC - United Microelectronics(UMC)",
                          "TIBPAL - Texas Instruments", "ULN - USMikroChips", "Z - Zilog"})
        QVERIFY2(entries.contains(QString::fromLatin1(e)), e);

    // Every entry is "prefix - maker" for a pair of the table.
    for (const QString &e : entries) {
        const qsizetype cut = e.indexOf(QStringLiteral(" - "));
        // cut > 0 means each entry has a non-empty prefix before " - ".
        QVERIFY2(cut > 0, qPrintable(e));
        QVERIFY2(makersOf(e.left(cut)).contains(e.mid(cut + 3)), qPrintable(e));
    }

    // After sortEntries the entries must run from "A - Advanced Micro Devices" to "ZSM - Zetex
    // Semiconductors".
    tarvel::lists::sortEntries(entries);
    QCOMPARE(entries.first(), QStringLiteral("A - Advanced Micro Devices"));
    QCOMPARE(entries.last(), QStringLiteral("ZSM - Zetex Semiconductors"));
}

#include "testmain.h"
TARVEL_TEST_APPLESS_MAIN(TestManufacturers)
#include "tst_manufacturers.moc"
