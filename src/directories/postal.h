#pragma once
// The postal-code search: which item of "\index.tdb" ends in the typed code.

#include "base/answer.h"
#include "data/tdbreader.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace tarvel::directories {

QString postalFileName(); // "\index.tdb"

// True when the input reads as no number at all (empty, a word, a zero written in any
// way): the button then opens the list window instead of searching.
bool postalOpensList(QStringView input);

// True when the item's last six characters (the whole item when it is shorter) equal
// the typed text exactly, nothing trimmed. Both are Windows-1251 bytes.
inline bool endsInPostalCode(QByteArrayView item, QByteArrayView typed)
{
    const qsizetype n = item.size() < 6 ? item.size() : 6;
    return typed.size() == n && item.last(n) == typed;
}

// The last item of a file's content that ends in the typed text, as a view into the
// content; the same item a walk through every item (scanRawItems) would pick last.
struct PostalMatch
{
    std::optional<QByteArrayView> item;
    bool unterminatedQuote = false;
};
PostalMatch lastItemEndingIn(QByteArrayView content, QByteArrayView typed);

struct PostalSearch
{
    data::ScanResult scan;
    std::optional<QString> match; // the last matching item in file order
};

// Reads the whole file and keeps the last item that ends in the typed text.
PostalSearch searchPostalCode(const QString &typed);

// The answer as the result lines show it: "НЕ НАЙДЕН!", the item, or an item longer than
// 47 characters broken over lines 1 and 2 with a hyphen on each side of the break.
shell::Answer postalResultLines(const std::optional<QString> &match);

// The command (button `Command10`): a text that reads as no number opens the list
// (announcing the loading), any other is searched for (announcing the search). Either
// way the three lines are emptied first.
shell::Answer postalCodesCommand(const QString &input, const shell::Opener &list);

} // namespace tarvel::directories
