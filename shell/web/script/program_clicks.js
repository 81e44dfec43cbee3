// The window's button clicks on their way to the program: each button's element carries its
// peer in the program, which `Module._kazcalc_web_click` runs. Before the program is ready a
// click waits. While a handler waits for a dialog no other can start: the program handles one
// event at a time. A click that comes when a modal box has closed but its close event has not
// yet been handled (a busy page takes input first) waits for that event, not lost.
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

  press(button) {
    const boxes = this.boxes;
    const boxClosing = (boxes.waiting || boxes.open) && !document.querySelector('dialog[open]');
    if (!this.ready || this.pending.length > 0 || boxClosing) {
      this.pending.push(button);
    } else if (!boxes.waiting && !boxes.open) {
      ProgramClicks.run(button);
    }
  }

  handlePending() {
    while (this.ready && !this.boxes.waiting && !this.boxes.open && this.pending.length > 0) {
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
