#pragma once
// Reading the item-by-item text data files (Windows-1251).
//
// Items are separated by a comma or a line end (CR LF as one separator; a lone LF or
// CR ends a line too). Blanks before an item are skipped. An item that begins with a
// double quote runs to the next double quote, keeping commas and blanks; what follows
// the closing quote up to the separator is dropped. An empty line, two commas in a row
// or a comma before a line end give an empty item. The end of the file ends the last
// item, and nothing is read once the end is reached.

#include "data/cp1251.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <memory>

namespace tarvel::data {

struct ScanResult
{
    enum Status { Ok, Missing, Unreadable, UnterminatedQuote };
    Status status = Ok;
    QString path;  // full path of the file, for messages

    bool ok() const { return status == Ok; }
};

// The user's message for a failed scan, naming the file.
QString scanProblemText(const ScanResult &result);

// Walks the items of a file's content. Items are views into the content.
class ItemSplitter
{
public:
    explicit ItemSplitter(QByteArrayView content) : data(content.data()), end(content.data() + content.size()) {}

    // False once the end is reached; otherwise the next item.
    bool next(QByteArrayView &item);

    // A quoted item ran into the end of the file; it was handed over as far as it went.
    bool unterminatedQuote() const { return quoteOpen; }

private:
    void stepPastSeparator();
    const char *data;
    const char *end;
    bool quoteOpen = false;
};

// The whole content of a data file, held only while one scan runs.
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
    struct Impl;
    std::unique_ptr<Impl> impl;
    ScanResult res;
    QByteArrayView view;
};

// Hands every item of the file, in file order, to onItem as raw Windows-1251 bytes.
template <class F>
ScanResult scanRawItems(const QString &relativeName, F &&onItem)
{
    DataFileContent file(relativeName);
    if (!file.result().ok())
        return file.result();
    ItemSplitter items(file.bytes());
    for (QByteArrayView item; items.next(item);)
        onItem(item);
    ScanResult result = file.result();
    if (items.unterminatedQuote())
        result.status = ScanResult::UnterminatedQuote;
    return result;
}

// The same, decoded to text.
ScanResult scanItems(const QString &relativeName, const std::function<void(const QString &)> &onItem);

// Every item of a piece of content, decoded; for tools and tests.
QStringList splitItems(QByteArrayView content, bool *unterminatedQuote = nullptr);

} // namespace tarvel::data
