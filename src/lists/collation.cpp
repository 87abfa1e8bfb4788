#include "lists/collation.h"

#include <algorithm>
#include <cstring>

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
        return c; // blanks and punctuation first, in code order
    }
    if (c == 0x0401 || c == 0x0451) // Ё ё
        return 0x0300 + 6;
    if (c >= 0x0410 && c <= 0x042F)
        c += 0x20;
    if (c >= 0x0430 && c <= 0x044F) {
        const int rank = c - 0x0430; // а=0 … я=31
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
    // The order of the keys, weight by weight, without making them: the same answer
    // with no allocation, where a sort or a check calls it over and over.
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const quint32 wa = weight(a[i].unicode());
        const quint32 wb = weight(b[i].unicode());
        if (wa != wb)
            return wa < wb ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

namespace {

// Every UTF-16 unit's place among all the weights: the same order as the weights, in
// two bytes instead of three. Built once, on first use.
const quint16 *rankTable()
{
    static const std::vector<quint16> table = [] {
        constexpr quint32 weightCount = 0x20000; // weight() stays below this
        std::vector<quint32> weights(0x10000);
        std::vector<quint8> used(weightCount, 0);
        for (quint32 u = 0; u < 0x10000; ++u) {
            weights[u] = weight(char16_t(u));
            used[weights[u]] = 1;
        }
        std::vector<quint16> rankOfWeight(weightCount, 0);
        quint32 next = 0;
        for (quint32 w = 0; w < weightCount; ++w) {
            rankOfWeight[w] = quint16(next);
            next += used[w];
        }
        std::vector<quint16> out(0x10000);
        for (quint32 u = 0; u < 0x10000; ++u)
            out[u] = rankOfWeight[weights[u]];
        return out;
    }();
    return table.data();
}

// Big-endian ranks, so that memcmp orders keys as the weights order the characters.
void appendRankKey(QStringView text, const quint16 *ranks, char *&out)
{
    for (QChar c : text) {
        const quint16 r = ranks[c.unicode()];
        *out++ = char(r >> 8);
        *out++ = char(r & 0xFF);
    }
}

QByteArray rankKey(QStringView text)
{
    QByteArray key(text.size() * 2, Qt::Uninitialized);
    char *out = key.data();
    appendRankKey(text, rankTable(), out);
    return key;
}

} // namespace

SortedEntries sortedEntries(QStringList entries)
{
    const quint16 *ranks = rankTable();
    const qsizetype n = entries.size();

    // The first four characters of each key ride along in the sort slot itself: most
    // comparisons end there without touching the key block or the texts.
    struct Slot
    {
        quint64 head;
        qsizetype start;
        quint32 size;
        quint32 index;
    };
    qsizetype total = 0;
    for (const QString &e : std::as_const(entries))
        total += e.size();
    SortedEntries out;
    out.keyBytes = QByteArray(total * 2, Qt::Uninitialized);
    std::vector<Slot> order(static_cast<size_t>(n));
    char *const base = out.keyBytes.data();
    char *write = base;
    for (qsizetype i = 0; i < n; ++i) {
        const QString &e = std::as_const(entries)[i];
        quint64 head = 0;
        const qsizetype inHead = std::min<qsizetype>(e.size(), 4);
        for (qsizetype k = 0; k < inHead; ++k)
            head |= quint64(ranks[e[k].unicode()]) << (48 - 16 * k);
        order[size_t(i)] = Slot{head, write - base, quint32(e.size()), quint32(i)};
        appendRankKey(e, ranks, write);
    }

    const QString *texts = std::as_const(entries).constData();
    std::sort(order.begin(), order.end(), [&](const Slot &a, const Slot &b) {
        if (a.head != b.head)
            return a.head < b.head;
        const quint32 common = std::min(a.size, b.size);
        if (common > 4) {
            const int c = std::memcmp(base + a.start + 8, base + b.start + 8, size_t(common - 4) * 2);
            if (c != 0)
                return c < 0;
        }
        if (a.size != b.size)
            return a.size < b.size;
        return texts[a.index] < texts[b.index];
    });

    out.texts.reserve(n);
    out.keys.reserve(size_t(n));
    for (const Slot &s : order) {
        out.texts.append(std::move(entries[s.index]));
        out.keys.push_back({s.start, qsizetype(s.size) * 2});
    }
    return out;
}

void sortEntries(QStringList &entries)
{
    entries = sortedEntries(std::move(entries)).texts;
}

qsizetype SortedEntries::firstWithPrefix(QStringView prefix) const
{
    const QByteArray pk = rankKey(prefix);
    const char *const base = keyBytes.constData();
    // Keys that begin with the prefix form one run; find where it starts.
    const auto it = std::lower_bound(keys.begin(), keys.end(), pk, [&](const KeySpan &k, const QByteArray &p) {
        const int c = std::memcmp(base + k.start, p.constData(), size_t(std::min(k.size, p.size())));
        return c < 0 || (c == 0 && k.size < p.size());
    });
    if (it == keys.end() || it->size < pk.size()
        || std::memcmp(base + it->start, pk.constData(), size_t(pk.size())) != 0)
        return -1;
    return it - keys.begin();
}

} // namespace tarvel::lists
