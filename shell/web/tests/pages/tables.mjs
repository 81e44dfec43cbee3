// The windows as described (one row per control) and the cases the desktop builds are tested
// with: entries calculated and rejected, answers to the formula dialog.

export const colours = {
    clGreen: 'rgb(0, 128, 0)',
    clMaroon: 'rgb(128, 0, 0)',
    clRed: 'rgb(255, 0, 0)',
    clAqua: 'rgb(0, 255, 255)',
    clOlive: 'rgb(128, 128, 0)',
    clSkyBlue: 'rgb(166, 202, 240)',
    clYellow: 'rgb(255, 255, 0)',
};

// `colour` null: the system's window-text colour; `background` null: the window's own (green).
const label = (name, left, top, width, height, text, background, size, colour = null) =>
    ({ name, kind: 'label', left, top, width, height, text, background, font: 'Times New Roman', size, colour });
const edit = (name, left, top, width, height) =>
    ({ name, kind: 'edit', left, top, width, height, text: '', font: 'MS Sans Serif', size: 11 });
const button = (name, left, top, text) =>
    ({ name, kind: 'button', left, top, width: 75, height: 25, text, font: 'MS Sans Serif', size: 11 });

export const programs = {
    speedcalc: {
        page: 'speedcalc.html',
        title: 'speedcalc',
        width: 518,
        height: 399,
        controls: [
            label('Label1', 16, 40, 447, 27, 'Км/саг-ты м/с-ка айналдыратын программа', 'clRed', 24),
            label('Label2', 0, 104, 265, 21, 'Жылдамдыкты енгизиниз км/саг', null, 19, 'clAqua'),
            label('Label3', 59, 176, 5, 21, '', 'clOlive', 19),
            edit('Edit1', 288, 104, 121, 21),
            button('Button1', 56, 240, 'есептеу'),
            button('Button2', 312, 240, 'жабу'),
        ],
        tabOrder: ['Edit1', 'Button1', 'Button2'],
        prompt: 'Label2',
        result: 'Label3',
    },
    masscalc: {
        page: 'masscalc.html',
        title: 'masscalc',
        width: 622,
        height: 480,
        controls: [
            label('Label1', 48, 16, 505, 23, 'Тоннамен берілген салмакты кг-га аударатын программа ', 'clAqua', 21),
            label('Label2', 32, 88, 198, 19, 'Салмакты тоннамен бериниз', null, 16),
            label('Label3', 96, 144, 5, 23, '', 'clSkyBlue', 21),
            edit('Edit1', 256, 88, 121, 21),
            button('Button1', 80, 200, 'есептеу'),
            button('Button2', 304, 200, 'жабу'),
        ],
        tabOrder: ['Edit1', 'Button1', 'Button2'],
        prompt: 'Label2',
        result: 'Label3',
    },
    areaformulas: {
        page: 'areaformulas.html',
        title: 'areaformulas',
        width: 659,
        height: 480,
        controls: [
            label('Label1', 123, 40, 7, 31, '', 'clMaroon', 27),
            label('Label2', 120, 80, 7, 31, '', 'clMaroon', 27),
            label('Label3', 120, 128, 7, 31, '', 'clMaroon', 27),
            label('Label4', 120, 176, 7, 31, '', 'clMaroon', 27),
            button('Button1', 120, 264, 'OK'),
            button('Button2', 264, 264, 'Close'),
        ],
        tabOrder: ['Button1', 'Button2'],
        result: 'Label4',
    },
};

export const converterNames = ['speedcalc', 'masscalc'];
export const programNames = Object.keys(programs);

// The label-size rule: within max(5 px, 2 %) of the described size.
export const labelTolerance = (described) => Math.max(5, 0.02 * described);

// ---------------------------------------------------------------------------------------------
// Converter entries. Sentences are written with "."; the first full stop after " – это " is the
// decimal separator.

export function withSeparator(sentence, separator)
{
    const middle = sentence.indexOf(' – это ');
    if (middle < 0)
        return sentence;
    const point = sentence.indexOf('.', middle);
    return point < 0 ? sentence : sentence.slice(0, point) + separator + sentence.slice(point + 1);
}

