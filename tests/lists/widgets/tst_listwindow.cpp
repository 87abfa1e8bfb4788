#include "data/tdbreader.h"
#include "lists/widgets/listcontrol.h"
#include "lists/widgets/referencelistwindow.h"
#include "testutil.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <functional>
#include <memory>

using namespace tarvel;
using namespace tarvel::lists;

namespace {

// A list window over a data file, laid out like the program's own.
class FileListWindow : public ReferenceListWindow
{
public:
    FileListWindow(const QString &file, SwapRule rule, bool busy)
        : ReferenceListWindow(nullptr, QStringLiteral("fixture"), QStringLiteral("Справочник"), 8190, 5310)
    {
        addList(tw(120, 240, 7935, 4080));
        addSortButton(tw(120, 4560, 7935, 495), QStringLiteral("Сортировать по индексу"),
                      QStringLiteral("Сортировать по названию"));
        useDataFile(file, rule);
        useBusyCaption(busy);
        if (busy) {
            // Watch the caption at the moment the list is being refilled.
            connect(list()->listView()->model(), &QAbstractItemModel::modelReset, this,
                    [this] { captionsWhileFilling << windowTitle(); });
        }
    }
    using ReferenceListWindow::fill;
    using ReferenceListWindow::resetSortOrder;
    QStringList captionsWhileFilling;
};

class TwinListWindow : public ReferenceListWindow
{
public:
    explicit TwinListWindow(bool sorted)
        : ReferenceListWindow(nullptr, QStringLiteral("twins"), QStringLiteral("Праздники"), 5000, 5000)
    {
        addList(tw(120, 240, 4000, 4000), sorted);
        addSortButton(tw(120, 4400, 4000, 495), QStringLiteral("Сортировать по названию"),
                      QStringLiteral("Сортировать по дате"));
        useTwinLists({"7 января - Рождество", "1 января - Новый год", "23 февраля - День защитника"},
                     {"Рождество - 7 января", "Новый год - 1 января", "День защитника - 23 февраля"});
    }
    using ReferenceListWindow::fill;
    void setTwins(QStringList byName, QStringList byCode)
    {
        useTwinLists(std::move(byName), std::move(byCode));
        fill();
    }
};

const char kPostal[] = "Тула-300000\r\nМосква-101000\r\nабакан 655000\r\nГорно-Алтайск-649000\r\nМосква-101000\r\n";

// A shown control with five towns; sorted they are Абакан, Москва, Мурманск, Новгород, Тула.
void showCities(ListControl &c)
{
    c.resize(300, 300);
    c.show();
    c.setEntries({"Тула", "Новгород", "Мурманск", "Москва", "Абакан"});
}

} // namespace

class TestListWindow : public QObject
{
    Q_OBJECT

private slots:
    void listControlSortsOnceAndKeepsDuplicates()
    {
        ListControl c;
        c.setEntries({"Тула", "москва", "Абакан", "Москва", "ёж", "Елец"});
        QCOMPARE(c.entries(), (QStringList{"Абакан", "Елец", "ёж", "Москва", "москва", "Тула"}));
        QCOMPARE(c.objectName(), QStringLiteral("Combo1"));
    }

    void listControlCutsOverlongEntries()
    {
        ListControl c;
        c.setEntries({QString(1000000, u'ж'), QStringLiteral("а")});
        QCOMPARE(c.entry(1), QString(data::maxItemLength, u'ж'));
        QCOMPARE(c.entry(0), QStringLiteral("а"));
    }

    void listControlUnsortedKeepsOrder()
    {
        ListControl c(nullptr, false);
        c.setEntries({"в", "а", "б"});
        QCOMPARE(c.entries(), (QStringList{"в", "а", "б"}));
        c.resize(200, 200);
        c.show();
        testing::typeText(c.editLine(), QStringLiteral("А"));
        QCOMPARE(c.currentRow(), qsizetype(1));
    }

    void typingJumpsToFirstMatch_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("editText");

