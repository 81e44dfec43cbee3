// A program's page as a user meets it: open it, read its window, type, click, answer its boxes.
// Everything is read from the page's DOM by the ids the page contract names.

// `fromIndex`: reached from the site's index, as a user follows a link, so that the tab has a
// page before it (a tab with one page only may be closed by the page itself in Firefox).
export async function openProgram(held, programName, options = {})
{
    const page = await held.browser.open(options);
    const server = options.server ?? held.server;
    const file = options.file ?? `${programName}.html`;
    if (options.fromIndex)
        await page.goto(server.url('index.html'), { state: null });
    await page.goto(server.url(file));
    return page;
}

// Place, size, texts, colours and fonts of the window and its controls.
export function readWindow(page)
{
    return page.evaluate(() => {
        const systemColour = (name) => {
            const probe = document.createElement('div');
            probe.style.color = name;
            document.body.append(probe);
            const value = getComputedStyle(probe).color;
            probe.remove();
            return value;
        };
        const form = document.querySelector('#Form1');
        const client = document.querySelector('#client');
        const controls = {};
        for (const element of client ? client.children : []) {
            if (!element.id)
                continue;
            const style = getComputedStyle(element);
            controls[element.id] = {
                tag: element.tagName.toLowerCase(),
                left: element.offsetLeft,
                top: element.offsetTop,
                width: element.offsetWidth,
                height: element.offsetHeight,
                exactWidth: element.getBoundingClientRect().width,
                exactHeight: element.getBoundingClientRect().height,
                offsetParent: element.offsetParent?.id ?? null,
                text: element.tagName === 'INPUT' ? element.value : element.textContent,
                background: style.backgroundColor,
                colour: style.color,
                fontFamily: style.fontFamily,
                fontSize: parseFloat(style.fontSize),
                position: style.position,
                borderStyle: [style.borderTopStyle, style.borderLeftStyle, style.borderBottomStyle, style.borderRightStyle],
                borderColour: [style.borderTopColor, style.borderLeftColor, style.borderBottomColor, style.borderRightColor],
                boxShadow: style.boxShadow,
                type: element.getAttribute('type'),
                maxLength: element.maxLength,
                ariaLive: element.getAttribute('aria-live'),
            };
        }
        return {
            state: document.documentElement.dataset.state,
            title: document.title,
            lang: document.documentElement.lang,
            form: form && {
                left: form.offsetLeft,
                top: form.offsetTop,
                width: form.offsetWidth,
                height: form.offsetHeight,
                parent: form.parentElement?.id,
                caption: form.querySelector('.titlebar .caption')?.textContent,
                rect: form.getBoundingClientRect().toJSON(),
                transform: getComputedStyle(form).transform,
                classes: [...form.classList],
            },
            clientBackground: client && getComputedStyle(client).backgroundColor,
            clientOverflow: client && getComputedStyle(client).overflow,
            windowText: systemColour('WindowText'),
            windowColour: (() => {
                const probe = document.createElement('div');
                probe.style.backgroundColor = 'Window';
                document.body.append(probe);
                const value = getComputedStyle(probe).backgroundColor;
                probe.remove();
                return value;
            })(),
            desktop: (() => {
                const desktop = document.querySelector('main#desktop');
                return desktop && { width: desktop.clientWidth, height: desktop.clientHeight };
            })(),
            viewport: { width: innerWidth, height: innerHeight },
            controls,
        };
    });
}

export const activeId = (page) => page.evaluate(() => document.activeElement?.id ?? null);

export const textOf = (page, selector) => page.evaluate((s) => {
    const element = document.querySelector(s);
    if (!element)
        return null;
    return element.tagName === 'INPUT' ? element.value : element.textContent;
}, selector);

export const isOpen = (page, selector) => page.evaluate((s) => document.querySelector(s)?.open === true, selector);

// Types an entry into the focused field as a user pastes it (one editing action).
export async function enter(page, text)
{
    if (text !== '')
        await page.insertText(text);
}

// Replaces Edit1's text: focus by a click, select all, type.
export async function replaceEntry(page, text)
{
    await page.click('#Edit1');
    await page.evaluate(() => document.querySelector('#Edit1').select());
    await page.press('Delete');
    await enter(page, text);
}

export async function waitForErrorBox(page, timeout = 5000)
{
    await page.waitFor(() => document.querySelector('#errorbox')?.open === true, undefined, timeout);
}

export async function waitForInputBox(page)
{
    await page.waitFor(() => document.querySelector('#inputbox')?.open === true);
}

export function readErrorBox(page)
{
    return page.evaluate(() => {
        const box = document.querySelector('#errorbox');
        if (!box)
            return null;
        const labelledBy = box.getAttribute('aria-labelledby');
        const rect = box.getBoundingClientRect();
        return {
            open: box.open,
            modal: box.matches(':modal'),
            role: box.getAttribute('role'),
            name: labelledBy ? labelledBy.split(/\s+/).map((id) => document.getElementById(id)?.textContent ?? '').join(' ') : null,
            caption: box.querySelector('.caption')?.textContent ?? null,
            text: document.querySelector('#errortext')?.textContent ?? null,
            ok: document.querySelector('#errorok')?.textContent ?? null,
            details: document.querySelector('#errordetails') !== null
                && document.querySelector('#errordetails').closest('dialog') === box
                && !document.querySelector('#errordetails').hidden,
            whole: document.querySelector('#errorwhole')?.textContent ?? null,
            focused: document.activeElement?.id ?? null,
            centre: { x: rect.left + rect.width / 2, y: rect.top + rect.height / 2 },
            viewport: { width: innerWidth, height: innerHeight },
        };
    });
}

