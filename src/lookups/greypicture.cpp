#include "lookups/greypicture.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace tarvel::lookups {

GreyImage greyOfArgb32(const uchar *pixels, int width, int height, int stride, Alpha alpha)
{
    GreyImage grey;
    if (!pixels || width <= 0 || height <= 0)
        return grey;
    grey.width = width;
    grey.height = height;
    grey.pixels.resize(size_t(width) * size_t(height));
    uchar *out = grey.pixels.data();
    for (int y = 0; y < height; ++y) {
        const auto *row = reinterpret_cast<const std::uint32_t *>(pixels + size_t(y) * size_t(stride));
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = row[x];
            // ZXing's own weights for red, green and blue (306, 601, 117 of 1024).
            const unsigned grey = (306 * ((p >> 16) & 0xff) + 601 * ((p >> 8) & 0xff) + 117 * (p & 0xff) + 0x200) >> 10;
            if (alpha == Alpha::Ignored) {
                *out++ = uchar(grey);
            } else {
                const unsigned a = p >> 24;
                *out++ = uchar((grey * a + 255 * (255 - a) + 127) / 255);
            }
        }
    }
    return grey;
}

GreyImage halvedGrey(const GreyPicture &picture)
{
    GreyImage half;
    half.width = picture.width / 2;
    half.height = picture.height / 2;
    if (!picture.pixels || half.width <= 0 || half.height <= 0)
        return {};
    half.pixels.resize(size_t(half.width) * size_t(half.height));
    uchar *out = half.pixels.data();
    for (int y = 0; y < half.height; ++y) {
        const uchar *top = picture.pixels + size_t(2 * y) * size_t(picture.stride);
        const uchar *bottom = top + picture.stride;
        for (int x = 0; x < half.width; ++x)
            *out++ = uchar((top[2 * x] + top[2 * x + 1] + bottom[2 * x] + bottom[2 * x + 1] + 2) >> 2);
    }
    return half;
}

namespace {

GreyImage quarterTurned(const GreyPicture &picture, int quarters)
{
    const int w = picture.width;
    const int h = picture.height;
    GreyImage turned;
    turned.width = quarters % 2 ? h : w;
    turned.height = quarters % 2 ? w : h;
    turned.pixels.resize(size_t(w) * size_t(h));
    const auto at = [&](int x, int y) { return picture.pixels[size_t(y) * size_t(picture.stride) + size_t(x)]; };
    uchar *out = turned.pixels.data();
    for (int y = 0; y < turned.height; ++y)
        for (int x = 0; x < turned.width; ++x) {
            switch (quarters) {
            case 0: *out++ = at(x, y); break;
            case 1: *out++ = at(y, h - 1 - x); break;
            case 2: *out++ = at(w - 1 - x, h - 1 - y); break;
            default: *out++ = at(w - 1 - y, x); break;
            }
        }
    return turned;
}

} // namespace

GreyImage turnedGrey(const GreyPicture &picture, int degrees)
{
    if (!picture.pixels || picture.width <= 0 || picture.height <= 0)
        return {};
    degrees = ((degrees % 360) + 360) % 360;
    if (degrees % 90 == 0)
        return quarterTurned(picture, degrees / 90);

    const double angle = degrees * std::numbers::pi / 180;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const int w = picture.width;
    const int h = picture.height;
    GreyImage turned;
    const double spanX = std::abs(w * c) + std::abs(h * s);
    const double spanY = std::abs(w * s) + std::abs(h * c);
    turned.width = int(std::ceil(spanX - 1e-9));
    turned.height = int(std::ceil(spanY - 1e-9));
    turned.pixels.resize(size_t(turned.width) * size_t(turned.height));

    // Each pixel of the frame looks back into the picture, 16 bits of fraction: a step
    // along a row of the frame is a step of (cos, -sin) in the picture.
    constexpr double one = 65536.0;
    const std::int64_t stepX = std::llround(c * one);
    const std::int64_t stepY = std::llround(-s * one);
    // The picture's centre falls where the frame would have it unrounded.
    const double centreX = spanX / 2.0;
    const double centreY = spanY / 2.0;
    uchar *out = turned.pixels.data();
    for (int y = 0; y < turned.height; ++y) {
        const double v = y + 0.5 - centreY;
        const double u = 0.5 - centreX;
        // Where the first pixel of the row falls, less half a pixel: positions between
        // pixel centres.
        std::int64_t fx = std::llround((c * u + s * v + w / 2.0 - 0.5) * one);
        std::int64_t fy = std::llround((-s * u + c * v + h / 2.0 - 0.5) * one);
        for (int x = 0; x < turned.width; ++x, fx += stepX, fy += stepY) {
            const std::int64_t sx = fx >> 16;
            const std::int64_t sy = fy >> 16;
            if (sx < 0 || sy < 0 || sx >= w - 1 || sy >= h - 1) {
                *out++ = 255;
                continue;
            }
            const uchar *p = picture.pixels + size_t(sy) * size_t(picture.stride) + size_t(sx);
            const int ax = int((fx >> 8) & 0xff);
            const int ay = int((fy >> 8) & 0xff);
            const int top = p[0] * (256 - ax) + p[1] * ax;
            const int bottom = p[picture.stride] * (256 - ax) + p[picture.stride + 1] * ax;
            *out++ = uchar((top * (256 - ay) + bottom * ay + 32768) >> 16);
        }
    }
    return turned;
}

} // namespace tarvel::lookups
