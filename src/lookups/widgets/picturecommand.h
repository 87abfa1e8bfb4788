#pragma once
// Codes from pictures: the menu item that chooses a picture file, and what the main
// window hands over when a picture is dropped onto it or pasted into its input field.
// All three end in one answer (lookups/picturecodes.h).

#include "base/answer.h"
#include "lookups/picturecodes.h"

#include <QImage>
#include <QString>

class QMimeData;

namespace tarvel::lookups {

// The codes of a picture, read from its grey levels at most at the working size of
// photos (data/widgets/photo.h): as it stands, then turned by a quarter and by eighths
// of a turn until something is found (a barcode lying at a slant crosses no row of
// pixels from end to end), and last at half its size.
QList<Symbol> readPictureSymbols(const QImage &picture);

// The answer for a picture file: its product code, or one message (naming the file
// when it is no picture).
shell::Answer pictureFileAnswer(const QString &path);

// The answer for a picture in hand (pasted from the clipboard).
shell::Answer pictureAnswer(const QImage &picture);

// Whether dropped or pasted data is a picture to read: image data, or a picture file
// (by its name; its content is checked when it is read). Never in a build that does
// not read pictures.
bool holdsPicture(const QMimeData &data);
shell::Answer pictureDataAnswer(const QMimeData &data);

// The menu item: chooses a picture file in a standard file dialog and answers for it.
shell::Answer pictureCommand(const QString &input);

} // namespace tarvel::lookups
