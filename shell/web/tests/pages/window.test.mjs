// Each program's window in the page: every control against its row of the window's table, first
// focus and tab order, the keys, selection on keyboard focus, scroll bars, the frame's boxes and
// the task-bar button, the window's place in pages of several sizes, and closing.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { artifact, browserName, session } from '../../testing/harness.mjs';
import { activeId, openProgram, readWindow, replaceEntry, textOf, enter } from '../../testing/program.mjs';
import { colours, converterNames, labelTolerance, programNames, programs } from './tables.mjs';

const held = session({ before, after });

describe('each window against its table', () => {
    for (const name of programNames) {
        test(name, async (t) => {
            const program = programs[name];
            const page = await openProgram(held, name);
            try {
                await page.screenshot(artifact(`${name}-window`));
                const shown = await readWindow(page);
                assert.equal(shown.title, program.title, 'the page title is the program title');
                assert.equal(shown.lang, 'kk');
                assert.ok(shown.form, '#Form1 exists');
                assert.equal(shown.form.parent, 'desktop', '#Form1 stands in main#desktop');
                assert.deepEqual([shown.form.left, shown.form.top, shown.form.width, shown.form.height],
                    [192, 109, program.width, program.height], 'window place and outer size');
                assert.equal(shown.form.caption, 'Form1');
                assert.equal(shown.clientBackground, colours.clGreen, 'client area green');
                assert.ok(['auto', 'scroll'].includes(shown.clientOverflow), `client overflow ${shown.clientOverflow}`);
                assert.deepEqual(Object.keys(shown.controls).sort(), program.controls.map((c) => c.name).sort(),
                    'the controls of the table, no more');
                // The modal boxes' templates are copied into the same page: one id, one element.
                const ids = await page.evaluate(() => [...document.querySelectorAll('[id]'),
                    ...[...document.querySelectorAll('template')].flatMap((t) => [...t.content.querySelectorAll('[id]')])]
                    .map((element) => element.id));
                assert.deepEqual(ids.filter((id, at) => ids.indexOf(id) !== at), [], 'each id once in the page and its boxes');

                for (const row of program.controls) {
                    const control = shown.controls[row.name];
                    const where = `${name} ${row.name}`;
                    assert.equal(control.offsetParent, 'client', `${where}: placed in #client`);
                    assert.equal(control.position, 'absolute', `${where}: position`);
                    assert.deepEqual([control.left, control.top], [row.left, row.top], `${where}: place`);
                    assert.equal(control.text, row.text, `${where}: text`);
                    assert.ok(control.fontFamily.includes(row.font), `${where}: font ${control.fontFamily} lacks ${row.font}`);
                    assert.ok(Math.abs(control.fontSize - row.size) <= 0.5, `${where}: font size ${control.fontSize} px, described ${row.size}`);
                    if (row.kind === 'label') {
                        t.diagnostic(`${where}: ${control.exactWidth.toFixed(1)} × ${control.exactHeight.toFixed(1)} `
                            + `(described ${row.width} × ${row.height})`);
                        assert.equal(control.tag, 'div', `${where}: a div`);
                        // The label sizes itself to its text: within max(5 px, 2 %) of the described size.
                        assert.ok(Math.abs(control.exactWidth - row.width) <= labelTolerance(row.width),
                            `${where}: width ${control.exactWidth}, described ${row.width}`);
                        assert.ok(Math.abs(control.exactHeight - row.height) <= labelTolerance(row.height),
                            `${where}: height ${control.exactHeight}, described ${row.height}`);
                        const background = row.background ? colours[row.background] : null;
                        if (background)
                            assert.equal(control.background, background, `${where}: background`);
                        else
                            assert.ok([colours.clGreen, 'rgba(0, 0, 0, 0)', 'transparent'].includes(control.background),
                                `${where}: takes the window's colour, has ${control.background}`);
                        assert.equal(control.colour, row.colour ? colours[row.colour] : shown.windowText, `${where}: text colour`);
                        if (row.text === '')
                            assert.equal(control.ariaLive, 'polite', `${where}: announced when it changes`);
                    } else {
                        assert.deepEqual([control.width, control.height], [row.width, row.height], `${where}: size`);
                        if (row.kind === 'edit') {
                            assert.equal(control.tag, 'input');
                            assert.equal(control.type, 'text');
                            assert.ok(control.maxLength === -1 || control.maxLength >= 1 << 30, `${where}: no length limit (${control.maxLength})`);
                            assert.equal(control.background, shown.windowColour, `${where}: the system window colour`);
                            const [top, left, bottom, right] = control.borderColour;
                            const sunken = control.borderStyle.every((s) => s === 'inset')
                                || (top === left && bottom === right && top !== bottom)
                                || control.boxShadow.includes('inset');
                            assert.ok(sunken, `${where}: sunken border (${control.borderStyle} / ${control.borderColour} / ${control.boxShadow})`);
                        } else {
                            assert.equal(control.tag, 'button');
                            assert.equal(control.type, 'button', `${where}: type=button (no form submission)`);
                        }
                    }
                }
            } finally {
                await page.close();
            }
        });
    }
});

