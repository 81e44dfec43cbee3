// The page as a desktop for one program: its parts (the window's frame and keyboard, the
// clicks on their way to the program, the modal boxes, the decimal separator) put together,
// and what the program (WebAssembly) calls in here through `kazcalcDesktop`. The page calls
// the program only through `Module._kazcalc_web_click`, for the button `clickedButton` names.
// Texts are set with textContent and value only: nothing here is read as markup.
class Desktop {
  constructor() {
    this.separator = new DecimalSeparator();
    this.boxes = new ModalBoxes(() => this.clicks.handlePending());
    this.clicks = new ProgramClicks(this.boxes);
    this.keyboard = new WindowKeyboard((button) => this.clicks.press(button));
    this.frame = new WindowFrame(() => this.keyboard.focusWindow(), () => this.endProgram());
    this.endedNotice = null;  // what the desktop shows once the program has ended
  }

  // Gives the window's elements their behaviour: the page's own window as soon as this
  // script runs, or the one the program made. Clicks that come before the program has loaded
  // wait for it.
  adoptWindow() {
    const found = document.querySelector('.window');
    if (!found || found === this.frame.win) return;
    this.frame.adopt(found);
    this.keyboard.adopt(found);
    this.clicks.adopt(found);
  }

  removeWindow() {
    if (this.frame.win) this.frame.win.remove();
    this.frame.forget();
    this.keyboard.forget();
    this.clicks.forget();
  }

  // The program has built its window and runs: its first control gets the focus, unless the
  // user has already put it somewhere in the window, and clicks that waited are handled.
  showWindow() {
    if (!this.frame.win) return;
    this.clicks.ready = true;
    this.focusUnlessInWindow();
    // "running" once the window's fonts are in. They are not preloaded, so that the window
    // shows at once in the local fonts; each face is asked for here, so that the state does not
    // wait on a layout to start its download.
    const faces = document.fonts ? Array.from(document.fonts, (face) => face.load()) : [];
    Promise.allSettled(faces).then(() => { document.documentElement.dataset.state = 'running'; });
    this.clicks.handlePending();
  }

  focusUnlessInWindow() {
    if (this.frame.win && !this.frame.win.contains(document.activeElement)) this.keyboard.focusFirst();
  }

  // Closing the window ends the program: no confirmation, nothing kept.
  endProgram() {
    this.removeWindow();
    document.documentElement.dataset.state = 'ended';
    const taskBar = WindowFrame.taskBar();
    if (taskBar) taskBar.hidden = true;
    if (!this.endedNotice) {
      this.endedNotice = copyOfTemplate('ended');
      // The page's own file name as its address has it (encoded), whatever it holds.
      this.endedNotice.querySelector('a').href = './' + (location.pathname.split('/').pop() || '');
      WindowFrame.desktopArea().appendChild(this.endedNotice);
    }
    this.endedNotice.hidden = false;
    // A page opened as an app (or by a script) may close itself; others stay, saying so.
    try { window.close(); } catch (error) { /* the browser keeps the page */ }
  }

  static programFile() {
    return decodedAddressPart(location.pathname);
  }

  static setTitle(text) {
    document.title = text;
    const button = WindowFrame.taskBar()?.querySelector('button');
    if (!button) return;
    const label = button.querySelector('.title');
    if (label) label.textContent = text;
    button.setAttribute('aria-label', text);
  }
}

const desktop = new Desktop();
// The page's own window works from the start: keys, focus and the frame, clicks waiting.
desktop.adoptWindow();
desktop.focusUnlessInWindow();

globalThis.kazcalcDesktop = {
  adoptWindow: () => desktop.adoptWindow(),
  removeWindow: () => desktop.removeWindow(),
  arrangeWindow: (tabOrder) => desktop.keyboard.arrange(tabOrder),
  showWindow: () => desktop.showWindow(),
  clickedButton: () => desktop.clicks.clicked,
  endProgram: () => desktop.endProgram(),
  programFile: Desktop.programFile,
  setTitle: Desktop.setTitle,
  errorBox: (caption, shown, whole) => desktop.boxes.errorBox(caption, shown, whole),
  inputBox: (caption, prompt, defaultText) => desktop.boxes.inputBox(caption, prompt, defaultText),
  decimalSeparator: () => desktop.separator.read(),
};
