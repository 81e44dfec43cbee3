// What the page takes from outside: its file name (the program title), the folder it is served
// from, the browser's language (the decimal separator, also changed while the page is open);
// and what the site carries: the index, the content-security policy, only its own files.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { artifact, browserName, copySite, session, siteDir, startServer } from '../../testing/harness.mjs';
import { serve } from '../../testing/serve.mjs';
import {
    browserSeparator, dismissErrorBox, enter, openProgram, readErrorBox, replaceEntry, textOf, waitForErrorBox,
} from '../../testing/program.mjs';
import { calculated, figures, formulas, programNames, programs, rejection } from './tables.mjs';

const held = session({ before, after });

describe('a renamed page in a folder of the server', () => {
    let copy;
    let server;
    before(async () => {
        copy = copySite();
        fs.copyFileSync(path.join(copy.dir, 'speedcalc.html'), path.join(copy.dir, 'SpeedCalc.html'));
        server = await startServer(copy.dir, '/school/tools/');
    });
    after(async () => {
        await server?.close();
        copy?.remove();
    });

    test('SpeedCalc.html is titled Speedcalc everywhere', async () => {
        const page = await openProgram(held, 'speedcalc', { server, file: 'SpeedCalc.html', fromIndex: true });
        try {
            const shown = await page.evaluate(() => ({
                title: document.title,
                task: document.querySelector('#taskbutton')?.textContent.trim(),
                taskName: document.querySelector('#taskbutton')?.getAttribute('aria-label') ?? document.querySelector('#taskbutton')?.textContent.trim(),
            }));
            assert.deepEqual(shown, { title: 'Speedcalc', task: 'Speedcalc', taskName: 'Speedcalc' });
            await page.click('#Button1');
            await waitForErrorBox(page);
            const box = await readErrorBox(page);
            assert.equal(box.caption, 'Speedcalc');
            assert.equal(box.name, 'Speedcalc');
            await page.screenshot(artifact('SpeedCalc-errorbox'));
            await dismissErrorBox(page);
            await page.click('#Button2');
            await page.waitForState('ended');
            const link = await page.evaluate(() => document.querySelector('#restart').getAttribute('href'));
            assert.ok(['SpeedCalc.html', './SpeedCalc.html'].includes(link), `the link to the page itself: ${link}`);
        } finally {
            await page.close();
        }
        // Every file came from the folder the page is in.
        assert.ok(server.requests.length > 0);
        for (const request of server.requests)
            assert.ok(request.startsWith('/school/tools/'), `fetched outside its folder: ${request}`);
    });
});

describe('a page at an address that is no valid percent-encoding', () => {
    // "%A" ends the name: decodeURIComponent throws on it, the page takes the name as it stands.
    const name = 'speed%E0%A4%A.html';
    let server;
    before(async () => {
        server = await serve(siteDir, { routes: { [`/${name}`]: path.join(siteDir, 'speedcalc.html') } });
    });
    after(async () => {
        await server?.close();
    });

    test('is titled by its name as it stands, and ending it links back to it', async () => {
        const page = await openProgram(held, 'speedcalc', { server, file: name, fromIndex: true });
        try {
            assert.equal(await page.evaluate(() => document.title), 'speed%e0%a4%a');
            await page.click('#Button2');
            await page.waitForState('ended');
            const ended = await page.evaluate(() => {
                const link = document.querySelector('#restart');
                return { shown: link !== null, resolved: link && new URL(link.getAttribute('href'), location.href).href, own: location.href };
            });
            assert.ok(ended.shown, 'the page says the program has ended');
            assert.equal(ended.resolved, ended.own, 'a link to the page itself');
        } finally {
            await page.close();
        }
    });
});

