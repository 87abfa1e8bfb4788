#include "converters/widgets/unitconverterwindow.h"

#include "base/numbers.h"
#include "base/texts.h"
#include "base/widgets/messagebox.h"
#include "converters/units.h"
#include "converters/widgets/arrows.h"
#include "converters/widgets/unitplaces.h"
#include "converters/widgets/wrapcheckbox.h"
#include "shell/widgets/announce.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace tarvel::converters {

namespace {
constexpr int resultTopTwips = 1080;
}

UnitConverterWindow::UnitConverterWindow(QWidget *owner, const UnitFamily &family)
    : shell::Form(owner, shell::text(family.formName), shell::text(family.caption), 5790, family.heightTwips)
    , family(family)
{
    amountField = addLineEdit(QStringLiteral("T1"), tw(240, 240, 5295, 375),
                              shell::programFont(shell::FontFace::TimesNewRoman, 12, false), shell::colors::inputBlue,
                              QStringLiteral("Количество для перевода"));

    const QFont unitFont = shell::programFont(shell::FontFace::MsSansSerif, 12, true);
    // The unit names reach down to the result line, so a long name has room for a second
    // line (in a smaller size where it needs one).
    const int unitLineHeight = std::max(resultTopTwips - 720, family.secondCaptionHeightTwips);
    sourceUnit = addLabel(QStringLiteral("M2"), QString(), tw(240, 720, 2175, resultTopTwips - 720), unitFont,
                          shell::colors::cyan, shell::colors::darkBlue, Qt::AlignRight | Qt::AlignTop);
    addLabel(QStringLiteral("Label1"), QStringLiteral(">>>"), tw(2520, 720, 735, 255), unitFont, shell::colors::cyan,
             shell::colors::darkBlue, Qt::AlignHCenter | Qt::AlignTop);
    targetUnit = addLabel(QStringLiteral("M3"), QString(), tw(3360, 720, 2175, unitLineHeight), unitFont,
                          shell::colors::cyan, shell::colors::darkBlue, Qt::AlignLeft | Qt::AlignTop);

    // The arrow stands over the ">>>" it shares its place with.
    auto *arrow = new QLabel(this);
    arrow->setObjectName(QStringLiteral("Image1"));
    arrow->setGeometry(tw(2520, 720, 705, 375));
    showArrow(arrow, ArrowDirection::Right, shell::colors::cyan, shell::colors::darkBlue);
    arrow->setAccessibleName(QStringLiteral("Стрелка: из левой единицы в правую"));
    arrow->raise();

    resultLine = addLabel(QStringLiteral("M1"), QString(), tw(240, resultTopTwips, 5295, 375),
                          shell::programFont(shell::FontFace::MsSansSerif, 9.75, true), shell::colors::yellow,
                          shell::colors::darkBlue);

    const QFont boxFont = shell::programFont(shell::FontFace::MsSansSerif, 8.25, true);
    for (int i = 0; i < family.units.size(); ++i) {
        const Unit &u = family.units[i];
        auto *box = new WrapCheckBox(shell::text(u.caption), this);
        box->setObjectName(QStringLiteral("Check%1").arg(i + 1));
        box->setGeometry(tw(u.column == Column::Left ? leftColumnTwips : rightColumnTwips, u.topTwips, 2655, 375));
        box->setFont(boxFont);
        if (isGreyRow(u.topTwips))
            shell::setColors(box, shell::colors::darkBlue, shell::colors::lightGrey);
        else
            shell::setColors(box, shell::colors::black, shell::colors::teal);
        QPalette p = box->palette();
        p.setColor(QPalette::Base, shell::colors::white); // the tick square stays white on both row colours
        box->setPalette(p);
        const int unit = i + 1;
        connect(box, &QCheckBox::clicked, this, [this, unit](bool ticked) { unitClicked(unit, ticked); });
        boxes.append(box);
    }

    QPushButton *convertButton =
        addButton(QStringLiteral("Command1"), QStringLiteral("Перевод "), tw(240, family.buttonTopTwips, 5295, 495),
                  shell::programFont(shell::FontFace::Arial, 9.75, true));
    connect(convertButton, &QPushButton::clicked, this, &UnitConverterWindow::convertAmount);
    setEnterButton(convertButton);

    // Tab through the amount, the boxes as they stand on screen, then the button.
    QList<QCheckBox *> onScreen = boxes;
    std::stable_sort(onScreen.begin(), onScreen.end(),
                     [](QCheckBox *a, QCheckBox *b) { return std::pair(a->x(), a->y()) < std::pair(b->x(), b->y()); });
    QWidget *previous = amountField;
    for (QCheckBox *box : onScreen) {
        setTabOrder(previous, box);
        previous = box;
    }
    setTabOrder(previous, convertButton);
    amountField->setFocus();
}

void UnitConverterWindow::load()
{
    sel.reset();
    refresh();
}

void UnitConverterWindow::unitClicked(int unit, bool ticked)
{
    sel.click(unit, ticked);
    refresh();
}

void UnitConverterWindow::refresh()
{
    for (QCheckBox *box : boxes)
        box->setEnabled(sel.boxEnabled(box->isChecked()));
    sourceUnit->setText(sel.first() ? shell::text(family.units[sel.first() - 1].caption) : QString());
    targetUnit->setText(sel.second() ? shell::text(family.units[sel.second() - 1].caption) : QString());
}

void UnitConverterWindow::convertAmount()
{
    if (!sel.complete()) {
        shell::showMessage(twoUnitsNeededMessage(), this);
        return;
    }
    const Amount amount = readAmount(amountField->text());
    if (amount.resetToOne)
        amountField->setText(QStringLiteral("1"));
    const double converted =
        convert(amount.value, family.units[sel.first() - 1].factor, family.units[sel.second() - 1].factor);
    resultLine->setText(shell::numberText(converted));
    shell::announce(this, conversionText(sourceUnit->text(), targetUnit->text(), resultLine->text()));
}

} // namespace tarvel::converters
