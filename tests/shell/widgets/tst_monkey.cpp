// A monkey run: every command of the main window once, then thousands of random actions
// (clicks on buttons and menu items, Latin and Cyrillic typing, Enter, Esc, Tab, arrows,
// choosing list entries) on whichever window is in front. Nothing may crash or hang,
// every window must close again, and the data folder must be left as it was.
//
// TARVEL_MONKEY_SEED=<n> repeats a run; TARVEL_MONKEY_ACTIONS=<n> sets its length.
#include "data/datafolder.h"
#include "data/datafolder_p.h"
#include "program.h"
#include "shell/widgets/mainwindow.h"
#include "testutil.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QEventLoop>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#ifndef TARVEL_MONKEY_DEFAULT_ACTIONS
// Run length when TARVEL_MONKEY_ACTIONS is not set; the build may define its own value before this
// point.
#define TARVEL_MONKEY_DEFAULT_ACTIONS 10000
#endif

using namespace tarvel;
using tarvel::shell::MainWindow;

namespace {

// Everything under a folder: relative path -> size and content hash.
QMap<QString, QByteArray> snapshot(const QString &root)
{
    // Keys are paths relative to the root, so the same tree in two places gives equal maps, and
    // any entry that is added, removed or changed changes the map.
    QMap<QString, QByteArray> out;
    // Hidden and system entries count too, so a dot file created during the run still changes the
    // snapshot; Subdirectories walks the whole tree.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        // A folder is recorded as "dir", anything else by its byte size; a 120-byte file first
        // gets "120", then "120 " followed by the hex SHA-1 of its content.
        QByteArray sig = info.isDir() ? QByteArray("dir") : QByteArray::number(info.size());
        if (info.isFile()) {
            QFile f(path);
            // A file that cannot be opened keeps only its size, so its content is not compared.
            if (f.open(QIODevice::ReadOnly))
                sig += ' ' + QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex();
        }
        out.insert(QDir(root).relativeFilePath(path), sig);
    }
    return out;
}

// Copies every file under from to the same relative path under to, creating folders as needed;
// files under the top-level folder named skip are left out, and folders that hold no files are not
// recreated.
void copyTree(const QString &from, const QString &to, const QString &skip)
{
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = QDir(from).relativeFilePath(path);
        // With skip "src", "src/a.txt" is left out but "srcdata.txt" and "x/src/a.txt" are copied,
        // since only the leading path segment is tested.
        if (rel.startsWith(skip + u'/'))
            continue;
        QDir().mkpath(QFileInfo(to + u'/' + rel).absolutePath());
        QFile::copy(path, to + u'/' + rel);
    }
}

// Drives the run from zero-delay timers: each step finds the window in front, first issues every
// main-window command once, then random actions until total is reached, then closes windows until
// the main window is in front and quits done. The test reads progress from another thread and the
// other public fields after done returns.
class Monkey
{
public:
    Monkey(MainWindow *main, quint32 seed, int actions) : main(main), rng(seed), total(actions) {}

    // Incremented at the start of each step and read by the watchdog thread, hence atomic.
    std::atomic<int> progress{0};
    // Description of the most recent act, printed after the run.
    QString lastAction;
    // Object names, or class names when the name is empty, of each window other than the main one
    // that was in front at some step.
    QSet<QString> windowsSeen;
    QMap<QString, int> kinds; // actions done, by kind
    // Set only when the close phase gives up; empty means the run ended with the main window in
    // front.
    QString failure;
    // Run by the test with exec(); quit by closeStep, either when the main window is in front
    // again or on failure.
    QEventLoop done;

