// The store driver over the real engine.wasm and the real SQL bridge of the
// devhost: what it writes, what a restart reads back, and when its cache
// must be rebuilt from the log.
import { readFileSync } from 'node:fs';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

import { ChangeLog } from './changeLog';
import { DatabaseAdapter } from './databaseAdapter';
import type { Engine } from './engine';
import { loadEngine } from './engineLoader';
import type { StateSnapshot } from './entities';
import { SnapshotKeeper } from './snapshotKeeper';
import { startDevhost, type TestDevhost } from './testing/devhost';
import { faultyBridge, type FaultyBridge } from './testing/faultyBridge';
import { TodoStore } from './todoStore';

const kWasm = readFileSync(process.env.WRENFIELD_ENGINE_WASM ?? '');
const kUuidV4 = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/;
const kMarch12 = 1741770000000;

let devhost: TestDevhost;

beforeEach(async () => {
  devhost = await startDevhost();
});

afterEach(() => devhost.stop());

interface Opened {
  engine: Engine;
  bridge: FaultyBridge;
  log: ChangeLog;
  store: TodoStore;
}

// A start of the app over the test's database: a fresh engine, log and store.
async function start(): Promise<Opened> {
  const engine = await loadEngine(kWasm);
  engine.call('test.setNow', { ms: kMarch12 });
  const bridge = faultyBridge(devhost.bridge);
  const log = await ChangeLog.open(new DatabaseAdapter(bridge), engine);
  const store = await TodoStore.open(engine, log, new SnapshotKeeper());
  return { engine, bridge, log, store };
}

const task = (title: string, projectId: string | null = null) => ({ title, projectId, priority: 4, due: null });
const titles = (state: StateSnapshot) => [...state.tasks.values()].map((t) => t.title).sort();

describe('TodoStore.open', () => {
  it('makes a version-4 node id for a new database and keeps it across restarts', async () => {
    const first = await start();
    const nodeId = await first.log.getMeta('nodeId');
    expect(nodeId).toMatch(kUuidV4);
    await first.store.operate('addTask', task('Pay rent'));
    const second = await start();
    expect(await second.log.getMeta('nodeId')).toBe(nodeId);
    const [stored] = await second.log.all();
    expect(stored!.hlc.endsWith(`-${nodeId}`)).toBe(true);
  });

  it('seeds the clock: a change after a restart is newer than every stored one, with the clock set back', async () => {
    const first = await start();
    await first.store.operate('addTask', task('Pay rent'));
    const second = await start();
    const stored = (await second.log.all()).map((c) => c.hlc);
    second.engine.call('test.setNow', { ms: kMarch12 - 86_400_000 });
    await second.store.operate('addTask', task('Water plants'));
    const added = (await second.log.all()).map((c) => c.hlc).slice(stored.length);
    // Same node, zero-padded fields: text order is HLC order.
    expect(added.length).toBeGreaterThan(0);
    expect(added.every((hlc) => stored.every((old) => hlc > old))).toBe(true);
  });

  it('opens a log holding rows it cannot use, and leaves them in the file', async () => {
    const first = await start();
    await first.store.operate('addTask', task('Pay rent'));
    const db = new DatabaseAdapter(devhost.bridge);
    const insert = 'INSERT INTO changes (hlc, entity, id, field, value_json) VALUES (?, ?, ?, ?, ?)';
    const junk = [
      ['1741770000100-0000-x', 'gadget', 'g1', 'name', '"Widget"'],
      ['1741770000101-0000-x', 'task', null, 'title', '"No id"'],
      ['1741770000102-0000-x', null, null, null, null],
      ['not an hlc', 'task', 't9', 'title', '"Bad stamp"'],
      ['1741770000103-0000-x', 'task', 't9', 'priority', '"high"'],
    ];
    for (const row of junk) await db.runAsync(insert, row);
    const second = await start();
    expect(titles(await second.store.state())).toEqual(['Pay rent']);
    const kept = await db.getFirstAsync('SELECT COUNT(*) AS n FROM changes WHERE hlc LIKE ? OR hlc = ?', [
      '%-x',
      'not an hlc',
    ]);
    expect(kept).toEqual({ n: 5 });
  });

  it('opens a log with stored values that are not JSON, skipping those rows with one warning', async () => {
    const first = await start();
    const taskId = await first.store.operate('addTask', task('Pay rent'));
    const db = new DatabaseAdapter(devhost.bridge);
    const insert = 'INSERT INTO changes (hlc, entity, id, field, value_json) VALUES (?, ?, ?, ?, ?)';
    await db.runAsync(insert, ['1741780000000-0000-x', 'task', taskId, 'title', '{"broken']);
    await db.runAsync(insert, ['1741780000001-0000-x', 'task', taskId, 'priority', '']);
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    try {
      const second = await start();
      expect(titles(await second.store.state())).toEqual(['Pay rent']);
      expect(warn.mock.calls).toEqual([['2 stored changes could not be read and were skipped']]);
      // The clock still starts past the skipped rows, whose HLCs are taken.
      await second.store.operate('addTask', task('Water plants'));
      const hlcs = (await db.getAllAsync<{ hlc: string }>('SELECT hlc FROM changes ORDER BY rowid')).map((r) => r.hlc);
      expect(hlcs.at(-1)! > '1741780000001-0000-x').toBe(true);
    } finally {
      warn.mockRestore();
    }
    expect(await db.getFirstAsync('SELECT value_json FROM changes WHERE hlc = ?', ['1741780000000-0000-x'])).toEqual({
      value_json: '{"broken',
    });
  });
});

