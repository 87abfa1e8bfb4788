// Soak: every window of the program opened and closed, round after round, as a user
// would over a long session: each window of the program's table by its name, and every
// window its buttons lead to (the converters behind the chooser, the lists that replace
// each other). Reports the resident memory after the first round (when every window,
// font and style has been built once) and at the end. Not part of a plain run: select it
// with --benchmark_filter=Soak. TARVEL_SOAK_WINDOWS=Form8,Form12 keeps only the paths
// that end in the named windows; TARVEL_SOAK_ROUNDS=N sets the number of rounds;
// TARVEL_SOAK_PIXMAP_CACHE_KB=N sets the limit of Qt's pixmap cache (where the style
// keeps what it has drawn), to see how much of the growth is kept there.
#include "../tests/common/procstatus.h"
#include "program.h"
#include "shell/widgets/desktop.h"
#include "shell/widgets/mainwindow.h"
#include "shell/widgets/messagebox.h"

#include <benchmark/benchmark.h>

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

// A window of the table opened by name, then the named buttons pressed in the windows
// that follow, one a window.
struct Path
{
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

// Opens the path's first window, presses its buttons as each new window comes up and
// closes every window once the end is reached, or once nothing new has come up for
// patienceMs. Returns when all are closed.
Outcome follow(tarvel::shell::MainWindow *owner, const QStringList &steps, const QString &expected, int patienceMs)
{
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
            if (expected.isEmpty()) {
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
    for (const tarvel::shell::WindowRow &row : windowTable())
        if (row.name == steps.first())
            row.open(owner, [owner](const tarvel::shell::Answer &a) { owner->carryOut(a); });
    return out;
}

// Every path that opens a window, breadth first, three buttons deep at most; the buttons
// of a window are followed only the first time it is met.
QList<Path> discover(tarvel::shell::MainWindow *owner)
{
    QList<Path> plan;
    QSet<QString> seen;
    QList<QStringList> queue;
    for (const tarvel::shell::WindowRow &row : windowTable())
        queue << QStringList{row.name};
    while (!queue.isEmpty()) {
        const QStringList steps = queue.takeFirst();
        const Outcome o = follow(owner, steps, QString(), 150);
        if (o.reached.isEmpty())
            continue;
        plan << Path{steps, o.reached};
        if (seen.contains(o.reached))
            continue;
        seen.insert(o.reached);
        if (steps.size() < 4)
            for (const QString &b : o.buttons)
                queue << steps + QStringList{b};
    }
    return plan;
}

void BM_SoakWindows(benchmark::State &state)
{
    const int rounds = qEnvironmentVariableIsSet("TARVEL_SOAK_ROUNDS")
                           ? qEnvironmentVariableIntValue("TARVEL_SOAK_ROUNDS")
                           : int(state.range(0));
    if (qEnvironmentVariableIsSet("TARVEL_SOAK_PIXMAP_CACHE_KB"))
        QPixmapCache::setCacheLimit(qEnvironmentVariableIntValue("TARVEL_SOAK_PIXMAP_CACHE_KB"));
    tarvel::shell::setMessageSink([](const QString &) {});
    tarvel::shell::DesktopOverride desktop([](const QUrl &) { return true; });
    tarvel::shell::MainWindow w(tarvel::programCommands());
    w.show();
    QList<Path> plan = discover(&w);
    const QString only = qEnvironmentVariable("TARVEL_SOAK_WINDOWS");
    if (!only.isEmpty()) {
        const QStringList wanted = only.split(u',', Qt::SkipEmptyParts);
        plan.removeIf([&](const Path &p) { return !wanted.contains(p.reached); });
    }
    qsizetype missed = 0;
    const auto round = [&] {
        for (const Path &p : plan)
            missed += follow(&w, p.steps, p.reached, 2000).reached != p.reached;
    };
    double afterFirst = 0;
    double atEnd = 0;
    for (auto _ : state) {
        round();
        afterFirst = settledMegabytes();
        for (int r = 1; r < rounds; ++r)
            round();
        atEnd = settledMegabytes();
    }
    tarvel::shell::setMessageSink({});
    QSet<QString> windows;
    for (const Path &p : plan)
        windows.insert(p.reached);
    state.counters["pixmap_cache_KB"] = QPixmapCache::cacheLimit();
    state.counters["windows"] = double(windows.size());
    state.counters["paths"] = double(plan.size());
    state.counters["openings"] = double(plan.size()) * rounds;
    state.counters["missed"] = double(missed);
    state.counters["rss_first_round_MB"] = afterFirst;
    state.counters["rss_end_MB"] = atEnd;
    state.counters["growth_MB"] = atEnd - afterFirst;
    state.counters["growth_KB_per_opening"] =
        (atEnd - afterFirst) * 1024 / std::max(1.0, double(plan.size()) * (rounds - 1));
}
BENCHMARK(BM_SoakWindows)->Arg(245)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
