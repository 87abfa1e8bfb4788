// Benchmarks of the data reading and list filling paths, of the start-up and of hostile
// files and tools; each bench_*.cpp registers its own. --first-paint=... runs one
// start-up child process. The soak (bench_soak.cpp) runs only when named.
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
    // The soak runs for many minutes: only when asked for by name.
    const std::string filter = benchmark::GetBenchmarkFilter();
    if (filter.empty() || filter == "." || filter == "all")
        benchmark::SetBenchmarkFilter("-Soak");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
