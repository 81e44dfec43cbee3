"""AT-SPI view of one converter window; see scripts/a11y-check."""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

program, entry, expected = sys.argv[1:4]
name = os.path.basename(program)
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
child = subprocess.Popen([program], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)


def fail(message):
    child.kill()
    output = child.communicate()[0].decode(errors="replace")
    sys.exit(f"a11y-check {name}: {message}\n{output}")


def find_frame():
    for _ in range(200):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            for window in app:
                if window is not None and window.name == "Form1":
                    return window
        time.sleep(0.1)
    fail("no accessible window named Form1")


def walk(node):
    yield node
    for child_node in node:
        if child_node is not None:
            yield from walk(child_node)


frame = find_frame()
if os.environ.get("A11Y_DUMP"):
    for node in walk(frame):
        print(node.getRoleName(), repr(node.name), [r.getRelationType() for r in node.getRelationSet()])
if frame.getRole() != pyatspi.ROLE_FRAME:
    fail(f"the window is exposed as {frame.getRoleName()}, not as a frame")
nodes = list(walk(frame))
by_role = {}
for node in nodes:
    by_role.setdefault(node.getRole(), []).append(node)

labels = by_role.get(pyatspi.ROLE_LABEL, [])
buttons = by_role.get(pyatspi.ROLE_PUSH_BUTTON, [])
texts = by_role.get(pyatspi.ROLE_TEXT, []) + by_role.get(pyatspi.ROLE_ENTRY, [])
button_names = sorted(button.name for button in buttons)
if button_names != sorted(["есептеу", "жабу"]):
    fail(f"buttons exposed as {button_names}")
if len(texts) != 1:
    fail(f"expected one entry field, found {len(texts)}")
field = texts[0]
field_name = field.name
label_names = [label.name for label in labels]
if not field.name or field.name not in label_names:
    fail(f"entry field named {field.name!r}, not by a prompt label among {label_names}")
if len(labels) != 3:
    fail(f"expected three labels, found {label_names}")

# Type the entry through the accessibility interfaces, press the calculate button and
# wait for the result label to announce its new name.
announced = []


def on_event(event):
    if event.source is not None and event.source.getRole() == pyatspi.ROLE_LABEL:
        announced.append(event.source.name)


pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-name")
field.queryEditableText().setTextContents(entry)
calculate = next(button for button in buttons if button.name == "есептеу")
action = calculate.queryAction()
action.doAction(next(i for i in range(action.nActions) if action.getName(i) in ("Press", "press", "click")))

context = GLib.MainContext.default()
deadline = time.monotonic() + 10
while expected not in announced and time.monotonic() < deadline:
    context.iteration(False)
    time.sleep(0.01)
if expected not in announced:
    fail(f"no name-change event with the result; events seen: {announced}")
if expected not in [label.name for label in walk(frame) if label.getRole() == pyatspi.ROLE_LABEL]:
    fail("the result label does not expose the result")

child.terminate()
child.wait(timeout=10)
print(f"a11y-check {name}: 3 labels, 2 buttons, entry named {field_name!r}; result announced")
