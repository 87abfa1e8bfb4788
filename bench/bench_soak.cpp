// Soak: every window of the program opened and closed, round after round, as a user
// would over a long session: every window the main window's buttons and menu items lead
// to, every window their buttons lead to in turn (the converters behind the chooser, the
// lists that replace each other), and the windows of the program's table no command
// leads to, by name. Reports the resident memory after the first round (when every
// window, font and style has been built once) and at the end, after 10,000 openings in
// all. Not part of a plain run: select it with --benchmark_filter=Soak.
// TARVEL_SOAK_WINDOWS=Form8,Form12 keeps only the paths that end in the named windows;
// TARVEL_SOAK_ROUNDS=N sets the number of rounds instead;
// TARVEL_SOAK_PIXMAP_CACHE_KB=N sets the limit of Qt's pixmap cache (where the style
// keeps what it has drawn), to see how much of the growth is kept there.
#include "../tests/common/procstatus.h"
#include "base/widgets/messagebox.h"
#include "base/widgets/messagebox_p.h"
#include "program.h"
#include "shell/widgets/desktop.h"
#include "shell/widgets/desktop_p.h"
#include "shell/widgets/mainwindow.h"
#include "shell/widgets/mainwindow_p.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPixmapCache>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTimer>

#include <malloc.h>

namespace {

using tarvel::testing::statusMegabytes;

// Freed memory that the allocator still holds is not growth: hand it back first.
double settledMegabytes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    malloc_trim(0);
    return statusMegabytes("VmRSS:");
}

// A path starts at a button or menu item of the main window, pressed with a text in the
// input field, or at a window of the table opened by name; then the named buttons are
// pressed in the windows that follow, one a window.
struct Path
{
    QString input; // typed before a command is pressed
    bool byName;   // steps.first() names a window of the table, not a command
    QStringList steps;
    QString reached; // the window at its end
};

struct Outcome
{
    QString reached;
    QStringList buttons; // of the window reached
};

const std::vector<tarvel::shell::WindowRow> &windowTable()
{
    static const std::vector<tarvel::shell::WindowRow> table = tarvel::programWindows();
    return table;
}

void start(tarvel::shell::MainWindow *w, const Path &path)
{
    if (path.byName) {
        for (const tarvel::shell::WindowRow &row : windowTable())
            if (row.name == path.steps.first())
                row.open(w, [w](const tarvel::shell::Answer &a) { w->carryOut(a); });
        return;
    }
    w->setInputText(path.input);
    if (QPushButton *b = w->button(path.steps.first()))
        b->click();
    else if (QAction *a = w->findChild<QAction *>(path.steps.first()))
        a->trigger();
}

// Starts the path, presses its buttons as each new window comes up and closes every
// window once the end is reached, or once nothing new has come up for patienceMs.
// Returns when all are closed.
Outcome follow(tarvel::shell::MainWindow *w, const Path &path, int patienceMs)
{
    const QStringList &steps = path.steps;
    Outcome out;
    qsizetype next = 1;
    QPointer<QWidget> current;
    bool closing = false;
    QElapsedTimer sinceChange;
    sinceChange.start();
    QTimer driver;
    driver.setInterval(0);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (closing) {
            if (modal)
                modal->close();
            return;
        }
        if (modal && modal != current && modal->isVisible()) {
            current = modal;
            sinceChange.restart();
            if (next < steps.size()) {
                const QString name = steps[next++];
                QPointer<QWidget> window = modal;
                // Pressed from an event of its own, so a window it opens modally does not
                // hold this timer up.
                QTimer::singleShot(0, modal, [window, name] {
                    if (auto *b = window ? window->findChild<QPushButton *>(name) : nullptr)
                        b->click();
                });
                return;
            }
            out.reached = modal->objectName();
            if (path.reached.isEmpty()) {
                for (QPushButton *b : modal->findChildren<QPushButton *>())
                    if (b->isVisibleTo(modal) && b->isEnabled() && !b->objectName().isEmpty())
                        out.buttons << b->objectName();
            }
            closing = true;
            return;
        }
        if (sinceChange.elapsed() > patienceMs)
            closing = true;
    });
    driver.start();
    start(w, path);
    return out;
}

