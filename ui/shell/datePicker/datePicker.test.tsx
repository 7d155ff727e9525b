// @vitest-environment jsdom
// The date picker over the real engine.wasm: the month grid and its keys,
// the quick dates, the time and end-time rows, the repeat choice, the
// footer, the ways the popup closes, and where it is placed. The owner
// below keeps the value, as the composers and the task editor do.
import { readFileSync } from 'node:fs';
import { act, useState } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeAll, beforeEach, describe, expect, it } from 'vitest';

import type { Engine } from '../../core/engine';
import { EngineProvider } from '../../core/engineContext';
import type { Due, Recurrence } from '../../core/entities';
import { loadEngine } from '../../core/engineLoader';
import { DatePicker } from './DatePicker';

declare global {
  var IS_REACT_ACT_ENVIRONMENT: boolean;
}
globalThis.IS_REACT_ACT_ENVIRONMENT = true;

const kToday = '2025-03-12'; // a Wednesday

let engine: Engine;
let root: Root;
let container: HTMLDivElement;
let changes: (Due | null)[];
let openReports: boolean[];

beforeAll(async () => {
  engine = await loadEngine(readFileSync(process.env.WRENFIELD_ENGINE_WASM ?? ''));
});
beforeEach(() => {
  changes = [];
  openReports = [];
  container = document.createElement('div');
  document.body.append(container);
  root = createRoot(container);
});
afterEach(async () => {
  await act(async () => root.unmount());
  container.remove();
});

function Owner({ initial }: { initial: Due | null }) {
  const [value, setValue] = useState(initial);
  return (
    <>
      <input aria-label="Elsewhere" />
      <DatePicker
        value={value}
        today={kToday}
        onChange={(next) => {
          changes.push(next);
          setValue(next);
        }}
        onOpenChange={(open) => openReports.push(open)}
      />
    </>
  );
}

async function render(initial: Due | null) {
  await act(async () =>
    root.render(
      <EngineProvider engine={engine}>
        <Owner initial={initial} />
      </EngineProvider>,
    ),
  );
}

const trigger = () => document.querySelector<HTMLButtonElement>('button[aria-label="Choose due date"]')!;
const popup = () => document.querySelector<HTMLElement>('[role="dialog"][aria-label="Choose due date"]');
const named = (name: string) => document.querySelector<HTMLElement>(`[aria-label="${name}"]`);
const button = (text: string) =>
  [...document.querySelectorAll<HTMLButtonElement>('button')].find((b) => b.textContent === text) ?? null;
const field = (label: string) =>
  [...document.querySelectorAll<HTMLLabelElement>('label')]
    .filter((l) => l.textContent === label)
    .map((l) => document.getElementById(l.htmlFor) as HTMLInputElement)[0] ?? null;
const repeat = () => named('Repeat') as HTMLSelectElement;
const footerLabel = () => document.querySelector('.date-picker__label')?.textContent;
const focusedName = () => document.activeElement?.getAttribute('aria-label') ?? document.activeElement?.textContent;

async function click(element: HTMLElement | null) {
  expect(element).not.toBeNull();
  await act(async () => element!.click());
}

async function open(initial: Due | null) {
  await render(initial);
  await click(trigger());
  expect(popup()).not.toBeNull();
}

async function press(key: string, init: KeyboardEventInit = {}, target = document.activeElement) {
  const event = new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true, ...init });
  await act(async () => void target!.dispatchEvent(event));
  return event;
}

// What a person typing into a time field leaves there ("" while half typed).
async function type(input: HTMLInputElement | null, text: string) {
  expect(input).not.toBeNull();
  await act(async () => {
    input!.focus();
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!.call(input, text);
    input!.dispatchEvent(new Event('input', { bubbles: true }));
  });
}

async function choose(select: HTMLSelectElement, value: string) {
  await act(async () => {
    select.value = value;
    select.dispatchEvent(new Event('change', { bubbles: true }));
  });
}

const at = (date: string, time: string | null = null, more: Partial<Due> = {}): Due => ({
  date,
  time,
  recurrence: null,
  ...more,
});
const everyMonday: Recurrence = { unit: 'week', interval: 1, weekdays: [1], fromCompletion: true };

