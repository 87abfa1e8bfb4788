#include "directories/postal.h"

#include "base/numbers.h"
#include "data/cp1251.h"
#include "directories/shippedfiles.h"

#include "data/bytesearch.h"

#include <cstring>

namespace tarvel::directories {

namespace {

bool isSeparator(char c)
{
    return c == ',' || c == '\r' || c == '\n';
}

// The same answer the long way: every item in turn, as scanRawItems hands them over.
PostalMatch lastItemByWalking(QByteArrayView content, QByteArrayView typed)
{
    PostalMatch out;
    data::ItemSplitter items(content);
    for (QByteArrayView item; items.next(item);) {
        if (endsInPostalCode(item, typed))
            out.item = item;
    }
    out.unterminatedQuote = items.unterminatedQuote();
    return out;
}

bool hasOpenQuote(QByteArrayView content)
{
    data::ItemSplitter items(content);
    for (QByteArrayView item; items.next(item);) {
    }
    return items.unterminatedQuote();
}

} // namespace

QString postalFileName()
{
    return QString::fromUtf16(names::postalCodes);
}

bool postalOpensList(QStringView input)
{
    return shell::leadingNumber(input) == 0;
}

PostalMatch lastItemEndingIn(QByteArrayView content, QByteArrayView typed)
{
    // A quote changes where items begin and end; an empty text matches empty items,
    // which have no bytes to search for. Both are rare, and walking the items is exact.
    if (typed.isEmpty() || content.isEmpty() || std::memchr(content.data(), '"', size_t(content.size())))
        return lastItemByWalking(content, typed);

    PostalMatch out;
    const qsizetype n = typed.size();
    // Without quotes an item is a run of bytes between separators: it never holds one,
    // and its last six bytes cannot be a longer text.
    if (n > 6)
        return out;
    for (char c : typed) {
        if (isSeparator(c))
            return out;
    }

    const char *const c = content.data();
    const qsizetype size = content.size();
    // An occurrence at p matches when it ends the item (a separator or the end follows)
    // and the item's last min(6, length) bytes are exactly the occurrence. The reader
    // skips the blanks an item begins with, so the item begins at the first non-blank
    // after the previous separator. Six bytes: the item must not begin after p. Fewer:
    // it must begin exactly at p.
    const bool blankFirst = typed[0] == ' ';
    qsizetype lastAt = -1;
    data::forEachOccurrence(content, typed, [&](qsizetype p) {
        const qsizetype e = p + n;
        if (e < size && !isSeparator(c[e]))
            return;
        if (n == 6 && !blankFirst) {
            lastAt = p;
            return;
        }
        qsizetype i = p - 1;
        while (i >= 0 && c[i] == ' ')
            --i;
        const bool onlyBlanksBefore = i < 0 || isSeparator(c[i]);
        if (n == 6 ? !onlyBlanksBefore : onlyBlanksBefore && !blankFirst)
            lastAt = p;
    });
    if (lastAt < 0)
        return out;

    const qsizetype e = lastAt + n;
    qsizetype s = lastAt;
    while (s > 0 && !isSeparator(c[s - 1]))
        --s;
    while (s < e && c[s] == ' ')
        ++s;
    out.item = QByteArrayView(c + s, e - s);
    return out;
}

PostalSearch searchPostalCode(const QString &typed)
{
    PostalSearch out;
    const data::DataFileContent file(postalFileName());
    out.scan = file.result();
    if (!out.scan.readable())
        return out;

    bool encodable = true;
    const QByteArray needle = data::toCp1251(typed, &encodable);
    // A character the code page lacks can be in no item; encoded as '?' it would match
    // a '?' in the file instead. The file is still read to its end, for its problems.
    const PostalMatch found =
        encodable ? lastItemEndingIn(file.bytes(), needle) : PostalMatch{{}, hasOpenQuote(file.bytes())};
    if (found.unterminatedQuote)
        out.scan.note(data::ScanResult::UnterminatedQuote);
    if (found.item)
        out.match = data::fromCp1251(data::cutItem(*found.item, out.scan));
    return out;
}

shell::Answer postalResultLines(const std::optional<QString> &match)
{
    constexpr qsizetype lineWidth = 47;
    if (!match)
        return shell::allLines(shell::notFoundText());
    if (match->size() <= lineWidth)
        return shell::allLines(*match);
    return shell::allLines(match->left(lineWidth) + u'-', u'-' + match->mid(lineWidth));
}

shell::Answer postalCodesCommand(const QString &input, const shell::Opener &list)
{
    shell::Answer a = shell::allLines({});
    if (postalOpensList(input)) {
        a.announce = QStringLiteral("Идет загрузка базы");
        a.window = list;
        return a;
    }
    a.announce = QStringLiteral("Идет поиск");
    a.then = [input] {
        const PostalSearch found = searchPostalCode(input);
        if (found.scan.status == data::ScanResult::Missing || found.scan.status == data::ScanResult::Unreadable) {
            // Nothing was searched, so "НЕ НАЙДЕН!" would be a wrong answer.
            shell::Answer none;
            none.messagesBefore = {data::scanProblemText(found.scan)};
            none.lines[0] = QString();
            return none;
        }
        shell::Answer result = postalResultLines(found.match);
        if (!found.scan.ok())
            result.messagesAfter = {data::scanProblemText(found.scan)};
        return result;
    };
    return a;
}

} // namespace tarvel::directories