export const calculated = [
    { name: 'hundred', program: 'speedcalc', entry: '100', sentence: '100 км/ч – это 27.7777777777778 м/с' },
    { name: 'whole_result', program: 'speedcalc', entry: '36', sentence: '36 км/ч – это 10 м/с' },
    { name: 'one', program: 'speedcalc', entry: '1', sentence: '1 км/ч – это 0.277777777777778 м/с' },
    { name: 'zero', program: 'speedcalc', entry: '0', sentence: '0 км/ч – это 0 м/с' },
    { name: 'negative', program: 'speedcalc', entry: '-36', sentence: '-36 км/ч – это -10 м/с' },
    { name: 'minus_eighteen', program: 'speedcalc', entry: '-18', sentence: '-18 км/ч – это -5 м/с' },
    { name: 'precise_quotient', program: 'speedcalc', entry: '29495', sentence: '29495 км/ч – это 8193.05555555556 м/с' },
    { name: 'largest_speed', program: 'speedcalc', entry: '2147483647', sentence: '2147483647 км/ч – это 596523235.277778 м/с' },
    { name: 'blanks_before', program: 'speedcalc', entry: '  18', sentence: '  18 км/ч – это 5 м/с' },
    { name: 'plus_sign', program: 'speedcalc', entry: '+72', sentence: '+72 км/ч – это 20 м/с' },
    { name: 'hexadecimal', program: 'speedcalc', entry: '$24', sentence: '$24 км/ч – это 10 м/с' },
    { name: 'leading_zeros', program: 'speedcalc', entry: '00036', sentence: '00036 км/ч – это 10 м/с' },
    { name: 'five_after_blank', program: 'masscalc', entry: ' 5', sentence: ' 5 т – это 5000 кг' },
    { name: 'smallest', program: 'masscalc', entry: '-2147483648', sentence: '-2147483648 т – это -2147483648000 кг' },
    { name: 'largest', program: 'masscalc', entry: '2147483647', sentence: '2147483647 т – это 2147483647000 кг' },
    { name: 'hexadecimal_wraps', program: 'masscalc', entry: '$FFFFFFFF', sentence: '$FFFFFFFF т – это -1000 кг' },
    { name: 'x_hexadecimal', program: 'masscalc', entry: 'x10', sentence: 'x10 т – это 16000 кг' },
    { name: 'x_capital_hexadecimal', program: 'masscalc', entry: 'x1A', sentence: 'x1A т – это 26000 кг' },
    { name: 'zero_x_negated', program: 'masscalc', entry: '-0x10', sentence: '-0x10 т – это -16000 кг' },
];

export const rejection = (text) => `'${text}' is not a valid integer value.`;

export const rejected = [
    { name: 'empty', program: 'speedcalc', entry: '' },
    { name: 'fraction', program: 'speedcalc', entry: '1.5' },
    { name: 'comma_fraction', program: 'masscalc', entry: '1,5' },
    { name: 'trailing_blank', program: 'speedcalc', entry: '5 ' },
    { name: 'tab_before', program: 'masscalc', entry: '\t5' },
    { name: 'blank_after_sign', program: 'speedcalc', entry: '- 5' },
    { name: 'two_signs', program: 'masscalc', entry: '--5' },
    { name: 'plus_minus', program: 'speedcalc', entry: '+-5' },
    { name: 'dollar_only', program: 'masscalc', entry: '$' },
    { name: 'prefix_only', program: 'speedcalc', entry: '0x' },
    { name: 'sign_only', program: 'masscalc', entry: '-' },
    { name: 'late_prefix', program: 'speedcalc', entry: '00x5' },
    { name: 'out_of_range', program: 'masscalc', entry: '2147483648' },
    { name: 'below_range', program: 'speedcalc', entry: '-2147483649' },
    { name: 'markup', program: 'speedcalc', entry: '<b>5</b>' },
    { name: 'script_markup', program: 'masscalc', entry: '<img src=x onerror="document.title=1">' },
    { name: 'cyrillic', program: 'masscalc', entry: 'бес' },
    { name: 'outside_bmp', program: 'speedcalc', entry: '5\u{1F600}' },
    // A pasted text may hold a NUL character; the message still quotes all of it.
    { name: 'nul_inside', program: 'speedcalc', entry: '5\u00005' },
];

// The error box's text: whole up to 4000 characters (code points), else the first and last 60
// on lines of their own with "…" between, as the desktop builds show it.
export function errorBoxExcerpt(text)
{
    const characters = [...text];
    if (characters.length <= 4000)
        return text;
    return characters.slice(0, 60).join('') + '\n…\n' + characters.slice(-60).join('');
}

// ---------------------------------------------------------------------------------------------
// The formula window.

export const figures = ['1.Ушбурыш ауданы', '2.Трапеция ауданы', '3.Шенбер ауданы'];
export const formulas = {
    triangle: 'S=ah/2;   a-табаны;   h-биіктігі',
    trapezoid: 'S=(a+b)h/2;   a,b-табандары;   h-биіктігі',
    circle: 'S=Pi*r*r;   Pi=3.14;   r-радиус',
};