// Closes an open error box with Enter (OK has the focus) and waits until it is gone.
export async function dismissErrorBox(page)
{
    await page.press('Enter');
    await page.waitFor(() => document.querySelector('#errorbox')?.open !== true);
}

export function readInputBox(page)
{
    return page.evaluate(() => {
        const box = document.querySelector('#inputbox');
        if (!box)
            return null;
        const labelledBy = box.getAttribute('aria-labelledby');
        const field = document.querySelector('#inputfield');
        const prompt = document.querySelector('#inputprompt');
        const rect = box.getBoundingClientRect();
        return {
            open: box.open,
            modal: box.matches(':modal'),
            name: labelledBy ? labelledBy.split(/\s+/).map((id) => document.getElementById(id)?.textContent ?? '').join(' ') : null,
            caption: box.querySelector('.caption')?.textContent ?? null,
            prompt: prompt?.textContent ?? null,
            promptFor: prompt?.htmlFor ?? null,
            promptWrap: prompt ? getComputedStyle(prompt).whiteSpace : null,
            promptAbove: prompt && field ? prompt.getBoundingClientRect().bottom <= field.getBoundingClientRect().top + 1 : false,
            value: field?.value ?? null,
            maxLength: field?.maxLength ?? null,
            selection: field ? [field.selectionStart, field.selectionEnd] : null,
            focused: document.activeElement?.id ?? null,
            ok: document.querySelector('#inputok')?.textContent ?? null,
            cancel: document.querySelector('#inputcancel')?.textContent ?? null,
            centre: { x: rect.left + rect.width / 2, y: rect.top + rect.height / 2 },
            viewport: { width: innerWidth, height: innerHeight },
        };
    });
}

// The labels of the formula window and Label4's background.
export function readFormulaLabels(page)
{
    return page.evaluate(() => ({
        figures: ['Label1', 'Label2', 'Label3'].map((id) => document.getElementById(id)?.textContent),
        figureColours: ['Label1', 'Label2', 'Label3'].map((id) => getComputedStyle(document.getElementById(id)).backgroundColor),
        formula: document.getElementById('Label4')?.textContent,
        colour: getComputedStyle(document.getElementById('Label4')).backgroundColor,
    }));
}

// What the input dialog returns, given by a user: typed and confirmed by Enter; null cancels by Esc.
export async function answerInputBox(page, answer)
{
    await waitForInputBox(page);
    if (answer === null) {
        await page.press('Escape');
    } else {
        await enter(page, answer);
        await page.press('Enter');
    }
    // Gone from the page: the answer has been handed to the program, which has taken it.
    await page.waitFor(() => document.querySelector('#inputbox') === null);
}

// The separator this browser's language gives, by the page's rule: Intl's decimal sign when it is
// one character, else "."; "." too for a language that is no valid tag.
export function browserSeparator(page)
{
    return page.evaluate(() => {
        let sign = '.';
        try {
            sign = new Intl.NumberFormat(navigator.language).formatToParts(1.5).find((p) => p.type === 'decimal')?.value ?? '.';
        } catch {
            // no number format for that language
        }
        return [...sign].length === 1 ? sign : '.';
    });
}

// Edit1's text replaced and the button clicked; returns at once (the caller waits for what it
// expects).
export async function submitEntry(page, entry)
{
    await replaceEntry(page, entry);
    await page.click('#Button1');
}

// A whole calculation, once the program runs: the entry submitted, and what the window then
// shows (the result, or the error box's text).
export async function calculate(page, entry)
{
    await page.waitForState('running');
    // Label3 may hold an earlier result: the click's own answer is a new text or the error box.
    await page.evaluate(() => {
        window.kazcalcLabel3Set = false;
        new MutationObserver(() => { window.kazcalcLabel3Set = true; })
            .observe(document.querySelector('#Label3'), { childList: true, characterData: true, subtree: true });
    });
    await submitEntry(page, entry);
    await page.waitFor(() => window.kazcalcLabel3Set || document.querySelector('#errorbox')?.open === true);
    return page.evaluate(() => ({
        result: document.querySelector('#Label3').textContent,
        error: document.querySelector('#errorbox')?.open ? document.querySelector('#errortext').textContent : null,
    }));
}

export async function closeErrorBox(page)
{
    await page.click('#errorok');
    await page.waitFor(() => document.querySelector('#errorbox')?.open !== true);
}

// The formula program asked by its button and answered in the input dialog; the formula shown.
export async function askFormula(page, answer)
{
    await page.waitForState('running');
    await page.click('#Button1');
    await answerInputBox(page, answer);
    await page.waitFor(() => document.querySelector('#Label4').textContent.trim() !== '');
    return page.evaluate(() => document.querySelector('#Label4').textContent);
}
