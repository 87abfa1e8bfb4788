// The country lists, the organisations window and the holidays, opened from the main
// window's menu and driven through their real controls.
#include "base/widgets/look.h"
#include "countries/countries.h"
#include "data/datafolder.h"
#include "lists/collation.h"
#include "lists/widgets/listcontrol.h"
#include "lists/widgets/listwindow.h"
#include "shell/widgets/mainwindow.h"
#include "testutil.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tarvel;
using namespace tarvel::shell;
using testing::inListOrder;
using testing::listOf;
using testing::whenModalOpens;

namespace {

// Looks a button up by object name anywhere below the window; findChild gives null when none has
// that name, and callers here use the result at once, so the name must exist in the window being
// driven.
QPushButton *buttonOf(QWidget *dlg, const char *name)
{
    return dlg->findChild<QPushButton *>(QString::fromLatin1(name));
}

// The preview label is always the child named "Picture1"; windows without one give null, which the
// layout test checks before use.
QLabel *pictureOf(QWidget *dlg)
{
    return dlg->findChild<QLabel *>(QStringLiteral("Picture1"));
}

// The picture a box shows, and the picture a file holds, comparable pixel by pixel.
QImage shown(QWidget *dlg)
{
    // The shown pixmap is converted to the same 32-bit format as fileImage, so QImage equality
    // turns on size and pixels rather than on the formats the two images happened to be loaded in.
    return pictureOf(dlg)->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage fileImage(const QString &relativeName)
{
    // The relative name goes through data::dataPath, the same call whose folder useFolder
    // overrides; a missing or unreadable file yields a null image, and converting it keeps it
    // null.
    return QImage(data::dataPath(relativeName)).convertToFormat(QImage::Format_RGB32);
}

QString flag(const char16_t *file)
{
    // Builds the backslash-separated relative name of a flag file, e.g. flag(u"Россия.JPG") gives
    // "\FLAGI\Россия.JPG", which fileImage and the tables below use unchanged.
    return QStringLiteral("\\FLAGI\\") + QString::fromUtf16(file);
}

// Replaces what the list's edit line holds by the text, typed key by key.
void typeInto(QWidget *dlg, const QString &text)
{
    // Clearing first makes the edit line hold exactly the given text afterwards; typing key by key
    // lets the list react as it does to a user's keystrokes, rather than to one setText.
    QLineEdit *edit = listOf(dlg)->editLine();
    edit->clear();
    testing::typeText(edit, text);
}

} // namespace

// Each test slot gets a fresh data-folder override, message catcher and main window from init,
// torn down again by cleanup, so no sort order or message carries over except where a test reopens
// a window within one slot.
class TestCountryWindows : public QObject
{
    Q_OBJECT

    std::unique_ptr<testing::DataFolderOverride> folder;
    // Collects the messages the program shows; most tests require it to stay empty, and the
    // broken-picture test counts what it gathered.
    std::unique_ptr<testing::MessageCatcher> caught;
    // The main window through which every window under test is opened, by its menu actions.
    std::unique_ptr<testing::ProgramWindow> main;

    // The old override is destroyed before the new one is made, so at most one override exists at
    // a time.
    void useFolder(const QString &path)
    {
        folder.reset();
        folder = std::make_unique<testing::DataFolderOverride>(path);
    }

    // Triggers a menu action found by object name: "fk" opens the short country list, "hol" the
    // holidays. The tests read their results as soon as it returns, so any whenModalOpens handler
    // must be registered before the call.
    void choose(const char *item) { main->findChild<QAction *>(QString::fromLatin1(item))->trigger(); }

    // Whether the preview shows the picture, once the events of the moment have run.
    bool showsSoon(QWidget *dlg, const QString &relativeName)
    {
        // Letting pending events run first gives queued work, such as replayed typing, its chance
        // to change the picture before the comparison.
        QCoreApplication::processEvents();
        return showsNow(dlg, relativeName);
    }

    // Whether the preview shows the picture already.
    static bool showsNow(QWidget *dlg, const QString &relativeName)
    {
        // Both pixels and the label's own size must match: a label that kept an old size while
        // holding the new image would still fail.
        const QImage expected = fileImage(relativeName);
        return shown(dlg) == expected && pictureOf(dlg)->size() == expected.size();
    }

