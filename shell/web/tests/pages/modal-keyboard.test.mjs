// The modal boxes keep the keyboard: Tab and Shift+Tab go round the box's own controls and never
// leave it, Enter, Space and Esc keep their meanings however often Tab was pressed, and a key
// pressed the moment a box shows reaches that box.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { session } from '../../testing/harness.mjs';
import { activeId, enter, openProgram, readFormulaLabels, waitForErrorBox, waitForInputBox } from '../../testing/program.mjs';
import { formulas, rejection } from './tables.mjs';

const figureFormulas = { 2: formulas.trapezoid, 3: formulas.circle };

const held = session({ before, after });

// Where the focus is: the element's id (a summary has none) and whether it is inside the box.
const focusIn = (page, box) => page.evaluate((selector) => {
    const active = document.activeElement;
    return { at: active?.id || active?.tagName.toLowerCase() || null, inBox: active?.closest(selector) !== null };
}, box);

// Presses `key` `times` times and returns where the focus went after each press.
async function walk(page, box, key, times)
{
    const stops = [];
    for (let i = 0; i < times; ++i) {
        await page.press(key);
        const focus = await focusIn(page, box);
        assert.ok(focus.inBox, `${key} ${i + 1} keeps the focus in ${box} (it went to ${focus.at})`);
        stops.push(focus.at);
    }
    return stops;
}

const closed = (page, box) => page.waitFor((s) => document.querySelector(s)?.open !== true, box);

describe('the error box keeps the keyboard', () => {
    const longEntry = 'b'.repeat(5000);
    // With a short message "OK" is the box's one control; a long one adds its details' summary.
    const rows = [
        { name: 'tab_then_space', entry: 'abc', key: 'Tab', stops: ['errorok', 'errorok', 'errorok', 'errorok'], close: 'Space' },
        { name: 'shift_tab_then_enter', entry: 'abc', key: 'Shift+Tab', stops: ['errorok', 'errorok', 'errorok'], close: 'Enter' },
        { name: 'tab_round_the_details_then_escape', entry: longEntry, key: 'Tab', stops: ['summary', 'errorok', 'summary'], close: 'Escape' },
        { name: 'shift_tab_round_the_details_then_enter', entry: longEntry, key: 'Shift+Tab', stops: ['summary', 'errorok'], close: 'Enter' },
    ];
    for (const row of rows)
        test(row.name, async () => {
            const page = await openProgram(held, 'speedcalc');
            try {
                await enter(page, row.entry);
                await page.click('#Button1');
                await waitForErrorBox(page);
                assert.deepEqual(await walk(page, '#errorbox', row.key, row.stops.length), row.stops);
                await page.press(row.close);
                await closed(page, '#errorbox');
                assert.equal(await activeId(page), 'Button1', 'the focus back where it was');
                assert.equal(await page.evaluate(() => document.querySelector('#Label3').textContent), '');
            } finally {
                await page.close();
            }
        });
});

describe('the input dialog keeps the keyboard', () => {
    // "2" is typed first; the field, "OK" and "Cancel" are the dialog's controls. A field reached
    // by Tab has all its text selected, so typing replaces it.
    const rows = [
        { name: 'tab_round_then_enter_on_ok', key: 'Tab', stops: ['inputok', 'inputcancel', 'inputfield', 'inputok'], close: 'Enter', answer: '2' },
        { name: 'shift_tab_round_then_space_on_cancel', key: 'Shift+Tab', stops: ['inputcancel', 'inputok', 'inputfield', 'inputcancel'], close: 'Space', answer: '' },
        { name: 'tab_back_to_the_field_then_retype', key: 'Tab', stops: ['inputok', 'inputcancel', 'inputfield'], type: '3', close: 'Enter', answer: '3' },
        { name: 'tab_five_times_then_escape', key: 'Tab', stops: ['inputok', 'inputcancel', 'inputfield', 'inputok', 'inputcancel'], close: 'Escape', answer: '' },
    ];
    for (const row of rows)
        test(row.name, async () => {
            const page = await openProgram(held, 'areaformulas');
            try {
                await page.press('Enter');
                await waitForInputBox(page);
                await enter(page, '2');
                assert.deepEqual(await walk(page, '#inputbox', row.key, row.stops.length), row.stops);
                if (row.stops.at(-1) === 'inputfield')
                    assert.deepEqual(await page.evaluate(() => {
                        const field = document.querySelector('#inputfield');
                        return [field.selectionStart, field.selectionEnd];
                    }), [0, 1], 'the field reached by Tab has its text selected');
                if (row.type)
                    await page.type(row.type);
                await page.press(row.close);
                await closed(page, '#inputbox');
                if (row.answer === '') {
                    await waitForErrorBox(page);
                    assert.equal(await page.evaluate(() => document.querySelector('#errortext').textContent), rejection(''));
                    await page.press('Enter');
                    await closed(page, '#errorbox');
                } else {
                    await page.waitFor((text) => document.querySelector('#Label4').textContent === text, figureFormulas[row.answer]);
                }
                assert.equal((await readFormulaLabels(page)).formula, figureFormulas[row.answer] ?? '');
                assert.equal(await activeId(page), 'Button1');
            } finally {
                await page.close();
            }
        });
});

