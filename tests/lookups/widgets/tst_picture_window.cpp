// A code from a picture through the real main window: the menu item and its file
// dialog, a picture dropped onto the window or onto the input field, a picture or a
// copied picture file pasted into the input field; and a scanner typing a marking code.

#include "base/widgets/announce_p.h"
#include "lookups/picturecodes.h"
#include "lookups/widgets/picturecommand.h"
#include "testutil.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

using namespace tarvel;
using namespace tarvel::testing;

namespace {

const QString kPictureDir = QStringLiteral(TARVEL_SOURCE_DIR "/tests/lookups/widgets/pictures");
const QString kEan13Picture = kPictureDir + QStringLiteral("/ean13-slant.jpg");
const QString kRussia = QStringLiteral("460-469 - РОССИЯ");

void fillOldLines(shell::MainWindow &w)
{
    w.setLine(1, QStringLiteral("old 1"));
    w.setLine(2, QStringLiteral("old 2"));
    w.setLine(3, QStringLiteral("old 3"));
}

// Drops the data onto the widget as a drag would end over its centre.
void dropOnto(QWidget *target, QMimeData *data)
{
    const QPointF at = QPointF(target->rect().center());
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY2(enter.isAccepted(), "the drag was refused");
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QVERIFY(drop.isAccepted());
}

QMimeData *fileData(const QString &path)
{
    auto *data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(path)});
    // File managers offer the path as text as well; the field would take it as typed.
    data->setText(path);
    return data;
}

} // namespace

class TestPictureWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void menuItem();
    void buildWithoutPictures();
    void fileDialogChoosesAPicture();
    void fileDialogCancelled();
    void lateCompletionsClose();
    void drop_data();
    void drop();
    void paste_data();
    void paste();
    void pastingTextStillPastes();
    void noCodeLeavesTheFieldAlone();
    void scannerGroupSeparator();

private:
    QTemporaryDir config;
};

void TestPictureWindow::initTestCase()
{
    // Where Qt would keep a file dialog's settings; nothing may land there.
    QVERIFY(config.isValid());
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
}

void TestPictureWindow::init()
{
    const bool needsPictures = QByteArray(QTest::currentTestFunction()) != "menuItem"
                               && QByteArray(QTest::currentTestFunction()) != "buildWithoutPictures"
                               && QByteArray(QTest::currentTestFunction()) != "scannerGroupSeparator";
    if (needsPictures && !lookups::picturesReadable())
        QSKIP("this build does not read codes from pictures");
}

void TestPictureWindow::buildWithoutPictures()
{
    if (lookups::picturesReadable())
        QSKIP("this build reads codes from pictures");
    ProgramWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    fillOldLines(w);
    MessageCatcher messages;
    w.findChild<QAction *>(QStringLiteral("kodSnimok"))->trigger();
    QCOMPARE(messages.messages, QStringList{lookups::picturesUnreadableText()});
    QCOMPARE(w.line(1), QStringLiteral("old 1"));
    // Nothing is taken for a picture: a dropped file is refused, a pasted one pastes its name.
    std::unique_ptr<QMimeData> data(fileData(kEan13Picture));
    QVERIFY(!lookups::holdsPicture(*data));
}

void TestPictureWindow::menuItem()
{
    ProgramWindow w;
    QAction *item = w.findChild<QAction *>(QStringLiteral("kodSnimok"));
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("Ко&д со снимка…"));
    QVERIFY(item->shortcut().isEmpty());
    QVERIFY(!item->toolTip().isEmpty() && item->toolTip() != QStringLiteral("Код со снимка…"));
    auto *extras = w.findChild<QMenu *>(QStringLiteral("DO"));
    QVERIFY(extras);
    QCOMPARE(extras->actions().constLast(), item);
    QVERIFY(extras->toolTipsVisible());
    // Only the new item shows a tooltip: the others have none of their own.
    for (QAction *a : extras->actions())
        if (a != item)
            QCOMPARE(a->toolTip(), QString(a->text()).remove(u'&'));
}

