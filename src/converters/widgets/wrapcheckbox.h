#pragma once
// A tick box whose caption wraps onto a second line inside the box (drawn a little
// smaller where two lines do not fit), and which reacts to a click anywhere on its
// area, as the unit boxes of the converters do.

#include "base/widgets/textfit.h"

#include <QCheckBox>

namespace tarvel::converters {

class WrapCheckBox : public QCheckBox, public shell::ShowsText
{
    Q_OBJECT
public:
    explicit WrapCheckBox(const QString &caption, QWidget *parent = nullptr);

    shell::ShownText shownText() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    QRect indicatorRect() const;
};

} // namespace tarvel::converters
