/*
 * Drives the symbol windows and the wind chill window through the main window's menu as a user
 * would. Each test opens a window with withWindow, finds its controls by object name, chooses or
 * types a list entry, then checks what the picture boxes, the explanation label and the
 * screen-reader names show. shownPicture proves that a box shows a given file by comparing its
 * pixels with that file read from the data folder. initTestCase sets the data folder once;
 * brokenPictures swaps in a temporary folder to see how an absent or unreadable file is reported.
 * picturesShipped checks the picture files in the source tree directly.
 */
#include "base/widgets/look.h"
#include "charts/symbols.h"
#include "charts/widgets/windchillchart.h"
#include "data/datafolder.h"
#include "data/datafolder_p.h"
#include "data/widgets/scaledpicture.h"
#include "lists/widgets/listcontrol.h"
#include "lists/widgets/listwindow.h"
#include "testutil.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLoggingCategory>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tarvel;
using namespace tarvel::charts;
using namespace tarvel::shell;
using tarvel::lists::ListControl;
using tarvel::testing::ProgramWindow;
using tarvel::testing::whenModalOpens;

namespace {

// Opens a window from the main window's menu, runs check inside it, closes it.
void withWindow(ProgramWindow &main, const char *menuItem, const std::function<void(QWidget *)> &check)
{
    // ran records that the window opened and check ran; if the menu item opens no window, the
    // QVERIFY below fails.
    bool ran = false;
    // The handler is set up before the menu item fires, so it is in place when the window opens.
    // It closes the window after check, so the next step starts with none open.
    whenModalOpens([&](QWidget *w) {
        check(w);
        ran = true;
        w->close();
    });
    main.findChild<QAction *>(QString::fromLatin1(menuItem))->trigger();
    // A failing QVERIFY here returns only from this helper, but QTest still records the failure
    // for the running test.
    QVERIFY(ran);
}

// Chooses an entry by clicking its row. The click then goes through the list's own mouse handling,
// as a user's click would, instead of setting the text directly.
void choose(ListControl *list, const QString &text)
{
    // The row is the entry's position in entries(); the view's model rows are taken to follow that
    // order.
    const qsizetype row = list->entries().indexOf(text);
    QVERIFY2(row >= 0, qPrintable(text));
    QListView *view = list->listView();
    const QModelIndex index = view->model()->index(int(row), 0);
    // The view scrolls first, so the row's visualRect is on screen and the click lands on it.
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    // The click must leave exactly the entry's text in the control.
    QCOMPARE(list->text(), text);
}

// Clears the edit line, then types the text key by key, so the window reacts to typing rather than
// to a choice from the list.
void typeInto(ListControl *list, const QString &text)
{
    list->editLine()->clear();
    testing::typeText(list->editLine(), text);
    QCOMPARE(list->text(), text);
}

// The picture a box shows: the file's name if it shows exactly that file's picture,
// "" when it is blank.
QString shownPicture(const QLabel *box, const QStringList &candidates)
{
    const QPixmap pm = box->pixmap();
    // A blank box returns "", which is what the data tables give for "no picture".
    if (pm.isNull())
        return QString();
    // Two symbols may be drawn alike (both marks of one solvent): the box names the file
    // it shows, and what it shows must be that file's picture.
    const QString name = data::shownPicture(box);
    // A wrong name returns "?", and so does a wrong image below. "?" never equals an expected file
    // name or "".
    if (!candidates.contains(name))
        return QStringLiteral("?");
    // Both images are converted to RGB32, so only size and pixels decide. QImage equality needs
    // both to be equal, so the box must show the file at its own size.
    const QImage shown = pm.toImage().convertToFormat(QImage::Format_RGB32);
    const QImage file = QImage(data::dataPath(name)).convertToFormat(QImage::Format_RGB32);
    return file == shown ? name : QStringLiteral("?");
}

// Every picture name used by the laundry preview, including second pictures. These are the
// candidates shownPicture accepts.
QStringList laundryPictures()
{
    QStringList names;
    for (const lists::PreviewRow &row : laundryPreview()) {
        names << QString::fromUtf16(row.picture);
        if (row.secondPicture)
            names << QString::fromUtf16(row.secondPicture);
    }
    return names;
}

QStringList packagingPictures()
{
    QStringList names;
    for (const lists::PreviewRow &row : packagingPreview())
        names << QString::fromUtf16(row.picture);
    return names;
}

} // namespace

