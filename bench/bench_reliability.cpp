// What a hostile user can make the program wait for: pictures that are small but slow to
// decode, a missing picture in a folder of 100,000 files, and desktop tools that never
// answer or never stop answering. Each case reports wall time, the peak memory of the
// process during it (peak_MB) and what reached the user.
#include "../tests/common/procstatus.h"
#include "../tests/common/slowpictures.h"
#include "base/widgets/messagebox.h"
#include "base/widgets/messagebox_p.h"
#include "data/datafolder.h"
#include "data/datafolder_p.h"
#include "data/widgets/picture.h"
#include "data/widgets/scaledpicture.h"
#include "lists/widgets/picturereporter.h"
#include "lists/widgets/picturereporter_p.h"
#include "program.h"
#include "shell/widgets/mainwindow.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

using tarvel::testing::resetPeak;
using tarvel::testing::statusMegabytes;

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Messages are counted, not shown.
struct SwallowedMessages
{
    SwallowedMessages()
    {
        tarvel::shell::setMessageSink([this](const QString &) { ++count; });
    }
    ~SwallowedMessages() { tarvel::shell::setMessageSink({}); }
    int count = 0;
};

// A grey 1600 x 1600 picture of noise, progressive, each of 19 coefficients refined in
// five scans of successive approximation: 97 scans in all (jpegtran writes at most 100),
// coded arithmetically or with Huffman codes. Made by jpegtran (libjpeg-turbo-progs);
// empty where there is none.
QByteArray progressiveNoiseJpeg(bool arithmetic)
{
    QTemporaryDir dir;
    QImage noise(1600, 1600, QImage::Format_Grayscale8);
    QRandomGenerator random(33);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.scanLine(y)[x] = uchar(random.bounded(256));
    if (!noise.save(dir.filePath(QStringLiteral("in.jpg")), "jpeg", 95))
        return {};
    QByteArray script = "0: 0 0 0 1;\n0: 0 0 1 0;\n";
    for (int k = 1; k <= 19; ++k) {
        const QByteArray band = QByteArray::number(k) + ' ' + QByteArray::number(k) + ' ';
        script += "0: " + band + "0 4;\n";
        for (int al = 4; al > 0; --al)
            script += "0: " + band + QByteArray::number(al) + ' ' + QByteArray::number(al - 1) + ";\n";
    }
    QFile scans(dir.filePath(QStringLiteral("scans.txt")));
    if (!scans.open(QIODevice::WriteOnly) || scans.write(script) != script.size())
        return {};
    scans.close();
    QStringList args{QStringLiteral("-scans"), scans.fileName()};
    if (arithmetic)
        args << QStringLiteral("-arithmetic");
    args << QStringLiteral("-outfile") << dir.filePath(QStringLiteral("out.jpg"))
         << dir.filePath(QStringLiteral("in.jpg"));
    QProcess jpegtran;
    jpegtran.start(QStringLiteral("jpegtran"), args);
    if (!jpegtran.waitForFinished(60000) || jpegtran.exitCode() != 0)
        return {};
    QFile out(dir.filePath(QStringLiteral("out.jpg")));
    return out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray();
}

struct SlowPicture
{
    const char *name;
    QByteArray (*make)();
};

const SlowPicture kPictures[] = {
    {"progressive JPEG 2880x2880, 20,000 scans", [] { return tarvel::testing::manyScanJpeg(2880, 2880, 19999); }},
    {"progressive JPEG 2880x2880, 200,000 scans", [] { return tarvel::testing::manyScanJpeg(2880, 2880, 199999); }},
    {"progressive JPEG 2880x2880, 200 scans", [] { return tarvel::testing::manyScanJpeg(2880, 2880, 199); }},
    // The most work a picture may still ask for (picturestructure.h).
    {"progressive JPEG 2880x2880, 60 scans", [] { return tarvel::testing::manyScanJpeg(2880, 2880, 58); }},
    {"GIF of 100,000 frames", [] { return tarvel::testing::manyFrameGif(100000); }},
    {"JPEG with 100,000 empty comments",
     [] { return tarvel::testing::withSideSegments(tarvel::testing::manyScanJpeg(64, 48, 0), 100000); }},
    {"JPEG with 200,000 empty comments",
     [] { return tarvel::testing::withSideSegments(tarvel::testing::manyScanJpeg(64, 48, 0), 200000); }},
    {"GIF 16x16, codes of 1 MB repeating the longest string",
     [] { return tarvel::testing::lzwFloodGif(16, 16, 1 << 20); }},
    {"GIF 16x16, codes of 7 MB repeating the longest string",
     [] { return tarvel::testing::lzwFloodGif(16, 16, 7 << 20); }},
    {"arithmetic-coded progressive JPEG 1600x1600, 97 scans", [] { return progressiveNoiseJpeg(true); }},
    {"Huffman-coded progressive JPEG 1600x1600, 97 scans", [] { return progressiveNoiseJpeg(false); }},
};

