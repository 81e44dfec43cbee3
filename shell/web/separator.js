// The decimal separator of a language: the character between 1 and 5 in 1.5 in that language's
// number format. A language that is no valid tag has no number format: WebKitGTK started in the
// POSIX locale says "C", which Intl rejects; that locale's separator is the point, and so is
// ours then. The page reads it through a worker started with this file: the first use of the
// browser's number formats loads their data, a long task on the page's own thread. The same
// function is joined into the page script, which reads it itself only when the program asks
// before the worker has answered.
'use strict';

function decimalSeparatorOf(language) {
  try {
    const parts = new Intl.NumberFormat(language).formatToParts(1.5);
    const decimal = parts.find((part) => part.type === 'decimal');
    return decimal ? decimal.value : '';
  } catch (error) {
    return '.';
  }
}

if (typeof WorkerGlobalScope === 'function') {
  onmessage = (event) => postMessage(decimalSeparatorOf(String(event.data)));
}
