// Every window of the program, opened the way a user opens it: its texts fit their
// controls, its buttons show where the focus is and its pictures are drawn for the
// screen's scale. The test runs once at scale 1 and once with QT_SCALE_FACTOR=2.

#include "program.h"
#include "shell/widgets/mainwindow.h"
#include "testutil.h"
#include "windowcheck.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QSet>
#include <QTest>

using namespace tarvel;
using namespace tarvel::base;
using namespace tarvel::testing;

namespace {

void addNew(QStringList &into, const QStringList &found)
{
    for (const QString &p : found)
        if (!into.contains(p))
            into << p;
}

} // namespace

class EveryWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyWindowIsReached();
    void textsFitTheirControls();
    void focusedButtonsShowAFrame();
    void greyedOutCaptionsStayLegible();
    void picturesFitTheScreen();
    void escapeClosesSecondaryWindows();
    void controlsAndPicturesHaveNames();
    void tabOrderFollowsTheLayout();

private:
    QStringList windows;
    QStringList paths;
    QStringList fitProblems;
    QStringList focusProblems;
    QStringList greyProblems;
    QStringList unnamed;
    QStringList tabProblems;
    QStringList pictureProblems;
    QStringList stayedOnEscape;
};

void EveryWindowTest::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    DataFolderOverride shipped(QStringLiteral(TARVEL_BINARY_DIR)); // the lists show their real entries
    ProgramWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    paths = visitEveryWindow(w, [this, &w](QWidget *window) {
        windows << window->objectName();
        saveShot(window, window->objectName());
        addNew(fitProblems, textFitProblems(window));
        addNew(focusProblems, focusFrameProblems(window));
        addNew(unnamed, unnamedProblems(window));
        addNew(tabProblems, tabOrderProblems(window));
        // The pictures a list shows for a chosen entry: choose the first.
        if (auto *edit = window->findChild<QLineEdit *>(QStringLiteral("Combo1Edit"))) {
            QTest::keyClick(edit, Qt::Key_Down);
            addNew(unnamed, unnamedProblems(window));
        }
        addNew(pictureProblems, pictureScaleProblems(window));

        // Captions that appear only after a choice: tick the boxes two by two, so each
        // box is once the first and once the second of a pair.
        const QList<QCheckBox *> boxes = window->findChildren<QCheckBox *>();
        for (qsizetype i = 0; i + 1 < boxes.size() || (i == 0 && boxes.size() == 1); ++i) {
            QCheckBox *a = boxes[i];
            QCheckBox *b = boxes[(i + 1) % boxes.size()];
            a->click();
            if (b != a)
                b->click();
            addNew(fitProblems, textFitProblems(window));
            addNew(greyProblems, greyedOutProblems(window));
            if (i == 4)
                saveShot(window, window->objectName() + QStringLiteral("-chosen"));
            if (b != a && b->isChecked())
                b->click();
            if (a->isChecked())
                a->click();
        }

        // Esc closes every window but the main one, whichever control has the focus.
        if (window->isWindow() && window != &w) {
            QWidget *focused = QApplication::focusWidget();
            QTest::keyClick(focused && window->isAncestorOf(focused) ? focused : window, Qt::Key_Escape);
            if (window->isVisible())
                stayedOnEscape << window->objectName();
        }
    });
}

void EveryWindowTest::everyWindowIsReached()
{
    qInfo().noquote() << "windows checked:" << windows.join(u' ');
    // Every window the program can open on its own, whoever adds it.
    QStringList expected{QStringLiteral("Форма1")};
    for (const WindowRow &row : programWindows())
        expected << row.name;
    QVERIFY(expected.size() > 1);
    for (const QString &name : expected)
        QVERIFY2(windows.contains(name),
                 qPrintable(QStringLiteral("%1 not reached; walked:\n%2").arg(name, paths.join(u'\n'))));
}

void EveryWindowTest::textsFitTheirControls()
{
    for (const QString &p : fitProblems)
        qWarning().noquote() << p;
    QVERIFY2(fitProblems.isEmpty(), "texts that do not fit, listed above");
}

void EveryWindowTest::focusedButtonsShowAFrame()
{
    for (const QString &p : focusProblems)
        qWarning().noquote() << p;
    QVERIFY2(focusProblems.isEmpty(),
             "buttons without a clear focus frame or with one over their caption, listed above");
}

void EveryWindowTest::greyedOutCaptionsStayLegible()
{
    for (const QString &p : greyProblems)
        qWarning().noquote() << p;
    QVERIFY2(greyProblems.isEmpty(), "greyed-out captions too faint, listed above");
}

void EveryWindowTest::picturesFitTheScreen()
{
    for (const QString &p : pictureProblems)
        qWarning().noquote() << p;
    QVERIFY2(pictureProblems.isEmpty(), "pictures not drawn for the screen's scale, listed above");
}

void EveryWindowTest::escapeClosesSecondaryWindows()
{
    QVERIFY2(stayedOnEscape.isEmpty(), qPrintable(stayedOnEscape.join(u' ')));
}

// Controls and pictures a screen reader cannot name.
void EveryWindowTest::controlsAndPicturesHaveNames()
{
    QVERIFY2(unnamed.isEmpty(), qPrintable(u'\n' + unnamed.join(u'\n')));
}

// Tab steps against the layout.
void EveryWindowTest::tabOrderFollowsTheLayout()
{
    QVERIFY2(tabProblems.isEmpty(), qPrintable(u'\n' + tabProblems.join(u'\n')));
}

#include "testmain.h"
TARVEL_TEST_MAIN(EveryWindowTest)
#include "tst_everywindow.moc"
