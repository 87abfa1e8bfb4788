/*
 * Qt Test cases for the program's main window: its frame and icon, the twip layout of the input
 * field, three result lines and twelve buttons, the menus and tab order, the warning box and its
 * sign, the tables of commands and windows, the order in which an Answer is carried out, and
 * copying from result lines. Most slots build their own testing::ProgramWindow, so the slots share
 * no window state. Each data-driven pair fills columns with QTest::newRow in a _data slot and
 * reads them with QFETCH in the same order. Modal dialogs are answered by a callback registered
 * through testing::whenModalOpens before the action that opens them.
 */
#include "base/widgets/look.h"
#include "base/widgets/messagebox.h"
#include "base/widgets/messagebox_p.h"
#include "data/tdbreader.h"
#include "program.h"
#include "shell/widgets/mainwindow.h"
#include "shell/widgets/mainwindow_p.h"
#include "testutil.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <type_traits>
#include <utility>

using namespace tarvel;
using namespace tarvel::shell;

namespace {

// Every widget of the program is laid out in twips; compare in the same units.
QRect inTwips(const QWidget *w, int l, int t, int width, int height)
{
    // Expected rectangles are written in twips and converted through twipsRect for the widget
    // under test, so the comparisons do not hard-code pixel values for one screen resolution.
    return twipsRect(w, l, t, width, height);
}

} // namespace

