#!/usr/bin/python3
# Runs inside a private session bus on a virtual screen (atspi_lookup.sh): starts the
# program, finds its input field and lookup button over AT-SPI as a screen reader would,
# types a barcode, presses the button by its accessible action and waits for the answer
# to arrive as a notification, which screen readers speak whatever has the focus.
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

BARCODE = "4600000000003"
ANSWER = "460-469 - РОССИЯ"
BUTTON = "Поиск страны по штриховому коду"
FIELD = "Поле для ввода"
POSTAL_BUTTON = "Почтовые индексы Российской Федерации"
POSTAL_LIST = "Список индексов"
LIMIT = 20.0  # seconds for each step; every wait ends as soon as its condition holds


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def find(node, predicate, depth=0):
    if node is None or depth > 12:
        return None
    try:
        if predicate(node):
            return node
        for child in node:
            found = find(child, predicate, depth + 1)
            if found is not None:
                return found
    except Exception:  # an object that went away while walked
        return None
    return None


def wait_for(what, condition):
    deadline = time.monotonic() + LIMIT
    while time.monotonic() < deadline:
        result = condition()
        if result is not None:
            return result
        GLib.MainContext.default().iteration(False)
        time.sleep(0.05)
    fail("gave up waiting for " + what)


def tarvel_app(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            pass
    return None


def main():
    # The accessibility bus, as a desktop session starts it.
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    program = subprocess.Popen([sys.argv[1]], stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    try:
        run(program)
    finally:
        if program.poll() is None:
            program.kill()
        output = program.communicate()[0].decode(errors="replace") if program.stdout and not program.stdout.closed else ""
        if output.strip():
            print("program output:\n" + output)
        bus.terminate()
        bus.wait()


def run(program):
    def started():
        if program.poll() is not None:
            output = program.communicate()[0].decode(errors="replace")
            print("the program ended before it appeared:\n" + output, flush=True)
            sys.exit(3)
        return tarvel_app(program.pid)

    app = wait_for("the program on the accessibility bus", started)
    field = wait_for("the input field named \"%s\"" % FIELD,
                     lambda: find(app, lambda n: n.getRole() == pyatspi.ROLE_TEXT and n.name == FIELD))
    button = wait_for("the button \"%s\"" % BUTTON,
                      lambda: find(app, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == BUTTON))
    print("found: %s \"%s\", %s \"%s\"" % (field.getRoleName(), field.name, button.getRoleName(), button.name))

    spoken = []

    def heard(event):
        try:
            source = event.source
            if source.getRole() == pyatspi.ROLE_NOTIFICATION and event.detail1 == 1:
                spoken.append(source.name)
                print("notification shown: \"%s\"" % source.name, flush=True)
        except Exception as e:
            print("unreadable event: %s" % e)

    pyatspi.Registry.registerEventListener(heard, "object:state-changed:showing")

    if not field.queryEditableText().setTextContents(BARCODE):
        fail("the input field refused the text")
    typed = field.queryText().getText(0, -1)
    if typed != BARCODE:
        fail("the input field holds \"%s\" instead of \"%s\"" % (typed, BARCODE))

    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    press = names.index("Press") if "Press" in names else 0
    if not action.doAction(press):
        fail("the button refused its action %s" % names)

    said = wait_for("a notification saying \"%s\"" % ANSWER, lambda: next((s for s in spoken if ANSWER in s), None))
    print("OK: a screen reader is told \"%s\"" % said)

    # The result line itself still shows the answer.
    line = find(app, lambda n: n.getRole() == pyatspi.ROLE_LABEL and n.name == ANSWER)
    if line is None:
        fail("no label shows \"%s\"" % ANSWER)
    pyatspi.Registry.deregisterEventListener(heard, "object:state-changed:showing")

    long_list(app, field)


def long_list(app, field):
    """The postal list's 42,000 entries: a screen reader walking the window gets the rows in
    sight, each a list item named by its entry, and the walk takes moments."""
    if not field.queryEditableText().setTextContents(""):
        fail("the input field refused to be emptied")
    button = find(app, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == POSTAL_BUTTON)
    if button is None:
        fail("no button \"%s\"" % POSTAL_BUTTON)
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)

    def the_list():
        found = find(app, lambda n: n.getRole() == pyatspi.ROLE_LIST and n.name == POSTAL_LIST)
        # Filled once it has rows to show.
        return found if found is not None and found.childCount > 0 else None

    postal = wait_for("the list \"%s\" with rows" % POSTAL_LIST, the_list)
    started = time.monotonic()
    count = postal.childCount
    rows = [postal.getChildAtIndex(i) for i in range(count)]
    names = [r.name for r in rows]
    roles = {r.getRole() for r in rows}
    walked = time.monotonic() - started
    print("the postal list reports %d children, read in %.3f s: %s ... %s" % (count, walked, names[0], names[-1]))
    if count > 100:
        fail("the postal list reports %d children: a screen reader walks every one" % count)
    if roles != {pyatspi.ROLE_LIST_ITEM} or not all(names):
        fail("the postal list's children are not named list items: %s" % sorted(str(r) for r in roles))
    if not all(r.getIndexInParent() == i for i, r in enumerate(rows)):
        fail("a row does not know its place in the list")
    if walked > 2.0:
        fail("reading the rows in sight took %.1f s" % walked)
    print("OK: the postal list is cheap to read")


if __name__ == "__main__":
    main()
