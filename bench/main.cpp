// Benchmarks of the data reading and list filling paths and of the start-up; each
// bench_*.cpp registers its own. --first-paint=... runs one start-up child process.
#include "bench_startup.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstring>

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--first-paint=", 14) == 0)
            return runFirstPaintChild(argc, argv, QString::fromLatin1(argv[i] + 14));
    }
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
