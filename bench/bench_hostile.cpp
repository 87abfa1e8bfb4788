// Data files no real directory would be, under the name of a real one: what opening a list
// window and searching cost with them. Each case reports the time and the peak memory the
// process reached during it (peak_MB, the whole process) and above what it held before
// (extra_MB). The limits of the reader (tdbreader.h) keep both bounded.
#include "../tests/common/procstatus.h"
#include "data/cp1251.h"
#include "data/datafolder.h"
#include "data/datafolder_p.h"
#include "data/tdbreader.h"
#include "directories/postal.h"
#include "lists/swaprules.h"
#include "lists/widgets/listcontrol.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QListView>
#include <QTemporaryDir>

namespace {

using tarvel::testing::resetPeak;
using tarvel::testing::statusMegabytes;

struct Hostile
{
    const char *name;
    QByteArray (*make)();
};

const Hostile kCases[] = {
    {"100 MB of line ends", [] { return QByteArray(qsizetype(100) * 1000 * 1000 / 2, '\n').replace("\n", "\r\n"); }},
    {"20 MB of commas", [] { return QByteArray(qsizetype(20) * 1000 * 1000, ','); }},
    {"three 10 MB lines",
     [] {
         const QByteArray line = QByteArray(qsizetype(10) * 1000 * 1000, '\xE0') + "-123456\r\n";
         return line + line + line;
     }},
    {"one 100 MB line", [] { return QByteArray(100 * 1000 * 1000 - 7, '\xE0') + "-123456"; }},
    {"300,000 ordinary items",
     [] {
         QByteArray out;
         for (int i = 0; i < 300000; ++i)
             out +=
                 tarvel::data::toCp1251(QStringLiteral("Населенный пункт %1-%2\r\n").arg(i).arg(100000 + i % 900000));
         return out;
     }},
};

// Writes the case's file once; points the data folder at it.
QString prepare(int which)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("index.tdb"));
    static int written = -1;
    if (written != which) {
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(kCases[which].make());
        written = which;
    }
    tarvel::data::setFolder(dir.path());
    return QStringLiteral("\\index.tdb");
}

// What a list window does on opening: read every item, sort, show.
void BM_HostileListFill(benchmark::State &state)
{
    const int which = int(state.range(0));
    state.SetLabel(kCases[which].name);
    const QString name = prepare(which);
    tarvel::lists::ListControl list;
    list.resize(530, 290);
    list.show();
    QApplication::processEvents();
    const double before = statusMegabytes("VmRSS:");
    resetPeak();
    qsizetype listed = 0;
    for ([[maybe_unused]] auto _ : state) {
        QStringList entries;
        const tarvel::data::ScanResult r = tarvel::data::scanRawItems(name, [&](QByteArrayView item) {
            entries.append(
                tarvel::lists::applySwapRule(tarvel::lists::SwapRule::FixedWidth, tarvel::data::fromCp1251(item)));
        });
        benchmark::DoNotOptimize(r.status);
        list.setEntries(std::move(entries));
        list.listView()->viewport()->repaint();
        QApplication::processEvents();
        listed = list.count();
        list.clear();
    }
    state.counters["items"] = double(listed);
    state.counters["peak_MB"] = statusMegabytes("VmHWM:");
    state.counters["extra_MB"] = statusMegabytes("VmHWM:") - before;
    tarvel::data::setFolder(QString());
}
BENCHMARK(BM_HostileListFill)->DenseRange(0, int(std::size(kCases)) - 1)->Unit(benchmark::kMillisecond)->Iterations(2);

// The postal search for a code the long items end in.
void BM_HostileSearch(benchmark::State &state)
{
    const int which = int(state.range(0));
    state.SetLabel(kCases[which].name);
    prepare(which);
    const double before = statusMegabytes("VmRSS:");
    resetPeak();
    qsizetype shown = 0;
    for ([[maybe_unused]] auto _ : state) {
        const tarvel::directories::PostalSearch found = tarvel::directories::searchPostalCode(QStringLiteral("123456"));
        const tarvel::shell::Answer lines = tarvel::directories::postalResultLines(found.match);
        shown = lines.line(1).size() + lines.line(2).size() + lines.line(3).size();
        benchmark::DoNotOptimize(shown);
    }
    state.counters["shown_chars"] = double(shown);
    state.counters["peak_MB"] = statusMegabytes("VmHWM:");
    state.counters["extra_MB"] = statusMegabytes("VmHWM:") - before;
    tarvel::data::setFolder(QString());
}
BENCHMARK(BM_HostileSearch)->DenseRange(0, int(std::size(kCases)) - 1)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
