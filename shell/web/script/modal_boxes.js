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
  constructor(closed) {
    this.closed = closed;    // runs once the page has handled a box's closing
    this.open = false;
    this.waiting = false;    // a click handler waits for the input dialog's answer
  }

  // The error box: the program title as caption, the stop icon, the message, "OK". A long
  // message comes shortened, with the whole text in the details.
  errorBox(caption, shown, whole) {
    const dialog = ModalBoxes.boxFromTemplate('error-box', caption);
    dialog.querySelector('.body p').textContent = shown;
    const details = dialog.querySelector('details');
    if (whole) details.querySelector('pre').textContent = whole;
    else details.remove();
    const ok = dialog.querySelector('button[value="ok"]');
    this.show(dialog, ok, ok, () => {});
  }

  // The input dialog: the prompt above a field holding the default text, selected; "OK"
  // (Enter in the field) returns the field's text, "Cancel", Esc and the close box the
  // default text.
  inputBox(caption, prompt, defaultText) {
    this.waiting = true;
    return new Promise((resolve) => {
      const dialog = ModalBoxes.boxFromTemplate('input-box', caption);
      dialog.querySelector('label').textContent = prompt;
      const field = dialog.querySelector('input');
      field.value = defaultText;
      const ok = dialog.querySelector('button[value="ok"]');
      const cancel = dialog.querySelector('button[value="cancel"]');
      // "OK" looks like the default button unless "Cancel" has the focus.
      cancel.addEventListener('focus', () => ok.classList.remove('default'));
      cancel.addEventListener('blur', () => ok.classList.add('default'));
      this.show(dialog, ok, field, () => {
        const answer = dialog.returnValue === 'ok' ? field.value : defaultText;
        // The waiting handler goes on from here, before any other event is taken.
        this.waiting = false;
        resolve(answer);
      });
      field.select();
    });
  }

  static boxFromTemplate(name, caption) {
    const dialog = copyOfTemplate(name);
    dialog.querySelector('.titlebar .caption').textContent = caption;
    dialog.querySelector('.titlebar .box').addEventListener('click', (event) => {
      event.stopPropagation();
      guarded(() => dialog.close('cancel'));
    });
    for (const button of dialog.querySelectorAll('button[value]')) {
      button.addEventListener('click', () => dialog.close(button.value));
    }
    return dialog;
  }

  // Shows `dialog` modally with the focus on `focusTarget`; `closed` runs when it closes,
  // after the focus went back to the control that had it. The target is marked autofocus
  // before the box opens, so that opening puts the focus there at once: no moment in which
  // the box shows with the focus elsewhere.
  show(dialog, defaultButton, focusTarget, closed) {
    const returnTo = document.activeElement;
    this.open = true;
    if (!dialog.isConnected) WindowFrame.desktopArea().appendChild(dialog);
    const target = () => (focusTarget.isConnected ? focusTarget : defaultButton);
    const stopKeyboard = ModalBoxes.keyboard(dialog, defaultButton, target);
    dialog.addEventListener('close', () => {
      stopKeyboard();
      dialog.remove();
      this.open = false;
      if (returnTo && returnTo.isConnected && typeof returnTo.focus === 'function') returnTo.focus();
      guarded(closed);
      setTimeout(this.closed);
    }, { once: true });
    focusTarget.autofocus = true;
    dialog.showModal();
    if (document.activeElement !== focusTarget) focusTarget.focus();
  }

  // The keyboard of an open modal box. It listens on the document, ahead of every element:
  // a key that comes while the focus is on none of the box's controls (on the box itself after
  // a click on its text, or on the page) still reaches the box, on its focus target. Tab and
  // Shift+Tab go round the box's controls and never leave it; Enter and Space press the
  // focused button as in the window; Enter in a field presses the box's default button; Esc
  // cancels.
  static keyboard(dialog, defaultButton, focusTarget) {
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
        dialog.close('cancel');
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
