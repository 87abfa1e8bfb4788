#include "lookups/elementstring.h"

#include <QRegularExpression>

namespace tarvel::lookups {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool allDigits(QStringView s)
{
    return std::all_of(s.begin(), s.end(), isAsciiDigit);
}

// How many digits the application identifier at the start of s has, by its first two
// (GS1 General Specifications, the table of application identifiers); 0 when s does
// not start with two digits.
int identifierLength(QStringView s)
{
    if (s.size() < 2 || !isAsciiDigit(s[0]) || !isAsciiDigit(s[1]))
        return 0;
    const int two = s.left(2).toInt();
    if (two <= 22 || two == 30 || two == 37 || two >= 90)
        return 2;
    if ((two >= 23 && two <= 25) || (two >= 40 && two <= 42))
        return 3;
    return 4;
}

// Data length of the identifiers whose length is fixed in advance, and which therefore
// need no separator after them; 0 for a field that runs to a separator.
int predefinedLength(QStringView ai)
{
    const int two = ai.left(2).toInt();
    switch (two) {
    case 0: return 18;
    case 1:
    case 2:
    case 3: return 14;
    case 4: return 16;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
    case 19: return 6;
    case 20: return 2;
    case 31:
    case 32:
    case 33:
    case 34:
    case 35:
    case 36: return 6;
    case 41: return 13;
    default: return 0;
    }
}

int maximumLength(QStringView ai)
{
    if (ai == u"10" || ai == u"21" || ai == u"22")
        return 20;
    return 90;
}

// A scanner that leaves out the separators still types the crypto tail of a Russian
// marking code in one of a few shapes (verification key and code, or the short tail of
// foodstuffs), perhaps followed by fixed-length fields (weight, dates): where the rest
// of the text has exactly such a shape, the serial before it ends there.
bool isMarkingTail(QStringView rest)
{
    static const QRegularExpression tail(
        QStringLiteral(R"(^(?:91[!-~]{4}92(?:[!-~]{44}|[!-~]{88})|93[!-~]{4})(?:3[1-6]\d{8}|1[1-7]\d{6})*$)"));
    return tail.match(rest.toString()).hasMatch();
}

bool validGtin(QStringView gtin)
{
    return gtin.size() == 14 && allDigits(gtin) && gtinCheckDigit(gtin) == gtin[13].unicode() - u'0';
}

void take(ElementString &e, QStringView ai, QStringView data)
{
    if (ai == u"21")
        e.serial = data.toString();
    else if (ai == u"10")
        e.batch = data.toString();
    else if (ai == u"17" && allDigits(data)) {
        const int month = data.mid(2, 2).toInt();
        const int day = data.mid(4, 2).toInt();
        if (month >= 1 && month <= 12 && day <= 31)
            e.expiry = data.toString();
    }
}

std::optional<ElementString> readBracketed(const QString &text)
{
    static const QRegularExpression element(QStringLiteral(R"(\G\s*\((\d{2,4})\)\s*([^(]*))"));
    ElementString e;
    qsizetype at = 0;
    bool first = true;
    while (at < text.size()) {
        const QRegularExpressionMatch m = element.match(text, at);
        if (!m.hasMatch() || m.capturedLength() == 0)
            break;
        const QStringView ai = m.capturedView(1);
        const QStringView data = m.capturedView(2).trimmed();
        if (first) {
            if (ai != u"01" || !validGtin(data))
                return std::nullopt;
            e.gtin = data.toString();
            first = false;
        } else {
            take(e, ai, data);
        }
        at = m.capturedEnd();
    }
    if (first)
        return std::nullopt;
    return e;
}

} // namespace

int gtinCheckDigit(QStringView digits)
{
    if (digits.size() < 2)
        return -1;
    int sum = 0;
    int weight = 3;
    for (qsizetype i = digits.size() - 2; i >= 0; --i) {
        if (!isAsciiDigit(digits[i]))
            return -1;
        sum += (digits[i].unicode() - u'0') * weight;
        weight = 4 - weight;
    }
    return (10 - sum % 10) % 10;
}

std::optional<ElementString> readElementString(QStringView text)
{
    // A scanner set to announce the symbology sends "]d2" (DataMatrix), "]C1" (GS1-128),
    // "]Q3" (QR) first; some send the leading FNC1 as a separator.
    if (text.size() >= 3 && text[0] == u']')
        text = text.mid(3);
    if (!text.isEmpty() && text[0] == QChar(groupSeparator))
        text = text.mid(1);
    if (text.startsWith(u'('))
        return readBracketed(text.toString());
    if (!text.startsWith(u"01") || text.size() < 16 || !validGtin(text.mid(2, 14)))
        return std::nullopt;

    ElementString e;
    e.gtin = text.mid(2, 14).toString();
    const qsizetype n = text.size();
    qsizetype pos = 16;
    while (pos < n) {
        if (text[pos] == QChar(groupSeparator)) {
            ++pos;
            continue;
        }
        const int aiLength = identifierLength(text.mid(pos));
        if (aiLength == 0 || pos + aiLength > n || !allDigits(text.mid(pos, aiLength)))
            break;
        const QStringView ai = text.mid(pos, aiLength);
        const qsizetype start = pos + aiLength;
        qsizetype end;
        if (const int fixed = predefinedLength(ai)) {
            end = start + fixed;
            if (end > n)
                break;
        } else {
            end = text.indexOf(QChar(groupSeparator), start);
            if (end < 0) {
                end = n;
                for (qsizetype p = start + 1; p < n; ++p) {
                    if (isMarkingTail(text.mid(p))) {
                        end = p;
                        break;
                    }
                }
            }
            // Longer than the field may be: a separator was lost somewhere, and where
            // the field ends cannot be told.
            if (end - start > maximumLength(ai) || end == start)
                break;
        }
        take(e, ai, text.mid(start, end - start));
        pos = end;
    }
    return e;
}

QString gtinAsBarcode(QStringView gtin14)
{
    if (gtin14.size() == 14 && gtin14.startsWith(u'0'))
        return gtin14.mid(1).toString();
    return gtin14.toString();
}

QStringList elementStringDetails(const ElementString &e)
{
    QStringList details;
    if (!e.serial.isEmpty())
        details << QStringLiteral("серийный номер: %1").arg(e.serial);
    if (!e.expiry.isEmpty()) {
        // YYMMDD, in this century; day 00 stands for the end of the month.
        const QString year = QStringLiteral("20") + e.expiry.left(2);
        const QString month = e.expiry.mid(2, 2);
        const QString day = e.expiry.mid(4, 2);
        details << QStringLiteral("годен до: %1")
                       .arg(day == u"00" ? month + u'.' + year : day + u'.' + month + u'.' + year);
    }
    if (!e.batch.isEmpty())
        details << QStringLiteral("партия: %1").arg(e.batch);
    return details;
}

QString sentence(const QStringList &parts)
{
    QString s = parts.join(QStringLiteral("; "));
    if (!s.isEmpty())
        s[0] = s[0].toUpper();
    return s;
}

QStringList elementStringLines(const ElementString &e)
{
    QStringList details = elementStringDetails(e);
    QString product = QStringLiteral("Код товара: %1").arg(gtinAsBarcode(e.gtin));
    if (!e.serial.isEmpty())
        product += QStringLiteral("; ") + details.takeFirst();
    return {product, sentence(details)};
}

} // namespace tarvel::lookups
