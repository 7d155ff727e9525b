// The snapshot keeper on hand-written reports, then on the real engine's
// reports: whatever a fold did not change keeps its identity, and the
// snapshot always equals the engine's whole state.
import { readFileSync } from 'node:fs';
import { beforeAll, beforeEach, describe, expect, it } from 'vitest';

import type { Engine } from './engine';
import { loadEngine } from './engineLoader';
import { kMapNames, type Change, type RecordsReport, type RecordsState, type StateSnapshot, type Task } from './entities';
import { SnapshotKeeper } from './snapshotKeeper';
import { randomChanges } from './testing/randomChanges';
import { Random, countFrom, seedFrom } from './testing/randomJson';

const task = (id: string, title: string): Task => ({
  id,
  title,
  projectId: null,
  sectionId: null,
  priority: 4,
  due: { date: '2025-03-14', time: '09:00', recurrence: null },
  completedAt: null,
  createdAt: '',
  deleted: false,
  description: '',
});

describe('SnapshotKeeper', () => {
  let keeper: SnapshotKeeper;
  beforeEach(() => {
    keeper = new SnapshotKeeper();
    keeper.apply({ tasks: { a: task('a', 'A'), b: task('b', 'B') }, projects: {} });
  });

  it('replaces only what a report changes', () => {
    const before = keeper.current;
    const after = keeper.apply({ tasks: { b: task('b', 'B2'), c: task('c', 'C') } });
    expect(after).not.toBe(before);
    expect(after).toBe(keeper.current);
    expect(after.tasks).not.toBe(before.tasks);
    // The old snapshot is untouched: the new map shares its chunks and its key table.
    expect(before.tasks.get('b')?.title).toBe('B');
    expect([before.tasks.size, before.tasks.has('c'), [...before.tasks.keys()]]).toEqual([2, false, ['a', 'b']]);
    for (const name of kMapNames.filter((n) => n !== 'tasks')) expect(after[name]).toBe(before[name]);
    expect(after.tasks.get('a')).toBe(before.tasks.get('a'));
    expect(after.tasks.get('b')?.title).toBe('B2');
    expect([...after.tasks.keys()]).toEqual(['a', 'b', 'c']);
  });

  it.each<[string, RecordsReport]>([
    ['an empty report', {}],
    ['a report of empty maps', { tasks: {}, pages: {} }],
    ['records equal to the ones held', { tasks: { a: task('a', 'A') } }],
  ])('gives back the very same snapshot for %s', (_case, report) => {
    const before = keeper.current;
    expect(keeper.apply(report)).toBe(before);
  });

  it('keeps a record whose content did not change, even as a new object', () => {
    const before = keeper.current;
    const after = keeper.apply({ tasks: { a: task('a', 'A'), b: task('b', 'B!') } });
    expect(after.tasks.get('a')).toBe(before.tasks.get('a'));
    expect(after.tasks.get('b')).not.toBe(before.tasks.get('b'));
  });

  it('tells a due value with its members in another order from the one held', () => {
    const { due, ...rest } = task('a', 'A');
    const reordered: Task = { ...rest, due: { time: due!.time, date: due!.date, recurrence: null } };
    expect(keeper.apply({ tasks: { a: reordered } }).tasks.get('a')).toBe(reordered);
  });

  it('freezes published records, nested values too', () => {
    const record = keeper.current.tasks.get('a')!;
    expect(() => ((record as { title: string }).title = 'changed')).toThrow(TypeError);
    expect(() => ((record.due as { date: string }).date = '2025-01-01')).toThrow(TypeError);
    expect(Object.isFrozen(keeper.current)).toBe(true);
  });

  it('resets to an empty snapshot', () => {
    const before = keeper.current;
    const empty = keeper.reset();
    expect(empty).not.toBe(before);
    expect(empty).toBe(keeper.current);
    for (const name of kMapNames) expect(empty[name].size).toBe(0);
  });
});

