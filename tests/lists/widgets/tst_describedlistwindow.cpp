// List windows built from their descriptions: the preview that follows the edit line,
// colour sample, windows that replace one another, saved-input replay, what they do to
// the main window.
#include "base/widgets/look.h"
#include "charts/widgets/laundrywindow.h"
#include "lists/widgets/listcontrol.h"
#include "lists/widgets/listwindow.h"
#include "testutil.h"
#include "vehicles/widgets/paintlistwindow.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tarvel;
using namespace tarvel::shell;
using namespace tarvel::lists;
using namespace tarvel::lists;

namespace {

// Preview rows are matched by their whole key, trailing blanks included. Picture paths are taken
// relative to the data folder, which initTestCase redirects to a temporary directory holding IWS.
// "нет.JPG" is never written there, so choosing "Пропавший" makes the window report a missing
// picture.
const PreviewRow kSymbols[] = {
    {.key = u"Нельзя отжимать", .picture = u"\\IWS\\17.JPG", .secondPicture = u"\\IWS\\40.JPG"},
    {.key = u"Стирка изделий с кипячением", .picture = u"\\IWS\\1.JPG", .text = u"Изделия из хлопка и льна"},
    {.key = u"Европейский союз ", .picture = u"\\IWS\\eu.JPG", .text = u" "},
    // A second row with the same key never shows: the first equal row wins.
    {.key = u"Европейский союз ", .picture = u"\\IWS\\17.JPG"},
    {.key = u"Пропавший", .picture = u"\\IWS\\нет.JPG"},
};

// Passed to the description as its preview rows. The whole table comes back, duplicate key
// included, so the window itself has to settle which equal row wins.
std::span<const PreviewRow> symbols()
{
    return kSymbols;
}

// The list entries are the keys in table order, so the duplicate key appears twice. With sorted =
// false in kSymbolWindow that order is kept.
QStringList symbolEntries()
{
    QStringList out;
    for (const PreviewRow &r : kSymbols)
        out << QString::fromUtf16(r.key);
    return out;
}

// Sizes and places are in twips: the test compares Picture1's top-left with twipsRect(&w, 2640,
// 2640, 960, 960). whitePictures gives the picture boxes a white window colour, which the test
// checks as QColor(255, 255, 255).
const ListDescription kSymbolWindow = {
    .name = u"symbols",
    .caption = u"Символы",
    .width = 7335,
    .height = 5085,
    .list = {120, 240, 7095, 2130},
    .source = {.stored = symbolEntries, .sorted = false},
    // The laundry window adds the second picture and the explanation box.
    .preview = {.rows = symbols, .picture = {2640, 2640, 960, 960}, .whitePictures = true},
};

// Colours are 0xRRGGBB. For example, 0xCC6633 shows as QColor(204, 102, 51). 0x000000 is the only
// pure black here and the only row whose sample reads "N/A". 0x040001 is nearly black but shows
// without text.
const PreviewRow kColours[] = {
    {.key = u"Абрикос-102: M", .colour = 0xCC6633},
    {.key = u"Альпийский: золотой-205", .colour = 0x000000},
    {.key = u"Черный-601", .colour = 0x040001},
};

std::span<const PreviewRow> colours()
{
    return kColours;
}

// Each entry must equal a key in kColours exactly, or choosing it shows no sample.
QStringList colourEntries()
{
    return {"Абрикос-102: M", "Альпийский: золотой-205", "Черный-601"};
}

const ListDescription kColourWindow = {
    .name = u"colours",
    .caption = u"Коды красок",
    .width = 5925,
    .height = 6045,
    .list = {120, 240, 5655, 3690},
    .source = {.stored = colourEntries},
    // The paint window adds the legend and the colour sample.
    .preview = {.rows = colours},
};

// The short list in its first order, names before codes.
QStringList shortList()
{
    return {"Россия - RU RUS", "Австралия - AU AUS"};
}
// The same two countries with the code first and a trailing blank. The sort button swaps to this
// list and back (see storedTwinsToggle).
QStringList shortTwin()
{
    return {"RU RUS - Россия ", "AU AUS - Австралия "};
}
// The long window's list: the short one plus a third country.
QStringList longList()
{
    return {"Россия - RU RUS", "Австралия - AU AUS", "Австрия - AT AUT"};
}

// Declared ahead because kToLong and kToShort point at these openers, and the openers index
// kTwins, which is defined after the buttons.
std::unique_ptr<shell::Form> openShort(QWidget *owner, const QString &savedInput);
std::unique_ptr<shell::Form> openLong(QWidget *owner, const QString &savedInput);

// Each window's Command2 button opens the other window with the same saved input. The place is in
// twips, like the other rectangles.
const SwitchButton kToLong[] = {{u"Command2", u"Расширенный  список", {2760, 2280, 2415, 495}, openLong}};
const SwitchButton kToShort[] = {{u"Command2", u"Сокращенный список", {2760, 5040, 2415, 495}, openShort}};

const ListDescription kTwins[] = {
    {
        .name = u"short",
        .caption = u"Сокращенный список стран",
        .width = 5295,
        .height = 5775,
        .list = {120, 240, 5055, 1740},
        .source = {.stored = shortList, .storedTwin = shortTwin},
        .sortButton = {.place = {120, 2280, 2415, 495},
                       .captions = {u"Сортировать по коду", u"Сортировать по названию"}},
        .switches = kToLong,
        .mainWindow = {.emptyInputOnClose = true, .emptyLine1OnClose = true},
    },
    {
        .name = u"long",
        .caption = u"Расширенный  список стран",
        .width = 5295,
        .height = 5775,
        .list = {120, 240, 5055, 4470},
        .source = {.stored = longList},
        .sortButton = {.place = {120, 5040, 2415, 495},
                       .captions = {u"Сортировать по коду", u"Сортировать по названию"}},
        .switches = kToShort,
        .mainWindow = {.emptyInputOnClose = true, .emptyLine1OnClose = true},
    },
};

// The saved input is passed on, so the new window replays the same text the replaced one got.
std::unique_ptr<shell::Form> openShort(QWidget *owner, const QString &savedInput)
{
    return std::make_unique<ListWindow>(owner, kTwins[0], savedInput);
}

std::unique_ptr<shell::Form> openLong(QWidget *owner, const QString &savedInput)
{
    return std::make_unique<ListWindow>(owner, kTwins[1], savedInput);
}

// Writes a solid red JPEG. Its size is what the preview is later checked against: 17.JPG at 40x30
// shows as Picture1 40x30.
void writePicture(const QString &dir, const QString &name, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(dir + u'/' + name, "JPEG"));
}

