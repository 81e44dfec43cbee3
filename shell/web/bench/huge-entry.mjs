// Benchmark, not a test: how long after the click a huge entry gives its result or its error box
// in the speed converter's page, in Chromium (or KAZCALC_BROWSER). Prints figures; asserts nothing.
// Usage: node huge-entry.mjs [LENGTH...]   (default: 1000 100000 1000000; 3 runs each)
import { launchBrowser, requireSite, startServer } from '../testing/harness.mjs';
import { checkNothingLeft, upperMedian } from './shared.mjs';

const lengths = process.argv.slice(2).map(Number).filter((n) => n > 2);
if (lengths.length === 0)
    lengths.push(1000, 100000, 1000000);
const runs = Number(process.env.RUNS ?? 3);

// An accepted entry (leading zeros, so the sentence is as long as the entry) and a rejected one.
const kinds = [
    { name: 'result', entry: (n) => '0'.repeat(n - 2) + '36' },
    { name: 'error box', entry: (n) => '7'.repeat(n - 1) + 'x' },
];

requireSite();
const server = await startServer();
const browser = await launchBrowser();
const ms = (value) => value.toFixed(1).padStart(8);

console.log(`huge entries in ${browser.name} ${browser.version}, speedcalc.html, ${runs} runs each (median, max) in ms`);
console.log('length    outcome    paste→field   click→shown   click→painted');
try {
    for (const length of lengths)
        for (const kind of kinds) {
            const figures = { paste: [], shown: [], painted: [] };
            for (let run = 0; run < runs; ++run) {
                const page = await browser.open();
                try {
                    await page.goto(server.url('speedcalc.html'));
                    const entry = kind.entry(length);
                    const pasteStart = Date.now();
                    await page.insertText(entry);
                    figures.paste.push(Date.now() - pasteStart);
                    const actual = await page.evaluate(() => document.querySelector('#Edit1').value.length);
                    if (actual !== length)
                        throw new Error(`the field holds ${actual} characters, not ${length}`);
                    // In the page: the click's time stamp, the moment the result or the box is in the
                    // DOM, and the next frame after it (painted).
                    await page.evaluate(() => {
                        window.benchmark = new Promise((resolve) => {
                            let clicked = null;
                            addEventListener('click', (event) => { clicked = event.timeStamp; }, { capture: true, once: true });
                            const done = () => document.querySelector('#Label3').textContent !== ''
                                || document.querySelector('#errorbox')?.open === true;
                            const observer = new MutationObserver(() => {
                                if (clicked === null || !done())
                                    return;
                                observer.disconnect();
                                const shown = performance.now();
                                requestAnimationFrame(() => requestAnimationFrame(() => {
                                    resolve({ shown: shown - clicked, painted: performance.now() - clicked });
                                }));
                            });
                            observer.observe(document.body, { subtree: true, childList: true, characterData: true, attributes: true });
                        });
                    });
                    await page.click('#Button1');
                    const result = await page.evaluate(() => window.benchmark);
                    figures.shown.push(result.shown);
                    figures.painted.push(result.painted);
                } finally {
                    await page.close();
                }
            }
            const column = (values) => `${ms(upperMedian(values))} ${ms(Math.max(...values))}`;
            console.log(`${String(length).padEnd(9)} ${kind.name.padEnd(10)} ${column(figures.paste)} ${column(figures.shown)} ${column(figures.painted)}`);
        }
} finally {
    await browser.close();
    await server.close();
}
await checkNothingLeft();
