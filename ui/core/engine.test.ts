// The loader and the facade against the real engine.wasm.
import { readFileSync } from 'node:fs';
import { beforeAll, describe, expect, it } from 'vitest';

import type { Engine } from './engine';
import { loadEngine } from './engineLoader';

const wasmPath = process.env.WRENFIELD_ENGINE_WASM ?? '';

let engine: Engine;
beforeAll(async () => {
  engine = await loadEngine(readFileSync(wasmPath));
});

describe('Engine', () => {
  it('answers its version through the typed wrapper and the raw call', () => {
    expect(engine.version()).toBe('0.1.1');
    expect(JSON.parse(engine.callText('version', '{}'))).toEqual({ ok: '0.1.1' });
  });

  it('throws an Error carrying the engine message for an unknown call', () => {
    const answer = JSON.parse(engine.callText('no_such_call', '{}')) as { error: string };
    expect(answer.error).toContain('no_such_call');
    expect(() => engine.call('no_such_call', {})).toThrow(new Error(answer.error));
  });

  it.each([
    ['text that is not JSON', '{"a":'],
    ['an empty text', ''],
    ['an array instead of an object', '[]'],
  ])('answers an error for %s', (_case, argsText) => {
    const answer = JSON.parse(engine.callText('version', argsText)) as Record<string, unknown>;
    expect(Object.keys(answer)).toEqual(['error']);
    expect(answer.error).toEqual(expect.any(String));
  });

  it('passes non-ASCII names and arguments through intact', () => {
    const answer = JSON.parse(engine.callText('caf\u00e9 \u{1F426}', '{}')) as { error: string };
    expect(answer.error).toContain('caf\u00e9 \u{1F426}');
  });

  it('frees what it allocates: a 1 MB argument, hundreds of times', () => {
    const args = { padding: 'x'.repeat(1 << 20), snowman: '\u2603'.repeat(1000) };
    const before = engine.memoryBytes;
    for (let i = 0; i < 300; i++) expect(engine.call('version', args)).toBe('0.1.1');
    // A leak of even one buffer per call would need over 300 MB.
    expect(engine.memoryBytes - before).toBeLessThan(64 << 20);
  });
});

describe('Engine.read', () => {
  it('keeps an answer while the state stays, and asks again once it moves', () => {
    engine.storeOpen('node-read');
    const empty = engine.read<readonly string[]>('inboxTasks');
    expect(engine.read('inboxTasks')).toBe(empty);
    expect(engine.read('completedTasks', { projectId: null })).not.toBe(empty);
    expect(() => engine.read('projectTasks', {})).toThrow();
    engine.storeOperation('addTask', { title: 'Water plants', projectId: null, priority: 4, due: null, sectionId: null });
    const one = engine.read<readonly string[]>('inboxTasks');
    expect(one).toHaveLength(1);
    expect(engine.read('inboxTasks')).toBe(one);
    engine.storeOpen('node-read');
    expect(engine.read('inboxTasks')).toEqual([]);
  });
});

describe('collation through the page', () => {
  it("orders a day's tasks by the page's collator, all titles ranked in one batch", () => {
    engine.storeOpen('node-collation');
    const titles = ['pear', 'Apple', 'éclair', 'apple', 'eclair', 'Zucchini', 'banana'];
    titles.forEach((title) =>
      engine.storeOperation('addTask', {
        title,
        projectId: null,
        priority: 4,
        due: { date: '2025-03-12', time: null, recurrence: null },
        sectionId: null,
      }),
    );
    const state = engine.storeState();
    const groups = engine.call<{ allDay: string[] }>('todayGroups', { today: '2025-03-12', filter: null });
    const shown = groups.allDay.map((id) => state.tasks[id]!.title);
    expect(shown).toEqual([...titles].sort(new Intl.Collator().compare));
  });
});

describe('loadEngine', () => {
  it('rejects bytes that are not a wasm module', async () => {
    await expect(loadEngine(new Uint8Array([0, 1, 2, 3]))).rejects.toThrow(WebAssembly.CompileError);
  });

  it('makes independent engines', async () => {
    const other = await loadEngine(readFileSync(wasmPath));
    expect(other).not.toBe(engine);
    expect(other.version()).toBe(engine.version());
  });
});