    // Opens the window by the way a user reaches it, runs inside in it and closes it.
    void inWindow(const QString &name, const std::function<void(QWidget *)> &inside)
    {
        // Wrapping inside this way closes the window on every path once the work is done; inside
        // is copied into the lambda because only a reference was passed in.
        auto finish = [inside](QWidget *dlg) {
            inside(dlg);
            dlg->close();
        };
        // The holidays window opens straight from its own menu action; all the other windows are
        // reached through the short country list.
        if (name == u"Form18") {
            whenModalOpens(finish);
            choose("hol");
            return;
        }
        // Capturing by reference holds only because the handler runs within choose, before
        // inWindow returns and its locals go away.
        whenModalOpens([&](QWidget *shortList) {
            // Form9 is the short list itself, so the work runs in it without opening anything
            // more.
            if (name == u"Form9") {
                finish(shortList);
                return;
            }
            // The next handler is registered before the click, since the click opens the next
            // window at once; Command2 leads to Form10 and Command3 to any other name, here
            // Form11.
            whenModalOpens(finish);
            buttonOf(shortList, name == u"Form10" ? "Command2" : "Command3")->click();
        });
        choose("fk");
    }

private slots:
    // Every test starts with the data files of the build directory; the main window is waited for
    // until exposed, so the menu actions and modal windows open on a window that is really shown.
    void init()
    {
        useFolder(QStringLiteral(TARVEL_BINARY_DIR));
        caught = std::make_unique<testing::MessageCatcher>();
        main = std::make_unique<testing::ProgramWindow>();
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    }

    // Teardown runs in the reverse order of init: the window goes first, then the catcher, and the
    // folder override last.
    void cleanup()
    {
        main.reset();
        caught.reset();
        folder.reset();
    }

    // --- the short list: what the user typed in the main window, and the flag shown ---

    void shortListReplaysInput_data()
    {
        // Each row gives what the user typed in the main window's input field and the flag file
        // the short list must then show.
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("picture"); // empty: the placeholder stays
        // Rows cover keys in name-first and code-first form, flag files whose names differ from
        // the entry, and keys the list does not hold exactly, which leave the placeholder.
        QTest::newRow("name first") << "Россия - RU RUS" << flag(u"Россия.JPG");
        QTest::newRow("code first") << "RU RUS - Россия " << flag(u"Россия.JPG");
        QTest::newRow("code first, stored without blank") << "AF AFG - Афганистан" << flag(u"Афганистан.jpg");
        QTest::newRow("file named otherwise") << "Южная Африка - ZA ZAF" << flag(u"ЮАР.jpg");
        QTest::newRow("file spelt otherwise") << "Таиланд - TH THA" << flag(u"Тайланд.jpg");
        QTest::newRow("dependency") << "Гренландия (DK) - GL GRL" << flag(u"Гренландия.JPG");
        QTest::newRow("drawn ourselves") << "Югославия (до 2003) - YU YUG" << flag(u"Югославия.JPG");
        QTest::newRow("added since") << "Сербия - RS SRB" << flag(u"Сербия.jpg");
        QTest::newRow("withdrawn code's successor") << "RO ROU - Румыния " << flag(u"Румыния.JPG");
        // Code-first entries are stored with a trailing blank, as the "code first" row shows, so
        // the same key without it matches nothing and the placeholder stays; likewise small
        // letters.
        QTest::newRow("trailing blank missing") << "RU RUS - Россия"
                                                << "";
        QTest::newRow("small letters") << "россия - ru rus"
                                       << "";
        QTest::newRow("extended list only") << "Аргентина - AR ARG"
                                            << "";
        QTest::newRow("nothing typed") << ""
                                       << "";
    }

