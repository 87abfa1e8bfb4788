// The program's style draws each set of colours with one shared palette: what the
// platform's style keeps of its drawing under the palette's key is found again by the
// next window with the same colours, and every control is still drawn in its own colours.
#include "base/widgets/legibility.h"
#include "base/widgets/look.h"
#include "base/widgets/programstyle.h"

#include <QCommonStyle>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

using namespace tarvel::shell;

namespace {

// What the style underneath was handed when asked to draw a button's face.
struct Drawn
{
    const QWidget *widget;
    qint64 paletteKey;
    QColor face;
    QColor text;
};

class Recorder : public QCommonStyle
{
public:
    explicit Recorder(std::vector<Drawn> *into) : drawn(into) {}
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_PanelButtonCommand)
            drawn->push_back({widget, option->palette.cacheKey(), option->palette.color(QPalette::Button),
                              option->palette.color(QPalette::ButtonText)});
        QCommonStyle::drawPrimitive(element, option, painter, widget);
    }

private:
    std::vector<Drawn> *drawn;
};

// A button in the program's colours, greyed out with a face of its own.
std::unique_ptr<QPushButton> button(const QColor &text, const QColor &face, bool enabled, QStyle *style)
{
    auto b = std::make_unique<QPushButton>(QStringLiteral("Кнопка"));
    b->setStyle(style);
    setColors(b.get(), text, face);
    QPalette p = b->palette();
    p.setColor(QPalette::Disabled, QPalette::Button, colors::lightGrey);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, colors::teal);
    b->setPalette(p);
    b->setEnabled(enabled);
    b->resize(120, 30);
    return b;
}

const Drawn *drawnFor(const std::vector<Drawn> &drawn, const QWidget *w)
{
    for (const Drawn &d : drawn)
        if (d.widget == w)
            return &d;
    return nullptr;
}

} // namespace

class TestProgramStyle : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        drawn.clear();
        style = std::make_unique<ProgramStyle>(new Recorder(&drawn));
    }
    void cleanup() { style.reset(); }

    void equalColoursShareAPalette_data();
    void equalColoursShareAPalette();
    void optionIsHandedBackAsItCame();
    void manyColourSetsKeepTheirColours();
    void focusFrameStandsOutFromButtonAndWindow_data();
    void focusFrameStandsOutFromButtonAndWindow();

private:
    std::vector<Drawn> drawn;
    std::unique_ptr<ProgramStyle> style;
};

void TestProgramStyle::equalColoursShareAPalette_data()
{
    QTest::addColumn<QColor>("textA");
    QTest::addColumn<QColor>("faceA");
    QTest::addColumn<bool>("enabledA");
    QTest::addColumn<QColor>("textB");
    QTest::addColumn<QColor>("faceB");
    QTest::addColumn<bool>("enabledB");
    QTest::addColumn<bool>("shared");

    QTest::newRow("same colours") << colors::yellow << colors::darkBlue << true << colors::yellow << colors::darkBlue
                                  << true << true;
    // The palette is shared, the colour group each button is drawn in stays its own.
    QTest::newRow("same colours, the second greyed out")
        << colors::yellow << colors::darkBlue << true << colors::yellow << colors::darkBlue << false << true;
    QTest::newRow("same colours, the first greyed out")
        << colors::cyan << colors::darkBlue << false << colors::cyan << colors::darkBlue << true << true;
    QTest::newRow("other face") << colors::yellow << colors::darkBlue << true << colors::yellow << colors::inputBlue
                                << true << false;
    QTest::newRow("other text") << colors::yellow << colors::darkBlue << true << colors::white << colors::darkBlue
                                << true << false;
}

void TestProgramStyle::equalColoursShareAPalette()
{
    QFETCH(QColor, textA);
    QFETCH(QColor, faceA);
    QFETCH(bool, enabledA);
    QFETCH(QColor, textB);
    QFETCH(QColor, faceB);
    QFETCH(bool, enabledB);
    QFETCH(bool, shared);

    // Two windows' buttons, one after the other, each with a palette of its own making.
    const auto a = button(textA, faceA, enabledA, style.get());
    (void)a->grab();
    const auto b = button(textB, faceB, enabledB, style.get());
    (void)b->grab();
    QVERIFY(a->palette().cacheKey() != b->palette().cacheKey());

    const Drawn *da = drawnFor(drawn, a.get());
    const Drawn *db = drawnFor(drawn, b.get());
    QVERIFY(da && db);
    QCOMPARE(da->paletteKey == db->paletteKey, shared);
    const QPalette::ColorGroup groupA = enabledA ? QPalette::Active : QPalette::Disabled;
    const QPalette::ColorGroup groupB = enabledB ? QPalette::Active : QPalette::Disabled;
    QCOMPARE(da->face, a->palette().color(groupA, QPalette::Button));
    QCOMPARE(da->text, a->palette().color(groupA, QPalette::ButtonText));
    QCOMPARE(db->face, b->palette().color(groupB, QPalette::Button));
    QCOMPARE(db->text, b->palette().color(groupB, QPalette::ButtonText));
}

