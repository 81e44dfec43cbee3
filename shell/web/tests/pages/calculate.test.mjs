// The converters' entries as the desktop builds are tested with, typed into the page and
// calculated by a click, and the error box: caption, text, focus, modality, the ways to close it.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { artifact, browserName, session } from '../../testing/harness.mjs';
import {
    activeId, dismissErrorBox, enter, openProgram, readErrorBox, replaceEntry, submitEntry, textOf,
    waitForErrorBox,
} from '../../testing/program.mjs';
import { calculated, errorBoxExcerpt, programs, rejected, rejection, withSeparator } from './tables.mjs';

const held = session({ before, after });
const webKitFieldLimit = 524288;

describe('entries calculated', () => {
    for (const row of calculated)
        test(`${row.program} ${row.name}`, async () => {
            const page = await openProgram(held, row.program);
            try {
                await page.waitFor(() => document.activeElement?.id === 'Edit1');
                await enter(page, row.entry);
                await page.click('#Button1');
                await page.waitFor(() => document.querySelector('#Label3').textContent !== '');
                assert.equal(await textOf(page, '#Label3'), withSeparator(row.sentence, '.'));
                assert.equal(await textOf(page, '#Edit1'), row.entry, 'the entry is left as typed');
                assert.equal((await readErrorBox(page))?.open ?? false, false, 'no error box');
                // A second result replaces the first.
                await submitEntry(page, '0');
                await page.waitFor(() => /^0 /.test(document.querySelector('#Label3').textContent));
                assert.equal(await textOf(page, '#Label3'), row.program === 'speedcalc' ? '0 км/ч – это 0 м/с' : '0 т – это 0 кг');
            } finally {
                await page.close();
            }
        });
});

describe('entries rejected', () => {
    for (const row of rejected)
        test(`${row.program} ${row.name}`, async () => {
            const program = programs[row.program];
            const page = await openProgram(held, row.program);
            try {
                await enter(page, '36');
                await page.click('#Button1');
                await page.waitFor(() => document.querySelector('#Label3').textContent !== '');
                const earlier = await page.evaluate(() => {
                    const label = document.querySelector('#Label3');
                    return { text: label.textContent, box: [label.offsetLeft, label.offsetTop, label.offsetWidth, label.offsetHeight] };
                });
                await replaceEntry(page, row.entry);
                assert.equal(await textOf(page, '#Edit1'), row.entry);
                await page.click('#Button1');
                await waitForErrorBox(page);
                const box = await readErrorBox(page);
                assert.equal(box.caption, program.title, 'caption: the program title');
                assert.equal(box.text, rejection(row.entry));
                assert.equal(box.details, false, 'no details for a short text');
                assert.equal(box.focused, 'errorok', 'OK has the focus');
                const now = await page.evaluate(() => {
                    const label = document.querySelector('#Label3');
                    return { text: label.textContent, box: [label.offsetLeft, label.offsetTop, label.offsetWidth, label.offsetHeight] };
                });
                assert.deepEqual(now, earlier, 'Label3 is left as it was');
                await dismissErrorBox(page);
                assert.equal(await activeId(page), 'Button1', 'the focus back on the button');
                assert.equal(await textOf(page, '#Edit1'), row.entry, 'the entry is left as typed');
                // The same click again: the same box again.
                await page.click('#Button1');
                await waitForErrorBox(page);
                assert.equal((await readErrorBox(page)).text, rejection(row.entry));
                await dismissErrorBox(page);
                assert.equal(await textOf(page, '#Label3'), earlier.text);
            } finally {
                await page.close();
            }
        });
});

