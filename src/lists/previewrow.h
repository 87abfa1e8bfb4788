#pragma once
// The rows of a preview table: a list window that shows a picture, a text or a colour
// for the entry in its edit line looks the edit line's text up here.

#include <QString>
#include <QStringView>

#include <span>

namespace tarvel::lists {

// One key and what it shows. The key is compared with the whole text of the list's edit
// line, exactly and case-sensitively; the first equal row wins.
struct PreviewRow
{
    const char16_t *key{};
    const char16_t *picture = nullptr;       // into Picture1 (relative name)
    const char16_t *secondPicture = nullptr; // into Picture2; null empties it
    const char16_t *text = nullptr;          // into the explanation box; null empties it
    int colour = -1;                         // 0xRRGGBB into the colour sample; -1: none
};

// The row whose key equals the text, or null.
inline const PreviewRow *findPreviewRow(std::span<const PreviewRow> rows, QStringView text)
{
    for (const PreviewRow &row : rows) {
        if (text == QStringView(row.key))
            return &row;
    }
    return nullptr;
}

// A picture's file name without its folders and extension: "\FLAGI\Сан Марино.JPG" gives
// "Сан Марино".
inline QString pictureTitle(QStringView relativeName)
{
    QStringView name = relativeName.mid(relativeName.lastIndexOf(u'\\') + 1);
    if (const qsizetype dot = name.lastIndexOf(u'.'); dot > 0)
        name = name.left(dot);
    return name.toString();
}

// What a screen reader calls the picture a row shows: "<kind>: <picture's title>", or
// without a kind the row's key, which for a symbol is its meaning.
inline QString previewPictureName(const PreviewRow &row, const char16_t *kind)
{
    if (kind)
        return QString::fromUtf16(kind) + QStringLiteral(": ") + pictureTitle(QStringView(row.picture));
    return QStringView(row.key).trimmed().toString();
}

} // namespace tarvel::lists
