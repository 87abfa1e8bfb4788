#include "lookups/picturecodes.h"

#include "lookups/barcode.h"

#include <algorithm>

namespace tarvel::lookups {

namespace {

bool allDigits(QStringView s)
{
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

std::optional<ProductCode> fromElementString(QStringView text)
{
    std::optional<ElementString> e = readElementString(text);
    if (!e)
        return std::nullopt;
    // A GTIN-14 of another packing level has no EAN-13; as an element string the
    // lookups still answer for it.
    const QString code = e->gtin.startsWith(u'0') ? gtinAsBarcode(e->gtin) : QStringLiteral("01") + e->gtin;
    return ProductCode{code, std::move(e)};
}

} // namespace

QString expandUpcE(QStringView upcE)
{
    if (upcE.size() != 8 || !allDigits(upcE) || (upcE[0] != u'0' && upcE[0] != u'1'))
        return {};
    const QString d = upcE.mid(1, 6).toString();
    const QChar last = d[5];
    QString body; // manufacturer (5) and product (5)
    switch (last.unicode()) {
    case u'0':
    case u'1':
    case u'2': body = d.left(2) + last + QStringLiteral("0000") + d.mid(2, 3); break;
    case u'3': body = d.left(3) + QStringLiteral("00000") + d.mid(3, 2); break;
    case u'4': body = d.left(4) + QStringLiteral("00000") + d.mid(4, 1); break;
    default: body = d.left(5) + QStringLiteral("0000") + last; break;
    }
    return upcE.left(1).toString() + body + upcE.right(1).toString();
}

std::optional<ProductCode> productCode(const Symbol &symbol)
{
    const QString &t = symbol.text;
    switch (symbol.symbology) {
    case Symbology::Ean13:
        if (t.size() == 13 && allDigits(t))
            return ProductCode{t, std::nullopt};
        break;
    case Symbology::Ean8:
        if (t.size() == 8 && allDigits(t))
            return ProductCode{t, std::nullopt};
        break;
    case Symbology::UpcA:
        if (t.size() == 12 && allDigits(t))
            return ProductCode{u'0' + t, std::nullopt};
        break;
    case Symbology::UpcE:
        if (const QString upcA = expandUpcE(t); !upcA.isEmpty())
            return ProductCode{u'0' + upcA, std::nullopt};
        break;
    case Symbology::Gs1:
    case Symbology::Other: return fromElementString(t);
    }
    return std::nullopt;
}

shell::Answer pictureCodesAnswer(const QList<Symbol> &symbols)
{
    struct Found
    {
        ProductCode product;
        int extent;
    };
    std::vector<Found> found;
    for (const Symbol &s : symbols)
        if (std::optional<ProductCode> p = productCode(s))
            found.push_back({std::move(*p), s.extent});
    shell::Answer a;
    if (found.empty()) {
        a.messagesAfter = {symbols.isEmpty() ? noCodeText() : noProductCodeText()};
        return a;
    }
    // The one a person means is the one they held closest to the camera.
    const auto largest = std::max_element(found.begin(), found.end(),
                                          [](const Found &x, const Found &y) { return x.extent < y.extent; });
    const ProductCode &p = largest->product;
    const QString gtin = p.elements ? p.elements->gtin : p.code;
    const QString country = p.elements ? countryOfGtin(p.elements->gtin) : countryByBarcodePrefix(p.code);
    const bool right = gtinCheckDigit(gtin) == gtin.back().unicode() - u'0';

    QStringList third;
    if (symbols.size() > 1)
        third << QStringLiteral("кодов на снимке: %1, ответ по самому крупному").arg(symbols.size());
    if (p.elements)
        third << elementStringDetails(*p.elements);
    a.input = p.code;
    a.lines = {country.isEmpty() ? shell::notFoundText() : country, right ? codeRightText() : codeWrongText(),
               sentence(third)};
    return a;
}

QString noCodeText()
{
    return QStringLiteral("На снимке не найден штриховой код.");
}

QString noProductCodeText()
{
    return QStringLiteral("На снимке найден код, но в нем нет номера товара.");
}

QString picturesUnreadableText()
{
    return QStringLiteral("В этой сборке программы чтение кодов со снимков недоступно.");
}

QString notAPictureText(const QString &shownName)
{
    return QStringLiteral("Файл %1 не является рисунком или поврежден.").arg(shownName);
}

} // namespace tarvel::lookups
