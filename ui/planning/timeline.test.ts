// The timeline's calls through the typed facade against the real engine.wasm.
import { readFileSync } from 'node:fs';
import { beforeAll, describe, expect, it } from 'vitest';

import type { Engine } from '../core/engine';
import { loadEngine } from '../core/engineLoader';
import type { Task } from '../core/entities';
import {
  dropRange,
  layoutTimeline,
  moveRange,
  pixelsToMinutes,
  planSummary,
  rangeToTimes,
  taskDuration,
} from './timeline';

let engine: Engine;
beforeAll(async () => {
  engine = await loadEngine(readFileSync(process.env.WRENFIELD_ENGINE_WASM ?? ''));
});

const task = (id: string, time: string | null, endTime?: string): Task => ({
  id,
  title: `Task ${id}`,
  projectId: null,
  sectionId: null,
  priority: 4,
  due: { date: '2025-03-12', time, ...(endTime ? { endTime } : {}), recurrence: null },
  completedAt: null,
  createdAt: '2025-03-01T09:00:00.000Z',
  deleted: false,
  description: '',
});

describe('timeline', () => {
  it('lays out overlapping blocks in shared columns', () => {
    const tasks = [
      task('D', '11:00', '11:30'),
      task('C', '10:00', '11:00'),
      task('A', '09:00', '10:00'),
      task('B', '09:30', '10:30'),
    ];
    expect(layoutTimeline(engine, tasks)).toEqual([
      { task: 'A', startMin: 540, endMin: 600, column: 0, columns: 2 },
      { task: 'B', startMin: 570, endMin: 630, column: 1, columns: 2 },
      { task: 'C', startMin: 600, endMin: 660, column: 0, columns: 2 },
      { task: 'D', startMin: 660, endMin: 690, column: 0, columns: 1 },
    ]);
  });

  it('drops a task with a 90-minute range at 23:30 so that it ends the day', () => {
    const range = dropRange(engine, 23 * 60 + 30, taskDuration(engine, task('r', '08:00', '09:30')));
    expect(range).toEqual({ start: 1350, end: 1440 });
    expect(rangeToTimes(engine, range)).toEqual({ time: '22:30', endTime: '23:59' });
    expect(dropRange(engine, 13 * 60 + 20, taskDuration(engine, task('n', '08:00')))).toEqual({ start: 795, end: 855 });
  });

  it('moves a block by pixels snapped to the quarter hour', () => {
    expect(moveRange(engine, { start: 540, end: 600 }, pixelsToMinutes(engine, 40))).toEqual({ start: 585, end: 645 });
  });

  it('summarises the day', () => {
    const groups = {
      overdue: [],
      allDay: [task('x', null)],
      timeBlocked: [task('a', '09:00', '10:30'), task('b', '14:00', '14:45')],
    };
    expect(planSummary(engine, groups)).toBe('3 tasks · 2h 15m');
    expect(planSummary(engine, { overdue: [], allDay: [], timeBlocked: [] })).toBe('No tasks');
  });

  it('throws the engine message for a bad range', () => {
    expect(() => rangeToTimes(engine, { start: 600, end: 600 })).toThrow(
      '"range" must be {start, end}: whole minutes with 0 <= start < end <= 1440',
    );
  });
});
