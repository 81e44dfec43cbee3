// The modal error box and input dialog, copied from the page's templates. A box's buttons close
// it with their value as its answer; its frame's close box, like Esc, cancels it. While one is
// open, or a click handler waits for the input dialog's answer, the window's clicks wait.
function copyOfTemplate(name) {
  return document.querySelector(`template[data-template="${name}"]`).content.firstElementChild.cloneNode(true);
}

// The controls of a modal box that Tab reaches, in the box's order (the frame's close box is
// not one of them).
function tabStops(dialog) {
  return Array.from(dialog.querySelectorAll('button, input, summary')).filter((control) =>
    (!control.hasAttribute('tabindex') || control.tabIndex >= 0) && !control.disabled
    && control.getClientRects().length > 0);
}

class ModalBoxes {
  constructor(afterClose) {
    this.afterClose = afterClose;  // runs in a task after a box has closed (the clicks that waited)
    this.open = false;
    this.waiting = null;     // the input dialog whose answer a click handler waits for
    this.closings = new WeakMap();  // an open box's closing, by box
  }

  // The error box: the program title as caption, the stop icon, the message, "OK". A long
  // message comes shortened, with the whole text in the details. A box that cannot be shown
  // leaves nothing behind; the program goes on.
  errorBox(caption, shown, whole) {
    guarded(() => {
      const dialog = this.boxFromTemplate('error-box', caption);
      dialog.querySelector('.body p').textContent = shown;
      const details = dialog.querySelector('details');
      if (whole) details.querySelector('pre').textContent = whole;
      else details.remove();
      const ok = dialog.querySelector('button[value="ok"]');
      this.show(dialog, ok, ok, () => {});
    });
  }

  // The input dialog: the prompt above a field holding the default text, selected; "OK"
  // (Enter in the field) returns the field's text, "Cancel", Esc and the close box the
  // default text. It fails (rejects) when it cannot be shown, leaving nothing behind.
  inputBox(caption, prompt, defaultText) {
    return new Promise((resolve) => {
      const dialog = this.boxFromTemplate('input-box', caption);
      dialog.querySelector('label').textContent = prompt;
      const field = dialog.querySelector('input');
      field.value = defaultText;
      const ok = dialog.querySelector('button[value="ok"]');
      const cancel = dialog.querySelector('button[value="cancel"]');
      // "OK" looks like the default button unless "Cancel" has the focus.
      cancel.addEventListener('focus', () => ok.classList.remove('default'));
      cancel.addEventListener('blur', () => ok.classList.add('default'));
      this.waiting = dialog;
      try {
        this.show(dialog, ok, field, () => {
          // The waiting handler goes on from here, before any other event is taken; the clicks
          // that come meanwhile wait until it has (a task later).
          resolve(dialog.returnValue === 'ok' ? field.value : defaultText);
          setTimeout(() => { if (this.waiting === dialog) this.waiting = null; });
        });
      } catch (error) {
        this.waiting = null;
        throw error;
      }
      field.select();
    });
  }

  // A box copied from its template; its buttons and its frame's close box close it at once
  // (closeBox).
  boxFromTemplate(name, caption) {
    const dialog = copyOfTemplate(name);
    dialog.querySelector('.titlebar .caption').textContent = caption;
    dialog.querySelector('.titlebar .box').addEventListener('click', (event) => {
      event.stopPropagation();
      guarded(() => this.closeBox(dialog, 'cancel'));
    });
    for (const button of dialog.querySelectorAll('button[value]')) {
      button.addEventListener('click', () => guarded(() => this.closeBox(dialog, button.value)));
    }
    return dialog;
  }

  // Closes `dialog` with `value` as its answer and handles its closing at once, not in its close
  // event, which comes a task later: a click or key that comes in between goes where the user
  // sends it and is not undone.
  closeBox(dialog, value) {
    if (!dialog.open) return;
    dialog.close(value);
    this.closings.get(dialog)?.();
  }

  // Shows `dialog` modally with the focus on `focusTarget`; `answered` runs once it has closed,
  // after the focus went back to the control that had it. The target is marked autofocus
  // before the box opens, so that opening puts the focus there at once: no moment in which
  // the box shows with the focus elsewhere. Should showing fail, nothing of it is left.
  show(dialog, defaultButton, focusTarget, answered) {
    const returnTo = document.activeElement;
    let stopKeyboard = () => {};
    let done = false;
    // The box's closing: by closeBox at once, else (the box closed by other means) in its close
    // event, where the focus goes back only if it has not been put somewhere since.
    const closing = (showing) => {
      if (done) return;
      done = true;
      this.closings.delete(dialog);
      const active = document.activeElement;
      const focusMoved = active && active !== document.body && active !== returnTo && !dialog.contains(active);
      stopKeyboard();
      dialog.remove();
      this.open = false;
      if (!focusMoved && returnTo && returnTo.isConnected && typeof returnTo.focus === 'function') returnTo.focus();
      if (showing) return;
      guarded(answered);
      // The clicks that waited run once the handler that waited for this box has gone on.
      setTimeout(this.afterClose);
    };
    try {
      this.open = true;
      if (!dialog.isConnected) WindowFrame.desktopArea().appendChild(dialog);
      const target = () => (focusTarget.isConnected ? focusTarget : defaultButton);
      stopKeyboard = ModalBoxes.keyboard(dialog, defaultButton, target, (value) => this.closeBox(dialog, value));
      this.closings.set(dialog, () => closing(false));
      dialog.addEventListener('close', () => closing(false), { once: true });
      focusTarget.autofocus = true;
      dialog.showModal();
      if (document.activeElement !== focusTarget) focusTarget.focus();
    } catch (error) {
      closing(true);
      throw error;
    }
  }

  // The keyboard of an open modal box. It listens on the document, ahead of every element:
  // a key that comes while the focus is on none of the box's controls (on the box itself after
  // a click on its text, or on the page) still reaches the box, on its focus target. Tab and
  // Shift+Tab go round the box's controls and never leave it; Enter and Space press the
  // focused button as in the window; Enter in a field presses the box's default button; Esc
  // cancels.
  static keyboard(dialog, defaultButton, focusTarget, close) {
    const buttonKeys = new ButtonKeys((button) => button.click());
    const inBox = (event) => {
      if (event.target !== dialog && dialog.contains(event.target)) return event.target;
      const target = focusTarget();
      target.focus();
      return target;
    };
    const down = (event) => guarded(() => {
      if (!dialog.open) return;
      const target = inBox(event);
      if (isTabKey(event)) {
        event.preventDefault();
        focusStep(tabStops(dialog), event.shiftKey ? -1 : 1);
      } else if (event.key === 'Escape' && !event.ctrlKey && !event.altKey && !event.metaKey) {
        event.preventDefault();
        close('cancel');
      } else if (target instanceof HTMLButtonElement) {
        buttonKeys.down(event, target);
      } else if (event.key === 'Enter' && target instanceof HTMLInputElement) {
        event.preventDefault();
        if (!modifiers(event)) defaultButton.click();
      }
    });
    const up = (event) => guarded(() => {
      if (!dialog.open || event.key !== ' ') return;
      const target = inBox(event);
      if (target instanceof HTMLButtonElement) buttonKeys.up(event, target);
    });
    document.addEventListener('keydown', down, true);
    document.addEventListener('keyup', up, true);
    return () => {
      document.removeEventListener('keydown', down, true);
      document.removeEventListener('keyup', up, true);
    };
  }
}
