// The window's button clicks on their way to the program: `Module._kazcalc_web_click` runs
// the click of the button in `clicked`, which the program finds by its element on its form's
// roster. A click waits while the program cannot take it: before it is ready, while a handler
// waits for the input dialog and until that handler has gone on (a task after the dialog
// closed: the program handles one event at a time), and while a modal box is open (a box
// closed some other way than by its own controls counts as open until its close event). While
// a box shows, the window behind it takes no click; the clicks that waited run in order in a
// task after a box has closed.
class ProgramClicks {
  constructor(boxes) {
    this.boxes = boxes;
    this.ready = false;  // the program has taken over the window
    this.pending = [];   // buttons clicked before it could handle them
    this.clicked = null; // the button whose click the program is taking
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
    if (this.canRun() && this.pending.length === 0) this.run(button);
    else this.pending.push(button);
  }

  handlePending() {
    while (this.canRun() && this.pending.length > 0) {
      const button = this.pending.shift();
      if (button.isConnected) this.run(button);
    }
  }

  // The program reads `clicked` before its handler runs, so a handler waiting for a dialog
  // (returning here early) has it already.
  run(button) {
    guarded(() => {
      this.clicked = button;
      try {
        Module._kazcalc_web_click();
      } finally {
        this.clicked = null;
      }
    });
  }
}