    void shortListReplaysInput()
    {
        QFETCH(QString, input);
        QFETCH(QString, picture);
        // The input field and the first two result lines are filled beforehand, so the assertions
        // can show which of them opening and leaving the list empties.
        main->setInputText(input);
        main->setLine(1, QStringLiteral("прежний ответ"));
        main->setLine(2, QStringLiteral("строка 2"));

        QString name, caption, sortCaption, editText, focus, t1WhileOpen, handed;
        QStringList entries;
        bool showsExpected = false;
        bool showsAtOnce = false;
        // Starting at -1 makes the count comparison fail if the handler never ran.
        qsizetype timers = -1;
        whenModalOpens([&](QWidget *dlg) {
            name = dlg->objectName();
            caption = dlg->windowTitle();
            sortCaption = buttonOf(dlg, "Command1")->text();
            (void)QTest::qWaitFor([&] { return listOf(dlg)->text() == input; }, 1000);
            editText = listOf(dlg)->text();
            entries = listOf(dlg)->entries();
            if (QWidget *f = dlg->focusWidget())
                focus = f->objectName();
            t1WhileOpen = main->inputText();
            // The cast takes the modal window to be a lists::ListWindow, whose savedInput is the
            // text it was handed on opening.
            handed = static_cast<lists::ListWindow *>(dlg)->savedInput();
            const QString expected = picture.isEmpty() ? QString::fromUtf16(countries::kCountryPlaceholder) : picture;
            // The flag follows the replayed text as it arrives, with nothing polling.
            showsAtOnce = showsNow(dlg, expected);
            // Zero timers among the window's children backs the claim that nothing polls the edit
            // line for changes.
            timers = dlg->findChildren<QTimer *>().size();
            showsExpected = showsSoon(dlg, expected);
            dlg->close();
        });
        choose("fk");

        QCOMPARE(name, QStringLiteral("Form9"));
        QCOMPARE(caption, QStringLiteral("Сокращенный список стран"));
        QCOMPARE(sortCaption, QStringLiteral("Сортировать по коду"));
        QCOMPARE(editText, input);
        QCOMPARE(focus, QStringLiteral("Combo1Edit"));
        QVERIFY(showsAtOnce);
        QCOMPARE(timers, 0);
        QCOMPARE(entries, inListOrder(countries::shortListByName()));
        QCOMPARE(t1WhileOpen, input);
        QVERIFY(showsExpected);
        // Leaving the list empties the input field and the first result line only.
        QCOMPARE(main->inputText(), QString());
        QCOMPARE(main->line(1), QString());
        QCOMPARE(main->line(2), QStringLiteral("строка 2"));
        QCOMPARE(handed, input);
        QVERIFY(caught->messages.isEmpty());
    }

    // --- typing and choosing in the short list, by name and by code ---

    void shortListPreview()
    {
        // One typing step: its label for the failure report, the text typed, and the flag expected
        // right after.
        struct Step
        {
            const char *what;
            QString text;
            QString picture; // what must be shown after the text
        };
        const QString russia = flag(u"Россия.JPG");
        const QString austria = flag(u"Австрия.JPG");
        const QString placeholder = QString::fromUtf16(countries::kCountryPlaceholder);
        // Order matters: a text that matches no key keeps the previous flag, so "австрия - at aut"
        // after Russia still expects Russia's flag, and Austria's shows only at its exact key.
        const QList<Step> byName = {
            {"no key yet", QStringLiteral("Росс"), placeholder},
            {"a key", QStringLiteral("Россия - RU RUS"), russia},
            {"no key keeps the flag", QStringLiteral("Россия - RU RUS "), russia},
            {"lower case keeps the flag", QStringLiteral("австрия - at aut"), russia},
            {"next key", QStringLiteral("Австрия - AT AUT"), austria},
        };
        // Run after the sort button has switched to code order; the name-first Austria key is
        // expected to work in this order too.
        const QList<Step> byCode = {
            {"code-first key", QStringLiteral("RU RUS - Россия "), russia},
            {"without its blank keeps the flag", QStringLiteral("AT AUT - Австрия"), russia},
            {"code-first, stored without blank", QStringLiteral("AF AFG - Афганистан"), flag(u"Афганистан.jpg")},
            {"name-first key still works", QStringLiteral("Австрия - AT AUT"), austria},
        };
        QStringList failures;
        QStringList codeEntries;
        QString codeCaption, backCaption;
        QStringList backEntries;
        whenModalOpens([&](QWidget *dlg) {
            auto run = [&](const QList<Step> &steps) {
                // Every step is run, and each failing label is gathered, so one report lists all
                // the steps that failed rather than only the first.
                for (const Step &s : steps) {
                    typeInto(dlg, s.text);
                    if (!showsSoon(dlg, s.picture))
                        failures << QString::fromLatin1(s.what);
                }
            };
            run(byName);
            // The sort button switches the order and its caption together; a second click later
            // goes back.
            buttonOf(dlg, "Command1")->click();
            codeCaption = buttonOf(dlg, "Command1")->text();
            codeEntries = listOf(dlg)->entries();
            run(byCode);
            // Choosing an entry in the list puts it into the edit line, and the flag follows.
            listOf(dlg)->editLine()->clear();
            // The row is found in the code order captured right after sorting, which is the order
            // the view then shows.
            const qsizetype row = codeEntries.indexOf(QStringLiteral("JP JPN - Япония "));
            QListView *view = listOf(dlg)->listView();
            const QRect cell = view->visualRect(view->model()->index(int(row), 0));
            // Scrolling first brings the row into view, and its rectangle is taken again
            // afterwards, so the click lands on the row's visible centre.
            view->scrollTo(view->model()->index(int(row), 0));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              view->visualRect(view->model()->index(int(row), 0)).center());
            Q_UNUSED(cell);
            if (!showsSoon(dlg, flag(u"Япония.jpg")))
                failures << QStringLiteral("chosen from the list");
            buttonOf(dlg, "Command1")->click();
            backCaption = buttonOf(dlg, "Command1")->text();
            backEntries = listOf(dlg)->entries();
            dlg->close();
        });
        choose("fk");

