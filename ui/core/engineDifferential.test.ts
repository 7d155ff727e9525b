// The native engine tool and engine.wasm are built from the same sources by
// two toolchains and two C libraries; the same calls must get byte-identical
// answers from both. Each group runs one sequence of calls through a fresh
// tool process and a fresh engine.wasm. Sequences that use the session's
// clock fix the time and the node id first, so both sides are deterministic.
//
// A group whose calls neither build offers yet is skipped, and says so in
// its title; a call that one build offers and the other lacks fails.
// WRENFIELD_DIFF_SEED picks another random sequence, WRENFIELD_DIFF_CASES
// runs more calls per group.
import { spawnSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { describe, expect, it } from 'vitest';

import { loadEngine } from './engineLoader';
import { kEntityKinds, kFieldsOf, kIds, randomChanges, randomFieldValue, randomHlc, randomNonChange } from './testing/randomChanges';
import { Random, countFrom, kEdgeNumbers, randomJsonText, randomNumberText, randomStringText, scanJsonText, seedFrom } from './testing/randomJson';

const toolPath = process.env.WRENFIELD_ENGINE_TOOL ?? '';
if (!existsSync(toolPath)) {
  throw new Error(
    `The native engine tool is missing at "${toolPath}": build it with ` +
      '`cmake --build build/native --target wrenfield-engine`, or point WRENFIELD_ENGINE_TOOL at it.',
  );
}
const wasmBytes = readFileSync(process.env.WRENFIELD_ENGINE_WASM ?? '');

// A call as the tool reads it: a name and the JSON text of its arguments.
interface Call {
  readonly name: string;
  readonly args: string;
}

const call = (name: string, args: Record<string, unknown> = {}): Call => ({ name, args: JSON.stringify(args) });

function runTool(args: readonly string[], input = ''): string {
  const run = spawnSync(toolPath, args, { input, encoding: 'utf8', maxBuffer: 1 << 30 });
  if (run.error) throw run.error;
  if (run.status !== 0) throw new Error(`wrenfield-engine exited with ${run.status}: ${run.stderr}`);
  return run.stdout;
}

// The calls the tool lists, each with its argument names.
const nativeCalls = new Map(
  runTool(['--list'])
    .split('\n')
    .filter(Boolean)
    .map((line) => {
      const [name = '', ...argNames] = line.split(' ');
      return [name, argNames] as const;
    }),
);

// engine.wasm cannot list its calls: ask a throwaway engine for each name.
const probe = await loadEngine(wasmBytes);
const wasmOffers = (name: string) =>
  probe.callText(name, '{}') !== JSON.stringify({ error: `unknown call: ${name}` });

// Every call the groups below use, whichever builds have it yet.
const kKnownCalls = [
  'version', 'echo',
  'parseHlc', 'formatHlc', 'isValidHlc', 'compareHlc', 'clock.tick', 'clock.receive', 'clock.state',
  'test.setNow', 'test.setNodeId', 'test.queueIds',
  'isValidFieldValue', 'isValidDue', 'paletteColour', 'palette',
  'isProjectDeleted', 'isProjectArchived', 'isPageDeleted', 'isTaskActive', 'doesPageLinkCount',
  'materializer.add', 'materializer.addRows', 'materializer.state', 'materializer.reset', 'pruneSuperseded',
];
const offeredByBoth = (name: string) => nativeCalls.has(name) && wasmOffers(name);
const kDeterministicStart = ['test.setNow', 'test.setNodeId'];

// A test over `calls` (all required), skipped while neither build offers them.
function group(title: string, calls: readonly string[], makeCalls: (random: Random, count: number) => Call[]) {
  const missing = calls.filter((name) => !offeredByBoth(name));
  const name = missing.length ? `${title} (waits for ${missing.join(', ')})` : title;
  it.skipIf(missing.length > 0)(name, async () => {
    const seed = seedFrom('WRENFIELD_DIFF_SEED', 31337);
    await expectSameAnswers(makeCalls(new Random(seed), countFrom('WRENFIELD_DIFF_CASES', 400)), seed);
  });
}

async function expectSameAnswers(calls: readonly Call[], seed: number) {
  const lines = calls.map((c) => `{"call":${JSON.stringify(c.name)},"args":${c.args}}`);
  const native = runTool([], `${lines.join('\n')}\n`).split('\n').slice(0, -1);
  const engine = await loadEngine(wasmBytes);
  const wasm = calls.map((c) => engine.callText(c.name, c.args));
  expect(native.length, 'one answer line per call').toBe(calls.length);
  const first = native.findIndex((answer, i) => answer !== wasm[i]);
  if (first >= 0) {
    const cut = (text: string) => (text.length > 400 ? `${text.slice(0, 400)}…` : text);
    expect(cut(native[first]!), `seed ${seed}, call ${first}: ${cut(lines[first]!)}\nnative vs wasm`).toBe(cut(wasm[first]!));
  }
  // A sequence refused throughout would compare nothing of interest.
  expect(wasm.filter((answer) => answer.startsWith('{"ok":')).length).toBeGreaterThan(calls.length / 10);
}

// Texts of values that both builds read (in range, not too deep) and that
// fit on one line of the tool's input.
function randomValueText(random: Random): string {
  for (;;) {
    const text = randomJsonText(random, { whitespace: [' ', '\t', '\r'] });
    if (scanJsonText(text).numbers.every((literal) => Number.isFinite(Number(literal)))) return text;
  }
}

function randomFiniteNumberText(random: Random): string {
  for (;;) {
    const text = randomNumberText(random);
    if (Number.isFinite(Number(text))) return text;
  }
}

// HLC texts valid and invalid, and values that are not strings at all.
function randomHlcText(random: Random): string {
  switch (random.int(6)) {
    case 0:
    case 1:
      return JSON.stringify(randomHlc(random));
    case 2: {
      // Exotic node ids: escapes, lone surrogates, astral characters, line breaks.
      const node = randomStringText(random).slice(1, -1);
      return `"${String(random.between(0, 9999999999999)).padStart(13, '0')}-${String(random.int(10000)).padStart(4, '0')}-${node}"`;
    }
    case 3:
      return JSON.stringify(
        random.pick([
          '174177000000-0000-a', '17417700000000-0000-a', '1741770000000-000-a', '1741770000000-0000-',
          '1741770000000-00000-a', '١٧٤١٧٧٠٠٠٠٠٠٠-0000-a', '1741770000000_0000_a', ' 1741770000000-0000-a', '',
        ]),
      );
    case 4:
      return randomFiniteNumberText(random);
    default:
      return random.pick(['null', 'true', '[1,2]', '[]', '{}', '{"a":1}', '["1741770000000-0000-a"]']);
  }
}

const kBaseMs = 1741770000000;

describe('native tool and engine.wasm', () => {
  it('offer the same calls', () => {
    for (const name of new Set([...nativeCalls.keys(), ...kKnownCalls])) {
      expect(wasmOffers(name), `engine.wasm ${wasmOffers(name) ? 'offers' : 'lacks'} ${name}`).toBe(nativeCalls.has(name));
    }
  });

  group('answer version and echo alike', ['version', 'echo'], (random, count) => [
    call('version'),
    ...kEdgeNumbers
      .filter((text) => Number.isFinite(Number(text)))
      .flatMap((text) => [text, text.startsWith('-') ? text.slice(1) : `-${text}`])
      .map((text) => ({ name: 'echo', args: `{"value":${text}}` })),
    ...Array.from({ length: count }, () => ({ name: 'echo', args: `{"value":${randomValueText(random)}}` })),
  ]);

  group('answer the HLC text calls alike', ['parseHlc', 'isValidHlc', 'compareHlc', 'formatHlc'], (random, count) =>
    Array.from({ length: count }, (): Call => {
      switch (random.int(4)) {
        case 0:
          return { name: 'parseHlc', args: `{"value":${randomHlcText(random)}}` };
        case 1:
          return { name: 'isValidHlc', args: `{"value":${randomHlcText(random)}}` };
        case 2:
          return { name: 'compareHlc', args: `{"a":${randomHlcText(random)},"b":${randomHlcText(random)}}` };
        default:
          return call('formatHlc', {
            ms: random.pick<unknown>([0, 1, kBaseMs + random.int(1000), 9999999999999, 1e13, -1, 2.5, 1e21, '5', null]),
            counter: random.pick<unknown>([0, 1, 9999, 10000, -1, 0.5, '1', null]),
            nodeId: random.pick<unknown>(['a', 'node-b', '', 'a\nb', '\u{1F426}', 7, null]),
          });
      }
    }),
  );

  group('answer the clock calls alike', [...kDeterministicStart, 'clock.tick', 'clock.receive', 'clock.state'], (random, count) => {
    const calls = [call('test.setNow', { ms: kBaseMs }), call('test.setNodeId', { nodeId: 'node-a' })];
    for (let i = 0; i < count; i++) {
      const roll = random.int(10);
      if (roll < 4) calls.push(call('clock.tick'));
      else if (roll < 6) calls.push({ name: 'clock.receive', args: `{"hlc":${randomHlcText(random)}}` });
      else if (roll < 7) calls.push(call('clock.state'));
      else if (roll < 9) calls.push(call('test.setNow', { ms: random.pick([kBaseMs + random.between(-5, 5), 9999999999998, 0]) }));
      else calls.push(call('test.setNodeId', { nodeId: random.pick(['node-a', 'b', '\u{1F426}']) }));
    }
    return calls;
  });

  group('answer the field rules alike', ['isValidFieldValue', 'isValidDue', 'paletteColour', 'palette'], (random, count) => {
    // Strings just inside and just outside the length limits, measured in
    // UTF-16 code units (an astral character counts two).
    const limits = [16, 64, 200, 500, 5000].flatMap((n) => ['x'.repeat(n), `${'x'.repeat(n - 1)}🐦`, 'x'.repeat(n + 1)]);
    const calls = [
      call('palette'),
      // Page content at its bound of 3,000,000 JSON-encoded characters (a control character encodes as six).
      call('isValidFieldValue', { entity: 'page', field: 'content', value: '\u0001'.repeat(499_999) }),
      call('isValidFieldValue', { entity: 'page', field: 'content', value: '\u0001'.repeat(500_000) }),
      call('isValidFieldValue', { entity: 'page', field: 'content', value: 'x'.repeat(1_000_001) }),
    ];
    for (let i = 0; i < count; i++) {
      const roll = random.int(10);
      if (roll < 6) {
        const entity = random.chance(0.9) ? random.pick(kEntityKinds) : random.pick<unknown>(['tasks', 'Task', '', 7]);
        const fields = typeof entity === 'string' && entity in kFieldsOf ? kFieldsOf[entity as keyof typeof kFieldsOf] : kFieldsOf.task;
        const field = random.chance(0.95) ? random.pick(fields) : random.pick<unknown>(['bogus', 'id', '', null]);
        const value = random.chance(0.6)
          ? JSON.stringify(randomFieldValue(random, String(field)))
          : random.chance(0.5) ? JSON.stringify(random.pick(limits)) : randomValueText(random);
        calls.push({ name: 'isValidFieldValue', args: `{"entity":${JSON.stringify(entity)},"field":${JSON.stringify(field)},"value":${value}}` });
      } else if (roll < 8) {
        calls.push({ name: 'isValidDue', args: `{"value":${JSON.stringify(randomFieldValue(random, 'due'))}}` });
      } else {
        calls.push(call('paletteColour', { key: random.pick<unknown>(['charcoal', 'taupe', 'berry_red', 'Charcoal', '', 'x', null, 3]) }));
      }
    }
    return calls;
  });

  group('fold changes alike', [...kDeterministicStart, 'materializer.add', 'materializer.state', 'materializer.reset'], (random, count) => {
    const optional = ['isProjectDeleted', 'isProjectArchived', 'isPageDeleted', 'isTaskActive', 'doesPageLinkCount', 'materializer.addRows', 'pruneSuperseded'];
    const extras = optional.filter(offeredByBoth);
    const calls = [call('test.setNow', { ms: kBaseMs }), call('test.setNodeId', { nodeId: 'node-a' })];
    for (let i = 0; i < count; i++) {
      const roll = random.int(20);
      const batch = () => [...randomChanges(random, random.between(1, 30)), ...(random.chance(0.3) ? [randomNonChange(random)] : [])];
      if (roll < 10) calls.push(call('materializer.add', { changes: random.shuffle(batch()) }));
      else if (roll < 14) calls.push(call('materializer.state'));
      else if (roll < 15) calls.push(call('materializer.reset'));
      else if (extras.length) calls.push(extraCall(random.pick(extras), random, batch()));
    }
    calls.push(call('materializer.state'));
    return calls;
  });

  group('answer every call alike with random arguments', kDeterministicStart, (random, count) => {
    const calls = [call('test.setNow', { ms: kBaseMs }), call('test.setNodeId', { nodeId: 'node-a' })];
    // Test calls are left out: they could hand the session the real clock.
    const names = [...nativeCalls.keys()].filter((name) => !name.startsWith('test.'));
    for (let i = 0; i < count * 2; i++) {
      const name = random.pick(names);
      const members = (nativeCalls.get(name) ?? [])
        .filter(() => random.chance(0.9))
        .map((arg) => `${JSON.stringify(arg)}:${randomArgument(random)}`);
      if (random.chance(0.1)) members.push(`"extra":${randomValueText(random)}`);
      calls.push({ name, args: `{${members.join(',')}}` });
    }
    return calls;
  });
});

// A call that takes an id or a list of changes or rows, with plausible arguments.
function extraCall(name: string, random: Random, changes: readonly unknown[]): Call {
  const rows = () =>
    changes.map((change, i) => {
      if (typeof change !== 'object' || change === null) return change;
      const { value, ...rest } = change as Record<string, unknown>;
      return { ...rest, value_json: JSON.stringify(value ?? null), synced: i % 2, rowid: i + 1 };
    });
  if (name === 'materializer.addRows') return call(name, { rows: rows() });
  if (name === 'pruneSuperseded') {
    return call(name, { rows: rows().map((row) => ({ ...(row as object), entity: 'page', field: 'content' })) });
  }
  return call(name, { id: random.pick([...kIds, `${kIds[0]}|${kIds[1]}`, 'missing']) });
}

function randomArgument(random: Random): string {
  switch (random.int(6)) {
    case 0:
      return randomHlcText(random);
    case 1:
      return JSON.stringify(random.pick<unknown>([...kIds, ...kEntityKinds, 'title', 'due', 'content', '']));
    case 2:
      return JSON.stringify([...randomChanges(random, random.between(0, 8)), randomNonChange(random)]);
    case 3:
      return JSON.stringify(random.pick<unknown>([0, 1, -1, kBaseMs, 9999, 2.5, null, true]));
    default:
      return randomValueText(random);
  }
}
