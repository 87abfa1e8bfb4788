#include "converters/widgets/clothingsizewindow.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace tarvel::converters {

namespace {

// An option chosen by a click anywhere on its line, not only on its mark and caption.
class OptionButton : public QRadioButton
{
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};

} // namespace

ClothingSizeWindow::ClothingSizeWindow(QWidget *owner, int size)
    : base::Form(owner, QStringLiteral("Form2"), QStringLiteral("Размеры"), 4935, 3600), size(size)
{
    const QFont font = base::programFont(base::FontFace::MsSansSerif, 8.25, true);
    addLabel(QStringLiteral("Label1"), QStringLiteral("МУЖСКАЯ ОДЕЖДА\n"), tw(240, 240, 4455, 375), font,
             base::colors::yellow, QColor(), Qt::AlignLeft | Qt::AlignTop);
    addLabel(QStringLiteral("Label2"), QStringLiteral("ЖЕНСКАЯ ОДЕЖДА"), tw(240, 1680, 4455, 255), font,
             base::colors::yellow, QColor(), Qt::AlignLeft | Qt::AlignTop);

    struct Choice
    {
        const char *name;
        QString caption;
        int top;
        Garment kind;
    };
    const Choice choices[] = {
        {"Option1", QStringLiteral("Верхняя одежда, пиждаки, брюки и костюмы"), 600, Garment::MenOuter},
        {"Option2", QStringLiteral("Рубашки"), 840, Garment::MenShirt},
        {"Option4", QStringLiteral("Обувь"), 1080, Garment::MenShoes},
        {"Option5", QStringLiteral("Платья, пальто, юбки, брюки, костюмы"), 2040, Garment::WomenDress},
        {"Option6", QStringLiteral("Блузки, свитера "), 2280, Garment::WomenBlouse},
        {"Option7", QStringLiteral("Обувь"), 2520, Garment::WomenShoes},
    };
    QWidget *previous = nullptr;
    for (const Choice &c : choices) {
        QRadioButton *option = new OptionButton(c.caption, this);
        option->setObjectName(QString::fromLatin1(c.name));
        option->setGeometry(tw(240, c.top, 4455, 255));
        option->setFont(font);
        base::setColors(option, base::colors::yellow);
        QPalette p = option->palette();
        // The round mark stays white with a black dot on the dark blue.
        p.setColor(QPalette::Base, base::colors::white);
        p.setColor(QPalette::Text, base::colors::black);
        option->setPalette(p);
        const Garment kind = c.kind;
        connect(option, &QRadioButton::toggled, this, [this, kind](bool on) {
            if (on)
                this->kind = kind;
        });
        if (previous)
            setTabOrder(previous, option);
        else
            option1 = option;
        previous = option;
    }

    QPushButton *ok = addButton(QStringLiteral("Command1"), QStringLiteral("OK"), tw(240, 3000, 4455, 375),
                                base::programFont(base::FontFace::Arial, 9.75, true));
    setTabOrder(previous, ok);
    connect(ok, &QPushButton::clicked, this, &ClothingSizeWindow::writeResult);
    setEnterButton(ok);
}

void ClothingSizeWindow::load()
{
    // The first option takes the focus on opening, which selects it.
    kind = Garment::MenOuter;
    option1->setChecked(true);
    option1->setFocus();
}

void ClothingSizeWindow::writeResult()
{
    const QStringList lines = resultLines(size, kind);
    emit answered(base::allLines(lines[0], lines[1], lines[2]));
    accept();
}

} // namespace tarvel::converters
