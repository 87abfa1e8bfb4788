// Builds the shipped directory files (index.tdb, telcod.tdb, t1.tdb … t7.tdb, vazcolor.tdb)
// from the UTF-8 sources in data/src. See data/src/README.md for the source formats.
//
//   tarvel-gendata [SOURCE_DIR [OUTPUT_DIR]]
//
// SOURCE_DIR defaults to data/src and OUTPUT_DIR to the parent of SOURCE_DIR, so running
// it from the repository root refreshes data/*.tdb in place. Any fault in a source line
// stops the run with the file and line named, and nothing is written: a half-regenerated
// data folder would be worse than a stale one.

#include "data/cp1251.h"
#include "lists/collation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

struct Target
{
    const char *source;
    const char *output;
    int minDigits;
    int maxDigits;
    // Names that occur in more than one region get the region added in parentheses.
    bool regionsInNames;
    // The source is the extract of the post-office directory, not a hand-kept list.
    bool postOffices = false;
};

// Postal codes are always six digits: the program takes an item's last six characters as
// the code. Telephone codes run from a three-digit zone code to a five-digit town code.
const Target kTargets[] = {
    {"index.txt", "index.tdb", 6, 6, true, true},
    {"telcod.txt", "telcod.tdb", 3, 5, true},
    {"t1.txt", "t1.tdb", 3, 5, false},
    {"t2.txt", "t2.tdb", 3, 5, false},
    {"t3.txt", "t3.tdb", 3, 5, false},
    {"t4.txt", "t4.tdb", 3, 5, false},
    {"t5.txt", "t5.tdb", 3, 5, false},
    {"t6.txt", "t6.tdb", 3, 5, false},
    {"t7.txt", "t7.tdb", 3, 5, false},
};

// Lists whose items are written out as they stand, one a source line (see buildList).
struct ListTarget
{
    const char *source;
    const char *output;
};

const ListTarget kListTargets[] = {
    {"vazcolor.txt", "vazcolor.tdb"},
};

struct Entry
{
    QString name;
    QString code;
    QString region;
    int line = 0;
};

struct Region
{
    QString label;
    QStringList prefixes; // a code must begin with one of these
};

void complain(const QString &file, int line, const QString &what)
{
    std::fprintf(stderr, "%s:%d: %s\n", qPrintable(file), line, qPrintable(what));
}

bool allDigits(QStringView s)
{
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return !s.isEmpty();
}

// "656-659" stands for every prefix from 656 to 659; a plain "385" for itself.
std::optional<QStringList> expandPrefixes(const QString &prefixList)
{
    QStringList out;
    for (const QString &word : prefixList.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype dash = word.indexOf(u'-');
        if (dash < 0) {
            if (!allDigits(word))
                return std::nullopt;
            out << word;
            continue;
        }
        const QString from = word.left(dash);
        const QString to = word.mid(dash + 1);
        if (!allDigits(from) || !allDigits(to) || from.size() != to.size() || from > to)
            return std::nullopt;
        for (int n = from.toInt(); n <= to.toInt(); ++n)
            out << QStringLiteral("%1").arg(n, int(from.size()), 10, QLatin1Char('0'));
    }
    if (out.isEmpty())
        return std::nullopt;
    return out;
}