describe("SnapshotKeeper over the engine's reports", () => {
  let engine: Engine;
  let keeper: SnapshotKeeper;
  beforeAll(async () => {
    engine = await loadEngine(readFileSync(process.env.WRENFIELD_ENGINE_WASM ?? ''));
  });
  beforeEach(() => {
    engine.call('materializer.reset');
    keeper = new SnapshotKeeper();
  });

  // Folds a batch, applies its report, and checks every identity rule
  // against the snapshot before and the engine's whole state after.
  function foldAndCheck(changes: readonly Change[]): StateSnapshot {
    const before = keeper.current;
    const report = engine.materializerAdd(changes);
    const after = keeper.apply(report);
    const state = engine.materializerState();
    for (const name of kMapNames) {
      const reported: Readonly<Record<string, unknown>> = report[name] ?? {};
      if (Object.keys(reported).length === 0) expect(after[name]).toBe(before[name]);
      for (const [id, record] of before[name]) {
        const now = after[name].get(id);
        if (!(id in reported)) expect(now).toBe(record);
        else if (JSON.stringify(record) === JSON.stringify(state[name][id])) expect(now).toBe(record);
        else expect(now).not.toBe(record);
      }
    }
    expectSameState(after, state);
    return after;
  }

  it('keeps identity through random batches and always equals the engine state', () => {
    const seed = seedFrom('WRENFIELD_SNAPSHOT_SEED', 424242);
    const random = new Random(seed);
    const batches: Change[][] = [];
    for (let i = 0; i < countFrom('WRENFIELD_SNAPSHOT_BATCHES', 300); i++) {
      const batch = randomChanges(random, random.between(1, random.chance(0.9) ? 6 : 60));
      batches.push(batch);
      foldAndCheck(batch);
      // Changes already folded all lose: the same snapshot comes back.
      if (random.chance(0.1)) expect(foldAndCheck(random.pick(batches))).toBe(keeper.current);
    }
    expect(keeper.current.tasks.size, `seed ${seed}`).toBeGreaterThan(0);
  });

  it('gives back the same snapshot when changes all lose', () => {
    const hlc = (counter: number) => `1741770000000-000${counter}-node`;
    const first = foldAndCheck([
      { hlc: hlc(5), entity: 'task', id: 't', field: 'title', value: 'Newest' },
      { hlc: hlc(5), entity: 'task', id: 't', field: 'deleted', value: true },
    ]);
    const older: Change[] = [
      { hlc: hlc(1), entity: 'task', id: 't', field: 'title', value: 'Older' },
      { hlc: hlc(5), entity: 'task', id: 't', field: 'title', value: 'Alpha' }, // tied, and its text sorts lower
      { hlc: hlc(2), entity: 'task', id: 't', field: 'deleted', value: true }, // not the first deletion
      { hlc: hlc(9), entity: 'task', id: 't', field: 'priority', value: 7 }, // refused
      { hlc: hlc(9), entity: 'task', id: 'u', field: 'priority', value: 1 }, // no title yet: not in the state
    ];
    expect(foldAndCheck(older)).toBe(first);
  });

  it('keeps a record when a newer change sets a field to the value it has', () => {
    const first = foldAndCheck([{ hlc: '1741770000000-0000-node', entity: 'project', id: 'p', field: 'name', value: 'Home' }]);
    const report = engine.materializerAdd([{ hlc: '1741770000001-0000-node', entity: 'project', id: 'p', field: 'name', value: 'Home' }]);
    expect(report.projects).toHaveProperty('p');
    expect(keeper.apply(report)).toBe(first);
  });
});

function expectSameState(snapshot: StateSnapshot, state: RecordsState) {
  for (const name of kMapNames) {
    expect([...snapshot[name].keys()], name).toEqual(Object.keys(state[name]));
    expect(Object.fromEntries(snapshot[name]), name).toEqual(state[name]);
  }
}
