/*
 * Checks what startup sets up: the application name, id, icon and Russian window title, that the
 * packaged desktop entry matches the window class, and that Qt's own context-menu texts come out
 * in Russian once loadQtTranslation finds a translation. Tests that need the system's Russian Qt
 * translation skip when that file is absent. contextMenuTexts opens a real context menu with a
 * synthetic right click and reads its entries from a zero-delay timer.
 */
#include "shell/widgets/mainwindow.h"
#include "shell/widgets/startup.h"
#include "testutil.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace tarvel;

namespace {

QString systemTranslation()
{
    // Qt's own Russian translation in the installed Qt's translations folder; the translation
    // tests skip when it is missing.
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ru.qm");
}

// The texts of the context menu the widget opens on a right click, without access keys.
QStringList contextMenuTexts(QWidget *w)
{
    QStringList texts;
    bool handled = false;
    // Queued before the event is sent, and tied to w, so it does not fire if w is gone.
    QTimer::singleShot(0, w, [&texts, &handled] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        handled = true;
        for (QAction *a : menu->actions()) {
            if (!a->isSeparator())
                texts << a->text().remove(u'&').section(u'\t', 0, 0);
        }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(w, &event);
    // The menu pops up; the timer reads it once events are handled.
    (void)QTest::qWaitFor([&handled] { return handled; });
    return texts;
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void names()
    {
        shell::setUpApplication();
        // The window system's class field is Latin-1: the name must survive it unchanged.
        const QString name = QCoreApplication::applicationName();
        QVERIFY(!name.isEmpty());
        // A round trip through Latin-1 changes any character outside that set, so equality proves
        // the name is pure Latin-1.
        QCOMPARE(QString::fromLatin1(name.toLatin1()), name);
        // Lower-case letters, digits and hyphens only, starting with a letter.
        QVERIFY2(QRegularExpression(QStringLiteral("^[a-z][a-z0-9-]*$")).match(name).hasMatch(), qPrintable(name));
        // The menu entry the windows belong to is the reverse-domain id.
        QCOMPARE(QGuiApplication::desktopFileName(), shell::applicationId());
        // At least three dot-separated parts, each starting with a letter or an underscore.
        QVERIFY2(QRegularExpression(QStringLiteral("^[A-Za-z_][A-Za-z0-9_-]*(\\.[A-Za-z_][A-Za-z0-9_-]*){2,}$"))
                     .match(shell::applicationId())
                     .hasMatch(),
                 qPrintable(shell::applicationId()));
        QVERIFY(!QApplication::windowIcon().isNull());
        // What the user reads stays Russian.
        testing::ProgramWindow w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Тарвел"));
    }

    // On X11 a task bar finds the menu entry of a window by its class, which is the
    // application's name; the entry shows «Тарвел» in Russian.
    void menuEntryMatchesTheWindows()
    {
        QFile entry(QStringLiteral(TARVEL_SOURCE_DIR "/packaging/tarvel.desktop"));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(entry.readAll()).split(u'\n');
        // Whole lines are compared, so the entry must read exactly StartupWMClass= followed by the
        // name.
        QVERIFY2(lines.contains(QStringLiteral("StartupWMClass=") + QString::fromLatin1(shell::applicationName)),
                 qPrintable(lines.join(u'|')));
        QVERIFY(lines.contains(QStringLiteral("Name[ru]=Тарвел")));
    }

    void qtTextsAreRussian_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QStringList>("expected");
        // The editable field offers undo, copy, paste and select-all, while the result line offers
        // only copy and select-all.
        QTest::newRow("input field") << "T1"
                                     << QStringList{QStringLiteral("Отменить"), QStringLiteral("Копировать"),
                                                    QStringLiteral("Вставить"), QStringLiteral("Выделить всё")};
        QTest::newRow("result line") << "M1"
                                     << QStringList{QStringLiteral("Копировать"), QStringLiteral("Выделить всё")};
    }

    void qtTextsAreRussian()
    {
        QFETCH(QString, widget);
        QFETCH(QStringList, expected);
        if (!QFileInfo::exists(systemTranslation()))
            QSKIP("Qt's Russian translation (qt6-translations-l10n) is not installed");
        // Searches the default folders; an empty result means none held a usable file, and the
        // failure message lists the folders tried.
        const QString loaded = shell::loadQtTranslation();
        QVERIFY2(!loaded.isEmpty(), qPrintable(shell::qtTranslationFolders().join(u' ')));
        testing::ProgramWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.setInputText(QStringLiteral("460"));
        w.setLine(1, QStringLiteral("460-469 - РОССИЯ"));
        QWidget *target = w.findChild<QWidget *>(widget);
        QVERIFY(target);
        target->setFocus();
        const QStringList shown = contextMenuTexts(target);
        for (const QString &text : expected) {
            // A prefix match, so a translated text followed by more words still counts.
            const bool found =
                std::any_of(shown.begin(), shown.end(), [&text](const QString &s) { return s.startsWith(text); });
            QVERIFY2(found, qPrintable(text + QStringLiteral(" not in ") + shown.join(u'|')));
        }
        // These English texts must not appear exactly; access keys and shortcuts were already
        // stripped.
        for (const char *english : {"Copy", "Select All", "Undo", "Paste"})
            QVERIFY2(!shown.contains(QString::fromLatin1(english)), qPrintable(shown.join(u'|')));
    }

    // A copy beside the program comes before Qt's own folder; a file that is not a
    // translation is passed over.
    void translationSearch_data()
    {
        QTest::addColumn<QString>("besideContent"); // "copy", "broken" or "none"
        QTest::addColumn<bool>("systemFolder");
        QTest::addColumn<QString>("expected"); // "beside", "system" or "none"
        QTest::newRow("beside first") << "copy" << true << "beside";
        QTest::newRow("beside only") << "copy" << false << "beside";
        QTest::newRow("broken beside") << "broken" << true << "system";
        QTest::newRow("nothing beside") << "none" << true << "system";
        QTest::newRow("none anywhere") << "none" << false << "none";
        QTest::newRow("only a broken one") << "broken" << false << "none";
    }

    void translationSearch()
    {
        QFETCH(QString, besideContent);
        QFETCH(bool, systemFolder);
        QFETCH(QString, expected);
        if (!QFileInfo::exists(systemTranslation()))
            QSKIP("Qt's Russian translation (qt6-translations-l10n) is not installed");
        QTemporaryDir beside;
        QTemporaryDir empty;
        QVERIFY(beside.isValid() && empty.isValid());
        const QString besideFile = beside.filePath(QStringLiteral("qtbase_ru.qm"));
        if (besideContent == "copy") {
            QVERIFY(QFile::copy(systemTranslation(), besideFile));
        } else if (besideContent == "broken") {
            QFile f(besideFile);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not a translation");
        }
        const QString system = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        // The beside folder is always searched first; the second is Qt's folder or an empty one,
        // so when systemFolder is false only the beside folder can supply a file.
        QStringList folders{beside.path(), systemFolder ? system : empty.path()};
        const QString loaded = shell::loadQtTranslation(folders);
        if (expected == "beside")
            QCOMPARE(loaded, besideFile);
        else if (expected == "system")
            QCOMPARE(QFileInfo(loaded).canonicalFilePath(), QFileInfo(systemTranslation()).canonicalFilePath());
        else
            QVERIFY2(loaded.isEmpty(), qPrintable(loaded));
        // Qt's Russian translation changes this source text, so a difference shows that a Russian
        // translation is in force.
        const bool russian = QCoreApplication::translate("QWidgetTextControl", "&Copy") != QStringLiteral("&Copy");
        // A failed search leaves whatever was loaded before; a successful one is in force.
        if (expected != "none")
            QVERIFY(russian);
    }
};

#include "testmain.h"
TARVEL_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
