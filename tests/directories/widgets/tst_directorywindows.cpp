// The directory commands pressed through the real main window: the postal search and
// list, the locality list, the oblast chooser and its lists, the country-code and the
// time-difference lookups and lists.
#include "directories/oblasts.h"
#include "lists/savedinput.h"
#include "lists/widgets/listcontrol.h"
#include "shell/widgets/mainwindow.h"
#include "shell/widgets/look.h"
#include "shell/widgets/messagebox.h"
#include "testutil.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace tarvel;
using namespace tarvel::shell;
using namespace tarvel::lists;
using testing::whenModalOpens;

namespace {

const char kIndex[] = "Пермь-614000\r\n"
                      "Кунгур-617470\r\n"
                      "Абакан 655000\r\n"
                      "\"Пермь, Дзержинский р-н-614000\"\r\n"
                      "Оса-618120";

const char kTelcod[] = "Пермь-342\r\n"
                       "Горно-Алтайск-38822\r\n"
                       "Москва-095\r\n"
                       "Абакан-3902\r\n"
                       "Кунгур-34271\r\n"
                       "Без кода\r\n";

// What a list window showed while it was open, read inside it and then closed.
struct Seen
{
    QString name;
    QString caption;
    QStringList entries;
    QString sortCaption;
    QString editText;
    qsizetype currentRow = -1;
    QString focus;
    QString m1;
};

ListControl *listOf(QWidget *w)
{
    return w->findChild<ListControl *>(QStringLiteral("Combo1"));
}

Seen look(QWidget *dlg)
{
    Seen s;
    s.name = dlg->objectName();
    s.caption = dlg->windowTitle();
    if (ListControl *l = listOf(dlg)) {
        s.entries = l->entries();
        s.editText = l->text();
        s.currentRow = l->currentRow();
    }
    if (auto *b = dlg->findChild<QPushButton *>(QStringLiteral("Command1")))
        s.sortCaption = b->text();
    if (QWidget *f = QApplication::focusWidget())
        s.focus = f->objectName();
    if (MainWindow *w = MainWindow::instance())
        s.m1 = w->line(1);
    return s;
}

// Opens a window with the click, looks at it (after the queued typing has arrived),
// closes it and returns what was seen.
template <class Click>
Seen openAndLook(Click click, const std::function<void(QWidget *)> &inside = {})
{
    Seen seen;
    whenModalOpens([&](QWidget *dlg) {
        QCoreApplication::processEvents();
        seen = look(dlg);
        if (inside)
            inside(dlg);
        dlg->close();
    });
    click();
    return seen;
}

QPushButton *sortButtonOf(QWidget *dlg)
{
    return dlg->findChild<QPushButton *>(QStringLiteral("Command1"));
}

// Clicks the sort button and records the window's caption while the list is refilled.
QStringList sortAndWatchCaption(QWidget *dlg)
{
    QStringList captions;
    QObject::connect(listOf(dlg)->listView()->model(), &QAbstractItemModel::modelReset, dlg,
                     [&] { captions << dlg->windowTitle(); });
    sortButtonOf(dlg)->click();
    QObject::disconnect(listOf(dlg)->listView()->model(), &QAbstractItemModel::modelReset, dlg, nullptr);
    captions.removeDuplicates();  // emptied, then filled
    return captions;
}

} // namespace

