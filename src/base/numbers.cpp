#include "base/numbers.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace tarvel::base {

namespace {

bool isSkippable(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// A reader that hides the blanks standing anywhere inside the number.
class Cursor
{
public:
    explicit Cursor(QStringView t) : text(t) { skip(); }
    bool atEnd() const { return pos >= text.size(); }
    QChar peek() const { return atEnd() ? QChar() : text[pos]; }
    void next()
    {
        ++pos;
        skip();
    }
    qsizetype position() const { return pos; }
    void rewind(qsizetype p) { pos = p; }

private:
    void skip()
    {
        while (pos < text.size() && isSkippable(text[pos]))
            ++pos;
    }
    QStringView text;
    qsizetype pos = 0;
};

int digitValue(QChar c, int base)
{
    int v = -1;
    if (c >= u'0' && c <= u'9')
        v = c.unicode() - u'0';
    else if (c >= u'a' && c <= u'f')
        v = c.unicode() - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        v = c.unicode() - u'A' + 10;
    return v >= 0 && v < base ? v : -1;
}

double readRadix(Cursor &cur, int base)
{
    double value = 0;
    for (int d; (d = digitValue(cur.peek(), base)) >= 0; cur.next())
        value = value * base + d;
    return value;
}

// Roughly where the first significant digit of a plain decimal number stands: above 0
// for numbers of 1 and more, 0 or below for fractions. Only its sign is used.
long long decimalMagnitude(const std::string &number)
{
    long long exponent = 0;
    const size_t e = number.find('e');
    if (e != std::string::npos) {
        const bool negative = e + 1 < number.size() && number[e + 1] == '-';
        for (size_t i = e + 1; i < number.size(); ++i) {
            if (number[i] >= '0' && number[i] <= '9')
                exponent = std::min<long long>(exponent * 10 + (number[i] - '0'), 1'000'000'000);
        }
        if (negative)
            exponent = -exponent;
    }
    const std::string mantissa = number.substr(0, e);
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t first = mantissa.find_first_of("123456789");
    if (first == std::string::npos)
        return 0;
    const long long position = first < point ? (long long)(point - first) : -(long long)(first - point - 1);
    return position + exponent;
}

// True when a decimal number (digits, ".", "e" and exponent) is at most
// 1.79769313486232E+308, the largest double written with 15 significant digits. Compared
// digit by digit, not through a long double, which MinGW's library does not read so.
bool upToShownMaximum(const std::string &number)
{
    const long long magnitude = decimalMagnitude(number);
    if (magnitude != 309)
        return magnitude < 309;
    std::string digits;
    for (const char c : number.substr(0, number.find('e'))) {
        if (c >= '0' && c <= '9' && !(digits.empty() && c == '0'))
            digits += c;
    }
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    // Same magnitude: the digits compare as texts.
    return digits <= std::string("179769313486232");
}

// The leading-number reading; commaIsPoint lets "," stand for the decimal point too.
double readNumber(QStringView text, bool commaIsPoint)
{
    Cursor cur(text);
    if (cur.peek() == u'&') {
        const qsizetype mark = cur.position();
        cur.next();
        const QChar kind = cur.peek().toUpper();
        if (kind == u'H' || kind == u'O') {
            cur.next();
            return readRadix(cur, kind == u'H' ? 16 : 8);
        }
        cur.rewind(mark);
        return 0;
    }

    // Collect the characters of the number without the blanks and let from_chars do the
    // arithmetic: the correctly rounded double of the typed digits, whatever decimal
    // separator the C library's locale would expect.
    std::string s;
    bool negative = false;
    if (cur.peek() == u'+' || cur.peek() == u'-') {
        negative = cur.peek() == u'-';
        cur.next();
    }
    bool anyDigit = false;
    bool point = false;
    for (;; cur.next()) {
        const QChar c = cur.peek();
        if (c >= u'0' && c <= u'9') {
            s += char(c.unicode());
            anyDigit = true;
        } else if ((c == u'.' || (commaIsPoint && c == u',')) && !point) {
            s += '.';
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return 0;
    const QChar e = cur.peek().toUpper();
    if (e == u'E' || e == u'D') {
        const qsizetype mark = cur.position();
        std::string exponent = "e";
        cur.next();
        if (cur.peek() == u'+' || cur.peek() == u'-') {
            exponent += char(cur.peek().unicode());
            cur.next();
        }
        bool expDigit = false;
        for (; cur.peek() >= u'0' && cur.peek() <= u'9'; cur.next()) {
            exponent += char(cur.peek().unicode());
            expDigit = true;
        }
        if (expDigit)
            s += exponent;
        else
            cur.rewind(mark);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too large reads as an infinity, too small as zero, as a double would hold them;
        // except the largest double as numberText shows it, rounded up in its 15th digit,
        // which must read back as the number it came from.
        value = decimalMagnitude(s) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        if (std::isinf(value) && upToShownMaximum(s))
            value = std::numeric_limits<double>::max();
    }
    Q_UNUSED(end);
    return negative ? -value : value;
}

} // namespace

double leadingNumber(QStringView text)
{
    return readNumber(text, false);
}

double amountNumber(QStringView text)
{
    return readNumber(text, true);
}

bool isShowable(double value)
{
    return std::isfinite(value);
}

QString overflowText()
{
    return QStringLiteral("Переполнение");
}

QString numberText(double value)
{
    if (!isShowable(value))
        return overflowText();
    if (value == 0)
        return QStringLiteral("0"); // also for -0
    // The general format with 15 digits switches to exponent form exactly where wanted:
    // below 1E-04 and from 1E+15. to_chars ignores the C library's locale, so the only
    // decimal separator to replace is its own ".".
    char buf[64];
    const auto [end, error] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    Q_UNUSED(error);
    QString text = QString::fromLatin1(buf, end - buf);
    const qsizetype ePos = text.indexOf(u'e');
    if (ePos >= 0)
        text[ePos] = u'E';
    const QString point = QLocale().decimalPoint();
    text.replace(u'.', point);
    return text;
}

} // namespace tarvel::base