describe('TodoStore operations', () => {
  it("appends each operation's changes and a restart folds the same state", async () => {
    const { store, log } = await start();
    // Text beyond ASCII takes the longer way into the engine on load.
    const projectId = await store.operate('addProject', { name: 'Café \u{1F426}' });
    const taskId = await store.operate('addTask', task('Pay rent', projectId));
    await store.operate('completeTask', { taskId: taskId!, today: '2025-03-12' });
    const state = await store.state();
    expect(titles(state)).toEqual(['Pay rent']);
    expect(state.tasks.get(taskId!)?.completedAt).not.toBeNull();
    expect(log.version).toBe(3);

    const restarted = await start();
    expect(await restarted.store.state()).toEqual(state);
  });

  it('writes nothing for a refused operation', async () => {
    const { store, log, bridge } = await start();
    const before = bridge.calls('db_begin');
    await expect(store.operate('addTask', task('  '))).rejects.toThrow(new Error('Task title is required'));
    expect(bridge.calls('db_begin')).toBe(before);
    expect(log.version).toBe(0);
    expect(await log.all()).toEqual([]);
  });

  it('stores nothing of an operation whose append fails, and the next read drops what the engine took', async () => {
    const { store, log, bridge } = await start();
    await store.operate('addTask', task('Kept'));
    bridge.failNth('db_commit', 1, 'database or disk is full');
    await expect(store.operate('addTask', task('Lost'))).rejects.toThrow('database or disk is full');
    expect((await log.all()).filter((c) => c.value === 'Lost')).toEqual([]);
    expect(titles(await store.state())).toEqual(['Kept']);
    // The session was rebuilt from the log, so what follows builds on the file.
    await store.operate('addTask', task('After'));
    const restarted = await start();
    expect(titles(await restarted.store.state())).toEqual(['After', 'Kept']);
  });

  it('keeps its cache through overlapping operations, without reading the log again', async () => {
    const { store, bridge } = await start();
    const reads = bridge.calls('db_all');
    await Promise.all(['One', 'Two', 'Three'].map((title) => store.operate('addTask', task(title))));
    expect(titles(await store.state())).toEqual(['One', 'Three', 'Two']);
    expect(bridge.calls('db_all')).toBe(reads);
  });

  it('rebuilds after changes appended by someone else, keeping the records that did not change', async () => {
    const { store, log } = await start();
    const kept = await store.operate('addTask', task('Kept'));
    const edited = await store.operate('addTask', task('Before'));
    const before = await store.state();
    await log.append([
      { hlc: '1741780000000-0000-other-device', entity: 'task', id: edited!, field: 'title', value: 'After' },
    ]);
    const after = await store.state();
    expect(after.tasks.get(edited!)?.title).toBe('After');
    expect(after.tasks.get(kept!)).toBe(before.tasks.get(kept!));
    expect(after.projects).toBe(before.projects);
  });

  it('answers a page content after the log changed', async () => {
    const { store, log } = await start();
    const pageId = await store.operate('addPage', { projectId: null, title: 'Notes' });
    const content = '{"v":1,"blocks":[{"type":"paragraph","text":"Hi"}]}';
    const hlc = '1741780000000-0000-other-device';
    await log.append([{ hlc, entity: 'page', id: pageId!, field: 'content', value: content }]);
    expect(await store.pageContent(pageId!)).toBe(content);
    expect(await store.pageContent('no-such-page')).toBeNull();
  });
});
