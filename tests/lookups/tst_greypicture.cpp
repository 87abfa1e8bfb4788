/*
 * Tests the grey-picture helpers. turnedGrey must turn quarter turns exactly; any other angle goes
 * into a larger frame with white corners. halvedGrey averages 2x2 blocks, and greyOfArgb32
 * converts 32-bit pixels with a row stride and two ways of treating alpha. Empty input must give
 * empty output. greyRows and rowsOf convert between nested lists and row-major pixel buffers, so
 * each expected result can be written as rows of numbers.
 */
#include "lookups/greypicture.h"

#include <QTest>

#include <cstdint>

using namespace tarvel::lookups;

namespace {

// A grey picture from rows written out, one number a pixel.
GreyImage greyRows(const QList<QList<int>> &rows)
{
    // Width comes from the first row, so every row must have that length; values are cut to uchar.
    GreyImage g;
    g.height = int(rows.size());
    // No rows give a 0 by 0 picture with no pixels.
    g.width = rows.isEmpty() ? 0 : int(rows.first().size());
    for (const QList<int> &row : rows)
        for (int v : row)
            g.pixels.push_back(uchar(v));
    return g;
}

QList<QList<int>> rowsOf(const GreyImage &g)
{
    QList<QList<int>> rows;
    for (int y = 0; y < g.height; ++y) {
        QList<int> row;
        for (int x = 0; x < g.width; ++x)
            row << g.pixels[size_t(y) * size_t(g.width) + size_t(x)];
        rows << row;
    }
    return rows;
}

int greyAt(const GreyImage &g, int x, int y)
{
    return g.pixels[size_t(y) * size_t(g.width) + size_t(x)];
}

// A grey square of side with a black bar across its middle rows, on white.
GreyImage barPicture(int side, int barHeight)
{
    GreyImage g;
    g.width = g.height = side;
    g.pixels.assign(size_t(side) * size_t(side), 255);
    // For side 101 and bar 11, rows 45 to 55 are black, and columns run from 101/8 = 12 up to 88,
    // leaving a white margin on each side.
    for (int y = (side - barHeight) / 2; y < (side + barHeight) / 2; ++y)
        for (int x = side / 8; x < side - side / 8; ++x)
            g.pixels[size_t(y) * size_t(side) + size_t(x)] = 0;
    return g;
}

} // namespace

class TestGreyPicture : public QObject
{
    Q_OBJECT
private slots:
    void quarterTurns_data();
    void quarterTurns();
    void slantedTurns_data();
    void slantedTurns();
    void turnedAndBack();
    void halved_data();
    void halved();
    void grey_data();
    void grey();
    void emptyPictures();
};

using Rows = QList<QList<int>>;

void TestGreyPicture::quarterTurns_data()
{
    QTest::addColumn<int>("degrees");
    QTest::addColumn<Rows>("expected");
    // The picture 1 2 3 / 4 5 6 turned as the screen turns it, clockwise for positive
    // angles (y runs down).
    QTest::newRow("none") << 0 << Rows{{1, 2, 3}, {4, 5, 6}};
    // A quarter turn makes the 3-wide, 2-high picture 2 wide and 3 high; its first row is the old
    // left column read from bottom to top.
    QTest::newRow("a quarter") << 90 << Rows{{4, 1}, {5, 2}, {6, 3}};
    QTest::newRow("a half") << 180 << Rows{{6, 5, 4}, {3, 2, 1}};
    QTest::newRow("three quarters") << 270 << Rows{{3, 6}, {2, 5}, {1, 4}};
    // Minus 90 degrees must equal 270.
    QTest::newRow("a quarter back") << -90 << Rows{{3, 6}, {2, 5}, {1, 4}};
    // 450 degrees must equal 90, so whole turns are dropped.
    QTest::newRow("a whole turn and a quarter") << 450 << Rows{{4, 1}, {5, 2}, {6, 3}};
}