describe('first focus and tab order', () => {
    for (const name of programNames) {
        test(name, async () => {
            const { tabOrder } = programs[name];
            const page = await openProgram(held, name);
            try {
                await page.waitFor((id) => document.activeElement?.id === id, tabOrder[0]);
                const forward = [];
                for (let i = 0; i < tabOrder.length * 2; ++i) {
                    await page.press('Tab');
                    forward.push(await activeId(page));
                }
                // Tab from the last control goes back to the first; the frame's boxes are no Tab stops.
                assert.deepEqual(forward, [...tabOrder.slice(1), ...tabOrder, tabOrder[0]]);
                const backward = [];
                for (let i = 0; i < tabOrder.length * 2; ++i) {
                    await page.press('Shift+Tab');
                    backward.push(await activeId(page));
                }
                const reversed = [...tabOrder].reverse();
                assert.deepEqual(backward, [...reversed, ...reversed]);
            } finally {
                await page.close();
            }
        });
    }
});

describe('the entry field selects all on keyboard focus, not on a click', () => {
    const rows = [
        { name: 'tab_round', keys: ['Tab', 'Tab', 'Tab'], selected: true },
        { name: 'shift_tab_back', keys: ['Tab', 'Shift+Tab'], selected: true },
        { name: 'shift_tab_round', keys: ['Shift+Tab', 'Shift+Tab', 'Shift+Tab'], selected: true },
        { name: 'click', click: true, selected: false },
    ];
    for (const name of converterNames)
        for (const row of rows)
            test(`${name} ${row.name}`, async () => {
                const page = await openProgram(held, name);
                try {
                    await page.waitFor(() => document.activeElement?.id === 'Edit1');
                    await enter(page, '12345');
                    // Caret to the start: nothing selected.
                    await page.evaluate(() => document.querySelector('#Edit1').setSelectionRange(0, 0));
                    if (row.click) {
                        await page.click('#Button1');
                        await page.waitFor(() => document.querySelector('#errorbox')?.open !== true);
                        await page.click('#Edit1');
                    }
                    for (const key of row.keys ?? [])
                        await page.press(key);
                    assert.equal(await activeId(page), 'Edit1');
                    const [start, end] = await page.evaluate(() => {
                        const field = document.querySelector('#Edit1');
                        return [field.selectionStart, field.selectionEnd];
                    });
                    if (row.selected)
                        assert.deepEqual([start, end], [0, 5], 'all the text selected');
                    else
                        assert.equal(start, end, 'a click selects nothing');
                } finally {
                    await page.close();
                }
            });
});

