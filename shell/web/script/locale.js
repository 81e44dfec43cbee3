// The locale's decimal separator, read by a worker (separator.js) while the program starts;
// asked for before the worker has answered, it is read here, at the cost of the page's thread
// loading the number formats (the worker's file is not loaded into the page: one download).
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
    if (this.value === null) {
      try {
        const decimal = new Intl.NumberFormat(navigator.language).formatToParts(1.5).find((part) => part.type === 'decimal');
        this.value = decimal ? decimal.value : '';
      } catch (error) {
        this.value = '.';  // no valid language tag (WebKitGTK in the POSIX locale says "C"): the point
      }
    }
    return this.value;
  }
}
