// The formula window: "OK" lists the figures, asks in the input dialog and shows the chosen
// formula in Label4; the dialog itself (caption, prompt, field, buttons, keys); answers in turn.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { artifact, session } from '../../testing/harness.mjs';
import {
    activeId, answerInputBox, dismissErrorBox, enter, openProgram, readErrorBox, readFormulaLabels, readInputBox,
    waitForErrorBox, waitForInputBox,
} from '../../testing/program.mjs';
import { answers, colours, figures, rejection, sequences } from './tables.mjs';

const held = session({ before, after });

const settled = (page) => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 50))));

describe('the input dialog', () => {
    test('asks with the figures listed, modal in the middle of the page', async () => {
        const page = await openProgram(held, 'areaformulas');
        try {
            await page.click('#Button1');
            await waitForInputBox(page);
            const box = await readInputBox(page);
            assert.equal(box.open && box.modal, true, 'opened modal');
            assert.equal(box.caption, 'Формула');
            assert.equal(box.name, 'Формула', 'named by its caption');
            assert.equal(box.prompt, 'Номери-?');
            assert.equal(box.promptFor, 'inputfield', 'the prompt names the field');
            assert.ok(!['nowrap', 'pre'].includes(box.promptWrap), `the prompt is word-wrapped (white-space: ${box.promptWrap})`);
            assert.ok(box.promptAbove, 'the prompt stands above the field');
            assert.equal(box.value, '');
            assert.equal(box.maxLength, 255);
            assert.equal(box.focused, 'inputfield');
            assert.equal(box.ok, 'OK');
            assert.equal(box.cancel, 'Cancel');
            assert.ok(Math.abs(box.centre.x - box.viewport.width / 2) <= 2 && Math.abs(box.centre.y - box.viewport.height / 2) <= 2,
                `centred (${JSON.stringify(box.centre)} in ${JSON.stringify(box.viewport)})`);
            assert.deepEqual((await readFormulaLabels(page)).figures, figures, 'the figures are listed before it asks');
            await page.screenshot(artifact('areaformulas-inputbox'));
            // Nothing behind it takes a click.
            const { x, y } = await page.centre('#Button2');
            await page.mouseClick(x, y);
            assert.equal(await page.evaluate(() => document.documentElement.dataset.state), 'running');
            assert.ok(await page.evaluate(() => document.querySelector('#inputbox').open));
            // At most 255 characters typed.
            await page.type('1234567890'.repeat(26));
            assert.equal((await readInputBox(page)).value, '1234567890'.repeat(26).slice(0, 255));
            await page.press('Escape');
            await waitForErrorBox(page);
            await page.screenshot(artifact('areaformulas-errorbox'));
            await dismissErrorBox(page);
            assert.equal(await activeId(page), 'Button1', 'the focus back on OK of the window');
        } finally {
            await page.close();
        }
    });

    // The ways to answer, with "2" typed: OK gives it, every way of cancelling the default (empty).
    const wayRows = [
        { name: 'enter_in_field', how: { key: 'Enter' }, given: '2' },
        { name: 'ok_clicked', how: { click: '#inputok' }, given: '2' },
        { name: 'ok_by_tab_and_space', how: { keys: ['Tab', 'Space'] }, given: '2' },
        { name: 'escape', how: { key: 'Escape' }, given: '' },
        { name: 'cancel_clicked', how: { click: '#inputcancel' }, given: '' },
        { name: 'cancel_by_keyboard_enter', how: { keys: ['Tab', 'Tab', 'Enter'] }, given: '' },
        { name: 'close_box', how: { click: '#inputbox .close' }, given: '' },
    ];
    for (const row of wayRows)
        test(`answered by ${row.name}`, async () => {
            const page = await openProgram(held, 'areaformulas');
            try {
                await page.press('Enter');
                await waitForInputBox(page);
                await enter(page, '2');
                if (row.how.key)
                    await page.press(row.how.key);
                else if (row.how.click)
                    await page.click(row.how.click);
                else
                    for (const key of row.how.keys)
                        await page.press(key);
                await page.waitFor(() => document.querySelector('#inputbox')?.open !== true);
                await settled(page);
                const labels = await readFormulaLabels(page);
                if (row.given === '2') {
                    assert.equal(labels.formula, 'S=(a+b)h/2;   a,b-табандары;   h-биіктігі');
                    assert.equal(labels.colour, colours.clYellow);
                    assert.equal((await readErrorBox(page))?.open ?? false, false);
                } else {
                    await waitForErrorBox(page);
                    assert.equal((await readErrorBox(page)).text, rejection(''));
                    await dismissErrorBox(page);
                    assert.equal(labels.formula, '');
                    assert.equal(labels.colour, colours.clMaroon);
                }
                assert.equal(await activeId(page), 'Button1');
            } finally {
                await page.close();
            }
        });
});

describe('answers', () => {
    for (const row of answers)
        test(row.name, async () => {
            const page = await openProgram(held, 'areaformulas');
            try {
                await page.click('#Button1');
                await answerInputBox(page, row.answer);
                await settled(page);
                if (row.message) {
                    await waitForErrorBox(page);
                    const box = await readErrorBox(page);
                    assert.equal(box.caption, 'areaformulas');
                    assert.equal(box.text, row.message);
                    await dismissErrorBox(page);
                } else {
                    assert.equal((await readErrorBox(page))?.open ?? false, false, 'no error box');
                }
                const labels = await readFormulaLabels(page);
                assert.deepEqual(labels.figures, figures);
                assert.deepEqual(labels.figureColours, [colours.clMaroon, colours.clMaroon, colours.clMaroon]);
                assert.equal(labels.formula, row.formula);
                assert.equal(labels.colour, colours[row.colour]);
                if (row.name === 'two_trapezoid')
                    await page.screenshot(artifact('areaformulas-answered'));
            } finally {
                await page.close();
            }
        });
});

describe('answers in turn', () => {
    for (const row of sequences)
        test(row.name, async () => {
            const page = await openProgram(held, 'areaformulas');
            try {
                let number = 0;
                for (const step of row.steps) {
                    ++number;
                    await page.click('#Button1');
                    await answerInputBox(page, step.answer);
                    await settled(page);
                    if (step.rejected) {
                        await waitForErrorBox(page);
                        assert.equal((await readErrorBox(page)).text, rejection(step.answer ?? ''), `step ${number}`);
                        await dismissErrorBox(page);
                    } else {
                        assert.equal((await readErrorBox(page))?.open ?? false, false, `step ${number}: no error box`);
                    }
                    const labels = await readFormulaLabels(page);
                    assert.deepEqual(labels.figures, figures, `step ${number}`);
                    assert.equal(labels.formula, step.formula, `step ${number}`);
                    assert.equal(labels.colour, colours[step.colour], `step ${number}`);
                }
            } finally {
                await page.close();
            }
        });
});
