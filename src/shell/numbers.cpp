#include "shell/numbers.h"

#include <QLocale>

#include <cmath>
#include <cstdio>
#include <string>

namespace tarvel {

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
    void next() { ++pos; skip(); }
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

} // namespace

double leadingNumber(QStringView text)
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

    // Collect the characters of the number without the blanks and let strtod do the
    // arithmetic, so the result is the correctly rounded double of the typed digits.
    std::string s;
    if (cur.peek() == u'+' || cur.peek() == u'-') {
        s += char(cur.peek().unicode());
        cur.next();
    }
    bool anyDigit = false;
    bool point = false;
    for (;; cur.next()) {
        const QChar c = cur.peek();
        if (c >= u'0' && c <= u'9') {
            s += char(c.unicode());
            anyDigit = true;
        } else if (c == u'.' && !point) {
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
    return std::strtod(s.c_str(), nullptr);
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
    // %.15g switches to exponent form exactly where wanted: below 1E-04 and from 1E+15.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    QString text = QString::fromLatin1(buf);
    const qsizetype ePos = text.indexOf(u'e');
    if (ePos >= 0)
        text[ePos] = u'E';
    const QString point = QLocale().decimalPoint();
    text.replace(u'.', point);
    return text;
}

} // namespace tarvel
