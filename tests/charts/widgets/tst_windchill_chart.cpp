/*
 * Tests the wind-chill chart painter in three ways. TextRecorder captures every text drawn, so
 * each label and figure can be checked to land exactly once inside the cell that WindChillChart
 * reports for it. The chart is then rasterized at one and two times its grid size, and each value
 * cell's band colour and figure ink are checked. The row-label strip is checked for a light,
 * hatched ground. TextRecorder's engine follows the painter's transform so that recorded points
 * are in device pixels, which is what the cell rectangles use.
 */
#include "charts/widgets/windchillchart.h"
#include "charts/windchill.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTest>

using namespace tarvel::charts;

namespace {

// A paint device that keeps every text drawn on it, with the point where it starts.
class TextRecorder : public QPaintDevice
{
public:
    struct Text
    {
        QString text;
        QPointF at;
    };
    // Filled in drawing order; the last check in everyTextInItsCell expects exactly 158 entries.
    QList<Text> texts;

    TextRecorder() : engine(this) {}
    // QPaintDevice declares this const, but the engine must be handed out mutable, hence the cast.
    QPaintEngine *paintEngine() const override { return const_cast<Engine *>(&engine); }

protected:
    // Reports the chart's own grid size at 96 DPI with a ratio of 1, so a painter on this device
    // draws with no scaling and the cell rectangles can be compared directly.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return WindChillChart::gridWidth;
        case PdmHeight: return WindChillChart::gridHeight;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(TextRecorder *r) : QPaintEngine(AllFeatures), recorder(r) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        // Only the transform is tracked, because drawTextItem receives positions in the painter's
        // logical coordinates and has to map them itself.
        void updateState(const QPaintEngineState &s) override
        {
            if (s.state() & DirtyTransform)
                transform = s.transform();
        }
        // Pixmaps, paths, polygons and rectangles are dropped; only text matters to this device.
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPath(const QPainterPath &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawRects(const QRectF *, int) override {}
        void drawTextItem(const QPointF &p, const QTextItem &item) override
        {
            recorder->texts.append({item.text(), transform.map(p)});
        }
        Type type() const override { return User; }

    private:
        TextRecorder *recorder;
        QTransform transform;
    };
    Engine engine;
};

enum Hue { Green, Yellow, Red, Other };

// The thresholds are wide so that slight shade differences still classify; a colour matching none
// of them gives Other, which never equals an expected band.
Hue hueOf(QColor c)
{
    if (c.green() > 96 && c.red() < 64 && c.blue() < 64)
        return Green;
    if (c.red() > 200 && c.green() > 200 && c.blue() < 64)
        return Yellow;
    if (c.red() > 160 && c.green() < 64 && c.blue() < 64)
        return Red;
    return Other;
}

} // namespace

class TestWindChillChart : public QObject
{
    Q_OBJECT
private slots:
    void everyTextInItsCell();
    void bands_data();
    void bands();
    void rowLabelsHatched();
};

void TestWindChillChart::everyTextInItsCell()
{
    TextRecorder rec;
    {
        QPainter p(&rec);
        WindChillChart::paintChart(p, QRectF(0, 0, WindChillChart::gridWidth, WindChillChart::gridHeight));
    }
    // Where a text was drawn, and that it was drawn only once.
    auto placeOf = [&](const QString &text, const QRectF &cell) {
        int found = 0;
        for (const auto &t : rec.texts) {
            if (t.text == text && cell.contains(t.at))
                ++found;
        }
        return found;
    };
    const auto rows = chillRows();
    const auto readings = chillReadings();
    for (int r = 0; r < int(rows.size()); ++r) {
        QCOMPARE(placeOf(QString::fromUtf16(rows[r].wind), WindChillChart::windCell(r)), 1);
        // Thirteen columns, one per thermometer reading; the reading row below uses the same
        // count.
        for (int c = 0; c < 13; ++c)
            QVERIFY2(placeOf(QString::fromUtf16(rows[r].values[c]), WindChillChart::valueCell(r, c)) == 1,
                     qPrintable(QString("row %1 column %2").arg(r).arg(c)));
    }
    for (int c = 0; c < 13; ++c)
        QCOMPARE(placeOf(QString::number(readings[c]), WindChillChart::readingCell(c)), 1);
    QCOMPARE(placeOf("Фактические показания термометра, °С", WindChillChart::readingHeadingCell()), 1);
    QCOMPARE(placeOf("Эквивалентная температура, °С", WindChillChart::equivalentHeadingCell()), 1);
    QCOMPARE(placeOf("Свыше 18 м/сек дополнительный эффект ветра незначительный", WindChillChart::footnoteCell()), 1);
    // The wind heading wraps onto two lines inside its cell.
    QString wind;
    for (const auto &t : rec.texts) {
        if (WindChillChart::windHeadingCell().contains(t.at))
            wind += t.text;
    }
    // The wind heading's pieces from both lines are joined and their spaces removed, so the check
    // holds however the line break splits or trims them.
    QCOMPARE(wind.remove(u' '), QStringLiteral("Скоростьветра,м/сек"));
    // 130 figures, 10 wind labels, 13 readings, heading, subheading, footnote and the
    // two lines of the wind heading: nothing else is written on the chart.
    QCOMPARE(rec.texts.size(), 130 + 10 + 13 + 3 + 2);
}