// The test object run by TARVEL_TEST_MAIN: every private slot is one test case, and a slot named
// X_data supplies the rows for slot X.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void windowFrame()
    {
        testing::ProgramWindow w;
        // The window is shown and exposed before any check, so size, flags, cursor and focus are
        // read from a live window rather than from one that was only constructed.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.objectName(), QStringLiteral("Форма1"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Тарвел"));
        // The central widget, not the frame, carries the 7335 by 6060 twip client area, so the
        // check is unaffected by the height of the title bar and menu bar.
        QCOMPARE(w.centralWidget()->size(), QSize(twipsToPixels(&w, 7335), twipsToPixels(&w, 6060)));
        QCOMPARE(w.minimumSize(), w.maximumSize()); // fixed border
        QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(w.centralWidget()->palette().color(QPalette::Window), QColor(0, 0, 64));
        QVERIFY(!w.windowIcon().isNull());
        // BitmapCursor means the window sets a cursor made from a bitmap or pixmap rather than one
        // of Qt's standard shapes.
        QCOMPARE(w.cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(QApplication::focusWidget(), w.input());
    }

    void programIcon()
    {
        // Built in from the same pictures the desktop menu shows, at every size a title
        // bar or task bar asks for; a picture missing from the build leaves a blank icon.
        const QIcon icon = shell::programIcon();
        // availableSizes lists only the sizes added to the icon. Each of the eight standard sizes
        // must be there, and a missing one is named by QVERIFY2 in its failure message.
        const QList<QSize> sizes = icon.availableSizes();
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
        // Sample points are given on a 256 grid and scaled by integer division: at 16 the edge
        // sample is at x = 16*18/256 = 1, y = 8, and the handle sample is at 16*212/256 = 13 on
        // both axes; at 256 they are at 18,128 and 212,212.
        for (int size : {16, 256}) {
            const QImage image = icon.pixmap(QSize(size, size)).toImage();
            QCOMPARE(image.size(), QSize(size, size));
            // The windows' dark blue left of the label, the red handle of the glass at the
            // lower right.
            const QColor edge = image.pixelColor(size * 18 / 256, size / 2);
            QVERIFY2(edge.blue() > 40 && edge.red() < 60 && edge.green() < 60, qPrintable(edge.name()));
            const QColor handle = image.pixelColor(size * 212 / 256, size * 212 / 256);
            QVERIFY2(handle.red() > 200 && handle.green() < 60, qPrintable(handle.name()));
        }
        MainWindow w;
        // Equal cache keys mean the window's icon shares its data with the icon programIcon
        // returned here, so programIcon must hand back the same icon on each call rather than
        // building a new one.
        QCOMPARE(w.windowIcon().cacheKey(), icon.cacheKey());
    }

    // The sizes a panel or a title bar shows are drawn for their size: the bars of the
    // barcode stand apart, white and dark blue, instead of blurring into grey.
    void smallIconsShowTheirBars_data()
    {
        // Only the three smallest sizes are checked, the ones a panel or a title bar uses.
        QTest::addColumn<int>("size");
        QTest::newRow("16") << 16;
        QTest::newRow("22") << 22;
        QTest::newRow("24") << 24;
    }

    void smallIconsShowTheirBars()
    {
        QFETCH(int, size);
        const QImage image = shell::programIcon().pixmap(QSize(size, size)).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        // Along a row through the bars: how often light turns dark or back, not counting
        // the greys in between.
        int changes = 0;
        char last = 0;
        for (int x = 0; x < size; ++x) {
            const int lightness = qGray(image.pixel(x, size * 2 / 5));
            // Pixels with a grey value between 90 and 200 give 0, which neither counts nor resets
            // last, so an antialiased pixel between a white and a blue bar still lets the step
            // count: L, grey, D is one change.
            const char now = lightness > 200 ? 'L' : lightness < 90 ? 'D' : 0;
            if (now && last && now != last)
                ++changes;
            if (now)
                last = now;
        }
        QVERIFY2(changes >= 8, qPrintable(QString::number(changes))); // four bars at the least
    }

    void inputAndResultLines_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<qreal>("pointSize");
        QTest::addColumn<bool>("bold");

        QTest::newRow("T1") << "T1" << QRect(240, 360, 6855, 375) << QColor(0, 0, 192) << 12.0 << false;
        QTest::newRow("M1") << "M1" << QRect(240, 960, 6855, 255) << QColor(255, 0, 0) << 9.75 << true;
        QTest::newRow("M2") << "M2" << QRect(240, 1320, 6855, 255) << QColor(255, 128, 128) << 8.25 << true;
        QTest::newRow("M3") << "M3" << QRect(240, 1680, 6855, 255) << QColor(255, 128, 128) << 8.25 << true;
    }

    void inputAndResultLines()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        QFETCH(QColor, color);
        QFETCH(qreal, pointSize);
        QFETCH(bool, bold);
        testing::ProgramWindow w;
        QWidget *c = w.findChild<QWidget *>(name);
        QVERIFY(c);
        QCOMPARE(c->geometry(), inTwips(&w, twips.x(), twips.y(), twips.width(), twips.height()));
        // T1 shows typed text, whose colour lies under the Text role; the labels draw in
        // WindowText, so the role is chosen by row.
        const QPalette::ColorRole role = name == "T1" ? QPalette::Text : QPalette::WindowText;
        QCOMPARE(c->palette().color(role), color);
        QCOMPARE(c->font().pointSizeF(), pointSize);
        QCOMPARE(c->font().bold(), bold);
        // qobject_cast gives null for T1, so the empty-text and transparency checks apply only to
        // the labels M1 to M3.
        if (auto *l = qobject_cast<QLabel *>(c)) {
            QVERIFY(l->text().isEmpty());
            QVERIFY(!l->autoFillBackground()); // transparent over the dark blue
        }
    }

    void buttons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QPoint>("twips");
        QTest::addColumn<QString>("tip");

        // Each row holds the object name, the exact caption, the top-left corner in twips and the
        // tooltip, where an empty tooltip means none. Captions are compared character for
        // character, so their inner, leading and trailing spaces are part of what is checked.
        QTest::newRow("Command6") << "Command6"
                                  << "Идентификация  производителей электронных компонентов" << QPoint(240, 2280) << "";
        QTest::newRow("Command2") << "Command2"
                                  << "Коды ВАЗовских красок" << QPoint(240, 2880) << "";
        QTest::newRow("Command3") << "Command3"
                                  << "Международные размеры одежды" << QPoint(240, 3480)
                                  << "В поле для ввода необходимо ввести российский (советский) размер";
        QTest::newRow("Комманда3")
            << "Комманда3"
            << "     Определение вредности товара           (E ***)" << QPoint(240, 4080)
            << "В поле для ввода необходимо ввести маркировку добавки типа Е*** (Е вводить не надо)";
        QTest::newRow("Комманда2") << "Комманда2"
                                   << "Определение подлинности товара" << QPoint(240, 4680)
                                   << "В поле для ввода необходимо полностью ввести штриховой код";
        QTest::newRow("Комманда4") << "Комманда4"
                                   << "Определение принадлежности по номерному знаку" << QPoint(240, 5280) << "";
        QTest::newRow("Command1")
            << "Command1"
            << "Определение региона по номеру штампа (на мясе)" << QPoint(3720, 2280)
            << "В поле для ввода необходимо ввести порядковый номер региона РФ (подробнее см. справку)";
        QTest::newRow("Command7")
            << "Command7"
            << "Определение страны производ. по маркировке автостекл " << QPoint(3720, 2880)
            << "В поле для ввода необходимо ввести 1-2 цифры обозначающие страну прозводителя (подробнее см. справку)";
        QTest::newRow("К1") << "К1"
                            << "Поиск страны по штриховому коду" << QPoint(3720, 3480)
                            << "В поле для ввода достаточно ввести первых 3 цифры штрихового кода";
        QTest::newRow("Command10") << "Command10"
                                   << "Почтовые индексы Российской Федерации" << QPoint(3720, 4080) << "";
        QTest::newRow("Command5")
            << "Command5"
            << "Расшифровка маркировки лакокрасочных материалов" << QPoint(3720, 4680)
            << "В поле для ввода вводить буквенные и цифровые шифры по отдельности (подробнее см. справку)";
        QTest::newRow("Command9") << "Command9"
                                  << "Телефонные коды населенных пунктов" << QPoint(3720, 5280) << "";
    }

    void buttons()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QPoint, twips);
        QFETCH(QString, tip);
        testing::ProgramWindow w;
        QPushButton *b = w.button(name);
        QVERIFY(b);
        QCOMPARE(b->text(), caption);
        // Every button is 3375 by 495 twips: the left column ends at 240+3375 = 3615, leaving 105
        // twips before the right column at 3720, and a button at 2280 ends at 2775, leaving 105
        // twips before the next row at 2880.
        QCOMPARE(b->geometry(), inTwips(&w, twips.x(), twips.y(), 3375, 495));
        QCOMPARE(b->font().pointSizeF(), 9.0);
        QVERIFY(b->font().bold());
        QVERIFY(b->font().families().contains(QStringLiteral("Arial")));
        QCOMPARE(b->toolTip(), tip);
        // With neither default nor autoDefault set, no button is pressed by Return;
        // enterAndEscapeDoNothing checks the same thing from the keyboard.
        QVERIFY(!b->isDefault());
        QVERIFY(!b->autoDefault());
    }

    void tabOrder()
    {
        testing::ProgramWindow w;
        // T1 appears at both ends: after thirteen steps the chain must come back to the input
        // field, so the focus order is a closed loop running through the left column top to bottom
        // and then the right column.
        const QStringList expected{"T1",        "Command6",  "Command2", "Command3", "Комманда3",
                                   "Комманда2", "Комманда4", "Command1", "Command7", "К1",
                                   "Command10", "Command5",  "Command9", "T1"};
        QWidget *cur = w.input();
        QStringList seen{cur->objectName()};
        for (int i = 1; i < expected.size(); ++i) {
            // The loop assumes at least one widget in the chain accepts Tab focus; otherwise the
            // inner while would never end.
            cur = cur->nextInFocusChain();
            // Tab passes by what takes the focus only from a click (the result lines).
            while (!(cur->focusPolicy() & Qt::TabFocus) || !cur->isEnabled())
                cur = cur->nextInFocusChain();
            seen << cur->objectName();
        }
        QCOMPARE(seen, expected);
    }

    void menus()
    {
        testing::ProgramWindow w;
        const QList<QAction *> top = w.menuBar()->actions();
        // Exactly two top-level menus are expected, and each is identified by the object name of
        // its QMenu as well as by its text.
        QCOMPARE(top.size(), 2);
        QCOMPARE(top[0]->text(), QStringLiteral("&Дополнительные опции"));
        QCOMPARE(top[0]->menu()->objectName(), QStringLiteral("DO"));
        QCOMPARE(top[1]->text(), QStringLiteral("&Справка"));
        QCOMPARE(top[1]->menu()->objectName(), QStringLiteral("mnuS"));

        QStringList extras;
        // Joining object name and text as name=text checks both, with their mnemonics and order,
        // in one list comparison.
        for (QAction *a : top[0]->menu()->actions())
            extras << a->objectName() + u'=' + a->text();
        QCOMPARE(extras, (QStringList{
                             "vh=&Ветро-холодовой индекс",
                             "vkg=Внутри&областные телефонные коды",
                             "kv=&Конвертер величин",
                             "hol=&Праздники и памятные дни Р.Ф.",
                             "rv=&Расхождение во времени Москвы с другими городами СНГ",
                             "rs=Расшифровка &символов на одежде (стирка, сушка и др.)",
                             "UPZN=Расшифровка &знаков на упаковке",
                             "tk=&Телефонные коды стран",
                             "fk=&Флаги и коды стран, символика международных организаций",
                             "kodSnimok=Ко&д со снимка…",
                         }));
        QStringList help;
        for (QAction *a : top[1]->menu()->actions()) {
            help << a->objectName() + u'=' + a->text();
            // No help item may carry a keyboard shortcut.
            QVERIFY(a->shortcut().isEmpty());
        }
        QCOMPARE(help, (QStringList{"S1=&Справка: Тарвел", "S2=&О программе"}));
    }

    void enterAndEscapeDoNothing()
    {
        // The catcher exists before the window, so any message raised while the keys are handled
        // ends up in its list, which must stay empty.
        testing::MessageCatcher messages;
        testing::ProgramWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.setInputText(QStringLiteral("460"));
        w.setLine(1, QStringLiteral("прежний ответ"));
        // Return, keypad Enter and Escape are all sent to the input field; afterwards the window
        // is still visible, the text and the earlier answer are unchanged, and no modal dialog is
        // left open.
        QTest::keyClick(w.input(), Qt::Key_Return);
        QTest::keyClick(w.input(), Qt::Key_Enter);
        QTest::keyClick(w.input(), Qt::Key_Escape);
        QVERIFY(w.isVisible());
        QCOMPARE(w.inputText(), QStringLiteral("460"));
        QCOMPARE(w.line(1), QStringLiteral("прежний ответ"));
        QVERIFY(messages.messages.isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The input field holds any code a lookup knows, and the longest list entry, whole;
    // a text of a million characters pasted in is cut to that, and answers as a text of
    // that length does.
    void inputFieldLength_data()
    {
        QTest::addColumn<int>("length");
        // Rows run from a 13-digit barcode through the longest list entry and the field's own
        // limit to one character past it and a million characters, which must be cut to
        // maxInputLength.
        QTest::newRow("a barcode") << 13;
        QTest::newRow("as long as a list entry can be") << int(tarvel::data::maxItemLength);
        QTest::newRow("the longest the field takes") << shell::maxInputLength;
        QTest::newRow("one more") << shell::maxInputLength + 1;
        QTest::newRow("a million characters pasted") << 1000000;
    }

    void inputFieldLength()
    {
        QFETCH(int, length);
        testing::MessageCatcher messages;
        testing::ProgramWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The text is 471 followed by sevens up to the given length; every row has a length of at
        // least 3, so the count passed to QString stays non-negative.
        const QString text = QStringLiteral("471") + QString(length - 3, u'7');
        QElapsedTimer clock;
        clock.start();
        w.input()->insert(text); // as a paste does
        w.input()->repaint();
        // The insertion and a forced repaint together must take under 500 ms, even for the
        // million-character paste.
        QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
        // kept is the length the field should hold: 13 for the barcode row, and maxInputLength for
        // the one-more and million rows.
        const int kept = std::min(length, shell::maxInputLength);
        QCOMPARE(w.inputText(), text.left(kept));
        // The first characters answer as ever.
        w.button(QStringLiteral("К1"))->click();
        // К1 answers from the leading digits, so every row must give the same country line
        // whatever its length.
        QCOMPARE(w.line(1), QStringLiteral("471 - Тайвань"));
        w.button(QStringLiteral("Комманда2"))->click();
        const bool lengthMessage = messages.messages.contains(QStringLiteral("В коде должно быть 13 или 8 цифр."));
        // The length message must appear exactly when the kept text is not 13 digits long, which
        // is the case for every row except the barcode one.
        QCOMPARE(lengthMessage, kept != 13);
    }

    void messageBoxLook()
    {
        testing::ProgramWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        bool checked = false;
        // The callback is registered before showMessage is called; checked is read after
        // showMessage returns, so the callback must have inspected and closed the box by then.
        testing::whenModalOpens([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            QCOMPARE(box->windowTitle(), QStringLiteral("Тарвел"));
            QCOMPARE(box->text(), QStringLiteral("Текст сообщения"));
            QCOMPARE(box->icon(), QMessageBox::Warning);
            QCOMPARE(box->buttons().size(), 1);
            QCOMPARE(box->standardButtons(), QMessageBox::Ok);
            checked = true;
            // Clicking OK closes the modal box; without it showMessage would not return and the
            // test would hang.
            box->button(QMessageBox::Ok)->click();
        });
        showMessage(QStringLiteral("Текст сообщения"), &w);
        QVERIFY(checked);
    }

    // The box's sign is made for the screen: as many device pixels as it covers, with
    // edges one or two pixels soft at most, as a picture enlarged from a smaller one is not.
    void warningSignIsSharp_data()
    {
        QTest::addColumn<qreal>("ratio");
        // The ratios include fractional scales, where a sign scaled up from a smaller picture
        // would blur.
        for (qreal r : {1.0, 1.25, 1.5, 2.0, 3.0})
            QTest::newRow(qPrintable(QString::number(r))) << r;
    }

    void warningSignIsSharp()
    {
        QFETCH(qreal, ratio);
        // Both the drawn sign and warningPixmap must cover round(32*ratio) device pixels while
        // keeping 32 device-independent pixels: 40 at 1.25, 48 at 1.5, 96 at 3.
        for (const bool drawn : {true, false}) {
            const QPixmap pm = drawn ? drawnWarningPixmap(32, ratio) : warningPixmap(32, ratio);
            QCOMPARE(pm.devicePixelRatio(), ratio);
            QCOMPARE(pm.width(), qRound(32 * ratio));
            QCOMPARE(pm.height(), qRound(32 * ratio));
            QCOMPARE(pm.deviceIndependentSize().toSize(), QSize(32, 32));
        }
        // Across the triangle at two thirds of its height: transparent, edge, yellow,
        // edge, transparent; the steps between clear and opaque are the soft part.
        const QImage image = drawnWarningPixmap(32, ratio).toImage().convertToFormat(QImage::Format_ARGB32);
        // The sampled row lies two thirds down, by integer division: 21 at ratio 1, 64 at ratio 3.
        const int y = image.height() * 2 / 3;
        int soft = 0;
        int opaque = 0;
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            // Alpha at or below 25 counts as clear, 230 and above as opaque, and anything between
            // as soft.
            if (alpha > 25 && alpha < 230)
                ++soft;
            else if (alpha >= 230)
                ++opaque;
        }
        QVERIFY2(opaque > image.width() / 3, qPrintable(QString::number(opaque)));
        // Four soft pixels allow two for each of the triangle's two edges on this row; more than a
        // third of the row must be opaque.
        QVERIFY2(soft <= 4, qPrintable(QString::number(soft)));
        // The yellow face and the dark mark are there.
        const QColor face = image.pixelColor(image.width() / 2 - qRound(6 * ratio), y);
        QVERIFY2(face.red() > 200 && face.green() > 150 && face.blue() < 80, qPrintable(face.name()));
        const QColor mark = image.pixelColor(image.width() / 2, image.height() / 2);
        QVERIFY2(qGray(mark.rgb()) < 80, qPrintable(mark.name()));
    }

    void messageBoxShowsTheSharpSign()
    {
        testing::ProgramWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QPixmap shown;
        QMessageBox::Icon kind = QMessageBox::NoIcon;
        testing::whenModalOpens([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            kind = box->icon();
            // qt_msgboxex_icon_label is the object name Qt gives the label holding a message box's
            // icon; if no such label exists, shown stays null and the next check fails.
            if (auto *sign = box->findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label")))
                shown = sign->pixmap();
            box->button(QMessageBox::Ok)->click();
        });
        showMessage(QStringLiteral("Текст сообщения"), &w);
        QCOMPARE(kind, QMessageBox::Warning); // still a warning to a screen reader
        QVERIFY(!shown.isNull());
        QCOMPARE(shown.devicePixelRatio(), w.devicePixelRatioF());
        // The expected side is the style's message box icon size, so the comparison follows the
        // current style and screen rather than a fixed number of pixels.
        const int side = w.style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
        QCOMPARE(shown.width(), qRound(side * w.devicePixelRatioF()));
        // The pixmap shown is compared pixel for pixel with warningPixmap at the same size and
        // ratio.
        QCOMPARE(shown.toImage(), warningPixmap(side, w.devicePixelRatioF()).toImage());
    }

    void everyItemHasExactlyOneCommand()
    {
        testing::ProgramWindow w;
        QStringList items;
        for (QPushButton *b : w.findChildren<QPushButton *>())
            items << b->objectName();
        // Twelve buttons, then ten items under the extra options menu and two under help, make 24
        // item names in all.
        QCOMPARE(items.size(), 12);
        for (QAction *menu : w.menuBar()->actions()) {
            for (QAction *item : menu->menu()->actions())
                items << item->objectName();
        }
        QCOMPARE(items.size(), 12 + 10 + 2);
        const QStringList &connected = shell::connectedItems(w);
        // Every row names an item the window has.
        QCOMPARE(qsizetype(programCommands().size()), connected.size());
        for (const QString &item : items) {
            QVERIFY2(connected.count(item) == 1,
                     qPrintable(QStringLiteral("%1 is connected %2 times").arg(item).arg(connected.count(item))));
        }
        // Window names are unique.
        QStringList windows;
        for (const shell::WindowRow &row : programWindows()) {
            QVERIFY2(!windows.contains(row.name), qPrintable(row.name));
            // Each window row must have a unique name and its open member set.
            QVERIFY2(row.open, qPrintable(row.name));
            windows << row.name;
        }
    }

    // Every row has a handler and a place of its own; a row without a place does not
    // compile, since a place cannot be made from nothing.
    void everyRowHasItsOwnPlace()
    {
        // The static_assert makes this check fail at compile time, before any test runs, if Place
        // ever gains a default constructor.
        static_assert(!std::is_default_constructible_v<shell::Place>);
        QSet<std::pair<int, int>> buttons;
        QSet<std::pair<int, int>> items;
        for (const shell::CommandRow &row : programCommands()) {
            const QString name = QString::fromUtf16(row.name);
            QVERIFY2(row.handler, qPrintable(name));
            // caption must be non-null and its first character non-zero, so an empty caption fails
            // as well.
            QVERIFY2(row.caption && *row.caption, qPrintable(name));
            if (const shell::ButtonAt *b = row.place.button()) {
                // Each place is stored as a pair, (left, top) for a button or (menu, position) for
                // a menu item; a second row with the same pair fails and names that row.
                QVERIFY2(!buttons.contains({b->left, b->top}), qPrintable(name));
                buttons.insert({b->left, b->top});
            } else {
                const shell::MenuItemAt *m = row.place.menuItem();
                QVERIFY(m);
                QVERIFY2(!items.contains({int(m->menu), m->position}), qPrintable(name));
                items.insert({int(m->menu), m->position});
            }
        }
        // The counts of distinct places must equal the numbers of buttons and menu items, so every
        // item has a row.
        QCOMPARE(buttons.size(), 12);
        QCOMPARE(items.size(), 10 + 2);
    }

    // A window hands its answer to the main window that opened it, not to another one.
    void windowAnswersGoToItsOpener()
    {
        // Only w is shown and clicked; other exists so that an answer delivered to the wrong
        // window would show up in its lines.
        testing::ProgramWindow other;
        testing::ProgramWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        other.setLine(1, QStringLiteral("другое окно"));
        w.setInputText(QStringLiteral("48"));
        // Command3 with input 48 must open Form2, and clicking its Command1 sends the answer back.
        testing::whenModalOpens([](QWidget *dlg) {
            QCOMPARE(dlg->objectName(), QStringLiteral("Form2"));
            dlg->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        });
        w.button(QStringLiteral("Command3"))->click();
        QCOMPARE(w.line(1), QStringLiteral("Европа 48"));
        QCOMPARE(other.line(1), QStringLiteral("другое окно"));
        QCOMPARE(other.line(2), QString());
    }

    void answersAreCarriedOutInOrder()
    {
        testing::ProgramWindow w;
        QStringList seen;
        setMessageSink(
            [&](const QString &text) { seen << text + u'|' + w.line(1) + u'|' + w.line(2) + u'|' + w.inputText(); });
        w.setInputText(QStringLiteral("ввод"));
        w.setLine(1, QStringLiteral("один"));
        w.setLine(2, QStringLiteral("два"));
        w.setLine(3, QStringLiteral("три"));
        shell::Answer a;
        a.messagesBefore = {"до"};
        a.lines = {QStringLiteral("новый"), std::nullopt, QString()};
        a.input = QString();
        a.messagesAfter = {"после"};
        a.then = [&] {
            seen << QStringLiteral("then|") + w.line(1);
            shell::Answer next;
            next.messagesBefore = {"потом"};
            next.lines[1] = QStringLiteral("итог");
            return next;
        };
        a.announce = QStringLiteral("Идет поиск");
        w.carryOut(a);
        // The sink is reset before w goes out of scope, since the lambda holds w and seen by
        // reference and later messages must not reach it.
        setMessageSink({});
        QCOMPARE(seen, (QStringList{"до|один|два|ввод", "после|Идет поиск|два|", "then|Идет поиск",
                                    "потом|Идет поиск|два|"}));
        QCOMPARE(w.line(1), QStringLiteral("Идет поиск"));
        QCOMPARE(w.line(2), QStringLiteral("итог"));
        QCOMPARE(w.line(3), QString());
    }

    // An answer can be copied: selected with the keyboard after a click, with the mouse,
    // or from the context menu, and Ctrl+C puts the selection on the clipboard.
    void resultLinesCanBeCopied_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("copied");
        // Every way of selecting must copy the whole answer, once for each of the three result
        // lines.
        const QString answer = QStringLiteral("460-469 - РОССИЯ");
        for (int n = 1; n <= 3; ++n) {
            const QByteArray m = "M" + QByteArray::number(n);
            QTest::newRow(m + " click, Ctrl+A") << n << "keys" << answer;
            QTest::newRow(m + " shift+end from the start") << n << "shift+end" << answer;
            QTest::newRow(m + " mouse drag") << n << "drag" << answer;
            QTest::newRow(m + " context menu") << n << "menu" << answer;
        }
        // A long answer is drawn smaller to fit; the text copied is still all of it.
        const QString long_ = QStringLiteral("Эмульгатор, стабилизатор, загуститель и влагоудерживающий агент в "
                                             "мясных и молочных продуктах, соусах и кондитерских изделиях");
        QTest::newRow("M2 long, Ctrl+A") << 2 << "keys" << long_;
        QTest::newRow("M2 long, context menu") << 2 << "menu" << long_;
    }

    void resultLinesCanBeCopied()
    {
        QFETCH(int, line);
        QFETCH(QString, how);
        QFETCH(QString, copied);
        testing::ProgramWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.setLine(line, copied);
        auto *l = w.findChild<QLabel *>(QStringLiteral("M%1").arg(line));
        QVERIFY(l);
        // The clipboard is emptied and pending events are processed first, so the final comparison
        // cannot pass on text left over from earlier.
        QGuiApplication::clipboard()->clear();
        QTest::qWait(0);

        if (how == "keys" || how == "shift+end") {
            // A click at x = 2 gives the label focus with the caret before the first character,
            // which Shift+End needs in order to select everything.
            QTest::mouseClick(l, Qt::LeftButton, {}, QPoint(2, l->height() / 2));
            QCOMPARE(QApplication::focusWidget(), l);
            if (how == "keys")
                QTest::keyClick(l, Qt::Key_A, Qt::ControlModifier);
            else
                QTest::keyClick(l, Qt::Key_End, Qt::ShiftModifier);
            QCOMPARE(l->selectedText(), copied);
            QTest::keyClick(l, Qt::Key_C, Qt::ControlModifier);
        } else if (how == "drag") {
            // From left of the first letter to past the last one.
            const int y = l->height() / 2;
            QTest::mousePress(l, Qt::LeftButton, {}, QPoint(0, y));
            // The move event is built by hand with the left button held, the state a drag has
            // while the button is down.
            QMouseEvent move(QEvent::MouseMove, QPointF(l->width() - 1, y), l->mapToGlobal(QPointF(l->width() - 1, y)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(l, &move);
            QTest::mouseRelease(l, Qt::LeftButton, {}, QPoint(l->width() - 1, y));
            QCOMPARE(l->selectedText(), copied);
            QTest::keyClick(l, Qt::Key_C, Qt::ControlModifier);
        } else {
            // The usual context menu, whatever language it speaks: select all, then copy.
            QStringList seen;
            auto chooseFromMenu = [&seen, l](const QString &wanted) {
                bool handled = false;
                // The timer is queued before the menu event is sent and fires once events are
                // processed. It tries only once: if no popup is active then, handled stays false
                // and QTRY_VERIFY times out.
                QTimer::singleShot(0, l, [&seen, &handled, wanted] {
                    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                    if (!menu)
                        return;
                    handled = true;
                    seen.clear();
                    QAction *chosen = nullptr;
                    // Actions are matched by object name, not text, so the test works in any
                    // language; separators are skipped, and the menu is closed before the chosen
                    // action is triggered.
                    for (QAction *a : menu->actions()) {
                        if (a->isSeparator())
                            continue;
                        seen << a->objectName();
                        if (a->objectName() == wanted && a->isEnabled())
                            chosen = a;
                    }
                    menu->close();
                    if (chosen)
                        chosen->trigger();
                });
                QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), l->mapToGlobal(QPoint(2, 2)));
                QApplication::sendEvent(l, &event);
                // The menu pops up and the timer finds it once events are handled.
                QTRY_VERIFY(handled);
            };
            chooseFromMenu(QStringLiteral("select-all"));
            // The menu must offer exactly copy and select-all, in that order.
            QCOMPARE(seen, (QStringList{"edit-copy", "select-all"}));
            QCOMPARE(l->selectedText(), copied);
            chooseFromMenu(QStringLiteral("edit-copy"));
        }
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        // Copying leaves the answer as it was.
        QCOMPARE(w.line(line), copied);
    }

    // Tab goes on from the input field to the buttons, never to a result line, even when
    // one of them took the focus from a click.
    void tabPassesTheResultLinesBy()
    {
        testing::ProgramWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.setLine(1, QStringLiteral("ответ"));
        auto *m1 = w.findChild<QLabel *>(QStringLiteral("M1"));
        // Clicking M1 first gives a result line focus, so the loop checks that having held focus
        // once does not put it into the Tab order.
        QTest::mouseClick(m1, Qt::LeftButton, {}, QPoint(2, m1->height() / 2));
        QCOMPARE(QApplication::focusWidget(), m1);
        w.input()->setFocus();
        QStringList reached;
        for (int i = 0; i < 14; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached << QApplication::focusWidget()->objectName();
        }
        for (const char *name : {"M1", "M2", "M3"})
            QVERIFY2(!reached.contains(QString::fromLatin1(name)), qPrintable(reached.join(u' ')));
        QCOMPARE(reached.first(), QStringLiteral("Command6"));
        // Fourteen presses go around the loop once and one step more: the first reaches Command6,
        // the thirteenth returns to T1.
        QCOMPARE(reached.at(12), QStringLiteral("T1"));
    }

    void resultLinesHelpers()
    {
        testing::ProgramWindow w;
        for (int n = 1; n <= 3; ++n)
            w.setLine(n, QString::number(n));
        QCOMPARE(w.line(2), QStringLiteral("2"));
        // clearLines must empty all three lines at once.
        testing::clearLines(w);
        for (int n = 1; n <= 3; ++n)
            QVERIFY(w.line(n).isEmpty());
        // A line number outside 1..3 reads nothing and writes nowhere, in every build.
        for (int n : {0, 4, -1}) {
            w.setLine(n, QStringLiteral("x"));
            w.showLineNow(n, QStringLiteral("x"));
            QVERIFY(w.line(n).isEmpty());
        }
        for (int n = 1; n <= 3; ++n)
            QVERIFY(w.line(n).isEmpty());
    }
};

#include "testmain.h"
// The Q_OBJECT class is declared in this .cpp rather than in a header, so the generated .moc file
// must be included here; Qt Test finds the test slots through that meta-object code.
TARVEL_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
