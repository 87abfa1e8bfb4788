#pragma once
// The one route of every command: each subsystem exports rows, one per button or menu
// item of the main window, holding the control's name, caption, place and tooltip
// together with the handler that answers it. The main window builds its controls from
// the rows and carries out what the handlers answer; a window opens only when an
// answer hands over its opener.

#include "base/answer.h"

#include <QString>

class QMimeData;

#include <span>
#include <variant>
#include <vector>

namespace tarvel::shell {

// Reads the input field's text afresh on every press; the main window carries out
// what it answers.
using Handler = Answer (*)(const QString &input);

// A button of the main window, 3375 x 495 twips, with its top left corner here (twips).
struct ButtonAt
{
    int left;
    int top;
};

// The main window's two menus.
enum class Menu {
    Extras, // "&Дополнительные опции"
    Help,   // "&Справка"
};

// An item of one of the menus; the items of a menu stand in the order of their positions.
struct MenuItemAt
{
    Menu menu;
    int position;
};

// Where a command's control stands. There is no default: a row without one does not compile.
class Place
{
public:
    constexpr Place(ButtonAt at) : where(at) {}
    constexpr Place(MenuItemAt at) : where(at) {}

    const ButtonAt *button() const { return std::get_if<ButtonAt>(&where); }
    const MenuItemAt *menuItem() const { return std::get_if<MenuItemAt>(&where); }

private:
    std::variant<ButtonAt, MenuItemAt> where;
};

struct CommandRow
{
    const char16_t *name;    // object name of the button or menu item ("К1", "vkg")
    const char16_t *caption; // "&" marks a menu item's access letter
    Place place;
    const char16_t *tip = nullptr; // tooltip; null: none
    Handler handler;
    // A command that also answers for what is dropped onto the window or pasted into the
    // input field (a picture): whether it takes the data, and its answer. Null: none.
    bool (*takes)(const QMimeData &data) = nullptr;
    Answer (*fromData)(const QMimeData &data) = nullptr;
};

// A window opened on its own, with values of its own choosing where it needs any: the
// table of every window, which the checks of all windows walk.
struct WindowRow
{
    QString name; // the window's object name
    Opener open;
};

} // namespace tarvel::shell
