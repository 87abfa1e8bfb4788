// Filling a reference list from a data file: reading its items, sorting them, both, and
// the whole way from file to a shown, sorted list; beside them `LC_ALL=C sort` over the
// same file. Sizes run up to the most items the reader takes from one file
// (maxDataFileItems, 200,000): a larger file is cut there, so a larger size would
// measure the same work under a bigger name.
#include "data/datafolder.h"
#include "data/datafolder_p.h"
#include "data/tdbreader.h"
#include "lists/collation.h"
#include "lists/widgets/listcontrol.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

namespace {

QString itemsDir()
{
    static QTemporaryDir dir;
    return dir.path();
}

// Generated place names: Cyrillic syllables, some hyphenated, a six-digit code.
QString folderWithItems(int count)
{
    const QString name = QStringLiteral("items%1.tdb").arg(count);
    const QString path = itemsDir() + u'/' + name;
    if (!QFile::exists(path)) {
        static const char *syllables[] = {"мо", "ск", "ва", "ту", "ла", "ор",  "ёл",  "ка", "зань", "пе", "рм",
                                          "ом", "ск", "но", "во", "си", "бир", "гор", "но", "ал",   "тай"};
        QRandomGenerator rng(count);
        QByteArray out;
        for (int i = 0; i < count; ++i) {
            QString n;
            const int parts = 2 + rng.bounded(3);
            for (int p = 0; p < parts; ++p)
                n += QString::fromUtf8(syllables[rng.bounded(int(std::size(syllables)))]);
            n[0] = n[0].toUpper();
            if (rng.bounded(10) == 0)
                n += QStringLiteral("-На-Волге");
            n += QStringLiteral("-%1\r\n").arg(100000 + rng.bounded(900000));
            out += tarvel::data::toCp1251(n);
        }
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(out);
    }
    tarvel::data::setFolder(itemsDir());
    return u'\\' + name;
}

QStringList readAll(const QString &name)
{
    QStringList items;
    tarvel::data::scanRawItems(name, [&](QByteArrayView item) { items.append(tarvel::data::fromCp1251(item)); });
    return items;
}

// False, and the benchmark marked as failed, when the reader did not hand over every item.
bool readWhole(benchmark::State &state, const QStringList &items)
{
    if (items.size() == state.range(0))
        return true;
    state.SkipWithError("the reader handed over fewer items than the file holds");
    return false;
}

// Reading the file and decoding each item from Windows-1251.
void BM_ReadItems(benchmark::State &state)
{
    const QString name = folderWithItems(int(state.range(0)));
    for ([[maybe_unused]] auto _ : state) {
        QStringList items = readAll(name);
        if (!readWhole(state, items))
            break;
        benchmark::DoNotOptimize(items.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Sorting the decoded items the way a list window orders them (collation keys).
void BM_SortItems(benchmark::State &state)
{
    const QStringList items = readAll(folderWithItems(int(state.range(0))));
    if (!readWhole(state, items))
        return;
    for ([[maybe_unused]] auto _ : state) {
        tarvel::lists::SortedEntries sorted = tarvel::lists::sortedEntries(items);
        benchmark::DoNotOptimize(sorted.texts.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Both: what `sort` below does, file in, sorted lines out.
void BM_ReadAndSortItems(benchmark::State &state)
{
    const QString name = folderWithItems(int(state.range(0)));
    for ([[maybe_unused]] auto _ : state) {
        QStringList items = readAll(name);
        if (!readWhole(state, items))
            break;
        tarvel::lists::SortedEntries sorted = tarvel::lists::sortedEntries(std::move(items));
        benchmark::DoNotOptimize(sorted.texts.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// What the user waits for: file to a sorted list that is on screen.
void BM_FileToShownList(benchmark::State &state)
{
    const QString name = folderWithItems(int(state.range(0)));
    tarvel::lists::ListControl list;
    list.resize(530, 290);
    list.show();
    for ([[maybe_unused]] auto _ : state) {
        list.clear();
        QStringList items = readAll(name);
        if (!readWhole(state, items))
            break;
        list.setEntries(std::move(items));
        list.listView()->viewport()->repaint();
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

// `LC_ALL=C sort` over the same generated file, its output thrown away, started without a
// shell: it reads the file and orders the lines by their bytes, the floor for any sort of
// them; compare BM_ReadAndSortItems. (A collating locale is far slower on these
// Windows-1251 bytes, so it is not run here.)
void runSort(benchmark::State &state, const char *locale)
{
    const QString name = folderWithItems(int(state.range(0)));
    const QByteArray file = QFile::encodeName(itemsDir() + u'/' + name.mid(1));
    const QByteArray lcAll = QByteArray("LC_ALL=") + locale;
    char *env[] = {const_cast<char *>(lcAll.constData()), const_cast<char *>("PATH=/usr/bin:/bin"), nullptr};
    char *argv[] = {const_cast<char *>("sort"), const_cast<char *>(file.constData()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    for ([[maybe_unused]] auto _ : state) {
        pid_t pid = 0;
        int status = 0;
        if (posix_spawnp(&pid, "sort", &actions, nullptr, argv, env) != 0 || waitpid(pid, &status, 0) < 0
            || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("sort failed");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SortCommandLcAllC(benchmark::State &state)
{
    runSort(state, "C");
}

constexpr int kMostItems = int(tarvel::data::maxDataFileItems);

BENCHMARK(BM_ReadItems)->Arg(10000)->Arg(100000)->Arg(kMostItems)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortItems)->Arg(10000)->Arg(100000)->Arg(kMostItems)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndSortItems)->Arg(10000)->Arg(100000)->Arg(kMostItems)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortCommandLcAllC)->Arg(10000)->Arg(100000)->Arg(kMostItems)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileToShownList)->Arg(10000)->Arg(100000)->Arg(kMostItems)->Unit(benchmark::kMillisecond);
