// The help's examples, run through the real main window: every example table of the
// help sources names the command its page documents, and each of its rows (what is
// typed, what the program answers) must be what the program really does. A page can
// then never claim an answer the program does not give. The markup is described in
// data/src/README.md.
#include "charts/widgets/windchillchart.h"
#include "charts/windchill.h"
#include "data/tdbreader.h"
#include "testutil.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace tarvel;

namespace {

const QRegularExpression::PatternOptions kAcrossLines = QRegularExpression::DotMatchesEverythingOption;

QString helpFolder()
{
    return QStringLiteral(TARVEL_SOURCE_DIR "/data/src/help");
}

QString readPage(const QString &name)
{
    QFile f(helpFolder() + u'/' + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// The text of an element's content: the entities a help page uses decoded, nothing
// else allowed, so a misspelt entity or a stray tag cannot pass for the program's text.
std::optional<QString> plainText(const QString &html)
{
    if (html.contains(u'<'))
        return std::nullopt;
    QString out;
    static const QRegularExpression entity(QStringLiteral("&(#[0-9]+|[a-z]+);"));
    qsizetype from = 0;
    for (const auto &m : entity.globalMatch(html)) {
        out += html.mid(from, m.capturedStart() - from);
        const QString name = m.captured(1);
        if (name.startsWith(u'#'))
            out += QChar(name.mid(1).toInt());
        else if (name == u"amp")
            out += u'&';
        else if (name == u"lt")
            out += u'<';
        else if (name == u"gt")
            out += u'>';
        else if (name == u"quot")
            out += u'"';
        else if (name == u"nbsp")
            out += QChar(0xA0);
        else
            return std::nullopt;
        from = m.capturedEnd();
    }
    out += html.mid(from);
    if (out.contains(u'&'))
        return std::nullopt;
    return out;
}

struct Example
{
    QString page;
    QString command;             // object name of the main window's button or menu item
    bool chart = false;          // a reading of the page's chart window instead of an answer
    QString input;               // typed into the input field; empty: the field is left empty
    QStringList lines;           // result lines 1.. in order; the lines after them are empty
    QStringList messages;        // every message shown, in order
    QString window;              // object name of the window that opens, if one does
    std::optional<QString> edit; // what that window's list edit line then shows
    QStringList chartKeys;       // reading and wind row of a chart example
};

} // namespace

Q_DECLARE_METATYPE(Example)

namespace {

struct HelpExamples
{
    QList<Example> examples;
    QStringList problems; // example markup that cannot be run, page by page
    int tables = 0;
};

// Reads every example table of every page of the help sources.
HelpExamples readExamples()
{
    HelpExamples out;
    static const QRegularExpression table(QStringLiteral("<table\\b([^>]*)>(.*?)</table>"), kAcrossLines);
    static const QRegularExpression classAttr(QStringLiteral("class=\"([^\"]*)\""));
    static const QRegularExpression commandAttr(QStringLiteral("data-command=\"([^\"]*)\""));
    static const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>"), kAcrossLines);
    static const QRegularExpression cell(QStringLiteral("<td>(.*?)</td>"), kAcrossLines);
    static const QRegularExpression code(QStringLiteral("<code>(.*?)</code>"), kAcrossLines);
    static const QRegularExpression samp(QStringLiteral("<samp(?: class=\"([a-z]+)\")?>(.*?)</samp>"), kAcrossLines);
    static const QRegularExpression window(QStringLiteral("<a class=\"win\" href=\"w_([A-Za-z0-9]+)\\.html\">"));

    const QStringList pages = QDir(helpFolder()).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    for (const QString &page : pages) {
        const QString html = readPage(page);
        for (const auto &t : table.globalMatch(html)) {
            const QStringList classes = classAttr.match(t.captured(1)).captured(1).split(u' ', Qt::SkipEmptyParts);
            if (!classes.contains(u"ex"))
                continue;
            ++out.tables;
            const auto problem = [&](const QString &what) { out.problems << page + QStringLiteral(": ") + what; };
            const QString command = commandAttr.match(t.captured(1)).captured(1);
            if (command.isEmpty()) {
                problem(QStringLiteral("an example table without data-command"));
                continue;
            }
            const qsizetype examplesBefore = out.examples.size();
            for (const auto &r : row.globalMatch(t.captured(2))) {
                if (r.captured(1).contains(u"<th"))
                    continue;
                QStringList cells;
                for (const auto &c : cell.globalMatch(r.captured(1)))
                    cells << c.captured(1);
                Example e;
                e.page = page;
                e.command = command;
                e.chart = classes.contains(u"chart");
                if (cells.size() != (e.chart ? 3 : 2)) {
                    problem(QStringLiteral("a row of %1 cells: %2").arg(cells.size()).arg(r.captured(1)));
                    continue;
                }
                const QString answer = cells.takeLast();
                for (const QString &c : cells) {
                    const auto typed = code.match(c);
                    if (!typed.hasMatch())
                        continue; // a field left empty, described in words
                    const auto text = plainText(typed.captured(1));
                    if (!text)
                        problem(QStringLiteral("not plain text: %1").arg(typed.captured(1)));
                    else if (e.chart)
                        e.chartKeys << *text;
                    else
                        e.input = *text;
                }
                for (const auto &s : samp.globalMatch(answer)) {
                    const auto text = plainText(s.captured(2));
                    const QString kind = s.captured(1);
                    if (!text)
                        problem(QStringLiteral("not plain text: %1").arg(s.captured(2)));
                    else if (kind.isEmpty())
                        e.lines << *text;
                    else if (kind == u"msg")
                        e.messages << *text;
                    else if (kind == u"edit")
                        e.edit = *text;
                    else
                        problem(QStringLiteral("unknown answer part \"%1\"").arg(kind));
                }
                if (const auto w = window.match(answer); w.hasMatch())
                    e.window = w.captured(1);
                if (e.chart && (e.chartKeys.size() != 2 || e.lines.size() != 1))
                    problem(QStringLiteral("a chart reading needs a reading, a wind and one value: %1").arg(answer));
                else if (e.lines.isEmpty() && e.messages.isEmpty() && e.window.isEmpty())
                    problem(QStringLiteral("an answer with nothing to check: %1").arg(answer));
                else if (e.lines.size() > 3)
                    problem(QStringLiteral("more than three result lines: %1").arg(answer));
                else if (e.edit && e.window.isEmpty())
                    problem(QStringLiteral("an edit line without a window: %1").arg(answer));
                else
                    out.examples << e;
            }
            if (out.examples.size() == examplesBefore)
                problem(QStringLiteral("an example table without a runnable example"));
        }
    }
    return out;
}

// Closes every modal window that opens while it lives, noting its name and what its
// list's edit line shows once the window has handled its pending events (a list window
// takes the typing it is handed that way).
class WindowWatch
{
public:
    WindowWatch()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            QCoreApplication::processEvents();
            opened << modal->objectName();
            if (auto *edit = modal->findChild<QLineEdit *>(QStringLiteral("Combo1Edit")))
                edits << edit->text();
            charts += modal->findChildren<charts::WindChillChart *>().size();
            modal->close();
        });
        timer.start();
    }