describe('the month grid', () => {
  it('lays out March 2025 from Monday 24 February with one tabbable day, focused on opening', async () => {
    await open(null);
    const grid = named('March 2025')!;
    expect(grid.getAttribute('role')).toBe('grid');
    expect([...grid.querySelectorAll('th')].map((th) => `${th.textContent}=${th.getAttribute('aria-label')}`)).toEqual([
      'Mo=Monday', 'Tu=Tuesday', 'We=Wednesday', 'Th=Thursday', 'Fr=Friday', 'Sa=Saturday', 'Su=Sunday',
    ]);
    const days = [...grid.querySelectorAll<HTMLButtonElement>('button')];
    expect(days).toHaveLength(42);
    expect(days[0]!.getAttribute('aria-label')).toBe('Monday 24 February 2025');
    expect(days[41]!.getAttribute('aria-label')).toBe('Sunday 6 April 2025');
    const outside = days.filter((d) => d.classList.contains('date-picker__day--outside')).map((d) => d.textContent);
    expect(outside).toEqual(['24', '25', '26', '27', '28', '1', '2', '3', '4', '5', '6']);
    expect(days.filter((d) => d.tabIndex === 0).map((d) => d.dataset.date)).toEqual([kToday]);
    expect(document.activeElement).toBe(named('Wednesday 12 March 2025'));
    expect(named('Wednesday 12 March 2025')!.getAttribute('aria-current')).toBe('date');
    expect(document.querySelector('.date-picker__month-title')?.getAttribute('aria-live')).toBe('polite');
  });

  it('moves by the keys, turning the month when the day leaves it, and selects with Enter', async () => {
    await open(at('2025-01-31'));
    expect(document.activeElement).toBe(named('Friday 31 January 2025'));
    const steps: [string, KeyboardEventInit, string][] = [
      ['PageDown', {}, 'Friday 28 February 2025'], // clamped to the month's length
      ['ArrowRight', {}, 'Saturday 1 March 2025'],
      ['ArrowRight', { ctrlKey: true }, 'Saturday 1 March 2025'], // with a modifier: nothing
      ['ArrowDown', {}, 'Saturday 8 March 2025'],
      ['ArrowRight', {}, 'Sunday 9 March 2025'],
      ['ArrowRight', {}, 'Monday 10 March 2025'],
      ['ArrowRight', {}, 'Tuesday 11 March 2025'],
      ['ArrowRight', {}, 'Wednesday 12 March 2025'],
      ['Home', {}, 'Monday 10 March 2025'],
      ['End', {}, 'Sunday 16 March 2025'],
      ['ArrowUp', {}, 'Sunday 9 March 2025'],
      ['PageUp', {}, 'Sunday 9 February 2025'],
      ['ArrowLeft', {}, 'Saturday 8 February 2025'],
    ];
    for (const [key, init, day] of steps) {
      await press(key, init);
      expect(focusedName(), `${key} to ${day}`).toBe(day);
      expect(named(day.split(' ').slice(2).join(' '))?.getAttribute('role')).toBe('grid');
    }
    expect(changes).toEqual([]);
    const enter = await press('Enter');
    expect(enter.defaultPrevented).toBe(true);
    expect(changes).toEqual([at('2025-02-08')]);
    expect(focusedName()).toBe('Saturday 8 February 2025');
    expect(named('Saturday 8 February 2025')!.closest('td')!.getAttribute('aria-selected')).toBe('true');
  });

  it('turns the month with its buttons and with a click on an outside day', async () => {
    await open(at('2025-03-31'));
    await click(named('Previous month'));
    expect(named('February 2025')?.getAttribute('role')).toBe('grid');
    // The focused day moved a month too, clamped: it is the tabbable one.
    expect(named('Friday 28 February 2025')!.tabIndex).toBe(0);
    await click(named('Next month'));
    await click(named('Next month'));
    expect(named('Monday 28 April 2025')!.tabIndex).toBe(0);
    await click(named('Thursday 1 May 2025'));
    expect(changes).toEqual([at('2025-05-01')]);
    expect(named('May 2025')?.getAttribute('role')).toBe('grid');
  });
});

describe('the quick dates and the footer', () => {
  it('marks the chip of the value\'s date, sets dates, and tells "No date" from "Clear"', async () => {
    await open(at('2025-03-17'));
    const pressed = () =>
      [...named('Quick dates')!.querySelectorAll('button')].filter((b) => b.getAttribute('aria-pressed') === 'true');
    expect(pressed().map((b) => b.textContent)).toEqual(['Next week']);
    expect(footerLabel()).toBe('Mon, 17 Mar');

    await click(button('Tomorrow'));
    expect(changes.at(-1)).toEqual(at('2025-03-13'));
    expect(footerLabel()).toBe('Tomorrow');

    await click(button('No date'));
    expect(changes.at(-1)).toBeNull();
    expect(popup()).not.toBeNull();
    expect(pressed().map((b) => b.textContent)).toEqual(['No date']);
    expect(footerLabel()).toBe('No date');

    await click(button('Today'));
    await click(button('Clear'));
    expect(changes.slice(-2)).toEqual([at(kToday), null]);
    expect(popup()).toBeNull();
    expect(document.activeElement).toBe(trigger());
  });
});