void TestGreyPicture::quarterTurns()
{
    QFETCH(int, degrees);
    QFETCH(Rows, expected);
    const GreyImage picture = greyRows({{1, 2, 3}, {4, 5, 6}});
    QCOMPARE(rowsOf(turnedGrey(picture.view(), degrees)), expected);
}

void TestGreyPicture::slantedTurns_data()
{
    QTest::addColumn<int>("degrees");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // The frame holds the whole picture, 200 by 100: w|cos| + h|sin| by w|sin| + h|cos|.
    QTest::newRow("45") << 45 << 213 << 213;
    QTest::newRow("135") << 135 << 213 << 213;
    QTest::newRow("30") << 30 << 224 << 187;
    QTest::newRow("-30") << -30 << 224 << 187;
    // 300 degrees acts as minus 60, giving 100 + 86.6 = 186.6, which becomes 187, and 223.2, which
    // becomes 224, so width and height swap relative to 30 degrees.
    QTest::newRow("300") << 300 << 187 << 224;
}

void TestGreyPicture::slantedTurns()
{
    QFETCH(int, degrees);
    QFETCH(int, width);
    QFETCH(int, height);
    GreyImage picture;
    picture.width = 200;
    picture.height = 100;
    // A single grey of 40 everywhere makes the middle value independent of where the resampling
    // lands.
    picture.pixels.assign(200 * 100, 40);
    const GreyImage turned = turnedGrey(picture.view(), degrees);
    QCOMPARE(turned.width, width);
    QCOMPARE(turned.height, height);
    QCOMPARE(turned.pixels.size(), size_t(width) * size_t(height));
    // The corners the frame gains are white, and the middle keeps the picture's grey.
    QCOMPARE(greyAt(turned, 0, 0), 255);
    QCOMPARE(greyAt(turned, width - 1, height - 1), 255);
    QCOMPARE(greyAt(turned, width / 2, height / 2), 40);
}

void TestGreyPicture::turnedAndBack()
{
    // A bar turned by 45 degrees lies on the diagonal; turned back by 45 it is level again,
    // where it was, only its edges softened by the two samplings.
    const GreyImage bar = barPicture(101, 11);
    const GreyImage slanted = turnedGrey(bar.view(), 45);
    // A 101 square turned by 45 degrees is 143 square, so c = 71 serves for both x and y.
    const int c = slanted.width / 2;
    // Turned clockwise, the level bar runs from top left to bottom right, so (c+20, c+20) is on it
    // and (c+20, c-20) is white.
    QVERIFY(greyAt(slanted, c + 20, c + 20) < 40);
    QVERIFY(greyAt(slanted, c + 20, c - 20) > 215);
    const GreyImage back = turnedGrey(slanted.view(), -45);
    // The turned-back frame is larger than the original; these offsets centre the original inside
    // it.
    const int ox = (back.width - bar.width) / 2;
    const int oy = (back.height - bar.height) / 2;
    int worst = 0;
    for (int y = 0; y < bar.height; ++y)
        for (int x = bar.width / 8 + 2; x < bar.width - bar.width / 8 - 2; ++x) {
            // Two pixels clear of the bar's edges the picture is as it was.
            const int fromEdge = std::abs(y - bar.height / 2);
            // The bar covers distances 0 to 5 from row 50, so distances 3 to 7 lie near its edge
            // and are skipped.
            if (std::abs(fromEdge - 5) <= 2)
                continue;
            worst = std::max(worst, std::abs(greyAt(back, x + ox, y + oy) - greyAt(bar, x, y)));
        }
    // Away from the edges, each grey may differ from the original by at most 24 out of 255.
    QVERIFY2(worst <= 24, qPrintable(QString::number(worst)));
}