// Writes a picture as an installed one is: unchanged for a while, so a window may keep
// what it read.
void writeInstalled(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile f(dir.filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
}

// A flag window's preview: the same unchanged picture loaded on three ticks in a row.
void BM_SlowPicture(benchmark::State &state)
{
    const SlowPicture &c = kPictures[state.range(0)];
    state.SetLabel(c.name);
    const QByteArray bytes = c.make();
    if (bytes.isEmpty()) {
        state.SkipWithError("could not make the picture");
        return;
    }
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("FLAGI"));
    writeInstalled(dir, QStringLiteral("FLAGI/Австрия.JPG"), bytes);
    tarvel::data::setFolder(dir.path());
    SwallowedMessages messages;
    QLabel box;
    const double before = statusMegabytes("VmRSS:");
    resetPeak();
    double first = 0;
    double repeats = 0;
    int status = -1;
    int reads = 0;
    constexpr int ticks = 3;
    for ([[maybe_unused]] auto _ : state) {
        tarvel::lists::PictureReporter reporter;
        for (int tick = 0; tick < ticks; ++tick) {
            QElapsedTimer clock;
            clock.start();
            status = int(reporter.load(&box, QStringLiteral("\\FLAGI\\Австрия.JPG"), true));
            (tick == 0 ? first : repeats) += double(clock.nsecsElapsed()) / 1e6;
        }
        reads = filesRead(reporter);
    }
    // Later loads of the unchanged file only show what was decoded the first time.
    state.counters["files_decoded"] = reads;
    state.counters["first_load_ms"] = first / double(state.iterations());
    state.counters["next_load_ms"] = repeats / double(state.iterations()) / (ticks - 1);
    state.counters["shown"] = status == int(tarvel::data::PictureStatus::Shown);
    state.counters["messages"] = messages.count;
    state.counters["file_KB"] = double(QFileInfo(dir.filePath(QStringLiteral("FLAGI/Австрия.JPG"))).size()) / 1024;
    state.counters["peak_MB"] = statusMegabytes("VmHWM:");
    state.counters["extra_MB"] = statusMegabytes("VmHWM:") - before;
    tarvel::data::setFolder(QString());
}
BENCHMARK(BM_SlowPicture)->DenseRange(0, int(std::size(kPictures)) - 1)->Iterations(1)->Unit(benchmark::kMillisecond);

