#pragma once
// The short and the extended country lists, the organisations window and the holidays.
// The two country lists and the organisations window take one another's place; leaving
// either country list empties the main window's input field and first result line.

#include "data/widgets/picture.h"
#include "lists/widgets/referencelistwindow.h"

class QLabel;
class QTimer;

namespace tarvel::countries {

// A window whose Picture1 follows the list's text: every 150 ms the text is looked up
// and, on a key, that key's picture is shown; other text leaves the picture as it is.
class PreviewListWindow : public ReferenceListWindow
{
    Q_OBJECT
public:
    QLabel *picture() const { return box; }
    QTimer *timer() const { return ticker; }
    // One tick of the preview, also for tests that do not want to wait for the timer.
    void previewTick();

protected:
    PreviewListWindow(QWidget *owner, const QString &objectName, const QString &caption, int widthTwips,
                      int heightTwips, const QPoint &pictureTwips, QString placeholder,
                      QString (*pictureFor)(QStringView));
    void startPreview();
    void stopPreview();

private:
    QLabel *box = nullptr;
    QTimer *ticker = nullptr;
    PictureReporter reporter;
    QString placeholder;
    QString (*pictureFor)(QStringView) = nullptr;
};

// Form9: the 75 countries with their flags.
class ShortCountryList : public PreviewListWindow
{
    Q_OBJECT
public:
    explicit ShortCountryList(QWidget *owner);

protected:
    void load() override;
    void unload() override;
};

// Form10: the 235 countries and territories, no flags.
class ExtendedCountryList : public ReferenceListWindow
{
    Q_OBJECT
public:
    explicit ExtendedCountryList(QWidget *owner);

protected:
    void load() override;
    void unload() override;
};

// Form11: the emblems of 20 international organisations.
class OrganisationsWindow : public PreviewListWindow
{
    Q_OBJECT
public:
    explicit OrganisationsWindow(QWidget *owner);

protected:
    void load() override;
    void unload() override;
};

// Form18: the holidays by date or by name, in stored order.
class HolidaysWindow : public ReferenceListWindow
{
    Q_OBJECT
public:
    explicit HolidaysWindow(QWidget *owner);

protected:
    void load() override;
};

} // namespace tarvel::countries