describe('the decimal separator from the browser language', () => {
    // Languages whose separator is a comma in the browser, and one with a full stop.
    const rows = browserName === 'chromium'
        ? [{ locale: 'ru-RU', separator: ',' }, { locale: 'de-DE', separator: ',' }, { locale: 'en-GB', separator: '.' }]
        : [{ locale: 'kk-KZ', separator: ',' }, { locale: 'ru-RU', separator: ',' }, { locale: 'en-GB', separator: '.' }];
    // WebKitGTK's language is its process's locale: started in the POSIX one it says "C".
    if (browserName === 'webkit')
        rows.push({ locale: 'C', separator: '.' });
    for (const row of rows)
        test(row.locale, async () => {
            const page = await openProgram(held, 'speedcalc', { locale: row.locale });
            try {
                assert.equal(await page.evaluate(() => navigator.language), row.locale, 'the browser runs in that language');
                assert.equal(await browserSeparator(page), row.separator, "the browser's own answer");
                await enter(page, '100');
                await page.click('#Button1');
                await page.waitFor(() => document.querySelector('#Label3').textContent !== '');
                assert.equal(await textOf(page, '#Label3'), `100 км/ч – это 27${row.separator}7777777777778 м/с`);
                // Neither the comma nor the point is read as part of a whole number.
                await replaceEntry(page, `1${row.separator}5`);
                await page.click('#Button1');
                await waitForErrorBox(page);
                assert.equal((await readErrorBox(page)).text, `'1${row.separator}5' is not a valid integer value.`);
                await dismissErrorBox(page);
                if (row.separator === ',')
                    await page.screenshot(artifact(`speedcalc-${row.locale}`));
            } finally {
                await page.close();
            }
        });

    test('Kazakh as the browser answers it', async () => {
        const page = await openProgram(held, 'speedcalc', { locale: 'kk-KZ' });
        try {
            const separator = await browserSeparator(page);
            await enter(page, '1');
            await page.click('#Button1');
            await page.waitFor(() => document.querySelector('#Label3').textContent !== '');
            assert.equal(await textOf(page, '#Label3'), `1 км/ч – это 0${separator}277777777777778 м/с`);
        } finally {
            await page.close();
        }
    });

    test('changed while the page is open', async () => {
        const page = await openProgram(held, 'speedcalc');
        try {
            // What the browser does when the user picks another language: navigator.language
            // changes and the window gets "languagechange".
            const switchTo = (language) => page.evaluate((lang) => {
                Object.defineProperty(navigator, 'language', { configurable: true, get: () => lang });
                Object.defineProperty(navigator, 'languages', { configurable: true, get: () => [lang] });
                window.dispatchEvent(new Event('languagechange'));
            }, language);
            const result = async (entry) => {
                await replaceEntry(page, entry);
                await page.click('#Button1');
                await page.waitFor((e) => document.querySelector('#Label3').textContent.startsWith(`${e} `), entry);
                return textOf(page, '#Label3');
            };
            assert.equal(await result('100'), '100 км/ч – это 27.7777777777778 м/с');
            await switchTo('ru-RU');
            assert.equal(await browserSeparator(page), ',');
            assert.equal(await result('1'), '1 км/ч – это 0,277777777777778 м/с');
            await switchTo('en-US');
            assert.equal(await result('100'), '100 км/ч – это 27.7777777777778 м/с');
            // No valid language tag (WebKitGTK in the POSIX locale says "C"): the point.
            await switchTo('ru-RU');
            assert.equal(await result('10'), '10 км/ч – это 2,77777777777778 м/с');
            await switchTo('C');
            assert.equal(await result('1'), '1 км/ч – это 0.277777777777778 м/с');
        } finally {
            await page.close();
        }
    });
});