// Sets the edit line's text directly instead of typing it. The preview must follow a plain setText
// too.
void choose(ListWindow &w, const QString &text)
{
    w.findChild<ListControl *>(QStringLiteral("Combo1"))->editLine()->setText(text);
}

// Looks a label up by object name. The result is null when the window has no such child, and
// previewShown relies on that.
QLabel *label(QWidget &w, const char *name)
{
    return w.findChild<QLabel *>(QString::fromLatin1(name));
}

// A null pixmap means the box shows nothing.
bool blank(QLabel *l)
{
    return l->pixmap().isNull();
}

// The list windows by what their preview shows.
enum class Kind { Picture, Colour, None };

// Windows get no owner here. Kind::None falls through to the short twin window, whose description
// has no preview.
std::unique_ptr<shell::Form> openKind(Kind kind)
{
    switch (kind) {
    case Kind::Picture: return std::make_unique<charts::LaundryWindow>(nullptr, kSymbolWindow);
    case Kind::Colour: return std::make_unique<vehicles::PaintListWindow>(nullptr, kColourWindow);
    case Kind::None: break;
    }
    return std::make_unique<ListWindow>(nullptr, kTwins[0]);
}

// What the window's preview shows, in words: the size of each picture, the explanation,
// the sample's colour.
QString previewShown(QWidget &w)
{
    QStringList shown;
    // Picture labels the window lacks are skipped. For a window without a preview, the result is
    // an empty string, as the "no preview" rows expect.
    for (const char *name : {"Picture1", "Picture2"}) {
        if (QLabel *p = label(w, name)) {
            const QSize size = p->pixmap().size();
            shown << (blank(p) ? QStringLiteral("%1 empty").arg(name)
                               : QStringLiteral("%1 %2x%3").arg(name).arg(size.width()).arg(size.height()));
        }
    }
    // Only the laundry window adds its explanation, and only the paint window adds the sample
    // colour. That gives strings like "Picture1 40x30; Picture2 20x30; text \"\"" or "sample
    // #cc6633".
    if (qobject_cast<charts::LaundryWindow *>(&w))
        shown << QStringLiteral("text \"%1\"").arg(label(w, "Label1")->text());
    if (qobject_cast<vehicles::PaintListWindow *>(&w))
        shown << QStringLiteral("sample ") + label(w, "Label1")->palette().color(QPalette::Window).name();
    return shown.join(QStringLiteral("; "));
}

} // namespace

