#pragma once
// Grey pictures as the code reader takes them (one byte a pixel), and what is done to a
// photo before it is read: made grey, halved, turned. Written for photos of 3 to 6
// megapixels read while the user waits, so each is one pass over the pixels.

#include "lookups/picturecodes.h"

#include <vector>

namespace tarvel::lookups {

// A grey picture that owns its pixels, rows one after another.
struct GreyImage
{
    std::vector<uchar> pixels;
    int width = 0;
    int height = 0;

    GreyPicture view() const { return {pixels.data(), width, height, width}; }
};

// The grey of 32-bit pixels (0xAARRGGBB), weighted as the code reader weighs colours
// itself. With alpha, as the picture shows on white: a code drawn on a clear background
// reads as printed; without, the alpha byte is not looked at.
enum class Alpha { Ignored, OnWhite };
GreyImage greyOfArgb32(const uchar *pixels, int width, int height, int stride, Alpha alpha);

// Each two by two pixels as one, their mean; an odd last row or column is left out.
GreyImage halvedGrey(const GreyPicture &picture);

// The picture turned about its centre by degrees, in a frame that holds all of it; the
// corners it gains are white. Quarter turns move pixels as they are; other angles
// take each pixel between its four neighbours.
GreyImage turnedGrey(const GreyPicture &picture, int degrees);

} // namespace tarvel::lookups
