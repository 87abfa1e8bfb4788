// Extracts the post offices people write to from a snapshot of the pindx repository (a
// machine-readable copy of Russian Post's reference directory of post offices, one JSON
// file per office under docs/json/<first three digits>/<code>.json) into the compact
// UTF-8 source data/src/index.txt that tarvel-gendata turns into index.tdb.
//
//   tarvel-postextract PINDX_GIT_DIR [OUTPUT]
//   tarvel-postextract --compare OLD_EXTRACT NEW_EXTRACT
//
// PINDX_GIT_DIR is a clone of the repository (a bare one will do); OUTPUT defaults to
// data/src/index.txt. The files are read straight from the commit HEAD points to, so the
// result does not depend on any work tree. Nothing is written unless every record reads.
//
// Either way it prints what the new extract changes against the old one (the OUTPUT it
// replaces): offices added, removed, renamed, moved to another region, and those whose
// address or kind changed, each with its count, so that a refresh can be reviewed before
// it is committed. --compare only reports, for two extracts at hand.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cstdio>
#include <optional>

namespace {

// Regular post offices ("О") and main post offices ("П") are where letters are addressed
// to. The other kinds in the directory (delivery points, sorting and logistics units,
// parcel lockers, warehouses, transport and administrative units, the special post for
// organisations) are no place a person writes to; mobile offices and small post points
// serve places that nearly all have a regular office as well.
const QStringList kKeptTypes = {QStringLiteral("О"), QStringLiteral("П")};

std::optional<QByteArray> git(const QString &gitDir, const QStringList &args, const QString &inputFile = {})
{
    QProcess p;
    if (!inputFile.isEmpty())
        p.setStandardInputFile(inputFile);
    p.start(QStringLiteral("git"), QStringList{QStringLiteral("--git-dir=") + gitDir} + args);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "git %s failed: %s\n", qPrintable(args.join(u' ')), p.readAllStandardError().constData());
        return std::nullopt;
    }
    return p.readAllStandardOutput();
}

// A field goes into a tab-separated line; the source has no tabs or line ends in its
// names, and one would break the extract's lines, so they are refused.
bool clean(const QString &s)
{
    return !s.contains(u'\t') && !s.contains(u'\n') && !s.contains(u'\r');
}

struct Office
{
    QString code, type, area, city, city1, officeName;
};

// An extract as written below, read back: every office by its code, with its region.
struct ExtractOffice
{
    QString region;
    Office office;
};

QMap<QString, ExtractOffice> readExtract(const QByteArray &text)
{
    QMap<QString, ExtractOffice> out;
    QString region;
    for (const QByteArray &raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw).remove(u'\r');
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            region = line.mid(1, line.size() - 2);
            continue;
        }
        const QStringList f = line.split(u'\t');
        if (f.size() == 6)
            out.insert(f[0], ExtractOffice{region, Office{f[0], f[1], f[2], f[3], f[4], f[5]}});
    }
    return out;
}

// "(О), Донской, Центральный, Тульская область": the kind and the address of an office.
QString address(const ExtractOffice &e)
{
    QStringList parts{QStringLiteral("(%1)").arg(e.office.type)};
    for (const QString &part : {e.office.area, e.office.city, e.office.city1})
        if (!part.isEmpty())
            parts << part;
    return (parts << e.region).join(QStringLiteral(", "));
}

QString describe(const ExtractOffice &e)
{
    return QStringLiteral("%1 «%2» %3").arg(e.office.code, e.office.officeName, address(e));
}

