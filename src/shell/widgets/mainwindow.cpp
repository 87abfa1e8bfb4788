#include "shell/widgets/mainwindow.h"

#include "shell/widgets/features.h"
#include "shell/widgets/look.h"
#include "shell/widgets/messagebox.h"
#include "shell/widgets/wrapbutton.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>

#include <limits>

namespace tarvel {

namespace {

MainWindow *&current()
{
    static MainWindow *w = nullptr;
    return w;
}

struct ButtonLayout
{
    const char *name;
    const char *caption;
    int left;
    int top;
};

// Tab order follows this list: left column top to bottom, then the right column.
const ButtonLayout kButtons[] = {
    {"Command6", "Идентификация  производителей электронных компонентов", 240, 2280},
    {"Command2", "Коды ВАЗовских красок", 240, 2880},
    {"Command3", "Международные размеры одежды", 240, 3480},
    {"Комманда3", "     Определение вредности товара           (E ***)", 240, 4080},
    {"Комманда2", "Определение подлинности товара", 240, 4680},
    {"Комманда4", "Определение принадлежности по номерному знаку", 240, 5280},
    {"Command1", "Определение региона по номеру штампа (на мясе)", 3720, 2280},
    {"Command7", "Определение страны производ. по маркировке автостекл ", 3720, 2880},
    {"К1", "Поиск страны по штриховому коду", 3720, 3480},
    {"Command10", "Почтовые индексы Российской Федерации", 3720, 4080},
    {"Command5", "Расшифровка маркировки лакокрасочных материалов", 3720, 4680},
    {"Command9", "Телефонные коды населенных пунктов", 3720, 5280},
};

struct TipText
{
    const char *button;
    const char *tip;
};

const TipText kTips[] = {
    {"Command3", "В поле для ввода необходимо ввести российский (советский) размер"},
    {"Комманда3", "В поле для ввода необходимо ввести маркировку добавки типа Е*** (Е вводить не надо)"},
    {"Комманда2", "В поле для ввода необходимо полностью ввести штриховой код"},
    {"Command1", "В поле для ввода необходимо ввести порядковый номер региона РФ (подробнее см. справку)"},
    {"Command7", "В поле для ввода необходимо ввести 1-2 цифры обозначающие страну прозводителя (подробнее см. справку)"},
    {"К1", "В поле для ввода достаточно ввести первых 3 цифры штрихового кода"},
    {"Command5", "В поле для ввода вводить буквенные и цифровые шифры по отдельности (подробнее см. справку)"},
};

struct MenuItem
{
    const char *name;
    const char *caption;
};

const MenuItem kExtraItems[] = {
    {"vh", "&Ветро-холодовой индекс"},
    {"vkg", "Внутри&областные телефонные коды"},
    {"kv", "&Конвертер величин"},
    {"hol", "&Праздники и памятные дни Р.Ф."},
    {"rv", "&Расхождение во времени Москвы с другими городами СНГ"},
    {"rs", "Расшифровка &символов на одежде (стирка, сушка и др.)"},
    {"UPZN", "Расшифровка &знаков на упаковке"},
    {"tk", "&Телефонные коды стран"},
    {"fk", "&Флаги и коды стран, символика международных организаций"},
};

const MenuItem kHelpItems[] = {
    {"S1", "&Справка: Тарвел"},
    {"S2", "&О программе"},
};

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    current() = this;
    setObjectName(QStringLiteral("Форма1"));
    setWindowTitle(QStringLiteral("Тарвел"));
    setWindowIcon(programIcon());
    setCursor(programCursor());

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    paintDarkBlue(client);  // the menu bar above keeps the platform's look
    setCentralWidget(client);

    t1 = new QLineEdit(client);
    t1->setObjectName(QStringLiteral("T1"));
    t1->setGeometry(twipsRect(this, 240, 360, 6855, 375));
    t1->setFont(programFont(FontFace::TimesNewRoman, 12, false));
    t1->setMaxLength(std::numeric_limits<int>::max());  // no limit on what may be typed
    setColors(t1, colors::inputBlue, colors::white);

