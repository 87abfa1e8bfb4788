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

    // Lets the user select the text with the mouse or the keyboard and copy it (Ctrl+C,
    // the context menu). The label takes the focus from a click only: Tab passes it by.
    void makeSelectable();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    bool drawsItself() const;
    // A selectable label is drawn by QLabel itself, whose text layout is the one that
    // the mouse and the selection are measured against: it is given the fitted font and
    // line breaks instead of being drawn over.
    void applyFit(const ShownText &shown);

    bool selectable = false;
    bool fitting = false;
    QFont designed; // the font set from outside; a selectable label shows a fitted one
};

} // namespace tarvel::shell