describe('a key reaches the box the moment it shows, wherever the focus is', () => {
    // The page is busy with a 100,000-character entry when the key comes: the key is sent right
    // after the one that starts the calculation, without waiting for the box. The box must have
    // been shown and the key must have closed it.
    const rows = [
        { name: 'enter', key: 'Enter' },
        { name: 'space', key: 'Space' },
        { name: 'escape', key: 'Escape' },
    ];
    for (const row of rows)
        test(`${row.name} on the error box of a huge entry`, async () => {
            const page = await openProgram(held, 'speedcalc');
            try {
                await enter(page, '7'.repeat(99999) + 'x');
                await page.evaluate(() => {
                    window.boxesShown = [];
                    new MutationObserver((changes) => {
                        for (const change of changes)
                            for (const node of change.addedNodes)
                                if (node.id)
                                    window.boxesShown.push(node.id);
                    }).observe(document.querySelector('#desktop'), { childList: true });
                });
                await page.press('Tab');
                assert.equal(await activeId(page), 'Button1');
                await page.press('Enter');
                await page.press(row.key);
                await page.waitFor(() => window.boxesShown.includes('errorbox') && document.querySelector('#errorbox') === null,
                    undefined, 20000);
                assert.equal(await activeId(page), 'Button1');
            } finally {
                await page.close();
            }
        });

    // A click on a box's text or caption takes the focus off its controls (to the box itself):
    // the keys still act on the box, as on its focus target.
    const offFocusRows = [
        { name: 'enter_after_a_click_on_the_message', click: '#errortext', key: 'Enter' },
        { name: 'space_after_a_click_on_the_caption', click: '#errorbox .caption', key: 'Space' },
        { name: 'escape_after_a_click_on_the_message', click: '#errortext', key: 'Escape' },
    ];
    for (const row of offFocusRows)
        test(row.name, async () => {
            const page = await openProgram(held, 'speedcalc');
            try {
                await enter(page, 'abc');
                await page.click('#Button1');
                await waitForErrorBox(page);
                await page.click(row.click);
                assert.notEqual((await focusIn(page, '#errorbox')).at, 'errorok', 'the click took the focus off OK');
                await page.press(row.key);
                await closed(page, '#errorbox');
                assert.equal(await activeId(page), 'Button1');
            } finally {
                await page.close();
            }
        });

    test('enter in the input dialog after a click on its caption gives the typed answer', async () => {
        const page = await openProgram(held, 'areaformulas');
        try {
            await page.press('Enter');
            await waitForInputBox(page);
            await enter(page, '3');
            await page.click('#inputbox .caption');
            await page.press('Enter');
            await page.waitFor((text) => document.querySelector('#Label4').textContent === text, formulas.circle);
        } finally {
            await page.close();
        }
    });

    test('enter on the input dialog the moment it shows', async () => {
        const page = await openProgram(held, 'areaformulas');
        try {
            await page.press('Enter');
            await page.press('Enter');
            // Enter in the dialog's empty field answers "", which the error box reports.
            await waitForErrorBox(page);
            assert.equal(await page.evaluate(() => document.querySelector('#errortext').textContent), rejection(''));
        } finally {
            await page.close();
        }
    });
});
