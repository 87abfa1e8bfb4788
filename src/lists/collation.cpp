#include "lists/collation.h"

#include <algorithm>
#include <numeric>

namespace tarvel::lists {

namespace {

// Three bytes a character: room for every UTF-16 unit above the alphabet classes.
quint32 weight(char16_t c)
{
    if (c < 0x80) {
        if (c >= u'0' && c <= u'9')
            return 0x0100 + (c - u'0');
        if (c >= u'a' && c <= u'z')
            return 0x0200 + (c - u'a');
        if (c >= u'A' && c <= u'Z')
            return 0x0200 + (c - u'A');
        return c;  // blanks and punctuation first, in code order
    }
    if (c == 0x0401 || c == 0x0451)  // Ё ё
        return 0x0300 + 6;
    if (c >= 0x0410 && c <= 0x042F)
        c += 0x20;
    if (c >= 0x0430 && c <= 0x044F) {
        const int rank = c - 0x0430;  // а=0 … я=31
        return 0x0300 + (rank <= 5 ? rank : rank + 1);
    }
    if (c >= 0x0400 && c < 0x0500) {
        const char16_t lower = QChar::toLower(c);
        return 0x0400 + (lower - 0x0400);
    }
    return 0x10000 + QChar::toLower(c);
}

void appendWeight(QByteArray &key, quint32 w)
{
    key.append(char((w >> 16) & 0xFF));
    key.append(char((w >> 8) & 0xFF));
    key.append(char(w & 0xFF));
}

bool keyLess(const QByteArray &ka, const QString &ta, const QByteArray &kb, const QString &tb)
{
    const int c = std::memcmp(ka.constData(), kb.constData(), size_t(std::min(ka.size(), kb.size())));
    if (c != 0)
        return c < 0;
    if (ka.size() != kb.size())
        return ka.size() < kb.size();
    return ta < tb;
}

} // namespace

QByteArray collationKey(QStringView text)
{
    QByteArray key;
    key.reserve(text.size() * 3);
    for (QChar c : text)
        appendWeight(key, weight(c.unicode()));
    return key;
}

int collationCompare(QStringView a, QStringView b)
{
    const QByteArray ka = collationKey(a);
    const QByteArray kb = collationKey(b);
    const int c = std::memcmp(ka.constData(), kb.constData(), size_t(std::min(ka.size(), kb.size())));
    if (c != 0)
        return c;
    if (ka.size() != kb.size())
        return ka.size() < kb.size() ? -1 : 1;
    return a.compare(b);
}

SortedEntries sortedEntries(QStringList entries)
{
    std::vector<QByteArray> keys;
    keys.reserve(entries.size());
    for (const QString &e : entries)
        keys.push_back(collationKey(e));
    std::vector<qsizetype> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return keyLess(keys[a], entries[a], keys[b], entries[b]);
    });
    SortedEntries out;
    out.texts.reserve(entries.size());
    out.keys.reserve(entries.size());
    for (qsizetype i : order) {
        out.texts.append(std::move(entries[i]));
        out.keys.push_back(std::move(keys[i]));
    }
    return out;
}

void sortEntries(QStringList &entries)
{
    entries = sortedEntries(std::move(entries)).texts;
}

qsizetype SortedEntries::firstWithPrefix(QStringView prefix) const
{
    const QByteArray pk = collationKey(prefix);
    const auto it = std::lower_bound(keys.begin(), keys.end(), pk, [](const QByteArray &k, const QByteArray &p) {
        return std::memcmp(k.constData(), p.constData(), size_t(std::min(k.size(), p.size()))) < 0
               || (k.size() < p.size() && std::memcmp(k.constData(), p.constData(), size_t(k.size())) == 0);
    });
    if (it == keys.end() || !it->startsWith(pk))
        return -1;
    return it - keys.begin();
}

} // namespace tarvel::lists
