#pragma once
// A tick box whose caption wraps onto a second line inside the box, and which reacts
// to a click anywhere on its area, as the unit boxes of the converters do.

#include <QCheckBox>

namespace tarvel::converters {

class WrapCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit WrapCheckBox(const QString &caption, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
};

} // namespace tarvel::converters
