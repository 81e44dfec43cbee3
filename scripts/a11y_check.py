"""AT-SPI view of one program's window, as a screen reader sees it; see scripts/a11y-check.

Converter:  a11y_check.py PROGRAM ENTRY EXPECTED_RESULT
Formulas:   a11y_check.py PROGRAM ANSWER EXPECTED_FORMULA
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

program, answer, expected = sys.argv[1:4]
name = os.path.basename(program)
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
child = subprocess.Popen([program], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)


def fail(message):
    child.kill()
    output = child.communicate()[0].decode(errors="replace")
    sys.exit(f"a11y-check {name}: {message}\n{output}")


def find_window(title, seconds=30):
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        if child.poll() is not None:
            fail(f"the program ended with exit code {child.returncode} before its window was found")
        for app in pyatspi.Registry.getDesktop(0):
            if app is None:
                continue
            for window in app:
                if window is not None and window.name == title:
                    return window
        # The desktop's list of applications follows the registry's events.
        while context.iteration(False):
            pass
        time.sleep(0.05)
    fail(f"no accessible window named {title}")


def walk(node):
    yield node
    for child_node in node:
        if child_node is not None:
            yield from walk(child_node)


def controls(window):
    found = {}
    for node in walk(window):
        if node.getState().contains(pyatspi.STATE_SHOWING):
            found.setdefault(node.getRole(), []).append(node)
    return found


def press(button):
    action = button.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    action.doAction(next(i for i, n in enumerate(names) if n in ("press", "click")))


announced = []


def on_event(event):
    if event.source is not None and event.source.getRole() == pyatspi.ROLE_LABEL:
        announced.append(event.source.name)


def wait_for(condition, seconds=10):
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while not condition() and time.monotonic() < deadline:
        context.iteration(False)
        time.sleep(0.01)
    return condition()


frame = find_window("Form1")
if frame.getRole() != pyatspi.ROLE_FRAME:
    fail(f"the window is exposed as {frame.getRoleName()}, not as a frame")
found = controls(frame)
labels = found.get(pyatspi.ROLE_LABEL, [])
buttons = {button.name: button for button in found.get(pyatspi.ROLE_PUSH_BUTTON, [])}
texts = found.get(pyatspi.ROLE_TEXT, []) + found.get(pyatspi.ROLE_ENTRY, [])
pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-name")

if "есептеу" in buttons:
    # A converter: three labels, the entry field named by its prompt, two buttons.
    if sorted(buttons) != sorted(["есептеу", "жабу"]) or len(labels) != 3 or len(texts) != 1:
        fail(f"controls exposed: labels {[l.name for l in labels]}, buttons {sorted(buttons)}, {len(texts)} entry fields")
    field = texts[0]
    described = field.name
    if not described or described not in [label.name for label in labels]:
        fail(f"entry field named {described!r}, not by its prompt label")
    field.queryEditableText().setTextContents(answer)
    press(buttons["есептеу"])
else:
    # The formula window: four labels, "OK" and "Close"; "OK" opens the input dialog, whose
    # field is named by its prompt. Pressing a button that opens a modal dialog over AT-SPI
    # would wait for the dialog, so "OK" is pressed with the keyboard: it has the focus.
    if sorted(buttons) != ["Close", "OK"] or len(labels) != 4:
        fail(f"controls exposed: labels {[l.name for l in labels]}, buttons {sorted(buttons)}")
    # No window manager gives the window the keyboard here; a desktop would.
    subprocess.run(["xdotool", "search", "--name", "^Form1$", "windowfocus", "--sync"], check=True)
    if not wait_for(lambda: buttons["OK"].getState().contains(pyatspi.STATE_FOCUSED)):
        fail("OK does not have the focus at start")
    subprocess.run(["xdotool", "key", "Return"], check=True)
    dialog = find_window("Формула")
    inner = controls(dialog)
    fields = inner.get(pyatspi.ROLE_TEXT, []) + inner.get(pyatspi.ROLE_ENTRY, [])
    if len(fields) != 1 or fields[0].name != "Номери-?":
        fail(f"dialog field exposed as {[f.name for f in fields]}")
    described = fields[0].name
    fields[0].queryEditableText().setTextContents(answer)
    subprocess.run(["xdotool", "key", "Return"], check=True)

if not wait_for(lambda: expected in announced):
    fail(f"no name-change event with the result; events seen: {announced}")

child.terminate()
child.wait(timeout=10)
print(f"a11y-check {name}: every control exposed with its text, entry named {described!r}, result announced")
