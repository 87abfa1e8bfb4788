#pragma once
// Licence-plate codes: six groups of plates, each with its codes and their meanings.

#include <QStringList>

#include <span>

namespace tarvel::vehicles {

struct PlateGroup
{
    int number;                // the program-wide plate group, 1..6
    const char *chooserButton; // object name of the group's button in the chooser
    const char16_t *buttonCaption;
    const char16_t *listCaption; // caption of the code list window
    const char16_t *picture;     // fixed name of the sample plate picture
    // Equal length; the i-th entries of both describe the same code.
    std::span<const char16_t *const> byCode;
    std::span<const char16_t *const> byValue;
};

// In group number order.
std::span<const PlateGroup> plateGroups();
// Null outside 1..6.
const PlateGroup *plateGroup(int number);

// The entries of a group as stored: by code for sort flag 0, by meaning otherwise.
QStringList plateEntries(int number, int sortFlag);

} // namespace tarvel::vehicles