// Reads one source file; false after reporting every faulty line.
bool readSource(const QString &path, const Target &target, QList<Entry> &entries)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        complain(path, 0, QStringLiteral("cannot open"));
        return false;
    }
    const QString text = QString::fromUtf8(file.readAll());
    const QStringList lines = text.split(u'\n');
    bool ok = true;
    std::optional<Region> region;
    QSet<QString> seenInRegion;
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        QString line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            const qsizetype colon = line.indexOf(u':');
            if (!line.endsWith(u']') || colon < 0) {
                complain(path, lineNo, QStringLiteral("a region line reads [Label: prefixes]"));
                ok = false;
                region.reset();
                continue;
            }
            const auto prefixes = expandPrefixes(line.mid(colon + 1, line.size() - colon - 2));
            if (!prefixes) {
                complain(path, lineNo, QStringLiteral("bad code prefixes"));
                ok = false;
                region.reset();
                continue;
            }
            region = Region{line.mid(1, colon - 1).trimmed(), *prefixes};
            seenInRegion.clear();
            continue;
        }
        if (!region) {
            complain(path, lineNo, QStringLiteral("an entry before any region line"));
            ok = false;
            continue;
        }
        const QStringList fields = line.split(u'\t');
        if (fields.size() != 2) {
            complain(path, lineNo, QStringLiteral("an entry reads Name<TAB>code"));
            ok = false;
            continue;
        }
        const QString &name = fields[0];
        const QString &code = fields[1];
        QString fault;
        if (name.isEmpty() || name != name.trimmed() || name.contains(QStringLiteral("  ")))
            fault = QStringLiteral("the name is empty or has stray blanks");
        else if (name.contains(u',') || name.contains(u'"'))
            fault = QStringLiteral("a comma or a double quote would split the item");
        else if (!allDigits(code) || code.size() < target.minDigits || code.size() > target.maxDigits)
            fault = QStringLiteral("the code must be %1 to %2 digits").arg(target.minDigits).arg(target.maxDigits);
        else if (std::none_of(region->prefixes.cbegin(), region->prefixes.cend(),
                              [&](const QString &p) { return code.startsWith(p); }))
            fault = QStringLiteral("code %1 is outside %2 (%3)").arg(code, region->label, region->prefixes.join(u' '));
        else if (seenInRegion.contains(name))
            fault = QStringLiteral("%1 is listed twice in %2").arg(name, region->label);
        if (!fault.isEmpty()) {
            complain(path, lineNo, fault);
            ok = false;
            continue;
        }
        bool encodable = true;
        tarvel::data::toCp1251(name, &encodable);
        if (!encodable) {
            complain(path, lineNo, QStringLiteral("the name has a letter Windows-1251 lacks"));
            ok = false;
            continue;
        }
        seenInRegion.insert(name);
        entries.append(Entry{name, code, region->label, lineNo});
    }
    return ok;
}

// ---- Post offices -------------------------------------------------------------------

// The directory's own spelling of a region ("Новосибирская область", "Татарстан
// Республика") in the short form used after a name ("Новосибирская обл.", "Респ.
// Татарстан").
QString shortRegion(const QString &region)
{
    static const QHash<QString, QString> special = {
        {QStringLiteral("Саха (Якутия) Республика"), QStringLiteral("Респ. Саха")},
        {QStringLiteral("Северная Осетия - Алания Республика"), QStringLiteral("Респ. Северная Осетия")},
        {QStringLiteral("Ханты-Мансийский-Югра автономный округ"), QStringLiteral("Ханты-Мансийский АО")},
    };
    if (special.contains(region))
        return special.value(region);
    QString s = region;
    if (s.endsWith(QStringLiteral(" автономный округ")))
        return s.replace(s.size() - 16, 16, QStringLiteral("АО"));
    if (s.endsWith(QStringLiteral(" автономная область")))
        return s.replace(s.size() - 18, 18, QStringLiteral("АО"));
    if (s.endsWith(QStringLiteral(" область")))
        return s.replace(s.size() - 7, 7, QStringLiteral("обл."));
    if (s.endsWith(QStringLiteral(" Республика"))) {
        s.chop(11);
        // "Удмуртская Республика" keeps its word order; "Татарстан Республика" is turned round.
        if (s.endsWith(QStringLiteral("ская")))
            return s + QStringLiteral(" Респ.");
        return QStringLiteral("Респ. ") + s;
    }
    return s;
}

// "Баганский район" → "Баганский р-н"; "Амгинский Улус" → "Амгинский улус". A district
// named after its town ("Люберцы") stays as it is.
QString shortDistrict(const QString &district)
{
    QString s = district;
    if (s.endsWith(QStringLiteral(" район")))
        return s.replace(s.size() - 5, 5, QStringLiteral("р-н"));
    s.replace(QStringLiteral(" национальный Улус"), QStringLiteral(" нац. улус"));
    if (s.endsWith(QStringLiteral(" Улус")))
        s.replace(s.size() - 4, 4, QStringLiteral("улус"));
    return s;
}

// ---- Which name an office is listed under ------------------------------------------
//
// A record names a place twice: in the office's own name ("Мало-Моршевка", "Губкин 11")
// and in its address (locality, and a locality within it). Mostly the two agree. Where
// they do not, the address often gives the district's town, a neighbouring village or a
// mere fragment ("63", "1-Й", "Промзона Промплощадка Лгока"), while the office is named
// after the place it serves, which is what a person looks up. The rule, item by item in
// placeOfOffice below, is documented in data/src/README.md.