    // Queues only the first step; each later step is queued by the one before it.
    void start()
    {
        QTimer::singleShot(0, [this] { step(); });
    }

private:
    // The next step is queued before this one acts, so that it runs inside any modal
    // window the action opens (a timer does not fire again while its own handler runs).
    void step()
    {
        // Counted before anything else, so a step that only closes a window or ends the run still
        // shows progress to the watchdog.
        ++progress;
        QWidget *top = front();
        if (top != main)
            windowsSeen.insert(top->objectName().isEmpty() ? QString::fromLatin1(top->metaObject()->className())
                                                           : top->objectName());
        // In the close phase the next step is queued by closeStep, which may instead end the run.
        if (closing) {
            closeStep(top);
            return;
        }
        QTimer::singleShot(0, [this] { step(); });
        // The toolkit's file dialog browses the user's folders, not the program: shut it.
        if (qobject_cast<QFileDialog *>(top)) {
            closeTop(top);
            return;
        }
        // commandIndex advances only while the main window is in front, so this phase lasts until
        // every command has been issued, however many closing steps that takes.
        if (commandIndex < commands().size()) {
            commandStep(top);
            return;
        }
        // count includes the command actions and the closes, so with total 10000 and 40 actions in
        // the command phase, 9960 more actions follow. Once the limit is reached this step does
        // nothing more and the next one starts closing.
        if (count >= total) {
            closing = true;
            return;
        }
        randomAction(top);
    }

