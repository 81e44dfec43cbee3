// The page as a desktop for one program: the window's frame (title bar, minimise, maximise
// and close boxes, resizing edges), its place in the page, the task-bar button, the keyboard
// rules of the window, the modal error box and input dialog, and the locale's decimal
// separator. The program (WebAssembly) makes the window's controls and calls in here through
// `kazcalcDesktop`; the page calls the program only through `Module._kazcalc_web_click`.
// Texts are set with textContent and value only: nothing here is read as markup.
'use strict';

var Module = globalThis.Module || {};

globalThis.kazcalcDesktop = (function () {
  const root = document.documentElement;
  const frameBorder = 4;      // the sizeable frame's width on each side
  const titleBarHeight = 19;  // the caption bar inside the top border
  const smallest = { width: 120, height: titleBarHeight + 2 * frameBorder };

  let title = '';
  let win = null;             // the window's outer box
  let client = null;          // its client area
  let description = null;     // caption, place and size as described
  let placement = null;       // the window's normal place and size, once the user moved it
  let maximised = false;
  let minimised = false;
  let tabOrder = [];
  let focusInWindow = null;   // the control that had the focus when the window was left
  let spacePressed = null;    // the button that took a Space key-down
  let waitingForDialog = false;  // a click handler waits for the input dialog's answer
  let programReady = false;      // the program has taken over the window
  const pendingClicks = [];      // buttons clicked before the program was ready
  let modalOpen = false;

  // The locale's decimal separator, read by a worker (separator.js) while the program starts;
  // asked for before the worker has answered, it is read here, at the cost of the page's thread
  // loading the number formats (the worker's file is not loaded into the page: one download).
  let separator = null;
  readSeparatorAside();
  window.addEventListener('languagechange', () => { separator = null; readSeparatorAside(); });

  function readSeparatorAside() {
    const language = navigator.language;
    try {
      const worker = new Worker('separator.js');
      worker.onmessage = (event) => {
        if (separator === null && navigator.language === language) separator = String(event.data);
        worker.terminate();
      };
      worker.onerror = () => worker.terminate();
      worker.postMessage(language);
    } catch (error) {
      // No worker here: read when asked.
    }
  }

  function decimalSeparator() {
    if (separator === null) {
      try {
        const decimal = new Intl.NumberFormat(navigator.language).formatToParts(1.5).find((part) => part.type === 'decimal');
        separator = decimal ? decimal.value : '';
      } catch (error) {
        separator = '.';  // no valid language tag (WebKitGTK in the POSIX locale says "C"): the point
      }
    }
    return separator;
  }

  function element(tag, properties, children) {
    const made = document.createElement(tag);
    for (const [name, value] of Object.entries(properties || {})) {
      if (name === 'attributes') {
        for (const [attribute, text] of Object.entries(value)) made.setAttribute(attribute, text);
      } else {
        made[name] = value;
      }
    }
    for (const child of children || []) made.appendChild(child);
    return made;
  }

  // The page's parts: the desktop above, the task-bar strip below. A page that does not
  // carry them (a test page) gets them here.
  function desktopArea() {
    let area = document.getElementById('desktop');
    if (!area) {
      area = element('main', { id: 'desktop' });
      document.body.appendChild(area);
    }
    return area;
  }

  function taskButton() {
    let button = document.getElementById('taskbutton');
    if (!button) {
      button = element('button', { id: 'taskbutton', type: 'button', tabIndex: -1 }, [
        icon(),
        element('span', { className: 'title' }),
      ]);
      document.body.appendChild(element('footer', { id: 'taskbar' }, [button]));
    }
    if (!button.dataset.wired) {
      button.dataset.wired = 'yes';
      button.addEventListener('click', () => { if (minimised) restoreFromTaskBar(); else focusWindow(); });
    }
    return button;
  }

  // The program's icon at 16 pixels, as the page's own window carries it. Bitmaps: an SVG
  // image costs the page's thread a document of its own to draw.
  function icon() {
    return element('img', {
      src: 'icons/kazcalc-16.png', srcset: 'icons/kazcalc-16.png 1x, icons/kazcalc-32.png 2x', alt: '', className: 'icon',
    });
  }

  function titleBar(captionText, captionId, boxes) {
    return element('div', { className: 'titlebar' }, [
      icon(),
      element('span', { className: 'caption', id: captionId, textContent: captionText }),
      ...boxes,
    ]);
  }

  function frameBox(id, label, className, onPress) {
    const box = element('button', {
      id: id || '', type: 'button', tabIndex: -1, className: 'box ' + className,
      attributes: { 'aria-label': label },
    });
    if (!id) box.removeAttribute('id');
    box.addEventListener('click', (event) => { event.stopPropagation(); guarded(onPress); });
    return box;
  }

  // Nothing thrown here may reach the browser's event loop.
  function guarded(action) {
    try {
      action();
    } catch (error) {
      console.error('kazcalc:', error);
    }
  }

  // The window -------------------------------------------------------------------------

  // Gives the window's elements their behaviour: the page's own window as soon as this
  // script runs, or the one the program made. Clicks that come before the program has
  // loaded wait for it.
  function adoptWindow() {
    const found = document.getElementById('Form1');
    if (!found || found === win) return;
    win = found;
    client = document.getElementById('client');
    description = {
      left: Number(win.dataset.left), top: Number(win.dataset.top),
      width: Number(win.dataset.width), height: Number(win.dataset.height),
    };
    placement = null;
    maximised = minimised = false;
    for (const grip of win.querySelectorAll('.grip')) {
      grip.addEventListener('pointerdown', (event) => startDrag(event, grip.dataset.edge));
    }
    const boxes = { minimise, maximise: toggleMaximised, close: closeWindow };
    for (const [id, action] of Object.entries(boxes)) {
      const box = document.getElementById(id);
      if (box) box.addEventListener('click', (event) => { event.stopPropagation(); guarded(action); });
    }
    const bar = win.querySelector('.titlebar');
    bar.addEventListener('pointerdown', (event) => { if (!event.target.closest('.box')) startDrag(event, 'move'); });
    bar.addEventListener('dblclick', (event) => { if (!event.target.closest('.box')) guarded(toggleMaximised); });
    win.addEventListener('keydown', onKeyDown);
    win.addEventListener('keyup', onKeyUp);
    win.addEventListener('keypress', (event) => { if (isButton(event.target) && (event.key === 'Enter' || event.key === ' ')) event.preventDefault(); });
    win.addEventListener('focusin', (event) => { if (tabOrder.includes(event.target)) focusInWindow = event.target; });
    for (const button of win.querySelectorAll('.button[data-row]')) {
      button.addEventListener('mousedown', () => button.focus());
      button.addEventListener('click', () => press(button));
    }
    tabOrder = Array.from(win.querySelectorAll('[data-tab]'))
      .sort((a, b) => Number(a.dataset.tab) - Number(b.dataset.tab));
    place();
  }

  function removeWindow() {
    if (win) win.remove();
    win = client = null;
    tabOrder = [];
    focusInWindow = null;
    programReady = false;
    pendingClicks.length = 0;
  }

  function finishWindow(order) {
    tabOrder = Array.from(order);
  }

  // The program has built its window and runs: its first control gets the focus, unless the
  // user has already put it somewhere in the window, and clicks that waited are handled.
  function showWindow() {
    if (!win) return;
    programReady = true;
    if (!win.contains(document.activeElement) && tabOrder.length > 0) tabOrder[0].focus();
    // "running" once the window's fonts are in. They are not preloaded, so that the window
    // shows at once in the local fonts; each face is asked for here, so that the state does not
    // wait on a layout to start its download.
    const faces = document.fonts ? Array.from(document.fonts, (face) => face.load()) : [];
    Promise.allSettled(faces).then(() => { root.dataset.state = 'running'; });
    handlePendingClicks();
  }

  // The window stands where described while the page has room for it, moves towards the top
  // left corner in a smaller page and, in a page narrower than itself, is scaled to its width.
  function place() {
    if (!win) return;
    const area = desktopArea();
    const room = { width: area.clientWidth, height: area.clientHeight };
    let box;
    if (maximised) {
      box = { left: 0, top: 0, width: room.width, height: room.height };
    } else {
      const normal = placement || description;
      box = {
        left: Math.max(0, Math.min(normal.left, room.width - normal.width)),
        top: Math.max(0, Math.min(normal.top, room.height - normal.height)),
        width: normal.width, height: normal.height,
      };
    }
    const scale = !maximised && room.width > 0 && room.width < box.width ? room.width / box.width : 1;
    win.style.left = box.left + 'px';
    win.style.top = box.top + 'px';
    win.style.width = box.width + 'px';
    win.style.height = box.height + 'px';
    win.style.transform = scale === 1 ? '' : 'scale(' + scale + ')';
    win.classList.toggle('maximised', maximised);
    const maximiseBox = document.getElementById('maximise');
    if (maximiseBox) maximiseBox.setAttribute('aria-label', maximised ? 'Қалпына келтіру' : 'Жаю');
  }
  window.addEventListener('resize', () => guarded(place));

  function currentBox() {
    const normal = placement || description;
    return {
      left: win.offsetLeft, top: win.offsetTop,
      width: win.offsetWidth || normal.width, height: win.offsetHeight || normal.height,
    };
  }

  // Dragging the title bar moves the window; dragging an edge or a corner resizes it.
  function startDrag(event, edge) {
    if (!win || maximised || event.button !== 0) return;
    event.preventDefault();
    const start = { x: event.clientX, y: event.clientY, box: currentBox() };
    const scale = win.getBoundingClientRect().width / start.box.width || 1;
    const target = event.currentTarget;
    target.setPointerCapture(event.pointerId);
    const move = (moved) => {
      const dx = (moved.clientX - start.x) / scale;
      const dy = (moved.clientY - start.y) / scale;
      const box = { ...start.box };
      if (edge === 'move') {
        box.left += dx;
        box.top += dy;
      } else {
        if (edge.includes('e')) box.width = Math.max(smallest.width, start.box.width + dx);
        if (edge.includes('s')) box.height = Math.max(smallest.height, start.box.height + dy);
        if (edge.includes('w')) {
          box.width = Math.max(smallest.width, start.box.width - dx);
          box.left = start.box.left + start.box.width - box.width;
        }
        if (edge.includes('n')) {
          box.height = Math.max(smallest.height, start.box.height - dy);
          box.top = start.box.top + start.box.height - box.height;
        }
      }
      placement = {
        left: Math.round(box.left), top: Math.max(0, Math.round(box.top)),
        width: Math.round(box.width), height: Math.round(box.height),
      };
      place();
    };
    const end = () => {
      target.removeEventListener('pointermove', move);
      target.removeEventListener('pointerup', end);
      target.removeEventListener('pointercancel', end);
    };
    target.addEventListener('pointermove', move);
    target.addEventListener('pointerup', end);
    target.addEventListener('pointercancel', end);
  }

  function toggleMaximised() {
    maximised = !maximised;
    place();
    focusWindow();
  }

  function minimise() {
    if (!win) return;
    minimised = true;
    win.classList.add('minimised');
    taskButton().setAttribute('aria-pressed', 'false');
  }

  function restoreFromTaskBar() {
    if (!win) return;
    minimised = false;
    win.classList.remove('minimised');
    taskButton().setAttribute('aria-pressed', 'true');
    place();
    focusWindow();
  }

  function focusWindow() {
    const control = focusInWindow && focusInWindow.isConnected ? focusInWindow : tabOrder[0];
    if (control) control.focus();
  }

  // Closing the window ends the program: no confirmation, nothing kept.
  function closeWindow() {
    endProgram();
  }

  function endProgram() {
    removeWindow();
    root.dataset.state = 'ended';
    const button = document.getElementById('taskbutton');
    if (button) button.parentElement.hidden = true;
    let ended = document.getElementById('ended');
    if (!ended) {
      const page = decodeURIComponent(location.pathname.split('/').pop() || '');
      ended = element('section', { id: 'ended', attributes: { 'aria-live': 'polite' } }, [
        element('p', { textContent: 'Бағдарлама жабылды.' }),
        element('p', {}, [element('a', { id: 'restart', href: './' + encodeURIComponent(page), textContent: 'Қайта ашу' })]),
      ]);
      desktopArea().appendChild(ended);
    }
    ended.hidden = false;
    // A page opened as an app (or by a script) may close itself; others stay, saying so.
    try { window.close(); } catch (error) { /* the browser keeps the page */ }
  }

  // Keyboard ------------------------------------------------------------------------------

  function isButton(target) {
    return target instanceof HTMLButtonElement && target.classList.contains('button');
  }

  // WebKitGTK names the key of Shift+Tab "Unidentified" (its keyboard's ISO_Left_Tab); its
  // code is still Tab.
  function isTab(event) {
    return event.key === 'Tab' || (event.key === 'Unidentified' && event.code === 'Tab');
  }

  function modifiers(event) {
    return event.shiftKey || event.ctrlKey || event.altKey;
  }

  function moveFocus(step) {
    if (tabOrder.length === 0) return;
    const at = tabOrder.indexOf(document.activeElement);
    const next = at < 0 ? (step > 0 ? 0 : tabOrder.length - 1)
                        : (at + step + tabOrder.length) % tabOrder.length;
    const control = tabOrder[next];
    control.focus();
    // An entry field reached by the keyboard has all its text selected.
    if (control instanceof HTMLInputElement) control.select();
  }

  function onKeyDown(event) {
    guarded(() => {
      if (isTab(event) && !event.ctrlKey && !event.altKey && !event.metaKey) {
        event.preventDefault();
        moveFocus(event.shiftKey ? -1 : 1);
        return;
      }
      const target = event.target;
      if (isButton(target)) {
        if (event.key === 'Enter') {
          event.preventDefault();
          if (!modifiers(event)) press(target);
        } else if (event.key === ' ') {
          event.preventDefault();
          if (!event.repeat) spacePressed = modifiers(event) ? null : target;
        }
      } else if (event.key === 'Enter' && target instanceof HTMLInputElement) {
        event.preventDefault();  // no default button
      }
    });
  }

  function onKeyUp(event) {
    guarded(() => {
      if (event.key !== ' ' || !isButton(event.target)) return;
      event.preventDefault();
      const pressed = spacePressed === event.target && !modifiers(event);
      spacePressed = null;
      if (pressed) press(event.target);
    });
  }

  // Runs a button's click handler in the program; before the program is ready the click
  // waits. While a handler waits for a dialog no other can start: the program handles one
  // event at a time. A click that comes when a modal box has closed but its close event has
  // not yet been handled (a busy page takes input first) waits for that event, not lost.
  function press(button) {
    const boxClosing = (waitingForDialog || modalOpen) && !document.querySelector('dialog[open]');
    if (!programReady || pendingClicks.length > 0 || boxClosing) {
      pendingClicks.push(button);
    } else if (!waitingForDialog && !modalOpen) {
      guarded(() => Module._kazcalc_web_click(Number(button.dataset.row)));
    }
  }

  function handlePendingClicks() {
    while (programReady && !waitingForDialog && !modalOpen && pendingClicks.length > 0) {
      const button = pendingClicks.shift();
      if (button.isConnected) guarded(() => Module._kazcalc_web_click(Number(button.dataset.row)));
    }
  }

  // Modal boxes ---------------------------------------------------------------------------

  // The controls of a modal box that Tab reaches, in the box's order (the frame's close box
  // is not one of them).
  function tabStops(dialog) {
    return Array.from(dialog.querySelectorAll('button, input, summary')).filter((control) =>
      (!control.hasAttribute('tabindex') || control.tabIndex >= 0) && !control.disabled
      && control.getClientRects().length > 0);
  }

  // The keyboard of an open modal box. It listens on the document, ahead of every element:
  // a key that comes while the focus is on none of the box's controls (on the box itself after
  // a click on its text, or on the page) still reaches the box, on its focus target. Tab and
  // Shift+Tab go round the box's controls and never leave it; Enter and Space press the
  // focused button (Enter on the key's way down, Space on its way up, as in the window);
  // Enter in a field presses the box's default button; Esc cancels.
  function modalKeyboard(dialog, defaultButton, focusTarget) {
    let spacePressedOn = null;
    const inBox = (event) => {
      if (event.target !== dialog && dialog.contains(event.target)) return event.target;
      const target = focusTarget();
      target.focus();
      return target;
    };
    const down = (event) => guarded(() => {
      if (!dialog.open) return;
      const target = inBox(event);
      if (isTab(event) && !event.ctrlKey && !event.altKey && !event.metaKey) {
        event.preventDefault();
        const stops = tabStops(dialog);
        if (stops.length === 0) return;
        const at = stops.indexOf(document.activeElement);
        const step = event.shiftKey ? -1 : 1;
        const next = stops[at < 0 ? (step > 0 ? 0 : stops.length - 1) : (at + step + stops.length) % stops.length];
        next.focus();
        if (next instanceof HTMLInputElement) next.select();
      } else if (event.key === 'Escape' && !event.ctrlKey && !event.altKey && !event.metaKey) {
        event.preventDefault();
        dialog.close('cancel');
      } else if (target instanceof HTMLButtonElement) {
        if (event.key === 'Enter') {
          event.preventDefault();
          if (!modifiers(event)) target.click();
        } else if (event.key === ' ') {
          event.preventDefault();
          if (!event.repeat) spacePressedOn = modifiers(event) ? null : target;
        }
      } else if (event.key === 'Enter' && target instanceof HTMLInputElement) {
        event.preventDefault();
        if (!modifiers(event)) defaultButton.click();
      }
    });
    const up = (event) => guarded(() => {
      if (!dialog.open || event.key !== ' ') return;
      const target = inBox(event);
      if (!(target instanceof HTMLButtonElement)) return;
      event.preventDefault();
      const pressed = spacePressedOn === target && !modifiers(event);
      spacePressedOn = null;
      if (pressed) target.click();
    });
    document.addEventListener('keydown', down, true);
    document.addEventListener('keyup', up, true);
    return () => {
      document.removeEventListener('keydown', down, true);
      document.removeEventListener('keyup', up, true);
    };
  }

  // Shows `dialog` modally with the focus on `focusTarget`; `closed` runs when it closes,
  // after the focus went back to the control that had it. The target is marked autofocus
  // before the box opens, so that opening puts the focus there at once: no moment in which
  // the box shows with the focus elsewhere.
  function showModal(dialog, defaultButton, focusTarget, closed) {
    const returnTo = document.activeElement;
    modalOpen = true;
    if (!dialog.isConnected) desktopArea().appendChild(dialog);
    const target = () => (focusTarget.isConnected ? focusTarget : defaultButton);
    const stopKeyboard = modalKeyboard(dialog, defaultButton, target);
    dialog.addEventListener('close', function done() {
      dialog.removeEventListener('close', done);
      stopKeyboard();
      dialog.remove();
      modalOpen = false;
      if (returnTo && returnTo.isConnected && typeof returnTo.focus === 'function') returnTo.focus();
      guarded(closed);
      setTimeout(handlePendingClicks);
    });
    focusTarget.autofocus = true;
    dialog.showModal();
    if (document.activeElement !== focusTarget) focusTarget.focus();
  }

  function dialogFrame(id, captionText, extraClass) {
    const captionId = id + '-caption';
    const dialog = element('dialog', {
      id, className: 'box-dialog ' + extraClass,
      attributes: { 'aria-labelledby': captionId },
    });
    const closeBox = frameBox('', 'Жабу', 'close', () => dialog.close('cancel'));
    dialog.appendChild(titleBar(captionText, captionId, [closeBox]));
    return dialog;
  }

  // The error box: the program title as caption, the stop icon, the message, "OK". A long
  // message comes shortened, with the whole text in the details.
  function errorBox(caption, shown, whole) {
    const dialog = dialogFrame('errorbox', caption, 'errorbox');
    dialog.setAttribute('role', 'alertdialog');
    dialog.setAttribute('aria-describedby', 'errortext');
    const ok = element('button', { id: 'errorok', type: 'button', className: 'button default', textContent: 'OK' });
    ok.addEventListener('click', () => dialog.close('ok'));
    const body = element('div', { className: 'body' }, [
      element('span', { className: 'stop-icon', attributes: { 'aria-hidden': 'true' } }),
      element('p', { id: 'errortext', textContent: shown }),
    ]);
    const buttons = element('div', { className: 'buttons' }, [ok]);
    dialog.append(body, buttons);
    if (whole) {
      buttons.appendChild(element('details', { id: 'errordetails' }, [
        element('summary', { textContent: 'Толық мәтін' }),
        element('pre', { id: 'errorwhole', textContent: whole }),
      ]));
    }
    showModal(dialog, ok, ok, () => {});
  }

  // The input dialog: the prompt above a field holding the default text, selected; "OK"
  // (Enter in the field) returns the field's text, "Cancel", Esc and the close box the
  // default text.
  function inputBox(caption, prompt, defaultText) {
    waitingForDialog = true;
    return new Promise((resolve) => {
      const dialog = dialogFrame('inputbox', caption, 'inputbox');
      const field = element('input', {
        id: 'inputfield', type: 'text', maxLength: 255, value: defaultText,
        autocomplete: 'off', spellcheck: false,
      });
      const ok = element('button', { id: 'inputok', type: 'button', className: 'button default', textContent: 'OK' });
      const cancel = element('button', { id: 'inputcancel', type: 'button', className: 'button', textContent: 'Cancel' });
      dialog.append(
        element('label', { id: 'inputprompt', htmlFor: 'inputfield', textContent: prompt }),
        field,
        element('div', { className: 'buttons' }, [ok, cancel]),
      );
      // "OK" looks like the default button unless "Cancel" has the focus.
      cancel.addEventListener('focus', () => ok.classList.remove('default'));
      cancel.addEventListener('blur', () => ok.classList.add('default'));
      ok.addEventListener('click', () => dialog.close('ok'));
      cancel.addEventListener('click', () => dialog.close('cancel'));
      showModal(dialog, ok, field, () => {
        const answer = dialog.returnValue === 'ok' ? field.value : defaultText;
        // The waiting handler goes on from here, before any other event is taken.
        waitingForDialog = false;
        resolve(answer);
      });
      field.select();
    });
  }

  // The program ---------------------------------------------------------------------------

  function programFile() {
    try {
      return decodeURIComponent(location.pathname);
    } catch (error) {
      return location.pathname;
    }
  }

  function setTitle(text) {
    title = text;
    document.title = text;
    const button = taskButton();
    const label = button.querySelector('.title');
    if (label) label.textContent = text;
    button.setAttribute('aria-label', text);
  }

  // The page's own window works from the start: keys, focus and the frame, clicks waiting.
  adoptWindow();
  if (win && tabOrder.length > 0 && !win.contains(document.activeElement)) tabOrder[0].focus();

  return {
    desktopArea, adoptWindow, removeWindow, finishWindow, showWindow, closeWindow, endProgram,
    errorBox, inputBox, programFile, setTitle,
    decimalSeparator,
    title: () => title,
  };
})();

// Offline use: the site's service worker (sw.js beside the page) keeps every file of one
// version of the site. Registered once the page has loaded, so that it takes nothing from the
// program's start; a page that is not one of the site's apps (no manifest: a test page) does
// without.
(function () {
  if (!('serviceWorker' in navigator)) return;
  const register = () => {
    if (!document.querySelector('link[rel="manifest"]')) return;
    navigator.serviceWorker.register('sw.js').catch((error) => {
      console.warn('kazcalc: no offline use:', error);
    });
  };
  if (document.readyState === 'complete') register();
  else window.addEventListener('load', register);
})();
