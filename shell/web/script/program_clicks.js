// The window's button clicks on their way to the program: each button's element carries its
// peer in the program, which `Module._kazcalc_web_click` runs. A click waits while the program
// cannot take it: before it is ready, while a handler waits for a dialog (the program handles
// one event at a time) and while a modal box is open. While a box shows, the window behind it
// takes no click; a box closed by its own controls is done with at once, so the clicks that
// wait are those of a box closed some other way, until its close event, and they run in a task
// after the box's closing, once the handler that waited for it has gone on.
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