describe('the time rows', () => {
  it('"Add time" with no value makes a due for today at 09:00, and "Remove time" takes it away', async () => {
    await open(null);
    await click(button('Add time'));
    expect(changes).toEqual([at(kToday, '09:00')]);
    expect(document.activeElement).toBe(field('Time'));
    expect(field('End time')).not.toBeNull();
    await click(button('Remove time'));
    expect(changes.at(-1)).toEqual(at(kToday));
    expect(document.activeElement).toBe(button('Add time'));
    expect(field('End time')).toBeNull();
  });

  it('moves a range with its start, drops the end past midnight or with the time; half-typed waits', async () => {
    await open(at(kToday, '09:00', { endTime: '10:30' }));
    await type(field('Time'), '10:00');
    expect(changes.at(-1)).toEqual(at(kToday, '10:00', { endTime: '11:30' }));
    expect(footerLabel()).toBe('Today 10:00-11:30');
    await type(field('Time'), '');
    expect(changes).toHaveLength(1);
    await click(button('Remove time'));
    expect(changes.at(-1)).toStrictEqual(at(kToday));

    await click(button('Add time'));
    await type(field('End time'), '10:30');
    expect(changes.at(-1)).toEqual(at(kToday, '09:00', { endTime: '10:30' }));
    await type(field('Time'), '23:00'); // the end would be 24:30
    expect(changes.at(-1)).toStrictEqual(at(kToday, '23:00'));
    expect(field('End time')!.value).toBe('');
  });

  it('holds an end at or before the start with an alert until the field is left', async () => {
    await open(at(kToday, '09:00', { endTime: '10:30' }));
    await type(field('End time'), '08:00');
    expect(changes).toEqual([]);
    expect(field('End time')!.value).toBe('08:00');
    expect(document.querySelector('[role="alert"]')?.textContent).toBe('End time must be after the start time');

    await act(async () => named('Elsewhere')!.focus());
    expect(field('End time')).toBeNull(); // leaving the popup closed it
    await click(trigger());
    expect(field('End time')!.value).toBe('10:30');

    await type(field('End time'), '09:00');
    expect(document.querySelector('[role="alert"]')).not.toBeNull();
    await act(async () => field('Time')!.focus());
    expect(field('End time')!.value).toBe('10:30');
    expect(document.querySelector('[role="alert"]')).toBeNull();

    await type(field('End time'), '08:00');
    await type(field('End time'), '11:15');
    expect(document.querySelector('[role="alert"]')).toBeNull();
    await type(field('End time'), '');
    expect(changes).toEqual([at(kToday, '09:00', { endTime: '11:15' }), at(kToday, '09:00')]);
  });
});

describe('the repeat choice', () => {
  it('keeps a typed rule through other edits and anchors "Every month" on the date', async () => {
    await open(at('2025-03-10', null, { recurrence: everyMonday }));
    expect(repeat().value).toBe('custom');
    expect([...repeat().options].map((o) => o.textContent)).toEqual([
      'Does not repeat', 'Every day', 'Every weekday', 'Every week', 'Every month', 'Custom (kept)',
    ]);
    await click(button('Tomorrow'));
    await click(button('Add time'));
    expect(changes.at(-1)).toEqual(at('2025-03-13', '09:00', { recurrence: everyMonday }));
    expect(footerLabel()).toBe('Tomorrow 09:00 · Custom repeat');

    await click(named('Monday 31 March 2025'));
    await choose(repeat(), 'month');
    expect(changes.at(-1)?.recurrence).toEqual({ unit: 'month', interval: 1, dayOfMonth: 31, fromCompletion: false });
    expect([...repeat().options].map((o) => o.value)).not.toContain('custom');
    await choose(repeat(), 'none');
    expect(changes.at(-1)).toEqual(at('2025-03-31', '09:00'));
  });

  it('gives a due for today when a repeat is chosen with no value', async () => {
    await open(null);
    await choose(repeat(), 'weekday');
    const weekdays: Recurrence = { unit: 'weekday', interval: 1, weekdays: [1, 2, 3, 4, 5], fromCompletion: false };
    expect(changes).toEqual([at(kToday, null, { recurrence: weekdays })]);
    expect(footerLabel()).toBe('Today · Every weekday');
  });
});

