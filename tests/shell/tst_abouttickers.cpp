#include "shell/abouttickers.h"

#include <QTest>

using namespace tarvel::shell::about;

class TestAboutTickers : public QObject
{
    Q_OBJECT
private slots:
    void texts();
    void noticeEntersFromTheLeft();
    void message_data();
    void message();
    void fullStopNeverShown();
};

void TestAboutTickers::texts()
{
    QCOMPARE(noticeText().size(), 49);
    QVERIFY(noticeText().startsWith("   "));
    QVERIFY(noticeText().at(3) != u' ');
    QCOMPARE(messageText().size(), 166);
    QVERIFY(messageText().endsWith(u'.'));
    QCOMPARE(closingArrows(), QStringLiteral(" <<<<<<<<<<<<<<>>>>>>>>>>>>>>"));
}

void TestAboutTickers::noticeEntersFromTheLeft()
{
    NoticeTicker t;
    QCOMPARE(t.text(), QString());
    for (int n = 1; n <= 49; ++n) {
        QVERIFY(t.tick());
        QCOMPARE(t.text(), noticeText().right(n));
    }
    QCOMPARE(t.text(), noticeText());
    // Two more counted ticks with nothing to show, then the ticker stops for good.
    QVERIFY(!t.tick());
    QVERIFY(!t.tick());
    QCOMPARE(t.count(), 51);
    for (int n = 0; n < 100; ++n)
        QVERIFY(!t.tick());
    QCOMPARE(t.count(), 51);
    QCOMPARE(t.text(), noticeText());
}

void TestAboutTickers::message_data()
{
    QTest::addColumn<int>("tick");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("align");

    const QString m = messageText();
    const int right = int(MessageTicker::Align::Right);
    const int left = int(MessageTicker::Align::Left);
    const int centre = int(MessageTicker::Align::Centre);
    QTest::newRow("first character") << 1 << m.left(1) << right;
    QTest::newRow("growing") << 20 << m.left(20) << right;
    QTest::newRow("grown") << 45 << m.left(45) << right;
    QTest::newRow("first scroll") << 46 << m.mid(1, 45) << right;
    QTest::newRow("scrolling") << 100 << m.mid(55, 45) << right;
    QTest::newRow("last scroll: 121..165") << 165 << m.mid(120, 45) << right;
    QTest::newRow("first emptying") << 166 << m.mid(121, 44) << left;
    QTest::newRow("emptying") << 200 << m.mid(155, 10) << left;
    QTest::newRow("last character shown: 165") << 209 << m.mid(164, 1) << left;
    QTest::newRow("arrows") << 210 << closingArrows() << centre;
    QTest::newRow("arrows stay") << 400 << closingArrows() << centre;
}

void TestAboutTickers::message()
{
    QFETCH(int, tick);
    QFETCH(QString, text);
    QFETCH(int, align);
    MessageTicker t;
    QCOMPARE(t.text(), QString());
    QCOMPARE(int(t.alignment()), int(MessageTicker::Align::Right));
    for (int n = 0; n < tick; ++n)
        t.tick();
    QCOMPARE(t.text(), text);
    QCOMPARE(int(t.alignment()), align);
}

void TestAboutTickers::fullStopNeverShown()
{
    const QString m = messageText();
    const QString ending = m.right(8); // "мнение." with the blank before it
    MessageTicker t;
    bool wordSeen = false;
    for (int n = 0; n < 400; ++n) {
        t.tick();
        QVERIFY2(!t.text().endsWith(ending), qPrintable(QString::number(n + 1)));
        QVERIFY(!t.text().endsWith(u"е."));
        if (t.text().endsWith(u"мнение"))
            wordSeen = true;
    }
    QVERIFY(wordSeen);
}

#include "testmain.h"
TARVEL_TEST_APPLESS_MAIN(TestAboutTickers)
#include "tst_abouttickers.moc"
