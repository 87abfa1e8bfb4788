#pragma once
// `Form12`: the laundry-care symbols. Beside the first symbol `Picture1` stands a second
// one, `Picture2`, and under both the explanation box `Label1`; an entry without a
// second symbol or an explanation empties them.

#include "lists/widgets/listwindow.h"

namespace tarvel::charts {

class LaundryWindow : public lists::ListWindow
{
    Q_OBJECT
public:
    LaundryWindow(QWidget *owner, const lists::ListDescription &description);

protected:
    void showPreview(const lists::PreviewRow &row) override;

private:
    QLabel *secondPicture;
    QLabel *explanation;
};

} // namespace tarvel::charts