void TestGreyPicture::halved_data()
{
    QTest::addColumn<Rows>("picture");
    QTest::addColumn<Rows>("expected");
    // (0 + 255 + 255 + 0) / 4 = 127.5 rounds to 128.
    QTest::newRow("two by two") << Rows{{0, 255}, {255, 0}} << Rows{{128}};
    // 7 / 4 = 1.75 rounds to 2.
    QTest::newRow("rounded to nearest") << Rows{{1, 2}, {2, 2}} << Rows{{2}};
    // Only the 2x2 block is averaged, (10 + 20 + 30 + 40) / 4 = 25; the 99s in the odd row and
    // column are dropped.
    QTest::newRow("odd column and row left out") << Rows{{10, 20, 99}, {30, 40, 99}, {99, 99, 99}} << Rows{{25}};
    QTest::newRow("four blocks") << Rows{{0, 0, 200, 200}, {0, 0, 200, 200}, {50, 50, 9, 9}, {50, 50, 9, 9}}
                                 << Rows{{0, 200}, {50, 9}};
    // A single row gives height 0, so there are no rows at all.
    QTest::newRow("one row: nothing") << Rows{{1, 2, 3, 4}} << Rows{};
}

void TestGreyPicture::halved()
{
    QFETCH(Rows, picture);
    QFETCH(Rows, expected);
    const GreyImage half = halvedGrey(greyRows(picture).view());
    QCOMPARE(rowsOf(half), expected);
}

void TestGreyPicture::grey_data()
{
    QTest::addColumn<quint32>("pixel");
    QTest::addColumn<int>("ignored");
    QTest::addColumn<int>("onWhite");
    QTest::newRow("white") << quint32(0xffffffff) << 255 << 255;
    QTest::newRow("black") << quint32(0xff000000) << 0 << 0;
    // The weights 76, 150 and 29 sum to 255, about 0.299, 0.587 and 0.114 of it.
    QTest::newRow("red") << quint32(0xffff0000) << 76 << 76;
    QTest::newRow("green") << quint32(0xff00ff00) << 150 << 150;
    QTest::newRow("blue") << quint32(0xff0000ff) << 29 << 29;
    // With OnWhite, alpha blends the grey with white: alpha 0 gives 255, and alpha 0x80 over black
    // gives 127.
    QTest::newRow("clear black") << quint32(0x00000000) << 0 << 255;
    QTest::newRow("half-clear black") << quint32(0x80000000) << 0 << 127;
    // Ignored alpha uses the colour alone: 18*0.299 + 52*0.587 + 86*0.114 is about 45.7, which
    // gives 46.
    QTest::newRow("clear, any colour") << quint32(0x00123456) << 46 << 255;
}

void TestGreyPicture::grey()
{
    QFETCH(quint32, pixel);
    QFETCH(int, ignored);
    QFETCH(int, onWhite);
    // Two rows of two, the second row starting after a gap in the buffer.
    const std::uint32_t buffer[6] = {pixel, pixel, 0xdeadbeef, pixel, pixel, 0xdeadbeef};
    const auto *bytes = reinterpret_cast<const uchar *>(buffer);
    // The arguments are the bytes, width 2, height 2 and the stride in bytes.
    const GreyImage plain = greyOfArgb32(bytes, 2, 2, 12, Alpha::Ignored);
    QCOMPARE(rowsOf(plain), (Rows{{ignored, ignored}, {ignored, ignored}}));
    const GreyImage shown = greyOfArgb32(bytes, 2, 2, 12, Alpha::OnWhite);
    QCOMPARE(rowsOf(shown), (Rows{{onWhite, onWhite}, {onWhite, onWhite}}));
}

void TestGreyPicture::emptyPictures()
{
    // A default GreyPicture has no pixels; every helper must return an empty result for it.
    const GreyPicture none;
    QVERIFY(turnedGrey(none, 45).pixels.empty());
    QVERIFY(turnedGrey(none, 90).pixels.empty());
    QVERIFY(halvedGrey(none).pixels.empty());
    // A null buffer gives an empty picture even when width and height are not zero.
    QVERIFY(greyOfArgb32(nullptr, 3, 3, 12, Alpha::Ignored).pixels.empty());
    QVERIFY(readPhotoSymbols(none).isEmpty());
}

#include "testmain.h"
TARVEL_TEST_APPLESS_MAIN(TestGreyPicture)
#include "tst_greypicture.moc"