// Every path that opens a window, breadth first, three buttons deep at most; the buttons
// of a window are followed only the first time it is met. A command is tried with an
// empty input field and, if that opens nothing, with a clothing size typed in; windows
// of the table that no command leads to are opened by name.
QList<Path> discover(tarvel::shell::MainWindow *w)
{
    QList<Path> plan;
    QSet<QString> seen;
    QList<QList<Path>> queue; // the alternatives of one step, the first that opens a window taken
    QStringList commands;
    for (const QString &item : tarvel::shell::connectedItems(*w))
        if (!commands.contains(item))
            commands << item;
    for (const QString &c : commands)
        queue << QList<Path>{{QString(), false, {c}, {}}, {QStringLiteral("48"), false, {c}, {}}};
    const auto walk = [&] {
        while (!queue.isEmpty()) {
            for (Path p : queue.takeFirst()) {
                const Outcome o = follow(w, p, 150);
                if (o.reached.isEmpty())
                    continue;
                p.reached = o.reached;
                plan << p;
                if (!seen.contains(o.reached) && p.steps.size() < 4)
                    for (const QString &b : o.buttons) {
                        Path further = p;
                        further.steps << b;
                        further.reached.clear();
                        queue << QList<Path>{further};
                    }
                seen.insert(o.reached);
                break;
            }
        }
    };
    walk();
    for (const tarvel::shell::WindowRow &row : windowTable())
        if (!seen.contains(row.name))
            queue << QList<Path>{{QString(), true, {row.name}, {}}};
    walk();
    w->setInputText(QString());
    return plan;
}

void BM_SoakWindows(benchmark::State &state)
{
    if (qEnvironmentVariableIsSet("TARVEL_SOAK_PIXMAP_CACHE_KB"))
        QPixmapCache::setCacheLimit(qEnvironmentVariableIntValue("TARVEL_SOAK_PIXMAP_CACHE_KB"));
    tarvel::shell::setMessageSink([](const QString &) {});
    tarvel::shell::DesktopOverride desktop([](const QUrl &) { return true; });
    tarvel::shell::MainWindow w(tarvel::programCommands());
    w.show();
    QList<Path> plan = discover(&w);
    for (const Path &p : plan)
        qInfo("soak path: %s%s = %s", p.input.isEmpty() ? "" : qPrintable(p.input + QStringLiteral(" > ")),
              qPrintable(p.steps.join(QStringLiteral(" > "))), qPrintable(p.reached));
    const QString only = qEnvironmentVariable("TARVEL_SOAK_WINDOWS");
    if (!only.isEmpty()) {
        const QStringList wanted = only.split(u',', Qt::SkipEmptyParts);
        plan.removeIf([&](const Path &p) { return !wanted.contains(p.reached); });
    }
    const qsizetype paths = std::max<qsizetype>(1, plan.size());
    const qsizetype rounds = qEnvironmentVariableIsSet("TARVEL_SOAK_ROUNDS")
                                 ? qEnvironmentVariableIntValue("TARVEL_SOAK_ROUNDS")
                                 : std::max<qsizetype>(2, (state.range(0) + paths - 1) / paths);
    qsizetype missed = 0;
    const auto round = [&] {
        for (const Path &p : plan)
            missed += follow(&w, p, 2000).reached != p.reached;
    };
    double afterFirst = 0;
    double atEnd = 0;
    for ([[maybe_unused]] auto _ : state) {
        round();
        afterFirst = settledMegabytes();
        for (qsizetype r = 1; r < rounds; ++r)
            round();
        atEnd = settledMegabytes();
    }
    tarvel::shell::setMessageSink({});
    QSet<QString> windows;
    for (const Path &p : plan)
        windows.insert(p.reached);
    state.counters["pixmap_cache_KB"] = QPixmapCache::cacheLimit();
    state.counters["windows"] = double(windows.size());
    QSet<QString> tableNames;
    for (const tarvel::shell::WindowRow &row : windowTable())
        tableNames.insert(row.name);
    // Windows of the program's table the plan never reached: should be none.
    state.counters["table_windows"] = double(tableNames.size());
    state.counters["table_windows_missed"] = double(tableNames.subtract(windows).size());
    state.counters["paths"] = double(plan.size());
    state.counters["rounds"] = double(rounds);
    state.counters["openings"] = double(plan.size()) * double(rounds);
    state.counters["missed"] = double(missed);
    state.counters["rss_first_round_MB"] = afterFirst;
    state.counters["rss_end_MB"] = atEnd;
    state.counters["growth_MB"] = atEnd - afterFirst;
    // What a long session may keep beyond its first round.
    if (atEnd - afterFirst > 5.0)
        state.SkipWithError("the resident memory grew by more than 5 MB after the first round");
    state.counters["growth_KB_per_opening"] =
        (atEnd - afterFirst) * 1024 / std::max(1.0, double(plan.size()) * double(rounds - 1));
}
BENCHMARK(BM_SoakWindows)->Arg(10000)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