void TestWindChillChart::bands_data()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("96 DPI") << 1;
    // At scale 2 the painter is given a rectangle twice the grid size, so every cell coordinate is
    // multiplied by 2 before sampling.
    QTest::newRow("twice the size") << 2;
}

void TestWindChillChart::bands()
{
    QFETCH(int, scale);
    QImage img(WindChillChart::gridWidth * scale, WindChillChart::gridHeight * scale, QImage::Format_RGB32);
    img.fill(Qt::black);
    {
        QPainter p(&img);
        WindChillChart::paintChart(p, QRectF(img.rect()));
    }
    const auto readings = chillReadings();
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 13; ++c) {
            const QRectF cell = WindChillChart::valueCell(r, c);
            // Just inside the cell's corner, clear of the grid line and the figure.
            const QPoint corner(int((cell.left() + 3) * scale), int((cell.top() + 3) * scale));
            const Hue expected = chillBand(readings[c]) == ChillBand::Green    ? Green
                                 : chillBand(readings[c]) == ChillBand::Yellow ? Yellow
                                                                               : Red;
            QVERIFY2(hueOf(img.pixelColor(corner)) == expected,
                     qPrintable(QString("row %1 column %2: %3").arg(r).arg(c).arg(img.pixelColor(corner).name())));
            // Figures: white on green and red, black on yellow.
            bool inked = false;
            // Skips 2 pixels at the top-left and 1 at the bottom-right to stay off the grid lines,
            // and stops at the first inked pixel.
            for (int y = int(cell.top() * scale) + 2; y < int(cell.bottom() * scale) - 1 && !inked; ++y) {
                for (int x = int(cell.left() * scale) + 2; x < int(cell.right() * scale) - 1 && !inked; ++x) {
                    const QColor px = img.pixelColor(x, y);
                    // On yellow, ink is any dark pixel with lightness below 40; on green and red,
                    // only pure white counts, so the band colour itself never matches.
                    inked = expected == Yellow ? px.lightness() < 40 : px == QColor(Qt::white);
                }
            }
            QVERIFY2(inked, qPrintable(QString("no figure ink in row %1 column %2").arg(r).arg(c)));
        }
    }
}

void TestWindChillChart::rowLabelsHatched()
{
    QImage img(WindChillChart::gridWidth, WindChillChart::gridHeight, QImage::Format_RGB32);
    {
        QPainter p(&img);
        WindChillChart::paintChart(p, QRectF(img.rect()));
    }
    for (int r = 0; r < 10; ++r) {
        // The strip left of the label text shows the light ground and the hatch lines.
        const QRectF cell = WindChillChart::windCell(r);
        QSet<QRgb> colours;
        for (int y = int(cell.top()) + 2; y < int(cell.bottom()) - 1; ++y) {
            // Columns 2 to 13 lie at the left edge of the label column, before the label text
            // begins.
            for (int x = 2; x < 14; ++x)
                colours.insert(img.pixel(x, y));
        }
        // At least two colours means the ground and the hatch lines both show.
        QVERIFY2(colours.size() >= 2, qPrintable(QString::number(r)));
        for (QRgb c : colours)
            QVERIFY(QColor(c).lightness() > 150); // light, not a value colour
    }
}

#include "testmain.h"
TARVEL_TEST_MAIN(TestWindChillChart)
#include "tst_windchill_chart.moc"