class TestDirectoryWindows : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<testing::DataFolderOverride> folder;
    std::unique_ptr<testing::MessageCatcher> caught;  // no test may leave a real box open
    std::unique_ptr<MainWindow> main;

    // An override restores the executable's folder when it ends, not the one before it,
    // so there is only ever one.
    void useFolder(const QString &path)
    {
        folder.reset();
        folder = std::make_unique<testing::DataFolderOverride>(path);
    }

    void press(const char *name) { QTest::mouseClick(main->button(QString::fromUtf8(name)), Qt::LeftButton); }
    void choose(const char *item) { main->menuAction(QString::fromLatin1(item))->trigger(); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        testing::writeCp1251File(dir.path(), QStringLiteral("index.tdb"), QString::fromUtf8(kIndex));
        testing::writeCp1251File(dir.path(), QStringLiteral("telcod.tdb"), QString::fromUtf8(kTelcod));
        for (int n = 1; n <= 7; ++n) {
            const QString d = QString::number(n);
            testing::writeCp1251File(dir.path(), QStringLiteral("t%1.tdb").arg(n),
                                     "Поселок-" + d + "-" + d + d + "\r\nБор-" + d + "1\r\nАкша-" + d + "2\r\n");
        }
    }

    void init()
    {
        useFolder(dir.path());
        caught = std::make_unique<testing::MessageCatcher>();
        main = std::make_unique<testing::ProgramWindow>();
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    }

    void cleanup()
    {
        main.reset();
        caught.reset();
    }

    // --- the windows' layout ---

    void listWindowLayout_data()
    {
        QTest::addColumn<QString>("opener");  // a main-window button or menu item
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");         // twips
        QTest::addColumn<QRect>("list");         // twips
        QTest::addColumn<QRect>("sortButton");   // twips; null: the window has none
        QTest::addColumn<QString>("focus");      // at opening: the first in tab order
        const QRect bigList(120, 240, 7935, 4080);
        const QRect list(120, 240, 5055, 4080);
        QTest::newRow("index") << "Command10" << "" << "index" << QSize(8190, 5310) << bigList
                               << QRect(120, 4560, 7935, 495) << "Combo1Edit";
        QTest::newRow("spisoktel") << "Command9" << "" << "spisoktel" << QSize(5325, 5355) << list
                                   << QRect(120, 4560, 5055, 495) << "Command1";
        QTest::newRow("Form17") << "vkg" << "" << "Form17" << QSize(5295, 5325) << list
                                << QRect(120, 4560, 5055, 495) << "Combo1Edit";
        QTest::newRow("spisok") << "tk" << "" << "spisok" << QSize(5340, 4605) << list << QRect() << "Combo1Edit";
        QTest::newRow("spisokchp") << "rv" << "" << "spisokchp" << QSize(5325, 4590) << list << QRect()
                                   << "Combo1Edit";
    }

    void listWindowLayout()
    {
        QFETCH(QString, opener);
        QFETCH(QString, input);
        QFETCH(QSize, size);
        QFETCH(QRect, list);
        QFETCH(QRect, sortButton);
        main->setInputText(input);

        QString name;
        QString focus;
        QSize pixels;
        QSize expectedPixels;
        QRect listGeometry;
        QRect expectedList;
        QFont listFont;
        QColor listText;
        QColor background;
        QRect buttonGeometry;
        QRect expectedButton;
        QFont buttonFont;
        QString nextAfterFirst;
        auto inside = [&](QWidget *dlg) {
            QCoreApplication::processEvents();
            name = dlg->objectName();
            if (QWidget *f = QApplication::focusWidget())
                focus = f->objectName();
            pixels = dlg->size();
            expectedPixels = QSize(twipsToPixels(dlg, size.width()), twipsToPixels(dlg, size.height()));
            background = dlg->palette().color(QPalette::Window);
            if (ListControl *l = listOf(dlg)) {
                listGeometry = l->geometry();
                listFont = l->editLine()->font();
                listText = l->editLine()->palette().color(QPalette::Text);
            }
            expectedList = twipsRect(dlg, list.x(), list.y(), list.width(), list.height());
            if (QPushButton *b = sortButtonOf(dlg)) {
                buttonGeometry = b->geometry();
                buttonFont = b->font();
                // Tab order: where Tab moves the focus from the control that has it at opening.
                if (QWidget *first = QApplication::focusWidget()) {
                    QTest::keyClick(first, Qt::Key_Tab);
                    if (QWidget *next = QApplication::focusWidget())
                        nextAfterFirst = next->objectName();
                }
            }
            if (!sortButton.isNull())
                expectedButton = twipsRect(dlg, sortButton.x(), sortButton.y(), sortButton.width(), sortButton.height());
            dlg->close();
        };
        if (opener == QStringLiteral("vkg")) {
            whenModalOpens([&](QWidget *chooser) {
                whenModalOpens(inside);
                chooser->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
            });
        } else {
            whenModalOpens(inside);
        }
        if (main->button(opener))
            press(qPrintable(opener));
        else
            choose(qPrintable(opener));

        QTEST(name, "name");
        QCOMPARE(pixels, expectedPixels);
        QCOMPARE(background, colors::darkBlue);
        QCOMPARE(listGeometry, expectedList);
        QVERIFY2(listFont.families().value(0) == QStringLiteral("MS Sans Serif"), qPrintable(listFont.family()));
        QCOMPARE(listFont.pointSizeF(), 8.25);
        QVERIFY(listFont.bold());
        QCOMPARE(listText, colors::darkBlue);
        QTEST(focus, "focus");
        QCOMPARE(buttonGeometry, expectedButton);
        if (!sortButton.isNull()) {
            QCOMPARE(buttonFont.families().value(0), QStringLiteral("Arial"));
            QCOMPARE(buttonFont.pointSizeF(), 9.75);
            QVERIFY(buttonFont.bold());
            // The second control in tab order is the other one of the two.
            QCOMPARE(nextAfterFirst, focus == QStringLiteral("Command1") ? QStringLiteral("Combo1Edit")
                                                                         : QStringLiteral("Command1"));
        }
    }

    // --- postal codes ---

    void postalSearch_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("m1");
        QTest::addColumn<QString>("m2");
        QTest::newRow("found") << "617470" << "Кунгур-617470" << "";
        QTest::newRow("last of several") << "614000" << "Пермь, Дзержинский р-н-614000" << "";
        QTest::newRow("last item without line end") << "618120" << "Оса-618120" << "";
        QTest::newRow("blank separator") << "655000" << "Абакан 655000" << "";
        QTest::newRow("blank before the number") << " 617470" << "НЕ НАЙДЕН!" << "";
        QTest::newRow("digits then letters") << "617470абв" << "НЕ НАЙДЕН!" << "";
        QTest::newRow("unknown code") << "101000" << "НЕ НАЙДЕН!" << "";
        QTest::newRow("very long number") << QString(20000, u'6') << "НЕ НАЙДЕН!" << "";
        QTest::newRow("number beyond double") << "1e999" << "НЕ НАЙДЕН!" << "";
        QTest::newRow("Latin letter among the digits") << "6174a0" << "НЕ НАЙДЕН!" << "";
    }

    void postalSearch()
    {
        QFETCH(QString, input);
        main->setInputText(input);
        main->setLine(1, QStringLiteral("прежний ответ"));
        main->setLine(2, QStringLiteral("прежний ответ"));
        main->setLine(3, QStringLiteral("прежний ответ"));
        for (int pass = 0; pass < 2; ++pass) {
            press("Command10");
            QTEST(main->line(1), "m1");
            QTEST(main->line(2), "m2");
            QCOMPARE(main->line(3), QString());
        }
        QCOMPARE(main->inputText(), input);
        QVERIFY(caught->messages.isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
    }

    void postalSearchBreaksLongMatch_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("m1");
        QTest::addColumn<QString>("m2");
        const QString name47 = QString(40, u'Ж') + QStringLiteral("-123456");
        const QString name48 = QString(41, u'Ж') + QStringLiteral("-123456");
        QTest::newRow("47 stays on one line") << 47 << name47 << "";
        QTest::newRow("48 is broken") << 48 << name48.left(47) + u'-' << "-6";
    }

    void postalSearchBreaksLongMatch()
    {
        QFETCH(int, length);
        QTemporaryDir own;
        testing::writeCp1251File(own.path(), QStringLiteral("index.tdb"),
                                 QString(length - 7, u'Ж') + QStringLiteral("-123456\r\n"));
        useFolder(own.path());
        main->setInputText(QStringLiteral("123456"));
        press("Command10");
        QTEST(main->line(1), "m1");
        QTEST(main->line(2), "m2");
    }

    void postalListOpensForNoNumber_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("empty") << "";
        QTest::newRow("zero") << "0";
        QTest::newRow("six zeros") << "000000";
        QTest::newRow("word") << "Оса";
    }

    void postalListOpensForNoNumber()
    {
        QFETCH(QString, input);
        main->setInputText(input);
        main->setLine(2, QStringLiteral("прежний ответ"));
        const Seen seen = openAndLook([&] { press("Command10"); });
        QCOMPARE(seen.name, QStringLiteral("index"));
        QCOMPARE(seen.caption, QStringLiteral("Почтовые индексы Российской Федерации"));
        QCOMPARE(seen.sortCaption, QStringLiteral("Сортировать по индексу"));
        QCOMPARE(seen.entries, (QStringList{"Абакан 655000", "Кунгур-617470", "Оса-618120", "Пермь, Дзержинский р-н-614000",
                                            "Пермь-614000"}));
        QCOMPARE(seen.m1, QString());  // emptied once the list is loaded
        QCOMPARE(main->line(2), QString());
        // Closing empties the input field and line 1.
        QCOMPARE(main->inputText(), QString());
        QCOMPARE(main->line(1), QString());
        QCOMPARE(lists::savedInput(lists::SavedInput::Postal), input);
    }

    void postalReplayLandsInList()
    {
        main->setInputText(QStringLiteral("Кун"));
        const Seen seen = openAndLook([&] { press("Command10"); });
        QCOMPARE(seen.editText, QStringLiteral("Кун"));
        QCOMPARE(seen.currentRow, qsizetype(1));
        QCOMPARE(seen.entries.value(1), QStringLiteral("Кунгур-617470"));
        QCOMPARE(seen.focus, QStringLiteral("Combo1Edit"));
    }

    void postalSwapSort()
    {
        QStringList captionsWhileSorting;
        QStringList byCode;
        QStringList byNameAgain;
        QString secondCaption;
        QString firstCaptionAgain;
        main->setInputText(QString());
        const Seen first = openAndLook([&] { press("Command10"); }, [&](QWidget *dlg) {
            captionsWhileSorting = sortAndWatchCaption(dlg);
            byCode = listOf(dlg)->entries();
            secondCaption = sortButtonOf(dlg)->text();
            sortButtonOf(dlg)->click();
            byNameAgain = listOf(dlg)->entries();
            firstCaptionAgain = sortButtonOf(dlg)->text();
            sortButtonOf(dlg)->click();  // left sorted by code when it closes
        });
        // The fixed-width rule drops the one character before the code, blank or hyphen.
        QCOMPARE(byCode, (QStringList{"614000-Пермь", "614000-Пермь, Дзержинский р-н", "617470-Кунгур", "618120-Оса",
                                      "655000-Абакан"}));
        QCOMPARE(captionsWhileSorting, QStringList{QStringLiteral("Идет сортировка")});
        QCOMPARE(secondCaption, QStringLiteral("Сортировать по названию"));
        QCOMPARE(byNameAgain, first.entries);
        QCOMPARE(firstCaptionAgain, QStringLiteral("Сортировать по индексу"));

        // Opened again: name order and the first caption, and the first click sorts by code.
        QStringList afterReopenClick;
        const Seen again = openAndLook([&] { press("Command10"); }, [&](QWidget *dlg) {
            sortButtonOf(dlg)->click();
            afterReopenClick = listOf(dlg)->entries();
        });
        QCOMPARE(again.entries, first.entries);
        QCOMPARE(again.sortCaption, QStringLiteral("Сортировать по индексу"));
        QCOMPARE(afterReopenClick, byCode);
    }

    void missingFilesAreReportedWhileAnnounced()
    {
        // A missing file is reported at the moment it is read, which shows what line 1
        // announces then: the search or the loading of the list.
        QTemporaryDir empty;
        useFolder(empty.path());
        caught.reset();
        QStringList messages;
        QStringList line1AtMessage;
        setMessageSink([&](const QString &text) {
            messages << text;
            line1AtMessage << main->line(1);
        });

        main->setInputText(QStringLiteral("614000"));
        press("Command10");
        // Nothing was searched: no "not found" answer, and no "searching" left behind.
        QCOMPARE(main->line(1), QString());

        main->setInputText(QString());
        const Seen postal = openAndLook([&] { press("Command10"); });
        const Seen locality = openAndLook([&] { press("Command9"); });
        caught = std::make_unique<testing::MessageCatcher>();

        QCOMPARE(messages.size(), 3);
        QVERIFY2(messages[0].contains(QStringLiteral("index.tdb")), qPrintable(messages[0]));
        QVERIFY2(messages[1].contains(QStringLiteral("index.tdb")), qPrintable(messages[1]));
        QVERIFY2(messages[2].contains(QStringLiteral("telcod.tdb")), qPrintable(messages[2]));
        QCOMPARE(line1AtMessage, (QStringList{"Идет поиск", "Идет загрузка базы", "Идет загрузка базы"}));
        QCOMPARE(postal.name, QStringLiteral("index"));
        QVERIFY(postal.entries.isEmpty());
        QCOMPARE(postal.m1, QString());
        QCOMPARE(locality.name, QStringLiteral("spisoktel"));
        QVERIFY(locality.entries.isEmpty());
    }

    // --- locality codes ---

    void localityListOpensWhateverTheInput_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("empty") << "";
        QTest::newRow("number") << "614000";
        QTest::newRow("word") << "Москва";
    }

    void localityListOpensWhateverTheInput()
    {
        QFETCH(QString, input);
        main->setInputText(input);
        main->setLine(1, QStringLiteral("прежний ответ"));
        main->setLine(2, QStringLiteral("прежний ответ"));
        main->setLine(3, QStringLiteral("прежний ответ"));
        const Seen seen = openAndLook([&] { press("Command9"); });
        QCOMPARE(seen.name, QStringLiteral("spisoktel"));
        QCOMPARE(seen.caption, QStringLiteral("Телефонные коды населенных пунктов"));
        QCOMPARE(seen.sortCaption, QStringLiteral("Сортировать по коду"));
        QCOMPARE(seen.entries.size(), 6);
        QCOMPARE(seen.m1, QString());
        QCOMPARE(seen.focus, QStringLiteral("Command1"));  // first in tab order
        QCOMPARE(main->line(2), QString());
        QCOMPARE(main->line(3), QString());
        QCOMPARE(main->inputText(), QString());
        QCOMPARE(lists::savedInput(lists::SavedInput::Locality), input);
    }

    void localityReplayLandsInList()
    {
        main->setInputText(QStringLiteral("Горно"));
        const Seen seen = openAndLook([&] { press("Command9"); });
        QCOMPARE(seen.editText, QStringLiteral("Горно"));
        QVERIFY(seen.currentRow >= 0);
        QCOMPARE(seen.entries.value(seen.currentRow), QStringLiteral("Горно-Алтайск-38822"));
    }

    void localitySwapSort()
    {
        QStringList byCode;
        QStringList captionsWhileSorting;
        QStringList byNameAgain;
        const Seen first = openAndLook([&] { press("Command9"); }, [&](QWidget *dlg) {
            captionsWhileSorting = sortAndWatchCaption(dlg);
            byCode = listOf(dlg)->entries();
            sortButtonOf(dlg)->click();
            byNameAgain = listOf(dlg)->entries();
        });
        QCOMPARE(captionsWhileSorting, QStringList{QStringLiteral("Идет сортировка")});
        // Split at the last hyphen; codes sort as text, so 3902 comes before 95 and
        // 34271 between 342 and 38822. An item without a hyphen stays as it is.
        QCOMPARE(byCode, (QStringList{"095-Москва", "342-Пермь", "34271-Кунгур", "38822-Горно-Алтайск",
                                      "3902-Абакан", "Без кода"}));
        QCOMPARE(byNameAgain, first.entries);
    }

    // --- intra-regional codes ---

    void oblastChooserButtonOpensItsFile_data()
    {
        QTest::addColumn<int>("fromTop");  // 0-based place of the button, top to bottom
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("top");      // twips
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("caption");
        QTest::newRow("1st") << 0 << "Command1" << 240 << 1 << "Ленинградская область";
        QTest::newRow("2nd") << 1 << "Command2" << 600 << 2 << "Московская область";
        QTest::newRow("3rd") << 2 << "Command3" << 960 << 3 << "Нижегородская область";
        QTest::newRow("4th") << 3 << "Command5" << 1320 << 4 << "Самарская область";
        QTest::newRow("5th opens t6") << 4 << "Command6" << 1680 << 6 << "Саратовская область";
        QTest::newRow("6th opens t5") << 5 << "Command4" << 2040 << 5 << "Свердловская область";
        QTest::newRow("7th") << 6 << "Command7" << 2400 << 7 << "Ростовская область";
    }

    void oblastChooserButtonOpensItsFile()
    {
        QFETCH(int, fromTop);
        QFETCH(int, top);
        QFETCH(int, number);
        QFETCH(QString, caption);
        main->setInputText(QStringLiteral("что-то"));
        main->setLine(1, QStringLiteral("прежний ответ"));
        QString chooserName;
        QString chooserCaption;
        QString buttonText;
        QString buttonName;
        QRect buttonGeometry;
        QRect expectedGeometry;
        QStringList namesTopDown;
        QFont buttonFont;
        QSize chooserSize;
        QSize expectedChooserSize;
        bool chooserVisibleInList = true;
        Seen list;
        whenModalOpens([&](QWidget *chooser) {
            chooserName = chooser->objectName();
            chooserCaption = chooser->windowTitle();
            QList<QPushButton *> buttons = chooser->findChildren<QPushButton *>();
            std::sort(buttons.begin(), buttons.end(), [](QPushButton *a, QPushButton *b) { return a->y() < b->y(); });
            if (buttons.size() != 7) {
                chooser->close();
                return;
            }
            for (QPushButton *b : buttons)
                namesTopDown << b->objectName();
            buttonText = buttons[fromTop]->text();
            buttonName = buttons[fromTop]->objectName();
            buttonGeometry = buttons[fromTop]->geometry();
            expectedGeometry = twipsRect(chooser, 240, top, 3135, 255);
            buttonFont = buttons[fromTop]->font();
            chooserSize = chooser->size();
            expectedChooserSize = QSize(twipsToPixels(chooser, 3615), twipsToPixels(chooser, 2895));
            QPointer<QWidget> chooserAlive = chooser;
            whenModalOpens([&, chooserAlive](QWidget *dlg) {
                chooserVisibleInList = chooserAlive && chooserAlive->isVisible();
                list = look(dlg);
                dlg->close();
            });
            buttons[fromTop]->click();
        });
        choose("vkg");
        QCOMPARE(chooserName, QStringLiteral("Form16"));
        QCOMPARE(chooserCaption, QStringLiteral("Телефонные коды"));
        QCOMPARE(buttonText, caption);
        QTEST(buttonName, "button");
        QCOMPARE(buttonGeometry, expectedGeometry);
        // The buttons stand in the order of the oblast table, top to bottom.
        QStringList tableOrder;
        for (const directories::Oblast &o : directories::oblasts())
            tableOrder << QString::fromUtf16(o.button);
        QCOMPARE(namesTopDown, tableOrder);
        QCOMPARE(buttonFont.families().value(0), QStringLiteral("Arial"));
        QCOMPARE(buttonFont.pointSizeF(), 9.0);
        QVERIFY(buttonFont.bold());
        QCOMPARE(chooserSize, expectedChooserSize);
        QCOMPARE(list.name, QStringLiteral("Form17"));
        QVERIFY(!chooserVisibleInList);
        QCOMPARE(list.caption, caption);
        QCOMPARE(list.sortCaption, QStringLiteral("Сортировать по коду"));
        const QString n = QString::number(number);
        QCOMPARE(list.entries, (QStringList{"Акша-" + n + "2", "Бор-" + n + "1", "Поселок-" + n + "-" + n + n}));
        QCOMPARE(list.m1, QString());
        QCOMPARE(main->inputText(), QString());
        QVERIFY(!QApplication::activeModalWidget());
    }

    void oblastChooserClosedWithoutChoice()
    {
        main->setInputText(QStringLiteral("614000"));
        for (int i = 1; i <= 3; ++i)
            main->setLine(i, QStringLiteral("прежний ответ %1").arg(i));
        QString name;
        whenModalOpens([&](QWidget *chooser) {
            name = chooser->objectName();
            chooser->close();
        });
        choose("vkg");
        QCOMPARE(name, QStringLiteral("Form16"));
        QCOMPARE(main->inputText(), QStringLiteral("614000"));
        QCOMPARE((QStringList{main->line(1), main->line(2), main->line(3)}),
                 (QStringList{"прежний ответ 1", "прежний ответ 2", "прежний ответ 3"}));
        QVERIFY(!QApplication::activeModalWidget());
    }

    void oblastListSortsAndReopensInNameOrder()
    {
        auto openOblast = [&](int fromTop, const std::function<void(QWidget *)> &inside) {
            Seen seen;
            whenModalOpens([&](QWidget *chooser) {
                QList<QPushButton *> buttons = chooser->findChildren<QPushButton *>();
                std::sort(buttons.begin(), buttons.end(),
                          [](QPushButton *a, QPushButton *b) { return a->y() < b->y(); });
                whenModalOpens([&](QWidget *dlg) {
                    seen = look(dlg);
                    if (inside)
                        inside(dlg);
                    dlg->close();
                });
                buttons.value(fromTop)->click();
            });
            choose("vkg");
            return seen;
        };
        QStringList captionsWhileSorting;
        QStringList byCode;
        QString secondCaption;
        const Seen first = openOblast(5, [&](QWidget *dlg) {
            captionsWhileSorting = sortAndWatchCaption(dlg);
            byCode = listOf(dlg)->entries();
            secondCaption = sortButtonOf(dlg)->text();
        });
        // The name keeps its own hyphen after the code; the caption stays the oblast's.
        QCOMPARE(byCode, (QStringList{"51-Бор", "52-Акша", "55-Поселок-5"}));
        QCOMPARE(captionsWhileSorting, QStringList{QStringLiteral("Свердловская область")});
        QCOMPARE(secondCaption, QStringLiteral("Сортировать по названию"));
        const Seen again = openOblast(5, {});
        QCOMPARE(again.entries, first.entries);
        QCOMPARE(again.sortCaption, QStringLiteral("Сортировать по коду"));
    }

    // --- country codes ---

    void countryLookupThroughMenu_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("7") << "7" << QStringList{"Россия 7", "Казахстан 7", "Таджикистан 7"};
        QTest::newRow("name") << "Сан-Марино" << QStringList{"Сан-Марино 39549 ", "", ""};
        QTest::newRow("leading plus") << "+7" << QStringList{"НЕ НАЙДЕН!", "", ""};
        QTest::newRow("blanks only") << "  " << QStringList{"НЕ НАЙДЕН!", "", ""};
    }

    void countryLookupThroughMenu()
    {
        QFETCH(QString, input);
        QFETCH(QStringList, lines);
        main->setInputText(input);
        for (int i = 1; i <= 3; ++i)
            main->setLine(i, QStringLiteral("прежний ответ"));
        choose("tk");
        QCOMPARE((QStringList{main->line(1), main->line(2), main->line(3)}), lines);
        QCOMPARE(main->inputText(), input);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void countryListOpensForEmptyInput()
    {
        for (int i = 1; i <= 3; ++i)
            main->setLine(i, QStringLiteral("прежний ответ"));
        Seen seen;
        QString sortButton = QStringLiteral("none");
        seen = openAndLook([&] { choose("tk"); }, [&](QWidget *dlg) {
            sortButton = sortButtonOf(dlg) ? QStringLiteral("present") : QStringLiteral("none");
        });
        QCOMPARE(seen.name, QStringLiteral("spisok"));
        QCOMPARE(seen.caption, QStringLiteral("Телефонные коды стран"));
        QCOMPARE(seen.entries.size(), 227);
        QCOMPARE(seen.entries.first(), QStringLiteral("Австралийская Антарктическая терpитория (672)"));
        QVERIFY(seen.entries.contains(QStringLiteral("Андоppа (33628)")));
        QCOMPARE(sortButton, QStringLiteral("none"));
        QCOMPARE((QStringList{main->line(1), main->line(2), main->line(3)}), (QStringList{"", "", ""}));
    }

    // --- time difference ---

    void timeLookupThroughMenu_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("m1");
        QTest::newRow("Москва") << "Москва" << "Москва  0         ";
        QTest::newRow("Барнаул answers +3") << "Барнаул" << "Барнаул  +3         ";
        QTest::newRow("leading blank") << " Астрахань" << "НЕ НАЙДЕН!";
    }

    void timeLookupThroughMenu()
    {
        QFETCH(QString, input);
        main->setInputText(input);
        main->setLine(2, QStringLiteral("прежний ответ"));
        main->setLine(3, QStringLiteral("прежний ответ"));
        choose("rv");
        QTEST(main->line(1), "m1");
        QCOMPARE(main->line(2), QString());
        QCOMPARE(main->line(3), QString());
        QCOMPARE(main->inputText(), input);
    }

    void timeListOpensForEmptyInput()
    {
        main->setLine(1, QStringLiteral("прежний ответ"));
        const Seen seen = openAndLook([&] { choose("rv"); });
        QCOMPARE(seen.name, QStringLiteral("spisokchp"));
        QCOMPARE(seen.caption, QStringLiteral("Расхождение во времени"));
        QCOMPARE(seen.entries.size(), 130);
        QVERIFY(seen.entries.contains(QStringLiteral("Барнаул  +4         ")));
        QVERIFY(seen.entries.contains(QStringLiteral("Томск  +4        ")));
        QCOMPARE(seen.entries.count(QStringLiteral("Благовещенск  +6")), 2);
        QCOMPARE(main->line(1), QString());
    }
};

QTEST_MAIN(TestDirectoryWindows)
#include "tst_directorywindows.moc"