describe('the site', () => {
    test('index lists the three programs with icons, by relative links', async () => {
        const page = await held.browser.open();
        try {
            await page.goto(held.server.url('index.html'), { state: null });
            const index = await page.evaluate(() => ({
                lang: document.documentElement.lang,
                links: [...document.querySelectorAll('a[href]')].map((a) => ({
                    href: a.getAttribute('href'),
                    text: a.textContent.trim(),
                    icon: a.querySelector('img') !== null || a.closest('li, article, section, div')?.querySelector('img') !== null,
                })),
                icon: document.querySelector('link[rel~=icon]')?.getAttribute('href') ?? null,
            }));
            assert.equal(index.lang, 'kk');
            for (const name of programNames) {
                const link = index.links.find((l) => l.href === `${name}.html` || l.href === `./${name}.html`);
                assert.ok(link, `a relative link to ${name}.html`);
                assert.ok(link.text.length > 0 && link.icon, `${name}: a name and an icon`);
            }
            assert.ok(index.icon && !/^[a-z]+:|^\//i.test(index.icon), 'a page icon by a relative link');
            await page.screenshot(artifact('index'));
        } finally {
            await page.close();
        }
    });

    for (const name of programNames)
        test(`${name} carries its policy and loads only its own program from the site, each file once`, async () => {
            // A first visit: from a server of its own (a new origin), where no service worker of
            // an earlier case answers.
            const server = await startServer();
            const page = await openProgram(held, name, { server });
            try {
                const carried = await page.evaluate(() => ({
                    policy: document.querySelector('meta[http-equiv="Content-Security-Policy" i]')?.content ?? null,
                    icon: document.querySelector('link[rel~=icon]')?.getAttribute('href') ?? null,
                    inlineScripts: [...document.scripts].filter((s) => !s.src && s.textContent.trim() !== '').length,
                    resources: performance.getEntriesByType('resource').map((e) => e.name),
                    origin: location.origin,
                }));
                assert.ok(carried.policy, 'a CSP meta tag');
                const scriptSrc = (carried.policy.match(/script-src([^;]*)/) ?? carried.policy.match(/default-src([^;]*)/))?.[1] ?? '';
                assert.ok(scriptSrc.includes("'self'"), `script-src ${scriptSrc}`);
                assert.ok(scriptSrc.includes("'wasm-unsafe-eval'"), 'WebAssembly allowed');
                assert.ok(!/'unsafe-inline'|'unsafe-eval'|\*|https?:|data:/.test(scriptSrc), `nothing else allowed: ${scriptSrc}`);
                assert.equal(carried.inlineScripts, 0, 'no inline script');
                assert.ok(carried.icon, 'a page icon');
                for (const resource of carried.resources)
                    assert.ok(resource.startsWith(carried.origin + '/'), `fetched from elsewhere: ${resource}`);
                // What the page itself fetched (the site's service worker stores every file of
                // the site once the page has loaded; those requests are not the page's).
                const asked = carried.resources.map((url) => new URL(url).pathname);
                for (const other of programNames.filter((n) => n !== name))
                    assert.ok(!asked.some((r) => r.includes(`/${other}.`)), `${name} loaded ${other}'s files: ${asked}`);
                assert.ok(asked.includes(`/${name}.wasm`), `loads its own ${name}.wasm`);
                // The browser loads the page's icon for itself as well (Chromium and WebKit fetch
                // it again, beside the page's own images); every other file comes once.
                const icon = `/${carried.icon}`;
                const twice = asked.filter((file, i) => file !== icon && asked.indexOf(file) !== i);
                assert.deepEqual(twice, [], 'files fetched more than once');
            } finally {
                await page.close();
                await server.close();
            }
        });

    // The fonts the site ships hold only the characters of their list (packaging/web/subset-font.py,
    // written into each style sheet's unicode-range by the build); a text with another character
    // would show that character in some other face. Checked against what each page shows at
    // load (window, task bar, the boxes' and the ended notice's templates) and what the programs
    // write into it (sentences, figures, formulas, the error text and its excerpt's ellipsis).
    test('every text the site shows is within its fonts\' characters', async () => {
        const written = [...calculated.map((row) => row.sentence), ...figures, ...Object.values(formulas), rejection(''), '…'];
        for (const file of [...programNames.map((name) => `${name}.html`), 'index.html']) {
            const page = await held.browser.open();
            try {
                await page.goto(held.server.url(file), { state: null });
                const shown = await page.evaluate(() => ({
                    faces: [...document.styleSheets].flatMap((sheet) => [...sheet.cssRules])
                        .filter((rule) => rule instanceof CSSFontFaceRule)
                        .map((rule) => rule.cssText.match(/unicode-range:\s*([^;}]+)/i)?.[1] ?? ''),
                    text: [document.body.textContent, ...[...document.querySelectorAll('template')].map((t) => t.content.textContent)].join(''),
                }));
                assert.ok(shown.faces.length > 0, `${file}: the site's fonts`);
                const texts = file === 'index.html' ? [shown.text] : [shown.text, ...written];
                for (const range of shown.faces) {
                    const spans = [...range.matchAll(/U\+([0-9a-f]+)(?:-([0-9a-f]+))?/gi)]
                        .map(([, first, last]) => [parseInt(first, 16), parseInt(last ?? first, 16)]);
                    assert.ok(spans.length > 0, `${file}: a face without its characters (${range})`);
                    const outside = new Set([...texts.join('')].filter((c) => c.codePointAt(0) >= 0x20 &&
                        !spans.some(([first, last]) => c.codePointAt(0) >= first && c.codePointAt(0) <= last)));
                    assert.deepEqual([...outside], [], `${file}: characters outside the fonts`);
                }
            } finally {
                await page.close();
            }
        }
    });

    test('the program title is made from the file name of each page', async () => {
        for (const name of programNames) {
            const page = await openProgram(held, name);
            try {
                assert.equal(await page.evaluate(() => document.title), programs[name].title);
            } finally {
                await page.close();
            }
        }
    });
});