// Keys on the converter window. `focus`: where the keyboard focus is (reached by Tab from the
// entry field holding 36). `then`: what the key did.
const keyRows = [
    { name: 'enter_in_field', focus: 'Edit1', key: 'Enter', then: 'nothing' },
    { name: 'escape_in_field', focus: 'Edit1', key: 'Escape', then: 'nothing' },
    { name: 'space_in_field_types', focus: 'Edit1', key: 'Space', then: 'nothing', entry: '36 ' },
    { name: 'enter_on_calculate', focus: 'Button1', key: 'Enter', then: 'calculated' },
    { name: 'space_on_calculate', focus: 'Button1', key: 'Space', then: 'calculated' },
    { name: 'shift_enter', focus: 'Button1', key: 'Shift+Enter', then: 'nothing' },
    { name: 'control_enter', focus: 'Button1', key: 'Control+Enter', then: 'nothing' },
    { name: 'alt_enter', focus: 'Button1', key: 'Alt+Enter', then: 'nothing' },
    { name: 'shift_space', focus: 'Button1', key: 'Shift+Space', then: 'nothing' },
    { name: 'control_space', focus: 'Button1', key: 'Control+Space', then: 'nothing' },
    { name: 'alt_space', focus: 'Button1', key: 'Alt+Space', then: 'nothing' },
    { name: 'escape_on_calculate', focus: 'Button1', key: 'Escape', then: 'nothing' },
    { name: 'enter_on_close', focus: 'Button2', key: 'Enter', then: 'closed' },
    { name: 'space_on_close', focus: 'Button2', key: 'Space', then: 'closed' },
    { name: 'shift_enter_on_close', focus: 'Button2', key: 'Shift+Enter', then: 'nothing' },
    { name: 'control_space_on_close', focus: 'Button2', key: 'Control+Space', then: 'nothing' },
];

describe('Enter, Space, Esc and modifiers', () => {
    for (const row of keyRows)
        test(row.name, async () => {
            const page = await openProgram(held, 'speedcalc', { fromIndex: true });
            try {
                await page.waitFor(() => document.activeElement?.id === 'Edit1');
                await enter(page, '36');
                const before = await page.evaluate(() => ({ url: location.href, scroll: [scrollX, scrollY] }));
                const steps = { Edit1: 0, Button1: 1, Button2: 2 }[row.focus];
                for (let i = 0; i < steps; ++i)
                    await page.press('Tab');
                assert.equal(await activeId(page), row.focus);
                await page.press(row.key);
                // What the key does, waited for; a key that does nothing is given a frame and a
                // moment to show that it did nothing.
                if (row.then === 'calculated')
                    await page.waitFor(() => document.querySelector('#Label3')?.textContent !== '');
                else if (row.then === 'closed')
                    await page.waitForState('ended');
                else
                    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 50))));
                const after = await page.evaluate(() => ({
                    url: location.href,
                    scroll: [scrollX, scrollY],
                    state: document.documentElement.dataset.state,
                    result: document.querySelector('#Label3')?.textContent ?? null,
                    entry: document.querySelector('#Edit1')?.value ?? null,
                    errorBox: document.querySelector('#errorbox')?.open === true,
                    focus: document.activeElement?.id,
                }));
                assert.equal(after.url, before.url, 'no navigation (form submission)');
                assert.deepEqual(after.scroll, before.scroll, 'the page did not scroll');
                assert.equal(after.errorBox, false, 'no error box');
                if (row.then === 'closed') {
                    assert.equal(after.state, 'ended');
                    return;
                }
                assert.equal(after.state, 'running');
                assert.equal(after.focus, row.focus, 'the focus stays');
                assert.equal(after.entry, row.entry ?? '36', 'the entry field');
                assert.equal(after.result, row.then === 'calculated' ? '36 км/ч – это 10 м/с' : '');
            } finally {
                await page.close();
            }
        });

    test('formula window: Enter and Space on OK ask, with Shift they do not', async () => {
        for (const [key, asks] of [['Enter', true], ['Space', true], ['Shift+Enter', false], ['Alt+Space', false], ['Escape', false]]) {
            const page = await openProgram(held, 'areaformulas');
            try {
                await page.waitFor(() => document.activeElement?.id === 'Button1');
                await page.press(key);
                if (asks)
                    await page.waitFor(() => document.querySelector('#inputbox')?.open === true);
                else
                    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 50))));
                const open = await page.evaluate(() => document.querySelector('#inputbox')?.open === true);
                assert.equal(open, asks, `${key} on OK`);
            } finally {
                await page.close();
            }
        }
    });
});

