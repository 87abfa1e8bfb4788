// The postal-code search reads the whole of "\index.tdb" on every press; it is measured
// here side by side with `grep -c` looking for the same code in the same file, and the
// postal list window is timed from opening to a shown, sorted list. Argument 0 stands
// for the shipped file, as the build put it beside the executables; any other number
// for a generated file of that many items, at most maxDataFileItems (200,000), the most
// the reader takes from one file: of a larger one the search would read only that many.
#include "data/cp1251.h"
#include "data/datafolder.h"
#include "data/datafolder_p.h"
#include "data/tdbreader.h"
#include "directories/postal.h"
#include "lists/widgets/listcontrol.h"
#include "program.h"
#include "shell/widgets/mainwindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h> // environ

#include <map>
#include <memory>
#include <random>

namespace {

using namespace tarvel;

const QString kWantedCode = QStringLiteral("614000");

// One folder per size, each holding a generated "\index.tdb" of that many items:
// "<place> <n>-<code>" lines with random six-digit codes; the wanted code appears a few
// times, the last of them near the end.
QString folderWithItems(int items)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> dirs;
    auto &dir = dirs[items];
    if (dir)
        return dir->path();
    dir = std::make_unique<QTemporaryDir>();
    const QStringList places = {QStringLiteral("Пермь"),         QStringLiteral("Усть-Кут"),
                                QStringLiteral("Горно-Алтайск"), QStringLiteral("Нижний Новгород"),
                                QStringLiteral("Кызыл"),         QStringLiteral("Петропавловск-Камчатский")};
    std::mt19937 random(items);
    std::uniform_int_distribution<int> code(100000, 999999);
    QByteArray content;
    content.reserve(qsizetype(items) * 34);
    for (int i = 0; i < items; ++i) {
        const bool wanted = i % (items / 4) == items / 8 || i == items - 3;
        const QString item = places[i % places.size()] + u' ' + QString::number(i) + u'-'
                             + (wanted ? kWantedCode : QString::number(code(random)));
        content += data::toCp1251(item);
        content += "\r\n";
    }
    QFile f(dir->path() + QStringLiteral("/index.tdb"));
    if (f.open(QIODevice::WriteOnly))
        f.write(content);
    return dir->path();
}

// The shipped file, or a generated one of that many items.
QString folderFor(const benchmark::State &state)
{
    return state.range(0) == 0 ? QCoreApplication::applicationDirPath() : folderWithItems(int(state.range(0)));
}

constexpr int kMostItems = int(data::maxDataFileItems);

// In the shipped file: Симферополь, a code near the end of the file in name order.
QString codeFor(const benchmark::State &state)
{
    return state.range(0) == 0 ? QStringLiteral("295000") : kWantedCode;
}

qsizetype itemsIn(const QString &folder)
{
    QFile f(folder + QStringLiteral("/index.tdb"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().count('\n') : -1;
}

void BM_PostalSearch(benchmark::State &state)
{
    data::setFolder(folderFor(state));
    const QString code = codeFor(state);
    for ([[maybe_unused]] auto _ : state) {
        const directories::PostalSearch found = directories::searchPostalCode(code);
        if (!found.match)
            state.SkipWithError("the wanted code was not found");
        benchmark::DoNotOptimize(found);
    }
    data::setFolder(QString());
}
BENCHMARK(BM_PostalSearch)->Arg(0)->Arg(100000)->Arg(kMostItems)->Unit(benchmark::kMillisecond);

// `grep -c -F <code> index.tdb`, started without a shell, its count thrown away.
void BM_GrepCount(benchmark::State &state)
{
    const QByteArray file = QFile::encodeName(folderFor(state) + QStringLiteral("/index.tdb"));
    const QByteArray code = codeFor(state).toLatin1();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    char *argv[] = {const_cast<char *>("grep"),
                    const_cast<char *>("-c"),
                    const_cast<char *>("-F"),
                    const_cast<char *>(code.constData()),
                    const_cast<char *>(file.constData()),
                    nullptr};
    for ([[maybe_unused]] auto _ : state) {
        pid_t pid = 0;
        int status = 0;
        if (posix_spawnp(&pid, "grep", &actions, nullptr, argv, environ) != 0 || waitpid(pid, &status, 0) < 0
            || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("grep failed");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
}
BENCHMARK(BM_GrepCount)->Arg(0)->Arg(100000)->Arg(kMostItems)->Unit(benchmark::kMillisecond);

// The same search the long way, walking every item as scanRawItems hands it over: what
// the search costs without its shortcut over separators.
void BM_PostalSearchItemWalk(benchmark::State &state)
{
    data::setFolder(folderFor(state));
    const QByteArray typed = data::toCp1251(codeFor(state));
    for ([[maybe_unused]] auto _ : state) {
        QByteArray last;
        data::scanRawItems(directories::postalFileName(), [&](QByteArrayView item) {
            if (directories::endsInPostalCode(item, typed))
                last = item.toByteArray();
        });
        if (last.isEmpty())
            state.SkipWithError("the wanted code was not found");
        benchmark::DoNotOptimize(last);
    }
    data::setFolder(QString());
}
BENCHMARK(BM_PostalSearchItemWalk)->Arg(0)->Arg(100000)->Arg(kMostItems)->Unit(benchmark::kMillisecond);

// Command10 with an empty input field, from the press to the list window shown with every
// entry sorted; the window is closed as soon as it is up.
void BM_OpenPostalList(benchmark::State &state)
{
    const QString folder = folderFor(state);
    const qsizetype items = itemsIn(folder);
    data::setFolder(folder);
    shell::MainWindow main(programCommands());
    main.show();
    for ([[maybe_unused]] auto _ : state) {
        QElapsedTimer clock;
        qint64 shownAfter = -1;
        qsizetype listed = 0;
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget *dlg = QApplication::activeModalWidget();
            if (!dlg || !dlg->isVisible())
                return;
            shownAfter = clock.nsecsElapsed();
            if (auto *list = dlg->findChild<lists::ListControl *>(QStringLiteral("Combo1")))
                listed = list->count();
            poll.stop();
            dlg->close();
        });
        poll.start();
        clock.start();
        main.button(QStringLiteral("Command10"))->click();
        if (listed != items) {
            state.SkipWithError("the list was not filled");
            break;
        }
        state.SetIterationTime(double(shownAfter) / 1e9);
    }
    data::setFolder(QString());
}
BENCHMARK(BM_OpenPostalList)->Arg(0)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
