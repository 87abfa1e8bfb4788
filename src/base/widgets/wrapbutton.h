#pragma once
// A push button whose caption wraps onto further lines inside the button, as the long
// captions of the program's buttons do, and is drawn a little smaller where even that
// does not fit. text() keeps the caption exactly as given.
//
// Enter presses the button when it has the focus, as Space does, in the main window as
// in a secondary one; it never makes the button a window's default button.

#include "base/widgets/textfit.h"

#include <QPushButton>

namespace tarvel::shell {

class WrapButton : public QPushButton, public ShowsText
{
    Q_OBJECT
public:
    explicit WrapButton(const QString &caption, QWidget *parent = nullptr);

    ShownText shownText() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace tarvel::shell
