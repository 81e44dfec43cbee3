// The window's keyboard: Tab and Shift+Tab go round its fields and buttons in the order the
// elements carry (data-tab), Enter and Space press the focused button, Enter in a field presses
// nothing (the window has no default button), and the control that had the focus gets it back
// when the window does.
function isWindowButton(target) {
  return target instanceof HTMLButtonElement && target.classList.contains('button');
}

class WindowKeyboard {
  constructor(press) {
    this.tabOrder = [];
    this.focusInWindow = null;  // the control that had the focus when the window was left
    this.buttonKeys = new ButtonKeys(press);
  }

  adopt(win) {
    win.addEventListener('keydown', (event) => guarded(() => this.keyDown(event)));
    win.addEventListener('keyup', (event) => guarded(() => this.keyUp(event)));
    win.addEventListener('keypress', (event) => {
      if (isWindowButton(event.target) && (event.key === 'Enter' || event.key === ' ')) event.preventDefault();
    });
    win.addEventListener('focusin', (event) => { if (this.tabOrder.includes(event.target)) this.focusInWindow = event.target; });
    this.tabOrder = Array.from(win.querySelectorAll('[data-tab]'))
      .sort((a, b) => Number(a.dataset.tab) - Number(b.dataset.tab));
  }

  // The program's form gives its tab order once it has made its controls.
  arrange(controls) {
    this.tabOrder = Array.from(controls);
  }

  forget() {
    this.tabOrder = [];
    this.focusInWindow = null;
  }

  focusFirst() {
    if (this.tabOrder.length > 0) this.tabOrder[0].focus();
  }

  focusWindow() {
    const control = this.focusInWindow && this.focusInWindow.isConnected ? this.focusInWindow : this.tabOrder[0];
    if (control) control.focus();
  }

  keyDown(event) {
    if (isTabKey(event)) {
      event.preventDefault();
      focusStep(this.tabOrder, event.shiftKey ? -1 : 1);
    } else if (isWindowButton(event.target)) {
      this.buttonKeys.down(event, event.target);
    } else if (event.key === 'Enter' && event.target instanceof HTMLInputElement) {
      event.preventDefault();
    }
  }

  keyUp(event) {
    if (event.key === ' ' && isWindowButton(event.target)) this.buttonKeys.up(event, event.target);
  }
}
