// The task editor's save and the Upcoming add row's due through the facade
// against the real engine.wasm.
import { readFileSync } from 'node:fs';
import { beforeAll, describe, expect, it } from 'vitest';

import type { Engine } from '../core/engine';
import { loadEngine } from '../core/engineLoader';
import type { Task } from '../core/entities';
import { dueForDay, taskEditPatch, type TaskEditForm } from './taskEditing';

let engine: Engine;
beforeAll(async () => {
  engine = await loadEngine(readFileSync(process.env.WRENFIELD_ENGINE_WASM ?? ''));
});

// Wednesday 2025-03-12, noon local time wherever the tests run.
const now = new Date(2025, 2, 12, 12, 0).getTime();

const task: Task = {
  id: 't',
  title: 'Call Ann',
  projectId: null,
  sectionId: null,
  priority: 4,
  due: { date: '2025-03-17', time: null, recurrence: { unit: 'week', interval: 1, weekdays: [1], fromCompletion: false } },
  completedAt: null,
  createdAt: '2025-03-01T09:00:00.000Z',
  deleted: false,
  description: 'Buy **milk**',
};
const unchanged: TaskEditForm = {
  title: task.title,
  description: task.description,
  priority: task.priority,
  projectId: task.projectId,
  due: { ...task.due!, endTime: '' },
};

describe('taskEditPatch', () => {
  it('is null for an untouched form and holds only what changed', () => {
    expect(taskEditPatch(engine, task, unchanged)).toBeNull();
    expect(taskEditPatch(engine, task, { ...unchanged, title: ' Call Bob ', priority: 1, due: null })).toEqual({
      title: 'Call Bob',
      priority: 1,
      due: null,
    });
  });

  it('refuses an empty title with the user message', () => {
    expect(() => taskEditPatch(engine, task, { ...unchanged, title: '  ' })).toThrow('Title is required');
  });
});

describe('dueForDay', () => {
  it('puts the typed time and rule on the day', () => {
    expect(dueForDay(engine, 'Dentist tomorrow 4pm', '2025-03-20', now)).toEqual({
      date: '2025-03-20',
      time: '16:00',
      recurrence: null,
    });
    expect(dueForDay(engine, 'Dentist', '2025-03-20', now)).toEqual({ date: '2025-03-20', time: null, recurrence: null });
  });
});
