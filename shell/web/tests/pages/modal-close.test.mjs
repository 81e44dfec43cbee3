// A modal box's closing and what comes with it. The focus goes back the moment a box closes, so
// that a click or key of the same instant goes where the user sends it: it is neither lost nor
// undone by the box's close event, which comes a task later. And a long run of entries, each
// error box closed and the next entry typed at once, loses none.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { session } from '../../testing/harness.mjs';
import {
    activeId, answerInputBox, dismissErrorBox, enter, openProgram, readFormulaLabels, textOf,
    waitForErrorBox, waitForInputBox,
} from '../../testing/program.mjs';
import { calculated, formulas, rejected, rejection, withSeparator } from './tables.mjs';

const held = session({ before, after });

// In one task, so that nothing of the page runs in between: the box closed the way a user's key
// or click reaches it (a key on the focused element, Space down and up; a click on an element),
// then the user's next click (its mousedown focuses the control) and, for a field, what is typed.
const closeAndAct = (page, close, next) => page.evaluate(([how, then]) => {
    const key = (type, name) => document.activeElement.dispatchEvent(new KeyboardEvent(type,
        { key: name, code: name === ' ' ? 'Space' : name, bubbles: true, cancelable: true }));
    if (how.focus)
        document.querySelector(how.focus).focus();
    if (how.key) {
        key('keydown', how.key);
        if (how.key === ' ')
            key('keyup', ' ');
    } else {
        document.querySelector(how.click).click();
    }
    const target = document.querySelector(then.at);
    target.focus();
    if (then.type !== undefined) {
        target.select();
        document.execCommand('insertText', false, then.type);
    }
    if (then.click)
        target.click();
}, [close, next]);

// Lets the page run its tasks (a box's close event among them).
const settle = (page) => page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 100)));

const closed = (page, box) => page.waitFor((s) => document.querySelector(s) === null, box);

describe('a click and typing the moment the error box closes', () => {
    const rows = [
        { name: 'enter', close: { key: 'Enter' } },
        { name: 'space', close: { key: ' ' } },
        { name: 'escape', close: { key: 'Escape' } },
        { name: 'ok_clicked', close: { click: '#errorok' } },
        { name: 'close_box', close: { click: '#errorbox .close' } },
    ];
    for (const row of rows)
        test(`closed by ${row.name}: the entry typed into the field stays there`, async () => {
            const page = await openProgram(held, 'speedcalc');
            try {
                await enter(page, 'abc');
                await page.click('#Button1');
                await waitForErrorBox(page);
                await closeAndAct(page, row.close, { at: '#Edit1', type: '36' });
                await settle(page);
                assert.equal(await page.evaluate(() => document.querySelector('#errorbox')), null, 'the box is gone');
                assert.equal(await activeId(page), 'Edit1', 'the focus stays in the field');
                assert.equal(await textOf(page, '#Edit1'), '36');
                await page.click('#Button1');
                await page.waitFor(() => document.querySelector('#Label3').textContent !== '');
                assert.equal(await textOf(page, '#Label3'), '36 км/ч – это 10 м/с');
                assert.equal(await page.evaluate(() => document.querySelector('#errorbox')), null, 'no box for the old entry');
            } finally {
                await page.close();
            }
        });
});

describe('a click the moment the input dialog closes', () => {
    // "2" is typed first; OK gives it, every other way the default (empty), which the error box
    // reports. The window's "OK" clicked in the same instant asks again once that is done.
    const rows = [
        { name: 'enter_in_field', close: { key: 'Enter' }, given: '2' },
        { name: 'ok_clicked', close: { click: '#inputok' }, given: '2' },
        { name: 'space_on_ok', close: { focus: '#inputok', key: ' ' }, given: '2' },
        { name: 'escape', close: { key: 'Escape' }, given: '' },
        { name: 'cancel_clicked', close: { click: '#inputcancel' }, given: '' },
        { name: 'enter_on_cancel', close: { focus: '#inputcancel', key: 'Enter' }, given: '' },
        { name: 'close_box', close: { click: '#inputbox .close' }, given: '' },
    ];
    for (const row of rows)
        test(`closed by ${row.name}: the click is not lost`, async () => {
            const page = await openProgram(held, 'areaformulas');
            try {
                await page.click('#Button1');
                await waitForInputBox(page);
                await enter(page, '2');
                await closeAndAct(page, row.close, { at: '#Button1', click: true });
                if (row.given === '2') {
                    await page.waitFor((text) => document.querySelector('#Label4').textContent === text, formulas.trapezoid);
                } else {
                    await waitForErrorBox(page);
                    assert.equal(await textOf(page, '#errortext'), rejection(''));
                    await dismissErrorBox(page);
                }
                // The click of the same instant: the dialog again, the focus in its field.
                await waitForInputBox(page);
                assert.equal(await activeId(page), 'inputfield');
                await answerInputBox(page, '3');
                await page.waitFor((text) => document.querySelector('#Label4').textContent === text, formulas.circle);
                await settle(page);
                assert.equal(await page.evaluate(() => document.querySelector('dialog')), null, 'no box left open');
                assert.equal(await activeId(page), 'Button1');
            } finally {
                await page.close();
            }
        });

    // A key that closes the dialog acts on the dialog only: the window's "OK", which has the focus
    // once it is closed, is not pressed by the same key.
    const keyRows = [
        { name: 'enter_in_field', keys: ['Enter'], given: '2' },
        { name: 'space_on_ok', keys: ['Tab', 'Space'], given: '2' },
        { name: 'enter_on_cancel', keys: ['Tab', 'Tab', 'Enter'], given: '' },
        { name: 'space_on_cancel', keys: ['Tab', 'Tab', 'Space'], given: '' },
    ];
    for (const row of keyRows)
        test(`closed by ${row.name}: the key does not press the window's button`, async () => {
            const page = await openProgram(held, 'areaformulas');
            try {
                await page.press('Enter');
                await waitForInputBox(page);
                await enter(page, '2');
                for (const key of row.keys)
                    await page.press(key);
                await closed(page, '#inputbox');
                if (row.given === '') {
                    await waitForErrorBox(page);
                    await page.press('Enter');
                    await closed(page, '#errorbox');
                }
                await settle(page);
                assert.equal(await page.evaluate(() => document.querySelector('dialog')), null, 'no box opened again');
                assert.equal(await activeId(page), 'Button1');
                assert.equal((await readFormulaLabels(page)).formula, row.given === '2' ? formulas.trapezoid : '');
            } finally {
                await page.close();
            }
        });
});

