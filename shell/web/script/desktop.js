// The page as a desktop for one program: its parts (the window's frame and keyboard, the
// clicks on their way to the program, the modal boxes, the decimal separator) put together,
// and what the program (WebAssembly) calls in here through `kazcalcDesktop`. The page calls
// the program only through `Module._kazcalc_web_click`. Texts are set with textContent and
// value only: nothing here is read as markup.
const separator = new DecimalSeparator();
const boxes = new ModalBoxes(() => clicks.handlePending());
const clicks = new ProgramClicks(boxes);
const keyboard = new WindowKeyboard((button) => clicks.press(button));
const frame = new WindowFrame(() => keyboard.focusWindow(), () => endProgram());

// Gives the window's elements their behaviour: the page's own window as soon as this script
// runs, or the one the program made. Clicks that come before the program has loaded wait
// for it.
function adoptWindow() {
  const found = document.querySelector('.window');
  if (!found || found === frame.win) return;
  frame.adopt(found);
  keyboard.adopt(found);
  clicks.adopt(found);
}

function removeWindow() {
  if (frame.win) frame.win.remove();
  frame.forget();
  keyboard.forget();
  clicks.forget();
}

// The program has built its window and runs: its first control gets the focus, unless the
// user has already put it somewhere in the window, and clicks that waited are handled.
function showWindow() {
  if (!frame.win) return;
  clicks.ready = true;
  if (!frame.win.contains(document.activeElement)) keyboard.focusFirst();
  const ready = document.fonts && document.fonts.ready ? document.fonts.ready : Promise.resolve();
  ready.then(() => { document.documentElement.dataset.state = 'running'; });
  clicks.handlePending();
}

// Closing the window ends the program: no confirmation, nothing kept.
let endedNotice = null;
function endProgram() {
  removeWindow();
  document.documentElement.dataset.state = 'ended';
  const taskBar = WindowFrame.taskBar();
  if (taskBar) taskBar.hidden = true;
  if (!endedNotice) {
    endedNotice = copyOfTemplate('ended');
    const page = decodeURIComponent(location.pathname.split('/').pop() || '');
    endedNotice.querySelector('a').href = './' + encodeURIComponent(page);
    WindowFrame.desktopArea().appendChild(endedNotice);
  }
  endedNotice.hidden = false;
  // A page opened as an app (or by a script) may close itself; others stay, saying so.
  try { window.close(); } catch (error) { /* the browser keeps the page */ }
}

function programFile() {
  try {
    return decodeURIComponent(location.pathname);
  } catch (error) {
    return location.pathname;
  }
}

function setTitle(text) {
  document.title = text;
  const button = WindowFrame.taskBar()?.querySelector('button');
  if (!button) return;
  const label = button.querySelector('.title');
  if (label) label.textContent = text;
  button.setAttribute('aria-label', text);
}

// The page's own window works from the start: keys, focus and the frame, clicks waiting.
adoptWindow();
if (frame.win && !frame.win.contains(document.activeElement)) keyboard.focusFirst();

globalThis.kazcalcDesktop = {
  adoptWindow, removeWindow, showWindow, closeWindow: endProgram, endProgram, programFile, setTitle,
  errorBox: (caption, shown, whole) => boxes.errorBox(caption, shown, whole),
  inputBox: (caption, prompt, defaultText) => boxes.inputBox(caption, prompt, defaultText),
  decimalSeparator: () => separator.read(),
};
