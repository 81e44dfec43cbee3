// The window's frame and its place in the page: dragging the title bar moves the window,
// dragging an edge or a corner resizes it, its boxes minimise, maximise and close it, and the
// task bar's button brings it back. The frame's sizes are the style sheet's, measured here.
const smallestWindowWidth = 120;

class WindowFrame {
  constructor(focusWindow, closeWindow) {
    this.focusWindow = focusWindow;
    this.closeWindow = closeWindow;
    this.win = null;           // the window's outer box
    this.described = null;     // its place and size as described
    this.placement = null;     // its normal place and size, once the user moved it
    this.maximised = false;
    this.minimised = false;
    this.taskButton = null;
    this.sizeWatch = null;
  }

  static desktopArea() {
    return document.querySelector('main');
  }

  static taskBar() {
    return document.querySelector('footer');
  }

  adopt(win) {
    this.win = win;
    this.described = {
      left: Number(win.dataset.left), top: Number(win.dataset.top),
      width: Number(win.dataset.width), height: Number(win.dataset.height),
    };
    this.placement = null;
    this.maximised = this.minimised = false;
    for (const grip of win.querySelectorAll('.grip')) {
      grip.addEventListener('pointerdown', (event) => this.startDrag(event, grip.dataset.edge));
    }
    const bar = win.querySelector('.titlebar');
    const boxes = {
      minimise: () => this.minimise(), maximise: () => this.toggleMaximised(), close: () => this.closeWindow(),
    };
    for (const [kind, action] of Object.entries(boxes)) {
      const box = bar.querySelector('.box.' + kind);
      if (box) box.addEventListener('click', (event) => { event.stopPropagation(); guarded(action); });
    }
    bar.addEventListener('pointerdown', (event) => { if (!event.target.closest('.box')) this.startDrag(event, 'move'); });
    bar.addEventListener('dblclick', (event) => { if (!event.target.closest('.box')) guarded(() => this.toggleMaximised()); });
    const taskButton = WindowFrame.taskBar()?.querySelector('button');
    if (taskButton && taskButton !== this.taskButton) {
      this.taskButton = taskButton;
      taskButton.addEventListener('click', () => guarded(() => {
        if (this.minimised) this.restore(); else this.focusWindow();
      }));
    }
    // The window is placed whenever the desktop area changes size, the first time after the
    // page's first layout: placing it never lays the page out by itself while the page starts
    // (the window already stands where described). A window adopted later is placed at once.
    if (this.sizeWatch) {
      this.place();
    } else {
      this.sizeWatch = new ResizeObserver(() => guarded(() => this.place()));
      this.sizeWatch.observe(WindowFrame.desktopArea());
    }
  }

  forget() {
    this.win = null;
  }

  // The window stands where described while the page has room for it, moves towards the top
  // left corner in a smaller page and, in a page narrower than itself, is scaled to its width.
  place() {
    const win = this.win;
    if (!win) return;
    const area = WindowFrame.desktopArea();
    const room = { width: area.clientWidth, height: area.clientHeight };
    let box;
    if (this.maximised) {
      box = { left: 0, top: 0, width: room.width, height: room.height };
    } else {
      const normal = this.placement || this.described;
      box = {
        left: Math.max(0, Math.min(normal.left, room.width - normal.width)),
        top: Math.max(0, Math.min(normal.top, room.height - normal.height)),
        width: normal.width, height: normal.height,
      };
    }
    const scale = !this.maximised && room.width > 0 && room.width < box.width ? room.width / box.width : 1;
    win.style.left = box.left + 'px';
    win.style.top = box.top + 'px';
    win.style.width = box.width + 'px';
    win.style.height = box.height + 'px';
    // 'none', not '': the style sheet's own scale (the first frame's) must not come back.
    win.style.transform = scale === 1 ? 'none' : 'scale(' + scale + ')';
    win.classList.toggle('maximised', this.maximised);
    // The maximise box carries its name in either state.
    const maximiseBox = win.querySelector('.titlebar .box.maximise');
    if (maximiseBox) {
      maximiseBox.setAttribute('aria-label', this.maximised ? maximiseBox.dataset.nameMaximised : maximiseBox.dataset.name);
    }
  }

  currentBox() {
    const normal = this.placement || this.described;
    const win = this.win;
    return {
      left: win.offsetLeft, top: win.offsetTop,
      width: win.offsetWidth || normal.width, height: win.offsetHeight || normal.height,
    };
  }

  // The smallest window: its title bar within its frame.
  smallest() {
    const win = this.win;
    return { width: smallestWindowWidth, height: win.querySelector('.titlebar').offsetHeight + win.offsetHeight - win.clientHeight };
  }

  startDrag(event, edge) {
    if (!this.win || this.maximised || event.button !== 0) return;
    event.preventDefault();
    const start = { x: event.clientX, y: event.clientY, box: this.currentBox() };
    const smallest = this.smallest();
    const scale = this.win.getBoundingClientRect().width / start.box.width || 1;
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
      this.placement = {
        left: Math.round(box.left), top: Math.max(0, Math.round(box.top)),
        width: Math.round(box.width), height: Math.round(box.height),
      };
      this.place();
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

  toggleMaximised() {
    this.maximised = !this.maximised;
    this.place();
    this.focusWindow();
  }

  minimise() {
    if (!this.win) return;
    this.minimised = true;
    this.win.classList.add('minimised');
    if (this.taskButton) this.taskButton.setAttribute('aria-pressed', 'false');
  }

  restore() {
    if (!this.win) return;
    this.minimised = false;
    this.win.classList.remove('minimised');
    if (this.taskButton) this.taskButton.setAttribute('aria-pressed', 'true');
    this.place();
    this.focusWindow();
  }
}
