// Refreshing the post offices from a new snapshot of the directory: the extract tool reads
// a git repository of one JSON record an office and reports what the new snapshot changes
// against the extract it replaces.

#include "files.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using tarvel::testing::readBytes;
using tarvel::testing::writeBytes;

namespace {

struct Record
{
    int code;
    const char *type, *region, *area, *city, *city1, *name;
};

// A few offices of two regions, as the directory records them.
const QList<Record> kSnapshot = {
    {301760, "О", "Тульская область", "", "Донской", "Центральный", "Донской"},
    {301761, "О", "Тульская область", "", "Донской", "Центральный", "Донской 1"},
    {300000, "П", "Тульская область", "", "Тула", "", "Тула Почтамт"},
    {184512, "О", "Мурманская область", "", "Мончегорск", "", "Мончегорск 12"},
    {184505, "О", "Мурманская область", "", "Мончегорск", "", "Мончегорск"},
    // Not a place a letter is addressed to: left out of the extract.
    {300960, "ДТИ", "Тульская область", "", "Тула", "", "Тула ДТИ"},
};

QByteArray json(const Record &r)
{
    const QJsonObject o{{"Index", r.code},
                        {"OPSType", QString::fromUtf8(r.type)},
                        {"Region", QString::fromUtf8(r.region)},
                        {"Autonom", ""},
                        {"Area", QString::fromUtf8(r.area)},
                        {"City", QString::fromUtf8(r.city)},
                        {"City1", QString::fromUtf8(r.city1)},
                        {"OPSName", QString::fromUtf8(r.name)}};
    return QJsonDocument(o).toJson();
}

QString recordPath(const QString &repo, int code)
{
    const QString c = QString::number(code);
    return QStringLiteral("%1/docs/json/%2/%3.json").arg(repo, c.left(3), c);
}

bool run(const QString &program, const QStringList &args, const QString &dir, QByteArray *out = nullptr)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) {
        qWarning("%s did not finish", qPrintable(program));
        return false;
    }
    if (out)
        *out = p.readAllStandardOutput();
    if (p.exitCode() != 0)
        qWarning("%s %s: %s", qPrintable(program), qPrintable(args.join(u' ')), p.readAllStandardError().constData());
    return p.exitCode() == 0;
}

bool git(const QString &repo, const QStringList &args)
{
    return run(QStringLiteral("git"),
               QStringList{QStringLiteral("-c"), QStringLiteral("user.name=test"), QStringLiteral("-c"),
                           QStringLiteral("user.email=test@localhost")}
                   + args,
               repo);
}

// Writes the records into the work tree and commits them as the snapshot's HEAD.
bool commitSnapshot(const QString &repo, const QList<Record> &records)
{
    QDir(repo + QStringLiteral("/docs")).removeRecursively();
    for (const Record &r : records)
        if (!writeBytes(recordPath(repo, r.code), json(r)))
            return false;
    return git(repo, {QStringLiteral("add"), QStringLiteral("-A")})
           && git(repo, {QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("--allow-empty"),
                         QStringLiteral("-m"), QStringLiteral("snapshot")});
}

const QString kTool = QStringLiteral(TARVEL_BINARY_DIR "/tarvel-postextract");

// "added: 2" → 2; -1 when the report has no such line.
int countIn(const QByteArray &report, const QString &section)
{
    static const QRegularExpression line(QStringLiteral("^([^:\\n]+): (\\d+)$"), QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(QString::fromUtf8(report)); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(1) == section)
            return m.captured(2).toInt();
    }
    return -1;
}

const QStringList kSections = {QStringLiteral("added"), QStringLiteral("removed"), QStringLiteral("renamed"),
                               QStringLiteral("moved to another region"), QStringLiteral("address or kind changed")};

} // namespace

Q_DECLARE_METATYPE(QList<Record>)

class PostRefresh : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sameSnapshotChangesNothing();
    void reportsEachKindOfChange_data();
    void reportsEachKindOfChange();
    void comparesTwoExtracts();
};

void PostRefresh::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("git")).isEmpty())
        QSKIP("git is not installed");
    QVERIFY2(QFile::exists(kTool), "tarvel-postextract is not built");
}

// Extracting the same snapshot again reports no change and writes the same bytes.
void PostRefresh::sameSnapshotChangesNothing()
{
    QTemporaryDir repo, out;
    QVERIFY(repo.isValid() && out.isValid());
    QVERIFY(git(repo.path(), {QStringLiteral("init"), QStringLiteral("-q")}));
    QVERIFY(commitSnapshot(repo.path(), kSnapshot));
    const QString extract = out.filePath(QStringLiteral("index.txt"));

    QByteArray first;
    QVERIFY(run(kTool, {repo.path(), extract}, out.path(), &first));
    // A first extract has nothing before it: every kept office is new.
    QCOMPARE(countIn(first, QStringLiteral("added")), 5);
    const QByteArray bytes = readBytes(extract);
    QVERIFY(bytes.contains("301760\tО\t\tДонской\tЦентральный\tДонской\n"));
    QVERIFY(!bytes.contains("300960"));

    QByteArray second;
    QVERIFY(run(kTool, {repo.path(), extract}, out.path(), &second));
    for (const QString &section : kSections)
        QVERIFY2(countIn(second, section) == 0, second.constData());
    QVERIFY2(second.contains("No office changed."), second.constData());
    QCOMPARE(readBytes(extract), bytes);
}

