// Builds the shipped directory files (index.tdb, telcod.tdb, t1.tdb … t7.tdb) from the
// UTF-8 sources in data/src. See data/src/README.md for the source format.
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
};

// Postal codes are always six digits: the program takes an item's last six characters as
// the code. Telephone codes run from a three-digit zone code to a five-digit town code.
const Target kTargets[] = {
    {"index.txt", "index.tdb", 6, 6, true},
    {"telcod.txt", "telcod.tdb", 3, 5, true},
    {"t1.txt", "t1.tdb", 3, 5, false},
    {"t2.txt", "t2.tdb", 3, 5, false},
    {"t3.txt", "t3.tdb", 3, 5, false},
    {"t4.txt", "t4.tdb", 3, 5, false},
    {"t5.txt", "t5.tdb", 3, 5, false},
    {"t6.txt", "t6.tdb", 3, 5, false},
    {"t7.txt", "t7.tdb", 3, 5, false},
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
    QStringList prefixes;  // a code must begin with one of these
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
        const QString name = fields[0];
        const QString code = fields[1];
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

std::optional<QByteArray> build(const QString &sourceDir, const Target &target)
{
    const QString path = QDir(sourceDir).filePath(QString::fromLatin1(target.source));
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
            complain(path, e.line, QStringLiteral("%1 is already on line %2").arg(name).arg(lineOfItemName.value(name)));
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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() > 2 || args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        std::fprintf(stderr, "usage: tarvel-gendata [SOURCE_DIR [OUTPUT_DIR]]\n");
        return 2;
    }
    const QString sourceDir = QFileInfo(args.value(0, QStringLiteral("data/src"))).absoluteFilePath();
    const QString outputDir = args.size() > 1 ? QFileInfo(args[1]).absoluteFilePath()
                                              : QFileInfo(sourceDir).absolutePath();

    QList<QPair<QString, QByteArray>> results;
    bool ok = true;
    for (const Target &target : kTargets) {
        auto bytes = build(sourceDir, target);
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
