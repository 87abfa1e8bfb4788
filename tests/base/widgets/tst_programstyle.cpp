// The program's style draws each set of colours with one shared palette: what the
// platform's style keeps of its drawing under the palette's key is found again by the
// next window with the same colours, and every control is still drawn in its own colours.
#include "base/widgets/look.h"
#include "base/widgets/programstyle.h"

#include <QCommonStyle>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QTest>

#include <memory>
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

#include "testmain.h"
TARVEL_TEST_MAIN(TestProgramStyle)
#include "tst_programstyle.moc"