// The office name without what only tells offices apart: the office's number ("Колпино
// 3"), the kind of unit ("Тула Почтамт", "Казань МСЦ-1", "Казань ЛПЦ": the directory
// writes a unit's kind in capitals, so any word of capitals at the end is one); within a
// city that is a region of its own, the city ("Москва-Казанский Вокзал ПЖДП-1",
// "Санкт-Петербург 75 ППС").
struct OfficePlace
{
    QString place;
    bool numbered = false; // one office of a town's many: the address says where it is
};

OfficePlace placeInOfficeName(const QString &officeName, const QString &region)
{
    static const QRegularExpression number(QStringLiteral("\\s+\\d+$"));
    static const QRegularExpression unit(QStringLiteral("\\s+(Почтамт|МСЦ|МСО|ПЖДП|ППС|ОПС|Мсп|УФПС|АСЦ)\\b.*$"),
                                         QRegularExpression::CaseInsensitiveOption
                                             | QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression capitalsUnit(QStringLiteral("\\s+\\p{Lu}{2,}(-\\d+)?$"));
    OfficePlace out;
    if (officeName == region || officeName.startsWith(region + u' ') || officeName.startsWith(region + u'-')) {
        out.place = region;
        out.numbered = officeName != region;
        return out;
    }
    out.place = officeName;
    out.place.remove(number);
    out.place.remove(unit);
    out.place.remove(capitalsUnit);
    out.place.remove(number);
    out.numbered = out.place != officeName;
    return out;
}

// A name reduced to what tells places apart: letter case, "ё", quotes and dots, "Имени"
// written out or not, and "2-Й", "2-Я", "Второй", "II" all alike.
QString comparable(const QString &name)
{
    static const QRegularExpression numeral(QStringLiteral("(\\d+)-\\p{L}{1,3}(?!\\p{L})"));
    static const QList<QPair<QRegularExpression, QString>> ordinals = [] {
        QList<QPair<QRegularExpression, QString>> list;
        const char *stems[] = {"перв", "втор", "трет", "четв[её]рт", "пят"};
        for (int i = 0; i < 5; ++i)
            list.append({QRegularExpression(QStringLiteral("(?<!\\p{L})%1(ая|ый|ое|ой|ий|ье|ья|ые|ьи)(?!\\p{L})")
                                                .arg(QString::fromUtf8(stems[i]))),
                         QString::number(i + 1)});
        return list;
    }();
    static const QRegularExpression imeni(QStringLiteral("(?<!\\p{L})имени(?!\\p{L})"));
    static const QList<QPair<QRegularExpression, QString>> romans = [] {
        QList<QPair<QRegularExpression, QString>> list;
        const char *numerals[] = {"i", "ii", "iii", "iv", "v"};
        for (int i = 0; i < 5; ++i)
            list.append({QRegularExpression(QStringLiteral("(?<!\\p{L})%1(?!\\p{L})").arg(QLatin1String(numerals[i]))),
                         QString::number(i + 1)});
        return list;
    }();
    static const QRegularExpression separators(QStringLiteral("[\\s\\-.]+"));
    QString s = name.toLower();
    s.replace(u'ё', u'е').remove(u'"').remove(u'«').remove(u'»');
    s.replace(imeni, QStringLiteral("им"));
    s.replace(numeral, QStringLiteral("\\1"));
    for (const auto &[re, digit] : ordinals)
        s.replace(re, digit);
    for (const auto &[re, digit] : romans)
        s.replace(re, digit);
    return s.split(separators, Qt::SkipEmptyParts).join(u' ');
}

int editDistance(QStringView a, QStringView b)
{
    QList<int> row(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        row[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The numbers in a comparable name, in order of size: what tells "Неелово-1" from
// "Неелово-Второе".
QStringList numbersOf(const QString &comparableName)
{
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    QStringList out;
    for (auto it = digits.globalMatch(comparableName); it.hasNext();)
        out << it.next().captured();
    out.sort();
    return out;
}

// Two comparable names alike but for a letter or two and their numbers.
bool sameWords(const QString &ca, const QString &cb)
{
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    const QStringList wa = QString(ca).remove(digits).split(u' ', Qt::SkipEmptyParts);
    const QStringList wb = QString(cb).remove(digits).split(u' ', Qt::SkipEmptyParts);
    QStringList sortedA = wa;
    QStringList sortedB = wb;
    sortedA.sort();
    sortedB.sort();
    if (sortedA == sortedB)
        return true;
    const QString sa = wa.join(QString());
    const QString sb = wb.join(QString());
    // A letter or two apart in a long name is a variant spelling; in a short one it is
    // another village ("Уя", "Уяр").
    const qsizetype shorter = std::min(sa.size(), sb.size());
    const int allowed = shorter >= 8 ? 2 : shorter >= 6 ? 1 : 0;
    return std::abs(sa.size() - sb.size()) <= allowed && editDistance(sa, sb) <= allowed;
}

// Two spellings of one place: "Нижне-Маслово" and "Нижнемаслово", "Ильменский 2-Й" and
// "Ильменский-Второй", "2-Е Засеймье" and "Засеймье-Второе", "Ащебутак" and "Ащибутак",
// "Обманка Ii" and "Обманка-Вторая". A letter or two apart is a spelling; another number
// is another place ("Неелово-1", "Неелово-Второе"), however small the difference.
bool sameName(const QString &a, const QString &b)
{
    const QString ca = comparable(a);
    const QString cb = comparable(b);
    return numbersOf(ca) == numbersOf(cb) && sameWords(ca, cb);
}

// The address names one of several places of the office's name by its number: office
// "Алкино" at Алкино-2, "Новостроевка" at Новостроевка-Первая.
bool numberedPlaceOf(const QString &officePlace, const QString &locality)
{
    const QString co = comparable(officePlace);
    const QString cl = comparable(locality);
    return numbersOf(co).isEmpty() && !numbersOf(cl).isEmpty() && sameWords(co, cl);
}

// An address locality that names no place: a number ("63"), a numeral ending cut off its
// name ("1-Й"), an industrial zone, a housing estate ("Зенино Жк Самолёт"), a kilometre
// of a road or railway ("27 Км Железной Дороги Мончегорск-Оленья"). ("Вологда 20" is no
// fragment: it is a settlement.)
bool namesNoPlace(const QString &locality)
{
    static const QRegularExpression numeralOnly(QStringLiteral("^\\d+(-\\p{L}{1,3})?$"));
    static const QRegularExpression industrialZone(
        QStringLiteral("^(Промзона|Промплощадка|Промышленная Зона|Промузел)(\\s|$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression housingEstate(QStringLiteral("(^|\\s)(Жк|Жилой Комплекс)(\\s|$)"),
                                                  QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression kilometre(QStringLiteral("^\\d+(-\\p{L}{1,2})?\\s+Км(\\s|$)"),
                                              QRegularExpression::CaseInsensitiveOption);
    return numeralOnly.match(locality).hasMatch() || industrialZone.match(locality).hasMatch()
           || housingEstate.match(locality).hasMatch() || kilometre.match(locality).hasMatch();
}

// The place an office is listed under. Empty when the record names none.
struct OfficeListing
{
    QString place;
    bool townOffice = false; // named after the town it is one office of ("Губкин 11")
    // Listed under a part of the town it is named after ("Раменское 5" at Им. Тельмана in
    // Раменское): that town.
    QString town;
};

OfficeListing placeOfOffice(const QString &region, const QString &locality, const QString &within,
                            const QString &officeName)
{
    static const QRegularExpression institution(
        QStringLiteral("^(Санаторий|Дом Отдыха|Пансионат|Профилакторий|Лагерь|База Отдыха)(\\s|$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    static const QStringList citiesThatAreRegions = {QStringLiteral("Москва"), QStringLiteral("Санкт-Петербург"),
                                                     QStringLiteral("Севастополь")};
    // A part of the town that names no place ("27 Км Железной Дороги …") leaves the town.
    const bool withinIsPlace = !within.isEmpty() && !namesNoPlace(within);
    const QString recorded = withinIsPlace ? within : locality;
    const OfficePlace office = placeInOfficeName(officeName, region);
    if (office.place.isEmpty())
        return {recorded};
    if (recorded.isEmpty() || namesNoPlace(recorded))
        return {office.place, office.numbered};
    // One place spelt two ways: the address spells it in full ("Имени", "ё"); or the office
    // bears the name of several places and the address says which one by its number.
    if (sameName(office.place, recorded) || numberedPlaceOf(office.place, recorded))
        return {recorded};
    // "Раменское 5" at "Им. Тельмана" in Раменское: the part of the town is the closer name.
    if (withinIsPlace && sameName(office.place, locality))
        return {recorded, false, locality};
    // One of a town's numbered offices or units, a holiday home, or an office of a city that
    // is a region of its own: the address names the town or its part ("Зеленоград", not
    // "Москва 575"; "Аэропорт", not "Оренбург 49").
    if (office.numbered || institution.match(office.place).hasMatch() || citiesThatAreRegions.contains(region))
        return {recorded};
    // "Домодедово-Аэропорт" at Домодедово, "Луговой Поселок" at Луговой: the office only
    // adds a word to the place's name.
    const QString officeWords = u' ' + comparable(office.place) + u' ';
    if (officeWords.contains(u' ' + comparable(recorded) + u' '))
        return {recorded};
    return {office.place};
}

// The directory capitalises the first letter of every word and writes the rest small;
// names are written as on a map instead. Small: prepositions and conjunctions inside a
// name and the endings of numerals ("Ростов-На-Дону" → "Ростов-на-Дону", "Серп И Молот" →
// "Серп и Молот", "1-Го Отделения" → "1-го Отделения"). Capitals: initials and words
// that follow a dot without a blank ("Им. В.и. Ленина" → "Им. В.И. Ленина",
// "Им.воровского" → "Им.Воровского"), Roman numerals ("Обманка Ii" → "Обманка II") and
// abbreviations ("Балаковская Аэс" → "Балаковская АЭС").
QString everydaySpelling(const QString &name)
{
    static const QRegularExpression smallWord(
        QStringLiteral("(?<=[ -])(На|Над|Под|По|И|В|Во|При|Из|За|Ко|С|Со|У)(?=[ -])"));
    static const QRegularExpression numeralEnding(QStringLiteral("(?<=\\d-)(\\p{Lu}\\p{Ll}{0,2})(?!\\p{L})"));
    static const QRegularExpression afterDot(QStringLiteral("(?<=\\.)(\\p{Ll})"));
    static const QRegularExpression romanNumeral(QStringLiteral("(?<!\\p{L})([IVX][ivx]+)(?!\\p{L})"));
    static const QRegularExpression abbreviation(
        QStringLiteral("(?<!\\p{L})(Аэс|Гэс|Грэс|Тэц|Тэс|Мтф|Мтс|Птф|Зато|Снт|Днт|Жк|Лпх|Пмк|Цбк|Гок|Мжк|Нии|"
                       "Дрсу|Сму)(?!\\p{L})"));
    QString s = name;
    const auto rewrite = [&s](const QRegularExpression &re, bool upper) {
        for (qsizetype from = 0;;) {
            const QRegularExpressionMatch m = re.match(s, from);
            if (!m.hasMatch())
                break;
            const QString word = m.captured(1);
            s.replace(m.capturedStart(1), m.capturedLength(1), upper ? word.toUpper() : word.toLower());
            from = m.capturedEnd(1);
        }
    };
    rewrite(smallWord, false);
    rewrite(numeralEnding, false);
    rewrite(afterDot, true);
    rewrite(romanNumeral, true);
    rewrite(abbreviation, true);
    return s;
}

// What the data file format and its code page cannot carry, mapped to what reads the
// same: paired double quotes become « », a comma (it would split the item) a dash, and
// letters Windows-1251 lacks their base letter. Empty when a character has no such form.
QString writableName(const QString &name)
{
    QString s;
    bool open = false;
    for (const QChar c : name) {
        if (c == u'"') {
            s += open ? u'»' : u'«';
            open = !open;
        } else if (c == u',') {
            s += QStringLiteral(" —");
        } else {
            s += c;
        }
    }
    if (open) // an unpaired quote: no closing mark to match it
        s.replace(u'«', u'"').remove(u'"');
    static const QRegularExpression blanksAfterOpening(QStringLiteral("«\\s+"));
    static const QRegularExpression blanksBeforeClosing(QStringLiteral("\\s+»"));
    s.replace(blanksAfterOpening, QStringLiteral("«"));
    s.replace(blanksBeforeClosing, QStringLiteral("»"));
    s = s.simplified();
    bool wholeEncodable = true;
    tarvel::data::toCp1251(s, &wholeEncodable);
    if (wholeEncodable)
        return s;

    QString out;
    for (QChar c : std::as_const(s)) {
        bool encodable = true;
        tarvel::data::toCp1251(QString(c), &encodable);
        if (encodable) {
            out += c;
            continue;
        }
        // "ā" → "a", "ї" → "і": the letter without its accent, where that one exists.
        QString base;
        for (QChar d : QString(c).normalized(QString::NormalizationForm_KD)) {
            bool ok = true;
            tarvel::data::toCp1251(QString(d), &ok);
            if (ok && d.category() != QChar::Mark_NonSpacing)
                base += d;
        }
        if (base.isEmpty())
            return {};
        out += base;
    }
    return out;
}

struct PostOffice
{
    QString code;
    QString name;     // the locality, as it is shipped
    QString district; // as the directory spells them
    QString region;
    bool townOffice = false;
    QString town;          // see OfficeListing::town
    bool numbered = false; // one of the numbered offices named after the place ("Кстово 4")
};

std::optional<QByteArray> buildPostOffices(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        complain(path, 0, QStringLiteral("cannot open"));
        return std::nullopt;
    }
    // Views into the text: the extract has some 50,000 lines of six fields.
    const QString text = QString::fromUtf8(file.readAll());
    const QList<QStringView> lines = QStringView(text).split(u'\n');
    QList<PostOffice> offices;
    offices.reserve(lines.size());
    QHash<QString, int> lineOfCode;
    QString region;
    bool ok = true;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNo = int(i) + 1;
        QStringView line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            region = line.endsWith(u']') ? line.mid(1, line.size() - 2).trimmed().toString() : QString();
            if (region.isEmpty()) {
                complain(path, lineNo, QStringLiteral("a region line reads [Region]"));
                ok = false;
            }
            continue;
        }
        // code, type, district, locality, locality within it, office name
        const QList<QStringView> f = line.split(u'\t');
        const QString code = f[0].toString();
        QString fault;
        if (region.isEmpty())
            fault = QStringLiteral("an office before any region line");
        else if (f.size() != 6)
            fault = QStringLiteral("an office line has six tab-separated fields");
        else if (code.size() != 6 || !allDigits(code))
            fault = QStringLiteral("the code must be 6 digits");
        else if (lineOfCode.contains(code))
            fault = QStringLiteral("code %1 is already on line %2").arg(code).arg(lineOfCode.value(code));
        if (!fault.isEmpty()) {
            complain(path, lineNo, fault);
            ok = false;
            continue;
        }
        const OfficeListing listing = placeOfOffice(region, f[3].toString(), f[4].toString(), f[5].toString());
        const QString &raw = listing.place;
        const QString name = writableName(everydaySpelling(raw));
        if (name.isEmpty()) {
            complain(path, lineNo,
                     QStringLiteral("no locality, or a letter Windows-1251 cannot stand in for: %1").arg(raw));
            ok = false;
            continue;
        }
        lineOfCode.insert(code, lineNo);
        const OfficePlace office = placeInOfficeName(f[5].toString(), region);
        const bool numbered = office.numbered && sameName(office.place, raw);
        offices.append(PostOffice{code, name, f[2].toString(), region, listing.townOffice,
                                  writableName(everydaySpelling(listing.town)), numbered});
    }
    if (!ok)
        return std::nullopt;
    if (offices.isEmpty()) {
        complain(path, 0, QStringLiteral("no offices"));
        return std::nullopt;
    }

    // A town whose every office the address places in one of its parts vanishes from the
    // list: "Донской", "Донской 1" … "Донской 7" all lie in the microdistrict Центральный,
    // the rest of the town's offices in Северо-Задонск, Новоугольный … Where several of the
    // offices named after such a town lie in one part, that part is the town's centre, and
    // they go by the town's name. One office in a part ("Раменское 5" at Им. Тельмана), or a
    // town listed under its own name elsewhere (Сочи, with "Сочи 7" at Дагомыс), keeps the part.
    QSet<QString> listedPlaces;
    QHash<QString, int> townOfficesInPart;
    const auto partKey = [](const PostOffice &o) {
        return o.town.toCaseFolded() + u'\t' + o.name.toCaseFolded() + u'\t' + o.region;
    };
    for (const PostOffice &o : std::as_const(offices)) {
        listedPlaces.insert(o.name.toCaseFolded() + u'\t' + o.region);
        if (!o.town.isEmpty())
            ++townOfficesInPart[partKey(o)];
    }
    for (PostOffice &o : offices)
        if (!o.town.isEmpty() && !listedPlaces.contains(o.town.toCaseFolded() + u'\t' + o.region)
            && townOfficesInPart.value(partKey(o)) > 1)
            o.name = o.town;

    // An office named after its town lies where the town's other offices lie: "Губкин 11",
    // whose address gives the district, is in the town of Губкин that other addresses name
    // without one. A city that is a region is one place whatever its parts.
    QHash<QString, QSet<QString>> districtsOfPlace;
    for (const PostOffice &o : std::as_const(offices))
        if (!o.townOffice)
            districtsOfPlace[o.name.toCaseFolded() + u'\t' + o.region].insert(o.district);
    // A town lies in no other town: where the directory files a town with numbered offices of
    // its own under a district named after another town (Кстово under "Нижний Новгород"),
    // that district is its grouping, not where it is.
    QSet<QString> towns;
    QHash<QString, QSet<QString>> districtsOfName;
    for (const PostOffice &o : std::as_const(offices)) {
        if (o.numbered)
            towns.insert(o.name.toCaseFolded() + u'\t' + o.region);
        districtsOfName[o.name.toCaseFolded() + u'\t' + o.region].insert(o.district);
    }
    const auto namedAfterTown = [](const QString &district) {
        return !district.endsWith(QStringLiteral(" район")) && !district.endsWith(QStringLiteral(" Улус"));
    };
    for (PostOffice &o : offices) {
        const QString key = o.name.toCaseFolded() + u'\t' + o.region;
        const QSet<QString> districts = districtsOfPlace.value(key);
        if (o.name == o.region)
            o.district.clear();
        else if (o.townOffice && districts.size() == 1)
            o.district = *districts.cbegin();
        // Only where the region has one place of the name: two villages of one name in the
        // districts of two towns stay two places.
        if (towns.contains(key) && districtsOfName.value(key).size() == 1 && namedAfterTown(o.district)
            && !sameName(o.district, o.name))
            o.district.clear();
    }

    // A name found in more than one place (district and region) is told apart by both;
    // a town with many offices is one place and keeps its plain name.
    QHash<QString, QSet<QString>> placesOfName;
    for (const PostOffice &o : std::as_const(offices))
        placesOfName[o.name.toCaseFolded()].insert(o.district + u'\t' + o.region);

    QStringList items;
    items.reserve(offices.size());
    for (const PostOffice &o : std::as_const(offices)) {
        QString name = o.name;
        if (placesOfName.value(o.name.toCaseFolded()).size() > 1) {
            QStringList where;
            if (!o.district.isEmpty() && o.district != o.name)
                where << shortDistrict(o.district);
            if (o.region != o.name)
                where << shortRegion(o.region);
            // A comma would split the item (or force quotes on it), so a semicolon parts them.
            if (!where.isEmpty())
                name += QStringLiteral(" (%1)").arg(where.join(QStringLiteral("; ")));
        }
        items << name + u'-' + o.code;
    }

    tarvel::lists::sortEntries(items);
    QByteArray out;
    for (const QString &item : std::as_const(items)) {
        bool encodable = true;
        const QByteArray bytes = tarvel::data::toCp1251(item, &encodable);
        if (!encodable || item.contains(u',') || item.contains(u'"') || item != item.trimmed()) {
            complain(path, 0, QStringLiteral("item cannot be written as it stands: %1").arg(item));
            return std::nullopt;
        }
        out += bytes;
        out += "\r\n";
    }
    return out;
}

std::optional<QByteArray> build(const QString &sourceDir, const Target &target)
{
    const QString path = QDir(sourceDir).filePath(QString::fromLatin1(target.source));
    if (target.postOffices)
        return buildPostOffices(path);
    QList<Entry> entries;
    if (!readSource(path, target, entries))
        return std::nullopt;

    QHash<QString, QSet<QString>> regionsOfName;
    for (const Entry &e : entries)
        regionsOfName[e.name].insert(e.region);

    QStringList items;
    QHash<QString, int> lineOfItemName;
    bool ok = true;
    for (const Entry &e : entries) {
        QString name = e.name;
        if (target.regionsInNames && regionsOfName.value(e.name).size() > 1)
            name += QStringLiteral(" (%1)").arg(e.region);
        if (lineOfItemName.contains(name)) {
            complain(path, e.line,
                     QStringLiteral("%1 is already on line %2").arg(name).arg(lineOfItemName.value(name)));
            ok = false;
            continue;
        }
        lineOfItemName.insert(name, e.line);
        items << name + u'-' + e.code;
    }
    if (!ok)
        return std::nullopt;
    if (items.isEmpty()) {
        complain(path, 0, QStringLiteral("no entries"));
        return std::nullopt;
    }

    tarvel::lists::sortEntries(items);
    QByteArray out;
    for (const QString &item : std::as_const(items)) {
        out += tarvel::data::toCp1251(item);
        out += "\r\n";
    }
    return out;
}

// A list source holds one item a line, kept exactly: the program matches these texts
// whole, so nothing is trimmed or rewritten. A line wrapped in double quotes keeps the
// blanks at its end, which editors tend to strip from a bare line; the item is then
// written quoted so that no reader can lose them.
std::optional<QByteArray> buildList(const QString &sourceDir, const ListTarget &target)
{
    const QString path = QDir(sourceDir).filePath(QString::fromLatin1(target.source));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        complain(path, 0, QStringLiteral("cannot open"));
        return std::nullopt;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    QStringList items;
    QHash<QString, int> lineOfItem;
    bool ok = true;
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        QString item = lines[i];
        if (item.endsWith(u'\r'))
            item.chop(1);
        if (item.trimmed().isEmpty() || item.startsWith(u'#'))
            continue;
        if (item.size() >= 2 && item.startsWith(u'"') && item.endsWith(u'"'))
            item = item.mid(1, item.size() - 2);
        QString fault;
        if (item.isEmpty() || item.front().isSpace())
            fault = QStringLiteral("an item must not be empty or begin with a blank");
        else if (item.contains(u',') || item.contains(u'"') || item.contains(u'\t'))
            fault = QStringLiteral("a comma, a double quote or a tab would split the item");
        else if (!item.contains(u'-'))
            fault = QStringLiteral("an item needs a \"-\" before its code");
        else if (lineOfItem.contains(item))
            fault = QStringLiteral("already on line %1").arg(lineOfItem.value(item));
        bool encodable = true;
        tarvel::data::toCp1251(item, &encodable);
        if (fault.isEmpty() && !encodable)
            fault = QStringLiteral("a letter Windows-1251 lacks");
        if (!fault.isEmpty()) {
            complain(path, lineNo, fault);
            ok = false;
            continue;
        }
        lineOfItem.insert(item, lineNo);
        items << item;
    }
    if (!ok)
        return std::nullopt;
    if (items.isEmpty()) {
        complain(path, 0, QStringLiteral("no entries"));
        return std::nullopt;
    }
    tarvel::lists::sortEntries(items);
    QByteArray out;
    for (const QString &item : std::as_const(items)) {
        const bool quote = item.back().isSpace();
        if (quote)
            out += '"';
        out += tarvel::data::toCp1251(item);
        if (quote)
            out += '"';
        out += "\r\n";
    }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() > 2 || args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        std::fprintf(stderr, "usage: tarvel-gendata [SOURCE_DIR [OUTPUT_DIR]]\n");
        return 2;
    }
    const QString sourceDir = QFileInfo(args.value(0, QStringLiteral("data/src"))).absoluteFilePath();
    const QString outputDir =
        args.size() > 1 ? QFileInfo(args[1]).absoluteFilePath() : QFileInfo(sourceDir).absolutePath();

    QList<QPair<QString, QByteArray>> results;
    bool ok = true;
    for (const Target &target : kTargets) {
        auto bytes = build(sourceDir, target);
        if (!bytes)
            ok = false;
        else
            results.append({QString::fromLatin1(target.output), *bytes});
    }
    for (const ListTarget &target : kListTargets) {
        auto bytes = buildList(sourceDir, target);
        if (!bytes)
            ok = false;
        else
            results.append({QString::fromLatin1(target.output), *bytes});
    }
    if (!ok)
        return 1;

    if (!QDir().mkpath(outputDir)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(outputDir));
        return 1;
    }
    for (const auto &[name, bytes] : std::as_const(results)) {
        QSaveFile file(QDir(outputDir).filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
        const int count = int(bytes.count('\n'));
        std::printf("%s: %d items\n", qPrintable(name), count);
    }
    return 0;
}
