// The locale's decimal separator, read by a worker (separator.js) while the program starts;
// asked for before the worker has answered, it is read here with the same function (joined
// into this script), at the cost of the page's thread loading the number formats.
class DecimalSeparator {
  constructor() {
    this.value = null;
    this.readAside();
    window.addEventListener('languagechange', () => {
      this.value = null;
      this.readAside();
    });
  }

  readAside() {
    const language = navigator.language;
    try {
      const worker = new Worker('separator.js');
      worker.onmessage = (event) => {
        if (this.value === null && navigator.language === language) this.value = String(event.data);
        worker.terminate();
      };
      worker.onerror = () => worker.terminate();
      worker.postMessage(language);
    } catch (error) {
      // No worker here: read when asked.
    }
  }

  read() {
    if (this.value === null) this.value = decimalSeparatorOf(navigator.language);
    return this.value;
  }
}