test('the focused button is drawn as the default button', async () => {
    const page = await openProgram(held, 'speedcalc');
    try {
        const look = () => page.evaluate(() => ['Button1', 'Button2'].map((id) => {
            const style = getComputedStyle(document.getElementById(id));
            return [style.borderTopWidth, style.borderTopColor, style.borderTopStyle, style.outlineStyle,
                style.outlineWidth, style.boxShadow].join(' / ');
        }));
        const unfocused = await look();
        await page.press('Tab');
        assert.equal(await activeId(page), 'Button1');
        const focused = await look();
        assert.notEqual(focused[0], unfocused[0], 'Button1 looks different with the focus');
        assert.equal(focused[1], unfocused[1], 'Button2 looks the same');
        assert.equal(unfocused[0], unfocused[1], 'both alike without the focus');
    } finally {
        await page.close();
    }
});

describe('scroll bars', () => {
    const scrollState = (page) => page.evaluate(() => {
        const client = document.querySelector('#client');
        const form = document.querySelector('#Form1');
        const style = getComputedStyle(client);
        const borders = {
            x: parseFloat(style.borderLeftWidth) + parseFloat(style.borderRightWidth),
            y: parseFloat(style.borderTopWidth) + parseFloat(style.borderBottomWidth),
        };
        return {
            form: [form.offsetLeft, form.offsetTop, form.offsetWidth, form.offsetHeight],
            overflowX: client.scrollWidth > client.clientWidth,
            overflowY: client.scrollHeight > client.clientHeight,
            // The room a scroll bar takes: outer size less inner size less borders.
            barBelow: client.offsetHeight - client.clientHeight - borders.y,
            barRight: client.offsetWidth - client.clientWidth - borders.x,
            places: [...client.children].filter((c) => c.id).map((c) => [c.id, c.offsetLeft, c.offsetTop]),
        };
    });

    for (const name of converterNames)
        test(`${name}: a long result`, async () => {
            const program = programs[name];
            const page = await openProgram(held, name);
            try {
                const start = await scrollState(page);
                assert.equal(start.overflowX || start.overflowY, false, 'no scroll bar at start');
                await enter(page, '0'.repeat(150) + '36');
                await page.click('#Button1');
                await page.waitFor(() => document.querySelector('#Label3').textContent !== '');
                const shown = await scrollState(page);
                assert.deepEqual(shown.form, [192, 109, program.width, program.height], 'the window does not grow');
                assert.ok(shown.overflowX, 'the result reaches past the client area');
                assert.ok(shown.barBelow > 0, 'a horizontal scroll bar is shown');
                assert.deepEqual(shown.places, start.places, 'no control moved');
                // Scrolled to the end, the end of the result is in view.
                const end = await page.evaluate(() => {
                    const client = document.querySelector('#client');
                    client.scrollLeft = client.scrollWidth;
                    const label = document.querySelector('#Label3').getBoundingClientRect();
                    const area = client.getBoundingClientRect();
                    return { labelRight: label.right, areaRight: area.right };
                });
                assert.ok(end.labelRight <= end.areaRight + 0.5, `the result's end can be scrolled to (${JSON.stringify(end)})`);
                await page.screenshot(artifact(`${name}-long-result`));
            } finally {
                await page.close();
            }
        });

    for (const name of programNames)
        test(`${name}: the window made smaller by its corner grip`, async () => {
            const program = programs[name];
            const page = await openProgram(held, name);
            try {
                const start = await scrollState(page);
                const grip = await page.centre('#Form1 .grip[data-edge=se]');
                // To 200 × 150: every window then has controls past both edges of its client area.
                const shrink = { x: program.width - 200, y: program.height - 150 };
                await page.drag(grip, { x: grip.x - shrink.x, y: grip.y - shrink.y });
                const smaller = await scrollState(page);
                assert.deepEqual(smaller.form, [192, 109, 200, 150], 'resized by the drag');
                assert.ok(smaller.overflowX && smaller.overflowY, 'controls reach past both edges');
                assert.ok(smaller.barBelow > 0 && smaller.barRight > 0, 'both scroll bars shown');
                assert.deepEqual(smaller.places, start.places, 'resizing moves no control');
                await page.screenshot(artifact(`${name}-smaller`));
                // And larger again by the right edge and the bottom edge.
                const east = await page.centre('#Form1 .grip[data-edge=e]');
                await page.drag(east, { x: east.x + shrink.x, y: east.y });
                const south = await page.centre('#Form1 .grip[data-edge=s]');
                await page.drag(south, { x: south.x, y: south.y + shrink.y });
                const back = await scrollState(page);
                assert.deepEqual(back.form, [192, 109, program.width, program.height], 'back to the described size');
                assert.equal(back.overflowX || back.overflowY, false, 'no scroll bar at the described size');
            } finally {
                await page.close();
            }
        });
});

