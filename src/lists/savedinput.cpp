#include "lists/savedinput.h"

#include <array>

namespace tarvel::lists {

namespace {

std::array<QString, 4> &savedTexts()
{
    static std::array<QString, 4> s;
    return s;
}

} // namespace

QString savedInput(SavedInput slot)
{
    return savedTexts()[size_t(slot)];
}

void saveInput(SavedInput slot, const QString &text)
{
    if (slot != SavedInput::None)
        savedTexts()[size_t(slot)] = text;
}

} // namespace tarvel::lists
