// The change log against the real SQL bridge of the devhost and the real
// engine.wasm (which decides what pruning deletes).
import { readFileSync } from 'node:fs';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';

import { ChangeLog } from './changeLog';
import { DatabaseAdapter } from './databaseAdapter';
import type { Engine } from './engine';
import { loadEngine } from './engineLoader';
import type { Change } from './entities';
import { startDevhost, type TestDevhost } from './testing/devhost';

let engine: Engine;
let devhost: TestDevhost;
let db: DatabaseAdapter;
let log: ChangeLog;

beforeAll(async () => {
  engine = await loadEngine(readFileSync(process.env.WRENFIELD_ENGINE_WASM ?? ''));
});

beforeEach(async () => {
  devhost = await startDevhost();
  db = new DatabaseAdapter(devhost.bridge);
  log = await ChangeLog.open(db, engine);
});

afterEach(() => devhost.stop());

const at = (ms: number, node = 'node-a') => `${String(1741770000000 + ms).padStart(13, '0')}-0000-${node}`;
const change = (ms: number, field: string, value?: unknown, id = 't1'): Change => ({
  hlc: at(ms),
  entity: 'task',
  id,
  field,
  ...(value === undefined ? {} : { value }),
});
const rowCount = async () => (await db.getFirstAsync<{ n: number }>('SELECT COUNT(*) AS n FROM changes'))!.n;

describe('ChangeLog schema', () => {
  it('creates both tables and the partial index, and opening again changes nothing', async () => {
    const schema = () => db.getAllAsync('SELECT type, name, sql FROM sqlite_master ORDER BY name');
    const created = await schema();
    expect(created.map((row) => row.name)).toEqual([
      'changes',
      'changes_page_content',
      'meta',
      'sqlite_autoindex_changes_1',
      'sqlite_autoindex_meta_1',
    ]);
    expect(created.find((row) => row.name === 'changes_page_content')?.sql).toBe(
      "CREATE INDEX changes_page_content ON changes (id, hlc) WHERE entity = 'page' AND field = 'content'",
    );
    await log.append([change(1, 'title', 'Pay rent')]);
    await ChangeLog.open(db, engine);
    expect(await schema()).toEqual(created);
    expect(await rowCount()).toBe(1);
  });
});

describe('ChangeLog.append', () => {
  it('stores changes that a fresh log over the same file reads back in storage order', async () => {
    const changes = [
      change(5, 'title', 'Pay rent \u{1F426}'),
      change(2, 'due', { date: '2025-03-14', time: null, recurrence: null }),
      change(9, 'description'), // no value: stored as null
      change(1, 'priority', 1.5),
    ];
    await log.append(changes);
    const reopened = await ChangeLog.open(db, engine);
    expect(await reopened.all()).toEqual(changes.map((c) => ({ value: null, ...c })));
    expect(await db.getFirstAsync('SELECT value_json FROM changes WHERE field = ?', ['description'])).toEqual({
      value_json: 'null',
    });
    expect(reopened.version).toBe(0);
    expect(log.version).toBe(1);
  });

  it('keeps the stored row of an HLC appended again, and counts every attempt', async () => {
    await log.append([change(1, 'title', 'first')]);
    await log.append([change(1, 'title', 'second'), change(2, 'title', 'new')]);
    expect((await log.all()).map((c) => c.value)).toEqual(['first', 'new']);
    expect(log.version).toBe(2);
  });

  it.each([
    ['an empty hlc', { ...change(3, 'title', 'x'), hlc: '' }],
    ['no hlc', { entity: 'task', id: 't1', field: 'title', value: 'x' }],
    ['an hlc that is not text', { ...change(3, 'title', 'x'), hlc: 42 }],
  ])('stores none of a list whose third change has %s, and still counts the attempt', async (_case, bad) => {
    const list = [change(1, 'title', 'a'), change(2, 'priority', 2), bad as Change, change(4, 'deleted', false)];
    await expect(log.append(list)).rejects.toThrow(new Error('Change is missing an hlc'));
    expect(await rowCount()).toBe(0);
    expect(log.version).toBe(1);
  });

  it('stores a long list whole and in order', async () => {
    const list = Array.from({ length: 2500 }, (_, n) => change(n, 'title', `v${n}`));
    await log.append(list);
    expect((await log.all()).map((c) => c.value)).toEqual(list.map((c) => c.value));
  });

  it('stores none of a long list that the host refuses part way, and gives the host message', async () => {
    const list = Array.from({ length: 1500 }, (_, n) => change(n, 'title', `v${n}`));
    list[1400] = { ...list[1400]!, id: { not: 'text' } as unknown as string };
    await expect(log.append(list)).rejects.toThrow(
      'unsupported parameter type: only null, number, string and boolean are allowed',
    );
    expect(await rowCount()).toBe(0);
  });

  it('runs appends one after another in the order asked', async () => {
    await Promise.all([1, 2, 3].map((n) => log.append([change(n, 'title', `v${n}`)])));
    expect((await log.all()).map((c) => c.value)).toEqual(['v1', 'v2', 'v3']);
    expect(log.version).toBe(3);
  });
});

