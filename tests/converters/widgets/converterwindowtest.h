#pragma once
// What the converter window tests share: opening each window the way the user does,
// reading its controls, and checking where a control stands.

#include "shell/widgets/mainwindow.h"
#include "testutil.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace convertertest {

using namespace tarvel;
using namespace tarvel::shell;
using tarvel::testing::MessageCatcher;
using tarvel::testing::whenModalOpens;

struct Opened
{
    QString chooserName;
    QString chooserCaption;
    QString chooserButtonText;
    QRect chooserButtonGeometry;
    QFont chooserButtonFont;
    QString windowName;
    QString windowCaption;
    bool chooserStillShown = true;
    bool windowOwnedByMain = false;
};

inline bool anyVisible(const QString &objectName)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == objectName && w->isVisible())
            return true;
    return false;
}

// Opens the chooser from the menu, presses one of its buttons and runs body inside the
// window that takes the chooser's place. Every window opened here is closed again,
// whatever body found, so a failed check cannot leave the test waiting.
inline Opened runInConverter(MainWindow &w, const QString &chooserButton, const std::function<void(QWidget *)> &body)
{
    Opened seen;
    whenModalOpens([&](QWidget *chooser) {
        seen.chooserName = chooser->objectName();
        seen.chooserCaption = chooser->windowTitle();
        auto *button = chooser->findChild<QPushButton *>(chooserButton);
        if (!button) {
            chooser->close();
            return;
        }
        seen.chooserButtonText = button->text();
        seen.chooserButtonGeometry = button->geometry();
        seen.chooserButtonFont = button->font();
        whenModalOpens([&](QWidget *window) {
            seen.windowName = window->objectName();
            seen.windowCaption = window->windowTitle();
            seen.chooserStillShown = anyVisible(QStringLiteral("Form3"));
            seen.windowOwnedByMain = window->parentWidget() == &w;
            body(window);
            window->close();
        });
        button->click();
    });
    w.findChild<QAction *>(QStringLiteral("kv"))->trigger();
    return seen;
}

inline QCheckBox *unitBox(QWidget *window, const QString &caption)
{
    for (QCheckBox *box : window->findChildren<QCheckBox *>())
        if (box->text() == caption)
            return box;
    return nullptr;
}

inline QString labelText(QWidget *window, const QString &name)
{
    auto *label = window->findChild<QLabel *>(name);
    return label ? label->text() : QStringLiteral("<no %1>").arg(name);
}

inline QLineEdit *amountField(QWidget *window)
{
    return window->findChild<QLineEdit *>(QStringLiteral("T1"));
}

inline void pressConvert(QWidget *window)
{
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
}

// Opens one window and runs body inside it: "Form3" is the chooser itself, "Form2" the
// clothing-size window for a size of 48, anything else the chooser button of a converter.
inline void inspectWindow(MainWindow &w, const QString &opener, const std::function<void(QWidget *)> &body)
{
    if (opener == QLatin1String("Form3")) {
        whenModalOpens([&](QWidget *chooser) {
            body(chooser);
            chooser->close();
        });
        w.findChild<QAction *>(QStringLiteral("kv"))->trigger();
    } else if (opener == QLatin1String("Form2")) {
        w.setInputText(QStringLiteral("48"));
        whenModalOpens([&](QWidget *dlg) {
            body(dlg);
            dlg->close();
        });
        QTest::mouseClick(w.button(QStringLiteral("Command3")), Qt::LeftButton);
    } else {
        runInConverter(w, opener, body);
    }
}

inline QString shownText(QWidget *control)
{
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text();
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit->text();
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->text();
    return QString();
}

// Where a control given in twips lands on screen, edges rounded as the windows round them.
inline QRect twipsGeometry(const QWidget &w, int left, int top, int width, int height)
{
    const auto px = [&](int twips) { return qRound(twips * w.logicalDpiX() / 1440.0); };
    return QRect(px(left), px(top), px(left + width) - px(left), px(top + height) - px(top));
}

inline int enabledBoxes(QWidget *window)
{
    int n = 0;
    for (QCheckBox *box : window->findChildren<QCheckBox *>())
        n += box->isEnabled() ? 1 : 0;
    return n;
}

// The columns of a placement table: size, place, caption, font and text colour of the
// controls the user reads and types into. A negative place or size, a zero font size or
// an invalid colour is not checked.
inline void addPlacementColumns()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("textColor");
}

// Checks the current row of a placement table.
inline void checkPlacement()
{
    QFETCH(QString, opener);
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, pointSize);
    QFETCH(bool, bold);
    QFETCH(QColor, textColor);

    testing::ProgramWindow w;
    w.show();
    bool found = false;
    QString shown;
    QRect geometry, expected;
    QFont font;
    QColor color;
    inspectWindow(w, opener, [&](QWidget *dlg) {
        QWidget *c = control == dlg->objectName() ? dlg : dlg->findChild<QWidget *>(control);
        if (!c)
            return;
        found = true;
        shown = c == dlg ? QString() : shownText(c);
        geometry = c->geometry();
        font = c->font();
        color = c->palette().color(c->foregroundRole());
        expected = twipsGeometry(*dlg, qMax(left, 0), qMax(top, 0), qMax(width, 0), qMax(height, 0));
    });
    QVERIFY2(found, qPrintable(control));
    QCOMPARE(shown, text);
    if (left >= 0)
        QCOMPARE(geometry.x(), expected.x());
    if (top >= 0)
        QCOMPARE(geometry.y(), expected.y());
    if (width >= 0)
        QCOMPARE(geometry.width(), expected.width());
    if (height >= 0)
        QCOMPARE(geometry.height(), expected.height());
    if (pointSize > 0) {
        QCOMPARE(font.pointSizeF(), pointSize);
        QCOMPARE(font.bold(), bold);
    }
    if (textColor.isValid())
        QCOMPARE(color, textColor);
}

} // namespace convertertest

using namespace convertertest;
