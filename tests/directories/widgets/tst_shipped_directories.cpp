// The directories as a user meets them: the real main window over the data files the
// build put beside the executable.
#include "data/datafolder.h"
#include "data/datafolder_p.h"
#include "lists/widgets/listcontrol.h"
#include "shell/widgets/mainwindow.h"
#include "testutil.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QListView>
#include <QPushButton>
#include <QTest>

using namespace tarvel;
using namespace tarvel::data;
using namespace tarvel::lists;

class TestShippedDirectories : public QObject
{
    Q_OBJECT

private slots:
    // Points data at the build's binary folder, so every test reads the files shipped beside the
    // executable.
    void initTestCase() { data::setFolder(QStringLiteral(TARVEL_BINARY_DIR)); }

    void postalSearchFindsPostOffices_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("secondLine");

        QTest::newRow("Москва") << "101000"
                                << "Москва-101000"
                                << "";
        QTest::newRow("Москва, a city office") << "119019"
                                               << "Москва-119019"
                                               << "";
        QTest::newRow("Санкт-Петербург") << "190000"
                                         << "Санкт-Петербург-190000"
                                         << "";
        QTest::newRow("Новосибирск") << "630000"
                                     << "Новосибирск-630000"
                                     << "";
        QTest::newRow("Екатеринбург") << "620000"
                                      << "Екатеринбург-620000"
                                      << "";
        QTest::newRow("Казань") << "420000"
                                << "Казань-420000"
                                << "";
        QTest::newRow("Нижний Новгород") << "603000"
                                         << "Нижний Новгород-603000"
                                         << "";
        QTest::newRow("Ростов-на-Дону") << "344000"
                                        << "Ростов-на-Дону-344000"
                                        << "";
        QTest::newRow("Владивосток") << "690000"
                                     << "Владивосток-690000"
                                     << "";
        QTest::newRow("Калининград, main post office") << "236999"
                                                       << "Калининград-236999"
                                                       << "";
        // villages
        QTest::newRow("Андреевка") << "632791"
                                   << "Андреевка (Баганский р-н; Новосибирская обл.)-6-"
                                   << "-32791";
        QTest::newRow("Усатова Балка") << "353435"
                                       << "Усатова Балка-353435"
                                       << "";
        QTest::newRow("Богородское") << "606770"
                                     << "Богородское (Варнавинский р-н; Нижегородская об-"
                                     << "-л.)-606770";
        QTest::newRow("Абдулмамбетово") << "453610"
                                        << "Абдулмамбетово (Абзелиловский р-н; Респ. Башкор-"
                                        << "-тостан)-453610";
        // Crimea and Sevastopol
        QTest::newRow("Симферополь") << "295000"
                                     << "Симферополь-295000"
                                     << "";
        QTest::newRow("Нижнегорский") << "297100"
                                      << "Нижнегорский-297100"
                                      << "";
        QTest::newRow("Ялта") << "298600"
                              << "Ялта-298600"
                              << "";
        QTest::newRow("Севастополь") << "299011"
                                     << "Севастополь-299011"
                                     << "";
        // not a post office: a delivery point of the directory
        QTest::newRow("delivery point") << "804021"
                                        << "НЕ НАЙДЕН!"
                                        << "";
    }

    void postalSearchFindsPostOffices()
    {
        QFETCH(QString, code);
        QFETCH(QString, answer);
        QFETCH(QString, secondLine);
        // Each row builds and shows its own window, types the code and clicks Command10. The
        // catcher must end up empty.
        testing::MessageCatcher messages;
        testing::ProgramWindow w;
        w.show();
        w.setInputText(code);
        w.button(QStringLiteral("Command10"))->click();
        QCOMPARE(w.line(1), answer);
        QCOMPARE(w.line(2), secondLine);
        QVERIFY(messages.messages.isEmpty());
    }

    void listWindowsShowTheShippedFiles()
    {
        testing::MessageCatcher messages;
        testing::ProgramWindow w;
        w.show();
        qsizetype postal = 0;
        // The list window is modal, so the handler must be registered before the click. Closing
        // the window from the handler lets the click return.
        testing::whenModalOpens([&](QWidget *dlg) {
            postal = dlg->findChild<ListControl *>(QStringLiteral("Combo1"))->count();
            dlg->close();
        });
        w.button(QStringLiteral("Command10"))->click();
        // Only lower bounds are checked, at least 40000 postal entries and 1000 localities. On
        // failure the message shows the real count.
        QVERIFY2(postal >= 40000, qPrintable(QString::number(postal)));

        qsizetype locality = 0;
        QString firstLocality;
        testing::whenModalOpens([&](QWidget *dlg) {
            auto *list = dlg->findChild<ListControl *>(QStringLiteral("Combo1"));
            locality = list->count();
            firstLocality = list->entry(0);
            dlg->close();
        });
        w.button(QStringLiteral("Command9"))->click();
        QVERIFY2(locality >= 1000, qPrintable(QString::number(locality)));
        QVERIFY(!firstLocality.isEmpty());
        QVERIFY(messages.messages.isEmpty());
    }

    // The longest names (a village told apart by district and region) must be readable
    // in the postal list window without scrolling sideways.
    void postalEntriesFitTheList()
    {
        testing::MessageCatcher messages;
        testing::ProgramWindow w;
        w.show();
        QString widest;
        int widestPx = 0;
        int room = 0;
        testing::whenModalOpens([&](QWidget *dlg) {
            auto *list = dlg->findChild<ListControl *>(QStringLiteral("Combo1"));
            // Each entry is measured in the list view's font. The widest one must be narrower than
            // the viewport, and widestPx > 0 fails an empty list.
            const QFontMetrics fm(list->listView()->font());
            for (const QString &e : list->entries()) {
                const int px = fm.horizontalAdvance(e);
                if (px > widestPx) {
                    widestPx = px;
                    widest = e;
                }
            }
            room = list->listView()->viewport()->width();
            dlg->close();
        });
        w.button(QStringLiteral("Command10"))->click();
        QVERIFY2(widestPx > 0 && widestPx < room,
                 qPrintable(QStringLiteral("%1: %2 px of %3").arg(widest).arg(widestPx).arg(room)));
        QVERIFY(messages.messages.isEmpty());
    }

    void everyOblastListIsFilled_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("locality");

        // Row tags follow the captions, not the button numbers: row 4 clicks Command5 and row 5
        // clicks Command4.
        QTest::newRow("1") << "Command1"
                           << "Ленинградская область"
                           << "Выборг";
        QTest::newRow("2") << "Command2"
                           << "Московская область"
                           << "Клин";
        QTest::newRow("3") << "Command3"
                           << "Нижегородская область"
                           << "Дзержинск";
        QTest::newRow("4") << "Command5"
                           << "Самарская область"
                           << "Тольятти";
        QTest::newRow("5") << "Command4"
                           << "Свердловская область"
                           << "Нижний Тагил";
        QTest::newRow("6") << "Command6"
                           << "Саратовская область"
                           << "Энгельс";
        QTest::newRow("7") << "Command7"
                           << "Ростовская область"
                           << "Таганрог";
    }

    void everyOblastListIsFilled()
    {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, locality);
        testing::MessageCatcher messages;
        testing::ProgramWindow w;
        w.show();
        QStringList entries;
        QString title;
        // The vkg action opens a chooser window. Its handler registers the handler for the list
        // window before clicking the region button, because that click opens the list. The inner
        // handler records the title and entries and then closes the list.
        testing::whenModalOpens([&](QWidget *chooser) {
            testing::whenModalOpens([&](QWidget *list) {
                title = list->windowTitle();
                entries = list->findChild<ListControl *>(QStringLiteral("Combo1"))->entries();
                list->close();
            });
            chooser->findChild<QPushButton *>(button)->click();
        });
        w.findChild<QAction *>(QStringLiteral("vkg"))->trigger();
        QCOMPARE(title, caption);
        QVERIFY2(entries.size() >= 30, qPrintable(QString::number(entries.size())));
        // A locality counts only when its name is followed by a hyphen, so "Клин" does not match
        // an entry for a longer name that merely starts with it.
        const bool listed = std::any_of(entries.begin(), entries.end(),
                                        [&](const QString &e) { return e.startsWith(locality + u'-'); });
        QVERIFY2(listed, qPrintable(locality));
        QVERIFY(messages.messages.isEmpty());
    }
};

#include "testmain.h"
TARVEL_TEST_MAIN(TestShippedDirectories)
#include "tst_shipped_directories.moc"
