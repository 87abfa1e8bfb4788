// Extracts the post offices people write to from a snapshot of the pindx repository (a
// machine-readable copy of Russian Post's reference directory of post offices, one JSON
// file per office under docs/json/<first three digits>/<code>.json) into the compact
// UTF-8 source data/src/index.txt that tarvel-gendata turns into index.tdb.
//
//   tarvel-postextract PINDX_GIT_DIR [OUTPUT]
//
// PINDX_GIT_DIR is a clone of the repository (a bare one will do); OUTPUT defaults to
// data/src/index.txt. The files are read straight from the commit HEAD points to, so the
// result does not depend on any work tree. Nothing is written unless every record reads.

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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty() || args.size() > 2 || args.first().startsWith(u'-')) {
        std::fprintf(stderr, "usage: tarvel-postextract PINDX_GIT_DIR [OUTPUT]\n");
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

    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
        return 1;
    }
    std::printf("%s: %d offices of %d records\n", qPrintable(output), kept, read);
    return 0;
}
