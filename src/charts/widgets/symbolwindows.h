#pragma once
// The laundry-care symbol window Form12, the packaging symbol window Form15 and the
// wind-chill window Form14.

#include "charts/symbols.h"
#include "data/widgets/picture.h"
#include "lists/widgets/referencelistwindow.h"

#include <functional>
#include <optional>

class QLabel;
class QTimer;

namespace tarvel::charts {

// A list of meanings over one or two symbol boxes (and an explanation box), refreshed
// every 150 ms from the list's text.
class SymbolWindow : public ReferenceListWindow
{
    Q_OBJECT
public:
    using Refresh = std::function<std::optional<SymbolDisplay>(const QString &)>;

    // The timer's handler: shows the symbols of the list's text, if it is an entry.
    void refresh();

protected:
    SymbolWindow(QWidget *owner, const QString &objectName, const QString &caption, int widthTwips,
                 int heightTwips, QStringList entries, Refresh rule);
    void load() override;

    QLabel *addPictureBox(const QString &name, const QRect &geometry);

    QLabel *picture1 = nullptr;
    QLabel *picture2 = nullptr;     // laundry window only
    QLabel *explanation = nullptr;  // laundry window only

private:
    QStringList stored;
    Refresh rule;
    QTimer *timer1 = nullptr;
    PictureReporter pictures;
};

class LaundryWindow : public SymbolWindow
{
    Q_OBJECT
public:
    explicit LaundryWindow(QWidget *owner);
};

class PackagingWindow : public SymbolWindow
{
    Q_OBJECT
public:
    explicit PackagingWindow(QWidget *owner);
};

class WindChillWindow : public Form
{
    Q_OBJECT
public:
    explicit WindChillWindow(QWidget *owner);
};

} // namespace tarvel::charts