// A sound 34 x 20 flag in red whose companion for scale 2 is hostile: each showing, in a
// window opened again and again, loads the flag; the companion is decoded or refused.
// Run with QT_SCALE_FACTOR=2, or the companion is never looked at.
QByteArray encodedPicture(const QSize &size, const char *format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

const SlowPicture kCompanions[] = {
    {"sound companion", [] { return encodedPicture(QSize(68, 40), "png"); }},
    {"companion with 100 compressed texts (780 KB)",
     [] { return tarvel::testing::withCompressedText(encodedPicture(QSize(68, 40), "png"), 100, 8 << 20); }},
    {"companion with 1,000 compressed texts (7.8 MB)",
     [] { return tarvel::testing::withCompressedText(encodedPicture(QSize(68, 40), "png"), 950, 8 << 20); }},
    {"companion of 2800 x 2800, another size", [] { return encodedPicture(QSize(2800, 2800), "png"); }},
};

void BM_CostlyCompanion(benchmark::State &state)
{
    const SlowPicture &c = kCompanions[state.range(0)];
    state.SetLabel(c.name);
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("FLAGI"));
    const QByteArray companion = c.make();
    for (const auto &[name, bytes] :
         {std::pair{QStringLiteral("FLAGI/Австрия.JPG"), encodedPicture(QSize(34, 20), "jpeg")},
          std::pair{QStringLiteral("FLAGI/Австрия@2x.png"), companion}})
        writeInstalled(dir, name, bytes);
    tarvel::data::setFolder(dir.path());
    SwallowedMessages messages;
    QLabel box;
    const double before = statusMegabytes("VmRSS:");
    resetPeak();
    constexpr int showings = 5;
    double first = 0;
    double next = 0;
    qreal ratio = 0;
    const int decodedBefore = tarvel::data::companionsDecoded();
    for ([[maybe_unused]] auto _ : state) {
        for (int showing = 0; showing < showings; ++showing) {
            tarvel::lists::PictureReporter reporter; // a new opening of the window
            QElapsedTimer clock;
            clock.start();
            reporter.load(&box, QStringLiteral("\\FLAGI\\Австрия.JPG"), true);
            (showing == 0 ? first : next) += double(clock.nsecsElapsed()) / 1e6;
        }
        ratio = box.pixmap().devicePixelRatio();
    }
    state.counters["first_showing_ms"] = first / double(state.iterations());
    state.counters["next_showing_ms"] = next / double(state.iterations()) / (showings - 1);
    state.counters["companion_decodes"] = tarvel::data::companionsDecoded() - decodedBefore;
    state.counters["shown_ratio"] = ratio;
    state.counters["messages"] = messages.count;
    state.counters["file_KB"] = double(companion.size()) / 1024;
    state.counters["peak_MB"] = statusMegabytes("VmHWM:");
    state.counters["extra_MB"] = statusMegabytes("VmHWM:") - before;
    tarvel::data::setFolder(QString());
}
BENCHMARK(BM_CostlyCompanion)
    ->DenseRange(0, int(std::size(kCompanions)) - 1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A flag chosen in the list whose picture is missing from a folder of 100,000 files:
// what each preview tick costs.
void BM_MissingPictureInLargeFolder(benchmark::State &state)
{
    const int files = int(state.range(0));
    QTemporaryDir dir;
    const QString flags = dir.filePath(QStringLiteral("FLAGI"));
    QDir().mkpath(flags);
    for (int i = 0; i < files; ++i)
        QFile(flags + QStringLiteral("/Страна %1.JPG").arg(i)).open(QIODevice::WriteOnly);
    // As an installed folder is: unchanged for a while.
    const timespec anHourAgo[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
    ::utimensat(AT_FDCWD, QFile::encodeName(flags).constData(), anHourAgo, 0);
    tarvel::data::setFolder(dir.path());
    SwallowedMessages messages;
    QLabel box;
    const double before = statusMegabytes("VmRSS:");
    resetPeak();
    constexpr int ticks = 20;
    double first = 0;
    double next = 0;
    double cpu = 0;
    for ([[maybe_unused]] auto _ : state) {
        tarvel::lists::PictureReporter reporter;
        const double cpuStart = cpuMs();
        for (int tick = 0; tick < ticks; ++tick) {
            QElapsedTimer clock;
            clock.start();
            reporter.load(&box, QStringLiteral("\\FLAGI\\Австрия.JPG"), true);
            (tick == 0 ? first : next) += double(clock.nsecsElapsed()) / 1e6;
        }
        cpu += cpuMs() - cpuStart;
    }
    state.counters["first_tick_ms"] = first / double(state.iterations());
    state.counters["next_tick_ms"] = next / double(state.iterations()) / (ticks - 1);
    state.counters["cpu_ms_per_tick"] = cpu / double(state.iterations()) / ticks;
    state.counters["messages"] = messages.count;
    state.counters["peak_MB"] = statusMegabytes("VmHWM:");
    state.counters["extra_MB"] = statusMegabytes("VmHWM:") - before;
    tarvel::data::setFolder(QString());
}
BENCHMARK(BM_MissingPictureInLargeFolder)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

// Catches what the program hands to the desktop.
class Handed : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls.append(url); }
};

struct StandIn
{
    const char *name;
    const char *script;
};

const StandIn kStandIns[] = {
    {"xdg-mime never answers", "exec sleep 30\n"},
    {"xdg-mime floods its output", "exec yes flood.desktop\n"},
    {"xdg-mime names a viewer", "echo viewer.desktop\n"},
};

// The help command with a desktop tool stand-in first on PATH: how long the main window
// is held, and how long until the help reaches the desktop.
void BM_HelpWithDesktopStandIn(benchmark::State &state)
{
    const StandIn &c = kStandIns[state.range(0)];
    state.SetLabel(c.name);
    QTemporaryDir bin;
    {
        QFile f(bin.filePath(QStringLiteral("xdg-mime")));
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray("#!/bin/sh\n") + c.script);
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
    Handed handed;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &handed, "open");
    SwallowedMessages messages;
    tarvel::shell::MainWindow w(tarvel::programCommands());
    w.show();
    QApplication::processEvents();
    const double before = statusMegabytes("VmRSS:");
    resetPeak();
    double held = 0;
    double reached = -1;
    for ([[maybe_unused]] auto _ : state) {
        handed.urls.clear();
        QElapsedTimer clock;
        clock.start();
        w.findChild<QAction *>(QStringLiteral("S1"))->trigger();
        held = double(clock.nsecsElapsed()) / 1e6;
        while (handed.urls.isEmpty() && messages.count == 0 && clock.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        reached = handed.urls.isEmpty() ? -1 : double(clock.nsecsElapsed()) / 1e6;
    }
    state.counters["window_held_ms"] = held;
    state.counters["help_handed_ms"] = reached;
    state.counters["messages"] = messages.count;
    state.counters["peak_MB"] = statusMegabytes("VmHWM:");
    state.counters["extra_MB"] = statusMegabytes("VmHWM:") - before;
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    qputenv("PATH", path);
}
BENCHMARK(BM_HelpWithDesktopStandIn)
    ->DenseRange(0, int(std::size(kStandIns)) - 1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

#include "bench_reliability.moc"
