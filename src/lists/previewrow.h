#pragma once
// The rows of a preview table: a list window that shows a picture, a text or a colour
// for the entry in its edit line looks the edit line's text up here.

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

} // namespace tarvel::lists