describe('the error box', () => {
    test('stands modal in the middle of the page, named by its caption, as an alert dialog', async () => {
        for (const name of ['speedcalc', 'masscalc']) {
            const page = await openProgram(held, name);
            try {
                await page.click('#Button1');
                await waitForErrorBox(page);
                const box = await readErrorBox(page);
                assert.equal(box.open && box.modal, true, 'opened modal');
                assert.equal(box.role, 'alertdialog');
                assert.equal(box.name, programs[name].title, 'named by its caption');
                assert.equal(box.ok, 'OK');
                assert.ok(Math.abs(box.centre.x - box.viewport.width / 2) <= 2 && Math.abs(box.centre.y - box.viewport.height / 2) <= 2,
                    `centred in the page (${JSON.stringify(box.centre)} in ${JSON.stringify(box.viewport)})`);
                await page.screenshot(artifact(`${name}-errorbox`));
            } finally {
                await page.close();
            }
        }
    });

    // How the box is closed, and where the focus was when the error came.
    const closeRows = [
        { name: 'enter_after_click', by: 'click', close: { key: 'Enter' } },
        { name: 'space_on_ok', by: 'click', close: { key: 'Space' } },
        { name: 'escape', by: 'click', close: { key: 'Escape' } },
        { name: 'ok_clicked', by: 'click', close: { click: '#errorok' } },
        { name: 'close_box', by: 'click', close: { click: '#errorbox .close' } },
        { name: 'enter_after_keyboard', by: 'Enter', close: { key: 'Enter' } },
        { name: 'escape_after_space', by: 'Space', close: { key: 'Escape' } },
    ];
    for (const row of closeRows)
        test(`closes by ${row.name} and gives the focus back`, async () => {
            const page = await openProgram(held, 'speedcalc');
            try {
                await enter(page, 'abc');
                if (row.by === 'click') {
                    await page.click('#Button1');
                } else {
                    await page.press('Tab');
                    await page.press(row.by);
                }
                await waitForErrorBox(page);
                if (row.close.key)
                    await page.press(row.close.key);
                else
                    await page.click(row.close.click);
                await page.waitFor(() => document.querySelector('#errorbox')?.open !== true);
                assert.equal(await activeId(page), 'Button1');
                assert.equal(await textOf(page, '#Label3'), '');
                assert.equal(await page.evaluate(() => document.documentElement.dataset.state), 'running');
                // The window works as before.
                await replaceEntry(page, '36');
                await page.click('#Button1');
                await page.waitFor(() => document.querySelector('#Label3').textContent === '36 км/ч – это 10 м/с');
            } finally {
                await page.close();
            }
        });

    // On a busy page the next click can come before the box's close event has been handled.
    test('a click right after it closed is not lost', async () => {
        const page = await openProgram(held, 'speedcalc');
        try {
            await enter(page, 'abc');
            await page.click('#Button1');
            await waitForErrorBox(page);
            await page.evaluate(() => {
                document.querySelector('#errorbox').close();
                document.querySelector('#Edit1').value = '36';
                document.querySelector('#Button1').click();
            });
            await page.waitFor(() => document.querySelector('#Label3').textContent !== '');
            assert.equal(await textOf(page, '#Label3'), '36 км/ч – это 10 м/с');
        } finally {
            await page.close();
        }
    });

    test('while it is open nothing else in the page takes a click or a key', async () => {
        const page = await openProgram(held, 'speedcalc');
        try {
            await enter(page, 'abc');
            await page.click('#Button1');
            await waitForErrorBox(page);
            // Clicks where the window's controls and boxes are drawn.
            for (const selector of ['#Button2', '#close', '#Edit1', '#maximise', '#taskbutton']) {
                const { x, y } = await page.centre(selector);
                const hit = await page.evaluate(([px, py, s]) => {
                    const element = document.elementFromPoint(px, py);
                    return element === document.querySelector(s);
                }, [x, y, selector]);
                assert.equal(hit, false, `${selector} is covered`);
                await page.mouseClick(x, y);
            }
            // Keys reach nothing behind it: typed on OK, and Tab never lands in the window (it goes
            // round the box's own controls: modal-keyboard.test.mjs).
            await page.type('7');
            for (let i = 0; i < 4; ++i) {
                await page.press('Tab');
                const landed = await page.evaluate(() => {
                    const active = document.activeElement;
                    return active && active.closest('#Form1, #taskbar') ? active.id || active.className : null;
                });
                assert.equal(landed, null, `Tab ${i + 1} keeps the focus off the window`);
            }
            const state = await page.evaluate(() => ({
                state: document.documentElement.dataset.state,
                open: document.querySelector('#errorbox').open,
                entry: document.querySelector('#Edit1').value,
                form: document.querySelector('#Form1')?.className ?? null,
            }));
            assert.deepEqual(state, { state: 'running', open: true, entry: 'abc', form: state.form });
            assert.ok(!/minimised|maximised/.test(state.form), 'the frame boxes did nothing');
            await page.click('#errorok');
            await page.waitFor(() => document.querySelector('#errorbox')?.open !== true);
            assert.equal(await activeId(page), 'Button1');
        } finally {
            await page.close();
        }
    });

    // Messages over 4000 characters show the first and last 60, with the whole text behind a
    // disclosure beside the button.
    const lengthRows = [
        { name: 'exactly_4000', entry: 'a'.repeat(4000 - rejection('').length), shortened: false },
        { name: 'over_4000', entry: 'b'.repeat(4001 - rejection('').length), shortened: true },
        { name: 'long_cyrillic', entry: 'ж'.repeat(5000), shortened: true },
        { name: 'outside_bmp_counted_as_one', entry: '\u{1F600}'.repeat(4000 - rejection('').length), shortened: false },
        { name: 'million', entry: '7'.repeat(999990) + 'x', shortened: true },
    ];
    for (const row of lengthRows)
        test(`long message ${row.name}`, async () => {
            const page = await openProgram(held, 'masscalc');
            try {
                await page.evaluate(() => {
                    const field = document.querySelector('#Edit1');
                    field.focus();
                    field.select();
                });
                await enter(page, row.entry);
                // WebKit's text fields hold at most 524,288 characters, however they are set: a
                // longer entry is cut there, and the program reads what the field holds.
                const entry = browserName === 'webkit' ? row.entry.slice(0, webKitFieldLimit) : row.entry;
                assert.equal(await page.evaluate(() => document.querySelector('#Edit1').value.length), entry.length);
                await page.click('#Button1');
                await waitForErrorBox(page, 20000);
                const box = await readErrorBox(page);
                const whole = rejection(entry);
                assert.equal(box.text, errorBoxExcerpt(whole));
                assert.equal(box.details, row.shortened, 'details only when shortened');
                if (row.shortened)
                    assert.equal(box.whole, whole, 'the whole text in the details');
                assert.equal(box.focused, 'errorok');
                if (row.name === 'over_4000')
                    await page.screenshot(artifact('masscalc-errorbox-long'));
                await dismissErrorBox(page);
            } finally {
                await page.close();
            }
        });
});