// What NEW changes against OLD, one line an office, under a head with the counts. An
// office is renamed when its name changes, moved when its region does; a change of
// district, locality or kind within its region is listed as an address change.
QByteArray changeReport(const QMap<QString, ExtractOffice> &before, const QMap<QString, ExtractOffice> &after)
{
    QStringList added, removed, renamed, moved, readdressed;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const auto old = before.constFind(it.key());
        if (old == before.cend()) {
            added << QStringLiteral("+ ") + describe(*it);
            continue;
        }
        const Office &o = old->office;
        const Office &n = it->office;
        if (o.officeName != n.officeName)
            renamed << QStringLiteral("~ %1 «%2» → «%3»").arg(n.code, o.officeName, n.officeName);
        if (old->region != it->region)
            moved << QStringLiteral("> %1 «%2»: %3 → %4").arg(n.code, n.officeName, old->region, it->region);
        else if (o.type != n.type || o.area != n.area || o.city != n.city || o.city1 != n.city1)
            readdressed << QStringLiteral("* %1 «%2»: %3 → %4").arg(n.code, n.officeName, address(*old), address(*it));
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (!after.contains(it.key()))
            removed << QStringLiteral("- ") + describe(*it);

    QString out = QStringLiteral("Post offices: %1 before, %2 after.\n").arg(before.size()).arg(after.size());
    const QList<QPair<QString, const QStringList *>> sections = {
        {QStringLiteral("added"), &added},
        {QStringLiteral("removed"), &removed},
        {QStringLiteral("renamed"), &renamed},
        {QStringLiteral("moved to another region"), &moved},
        {QStringLiteral("address or kind changed"), &readdressed},
    };
    for (const auto &[title, lines] : sections)
        out += QStringLiteral("%1: %2\n").arg(title).arg(lines->size());
    for (const auto &[title, lines] : sections) {
        if (lines->isEmpty())
            continue;
        out += QStringLiteral("\n%1:\n").arg(title);
        for (const QString &line : *lines)
            out += line + u'\n';
    }
    if (added.isEmpty() && removed.isEmpty() && renamed.isEmpty() && moved.isEmpty() && readdressed.isEmpty())
        out += QStringLiteral("No office changed.\n");
    return out.toUtf8();
}

