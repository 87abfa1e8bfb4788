// The licence-plate windows through their widgets: the main window's button Комманда4,
// the group chooser `region` and the code list `Form19` with its detail box and picture.

#include "base/widgets/look.h"
#include "files.h"
#include "lists/collation.h"
#include "lists/widgets/listcontrol.h"
#include "shell/widgets/mainwindow.h"
#include "testutil.h"
#include "vehicles/platecodes.h"
#include "vehicles/widgets/platelistwindow.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace tarvel;
using namespace tarvel::shell;
using testing::inListOrder;
using testing::listOf;
using testing::whenModalOpens;

namespace {

// What the code list showed.
struct Seen
{
    // Stays 0 when the dialog is not a PlateListWindow, because the qobject_cast below then yields
    // null.
    int group = 0; // the plate group the list was opened for
    bool chooserVisible = true;
    QString caption;
    QStringList entries;
    QString sortCaption;
    QString detail;
    // Set from isVisible, so it is true only while the picture label and every parent are shown.
    bool pictureVisible = false;
    QSize pictureSize;
    // An unset pixmap has an empty size, which unusablePicture uses to see that no picture was
    // loaded.
    QSize pixmapSize;
};

// Takes a snapshot of the code list's state, so the test can compare it after the dialog has
// closed.
Seen look(QWidget *dlg)
{
    Seen s;
    if (auto *plates = qobject_cast<vehicles::PlateListWindow *>(dlg))
        s.group = plates->plateGroup().number;
    s.caption = dlg->windowTitle();
    s.entries = listOf(dlg)->entries();
    s.sortCaption = dlg->findChild<QPushButton *>(QStringLiteral("Command1"))->text();
    s.detail = dlg->findChild<QPlainTextEdit *>(QStringLiteral("Text1"))->toPlainText();
    const QLabel *picture = dlg->findChild<QLabel *>(QStringLiteral("Picture1"));
    s.pictureVisible = picture->isVisible();
    s.pictureSize = picture->size();
    s.pixmapSize = picture->pixmap().size();
    return s;
}

} // namespace

// Drives the plate windows from the main window's Комманда4 button, through the chooser to a
// group's code list. Each test function gets a fresh main window and a fresh message catcher.
class TestPlateWindows : public QObject
{
    Q_OBJECT

    std::unique_ptr<testing::DataFolderOverride> folder;
    std::unique_ptr<testing::MessageCatcher> caught;
    std::unique_ptr<MainWindow> main;

    // Presses Комманда4, then the chooser's button; inside runs in the code list, which
    // is closed afterwards.
    void openGroup(const QString &button, const std::function<void(QWidget *)> &inside, bool *chooserVisible = nullptr)
    {
        // The chooser's handler registers the list's handler before it clicks a group button, so
        // that handler is ready when the list opens.
        whenModalOpens([&](QWidget *chooser) {
            // A QPointer becomes null if the chooser is deleted, so the visibility check below
            // cannot read a destroyed widget.
            QPointer<QWidget> alive = chooser;
            whenModalOpens([&, alive](QWidget *list) {
                if (chooserVisible)
                    *chooserVisible = alive && alive->isVisible();
                inside(list);
                list->close();
            });
            // click() activates the button without a mouse event at any position.
            chooser->findChild<QPushButton *>(button)->click();
        });
        QTest::mouseClick(main->button(QStringLiteral("Комманда4")), Qt::LeftButton);
    }