void TestPictureWindow::fileDialogChoosesAPicture()
{
    ProgramWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    fillOldLines(w);
    QString title;
    whenModalOpens([&](QWidget *window) {
        auto *dialog = qobject_cast<QFileDialog *>(window);
        QVERIFY(dialog);
        title = dialog->windowTitle();
        // As a user does: type the file's name into the focused name field and accept.
        // (selectFile() leaves a focused name field alone.) Whole, with its drive where
        // there are drives: a path from the root alone is one in the dialog's folder there.
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(QDir::toNativeSeparators(QFileInfo(kEan13Picture).absoluteFilePath()));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    w.findChild<QAction *>(QStringLiteral("kodSnimok"))->trigger();
    QCOMPARE(title, QStringLiteral("Код со снимка"));
    QCOMPARE(w.inputText(), QStringLiteral("4601234567893"));
    QCOMPARE(w.line(1), kRussia);
    QCOMPARE(w.line(2), QStringLiteral("КОД ВЕРЕН"));
    QCOMPARE(w.line(3), QString());
    QTRY_COMPARE(base::lastAnnouncement(&w), kRussia + QStringLiteral(". КОД ВЕРЕН"));

    // The next opening starts afresh, and nothing was written for the dialog.
    QString directory;
    QStringList history;
    whenModalOpens([&](QWidget *window) {
        auto *dialog = qobject_cast<QFileDialog *>(window);
        QVERIFY(dialog);
        directory = dialog->directory().absolutePath();
        history = dialog->history();
        dialog->reject();
    });
    w.findChild<QAction *>(QStringLiteral("kodSnimok"))->trigger();
    QVERIFY2(directory != kPictureDir, qPrintable(directory));
    QVERIFY2(!history.contains(kPictureDir), qPrintable(history.join(u',')));
    QCOMPARE(QDir(config.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestPictureWindow::fileDialogCancelled()
{
    ProgramWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    fillOldLines(w);
    w.setInputText(QStringLiteral("typed"));
    MessageCatcher messages;
    whenModalOpens([](QWidget *window) { qobject_cast<QDialog *>(window)->reject(); });
    w.findChild<QAction *>(QStringLiteral("kodSnimok"))->trigger();
    QCOMPARE(w.inputText(), QStringLiteral("typed"));
    QCOMPARE(w.line(1), QStringLiteral("old 1"));
    QCOMPARE(messages.messages, QStringList());
}

void TestPictureWindow::lateCompletionsClose()
{
    ProgramWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QPointer<QAbstractItemView> popup;
    bool shownWhileOpen = false;
    whenModalOpens([&](QWidget *window) {
        auto *name = window->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name && name->completer());
        popup = name->completer()->popup();
        popup->show(); // as the completer shows its list, the dialog closed while it shows
        QCoreApplication::processEvents();
        shownWhileOpen = popup->isVisible();
        qobject_cast<QDialog *>(window)->reject();
    });
    w.findChild<QAction *>(QStringLiteral("kodSnimok"))->trigger();
    QVERIFY(popup);
    QVERIFY(shownWhileOpen);
    QTRY_VERIFY(!popup->isVisible());
    // The folder's listing arrives after the dialog has closed, and the completer shows its
    // list again.
    popup->show();
    QTRY_VERIFY(!popup->isVisible());
}

void TestPictureWindow::drop_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("asImage");
    QTest::newRow("file onto a result line") << "M2" << false;
    QTest::newRow("file onto the input field") << "T1" << false;
    QTest::newRow("file onto a button") << "К1" << false;
    QTest::newRow("image data onto the window") << "client" << true;
}

void TestPictureWindow::drop()
{
    QFETCH(QString, target);
    QFETCH(bool, asImage);
    ProgramWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    fillOldLines(w);
    w.setInputText(QStringLiteral("typed"));
    QWidget *onto = w.findChild<QWidget *>(target);
    QVERIFY(onto);
    QMimeData *data = asImage ? new QMimeData : fileData(kEan13Picture);
    if (asImage)
        data->setImageData(QImage(kEan13Picture));
    std::unique_ptr<QMimeData> owner(data);
    dropOnto(onto, data);
    QCOMPARE(w.inputText(), QStringLiteral("4601234567893"));
    QCOMPARE(w.line(1), kRussia);
    QCOMPARE(w.line(2), QStringLiteral("КОД ВЕРЕН"));
    QCOMPARE(w.line(3), QString());
}

void TestPictureWindow::paste_data()
{
    QTest::addColumn<bool>("asImage");
    QTest::newRow("a picture") << true;
    QTest::newRow("a copied picture file") << false;
}

void TestPictureWindow::paste()
{
    QFETCH(bool, asImage);
    ProgramWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    fillOldLines(w);
    if (asImage)
        QApplication::clipboard()->setImage(QImage(kEan13Picture));
    else
        QApplication::clipboard()->setMimeData(fileData(kEan13Picture));
    w.input()->setFocus();
    QTest::keyClick(w.input(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.inputText(), QStringLiteral("4601234567893"));
    QCOMPARE(w.line(1), kRussia);
    QCOMPARE(w.line(2), QStringLiteral("КОД ВЕРЕН"));
    QTRY_COMPARE(base::lastAnnouncement(&w), kRussia + QStringLiteral(". КОД ВЕРЕН"));
}

void TestPictureWindow::pastingTextStillPastes()
{
    ProgramWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    fillOldLines(w);
    QApplication::clipboard()->setText(QStringLiteral("4601234567893"));
    w.input()->setFocus();
    QTest::keyClick(w.input(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.inputText(), QStringLiteral("4601234567893"));
    QCOMPARE(w.line(1), QStringLiteral("old 1"));
    // A copied file that is no picture pastes its name, as before.
    QApplication::clipboard()->setMimeData(fileData(QStringLiteral("/tmp/notes.txt")));
    w.setInputText(QString());
    QTest::keyClick(w.input(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.inputText(), QStringLiteral("/tmp/notes.txt"));
}

void TestPictureWindow::noCodeLeavesTheFieldAlone()
{
    ProgramWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    fillOldLines(w);
    w.setInputText(QStringLiteral("typed"));
    MessageCatcher messages;
    std::unique_ptr<QMimeData> data(fileData(kPictureDir + QStringLiteral("/no-code.jpg")));
    dropOnto(w.findChild<QWidget *>(QStringLiteral("client")), data.get());
    QCOMPARE(messages.messages, QStringList{lookups::noCodeText()});
    QCOMPARE(w.inputText(), QStringLiteral("typed"));
    QCOMPARE(w.line(1), QStringLiteral("old 1"));
    QCOMPARE(w.line(3), QStringLiteral("old 3"));
}

void TestPictureWindow::scannerGroupSeparator()
{
    // A scanner types the marking code, the group separator as Ctrl+].
    ProgramWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.input()->setFocus();
    QTest::keyClicks(w.input(), QStringLiteral("010460123456789321SN7"));
    QKeyEvent gs(QEvent::KeyPress, Qt::Key_BracketRight, Qt::ControlModifier, QString(QChar(0x1D)));
    QApplication::sendEvent(w.input(), &gs);
    QTest::keyClicks(w.input(), QStringLiteral("17261231"));
    QCOMPARE(w.inputText(), QStringLiteral("010460123456789321SN7") + QChar(0x1D) + QStringLiteral("17261231"));
    w.button(QStringLiteral("К1"))->click();
    QCOMPARE(w.line(1), kRussia);
    QCOMPARE(w.line(2), QStringLiteral("Код товара: 4601234567893; серийный номер: SN7"));
    QCOMPARE(w.line(3), QStringLiteral("Годен до: 31.12.2026"));
}

#include "testmain.h"
TARVEL_TEST_MAIN(TestPictureWindow)
#include "tst_picture_window.moc"
