#pragma once
// The oblasts of the intra-regional telephone codes (menu item `vkg`) and the oblast
// the chooser picked last.

#include "shell/answer.h"

#include <QString>

#include <span>

namespace tarvel::directories {

struct Oblast
{
    int number;              // the program-wide oblast number, 1..7
    const char16_t *button;  // the chooser's button
    const char16_t *file;    // the oblast's data file
    const char16_t *caption; // caption of the list window and text of the button
};

// In the chooser's order top to bottom (which is not the order of the numbers).
std::span<const Oblast> oblasts();

// The oblast the chooser picked last (program-wide, read by the intra-regional list
// window at its load and at every sort). 1 until a chooser button is pressed.
int currentOblast();
void setCurrentOblast(int number);
// The oblast with that number; oblast 1 for a number outside 1..7.
const Oblast &oblastByNumber(int number);
// The data file and the caption of the oblast chosen last.
QString chosenOblastFile();
QString chosenOblastCaption();

// The command: opens the chooser `Form16`.
shell::Answer oblastCodesCommand(const QString &input);

} // namespace tarvel::directories
