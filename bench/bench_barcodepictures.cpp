// From a dropped photo to the answer: reading the file, decoding it at its working
// size, finding the code and answering, per picture size. The photos are made from the
// slanted EAN-13 test picture, enlarged onto a grainy table and saved as a phone saves
// them (JPEG quality 85); "no code" is the worst case, a picture read in every pass
// (upright, turned by quarter and eighth turns, halved) without finding anything.
#include "lookups/picturecodes.h"
#include "lookups/widgets/picturecommand.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <map>

namespace {

struct Size
{
    const char *name;
    int width;
    int height;
    bool code;
};

const Size kSizes[] = {
    {"1 MP", 1152, 864, true},
    {"3 MP", 2000, 1500, true},
    {"6 MP", 3000, 2000, true},
    {"12 MP", 4000, 3000, true},
    {"24 MP", 6000, 4000, true},
    {"12 MP, no code", 4000, 3000, false},
    {"12 MP, code small", 4000, 3000, true},
};

QString photoFile(const QTemporaryDir &dir, int which)
{
    const Size &s = kSizes[which];
    const QString path = dir.filePath(QStringLiteral("photo%1.jpg").arg(which));
    if (QFile::exists(path))
        return path;
    QImage photo(s.width, s.height, QImage::Format_RGB32);
    photo.fill(QColor(138, 128, 112));
    if (s.code) {
        const QImage label(QStringLiteral(TARVEL_SOURCE_DIR "/tests/lookups/widgets/pictures/ean13-slant.jpg"));
        // As a person photographs a code: most of the picture; "small": a sixth of it.
        const bool small = std::string(s.name).find("small") != std::string::npos;
        const QSize size =
            label.size().scaled(s.width / (small ? 6 : 1), s.height / (small ? 6 : 1), Qt::KeepAspectRatio);
        QPainter(&photo).drawImage(QRect(QPoint((s.width - size.width()) / 2, (s.height - size.height()) / 2), size),
                                   label);
    }
    QRandomGenerator random(11);
    for (int y = 0; y < photo.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            const int n = int(random.bounded(21)) - 10;
            const QRgb p = row[x];
            row[x] = qRgb(std::clamp(qRed(p) + n, 0, 255), std::clamp(qGreen(p) + n, 0, 255),
                          std::clamp(qBlue(p) + n, 0, 255));
        }
    }
    photo.save(path, "JPEG", 85);
    return path;
}

void BM_PictureToAnswer(benchmark::State &state)
{
    static QTemporaryDir dir;
    const int which = int(state.range(0));
    state.SetLabel(kSizes[which].name);
    const QString path = photoFile(dir, which);
    bool found = false;
    for (auto _ : state) {
        tarvel::base::Answer a = tarvel::lookups::pictureFileAnswer(path);
        benchmark::DoNotOptimize(a);
        found = a.input.has_value();
    }
    state.counters["found"] = found ? 1 : 0;
}

} // namespace

BENCHMARK(BM_PictureToAnswer)->DenseRange(0, int(std::size(kSizes)) - 1)->Unit(benchmark::kMillisecond);
