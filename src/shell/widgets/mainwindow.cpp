#include "shell/widgets/mainwindow.h"
#include "shell/widgets/mainwindow_p.h"

#include "base/widgets/fittinglabel.h"
#include "base/widgets/form.h"
#include "base/widgets/look.h"
#include "base/widgets/messagebox.h"
#include "base/widgets/programstyle.h"
#include "base/widgets/wrapbutton.h"
#include "shell/widgets/announce.h"

#include <QAction>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <utility>
#include <vector>

namespace tarvel::shell {

namespace {

constexpr int kButtonWidth = 3375;
constexpr int kButtonHeight = 495;

} // namespace

MainWindow::MainWindow(std::span<const shell::CommandRow> commands, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    useProgramStyle();
    setObjectName(QStringLiteral("Форма1"));
    setWindowTitle(QStringLiteral("Тарвел"));
    setWindowIcon(programIcon());
    setCursor(programCursor());

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    paintDarkBlue(client); // the menu bar above keeps the platform's look
    setCentralWidget(client);

    inputField = new QLineEdit(client);
    inputField->setObjectName(QStringLiteral("T1"));
    inputField->setGeometry(twipsRect(this, 240, 360, 6855, 375));
    inputField->setFont(programFont(FontFace::TimesNewRoman, 12, false));
    inputField->setMaxLength(maxInputLength);
    setColors(inputField, colors::inputBlue, colors::white);
    // The name the buttons' tooltips use for it.
    inputField->setAccessibleName(QStringLiteral("Поле для ввода"));
    inputField->setAccessibleDescription(
        QStringLiteral("Введите код и нажмите кнопку поиска; ответ появится под полем"));

    const struct
    {
        const char16_t *name;
        int top;
        qreal size;
        QColor color;
    } lineLayout[3] = {
        {u"M1", 960, 9.75, colors::red}, {u"M2", 1320, 8.25, colors::lightRed}, {u"M3", 1680, 8.25, colors::lightRed}};
    for (int i = 0; i < 3; ++i) {
        auto *l = new FittingLabel(client);
        l->setObjectName(QString::fromUtf16(lineLayout[i].name));
        l->setGeometry(twipsRect(this, 240, lineLayout[i].top, 6855, 255));
        l->setFont(programFont(FontFace::MsSansSerif, lineLayout[i].size, true));
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setColors(l, lineLayout[i].color);
        // An answer can be copied elsewhere; the keyboard route from field to buttons stays.
        l->makeSelectable();
        l->setFocusPolicy(Qt::NoFocus); // until it shows an answer
        lines[i] = l;
    }

    auto *extras = menuBar()->addMenu(QStringLiteral("&Дополнительные опции"));
    extras->setObjectName(QStringLiteral("DO"));
    auto *help = menuBar()->addMenu(QStringLiteral("&Справка"));
    help->setObjectName(QStringLiteral("mnuS"));

    // Tab order runs down the left column, then down the right one; menu items stand in
    // the order of their positions.
    std::vector<const shell::CommandRow *> buttons;
    std::vector<const shell::CommandRow *> items;
    for (const shell::CommandRow &row : commands)
        (row.place.button() ? buttons : items).push_back(&row);
    std::stable_sort(buttons.begin(), buttons.end(), [](const shell::CommandRow *a, const shell::CommandRow *b) {
        return std::pair(a->place.button()->left, a->place.button()->top)
               < std::pair(b->place.button()->left, b->place.button()->top);
    });
    std::stable_sort(items.begin(), items.end(), [](const shell::CommandRow *a, const shell::CommandRow *b) {
        return std::pair(a->place.menuItem()->menu, a->place.menuItem()->position)
               < std::pair(b->place.menuItem()->menu, b->place.menuItem()->position);
    });

    QWidget *previous = inputField;
    for (const shell::CommandRow *row : buttons) {
        const shell::ButtonAt &at = *row->place.button();
        auto *b = new WrapButton(QString::fromUtf16(row->caption), client);
        b->setObjectName(QString::fromUtf16(row->name));
        b->setGeometry(twipsRect(this, at.left, at.top, kButtonWidth, kButtonHeight));
        b->setFont(programFont(FontFace::Arial, 9, true));
        b->setFocusPolicy(Qt::StrongFocus);
        if (row->tip)
            b->setToolTip(QString::fromUtf16(row->tip));
        setTabOrder(previous, b);
        previous = b;
        connect(b, &QPushButton::clicked, this, [this, handler = row->handler] { carryOut(handler(inputText())); });
        connected.append(b->objectName());
    }
    for (const shell::CommandRow *row : items) {
        QMenu *menu = row->place.menuItem()->menu == shell::Menu::Extras ? extras : help;
        QAction *a = menu->addAction(QString::fromUtf16(row->caption));
        a->setObjectName(QString::fromUtf16(row->name));
        if (row->tip) {
            a->setToolTip(QString::fromUtf16(row->tip));
            menu->setToolTipsVisible(true); // only items given a tooltip show one
        }
        connect(a, &QAction::triggered, this, [this, handler = row->handler] { carryOut(handler(inputText())); });
        connected.append(a->objectName());
    }

    for (const shell::CommandRow &row : commands)
        if (row.takes && row.fromData)
            takers.push_back(row);
    if (!takers.empty()) {
        setAcceptDrops(true);
    }
    // Pasting, a scanner's group separators, and drops onto the field itself, which takes
    // dropped text of its own.
    inputField->installEventFilter(this);

    // The client area is fixed; the menu bar sits above it.
    client->setFixedSize(twipsToPixels(this, 7335), twipsToPixels(this, 6060));
    setFixedSize(client->width(), client->height() + menuBar()->sizeHint().height());
    if (QScreen *screen = this->screen()) {
        const QRect avail = screen->availableGeometry();
        move(avail.center() - QPoint(width() / 2, height() / 2));
    }

    inputField->setFocus();
}

MainWindow::~MainWindow() = default;

QString MainWindow::inputText() const
{
    return inputField->text();
}

void MainWindow::setInputText(const QString &text)
{
    inputField->setText(text);
}

// Lines are numbered 1 to 3; the check holds in every build, a wrong number is ignored.
QString MainWindow::line(int n) const
{
    if (n < 1 || n > 3)
        return {};
    return lines[n - 1]->text();
}

void MainWindow::setLine(int n, const QString &text)
{
    if (n < 1 || n > 3)
        return;
    QLabel *l = lines[n - 1];
    l->setText(text);
    // An empty line has nothing to select or copy, and a screen reader nothing to name:
    // it takes no focus, and one that had it hands it back to the input field.
    const bool empty = text.isEmpty();
    if (empty && l->hasFocus())
        inputField->setFocus();
    l->setFocusPolicy(empty ? Qt::NoFocus : Qt::ClickFocus);
}

void MainWindow::showLineNow(int n, const QString &text)
{
    if (n < 1 || n > 3)
        return;
    setLine(n, text);
    lines[n - 1]->repaint();
}

void MainWindow::carryOut(const shell::Answer &answer)
{
    for (const QString &m : answer.messagesBefore)
        showMessage(m, this);
    for (int n = 1; n <= 3; ++n) {
        if (const std::optional<QString> &text = answer.lines[size_t(n - 1)]) {
            setLine(n, *text);
            // The lines change away from the focus: a screen reader is told what they say.
            announce(lines[n - 1], *text);
        }
    }
    if (answer.input)
        setInputText(*answer.input);
    if (!answer.announce.isEmpty()) {
        showLineNow(1, answer.announce);
        announce(lines[0], answer.announce);
    }
    for (const QString &m : answer.messagesAfter)
        showMessage(m, this);
    if (answer.then)
        carryOut(answer.then());
    if (answer.window)
        answer.window(this, [this](const shell::Answer &fromWindow) { carryOut(fromWindow); });
}

const shell::CommandRow *MainWindow::dataTaker(const QMimeData *data) const
{
    if (!data)
        return nullptr;
    for (const shell::CommandRow &row : takers)
        if (row.takes(*data))
            return &row;
    return nullptr;
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (dataTaker(event->mimeData()))
        event->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent *event)
{
    if (dataTaker(event->mimeData()))
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    if (const shell::CommandRow *row = dataTaker(event->mimeData())) {
        event->acceptProposedAction();
        carryOut(row->fromData(*event->mimeData()));
    }
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != inputField)
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Paste)) {
            if (const shell::CommandRow *row = dataTaker(QGuiApplication::clipboard()->mimeData())) {
                carryOut(row->fromData(*QGuiApplication::clipboard()->mimeData()));
                return true;
            }
        } else if (key->text() == QString(QChar(0x1D))) {
            // A scanner types the group separator of a marking code as Ctrl+], which a line
            // edit refuses as a control character: the lookups need it where a field ends.
            inputField->insert(key->text());
            return true;
        }
        break;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove:
        if (dataTaker(static_cast<QDropEvent *>(event)->mimeData())) {
            static_cast<QDropEvent *>(event)->acceptProposedAction();
            return true;
        }
        break;
    case QEvent::Drop:
        if (dataTaker(static_cast<QDropEvent *>(event)->mimeData())) {
            dropEvent(static_cast<QDropEvent *>(event));
            return true;
        }
        break;
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

QPushButton *MainWindow::button(const QString &objectName) const
{
    return findChild<QPushButton *>(objectName);
}

QStringList connectedItems(const MainWindow &window)
{
    return window.connected;
}

} // namespace tarvel::shell