QByteArray readWhole(const QString &path, bool *exists = nullptr)
{
    QFile f(path);
    const bool ok = f.open(QIODevice::ReadOnly);
    if (exists)
        *exists = ok;
    return ok ? f.readAll() : QByteArray();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() == 3 && args.first() == u"--compare") {
        bool oldExists = false, newExists = false;
        const QByteArray before = readWhole(args[1], &oldExists);
        const QByteArray after = readWhole(args[2], &newExists);
        if (!oldExists || !newExists) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(oldExists ? args[2] : args[1]));
            return 1;
        }
        const QByteArray report = changeReport(readExtract(before), readExtract(after));
        std::fwrite(report.constData(), 1, size_t(report.size()), stdout);
        return 0;
    }
    if (args.isEmpty() || args.size() > 2 || args.first().startsWith(u'-')) {
        std::fprintf(stderr, "usage: tarvel-postextract PINDX_GIT_DIR [OUTPUT]\n"
                             "       tarvel-postextract --compare OLD_EXTRACT NEW_EXTRACT\n");
        return 2;
    }
    QString gitDir = args[0];
    if (QDir(gitDir).exists(QStringLiteral(".git")))
        gitDir = QDir(gitDir).filePath(QStringLiteral(".git"));
    const QString output = args.value(1, QStringLiteral("data/src/index.txt"));

    const auto head = git(gitDir, {QStringLiteral("log"), QStringLiteral("-1"), QStringLiteral("--format=%H %cs")});
    const auto dataCommit = git(gitDir, {QStringLiteral("log"), QStringLiteral("-1"), QStringLiteral("--format=%H %cs"),
                                         QStringLiteral("--"), QStringLiteral("docs/json")});
    const auto tree = git(
        gitDir, {QStringLiteral("ls-tree"), QStringLiteral("-r"), QStringLiteral("HEAD"), QStringLiteral("docs/json")});
    if (!head || !dataCommit || !tree)
        return 1;

    // "100644 blob <id>\tdocs/json/101/101000.json": one office a file.
    static const QRegularExpression officeFile(
        QStringLiteral("^\\d+ blob ([0-9a-f]+)\tdocs/json/(\\d{3})/(\\d{6})\\.json$"));
    QByteArray ids;
    QStringList codes;
    for (const QByteArray &line : tree->split('\n')) {
        const auto m = officeFile.match(QString::fromUtf8(line));
        if (!m.hasMatch() || !m.captured(3).startsWith(m.captured(2)))
            continue;
        ids += m.captured(1).toLatin1() + '\n';
        codes << m.captured(3);
    }
    if (codes.isEmpty()) {
        std::fprintf(stderr, "no office files under docs/json in %s\n", qPrintable(gitDir));
        return 1;
    }
    QTemporaryFile idFile;
    if (!idFile.open() || idFile.write(ids) != ids.size() || !idFile.flush())
        return 1;
    const auto blobs = git(gitDir, {QStringLiteral("cat-file"), QStringLiteral("--batch")}, idFile.fileName());
    if (!blobs)
        return 1;

    // Offices grouped by region (or by autonomous area where the directory names that
    // instead), each group in code order.
    QMap<QString, QMap<QString, Office>> byRegion;
    qsizetype pos = 0;
    int read = 0, kept = 0;
    bool ok = true;
    for (const QString &code : std::as_const(codes)) {
        // "<id> blob <size>\n<content>\n"
        const qsizetype eol = blobs->indexOf('\n', pos);
        const QList<QByteArray> blobHead = blobs->mid(pos, eol - pos).split(' ');
        if (eol < 0 || blobHead.size() != 3 || blobHead[1] != "blob") {
            std::fprintf(stderr, "unexpected git output at office %s\n", qPrintable(code));
            return 1;
        }
        const qsizetype size = blobHead[2].toLongLong();
        const QByteArray json = blobs->mid(eol + 1, size);
        pos = eol + 1 + size + 1;
        ++read;

        QJsonParseError error;
        const QJsonObject o = QJsonDocument::fromJson(json, &error).object();
        const auto text = [&](const char *key) { return o.value(QLatin1String(key)).toString().trimmed(); };
        if (error.error != QJsonParseError::NoError || o.value(QLatin1String("Index")).toInteger() != code.toInt()) {
            std::fprintf(stderr, "office %s: unreadable record\n", qPrintable(code));
            ok = false;
            continue;
        }
        const Office office{code, text("OPSType"), text("Area"), text("City"), text("City1"), text("OPSName")};
        if (!kKeptTypes.contains(office.type))
            continue;
        const QString region = text("Region").isEmpty() ? text("Autonom") : text("Region");
        if (region.isEmpty() || office.officeName.isEmpty()
            || !clean(region + office.area + office.city + office.city1 + office.officeName)) {
            std::fprintf(stderr, "office %s: no region or office name, or a tab in a name\n", qPrintable(code));
            ok = false;
            continue;
        }
        byRegion[region].insert(code, office);
        ++kept;
    }
    if (!ok)
        return 1;

    const QString source = QString::fromUtf8(head->trimmed());
    const QString data = QString::fromUtf8(dataCommit->trimmed());
    QByteArray out;
    out += "# Post offices of Russia: every regular (О) and main (П) post office of Russian Post's\n"
           "# reference directory of post offices (АО «Почта России»), as copied by\n"
           "# github.com/sanmai/pindx (Apache License 2.0; see NOTICE).\n";
    const auto commitAndDate = [](const QString &s) {
        return QStringLiteral("%1 of %2").arg(s.section(u' ', 0, 0), s.section(u' ', 1));
    };
    out += QStringLiteral("# Source: pindx commit %1;\n# its records last changed in commit %2.\n")
               .arg(commitAndDate(source), commitAndDate(data))
               .toUtf8();
    out += QStringLiteral("# %1 office records read, %2 kept.\n").arg(read).arg(kept).toUtf8();
    out += "# Made by: sh scripts/extract-post-offices.sh PINDX_GIT_DIR (do not edit by hand).\n"
           "#\n"
           "# \"[region]\" starts a region; then one office a line, fields separated by tabs:\n"
           "# code, type, district, locality, locality within it, office name.\n";
    for (auto r = byRegion.cbegin(); r != byRegion.cend(); ++r) {
        out += "\n[" + r.key().toUtf8() + "]\n";
        for (const Office &o : r.value()) {
            // The office name goes along even where the record names a locality: the two
            // disagree for some offices, and the generator picks the one people look up.
            out += QStringList{o.code, o.type, o.area, o.city, o.city1, o.officeName}.join(u'\t').toUtf8();
            out += '\n';
        }
    }

    // What this snapshot changes against the extract it replaces (none at a first run).
    const QByteArray report = changeReport(readExtract(readWhole(output)), readExtract(out));

    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
        return 1;
    }
    std::printf("%s: %d offices of %d records\n\n", qPrintable(output), kept, read);
    std::fwrite(report.constData(), 1, size_t(report.size()), stdout);
    return 0;
}
