#pragma once
// Which two units a converter window converts between, driven by the user ticking and
// unticking the unit boxes. The first tick picks the unit to convert from, the second
// the unit to convert to; unticking either clears only that one.

namespace tarvel::converters {

class UnitSelection
{
public:
    // Unit numbers start at 1; 0 means no unit.
    int first() const { return from; }
    int second() const { return to; }
    bool complete() const { return from != 0 && to != 0; }

    // Box `unit` was clicked and is now `ticked`.
    void click(int unit, bool ticked);

    // Whether a box may be used: once two units are chosen only their boxes (and any
    // box that is ticked anyway) stay usable.
    bool boxEnabled(bool ticked) const { return ticked || !complete(); }

    void reset() { from = to = 0; }

private:
    int from = 0;
    int to = 0;
};

} // namespace tarvel::converters
