// The date picker's and the repeat rules' calls through the typed facade
// against the real engine.wasm.
import { readFileSync } from 'node:fs';
import { beforeAll, describe, expect, it } from 'vitest';

import type { Engine } from '../core/engine';
import { loadEngine } from '../core/engineLoader';
import type { Due } from '../core/entities';
import { nextDue, setDueRecurrence } from '../schedule/recurrence';
import { calendarGrid, pickerKeyAction, placePopover, setDueEndTime, setDueTime } from './dueEditing';

let engine: Engine;
beforeAll(async () => {
  engine = await loadEngine(readFileSync(process.env.WRENFIELD_ENGINE_WASM ?? ''));
});

const mondays: Due = {
  date: '2025-03-10',
  time: '09:00',
  endTime: '10:30',
  recurrence: { unit: 'week', interval: 1, weekdays: [1], fromCompletion: false },
};

describe('due editing', () => {
  it('advances a repeating due and anchors a monthly choice', () => {
    expect(nextDue(engine, mondays, '2025-03-12')).toEqual({ ...mondays, date: '2025-03-17' });
    const lastOfMarch: Due = { date: '2025-03-31', time: null, recurrence: null };
    const everyMonth = { unit: 'month', interval: 1, fromCompletion: false } as const;
    const monthly = setDueRecurrence(engine, lastOfMarch, everyMonth, '2025-03-12');
    expect(monthly?.recurrence).toEqual({ unit: 'month', interval: 1, dayOfMonth: 31, fromCompletion: false });
  });

  it('moves a time range and throws the refusals with the user message', () => {
    // The end would be 24:30, so it goes.
    expect(setDueTime(engine, mondays, '23:00', '2025-03-12')).toStrictEqual({
      date: '2025-03-10',
      time: '23:00',
      recurrence: mondays.recurrence,
    });
    expect(() => setDueTime(engine, null, '25:00', '2025-03-12')).toThrow(new Error('Invalid time "25:00"'));
    expect(() => setDueEndTime(engine, mondays, '08:00')).toThrow(new Error('End time must be after the start time'));
  });

  it('lays out the month grid, the keys and the popup', () => {
    const grid = calendarGrid(engine, 2025, 3);
    expect(grid).toHaveLength(6);
    expect(grid[0]?.[0]).toEqual({ date: '2025-02-24', inMonth: false });
    expect(grid[5]?.[6]).toEqual({ date: '2025-04-06', inMonth: false });
    const pageDown = { key: 'PageDown', ctrlKey: false, altKey: false, metaKey: false };
    expect(pickerKeyAction(engine, '2025-01-31', pageDown)).toEqual({ action: 'move', date: '2025-02-28' });
    const trigger = { top: 700, left: 400, right: 500, bottom: 730 };
    const size = { width: 300, height: 400, windowWidth: 1000, windowHeight: 800 };
    expect(placePopover(engine, trigger, size)).toEqual({ top: 294, left: 200 }); // above: no room below
  });
});