    // A popup wins over a modal window, which wins over the main window; a window that is neither
    // is never returned, so it is never driven.
    QWidget *front() const
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            return popup;
        if (QWidget *modal = QApplication::activeModalWidget())
            return modal;
        return main;
    }

    // Every button and menu item of the main window, in a fixed order.
    const QList<QObject *> &commands()
    {
        // Built on first use and then kept, so buttons hidden at that moment never join the list,
        // and later random menu picks use the same list.
        if (commandList.isEmpty()) {
            for (QAbstractButton *b : main->findChildren<QAbstractButton *>()) {
                if (b->isVisible())
                    commandList.append(b);
            }
            // Only actions under the menu bar are taken; submenu openers, separators and actions
            // without an object name are left out.
            for (QAction *a : main->menuBar()->findChildren<QAction *>()) {
                if (!a->isSeparator() && !a->menu() && !a->objectName().isEmpty())
                    commandList.append(a);
            }
        }
        return commandList;
    }

    // First every command once, each time from the main window: close what is open.
    void commandStep(QWidget *top)
    {
        // The step ends after closing; the command waits for a later step that finds the main
        // window in front.
        if (top != main) {
            closeTop(top);
            return;
        }
        QObject *c = commands()[commandIndex++];
        // Half with an empty input field (list windows), half with a number (searches).
        main->setInputText(commandIndex % 2 ? QString() : QStringLiteral("46"));
        act(QStringLiteral("command ") + c->objectName(), [c] {
            // Each entry is either a button or an action, since commands() adds nothing else.
            if (auto *b = qobject_cast<QAbstractButton *>(c))
                b->click();
            else
                static_cast<QAction *>(c)->trigger();
        });
    }

    // Escape first, as a user would press it; close() is called only if the window is still
    // visible after it.
    void closeTop(QWidget *top)
    {
        act(QStringLiteral("close ") + top->objectName(), [top] {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(top, &esc);
            if (top->isVisible())
                top->close();
        });
    }

    // One close per step until the main window is in front; a popup is closed before the modal
    // window beneath it, since front() returns the popup first.
    void closeStep(QWidget *top)
    {
        if (top == main) {
            done.quit();
            return;
        }
        // closeAttempts is never reset, so 50 is the limit for the whole close phase, not for one
        // window.
        if (++closeAttempts > 50) {
            failure = QStringLiteral("window %1 does not close").arg(top->objectName());
            done.quit();
            return;
        }
        // Queued before closing, so that a step still runs if closing opens another modal window.
        QTimer::singleShot(0, [this] { step(); });
        closeTop(top);
    }

    template <class F>
    void act(const QString &what, F &&f)
    {
        // Every action passes through here, so count, kinds and lastAction match what was done;
        // the kind is the first word of the description, e.g. "choose row 3 of List1" counts under
        // "choose".
        lastAction = what;
        ++count;
        ++kinds[what.section(u' ', 0, 0)];
        f();
    }

    QString randomText()
    {
        static const QString alphabet =
            QStringLiteral("abcxyzABCXYZ0123456789 .,-+&EeHh абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВЕЁКМНОПРСТЯ?*%()\"'");
        QString out;
        // Between 0 and 12 characters, so the text may be empty, and then typing sends no key.
        const int n = rng.bounded(13);
        for (int i = 0; i < n; ++i)
            out += alphabet[rng.bounded(int(alphabet.size()))];
        return out;
    }

    // A key may open a window and return only once it is closed, or close its own window.
    void key(QWidget *target, int k, const QString &text = QString())
    {
        // The press may delete the target, for example when it closes a window that deletes
        // itself; the release is then skipped.
        QPointer<QWidget> guard(target);
        // Typing uses key code 0 with text, which gives a character without a key behind it.
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &press);
        if (!guard)
            return;
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &release);
    }

    template <class T>
    T *pick(QWidget *top)
    {
        // Only visible, enabled widgets count; with none the caller does nothing and the step is
        // not counted.
        QList<T *> all;
        for (T *w : top->findChildren<T *>()) {
            if (w->isVisible() && w->isEnabled())
                all.append(w);
        }
        return all.isEmpty() ? nullptr : all[rng.bounded(int(all.size()))];
    }

    void randomAction(QWidget *top)
    {
        // Keys go to the focused widget when it belongs to the front window, and otherwise to the
        // front window itself.
        QWidget *focus = QApplication::focusWidget();
        if (!focus || focus->window() != top->window())
            focus = top;
        // Ranges of the 0–99 roll: 30 clicks, 8 menu items, 20 typing, 8 Enter, 5 Esc, 12 list or
        // combo choices, 5 Tab, 8 other keys, and the last 4 close a window other than the main
        // one.
        const int dice = rng.bounded(100);
        if (dice < 30) {
            if (QAbstractButton *b = pick<QAbstractButton>(top))
                act(QStringLiteral("click ") + b->objectName(), [b] { b->click(); });
        } else if (dice < 38) {
            // Menu items are drawn from the main window's command list; a draw that lands on a
            // button does nothing.
            if (top == main && !commands().isEmpty()) {
                QObject *c = commands()[rng.bounded(int(commands().size()))];
                if (auto *a = qobject_cast<QAction *>(c))
                    act(QStringLiteral("menu ") + a->objectName(), [a] { a->trigger(); });
            }
        } else if (dice < 58) {
            const QString text = randomText();
            // Captures by reference, which holds because act calls the lambda before returning.
            act(QStringLiteral("type \"%1\" into %2").arg(text, focus->objectName()), [&] {
                // Typing stops once an earlier character has deleted the widget.
                QPointer<QWidget> guard(focus);
                for (QChar c : text) {
                    if (guard)
                        key(focus, 0, QString(c));
                }
            });
        } else if (dice < 66) {
            act(QStringLiteral("Enter on ") + focus->objectName(), [&] { key(focus, Qt::Key_Return); });
        } else if (dice < 71) {
            act(QStringLiteral("Esc on ") + focus->objectName(), [&] { key(focus, Qt::Key_Escape); });
        } else if (dice < 83) {
            // A list view is preferred; a combo box is tried only when the front window has no
            // visible, enabled list view.
            if (QListView *v = pick<QListView>(top)) {
                // A view without a model, or with no rows, is passed over.
                const int rows = v->model() ? v->model()->rowCount() : 0;
                if (rows > 0) {
                    const int row = rng.bounded(rows);
                    act(QStringLiteral("choose row %1 of %2").arg(row).arg(v->objectName()),
                        [&] { v->setCurrentIndex(v->model()->index(row, 0)); });
                }
            } else if (QComboBox *c = pick<QComboBox>(top)) {
                if (c->count() > 0) {
                    const int row = rng.bounded(c->count());
                    act(QStringLiteral("choose entry %1 of %2").arg(row).arg(c->objectName()),
                        [&] { c->setCurrentIndex(row); });
                }
            }
        } else if (dice < 88) {
            act(QStringLiteral("Tab"), [&] { key(focus, Qt::Key_Tab); });
        } else if (dice < 96) {
            static const int keys[] = {Qt::Key_Up,   Qt::Key_Down, Qt::Key_PageUp,    Qt::Key_PageDown,
                                       Qt::Key_Home, Qt::Key_End,  Qt::Key_Backspace, Qt::Key_Space};
            // Space is the only key here that also carries text.
            const int k = keys[rng.bounded(int(std::size(keys)))];
            act(QStringLiteral("key %1 on %2").arg(k).arg(focus->objectName()),
                [&] { key(focus, k, k == Qt::Key_Space ? QStringLiteral(" ") : QString()); });
        } else if (top != main) {
            closeTop(top);
        }
    }

    MainWindow *main;
    QRandomGenerator rng;
    int total;
    // Actions done so far, compared with total to end the random phase.
    int count = 0;
    qsizetype commandIndex = 0;
    QList<QObject *> commandList;
    bool closing = false;
    int closeAttempts = 0;
};

} // namespace

