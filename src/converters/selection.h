#pragma once
// Which two units a converter window converts between, driven by the user ticking and
// unticking the unit boxes. The first tick picks the unit to convert from, the second
// the unit to convert to; unticking either clears only that one.

namespace tarvel::converters {

class UnitSelection
{
public:
    // Unit numbers start at 1; 0 means no unit.
    int first() const { return g1; }
    int second() const { return g2; }
    bool complete() const { return g1 != 0 && g2 != 0; }

    // Box `unit` was clicked and is now `ticked`.
    void click(int unit, bool ticked);

    // Whether a box may be used: once two units are chosen only their boxes (and any
    // box that is ticked anyway) stay usable.
    bool boxEnabled(bool ticked) const { return ticked || !complete(); }

    void reset() { g1 = g2 = 0; }

private:
    int g1 = 0;
    int g2 = 0;
};

} // namespace tarvel::converters
