#pragma once
// Reading the item-by-item text data files (Windows-1251).
//
// Items are separated by a comma or a line end (CR LF as one separator; a lone LF or
// CR ends a line too). Blanks before an item are skipped. An item that begins with a
// double quote runs to the next double quote, keeping commas and blanks; what follows
// the closing quote up to the separator is dropped. An empty line, two commas in a row
// or a comma before a line end give an empty item. The end of the file ends the last
// item, and nothing is read once the end is reached.
//
// Only regular files are read (a pipe or a device would block or never end). A file
// saved as UTF-8 (a byte-order mark, or valid UTF-8 with multi-byte sequences, which
// Windows-1251 Russian text never is) is read as UTF-8; its items are handed over in
// Windows-1251 like any other, a character the code page lacks as byte 0x98.

#include "data/cp1251.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace tarvel::data {

// Bounds on what one scan takes in, whatever a file holds. The real files are a few
// hundred kilobytes; a whole national postal directory would be a few megabytes, some
// 50,000 items of under 100 characters. The limits stay far above that and keep a list
// window's fill and sort within about a second and well under 200 MB.
inline constexpr qsizetype maxDataFileBytes = qsizetype(16) * 1024 * 1024;
inline constexpr qsizetype maxDataFileItems = 200'000;
// An item longer than this is cut: no entry comes near it, and a text of megabytes laid
// out in a list row or a result line freezes the window.
inline constexpr qsizetype maxItemLength = 500;

struct ScanResult
{
    // Later problems outrank earlier ones; a scan reports the gravest it met.
    enum Status { Ok, ItemTooLong, UnterminatedQuote, TooManyItems, TooLarge, Unreadable, Missing };
    Status status = Ok;
    QString path; // full path of the file, for messages
    QString why;  // Unreadable: why, in words for the user, where the system tells

    bool ok() const { return status == Ok; }
    // The file was read, at least in part, and its items can be used.
    bool readable() const { return status != Missing && status != Unreadable; }
    void note(Status problem)
    {
        if (problem > status)
            status = problem;
    }
};

// The user's message for a failed scan, naming the file.
QString scanProblemText(const ScanResult &result);

// Walks the items of a file's content. Items are views into the content.
class ItemSplitter
{
public:
    explicit ItemSplitter(QByteArrayView content)
        : begin(content.data()), data(content.data()), end(content.data() + content.size())
    {
    }

    // False once the end is reached; otherwise the next item.
    bool next(QByteArrayView &item);

    // A quoted item ran into the end of the file; it was handed over as far as it went.
    bool unterminatedQuote() const { return quoteOpen; }

    // Bytes of the content consumed so far, the separator after the last item included.
    qsizetype consumed() const { return data - begin; }

private:
    void stepPastSeparator();
    const char *begin;
    const char *data;
    const char *end;
    bool quoteOpen = false;
};

// An item within maxItemLength; a longer one is cut there and noted in the result.
inline QByteArrayView cutItem(QByteArrayView item, ScanResult &result)
{
    if (item.size() <= maxItemLength)
        return item;
    result.note(ScanResult::ItemTooLong);
    return item.first(maxItemLength);
}

// True when the bytes are valid UTF-8 holding at least one multi-byte sequence.
bool looksLikeUtf8(QByteArrayView bytes);

// The content of a data file as the items are read from it: Windows-1251, without a
// byte-order mark; UTF-8 content (see looksLikeUtf8) re-encoded.
QByteArray normalizedContent(QByteArray raw);

// The content of a data file, read whole (within maxDataFileBytes and maxDataFileItems)
// and held only while one scan runs.
class DataFileContent
{
public:
    explicit DataFileContent(const QString &relativeName);
    ~DataFileContent();
    DataFileContent(const DataFileContent &) = delete;
    DataFileContent &operator=(const DataFileContent &) = delete;

    const ScanResult &result() const { return res; }
    QByteArrayView bytes() const { return view; }

private:
    ScanResult res;
    QByteArray content;
    QByteArrayView view;
};

// Hands every item of the file, in file order, to onItem as raw Windows-1251 bytes.
template <class F>
ScanResult scanRawItems(const QString &relativeName, F &&onItem)
{
    DataFileContent file(relativeName);
    ScanResult result = file.result();
    if (!result.readable())
        return result;
    ItemSplitter items(file.bytes());
    for (QByteArrayView item; items.next(item);)
        onItem(cutItem(item, result));
    if (items.unterminatedQuote())
        result.note(ScanResult::UnterminatedQuote);
    return result;
}

} // namespace tarvel::data