    QStringList opened;
    QStringList edits;
    int charts = 0;

private:
    QTimer timer;
};

// The caption of the page's command as the page quotes it: blanks run together, no
// access-key ampersand.
QString commandCaption(const shell::MainWindow &w, const QString &command)
{
    if (const QPushButton *b = w.button(command))
        return b->text().simplified();
    if (const QAction *a = w.findChild<QAction *>(command))
        return QString(a->text()).remove(u'&').simplified();
    return {};
}

// False when the main window has no such button or menu item.
bool runCommand(shell::MainWindow &w, const QString &command)
{
    if (QPushButton *b = w.button(command))
        b->click();
    else if (QAction *a = w.findChild<QAction *>(command))
        a->trigger();
    else
        return false;
    return true;
}

// The value the chart prints for a thermometer reading and a wind row label.
std::optional<QString> chartValue(const QString &reading, const QString &wind)
{
    const auto readings = charts::chillReadings();
    bool isNumber = false;
    const int degrees = reading.toInt(&isNumber);
    const auto column = std::find(readings.begin(), readings.end(), degrees);
    if (!isNumber || column == readings.end())
        return std::nullopt;
    for (const charts::ChillRow &r : charts::chillRows())
        if (QString::fromUtf16(r.wind) == wind)
            return QString::fromUtf16(r.values[column - readings.begin()]);
    return std::nullopt;
}

} // namespace

class TestHelpExamples : public QObject
{
    Q_OBJECT

private slots:
    // Data files the examples read are the shipped ones, as the build copies them.
    void initTestCase() { folder.emplace(QStringLiteral(TARVEL_BINARY_DIR)); }
    void cleanupTestCase() { folder.reset(); }

