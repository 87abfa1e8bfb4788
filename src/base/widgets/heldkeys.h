#pragma once
// A key held down is one press. Enter clicks a window's button and Esc closes a window;
// held down, the keyboard repeats them until they are let go, and each repetition would
// click again, or land in the window the first press opened and press its button or
// close it. Only the first press of these keys goes on, until the key is released.

class QObject;

namespace tarvel::shell {

// Watches the keys of every window of the application, once; every window calls it.
void countHeldKeysOnce();

// Whether a press of the key is let through: false for a press that only repeats one
// held down. Takes the press or release in, as a window would get it.
class HeldKeys
{
public:
    // True when the key press goes on to the window.
    bool press(int key, bool autoRepeat);
    void release(int key, bool autoRepeat);
    // The application lost the keyboard: a release may go to another program.
    void forget() { held = 0; }

private:
    static int bit(int key);
    int held = 0;
};

} // namespace tarvel::shell
