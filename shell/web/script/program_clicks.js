// The window's button clicks on their way to the program: each button's element carries its
// peer in the program, which `Module._kazcalc_web_click` runs. A click waits while the program
// cannot take it: before it is ready, while a handler waits for the input dialog and until that
// handler has gone on (a task after the dialog closed: the program handles one event at a
// time), and while a modal box is open (a box closed some other way than by its own controls
// counts as open until its close event). While a box shows, the window behind it takes no
// click; the clicks that waited run in order in a task after a box has closed.
class ProgramClicks {
  constructor(boxes) {
    this.boxes = boxes;
    this.ready = false;  // the program has taken over the window
    this.pending = [];   // buttons clicked before it could handle them
  }

  adopt(win) {
    for (const button of win.querySelectorAll('.client .button')) {
      button.addEventListener('mousedown', () => button.focus());
      button.addEventListener('click', () => this.press(button));
    }
  }

  forget() {
    this.ready = false;
    this.pending.length = 0;
  }

  canRun() {
    return this.ready && !this.boxes.waiting && !this.boxes.open;
  }

  press(button) {
    if (this.canRun() && this.pending.length === 0) ProgramClicks.run(button);
    else this.pending.push(button);
  }

  handlePending() {
    while (this.canRun() && this.pending.length > 0) {
      const button = this.pending.shift();
      if (button.isConnected) ProgramClicks.run(button);
    }
  }

  static run(button) {
    guarded(() => {
      if (button.kazcalcButton) Module._kazcalc_web_click(button.kazcalcButton);
    });
  }
}
