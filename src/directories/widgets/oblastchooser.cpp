#include "directories/widgets/oblastchooser.h"

#include "directories/oblasts.h"
#include "directories/widgets/commands.h"

#include <QPushButton>

#include <iterator>

namespace tarvel::directories {

namespace {

// Top edge of each oblast's button in twips, in the order oblasts() lists them.
constexpr int kButtonTops[] = {240, 600, 960, 1320, 1680, 2040, 2400};

} // namespace

OblastChooser::OblastChooser(QWidget *owner)
    : base::Form(owner, QStringLiteral("Form16"), QStringLiteral("Телефонные коды"), 3615, 2895)
{
    const QFont font = base::programFont(base::FontFace::Arial, 9, true);
    const auto all = oblasts();
    for (size_t i = 0; i < all.size() && i < std::size(kButtonTops); ++i) {
        const Oblast &o = all[i];
        QPushButton *b = addButton(QString::fromUtf16(o.button), QString::fromUtf16(o.caption),
                                   tw(240, kButtonTops[i], 3135, 255), font);
        connect(b, &QPushButton::clicked, this, [this, oblast = &o] {
            // The list takes the chooser's place; closing it returns to the main window.
            replaceWith(oblastList(parentWidget(), *oblast));
        });
    }
}

} // namespace tarvel::directories
