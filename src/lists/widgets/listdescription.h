#pragma once
// A reference list window described by data: one ListDescription per window, read by
// lists::ListWindow (listwindow.h), which builds the window at every opening. Places are
// in twips (left, top, width, height) inside the window. What only one window does is
// not described here but added by that window's own subclass of ListWindow.
//
// Common to every list window and not described here: the dark-blue look, the list
// text in MS Sans Serif 8.25 bold, buttons in Arial 9.75 bold, the sort flag at 0 on
// every opening, the refill of the whole list on every sort toggle.

#include "lists/previewrow.h"
#include "lists/swaprules.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <span>

class QWidget;

namespace tarvel::shell {
class Form;
}

namespace tarvel::lists {

struct Place
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool isNull() const { return width == 0 || height == 0; }
};

// Where the entries come from.
struct ListSource
{
    // A data file, named relative to the data folder ("\index.tdb"), read afresh at the
    // load and at every toggle, and how the second order rewrites each of its items.
    const char16_t *dataFile = nullptr;
    SwapRule swap = SwapRule::None;

    // Or lists stored in the program: the first order, and the stored twin for the
    // second order (null: the window has one order only).
    QStringList (*stored)() = nullptr;
    QStringList (*storedTwin)() = nullptr;

    // The list control sorts what it is given; false keeps the stored order.
    bool sorted = true;
};

// The button that swaps between the two orders.
struct SortButton
{
    Place place{};                                    // a null place: the window has no sort button
    const char16_t *captions[2] = {nullptr, nullptr}; // with the flag at 0, and at 1
    // The window's caption reads "Идет сортировка" while a toggle reads the data file.
    bool busyCaption = false;
};

// A button that closes the window and opens another in its place, handing it the saved
// input the window was opened with.
struct SwitchButton
{
    const char16_t *name{}; // object name ("Command2")
    const char16_t *caption{};
    Place place{};
    std::unique_ptr<shell::Form> (*opens)(QWidget *owner, const QString &savedInput) = nullptr;
};

// The preview: whenever the edit line's text changes (typed, chosen or set by the
// window) and is one of the table's keys, the window shows that row; a text that is no
// key leaves everything as it is. A picture that cannot be shown is reported once per
// opening of the window.
struct Preview
{
    // The table; null: the window has no preview.
    std::span<const PreviewRow> (*rows)() = nullptr;
    // The picture box `Picture1`, taking the size of its picture.
    Place picture{};
    bool whitePictures = false;            // a white box instead of a dark blue one
    const char16_t *placeholder = nullptr; // the picture it shows at opening
    // What a screen reader calls a row's picture: "<kind>: <file name without its
    // extension>" ("Флаг: Франция"); null: the row's key, the symbol's own meaning.
    const char16_t *pictureKind = nullptr;
    // What it calls the placeholder; null: its file name without the extension.
    const char16_t *placeholderName = nullptr;
    // What it calls the box while it shows nothing, before a choice.
    const char16_t *emptyName = u"Рисунок: выберите запись в списке";
};

// What the window does to the main window.
struct MainWindowActions
{
    // Empties result line 1 once the list is filled.
    bool emptyLine1OnLoad = false;
    // On closing, however the window closes (also when another takes its place).
    bool emptyInputOnClose = false;
    bool emptyLine1OnClose = false;
};

struct ListDescription
{
    const char16_t *name{};    // object name of the window ("index")
    const char16_t *caption{}; // the window's caption
    int width = 0;             // window size in twips
    int height = 0;

    Place list{}; // the list control Combo1
    // What a screen reader calls the list ("Список индексов").
    const char16_t *listName{};
    ListSource source{};
    SortButton sortButton{};
    std::span<const SwitchButton> switches{};
    Preview preview{};
    MainWindowActions mainWindow{};
};

} // namespace tarvel::lists