// `answer` null: the dialog cancelled. `message` empty: no error box.
const { triangle, trapezoid, circle } = formulas;
export const answers = [
    { name: 'one_triangle', answer: '1', formula: triangle, colour: 'clYellow' },
    { name: 'two_trapezoid', answer: '2', formula: trapezoid, colour: 'clYellow' },
    { name: 'three_circle', answer: '3', formula: circle, colour: 'clYellow' },
    { name: 'four_no_formula', answer: '4', formula: '', colour: 'clYellow' },
    { name: 'zero_no_formula', answer: '0', formula: '', colour: 'clYellow' },
    { name: 'minus_one_no_formula', answer: '-1', formula: '', colour: 'clYellow' },
    { name: 'dollar_hexadecimal', answer: '$2', formula: trapezoid, colour: 'clYellow' },
    { name: 'x_hexadecimal', answer: 'x1', formula: triangle, colour: 'clYellow' },
    { name: 'blank_before', answer: ' 3', formula: circle, colour: 'clYellow' },
    { name: 'leading_zero', answer: '01', formula: triangle, colour: 'clYellow' },
    { name: 'plus_sign', answer: '+2', formula: trapezoid, colour: 'clYellow' },
    { name: 'trailing_blank', answer: '3 ', formula: '', colour: 'clMaroon', message: rejection('3 ') },
    { name: 'empty_ok', answer: '', formula: '', colour: 'clMaroon', message: rejection('') },
    { name: 'cancelled', answer: null, formula: '', colour: 'clMaroon', message: rejection('') },
    { name: 'fraction', answer: '1.5', formula: '', colour: 'clMaroon', message: rejection('1.5') },
    { name: 'markup', answer: '<b>2</b>', formula: '', colour: 'clMaroon', message: rejection('<b>2</b>') },
    { name: 'cyrillic', answer: 'екі', formula: '', colour: 'clMaroon', message: rejection('екі') },
    { name: 'out_of_range', answer: '2147483648', formula: '', colour: 'clMaroon', message: rejection('2147483648') },
    // Read whole: cut at its NUL character it would read as 1.
    { name: 'nul_inside', answer: '1\u0000x', formula: '', colour: 'clMaroon', message: rejection('1\u0000x') },
];

// Answers in turn: Label4 turns yellow at the first whole number and never back, keeps the last
// formula through numbers without one, and is left as it was by a rejected or cancelled answer.
const step = (answer, formula, colour, rejected = false) => ({ answer, formula, colour, rejected });
export const sequences = [
    { name: 'no_formula_before_any', steps: [step('4', '', 'clYellow'), step('0', '', 'clYellow'), step('-1', '', 'clYellow'), step('2', trapezoid, 'clYellow')] },
    { name: 'no_formula_keeps_the_last', steps: [step('3', circle, 'clYellow'), step('4', circle, 'clYellow'), step('0', circle, 'clYellow'), step('-1', circle, 'clYellow'), step('1', triangle, 'clYellow')] },
    { name: 'rejected_first_stays_maroon', steps: [step('3 ', '', 'clMaroon', true), step(null, '', 'clMaroon', true), step('4', '', 'clYellow')] },
    { name: 'rejected_later_keeps_formula', steps: [step('2', trapezoid, 'clYellow'), step('3 ', trapezoid, 'clYellow', true), step(null, trapezoid, 'clYellow', true), step('', trapezoid, 'clYellow', true), step('x3', circle, 'clYellow'), step('$1', triangle, 'clYellow')] },
];

// ---------------------------------------------------------------------------------------------
// Colour contrast the described colours force (WCAG 2 relative luminance; large text from 24 px,
// as axe-core counts it). Text in the system's window colour is taken as black.

function luminance(rgb)
{
    const [r, g, b] = rgb.match(/\d+/g).map(Number).map((c) => {
        const v = c / 255;
        return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

export function contrast(foreground, background)
{
    const [a, b] = [luminance(foreground), luminance(background)].sort((x, y) => y - x);
    return (a + 0.05) / (b + 0.05);
}

// The labels whose described text and background colours fall short of axe's colour-contrast
// rule (4.5:1, or 3:1 for large text), with the background as it is at start and after the
// program's own changes (Label4 turns yellow).
export function contrastForcedLabels(programName)
{
    const program = programs[programName];
    const forced = [];
    for (const control of program.controls) {
        if (control.kind !== 'label')
            continue;
        const foreground = control.colour ? colours[control.colour] : 'rgb(0, 0, 0)';
        const backgrounds = [colours[control.background ?? 'clGreen']];
        if (programName === 'areaformulas' && control.name === 'Label4')
            backgrounds.push(colours.clYellow);
        const needed = control.size >= 24 ? 3 : 4.5;
        if (backgrounds.some((background) => contrast(foreground, background) < needed))
            forced.push(control.name);
    }
    return forced;
}