describe('the frame and the task bar', () => {
    const frame = (page) => page.evaluate(() => {
        const form = document.querySelector('#Form1');
        const desktop = document.querySelector('#desktop');
        const box = (id) => {
            const element = document.getElementById(id);
            return element && { label: element.getAttribute('aria-label'), tabIndex: element.tabIndex, tag: element.tagName };
        };
        const task = document.querySelector('#taskbutton');
        return {
            place: [form.offsetLeft, form.offsetTop, form.offsetWidth, form.offsetHeight],
            desktop: [desktop.clientWidth, desktop.clientHeight],
            maximised: form.classList.contains('maximised'),
            minimised: form.classList.contains('minimised'),
            visible: form.checkVisibility ? form.checkVisibility() : form.offsetParent !== null,
            boxes: { minimise: box('minimise'), maximise: box('maximise'), close: box('close') },
            task: task && {
                text: task.textContent.trim(),
                name: task.getAttribute('aria-label') ?? task.textContent.trim(),
                tabIndex: task.tabIndex,
                inTaskbar: task.closest('#taskbar') !== null,
                taskbarTag: document.querySelector('#taskbar')?.tagName,
                icon: task.querySelector('img, svg') !== null,
            },
            titlebarIcon: form.querySelector('.titlebar img.icon') !== null,
            places: [...document.querySelector('#client').children].filter((c) => c.id).map((c) => [c.id, c.offsetLeft, c.offsetTop]),
        };
    });

    for (const name of programNames)
        test(name, async () => {
            const program = programs[name];
            const page = await openProgram(held, name);
            try {
                const start = await frame(page);
                assert.deepEqual(start.boxes, {
                    minimise: { label: 'Жиыру', tabIndex: -1, tag: 'BUTTON' },
                    maximise: { label: 'Жаю', tabIndex: -1, tag: 'BUTTON' },
                    close: { label: 'Жабу', tabIndex: -1, tag: 'BUTTON' },
                });
                assert.ok(start.titlebarIcon, 'the title bar shows the icon');
                assert.deepEqual(start.task, {
                    text: program.title, name: program.title, tabIndex: -1, inTaskbar: true, taskbarTag: 'FOOTER', icon: true,
                });

                await page.click('#maximise');
                const maximised = await frame(page);
                assert.ok(maximised.maximised, 'maximised');
                assert.deepEqual(maximised.place, [0, 0, ...maximised.desktop], 'fills the page above the task bar');
                assert.equal(maximised.boxes.maximise.label, 'Қалпына келтіру');
                assert.deepEqual(maximised.places, start.places, 'controls stay where they are');
                await page.screenshot(artifact(`${name}-maximised`));

                await page.click('#maximise');
                const restored = await frame(page);
                assert.ok(!restored.maximised);
                assert.deepEqual(restored.place, start.place, 'restored');
                assert.equal(restored.boxes.maximise.label, 'Жаю');

                await page.click('#minimise');
                const minimised = await frame(page);
                assert.ok(minimised.minimised, 'minimised');
                assert.equal(minimised.visible, false, 'the window is hidden');
                await page.screenshot(artifact(`${name}-minimised`));
                await page.click('#taskbutton');
                const back = await frame(page);
                assert.ok(!back.minimised && back.visible, 'the task-bar button restores it');
                assert.deepEqual(back.place, start.place);
                // The keyboard works in it again.
                await page.press('Tab');
                assert.ok(programs[name].tabOrder.includes(await activeId(page)));
            } finally {
                await page.close();
            }
        });
});