        // All failing step labels are joined into one message.
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u", ")));
        QCOMPARE(codeCaption, QStringLiteral("Сортировать по названию"));
        QCOMPARE(codeEntries, inListOrder(countries::shortListByCode()));
        QVERIFY(codeEntries.contains(QStringLiteral("AF AFG - Афганистан")));
        QVERIFY(codeEntries.contains(QStringLiteral("RU RUS - Россия ")));
        QCOMPARE(backCaption, QStringLiteral("Сортировать по коду"));
        QCOMPARE(backEntries, inListOrder(countries::shortListByName()));
        QVERIFY(caught->messages.isEmpty());
    }

    // A name typed whole marks its entry but shows no flag yet; Enter chooses the entry as
    // a click does and the flag shows at once. A name the list does not hold marks
    // nothing, and Enter then leaves the typing and the flag as they were.
    void enterChoosesTheTypedCountry()
    {
        const QString france = flag(u"Франция.JPG");
        bool placeholderWhileTyping = false;
        bool franceAtOnce = false;
        bool franceStays = false;
        QString marked, chosen, notHeld;
        // Starts at -2 so a window that never opened is told apart from the -1 that means no row
        // is marked.
        qsizetype notHeldRow = -2;
        whenModalOpens([&](QWidget *dlg) {
            lists::ListControl *list = listOf(dlg);
            typeInto(dlg, QStringLiteral("Франция"));
            placeholderWhileTyping = showsSoon(dlg, QString::fromUtf16(countries::kCountryPlaceholder));
            // Records the marked entry's text, or an empty string when no row is current.
            marked = list->currentRow() >= 0 ? list->entry(list->currentRow()) : QString();
            // Return here chooses the marked entry, as a click on it does.
            QTest::keyClick(list->editLine(), Qt::Key_Return);
            chosen = list->text();
            // Checked without processing events: choosing by Return must show the flag at once.
            franceAtOnce = showsNow(dlg, france);

            // "Не" marks "Нидерланды"; "Непал" must not leave it marked.
            typeInto(dlg, QStringLiteral("Непал"));
            // Must be -1: the shorter prefix marked an entry, and the whole unmatched name must
            // clear that mark.
            notHeldRow = list->currentRow();
            QTest::keyClick(list->editLine(), Qt::Key_Return);
            notHeld = list->text();
            franceStays = showsSoon(dlg, france);
            dlg->close();
        });
        choose("fk");
        QVERIFY(placeholderWhileTyping);
        QCOMPARE(marked, QStringLiteral("Франция - FR FRA"));
        QCOMPARE(chosen, QStringLiteral("Франция - FR FRA"));
        QVERIFY(franceAtOnce);
        QCOMPARE(notHeldRow, qsizetype(-1));
        QCOMPARE(notHeld, QStringLiteral("Непал"));
        QVERIFY(franceStays);
        QVERIFY(caught->messages.isEmpty());
    }

    // --- the three windows that replace one another ---

    void windowsReplaceEachOther()
    {
        const QString typed = QStringLiteral("Кипр - CY CYP");
        main->setInputText(typed);
        main->setLine(1, QStringLiteral("прежний ответ"));

        // Each record holds four fields separated by '|', e.g. "Form9|Кипр - CY CYP|Кипр - CY
        // CYP|прежний ответ".
        QStringList visited; // window, its edit text, T1 and M1 while it is open
        QStringList handed;  // the saved input each list was handed
        QStringList extendedEntries;
        QString extendedCaption;
        QImage flagInSecondShortList;
        QImage emblemShown;
        QStringList organisations;
        // Runs first in each window so it captures the state just after opening, once the replayed
        // typing has run.
        auto record = [&](QWidget *dlg) {
            QCoreApplication::processEvents(); // the replayed typing
            handed << static_cast<lists::ListWindow *>(dlg)->savedInput();
            visited << dlg->objectName() + u'|' + listOf(dlg)->text() + u'|' + main->inputText() + u'|' + main->line(1);
        };
        // Each handler registers the next before clicking, giving the chain short list, Command2
        // to the extended list, its Command2 back to the short list, and Command3 to the
        // organisations.
        whenModalOpens([&](QWidget *shortList) {
            record(shortList);
            whenModalOpens([&](QWidget *extended) {
                record(extended);
                extendedCaption = extended->windowTitle();
                extendedEntries = listOf(extended)->entries();
                whenModalOpens([&](QWidget *shortAgain) {
                    record(shortAgain);
                    // The result is not checked here; the call lets pending events run, and the
                    // shown picture is compared afterwards against the file.
                    showsSoon(shortAgain, flag(u"Кипр.JPG"));
                    flagInSecondShortList = shown(shortAgain);
                    whenModalOpens([&](QWidget *orgs) {
                        record(orgs);
                        organisations = listOf(orgs)->entries();
                        typeInto(orgs, QStringLiteral("НАТО"));
                        showsSoon(orgs, QStringLiteral("\\FLAGI\\НАТО.JPG"));
                        emblemShown = shown(orgs);
                        orgs->close();
                    });
                    buttonOf(shortAgain, "Command3")->click();
                });
                buttonOf(extended, "Command2")->click();
            });
            buttonOf(shortList, "Command2")->click();
        });
        choose("fk");

        QCOMPARE(visited, (QStringList{
                              u"Form9|Кипр - CY CYP|Кипр - CY CYP|прежний ответ"_qs,
                              // The short list has gone, and with it the input field and line 1.
                              u"Form10|Кипр - CY CYP||"_qs,
                              u"Form9|Кипр - CY CYP||"_qs,
                              u"Form11|||"_qs,
                          }));
        QCOMPARE(extendedCaption, QStringLiteral("Расширенный  список стран"));
        QCOMPARE(extendedEntries, inListOrder(countries::extendedListByName()));
        QCOMPARE(flagInSecondShortList, fileImage(flag(u"Кипр.JPG")));
        QCOMPARE(organisations, countries::organisationList());
        QCOMPARE(emblemShown, fileImage(QStringLiteral("\\FLAGI\\НАТО.JPG")));
        // No modal window remains once the organisations close, so each window that was replaced
        // had closed too.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        // Each country list replays the text typed before the first; the organisations take none.
        QCOMPARE(handed, (QStringList{typed, typed, typed, QString()}));
        QCOMPARE(main->inputText(), QString());
    }

    // --- the extended list's sort and its reopening ---

    void extendedListSortsAndReopensByName()
    {
        // Two openings in one slot: the first sorts by code, the second checks that reopening
        // returns to name order and the first caption.
        QStringList byCode, afterTwo;
        QString codeCaption, twoCaption;
        whenModalOpens([&](QWidget *shortList) {
            whenModalOpens([&](QWidget *extended) {
                buttonOf(extended, "Command1")->click();
                codeCaption = buttonOf(extended, "Command1")->text();
                byCode = listOf(extended)->entries();
                extended->close();
            });
            buttonOf(shortList, "Command2")->click();
        });
        choose("fk");
        QCOMPARE(codeCaption, QStringLiteral("Сортировать по названию"));
        QCOMPARE(byCode, inListOrder(countries::extendedListByCode()));
        // The code order includes an entry padded where its three-letter code would stand, and
        // entries stored with a trailing blank.
        QVERIFY(byCode.contains(QStringLiteral("PS    - Палестинская автономия ")));
        QVERIFY(byCode.contains(QStringLiteral("AF AFG - Афганистан ")));

        // Closed while sorted by code, opened again: name order and the first caption.
        whenModalOpens([&](QWidget *shortList) {
            whenModalOpens([&](QWidget *extended) {
                twoCaption = buttonOf(extended, "Command1")->text();
                afterTwo = listOf(extended)->entries();
                extended->close();
            });
            buttonOf(shortList, "Command2")->click();
        });
        choose("fk");
        QCOMPARE(twoCaption, QStringLiteral("Сортировать по коду"));
        QCOMPARE(afterTwo, inListOrder(countries::extendedListByName()));
    }

    // The list is closed while sorted by code; the second opening must show name order, the first
    // caption and the placeholder picture.
    void shortListReopensByName()
    {
        whenModalOpens([&](QWidget *dlg) {
            buttonOf(dlg, "Command1")->click();
            dlg->close();
        });
        choose("fk");
        QString caption;
        QStringList entries;
        QImage picture;
        whenModalOpens([&](QWidget *dlg) {
            caption = buttonOf(dlg, "Command1")->text();
            entries = listOf(dlg)->entries();
            picture = shown(dlg);
            dlg->close();
        });
        choose("fk");
        QCOMPARE(caption, QStringLiteral("Сортировать по коду"));
        QCOMPARE(entries, inListOrder(countries::shortListByName()));
        QCOMPARE(picture, fileImage(QString::fromUtf16(countries::kCountryPlaceholder)));
    }

    // --- the organisations window ---

    void organisationPreview_data()
    {
        // Each row gives the organisation typed and the emblem file expected; exact text,
        // including any trailing blank, decides the match.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("picture"); // empty: the placeholder stays
        QTest::newRow("no trailing blank") << "НАТО"
                                           << "\\FLAGI\\НАТО.JPG";
        QTest::newRow("trailing blank") << "Европейский союз "
                                        << "\\FLAGI\\Европейский союз.JPG";
        QTest::newRow("from flag-icons") << "ООН"
                                         << "\\FLAGI\\ООН.JPG";
        QTest::newRow("drawn ourselves") << "Международный Олимпийский Комитет (МОК) "
                                         << "\\FLAGI\\Международный Олимпийский Комитет (МОК).JPG";
        QTest::newRow("blank missing") << "Европейский союз"
                                       << "";
        QTest::newRow("small letters") << "нато"
                                       << "";
    }

    // The organisations window is reached through the short list's Command3 and checked for its
    // placeholder before any typing.
    void organisationPreview()
    {
        QFETCH(QString, text);
        QFETCH(QString, picture);
        bool placeholderFirst = false, showsExpected = false;
        QStringList entries;
        QString focus;
        whenModalOpens([&](QWidget *shortList) {
            whenModalOpens([&](QWidget *orgs) {
                entries = listOf(orgs)->entries();
                if (QWidget *f = orgs->focusWidget())
                    focus = f->objectName();
                placeholderFirst = showsSoon(orgs, QString::fromUtf16(countries::kOrganisationPlaceholder));
                typeInto(orgs, text);
                showsExpected = showsSoon(
                    orgs, picture.isEmpty() ? QString::fromUtf16(countries::kOrganisationPlaceholder) : picture);
                orgs->close();
            });
            buttonOf(shortList, "Command3")->click();
        });
        choose("fk");
        QVERIFY(placeholderFirst);
        QVERIFY(showsExpected);
        // The list always holds twenty organisations, and its first and last entries are fixed,
        // the first with a trailing blank.
        QCOMPARE(entries.size(), 20);
        QCOMPARE(entries.first(), QStringLiteral("Ассоциация государств Юго-Восточной Азии (АСЕАН) "));
        QCOMPARE(entries.last(), QStringLiteral("Южноамериканский общий рынок (МЕРКОСУР)"));
        QCOMPARE(focus, QStringLiteral("Combo1Edit"));
    }

    // --- a missing or broken picture ---

    void brokenPicturesReportedOnce()
    {
        // A temporary data folder holds only the placeholder and Austria's flag, so Russia's flag
        // is missing and Cyprus's is replaced by a file that is not a readable picture.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QDir().mkpath(dir.path() + QStringLiteral("/FLAGI"));
        const QString from = QStringLiteral(TARVEL_BINARY_DIR "/FLAGI/");
        const QString to = dir.path() + QStringLiteral("/FLAGI/");
        for (const QString &name : {QStringLiteral("Нужно выбрать страну.jpg"), QStringLiteral("Австрия.JPG")})
            QVERIFY(QFile::copy(from + name, to + name));
        // Россия.JPG is missing; Кипр.JPG is there but is not a picture.
        QFile broken(to + QStringLiteral("Кипр.JPG"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // A few bytes that are not a complete picture, so the file exists but cannot be loaded.
        broken.write("\xFF\xD8\xFF not really");
        broken.close();
        // Switched only once the files are in place; this replaces the override that init made.
        useFolder(dir.path());

        QStringList messagesAfterRussia, messagesAfterCyprus;
        bool austriaShown = false, sortWorks = false;
        whenModalOpens([&](QWidget *dlg) {
            // Each file is looked for again every time its key is typed.
            for (int again = 0; again < 3; ++again)
                typeInto(dlg, QStringLiteral("Россия - RU RUS"));
            messagesAfterRussia = caught->messages;
            for (int again = 0; again < 3; ++again)
                typeInto(dlg, QStringLiteral("Кипр - CY CYP"));
            messagesAfterCyprus = caught->messages;
            typeInto(dlg, QStringLiteral("Австрия - AT AUT"));
            austriaShown = showsSoon(dlg, flag(u"Австрия.JPG"));
            // Sorting must still work after the failed loads.
            buttonOf(dlg, "Command1")->click();
            sortWorks = listOf(dlg)->entries() == inListOrder(countries::shortListByCode());
            dlg->close();
        });
        choose("fk");

        QCOMPARE(messagesAfterRussia.size(), 1);
        QVERIFY2(messagesAfterRussia.first().contains(QStringLiteral("Россия.JPG")),
                 qPrintable(messagesAfterRussia.first()));
        // Cyprus adds exactly one message to Russia's one, and it names the broken file.
        QCOMPARE(messagesAfterCyprus.size(), 2);
        QVERIFY2(messagesAfterCyprus.last().contains(QStringLiteral("Кипр.JPG")),
                 qPrintable(messagesAfterCyprus.last()));
        QVERIFY(austriaShown);
        QVERIFY(sortWorks);

        // A new opening reports the file again, once.
        caught->messages.clear();
        whenModalOpens([&](QWidget *dlg) {
            typeInto(dlg, QStringLiteral("Россия - RU RUS"));
            typeInto(dlg, QStringLiteral("Россия - RU RUS"));
            dlg->close();
        });
        choose("fk");
        QCOMPARE(caught->messages.size(), 1);
    }

    // --- layout: sizes and places in twips, fonts, and texts that fit ---

    void layout_data()
    {
        // Each control is given as "name:left,top,width,height" in twips, converted to pixels
        // against the window before comparing.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("controls"); // name:left,top,width,height (twips)
        QTest::newRow("Form9") << "Form9" << QSize(5295, 5775)
                               << QStringList{"Combo1:120,240,5055,1740", "Command1:120,2280,2415,495",
                                              "Command2:2760,2280,2415,495", "Command3:120,5040,5055,480",
                                              "Picture1:1320,3000,2550,1695"};
        QTest::newRow("Form10") << "Form10" << QSize(5295, 5775)
                                << QStringList{"Combo1:120,240,5055,4470", "Command1:120,5040,2415,495",
                                               "Command2:2760,5040,2415,495"};
        QTest::newRow("Form11") << "Form11" << QSize(6045, 5745)
                                << QStringList{"Combo1:120,240,5775,3300", "Picture1:1680,3720,2550,1695"};
        QTest::newRow("Form18") << "Form18" << QSize(8535, 3660)
                                << QStringList{"Combo1:120,240,8295,2325", "Command1:120,2880,8295,495"};
    }

    void layout()
    {
        QFETCH(QString, window);
        QFETCH(QSize, size);
        QFETCH(QStringList, controls);
        QStringList problems;
        // The window is opened the way a user reaches it, so its layout is checked as it is first
        // shown.
        inWindow(window, [&](QWidget *dlg) {
            if (dlg->size() != QSize(twipsToPixels(dlg, size.width()), twipsToPixels(dlg, size.height())))
                problems << QStringLiteral("window size");
            if (dlg->palette().color(QPalette::Window) != colors::darkBlue)
                problems << QStringLiteral("background");
            for (const QString &c : controls) {
                const QString name = c.section(u':', 0, 0);
                // For "Command1:120,2280,2415,495" the name is "Command1" and n holds the four
                // numbers as text.
                const QStringList n = c.section(u':', 1).split(u',');
                QWidget *w = dlg->findChild<QWidget *>(name);
                if (!w) {
                    problems << name + QStringLiteral(" missing");
                    continue;
                }
                const QRect want = twipsRect(dlg, n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt());
                // A picture box sizes itself to its picture: only its corner is fixed,
                // and the placeholder (170 x 113) gives its size at opening.
                const QRect got = w->geometry();
                // A picture box sizes itself to its picture, so only its corner is compared, and
                // its size must be the 170 x 113 of the placeholder shown at opening.
                if (name == u"Picture1" ? got.topLeft() != want.topLeft() || got.size() != QSize(170, 113)
                                        : got != want)
                    problems << name + QStringLiteral(" at ") + QString::number(got.x()) + u','
                                    + QString::number(got.y()) + u' ' + QString::number(got.width()) + u'x'
                                    + QString::number(got.height());
                if (auto *b = qobject_cast<QPushButton *>(w)) {
                    // Every button must use bold Arial at 9.75 points.
                    if (b->font().families().value(0) != u"Arial" || b->font().pointSizeF() != 9.75
                        || !b->font().bold())
                        problems << name + QStringLiteral(" font");
                    // The caption must fit with six pixels to spare within the button's width.
                    if (QFontMetrics(b->font()).horizontalAdvance(b->text()) > b->width() - 6)
                        problems << name + QStringLiteral(" text does not fit");
                    if (b->focusPolicy() == Qt::NoFocus)
                        problems << name + QStringLiteral(" out of keyboard reach");
                }
            }
            // Every picture the window can show fits inside it.
            if (QLabel *p = pictureOf(dlg)) {
                const QRect inside = dlg->rect();
                for (const QString &rel : window == u"Form9" ? QStringList{flag(u"США.jpg"), flag(u"Япония.jpg")}
                                                             : QStringList{QStringLiteral("\\FLAGI\\НАТО.JPG")})
                    if (!inside.contains(QRect(p->pos(), fileImage(rel).size())))
                        problems << rel + QStringLiteral(" does not fit");
            }
        });
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"; ")));
    }

    // --- the holidays ---

    void holidays()
    {
        QString name, caption, focus, first, second, third;
        QStringList opening, byName, back;
        QColor text;
        // Read from the list's horizontal scroll bar: a maximum above zero means at least one
        // entry is wider than the list.
        int sideways = 0;
        whenModalOpens([&](QWidget *dlg) {
            // Pending events run first, so the list has laid out its entries before the scroll
            // bar's range is read.
            QCoreApplication::processEvents();
            // The longest names are wider than the list: the list scrolls sideways.
            sideways = listOf(dlg)->listView()->horizontalScrollBar()->maximum();
            name = dlg->objectName();
            caption = dlg->windowTitle();
            if (QWidget *f = dlg->focusWidget())
                focus = f->objectName();
            // The edit line's text colour must differ from the dark blue background, or its text
            // could not be seen.
            text = listOf(dlg)->editLine()->palette().color(QPalette::Text);
            opening = listOf(dlg)->entries();
            first = buttonOf(dlg, "Command1")->text();
            buttonOf(dlg, "Command1")->click();
            second = buttonOf(dlg, "Command1")->text();
            byName = listOf(dlg)->entries();
            buttonOf(dlg, "Command1")->click();
            third = buttonOf(dlg, "Command1")->text();
            back = listOf(dlg)->entries();
            // A third click leaves the list sorted by name when closed, so the reopening below
            // shows whether the date order and first caption return.
            buttonOf(dlg, "Command1")->click(); // closed while sorted by name
            dlg->close();
        });
        choose("hol");

        QCOMPARE(name, QStringLiteral("Form18"));
        QCOMPARE(caption, QStringLiteral("Праздники и памятные дни Р.Ф."));
        QCOMPARE(focus, QStringLiteral("Combo1Edit"));
        QVERIFY(text != colors::darkBlue);
        QVERIFY(sideways > 0);
        // Compared without inListOrder, since the opening order is the stored date order and not a
        // sorted one.
        QCOMPARE(opening, countries::holidayListByDate()); // stored order, not re-sorted
        QCOMPARE(opening.first(), QStringLiteral("1 и 5 января (нерабочие дни) - Новый год"));
        QCOMPARE(opening.last(), QStringLiteral("27 декабря - День спасателя"));
        // QList::value gives an empty string for an index outside the list, so a missing entry
        // fails the checks on its neighbours rather than reading out of range.
        const qsizetype chemists = opening.indexOf(QStringLiteral("Последнее воскресенье мая - День химика"));
        QVERIFY(opening.value(chemists - 1).startsWith(QStringLiteral("18 мая - ")));
        QVERIFY(opening.value(chemists + 1).startsWith(QStringLiteral("24 мая - ")));
        QCOMPARE(first, QStringLiteral("Сортировать по названию"));
        QCOMPARE(second, QStringLiteral("Сортировать по дате"));
        QCOMPARE(byName, countries::holidayListByName());
        QCOMPARE(byName.first(), QStringLiteral("Всемирный день гражданской обороны - 1 марта"));
        QVERIFY(byName.contains(QStringLiteral("День российской печати - 13 января. Cтарый Новый год")));
        QVERIFY(byName.contains(QStringLiteral("День народного единства - 4 ноября (нерабочий день)")));
        QCOMPARE(third, QStringLiteral("Сортировать по названию"));
        QCOMPARE(back, opening);

        QString reopenedCaption;
        QStringList reopened;
        whenModalOpens([&](QWidget *dlg) {
            reopenedCaption = buttonOf(dlg, "Command1")->text();
            reopened = listOf(dlg)->entries();
            dlg->close();
        });
        choose("hol");
        QCOMPARE(reopenedCaption, QStringLiteral("Сортировать по названию"));
        QCOMPARE(reopened, opening);
    }
};

#include "testmain.h"
// The test class is declared in this source file with Q_OBJECT, so its meta-object code comes from
// the generated .moc included after it.
TARVEL_TEST_MAIN(TestCountryWindows)
#include "tst_countrywindows.moc"
