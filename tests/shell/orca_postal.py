#!/usr/bin/python3
# Run by scripts/orca-speech.sh with Orca listening: opens the postal-code list from the
# main window over AT-SPI, as a screen reader user would with the keyboard, types a code
# into its edit line with real key presses, and reports how long Orca took to speak
# after each step. Arguments: the program, the file the speech server writes what it is
# asked to say to ("<seconds since the epoch> <text>" a line).
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

BUTTON = "Почтовые индексы Российской Федерации"
SORT = "Сортировать по индексу"
TYPED = "190000"
ENTRY = "190000"
LIMIT = 600.0  # seconds: a stalled screen reader is measured, not cut short


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def find(node, predicate, depth=0):
    if node is None or depth > 8:
        return None
    try:
        if predicate(node):
            return node
        # Lists are not walked: finding the button must not cost what is measured.
        if node.getRole() == pyatspi.ROLE_LIST:
            return None
        for child in node:
            found = find(child, predicate, depth + 1)
            if found is not None:
                return found
    except Exception:
        return None
    return None


def wait_for(what, condition, limit=LIMIT):
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        result = condition()
        if result is not None:
            return result
        GLib.MainContext.default().iteration(False)
        time.sleep(0.02)
    fail("gave up waiting for " + what)


def spoken_since(path, since):
    lines = []
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            for line in f:
                stamp, _, text = line.strip().partition(" ")
                try:
                    if float(stamp) >= since:
                        lines.append((float(stamp), text))
                except ValueError:
                    pass
    except FileNotFoundError:
        pass
    return lines


def focus(node, what):
    node.queryComponent().grabFocus()
    wait_for("the focus on " + what, lambda: node.getState().contains(pyatspi.STATE_FOCUSED) or None, 10)


def settle(spoken):
    """Until Orca has said all it says about the last step: 1.5 s without speech."""
    quiet = time.time()
    while time.time() - quiet < 1.5:
        later = spoken_since(spoken, quiet)
        if later:
            quiet = later[-1][0]
        time.sleep(0.1)


def main():
    program_path, spoken = sys.argv[1], sys.argv[2]
    program = subprocess.Popen([program_path], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        run(program, spoken)
    finally:
        program.kill()
        program.wait()


def run(program, spoken):
    def app():
        for a in pyatspi.Registry.getDesktop(0):
            try:
                if a is not None and a.get_process_id() == program.pid:
                    return a
            except Exception:
                pass
        return None

    application = wait_for("the program on the accessibility bus", app, 30)
    button = wait_for("the button", lambda: find(application, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                                                        and n.name == BUTTON), 30)
    # Speech of the main window's start settles first.
    time.sleep(2)

    pressed = time.time()
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)
    first = wait_for("speech about the postal list",
                     lambda: next((s for s in spoken_since(spoken, pressed) if "индекс" in s[1].lower()), None))
    print("opening the list: spoken after %.2f s: %s" % (first[0] - pressed, first[1]), flush=True)
    settle(spoken)

    # Codes are found by typing once the list is in code order.
    dialog = wait_for("the list window", lambda: find(application, lambda n: n.getRole() == pyatspi.ROLE_DIALOG
                                                        and "индекс" in n.name.lower()), 30)
    sort = wait_for("the sort button", lambda: find(dialog, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                                                      and n.name == SORT), 30)
    # As a user sorts: the focus on the button, then Space. Orca speaks the focused
    # button's new caption; a button pressed through its action while the focus is
    # elsewhere changes without a word.
    focus(sort, "the sort button")
    settle(spoken)
    sorted_at = time.time()
    subprocess.run(["xdotool", "key", "space"], check=True)
    resorted = wait_for("speech after sorting", lambda: (spoken_since(spoken, sorted_at) or [None])[0], 60)
    print("sorting by code: spoken after %.2f s: %s" % (resorted[0] - sorted_at, resorted[1]), flush=True)
    settle(spoken)
    # Back to the search line, where the codes are typed (Tab order aside).
    edit = wait_for("the search line", lambda: find(dialog, lambda n: n.getRole() == pyatspi.ROLE_TEXT), 10)
    focus(edit, "the search line")
    settle(spoken)

    worst = 0.0
    for ch in TYPED:
        typed = time.time()
        subprocess.run(["xdotool", "type", "--delay", "0", ch], check=True)
        said = wait_for("speech after typing %s" % ch, lambda: (spoken_since(spoken, typed) or [None])[0])
        delay = said[0] - typed
        worst = max(worst, delay)
        print("typed %s: spoken after %.2f s: %s" % (ch, delay, said[1]), flush=True)
    entry = wait_for("the entry %s spoken" % ENTRY,
                     lambda: next((s for s in spoken_since(spoken, typed) if ENTRY in s[1] and len(s[1]) > len(ENTRY)),
                                  None), 30)
    print("the entry: spoken %.2f s after the last key: %s" % (entry[0] - typed, entry[1]), flush=True)
    print("RESULT open=%.2f sort=%.2f worst_key=%.2f entry=%.2f"
          % (first[0] - pressed, resorted[0] - sorted_at, worst, entry[0] - typed), flush=True)


if __name__ == "__main__":
    main()