describe('a long run of entries', () => {
    // The converter's entries, valid and invalid in turn, 216 in all; each error box closed in
    // one of its ways, the next entry typed at once, as a user does.
    const valid = calculated.filter((row) => row.program === 'speedcalc');
    const invalid = rejected.filter((row) => row.program === 'speedcalc');
    const ways = [{ key: 'Enter' }, { key: 'Space' }, { key: 'Escape' }, { click: '#errorok' }, { click: '#errorbox .close' }];
    const run = [];
    for (let i = 0; run.length < 216; ++i)
        run.push(invalid[i % invalid.length], valid[i % valid.length]);

    test('speedcalc: each entry calculated or rejected, none lost', async () => {
        const page = await openProgram(held, 'speedcalc');
        try {
            const wrong = [];
            let closings = 0;
            for (const [index, row] of run.entries()) {
                // Into the field, all selected, the entry typed over it.
                await page.click('#Edit1');
                await page.press('Control+a');
                if (row.entry === '')
                    await page.press('Delete');
                else
                    await enter(page, row.entry);
                await page.evaluate(() => {
                    window.kazcalcLabel3Set = false;
                    new MutationObserver(() => { window.kazcalcLabel3Set = true; })
                        .observe(document.querySelector('#Label3'), { childList: true, characterData: true, subtree: true });
                });
                await page.click('#Button1');
                await page.waitFor(() => window.kazcalcLabel3Set || document.querySelector('#errorbox')?.open === true);
                const shown = await page.evaluate(() => ({
                    result: document.querySelector('#Label3').textContent,
                    error: document.querySelector('#errorbox')?.open ? document.querySelector('#errortext').textContent : null,
                }));
                const expected = row.sentence ? { result: withSeparator(row.sentence, '.'), error: null } : { error: rejection(row.entry) };
                if (shown.error !== expected.error || (expected.result !== undefined && shown.result !== expected.result))
                    wrong.push(`${index}: ${JSON.stringify(row.entry)} showed ${JSON.stringify(shown)}`);
                if (shown.error !== null) {
                    const way = ways[closings++ % ways.length];
                    if (way.key)
                        await page.press(way.key);
                    else
                        await page.click(way.click);
                }
            }
            assert.deepEqual(wrong, [], `${wrong.length} of ${run.length} entries lost`);
            assert.ok(closings >= 100, `${closings} error boxes closed`);
        } finally {
            await page.close();
        }
    });
});

describe('a box that cannot be shown leaves nothing behind', () => {
    test('the input dialog not built: the program says so, and the window takes clicks again', async () => {
        const page = await openProgram(held, 'areaformulas', { fromIndex: true });
        try {
            await page.evaluate(() => document.querySelector('template[data-template="input-box"]').remove());
            await page.click('#Button1');
            await waitForErrorBox(page);
            assert.equal(await textOf(page, '#errortext'), 'the input dialog could not be shown.');
            await dismissErrorBox(page);
            assert.equal(await activeId(page), 'Button1');
            // Neither the dialog nor the wait for it is left: "Close" ends the program.
            await page.click('#Button2');
            await page.waitForState('ended');
        } finally {
            await page.close();
        }
    });

    test('the error box not shown: the next entry is calculated', async () => {
        const page = await openProgram(held, 'speedcalc');
        try {
            // Showing a modal box fails once.
            await page.evaluate(() => {
                const showModal = HTMLDialogElement.prototype.showModal;
                HTMLDialogElement.prototype.showModal = function failOnce() {
                    HTMLDialogElement.prototype.showModal = showModal;
                    throw new DOMException('refused', 'InvalidStateError');
                };
            });
            await enter(page, 'abc');
            await page.click('#Button1');
            await page.waitFor(() => HTMLDialogElement.prototype.showModal.name !== 'failOnce');
            await settle(page);
            assert.equal(await page.evaluate(() => document.querySelector('dialog')), null, 'no box left in the page');
            await page.click('#Edit1');
            await page.press('Control+a');
            await enter(page, '36');
            await page.click('#Button1');
            await page.waitFor(() => document.querySelector('#Label3').textContent !== '');
            assert.equal(await textOf(page, '#Label3'), '36 км/ч – это 10 м/с');
            // And the next box shows.
            await page.click('#Edit1');
            await page.press('Control+a');
            await enter(page, 'x');
            await page.click('#Button1');
            await waitForErrorBox(page);
            assert.equal(await textOf(page, '#errortext'), rejection('x'));
        } finally {
            await page.close();
        }
    });
});