class TestSymbolWindows : public QObject
{
    Q_OBJECT
private slots:
    // Points data lookups at the build directory before any window opens.
    void initTestCase() { data::setFolder(QStringLiteral(TARVEL_BINARY_DIR)); }
    void picturesShipped_data();
    void picturesShipped();
    void laundryLayout();
    void laundry_data();
    void laundry();
    void laundryKeyboard();
    void packagingLayout();
    void packaging_data();
    void packaging();
    void brokenPictures();
    void pictureBoxesAreNamed_data();
    void pictureBoxesAreNamed();
    void windChill();
};

void TestSymbolWindows::picturesShipped_data()
{
    // One row per picture name: laundry pictures must be 64 pixels square, packaging pictures 94.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    for (const QString &n : laundryPictures())
        QTest::newRow(qPrintable(n)) << n << 64;
    for (const QString &n : packagingPictures())
        QTest::newRow(qPrintable(n)) << n << 94;
}

void TestSymbolWindows::picturesShipped()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    // The name exactly as written, letter case and extension included.
    QString path = name;
    // The stored names use backslashes. For example, "\IWS\17.JPG" becomes "/IWS/17.JPG" and is
    // appended to the source data folder.
    path.replace(u'\\', u'/');
    const QString file = QStringLiteral(TARVEL_SOURCE_DIR "/data") + path;
    QVERIFY2(QFileInfo(file).isFile(), qPrintable(file));
    // isFile can succeed on a case-insensitive file system, but this listing comparison is
    // case-sensitive, so the name's case and extension must match the file.
    QVERIFY(QDir(QFileInfo(file).absolutePath()).entryList().contains(QFileInfo(file).fileName()));
    QImageReader reader(file);
    // The format is judged from the contents, not the extension, so a file with a .jpg name that
    // is not JPEG fails.
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(size, size));
    // A drawn symbol, not a blank page.
    int dark = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            dark += qGray(image.pixel(x, y)) < 100;
    // More than a fiftieth of the pixels must be darker than gray 100. For 64 pixels that means
    // over 4096 / 50 = 81; for 94 pixels, over 176.
    QVERIFY2(dark > size * size / 50, qPrintable(QString::number(dark)));
}

