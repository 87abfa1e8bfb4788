#pragma once
// The windows of the code directories and the main-window commands that open them.

#include "lists/widgets/referencelistwindow.h"
#include "lists/widgets/storedlistwindow.h"

namespace tarvel {

class MainWindow;

namespace directories {

// `index`: every item of "\index.tdb", by place name or by postal code.
class PostalListWindow : public ReferenceListWindow
{
    Q_OBJECT
public:
    explicit PostalListWindow(QWidget *owner);

protected:
    void load() override;
    void unload() override;
};

// `spisoktel`: every item of "\telcod.tdb", by locality or by dialling code.
class LocalityListWindow : public ReferenceListWindow
{
    Q_OBJECT
public:
    explicit LocalityListWindow(QWidget *owner);

protected:
    void load() override;
    void unload() override;
};

// `Form16`: one button per oblast; the chosen one's list replaces the chooser.
class OblastChooser : public Form
{
    Q_OBJECT
public:
    explicit OblastChooser(QWidget *owner);

private:
    void choose(int number);
};

// `Form17`: the intra-regional codes of the oblast chosen last.
class OblastListWindow : public ReferenceListWindow
{
    Q_OBJECT
public:
    explicit OblastListWindow(QWidget *owner);

protected:
    void load() override;
    void unload() override;
    void toggleSort() override;

private:
    void useOblastFile();
};

// `spisok`: the country telephone codes.
class CountryListWindow : public StoredListWindow
{
    Q_OBJECT
public:
    explicit CountryListWindow(QWidget *owner);
};

// `spisokchp`: the time difference of every city with Moscow.
class TimeListWindow : public StoredListWindow
{
    Q_OBJECT
public:
    explicit TimeListWindow(QWidget *owner);
};

// The main window's commands (buttons Command10, Command9; menu items vkg, tk, rv).
void postalCodesCommand(MainWindow *w);
void localityCodesCommand(MainWindow *w);
void oblastCodesCommand(MainWindow *w);
void countryCodesCommand(MainWindow *w);
void timeDifferenceCommand(MainWindow *w);

} // namespace directories
} // namespace tarvel
