// Start-up: whole-process runs from exec to the first paint of the main window, against
// a bare Qt window with a menu and twelve buttons built here as the reference. Each run
// is a fresh process of this benchmark binary started with --first-paint=program or
// --first-paint=bare, so both pay the same loading of the same libraries; runs of the
// two alternate, so a busy machine slows both alike. Reports the medians and their ratio.
#include "bench_startup.h"

#include "base/widgets/look.h"
#include "program.h"
#include "shell/widgets/mainwindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Ends the process as soon as the watched widget is painted for the first time.
class FirstPaint : public QObject
{
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            std::_Exit(0);
        return false;
    }
};

void buildBare(QMainWindow &w)
{
    auto *client = new QWidget(&w);
    w.setCentralWidget(client);
    auto *input = new QLineEdit(client);
    input->setGeometry(16, 24, 457, 25);
    for (int i = 0; i < 12; ++i) {
        auto *b = new QPushButton(QStringLiteral("Кнопка %1").arg(i + 1), client);
        b->setGeometry(i < 6 ? 16 : 248, 152 + (i % 6) * 40, 225, 33);
    }
    QMenu *extras = w.menuBar()->addMenu(QStringLiteral("&Дополнительные опции"));
    for (int i = 0; i < 9; ++i)
        extras->addAction(QStringLiteral("Пункт %1").arg(i + 1));
    QMenu *help = w.menuBar()->addMenu(QStringLiteral("&Справка"));
    help->addAction(QStringLiteral("Справка"));
    help->addAction(QStringLiteral("О программе"));
    client->setFixedSize(489, 404);
    input->setFocus();
}

qint64 runOnce(const char *which)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--first-paint=%1").arg(QLatin1String(which))});
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return -1;
    return clock.nsecsElapsed();
}

double median(std::vector<qint64> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? double(v[n / 2]) : (double(v[n / 2 - 1]) + double(v[n / 2])) / 2;
}

void BM_StartupToFirstPaint(benchmark::State &state)
{
    const int runs = int(state.range(0));
    std::vector<qint64> program;
    std::vector<qint64> bare;
    for ([[maybe_unused]] auto _ : state) {
        program.clear();
        bare.clear();
        for (int i = 0; i < runs; ++i) {
            const qint64 b = runOnce("bare");
            const qint64 p = runOnce("program");
            if (b < 0 || p < 0) {
                state.SkipWithError("a start-up run failed");
                return;
            }
            bare.push_back(b);
            program.push_back(p);
        }
        state.SetIterationTime(median(program) / 1e9);
    }
    state.counters["program_ms"] = median(program) / 1e6;
    state.counters["bare_ms"] = median(bare) / 1e6;
    state.counters["ratio"] = median(program) / median(bare);
}
BENCHMARK(BM_StartupToFirstPaint)->Arg(21)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int runFirstPaintChild(int argc, char **argv, const QString &which)
{
    QApplication app(argc, argv);
    FirstPaint watch;
    if (which == QLatin1String("bare")) {
        QMainWindow w;
        buildBare(w);
        w.centralWidget()->installEventFilter(&watch);
        w.show();
        return QApplication::exec();
    }
    // As the program's entry point does it.
    QApplication::setApplicationName(QStringLiteral("Тарвел"));
    QApplication::setWindowIcon(tarvel::shell::programIcon());
    tarvel::shell::MainWindow w(tarvel::programCommands());
    w.centralWidget()->installEventFilter(&watch);
    w.show();
    w.input()->setFocus();
    return QApplication::exec();
}
