// Benchmark, not a test: what a first visit of each program page fetches, in each engine (each
// page from a server of its own, a new origin, so that no service worker of an earlier visit
// answers): the page's resource entries (the worker's own fetches are not among them), their
// count and bytes, and any file fetched more than once. Prints figures only.
// Usage: node first-visit.mjs [ENGINE...]   (default: chromium firefox webkit)
import { engines } from '../testing/browsers.mjs';
import { launchBrowser, requireSite, startServer } from '../testing/harness.mjs';
import { checkNothingLeft } from './shared.mjs';

const chosen = process.argv.slice(2).length > 0 ? process.argv.slice(2) : engines;
const pages = ['speedcalc', 'masscalc', 'areaformulas'];

requireSite();
for (const name of chosen) {
    const engine = await launchBrowser(name);
    try {
        console.log(`${name} ${engine.version}`);
        for (const program of pages) {
            const page = await engine.open();
            const server = await startServer();
            try {
                await page.goto(server.url(`${program}.html`));
                // Everything the page asked for has come once its program runs and the load
                // event has passed; the worker's own fetches are not the page's entries.
                await page.waitFor(() => document.readyState === 'complete');
                const entries = await page.evaluate(() => performance.getEntriesByType('resource').map((e) => ({
                    path: new URL(e.name).pathname, initiator: e.initiatorType,
                    transfer: e.transferSize ?? 0, body: e.encodedBodySize ?? 0,
                })));
                const navigation = await page.evaluate(() => {
                    const n = performance.getEntriesByType('navigation')[0];
                    return { transfer: n?.transferSize ?? 0, body: n?.encodedBodySize ?? 0 };
                });
                const counts = {};
                for (const entry of entries)
                    counts[entry.path] = (counts[entry.path] ?? 0) + 1;
                const twice = Object.entries(counts).filter(([, n]) => n > 1).map(([p, n]) => `${p} ×${n}`);
                const body = entries.reduce((sum, e) => sum + e.body, navigation.body);
                const transfer = entries.reduce((sum, e) => sum + e.transfer, navigation.transfer);
                console.log(`  ${program}.html: ${entries.length + 1} entries, ${body} body bytes, ${transfer} transferred; `
                    + `more than once: ${twice.join(', ') || 'none'}`);
                for (const entry of entries)
                    console.log(`    ${entry.path.padEnd(32)} ${entry.initiator.padEnd(10)} ${String(entry.body).padStart(7)} ${String(entry.transfer).padStart(7)}`);
            } finally {
                await page.close();
                await server.close();
            }
        }
    } finally {
        await engine.close();
    }
}
await checkNothingLeft();
