// What the page script's parts share: the guard around whatever the browser calls, and the
// keys of the window and the modal boxes alike.

// Nothing thrown here may reach the browser's event loop.
function guarded(action) {
  try {
    action();
  } catch (error) {
    console.error('kazcalc:', error);
  }
}

// A percent-encoded part of the page's address as text; as it stands where it is no valid
// encoding ("%E0%A4%A" in a typed address), which decodeURIComponent would throw on.
function decodedAddressPart(part) {
  try {
    return decodeURIComponent(part);
  } catch (error) {
    return part;
  }
}

// WebKitGTK names the key of Shift+Tab "Unidentified" (its keyboard's ISO_Left_Tab); its
// code is still Tab. Tab with Ctrl, Alt or Meta is the browser's.
function isTabKey(event) {
  return (event.key === 'Tab' || (event.key === 'Unidentified' && event.code === 'Tab'))
    && !event.ctrlKey && !event.altKey && !event.metaKey;
}

function modifiers(event) {
  return event.shiftKey || event.ctrlKey || event.altKey;
}

// Moves the focus `step` places round `stops` from the focused one (to the first or the last
// when the focus is on none of them). An entry field reached by the keyboard has all its text
// selected.
function focusStep(stops, step) {
  if (stops.length === 0) return;
  const at = stops.indexOf(document.activeElement);
  const next = stops[at < 0 ? (step > 0 ? 0 : stops.length - 1) : (at + step + stops.length) % stops.length];
  next.focus();
  if (next instanceof HTMLInputElement) next.select();
}

// A focused button's keys: Enter presses it on the key's way down, Space on its way up, and
// only when Space went down on the same button; either with Shift, Ctrl or Alt presses nothing.
class ButtonKeys {
  constructor(press) {
    this.press = press;
    this.spaceDownOn = null;
  }

  down(event, button) {
    if (event.key === 'Enter') {
      event.preventDefault();
      if (!modifiers(event)) this.press(button);
    } else if (event.key === ' ') {
      event.preventDefault();
      if (!event.repeat) this.spaceDownOn = modifiers(event) ? null : button;
    }
  }

  // For Space only.
  up(event, button) {
    event.preventDefault();
    const pressed = this.spaceDownOn === button && !modifiers(event);
    this.spaceDownOn = null;
    if (pressed) this.press(button);
  }
}