    // Runs one step written as a verb with an optional row: "down", "click N", "double N", "type
    // X" or "sort". An unknown verb does nothing.
    static void act(QWidget *dlg, const QString &step)
    {
        lists::ListControl *l = listOf(dlg);
        QListView *view = l->listView();
        const QStringList parts = step.split(u' ');
        // A row index exists only when the step has a second word; "down" and "sort" do without
        // one.
        const QModelIndex index = parts.size() > 1 ? view->model()->index(parts[1].toInt(), 0) : QModelIndex();
        if (parts[0] == u"down") {
            QTest::keyClick(l->editLine(), Qt::Key_Down);
        } else if (parts[0] == u"click") {
            view->scrollTo(index);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        } else if (parts[0] == u"double") {
            view->scrollTo(index);
            const QPoint at = view->visualRect(index).center();
            // A single click comes before the double click, as with a real mouse, so both events
            // reach the list.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        } else if (parts[0] == u"type") {
            // Types the step's second word into the edit line.
            testing::typeText(l->editLine(), parts[1]);
        } else if (parts[0] == u"sort") {
            QTest::mouseClick(dlg->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        }
    }

private slots:
    void initTestCase() { folder = std::make_unique<testing::DataFolderOverride>(testing::kDataDir); }
    void cleanupTestCase() { folder.reset(); }

    void init()
    {
        caught = std::make_unique<testing::MessageCatcher>();
        main = std::make_unique<testing::ProgramWindow>();
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    }

    void cleanup()
    {
        main.reset();
        QVERIFY2(caught->messages.isEmpty(), qPrintable(caught->messages.join(u'\n')));
        caught.reset();
    }

    // The chooser: caption, size, the six buttons top to bottom, and the lines emptied.
    void chooser()
    {
        // Fills the lines beforehand, so the test can see that the chooser empties them.
        main->setLine(1, QStringLiteral("один"));
        main->setLine(2, QStringLiteral("два"));
        main->setLine(3, QStringLiteral("три"));
        QString caption;
        QSize size;
        QSize expectedSize;
        QStringList names;
        QStringList captions;
        QList<QRect> places;
        QList<QRect> expectedPlaces;
        QFont font;
        QString afterTab;
        QStringList linesWhileOpen;
        whenModalOpens([&](QWidget *chooser) {
            caption = chooser->windowTitle();
            size = chooser->size();
            expectedSize = QSize(twipsToPixels(chooser, 4950), twipsToPixels(chooser, 4245));
            QList<QPushButton *> buttons = chooser->findChildren<QPushButton *>();
            // Sorts the buttons by their y position, so names and places come out in screen order
            // rather than in creation order.
            std::sort(buttons.begin(), buttons.end(), [](QPushButton *a, QPushButton *b) { return a->y() < b->y(); });
            // Button i is expected at 360 + 600·i twips, so the sixth starts at 3360, 495 twips
            // high.
            int top = 360;
            for (QPushButton *b : buttons) {
                names << b->objectName();
                captions << b->text();
                places << b->geometry();
                expectedPlaces << twipsRect(chooser, 240, top, 4455, 495);
                top += 600;
                // Only the last button's font is kept and checked.
                font = b->font();
            }
            // The keyboard goes down the buttons in screen order.
            QApplication::setActiveWindow(chooser);
            buttons[0]->setFocus();
            QTest::keyClick(buttons[0], Qt::Key_Tab);
            afterTab = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            // The lines are read while the chooser is still open, so they must already be empty
            // then.
            linesWhileOpen = {main->line(1), main->line(2), main->line(3)};
            chooser->close();
        });
        QTest::mouseClick(main->button(QStringLiteral("Комманда4")), Qt::LeftButton);
        QCOMPARE(caption, QStringLiteral("Расшифровка кодов номерных знаков"));
        QCOMPARE(size, expectedSize);
        // Command6 sits third on screen, so the object names do not follow screen order.
        QCOMPARE(names, (QStringList{"Command1", "Command2", "Command6", "Command3", "Command4", "Command5"}));
        QCOMPARE(captions, (QStringList{"Коды регионов Российской Федерации", "Коды военных номеров Р. Ф.",
                                        "Коды номеров высшего руководства Р. Ф.",
                                        "Коды дипломатических представительств и др. зарубежных организаций",
                                        "Коды регионов Беларусии", "Коды регионов Украины"}));
        QCOMPARE(places, expectedPlaces);
        QCOMPARE(font.families().value(0), QStringLiteral("Arial"));
        QCOMPARE(font.pointSizeF(), 9.75);
        QVERIFY(font.bold());
        // Tab moves from the top button to the second on screen, Command2.
        QCOMPARE(afterTab, QStringLiteral("Command2"));
        QCOMPARE(linesWhileOpen, (QStringList{"", "", ""}));
    }

    void groupList_data()
    {
        // The chooser button that opens the group.
        QTest::addColumn<QString>("button");
        // The group number that the opened list must report.
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("firstByCode");
        QTest::addColumn<QString>("lastByCode");
        QTest::newRow("regions") << "Command1" << 1 << "Коды регионов Российской Федерации"
                                 << "01-Республика Адыгея"
                                 << "99- город Москва";
        QTest::newRow("military") << "Command2" << 2 << "Коды военных номеров Р. Ф."
                                  << "10-Федеральная служба безопасности РФ (ФСБ РФ)"
                                  << "94-Группа российских войск в Закавказье (ГРВЗ)";
        // The list's caption may differ from the chooser button's text, as the diplomatic group
        // shows.
        QTest::newRow("diplomatic") << "Command3" << 3 << "Коды дип. представительств и др. зарубежных организаций"
                                    << "001-Соединенное Королевство Великобритания и Северная Ирландия "
                                    << "529-Интеграционный Комитет Евразийского экономического сообщества";
        QTest::newRow("Belarus") << "Command4" << 4 << "Коды регионов Беларусии"
                                 << "1-Брестская обл. (старый код (серия): А)"
                                 << "7-г. Минск обл. (старый код (серия): К, М)";
        QTest::newRow("Ukraine")
            << "Command5" << 5 << "Коды регионов Украины"
            << "АА-г. Киев (Київ; стар. код региона и серия номера: 11; КА, КI, КВ, КЕ, КН (КИ, ХТ))"
            << "ІІ-Общегосударственные (Загальнодержавна)";
        QTest::newRow("federal") << "Command6" << 6 << "Коды номеров высшего руководства Р. Ф. (федеральные номера)"
                                 << "A***AА - лица, подлежащие государственной охране (закон РФ о государственной "
                                    "охране), а также непосредственно ФСО"
                                 << "B***AА - Администрация Президента РФ, Совет безопасности РФ, высшие представители "
                                    "основных религиозных конфессий в РФ, ряд межгосударственных организаций СНГ, "
                                    "Представитель РФ в Европейском суде по правам человека";
    }

    // Each button opens its group's list in the chooser's place, code first, with the
    // sample plate; the sort button swaps to the stored by-meaning list and back.
    void groupList()
    {
        QFETCH(QString, button);
        QFETCH(int, group);
        QFETCH(QString, caption);
        QFETCH(QString, firstByCode);
        QFETCH(QString, lastByCode);
        Seen atOpening;
        Seen byValue;
        Seen backAgain;
        bool chooserVisible = true;
        openGroup(
            button,
            [&](QWidget *dlg) {
                atOpening = look(dlg);
                act(dlg, QStringLiteral("sort"));
                byValue = look(dlg);
                act(dlg, QStringLiteral("sort"));
                backAgain = look(dlg);
            },
            &chooserVisible);
        // The chooser must already be hidden when the list appears, since the list takes its
        // place.
        QVERIFY(!chooserVisible);
        QCOMPARE(atOpening.group, group);
        QCOMPARE(atOpening.caption, caption);
        // At opening, the entries are the group's code-ordered entries in list order.
        QCOMPARE(atOpening.entries, inListOrder(vehicles::plateEntries(group, vehicles::PlateOrder::ByCode)));
        QCOMPARE(atOpening.entries.first(), firstByCode);
        QCOMPARE(atOpening.entries.last(), lastByCode);
        QCOMPARE(atOpening.sortCaption, QStringLiteral("Сортировать по значению"));
        QVERIFY(atOpening.detail.isEmpty());
        QVERIFY(atOpening.pictureVisible);
        QVERIFY(!atOpening.pixmapSize.isEmpty());
        // The picture label is sized to fit its pixmap exactly.
        QCOMPARE(atOpening.pictureSize, atOpening.pixmapSize);

        QCOMPARE(byValue.entries, inListOrder(vehicles::plateEntries(group, vehicles::PlateOrder::ByMeaning)));
        QCOMPARE(byValue.sortCaption, QStringLiteral("Сортировать по коду"));
        QCOMPARE(backAgain.entries, atOpening.entries);
        QCOMPARE(backAgain.sortCaption, QStringLiteral("Сортировать по значению"));
        // Closing the list returns to the main window, not to the chooser.
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    void detailBox_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<bool>("pictureVisible");
        // Row 0 of the regions list.
        const QString first = QStringLiteral("01-Республика Адыгея");
        // Row 2 of the regions list.
        const QString third = QStringLiteral("03-Республика Бурятия");
        // The down key with nothing chosen picks row 0 and puts its text in the detail box, which
        // hides the picture.
        QTest::newRow("arrow key chooses") << "Command1" << QStringList{"down"} << first << false;
        // After clicking row 1, the down key moves to row 2, the third entry.
        QTest::newRow("arrow key again") << "Command1" << QStringList{"click 1", "down"} << third << false;
        QTest::newRow("mouse click chooses") << "Command1" << QStringList{"click 2"} << third << false;
        // Typing after a choice empties the detail box and shows the picture again.
        QTest::newRow("typed character brings the picture back")
            << "Command1" << QStringList{"click 2", "type 7"} << "" << true;
        // The Ukrainian group is used here so that a Cyrillic letter is the character typed.
        QTest::newRow("Cyrillic letter too") << "Command5" << QStringList{"down", "type В"} << "" << true;
        QTest::newRow("double click brings the picture back") << "Command1" << QStringList{"double 2"} << "" << true;
        // Sorting keeps the detail box as it was.
        QTest::newRow("sort changes neither") << "Command1" << QStringList{"click 2", "sort"} << third << false;
        QTest::newRow("sort with the picture shown") << "Command1" << QStringList{"sort"} << "" << true;
        // The detail shows the entry exactly, including its trailing blank.
        QTest::newRow("trailing blank kept")
            << "Command3" << QStringList{"click 0"} << "001-Соединенное Королевство Великобритания и Северная Ирландия "
            << false;
        // In meaning order, row 0 is "Алтайский край-122".
        QTest::newRow("by meaning") << "Command1" << QStringList{"sort", "click 0"} << "Алтайский край-122" << false;
        QTest::newRow("typing alone") << "Command1" << QStringList{"type 5"} << "" << true;
    }

    // The detail box and the picture take turns.
    void detailBox()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, steps);
        QFETCH(QString, detail);
        QFETCH(bool, pictureVisible);
        Seen after;
        openGroup(button, [&](QWidget *dlg) {
            for (const QString &step : steps)
                act(dlg, step);
            after = look(dlg);
        });
        QCOMPARE(after.detail, detail);
        QCOMPARE(after.pictureVisible, pictureVisible);
    }

    // Places in twips, fonts and colours; the picture lies over the detail box.
    void layout()
    {
        QMap<QString, QRect> places;
        QMap<QString, QRect> expected;
        QSize size;
        QSize expectedSize;
        QFont detailFont;
        QColor detailText;
        QColor detailBackground;
        bool pictureOnTop = false;
        QString focus;
        QString afterTab;
        openGroup(QStringLiteral("Command2"), [&](QWidget *dlg) {
            const auto place = [&](const char *name, int l, int t, int w, int h) {
                places[name] = dlg->findChild<QWidget *>(QString::fromLatin1(name))->geometry();
                expected[name] = twipsRect(dlg, l, t, w, h);
            };
            place("Combo1", 120, 240, 7815, 3300);
            place("Text1", 120, 3720, 7815, 1005);
            place("Command1", 120, 4800, 7815, 495);
            QLabel *picture = dlg->findChild<QLabel *>(QStringLiteral("Picture1"));
            // Only the picture's position is compared; both sizes are set to 1 by 1 because the
            // picture sizes itself to its pixmap.
            places["Picture1"] = QRect(picture->pos(), QSize(1, 1));
            // The picture's top-left corner at 2520, 3840 twips falls inside Text1, which spans
            // 120 to 7935 across and 3720 to 4725 down, so the two overlap.
            expected["Picture1"] = QRect(twipsRect(dlg, 2520, 3840, 1, 1).topLeft(), QSize(1, 1));
            size = dlg->size();
            expectedSize = QSize(twipsToPixels(dlg, 8055), twipsToPixels(dlg, 5550));
            auto *text = dlg->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
            detailFont = text->font();
            detailText = text->palette().color(QPalette::Text);
            detailBackground = text->palette().color(QPalette::Base);
            // The widget at the picture's centre must be the picture or one of its children, which
            // holds only if the picture is stacked above the detail box there.
            pictureOnTop = dlg->childAt(picture->geometry().center()) != nullptr
                           && (dlg->childAt(picture->geometry().center()) == picture
                               || picture->isAncestorOf(dlg->childAt(picture->geometry().center())));
            // Records the focus as the list opens, then presses Tab from that widget.
            focus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            afterTab = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        });
        QCOMPARE(places, expected);
        QCOMPARE(size, expectedSize);
        QCOMPARE(detailFont.families().value(0), QStringLiteral("MS Sans Serif"));
        QCOMPARE(detailFont.pointSizeF(), 8.25);
        QVERIFY(detailFont.bold());
        QCOMPARE(detailText, colors::yellow);
        QCOMPARE(detailBackground, colors::darkBlue);
        QVERIFY(pictureOnTop);
        // The list opens with focus in Combo1's edit line, and Tab moves it to the sort button.
        QCOMPARE(focus, QStringLiteral("Combo1Edit"));
        QCOMPARE(afterTab, QStringLiteral("Command1"));
    }

    // Opened on its own, as the check of every window opens it, the list shows the first group.
    void listOnItsOwn()
    {
        Seen seen;
        whenModalOpens([&](QWidget *dlg) {
            seen = look(dlg);
            dlg->close();
        });
        // Opens Form19 by name, without going through the chooser.
        QVERIFY(testing::openProgramWindow(main.get(), QStringLiteral("Form19")));
        // Opened this way, the list falls back to group 1.
        QCOMPARE(seen.group, 1);
        QCOMPARE(seen.caption, QStringLiteral("Коды регионов Российской Федерации"));
        QCOMPARE(seen.entries.first(), QStringLiteral("01-Республика Адыгея"));
        QVERIFY(!seen.pixmapSize.isEmpty());
    }

    // Every opening starts in code order, whatever the last one ended in.
    void reopenAfterSorting()
    {
        Seen first;
        openGroup(QStringLiteral("Command1"), [&](QWidget *dlg) {
            // Leaves the first list sorted by meaning with a detail shown, to check that neither
            // carries over.
            act(dlg, QStringLiteral("sort"));
            act(dlg, QStringLiteral("click 0"));
            first = look(dlg);
        });
        QCOMPARE(first.sortCaption, QStringLiteral("Сортировать по коду"));
        Seen again;
        // Opens a different group next, whose list must be in code order with an empty detail and
        // the picture shown.
        openGroup(QStringLiteral("Command4"), [&](QWidget *dlg) { again = look(dlg); });
        QCOMPARE(again.entries, inListOrder(vehicles::plateEntries(4, vehicles::PlateOrder::ByCode)));
        QCOMPARE(again.sortCaption, QStringLiteral("Сортировать по значению"));
        QVERIFY(again.detail.isEmpty());
        QVERIFY(again.pictureVisible);
    }

    void unusablePicture_data()
    {
        // An empty value writes no nrf.gif at all.
        QTest::addColumn<QByteArray>("content"); // of nrf.gif; empty: no file
        QTest::addColumn<QString>("message");
        // The real picture is read only so its first 40 bytes can serve as a truncated file.
        QFile whole(testing::kDataDir + QStringLiteral("/nrf.gif"));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QTest::newRow("missing") << QByteArray() << "Не найден файл рисунка";
        QTest::newRow("not a picture") << QByteArray("GIF89a but nothing more") << "не является рисунком";
        QTest::newRow("cut short") << whole.read(40) << "не является рисунком";
    }

    // A picture that cannot be shown is reported once; the list works all the same.
    void unusablePicture()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The "missing" row skips the write, so the folder stays empty.
        if (!content.isEmpty()) {
            QFile f(dir.filePath(QStringLiteral("nrf.gif")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        // Everything the list loads during this function comes from the temporary folder.
        testing::DataFolderOverride here(dir.path());
        Seen seen;
        Seen sortedSeen;
        openGroup(QStringLiteral("Command1"), [&](QWidget *dlg) {
            act(dlg, QStringLiteral("click 0"));
            seen = look(dlg);
            act(dlg, QStringLiteral("sort"));
            sortedSeen = look(dlg);
        });
        // Exactly one message, even though the list is clicked and sorted after the failed load.
        QCOMPARE(caught->messages.size(), 1);
        QVERIFY2(caught->messages[0].contains(message) && caught->messages[0].contains(u"nrf.gif"),
                 qPrintable(caught->messages[0]));
        caught->messages.clear();
        // Group 1 still lists its 169 entries while the folder holds nothing but nrf.gif, if that.
        QCOMPARE(seen.entries.size(), 169);
        // Choosing row 0 still fills the detail box.
        QCOMPARE(seen.detail, QStringLiteral("01-Республика Адыгея"));
        // With no usable picture, the label's pixmap stays empty.
        QVERIFY(seen.pixmapSize.isEmpty());
        QCOMPARE(sortedSeen.sortCaption, QStringLiteral("Сортировать по коду"));
        // Makes a fresh override of the test data folder for the test functions that follow.
        folder = std::make_unique<testing::DataFolderOverride>(testing::kDataDir);
    }
};

#include "testmain.h"
TARVEL_TEST_MAIN(TestPlateWindows)
#include "tst_platewindows.moc"