void PostRefresh::reportsEachKindOfChange_data()
{
    QTest::addColumn<QList<Record>>("snapshot");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("line");

    QList<Record> added = kSnapshot;
    added.append({301762, "О", "Тульская область", "", "Донской", "Центральный", "Донской 2"});
    QTest::newRow("an office opens") << added << "added"
                                     << "+ 301762 «Донской 2» (О), Донской, Центральный, Тульская область";

    QList<Record> removed = kSnapshot;
    removed.removeAt(1);
    QTest::newRow("an office closes") << removed << "removed"
                                      << "- 301761 «Донской 1» (О), Донской, Центральный, Тульская область";

    QList<Record> renamed = kSnapshot;
    renamed[3].name = "Мончегорск 12 Железнодорожный";
    QTest::newRow("an office is renamed") << renamed << "renamed"
                                          << "~ 184512 «Мончегорск 12» → «Мончегорск 12 Железнодорожный»";

    QList<Record> moved = kSnapshot;
    moved[3].region = "Карелия Республика";
    QTest::newRow("an office moves to another region")
        << moved << "moved to another region"
        << "> 184512 «Мончегорск 12»: Мурманская область → Карелия Республика";

    QList<Record> readdressed = kSnapshot;
    readdressed[0].city1 = "Северо-Задонск";
    QTest::newRow("an office's locality changes")
        << readdressed << "address or kind changed"
        << "* 301760 «Донской»: (О), Донской, Центральный, Тульская область → (О), Донской, Северо-Задонск, "
           "Тульская область";

    QList<Record> becomesDelivery = kSnapshot;
    becomesDelivery[4].type = "ДТИ";
    QTest::newRow("an office becomes a delivery point and leaves the extract")
        << becomesDelivery << "removed"
        << "- 184505 «Мончегорск» (О), Мончегорск, Мурманская область";
}

// A snapshot with one change made by hand: the report counts it in its own section, lists
// it there, and counts nothing else.
void PostRefresh::reportsEachKindOfChange()
{
    QFETCH(QList<Record>, snapshot);
    QFETCH(QString, section);
    QFETCH(QString, line);
    QTemporaryDir repo, out;
    QVERIFY(repo.isValid() && out.isValid());
    QVERIFY(git(repo.path(), {QStringLiteral("init"), QStringLiteral("-q")}));
    QVERIFY(commitSnapshot(repo.path(), kSnapshot));
    const QString extract = out.filePath(QStringLiteral("index.txt"));
    QVERIFY(run(kTool, {repo.path(), extract}, out.path()));
    const QByteArray before = readBytes(extract);

    QVERIFY(commitSnapshot(repo.path(), snapshot));
    QByteArray report;
    QVERIFY(run(kTool, {repo.path(), extract}, out.path(), &report));
    for (const QString &s : kSections)
        QVERIFY2(countIn(report, s) == (s == section ? 1 : 0), qPrintable(s + u'\n' + QString::fromUtf8(report)));
    QVERIFY2(report.contains((u'\n' + section + QStringLiteral(":\n") + line + u'\n').toUtf8()), report.constData());
    QVERIFY(!report.contains("No office changed."));
    QVERIFY(readBytes(extract) != before);
}

// The same report for two extracts at hand, without a snapshot.
void PostRefresh::comparesTwoExtracts()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray head = "# test\n\n[Тульская область]\n";
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("old.txt")),
                       head + "300000\tП\t\tТула\t\tТула Почтамт\n301760\tО\t\tДонской\tЦентральный\tДонской\n"));
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("new.txt")),
                       head + "300000\tП\t\tТула\t\tТула Почтамт\n300001\tО\t\tТула\t\tТула 1\n"));
    QByteArray report;
    QVERIFY(run(
        kTool,
        {QStringLiteral("--compare"), dir.filePath(QStringLiteral("old.txt")), dir.filePath(QStringLiteral("new.txt"))},
        dir.path(), &report));
    QCOMPARE(countIn(report, QStringLiteral("added")), 1);
    QCOMPARE(countIn(report, QStringLiteral("removed")), 1);
    QVERIFY(report.startsWith("Post offices: 2 before, 2 after.\n"));
    QVERIFY(report.contains("+ 300001 «Тула 1» (О), Тула, Тульская область\n"));
    QVERIFY(report.contains("- 301760 «Донской» (О), Донской, Центральный, Тульская область\n"));

    QVERIFY(!run(kTool,
                 {QStringLiteral("--compare"), dir.filePath(QStringLiteral("missing.txt")),
                  dir.filePath(QStringLiteral("new.txt"))},
                 dir.path()));
}

#include "testmain.h"
TARVEL_TEST_GUILESS_MAIN(PostRefresh)
#include "tst_postrefresh.moc"