void TestSymbolWindows::laundryLayout()
{
    ProgramWindow main;
    main.show();
    withWindow(main, "rs", [](QWidget *w) {
        // The "rs" menu item opens the window named Form12.
        QCOMPARE(w->objectName(), QStringLiteral("Form12"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Расшифровка символов на одежде (стирка, сушка и др.)"));
        QCOMPARE(w->size(), QSize(twipsToPixels(w, 7335), twipsToPixels(w, 5085)));
        QVERIFY(w->findChildren<QTimer *>().isEmpty()); // the preview follows the text, nothing polls
        auto *list = w->findChild<ListControl *>();
        QCOMPARE(list->geometry(), twipsRect(w, 120, 240, 7095, 2130));
        QStringList table;
        for (const lists::PreviewRow &row : laundryPreview())
            table << QString::fromUtf16(row.key);
        // The list keeps the table's order, as packagingLayout also checks for its own list.
        QCOMPARE(list->entries(), table); // table order, not sorted
        QCOMPARE(list->text(), QString());
        auto *p1 = w->findChild<QLabel *>("Picture1");
        auto *p2 = w->findChild<QLabel *>("Picture2");
        auto *label1 = w->findChild<QLabel *>("Label1");
        QCOMPARE(p1->geometry(), twipsRect(w, 2640, 2640, 960, 960));
        QCOMPARE(p2->geometry(), twipsRect(w, 3600, 2640, 960, 960));
        QCOMPARE(label1->geometry(), twipsRect(w, 120, 3840, 7050, 975));
        // The explanation label is drawn in navy on white.
        QCOMPARE(label1->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QCOMPARE(label1->palette().color(QPalette::Window), QColor(Qt::white));
        // Before any choice, both boxes and the label are empty.
        QVERIFY(p1->pixmap().isNull());
        QVERIFY(p2->pixmap().isNull());
        QCOMPARE(label1->text(), QString());
        // The longest explanation fits its box.
        label1->setText(QString::fromUtf16(laundryPreview()[2].text));
        QVERIFY(label1->heightForWidth(label1->width()) <= label1->height());
    });
}

void TestSymbolWindows::laundry_data()
{
    // With before set, that entry is chosen first, so a row can test what a second choice or a
    // failed typing does to an existing display.
    QTest::addColumn<QString>("before"); // chosen first, when not empty
    QTest::addColumn<bool>("typed");     // typed by hand instead of chosen
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("explanation");

    QTest::newRow("two symbols, empty explanation") << "" << false << "Нельзя отжимать"
                                                    << "\\IWS\\17.JPG"
                                                    << "\\IWS\\40.JPG"
                                                    << "";
    // The first choice showed two pictures; the next one has a single picture, so Picture2 must be
    // emptied rather than keep showing picture 40.
    QTest::newRow("second box cleared by the next choice")
        << "Нельзя отжимать" << false << "Стирка изделий с кипячением"
        << "\\IWS\\1.JPG"
        << ""
        << "Изделия из хлопка и льна, белое или цветное, но стойкое к кипячению белье";
    QTest::newRow("single-blank explanation") << "" << false << "Можно стирать"
                                              << "\\IWS\\10.JPG"
                                              << ""
                                              << " ";
    // The earlier entry has an explanation; choosing one without an explanation must clear the
    // label.
    QTest::newRow("explanation replaced by empty one") << "Не стирать" << false << "Можно сушить"
                                                       << "\\IWS\\13.JPG"
                                                       << ""
                                                       << "";
    QTest::newRow("entry with final blank") << "" << false << "Щадящие отжим и сушка "
                                            << "\\IWS\\21.JPG"
                                            << ""
                                            << "";
    QTest::newRow("typed by hand") << "" << true << "Не стирать"
                                   << "\\IWS\\9.JPG"
                                   << ""
                                   << "Такие изделия следует подвергать химической чистке";
    // The typed text matches no key, so the display of before, pictures 17 and 40, stays as it
    // was.
    QTest::newRow("typed, small first letter: nothing changes") << "Нельзя отжимать" << true << "не стирать"
                                                                << "\\IWS\\17.JPG"
                                                                << "\\IWS\\40.JPG"
                                                                << "";
    // A partial key changes nothing either: picture 10 and the single-blank explanation remain.
    QTest::newRow("typed, no entry: last display stays") << "Можно стирать" << true << "Стирка"
                                                         << "\\IWS\\10.JPG"
                                                         << ""
                                                         << " ";
    QTest::newRow("entry 27") << "" << false << "Щадящая чистка с использованием тех же средств"
                              << "\\IWS\\30.JPG"
                              << ""
                              << "";
    QTest::newRow("entry 29, double blank") << "" << false << "Щадящая чистка с использованием тех  же средств"
                                            << "\\IWS\\32.JPG"
                                            << ""
                                            << "";
    // Typed with one blank, the text is exactly entry 27's key, so picture 30 shows and not entry
    // 29's picture 32.
    QTest::newRow("entry 29 typed with one blank is entry 27")
        << "" << true << "Щадящая чистка с использованием тех же средств"
        << "\\IWS\\30.JPG"
        << ""
        << "";
    QTest::newRow("dry cleaning, Latin C") << "" << false << "Cухая чистка (химчистка)"
                                           << "\\IWS\\26.JPG"
                                           << ""
                                           << "";
    // The typed Cyrillic С matches no stored key, so picture 14 from before stays.
    QTest::newRow("typed with Cyrillic С: nothing changes") << "Не сушить" << true << "Сухая чистка (химчистка)"
                                                            << "\\IWS\\14.JPG"
                                                            << ""
                                                            << "";
}

void TestSymbolWindows::laundry()
{
    QFETCH(QString, before);
    QFETCH(bool, typed);
    QFETCH(QString, text);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, explanation);

    // A message recorded at any point while the window is open fails the test at its end.
    testing::MessageCatcher messages;
    ProgramWindow main;
    main.show();
    withWindow(main, "rs", [&](QWidget *w) {
        auto *list = w->findChild<ListControl *>();
        auto *p1 = w->findChild<QLabel *>("Picture1");
        auto *p2 = w->findChild<QLabel *>("Picture2");
        auto *label1 = w->findChild<QLabel *>("Label1");
        if (!before.isEmpty())
            choose(list, before);
        // typed decides whether the text arrives as keystrokes or as a click on its row.
        if (typed)
            typeInto(list, text);
        else
            choose(list, text);
        const QStringList all = laundryPictures();
        QCOMPARE(shownPicture(p1, all), first);
        QCOMPARE(shownPicture(p2, all), second);
        QCOMPARE(label1->text(), explanation);
        // A box takes the size of its picture.
        QCOMPARE(p1->size(), p1->pixmap().deviceIndependentSize().toSize());
        // Nothing changes afterwards on its own.
        QCoreApplication::processEvents();
        QCOMPARE(shownPicture(p1, all), first);
    });
    QVERIFY(messages.messages.isEmpty());
}

void TestSymbolWindows::laundryKeyboard()
{
    ProgramWindow main;
    main.show();
    withWindow(main, "rs", [](QWidget *w) {
        auto *list = w->findChild<ListControl *>();
        // The edit line holds focus when the window opens; focusWidget covers the case where the
        // window is not active.
        QVERIFY(list->editLine()->hasFocus() || w->focusWidget() == list->editLine());
        // Down from the edit line walks the list; each step is a choice.
        QTest::keyClick(list->editLine(), Qt::Key_Down);
        QTest::keyClick(list->editLine(), Qt::Key_Down);
        QCOMPARE(list->text(), QString::fromUtf16(laundryPreview()[1].key));
        // Row 1 has a second picture, and the Down keys alone made Picture2 show it.
        QCOMPARE(shownPicture(w->findChild<QLabel *>("Picture2"), laundryPictures()), QStringLiteral("\\IWS\\3.JPG"));
    });
}

void TestSymbolWindows::packagingLayout()
{
    ProgramWindow main;
    main.show();
    withWindow(main, "UPZN", [](QWidget *w) {
        // The "UPZN" menu item opens the window named Form15.
        QCOMPARE(w->objectName(), QStringLiteral("Form15"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Расшифровка знаков на упаковке"));
        QCOMPARE(w->size(), QSize(twipsToPixels(w, 5550), twipsToPixels(w, 4215)));
        QVERIFY(w->findChildren<QTimer *>().isEmpty()); // the preview follows the text, nothing polls
        auto *list = w->findChild<ListControl *>();
        QCOMPARE(list->geometry(), twipsRect(w, 120, 240, 5295, 1935));
        QStringList table;
        for (const lists::PreviewRow &row : packagingPreview())
            table << QString::fromUtf16(row.key);
        QCOMPARE(list->entries(), table);
        auto *p1 = w->findChild<QLabel *>("Picture1");
        QCOMPARE(p1->geometry(), twipsRect(w, 2040, 2520, 1410, 1410));
        QVERIFY(p1->pixmap().isNull());
        // The packaging window has a single picture box.
        QVERIFY(!w->findChild<QLabel *>("Picture2"));
    });
}

void TestSymbolWindows::packaging_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("picture");

    QTest::newRow("PETE") << "" << false << "Полиэтилентерфталат PETE"
                          << "\\UPZN\\17.jpg";
    QTest::newRow("other plastics") << "Полиэтилентерфталат PETE" << false << "Другие виды пластика"
                                    << "\\UPZN\\23.jpg";
    QTest::newRow("GOST R") << "" << false << "Знак ГОСТ Р (Ростест)"
                            << "\\UPZN\\25.jpg";
    QTest::newRow("European standard") << "" << false << "Стандарт Европейского сообщества"
                                       << "\\UPZN\\26.jpg";
    // A typed text equal to a key shows its picture just as a choice does.
    QTest::newRow("typed by hand") << "" << true << "Верх"
                                   << "\\UPZN\\4.jpg";
    // A partial key leaves picture 7 from the earlier choice in place.
    QTest::newRow("typed, no entry: last picture stays") << "Кислота" << true << "Кисл"
                                                         << "\\UPZN\\7.jpg";
    // Matching is case-sensitive here too, so the lower-case text leaves picture 7 in place.
    QTest::newRow("typed, other case: last picture stays") << "Кислота" << true << "кислота"
                                                           << "\\UPZN\\7.jpg";
    // With no earlier choice and no match, the box stays blank and shownPicture gives "".
    QTest::newRow("nothing chosen") << "" << true << "Поли"
                                    << "";
}

void TestSymbolWindows::packaging()
{
    QFETCH(QString, before);
    QFETCH(bool, typed);
    QFETCH(QString, text);
    QFETCH(QString, picture);

    ProgramWindow main;
    main.show();
    withWindow(main, "UPZN", [&](QWidget *w) {
        auto *list = w->findChild<ListControl *>();
        if (!before.isEmpty())
            choose(list, before);
        if (typed)
            typeInto(list, text);
        else
            choose(list, text);
        QCOMPARE(shownPicture(w->findChild<QLabel *>("Picture1"), packagingPictures()), picture);
    });
}

// What a screen reader hears for each picture box, empty before a choice and after one.
void TestSymbolWindows::pictureBoxesAreNamed_data()
{
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("row"); // the row of the preview table to choose
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    // Indices of the first laundry row with a second picture and the first without one; -1 means
    // none found.
    int withSecond = -1;
    int withoutSecond = -1;
    const auto laundry = laundryPreview();
    for (int i = 0; i < int(laundry.size()); ++i) {
        // The reference picks which index this row may fill; the first < 0 test keeps only the
        // first row of each kind.
        int &first = laundry[size_t(i)].secondPicture ? withSecond : withoutSecond;
        if (first < 0)
            first = i;
    }
    // The table must hold a row of each kind for the data rows below to make sense.
    QVERIFY(withSecond >= 0 && withoutSecond >= 0);
    // Keys may end with a blank, such as "Щадящие отжим и сушка ". The expected spoken names use
    // the trimmed key.
    const QString keyWith = QString::fromUtf16(laundry[size_t(withSecond)].key).trimmed();
    const QString keyWithout = QString::fromUtf16(laundry[size_t(withoutSecond)].key).trimmed();
    const QString packagingKey = QString::fromUtf16(packagingPreview()[0].key).trimmed();

    QTest::newRow("laundry, the sign") << "rs"
                                       << "Picture1" << withoutSecond << "Знак: выберите символ в списке" << keyWithout;
    QTest::newRow("laundry, its second view")
        << "rs"
        << "Picture2" << withSecond << "Второй вид знака: выберите символ в списке"
        << keyWith + QStringLiteral(", второй вид знака");
    // After choosing a row without a second picture, Picture2 gets its own name saying there is
    // none, rather than keeping the empty-box name.
    QTest::newRow("laundry, no second view")
        << "rs"
        << "Picture2" << withoutSecond << "Второй вид знака: выберите символ в списке"
        << "Второго вида у знака нет";
    QTest::newRow("packaging, the sign") << "UPZN"
                                         << "Picture1" << 0 << "Знак: выберите знак в списке" << packagingKey;
}

void TestSymbolWindows::pictureBoxesAreNamed()
{
    QFETCH(QString, menuItem);
    QFETCH(QString, box);
    QFETCH(int, row);
    QFETCH(QString, before);
    QFETCH(QString, after);
    ProgramWindow main;
    main.show();
    withWindow(main, qPrintable(menuItem), [&](QWidget *w) {
        auto *picture = w->findChild<QLabel *>(box);
        QVERIFY(picture);
        // The accessible interface gives the name a screen reader reads; it is checked before and
        // after the choice.
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(picture);
        QVERIFY(spoken);
        QCOMPARE(spoken->text(QAccessible::Name), before);
        auto *list = w->findChild<ListControl *>();
        // The row index refers to the table that belongs to the menu item.
        const auto rows = menuItem == "rs" ? laundryPreview() : packagingPreview();
        choose(list, QString::fromUtf16(rows[size_t(row)].key));
        QCOMPARE(spoken->text(QAccessible::Name), after);
    });
}

void TestSymbolWindows::brokenPictures()
{
    // A data folder whose IWS folder lacks picture 17 and holds a broken picture 40.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath("IWS"));
    // Only picture 1 is copied, so "Стирка изделий с кипячением" still has a good picture, while
    // picture 17 is absent.
    QVERIFY(QFile::copy(data::dataPath("\\IWS\\1.JPG"), dir.filePath("IWS/1.JPG")));
    QFile broken(dir.filePath("IWS/40.JPG"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // Picture 40 gets contents that the reader cannot decode into an image.
    broken.write(QByteArray("\xFF\xD8\xFF\xE0 not really a picture", 26));
    broken.close();
    // From here until the test ends, data lookups go to the temporary folder.
    testing::DataFolderOverride folder(dir.path());
    testing::MessageCatcher messages;
    // Turns off Qt's own jpeg logging category, so the catcher counts only the window's messages.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio.jpeg=false"));
    ProgramWindow main;
    main.show();
    // The window opens twice, to show that reporting once per file holds per opening: two new
    // messages each time.
    for (int opening = 1; opening <= 2; ++opening) {
        withWindow(main, "rs", [&](QWidget *w) {
            auto *list = w->findChild<ListControl *>();
            choose(list, QStringLiteral("Нельзя отжимать"));
            // Both files are looked for again every time their entry comes back.
            for (int again = 0; again < 3; ++again) {
                choose(list, QStringLiteral("Стирка изделий с кипячением"));
                choose(list, QStringLiteral("Нельзя отжимать"));
            }
            // Each unusable file is reported once while the window is open.
            QCOMPARE(messages.messages.size(), 2 * opening);
            QVERIFY(messages.messages[2 * opening - 2].contains(QDir::toNativeSeparators(dir.filePath("IWS/17.JPG"))));
            QVERIFY(messages.messages[2 * opening - 1].contains(QDir::toNativeSeparators(dir.filePath("IWS/40.JPG"))));
            // Picture1 stays blank because file 17 is absent.
            QVERIFY(w->findChild<QLabel *>("Picture1")->pixmap().isNull());
            // The window stays usable: a good picture still shows.
            choose(list, QStringLiteral("Стирка изделий с кипячением"));
            QVERIFY(!w->findChild<QLabel *>("Picture1")->pixmap().isNull());
            // Choosing the good entry also restores its explanation.
            QCOMPARE(w->findChild<QLabel *>("Label1")->text(),
                     QStringLiteral("Изделия из хлопка и льна, белое или цветное, но стойкое к кипячению белье"));
        });
    }
}

void TestSymbolWindows::windChill()
{
    ProgramWindow main;
    main.show();
    withWindow(main, "vh", [](QWidget *w) {
        // The "vh" menu item opens the window named Form14.
        QCOMPARE(w->objectName(), QStringLiteral("Form14"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Ветро-холодовой индекс"));
        QCOMPARE(w->size(), QSize(twipsToPixels(w, 9645), twipsToPixels(w, 3645)));
        auto *chart = w->findChild<WindChillChart *>("Image1");
        QVERIFY(chart);
        QCOMPARE(chart->geometry(), twipsRect(w, 0, 0, 9660, 3660));
        // The chart's 9660 by 3660 twips go past the window's 9645 by 3645, so the chart covers
        // the whole window.
        QVERIFY(chart->geometry().contains(w->rect())); // the chart fills the window
        // Nothing to select or operate.
        for (QWidget *child : w->findChildren<QWidget *>())
            QCOMPARE(child->focusPolicy(), Qt::NoFocus);
        // The chart as the window shows it: the coldest corner is red, the mildest green.
        const QImage shot = w->grab().toImage();
        // valueCell gives coordinates in grid units; these factors scale them to the chart's
        // pixels in the grab.
        const qreal sx = qreal(chart->width()) / WindChillChart::gridWidth;
        const qreal sy = qreal(chart->height()) / WindChillChart::gridHeight;
        // Cell (0, 0) is calm air at 10 and cell (9, 12) is the strongest wind at -50. Each sample
        // is taken 3 units inside the cell's top-left corner.
        const QPointF mild = WindChillChart::valueCell(0, 0).topLeft() + QPointF(3, 3);
        const QPointF cold = WindChillChart::valueCell(9, 12).topLeft() + QPointF(3, 3);
        const QColor g = shot.pixelColor(int(mild.x() * sx), int(mild.y() * sy));
        const QColor r = shot.pixelColor(int(cold.x() * sx), int(cold.y() * sy));
        // Green must clearly lead in the mild cell and red in the cold one; on failure, the
        // colour's name is shown.
        QVERIFY2(g.green() > 96 && g.red() < 64, qPrintable(g.name()));
        QVERIFY2(r.red() > 160 && r.green() < 64, qPrintable(r.name()));
    });
}

#include "testmain.h"
TARVEL_TEST_MAIN(TestSymbolWindows)
#include "tst_symbol_windows.moc"