describe("the window's place in pages of several sizes", () => {
    const rows = [
        { name: 'large', viewport: { width: 1280, height: 800 }, placed: 'described' },
        { name: 'smaller', viewport: { width: 700, height: 560 }, placed: 'moved' },
        { name: 'phone', viewport: { width: 360, height: 640 }, placed: 'scaled' },
    ];
    for (const name of programNames)
        for (const row of rows)
            test(`${name} ${row.name}`, async (t) => {
                const program = programs[name];
                const page = await openProgram(held, name, { viewport: row.viewport });
                try {
                    const shown = await readWindow(page);
                    const { form, desktop, viewport } = shown;
                    // MiniBrowser's window is no narrower than its tool bar: a phone's width there
                    // is the narrowest it gives, still narrower than every window.
                    if (browserName === 'webkit' && viewport.width > row.viewport.width) {
                        t.diagnostic(`WebKit's narrowest page: ${viewport.width} × ${viewport.height}`);
                        assert.ok(viewport.width < program.width && viewport.height === row.viewport.height);
                    } else {
                        assert.deepEqual(viewport, row.viewport, 'the page size asked for');
                    }
                    // Its own coordinates stay exact however it is shown.
                    assert.deepEqual([form.width, form.height], [program.width, program.height]);
                    const scale = form.rect.width / program.width;
                    if (row.placed === 'described') {
                        assert.deepEqual([form.left, form.top], [192, 109]);
                        assert.equal(scale, 1);
                    } else if (row.placed === 'moved') {
                        assert.equal(scale, 1, 'not scaled while it fits');
                        assert.ok(form.left >= 0 && form.top >= 0, 'inside the page');
                        assert.ok(form.left < 192 && form.left + program.width <= desktop.width, `moved left to fit (${form.left})`);
                        assert.ok(form.top <= 109);
                    } else {
                        assert.ok(scale < 1, 'scaled down');
                        assert.ok(form.rect.left >= 0 && form.rect.right <= viewport.width + 0.5,
                            `fits the width (${form.rect.left}..${form.rect.right})`);
                        assert.ok(Math.abs(form.rect.height / program.height - scale) < 0.01, 'the same scale both ways');
                        assert.match(form.transform, /^matrix\(/, 'a CSS transform');
                        // Controls keep their places in the window's own coordinates.
                        for (const row2 of program.controls)
                            assert.deepEqual([shown.controls[row2.name].left, shown.controls[row2.name].top], [row2.left, row2.top]);
                        // And work by touch-sized clicks where they are drawn.
                        if (program.tabOrder[0] === 'Edit1') {
                            await page.click('#Edit1');
                            await enter(page, '36');
                            await page.click('#Button1');
                            await page.waitFor(() => document.querySelector('#Label3').textContent !== '');
                            assert.match(await textOf(page, '#Label3'), /^36 /);
                        }
                        // Maximised, it fills the page at its own size: no scale is left over
                        // from the narrow page.
                        await page.click('#maximise');
                        const maximised = await readWindow(page);
                        assert.ok(Math.abs(maximised.form.rect.left) < 0.5 && Math.abs(maximised.form.rect.width - maximised.desktop.width) < 0.5,
                            `fills the page (${maximised.form.rect.left}..${maximised.form.rect.right} of ${maximised.desktop.width})`);
                    }
                    await page.screenshot(artifact(`${name}-page-${row.name}`));
                } finally {
                    await page.close();
                }
            });
});

describe('closing', () => {
    // How the user closes the window: `focus` by Tab steps from the first control, then `key`;
    // or a click on `click`.
    const rows = [
        { name: 'close_button_click', program: 'speedcalc', click: '#Button2' },
        { name: 'close_button_enter', program: 'masscalc', tabs: 2, key: 'Enter' },
        { name: 'close_button_space', program: 'speedcalc', tabs: 2, key: 'Space' },
        { name: 'close_box', program: 'masscalc', click: '#close' },
        { name: 'formula_close_button', program: 'areaformulas', click: '#Button2' },
        { name: 'formula_close_box', program: 'areaformulas', click: '#close' },
    ];
    for (const row of rows)
        test(row.name, async () => {
            const program = programs[row.program];
            const page = await openProgram(held, row.program, { fromIndex: true });
            try {
                if (row.click) {
                    await page.click(row.click);
                } else {
                    for (let i = 0; i < row.tabs; ++i)
                        await page.press('Tab');
                    await page.press(row.key);
                }
                await page.waitForState('ended');
                const ended = await page.evaluate(() => {
                    const section = document.querySelector('section#ended');
                    const link = document.querySelector('a#restart');
                    return {
                        form: document.querySelector('#Form1') !== null,
                        shown: section !== null && (section.checkVisibility ? section.checkVisibility() : section.offsetParent !== null),
                        text: section?.textContent.trim() ?? '',
                        href: link?.getAttribute('href') ?? null,
                        resolved: link ? new URL(link.getAttribute('href'), location.href).href : null,
                        own: location.href,
                        errorBox: document.querySelector('#errorbox')?.open === true,
                    };
                });
                assert.equal(ended.form, false, 'the window is gone');
                assert.ok(ended.shown, 'the page says the program has ended');
                assert.ok(ended.text.length > 0);
                assert.ok(ended.href !== null && !/^[a-z]+:|^\//i.test(ended.href), `a relative link (${ended.href})`);
                assert.ok([program.page, `./${program.page}`].includes(ended.href), `to the page's own file name (${ended.href})`);
                assert.equal(ended.resolved, ended.own, 'a link to the page itself');
                assert.equal(ended.errorBox, false, 'no confirmation');
                await page.screenshot(artifact(`${row.program}-ended-${row.name}`));
                // The link starts it again.
                await page.click('#restart');
                await page.waitForState('running');
                const again = await readWindow(page);
                assert.deepEqual([again.form.left, again.form.top, again.form.width], [192, 109, program.width]);
            } finally {
                await page.close();
            }
        });
});

// A page alone in its tab (opened by a script, or the first page of a tab in Firefox) may close
// itself; where the browser allows it the page goes, else it says the program has ended.
test('closing a page the browser lets close itself', async () => {
    const page = await openProgram(held, 'speedcalc');
    try {
        await page.click('#Button2');
        const end = Date.now() + 5000;
        let outcome = null;
        while (outcome === null && Date.now() < end) {
            if (await page.isClosed()) {
                outcome = 'closed';
                break;
            }
            try {
                if (await page.evaluate(() => document.documentElement.dataset.state === 'ended'
                        && document.querySelector('#ended') !== null))
                    outcome = 'ended';
            } catch {
                // the page is going
            }
            await new Promise((resolve) => setTimeout(resolve, 50));
        }
        assert.ok(outcome === 'closed' || outcome === 'ended', `closed or shown as ended (${outcome})`);
        if (outcome === 'ended')
            assert.equal(await page.evaluate(() => document.querySelector('#Form1')), null);
    } finally {
        await page.close();
    }
});

describe('a calculation replaces the last result', () => {
    for (const name of converterNames)
        test(name, async () => {
            const page = await openProgram(held, name);
            try {
                const width = () => page.evaluate(() => document.querySelector('#Label3').getBoundingClientRect().width);
                await enter(page, '100');
                await page.click('#Button1');
                await page.waitFor(() => document.querySelector('#Label3').textContent !== '');
                const wide = await width();
                await replaceEntry(page, '36');
                await page.click('#Button1');
                await page.waitFor(() => /^36 /.test(document.querySelector('#Label3').textContent));
                const narrow = await width();
                assert.ok(narrow < wide, `the label narrows again (${wide} → ${narrow})`);
                assert.equal(await activeId(page), 'Button1', 'a click leaves the focus on the button');
            } finally {
                await page.close();
            }
        });
});