describe('ChangeLog reads', () => {
  it('skips a stored value that is not JSON, keeps its row, and warns once', async () => {
    await log.append([change(1, 'title', 'a'), change(4, 'title', 'b')]);
    for (const [ms, valueJson] of [[2, '{"date":'], [3, 'undefined']] as const) {
      await db.runAsync('INSERT INTO changes (hlc, entity, id, field, value_json) VALUES (?, ?, ?, ?, ?)', [
        at(ms), 'task', 't1', 'due', valueJson,
      ]);
    }
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    try {
      expect((await log.all()).map((c) => c.hlc)).toEqual([at(1), at(4)]);
      expect(warn).toHaveBeenCalledTimes(1);
      expect(warn).toHaveBeenCalledWith('wrenfield: skipped 2 stored change(s) whose value is not JSON');
      expect((await log.unsynced()).map((c) => c.hlc)).toEqual([at(1), at(4)]);
    } finally {
      warn.mockRestore();
    }
    expect(await rowCount()).toBe(4);
  });

  it('gives the whole log as row text, with the number of appends it holds', async () => {
    await log.append([change(1, 'title', 'a')]);
    const pending = log.append([change(2, 'title', 'b')]);
    // Queued behind the append, so it holds it.
    const { rowsText, version } = await log.allText();
    await pending;
    expect(version).toBe(2);
    expect(JSON.parse(rowsText)).toEqual([
      { hlc: at(1), entity: 'task', id: 't1', field: 'title', value_json: '"a"' },
      { hlc: at(2), entity: 'task', id: 't1', field: 'title', value_json: '"b"' },
    ]);
  });
});

describe('ChangeLog sync bookkeeping', () => {
  it('marks changes synced, keeps the cursor, and a reset makes everything unsent again', async () => {
    await log.append([change(1, 'title', 'a'), change(2, 'title', 'b'), change(3, 'title', 'c')]);
    await log.markSynced([at(1), at(3), at(99)]);
    expect((await log.unsynced()).map((c) => c.hlc)).toEqual([at(2)]);
    expect(await log.cursor()).toBeNull();
    await log.setCursor(42);
    expect(await log.cursor()).toBe(42);
    expect(await log.getMeta('cursor')).toBe('42');
    await log.resetSync();
    expect(await log.cursor()).toBeNull();
    expect((await log.unsynced()).map((c) => c.hlc)).toEqual([at(1), at(2), at(3)]);
  });

  it('reads a cursor that is not a number as none', async () => {
    await log.setMeta('cursor', 'soon');
    expect(await log.cursor()).toBeNull();
  });

  it('replaces meta values and answers null for a missing key', async () => {
    expect(await log.getMeta('serverUrl')).toBeNull();
    await log.setMeta('serverUrl', 'https://a.example');
    await log.setMeta('serverUrl', 'https://b.example');
    expect(await log.getMeta('serverUrl')).toBe('https://b.example');
  });
});

describe('ChangeLog.pruneSuperseded', () => {
  const content = (ms: number, value: unknown, page = 'p1', node = 'node-a'): Change => ({
    hlc: at(ms, node),
    entity: 'page',
    id: page,
    field: 'content',
    value,
  });
  const stored = async () => (await log.all()).map((c) => c.hlc);

  it('deletes synced contents that a newer content of the same page replaces', async () => {
    await log.append([content(1, 'v1'), content(2, 'v2'), content(3, 'v3'), content(1, 'other page', 'p2', 'node-b')]);
    await log.markSynced([at(1), at(2), at(1, 'node-b')]);
    expect(await log.pruneSuperseded()).toBe(2);
    expect(await stored()).toEqual([at(3), at(1, 'node-b')]);
    expect(await log.pruneSuperseded()).toBe(0);
  });

  it('keeps a content that only a number replaces, and never an unsynced or the newest one', async () => {
    await log.append([content(1, 'v1'), content(2, 'v2'), content(3, 7)]);
    await log.markSynced([at(1), at(2), at(3)]);
    // v1 goes (v2 is newer text); v2 stays, as only the number is newer.
    expect(await log.pruneSuperseded()).toBe(1);
    expect(await stored()).toEqual([at(2), at(3)]);

    await log.append([content(4, 'v4'), content(5, 'v5')]);
    await log.markSynced([at(5)]);
    // v2 and the number go (v4, v5 are newer text); v4 is unsynced and v5 the newest.
    expect(await log.pruneSuperseded()).toBe(2);
    expect(await stored()).toEqual([at(4), at(5)]);
  });

  it('leaves other fields and entities alone', async () => {
    await log.append([change(1, 'content', 'a'), change(2, 'content', 'b'), content(3, 'page text')]);
    await log.markSynced([at(1), at(2), at(3)]);
    expect(await log.pruneSuperseded()).toBe(0);
  });
});