// The pictures are written once for all tests, and the data folder stays redirected to the
// temporary directory until the object is destroyed.
class TestDescribedListWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Declared after dir, so it is destroyed first. The override ends before the directory is
    // removed.
    std::unique_ptr<testing::DataFolderOverride> folder;

private slots:
    // The file names match the backslash paths in kSymbols, and the sizes all differ, so each
    // Picture1/Picture2 size shows which file was loaded.
    void initTestCase()
    {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("IWS")));
        writePicture(dir.path() + QStringLiteral("/IWS"), QStringLiteral("17.JPG"), QSize(40, 30));
        writePicture(dir.path() + QStringLiteral("/IWS"), QStringLiteral("40.JPG"), QSize(20, 30));
        writePicture(dir.path() + QStringLiteral("/IWS"), QStringLiteral("1.JPG"), QSize(25, 25));
        writePicture(dir.path() + QStringLiteral("/IWS"), QStringLiteral("eu.JPG"), QSize(33, 22));
        // Redirected only after every picture exists.
        folder = std::make_unique<testing::DataFolderOverride>(dir.path());
    }

    void previewMatchesWholeTextExactly()
    {
        // Collects any message the window shows; this test expects none at all.
        testing::MessageCatcher messages;
        charts::LaundryWindow w(nullptr, kSymbolWindow);
        QLabel *p1 = label(w, "Picture1");
        QLabel *p2 = label(w, "Picture2");
        QLabel *text = label(w, "Label1");
        QVERIFY(p1 && p2 && text);
        QCOMPARE(p1->geometry().topLeft(), twipsRect(&w, 2640, 2640, 960, 960).topLeft());
        QCOMPARE(p1->palette().color(QPalette::Window), QColor(255, 255, 255));
        QCOMPARE(text->palette().color(QPalette::WindowText), QColor(0, 0, 128));

        choose(w, QStringLiteral("Нельзя отжимать"));
        QCOMPARE(p1->size(), QSize(40, 30)); // each box takes its picture's size
        QCOMPARE(p2->size(), QSize(20, 30));
        QCOMPARE(text->text(), QString());

        // Another entry without a second picture empties Picture2 and shows its text.
        choose(w, QStringLiteral("Стирка изделий с кипячением"));
        // The box shrinks to 25x25 because it takes the size of each new picture.
        QCOMPARE(p1->size(), QSize(25, 25));
        QVERIFY(blank(p2));
        QCOMPARE(text->text(), QStringLiteral("Изделия из хлопка и льна"));

        // Small letters, a missing trailing blank, a prefix: nothing changes.
        for (const QString &miss : {QStringLiteral("стирка изделий с кипячением"), QStringLiteral("Европейский союз"),
                                    QStringLiteral("Стирка"), QString()}) {
            // Neither a case-blind nor a prefix match counts. The previous entry's picture and
            // text stay, and an empty text does not clear them either.
            choose(w, miss);
            QCOMPARE(p1->size(), QSize(25, 25));
            QCOMPARE(text->text(), QStringLiteral("Изделия из хлопка и льна"));
        }

        // With its trailing blank the key matches, and the first of two equal keys wins.
        choose(w, QStringLiteral("Европейский союз "));
        // 33x22 is eu.JPG from the first equal row, not 17.JPG (40x30) from the second.
        QCOMPARE(p1->size(), QSize(33, 22));
        QCOMPARE(text->text(), QStringLiteral(" "));
        QVERIFY(messages.messages.isEmpty());
    }

    // In the running window the preview follows the text at once, with no timer polling.
    void previewFollowsTheTextWhileOpen()
    {
        testing::MessageCatcher messages;
        QSize seen;
        bool secondShown = false;
        // Stays -1 if the callback never ran, so the comparison with 0 fails.
        qsizetype timers = -1;
        testing::whenModalOpens([&](QWidget *dlg) {
            auto *w = static_cast<ListWindow *>(dlg);
            // Zero timers under the window shows the preview is updated directly from the text
            // change.
            timers = dlg->findChildren<QTimer *>().size();
            choose(*w, QStringLiteral("Нельзя отжимать"));
            secondShown = !blank(label(*w, "Picture2"));
            seen = label(*w, "Picture1")->size();
            dlg->close();
        });
        openModal(std::make_unique<charts::LaundryWindow>(nullptr, kSymbolWindow));
        QCOMPARE(timers, 0);
        QVERIFY(secondShown);
        QCOMPARE(seen, QSize(40, 30));
    }

    // Typing only marks an entry; Enter in the edit line chooses it as a click does, and
    // the preview shows it at once. A text no entry begins with marks nothing, so Enter
    // leaves the typing and the preview as they are.
    void enterInTheEditLineChoosesTheMarkedEntry_data()
    {
        // The kind is stored as an int because QTest columns need a registered type; it is cast
        // back to Kind when the window is opened.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("shownBefore");
        QTest::addColumn<QString>("shownAfter");

        const QString noPictures = QStringLiteral("Picture1 empty; Picture2 empty; text \"\"");
        // Lowercase "нельзя" marks "Нельзя отжимать" because typing matches case-blind. Before
        // Enter both boxes are still empty, since typing only marks an entry.
        QTest::newRow("pictures") << int(Kind::Picture) << "нельзя"
                                  << "Нельзя отжимать" << noPictures << "Picture1 40x30; Picture2 20x30; text \"\"";
        QTest::newRow("picture and explanation") << int(Kind::Picture) << "стирка"
                                                 << "Стирка изделий с кипячением" << noPictures
                                                 << "Picture1 25x25; Picture2 empty; text \"Изделия из хлопка и льна\"";
        QTest::newRow("entry with a trailing blank")
            << int(Kind::Picture) << "европ"
            << "Европейский союз " << noPictures << "Picture1 33x22; Picture2 empty; text \" \"";
        // Nothing begins with "нельзяя", so chosen equals typed and the preview stays empty after
        // Enter.
        QTest::newRow("no match") << int(Kind::Picture) << "нельзяя"
                                  << "нельзяя" << noPictures << noPictures;
        // Before anything is chosen, the sample keeps its white default.
        QTest::newRow("colour sample") << int(Kind::Colour) << "абр"
                                       << "Абрикос-102: M"
                                       << "sample #ffffff"
                                       << "sample #cc6633";
        // The twin window has no preview, so previewShown gives "" both before and after Enter.
        QTest::newRow("no preview") << int(Kind::None) << "авст"
                                    << "Австралия - AU AUS"
                                    << ""
                                    << "";
        QTest::newRow("no preview, no match") << int(Kind::None) << "авя"
                                              << "авя"
                                              << ""
                                              << "";
    }

    void enterInTheEditLineChoosesTheMarkedEntry()
    {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        QFETCH(QString, shownBefore);
        QFETCH(QString, shownAfter);
        testing::MessageCatcher messages;
        // Stays this way if the window never opened, and then the comparison with chosen fails.
        QString edit = QStringLiteral("<not opened>");
        QString before;
        QString after;
        // -2 is no row the list reports, so it shows the row was never read.
        qsizetype marked = -2;
        bool stayedOpen = false;
        testing::whenModalOpens([&](QWidget *dlg) {
            auto *list = dlg->findChild<ListControl *>(QStringLiteral("Combo1"));
            testing::typeText(list->editLine(), typed);
            before = previewShown(*dlg);
            marked = list->currentRow();
            QTest::keyClick(list->editLine(), Qt::Key_Return);
            edit = list->text();
            after = previewShown(*dlg);
            stayedOpen = dlg->isVisible();
            dlg->close();
        });
        openModal(openKind(Kind(kind)));
        QCOMPARE(before, shownBefore);
        // An entry is marked exactly when Enter replaces the typing. In the no-match rows chosen
        // equals typed and the row must be negative.
        QCOMPARE(marked >= 0, chosen != typed);
        QCOMPARE(edit, chosen);
        QCOMPARE(after, shownAfter);
        QVERIFY(messages.messages.isEmpty());
        QVERIFY(stayedOpen); // Enter chooses; it does not close the window
    }

    // Each window reports the missing picture once, however often its entry comes back. After two
    // openings the catcher holds exactly two messages.
    void missingPictureReportedOncePerOpening()
    {
        testing::MessageCatcher messages;
        for (int opening = 1; opening <= 2; ++opening) {
            charts::LaundryWindow w(nullptr, kSymbolWindow);
            // The missing picture is looked for again every time its entry comes back.
            for (int again = 0; again < 5; ++again) {
                choose(w, QStringLiteral("Нельзя отжимать"));
                choose(w, QStringLiteral("Пропавший"));
            }
            // The missing picture leaves Picture1 empty.
            QVERIFY(blank(label(w, "Picture1")));
            QCOMPARE(messages.messages.size(), opening);
            QVERIFY2(messages.messages.last().contains(QStringLiteral("нет.JPG")),
                     qPrintable(messages.messages.last()));
        }
    }

    void colourSampleShowsNaOnlyForPureBlack()
    {
        vehicles::PaintListWindow w(nullptr, kColourWindow);
        QLabel *sample = label(w, "Label1");
        QVERIFY(sample);
        QCOMPARE(sample->palette().color(QPalette::Window), QColor(255, 255, 255));
        // These are the sample's defaults: yellow text on white, 24 points, centred.
        QCOMPARE(sample->palette().color(QPalette::WindowText), QColor(255, 255, 0));
        QCOMPARE(sample->font().pointSizeF(), 24.0);
        QCOMPARE(sample->alignment(), Qt::AlignCenter);
        QCOMPARE(label(w, "Label3")->text(), QStringLiteral("M -  Металлик"));

        // An unknown text leaves the sample white and empty.
        choose(w, QStringLiteral("нет такого"));
        QCOMPARE(sample->palette().color(QPalette::Window), QColor(255, 255, 255));
        QCOMPARE(sample->text(), QString());

        choose(w, QStringLiteral("Альпийский: золотой-205"));
        QCOMPARE(sample->palette().color(QPalette::Window), QColor(0, 0, 0));
        QCOMPARE(sample->text(), QStringLiteral("N/A"));

        // No key: the black sample and its "N/A" stay.
        choose(w, QStringLiteral("Альпийский"));
        QCOMPARE(sample->text(), QStringLiteral("N/A"));

        choose(w, QStringLiteral("Черный-601"));
        // 0x040001 is not pure black, so the sample shows the colour without "N/A".
        QCOMPARE(sample->palette().color(QPalette::Window), QColor(4, 0, 1));
        QCOMPARE(sample->text(), QString());

        choose(w, QStringLiteral("Абрикос-102: M"));
        // 0xCC6633 split into bytes gives 204, 102, 51.
        QCOMPARE(sample->palette().color(QPalette::Window), QColor(204, 102, 51));
    }

    void switchButtonsReplaceWindowAndReplayTheSavedInput()
    {
        testing::ProgramWindow main;
        main.setInputText(QStringLiteral("Росс"));
        main.setLine(1, QStringLiteral("прежний ответ"));
        QStringList names;
        QStringList edits;
        QStringList handed;
        QStringList sortCaptions;
        QString inputWhileLong;
        QPointer<QWidget> first;
        testing::whenModalOpens([&](QWidget *dlg) {
            // Lets pending events run before the edit line is read.
            QCoreApplication::processEvents();
            // A QPointer becomes null once the widget is destroyed. The second window's callback
            // reads it to record whether the first window is still there.
            first = dlg;
            names << dlg->objectName();
            edits << dlg->findChild<ListControl *>(QStringLiteral("Combo1"))->text();
            handed << static_cast<ListWindow *>(dlg)->savedInput();
            auto *sort = dlg->findChild<QPushButton *>(QStringLiteral("Command1"));
            // The first window is put into its swapped order, so the check on the second window's
            // caption shows that it still opens in its first order.
            sort->click();
            sortCaptions << sort->text();
            // Installed before Command2 is clicked, so it catches the window that click opens.
            testing::whenModalOpens([&](QWidget *next) {
                QCoreApplication::processEvents();
                names << next->objectName() << (first ? QStringLiteral("first open") : QStringLiteral("first gone"));
                edits << next->findChild<ListControl *>(QStringLiteral("Combo1"))->text();
                handed << static_cast<ListWindow *>(next)->savedInput();
                sortCaptions << next->findChild<QPushButton *>(QStringLiteral("Command1"))->text();
                inputWhileLong = main.inputText();
                next->close();
            });
            dlg->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
        });
        // The main window's current input, "Росс", becomes the saved input of the first window.
        main.carryOut(shell::openWindow(shell::opener<ListWindow>(kTwins[0], main.inputText())));

        QCOMPARE(names, (QStringList{"short", "long", "first gone"}));
        // Both windows replay the same saved input.
        QCOMPARE(edits, (QStringList{"Росс", "Росс"}));
        QCOMPARE(handed, (QStringList{"Росс", "Росс"}));
        // The replaced window's closing emptied the input field and line 1.
        QCOMPARE(inputWhileLong, QString());
        QCOMPARE(main.line(1), QString());
        // The second window opens in its first order.
        QCOMPARE(sortCaptions, (QStringList{"Сортировать по названию", "Сортировать по коду"}));
        // Both windows are gone, and no modal window is left behind.
        QVERIFY(!QApplication::activeModalWidget());
    }

    void storedTwinsToggle()
    {
        ListWindow w(nullptr, kTwins[0]);
        auto *list = w.findChild<ListControl *>(QStringLiteral("Combo1"));
        auto *sort = w.findChild<QPushButton *>(QStringLiteral("Command1"));
        QCOMPARE(sort->text(), QStringLiteral("Сортировать по коду"));
        QCOMPARE(w.findChild<QPushButton *>(QStringLiteral("Command2"))->text(), QStringLiteral("Расширенный  список"));
        sort->click();
        // Swapped to the twin list and then sorted, so AU comes before RU.
        QCOMPARE(list->entries(), (QStringList{"AU AUS - Австралия ", "RU RUS - Россия "}));
        sort->click();
        // A second click brings back the first list, again sorted, and the caption returns to its
        // first text.
        QCOMPARE(list->entries(), (QStringList{"Австралия - AU AUS", "Россия - RU RUS"}));
        QCOMPARE(sort->text(), QStringLiteral("Сортировать по коду"));
    }
};

#include "testmain.h"
TARVEL_TEST_MAIN(TestDescribedListWindow)
#include "tst_describedlistwindow.moc"