describe('opening and closing', () => {
  it('announces its popup on the trigger and reports opening and closing, also when it goes away open', async () => {
    await render(at(kToday));
    expect(trigger().getAttribute('aria-haspopup')).toBe('dialog');
    expect(trigger().getAttribute('aria-expanded')).toBe('false');
    expect(trigger().classList.contains('is-set')).toBe(true);
    expect(trigger().title).toBe('Choose due date');
    await click(trigger());
    expect(trigger().getAttribute('aria-expanded')).toBe('true');
    expect(popup()!.parentElement).toBe(document.body);
    await click(trigger());
    expect(popup()).toBeNull();
    await click(trigger());
    await act(async () => root.render(<></>));
    expect(openReports).toEqual([true, false, true, false]);
  });

  it('catches Escape outside before other handlers, keeps keys inside from the window, returns focus', async () => {
    // The window's shortcuts listen as the key bubbles up; a dialog around
    // the trigger might even listen first, on the way down.
    const shortcutKeys: string[] = [];
    const earlyKeys: string[] = [];
    const onShortcut = (event: KeyboardEvent) => shortcutKeys.push(event.key);
    const onEarly = (event: KeyboardEvent) => earlyKeys.push(event.key);
    window.addEventListener('keydown', onShortcut);
    document.addEventListener('keydown', onEarly, true);
    try {
      await open(at(kToday));
      await press('q');
      await press('ArrowRight');
      expect(shortcutKeys).toEqual([]);

      earlyKeys.length = 0;
      await press('Escape', {}, named('Elsewhere'));
      expect([...earlyKeys, ...shortcutKeys]).toEqual([]);
      expect(popup()).toBeNull();
      expect(document.activeElement).toBe(trigger());

      for (const inside of [() => button('Today')!, () => repeat(), () => named('Wednesday 12 March 2025')!]) {
        await click(trigger());
        await press('Escape', {}, inside());
        expect(popup()).toBeNull();
        expect(document.activeElement).toBe(trigger());
      }
      expect(shortcutKeys).toEqual([]);
    } finally {
      window.removeEventListener('keydown', onShortcut);
      document.removeEventListener('keydown', onEarly, true);
    }
  });

  it('closes on a press outside but not on one inside, and through "Done"', async () => {
    await open(at(kToday));
    await act(async () => void button('Tomorrow')!.dispatchEvent(new PointerEvent('pointerdown', { bubbles: true })));
    expect(popup()).not.toBeNull();
    await act(async () => void named('Elsewhere')!.dispatchEvent(new PointerEvent('pointerdown', { bubbles: true })));
    expect(popup()).toBeNull();
    await click(trigger());
    await click(button('Done'));
    expect(popup()).toBeNull();
    expect(document.activeElement).toBe(trigger());
    expect(changes).toEqual([]);
  });
});

describe('placement', () => {
  // jsdom lays nothing out: the trigger is where `triggerBox` says and the
  // popup measures 292 by 400.
  let triggerBox = { top: 0, left: 0, right: 0, bottom: 0 };
  function getBoundingClientRect(this: Element) {
    const { top, left, right, bottom } = this === trigger() ? triggerBox : { top: 0, left: 0, right: 0, bottom: 0 };
    return { top, left, right, bottom, x: left, y: top, width: right - left, height: bottom - top } as DOMRect;
  }
  const sizes = { offsetWidth: 292, offsetHeight: 400, clientHeight: 398, scrollHeight: 398 };
  const saved: [object, string, PropertyDescriptor][] = [];
  const replace = (owner: object, name: string, descriptor: PropertyDescriptor) => {
    const before = Object.getOwnPropertyDescriptor(owner, name);
    if (before) saved.push([owner, name, before]);
    Object.defineProperty(owner, name, { configurable: true, ...descriptor });
  };
  const resizeWindow = async (width: number, height: number) => {
    replace(window, 'innerWidth', { value: width });
    replace(window, 'innerHeight', { value: height });
    await act(async () => void window.dispatchEvent(new Event('resize')));
  };
  beforeEach(() => {
    for (const [name, value] of Object.entries(sizes)) {
      replace(HTMLElement.prototype, name, {
        get(this: HTMLElement) {
          return this.classList.contains('date-picker') ? value : 0;
        },
      });
    }
    replace(Element.prototype, 'getBoundingClientRect', { value: getBoundingClientRect });
  });
  afterEach(() => {
    for (const [owner, name, descriptor] of saved.splice(0).reverse()) Object.defineProperty(owner, name, descriptor);
  });

  it('opens above a trigger near the bottom of a short window and is placed again on resize and scroll', async () => {
    const style = () => ({ top: popup()!.style.top, left: popup()!.style.left, maxHeight: popup()!.style.maxHeight });
    triggerBox = { top: 520, left: 600, right: 640, bottom: 550 };
    await resizeWindow(1000, 560);
    await open(at(kToday));
    // Above, right edges aligned: 520 - 6 - 400 and 640 - 292.
    expect(style()).toEqual({ top: '114px', left: '348px', maxHeight: '' });
    await resizeWindow(1000, 1000);
    expect(style()).toEqual({ top: '556px', left: '348px', maxHeight: '' });
    // Mid-window in a short one: neither below nor above fits, so beside it.
    triggerBox = { top: 200, left: 600, right: 640, bottom: 230 };
    replace(window, 'innerHeight', { value: 560 });
    await act(async () => void document.body.dispatchEvent(new Event('scroll')));
    expect(style()).toEqual({ top: '152px', left: '646px', maxHeight: '' });
  });
});