    void everyExampleCanRun();
    void pagesQuoteTheirCommand_data();
    void pagesQuoteTheirCommand();
    void examples_data();
    void examples();
    void countsOfDataFiles();

private:
    std::optional<testing::DataFolderOverride> folder;
};

void TestHelpExamples::everyExampleCanRun()
{
    const HelpExamples help = readExamples();
    QVERIFY2(help.problems.isEmpty(), qPrintable(help.problems.join(u'\n')));
    QVERIFY(help.tables > 0);
}

void TestHelpExamples::pagesQuoteTheirCommand_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("command");
    QSet<QString> seen;
    for (const Example &e : readExamples().examples) {
        if (!seen.contains(e.page + e.command)) {
            seen.insert(e.page + e.command);
            QTest::addRow("%s %s", qPrintable(e.page), qPrintable(e.command)) << e.page << e.command;
        }
    }
}

// The page quotes the caption of the button or menu item its examples run, so an
// example table cannot run one command on the page of another.
void TestHelpExamples::pagesQuoteTheirCommand()
{
    QFETCH(QString, page);
    QFETCH(QString, command);
    testing::ProgramWindow w;
    const QString caption = commandCaption(w, command);
    QVERIFY2(!caption.isEmpty(), qPrintable(command));
    const QString text = readPage(page).simplified();
    QVERIFY2(text.contains(u'«' + caption + u'»'),
             qPrintable(page + QStringLiteral(" does not name «") + caption + u'»'));
}

void TestHelpExamples::examples_data()
{
    QTest::addColumn<Example>("example");
    for (const Example &e : readExamples().examples) {
        const QString input = e.chart             ? e.chartKeys.join(u", ")
                              : e.input.isEmpty() ? QStringLiteral("(пусто)")
                                                  : e.input;
        QTest::addRow("%s %s", qPrintable(e.page), qPrintable(input)) << e;
    }
}

void TestHelpExamples::examples()
{
    QFETCH(Example, example);

    testing::ProgramWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    testing::MessageCatcher catcher;
    testing::clearLines(w);
    w.setInputText(example.chart ? QString() : example.input);
    WindowWatch watch;
    QVERIFY2(runCommand(w, example.command), qPrintable(example.command));

    if (example.chart) {
        // The window the page describes opens and draws the chart; the chart prints this
        // value for the reading and the wind.
        QCOMPARE(watch.opened.size(), 1);
        QCOMPARE(watch.opened[0].toLower(), QFileInfo(example.page).baseName().mid(2).toLower());
        QCOMPARE(watch.charts, 1);
        const auto value = chartValue(example.chartKeys[0], example.chartKeys[1]);
        QVERIFY2(value, qPrintable(example.chartKeys.join(u", ")));
        QCOMPARE(*value, example.lines[0]);
        return;
    }

    QCOMPARE(catcher.messages, example.messages);
    for (int n = 1; n <= 3; ++n)
        QCOMPARE(w.line(n), example.lines.value(n - 1));
    if (example.window.isEmpty()) {
        QCOMPARE(watch.opened, QStringList());
    } else {
        QCOMPARE(watch.opened.size(), 1);
        QCOMPARE(watch.opened[0].toLower(), example.window.toLower());
    }
    if (example.edit)
        QCOMPARE(watch.edits, QStringList{*example.edit});
}

// A number of entries the help gives for a data file is the number of its items.
void TestHelpExamples::countsOfDataFiles()
{
    static const QRegularExpression count(
        QStringLiteral("<span class=\"count\" data-file=\"([^\"]+)\">([0-9 ]+)</span>"));
    int checked = 0;
    for (const QString &page : QDir(helpFolder()).entryList({QStringLiteral("*.html")})) {
        for (const auto &m : count.globalMatch(readPage(page))) {
            qsizetype items = 0;
            const data::ScanResult scan = data::scanRawItems(u'\\' + m.captured(1), [&](QByteArrayView) { ++items; });
            QVERIFY2(scan.ok(), qPrintable(m.captured(1)));
            QCOMPARE(QString(m.captured(2)).remove(u' ').toLongLong(), items);
            ++checked;
        }
    }
    QVERIFY(checked > 0);
}

#include "testmain.h"
TARVEL_TEST_MAIN(TestHelpExamples)
#include "tst_helpexamples.moc"
