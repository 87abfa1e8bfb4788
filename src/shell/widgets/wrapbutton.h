#pragma once
// A push button whose caption wraps onto further lines inside the button, as the long
// captions of the program's buttons do. text() keeps the caption exactly as given.

#include <QPushButton>

namespace tarvel::shell {

class WrapButton : public QPushButton
{
    Q_OBJECT
public:
    explicit WrapButton(const QString &caption, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace tarvel::shell
