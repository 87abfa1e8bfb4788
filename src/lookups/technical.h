#pragma once
// What a technical-marking lookup does to the main window, worked out from the typed
// text alone; the window only carries it out.

#include <QString>

#include <array>
#include <optional>

namespace tarvel::technical {

struct Answer
{
    // New texts of result lines 1..3; a line without a value keeps what it shows.
    std::array<std::optional<QString>, 3> lines;
    // Shown once the lines are set; empty when there is nothing to say.
    QString message;
    // The manufacturer list window opens once the lines are set.
    bool openList = false;
};

// The answer of a table look-up that found nothing.
QString notFoundText();

// All three lines replaced: a found entry's texts, or "НЕ НАЙДЕН!" and two empty lines.
Answer allLines(const QString &first, const QString &second = {}, const QString &third = {});

} // namespace tarvel::technical