// The caller drew the option up and may use it again: it gets it back with its own palette.
void TestProgramStyle::optionIsHandedBackAsItCame()
{
    const auto first = button(colors::black, colors::teal, true, style.get());
    (void)first->grab();
    QVERIFY(drawnFor(drawn, first.get()));
    const qint64 sharedKey = drawnFor(drawn, first.get())->paletteKey;
    const auto second = button(colors::black, colors::teal, true, style.get());

    QStyleOptionButton option;
    option.initFrom(second.get());
    option.rect = QRect(0, 0, 40, 20);
    const qint64 own = option.palette.cacheKey();
    QImage image(40, 20, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    drawn.clear();
    style->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, second.get());

    QCOMPARE(drawn.size(), std::size_t(1));
    QVERIFY(own != sharedKey);
    QCOMPARE(drawn.front().paletteKey, sharedKey);
    QCOMPARE(option.palette.cacheKey(), own);
    QCOMPARE(option.palette.color(QPalette::Button), colors::teal);
}

// Past the number of colour sets shared, a control is drawn with its palette as it comes.
void TestProgramStyle::manyColourSetsKeepTheirColours()
{
    std::vector<std::unique_ptr<QPushButton>> buttons;
    for (int i = 0; i < 150; ++i) {
        buttons.push_back(button(colors::white, QColor(i, 255 - i, (i * 7) % 256), true, style.get()));
        (void)buttons.back()->grab();
    }
    for (const auto &b : buttons) {
        const Drawn *d = drawnFor(drawn, b.get());
        QVERIFY(d);
        QCOMPARE(d->face, b->palette().color(QPalette::Active, QPalette::Button));
    }
}

void TestProgramStyle::focusFrameStandsOutFromButtonAndWindow_data()
{
    QTest::addColumn<QString>("baseStyle");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QColor>("window");
    for (const char *base : {"fusion", "windows"}) {
        for (qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
            for (const auto &[name, colour] :
                 {std::pair{"dark blue", colors::darkBlue}, std::pair{"white", colors::white}}) {
                QTest::addRow("%s, %g, on %s", base, ratio, name) << QString::fromLatin1(base) << ratio << colour;
            }
        }
    }
}

// Measured from the drawn pixels on each side of a focused button: the frame's outer
// pixels against the window just outside the button, its inner pixels against the face
// just inside the frame, both at least 3:1.
void TestProgramStyle::focusFrameStandsOutFromButtonAndWindow()
{
    QFETCH(QString, baseStyle);
    QFETCH(qreal, ratio);
    QFETCH(QColor, window);
    QStyle *base = QStyleFactory::create(baseStyle);
    QVERIFY(base);
    ProgramStyle program(base);

    QWidget form;
    form.setStyle(&program);
    form.setAutoFillBackground(true);
    QPalette p = form.palette();
    p.setColor(QPalette::Window, window);
    form.setPalette(p);
    form.resize(200, 60);
    auto *b = new QPushButton(QStringLiteral("Сортировать"), &form);
    b->setStyle(&program);
    b->setFocusPolicy(Qt::StrongFocus);
    b->setGeometry(20, 16, 152, 28); // whole device pixels at every ratio below
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    b->setFocus();
    QVERIFY(b->hasFocus());

    QImage image((QSizeF(form.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    form.render(&image);

    const QRect edge(qRound(20 * ratio), qRound(16 * ratio), qRound(152 * ratio), qRound(28 * ratio));
    // The frame's two pixels in device pixels: the last row surely in it, the first surely past it.
    const int lastIn = int(std::floor(2 * ratio)) - 1;
    const int firstPast = int(std::ceil(2 * ratio));
    struct Side
    {
        const char *name;
        QPoint along; // step along the side
        QPoint in;    // step into the button
        QPoint start;
        int length;
    };
    const Side sides[] = {
        {"top", {1, 0}, {0, 1}, edge.topLeft(), edge.width()},
        {"bottom", {1, 0}, {0, -1}, edge.bottomLeft(), edge.width()},
        {"left", {0, 1}, {1, 0}, edge.topLeft(), edge.height()},
        {"right", {0, 1}, {-1, 0}, edge.topRight(), edge.height()},
    };
    for (const Side &side : sides) {
        int againstWindow = 0, againstFace = 0, total = 0;
        for (int i = side.length / 4; i < side.length * 3 / 4; ++i, ++total) {
            const QPoint at = side.start + side.along * i;
            const QColor outside = image.pixelColor(at - side.in);
            const QColor outer = image.pixelColor(at);
            const QColor inner = image.pixelColor(at + side.in * lastIn);
            const QColor face = image.pixelColor(at + side.in * firstPast);
            againstWindow += contrastRatio(outer, outside) >= legibleContrast;
            againstFace += contrastRatio(inner, face) >= legibleContrast;
        }
        QVERIFY2(
            againstWindow * 10 >= total * 9,
            qPrintable(QStringLiteral("%1: %2 of %3 against the window").arg(side.name).arg(againstWindow).arg(total)));
        QVERIFY2(
            againstFace * 10 >= total * 9,
            qPrintable(QStringLiteral("%1: %2 of %3 against the face").arg(side.name).arg(againstFace).arg(total)));
    }
}

#include "testmain.h"
TARVEL_TEST_MAIN(TestProgramStyle)
#include "tst_programstyle.moc"
