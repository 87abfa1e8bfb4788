#pragma once
// Licence-plate codes: six groups of plates, each with its codes and their meanings.

#include <QStringList>

#include <span>

namespace tarvel::vehicles {

// One code of a group with its meaning. Both list entries are made from the two by the
// group's rule; where an entry is written otherwise, it is kept here as it is shown.
struct PlateCode
{
    const char16_t *code;
    const char16_t *meaning; // trailing blanks included: the by-code entry shows them
    const char16_t *byCode = nullptr;
    const char16_t *byValue = nullptr;
};

struct PlateGroup
{
    int number;                // the program-wide plate group, 1..6
    const char *chooserButton; // object name of the group's button in the chooser
    const char16_t *buttonCaption;
    const char16_t *listCaption; // caption of the code list window
    const char16_t *picture;     // fixed name of the sample plate picture
    const char16_t *pictureName; // what the sample plate shows, for screen readers
    // By code an entry reads code, codeSeparator, meaning; by meaning it reads the
    // meaning without its trailing blanks, valueSeparator, code.
    const char16_t *codeSeparator;
    const char16_t *valueSeparator;
    std::span<const PlateCode> codes;
};

// In group number order.
std::span<const PlateGroup> plateGroups();
// Null outside 1..6.
const PlateGroup *plateGroup(int number);

// The two orders of a group's entries: code first, or meaning first.
enum class PlateOrder { ByCode, ByMeaning };

// The entries of a group, one per code in the group's order, written for the order.
QStringList plateEntries(int number, PlateOrder order);

} // namespace tarvel::vehicles
