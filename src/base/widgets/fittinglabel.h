#pragma once
// A label whose text always fits: a text too long for one line breaks at blanks onto
// the next and, where the label is too low for that, is drawn a little smaller.

#include "base/widgets/textfit.h"

#include <QLabel>

namespace tarvel::shell {

class FittingLabel : public QLabel, public ShowsText
{
    Q_OBJECT
public:
    using QLabel::QLabel;

    ShownText shownText() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool drawsItself() const;
};

} // namespace tarvel::shell
