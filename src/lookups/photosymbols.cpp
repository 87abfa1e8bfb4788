#include "lookups/greypicture.h"
#include "lookups/picturecodes.h"

#include <future>
#include <system_error>
#include <thread>

namespace tarvel::lookups {

namespace {

struct Pass
{
    int degrees = 0;
    bool halved = false;
};

QList<Symbol> readPass(const GreyPicture &picture, Pass pass)
{
    if (pass.halved) {
        QList<Symbol> symbols = readSymbols(halvedGrey(picture).view());
        for (Symbol &s : symbols)
            s.extent *= 2;
        return symbols;
    }
    if (pass.degrees == 0)
        return readSymbols(picture);
    return readSymbols(turnedGrey(picture, pass.degrees).view());
}

} // namespace

QList<Symbol> readPhotoSymbols(const GreyPicture &picture)
{
    if (!picturesReadable() || !picture.pixels || picture.width <= 0 || picture.height <= 0)
        return {};
    QList<Pass> passes{{0, false}, {90, false}, {45, false}, {135, false}};
    if (std::min(picture.width, picture.height) >= 400)
        passes.append({0, true});
    const bool twoAtATime = std::thread::hardware_concurrency() > 1;
    for (qsizetype i = 0; i < passes.size();) {
        std::future<QList<Symbol>> second;
        if (twoAtATime && i + 1 < passes.size()) {
            try {
                second = std::async(std::launch::async, readPass, picture, passes[i + 1]);
            } catch (const std::system_error &) {
                // No thread to be had: one pass after the other, as on one core.
            }
        }
        const QList<Symbol> first = readPass(picture, passes[i++]);
        QList<Symbol> next;
        if (second.valid()) {
            next = second.get();
            ++i;
        }
        if (!first.isEmpty())
            return first;
        if (!next.isEmpty())
            return next;
    }
    return {};
}

} // namespace tarvel::lookups