// One test: runs a Monkey over a copy of the data folder, then checks that there is no failure, no
// modal window is left open, some other window was seen, and the folder is unchanged.
class TestMonkey : public QObject
{
    Q_OBJECT

private slots:
    void randomActions()
    {
        // Without the variable, the seed is drawn from the global generator; it is printed, so any
        // run can be repeated.
        const quint32 seed = qEnvironmentVariableIsSet("TARVEL_MONKEY_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("TARVEL_MONKEY_SEED"))
                                 : QRandomGenerator::global()->generate();
        const int actions = qEnvironmentVariableIsSet("TARVEL_MONKEY_ACTIONS")
                                ? qEnvironmentVariableIntValue("TARVEL_MONKEY_ACTIONS")
                                : TARVEL_MONKEY_DEFAULT_ACTIONS;
        std::printf("monkey seed %u, %d actions (repeat with TARVEL_MONKEY_SEED=%u)\n", seed, actions, seed);
        std::fflush(stdout);

        // A copy of the shipped data, so that the comparison sees only what the program did.
        QTemporaryDir dataDir;
        // Files under src are not copied, so the program never sees them and the comparison does
        // not include them.
        copyTree(QStringLiteral(TARVEL_SOURCE_DIR "/data"), dataDir.path(), QStringLiteral("src"));
        const QMap<QString, QByteArray> before = snapshot(dataDir.path());
        // An empty snapshot would make the final comparison pass without proving anything.
        QVERIFY(!before.isEmpty());
        // From here the program reads and writes the copy; the folder is reset to an empty path
        // after the run.
        data::setFolder(dataDir.path());

        // The offscreen platform warns on every fixed-size window; thousands of openings
        // would bury the run's own output.
        static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (!message.contains(QStringLiteral("propagateSizeHints")))
                previous(type, context, message);
        });

        // Addresses and the help file go nowhere during the run.
        testing::UrlSink urls;

        MainWindow main(programCommands());
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        Monkey monkey(&main, seed, actions);

        // A watchdog outside the event loop: no step for 60 s is a hang.
        std::atomic<bool> finished{false};
        // Runs on its own thread so it notices a hang even while the event loop is blocked; it
        // reads only the atomic progress.
        std::thread watchdog([&] {
            int last = -1;
            auto since = std::chrono::steady_clock::now();
            // Polls every 200 ms; any change in progress restarts the 60-second clock.
            while (!finished) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                const int now = monkey.progress;
                if (now != last) {
                    last = now;
                    since = std::chrono::steady_clock::now();
                } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(60)) {
                    std::fprintf(stderr, "monkey hangs after step %d (seed %u)\n", now, seed);
                    // abort ends the process at once, because a blocked event loop could not
                    // finish the test normally.
                    std::abort();
                }
            }
        });

        // start only queues the first step; exec then runs steps until done.quit().
        monkey.start();
        monkey.done.exec();
        // finished ends the watchdog's loop; join then waits out its last sleep of up to 200 ms.
        finished = true;
        watchdog.join();

        std::printf("windows seen: %s\n", qPrintable(QStringList(monkey.windowsSeen.values()).join(u' ')));
        QStringList done;
        for (auto it = monkey.kinds.cbegin(); it != monkey.kinds.cend(); ++it)
            done << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        std::printf("actions: %s; last: %s\n", qPrintable(done.join(QStringLiteral(", "))),
                    qPrintable(monkey.lastAction));
        data::setFolder(QString());

        QVERIFY2(monkey.failure.isEmpty(), qPrintable(monkey.failure));
        // A modal window still open here means the run ended through the failure path, not with
        // the main window in front.
        QVERIFY(!QApplication::activeModalWidget());
        // Fails if no command or action ever brought another window to the front.
        QVERIFY(!monkey.windowsSeen.isEmpty());
        // Any file added, removed or changed in the data copy during the run fails here, and
        // QCOMPARE reports the differing maps.
        QCOMPARE(snapshot(dataDir.path()), before);
    }
};

#include "testmain.h"
TARVEL_TEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