        // Sorted: Абакан, Москва, Мурманск, Новгород, Тула
        QTest::newRow("letter") << "М" << 1 << "М";
        QTest::newRow("case blind") << "мУ" << 2 << "мУ";
        QTest::newRow("whole entry") << "Тула" << 4 << "Тула";
        // "Мя" first matches on "М", then on nothing: no entry stays marked.
        QTest::newRow("no match marks nothing") << "Мя" << -1 << "Мя";
        QTest::newRow("nothing from the start") << "Я" << -1 << "Я";
    }

    void typingJumpsToFirstMatch()
    {
        QFETCH(QString, typed);
        QFETCH(int, row);
        QFETCH(QString, editText);
        ListControl c;
        showCities(c);
        testing::typeText(c.editLine(), typed);
        QCOMPARE(c.currentRow(), qsizetype(row));
        QCOMPARE(c.text(), editText); // typing is not overwritten by the mark
    }

    // Enter in the edit line chooses the marked entry as a click does: its text goes into
    // the edit line and the choice is announced; with nothing marked the typing stays.
    void enterChoosesTheMarkedEntry_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("editText");
        QTest::addColumn<int>("chosen");

        QTest::newRow("Return") << "мур" << int(Qt::Key_Return) << "Мурманск" << 1;
        QTest::newRow("keypad Enter") << "Т" << int(Qt::Key_Enter) << "Тула" << 1;
        QTest::newRow("no match") << "Мя" << int(Qt::Key_Return) << "Мя" << 0;
    }

    void enterChoosesTheMarkedEntry()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QString, editText);
        QFETCH(int, chosen);
        ListControl c;
        showCities(c);
        int announced = 0;
        connect(&c, &ListControl::chosen, &c, [&] { ++announced; });
        testing::typeText(c.editLine(), typed);
        QCOMPARE(announced, 0); // typing only marks
        QTest::keyClick(c.editLine(), Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(c.text(), editText);
        QCOMPARE(announced, chosen);
    }

    // An entry wider than the list can be read whole: as a tooltip under the pointer and
    // when it is marked, and in the edit line's tooltip once chosen. One that fits shows
    // no tooltip.
    void wideEntriesShowWhole_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("marked");
        QTest::addColumn<bool>("cut");

        const QString wide =
            QStringLiteral("День работников нефтяной, газовой и топливной промышленности - 6 сентября");
        QTest::newRow("wide entry") << "день раб" << wide << true;
        QTest::newRow("entry that fits") << "Тула" << QStringLiteral("Тула") << false;
    }

    void wideEntriesShowWhole()
    {
        QFETCH(QString, typed);
        QFETCH(QString, marked);
        QFETCH(bool, cut);
        QToolTip::hideText();
        ListControl c;
        c.resize(200, 300);
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        const QString wide =
            QStringLiteral("День работников нефтяной, газовой и топливной промышленности - 6 сентября");
        c.setEntries({"Тула", wide, "Москва"});
        const qsizetype row = c.entries().indexOf(marked);
        QCOMPARE(c.entryCut(row), cut);

        // Marked by typing.
        testing::typeText(c.editLine(), typed);
        QCOMPARE(c.currentRow(), row);
        QCOMPARE(QToolTip::isVisible(), cut);
        if (cut)
            QCOMPARE(QToolTip::text(), marked);
        QToolTip::hideText();

        // Under the pointer.
        QWidget *viewport = c.listView()->viewport();
        const QPoint at = c.listView()->visualRect(c.listView()->model()->index(int(row), 0)).center();
        QHelpEvent hover(QEvent::ToolTip, at, viewport->mapToGlobal(at));
        QCoreApplication::sendEvent(viewport, &hover);
        QCOMPARE(QToolTip::isVisible(), cut);
        if (cut)
            QCOMPARE(QToolTip::text(), marked);
        QToolTip::hideText();

        // Chosen: the edit line holds the entry and shows it whole on demand.
        QTest::keyClick(c.editLine(), Qt::Key_Return);
        QCOMPARE(c.text(), marked);
        QCOMPARE(c.editLine()->toolTip(), cut ? marked : QString());

        // A text no entry begins with takes the tip of the entry marked before away.
        testing::typeText(c.editLine(), QStringLiteral("ъъ"));
        QCOMPARE(c.currentRow(), qsizetype(-1));
        QTRY_VERIFY(!QToolTip::isVisible()); // a tip fades out
    }

    // The edit line shows its text whole as a tip exactly when the text does not fit,
    // however long it is and whatever it is made of.
    void editLineTip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cut");

        QTest::newRow("short") << QStringLiteral("Тула") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("just too wide") << QString(60, u'Ш') << true;
        QTest::newRow("a million characters") << QString(1000000, u'a') << true;
        QTest::newRow("thin letters that fit") << QString(20, u'i') << false;
        // A letter under thousands of marks of no width of their own.
        QTest::newRow("marks of no width") << QStringLiteral("Т") + QString(5000, QChar(0x0301)) << false;
        QTest::newRow("marks of no width, then a wide text")
            << QStringLiteral("Т") + QString(5000, QChar(0x0301)) + QString(60, u'Ш') << true;
    }

    void editLineTip()
    {
        QFETCH(QString, text);
        QFETCH(bool, cut);
        ListControl c;
        c.resize(200, 300);
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        c.editLine()->setText(QStringLiteral("Москва"));
        c.editLine()->setText(text);
        // A line edit holds at most its maximum length of a pasted text.
        QCOMPARE(c.editLine()->toolTip(), cut ? text.left(c.editLine()->maxLength()) : QString());
        // Shorter again: the tip goes.
        c.editLine()->setText(QStringLiteral("Тула"));
        QCOMPARE(c.editLine()->toolTip(), QString());
    }

    void choosingAnEntryFillsTheEditLine()
    {
        ListControl c;
        c.resize(300, 300);
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        c.setEntries({"Тула", "Москва", "Абакан"});
        const QRect r = c.listView()->visualRect(c.listView()->model()->index(1, 0));
        QTest::mouseClick(c.listView()->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(c.text(), QStringLiteral("Москва"));
        // Arrow keys in the edit line move through the list.
        QTest::keyClick(c.editLine(), Qt::Key_Down);
        QCOMPARE(c.text(), QStringLiteral("Тула"));
    }

    void emptyingTheListEmptiesTheEditLine()
    {
        ListControl c;
        c.setEntries({"Тула"});
        c.editLine()->setText(QStringLiteral("Ту"));
        c.clear();
        QCOMPARE(c.count(), qsizetype(0));
        QVERIFY(c.text().isEmpty());
        c.editLine()->setText(QStringLiteral("x"));
        c.setEntries({});
        QVERIFY(c.text().isEmpty());
    }

    void swapSortToggle()
    {
        QTemporaryDir dir;
        testing::writeCp1251File(dir.path(), "index.tdb", QString::fromUtf8(kPostal));
        testing::DataFolderOverride folder(dir.path());
        testing::MessageCatcher messages;

        FileListWindow w(QStringLiteral("\\index.tdb"), SwapRule::FixedWidth, true);
        QVERIFY(w.fill());
        const QStringList first{"абакан 655000", "Горно-Алтайск-649000", "Москва-101000", "Москва-101000",
                                "Тула-300000"};
        QCOMPARE(w.list()->entries(), first);
        QCOMPARE(w.sortButton()->text(), QStringLiteral("Сортировать по индексу"));
        QCOMPARE(w.sortOrder(), ReferenceListWindow::SortOrder::Opening);

        w.sortButton()->click();
        QCOMPARE(w.sortOrder(), ReferenceListWindow::SortOrder::Swapped);
        QCOMPARE(w.sortButton()->text(), QStringLiteral("Сортировать по названию"));
        QCOMPARE(w.list()->entries(), (QStringList{"101000-Москва", "101000-Москва", "300000-Тула",
                                                   "649000-Горно-Алтайск", "655000-абакан"}));
        QVERIFY(w.captionsWhileFilling.contains(QStringLiteral("Идет сортировка")));
        QCOMPARE(w.windowTitle(), QStringLiteral("Справочник"));

        w.sortButton()->click(); // twice: exactly the first order again
        QCOMPARE(w.sortOrder(), ReferenceListWindow::SortOrder::Opening);
        QCOMPARE(w.list()->entries(), first);
        QCOMPARE(w.sortButton()->text(), QStringLiteral("Сортировать по индексу"));
        QVERIFY(messages.messages.isEmpty());
    }

    void codesSortAsText()
    {
        QTemporaryDir dir;
        testing::writeCp1251File(dir.path(), "telcod.tdb",
                                 "Б-103\r\nА-102\r\nВ-1021\r\nГорно-Алтайск-38822\r\nБез кода\r\n");
        testing::DataFolderOverride folder(dir.path());
        FileListWindow w(QStringLiteral("\\telcod.tdb"), SwapRule::LastHyphen, false);
        QVERIFY(w.fill());
        w.sortButton()->click();
        QCOMPARE(w.list()->entries(), (QStringList{"102-А", "1021-В", "103-Б", "38822-Горно-Алтайск", "Без кода"}));
        QVERIFY(w.captionsWhileFilling.isEmpty());
    }

    void resetRestoresFirstOrder()
    {
        QTemporaryDir dir;
        testing::writeCp1251File(dir.path(), "t1.tdb", "Выборг-81378\r\nГатчина-81371\r\n");
        testing::DataFolderOverride folder(dir.path());
        FileListWindow w(QStringLiteral("\\t1.tdb"), SwapRule::LastHyphen, false);
        w.fill();
        w.sortButton()->click();
        w.resetSortOrder();
        QCOMPARE(w.sortOrder(), ReferenceListWindow::SortOrder::Opening);
        QCOMPARE(w.sortButton()->text(), QStringLiteral("Сортировать по индексу"));
        w.sortButton()->click();
        QCOMPARE(w.list()->entries().first(), QStringLiteral("81371-Гатчина"));
    }

    void missingFileIsReportedOnceAndWindowStaysUsable()
    {
        QTemporaryDir dir;
        testing::DataFolderOverride folder(dir.path());
        testing::MessageCatcher messages;
        FileListWindow w(QStringLiteral("\\index.tdb"), SwapRule::FixedWidth, true);
        QVERIFY(!w.fill());
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY(messages.messages.first().contains(QStringLiteral("index.tdb")));
        QCOMPARE(w.list()->count(), qsizetype(0));
        w.sortButton()->click(); // a second action reports again, once
        QCOMPARE(messages.messages.size(), 2);
        QCOMPARE(w.windowTitle(), QStringLiteral("Справочник"));
    }

    void brokenFileListsWhatItCould()
    {
        QTemporaryDir dir;
        testing::writeCp1251File(dir.path(), "index.tdb", "Тула-300000\r\n\"Моск");
        testing::DataFolderOverride folder(dir.path());
        testing::MessageCatcher messages;
        FileListWindow w(QStringLiteral("\\index.tdb"), SwapRule::FixedWidth, false);
        QVERIFY(!w.fill());
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(w.list()->count(), qsizetype(2));
    }

    void twinListsSortedAndUnsorted()
    {
        TwinListWindow sorted(true);
        sorted.fill();
        QCOMPARE(sorted.list()->entries().first(), QStringLiteral("1 января - Новый год"));
        sorted.sortButton()->click();
        QCOMPARE(sorted.list()->entries().first(), QStringLiteral("День защитника - 23 февраля"));

        TwinListWindow unsorted(false);
        unsorted.fill();
        QCOMPARE(unsorted.list()->entries().first(), QStringLiteral("7 января - Рождество"));
        unsorted.sortButton()->click();
        QCOMPARE(unsorted.list()->entries().first(), QStringLiteral("Рождество - 7 января"));
        unsorted.sortButton()->click();
        QCOMPARE(unsorted.list()->entries().first(), QStringLiteral("7 января - Рождество"));
    }

    void inputReplayLandsInTheList()
    {
        QTemporaryDir dir;
        testing::writeCp1251File(dir.path(), "index.tdb", QString::fromUtf8(kPostal));
        testing::DataFolderOverride folder(dir.path());
        FileListWindow w(QStringLiteral("\\index.tdb"), SwapRule::FixedWidth, false);
        // Replayed before the fill, as the window does while it loads: the typing must
        // still find the entries once they are there.
        w.replayInput(QStringLiteral("мос +^%~{}()"));
        w.fill();
        w.show();
        QTRY_COMPARE(w.list()->text(), QStringLiteral("мос +^%~{}()"));
        w.list()->editLine()->setText(QString());
        w.replayInput(QStringLiteral("Горно"));
        QTRY_COMPARE(w.list()->text(), QStringLiteral("Горно"));
        QCOMPARE(w.list()->currentRow(), qsizetype(1));
    }

    // A screen reader asking the list for its children gets the rows in sight, each named
    // by its entry, however many entries the list holds; typing brings others in sight.
    void screenReadersSeeTheRowsInSight_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("typed"); // empty: nothing typed
        QTest::newRow("empty") << 0 << "";
        QTest::newRow("fewer than fit") << 3 << "";
        QTest::newRow("fewer than fit, one marked") << 3 << "Запись 00001";
        QTest::newRow("fifty thousand") << 50000 << "";
        QTest::newRow("fifty thousand, jumped into") << 50000 << "Запись 31";
        QTest::newRow("fifty thousand, jumped to the end") << 50000 << "Запись 49999";
    }

    void screenReadersSeeTheRowsInSight()
    {
        QFETCH(int, entries);
        QFETCH(QString, typed);
        ListControl c;
        c.resize(300, 300);
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        QStringList all;
        for (int i = 0; i < entries; ++i)
            all << QStringLiteral("Запись %1").arg(i, 5, 10, QChar(u'0'));
        c.setEntries(all);
        if (!typed.isEmpty())
            testing::typeText(c.editLine(), typed);

        QListView *view = c.listView();
        // The rows in sight, found from the view's own layout.
        QStringList inSight;
        for (int row = 0; row < entries; ++row) {
            const QRect r = view->visualRect(view->model()->index(row, 0));
            if (r.intersects(view->viewport()->rect()))
                inSight << c.entry(row);
            else if (!inSight.isEmpty())
                break;
        }
        QVERIFY(inSight.size() <= 40);

        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view);
        QVERIFY(list);
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->childCount(), int(inSight.size()));
        const QRect viewOnScreen(view->viewport()->mapToGlobal(QPoint()), view->viewport()->size());
        QStringList named;
        for (int i = 0; i < list->childCount(); ++i) {
            QAccessibleInterface *row = list->child(i);
            QVERIFY(row && row->isValid());
            QCOMPARE(row->role(), QAccessible::ListItem);
            QCOMPARE(row->parent(), list);
            QCOMPARE(list->indexOfChild(row), i);
            QVERIFY(viewOnScreen.intersects(row->rect()));
            QCOMPARE(list->childAt(row->rect().center().x(), row->rect().center().y()), row);
            QCOMPARE(bool(row->state().selected),
                     c.currentRow() >= 0 && row->text(QAccessible::Name) == c.entry(c.currentRow()));
            named << row->text(QAccessible::Name);
        }
        QCOMPARE(named, inSight);
        QVERIFY(!list->child(list->childCount()));
        QVERIFY(!list->child(-1));
        if (!typed.isEmpty() && entries > 0) {
            QVERIFY(named.contains(c.entry(c.currentRow())));
            QVERIFY(c.entry(c.currentRow()).startsWith(typed));
        }
        // A new fill: the rows asked about before describe the new entries.
        if (list->childCount() > 0) {
            QAccessibleInterface *first = list->child(0);
            c.setEntries({QStringLiteral("Другая")});
            QCOMPARE(list->childCount(), 1);
            QCOMPARE(list->child(0)->text(QAccessible::Name), QStringLiteral("Другая"));
            QVERIFY(first != list->child(0) || first->text(QAccessible::Name) == QStringLiteral("Другая"));
        }
    }

    // Typing marks entries without telling a screen reader that the focus left the edit
    // line; a marked entry in sight is reported selected by its place among the children.
    void typingLeavesTheFocusInTheEditLine()
    {
        ListControl c;
        c.resize(300, 300);
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        QStringList all;
        for (int i = 0; i < 5000; ++i)
            all << QStringLiteral("Запись %1").arg(i, 5, 10, QChar(u'0'));
        c.setEntries(all);
        c.editLine()->setFocus();

        struct Seen
        {
            QAccessible::Event type;
            QAccessible::Role role;
            QString name;
        };
        static QList<Seen> seen;
        seen.clear();
        QAccessible::setActive(true);
        // Qt drops every accessibility event unless a bridge listens (offscreen has none):
        // this runs under X with the AT-SPI bus.
        if (!QAccessible::isActive())
            QSKIP("no accessibility bridge on this platform: run on xcb with the AT-SPI bus");
        const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler([](QAccessibleEvent *e) {
            QAccessibleInterface *about = e->accessibleInterface();
            seen.append({e->type(), about ? about->role() : QAccessible::NoRole,
                         about ? about->text(QAccessible::Name) : QString()});
        });
        testing::typeText(c.editLine(), QStringLiteral("Запись 0420"));
        QTest::keyClick(c.editLine(), Qt::Key_Down);
        QAccessible::installUpdateHandler(previous);
        QAccessible::setActive(false);

        QCOMPARE(c.text(), QStringLiteral("Запись 04201"));
        // Each key marks an entry on the way, told even when typing scrolls to it from far
        // away; the last one marked is the one in the edit line.
        QStringList selectedNames;
        for (const Seen &e : std::as_const(seen)) {
            QVERIFY2(!(e.type == QAccessible::Focus && e.role != QAccessible::EditableText),
                     qPrintable(QStringLiteral("focus went to %1 \"%2\"").arg(int(e.role)).arg(e.name)));
            if (e.type == QAccessible::SelectionAdd) {
                // Named by its place among the rows in sight, not by its row in the list.
                QCOMPARE(e.role, QAccessible::ListItem);
                selectedNames << e.name;
            }
        }
        QVERIFY2(selectedNames.contains(QStringLiteral("Запись 04200")), qPrintable(selectedNames.join(u'|')));
        QCOMPARE(selectedNames.value(selectedNames.size() - 1), QStringLiteral("Запись 04201"));
    }

    // Every object a screen reader finds under the list window, walked as one walks it
    // when the window opens: few, and answered at once, with 50,000 entries.
    void walkingALongListIsCheap()
    {
        ListControl c;
        c.resize(300, 300);
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        QStringList all;
        for (int i = 0; i < 50000; ++i)
            all << QStringLiteral("Запись %1").arg(i, 5, 10, QChar(u'0'));
        c.setEntries(all);
        QElapsedTimer clock;
        clock.start();
        int visited = 0;
        std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
            ++visited;
            (void)node->text(QAccessible::Name);
            (void)node->state();
            (void)node->rect();
            for (int i = 0; i < node->childCount(); ++i)
                if (QAccessibleInterface *child = node->child(i))
                    walk(child);
        };
        walk(QAccessible::queryAccessibleInterface(&c));
        QVERIFY2(visited < 100, qPrintable(QString::number(visited)));
        QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
    }

    // The replayed text ends up selected, so the user's first key replaces it.
    void replayedTextIsReplacedByTyping_data()
    {
        QTest::addColumn<QString>("replayed");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qsizetype>("row");
        QTest::newRow("digits, then a name") << "190000"
                                             << "Гор" << qsizetype(1);
        QTest::newRow("a name, then another") << "Моск"
                                              << "Гор" << qsizetype(1);
        QTest::newRow("nothing found, then a name") << "Ъ"
                                                    << "Мос" << qsizetype(2);
    }

    void replayedTextIsReplacedByTyping()
    {
        QFETCH(QString, replayed);
        QFETCH(QString, typed);
        QFETCH(qsizetype, row);
        QTemporaryDir dir;
        testing::writeCp1251File(dir.path(), "index.tdb", QString::fromUtf8(kPostal));
        testing::DataFolderOverride folder(dir.path());
        FileListWindow w(QStringLiteral("\\index.tdb"), SwapRule::FixedWidth, false);
        w.replayInput(replayed);
        w.fill();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.list()->setFocus();
        QTRY_COMPARE(w.list()->text(), replayed);
        QTRY_COMPARE(w.list()->editLine()->selectedText(), replayed);
        testing::typeText(w.list()->editLine(), typed);
        QCOMPARE(w.list()->text(), typed);
        QCOMPARE(w.list()->currentRow(), row);
    }

    // Replay costs as much as the text is long: 30,000 characters once took 82 s.
    void longInputReplaysAtOnce()
    {
        QTemporaryDir dir;
        testing::writeCp1251File(dir.path(), "index.tdb", QString::fromUtf8(kPostal));
        testing::DataFolderOverride folder(dir.path());
        FileListWindow w(QStringLiteral("\\index.tdb"), SwapRule::FixedWidth, false);
        w.fill();
        w.show();
        const QString typed = QStringLiteral("Горно") + QString(30000, u'ж') + u'\t';
        QElapsedTimer clock;
        clock.start();
        w.replayInput(typed);
        QTRY_COMPARE(w.list()->text(), typed.chopped(1)); // the tab is no typing
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    }

    void escapeClosesTheWindow()
    {
        TwinListWindow w(true);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.list()->setFocus();
        QTest::keyClick(w.list()->editLine(), Qt::Key_Escape);
        QVERIFY(!w.isVisible());
    }

    void refilledListStartsAtItsTop_data()
    {
        QTest::addColumn<bool>("fromFile");
        QTest::newRow("data file") << true;
        QTest::newRow("stored lists") << false;
    }

    // After a sort the user sees the first entries of the new order, not whatever
    // stood at the old scroll position.
    void refilledListStartsAtItsTop()
    {
        QFETCH(bool, fromFile);
        QTemporaryDir dir;
        QStringList names, codesFirst;
        for (int i = 0; i < 400; ++i) {
            names << QStringLiteral("Пункт %1-%2").arg(i, 3, 10, QChar(u'0')).arg(99999 - i);
            codesFirst << QStringLiteral("%1-Пункт %2").arg(99999 - i).arg(i, 3, 10, QChar(u'0'));
        }
        testing::writeCp1251File(dir.path(), "long.tdb", names.join(QStringLiteral("\r\n")));
        testing::DataFolderOverride folder(dir.path());

        std::unique_ptr<ReferenceListWindow> w;
        if (fromFile) {
            w = std::make_unique<FileListWindow>(QStringLiteral("\\long.tdb"), SwapRule::LastHyphen, false);
            QVERIFY(static_cast<FileListWindow *>(w.get())->fill());
        } else {
            auto twins = std::make_unique<TwinListWindow>(true);
            twins->setTwins(names, codesFirst);
            w = std::move(twins);
        }
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QListView *view = w->list()->listView();
        testing::typeText(w->list()->editLine(), QStringLiteral("Пункт 200"));
        QVERIFY(view->verticalScrollBar()->value() > 0);

        w->sortButton()->click();
        QCOMPARE(w->list()->entry(0), QStringLiteral("99600-Пункт 399"));
        QCOMPARE(view->verticalScrollBar()->value(), 0);
        QCOMPARE(view->indexAt(QPoint(2, 2)).row(), 0);

        w->sortButton()->click();
        QCOMPARE(view->verticalScrollBar()->value(), 0);
        QCOMPARE(view->indexAt(QPoint(2, 2)).data().toString(), QStringLiteral("Пункт 000-99999"));
    }
};

#include "testmain.h"
TARVEL_TEST_MAIN(TestListWindow)
#include "tst_listwindow.moc"
