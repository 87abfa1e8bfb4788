#include "data/tdbreader.h"

#include "data/datafolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace tarvel::data {

QString scanProblemText(const ScanResult &result)
{
    const QString name = QDir::toNativeSeparators(result.path);
    switch (result.status) {
    case ScanResult::Ok:
        return {};
    case ScanResult::Missing:
        return QStringLiteral("Не найден файл данных %1. Переустановите программу.").arg(name);
    case ScanResult::Unreadable:
        return QStringLiteral("Не удается прочитать файл данных %1.").arg(name);
    case ScanResult::UnterminatedQuote:
        return QStringLiteral("Файл данных %1 поврежден: в конце файла не закрыта кавычка.").arg(name);
    }
    return {};
}

void ItemSplitter::stepPastSeparator()
{
    if (data >= end)
        return;
    if (*data == ',') {
        ++data;
    } else if (*data == '\r') {
        ++data;
        if (data < end && *data == '\n')
            ++data;
    } else if (*data == '\n') {
        ++data;
    }
}

bool ItemSplitter::next(QByteArrayView &item)
{
    if (data >= end)
        return false;
    while (data < end && *data == ' ')
        ++data;
    if (data < end && *data == '"') {
        const char *start = data + 1;
        const char *close = static_cast<const char *>(std::memchr(start, '"', end - start));
        if (!close) {
            quoteOpen = true;
            item = QByteArrayView(start, end - start);
            data = end;
            return true;
        }
        item = QByteArrayView(start, close - start);
        data = close + 1;
        while (data < end && *data != ',' && *data != '\r' && *data != '\n')
            ++data;
        stepPastSeparator();
        return true;
    }
    const char *start = data;
    while (data < end && *data != ',' && *data != '\r' && *data != '\n')
        ++data;
    item = QByteArrayView(start, data - start);
    stepPastSeparator();
    return true;
}

struct DataFileContent::Impl
{
    QFile file;
    QByteArray fallback;
};

DataFileContent::DataFileContent(const QString &relativeName) : impl(std::make_unique<Impl>())
{
    res.path = data::dataPath(relativeName);
    const QFileInfo info(res.path);
    if (!info.exists()) {
        res.status = ScanResult::Missing;
        return;
    }
    impl->file.setFileName(res.path);
    if (info.isDir() || !impl->file.open(QIODevice::ReadOnly)) {
        res.status = ScanResult::Unreadable;
        return;
    }
    const qint64 size = impl->file.size();
    if (size == 0)
        return;
    if (uchar *mapped = impl->file.map(0, size)) {
        view = QByteArrayView(reinterpret_cast<const char *>(mapped), size);
        return;
    }
    impl->fallback = impl->file.readAll();
    if (impl->file.error() != QFileDevice::NoError) {
        res.status = ScanResult::Unreadable;
        return;
    }
    view = impl->fallback;
}

DataFileContent::~DataFileContent() = default;

ScanResult scanItems(const QString &relativeName, const std::function<void(const QString &)> &onItem)
{
    return scanRawItems(relativeName, [&](QByteArrayView item) { onItem(fromCp1251(item)); });
}

QStringList splitItems(QByteArrayView content, bool *unterminatedQuote)
{
    QStringList out;
    ItemSplitter items(content);
    for (QByteArrayView item; items.next(item);)
        out.append(fromCp1251(item));
    if (unterminatedQuote)
        *unterminatedQuote = items.unterminatedQuote();
    return out;
}

} // namespace tarvel::data