    const struct
    {
        const char *name;
        int top;
        qreal size;
        QColor color;
    } lineLayout[3] = {{"M1", 960, 9.75, colors::red}, {"M2", 1320, 8.25, colors::lightRed}, {"M3", 1680, 8.25, colors::lightRed}};
    for (int i = 0; i < 3; ++i) {
        auto *l = new QLabel(client);
        l->setObjectName(QString::fromUtf8(lineLayout[i].name));
        l->setGeometry(twipsRect(this, 240, lineLayout[i].top, 6855, 255));
        l->setFont(programFont(FontFace::MsSansSerif, lineLayout[i].size, true));
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setColors(l, lineLayout[i].color);
        lines[i] = l;
    }

    QWidget *previous = t1;
    for (const ButtonLayout &item : kButtons) {
        auto *b = new WrapButton(QString::fromUtf8(item.caption), client);
        b->setObjectName(QString::fromUtf8(item.name));
        b->setGeometry(twipsRect(this, item.left, item.top, 3375, 495));
        b->setFont(programFont(FontFace::Arial, 9, true));
        b->setFocusPolicy(Qt::StrongFocus);
        setTabOrder(previous, b);
        previous = b;
    }
    for (const TipText &tip : kTips)
        button(QString::fromUtf8(tip.button))->setToolTip(QString::fromUtf8(tip.tip));

    auto *extras = menuBar()->addMenu(QStringLiteral("&Дополнительные опции"));
    extras->setObjectName(QStringLiteral("DO"));
    for (const MenuItem &item : kExtraItems)
        extras->addAction(QString::fromUtf8(item.caption))->setObjectName(QString::fromUtf8(item.name));
    auto *help = menuBar()->addMenu(QStringLiteral("&Справка"));
    help->setObjectName(QStringLiteral("mnuS"));
    for (const MenuItem &item : kHelpItems)
        help->addAction(QString::fromUtf8(item.caption))->setObjectName(QString::fromUtf8(item.name));

    // The client area is fixed; the menu bar sits above it.
    client->setFixedSize(twipsToPixels(this, 7335), twipsToPixels(this, 6060));
    setFixedSize(client->width(), client->height() + menuBar()->sizeHint().height());
    if (QScreen *screen = this->screen()) {
        const QRect avail = screen->availableGeometry();
        move(avail.center() - QPoint(width() / 2, height() / 2));
    }

    installGoodsLookups(this);
    installTechnicalLookups(this);
    installDirectories(this);
    installConverters(this);

    t1->setFocus();
}

MainWindow::~MainWindow()
{
    if (current() == this)
        current() = nullptr;
}

MainWindow *MainWindow::instance()
{
    return current();
}

QString MainWindow::inputText() const
{
    return t1->text();
}

void MainWindow::setInputText(const QString &text)
{
    t1->setText(text);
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
    lines[n - 1]->setText(text);
}

void MainWindow::clearLines()
{
    for (QLabel *l : lines)
        l->clear();
}

void MainWindow::showLineNow(int n, const QString &text)
{
    if (n < 1 || n > 3)
        return;
    setLine(n, text);
    lines[n - 1]->repaint();
}

void MainWindow::apply(const LookupAnswer &answer)
{
    for (const QString &m : answer.messagesBefore)
        showMessage(m, this);
    for (int n = 1; n <= 3; ++n) {
        if (answer.touches(n))
            setLine(n, answer.line(n));
    }
    for (const QString &m : answer.messagesAfter)
        showMessage(m, this);
}

QPushButton *MainWindow::button(const QString &objectName) const
{
    return findChild<QPushButton *>(objectName);
}

QAction *MainWindow::menuAction(const QString &objectName) const
{
    return findChild<QAction *>(objectName);
}

} // namespace tarvel
