// The due-language calls through the typed facade against the real engine.wasm.
import { readFileSync } from 'node:fs';
import { beforeAll, describe, expect, it } from 'vitest';

import type { Engine } from '../core/engine';
import { loadEngine } from '../core/engineLoader';
import {
  dayNumber,
  formatDueLabel,
  formatDueText,
  fromDayNumber,
  parseDueField,
  parseTaskInput,
  presetOf,
  quickDates,
  repeatPresets,
} from './dueLanguage';

let engine: Engine;
beforeAll(async () => {
  engine = await loadEngine(readFileSync(process.env.WRENFIELD_ENGINE_WASM ?? ''));
});

// Wednesday 2025-03-12, noon local time wherever the tests run.
const now = new Date(2025, 2, 12, 12, 0).getTime();

describe('dueLanguage', () => {
  it('splits the composer line and marks its phrases', () => {
    const text = 'Pay rent every 1st 9am p1 #Home';
    const parsed = parseTaskInput(engine, text, now, [{ id: 'p-home', name: 'Home' }]);
    expect(parsed).toEqual({
      title: 'Pay rent',
      due: {
        date: '2025-04-01',
        time: '09:00',
        recurrence: { unit: 'month', interval: 1, dayOfMonth: 1, fromCompletion: false },
      },
      priority: 1,
      projectId: 'p-home',
      spans: [
        { kind: 'recurrence', start: 9, end: 18 },
        { kind: 'time', start: 19, end: 22 },
        { kind: 'priority', start: 23, end: 25 },
        { kind: 'project', start: 26, end: 31 },
      ],
    });
    expect(parsed.spans.map(({ start, end }) => text.slice(start, end))).toEqual(['every 1st', '9am', 'p1', '#Home']);
  });

  it('answers the Due field with a due or its error', () => {
    expect(parseDueField(engine, 'next monday', now)).toEqual({ error: 'Could not understand "next"' });
    expect(parseDueField(engine, 'No date', now)).toEqual({ due: null });
    const field = parseDueField(engine, 'tomorrow 9am', now);
    expect(field).toEqual({ due: { date: '2025-03-13', time: '09:00', recurrence: null } });
    if ('due' in field) expect(formatDueText(engine, field.due)).toBe('2025-03-13 09:00');
  });

  it('labels a due value and names its preset', () => {
    const rule = { unit: 'weekday', interval: 1, weekdays: [1, 2, 3, 4, 5], fromCompletion: false } as const;
    const due = { date: '2025-03-13', time: '09:00', endTime: '10:30', recurrence: rule };
    expect(formatDueLabel(engine, due, '2025-03-12')).toBe('Tomorrow 09:00-10:30 · Every weekday');
    expect(formatDueLabel(engine, null, '2025-03-12')).toBe('No date');
    expect(presetOf(engine, rule)).toBe('weekday');
    expect(repeatPresets(engine).map((preset) => preset.label)).toEqual([
      'None',
      'Every day',
      'Every weekday',
      'Every week',
      'Every month',
    ]);
  });

  it('gives the quick dates and converts day numbers', () => {
    expect(quickDates(engine, '2025-03-12')).toEqual([
      { id: 'today', date: '2025-03-12' },
      { id: 'tomorrow', date: '2025-03-13' },
      { id: 'next-week', date: '2025-03-17' },
    ]);
    expect(dayNumber(engine, '2025-03-12')).toBe(20159);
    expect(fromDayNumber(engine, 20159)).toBe('2025-03-12');
    expect(() => dayNumber(engine, '2025-02-30')).toThrow('"date" must be a YYYY-MM-DD date');
  });
});
