#pragma once
// The items of data-file content, decoded, read the way the program reads them (header
// only, so the core tests use it without the window library).

#include "data/cp1251.h"
#include "data/tdbreader.h"

#include <QStringList>

namespace tarvel::testing {

// Every item of a piece of content, and whether a quote was left open at its end.
inline QStringList splitItems(QByteArrayView content, bool *unterminatedQuote = nullptr)
{
    QStringList out;
    data::ItemSplitter items(content);
    for (QByteArrayView item; items.next(item);)
        out.append(data::fromCp1251(item));
    if (unterminatedQuote)
        *unterminatedQuote = items.unterminatedQuote();
    return out;
}

// Every item of a file in the data folder, as a list window scans it.
template <class F>
data::ScanResult scanItems(const QString &relativeName, F &&onItem)
{
    return data::scanRawItems(relativeName, [&](QByteArrayView item) { onItem(data::fromCp1251(item)); });
}

} // namespace tarvel::testing
