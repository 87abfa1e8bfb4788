#include "data/tdbreader.h"

#include "data/datafolder.h"
#include "data/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace tarvel::data {

QString scanProblemText(const ScanResult &result)
{
    const QString name = QDir::toNativeSeparators(result.path);
    switch (result.status) {
    case ScanResult::Ok: return {};
    case ScanResult::Missing: return QStringLiteral("Не найден файл данных %1. Переустановите программу.").arg(name);
    case ScanResult::Unreadable:
        if (!result.why.isEmpty())
            return QStringLiteral("Не удается прочитать файл данных %1: %2.").arg(name, result.why);
        return QStringLiteral("Не удается прочитать файл данных %1.").arg(name);
    case ScanResult::UnterminatedQuote:
        return QStringLiteral("Файл данных %1 поврежден: в конце файла не закрыта кавычка.").arg(name);
    case ScanResult::TooLarge:
        return QStringLiteral("Файл данных %1 слишком велик (больше %2 МБ). Показано только его начало.")
            .arg(name)
            .arg(maxDataFileBytes / (qint64(1024) * 1024));
    case ScanResult::TooManyItems:
        return QStringLiteral("В файле данных %1 больше %2 записей. Показаны только первые %2.")
            .arg(name)
            .arg(maxDataFileItems);
    case ScanResult::ItemTooLong:
        return QStringLiteral("В файле данных %1 есть записи длиннее %2 знаков. Они показаны не полностью.")
            .arg(name)
            .arg(maxItemLength);
    }
    return {};
}

void ItemSplitter::stepPastSeparator()
{
    if (data >= end)
        return;
    // One separator: a comma, a line end, or a Windows line end taken as one.
    const bool windowsLineEnd = *data == '\r';
    if (windowsLineEnd || *data == ',' || *data == '\n')
        ++data;
    if (windowsLineEnd && data < end && *data == '\n')
        ++data;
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

bool looksLikeUtf8(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *const end = p + bytes.size();
    bool multiByte = false;
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        // The lead byte fixes the length and the range of the second byte, which rules
        // out overlong forms, surrogates and code points above U+10FFFF.
        int length = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0)
                low = 0xA0;
            else if (c == 0xED)
                high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0)
                low = 0x90;
            else if (c == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        if (end - p < length || p[1] < low || p[1] > high)
            return false;
        for (int i = 2; i < length; ++i) {
            if (p[i] < 0x80 || p[i] > 0xBF)
                return false;
        }
        p += length;
        multiByte = true;
    }
    return multiByte;
}

QByteArray normalizedContent(QByteArray raw)
{
    const bool bom = raw.startsWith("\xEF\xBB\xBF");
    if (bom)
        raw.remove(0, 3);
    if (!bom && !looksLikeUtf8(raw))
        return raw;
    // 0x98 is unassigned in the code page and reads back as U+FFFD, so a character
    // outside it shows as a replacement mark, not as a '?' a user may have typed.
    return toCp1251(QString::fromUtf8(raw), nullptr, '\x98');
}

DataFileContent::DataFileContent(const QString &relativeName)
{
    const QString path = data::dataPath(relativeName);
    res.path = data::shownPath(path, relativeName);
    if (!QFileInfo::exists(path)) {
        // A file in a folder that may not be entered is not missing: reinstalling would
        // not bring it back.
        res.why = data::readProblem(path);
        res.status = res.why.isEmpty() ? ScanResult::Missing : ScanResult::Unreadable;
        return;
    }
    QByteArray raw;
    switch (data::readRegularFile(path, maxDataFileBytes, raw)) {
    case data::FileRead::Whole: break;
    case data::FileRead::TooLarge: res.status = ScanResult::TooLarge; break;
    case data::FileRead::Unreadable: res.why = data::readProblem(path); [[fallthrough]];
    case data::FileRead::NotRegular: res.status = ScanResult::Unreadable; return;
    }
    content = normalizedContent(std::move(raw));
    view = content;
    // Each item but the last ends in a separator byte, so only content this long can
    // hold more items than allowed.
    if (view.size() >= maxDataFileItems) {
        ItemSplitter items(view);
        qsizetype count = 0;
        for (QByteArrayView item; items.next(item);) {
            if (++count == maxDataFileItems) {
                const qsizetype cut = items.consumed();
                if (items.next(item)) {
                    view = view.first(cut);
                    res.note(ScanResult::TooManyItems);
                }
                break;
            }
        }
    }
}

DataFileContent::~DataFileContent() = default;

} // namespace tarvel::data
