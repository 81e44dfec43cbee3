// axe-core's default rules (best practices included) on each page: at start, with a result
// shown, with the error box open and with the input dialog open; and the names a screen reader
// finds. The one exception allowed: colour-contrast on the labels whose described colours force
// it (worked out from the window tables, not listed by hand).
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import { after, before, describe, test } from 'node:test';

import { session } from '../../testing/harness.mjs';
import { enter, openProgram, waitForErrorBox, waitForInputBox } from '../../testing/program.mjs';
import { contrastForcedLabels, programNames, programs } from './tables.mjs';

const require = createRequire(import.meta.url);
const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

const held = session({ before, after });

async function axe(page)
{
    if (!await page.evaluate(() => typeof window.axe === 'object'))
        await page.evaluateScript(axeSource);
    return page.evaluate(async () => {
        const results = await window.axe.run(document, { resultTypes: ['violations'] });
        return results.violations.map((v) => ({
            id: v.id,
            impact: v.impact,
            help: v.help,
            targets: v.nodes.map((n) => n.target.join(' ')),
        }));
    });
}

// The violations left after the allowed colour-contrast ones of this program's labels.
function unexpected(violations, programName)
{
    const forced = new Set(contrastForcedLabels(programName).map((name) => `#${name}`));
    const left = [];
    for (const violation of violations) {
        const targets = violation.id === 'color-contrast' ? violation.targets.filter((t) => !forced.has(t)) : violation.targets;
        if (targets.length > 0)
            left.push({ ...violation, targets });
    }
    return left;
}

// axe's name and role computation, outside axe.run: it needs axe's own tree of the document.
const installNames = (page) => page.evaluate(() => {
    const withTree = (fn) => (element) => {
        if (!element)
            return null;
        window.axe.setup(document);
        try {
            return fn(element);
        } finally {
            window.axe.teardown();
        }
    };
    window.accessibleName = withTree((element) => window.axe.commons.text.accessibleText(element));
    window.accessibleRole = withTree((element) => window.axe.commons.aria.getRole(element));
});

const show = (violations) => violations.map((v) => `${v.id} (${v.help}): ${v.targets.join(', ')}`).join('\n');

describe('axe-core', () => {
    for (const name of programNames) {
        test(`${name} at start and with a result`, async () => {
            const page = await openProgram(held, name);
            try {
                const atStart = unexpected(await axe(page), name);
                assert.deepEqual(atStart, [], show(atStart));
                if (name === 'areaformulas') {
                    await page.click('#Button1');
                    await waitForInputBox(page);
                    const asking = unexpected(await axe(page), name);
                    assert.deepEqual(asking, [], `with the input dialog open:\n${show(asking)}`);
                    await enter(page, '2');
                    await page.press('Enter');
                } else {
                    await enter(page, '100');
                    await page.click('#Button1');
                }
                await page.waitFor((label) => document.getElementById(label).textContent !== '', programs[name].result);
                const withResult = unexpected(await axe(page), name);
                assert.deepEqual(withResult, [], `with a result:\n${show(withResult)}`);
            } finally {
                await page.close();
            }
        });

        test(`${name} with the error box open`, async () => {
            const page = await openProgram(held, name);
            try {
                await page.click('#Button1');
                if (name === 'areaformulas') {
                    await waitForInputBox(page);
                    await page.press('Escape');
                }
                await waitForErrorBox(page);
                const violations = unexpected(await axe(page), name);
                assert.deepEqual(violations, [], show(violations));
            } finally {
                await page.close();
            }
        });
    }

    test('the colour-contrast exceptions are the described colours', () => {
        // Black on green, aqua on green, black on olive or maroon fall short; black on red,
        // aqua or sky blue do not.
        assert.deepEqual(contrastForcedLabels('speedcalc'), ['Label2']);
        assert.deepEqual(contrastForcedLabels('masscalc'), ['Label2']);
        assert.deepEqual(contrastForcedLabels('areaformulas'), ['Label1', 'Label2', 'Label3', 'Label4']);
    });
});

describe('what a screen reader finds', () => {
    const names = (page) => page.evaluate(async () => {
        const name = (selector) => window.accessibleName(document.querySelector(selector));
        return {
            edit: name('#Edit1'),
            button1: name('#Button1'),
            button2: name('#Button2'),
            minimise: name('#minimise'),
            maximise: name('#maximise'),
            close: name('#close'),
            task: name('#taskbutton'),
            live: [...document.querySelectorAll('[aria-live]')].map((e) => e.id).filter(Boolean).sort(),
            landmarks: {
                main: document.querySelectorAll('main').length,
                footer: document.querySelector('#taskbar')?.tagName,
            },
        };
    });

    for (const name of programNames)
        test(name, async () => {
            const program = programs[name];
            const page = await openProgram(held, name);
            try {
                await page.evaluateScript(axeSource);
                await installNames(page);
                const found = await names(page);
                const caption = (id) => program.controls.find((c) => c.name === id).text;
                if (program.prompt)
                    assert.equal(found.edit, caption(program.prompt), 'the entry field is named by its prompt');
                assert.equal(found.button1, caption('Button1'));
                assert.equal(found.button2, caption('Button2'));
                assert.deepEqual([found.minimise, found.maximise, found.close], ['Жиыру', 'Жаю', 'Жабу']);
                assert.equal(found.task, program.title);
                assert.deepEqual(found.landmarks, { main: 1, footer: 'FOOTER' });
                const announced = name === 'areaformulas' ? ['Label1', 'Label2', 'Label3', 'Label4'] : ['Label3'];
                for (const id of announced)
                    assert.ok(found.live.includes(id), `${id} is announced (live: ${found.live})`);
                if (name === 'areaformulas') {
                    await page.click('#Button1');
                    await waitForInputBox(page);
                    const dialog = await page.evaluate(() => ({
                        box: window.accessibleName(document.querySelector('#inputbox')),
                        role: window.accessibleRole(document.querySelector('#inputbox')),
                        field: window.accessibleName(document.querySelector('#inputfield')),
                    }));
                    assert.deepEqual(dialog, { box: 'Формула', role: 'dialog', field: 'Номери-?' });
                    await page.press('Escape');
                } else {
                    await page.click('#Button1');
                }
                await waitForErrorBox(page);
                const box = await page.evaluate(() => ({
                    name: window.accessibleName(document.querySelector('#errorbox')),
                    role: window.accessibleRole(document.querySelector('#errorbox')),
                }));
                assert.deepEqual(box, { name: program.title, role: 'alertdialog' });
            } finally {
                await page.close();
            }
        });
});
