// The directories as a user meets them: the real main window over the data files the
// build put beside the executable.
#include "data/datafolder.h"
#include "lists/widgets/listcontrol.h"
#include "shell/widgets/mainwindow.h"
#include "testutil.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

using namespace tarvel;
using namespace tarvel::data;
using namespace tarvel::lists;

class TestShippedDirectories : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { data::setFolder(QStringLiteral(TARVEL_BINARY_DIR)); }

    void postalSearchFindsRegionalCentres_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("answer");

        QTest::newRow("Москва") << "101000" << "Москва-101000";
        QTest::newRow("Санкт-Петербург") << "190000" << "Санкт-Петербург-190000";
        QTest::newRow("Новосибирск") << "630000" << "Новосибирск-630000";
        QTest::newRow("Екатеринбург") << "620000" << "Екатеринбург-620000";
        QTest::newRow("Казань") << "420000" << "Казань-420000";
        QTest::newRow("Нижний Новгород") << "603000" << "Нижний Новгород-603000";
        QTest::newRow("Ростов-на-Дону") << "344000" << "Ростов-на-Дону-344000";
        QTest::newRow("Владивосток") << "690000" << "Владивосток-690000";
        QTest::newRow("Калининград") << "236000" << "Калининград-236000";
    }

    void postalSearchFindsRegionalCentres()
    {
        QFETCH(QString, code);
        QFETCH(QString, answer);
        testing::MessageCatcher messages;
        testing::ProgramWindow w;
        w.show();
        w.setInputText(code);
        w.button(QStringLiteral("Command10"))->click();
        QCOMPARE(w.line(1), answer);
        QVERIFY(w.line(2).isEmpty());
        QVERIFY(messages.messages.isEmpty());
    }

    void listWindowsShowTheShippedFiles()
    {
        testing::MessageCatcher messages;
        testing::ProgramWindow w;
        w.show();
        qsizetype postal = 0;
        testing::whenModalOpens([&](QWidget *dlg) {
            postal = dlg->findChild<ListControl *>(QStringLiteral("Combo1"))->count();
            dlg->close();
        });
        w.button(QStringLiteral("Command10"))->click();
        QVERIFY2(postal >= 1000, qPrintable(QString::number(postal)));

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

    void everyOblastListIsFilled_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("locality");

        QTest::newRow("1") << "Command1" << "Ленинградская область" << "Выборг";
        QTest::newRow("2") << "Command2" << "Московская область" << "Клин";
        QTest::newRow("3") << "Command3" << "Нижегородская область" << "Дзержинск";
        QTest::newRow("4") << "Command5" << "Самарская область" << "Тольятти";
        QTest::newRow("5") << "Command4" << "Свердловская область" << "Нижний Тагил";
        QTest::newRow("6") << "Command6" << "Саратовская область" << "Энгельс";
        QTest::newRow("7") << "Command7" << "Ростовская область" << "Таганрог";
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
        testing::whenModalOpens([&](QWidget *chooser) {
            testing::whenModalOpens([&](QWidget *list) {
                title = list->windowTitle();
                entries = list->findChild<ListControl *>(QStringLiteral("Combo1"))->entries();
                list->close();
            });
            chooser->findChild<QPushButton *>(button)->click();
        });
        w.menuAction(QStringLiteral("vkg"))->trigger();
        QCOMPARE(title, caption);
        QVERIFY2(entries.size() >= 30, qPrintable(QString::number(entries.size())));
        const bool listed = std::any_of(entries.begin(), entries.end(),
                                        [&](const QString &e) { return e.startsWith(locality + u'-'); });
        QVERIFY2(listed, qPrintable(locality));
        QVERIFY(messages.messages.isEmpty());
    }
};

QTEST_MAIN(TestShippedDirectories)
#include "tst_shipped_directories.moc"
